// Feeds arbitrary texts to CORVA_ParseData and arbitrary record bytes to
// CORVA_PacketData for every registered configuration name, plus the
// code-page converters that every converter relies on.
//
// Input: byte 0 selects the operation, byte 1 the name, bytes 2-3 the output
// buffer size; the rest is the payload.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "tamblix.h"

namespace {

// Records that carry pointers into the caller's memory: random bytes there
// would be followed as pointers, which no caller does.
const std::set<std::string> kRecordsWithPointers = {"ShortcutCall", "FreeCombination", "CommGlobal"};

std::vector<std::string> Names(tamblix::Direction d) {
  std::vector<std::string> names;
  for (const std::string& n : tamblix::RegisteredNames(d))
    if (kRecordsWithPointers.count(n) == 0) names.push_back(n);
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> parseNames = Names(tamblix::Direction::Parse);
  static const std::vector<std::string> packNames = Names(tamblix::Direction::Pack);
  if (size < 4) return 0;
  uint8_t op = data[0] % 4;
  uint8_t which = data[1];
  uint32_t outSize = static_cast<uint32_t>(data[2]) | (static_cast<uint32_t>(data[3]) << 8);
  if (data[3] & 0x80) outSize = (outSize & 0x7FFF) * 64;  // up to about 2 MB for large records
  const uint8_t* payload = data + 4;
  size_t len = size - 4;

  switch (op) {
    case 0: {  // JSON text -> records
      if (parseNames.empty()) return 0;
      std::string text(reinterpret_cast<const char*>(payload), len);
      std::vector<uint8_t> out(outSize ? outSize : 1);
      int32_t retLen = 0;
      CORVA_ParseData(parseNames[which % parseNames.size()].c_str(), text.c_str(), out.data(), outSize,
                      &retLen);
      break;
    }
    case 1: {  // records -> JSON text
      if (packNames.empty()) return 0;
      std::vector<uint8_t> in(payload, payload + len);
      std::vector<char> out(outSize ? outSize : 1);
      CORVA_PacketData(packNames[which % packNames.size()].c_str(), in.empty() ? nullptr : in.data(),
                       static_cast<uint32_t>(in.size()), out.data(), outSize);
      break;
    }
    case 2: {  // a wrapped reply: the payload becomes params.table
      if (parseNames.empty()) return 0;
      std::string text = "{\"result\":true,\"params\":{\"table\":" +
                         std::string(reinterpret_cast<const char*>(payload), len) + "}}";
      std::vector<uint8_t> out(outSize ? outSize : 1);
      int32_t retLen = 0;
      CORVA_ParseData(parseNames[which % parseNames.size()].c_str(), text.c_str(), out.data(), outSize,
                      &retLen);
      break;
    }
    default: {  // code pages
      int cap = static_cast<int>(outSize % 512);
      std::vector<char> out(cap > 0 ? cap : 1);
      std::string text(reinterpret_cast<const char*>(payload), len);
      Utf8ToAnsiN(text.c_str(), static_cast<int>(text.size()) + 1, out.data(), cap);
      AnsiToUtf8N(text.data(), static_cast<int>(text.size()), out.data(), cap);
      break;
    }
  }
  return 0;
}
