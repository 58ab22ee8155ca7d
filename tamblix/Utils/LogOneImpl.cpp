#include "Utils/LogOneImpl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

#include "Utils/LogModuleRegistry.h"
#include "Utils/OSWrappers.h"
#include "Utils/WideFormat.h"

namespace {

const char* const kLevelNames[] = {"error", "warn", "info", "trace"};

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool MakeFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0755) == 0) return true;
  struct stat st;
  return errno == EEXIST && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates every missing level of a folder that ends in "/".
bool MakeFolders(const std::string& directory) {
  for (size_t i = 1; i < directory.size(); ++i) {
    if (directory[i] == '/' && !MakeFolder(directory.substr(0, i))) return false;
  }
  return true;
}

}  // namespace

std::string FormatLogTimestamp() {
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

void LogOneImpl::ResolvePath(const std::string& pathIn, const std::string& exeDirIn, std::string* directory,
                             std::string* fileName) {
  std::string path = pathIn;
  for (char& c : path)
    if (c == '\\') c = '/';
  std::string exeDir = exeDirIn;
  while (exeDir.size() > 1 && exeDir.back() == '/') exeDir.pop_back();
  const std::string base = exeDir == "/" ? std::string() : exeDir;
  const std::string fallback = base + "/Log/";

  size_t slash = path.find_last_of('/');
  std::string dir;
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!path.empty() && path[0] == '/') {
    dir = path.substr(0, slash + 1);
  } else if (slash == std::string::npos) {
    dir = base + "/";
  } else {
    // Relative folders are taken from the executable's folder, not from the
    // working folder; ".." that would climb to the root falls back to Log/.
    std::vector<std::string> result = SplitPath(base);
    bool fellBack = false;
    for (const std::string& part : SplitPath(path.substr(0, slash))) {
      if (part == ".") continue;
      if (part == "..") {
        if (!result.empty()) result.pop_back();
        if (result.empty()) {
          fellBack = true;
          break;
        }
        continue;
      }
      result.push_back(part);
    }
    if (fellBack) {
      dir = fallback;
    } else {
      dir = "/";
      for (const std::string& part : result) dir += part + "/";
    }
  }
  if (!MakeFolders(dir)) {
    dir = fallback;
    MakeFolders(dir);
    name = "MyLog.log";
  }
  *directory = dir;
  *fileName = name;
}

LogOneImpl::LogOneImpl(const std::string& path, int output) : output_(output) {
  ThreadContext();
  if (output & kOutputFile) ResolvePath(path, GetExeDirectory(), &directory_, &fileName_);
}

LogOneImpl::~LogOneImpl() {
  StopCallback();
  if (file_) std::fclose(file_);
}

LogOneImpl::SourceContext* LogOneImpl::ThreadContext() {
  pid_t tid = gettid();
  auto it = sourceByThread_.find(tid);
  if (it != sourceByThread_.end()) return &it->second;
  try {
    return &sourceByThread_[tid];
  } catch (...) {
    std::printf("Insert node failed!");
    return nullptr;
  }
}

namespace {

// A log file of this user's own, opened for appending (or emptied): never
// through a link at its name, into a pipe, another user's file or a second
// name of a file.
FILE* OpenOwnLog(const std::string& path, bool empty) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (empty ? 0 : O_APPEND), 0644);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() || st.st_nlink != 1 ||
      fcntl(fd, F_SETFL, empty ? 0 : O_APPEND) != 0 || (empty && ftruncate(fd, 0) != 0)) {
    close(fd);
    return nullptr;
  }
  FILE* file = fdopen(fd, empty ? "wb" : "ab+");
  if (file == nullptr) close(fd);
  return file;
}

}  // namespace

void LogOneImpl::OpenFile() {
  reopen_ = false;
  file_ = OpenOwnLog(directory_ + fileName_, false);
  if (file_ == nullptr) {
    fileName_ = "MyLog.log";
    file_ = OpenOwnLog(directory_ + fileName_, false);
  }
  if (file_) {
    std::fprintf(file_, "%s%s\r\n", "Begin Time:", FormatLogTimestamp().c_str());
    std::fflush(file_);
  }
}

