#include "Utils/TimeHelpers.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {
int64_t DateKey(const DateTime6& t) { return static_cast<int64_t>(t.year) * 10000 + t.month * 100 + t.day; }
int64_t TimeKey(const DateTime6& t) { return static_cast<int64_t>(t.hour) * 10000 + t.minute * 100 + t.second; }
int Compare(const DateTime6& a, const DateTime6& b) {
  if (DateKey(a) != DateKey(b)) return DateKey(a) < DateKey(b) ? -1 : 1;
  if (TimeKey(a) != TimeKey(b)) return TimeKey(a) < TimeKey(b) ? -1 : 1;
  return 0;
}
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
}  // namespace

bool TimeGE(const DateTime6* a, const DateTime6* b) { return Compare(*a, *b) >= 0; }
bool TimeGT(const DateTime6* a, const DateTime6* b) { return Compare(*a, *b) > 0; }
bool TimeLT(const DateTime6* a, const DateTime6* b) { return Compare(*a, *b) < 0; }
bool TimeLE(const DateTime6* a, const DateTime6* b) { return Compare(*a, *b) <= 0; }
int TimeNotAfter(const DateTime6* a, const DateTime6* b) {
  DateTime6 x = *a, y = *b;
  return TimeLE(&x, &y) ? 1 : 0;
}

void PackDateTime(const DateTime6* t, uint32_t* packed) {
  if (t == nullptr || packed == nullptr) return;
  *packed = static_cast<uint32_t>((t->year - 2000) & 0x3F) << 26 | static_cast<uint32_t>(t->month & 0xF) << 22 |
            static_cast<uint32_t>(t->day & 0x1F) << 17 | static_cast<uint32_t>(t->hour & 0x1F) << 12 |
            static_cast<uint32_t>(t->minute & 0x3F) << 6 | static_cast<uint32_t>(t->second & 0x3F);
}

DateTime6 UnpackDateTime(uint32_t p) {
  return DateTime6{static_cast<int32_t>(p >> 26) + 2000, static_cast<int32_t>(p >> 22 & 0xF),
                   static_cast<int32_t>(p >> 17 & 0x1F), static_cast<int32_t>(p >> 12 & 0x1F),
                   static_cast<int32_t>(p >> 6 & 0x3F),  static_cast<int32_t>(p & 0x3F)};
}

bool PackedTimeGE(const uint32_t* a, const uint32_t* b) {
  DateTime6 x = UnpackDateTime(*a), y = UnpackDateTime(*b);
  return TimeGE(&x, &y);
}

bool DatesAreSet(DateTime6 a, DateTime6 b) {
  return a.year && a.month && a.day && b.year && b.month && b.day;
}
bool DatesAreSetEx(DateTime9 a, DateTime9 b) {
  return a.year && a.month && a.day && b.year && b.month && b.day;
}

unsigned DaysInMonth(const DateTime6* date, const int* month) {
  if (month == nullptr || *month < 1 || *month > 12) return 0;
  switch (*month) {
    case 2: return date && IsLeap(date->year) ? 29 : 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
  }
}

DateTime6* AddSeconds(DateTime6* out, const DateTime6* in, unsigned seconds) {
  if (out == nullptr || in == nullptr) return out;
  DateTime6 t = *in;
  uint64_t s = static_cast<uint64_t>(t.second) + seconds;
  t.second = static_cast<int32_t>(s % 60);
  uint64_t m = static_cast<uint64_t>(t.minute) + s / 60;
  t.minute = static_cast<int32_t>(m % 60);
  uint64_t h = static_cast<uint64_t>(t.hour) + m / 60;
  t.hour = static_cast<int32_t>(h % 24);
  uint64_t days = h / 24;
  while (days > 0) {
    int month = t.month;
    unsigned inMonth = DaysInMonth(&t, &month);
    if (inMonth == 0) break;
    if (static_cast<uint64_t>(t.day) + days <= inMonth) {
      t.day += static_cast<int32_t>(days);
      break;
    }
    days -= inMonth - static_cast<unsigned>(t.day) + 1;
    t.day = 1;
    if (++t.month > 12) {
      t.month = 1;
      ++t.year;
    }
  }
  *out = t;
  return out;
}

int64_t MakeTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&tm));
}

int64_t TimeDiffSeconds(DateTime6 a, DateTime6 b) {
  return MakeTime(b.year, b.month, b.day, b.hour, b.minute, b.second) -
         MakeTime(a.year, a.month, a.day, a.hour, a.minute, a.second);
}

DateTime9* GetLocalDateTime(DateTime9* out) {
  if (out == nullptr) return out;
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  *out = DateTime9{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                   static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            now.time_since_epoch()).count() % 1000),
                   0, 0};
  return out;
}

int ParsePackedDateTime(const char* text, int len, uint32_t* packed) {
  if (text == nullptr || packed == nullptr || len <= 0) return -1;
  std::string s(text, strnlen(text, static_cast<size_t>(len)));
  DateTime6 t{};
  if (std::sscanf(s.c_str(), "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second) != 6)
    return -1;
  PackDateTime(&t, packed);
  return 0;
}

int ParseTimeRange(const char* text, int len, unsigned char* out) {
  if (text == nullptr || out == nullptr || len <= 0) return -1;
  std::string s(text, strnlen(text, static_cast<size_t>(len)));
  int f[6];
  if (std::sscanf(s.c_str(), "%d:%d:%d-%d:%d:%d", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]) != 6) return -1;
  for (int i = 0; i < 6; ++i) out[i + 1] = static_cast<unsigned char>(f[i]);
  return 0;
}

std::string DateTimeToText(const DateTime6* t) {
  if (t == nullptr) return std::string();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d-%d-%d %d:%d:%d", t->year, t->month, t->day, t->hour, t->minute, t->second);
  return buf;
}

int ParseDateTimeText(const char* text, int len, DateTime6* out) {
  if (text == nullptr || out == nullptr || len < 1) return -1;
  std::string s(text, strnlen(text, static_cast<size_t>(len)));
  size_t blank = s.find_last_of(' ');
  std::string date = blank == std::string::npos ? s : s.substr(0, blank);
  std::string time = blank == std::string::npos ? "" : s.substr(blank + 1);
  // Fields are taken from the right, each after the last separator still present.
  auto takeLast = [](std::string& part, char sep) {
    size_t p = part.find_last_of(sep);
    std::string field = p == std::string::npos ? part : part.substr(p + 1);
    part = p == std::string::npos ? "" : part.substr(0, p);
    return std::atoi(field.c_str());
  };
  out->day = takeLast(date, '-');
  out->month = takeLast(date, '-');
  out->year = std::atoi(date.c_str());
  out->second = takeLast(time, ':');
  out->minute = takeLast(time, ':');
  out->hour = std::atoi(time.c_str());
  return 0;
}
