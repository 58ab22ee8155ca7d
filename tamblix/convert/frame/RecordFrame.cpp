#include "convert/frame/RecordFrame.h"

#include <algorithm>
#include <string>
#include <strings.h>
#include <vector>

#include "Utils/JsonValue.h"
#include "Utils/SizedCopy.h"

namespace tamblix::rec {

namespace {
bool ResultPasses(const Json::Value& root, Result result) {
  const Json::Value& r = JsonMember(root, "result");
  switch (result) {
    case Result::True: return frame::ResultOk(root, frame::ResultCheck::Required);
    case Result::Ignored: return frame::ResultOk(root, frame::ResultCheck::None);
    case Result::FalseFails: return frame::ResultOk(root, frame::ResultCheck::IfPresent);
    case Result::IsBool: return r.isBool();
    case Result::BoolTrue: return r.isBool() && r.asBool();
  }
  return false;
}
}  // namespace

bool ReadReply(const char* text, Json::Value& root, Result result) {
  return frame::ReadReply(text, root) && ResultPasses(root, result);
}

bool ReadRecordReply(const char* text, const void* out, uint32_t outSize, uint32_t size, Json::Value& root,
                     Result result, int* zeroedRetLen) {
  if (text == nullptr || *text == '\0' || out == nullptr || outSize < size) return false;
  if (zeroedRetLen) *zeroedRetLen = 0;
  return ReadReply(text, root, result);
}

bool WriteReply(const Json::Value& root, char* out, uint32_t outSize, bool lenient, bool clearFirst) {
  if (out == nullptr || outSize == 0) return false;
  if (clearFirst) std::memset(out, 0, outSize);
  if (!lenient) return frame::WriteText(root, out, outSize);
  std::string text = JsonWriteCompact(root);
  if (text.size() > outSize) return false;
  size_t n = std::min<size_t>(text.size(), outSize - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return true;
}

int ParseRecords(const char* text, void* out, uint32_t outSize, int* retLen, const RecordParse& p, FillFn fill) {
  if (text == nullptr || out == nullptr || p.size == 0 || outSize < p.size) return 0;
  if (p.nonEmptyText && *text == '\0') return 0;
  if (p.retLenClearedFirst && retLen) *retLen = 0;
  auto* base = static_cast<unsigned char*>(out);
  if (p.clear == Clear::Buffer) std::memset(base, 0, outSize);
  if (p.clear == Clear::FirstRecord) std::memset(base, 0, p.size);
  Json::Value root;
  if (!ReadReply(text, root, p.result)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  auto report = [&](int bytes) {
    if (retLen && !p.retLenNever) *retLen = bytes;
  };
  if (table.isNull() && (!p.single || p.nullTable == NullTable::Fails)) {
    switch (p.nullTable) {
      case NullTable::Zero: report(0); return 1;
      case NullTable::Fails: return 0;
      case NullTable::ZeroFails: report(0); return 0;
      case NullTable::KeepRetLen: return 1;
    }
  }
  if (p.single || table.isObject() || (p.otherTypesAsRecord && !table.isArray())) {
    fill(table, base, root, -1);
    report(static_cast<int>(p.size));
    return 1;
  }
  if (table.isArray()) {
    uint32_t n = std::min<uint32_t>(table.size(), outSize / p.size);
    for (uint32_t i = 0; i < n; ++i) fill(table[i], base + static_cast<size_t>(i) * p.size, root, static_cast<int>(i));
    report(static_cast<int>(n * p.size));
    return 1;
  }
  if (!p.otherTypesSucceed) return 0;
  if (p.otherTypesReportZero) report(0);
  return 1;
}

int ParseOneRecord(const char* text, void* out, uint32_t outSize, int* retLen, const OneRecordParse& p,
                   OneRecordFillFn fill) {
  if (text == nullptr || out == nullptr || p.size == 0 || outSize < p.size) return 0;
  if (p.nonEmptyText && *text == '\0') return 0;
  if (p.retLenClearedFirst && retLen) *retLen = 0;
  if (p.clear == Clear::Buffer) std::memset(out, 0, outSize);
  if (p.clear == Clear::FirstRecord) std::memset(out, 0, p.size);
  Json::Value root;
  if (!ReadReply(text, root, p.result)) return 0;
  const Json::Value& source = p.rootMember ? JsonMember(root, p.rootMember) : frame::Params(root, p.paramsMember);
  if (p.localRecord) {
    std::vector<unsigned char> local(p.size, 0);
    if (!fill(source, local.data(), root)) return 0;
    std::memcpy(out, local.data(), p.size);
  } else if (!fill(source, out, root)) {
    return 0;
  }
  if (retLen) *retLen = static_cast<int>(p.size);
  return 1;
}

int PackRecords(const void* in, uint32_t inSize, char* out, uint32_t outSize, const RecordPack& p, WriteFn write) {
  if (in == nullptr || out == nullptr || outSize == 0 || p.size == 0) return 0;
  if (inSize == 0 && !p.anyInput) return 0;
  if (p.inputChecked && inSize < p.size) return 0;
  if (!p.outputKept) std::memset(out, 0, outSize);
  const auto* base = static_cast<const unsigned char*>(in);
  const uint32_t count = inSize / p.size;
  auto element = [&](uint32_t i) {
    Json::Value e = p.elementsStartNull ? Json::Value() : Json::Value(Json::objectValue);
    write(base + static_cast<size_t>(i) * p.size, e);
    return e;
  };
  Json::Value root;
  if (p.singleObject) {
    if (count >= 1) root = element(0);
  } else if (inSize == p.size || (p.objectWhenOne && count == 1)) {
    root = element(0);
  } else if (count >= 1) {
    root = Json::Value(Json::arrayValue);
    for (uint32_t i = 0; i < count; ++i) root.append(element(i));
  }
  return WriteReply(root, out, outSize, p.lenient, false) ? 1 : 0;
}

bool ReadSizedReply(const char* text, void* out, uint32_t outSize, Result result, SizedReply& reply) {
  return frame::ReadSizedText(text, out, outSize, reply) && ResultPasses(reply.root, result);
}

uint32_t PackStride(const void* in, uint32_t inSize) {
  const uint32_t stride = (in != nullptr && inSize >= 4) ? ReadU32(in) : 0;
  return (static_cast<int32_t>(stride) > 0 && inSize >= stride) ? stride : 0;
}

// An element whose own dwSize claims more than its slot never reaches into the
// next one or past the buffer.
void BoundedCopy(const SizedType& t, const void* source, uint32_t sRoom, void* destination, uint32_t dRoom) {
  const auto* s = static_cast<const unsigned char*>(source);
  auto* d = static_cast<unsigned char*>(destination);
  if (sRoom < 4 || dRoom < 4) return;  // no room even for the size fields
  const uint32_t sOwn = ReadU32(s);
  const uint32_t dOwn = ReadU32(d);
  // Both sizes within their slots: the record's own copy, as it is.
  if (sOwn <= sRoom && dOwn <= dRoom) {
    t.copy(s, d);
    return;
  }
  frame::CopyWithReach(t.copy, t.fullSize, s, std::min(sOwn, sRoom), d, std::min(dOwn, dRoom));
}

int ParseSized(const char* text, void* out, uint32_t outSize, int* retLen, const SizedType& t, const SizedParse& p,
               SizedFillFn fill) {
  SizedReply reply;
  if (!ReadSizedReply(text, out, outSize, p.result, reply)) return 0;
  const uint32_t stride = reply.stride;
  const Json::Value& table = *reply.table;
  auto* base = static_cast<unsigned char*>(out);
  std::vector<unsigned char> local(t.fullSize);
  auto fillOne = [&](const Json::Value& e, unsigned char* dst) {
    std::fill(local.begin(), local.end(), 0);
    std::memcpy(local.data(), &t.fullSize, 4);
    fill(e, local.data());
    BoundedCopy(t, local.data(), t.fullSize, dst, stride);
  };
  if (table.isNull()) {
    if (p.nullFails) return 0;
    if (retLen) *retLen = 0;
    return 1;
  }
  if (table.isObject()) {
    fillOne(table, base);
    if (retLen) *retLen = static_cast<int>(p.callerSizeRetLen ? stride : t.fullSize);
    return 1;
  }
  if (table.isArray() && !p.objectOnly) {
    uint32_t n = std::min<uint32_t>(table.size(), outSize / stride);
    for (uint32_t i = 0; i < n; ++i) fillOne(table[i], base + static_cast<size_t>(i) * stride);
    if (retLen) *retLen = static_cast<int>(n * stride);
    return 1;
  }
  return 0;
}

int PackSized(const void* in, uint32_t inSize, char* out, uint32_t outSize, const SizedType& t, SizedWriteFn write,
              const SizedPack& p) {
  if (out == nullptr || outSize == 0) return 0;
  Json::Value root;
  const auto* base = static_cast<const unsigned char*>(in);
  const int32_t stride = (in != nullptr && inSize >= 4) ? static_cast<int32_t>(ReadU32(in)) : 0;
  if (stride <= 0 && p.missingFails) return 0;
  if (stride > 0) {
    std::vector<unsigned char> local(t.fullSize);
    auto element = [&](uint32_t i) {
      std::fill(local.begin(), local.end(), 0);
      std::memcpy(local.data(), &t.fullSize, 4);
      if (t.init) t.init(local.data());
      BoundedCopy(t, base + static_cast<size_t>(i) * stride, static_cast<uint32_t>(stride), local.data(), t.fullSize);
      Json::Value e = p.elementsStartNull ? Json::Value() : Json::Value(Json::objectValue);
      write(local.data(), e);
      return e;
    };
    if (inSize == static_cast<uint32_t>(stride)) {
      root = element(0);
    } else {
      uint32_t n = inSize / static_cast<uint32_t>(stride);
      for (uint32_t i = 0; i < n; ++i) root[i] = element(i);
    }
  }
  return WriteReply(root, out, outSize, p.lenient, false) ? 1 : 0;
}

int TextIndex(const Json::Value& v, const char* const* table, int count, int unknown, bool ignoreCase) {
  if (!v.isString()) return unknown;
  int i = frame::IndexOfText(v.asString(), table, count, ignoreCase);
  return i < 0 ? unknown : i;
}

}  // namespace tamblix::rec
