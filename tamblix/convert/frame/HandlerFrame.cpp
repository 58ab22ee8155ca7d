#include "convert/frame/HandlerFrame.h"

#include <strings.h>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "protocol/EnumText.h"

namespace tamblix::frame {

const Json::Value& Item(const Json::Value& v, unsigned i) { return JsonItem(v, i); }
unsigned Size(const Json::Value& v) { return JsonSize(v); }

int IndexOfText(const std::string& text, const char* const* table, int count, bool ignoreCase) {
  for (int i = 0; i < count; ++i) {
    if (table[i] == nullptr) continue;
    if (ignoreCase ? strcasecmp(text.c_str(), table[i]) == 0 : text == table[i]) return i;
  }
  return -1;
}

uint8_t EnumIndex(const Json::Value& v, const char* const* table, int count) {
  return static_cast<uint8_t>(EnumIndexFromJson(v, table, table + count, true));
}

const char* EnumText(int index, const char* const* table, int count, const char* fallback) {
  return (index >= 0 && index < count) ? table[index] : fallback;
}

void ReadRegion4(const Json::Value& v, int32_t* out) {
  if (!v.isArray() || v.size() < 4) return;
  for (unsigned i = 0; i < 4; ++i) out[i] = AsInt(v[i]);
}

Json::Value Region4(const int32_t* values) {
  Json::Value a(Json::arrayValue);
  for (unsigned i = 0; i < 4; ++i) a.append(values[i]);
  return a;
}

bool ReadReply(const char* text, Json::Value& root) {
  if (text == nullptr || *text == '\0') return false;
  return JsonParseText(text, root);
}

bool ResultOk(const Json::Value& root, ResultCheck check) {
  const Json::Value& r = JsonMember(root, "result");
  switch (check) {
    case ResultCheck::None: return true;
    case ResultCheck::IfPresent: return r.isNull() || AsTruth(r);
    case ResultCheck::Required: return AsTruth(r);
  }
  return false;
}

const Json::Value& Params(const Json::Value& root, const char* member) { return JsonParams(root, member); }

int FillRecords(const Json::Value& table, unsigned char* out, uint32_t capacity, uint32_t recordSize,
                ElementParser parse) {
  if (table.isObject()) {
    if (capacity == 0) return 0;
    parse(table, out);
    return 1;
  }
  if (!table.isArray()) return -1;
  uint32_t n = table.size() < capacity ? table.size() : capacity;
  for (uint32_t i = 0; i < n; ++i) parse(table[i], out + static_cast<size_t>(i) * recordSize);
  return static_cast<int>(n);
}

int ParseTableFrame(const char* text, void* out, uint32_t outSize, int* retLen, const ParseOptions& o,
                    ElementParser parse) {
  if (text == nullptr || out == nullptr || outSize < o.recordSize || o.recordSize == 0) return 0;
  if (o.clear) std::memset(out, 0, outSize);
  Json::Value root;
  if (!ReadReply(text, root)) return 0;
  if (!ResultOk(root, o.result)) return 0;
  const Json::Value& table = Params(root, "table");
  if (table.isNull()) {
    if (o.nullFails) return 0;
    if (o.nullWritesRetLen && retLen) *retLen = 0;
    return 1;
  }
  int n = FillRecords(table, static_cast<unsigned char*>(out), outSize / o.recordSize, o.recordSize, parse);
  if (n < 0) return 0;
  if (retLen) *retLen = n * static_cast<int>(o.recordSize);
  return 1;
}

int PackTableFrame(const void* in, uint32_t inSize, char* out, uint32_t outSize, const PackOptions& o,
                   ElementPacker pack) {
  if (in == nullptr || out == nullptr || outSize == 0 || inSize == 0 || o.recordSize == 0) return 0;
  if (inSize < o.recordSize && !o.shortIsNull) return 0;
  if (o.clear) std::memset(out, 0, outSize);
  uint32_t n = inSize / o.recordSize;
  Json::Value root;
  const auto* base = static_cast<const unsigned char*>(in);
  bool single = o.objectOnlyWhenExact ? inSize == o.recordSize : n == 1;
  if (single && !o.arrayWhenSingle) {
    root = Json::Value(Json::objectValue);
    pack(base, root);
  } else if (n >= 1) {
    root = Json::Value(Json::arrayValue);
    for (uint32_t i = 0; i < n; ++i) {
      Json::Value e(Json::objectValue);
      pack(base + static_cast<size_t>(i) * o.recordSize, e);
      root.append(e);
    }
  }
  return WriteText(root, out, outSize) ? 1 : 0;
}

int PackRecords(const void* in, uint32_t inSize, char* out, uint32_t outSize, uint32_t size, ElementPacker pack) {
  const PackOptions options{size, true, false, false};
  return PackTableFrame(in, inSize, out, outSize, options, pack);
}

bool WriteText(const Json::Value& v, char* out, uint32_t outSize, OutputTest test) {
  if (out == nullptr || outSize == 0) return false;
  std::string text = JsonWriteCompact(v);
  if (test == OutputTest::Lenient) {
    if (text.size() > outSize) return false;
    const size_t n = std::min<size_t>(text.size(), outSize - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return true;
  }
  size_t room = test == OutputTest::WithRoom ? text.size() + 2 : text.size() + 1;
  if (room > outSize) return false;
  std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
  return true;
}

void SetText(Json::Value& target, const char* field, size_t width) {
  std::string s(field, strnlen(field, width));
  SetJsonString(target, s.c_str(), true);
}

bool GetText(const Json::Value& v, char* field, size_t width) {
  return GetJsonString(v, field, static_cast<int>(width), true);
}

// ---- size-prefixed records ----

int32_t CallerRecordSize(const void* buffer, uint32_t bufferSize) {
  if (buffer == nullptr || bufferSize < sizeof(int32_t)) return 0;
  int32_t n;
  std::memcpy(&n, buffer, sizeof n);
  // A record too short for its own size field is no record.
  if (n < static_cast<int32_t>(sizeof n) || static_cast<uint32_t>(n) > bufferSize) return 0;
  return n;
}

bool ReadSizedText(const char* text, void* out, uint32_t outSize, SizedReply& reply) {
  if (text == nullptr || *text == '\0' || out == nullptr) return false;
  reply.stride = static_cast<uint32_t>(CallerRecordSize(out, outSize));
  if (reply.stride == 0 || !ReadReply(text, reply.root)) return false;
  reply.table = &Params(reply.root, "table");
  return true;
}

void CopyWithReach(SizedCopyFn copy, uint32_t fullSize, const void* source, uint32_t sourceReach,
                   void* destination, uint32_t destinationReach) {
  if (sourceReach < sizeof(int32_t) || destinationReach < sizeof(int32_t)) return;
  const auto* s = static_cast<const unsigned char*>(source);
  auto* d = static_cast<unsigned char*>(destination);
  // Records whose own sizes are their reaches are copied as they are: the
  // scratch copies below would hold the very same bytes.
  int32_t sOwn = 0, dOwn = 0;
  std::memcpy(&sOwn, s, sizeof sOwn);
  std::memcpy(&dOwn, d, sizeof dOwn);
  if (static_cast<uint32_t>(sOwn) == sourceReach && static_cast<uint32_t>(dOwn) == destinationReach) {
    copy(source, destination);
    return;
  }
  std::vector<unsigned char> src(s, s + sourceReach);
  src.resize(std::max<size_t>(src.size(), fullSize), 0);
  std::memcpy(src.data(), &sourceReach, sizeof sourceReach);
  std::vector<unsigned char> dst(d, d + destinationReach);
  dst.resize(std::max<size_t>(dst.size(), fullSize), 0);
  std::memcpy(dst.data(), &destinationReach, sizeof destinationReach);
  copy(src.data(), dst.data());
  std::memcpy(d + sizeof(int32_t), dst.data() + sizeof(int32_t), destinationReach - sizeof(int32_t));
}

void CopyIntoSlot(SizedCopyFn copy, const void* local, uint32_t fullSize, unsigned char* slot, uint32_t stride) {
  CopyWithReach(copy, fullSize, local, fullSize, slot, stride);
}

void CopyFromSlot(SizedCopyFn copy, const unsigned char* slot, uint32_t stride, void* local, uint32_t fullSize) {
  CopyWithReach(copy, fullSize, slot, stride, local, fullSize);
}

const unsigned char* FullRecordInPlace(const tamblix::SizedLayout& layout, const void* slot, uint32_t stride, size_t align) {
  const auto* r = static_cast<const unsigned char*>(slot);
  if (r == nullptr || stride != layout.fullSize || reinterpret_cast<uintptr_t>(r) % align != 0) return nullptr;
  return SizedHoldsFullRecord(layout, r) ? r : nullptr;
}

int FillSizedRecords(const Json::Value& table, void* out, uint32_t outSize, uint32_t stride,
                     const SizedElement& type) {
  if (!table.isObject() && !table.isArray()) return -1;
  if (stride < sizeof(int32_t)) return 0;
  uint32_t slots = outSize / stride;
  uint32_t count = table.isObject() ? (slots > 0 ? 1 : 0) : (table.size() < slots ? table.size() : slots);
  std::unique_ptr<unsigned char[]> local;
  for (uint32_t i = 0; i < count; ++i) {
    unsigned char* slot = static_cast<unsigned char*>(out) + static_cast<size_t>(i) * stride;
    // A caller record that holds the full record is filled where it lies:
    // cleared, its sizes (the copy would keep them, all full) put back as
    // `init` sets them in the working record, filled, and its texts cut as
    // the copy would cut them.
    if (type.layout != nullptr && type.layout->fullSize == type.fullSize &&
        FullRecordInPlace(*type.layout, slot, stride, alignof(void*)) != nullptr) {
      std::memset(slot, 0, type.fullSize);
      SizedSetFullSizes(*type.layout, slot);
      type.parse(table.isObject() ? table : table[i], slot);
      SizedTidyTexts(*type.layout, slot);
      continue;
    }
    if (!local) {
      local.reset(new (std::nothrow) unsigned char[type.fullSize]);
      if (!local) return i == 0 ? 0 : static_cast<int>(i);
    }
    std::memset(local.get(), 0, type.fullSize);
    int32_t full = static_cast<int32_t>(type.fullSize);
    std::memcpy(local.get(), &full, sizeof full);
    if (type.init) type.init(local.get());
    type.parse(table.isObject() ? table : table[i], local.get());
    CopyIntoSlot(type.copy, local.get(), type.fullSize, slot, stride);
  }
  return static_cast<int>(count);
}

}  // namespace tamblix::frame
