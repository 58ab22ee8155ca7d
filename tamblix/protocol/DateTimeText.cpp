#include "protocol/DateTimeText.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "protocol/LenientJson.h"

using tamblix::LenientText;

namespace {

// Formats into a cleared 256-byte buffer and replaces the value by the text.
#define SET_TEXT(value, ...)                   \
  do {                                         \
    char text_[256] = {};                      \
    std::snprintf(text_, sizeof text_, __VA_ARGS__); \
    (value) = text_;                           \
  } while (0)

// The fields of a UTC breakdown; every field -1 when it is rejected.
struct Breakdown {
  int year, month, day, hour, minute, second;
};

Breakdown BreakDown(int64_t seconds) {
  std::tm tm{};
  time_t t = static_cast<time_t>(seconds);
  if (seconds < 0 || gmtime_r(&t, &tm) == nullptr) return {1899, 0, -1, -1, -1, -1};
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace

bool PackTime(Json::Value& value, const int32_t* hms) {
  if (hms == nullptr) return false;
  SET_TEXT(value, "%02d:%02d:%02d", hms[0], hms[1], hms[2]);
  return true;
}

bool ParseTime(const Json::Value& value, int32_t* hms) {
  if (hms == nullptr) return false;
  std::string text = LenientText(value);
  return std::sscanf(text.c_str(), "%02d:%02d:%02d", &hms[0], &hms[1], &hms[2]) == 3;
}

bool PackPlainDateTime(Json::Value& value, const DateTime* t) {
  if (t == nullptr) return false;
  SET_TEXT(value, "%04d-%02d-%02d %02d:%02d:%02d", t->year, t->month, t->day, t->hour, t->minute, t->second);
  return true;
}

bool ParsePlainDateTime(const Json::Value& value, DateTime* t) {
  if (t == nullptr) return false;
  std::string text = LenientText(value);
  return std::sscanf(text.c_str(), "%04d-%02d-%02d %02d:%02d:%02d", &t->year, &t->month, &t->day, &t->hour,
                     &t->minute, &t->second) == 6;
}

bool PackDashedDateTime(Json::Value& value, const DateTime* t) {
  if (t == nullptr) return false;
  SET_TEXT(value, "%04d-%02d-%02d-%02d-%02d-%02d", t->year, t->month, t->day, t->hour, t->minute, t->second);
  return true;
}

bool PackDate(Json::Value& value, const CalendarDate* d) {
  if (d == nullptr) return false;
  SET_TEXT(value, "%04u-%02u-%02u", d->year, d->month, d->day);
  return true;
}

bool ParseDate(const Json::Value& value, CalendarDate* d) {
  if (d == nullptr) return false;
  std::string text = LenientText(value);
  return std::sscanf(text.c_str(), "%04u-%02u-%02u", &d->year, &d->month, &d->day) == 3;
}

namespace {
template <typename T>
void PackMs(Json::Value& value, const T* t) {
  SET_TEXT(value, "%04d-%02d-%02d %02d:%02d:%02d.%d", t->year, t->month, t->day, t->hour, t->minute, t->second,
          t->millisecond);
}
template <typename T>
bool ParseMs(const Json::Value& value, T* t) {
  std::string text = LenientText(value);
  return std::sscanf(text.c_str(), "%04d-%02d-%02d %02d:%02d:%02d.%d", &t->year, &t->month, &t->day, &t->hour,
                     &t->minute, &t->second, &t->millisecond) == 7;
}
}  // namespace

bool PackDate(Json::Value& value, const DateTime* t) {
  if (t == nullptr) return false;
  CalendarDate d{static_cast<uint32_t>(t->year), static_cast<uint32_t>(t->month), static_cast<uint32_t>(t->day)};
  return PackDate(value, &d);
}

bool ParseDate(const Json::Value& value, DateTime* t) {
  if (t == nullptr) return false;
  CalendarDate d{static_cast<uint32_t>(t->year), static_cast<uint32_t>(t->month), static_cast<uint32_t>(t->day)};
  bool ok = ParseDate(value, &d);
  t->year = static_cast<int32_t>(d.year);
  t->month = static_cast<int32_t>(d.month);
  t->day = static_cast<int32_t>(d.day);
  return ok;
}

bool PackDateTimeMs(Json::Value& value, const DateTimeMs* t) {
  if (t == nullptr) return false;
  PackMs(value, t);
  return true;
}

bool ParseDateTimeMs(const Json::Value& value, DateTimeMs* t) { return t && ParseMs(value, t); }

bool PackDateTimeExText(Json::Value& value, const DateTimeEx* t) {
  if (t == nullptr) return false;
  PackMs(value, t);
  return true;
}

bool ParseDateTimeExText(const Json::Value& value, DateTimeEx* t) { return t && ParseMs(value, t); }

std::string FormatDateTimeText(const DateTime* t) {
  if (t == nullptr) return std::string();
  char text[128] = {};
  std::snprintf(text, sizeof text, "%.4d-%.2d-%.2d %.2d:%.2d:%.2d", t->year, t->month, t->day, t->hour, t->minute,
                t->second);
  return text;
}

bool ScanDateTimeText(DateTime* t, const char* text) {
  if (t == nullptr || text == nullptr) return false;
  return std::sscanf(text, "%04d-%02d-%02d %02d:%02d:%02d", &t->year, &t->month, &t->day, &t->hour, &t->minute,
                     &t->second) == 6;
}

DateTime UtcSecondsToTime(int64_t seconds) {
  Breakdown b = BreakDown(seconds);
  return DateTime{b.year, b.month, b.day, b.hour, b.minute, b.second};
}

DateTimeEx UtcSecondsToTimeEx(int64_t seconds) {
  Breakdown b = BreakDown(seconds);
  return DateTimeEx{b.year, b.month, b.day, b.hour, b.minute, b.second, 0, 0, 0};
}
