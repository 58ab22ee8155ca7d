// Time sections ("1 08:00:00-18:30:00": flag, begin, end), schedules of rows
// by sections, flat section lists and the week-and-holiday schedule.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "tamblix/TimeSection.h"

struct SizedTimeSection {
  int32_t dwSize;  // 32
  TimeSectionRecord section;
};
static_assert(sizeof(SizedTimeSection) == 32, "SizedTimeSection layout");

bool PackTimeSection(Json::Value& value, const TimeSectionRecord* section);
// A sized time section from its text; false when the section is null or its
// dwSize is not 32, or when the text does not read as a time section.
bool ParseSizedTimeSection(const Json::Value& value, SizedTimeSection* section);
bool PackSizedTimeSection(Json::Value& value, const SizedTimeSection* section);
// A JSON string that yields all seven numbers; time fields take at most two
// digits. Numbers read before a mismatch stay stored.
bool ParseTimeSection(const Json::Value& value, TimeSectionRecord* section);
int ParseTimeSectionText(TimeSectionRecord* section, const char* text);

// A table of rows x sections records, row by row. The parser reads
// min(rows, JSON rows), skips rows that are not non-empty arrays (they keep
// their contents) and stops with false at the first text without seven numbers.
bool PackTimeSchedule(Json::Value& value, const TimeSectionRecord* table, int rows, int sections);
bool ParseTimeSchedule(const Json::Value& value, TimeSectionRecord* table, int rows, int sections,
                       int* rowsRead);

// One array of section texts. The list parser never fails on a text: a short
// one keeps what was read.
bool PackTimeSectionList(Json::Value& value, const TimeSectionRecord* sections, int count);
bool ParseTimeSectionList(const Json::Value& value, TimeSectionRecord* sections, int maxCount);

// 8 rows when the holiday flag is set, else 7. The parser clears the record
// and needs at least 7 good rows.
bool PackWeekHolidaySchedule(Json::Value& value, const WeekHolidaySchedule* schedule);
bool ParseWeekHolidaySchedule(const Json::Value& value, WeekHolidaySchedule* schedule);
