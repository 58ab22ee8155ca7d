// Versioned copies of size-prefixed records.
//
// A size-prefixed record begins with a 32-bit dwSize: the size with which its
// owner built it. An older caller passes a shorter record, a newer one a
// longer one. A versioned copy moves the members that both records reach
// (offset + width <= dwSize on both sides) and leaves the others alone; it
// never writes a dwSize.
//
// A record's copy is described by a table of its members (SizedLayout), so a
// configuration family adds the copy of its own record like this:
//
//   const tamblix::SizedMember kRecordModeMembers[] = {
//       TAMBLIX_SIZED_SCALAR(4, 4), TAMBLIX_SIZED_SCALAR(8, 4), TAMBLIX_SIZED_SCALAR(12, 4)};
//   const tamblix::SizedLayout kRecordMode = TAMBLIX_SIZED_LAYOUT(16, kRecordModeMembers);
//   void SizedCopyRecordMode(const void* s, void* d) { tamblix::SizedCopy(kRecordMode, s, d); }
//
// Rules: a text member of the destination is cleared as far as the
// destination reaches into it and receives at most width - 1 characters when
// both records reach it whole. A nested record is copied when both records reach its end, by its own
// layout and its own dwSize values (each clamped to what the outer record
// holds). An array of nested records uses each side's element-0 dwSize as that
// side's stride: the stride is read only when the record reaches it, strides
// below 4 skip the array, the record must hold all elements at its stride, and
// each element's reach is clamped to its stride. A member after an array lies
// where that side's array ends (offset + count x stride; the array counts at
// its full size on a side whose stride is 0 or not reached), so an older
// caller's shorter elements move what follows them; nested records keep their
// full-layout places.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tamblix {

struct SizedLayout;

enum class SizedKind : uint8_t {
  Scalar,     // integer or real, copied whole
  Block,      // bytes handled as one piece
  Text,       // zero-terminated text of `width` bytes
  TextArray,  // `count` texts of `width` bytes, cleared like a text, filled all or nothing
  Nested,     // a size-prefixed record of `layout`
  // The same, copied once both records reach past its size word: its own
  // dwSize values (clamped to what each outer record holds) bound the copy.
  NestedBySize,
  Array,      // `count` size-prefixed records of `layout`
};

struct SizedMember {
  SizedKind kind;
  uint32_t offset;
  uint32_t width;  // bytes of one item (Nested/Array: the element's full size)
  uint32_t count;  // TextArray and Array
  const SizedLayout* layout;
};

struct SizedLayout {
  uint32_t fullSize;
  const SizedMember* members;
  size_t memberCount;
};

// The generic copy of two size-prefixed records: min(sizes) - 4 bytes behind
// dwSize; the destination's dwSize stays. False (and logged) when either
// dwSize is below 4. Both pointers must be valid.
bool ParamConvert(const void* source, void* destination);
// Copies what both records reach, reading each side's dwSize.
void SizedCopy(const SizedLayout& layout, const void* source, void* destination);
// The same with the reach of each side given (at most the bytes each holds).
void SizedCopyReach(const SizedLayout& layout, const unsigned char* source, uint32_t sourceReach,
                    unsigned char* destination, uint32_t destinationReach);

// Whether a record can stand in for a full working record, so a converter may
// fill or read it where it lies instead of through a copy: its own dwSize and
// those of all its nested records are their full sizes, and its members and
// size fields leave no byte between them (which a copy would not touch).
bool SizedHoldsFullRecord(const SizedLayout& layout, const unsigned char* record);
// Whether every text member ends within width - 1 bytes (the part a copy
// moves), so reading it where it lies reads what a copy would hold.
bool SizedTextsEnded(const SizedLayout& layout, const unsigned char* record);
// Sets the record's dwSize and those of all its nested records to their full
// sizes, as a working full record holds them.
void SizedSetFullSizes(const SizedLayout& layout, unsigned char* record);
// Clears every text member from its first zero on (or from width - 1): after
// a full record was filled where it lies, its texts are then what a copy of
// the filled record into it would hold.
void SizedTidyTexts(const SizedLayout& layout, unsigned char* record);

}  // namespace tamblix

#define TAMBLIX_SIZED_SCALAR(offset, width) \
  ::tamblix::SizedMember { ::tamblix::SizedKind::Scalar, offset, width, 1, nullptr }
#define TAMBLIX_SIZED_BLOCK(offset, width) \
  ::tamblix::SizedMember { ::tamblix::SizedKind::Block, offset, width, 1, nullptr }
