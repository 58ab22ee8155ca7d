// The library's exported entry points. No exception leaves them: a converter
// that throws counts as a failed conversion.
#include "tamblix/tamblix.h"

#include "convert/ConverterRegistry.h"
#include "protocol/events/EventWorkers.h"

using tamblix::Direction;
using tamblix::FindConverter;

extern "C" {

// Finds the name in the parse list and runs its converter. An unknown name and a failed conversion
// both give 0, so the caller cannot tell them apart. The input comes without a length, so its end
// must be recognisable from the text itself. The early returns leave pRetLen unwritten.
__attribute__((visibility("default"))) int32_t CORVA_ParseData(const char* szConfigName,
                                                                const char* szInBuffer, void* lpOutBuffer,
                                                                uint32_t dwOutBufferSize,
                                                                int32_t* pRetLen) {
  if (szConfigName == nullptr || szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize == 0)
    return 0;
  try {
    const tamblix::ConverterEntry* entry = FindConverter(szConfigName, Direction::Parse);
    if (entry == nullptr) return 0;
    return tamblix::RunParse(*entry, szInBuffer, lpOutBuffer, dwOutBufferSize, pRetLen);
  } catch (...) {
    // Nothing is rolled back here, so after a 0 the contents of lpOutBuffer should not be relied
    // on.
    return 0;
  }
}

// Uses the pack list, so a name registered only for parsing gives 0 here. Both sizes go to the
// converter as they are, zero included.
__attribute__((visibility("default"))) int32_t CORVA_PacketData(const char* szConfigName,
                                                                 const void* lpInBuffer,
                                                                 uint32_t dwInBufferSize,
                                                                 char* szOutBuffer,
                                                                 uint32_t dwOutBufferSize) {
  if (szConfigName == nullptr || lpInBuffer == nullptr || szOutBuffer == nullptr) return 0;
  try {
    const tamblix::ConverterEntry* entry = FindConverter(szConfigName, Direction::Pack);
    if (entry == nullptr) return 0;
    return tamblix::RunPack(*entry, lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize);
  } catch (...) {
    return 0;
  }
}

__attribute__((visibility("default"))) int32_t CORVA_ParseAnalyzerEventData(
    const char* szInBuffer, int32_t dwInBufferSize, AnalyzerDataCallback cbDataCallback, uintptr_t dwUser) {
  // Without a callback or a text the worker is never entered. The size and dwUser are handed on
  // unexamined.
  if (cbDataCallback == nullptr || szInBuffer == nullptr) return 0;
  try {
    return ParseAnalyzerEventData(szInBuffer, dwInBufferSize, cbDataCallback, dwUser);
  } catch (...) {
    return 0;
  }
}

__attribute__((visibility("default"))) int32_t CORVA_ParseDataByCallback(
    const char* szInBuffer, int32_t dwInBufferSize, AnalyzerDataCallback cbDataCallback, uintptr_t dwUser) {
  // The same guard as in CORVA_ParseAnalyzerEventData, but a different worker takes the text.
  if (cbDataCallback == nullptr || szInBuffer == nullptr) return 0;
  try {
    return ParseDataByCallback(szInBuffer, dwInBufferSize, cbDataCallback, dwUser);
  } catch (...) {
    return 0;
  }
}

__attribute__((visibility("default"))) int32_t CORVA_ParseVideoInAnalyse(
    const char* szMethod, int32_t nTemplateType, const char* szInBuffer, uint32_t dwInBufferSize,
    void* lpOutBuffer, uint32_t dwOutBufferSize) {
  // dwInBufferSize only serves to reject an empty input; the worker receives the text without it,
  // while the output size is passed along.
  if (szMethod == nullptr || szInBuffer == nullptr || dwInBufferSize == 0 || lpOutBuffer == nullptr ||
      dwOutBufferSize == 0)
    return 0;
  try {
    return ParseVideoInAnalyse(szMethod, nTemplateType, szInBuffer, lpOutBuffer, dwOutBufferSize);
  } catch (...) {
    return 0;
  }
}

}  // extern "C"
