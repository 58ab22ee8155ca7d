// libFuzzer target for the event payload parsers: bytes 0 and 1 (little
// endian) pick the parse function (an entry of the parser table, which has
// more than 256), the rest is the event's "Data" text. Each record is released by its code, and everything the parse
// took from the heap must be back afterwards; the leak checker watches the
// rest.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "EventParserTable.h"
#include "Utils/HeapBlock.h"
#include "Utils/JsonValue.h"
#include "protocol/events/EventRelease.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const auto& cases = evtest::EventParserCases();
  const evtest::EventParserCase& c = cases[(data[0] | (data[1] << 8)) % cases.size()];
  Json::Value payload;
  const char* text = reinterpret_cast<const char*>(data + 2);
  if (!tamblix::JsonParseText(text, text + (size - 2), payload)) payload = Json::Value();
  int64_t before = tamblix::LiveHeapBlocks();
  evtest::EventFrameInputs inputs = evtest::EventFrameInputs::Typical();
  void* record = c.run(payload, inputs);
  ReleaseEventRecordOfCode(c.code, record);
  if (tamblix::LiveHeapBlocks() != before) std::abort();  // a release left a block behind
  return 0;
}
