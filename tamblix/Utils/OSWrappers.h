// Locks, events, threads, serial counters and code-page helpers of the
// library, over the C++ standard library. All locks are recursive.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// A recursive lock embedded in the object that it guards.
class CCriticalSection {
 public:
  int Lock() {
    mutex_.lock();
    return 0;
  }
  int Unlock() {
    mutex_.unlock();
    return 0;
  }

 private:
  std::recursive_mutex mutex_;
};

// A recursive lock held through a pointer; Lock and Unlock do nothing when
// the mutex could not be created.
class COSMutex {
 public:
  COSMutex();
  ~COSMutex();
  COSMutex(const COSMutex&) = delete;
  COSMutex& operator=(const COSMutex&) = delete;
  void Lock();
  void Unlock();
  bool Valid() const { return mutex_ != nullptr; }

 private:
  std::recursive_mutex* mutex_;
};

// Holds a COSMutex for its scope; Release and Relock act once each.
class COSMutexLock {
 public:
  explicit COSMutexLock(COSMutex& mutex);
  ~COSMutexLock();
  void Release();
  void Relock();

 private:
  COSMutex* mutex_;
  bool locked_;
};

namespace QXTools {

// Readers share the writer lock: writers wait while any other thread reads
// or writes, and a read hold may be released on another thread. Recursive as
// the library's other locks: a thread that holds a write hold may read, and
// one whose read holds are the only ones may write.
class CReadWriteMutex {
 public:
  virtual ~CReadWriteMutex() = default;
  virtual void ReadUnlock();
  // Releases a read hold that the thread holder took (it may be another thread).
  virtual void ReadUnlockOf(std::thread::id holder);
  virtual void ReadLock(bool releaseAnywhere);
  virtual void WriteLock();
  virtual void WriteUnlock();

 private:
  int ReadsOf(std::thread::id thread) const;
  void ReleaseRead(std::map<std::thread::id, int>::iterator hold);  // state_ held

  std::mutex state_;
  std::condition_variable changed_;
  int readers_ = 0;  // read holds of all threads
  std::map<std::thread::id, int> readsBy_;
  std::thread::id writer_;
  int writerDepth_ = 0;
};

class CReadWriteMutexLock {
 public:
  CReadWriteMutexLock(CReadWriteMutex* mutex, bool exclusive, bool lockNow, bool releaseAnywhere);
  virtual ~CReadWriteMutexLock();
  virtual void Lock();
  virtual void Lock(bool exclusive);
  virtual void Unlock();

 private:
  CReadWriteMutex* mutex_;
  bool exclusive_;
  bool locked_;
  std::thread::id reader_;  // the thread that took the read hold
};

}  // namespace QXTools

// An unnamed event. Wait returns 0 when signalled, 258 on time-out, -1 when
// the event was never created.
class COSEvent {
 public:
  virtual ~COSEvent();
  int Create(bool manualReset, bool initiallySignalled);
  void Close();
  void Set();
  void Reset();
  int Wait(uint32_t milliseconds);
  bool Created() const { return created_; }

 private:
  std::mutex lock_;
  std::condition_variable cv_;
  bool signalled_ = false;
  bool created_ = false;
  bool manualReset_ = false;
};

// A thread running a start routine; Wait returns like COSEvent::Wait.
class COSThread {
 public:
  using StartRoutine = unsigned (*)(void*);
  virtual ~COSThread();
  int Create(StartRoutine routine, void* argument);
  int Wait(uint32_t milliseconds);
  void Close();
  bool Created() const { return created_; }

 private:
  std::thread thread_;
  std::mutex lock_;
  std::condition_variable cv_;
  bool finished_ = false;
  bool created_ = false;
};

// Serial numbers: 1, 2, ... up to 8388592 (resp. 4294967294), then 1 again.
uint32_t NextShortSerial();
uint32_t NextLongSerial();

// System code page <-> UTF-16 (no terminator added). With a null buffer only
// the needed size in units is stored in *size.
void AnsiToWide(const char* text, char16_t* buffer, int* size);
void WideToAnsi(const char16_t* text, char* buffer, int* size);

// UTF-8 (the code page of file paths here) to UTF-16; invalid bytes become "?".
std::u16string Utf8ToUtf16(const std::string& text);

// The folder of the running executable, without a trailing separator ("."
// when it cannot be read).
std::string GetExeDirectory();

// Atomic 32-bit counters: increment and decrement return the new value,
// exchange the old one.
int32_t OSInterlockedIncrement(volatile int32_t* value);
int32_t OSInterlockedDecrement(volatile int32_t* value);
int32_t OSInterlockedExchange(volatile int32_t* value, int32_t newValue);

// Shared libraries. A name with a "/" loads exactly that file (its own
// dependencies are found through its run path); a bare name goes through the
// system's search. Each returns what the loader gives: a handle or null, a
// function or null, true when the library was released.
void* OSLoadLibrary(const char* name);
void* OSGetProcAddress(void* library, const char* name);
bool OSFreeLibrary(void* library);

// First and last occurrence of a character in a text, or null.
const char* OSStrChr(const char* text, int c);
const char* OSStrRChr(const char* text, int c);

// Wide formatted printing into a buffer of `capacity` units (see
// WideFormat.h); returns the units written without the terminator.
size_t OSSwprintf(char16_t* buffer, size_t capacity, const char16_t* format, ...);

// The current time, stored in *out as well when it is given.
time_t OSTime(time_t* out);
// Local calendar time of *time into *out (the caller's storage, so that
// threads do not share a result); null when the time cannot be converted.
struct tm* OSLocalTime(const time_t* time, struct tm* out);