#define TAMBLIX_SIZED_TEXT(offset, width) \
  ::tamblix::SizedMember { ::tamblix::SizedKind::Text, offset, width, 1, nullptr }
#define TAMBLIX_SIZED_TEXTS(offset, width, count) \
  ::tamblix::SizedMember { ::tamblix::SizedKind::TextArray, offset, width, count, nullptr }
#define TAMBLIX_SIZED_NESTED(offset, layout) \
  ::tamblix::SizedMember { ::tamblix::SizedKind::Nested, offset, (layout).fullSize, 1, &(layout) }
#define TAMBLIX_SIZED_NESTED_BY_SIZE(offset, layout) \
  ::tamblix::SizedMember { ::tamblix::SizedKind::NestedBySize, offset, (layout).fullSize, 1, &(layout) }
#define TAMBLIX_SIZED_ARRAY(offset, count, layout) \
  ::tamblix::SizedMember { ::tamblix::SizedKind::Array, offset, (layout).fullSize, count, &(layout) }
#define TAMBLIX_SIZED_LAYOUT(fullSize, members) \
  ::tamblix::SizedLayout { fullSize, members, sizeof(members) / sizeof((members)[0]) }

// The versioned copies of the core's records (source, destination).
void SizedCopyChannelTitle(const void* source, void* destination);
void SizedCopyRecordMode(const void* source, void* destination);
void SizedCopyVideoOut(const void* source, void* destination);
void SizedCopyTimeSection(const void* source, void* destination);
void SizedCopyRemoteChannel(const void* source, void* destination);
void SizedCopyDisplaySourceItem(const void* source, void* destination);
void SizedCopyDisplaySource(const void* source, void* destination);
void SizedCopyRaid(const void* source, void* destination);
void SizedCopyRecordSource(const void* source, void* destination);
void SizedCopyTripleGroupItem(const void* source, void* destination);
void SizedCopyTripleGroup(const void* source, void* destination);
void SizedCopyVideoColorItem(const void* source, void* destination);
void SizedCopyVideoColor(const void* source, void* destination);
void SizedCopyColor(const void* source, void* destination);
void SizedCopyRect(const void* source, void* destination);
void SizedCopyPoint(const void* source, void* destination);
void SizedCopySize(const void* source, void* destination);
void SizedCopyLocalesDstPoint(const void* source, void* destination);
void SizedCopyLanguage(const void* source, void* destination);
void SizedCopyAccessFilter(const void* source, void* destination);
void SizedCopyAutoMaintain(const void* source, void* destination);
void SizedCopyVideoOutputComposite(const void* source, void* destination);
void SizedCopyEventHandlerLinkItem(const void* source, void* destination);
void SizedCopyIntelliTrackSingleScene(const void* source, void* destination);
void SizedCopyIntelliTrackTourPoint(const void* source, void* destination);
void SizedCopyIntelliTrackMultiScene(const void* source, void* destination);
void SizedCopyIntelliTrackFullScene(const void* source, void* destination);
void SizedCopyIntelliTrackPositionLimit(const void* source, void* destination);
void SizedCopyMetaDataServer(const void* source, void* destination);
void SizedCopyMasterSlaveTrackerChannels(const void* source, void* destination);
void SizedCopyMasterSlaveTrackerCaps(const void* source, void* destination);
void SizedCopyMonitorCollectionSplit(const void* source, void* destination);
void SizedCopyVideoWidgetItem(const void* source, void* destination);
void SizedCopyVideoWidgetChannelTitle(const void* source, void* destination);
void SizedCopyVideoWidgetTimeTitle(const void* source, void* destination);

// Other names the families use for two of these copies.
inline void SizedCopyDstPoint(const void* source, void* destination) {
  SizedCopyLocalesDstPoint(source, destination);
}
inline void SizedCopyMonitorCollectionEntry(const void* source, void* destination) {
  SizedCopyMonitorCollectionSplit(source, destination);
}

// Layouts of the records above, for families whose records nest them.
namespace tamblix::layouts {
extern const SizedLayout kTimeSection, kColor, kRect, kPoint, kSize, kDisplaySourceItem,
    kLocalesDstPoint, kEventHandlerLinkItem, kVideoWidgetItem, kIntelliTrackTourPoint,
    kIntelliTrackPositionLimit, kIntelliTrackSingleScene, kIntelliTrackMultiScene,
    kIntelliTrackFullScene;
}
