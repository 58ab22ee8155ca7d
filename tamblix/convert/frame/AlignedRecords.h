// Records read or filled where the caller keeps them. Callers' buffers need
// not be aligned for the records' fields; the rare one that is not is worked
// on through an aligned copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tamblix::frame {

// The caller's records as aligned records: in place when the buffer is
// aligned, else through a heap copy that goes back after a parse. get() is
// null when that copy cannot be had.
template <typename R>
class AlignedRecords {
 public:
  AlignedRecords(void* buffer, size_t count, bool copyBack)
      : buffer_(static_cast<unsigned char*>(buffer)), bytes_(count * sizeof(R)), copyBack_(copyBack) {
    if (reinterpret_cast<uintptr_t>(buffer) % alignof(R) == 0) {
      records_ = static_cast<R*>(buffer);
    } else if (bytes_ != 0) {
      copy_ = std::aligned_alloc(alignof(R), (bytes_ + alignof(R) - 1) / alignof(R) * alignof(R));
      if (copy_ != nullptr) {
        std::memcpy(copy_, buffer_, bytes_);
        records_ = static_cast<R*>(copy_);
      }
    }
  }
  ~AlignedRecords() {
    if (copy_ == nullptr) return;
    if (copyBack_) std::memcpy(buffer_, copy_, bytes_);
    std::free(copy_);
  }
  AlignedRecords(const AlignedRecords&) = delete;
  AlignedRecords& operator=(const AlignedRecords&) = delete;
  R* get() const { return records_; }

 private:
  unsigned char* buffer_;
  size_t bytes_;
  bool copyBack_;
  void* copy_ = nullptr;
  R* records_ = nullptr;
};

// A record of the caller to read: in place when aligned, else an aligned copy.
template <typename R>
class AlignedInput {
 public:
  explicit AlignedInput(const void* buffer) : records_(const_cast<void*>(buffer), 1, false) {}
  const R* get() const { return records_.get(); }

 private:
  AlignedRecords<R> records_;
};

}  // namespace tamblix::frame
