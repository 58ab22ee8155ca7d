// Helpers of the event parser tests: records read by byte offset, records
// allocated as the event-list frame allocates them and released by code, and
// the sweep that fails each allocation of a parse in turn.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "JsonHelpers.h"
#include "Utils/HeapBlock.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/EventRelease.h"

namespace evtest {

// A value of type T at a byte offset of a record (pointer-free layouts).
template <typename T>
T At(const void* record, size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof value);
  return value;
}
// The zero-terminated text at an offset, read within `size` bytes.
inline std::string TextAt(const void* record, size_t offset, size_t size) {
  const char* p = static_cast<const char*>(record) + offset;
  return std::string(p, strnlen(p, size));
}
// True when `size` bytes from `offset` are all zero.
inline bool ZeroAt(const void* record, size_t offset, size_t size) {
  const unsigned char* p = static_cast<const unsigned char*>(record) + offset;
  for (size_t i = 0; i < size; ++i)
    if (p[i] != 0) return false;
  return true;
}

// A zeroed record from the heap block allocator, released by its event code
// (with all it owns) when the holder goes.
template <typename T>
class Record {
 public:
  explicit Record(int32_t code) : code_(code), record_(tamblix::AllocRecord<T>()) {}
  ~Record() { Release(); }
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;
  T* get() const { return record_; }
  T* operator->() const { return record_; }
  T& operator*() const { return *record_; }
  void Release() {
    ReleaseEventRecordOfCode(code_, record_);
    record_ = nullptr;
  }

 private:
  int32_t code_;
  T* record_;
};

// A header as the event-list frame builds it.
inline EventCommonHeader Header(int32_t channel = 3, const char* name = "rule one", double pts = 1.5,
                                int32_t eventId = 77) {
  EventCommonHeader h{};
  h.nChannelID = channel;
  std::strncpy(h.szName, name, sizeof h.szName - 1);
  h.PTS = pts;
  h.UTC = DateTimeEx{2024, 5, 6, 7, 8, 9, 250, 0, 0};
  h.nEventID = eventId;
  return h;
}

// Runs `parse` once with each allocation failing in turn (the first, the
// second, ...) until a run meets no failure. Each run gets a fresh record,
// `check` sees it after the parse, then it is released and nothing may stay
// allocated. Returns the number of allocations of a clean run.
template <typename T>
int64_t SweepAllocationFailures(int32_t code, const std::function<void(T*)>& parse,
                                const std::function<void(const T&)>& check = nullptr) {
  for (int64_t n = 1;; ++n) {
    tamblix::HeapBlockHook hook;
    T* record = tamblix::AllocRecord<T>();
    if (record == nullptr) {
      ADD_FAILURE() << "record allocation failed";
      return 0;
    }
    hook.FailNth(n);
    parse(record);
    bool failed = hook.Failures() > 0;
    if (check) check(*record);
    ReleaseEventRecordOfCode(code, record);
    EXPECT_EQ(hook.LiveBlocks(), 0) << "failing allocation " << n;
    if (!failed) return n - 1;
    if (n > 100000) {
      ADD_FAILURE() << "sweep does not end";
      return n;
    }
  }
}

}  // namespace evtest
