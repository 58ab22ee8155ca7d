// What every event parse function shares: the helpers of the event payload
// conventions, and the small readers that the parse functions repeat.
//
// Conventions (each parse function's file only states what differs):
//  - A parse function takes the event's "Data" object, the record, and then,
//    as far as it needs them, the reply's EventGroupInfo, the
//    EventCommonHeader, the EventTransferInfo, the image size, the snapshot
//    flag mask and the action (by pointer). It returns true, or false for a
//    null record, unless its header says otherwise.
//  - Records arrive zero-filled from the allocator (AllocZeroed); a parse
//    function that "zeroes its record" clears only what the caller may have
//    written, never a large scratch record copied over the output.
//  - JSON is read through LenientJson.h: a member is present when it exists
//    and is not null; numbers of the wrong kind read 0; a text of the wrong
//    kind leaves its field empty. Nothing here throws.
//  - Lists are cut to the record's maximum and the count holds what was
//    stored. Counts that size heap arrays are clamped (the record's sibling
//    limit, else kEventHeapListLimit) and a failed array leaves count 0.
//  - Heap buffers of a record belong to it; ReleaseEventRecord frees them by
//    the event code through the release registered beside the record
//    (EventRelease.h).
#pragma once

#include <json/json.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "Utils/HeapBlock.h"
#include "protocol/EventObject.h"
#include "protocol/EventReadRules.h"
#include "protocol/ImageInfo.h"
#include "protocol/LenientJson.h"
#include "protocol/PointArrays.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/EventFrame.h"

// A heap list sized by a device count without a limit of its own.
constexpr uint32_t kEventHeapListLimit = 1024;

// The 81-name analysis class table and the X-ray item table.
constexpr int kEventClassCount = 81;
constexpr int kXRayObjectTypeCount = 42;
extern const char* const kEventClassNames[kEventClassCount];
// The secondary class table (85 names) of the records that say so; it differs
// in order and content from the first and is never mixed with it.
constexpr int kEventClassSecondaryCount = 85;
extern const char* const kEventClassSecondaryNames[kEventClassSecondaryCount];

// "Blue" 0x0000FF00 ... "Gray" 0x80808000 (0xRRGGBBAA, exact, case matters).
// Null or empty text: 0, nothing written. A colour name: value, found = 1,
// 1. Any other text: 1, nothing written.
int ColorFromName(uint32_t* value, const char* text, uint8_t* found);
// Not null: index = position of the text in the class table (0 unknown);
// null leaves index as it is.
void EventClassFromJson(const Json::Value& value, int32_t* index);
int32_t EventClassIndex(const Json::Value& value);  // 0 for null as well
// Position in the secondary table (exact), 0 when unknown or absent.
int32_t EventClassSecondaryIndex(const Json::Value& value);
int32_t XRayObjectTypeFromJson(const Json::Value& value);
// Image-type table of EventImageEntry (exact, 0 unknown).
int32_t EventImageTypeFromText(const Json::Value& value);

// The six members of an image reference, each only when present.
inline void ParseImageInfo(const Json::Value& image, ImagePathInfo* info) { ParseImageWithPath(image, info); }

// count = 0; then every element among the first n that is present and has at
// least two members gives the next point (packed). False for null outputs.
bool ParseShortPointList(const Json::Value& array, uint32_t n, Point16* points, int32_t* count);
// As above, but each valid element keeps the slot of its position; the count
// is the number of valid points. Nothing for an absent or empty member.
void ParsePointsByPosition(const Json::Value& array, uint32_t n, Point16* points, int32_t* count);
// count = min(n, array size), entry i from element i. Null output or n < 0:
// "Parameters invalid", nothing filled.
void ParseImageList(const Json::Value& array, EventImageEntry* entries, int32_t n, int32_t* count);

