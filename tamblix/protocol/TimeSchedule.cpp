#include "protocol/TimeSchedule.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Utils/ScanText.h"
#include "protocol/LenientJson.h"


namespace {


// "%d %02d:%02d:%02d-%02d:%02d:%02d"
Json::Value SectionText(const TimeSectionRecord& s) {
  char text[96];
  const int32_t fields[6] = {s.beginHour, s.beginMinute, s.beginSecond, s.endHour, s.endMinute, s.endSecond};
  static const char kSeparators[6] = {' ', ':', ':', '-', ':', ':'};
  // The usual section, a one-digit switch and two-digit times, is written
  // digit by digit; a week of them goes into every linkage a pack writes.
  bool usual = s.enable >= 0 && s.enable <= 9;
  for (int32_t f : fields) usual = usual && f >= 0 && f <= 99;
  if (usual) {
    size_t n = 0;
    text[n++] = static_cast<char>('0' + s.enable);
    for (int i = 0; i < 6; ++i) {
      text[n++] = kSeparators[i];
      text[n++] = static_cast<char>('0' + fields[i] / 10);
      text[n++] = static_cast<char>('0' + fields[i] % 10);
    }
    return Json::Value(text, text + n);
  }
  size_t n = tamblix::FormatInt(text, s.enable);
  for (int i = 0; i < 6; ++i) {
    text[n++] = kSeparators[i];
    n += tamblix::FormatInt(text + n, fields[i], 2);
  }
  return Json::Value(text, text + n);
}

// Widths are maxima on the single-section form only.
int ScanStrict(const char* text, TimeSectionRecord* s) { return tamblix::ScanSection(text, true, s); }
int ScanLoose(const char* text, TimeSectionRecord* s) { return tamblix::ScanSection(text, false, s); }


}  // namespace

bool PackTimeSection(Json::Value& value, const TimeSectionRecord* section) {
  if (section == nullptr) return false;
  value = SectionText(*section);
  return true;
}

bool PackSizedTimeSection(Json::Value& value, const SizedTimeSection* section) {
  if (section == nullptr || section->dwSize != static_cast<int32_t>(sizeof(SizedTimeSection))) return false;
  value = SectionText(section->section);
  return true;
}

bool ParseTimeSection(const Json::Value& value, TimeSectionRecord* section) {
  if (section == nullptr || !value.isString()) return false;
  const char* text = tamblix::LenientCText(value);
  if (*text == '\0') return false;
  return ScanStrict(text, section) == 7;
}

int ParseTimeSectionText(TimeSectionRecord* section, const char* text) {
  if (section == nullptr || text == nullptr) return 0;
  return ScanStrict(text, section) == 7 ? 1 : 0;
}

bool PackTimeSchedule(Json::Value& value, const TimeSectionRecord* table, int rows, int sections) {
  if (table == nullptr || rows < 1 || sections < 1) return false;
  Json::Value& outer = tamblix::AsArray(value);
  for (int i = 0; i < rows; ++i) {
    Json::Value& row = tamblix::AsArray(outer[i]);
    for (int j = 0; j < sections; ++j) row[j] = SectionText(table[static_cast<size_t>(i) * sections + j]);
  }
  return true;
}

bool ParseTimeSchedule(const Json::Value& value, TimeSectionRecord* table, int rows, int sections,
                       int* rowsRead) {
  if (table == nullptr || rows <= 0 || sections <= 0 || !value.isArray() || value.empty()) return false;
  int n = static_cast<int>(tamblix::ClampCount(value.size(), static_cast<uint32_t>(rows)));
  if (rowsRead != nullptr) *rowsRead = n;
  for (int i = 0; i < n; ++i) {
    const Json::Value& row = value[i];
    if (!row.isArray() || row.empty()) continue;
    int m = static_cast<int>(tamblix::ClampCount(row.size(), static_cast<uint32_t>(sections)));
    for (int j = 0; j < m; ++j) {
      if (ScanLoose(tamblix::LenientCText(row[j]), &table[static_cast<size_t>(i) * sections + j]) != 7) return false;
    }
  }
  return true;
}

bool PackTimeSectionList(Json::Value& value, const TimeSectionRecord* sections, int count) {
  if (sections == nullptr || count < 1) return false;
  Json::Value& list = tamblix::AsArray(value);
  for (int i = 0; i < count; ++i) list[i] = SectionText(sections[i]);
  return true;
}

bool ParseTimeSectionList(const Json::Value& value, TimeSectionRecord* sections, int maxCount) {
  if (sections == nullptr || maxCount < 1) return false;
  unsigned n = value.isArray() ? tamblix::ClampCount(value.size(), static_cast<uint32_t>(maxCount)) : 0;
  for (unsigned i = 0; i < n; ++i) {
    ScanLoose(tamblix::LenientCText(value[i]), &sections[i]);
  }
  return true;
}

bool PackWeekHolidaySchedule(Json::Value& value, const WeekHolidaySchedule* schedule) {
  if (schedule == nullptr) return false;
  return PackTimeSchedule(value, &schedule->sections[0][0], schedule->holidayPresent != 0 ? 8 : 7, 6);
}

bool ParseWeekHolidaySchedule(const Json::Value& value, WeekHolidaySchedule* schedule) {
  if (schedule == nullptr) return false;
  std::memset(schedule, 0, sizeof *schedule);
  int rowsRead = 0;
  if (!ParseTimeSchedule(value, &schedule->sections[0][0], 8, 6, &rowsRead)) return false;
  if (rowsRead <= 6) return false;
  schedule->holidayPresent = rowsRead == 8 ? 1 : 0;
  return true;
}

bool ParseSizedTimeSection(const Json::Value& value, SizedTimeSection* section) {
  if (section == nullptr || section->dwSize != static_cast<int32_t>(sizeof(SizedTimeSection))) return false;
  return ParseTimeSection(value, &section->section);
}
