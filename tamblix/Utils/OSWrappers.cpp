#include "Utils/OSWrappers.h"

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdarg>
#include <cstring>
#include <new>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/WideFormat.h"

COSMutex::COSMutex() : mutex_(new (std::nothrow) std::recursive_mutex) {}
COSMutex::~COSMutex() {
  delete mutex_;
  mutex_ = nullptr;
}
void COSMutex::Lock() {
  if (mutex_) mutex_->lock();
}
void COSMutex::Unlock() {
  if (mutex_) mutex_->unlock();
}

COSMutexLock::COSMutexLock(COSMutex& mutex) : mutex_(&mutex), locked_(true) { mutex_->Lock(); }
COSMutexLock::~COSMutexLock() { Release(); }
void COSMutexLock::Release() {
  if (locked_) {
    mutex_->Unlock();
    locked_ = false;
  }
}
void COSMutexLock::Relock() {
  if (!locked_) {
    mutex_->Lock();
    locked_ = true;
  }
}

namespace QXTools {

int CReadWriteMutex::ReadsOf(std::thread::id thread) const {
  const auto it = readsBy_.find(thread);
  return it == readsBy_.end() ? 0 : it->second;
}

void CReadWriteMutex::WriteLock() {
  std::unique_lock<std::mutex> l(state_);
  const std::thread::id me = std::this_thread::get_id();
  changed_.wait(l, [&] { return (writerDepth_ == 0 || writer_ == me) && readers_ == ReadsOf(me); });
  writer_ = me;
  ++writerDepth_;
}

void CReadWriteMutex::WriteUnlock() {
  std::lock_guard<std::mutex> l(state_);
  if (writerDepth_ == 0) return;
  if (--writerDepth_ == 0) {
    writer_ = std::thread::id();
    changed_.notify_all();
  }
}

void CReadWriteMutex::ReadLock(bool) {
  std::unique_lock<std::mutex> l(state_);
  const std::thread::id me = std::this_thread::get_id();
  changed_.wait(l, [&] { return writerDepth_ == 0 || writer_ == me; });
  ++readers_;
  ++readsBy_[me];
}

void CReadWriteMutex::ReadUnlock() {
  std::lock_guard<std::mutex> l(state_);
  // The caller's own hold first; else one that another thread took.
  auto it = readsBy_.find(std::this_thread::get_id());
  if (it == readsBy_.end()) it = readsBy_.begin();
  ReleaseRead(it);
}

void CReadWriteMutex::ReadUnlockOf(std::thread::id holder) {
  std::lock_guard<std::mutex> l(state_);
  // Only the holder's count goes down: lowering another thread's would let
  // that thread write while the holder still reads.
  ReleaseRead(readsBy_.find(holder));
}

void CReadWriteMutex::ReleaseRead(std::map<std::thread::id, int>::iterator hold) {
  if (hold == readsBy_.end() || readers_ <= 0) return;
  --readers_;
  if (--hold->second <= 0) readsBy_.erase(hold);
  changed_.notify_all();
}

CReadWriteMutexLock::CReadWriteMutexLock(CReadWriteMutex* mutex, bool exclusive, bool lockNow,
                                         bool releaseAnywhere)
    : mutex_(mutex), exclusive_(exclusive), locked_(lockNow) {
  if (lockNow && mutex_) {
    if (exclusive_) {
      mutex_->WriteLock();
    } else {
      mutex_->ReadLock(releaseAnywhere);
      reader_ = std::this_thread::get_id();
    }
  }
}
CReadWriteMutexLock::~CReadWriteMutexLock() {
  if (locked_) Unlock();
}
void CReadWriteMutexLock::Lock() { Lock(exclusive_); }
void CReadWriteMutexLock::Lock(bool exclusive) {
  exclusive_ = exclusive;
  if (mutex_) {
    if (exclusive_) {
      mutex_->WriteLock();
    } else {
      mutex_->ReadLock(true);
      reader_ = std::this_thread::get_id();
    }
  }
  locked_ = true;
}
void CReadWriteMutexLock::Unlock() {
  if (mutex_) {
    if (exclusive_)
      mutex_->WriteUnlock();
    else
      mutex_->ReadUnlockOf(reader_);
  }
  locked_ = false;
}

}  // namespace QXTools

COSEvent::~COSEvent() { Close(); }
int COSEvent::Create(bool manualReset, bool initiallySignalled) {
  std::lock_guard<std::mutex> l(lock_);
  manualReset_ = manualReset;
  signalled_ = initiallySignalled;
  created_ = true;
  return 0;
}
void COSEvent::Close() {
  std::lock_guard<std::mutex> l(lock_);
  created_ = false;
}
void COSEvent::Set() {
  std::lock_guard<std::mutex> l(lock_);
  if (!created_) return;
  signalled_ = true;
  cv_.notify_all();
}
void COSEvent::Reset() {
  std::lock_guard<std::mutex> l(lock_);
  if (created_) signalled_ = false;
}
int COSEvent::Wait(uint32_t milliseconds) {
  std::unique_lock<std::mutex> l(lock_);
  if (!created_) return -1;
  bool ok = cv_.wait_for(l, std::chrono::milliseconds(milliseconds), [this] { return signalled_; });
  if (!ok) return 258;
  if (!manualReset_) signalled_ = false;
  return 0;
}

