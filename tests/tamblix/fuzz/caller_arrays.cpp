// Drives the converters whose records point into arrays the caller owns. The
// arrays get a fuzzed capacity (none included) and sit between guard regions
// that must come back unchanged: a converter that writes past the capacity it
// was given aborts the run even where the sanitizer cannot see it.
#include "caller_arrays.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "convert/access/AccessRecords.h"
#include "convert/alarm/AlarmRecords.h"
#include "convert/videotalk/VideoTalkRecords.h"
#include "tamblix/tamblix.h"

namespace {

// Each input splits into a four-byte header and a payload; the header picks one of four records,
// the direction, the array capacity and whether the caller passes null. The chosen driver builds
// guarded arrays, points the record at them, makes one parse or pack call and then checks the
// guards. Packing uses the payload as array contents, parsing uses it as the reply text. Return
// codes are ignored, since an abort or a sanitizer report is the outcome looked for.
constexpr size_t kGuard = 64;
constexpr unsigned char kGuardByte = 0xA5;

// An array of `count` entries of `entrySize` bytes between two guards.
class GuardedArray {
 public:
  // All bytes start as guard bytes, then the middle is zeroed and overlaid with at most `size_`
  // bytes of fill. With a count of 0 the two guards touch, so an entry written at Data() lands in
  // the rear guard.
  GuardedArray(size_t count, size_t entrySize, const uint8_t* fill, size_t fillLen)
      : bytes_(kGuard * 2 + count * entrySize, kGuardByte), size_(count * entrySize) {
    std::memset(Data(), 0, size_);
    std::memcpy(Data(), fill, fillLen < size_ ? fillLen : size_);
  }
  unsigned char* Data() { return bytes_.data() + kGuard; }
  void Check(const char* name) const {
    for (size_t i = 0; i < kGuard; ++i)
      if (bytes_[i] != kGuardByte || bytes_[kGuard + size_ + i] != kGuardByte) {
        std::fprintf(stderr, "%s wrote outside the caller's array\n", name);
        std::abort();
      }
  }

