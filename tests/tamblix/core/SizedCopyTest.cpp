// Versioned copies: members move only where both records reach them, texts
// stay terminated, arrays follow each side's stride.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "Utils/SizedCopy.h"
#include "convert/alarm/HostRecords.h"
#include "convert/alarm/SizedEventHandler.h"
#include "convert/device/RemoteDevice.h"
#include "convert/device/RemoteEvent.h"
#include "convert/device/TimeSettings.h"

namespace {

struct ChannelTitle {
  uint32_t dwSize;
  int32_t serialNo;
  char name[256];
};
static_assert(sizeof(ChannelTitle) == 264, "ChannelTitle layout");

TEST(SizedCopy, ChannelTitleVersions) {
  ChannelTitle src{264, 7, "front door"};
  ChannelTitle dst;
  std::memset(&dst, 'x', sizeof dst);
  dst.dwSize = 8;
  SizedCopyChannelTitle(&src, &dst);
  EXPECT_EQ(dst.serialNo, 7);
  EXPECT_EQ(dst.name[0], 'x');  // beyond the destination's size: untouched

  ChannelTitle oldSrc{8, 9, "ignored"};
  std::memset(&dst, 'x', sizeof dst);
  dst.dwSize = 264;
  SizedCopyChannelTitle(&oldSrc, &dst);
  EXPECT_EQ(dst.serialNo, 9);
  EXPECT_STREQ(dst.name, "");  // reached only by the destination: emptied

  ChannelTitle zero{};
  zero.serialNo = 3;
  SizedCopyChannelTitle(&src, &zero);
  EXPECT_EQ(zero.serialNo, 3);
  SizedCopyChannelTitle(nullptr, &dst);
  SizedCopyChannelTitle(&src, nullptr);
}

TEST(SizedCopy, UnterminatedTextsAreCut) {
  ChannelTitle src{264, 1, {}};
  std::memset(src.name, 'n', sizeof src.name);
  ChannelTitle dst{264, 0, {}};
  SizedCopyChannelTitle(&src, &dst);
  EXPECT_EQ(std::strlen(dst.name), 255u);
}

// DisplaySource: dwSize, an integer, then 128 elements of (dwSize, 4, 8,
// text 64 at 12, integers at 76..92).
std::vector<unsigned char> DisplaySource(uint32_t elementSize, int base) {
  std::vector<unsigned char> r(8 + 128 * elementSize, 0);
  uint32_t size = static_cast<uint32_t>(r.size());
  std::memcpy(r.data(), &size, 4);
  int32_t count = base;
  std::memcpy(r.data() + 4, &count, 4);
  for (uint32_t i = 0; i < 128; ++i) {
    unsigned char* e = r.data() + 8 + i * elementSize;
    std::memcpy(e, &elementSize, 4);
    int32_t v = base + static_cast<int32_t>(i);
    std::memcpy(e + 4, &v, 4);
    std::snprintf(reinterpret_cast<char*>(e + 12), 64, "dev%d", v);
    if (elementSize >= 80) std::memcpy(e + 76, &v, 4);
    if (elementSize >= 96) std::memcpy(e + 92, &v, 4);
  }
  return r;
}

int32_t IntAt(const std::vector<unsigned char>& r, size_t off) {
  int32_t v;
  std::memcpy(&v, r.data() + off, 4);
  return v;
}

TEST(SizedCopy, DisplaySourceElementsFollowEachSidesStride) {
  auto src = DisplaySource(80, 1000);
  auto dst = DisplaySource(96, 0);
  SizedCopyDisplaySource(src.data(), dst.data());
  EXPECT_EQ(IntAt(dst, 4), 1000);
  for (uint32_t i : {0u, 1u, 127u}) {
    size_t e = 8 + i * 96;
    EXPECT_EQ(IntAt(dst, e + 4), 1000 + static_cast<int32_t>(i));
    EXPECT_STREQ(reinterpret_cast<const char*>(dst.data() + e + 12), ("dev" + std::to_string(1000 + i)).c_str());
    EXPECT_EQ(IntAt(dst, e + 76), 1000 + static_cast<int32_t>(i));
    EXPECT_EQ(IntAt(dst, e + 92), static_cast<int32_t>(i));  // beyond the source element: kept
    EXPECT_EQ(IntAt(dst, e), 96);                              // dwSize is never written
  }
}

TEST(SizedCopy, ArraysWithUnusableStridesAreSkipped) {
  auto dst = DisplaySource(96, 0);
  auto src = DisplaySource(80, 1000);
  uint32_t zero = 0;
  std::memcpy(src.data() + 8, &zero, 4);  // element 0 without a size
  SizedCopyDisplaySource(src.data(), dst.data());
  EXPECT_EQ(IntAt(dst, 4), 1000);
  EXPECT_EQ(IntAt(dst, 8 + 96 + 4), 1);  // elements untouched

  src = DisplaySource(80, 1000);
  uint32_t tiny = 2;
  std::memcpy(src.data() + 8, &tiny, 4);  // a stride below 4
  SizedCopyDisplaySource(src.data(), dst.data());
  EXPECT_EQ(IntAt(dst, 8 + 96 + 4), 1);

  src = DisplaySource(80, 1000);
  uint32_t shortRecord = 8 + 127 * 80;  // cannot hold all elements at its stride
  std::memcpy(src.data(), &shortRecord, 4);
  SizedCopyDisplaySource(src.data(), dst.data());
  EXPECT_EQ(IntAt(dst, 8 + 96 + 4), 1);

  // A record that ends before element 0: the stride is not even read.
  std::vector<unsigned char> stub(8, 0);
  uint32_t six = 6;
  std::memcpy(stub.data(), &six, 4);
  SizedCopyDisplaySource(stub.data(), dst.data());
  EXPECT_EQ(IntAt(dst, 4), 1000);
}

TEST(SizedCopy, ElementReachIsClampedToItsStride) {
  auto src = DisplaySource(80, 1000);
  auto dst = DisplaySource(96, 0);
  uint32_t tooLarge = 96;  // element 5 claims more than the stride it lives in
  std::memcpy(src.data() + 8 + 5 * 80, &tooLarge, 4);
  SizedCopyDisplaySource(src.data(), dst.data());
  EXPECT_EQ(IntAt(dst, 8 + 5 * 96 + 76), 1005);
  EXPECT_EQ(IntAt(dst, 8 + 5 * 96 + 92), 5);  // would have read element 6's bytes
}

struct Rect {
  uint32_t dwSize;
  int32_t v[4];
};
struct Composite {
  uint32_t dwSize;
  char name[64];
  char wall[64];
  int32_t block;
  Rect rect;
};
static_assert(sizeof(Composite) == 156, "VideoOutputComposite layout");

TEST(SizedCopy, NestedRecordsNeedBothOuterRecordsToReachThem) {
  Composite src{156, "out", "wall", 3, {20, {1, 2, 3, 4}}};
  Composite dst{150, "", "", 0, {20, {0, 0, 0, 0}}};
  SizedCopyVideoOutputComposite(&src, &dst);
  EXPECT_STREQ(dst.wall, "wall");
  EXPECT_EQ(dst.block, 3);
  EXPECT_EQ(dst.rect.v[0], 0);  // the outer destination does not reach the rectangle's end
  dst.dwSize = 156;
  dst.rect.dwSize = 12;  // an older rectangle: two values
  SizedCopyVideoOutputComposite(&src, &dst);
  EXPECT_EQ(dst.rect.v[1], 2);
  EXPECT_EQ(dst.rect.v[2], 0);
}

}  // namespace