// POS item entry (320 bytes; ParsePosItem fills the first 64).
struct PosItem {
  char szName[32];
  double dbPrice;
  double dbQuantity;
  double dbAmount;
  char szUnit[8];
  uint8_t reserved[256];
};
static_assert(sizeof(PosItem) == 320 && offsetof(PosItem, szUnit) == 56, "PosItem layout");
int ParsePosItem(const Json::Value& item, PosItem* entry);  // true

// Front and back plate of a vehicle (72 bytes).
struct PlatePair {
  char szFrontPlateNumber[32];
  int32_t emFrontPlateColor;
  char szBackPlateNumber[32];
  int32_t emBackPlateColor;
};
static_assert(sizeof(PlatePair) == 72 && offsetof(PlatePair, emBackPlateColor) == 68, "PlatePair layout");
// Each member only when present; a colour that names no plate colour is 0.
void ParsePlatePair(const Json::Value& object, PlatePair* pair);

// The first 308 bytes of a livestock object entry.
struct BreedObject {
  uint32_t nObjectID;
  int32_t emCategory;  // "Pig" 1, else 0
  Rect stuBoundingBox;
  uint32_t nObjectWeight;
  ImagePathInfo stuImage;  // "ImageData"
};
static_assert(sizeof(BreedObject) == 308, "BreedObject layout");
void ParseBreedObject(const Json::Value& object, BreedObject* entry);

// The value as int32 when it is an integer number within lo..hi, else def.
inline int32_t ReadIntInRange(const Json::Value& value, int32_t lo, int32_t hi, int32_t def) {
  return tamblix::IntInRange(value, lo, hi, def);
}

// Frees the three address texts of a vehicle record.
inline void ReleaseEventBuffers(TrafficCar* car) { ReleaseTrafficCar(car); }

// Header fields from Data ("Name", "PTS", "EventID", "UTC", "UTCMS"), each
// when present; the channel and other bytes are left as they are.
void ParseEventHeaderFromData(const Json::Value& data, EventCommonHeader* header);

// List entries and records of the event-list parser.
EventListEntry* NewEventListEntry(int32_t code);
void DeleteEventListEntry(EventListEntry* entry);
// A zeroed record of `size` bytes whose first 184 bytes are the header. On
// failure the entry is deleted (when not null) and null is returned.
void* AllocEventRecordWithHeader(EventListEntry* entry, const EventCommonHeader* header, size_t size);

