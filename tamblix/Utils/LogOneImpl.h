// A logger that writes one line per record to a rotating file or to the
// console, and hands the records to a caller's callback on a thread of its
// own. Every write runs under the log's registry lock.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "Utils/LogOne.h"

class LogOneImpl : public LogOne {
 public:
  enum { kOutputFile = 1, kOutputConsole = 2 };
  static constexpr size_t kMessageBytes = 51200;
  static constexpr size_t kMaxQueued = 100;

  // For file output the path is resolved (and its folders created) here; the
  // file itself is opened at the first write.
  LogOneImpl(const std::string& path, int output);
  ~LogOneImpl() override;
  LogOneImpl(const LogOneImpl&) = delete;
  LogOneImpl& operator=(const LogOneImpl&) = delete;

  void HexDump(int ignored, const unsigned char* bytes, int count) override;
  void PrintAtWV(int level, int ignored, const char* file, int line, const char16_t* format,
                 va_list args) override;
  __attribute__((format(printf, 6, 0))) void PrintAtV(int level, int ignored, const char* file, int line,
                                                      const char* format, va_list args) override;
  void PrintAtW(int level, int ignored, const char* file, int line, const char16_t* format, ...) override;
  __attribute__((format(printf, 6, 7))) void PrintAt(int level, int ignored, const char* file, int line,
                                                     const char* format, ...) override;
  void PrintWV(int ignored, int ignored2, const char16_t* format, va_list args) override;
  __attribute__((format(printf, 4, 0))) void PrintV(int ignored, int ignored2, const char* format,
                                                    va_list args) override;
  void PrintW(int ignored, const char16_t* format, ...) override;
  __attribute__((format(printf, 3, 4))) void Print(int ignored, const char* format, ...) override;
  void Trace(int ignored, bool entering) override;
  void TraceAt(int ignored, const char* file, int line, bool entering) override;
  void Disable() override;
  void Enable() override;
  void SetMaxFileSizeKB(uint32_t kilobytes) override;
  void SetMaxFileCount(uint32_t count) override;
  void SetLevel(int32_t level) override;
  void SetName(const char* name) override;
  void SetOutput(int32_t flags) override;
  void SetHeaderNumber(uint32_t number) override;
  void SetSource(const char* file, int line, int level) override;
  bool StartCallback(LogRecordCallback callback, void* user) override;
  bool StopCallback() override;

  // Where the file goes: the folder (ending in "/") and the file name.
  const std::string& Directory() const { return directory_; }
  const std::string& FileName() const { return fileName_; }

  // Splits a log path into folder and file name, resolving a relative
  // folder against exeDir and creating the folders; falls back to
  // exeDir + "/Log/" with "MyLog.log" when a folder cannot be had.
  static void ResolvePath(const std::string& path, const std::string& exeDir, std::string* directory,
                          std::string* fileName);

 private:
  // What SetSource last stored for one thread. The file text is copied, so a
  // source may come from a caller's temporary text.
  struct SourceContext {
    bool hasFile = false;
    char file[260] = {};
    int line = 0;
    int level = 2;
  };

  SourceContext* ThreadContext();
  void RotationStep();
  // Under the registry lock, for a message record: the thread's source when
  // the record is written (rotating first), else null.
  const SourceContext* MessageSource();
  void OpenFile();
  // Writes the text in message_ at the given source.
  void WriteRecord(const SourceContext& source, bool wide);
  // Fills header_; false (record dropped) when no output can take it.
  bool BuildHeader(int level, const char* file, int line);
  void Offer(const std::string& text);
  void WriterLoop();

  bool disabled_ = false;
  bool reopen_ = true;
  std::map<pid_t, SourceContext> sourceByThread_;
  FILE* file_ = nullptr;
  int32_t level_ = 3;
  uint64_t maxFileSize_ = 5242880;
  uint32_t maxFileCount_ = 1;
  uint32_t rotationIndex_ = 0;
  std::string fileName_;
  std::string directory_;
  char name_[256] = {};
  int32_t output_;
  uint32_t headerNumber_ = 0;

  LogRecordCallback callback_ = nullptr;
  void* callbackUser_ = nullptr;
  std::thread writerThread_;
  std::atomic<bool> writerRunning_{false};
  std::mutex queueLock_;
  std::condition_variable queueChanged_;
  bool stopWriter_ = false;
  std::deque<std::pair<uint32_t, std::string>> queue_;
  uint32_t sequence_ = 0;

  // Fixed buffers for one record; used under the registry lock only.
  char message_[kMessageBytes];
  char16_t wideMessage_[kMessageBytes];
  char header_[260];
};

// Local time as "2024-05-01T08:09:10.123".
std::string FormatLogTimestamp();
