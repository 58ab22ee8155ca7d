// Date-time records, their comparisons and texts.
#pragma once

#include <cstdint>
#include <string>

struct DateTime6 {
  int32_t year, month, day, hour, minute, second;
};
struct DateTime9 {
  int32_t year, month, day, hour, minute, second, millisecond, reserved1, reserved2;
};

// Compare by year*10000+month*100+day, then hour*10000+minute*100+second.
bool TimeGE(const DateTime6* a, const DateTime6* b);
bool TimeGT(const DateTime6* a, const DateTime6* b);
bool TimeLT(const DateTime6* a, const DateTime6* b);
bool TimeLE(const DateTime6* a, const DateTime6* b);
int TimeNotAfter(const DateTime6* a, const DateTime6* b);
// Packed date-time: year-2000 (6 bits), month (4), day (5), hour (5), minute (6), second (6).
bool PackedTimeGE(const uint32_t* a, const uint32_t* b);
void PackDateTime(const DateTime6* t, uint32_t* packed);
DateTime6 UnpackDateTime(uint32_t packed);
bool DatesAreSet(DateTime6 a, DateTime6 b);
bool DatesAreSetEx(DateTime9 a, DateTime9 b);
unsigned DaysInMonth(const DateTime6* date, const int* month);
DateTime6* AddSeconds(DateTime6* out, const DateTime6* in, unsigned seconds);
int64_t MakeTime(int year, int month, int day, int hour, int minute, int second);
int64_t TimeDiffSeconds(DateTime6 a, DateTime6 b);
DateTime9* GetLocalDateTime(DateTime9* out);

// "%d-%d-%d %d:%d:%d" -> packed; 0, or -1 for bad arguments or fewer fields.
int ParsePackedDateTime(const char* text, int len, uint32_t* packed);
// "%d:%d:%d-%d:%d:%d" -> out[1..6]; out[0] is not touched.
int ParseTimeRange(const char* text, int len, unsigned char* out);
std::string DateTimeToText(const DateTime6* t);
int ParseDateTimeText(const char* text, int len, DateTime6* out);
