// The library's diagnostic log. Converters report unexpected input with
// LogSetSource (source, line, level 0 error, 1 warn, 2 info, 3 trace) and then
// LogPrintf. Both act on the current logger, which exists only after LogInit;
// without one they return at once. Nothing in the program opens a logger, so
// the library writes no file; a host that wants the records calls LogInit.
#pragma once

#include <cstdarg>
#include <cstdint>

typedef void (*LogRecordCallback)(uint32_t sequence, const char* text, uint32_t length, void* user);

struct LogSettings {
  char path[260];          // empty: "./sdk_log/sdk_log.log" beside the executable
  uint32_t maxFileSizeKB;  // 0: 10240
  uint32_t maxFileCount;   // 0: 10
  int32_t outputType;      // 2 console, anything else file
  uint32_t headerNumber;
  LogRecordCallback callback;
  void* callbackUser;
  int32_t level;  // outside 0..3: 2
};

void LogSetSource(const char* file, int line, int level);
void LogPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogPrintV(int ignored, const char* format, va_list args);
void LogHexDump(const unsigned char* bytes, int count);
void LogSetMaxFileSize(uint32_t kilobytes);
void LogSetMaxFileCount(uint32_t count);
void LogSetLevel(int32_t level);

// 0 opened as asked, -1 null settings, -2 opened with the defaults, -3 none.
int32_t LogInit(const LogSettings* settings);
int32_t LogUninit();
void LogClose();
