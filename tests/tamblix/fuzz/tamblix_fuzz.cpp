// Feeds arbitrary texts to CORVA_ParseData and arbitrary record bytes to
// CORVA_PacketData for every registered configuration name, plus the
// code-page converters, text parsers and versioned copies the converters use.
//
// Input: byte 0 selects the operation (and, divided by 12, the block of 256
// names), byte 1 the name, bytes 2-3 the output buffer size; the rest is the
// payload. Records that point to caller arrays (CallerGraphs.h) are left out
// there; operation 5, or byte 0 from 0xE0 up, drives one of them with caller
// arrays behind inaccessible pages instead, byte 1 picking the record.
#include <fuzzer/FuzzedDataProvider.h>
#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Utils/Base64.h"
#include "Utils/JsonString.h"
#include "Utils/NetHelpers.h"
#include "Utils/SizedCopy.h"
#include "Utils/StrParse.h"
#include "CallerGraphs.h"
#include "Utils/UserText.h"
#include "convert/ConverterRegistry.h"
#include "Utils/JsonValue.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/media/MediaRecords.h"
#include "tamblix/tamblix.h"

namespace {

// Records that carry caller pointers are left to the graph operation, and the
// rule lists to their own driver: random bytes there would be followed as
// pointers, which no caller does.
const std::set<std::string> kRuleBufferNames = {"VideoAnalyseRule", "RemoteVideoAnalyseRule", "AudioAnalyseRule",
                                                "IVSFramRule"};

std::vector<std::string> Names(tamblix::Direction d) {
  std::set<std::string> withPointers;
  for (const GraphRecord& r : GraphRecords()) withPointers.insert(r.name);
  std::vector<std::string> names;
  for (const std::string& n : tamblix::RegisteredNames(d))
    if (withPointers.count(n) == 0 && kRuleBufferNames.count(n) == 0) names.push_back(n);
  return names;
}

// A described record whose name is registered in neither direction would
// never run; stop at once rather than fuzz without it.
void CheckGraphNames() {
  std::string missing;
  for (const GraphRecord& r : GraphRecords())
    if (tamblix::FindConverter(r.name, tamblix::Direction::Parse) == nullptr &&
        tamblix::FindConverter(r.name, tamblix::Direction::Pack) == nullptr)
      missing += std::string(" ") + r.name;
  if (!missing.empty()) {
    std::fprintf(stderr, "tamblix_fuzz: records described but not registered:%s\n", missing.c_str());
    std::abort();
  }
}

// Caller buffers of the size an input asks for, cleared, without a fresh
// mapping (and its page faults) for every input: each kind of buffer keeps
// one region mapped. The bytes before and past the buffer stay poisoned, so a
// byte read or written outside it is still reported.
class ZeroedBuffer {
 public:
  template <typename T = unsigned char>
  T* Get(size_t n) {
    if (n == 0) n = 1;
    if (n + kLead > size_) Grow(n + kLead);
    unsigned char* p = base_ + kLead;
    ASAN_UNPOISON_MEMORY_REGION(p, n);
    std::memset(p, 0, n);
    ASAN_POISON_MEMORY_REGION(p + n, size_ - kLead - n);
    return reinterpret_cast<T*>(p);
  }

 private:
  static constexpr size_t kLead = 64;
  void Grow(size_t need) {
    if (base_ != nullptr) {
      ASAN_UNPOISON_MEMORY_REGION(base_, size_);
      munmap(base_, size_);
    }
    static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    size_ = (std::max(need, size_ * 2) + page - 1) / page * page;
    void* m = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) std::abort();
    base_ = static_cast<unsigned char*>(m);
    ASAN_POISON_MEMORY_REGION(base_, kLead);
  }
  unsigned char* base_ = nullptr;
  size_t size_ = 0;
};

ZeroedBuffer& OutputBuffer() {
  static ZeroedBuffer buffer;
  return buffer;
}