void LogOneImpl::RotationStep() {
  if (!(output_ & kOutputFile)) return;
  if (file_ == nullptr) {
    if (reopen_) OpenFile();
    return;
  }
  struct stat st;
  if (fstat(fileno(file_), &st) != 0 || static_cast<uint64_t>(st.st_size) < maxFileSize_) return;
  if (std::fclose(file_) != 0)
    std::printf("fclose failed code[%d] string[%s]\n", errno, std::strerror(errno));
  file_ = nullptr;
  if (++rotationIndex_ > maxFileCount_) rotationIndex_ = 1;
  const std::string full = directory_ + fileName_;
  char copy[600];
  std::snprintf(copy, sizeof copy, "%s%d%s%s", directory_.c_str(), static_cast<int>(rotationIndex_), "_",
                fileName_.c_str());
  // A failed copy does not stop the rotation.
  if (FILE* from = std::fopen(full.c_str(), "rb")) {
    if (FILE* to = OpenOwnLog(copy, true)) {
      char buffer[65536];
      size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, from)) > 0 && std::fwrite(buffer, 1, n, to) == n) {
      }
      std::fclose(to);
    }
    std::fclose(from);
  }
  if (FILE* emptied = OpenOwnLog(full, true)) {
    if (std::fclose(emptied) != 0)
      std::printf("fclose faild code[%d] string[%s]\n", errno, std::strerror(errno));
  }
  reopen_ = true;
  OpenFile();
}

bool LogOneImpl::BuildHeader(int level, const char* file, int line) {
  header_[0] = '\0';
  bool toFile = (output_ & kOutputFile) && file_;
  if (!toFile && !(output_ & kOutputConsole)) return false;
  const char* base = std::strrchr(file, '/');
  const char* back = std::strrchr(file, '\\');
  if (back > base) base = back;
  base = base ? base + 1 : file;
  char ids[32];
  std::snprintf(ids, sizeof ids, "%u:%u", static_cast<unsigned>(getpid()), static_cast<unsigned>(gettid()));
  char source[300];
  std::snprintf(source, sizeof source, "%s:%d", base, line);
  char whole[sizeof ids + sizeof source + 128];
  std::snprintf(whole, sizeof whole, "[%s %s Trevik:%u %s %s]", FormatLogTimestamp().c_str(),
                level >= 0 && level <= 3 ? kLevelNames[level] : "", headerNumber_, ids, source);
  // The header is cut at 259 characters on purpose.
  const size_t kept = std::min(std::strlen(whole), sizeof header_ - 1);
  std::memcpy(header_, whole, kept);
  header_[kept] = '\0';
  return true;
}

void LogOneImpl::WriteRecord(const SourceContext& source, bool wide) {
  if (!BuildHeader(source.level, source.file, source.line)) return;
  if ((output_ & kOutputFile) && file_) {
    std::fprintf(file_, "%s%s%s", header_, message_, "\r\n");
    std::fflush(file_);
  }
  if (wide) return;  // wide records go to the file only
  if (output_ & kOutputConsole) {
    std::printf("%s%s%s", header_, message_, "\r\n");
    std::fflush(stdout);
  }
  if (writerRunning_) Offer(std::string(header_) + message_ + "\r\n");
}

const LogOneImpl::SourceContext* LogOneImpl::MessageSource() {
  if (disabled_) return nullptr;
  RotationStep();
  const SourceContext* source = ThreadContext();
  if (source == nullptr || !source->hasFile || source->level > level_) return nullptr;
  return source;
}

void LogOneImpl::PrintV(int, int, const char* format, va_list args) {
  if (!LogAlive() || format == nullptr) return;
  COSMutexLock hold(LogRegistryLock());
  const SourceContext* source = MessageSource();
  if (source == nullptr) return;
  std::vsnprintf(message_, kMessageBytes, format, args);
  WriteRecord(*source, false);
}

void LogOneImpl::PrintWV(int, int, const char16_t* format, va_list args) {
  if (!LogAlive() || format == nullptr) return;
  COSMutexLock hold(LogRegistryLock());
  const SourceContext* source = MessageSource();
  if (source == nullptr) return;
  FormatWideV(wideMessage_, kMessageBytes, format, args);
  int size = static_cast<int>(kMessageBytes - 1);
  WideToAnsi(wideMessage_, message_, &size);
  message_[size > 0 ? size : 0] = '\0';
  WriteRecord(*source, true);
}

void LogOneImpl::PrintAtV(int level, int, const char* file, int line, const char* format, va_list args) {
  SetSource(file, line, level);
  PrintV(0, 0, format, args);
}

void LogOneImpl::PrintAtWV(int level, int, const char* file, int line, const char16_t* format, va_list args) {
  SetSource(file, line, level);
  PrintWV(0, 0, format, args);
}

void LogOneImpl::PrintAt(int level, int, const char* file, int line, const char* format, ...) {
  va_list args;
  va_start(args, format);
  PrintAtV(level, 0, file, line, format, args);
  va_end(args);
}

void LogOneImpl::PrintAtW(int level, int, const char* file, int line, const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  PrintAtWV(level, 0, file, line, format, args);
  va_end(args);
}

void LogOneImpl::Print(int, const char* format, ...) {
  va_list args;
  va_start(args, format);
  PrintV(0, 0, format, args);
  va_end(args);
}

void LogOneImpl::PrintW(int, const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  PrintWV(0, 0, format, args);
  va_end(args);
}

