// libFuzzer target for the event payload parsers: byte 0 picks the parse
// function (an event code of the parser table), the rest is the event's
// "Data" text. Each record is released by its code, and everything the parse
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
  if (size < 1) return 0;
  const auto& cases = evtest::EventParserCases();
  const evtest::EventParserCase& c = cases[data[0] % cases.size()];
  Json::Value payload;
  const char* text = reinterpret_cast<const char*>(data + 1);
  if (!tamblix::JsonParseText(text, text + (size - 1), payload)) payload = Json::Value();
  int64_t before = tamblix::LiveHeapBlocks();
  evtest::EventFrameInputs inputs = evtest::EventFrameInputs::Typical();
  void* record = c.run(payload, inputs);
  ReleaseEventRecordOfCode(c.code, record);
  if (tamblix::LiveHeapBlocks() != before) std::abort();  // a release left a block behind
  return 0;
}