namespace {

// A record of dwSize, an integer, a 16-byte text and two nested points; and
// the same with a gap of 4 bytes before the points.
const tamblix::SizedMember kPointMembers[] = {TAMBLIX_SIZED_SCALAR(4, 4), TAMBLIX_SIZED_SCALAR(8, 4)};
const tamblix::SizedLayout kPoint = TAMBLIX_SIZED_LAYOUT(12, kPointMembers);
const tamblix::SizedMember kShapeMembers[] = {TAMBLIX_SIZED_SCALAR(4, 4), TAMBLIX_SIZED_TEXT(8, 16),
                                              TAMBLIX_SIZED_ARRAY(24, 2, kPoint)};
const tamblix::SizedLayout kShape = TAMBLIX_SIZED_LAYOUT(48, kShapeMembers);
const tamblix::SizedMember kGappedMembers[] = {TAMBLIX_SIZED_SCALAR(4, 4), TAMBLIX_SIZED_TEXT(8, 16),
                                               TAMBLIX_SIZED_ARRAY(28, 2, kPoint)};
const tamblix::SizedLayout kGapped = TAMBLIX_SIZED_LAYOUT(52, kGappedMembers);

std::vector<unsigned char> Shape(uint32_t size, uint32_t pointsAt, uint32_t pointSize = 12) {
  std::vector<unsigned char> r(size, 0x41);
  std::memcpy(r.data(), &size, 4);
  for (uint32_t k = 0; k < 2; ++k) std::memcpy(r.data() + pointsAt + k * 12, &pointSize, 4);
  return r;
}

}  // namespace

