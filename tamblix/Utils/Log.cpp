#include "Utils/Log.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <thread>

#include "Utils/OSWrappers.h"

namespace {

const char* const kLevelNames[] = {"error", "warn", "info", "trace"};
const size_t kMessageBytes = 51200;
const size_t kMaxQueued = 100;

std::string ExecutableDirectory() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

std::string Timestamp() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  int ms = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
  return buf;
}

struct Source {
  const char* file = nullptr;
  int line = 0;
  int level = 2;
};

// One logger: a rotating file or the console, and an optional callback fed
// from a queue by its own thread.
class Logger {
 public:
  Logger(const std::string& path, bool console) : console_(console) {
    if (!console_) Resolve(path);
  }
  ~Logger() {
    StopCallback();
    if (file_) std::fclose(file_);
  }

  void SetSource(const char* file, int line, int level) {
    Source& s = sources_[std::this_thread::get_id()];
    s.file = file;
    s.line = line;
    s.level = level;
  }

  void PrintV(const char* format, va_list args) {
    if (format == nullptr) return;
    auto it = sources_.find(std::this_thread::get_id());
    if (it == sources_.end() || it->second.file == nullptr) return;
    const Source& s = it->second;
    if (s.level > level_) return;
    if (!console_) Rotate();
    if (!console_ && file_ == nullptr) return;
    std::unique_ptr<char[]> message(new char[kMessageBytes]);
    std::vsnprintf(message.get(), kMessageBytes, format, args);
    const char* base = std::strrchr(s.file, '/');
    const char* base2 = std::strrchr(s.file, '\\');
    if (base2 > base) base = base2;
    base = base ? base + 1 : s.file;
    char header[260];
    std::snprintf(header, sizeof header, "[%s %s Trevik:%u %u:%u %s:%d]", Timestamp().c_str(),
                  s.level >= 0 && s.level <= 3 ? kLevelNames[s.level] : "", headerNumber_,
                  static_cast<unsigned>(getpid()), static_cast<unsigned>(gettid()), base, s.line);
    std::string text = std::string(header) + message.get() + "\r\n";
    if (console_) {
      std::fputs(text.c_str(), stdout);
    } else {
      std::fputs(text.c_str(), file_);
      std::fflush(file_);
    }
    if (callback_) Offer(text);
  }

  void SetMaxFileSizeKB(uint32_t kb) { maxFileSize_ = static_cast<uint64_t>(kb) * 1024; }
  void SetMaxFileCount(uint32_t n) {
    if (n > 0) maxFileCount_ = n;
  }
  void SetLevel(int level) { level_ = level; }
  void SetHeaderNumber(uint32_t n) { headerNumber_ = n; }

  void StartCallback(LogRecordCallback cb, void* user) {
    StopCallback();
    callback_ = cb;
    user_ = user;
    stop_ = false;
    writer_ = std::thread([this] {
      for (;;) {
        std::pair<uint32_t, std::string> record;
        {
          std::unique_lock<std::mutex> l(queueLock_);
          queueReady_.wait(l, [this] { return stop_ || !queue_.empty(); });
          if (stop_) return;
          record = std::move(queue_.front());
          queue_.pop_front();
        }
        callback_(record.first, record.second.c_str(), static_cast<uint32_t>(record.second.size()), user_);
      }
    });
  }

  void StopCallback() {
    if (!writer_.joinable()) return;
    {
      std::lock_guard<std::mutex> l(queueLock_);
      stop_ = true;
    }
    queueReady_.notify_all();
    writer_.join();
    std::lock_guard<std::mutex> l(queueLock_);
    queue_.clear();
    callback_ = nullptr;
  }

  std::string FilePath() const { return directory_ + fileName_; }

 private:
  void Resolve(const std::string& path) {
    std::string p = path.empty() ? "./sdk_log/sdk_log.log" : path;
    size_t slash = p.find_last_of('/');
    fileName_ = slash == std::string::npos ? p : p.substr(slash + 1);
    std::string dir = slash == std::string::npos ? "" : p.substr(0, slash);
    std::filesystem::path resolved = dir.empty() || dir[0] != '/' ? std::filesystem::path(ExecutableDirectory()) / dir
                                                                  : std::filesystem::path(dir);
    std::error_code ec;
    resolved = resolved.lexically_normal();
    std::filesystem::create_directories(resolved, ec);
    if (ec) {
      resolved = std::filesystem::path(ExecutableDirectory()) / "Log";
      std::filesystem::create_directories(resolved, ec);
      fileName_ = "MyLog.log";
    }
    directory_ = resolved.string();
    if (directory_.empty() || directory_.back() != '/') directory_ += '/';
  }

  void Open() {
    file_ = std::fopen(FilePath().c_str(), "ab+");
    if (file_ == nullptr) {
      fileName_ = "MyLog.log";
      file_ = std::fopen(FilePath().c_str(), "ab+");
    }
    if (file_) {
      std::fprintf(file_, "%s%s\r\n", "Begin Time:", Timestamp().c_str());
      std::fflush(file_);
    }
  }