COSThread::~COSThread() { Close(); }
int COSThread::Create(StartRoutine routine, void* argument) {
  if (routine == nullptr || created_) return -1;
  try {
    finished_ = false;
    thread_ = std::thread([this, routine, argument] {
      routine(argument);
      std::lock_guard<std::mutex> l(lock_);
      finished_ = true;
      cv_.notify_all();
    });
  } catch (...) {
    return -1;
  }
  created_ = true;
  return 0;
}
int COSThread::Wait(uint32_t milliseconds) {
  if (!created_) return -1;
  std::unique_lock<std::mutex> l(lock_);
  bool ok = milliseconds == 0xFFFFFFFFu ? (cv_.wait(l, [this] { return finished_; }), true)
                                        : cv_.wait_for(l, std::chrono::milliseconds(milliseconds),
                                                       [this] { return finished_; });
  return ok ? 0 : 258;
}
void COSThread::Close() {
  if (!created_) return;
  // A handle that is closed lets the thread run on by itself.
  if (thread_.joinable()) {
    if (thread_.get_id() == std::this_thread::get_id())
      thread_.detach();
    else
      thread_.join();
  }
  created_ = false;
}

namespace {
std::atomic<uint32_t> g_shortSerial{0};
std::atomic<uint32_t> g_longSerial{0};

uint32_t NextSerial(std::atomic<uint32_t>& counter, uint32_t limit) {
  uint32_t current = counter.load();
  for (;;) {
    uint32_t next = (current + 1 >= limit || current + 1 == 0) ? 1 : current + 1;
    if (counter.compare_exchange_weak(current, next)) return next;
  }
}
}  // namespace

uint32_t NextShortSerial() { return NextSerial(g_shortSerial, 0x7FFFF1u); }
uint32_t NextLongSerial() { return NextSerial(g_longSerial, 0xFFFFFFFFu); }

std::u16string Utf8ToUtf16(const std::string& s) {
  std::u16string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp;
    size_t k;
    if (c < 0x80) {
      cp = c;
      k = 1;
    } else if ((c >> 5) == 6 && i + 1 < s.size()) {
      cp = (c & 0x1F) << 6 | (s[i + 1] & 0x3F);
      k = 2;
    } else if ((c >> 4) == 14 && i + 2 < s.size()) {
      cp = (c & 0x0F) << 12 | (s[i + 1] & 0x3F) << 6 | (s[i + 2] & 0x3F);
      k = 3;
    } else if ((c >> 3) == 30 && i + 3 < s.size()) {
      cp = (c & 0x07) << 18 | (s[i + 1] & 0x3F) << 12 | (s[i + 2] & 0x3F) << 6 | (s[i + 3] & 0x3F);
      k = 4;
    } else {
      cp = '?';
      k = 1;
    }
    i += k;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

namespace {
std::string Utf16ToUtf8(const char16_t* s) {
  std::string out;
  for (; *s; ++s) {
    uint32_t cp = *s;
    if (cp >= 0xD800 && cp < 0xDC00 && s[1] >= 0xDC00 && s[1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[1] - 0xDC00);
      ++s;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | cp >> 6);
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | cp >> 12);
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | cp >> 18);
      out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}
}  // namespace

void AnsiToWide(const char* text, char16_t* buffer, int* size) {
  if (text == nullptr || size == nullptr) return;
  std::u16string wide = Utf8ToUtf16(AnsiToUtf8String(text));
  if (buffer == nullptr) {
    *size = static_cast<int>(wide.size());
    return;
  }
  size_t n = wide.size() < static_cast<size_t>(*size > 0 ? *size : 0) ? wide.size() : static_cast<size_t>(*size > 0 ? *size : 0);
  std::memcpy(buffer, wide.data(), n * sizeof(char16_t));
  *size = static_cast<int>(n);
}

void WideToAnsi(const char16_t* text, char* buffer, int* size) {
  if (text == nullptr || size == nullptr) return;
  std::string ansi = Utf8ToAnsiString(Utf16ToUtf8(text));
  if (buffer == nullptr) {
    *size = static_cast<int>(ansi.size());
    return;
  }
  size_t cap = static_cast<size_t>(*size > 0 ? *size : 0);
  size_t n = ansi.size() < cap ? ansi.size() : cap;
  std::memcpy(buffer, ansi.data(), n);
  *size = static_cast<int>(n);
}

std::string GetExeDirectory() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  path[n] = '\0';
  char* slash = std::strrchr(path, '/');
  if (slash == nullptr) return ".";
  if (slash == path) return "/";
  *slash = '\0';
  return path;
}

int32_t OSInterlockedIncrement(volatile int32_t* value) { return __atomic_add_fetch(value, 1, __ATOMIC_SEQ_CST); }
int32_t OSInterlockedDecrement(volatile int32_t* value) { return __atomic_sub_fetch(value, 1, __ATOMIC_SEQ_CST); }
int32_t OSInterlockedExchange(volatile int32_t* value, int32_t newValue) {
  return __atomic_exchange_n(value, newValue, __ATOMIC_SEQ_CST);
}

void* OSLoadLibrary(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  return dlopen(name, RTLD_NOW | RTLD_LOCAL);
}
void* OSGetProcAddress(void* library, const char* name) {
  if (library == nullptr || name == nullptr) return nullptr;
  return dlsym(library, name);
}
bool OSFreeLibrary(void* library) { return library != nullptr && dlclose(library) == 0; }

const char* OSStrChr(const char* text, int c) { return text ? std::strchr(text, c) : nullptr; }
const char* OSStrRChr(const char* text, int c) { return text ? std::strrchr(text, c) : nullptr; }

size_t OSSwprintf(char16_t* buffer, size_t capacity, const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  size_t n = FormatWideV(buffer, capacity, format, args);
  va_end(args);
  return n;
}

time_t OSTime(time_t* out) { return std::time(out); }
struct tm* OSLocalTime(const time_t* time, struct tm* out) {
  if (time == nullptr || out == nullptr) return nullptr;
  return localtime_r(time, out);
}