// Rule lists with a caller's rule buffer of exactly the size the reply asks
// for (or short of it), parsed and packed back; `mutate` overwrites the
// buffer's first bytes so the pack walk meets headers of any shape.
void DriveAnalyseRules(const std::string& text, uint8_t which, uint32_t outSize, bool mutate) {
  static const char* const kNames[] = {"VideoAnalyseRule", "RemoteVideoAnalyseRule", "AudioAnalyseRule",
                                       "IVSFramRule"};
  const char* name = kNames[which % 4];
  Json::Value root;
  Json::Reader().parse(text, root, false);
  const Json::Value& list =
      which % 4 == 3 ? tamblix::JsonMember(root, "VideoAnalyseRule") : tamblix::JsonParams(root, "table");
  uint32_t size = tamblix::analyse::GetAnalyseRuleBufferSize(list);
  if (which & 0x10) size -= std::min<uint32_t>(size, outSize % 2048);
  static ZeroedBuffer ruleBuffer;
  char* buffer = ruleBuffer.Get<char>(size);
  tamblix::analyse::AnalyseRulesInfo rules{0, buffer, static_cast<int32_t>(size)};
  int32_t retLen = 0;
  CORVA_ParseData(name, text.c_str(), &rules, sizeof rules, &retLen);
  if (which % 4 == 3) return;
  if (mutate) {
    std::memcpy(buffer, text.data(), std::min<size_t>(size ? size : 1, text.size()));
    rules.nRuleCount = (which >> 5) + 1;
  }
  static ZeroedBuffer textBuffer;
  CORVA_PacketData(name, &rules, sizeof rules, textBuffer.Get<char>(outSize), outSize);
}

// Caller storage that ends right before an inaccessible page; the bytes
// between the storage and the page (alignment) are poisoned, so one byte
// read or written past the caller's storage is reported.
class GuardedMemory {
 public:
  ~GuardedMemory() {
    for (const auto& m : maps_) {
      ASAN_UNPOISON_MEMORY_REGION(m.first, m.second);
      munmap(m.first, m.second);
    }
  }
  unsigned char* Alloc(size_t bytes, size_t align) {
    static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t pages = (bytes + align + page - 1) / page;
    const size_t total = (pages + 2) * page;
    void* m = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) return nullptr;
    maps_.emplace_back(m, total);
    auto* base = static_cast<unsigned char*>(m);
    mprotect(base, page, PROT_NONE);
    unsigned char* end = base + (pages + 1) * page;
    mprotect(end, page, PROT_NONE);
    auto start = reinterpret_cast<unsigned char*>((reinterpret_cast<uintptr_t>(end) - bytes) & ~(align - 1));
    ASAN_POISON_MEMORY_REGION(start + bytes, static_cast<size_t>(end - (start + bytes)));
    return start;
  }

 private:
  std::vector<std::pair<void*, size_t>> maps_;
};

class GraphBuilder {
 public:
  GraphBuilder(FuzzedDataProvider& f, GuardedMemory& memory) : f_(f), memory_(memory) {}

  // Fills one record of `shape` at `at`, of which `reach` bytes exist.
  void Build(unsigned char* at, const GraphShape& shape, size_t reach) {
    Fill(at, reach);
    if (shape.sized && reach >= 4) Put(at, static_cast<uint32_t>(reach < shape.size ? reach : shape.size), 4);
    for (const GraphPointer& p : shape.pointers) {
      if (p.pointer + sizeof(void*) > reach || p.capacity + p.capacityBytes > reach) continue;
      const GraphShape& e = *p.element;
      const int limit = e.maxCapacity;
      uint32_t capacity = f_.ConsumeIntegralInRange<uint32_t>(0, static_cast<uint32_t>(limit));
      // A caller without an array: null, whatever capacity it states.
      if (p.capacityBytes == 0 ? capacity == 0 : f_.ConsumeIntegralInRange<int>(0, 7) == 0) {
        std::memset(at + p.pointer, 0, sizeof(void*));
        if (p.capacityBytes != 0) Put(at + p.capacity, capacity, p.capacityBytes);
        continue;
      }
      size_t stride = e.size;
      // A caller of an older layout: elements shorter than the library's.
      if (p.strideFromDwSize && e.size > 8 && f_.ConsumeBool())
        stride = f_.ConsumeIntegralInRange<size_t>(1, e.size / 8) * 8;
      const size_t align = e.size % 8 == 0 ? 8 : (e.size % 4 == 0 ? 4 : 1);
      unsigned char* array = memory_.Alloc(capacity * stride, align);
      if (array == nullptr) capacity = 0;
      for (uint32_t i = 0; i < capacity; ++i) Build(array + i * stride, e, stride);
      std::memcpy(at + p.pointer, &array, sizeof array);
      if (p.capacityBytes != 0) Put(at + p.capacity, capacity, p.capacityBytes);
      if (p.counted && p.countAt + 4 <= reach) {
        Put(at + p.countAt, f_.ConsumeIntegralInRange<uint32_t>(0, capacity), 4);
        if (p.capacityBytes != 0 && f_.ConsumeBool()) Put(at + p.capacity, 0, p.capacityBytes);
      }
    }
    for (const GraphRepeat& r : shape.repeats)
      for (int i = 0; i < r.count; ++i) {
        const size_t offset = r.offset + static_cast<size_t>(i) * r.stride;
        if (offset >= reach) break;
        Build(at + offset, *r.element, std::min(reach - offset, r.element->size));
      }
  }

