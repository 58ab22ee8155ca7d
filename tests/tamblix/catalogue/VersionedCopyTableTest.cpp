// The versioned copies of the catalogue's records, family by family from one
// list (VersionedCopyList): every record keeps its fields where its
// description puts them; a record of an older, equal and newer size each
// copies what both sizes reach and nothing past the shorter one, the size
// words stay, the source stays; and the two rules for arrays behind a
// pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "VersionedCopyList.h"
#include "protocol/catalogue/SplitOsd.h"
#include "protocol/catalogue/WallDisplay.h"

namespace {

using copylist::Entry;
using copylist::Field;
using Bytes = std::vector<unsigned char>;

void Put32(Bytes& b, uint32_t at, uint32_t v) { std::memcpy(b.data() + at, &v, sizeof v); }
uint32_t Get32(const Bytes& b, uint32_t at) {
  uint32_t v;
  std::memcpy(&v, b.data() + at, sizeof v);
  return v;
}

// Every byte set and the two records different everywhere, so that a copied
// and a kept field tell apart; texts carry no terminator of their own.
Bytes Record(const Entry& e, uint32_t size, unsigned char flip) {
  Bytes b(std::max(e.size, size) + 8);
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<unsigned char>(((i * 37 + 11) | 1) ^ flip);
  for (const copylist::Pin& p : e.pins)
    if (p.value != 0) Put32(b, p.at, p.value);
  if (e.array.elementSize != 0) {
    const void* none = nullptr;
    std::memcpy(b.data() + e.array.pointerAt, &none, sizeof none);
  }
  Put32(b, 0, size);
  return b;
}

// What a field of the destination holds after a copy that took it.
Bytes Taken(const Field& f, const Bytes& source) {
  Bytes want(source.begin() + f.at, source.begin() + f.at + f.width);
  if (f.text) {
    const size_t n = strnlen(reinterpret_cast<const char*>(want.data()), f.width - 1);
    std::fill(want.begin() + static_cast<long>(n), want.end(), 0);
  }
  return want;
}

void CopyOnce(const Entry& e, uint32_t sourceSize, uint32_t destinationSize) {
  SCOPED_TRACE(std::string(e.name) + " from " + std::to_string(sourceSize) + " into " +
               std::to_string(destinationSize));
  Bytes s = Record(e, sourceSize, 0);
  Bytes d = Record(e, destinationSize, 0x80);
  const Bytes s0 = s, d0 = d;
  e.copy(s.data(), d.data());
  EXPECT_EQ(s, s0) << "the source changed";
  EXPECT_EQ(Get32(d, 0), destinationSize) << "the size word changed";
  const uint32_t reach = sourceSize == 0 || destinationSize == 0 ? 0 : std::min(sourceSize, destinationSize);
  const auto past = std::mismatch(d.begin() + std::max<uint32_t>(reach, 4), d.end(), d0.begin() + std::max<uint32_t>(reach, 4));
  EXPECT_TRUE(past.first == d.end()) << "byte " << (past.first - d.begin()) << " past the shorter size changed";
  for (const Field* f : {&e.first, &e.last}) {
    if (f->width == 0) continue;
    const Bytes now(d.begin() + f->at, d.begin() + f->at + f->width);
    if (reach >= (f->whole != 0 ? f->whole : f->at + f->width)) {
      EXPECT_EQ(now, Taken(*f, s)) << "the field at " << f->at << " was not copied";
    } else {
      EXPECT_EQ(now, Bytes(d0.begin() + f->at, d0.begin() + f->at + f->width))
          << "the field at " << f->at << " changed though a size does not reach it";
    }
  }
}

void CopyFamily(const copylist::Family& family) {
  for (size_t i = 0; i < family.count; ++i) {
    const Entry& e = family.entries[i];
    const uint32_t full = e.size;
    // Older: a size that ends where the last field begins.
    const uint32_t older = e.last.width != 0 ? e.last.at : full / 2;
    // And one that reaches the last field but not the whole record around it.
    const uint32_t inside = e.last.whole != 0 ? e.last.at + e.last.width : older;
    const uint32_t sizes[][2] = {{full, full},      {older, full}, {full, older}, {full + 64, full},
                                 {full, full + 64}, {8, full},     {0, full},     {full, 0},
                                 {inside, full},    {full, inside}};
    for (const auto& p : sizes) CopyOnce(e, p[0], p[1]);
    // Null records: nothing happens.
    Bytes d = Record(e, full, 0x80);
    const Bytes d0 = d;
    e.copy(nullptr, d.data());
    EXPECT_EQ(d, d0) << e.name;
    Bytes s = Record(e, full, 0);
    e.copy(s.data(), nullptr);
  }
}

// The list's sizes and offsets are the records' descriptions; the compiled
// records must agree with them, field by field.
TEST(VersionedCopies, EveryRecordKeepsItsFieldsWhereItsDescriptionPutsThem) {
  for (size_t i = 0; i < copylist::kFamilyCount; ++i) {
    const copylist::Family& family = copylist::kFamilies[i];
    for (size_t k = 0; k < family.count; ++k) {
      const Entry& e = family.entries[k];
      SCOPED_TRACE(e.name);
      EXPECT_EQ(e.codeSize, e.size) << "record size";
      for (const Field* f : {&e.first, &e.last}) {
        if (f->width == 0) continue;
        EXPECT_EQ(f->codeAt, f->at) << "field offset";
        EXPECT_EQ(f->codeWhole, f->whole) << "end of the nested record around the field at " << f->at;
      }
      for (const copylist::Pin& p : e.pins) {
        if (p.value == 0) continue;
        EXPECT_EQ(p.codeAt, p.at) << "nested record offset";
        EXPECT_EQ(p.codeValue, p.value) << "nested record size at " << p.at;
      }
      if (e.array.elementSize != 0) {
        EXPECT_EQ(e.array.codePointerAt, e.array.pointerAt) << "array pointer";
        EXPECT_EQ(e.array.codeCapacityAt, e.array.capacityAt) << "array capacity";
        EXPECT_EQ(e.array.codeCountAt, e.array.countAt) << "array count";
        EXPECT_EQ(e.array.codeElementSize, e.array.elementSize) << "array element";
      }
    }
  }
}

TEST(VersionedCopies, EveryFamilyCopiesWhatBothSizesReach) {
  for (size_t i = 0; i < copylist::kFamilyCount; ++i) {
    SCOPED_TRACE(copylist::kFamilies[i].name);
    CopyFamily(copylist::kFamilies[i]);
  }
}

// The split screen's arrays behind a pointer: as many elements as the smaller
// capacity holds, into the destination's own array.
TEST(VersionedCopies, SplitArraysTakeTheSmallerCapacity) {
  int32_t from[3] = {7, 8, 9};
  SplitAudioOutput s{sizeof s, 2, 4, from, 3, 1};
  struct Case {
    int32_t capacity;
    bool array;
    int32_t count;
  } cases[] = {{2, true, 2}, {5, true, 3}, {5, false, 0}, {0, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capacity);
    int32_t to[5] = {-1, -1, -1, -1, -1};
    SplitAudioOutput d{sizeof d, 0, 0, c.array ? to : nullptr, c.capacity, 99};
    SizedCopySplitAudioOutput(&s, &d);
    EXPECT_EQ(d.mode, 2);
    EXPECT_EQ(d.window, 4);
    EXPECT_EQ(d.count, c.count);
    EXPECT_EQ(d.windows, c.array ? to : nullptr);  // the destination keeps its own array
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(to[i], i < c.count ? from[i] : -1) << i;
  }
  // A destination too short for the array's fields keeps them.
  int32_t to[2] = {-1, -1};
  SplitAudioOutput d{static_cast<uint32_t>(offsetof(SplitAudioOutput, windows)), 0, 0, to, 2, 99};
  SizedCopySplitAudioOutput(&s, &d);
  EXPECT_EQ(d.count, 99);
  EXPECT_EQ(to[0], -1);
}

// The video wall's: the source's count, as far as the destination's capacity
// goes.
TEST(VersionedCopies, WallArraysTakeTheSourcesCount) {
  WallWindowInfoEntry from[5] = {};
  for (int32_t i = 0; i < 5; ++i) from[i].state = i + 1;
  WallWindowInfoOut s{sizeof s, 5, from, 3};
  for (int32_t capacity : {2, 8}) {
    SCOPED_TRACE(capacity);
    WallWindowInfoEntry to[8] = {};
    WallWindowInfoOut d{sizeof d, capacity, to, 0};
    SizedCopyWallWindowInfoOut(&s, &d);
    const int32_t n = std::min(capacity, 3);
    EXPECT_EQ(d.count, n);
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(to[i].state, i < n ? i + 1 : 0) << i;
  }
}

}  // namespace
