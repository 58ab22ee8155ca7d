// A time section ("1 08:00:00-18:30:00"): flag, begin, end. Part of the
// byte-level interface of the records that carry schedules.
#pragma once

#include <cstdint>

// Flag, begin hour, minute, second, end hour, minute, second.
struct TimeSectionRecord {
  int32_t enable;
  int32_t beginHour, beginMinute, beginSecond;
  int32_t endHour, endMinute, endSecond;
};
static_assert(sizeof(TimeSectionRecord) == 28, "TimeSectionRecord layout");

// Seven week days, then the holiday row, six sections each.
struct WeekHolidaySchedule {
  int32_t holidayPresent;  // 1 when the eighth (holiday) row is valid
  TimeSectionRecord sections[8][6];
};
static_assert(sizeof(WeekHolidaySchedule) == 1348, "WeekHolidaySchedule layout");
