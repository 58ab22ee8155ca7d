// Shared JSON converters that the core's engine and element converters use.
// The shared-converter family owns them; the core carries fallback
// definitions (weak symbols) so that it links and works on its own. A strong
// definition with the same signature in the family's file replaces them.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

// Enable flag, begin hour, minute, second, end hour, minute, second.
struct TimeSectionRecord {
  int32_t enable;
  int32_t beginHour, beginMinute, beginSecond;
  int32_t endHour, endMinute, endSecond;
};
static_assert(sizeof(TimeSectionRecord) == 28, "TimeSectionRecord layout");

// Week and holiday schedule: 7 days and the holiday, 6 sections each.
struct WeekHolidaySchedule {
  int32_t holidayPresent;  // 1 when the eighth (holiday) row is present
  TimeSectionRecord sections[8][6];
};
static_assert(sizeof(WeekHolidaySchedule) == 1348, "WeekHolidaySchedule layout");

// Nesting depth of arrays in a value (0 for a non-array); arrays are sampled.
int JsonArrayDepth(const Json::Value& value);
bool ParseWeekHolidaySchedule(const Json::Value& value, WeekHolidaySchedule* schedule);
bool PackWeekHolidaySchedule(Json::Value& value, const WeekHolidaySchedule* schedule);
// "%02d:%02d:%02d" <-> hour, minute, second.
bool ParseTime(const Json::Value& value, int32_t* hms);
bool PackTime(Json::Value& value, const int32_t* hms);
// The text at `index` of [first, last); empty when outside, or for index 0
// when `zeroIsEmpty`.
std::string EnumTextFromIndex(int index, const char* const* first, const char* const* last,
                              bool zeroIsEmpty);
// The library's error code for reply["error"]["code"] (0x80000015 when unknown).
int ErrorCodeFromReply(const Json::Value& reply);
