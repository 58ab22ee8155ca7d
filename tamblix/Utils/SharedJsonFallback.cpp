// Fallback definitions of the shared JSON converters the core relies on; see
// SharedJson.h. Marked weak so that the shared-converter family's own
// definitions take their place when it is linked in.
#include <cstdio>
#include <cstring>

#include "Utils/JsonValue.h"
#include "Utils/SharedJson.h"

#define TAMBLIX_WEAK __attribute__((weak))

using tamblix::JsonItem;
using tamblix::JsonMember;

namespace {
int DepthWalk(const Json::Value& v) {
  if (!v.isArray()) return 0;
  unsigned size = v.size();
  if (size == 0) return 1;
  unsigned step = size / 16 + 1;
  int best = DepthWalk(v[0]);
  for (unsigned i = step; i < size; i += step) {
    int d = DepthWalk(v[i]);
    if (d == 0) return 1;
    if (d < best) best = d;
  }
  return best + 1;
}

bool ParseSection(const Json::Value& v, TimeSectionRecord* s) {
  if (!v.isString()) return false;
  int f[7];
  if (std::sscanf(v.asCString(), "%d %d:%d:%d-%d:%d:%d", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5],
                  &f[6]) != 7)
    return false;
  std::memcpy(s, f, sizeof f);
  return true;
}
}  // namespace

TAMBLIX_WEAK int JsonArrayDepth(const Json::Value& value) { return DepthWalk(value); }

TAMBLIX_WEAK bool ParseWeekHolidaySchedule(const Json::Value& value, WeekHolidaySchedule* schedule) {
  if (schedule == nullptr) return false;
  std::memset(schedule, 0, sizeof *schedule);
  if (!value.isArray()) return false;
  unsigned rows = value.size() < 8 ? value.size() : 8;
  for (unsigned r = 0; r < rows; ++r) {
    const Json::Value& row = value[r];
    unsigned n = row.isArray() ? (row.size() < 6 ? row.size() : 6) : 0;
    for (unsigned s = 0; s < n; ++s) ParseSection(row[s], &schedule->sections[r][s]);
  }
  if (rows <= 6) return false;
  schedule->holidayPresent = rows == 8 ? 1 : 0;
  return true;
}

TAMBLIX_WEAK bool PackWeekHolidaySchedule(Json::Value& value, const WeekHolidaySchedule* schedule) {
  if (schedule == nullptr) return false;
  unsigned rows = schedule->holidayPresent != 0 ? 8 : 7;
  for (unsigned r = 0; r < rows; ++r) {
    for (unsigned s = 0; s < 6; ++s) {
      const TimeSectionRecord& t = schedule->sections[r][s];
      char text[96];
      std::snprintf(text, sizeof text, "%d %02d:%02d:%02d-%02d:%02d:%02d", t.enable, t.beginHour,
                    t.beginMinute, t.beginSecond, t.endHour, t.endMinute, t.endSecond);
      value[r][s] = text;
    }
  }
  return true;
}

TAMBLIX_WEAK bool ParseTime(const Json::Value& value, int32_t* hms) {
  if (hms == nullptr || !value.isString()) return false;
  // Fields the text does not give keep their values.
  int f[3] = {hms[0], hms[1], hms[2]};
  int n = std::sscanf(value.asCString(), "%02d:%02d:%02d", &f[0], &f[1], &f[2]);
  hms[0] = f[0];
  hms[1] = f[1];
  hms[2] = f[2];
  return n == 3;
}

TAMBLIX_WEAK bool PackTime(Json::Value& value, const int32_t* hms) {
  if (hms == nullptr) return false;
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hms[0], hms[1], hms[2]);
  value = text;
  return true;
}

TAMBLIX_WEAK std::string EnumTextFromIndex(int index, const char* const* first, const char* const* last,
                                           bool zeroIsEmpty) {
  if (first == nullptr || last == nullptr || index < 0 || index >= last - first) return std::string();
  if (zeroIsEmpty && index == 0) return std::string();
  return first[index] ? std::string(first[index]) : std::string();
}

TAMBLIX_WEAK int ErrorCodeFromReply(const Json::Value& reply) {
  (void)reply;
  return static_cast<int>(0x80000015u);
}
