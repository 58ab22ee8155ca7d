// The event list's fillers of the line and region rules. Where a behaviour
// parser lays out the record (cross line and region, left, wander, move,
// rioter, parking) the frame prepares it (header, group, the reply's images)
// and adds the entry's values around the parser's work; the other records
// (stay, paste, preservation, tail, spark, running, retrograde, in-region,
// taken away) are filled here.
#include "Utils/HeapBlock.h"
#include "protocol/EnumText.h"
#include "protocol/EventAttributes.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/LineRegionEvents.h"
#include "protocol/ImageInfo.h"
#include "protocol/events/CrossLineEvents.h"
#include "protocol/events/CrossRegionEvents.h"
#include "protocol/events/EventList.h"
#include "protocol/events/FramedEvent.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/ObjectBehaviourEvents.h"
#include "protocol/events/ReqRealPicture.h"

using namespace evk;

namespace {

// The code an entry gets when its line crossing is stored as the extended record; plain crossings
// keep their own code.
constexpr int32_t kCrossLineExCode = 337;

// Gives 0 without a transfer, so fillers can call it unchecked. The cast keeps the low byte: 257
// becomes 1.
uint8_t Repeat(const EventFrameValues& v) {
  return v.transfer == nullptr ? 0 : static_cast<uint8_t>(v.transfer->nRepeat);
}

// The entry's own values, where a record keeps them under these names.
template <typename R>
void EntryValues(R* r, const EventFrameValues& v) {
  // The template compiles only for records that have all six members. Paste, spark and in-region
  // records lack the source fields, so their fillers assign the remaining values by hand.
  r->bEventAction = v.action;
  r->byRepeat = Repeat(v);
  r->dwSnapFlags = v.snapFlags;
  r->nSourceIndex = v.sourceIndex;
  CopyText(r->szSourceDevice, v.sourceDevice);
  r->nCount = v.count;
}

// Fills the extended crossing record. Every failure returns false without adding an event, and the
// record is freed on the path where it had already been allocated.
bool FillCrossLineEx(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  // The entry's code has to name the extended type before AddEvent receives the entry, since code
  // and record type must agree.
  entry->nEventCode = kCrossLineExCode;
  auto* r = tamblix::AllocRecord<DEV_EVENT_CROSSLINE_EX_INFO>();
  if (r == nullptr) return false;
  // This record states its own size, unlike the plain one filled below.
  r->dwSize = sizeof *r;
  r->byRepeat = Repeat(v);
  r->dwSnapFlags = v.snapFlags;
  r->stuGroupInfo = *v.group;
  if (!ParseCrossLineDetectionExInfo(*v.data, v.action, v.sourceIndex, v.count, v.sourceDevice, &v.header, r)) {
    // The inner heap data goes first, then the block: after FreeBlock the pointers in the record
    // could no longer be reached.
    ReleaseCrossLineExInfo(r);
    tamblix::FreeBlock(r);
    return false;
  }
  // Done only once the parse has succeeded, so the failure path above has no image block to deal
  // with.
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  // After this call the filler no longer frees r; the release registered for the event code is the
  // counterpart.
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// A line crossed by objects, or by a person, takes the extended record under
// its own code; a single object the plain one.
bool FillCrossLine(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  const Json::Value& object = JsonMember(*v.data, "Object");
  // "Objects" decides on its own, even when "Object" is also sent. "Person" is looked up only
  // after "Object" proved to be present.
  if (Present(JsonMember(*v.data, "Objects")) || (Present(object) && Present(JsonMember(object, "Person"))))
    return FillCrossLineEx(reply, entry, v);
  auto* r = tamblix::AllocRecord<DEV_EVENT_CROSSLINE_INFO>();
  if (r == nullptr) return false;
  // No step after this can fail, so the images can be attached before the parse, unlike in
  // FillCrossLineEx.
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  r->stuGroupInfo = *v.group;
  r->byRepeat = Repeat(v);
  r->dwSnapFlags = v.snapFlags;
  ParseCrossLineDetectionInfo(*v.data, v.action, v.sourceIndex, v.count, v.sourceDevice, &v.header, r);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// People staying in a region: filled here in full.
bool FillStay(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  // The opening steps match Begin with regroup false: the list's group is copied as it stands, not
  // updated from this event's keys.
  auto* r = tamblix::AllocRecord<DEV_EVENT_STAY_INFO>();
  if (r == nullptr) return false;
  const Json::Value& data = *v.data;
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  const Json::Value& object = JsonMember(data, "Object");
  if (Present(object)) ParseEventObject(object, &r->stuObject);
  const Json::Value& objects = JsonMember(data, "Objects");
  if (Present(objects)) {
    // 32 is the limit for this record's objects; further ones are not read, and nObjectNum gets
    // the limited number.
    uint32_t n = tamblix::ClampCount(tamblix::ElementCount(objects), 32);
    for (uint32_t i = 0; i < n; ++i) ParseEventObject(tamblix::ElementAt(objects, i), &r->stuObjects[i]);
    r->nObjectNum = static_cast<int32_t>(n);
  }
  ParseShortPointList(JsonMember(data, "DetectRegion"), kEventPoints, r->stuDetectRegion, &r->nDetectRegionNum);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nAreaID = UInt(JsonMember(data, "AreaID"));
  const Json::Value& compliant = JsonMember(data, "IsCompliant");
  // Written only when sent, so an absent member leaves the value from the allocation and is not
  // read as an answer of its own.
  if (Present(compliant)) r->bIsCompliant = Bool01(compliant);
  const Json::Value& position = JsonMember(data, "Position");
  // Always asks for three coordinates, by index, whatever the length of the list.
  if (Present(position))
    for (unsigned i = 0; i < 3; ++i) r->nPosition[i] = Int(tamblix::JsonItem(position, i));
  UIntIfPresent(data, "CurChannelHFOV", r->nCurChannelHFOV);
  UIntIfPresent(data, "CurChannelVFOV", r->nCurChannelVFOV);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageSegmentOpt(scene, &r->stuSceneImage);
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  // The entry's values come from the frame and not from the JSON, so they go in after the parse
  // and nothing read from "Data" can replace them.
  EntryValues(r, v);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// Header, group and "Object" of the records filled here. The grouping keys
// of running, retrograde, in-region and taken-away events update the list's
// group first.
template <typename R>
R* Begin(EventFrameValues& v, bool regroup) {
  // Returns null when the allocation fails, which callers have to check before using the record.
  // Otherwise the caller holds the record until it hands it to AddEvent.
  auto* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return nullptr;
  // Has to run before the copy into stuGroupInfo, or the record would carry the group as it was
  // before this event. v.group is a pointer to shared state, so the update also outlasts this
  // record.
  if (regroup) ReadGroupKeys(*v.data, v.group, true);
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  return r;
}

// Without an "Object" the member stays as allocated. The release functions run ReleaseEventObject
// on it all the same, so a fresh record has to be in a state that can be released.
void ObjectOf(const Json::Value& data, EventObject* object) {
  const Json::Value& value = JsonMember(data, "Object");
  if (Present(value)) ParseEventObject(value, object);
}

// The limit is fixed at kEventPoints and not taken from the array, so points must refer to an
// array of at least that length.
void Points(const Json::Value& data, const char* name, Point16* points, int32_t* count) {
  ParseShortPointList(JsonMember(data, name), kEventPoints, points, count);
}

// Uses the short opening, then reads the paste fields. It cannot call EntryValues, as the record
// has no source index or device.
bool FillPaste(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = Begin<DEV_EVENT_PASTE_DETECTION_INFO>(v, false);
  if (r == nullptr) return false;
  const Json::Value& data = *v.data;
  ObjectOf(data, &r->stuObject);
  Points(data, "DetectRegion", r->stuDetectRegion, &r->nDetectRegionNum);
  static const char* const kSpecial[] = {"", "Highlight", "RegularBlink", "IrregularBlink"};
  // The stored number is the position in kSpecial: "RegularBlink" gives 2. The empty first text
  // reserves 0 for no special region.
  r->emSpecialRegion = EnumIndexFromJson(JsonMember(data, "SpecialRegion"), kSpecial, true);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->byRepeat = Repeat(v);
  r->dwSnapFlags = v.snapFlags;
  r->bEventAction = v.action;
  r->nCount = v.count;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// Takes both the single "Object" and the list "Objects", which go to separate members and are both
// released later.
bool FillPreservation(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = Begin<DEV_EVENT_PRESERVATION_INFO>(v, false);
  if (r == nullptr) return false;
  const Json::Value& data = *v.data;
  ObjectOf(data, &r->stuObject);
  Points(data, "DetectRegion", r->stuDetectRegion, &r->nDetectRegionNum);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  EntryValues(r, v);
  // Of the scene image only its index in the data is kept; the record has no field for an offset
  // or length.
  r->nSceneImageIndex = UInt(JsonMember(JsonMember(data, "SceneImage"), "IndexInData"));
  const Json::Value& objects = JsonMember(data, "Objects");
  if (Present(objects)) {
    uint32_t n = tamblix::ClampCount(tamblix::ElementCount(objects), 128);
    // The same limit of 128 appears in ReleasePreservation; the two have to change together with
    // the array.
    r->nObjectNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) ParseEventObjectEx(tamblix::ElementAt(objects, i), &r->stuObjects[i]);
  }
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// All that this record keeps from the JSON is the object, the region and the class; EntryValues
// supplies the rest of the shared head.
bool FillTail(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = Begin<DEV_EVENT_TAIL_DETECTION_INFO>(v, false);
  if (r == nullptr) return false;
  ObjectOf(*v.data, &r->stuObject);
  Points(*v.data, "DetectRegion", r->stuDetectRegion, &r->nDetectRegionNum);
  EventClassFromJson(JsonMember(*v.data, "Class"), &r->emClass);
  EntryValues(r, v);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// Only "Object" is read from the JSON. The other fields are the header, the group and the entry's
// values.
bool FillElectroSpark(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = Begin<DEV_EVENT_ELECTRO_SPARK_DETECTION_INFO>(v, false);
  if (r == nullptr) return false;
  ObjectOf(*v.data, &r->stuObject);
  r->byRepeat = Repeat(v);
  r->dwSnapFlags = v.snapFlags;
  r->bEventAction = v.action;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillRun(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  // true lets this event's grouping keys update the list's group before it is copied.
  auto* r = Begin<DEV_EVENT_RUN_DETECTION_INFO>(v, true);
  if (r == nullptr) return false;
  const Json::Value& data = *v.data;
  ObjectOf(data, &r->stuObject);
  r->dSpeed = Real(JsonMember(data, "Speed"));
  r->dTriggerSpeed = Real(JsonMember(data, "TriggerSpeed"));
  static const char* const kRunTypes[] = {"FastRun", "AbruptSpeedup", "AbruptSlowdown"};
  int runType = IndexNoCase(JsonMember(data, "Type"), kRunTypes);
  // Results of 0 or below write nothing, which keeps a negative index from being cast to a large
  // byte value. "AbruptSlowdown" stores 2.
  if (runType > 0) r->byRunType = static_cast<uint8_t>(runType);
  Points(data, "Track", r->stuTrack, &r->nTrackNum);
  Points(data, "DetectRegion", r->stuDetectRegion, &r->nDetectRegionNum);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  // Puts the images in a heap block owned by the record, which is why code 274 is registered with
  // ReleaseObjectAndImages.
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  EntryValues(r, v);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// Works like FillRun, with a direction list in place of the speeds and run type. Its images are on
// the heap too and need the same kind of release.
bool FillRetrograde(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = Begin<DEV_EVENT_RETROGRADE_DETECTION_INFO>(v, true);
  if (r == nullptr) return false;
  const Json::Value& data = *v.data;
  ObjectOf(data, &r->stuObject);
  Points(data, "Track", r->stuTrack, &r->nTrackNum);
  Points(data, "Direction", r->stuDirection, &r->nDirectionNum);
  Points(data, "DetectRegion", r->stuDetectRegion, &r->nDetectRegionNum);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  EntryValues(r, v);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillInRegion(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = Begin<DEV_EVENT_IN_REGION_DETECTION_INFO>(v, true);
  if (r == nullptr) return false;
  const Json::Value& data = *v.data;
  const Json::Value& objects = JsonMember(data, "Objects");
  if (Present(objects)) {
    uint32_t n = tamblix::ClampCount(tamblix::ElementCount(objects), 16);
    for (uint32_t i = 0; i < n; ++i) {
      // The count is raised before each parse, so it covers the object being filled at any moment
      // and ends at the number read, at most 16.
      r->nObjectNum = static_cast<int32_t>(i + 1);
      ParseEventObject(tamblix::ElementAt(objects, i), &r->stuObjects[i]);
    }
  }
  // As for the wander record: each track keeps its position and the count
  // reaches the last filled one, so a reader that walks nTrackNum tracks sees
  // every track that was sent.
  const Json::Value& tracks = JsonMember(data, "Tracks");
  uint32_t n = tamblix::ClampCount(tamblix::ElementCount(tracks), kEventTracks);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& track = tamblix::ElementAt(tracks, i);
    // With three tracks of which the second is not present, nTrackNum goes to 1, stays there, then
    // becomes 3, and stuTracks[1] is left unfilled. If the last one is absent instead, the count
    // ends at 2.
    if (!Present(track)) continue;
    r->nTrackNum = static_cast<int32_t>(i) + 1;
    ParseShortPointList(track, kEventPoints, r->stuTracks[i].stuPoints, &r->stuTracks[i].nPointNum);
  }
  Points(data, "DetectRegion", r->stuDetectRegion, &r->nDetectRegionNum);
  // Set by hand because this record has no source index, source device or count for EntryValues to
  // fill.
  r->byRepeat = Repeat(v);
  r->dwSnapFlags = v.snapFlags;
  r->bEventAction = v.action;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillTakenAway(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = Begin<DEV_EVENT_TAKEN_AWAY_DETECTION_INFO>(v, true);
  if (r == nullptr) return false;
  const Json::Value& data = *v.data;
  ObjectOf(data, &r->stuObject);
  Points(data, "DetectRegion", r->stuDetectRegion, &r->nDetectRegionNum);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  // The record's field has 16 bits, so the cast makes the narrowing of the JSON integer explicit.
  r->nPresetID = static_cast<int16_t>(Int(JsonMember(data, "PresetID")));
  Text(data, "PresetName", r->szPresetName);
  EntryValues(r, v);
  // Copies into the array inside the record, in contrast to AllocReplyImages, so the release has
  // no image block to free.
  CopyReplyImages(v.transfer, r->stuImageInfo, &r->nImageInfoNum);
  const Json::Value& extension = JsonMember(data, "Extension");
  if (Present(extension)) ParseEventLongId(extension, r->szEventLongID);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// For records with one object and a heap image block. Instantiating it needs both stuObject and
// pstuImageInfo, so a record with in-place images does not compile with it.
template <typename R>
void ReleaseObjectAndImages(R* r) {
  ReleaseEventObject(&r->stuObject);
  tamblix::FreeAndClear(r->pstuImageInfo);
}
// For records whose single object is all they own on the heap, either because they have no images
// or because they hold them in place.
template <typename R>
void ReleaseObjectOnly(R* r) {
  ReleaseEventObject(&r->stuObject);
}
// Frees the single object as well as the list; nObjectNum must still be the value set by
// FillPreservation.
void ReleasePreservation(DEV_EVENT_PRESERVATION_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseObjectsEx(r->stuObjects, r->nObjectNum, 128);
}
// This record has only the list, so there is no single object to release.
void ReleaseInRegion(DEV_EVENT_IN_REGION_DETECTION_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, 16); }

// Each registration ties an event code to a record type and its cleanup. The type has to be the
// one that the filler of the same code allocates, as the cleanup reads its members.
TAMBLIX_EVENT_RELEASE(Paste, 4, DEV_EVENT_PASTE_DETECTION_INFO, ReleaseObjectOnly<DEV_EVENT_PASTE_DETECTION_INFO>);
TAMBLIX_EVENT_RELEASE(Preservation, 8, DEV_EVENT_PRESERVATION_INFO, ReleasePreservation);
TAMBLIX_EVENT_RELEASE(Tail, 10, DEV_EVENT_TAIL_DETECTION_INFO, ReleaseObjectOnly<DEV_EVENT_TAIL_DETECTION_INFO>);
TAMBLIX_EVENT_RELEASE(ElectroSpark, 272, DEV_EVENT_ELECTRO_SPARK_DETECTION_INFO,
                      ReleaseObjectOnly<DEV_EVENT_ELECTRO_SPARK_DETECTION_INFO>);
// Running and retrograde events need the variant that also frees the images; with
// ReleaseObjectOnly their image block would leak.
TAMBLIX_EVENT_RELEASE(Run, 274, DEV_EVENT_RUN_DETECTION_INFO, ReleaseObjectAndImages<DEV_EVENT_RUN_DETECTION_INFO>);
TAMBLIX_EVENT_RELEASE(Retrograde, 275, DEV_EVENT_RETROGRADE_DETECTION_INFO,
                      ReleaseObjectAndImages<DEV_EVENT_RETROGRADE_DETECTION_INFO>);
TAMBLIX_EVENT_RELEASE(InRegion, 276, DEV_EVENT_IN_REGION_DETECTION_INFO, ReleaseInRegion);
// The object is enough here although the record has images, because they are part of the record
// itself.
TAMBLIX_EVENT_RELEASE(TakenAway, 277, DEV_EVENT_TAKEN_AWAY_DETECTION_INFO,
                      ReleaseObjectOnly<DEV_EVENT_TAKEN_AWAY_DETECTION_INFO>);

// clang-format off
TAMBLIX_EVENT_FILLER(Paste, 4, FillPaste);
// The number must match the release registration above for the same record; a filler without its
// counterpart would leave the objects' heap texts unfreed.
TAMBLIX_EVENT_FILLER(Preservation, 8, FillPreservation);
TAMBLIX_EVENT_FILLER(Tail, 10, FillTail);
TAMBLIX_EVENT_FILLER(ElectroSpark, 272, FillElectroSpark);
TAMBLIX_EVENT_FILLER(Run, 274, FillRun);
TAMBLIX_EVENT_FILLER(Retrograde, 275, FillRetrograde);
TAMBLIX_EVENT_FILLER(InRegion, 276, FillInRegion);
TAMBLIX_EVENT_FILLER(TakenAway, 277, FillTakenAway);
// Registered under 2 only. Extended crossings also enter here, and the filler changes the entry to
// 337 itself.
TAMBLIX_EVENT_FILLER(CrossLine, 2, FillCrossLine);
// The code pieces set up the record, parse, then attach images. Statements within a piece are
// joined by semicolons, since a comma outside parentheses would split it into two macro arguments.
TAMBLIX_FRAMED_EVENT(3, DEV_EVENT_CROSSREGION_INFO, r->stuGroupInfo = *v.group; r->byRepeat = Repeat(v); r->dwSnapFlags = v.snapFlags, ParseCrossRegionInfo(*v.data, v.action, v.sourceIndex, v.count, v.sourceDevice, &v.header, r), AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum));  // "CrossRegionDetection"
// The parser gets only the data and the record, so header and group are set around it. The video
// path needs its own check because v.transfer may be null.
TAMBLIX_FRAMED_EVENT(5, DEV_EVENT_LEFT_DETECTION_INFO, r->stuHead = v.header; r->stuGroupInfo = *v.group, ParseLeftDetectionInfo(*v.data, r), CopyReplyImages(v.transfer, r->stuImageInfo, &r->nImageInfoNum); EntryValues(r, v); if (v.transfer != nullptr) CopyText(r->szVideoPath, v.transfer->szVideoPath));  // "LeftDetection"
// Has a full filler, as no separate parser lays out this record.
TAMBLIX_EVENT_FILLER(Stay, 6, FillStay);
TAMBLIX_FRAMED_EVENT(7, DEV_EVENT_WANDER_DETECTION_INFO, r->stuHead = v.header; r->stuGroupInfo = *v.group, ParseWanderDetectionInfo(*v.data, r), CopyReplyImages(v.transfer, r->stuImageInfo, &r->nImageInfoNum); EntryValues(r, v));  // "WanderDetection"
// The image block is attached in the first piece, before the parse, while the neighbouring events
// copy their images afterwards.
TAMBLIX_FRAMED_EVENT(9, DEV_EVENT_MOVE_DETECTION_INFO, r->stuHead = v.header; r->stuGroupInfo = *v.group; AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum), ParseMoveDetectionInfo(*v.data, r), EntryValues(r, v));  // "MoveDetection"
TAMBLIX_FRAMED_EVENT(11, DEV_EVENT_RIOTER_DETECTION_INFO, r->stuHead = v.header; r->stuGroupInfo = *v.group, ParseRioterDetectionInfo(*v.data, r), CopyReplyImages(v.transfer, r->stuImageInfo, &r->nImageInfoNum); EntryValues(r, v));  // "RioterDetection"
// The group copy has to be in place before the parse, because the parser receives a pointer to it
// and works on that copy.
TAMBLIX_FRAMED_EVENT(278, DEV_EVENT_PARKING_DETECTION_INFO, r->stuHead = v.header; r->stuGroupInfo = *v.group, ParseParkingDetectionInfo(*v.data, r, &r->stuGroupInfo), CopyReplyImages(v.transfer, r->stuImageInfo, &r->nImageInfoNum); EntryValues(r, v));  // "ParkingDetection"; The parser updates the record's own group copy, not the list's.
// clang-format on

}  // namespace
