// Times and dates as JSON texts, and UTC seconds broken down into calendar
// records. Pack helpers print every field as it is (no range checks); parse
// helpers store each field as soon as it is read and are true only when all
// fields of the format were read.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

struct TimeOfDay {
  int32_t hour, minute, second;
};
struct CalendarDate {
  uint32_t year, month, day;
};
struct DateTime {
  int32_t year, month, day, hour, minute, second;
};
struct DateTimeMs {
  int32_t year, month, day, hour, minute, second, millisecond;
};
// The time member of event records; the three further fields are only ever
// written as 0 here (the seventh travels as a fraction after the seconds).
struct DateTimeEx {
  int32_t year, month, day, hour, minute, second;
  int32_t millisecond, reserved1, reserved2;
};
static_assert(sizeof(TimeOfDay) == 12 && sizeof(CalendarDate) == 12, "time records");
static_assert(sizeof(DateTime) == 24 && sizeof(DateTimeMs) == 28 && sizeof(DateTimeEx) == 36, "time records");

// "%02d:%02d:%02d"; `hms` is hour, minute, second (a TimeOfDay or an int32[3]).
bool PackTime(Json::Value& value, const int32_t* hms);
bool ParseTime(const Json::Value& value, int32_t* hms);
inline bool PackTime(Json::Value& value, const TimeOfDay* t) { return t && PackTime(value, &t->hour); }
inline bool ParseTime(const Json::Value& value, TimeOfDay* t) { return t && ParseTime(value, &t->hour); }
// "%04d-%02d-%02d %02d:%02d:%02d"
bool PackPlainDateTime(Json::Value& value, const DateTime* time);
bool ParsePlainDateTime(const Json::Value& value, DateTime* time);
// "%04d-%02d-%02d-%02d-%02d-%02d"
bool PackDashedDateTime(Json::Value& value, const DateTime* time);
// "%04u-%02u-%02u"
bool PackDate(Json::Value& value, const CalendarDate* date);
bool ParseDate(const Json::Value& value, CalendarDate* date);
// The same texts for the date part of a DateTime (time fields untouched).
bool PackDate(Json::Value& value, const DateTime* time);
bool ParseDate(const Json::Value& value, DateTime* time);
// "%04d-%02d-%02d %02d:%02d:%02d.%d" (the millisecond unpadded)
bool PackDateTimeMs(Json::Value& value, const DateTimeMs* time);
bool ParseDateTimeMs(const Json::Value& value, DateTimeMs* time);
// The same text for the event time record, its seventh field after the point.
bool PackDateTimeExText(Json::Value& value, const DateTimeEx* time);
bool ParseDateTimeExText(const Json::Value& value, DateTimeEx* time);

// The date-time text of requests: "%.4d-%.2d-%.2d %.2d:%.2d:%.2d" (at least
// that many digits, a minus sign before the padded digits), empty for a null
// record.
std::string FormatDateTimeText(const DateTime* time);
// Reads that text back ("%04d-%02d-%02d %02d:%02d:%02d", white space before
// each number allowed, none needed between date and time). Fields are stored
// up to the first mismatch; true only when all six were read.
bool ScanDateTimeText(DateTime* time, const char* text);

// Seconds since 1970-01-01 00:00:00 UTC. The count is 64 bits wide, so an
// unsigned 32-bit count from 2038 on keeps its date. A negative count is
// rejected: 1899, 0, -1, -1, -1, -1.
DateTime UtcSecondsToTime(int64_t seconds);
DateTimeEx UtcSecondsToTimeEx(int64_t seconds);