TEST(SizedCopy, FullRecordsAreKnownAndSettleAsACopyWould) {
  EXPECT_TRUE(tamblix::SizedHoldsFullRecord(kShape, Shape(48, 24).data()));
  EXPECT_FALSE(tamblix::SizedHoldsFullRecord(kShape, Shape(44, 24).data()));      // an older record
  EXPECT_FALSE(tamblix::SizedHoldsFullRecord(kShape, Shape(48, 24, 8).data()));   // older points
  EXPECT_FALSE(tamblix::SizedHoldsFullRecord(kGapped, Shape(52, 28).data()));     // bytes no copy touches

  // Texts: a full one is not ended; each is cut as a copy into a cleared
  // record cuts it, and every size goes back to its full size.
  auto r = Shape(48, 24);
  EXPECT_FALSE(tamblix::SizedTextsEnded(kShape, r.data()));
  std::memcpy(r.data() + 8, "ab\0cd", 5);
  EXPECT_TRUE(tamblix::SizedTextsEnded(kShape, r.data()));
  std::vector<unsigned char> copied(48, 0);
  const uint32_t full = 48, point = 12;
  std::memcpy(copied.data(), &full, 4);
  for (uint32_t k = 0; k < 2; ++k) std::memcpy(copied.data() + 24 + k * 12, &point, 4);
  tamblix::SizedCopy(kShape, r.data(), copied.data());
  std::memset(r.data() + 24, 0, 4);
  tamblix::SizedTidyTexts(kShape, r.data());
  tamblix::SizedSetFullSizes(kShape, r.data());
  EXPECT_EQ(r, copied);
}

// ---- members behind arrays of an older, shorter element version ----


void SizedCopyVideoWidget(const void* source, void* destination);
void SizedCopyMonitorTour(const void* source, void* destination);
void SizedCopyMonitorWall(const void* source, void* destination);
namespace tamblix::analysesetup {
void SizedCopyIntelliTrackScene(const void* source, void* destination);
}