 private:
  // Zeros, pseudo-random bytes or fuzz bytes. The memory comes zeroed (fresh
  // pages, a zeroed vector), so only what is written is touched: noise over
  // the first 64 KB keeps the records of several megabytes fast.
  void Fill(unsigned char* at, size_t n) {
    switch (f_.ConsumeIntegralInRange<int>(0, 2)) {
      case 0: break;
      case 1: {
        uint32_t x = f_.ConsumeIntegral<uint32_t>() | 1;
        for (size_t i = 0; i < std::min<size_t>(n, 1 << 16); ++i) {
          x ^= x << 13, x ^= x >> 17, x ^= x << 5;
          at[i] = static_cast<unsigned char>(x);
        }
        break;
      }
      default: {
        std::vector<uint8_t> bytes = f_.ConsumeBytes<uint8_t>(std::min<size_t>(n, 64));
        if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
      }
    }
  }
  static void Put(unsigned char* at, uint32_t value, int bytes) {
    if (bytes == 1)
      *at = static_cast<unsigned char>(value);
    else
      std::memcpy(at, &value, 4);
  }

  FuzzedDataProvider& f_;
  GuardedMemory& memory_;
};

// A record with caller pointers, parsed into or packed from, with a size word
// and a buffer length that may disagree with each other.
void DriveGraph(const uint8_t* data, size_t size) {
  const std::vector<GraphRecord>& records = GraphRecords();
  const GraphRecord& record = records[data[0] % records.size()];
  // The provider takes numbers from the end and the reply text from the front.
  FuzzedDataProvider f(data + 1, size - 1);
  const GraphShape& shape = *record.shape;
  bool parse = f.ConsumeBool();
  // Only the directions the name is registered in.
  if (tamblix::FindConverter(record.name, parse ? tamblix::Direction::Parse : tamblix::Direction::Pack) == nullptr)
    parse = !parse;
  const bool wrap = f.ConsumeBool();
  size_t count = 1, stride = shape.size;
  if (record.array) {
    count = f.ConsumeIntegralInRange<size_t>(1, 3);
    if (shape.sized && f.ConsumeBool()) stride = f.ConsumeIntegralInRange<size_t>(1, shape.size / 8) * 8;
  } else if (shape.size < (1u << 20)) {
    count = f.ConsumeIntegralInRange<size_t>(1, 2);
  }
  // The size word. The library takes an array caller's records to lie that
  // many bytes apart, as many as the buffer holds, so a word other than the
  // stride is honoured by building the records at that stride (within reason)
  // or by passing one record: records read at another stride than they were
  // built at hold pointers no caller could give. A single record is read
  // whole, whatever its word says.
  int wordKind = shape.sized ? f.ConsumeIntegralInRange<int>(0, 4) : 0;
  uint32_t word = 0;
  switch (wordKind) {
    case 1: word = f.ConsumeIntegralInRange<uint32_t>(4, static_cast<uint32_t>(stride)); break;
    case 3: word = f.ConsumeIntegralInRange<uint32_t>(0, 3); break;
    case 4: word = f.ConsumeIntegral<uint32_t>(); break;
    default: break;
  }
  const bool otherStride = (wordKind == 1 || wordKind == 4) && word >= 4 && word != stride;
  if (record.array && wordKind == 2) {
    count = 1;
  } else if (record.array && otherStride) {
    if (word < stride || (count > 1 && word <= 2 * shape.size))
      stride = word;
    else
      count = 1;
  }
  GuardedMemory memory;
  GraphBuilder builder(f, memory);
  static ZeroedBuffer recordBuffer;
  auto* bytes = recordBuffer.Get(((count * stride + 7) / 8 + 2) * 8);
  for (size_t i = 0; i < count; ++i) builder.Build(bytes + i * stride, shape, stride);
  size_t full = count * stride;
  if (shape.sized) {
    if (wordKind == 0) word = static_cast<uint32_t>(stride);
    if (wordKind == 2) word = static_cast<uint32_t>(full) + f.ConsumeIntegralInRange<uint32_t>(1, 64);
    std::memcpy(bytes, &word, 4);
  }
  size_t length = full;
  switch (f.ConsumeIntegralInRange<int>(0, 3)) {
    case 1: length = f.ConsumeIntegralInRange<size_t>(0, full); break;
    case 2: length = full + f.ConsumeIntegralInRange<size_t>(1, 8); break;
    default: break;
  }
  unsigned char* buffer = memory.Alloc(length, 8);
  if (buffer == nullptr) return;
  std::memcpy(buffer, bytes, std::min(length, full));
  if (length > full) std::memset(buffer + full, 0, length - full);
  const uint32_t textSize = f.ConsumeIntegralInRange<uint32_t>(0, 1 << 16);
  std::string text = f.ConsumeRemainingBytesAsString();
  if (wrap) text = "{\"result\":true,\"params\":{\"table\":" + text + "}}";
  if (parse) {
    int32_t retLen = 0;
    CORVA_ParseData(record.name, text.c_str(), length ? buffer : nullptr, static_cast<uint32_t>(length), &retLen);
  } else {
    char* out = reinterpret_cast<char*>(memory.Alloc(textSize, 1));
    if (out == nullptr) return;
    CORVA_PacketData(record.name, length ? buffer : nullptr, static_cast<uint32_t>(length), out, textSize);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> parseNames = Names(tamblix::Direction::Parse);
  static const std::vector<std::string> packNames = Names(tamblix::Direction::Pack);
  static const bool checked = (CheckGraphNames(), true);
  (void)checked;
  if (size < 4) return 0;
  // The graph records: byte 0 from 0xE0 up, or operation 5.
  if (data[0] >= 0xE0 || data[0] % 6 == 5) {
    DriveGraph(data + 1, size - 1);
    return 0;
  }
  uint8_t op = data[0] % 6;
  uint8_t which = data[1];
  // More names than one byte can tell apart: byte 0 beyond the operation and
  // the size-prefix flag selects the block of 256 names.
  const size_t pick = which + 256u * (data[0] / 12u);
  uint32_t outSize = static_cast<uint32_t>(data[2]) | (static_cast<uint32_t>(data[3]) << 8);
  if (data[3] & 0x80) outSize = (outSize & 0x7FFF) * 64;  // up to about 2 MB for large records
  const uint8_t* payload = data + 4;
  size_t len = size - 4;
  // Size-prefixed records refuse a zeroed buffer: on request the parse buffer
  // starts with its own size as element 0's dwSize, so those parsers run too.
  const bool sizePrefixed = ((data[0] / 6) & 1) != 0;
  auto prepare = [&](uint8_t* out) {
    if (sizePrefixed && outSize >= 4) std::memcpy(out, &outSize, 4);
  };

  switch (op) {
    case 0: {  // JSON text -> records
      if (parseNames.empty()) return 0;
      std::string text(reinterpret_cast<const char*>(payload), len);
      uint8_t* out = OutputBuffer().Get(outSize);
      prepare(out);
      int32_t retLen = 0;
      CORVA_ParseData(parseNames[pick % parseNames.size()].c_str(), text.c_str(), out, outSize, &retLen);
      break;
    }
    case 1: {  // records -> JSON text
      if (packNames.empty()) return 0;
      const std::string& name = packNames[pick % packNames.size()];
      std::vector<uint8_t> in(payload, payload + len);
      const uint32_t given = static_cast<uint32_t>(in.size());
      // "AudioMatrixConfig" packs its whole record from the 12 bytes its parse
      // reports: its caller holds the whole record behind that length.
      if (name == "AudioMatrixConfig" && given >= 12)
        in.resize(std::max(in.size(), sizeof(tagCFG_AUDIOMATRIXCONFIG_INFO)));
      char* out = OutputBuffer().Get<char>(outSize);
      CORVA_PacketData(name.c_str(), in.empty() ? nullptr : in.data(), given, out, outSize);
      break;
    }
    case 2: {  // a wrapped reply: the payload becomes params.table
      if (parseNames.empty()) return 0;
      std::string text = "{\"result\":true,\"params\":{\"table\":" +
                         std::string(reinterpret_cast<const char*>(payload), len) + "}}";
      uint8_t* out = OutputBuffer().Get(outSize);
      prepare(out);
      int32_t retLen = 0;
      CORVA_ParseData(parseNames[pick % parseNames.size()].c_str(), text.c_str(), out, outSize, &retLen);
      if ((data[0] / 6) & 2) DriveAnalyseRules(text, which, outSize, ((data[0] / 6) & 4) != 0);
      break;
    }
    case 3: {  // code pages and the text helpers
      int cap = static_cast<int>(outSize % 512);
      std::vector<char> out(cap > 0 ? cap : 1);
      std::string text(reinterpret_cast<const char*>(payload), len);
      Utf8ToAnsiN(text.c_str(), static_cast<int>(text.size()) + 1, out.data(), cap);
      AnsiToUtf8N(text.data(), static_cast<int>(text.size()), out.data(), cap);
      CStrParse words(text, which % 2 ? "&&" : ":");
      for (int i = 0; i < words.Size() + 1; ++i) words.GetInt(-1);
      std::vector<unsigned char> decoded(static_cast<size_t>(Base64DecodeLen(text.c_str())));
      Base64Decode(decoded.data(), text.c_str());
      unsigned char address[16], mask[16];
      ParseIPv6(text.c_str(), address, mask);
      int n = static_cast<int>(text.size());
      int present = 0, count = 0, reusable = 0;
      UserInfoText info{};
      ParseUserInfoText(text.c_str(), n, &info, &present);
      static UserInfoTextList list;
      if (ParseUserInfoList(text.c_str(), n, &list, &present) == 0) {
        std::vector<char> packed(static_cast<size_t>(cap > 0 ? cap : 1));
        int room = cap;
        PackUserInfoList(&list, packed.data(), &room, present);
      }
      static UserItem users[200];
      ParseUserItemList(which % 3, text.c_str(), n, users, &count, &reusable);
      static UserInfo1024 users1024[200];
      ParseUserList1024(text.c_str(), n, users1024, &count, &reusable, which, which / 2, which * 4);
      OptionRecord option{};
      ParseOptionRecord(text.c_str(), n, &option);
      break;
    }
    default: {  // versioned copies between records of different versions
      const size_t full = 12296;  // DisplaySource, the largest record with an array here
      std::vector<unsigned char> src(full, 0), dst(full, 0);
      std::memcpy(src.data(), payload, len < full ? len : full);
      if (len > full) std::memcpy(dst.data(), payload + full, len - full < full ? len - full : full);
      // The callers' dwSize never exceeds their buffers.
      uint32_t s, d;
      std::memcpy(&s, src.data(), 4);
      std::memcpy(&d, dst.data(), 4);
      s %= full + 1;
      d = outSize % (full + 1);
      std::memcpy(src.data(), &s, 4);
      std::memcpy(dst.data(), &d, 4);
      switch (which % 6) {
        case 0: SizedCopyDisplaySource(src.data(), dst.data()); break;
        case 1: SizedCopyVideoColor(src.data(), dst.data()); break;
        case 2: SizedCopyMonitorCollectionSplit(src.data(), dst.data()); break;
        case 3: SizedCopyTripleGroup(src.data(), dst.data()); break;
        case 4: SizedCopyVideoOutputComposite(src.data(), dst.data()); break;
        default: SizedCopyIntelliTrackMultiScene(src.data(), dst.data()); break;
      }
      break;
    }
  }
  return 0;
}
