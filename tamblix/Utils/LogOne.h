// One logger of the diagnostic log. The operations keep the order and the
// ignored words of the interface the library has always had, so that a host
// holding a logger calls it the same way.
#pragma once

#include <cstdarg>
#include <cstdint>

typedef void (*LogRecordCallback)(uint32_t sequence, const char* text, uint32_t length, void* user);

class LogOne {
 public:
  virtual void HexDump(int ignored, const unsigned char* bytes, int count) = 0;
  virtual void PrintAtWV(int level, int ignored, const char* file, int line, const char16_t* format,
                         va_list args) = 0;
  virtual void PrintAtV(int level, int ignored, const char* file, int line, const char* format, va_list args)
      __attribute__((format(printf, 6, 0))) = 0;
  virtual void PrintAtW(int level, int ignored, const char* file, int line, const char16_t* format, ...) = 0;
  virtual void PrintAt(int level, int ignored, const char* file, int line, const char* format, ...)
      __attribute__((format(printf, 6, 7))) = 0;
  virtual void PrintWV(int ignored, int ignored2, const char16_t* format, va_list args) = 0;
  virtual void PrintV(int ignored, int ignored2, const char* format, va_list args)
      __attribute__((format(printf, 4, 0))) = 0;
  virtual void PrintW(int ignored, const char16_t* format, ...) = 0;
  virtual void Print(int ignored, const char* format, ...) __attribute__((format(printf, 3, 4))) = 0;
  virtual void Trace(int ignored, bool entering) = 0;
  virtual void TraceAt(int ignored, const char* file, int line, bool entering) = 0;
  virtual ~LogOne() = default;
  virtual void Disable() = 0;
  virtual void Enable() = 0;
  virtual void SetMaxFileSizeKB(uint32_t kilobytes) = 0;
  virtual void SetMaxFileCount(uint32_t count) = 0;
  virtual void SetLevel(int32_t level) = 0;
  virtual void SetName(const char* name) = 0;
  virtual void SetOutput(int32_t flags) = 0;
  virtual void SetHeaderNumber(uint32_t number) = 0;
  virtual void SetSource(const char* file, int line, int level) = 0;
  virtual bool StartCallback(LogRecordCallback callback, void* user) = 0;
  virtual bool StopCallback() = 0;
};
