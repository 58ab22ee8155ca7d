// libFuzzer target for CORVA_ParseAnalyzerEventData: the input is the
// analyser event text. The callback reads every byte of each record by the
// size it is given (the address checker catches a size beyond the record),
// and everything the call took from the heap must be back afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Utils/HeapBlock.h"
#include "tamblix/tamblix.h"

namespace {

void Touch(int32_t, void* record, int32_t size, int32_t, int32_t, uintptr_t user) {
  const auto* bytes = static_cast<const unsigned char*>(record);
  unsigned sum = 0;
  for (int32_t i = 0; record != nullptr && i < size; ++i) sum += bytes[i];
  *reinterpret_cast<unsigned*>(user) += sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  unsigned sum = 0;
  int64_t before = tamblix::LiveHeapBlocks();
  CORVA_ParseAnalyzerEventData(text.c_str(), static_cast<int32_t>(size), &Touch, reinterpret_cast<uintptr_t>(&sum));
  if (tamblix::LiveHeapBlocks() != before) std::abort();  // a record or entry outlived the call
  return 0;
}
