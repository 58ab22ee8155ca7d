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

// One recorded file as a record-file search returns it.
struct RecordSearchResult {
  uint32_t channel;
  DateTime6 start;
  DateTime6 end;
  uint32_t length;      // bytes, 32-bit
  uint64_t length64;    // bytes, 64-bit (0 when only the 32-bit length is set)
  uint8_t wholeFile;    // set: the whole file (type 4)
  uint8_t partition;    // copied as is
  uint8_t driveType;    // stored minus 1
  uint8_t reserved;
  uint32_t driveNo;     // copied as is
  uint32_t startCluster;
  uint32_t hint;
  int32_t eventCount;
  int32_t events[256];  // event codes
  int32_t markCount;
  uint8_t marks[64];    // mark flags
  char fileName[128];
};

// The record-file description handed to callers.
struct RecordFileInfo {
  uint32_t channel;
  char fileName[124];
  uint32_t driveNo;
  uint32_t sizeKB;
  DateTime6 start;
  DateTime6 end;
  uint32_t startCluster;
  uint32_t hint;
  uint8_t type;
  uint8_t important;
  uint8_t partition;
  uint8_t driveType;
};
static_assert(sizeof(RecordFileInfo) == 196, "RecordFileInfo layout");
struct RecordFileInfoEx {
  RecordFileInfo info;
  int32_t eventCount;
  unsigned char events[1024];
};

int RecordFileType(const RecordSearchResult* r);
bool RecordHasImportantMark(const RecordSearchResult* r);
bool RecordStartsBefore(const RecordFileInfo* const* a, const RecordFileInfo* const* b);
// Converts a search result inside [from, to] (clipped when `clip`) of the asked
// type (0 all, else type + 1). False, with a log entry, otherwise.
bool RecordToFileInfo(const RecordSearchResult* r, RecordFileInfo* out, const DateTime6* from, const DateTime6* to,
                      bool clip, int downloadType);
bool RecordToFileInfoEx(const RecordSearchResult* r, RecordFileInfoEx* out, const DateTime6* from,
                        const DateTime6* to, bool clip, int downloadType);
