#include "Utils/Log.h"

#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <string>

#include "Utils/LogModuleRegistry.h"
#include "Utils/LogOneImpl.h"
#include "Utils/OSWrappers.h"

namespace {

// Guards the current logger; taken before the registry lock. Never destroyed,
// so that a late caller on another thread still finds it.
COSMutex& LoggerLock() {
  static COSMutex* lock = new COSMutex;
  return *lock;
}
const bool g_lockBuiltAtLoad = (LoggerLock(), true);

LogOne* g_currentLogger = nullptr;

// At exit the loggers are deleted; the current one is forgotten first so that
// no later call reaches a deleted logger.
struct ClearAtExit {
  ~ClearAtExit() {
    COSMutexLock hold(LoggerLock());
    g_currentLogger = nullptr;
    LogModules().Clear();
  }
} g_clearAtExit;

bool AliveUnderRegistryLock() {
  COSMutexLock hold(LogRegistryLock());
  return LogAlive();
}

// Disables and deletes the current logger; the logger lock is held.
void DropCurrent() {
  if (g_currentLogger == nullptr) return;
  g_currentLogger->Disable();
  LogModules().RemoveByLogger(g_currentLogger);
  g_currentLogger = nullptr;
}

void RemoveModule(const std::u16string& name) {
  if (name.empty() || !AliveUnderRegistryLock()) return;
  COSMutexLock hold(LoggerLock());
  g_currentLogger = nullptr;
  if (LogOne* logger = LogModules().FindByName(name, nullptr)) logger->Disable();
  LogModules().RemoveByName(name);
}

}  // namespace

void LogSetSource(const char* file, int line, int level) {
  COSMutexLock hold(LoggerLock());
  if (g_currentLogger) g_currentLogger->SetSource(file, line, level);
}

void LogPrintV(int, const char* format, va_list args) {
  COSMutexLock hold(LoggerLock());
  if (g_currentLogger) g_currentLogger->PrintV(0, 0, format, args);
}

void LogPrintf(const char* format, ...) {
  COSMutexLock hold(LoggerLock());
  if (g_currentLogger == nullptr) return;
  va_list args;
  va_start(args, format);
  g_currentLogger->PrintV(0, 0, format, args);
  va_end(args);
}

void LogPrintWV(int, const char16_t* format, va_list args) {
  COSMutexLock hold(LoggerLock());
  if (g_currentLogger) g_currentLogger->PrintWV(0, 0, format, args);
}

void LogPrintAtV(int level, int, const char* file, int line, const char* format, va_list args) {
  COSMutexLock hold(LoggerLock());
  if (g_currentLogger) g_currentLogger->PrintAtV(level, 0, file, line, format, args);
}

void LogPrintAtWV(int level, int, const char* file, int line, const char16_t* format, va_list args) {
  COSMutexLock hold(LoggerLock());
  if (g_currentLogger) g_currentLogger->PrintAtWV(level, 0, file, line, format, args);
}

void LogHexDump(const unsigned char* bytes, int count) {
  COSMutexLock hold(LoggerLock());
  if (g_currentLogger) g_currentLogger->HexDump(0, bytes, count);
}

void LogSetMaxFileSize(uint32_t kilobytes) {
  COSMutexLock hold(LoggerLock());
  if (g_currentLogger) g_currentLogger->SetMaxFileSizeKB(kilobytes);
}
void LogSetMaxFileCount(uint32_t count) {
  COSMutexLock hold(LoggerLock());
  if (g_currentLogger) g_currentLogger->SetMaxFileCount(count);
}
void LogSetLevel(int32_t level) {
  COSMutexLock hold(LoggerLock());
  if (g_currentLogger) g_currentLogger->SetLevel(level);
}
void LogSetOutput(int32_t flags) {
  COSMutexLock hold(LoggerLock());
  if (g_currentLogger) g_currentLogger->SetOutput(flags);
}

LogOne* LogOpen(const LogSettings* s) {
  std::string path = "./sdk_log/sdk_log.log";
  uint32_t maxSizeKB = 10240, maxCount = 10, headerNumber = 0;
  int output = LogOneImpl::kOutputFile;
  int level = 2;
  LogRecordCallback callback = nullptr;
  void* user = nullptr;
  if (s) {
    if (s->path[0]) path.assign(s->path, strnlen(s->path, sizeof s->path - 1));
    if (s->maxFileSizeKB) maxSizeKB = s->maxFileSizeKB;
    if (s->maxFileCount) maxCount = s->maxFileCount;
    if (s->outputType == 2) output = LogOneImpl::kOutputConsole;
    headerNumber = s->headerNumber;
    callback = s->callback;
    user = s->callbackUser;
    if (s->level >= 0 && s->level <= 3) level = s->level;
  }

  COSMutexLock hold(LoggerLock());
  DropCurrent();
  LogOne* created =
      new (std::nothrow) LogOneImpl(output == LogOneImpl::kOutputFile ? path : std::string(), output);
  if (created == nullptr) return nullptr;
  int id = LogModules().Add(Utf8ToUtf16(path), created);  // an existing module keeps its logger
  LogOne* logger = LogModules().FindById(id);
  if (logger == nullptr) return nullptr;
  logger->Enable();
  g_currentLogger = logger;
  logger->SetMaxFileSizeKB(maxSizeKB);
  logger->SetMaxFileCount(maxCount);
  logger->SetLevel(level);
  logger->SetOutput(output);
  logger->SetHeaderNumber(headerNumber);
  if (callback) logger->StartCallback(callback, user);
  return logger;
}

void LogClose() {
  if (!AliveUnderRegistryLock()) return;
  COSMutexLock hold(LoggerLock());
  DropCurrent();
}

int32_t LogInit(const LogSettings* settings) {
  if (settings == nullptr) return -1;
  COSMutexLock hold(LoggerLock());
  LogClose();
  if (LogOpen(settings)) return 0;
  return LogOpen(nullptr) ? -2 : -3;
}

int32_t LogUninit() {
  LogClose();
  return 0;
}

void LogRemoveModule(const char* path) {
  if (path == nullptr) return;
  RemoveModule(Utf8ToUtf16(path));
}

void LogRemoveModuleW(const char16_t* path) {
  if (path == nullptr) return;
  RemoveModule(std::u16string(path));
}

void DebugPrintf(const char* format, ...) {
  if (format == nullptr) return;
  char message[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  struct timeval now;
  gettimeofday(&now, nullptr);
  std::tm tm{};
  localtime_r(&now.tv_sec, &tm);
  char line[1100];
  std::snprintf(line, sizeof line, "%04d-%02d-%02d %02d:%02d:%02d.%03d(%lu) %s", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                static_cast<int>(now.tv_usec / 1000), static_cast<unsigned long>(gettid()), message);
  std::fputs(line, stderr);
}