  void Rotate() {
    if (file_ == nullptr) {
      if (reopen_) {
        reopen_ = false;
        Open();
      }
      return;
    }
    long size = std::ftell(file_);
    if (size < 0 || static_cast<uint64_t>(size) < maxFileSize_) return;
    std::fclose(file_);
    file_ = nullptr;
    if (++rotationIndex_ > maxFileCount_) rotationIndex_ = 1;
    std::error_code ec;
    std::filesystem::copy_file(FilePath(), directory_ + std::to_string(rotationIndex_) + "_" + fileName_,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (FILE* f = std::fopen(FilePath().c_str(), "w")) std::fclose(f);
    reopen_ = false;
    Open();
  }

  void Offer(const std::string& text) {
    std::lock_guard<std::mutex> l(queueLock_);
    uint32_t seq = ++sequence_;
    if (queue_.size() >= kMaxQueued) return;  // full: dropped, its number used up
    queue_.emplace_back(seq, text);
    queueReady_.notify_one();
  }

  bool console_;
  std::string directory_;
  std::string fileName_;
  FILE* file_ = nullptr;
  bool reopen_ = true;
  int level_ = 3;
  uint64_t maxFileSize_ = 5242880;
  uint32_t maxFileCount_ = 1;
  uint32_t rotationIndex_ = 0;
  uint32_t headerNumber_ = 0;
  std::map<std::thread::id, Source> sources_;
  LogRecordCallback callback_ = nullptr;
  void* user_ = nullptr;
  std::thread writer_;
  std::mutex queueLock_;
  std::condition_variable queueReady_;
  std::deque<std::pair<uint32_t, std::string>> queue_;
  uint32_t sequence_ = 0;
  bool stop_ = false;
};

// Guards the current logger and serialises everything it does.
std::recursive_mutex& LoggerLock() {
  static std::recursive_mutex* lock = new std::recursive_mutex;  // outlives every caller
  return *lock;
}
Logger* g_currentLogger = nullptr;

Logger* Open(const LogSettings* s) {
  std::string path = s && s->path[0] ? std::string(s->path, strnlen(s->path, sizeof s->path - 1)) : "";
  bool console = s && s->outputType == 2;
  Logger* logger = new (std::nothrow) Logger(path, console);
  if (logger == nullptr) return nullptr;
  logger->SetMaxFileSizeKB(s && s->maxFileSizeKB ? s->maxFileSizeKB : 10240);
  logger->SetMaxFileCount(s && s->maxFileCount ? s->maxFileCount : 10);
  int level = s ? s->level : 2;
  logger->SetLevel(level < 0 || level > 3 ? 2 : level);
  logger->SetHeaderNumber(s ? s->headerNumber : 0);
  if (s && s->callback) logger->StartCallback(s->callback, s->callbackUser);
  return logger;
}

}  // namespace

void LogSetSource(const char* file, int line, int level) {
  std::lock_guard<std::recursive_mutex> l(LoggerLock());
  if (g_currentLogger) g_currentLogger->SetSource(file, line, level);
}

void LogPrintV(int, const char* format, va_list args) {
  std::lock_guard<std::recursive_mutex> l(LoggerLock());
  if (g_currentLogger) g_currentLogger->PrintV(format, args);
}

void LogPrintf(const char* format, ...) {
  std::lock_guard<std::recursive_mutex> l(LoggerLock());
  if (g_currentLogger == nullptr) return;
  va_list args;
  va_start(args, format);
  g_currentLogger->PrintV(format, args);
  va_end(args);
}

void LogHexDump(const unsigned char* bytes, int count) {
  if (bytes == nullptr || count <= 0) return;
  std::lock_guard<std::recursive_mutex> l(LoggerLock());
  if (g_currentLogger == nullptr) return;
  int n = count < 256 ? count : 256;
  std::string text;
  char hex[4];
  for (int i = 0; i < n; ++i) {
    std::snprintf(hex, sizeof hex, "%02X ", bytes[i]);
    text += hex;
  }
  LogPrintf("%s", text.c_str());
}

void LogSetMaxFileSize(uint32_t kilobytes) {
  std::lock_guard<std::recursive_mutex> l(LoggerLock());
  if (g_currentLogger) g_currentLogger->SetMaxFileSizeKB(kilobytes);
}
void LogSetMaxFileCount(uint32_t count) {
  std::lock_guard<std::recursive_mutex> l(LoggerLock());
  if (g_currentLogger) g_currentLogger->SetMaxFileCount(count);
}
void LogSetLevel(int32_t level) {
  std::lock_guard<std::recursive_mutex> l(LoggerLock());
  if (g_currentLogger) g_currentLogger->SetLevel(level);
}

void LogClose() {
  std::lock_guard<std::recursive_mutex> l(LoggerLock());
  delete g_currentLogger;
  g_currentLogger = nullptr;
}

int32_t LogInit(const LogSettings* settings) {
  if (settings == nullptr) return -1;
  std::lock_guard<std::recursive_mutex> l(LoggerLock());
  LogClose();
  g_currentLogger = Open(settings);
  if (g_currentLogger) return 0;
  g_currentLogger = Open(nullptr);
  return g_currentLogger ? -2 : -3;
}

int32_t LogUninit() {
  LogClose();
  return 0;
}
