// A work buffer for converting a text: on the stack when the text is short, as
// record texts mostly are, on the heap beyond. Nothing here throws: data() is
// null when the heap refuses the block.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace tamblix {

class ScratchText {
 public:
  explicit ScratchText(size_t size)
      : heap_(size > sizeof local_ ? new (std::nothrow) char[size] : nullptr),
        data_(size > sizeof local_ ? heap_.get() : local_) {}
  ScratchText(const ScratchText&) = delete;
  ScratchText& operator=(const ScratchText&) = delete;

  char* data() const { return data_; }

 private:
  char local_[512];
  std::unique_ptr<char[]> heap_;
  char* data_;
};

}  // namespace tamblix
