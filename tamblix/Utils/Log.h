// The library's diagnostic log. Converters report unexpected input with
// LogSetSource (source, line, level 0 error, 1 warn, 2 info, 3 trace) and then
// LogPrintf. Both act on the current logger, which exists only after LogInit
// or LogOpen; without one they return at once. Nothing in the program opens a
// logger, so the library writes no file; a host that wants the records calls
// LogInit.
//
// Records are written as formatted, so callers never pass passwords, keys or
// other secrets to these calls, and texts from outside always go through "%s".
#pragma once

#include <cstdarg>
#include <cstdint>

#include "Utils/LogOne.h"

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
void LogPrintV(int ignored, const char* format, va_list args) __attribute__((format(printf, 2, 0)));
void LogPrintWV(int ignored, const char16_t* format, va_list args);
void LogPrintAtV(int level, int ignored, const char* file, int line, const char* format, va_list args)
    __attribute__((format(printf, 5, 0)));
void LogPrintAtWV(int level, int ignored, const char* file, int line, const char16_t* format, va_list args);
void LogHexDump(const unsigned char* bytes, int count);
void LogSetMaxFileSize(uint32_t kilobytes);
void LogSetMaxFileCount(uint32_t count);
void LogSetLevel(int32_t level);
void LogSetOutput(int32_t flags);

// 0 opened as asked, -1 null settings, -2 opened with the defaults, -3 none.
int32_t LogInit(const LogSettings* settings);
int32_t LogUninit();
// Ends the current logger and opens one with the settings (null: defaults),
// registered under its path; a path still registered keeps its logger.
LogOne* LogOpen(const LogSettings* settings);
void LogClose();
// Ends the logger registered under a path; the current logger is cleared.
void LogRemoveModule(const char* path);
void LogRemoveModuleW(const char16_t* path);

// Writes a time-stamped line to the debugger output (standard error here).
void DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
