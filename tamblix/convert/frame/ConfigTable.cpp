#include "convert/frame/ConfigTable.h"

#include <cstring>

#include "Utils/JsonValue.h"
#include "protocol/SharedJson.h"

namespace tamblix {

int ParseConfigTable(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen,
                     const TableConfig& c) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || c.parseElement == nullptr ||
      c.recordSize == 0 || dwOutBufferSize < c.recordSize)
    return 0;
  // The text is read before the buffer is cleared: clearing a large buffer
  // first would leave the reader working in a cold cache.
  Json::Value root;
  const bool parsed = JsonParseText(szInBuffer, root);
  if (c.clear) std::memset(lpOutBuffer, 0, dwOutBufferSize);
  if (!parsed) return 0;
  if (!JsonResultTrue(root)) return 0;
  const Json::Value& table = JsonParams(root, "table");

  // An empty array is a list of no elements, also for names whose element is
  // itself an array: it must not reach the element parser as one element.
  const bool emptyList = table.isArray() && table.empty();
  bool list = c.several && (emptyList || JsonArrayDepth(table) == c.elementDepth + 1);
  uint32_t count = list ? table.size() : 1;
  uint32_t fit = dwOutBufferSize / c.recordSize;
  if (count > fit) count = fit;
  auto* out = static_cast<unsigned char*>(lpOutBuffer);
  for (uint32_t i = 0; i < count; ++i) {
    const Json::Value& element = list ? table[i] : table;
    if (element.isNull()) continue;  // keeps what the record held; not counted
    c.parseElement(element, out + static_cast<size_t>(i) * c.recordSize);
    if (pRetLen != nullptr) *pRetLen += static_cast<int>(c.recordSize);
  }
  return 1;
}

int PackConfigTable(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                    uint32_t dwOutBufferSize, const TableConfig& c) {
  if (szOutBuffer == nullptr || dwOutBufferSize == 0) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  // The input must hold at least one whole record: reading record 0 from a
  // shorter buffer would run past the caller's data.
  if (lpInBuffer == nullptr || c.packElement == nullptr || c.recordSize == 0 ||
      dwInBufferSize < c.recordSize)
    return 0;
  uint32_t count = c.several ? dwInBufferSize / c.recordSize : 1;
  bool asArray = c.arrayWhenSingle || count > 1;
  Json::Value value;
  const auto* in = static_cast<const unsigned char*>(lpInBuffer);
  for (uint32_t i = 0; i < count; ++i) {
    if (asArray)
      c.packElement(in + static_cast<size_t>(i) * c.recordSize, value[i]);
    else
      c.packElement(in, value);
  }
  return JsonWriteToBuffer(value, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

}  // namespace tamblix

int ParseConfigTable(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen,
                     tamblix::ElementParser parser, uint32_t recordSize, int elementDepth, bool several,
                     bool clear) {
  tamblix::TableConfig c{recordSize, several, elementDepth, clear, false, parser, nullptr};
  try {
    return tamblix::ParseConfigTable(szInBuffer, lpOutBuffer, dwOutBufferSize, pRetLen, c);
  } catch (...) {
    return 0;
  }
}

int PackConfigTable(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                    uint32_t dwOutBufferSize, tamblix::ElementPacker packer, uint32_t recordSize,
                    bool several, bool arrayWhenSingle) {
  tamblix::TableConfig c{recordSize, several, 0, false, arrayWhenSingle, nullptr, packer};
  try {
    return tamblix::PackConfigTable(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, c);
  } catch (...) {
    if (szOutBuffer != nullptr && dwOutBufferSize != 0) std::memset(szOutBuffer, 0, dwOutBufferSize);
    return 0;
  }
}