namespace {

using Copy = void (*)(const void*, void*);

// A sub-record of a record: an array of `count` elements (or one nested
// record) of `width` bytes each at its full-layout `offset`.
struct Part {
  uint32_t offset, count, width;
  bool array;
};

struct VersionCase {
  const char* name;
  Copy copy;
  uint32_t fullSize;
  std::vector<Part> parts;
  std::vector<uint32_t> fields;  // 32-bit members behind the parts, full-layout offsets
};

constexpr uint32_t kShrink = 4;  // the older version's elements lack their last 4 bytes

// Where a full-layout offset lies in the older version: behind every array
// before it, moved by what its elements are shorter; nested records keep
// their room.
uint32_t OlderPlace(const VersionCase& c, uint32_t offset) {
  uint32_t moved = 0;
  for (const Part& p : c.parts)
    if (p.array && p.offset + p.count * p.width <= offset) moved += p.count * kShrink;
  return offset - moved;
}

std::vector<unsigned char> Build(const VersionCase& c, bool older, unsigned char fill) {
  uint32_t size = c.fullSize;
  if (older) size = OlderPlace(c, c.fullSize);
  std::vector<unsigned char> r(size);
  for (size_t i = 0; i < r.size(); ++i) r[i] = static_cast<unsigned char>(fill + i * 7);
  std::memcpy(r.data(), &size, 4);
  for (const Part& p : c.parts) {
    const uint32_t at = older ? OlderPlace(c, p.offset) : p.offset;
    const uint32_t width = older ? p.width - kShrink : p.width;
    for (uint32_t k = 0; k < p.count; ++k) std::memcpy(r.data() + at + k * (p.array ? width : 0), &width, 4);
  }
  return r;
}

int32_t Marker(size_t i) { return 0x5A3C0100 + static_cast<int32_t>(i); }

TEST(SizedCopy, MembersBehindArraysLieWhereEachSidesArrayEnds) {
  using H = SizedEventHandlerConfig;
  const Part linkageArrays[] = {
      {4, 42, 32, true}, {offsetof(H, ptzLinks), 1024, 24, true},
      {offsetof(H, snapshotTitles), 32, sizeof(SizedTitleEntry), true},
      {offsetof(H, videoTitles), 32, sizeof(SizedTitleEntry), true},
      {offsetof(H, monitorTours), 128, sizeof(SizedMonitorTourLink), true}};
  const VersionCase cases[] = {
      {"VideoWidget", SizedCopyVideoWidget, 13992,
       {{4, 1, 88, false}, {92, 1, 92, false}, {188, 16, 88, true}, {1600, 8, 1152, true}, {10820, 2, 1348, true}},
       {184, 1596, 10816, 13528, 13552}},
      {"MonitorTour", SizedCopyMonitorTour, 12692, {{16, 32, 268, true}}, {12, 8592}},
      {"MonitorWall", SizedCopyMonitorWall, 7450964, {{80, 128, 58208, true}}, {76, 7450704}},
      {"linkage", SizedCopySizedEventHandler, sizeof(H),
       {std::begin(linkageArrays), std::end(linkageArrays)},
       {offsetof(H, recordEnable), offsetof(H, snapshotEnable), offsetof(H, tipEnable), offsetof(H, mmsEnable),
        offsetof(H, dbCount)}},
      {"IntelliTrackScene", tamblix::analysesetup::SizedCopyIntelliTrackScene, 2256,
       {{152, 1, 12, false}, {164, 1, 136, false}, {300, 1, 16, false}, {320, 10, 192, true}},
       {316, 2248, 2252}},
      {"IntelliTrackMultiScene", SizedCopyIntelliTrackMultiScene, 136, {{12, 10, 12, true}}, {8, 132}},
      {"TripleGroup", SizedCopyTripleGroup, 652,
       {{4, 3, 72, true}, {220, 3, 72, true}, {436, 3, 72, true}},
       {220 + 4, 436 + 4}},
      {"VideoColorItem", SizedCopyVideoColorItem, 64, {{4, 1, 32, false}}, {36, 60}},
  };
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Full to older and older to full: each member from its place on one
    // side to its place on the other.
    for (bool toOlder : {true, false}) {
      auto src = Build(c, !toOlder, 0x11);
      auto dst = Build(c, toOlder, 0x93);
      for (size_t i = 0; i < c.fields.size(); ++i) {
        const int32_t m = Marker(i);
        std::memcpy(src.data() + (toOlder ? c.fields[i] : OlderPlace(c, c.fields[i])), &m, 4);
      }
      c.copy(src.data(), dst.data());
      for (size_t i = 0; i < c.fields.size(); ++i) {
        int32_t got = 0;
        std::memcpy(&got, dst.data() + (toOlder ? OlderPlace(c, c.fields[i]) : c.fields[i]), 4);
        EXPECT_EQ(got, Marker(i)) << "member at " << c.fields[i] << (toOlder ? " into" : " from") << " the older";
      }
    }
  }
}

// ---- texts that the destination reaches only in part ----

// One text member (or text array) of a record, `span` bytes at its
// full-layout offset.
struct TextCase {
  const char* name;
  Copy copy;
  uint32_t fullSize, offset, span, width;
};