namespace evk {  // the readers parse functions repeat

using tamblix::JsonMember;
using tamblix::Present;

inline int32_t Int(const Json::Value& v) { return tamblix::LenientInt(v); }
inline uint32_t UInt(const Json::Value& v) { return tamblix::LenientUInt(v); }
inline double Real(const Json::Value& v) { return tamblix::LenientDouble(v); }
inline bool Has(const Json::Value& v, const char* name) { return Present(JsonMember(v, name)); }
// An integer number in the JSON text (not a real, not a Boolean).
inline bool IsIntegral(const Json::Value& v) { return tamblix::IsInteger(v); }
// "GroupID" and the like: unsigned for an unsigned number, signed otherwise.
uint32_t UIntOrInt(const Json::Value& v);
// 1 or 0 as a BOOL field holds a Boolean member.
inline int32_t Bool01(const Json::Value& v) { return tamblix::JsonBool01(v); }

// Texts (ANSI): the member's text into the field (cleared first); a member of
// another kind leaves it empty. *IfPresent leaves the field alone when absent.
template <size_t N>
void Text(const Json::Value& obj, const char* name, char (&field)[N]) {
  GetJsonString(JsonMember(obj, name), field, static_cast<int>(N), true);
}
template <size_t N>
void TextIfPresent(const Json::Value& obj, const char* name, char (&field)[N]) {
  tamblix::TextIfPresent(obj, name, field);
}
// The first N - 1 characters of a C text.
void CopyText(char* field, size_t size, const char* text);
template <size_t N>
void CopyText(char (&field)[N], const char* text) {
  CopyText(field, N, text);
}

// Numbers when present.
template <typename T>
void IntIfPresent(const Json::Value& obj, const char* name, T& field) {
  const Json::Value& v = JsonMember(obj, name);
  if (Present(v)) field = static_cast<T>(Int(v));
}
template <typename T>
void UIntIfPresent(const Json::Value& obj, const char* name, T& field) {
  const Json::Value& v = JsonMember(obj, name);
  if (Present(v)) field = static_cast<T>(UInt(v));
}
template <typename T>
void RealIfPresent(const Json::Value& obj, const char* name, T& field) {
  const Json::Value& v = JsonMember(obj, name);
  if (Present(v)) field = static_cast<T>(Real(v));
}

// Case-insensitive position of the value's text among the names; -1 none.
int IndexNoCase(const Json::Value& v, const char* const* names, int count);
template <size_t N>
int IndexNoCase(const Json::Value& v, const char* const (&names)[N]) {
  return IndexNoCase(v, names, static_cast<int>(N));
}
// Exact position of the value's text in the table; 0 when not found.
using tamblix::TextIndex;

// "Pulse" 0, "Start" 1, "Stop" 2 (case-insensitive); -1 for other texts.
int ActionFromText(const Json::Value& v);

// The reply's group keys into `group`: "GroupID" (unsigned or signed by its
// kind), "CountInGroup" and "IndexInGroup" (low byte). `ifPresent` keeps a
// key's old value when it is absent; otherwise an absent key writes 0.
void ReadGroupKeys(const Json::Value& data, EventGroupInfo* group, bool ifPresent);
// All three keys read unsigned, absent ones as 0.
void ReadGroupKeysUnsigned(const Json::Value& data, EventGroupInfo* group);
// A fresh group of the three keys (asInt, absent 0), other bytes zero.
EventGroupInfo GroupFromKeys(const Json::Value& data);

// "SourceIndex" (-1 when absent), "Count" (when integral, else 0).
int32_t SourceIndexOf(const Json::Value& data);
uint32_t EventCountOf(const Json::Value& data);

// The reply's images: the held form (32 entries in the record) and the heap
// form (count entries; a failed array leaves count 0 and a null pointer).
void CopyReplyImages(const EventTransferInfo* info, EventImageEntry (&entries)[kEventReplyImages], int32_t* count);
// `noneGivesNull`: a reply without images gives a null list (the records
// whose readers take null as no images) instead of an empty block.
void AllocReplyImages(const EventTransferInfo* info, EventImageEntry** entries, int32_t* count,
                      bool noneGivesNull = false);

// A heap array of a device-sized list: count = min(elements, limit); the
// array holds count zeroed records. A failed array leaves count 0, null.
template <typename T>
T* AllocList(const Json::Value& list, uint32_t limit, int32_t* count) {
  uint32_t n = tamblix::ClampCount(tamblix::ElementCount(list), limit);
  T* array = n == 0 ? nullptr : tamblix::AllocRecords<T>(n);
  *count = array == nullptr ? 0 : static_cast<int32_t>(n);
  return array;
}

// "Position" (elements 0..2, when present) and the four fields of view
// (each when present).
template <typename R>
void PositionAndViews(const Json::Value& data, R* r) {
  const Json::Value& position = JsonMember(data, "Position");
  if (Present(position))
    for (unsigned i = 0; i < 3; ++i) r->nPosition[i] = Int(tamblix::JsonItem(position, i));
  UIntIfPresent(data, "VisibleHFOV", r->nVisibleHFOV);
  UIntIfPresent(data, "VisibleVFOV", r->nVisibleVFOV);
  UIntIfPresent(data, "CurChannelHFOV", r->nCurChannelHFOV);
  UIntIfPresent(data, "CurChannelVFOV", r->nCurChannelVFOV);
}

// Releases of owned sub-records in arrays: count read as stored, clamped to
// [0, max].
void ReleaseObjects(EventObject* objects, int32_t count, int32_t max);
void ReleaseObjectsSized(EventObjectSized* objects, int32_t count, int32_t max);
void ReleaseObjectsEx(EventObjectEx* objects, int32_t count, int32_t max);

}  // namespace evk