 private:
  std::vector<unsigned char> bytes_;
  size_t size_;
};

struct Input {
  const uint8_t* data;
  size_t size;
  // Reads past the end give 0, so a short payload still yields a value for every field.
  uint8_t Byte(size_t i) const { return i < size ? data[i] : 0; }
};

std::string ReplyText(const Input& in, bool wrap) {
  // The payload goes in unescaped, so the text may be broken JSON. Parsed passes it on as a C
  // string, which ends it at the first zero byte.
  std::string payload(reinterpret_cast<const char*>(in.data), in.size);
  return wrap ? "{\"result\":true,\"params\":{\"table\":" + payload + "}}" : payload;
}

void Packed(const char* name, const void* record, uint32_t size) {
  static std::vector<char> out(1 << 20);
  CORVA_PacketData(name, record, size, out.data(), static_cast<uint32_t>(out.size()));
}
void Parsed(const char* name, const std::string& text, void* record, uint32_t size) {
  int retLen = 0;
  CORVA_ParseData(name, text.c_str(), record, size, &retLen);
}

void DevList(bool pack, uint32_t capacity, bool none, const Input& in, bool wrap) {
  GuardedArray array(capacity, sizeof(tagCFG_DEVLIST_ENTRY), in.data, pack ? in.size : 0);
  // With `none` the pointer is null while the capacity keeps its value, so the converter can meet
  // a nonzero capacity without an array.
  tagCFG_DEVLIST_INFO list{none ? nullptr : reinterpret_cast<tagCFG_DEVLIST_ENTRY*>(array.Data()), capacity, 0};
  if (pack) Packed("DevList", &list, sizeof list);
  else Parsed("DevList", ReplyText(in, wrap), &list, sizeof list);
  array.Check("DevList");
}

void ShortcutCall(bool pack, uint32_t capacity, bool none, uint8_t count, const Input& in, bool wrap) {
  GuardedArray array(capacity, sizeof(tagCFG_SHORTCUTCALL_ENTRY), in.data, pack ? in.size : 0);
  // The last field stays within 0..capacity, and the + 1 avoids a modulo by zero: capacity 4 with
  // count 7 gives 2, capacity 0 gives 0.
  tagCFG_SHORTCUTCALL_INFO list{static_cast<int32_t>(capacity),
                                none ? nullptr : reinterpret_cast<tagCFG_SHORTCUTCALL_ENTRY*>(array.Data()),
                                static_cast<int32_t>(count % (capacity + 1))};
  if (pack) Packed("ShortcutCall", &list, sizeof list);
  else Parsed("ShortcutCall", ReplyText(in, wrap), &list, sizeof list);
  array.Check("ShortcutCall");
}

void CommGlobal(bool pack, uint32_t capacity, bool none, const Input& in, bool wrap) {
  tagCFG_COMMGLOBAL_INFO r{};
  std::vector<GuardedArray> arrays;
  // Room for all eight up front keeps the elements in place while the record points into their
  // storage.
  arrays.reserve(8);
  // The values run past both ends of the eight profiles: -2 to 9 here, -1 to 10 for the current
  // profile.
  r.nProfileCount = static_cast<int32_t>(in.Byte(0) % 12) - 2;
  r.emCurrentProfile = static_cast<int32_t>(in.Byte(1) % 12) - 1;
  for (int i = 0; i < 8; ++i) {
    // Each profile its own capacity, below the fuzzed one.
    const uint32_t own = capacity ? (capacity + static_cast<uint32_t>(in.Byte(2 + i))) % (capacity + 1) : 0;
    // `own` lies in 0..capacity: with capacity 10, payload byte 0 gives 10, byte 1 gives 0 and
    // byte 5 gives 4.
    arrays.emplace_back(own, sizeof(int32_t), in.data, pack ? in.size : 0);
    r.stuProfiles[i].emName = static_cast<int32_t>(in.Byte(10 + i) % 11) - 1;
    r.stuProfiles[i].nAlarmInChannels = static_cast<int32_t>(own);
    // `none` clears just the odd profiles, so one record mixes null and real arrays.
    r.stuProfiles[i].pnAlarmInChannels = (none && (i & 1)) ? nullptr : reinterpret_cast<int32_t*>(arrays[i].Data());
  }
  if (pack) Packed("CommGlobal", &r, sizeof r);
  else Parsed("CommGlobal", ReplyText(in, wrap), &r, sizeof r);
  for (const GuardedArray& a : arrays) a.Check("CommGlobal");
}

void OpenDoorGroup(bool pack, uint32_t capacity, bool none, const Input& in, bool wrap) {
  std::vector<unsigned char> record(sizeof(tagCFG_OPENDOORGROUP_INFO), 0);
  // This copy must come before the loop below, which replaces the pointer fields; otherwise
  // payload bytes would be followed as addresses.
  if (pack) std::memcpy(record.data(), in.data, in.size < record.size() ? in.size : record.size());
  auto* r = reinterpret_cast<tagCFG_OPENDOORGROUP_INFO*>(record.data());
  std::vector<GuardedArray> arrays;
  arrays.reserve(4);
  for (int g = 0; g < 4; ++g) {
    arrays.emplace_back(capacity, sizeof(tagCFG_OPENDOOR_DETAIL), in.data, pack ? in.size : 0);
    r->stuGroup[g].bExternal = (in.Byte(g) & 1) ? 1 : 0;
    r->stuGroup[g].nMaxExternal = capacity;
    r->stuGroup[g].pstuExternal = none ? nullptr : reinterpret_cast<tagCFG_OPENDOOR_DETAIL*>(arrays[g].Data());
  }
  if (pack) Packed("OpenDoorGroup", record.data(), static_cast<uint32_t>(record.size()));
  else Parsed("OpenDoorGroup", ReplyText(in, wrap), record.data(), static_cast<uint32_t>(record.size()));
  for (const GuardedArray& a : arrays) a.Check("OpenDoorGroup");
}

}  // namespace

const std::vector<std::string>& CallerArrayNames() {
  // The order matches the cases of the switch in FuzzCallerArrays.
  static const std::vector<std::string> names = {"DevList", "ShortcutCall", "CommGlobal", "OpenDoorGroup"};
  return names;
}

void FuzzCallerArrays(const uint8_t* data, size_t size) {
  if (size < 4) return;
  // Bits 0-1 pick the record, bit 2 packs, bit 3 wraps the reply, bit 4 passes null. 0x15 packs
  // ShortcutCall with a null array.
  const uint8_t which = data[0];
  const bool pack = (which >> 2) & 1;
  const bool wrap = (which >> 3) & 1;
  const bool none = (which >> 4) & 1;
  // Little-endian, reduced to 0..299: bytes 0x2D 0x01 make 301 and give capacity 1.
  const uint32_t capacity = (static_cast<uint32_t>(data[1]) | (static_cast<uint32_t>(data[2]) << 8)) % 300;
  const Input in{data + 4, size - 4};
  switch (which & 3) {
    case 0: DevList(pack, capacity, none, in, wrap); break;
    case 1: ShortcutCall(pack, capacity, none, data[3], in, wrap); break;
    case 2: CommGlobal(pack, capacity, none, in, wrap); break;
    default: OpenDoorGroup(pack, capacity, none, in, wrap); break;
  }
}