void LogOneImpl::HexDump(int, const unsigned char* bytes, int count) {
  if (!LogAlive() || bytes == nullptr || count <= 0) return;
  int n = count < 256 ? count : 256;
  char text[256 * 3 + 1];
  for (int i = 0; i < n; ++i) std::snprintf(text + i * 3, 4, "%02X ", bytes[i]);
  text[n * 3] = '\0';
  Print(0, "%s", text);
}

void LogOneImpl::TraceAt(int, const char* file, int line, bool entering) {
  if (!LogAlive()) return;
  COSMutexLock hold(LogRegistryLock());
  if (disabled_) return;
  RotationStep();
  if (level_ != 3) return;
  const SourceContext* source = ThreadContext();
  if (source == nullptr) return;
  if (!BuildHeader(source->level, file ? file : "", line)) return;
  if ((output_ & kOutputFile) && file_) {
    std::fprintf(file_, "%s[%s]%s", header_, entering ? "Enter" : "Leave", "\r\n");
    std::fflush(file_);
  }
}

void LogOneImpl::Trace(int, bool entering) {
  if (!LogAlive()) return;
  COSMutexLock hold(LogRegistryLock());
  const SourceContext* source = ThreadContext();
  if (source == nullptr) return;
  TraceAt(0, source->hasFile ? source->file : "", source->line, entering);
}

void LogOneImpl::SetSource(const char* file, int line, int level) {
  if (!LogAlive()) return;
  COSMutexLock hold(LogRegistryLock());
  SourceContext* source = ThreadContext();
  if (source == nullptr) return;
  source->hasFile = file != nullptr;
  std::snprintf(source->file, sizeof source->file, "%s", file ? file : "");
  source->line = line;
  source->level = level;
}

void LogOneImpl::Disable() {
  COSMutexLock hold(LogRegistryLock());
  disabled_ = true;
}
void LogOneImpl::Enable() {
  COSMutexLock hold(LogRegistryLock());
  disabled_ = false;
}
void LogOneImpl::SetMaxFileSizeKB(uint32_t kilobytes) {
  COSMutexLock hold(LogRegistryLock());
  maxFileSize_ = static_cast<uint64_t>(kilobytes) * 1024;
}
void LogOneImpl::SetMaxFileCount(uint32_t count) {
  COSMutexLock hold(LogRegistryLock());
  if (count > 0) maxFileCount_ = count;
}
void LogOneImpl::SetLevel(int32_t level) {
  COSMutexLock hold(LogRegistryLock());
  level_ = level;
}
void LogOneImpl::SetName(const char* name) {
  COSMutexLock hold(LogRegistryLock());
  std::snprintf(name_, sizeof name_, "%s", name ? name : "");
}
void LogOneImpl::SetOutput(int32_t flags) {
  COSMutexLock hold(LogRegistryLock());
  output_ = flags;
}
void LogOneImpl::SetHeaderNumber(uint32_t number) {
  COSMutexLock hold(LogRegistryLock());
  headerNumber_ = number;
}

void LogOneImpl::Offer(const std::string& text) {
  std::lock_guard<std::mutex> l(queueLock_);
  uint32_t number = ++sequence_;
  if (queue_.size() >= kMaxQueued) return;  // full: dropped, its number used up
  queue_.emplace_back(number, text);
  queueChanged_.notify_one();
}

void LogOneImpl::WriterLoop() {
  for (;;) {
    std::pair<uint32_t, std::string> record;
    {
      std::unique_lock<std::mutex> l(queueLock_);
      queueChanged_.wait(l, [this] { return stopWriter_ || !queue_.empty(); });
      if (stopWriter_) return;
      record = std::move(queue_.front());
      queue_.pop_front();
    }
    // No lock is held while the host's callback runs.
    if (callback_)
      callback_(record.first, record.second.c_str(), static_cast<uint32_t>(record.second.size()),
                callbackUser_);
  }
}

bool LogOneImpl::StartCallback(LogRecordCallback callback, void* user) {
  StopCallback();
  callback_ = callback;
  callbackUser_ = user;
  {
    std::lock_guard<std::mutex> l(queueLock_);
    stopWriter_ = false;  // a writer may be started again after a stop
  }
  try {
    writerThread_ = std::thread(&LogOneImpl::WriterLoop, this);
  } catch (...) {
    return false;
  }
  writerRunning_ = true;
  return true;
}

bool LogOneImpl::StopCallback() {
  if (!writerRunning_) return true;
  {
    std::lock_guard<std::mutex> l(queueLock_);
    stopWriter_ = true;
  }
  queueChanged_.notify_all();
  if (writerThread_.joinable()) {
    if (writerThread_.get_id() == std::this_thread::get_id())
      writerThread_.detach();  // stopped from its own callback
    else
      writerThread_.join();
  }
  std::lock_guard<std::mutex> l(queueLock_);
  queue_.clear();
  writerRunning_ = false;
  return true;
}