TEST(SizedCopy, TextsAreClearedAsFarAsTheDestinationReaches) {
  using D = tagCFG_REMOTE_DEVICE_INFO;
  using E = tagCFG_REMOTE_EVENT_INFO;
  using H = SizedEventHandlerConfig;
#define DEV(m) {"RemoteDevice " #m, SizedCopyRemoteDevice, sizeof(D), offsetof(D, m), sizeof(D::m), sizeof(D::m)}
  const TextCase cases[] = {
      {"ChannelTitle", SizedCopyChannelTitle, 264, 8, 256, 256},
      {"RemoteChannel", SizedCopyRemoteChannel, 76, 8, 64, 64},
      {"DisplaySourceItem", SizedCopyDisplaySourceItem, 96, 12, 64, 64},
      {"Raid name", SizedCopyRaid, 8396, 4, 64, 64},
      {"Raid members", SizedCopyRaid, 8396, 76, 32 * 260, 260},
      {"RecordSource", SizedCopyRecordSource, 88, 8, 64, 64},
      {"AccessFilter first", SizedCopyAccessFilter, 204820, 16, 1024 * 96, 96},
      {"AccessFilter second", SizedCopyAccessFilter, 204820, 98324, 1024 * 96, 96},
      {"MetaDataServer 8", SizedCopyMetaDataServer, 428, 8, 256, 256},
      {"MetaDataServer 268", SizedCopyMetaDataServer, 428, 268, 64, 64},
      {"MetaDataServer 332", SizedCopyMetaDataServer, 428, 332, 64, 64},
      {"MetaDataServer 396", SizedCopyMetaDataServer, 428, 396, 32, 32},
      {"VideoOutputComposite 4", SizedCopyVideoOutputComposite, 156, 4, 64, 64},
      {"VideoOutputComposite 68", SizedCopyVideoOutputComposite, 156, 68, 64, 64},
      {"MonitorCollectionSplit 8", SizedCopyMonitorCollectionSplit, 6484, 8, 64, 64},
      {"MonitorCollectionSplit 72", SizedCopyMonitorCollectionSplit, 6484, 72, 260, 260},
      {"VideoWidget", SizedCopyVideoWidget, 13992, 13732, 256, 256},
      {"MonitorWall name", SizedCopyMonitorWall, 7450964, 4, 64, 64},
      {"MonitorWall tail", SizedCopyMonitorWall, 7450964, 7450708, 256, 256},
      {"MonitorTour", SizedCopyMonitorTour, 12692, 8596, 64 * 64, 64},
      {"TemperatureAlarm", SizedCopyTemperatureAlarm, 580436, 8, 128, 128},
      {"FanSpeedAlarm", SizedCopyFanSpeedAlarm, 580436, 8, 128, 128},
      {"Locales", SizedCopyLocales, 104, 4, 32, 32},
      {"IntelliTrackScene", tamblix::analysesetup::SizedCopyIntelliTrackScene, 2256, 24, 128, 128},
      {"RemoteEvent device", SizedCopyRemoteEvent, sizeof(E), offsetof(E, szDevice), 64, 64},
      {"RemoteEvent code", SizedCopyRemoteEvent, sizeof(E), offsetof(E, szCode), 64, 64},
      {"linkage db", SizedCopySizedEventHandler, sizeof(H), offsetof(H, db), sizeof(H::db), sizeof(H::db[0])},
      {"linkage summary", SizedCopySizedEventHandler, sizeof(H), offsetof(H, jpegSummary), 1024, 1024},
      DEV(szID), DEV(szIP), DEV(szProtocol), DEV(szUser), DEV(szPassword), DEV(szSerial), DEV(szDevClass),
      DEV(szDevType), DEV(szName), DEV(szAddress), DEV(szGroup), DEV(szVendor), DEV(szGB28181DeviceNo),
      DEV(szVersion), DEV(szMac)};
#undef DEV
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The source holds letters all through the text; the destination holds
    // 'x' from the text on and nothing before it (no element strides, so
    // every member keeps its full-layout place on both sides).
    std::vector<unsigned char> src(c.fullSize, 0);
    std::memcpy(src.data(), &c.fullSize, 4);
    for (uint32_t i = 0; i < c.span; ++i) src[c.offset + i] = static_cast<unsigned char>('a' + i % 23);
    const uint32_t partial = c.offset + c.span / 2 + 3;
    for (uint32_t reach : {c.offset, c.offset + 1, partial, c.offset + c.span - 1, c.offset + c.span}) {
      std::vector<unsigned char> dst(c.fullSize, 0);
      std::memset(dst.data() + c.offset, 'x', c.fullSize - c.offset);
      std::memcpy(dst.data(), &reach, 4);
      c.copy(src.data(), dst.data());
      const uint32_t end = c.offset + c.span;
      if (reach < end) {
        // Cleared up to the reach, untouched behind it, nothing copied.
        const auto first = dst.begin() + c.offset, cut = dst.begin() + reach;
        EXPECT_EQ(std::count(first, cut, 0), reach - c.offset) << "reach " << reach;
        EXPECT_EQ(std::count(cut, dst.begin() + end, 'x'), end - reach) << "reach " << reach;
      } else {
        EXPECT_EQ(dst[c.offset], 'a');
        EXPECT_EQ(dst[c.offset + c.width - 2], src[c.offset + c.width - 2]);
        EXPECT_EQ(dst[c.offset + c.width - 1], 0);
      }
    }
  }
}

}  // namespace
