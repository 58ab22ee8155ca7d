/*
 * Fills the records of fire, smoke, fog, water, leakage and heat events from their JSON data and
 * registers how the owned parts are freed. Each parser gives up on a null record and then copies
 * its keys one after another; records with the same members share a template such as
 * FireAlarmCommon or WaterQuality. Keys read with an "IfPresent" helper leave the field as it was
 * when missing, so the records have to start zeroed. Object lists are cut to a fixed limit, and
 * the release functions near the end use the same limits.
 */
#include "protocol/events/FireSafetyEvents.h"

#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/TrafficEventKit.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

// Shared by the fog and water speed records. The position is the stored number, so "Real" is 1 and
// "Alarm" is 2.
const char* const kEventTypes[] = {"", "Real", "Alarm"};

// Header H with the name read from Data "Name".
template <typename R>
void HeadDataName(const Json::Value& data, R* r, const EventCommonHeader* header, int32_t action) {
  // The last argument turns off the header's name, as it does in Fog, because the next line stores
  // the one from the data.
  aek::HeadB(r, header, action, false);
  Text(data, "Name", r->szName);
}

// Shared body of the two fog entry points, which differ in where the name comes from. The result
// is false only for a null record; missing keys do not count as a failure.
bool Fog(const Json::Value& data, DEV_EVENT_FOG_DETECTION_INFO* r, EventGroupInfo* group,
         const EventCommonHeader* header, const EventAction* action, bool nameFromData) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action), !nameFromData);
  if (nameFromData) Text(data, "Name", r->szName);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  // The three group numbers go into the record first. The end of this function builds the group
  // from them, so they must be read before that point.
  traffic_kit::IntIfInteger(data, "GroupID", r->nGroupID);
  traffic_kit::IntIfInteger(data, "CountInGroup", r->nCountInGroup);
  traffic_kit::IntIfInteger(data, "IndexInGroup", r->nIndexInGroup);
  r->nPresetID = Int(JsonMember(data, "PresetID"));
  Text(data, "PresetName", r->szPresetName);
  r->emEventType = TextIndex(JsonMember(data, "EventType"), kEventTypes);
  const Json::Value& fog = JsonMember(data, "Fog");
  if (Present(fog)) {
    static const char* const kLevels[] = {"", "No", "Blue", "Yellow", "Orange", "Red"};
    r->emFogLevel = TextIndex(JsonMember(fog, "FogLevel"), kLevels);
  }
  // The reply's group follows this event's numbers, zero when it has none.
  EventGroupInfo local{};
  // With no group from the caller a zeroed local one stands in, so the lines below need no second
  // null check and the record's copy is filled either way.
  EventGroupInfo* g = group != nullptr ? group : &local;
  g->nGroupID = static_cast<uint32_t>(r->nGroupID);
  // These two are narrowed to eight bits for the group, while the record keeps its own wider
  // number: a count of 300 becomes 44 in the group.
  g->nCountInGroup = static_cast<uint8_t>(r->nCountInGroup);
  g->nIndexInGroup = static_cast<uint8_t>(r->nIndexInGroup);
  // Copied whole, so group fields that are not set here reach the record with the values the
  // caller's group already had.
  r->stuGroupInfo = *g;
  return true;
}

// The points of a region by position: an element that is not a pair leaves
// a zero point and is counted.
int32_t Region(const Json::Value& data, Point16* points) { return aek::PointsCounted(JsonMember(data, "DetectRegion"), points); }

// Common part of the two passage records. The callers have already ruled out a null record and add
// their own keys afterwards, such as "Level" or "PreAlarm".
template <typename R>
void FirePassageCommon(const Json::Value& data, R* r, const EventCommonHeader* header, EventAction action) {
  HeadDataName(data, r, header, action);
  aek::GroupIntsIfPresent(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  UIntIfPresent(data, "PresetID", r->nPresetID);
  // Depends on the line above: the preset name is taken only when the ID is not 0, so the ID must
  // be read first.
  if (r->nPresetID != 0) TextIfPresent(data, "PresetName", r->szPresetName);
  aek::ClassIfText(data, &r->emClass);
  IntIfPresent(data, "Count", r->nCount);
  const Json::Value& objects = JsonMember(data, "Objects");
  // The limit of 64 is repeated in ReleasePassage. The two must change together, or objects past
  // the smaller limit would not be released.
  if (objects.isArray()) r->nObjectNum = aek::ParseObjects(objects, r->stuObjects, 64);
  if (Has(data, "DetectRegion")) r->nDetectRegionNum = Region(data, r->stuDetectRegion);
}

// The fire and smoke alarm members shared by both records.
template <typename R>
void FireAlarmCommon(const Json::Value& data, R* r, const EventCommonHeader* header, EventAction action) {
  HeadDataName(data, r, header, action);
  aek::GroupIntsIfPresent(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  UIntIfPresent(data, "PresetID", r->nPresetID);
  aek::ClassIfText(data, &r->emClass);
  // 0 is a real type here, so a value outside 0 to 2 is marked with -1: 2 stays 2 and 3 becomes
  // -1.
  r->nTriggerType = ReadIntInRange(JsonMember(data, "TriggerType"), 0, 2, -1);
  // The two objects, and the car and comm info at the end, are the parts that ReleaseFireAlarm
  // frees. A new member that owns buffers has to be added there as well.
  aek::ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  aek::ObjectIfPresent(data, "Object", &r->stuObject);
  IntIfPresent(data, "Mark", r->nMark);
  IntIfPresent(data, "Source", r->nSource);
  IntIfPresent(data, "FrameSequence", r->nFrameSequence);
  IntIfPresent(data, "Sequence", r->nSequence);
  UIntIfPresent(data, "Count", r->nCount);
  // Without the key the point count is not touched. With it the count comes from Region and so
  // includes elements that were not pairs.
  if (Has(data, "DetectRegion")) r->nDetectRegionNum = Region(data, r->stuDetectRegion);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageInfo(scene, &r->stuSceneImage);
  traffic_kit::CarIfPresent(data, &r->stuTrafficCar);
  traffic_kit::CommInfoIfPresent(data, &r->stuCommInfo);
}

}  // namespace

bool ParseFogDetectionInfo(const Json::Value& data, DEV_EVENT_FOG_DETECTION_INFO* r, EventGroupInfo* group,
                           const EventCommonHeader* header, const EventAction* action) {
  return Fog(data, r, group, header, action, false);
}

// Unlike ParseFogDetectionInfo, this one takes the name from the data and not from the header.
bool ParseFogDetectionInfoFromData(const Json::Value& data, DEV_EVENT_FOG_DETECTION_INFO* r, EventGroupInfo* group,
                                   const EventCommonHeader* header, const EventAction* action) {
  return Fog(data, r, group, header, action, true);
}

bool ParseFireLaneDetectionInfo(const Json::Value& data, DEV_EVENT_FIRE_LANE_DETECTION_INFO* r, EventGroupInfo* group,
                                const EventTransferInfo* transfer, const EventCommonHeader* header,
                                const EventAction* action) {
  if (r == nullptr) return false;
  HeadDataName(data, r, header, aek::ActionOf(action));
  r->nSequence = Int(JsonMember(data, "Sequence"));
  r->nRuleID = Int(JsonMember(data, "RuleID"));
  const Json::Value& objects = JsonMember(data, "Objects");
  if (objects.isArray()) r->nObjectNum = aek::ParseObjects(objects, r->stuObjects, 64);
  aek::GroupSignedInto(data, group, &r->stuGroupInfo);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) {
    // The flag tells a reader that the picture was sent at all, which a zeroed stuSceneImage could
    // not show. bNonMotor below plays the same part.
    r->bSceneImage = 1;
    ParseImageInfo(scene, &r->stuSceneImage);
  }
  static const char* const kMoveStates[] = {"", "Enter", "Leave"};
  static const char* const kOilCapStates[] = {"", "Open", "Close"};
  // A state's number is its position in the table: "Enter" gives 1 and "Leave" 2, and for the cap
  // "Open" gives 1 and "Close" 2.
  r->emMoveState = TextIndex(JsonMember(data, "MoveState"), kMoveStates);
  r->emOilCapState = TextIndex(JsonMember(data, "OilCapState"), kOilCapStates);
  aek::ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  // These pictures come from the reply's transfer info, not from the event's own JSON.
  CopyReplyImages(transfer, r->stuImageInfo, &r->nImageInfoNum);
  const Json::Value& nonMotor = JsonMember(data, "NonMotor");
  if (Present(nonMotor)) {
    r->bNonMotor = 1;
    ParseNonMotorObject(nonMotor, &r->stuNonMotor);
  }
  return true;
}

void ParseHYFireDetectionInfo(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                              DEV_EVENT_HY_FIRE_DETECTION_INFO* r) {
  if (r == nullptr) return;
  FireAlarmCommon(data, r, header, action);
  ParseIntArray3(JsonMember(data, "PtzPosition"), r->nPtzPosition);
  const Json::Value& distance = JsonMember(data, "Distance");
  // The distances are stored only as a pair; when the check for an array of two fails, both keep
  // what the record held.
  if (tamblix::IsArrayOf(distance, 2))
    for (unsigned i = 0; i < 2; ++i) r->fDistance[i] = static_cast<float>(Real(distance[i]));
}

void ParseHYSmogDetectionInfo(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                              DEV_EVENT_HY_SMOG_DETECTION_INFO* r) {
  if (r == nullptr) return;
  // Everything this record has in common with the fire record is filled here; "RuleID" is the one
  // key read in addition.
  FireAlarmCommon(data, r, header, action);
  IntIfPresent(data, "RuleID", r->nRuleID);
}

void ParseInFirePassageDetectionInfo(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                                     DEV_EVENT_IN_FIRE_PASSAGE_DETECTION_INFO* r) {
  if (r == nullptr) return;
  FirePassageCommon(data, r, header, action);
  IntIfPresent(data, "RuleID", r->nRuleID);
  // Level 0 is valid, hence -1 and not 0 for a value outside 0 to 2.
  r->nLevel = ReadIntInRange(JsonMember(data, "Level"), 0, 2, -1);
  const Json::Value& gps = JsonMember(data, "GPS");
  if (Present(gps)) ParseGpsStatus(gps, &r->stuGPS);
}

void ParseOutFirePassageDetectionInfo(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                                      DEV_EVENT_OUT_FIRE_PASSAGE_DETECTION_INFO* r) {
  if (r == nullptr) return;
  FirePassageCommon(data, r, header, action);
  IntIfPresent(data, "AlarmNum", r->nAlarmNum);
  // Three outcomes: 0 and 1 are kept, and another number such as 2 gives -1.
  r->nPreAlarm = ReadIntInRange(JsonMember(data, "PreAlarm"), 0, 1, -1);
  UIntIfPresent(data, "ParkingDuration", r->nParkingDuration);
  TextIfPresent(data, "SourceID", r->szSourceID);
  ParseIntArray3(JsonMember(data, "Position"), r->nPosition);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageSegmentOpt(scene, &r->stuSceneImage.stuImage);
}

void ParseFireDoorDetectionInfo(const Json::Value& data, DEV_EVENT_FIRE_DOOR_DETECTION_INFO* r,
                                const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                                const EventAction* action) {
  if (r == nullptr) return;
  HeadDataName(data, r, header, aek::ActionOf(action));
  aek::SecondaryClassIfText(data, &r->emClass);
  // Here 0 can be the fallback because valid states start at 1: 1 and 2 are kept and 3 becomes 0.
  r->nFireDoorStatus = ReadIntInRange(JsonMember(data, "FireDoorStatus"), 1, 2, 0);
  aek::ObjectIfPresent(data, "Object", &r->stuObject);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageInfo(scene, &r->stuSceneImage);
}

void ParseFireExtinguisherDetectionInfo(const Json::Value& data, DEV_EVENT_FIRE_EXTINGUISHER_DETECTION_INFO* r,
                                        const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                                        const EventAction* action) {
  if (r == nullptr) return;
  HeadDataName(data, r, header, aek::ActionOf(action));
  aek::SecondaryClassIfText(data, &r->emClass);
  aek::ObjectIfPresent(data, "Object", &r->stuObject);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageInfo(scene, &r->stuSceneImage);
  const Json::Value& info = JsonMember(data, "ObjectInfo");
  // All that follows depends on "ObjectInfo". A key that sits outside it has to be read above this
  // return, or it is lost when the info is missing.
  if (!Present(info)) return;
  r->nAlertNum = UInt(JsonMember(info, "AlertNum"));
  // Devices name the signboard with a trailing blank; the text without it is
  // the same category.
  static const char* const kCategories[] = {"",         "ExtinguisherGeneral", "ExtinguisherHandpush",
                                            "SignboardGeneral", "SignboardStaticEletricity ",
                                            "SignboardOilCap",  "RoadCone", "CoverPlate", "OilCapOpen",
                                            "OilCapClose"};
  const Json::Value& categories = JsonMember(info, "CategoryInfo");
  // At most 16 categories are taken: with 20 sent, nCategoryNum is 16 and the loop stays within
  // that bound.
  uint32_t n = tamblix::ClampCount(ElementCount(categories), 16);
  r->nCategoryNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(categories, i);
    const Json::Value& category = JsonMember(e, "Category");
    int32_t index = TextIndex(category, kCategories);
    // The 4 is the position of the signboard entry in kCategories and has to move with it. The
    // isString test comes first because jsoncpp's asString throws on an array or object.
    if (index == 0 && category.isString() && category.asString() == "SignboardStaticEletricity") index = 4;
    // Slots follow the input position: an unknown category is kept as 0 together with its number,
    // not skipped, so count and entries agree.
    r->stuCategories[i].emCategory = index;
    r->stuCategories[i].nNum = Int(JsonMember(e, "Num"));
  }
}

namespace {

// Common part of the sewage and water colour records, called after their null check. Only the
// channel comes from the header; name, event ID and times are read from the data.
template <typename R>
void WaterQuality(const Json::Value& data, R* r, const EventCommonHeader* header, const EventAction* action) {
  if (header != nullptr) r->nChannelID = header->nChannelID;
  r->nAction = aek::ActionOf(action);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  Text(data, "Name", r->szName);
  aek::GroupIntsIfPresent(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  UIntIfPresent(data, "EventID", r->nEventID);
  RealIfPresent(data, "PTS", r->PTS);
  UIntIfPresent(data, "UTC", r->nUTC);
  UIntIfPresent(data, "UTCMS", r->nUTCMS);
  const Json::Value& region = JsonMember(data, "DetectRegion");
  // Clamped to the region's point limit before it is stored, so nDetectRegionNum and the loop
  // bound are the same number.
  uint32_t n = tamblix::ClampCount(ElementCount(region), aek::kRegionPoints);
  r->nDetectRegionNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(region, i);
    // Coordinates are cut to unsigned 16 bits in these records: 40000 stays 40000, while 70000
    // wraps to 4464.
    r->stuDetectRegion[i].x = static_cast<uint16_t>(UInt(ElementAt(e, 0)));
    r->stuDetectRegion[i].y = static_cast<uint16_t>(UInt(ElementAt(e, 1)));
  }
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  ParseImageSegment(JsonMember(data, "OriginalImage"), &r->stuOriginalImage.stuImage);
  ParseImageSegment(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
}

}  // namespace

void ParseSewageDetectionInfo(const Json::Value& data, DEV_EVENT_SEWAGE_DETECTION_INFO* r,
                              const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return;
  WaterQuality(data, r, header, action);
}

void ParseWaterColorDetectionInfo(const Json::Value& data, DEV_EVENT_WATER_COLOR_DETECTION_INFO* r,
                                  const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return;
  WaterQuality(data, r, header, action);
  static const char* const kColors[] = {"", "Black", "Red", "Green", "Yellow"};
  // The colour is the one field this record adds to the shared part: "Black" gives 1 and "Yellow"
  // 4.
  r->emWaterColor = TextIndex(JsonMember(data, "WaterColor"), kColors);
}

void ParseWaterSpeedDetectionInfo(const Json::Value& data, DEV_EVENT_WATER_SPEED_DETECTION_INFO* r,
                                  const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                                  const EventAction* action) {
  if (r == nullptr) return;
  aek::HeadB(r, header, aek::ActionOf(action));
  aek::GroupInts(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  r->emEventType = TextIndex(JsonMember(data, "EventType"), kEventTypes);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  Text(data, "PresetName", r->szPresetName);
  const Json::Value& speeds = JsonMember(data, "WaterSpeed");
  // Of 60 measurements the first 50 are kept. Each slot pairs a speed with the distance from the
  // same input element.
  uint32_t n = tamblix::ClampCount(ElementCount(speeds), 50);
  r->nWaterSpeedNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(speeds, i);
    r->stuWaterSpeed[i].fSpeed = static_cast<float>(Real(JsonMember(e, "Speed")));
    r->stuWaterSpeed[i].fDistance = static_cast<float>(Real(JsonMember(e, "Distance")));
  }
  // States run from 1 to 3, which frees 0 for a value outside them: 3 is kept and 4 becomes 0.
  r->nStatus = ReadIntInRange(JsonMember(data, "Status"), 1, 3, 0);
  ParseImageSegment(JsonMember(data, "OriginalImage"), &r->stuOriginalImage.stuImage);
  ParseImageSegment(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
}

void ParseLeakageDetectionInfo(const Json::Value& data, DEV_EVENT_LEAKAGE_DETECTION_INFO* r,
                               const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                               const EventAction* action) {
  if (r == nullptr) return;
  HeadDataName(data, r, header, aek::ActionOf(action));
  // The class is kept as text in this record, where the fog record, for one, turns it into a
  // number.
  Text(data, "Class", r->szClass);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  const Json::Value& objects = JsonMember(data, "Objects");
  // ReleaseLeakage uses the same limit of 128, so the two must change together. Objects filled by
  // the Ex parser go with ReleaseObjectsEx.
  if (Present(objects)) r->nObjectNum = aek::ParseObjectsEx(objects, r->stuObjects, 128);
  r->fRatio = static_cast<float>(Real(JsonMember(data, "Ratio")));
  ParseImageInfo(JsonMember(data, "SceneImage"), &r->stuSceneImage);
  ParseImageList(JsonMember(data, "Image"), r->stuImageInfo, kEventReplyImages, &r->nImageInfoNum);
}

// Takes nothing from the header: name, channel and preset are read from the event data, and the
// action comes from the caller.
void ParseHeatImagingTemperInfo(const Json::Value& data, EventAction action, const EventCommonHeader* /*header*/,
                                DEV_EVENT_HEAT_IMAGING_TEMPER_INFO* r) {
  if (r == nullptr) return;
  Text(data, "Name", r->szName);
  r->nAlarmId = Int(JsonMember(data, "AlarmId"));
  static const char* const kResults[] = {"", "Value", "Max", "Min", "Aver", "Std", "Mid", "ISO", "Diff", "Slope"};
  static const char* const kConditions[] = {"", "Below", "Match", "Above"};
  static const char* const kUnits[] = {"", "Centigrade", "Fahrenheit"};
  r->emResult = TextIndex(JsonMember(data, "Result"), kResults);
  r->emAlarmCondition = TextIndex(JsonMember(data, "AlarmCondition"), kConditions);
  r->fValue = static_cast<float>(Real(JsonMember(data, "Value")));
  r->emTemperatureUnit = TextIndex(JsonMember(data, "TemperatureUnit"), kUnits);
  const Json::Value& coordinate = JsonMember(data, "Coordinate");
  // The coordinate is read twice: as a single point here and as a list of pairs for stuPoints
  // further down.
  ParsePoint16(coordinate, &r->stuCoordinate);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  r->nChannel = UInt(JsonMember(data, "Channel"));
  r->nAction = action;
  // The list is flat, x and y in turn, so half its length is the number of points. [10, 20, 30,
  // 40, 50] gives (10, 20) and (30, 40), and the odd value at the end is dropped.
  uint32_t n = tamblix::ClampCount(ElementCount(coordinate) / 2, aek::kRegionPoints);
  r->nPointNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    // Goes through uint16_t to keep the low 16 bits: 65535 ends as -1, the signed form of the same
    // bits.
    r->stuPoints[i].x = static_cast<int16_t>(static_cast<uint16_t>(Int(ElementAt(coordinate, 2 * i))));
    r->stuPoints[i].y = static_cast<int16_t>(static_cast<uint16_t>(Int(ElementAt(coordinate, 2 * i + 1))));
  }
  // Set without looking at the count, so nPointNum has to be read to know whether there are
  // points; with an empty list it is 0 while this flag is 1.
  r->bPoints = 1;
  // The same key fills two name fields, so a change to how the name is read has to cover both.
  Text(data, "Name", r->szName2);
}

namespace {

// Reached through the release table, which holds back null records, so r is not checked. The count
// and the parser's limit of 64 both go to ReleaseObjects.
void ReleaseFireLane(DEV_EVENT_FIRE_LANE_DETECTION_INFO* r) {
  ReleaseObjects(r->stuObjects, r->nObjectNum, 64);
  ReleaseEventObject(&r->stuVehicle);
}
// One body for the fire and smoke records, which share these member names. It covers the car, the
// comm info and the two objects that FireAlarmCommon fills.
template <typename R>
void ReleaseFireAlarm(R* r) {
  ReleaseTrafficCar(&r->stuTrafficCar);
  ReleaseTrafficCommInfo(&r->stuCommInfo);
  ReleaseEventObject(&r->stuObject);
  ReleaseEventObject(&r->stuVehicle);
}
// Serves both passage records, whose objects FirePassageCommon parsed under the same limit.
template <typename R>
void ReleasePassage(R* r) {
  ReleaseObjects(r->stuObjects, r->nObjectNum, 64);
}
void ReleaseFireDoor(DEV_EVENT_FIRE_DOOR_DETECTION_INFO* r) { ReleaseEventObject(&r->stuObject); }
void ReleaseExtinguisher(DEV_EVENT_FIRE_EXTINGUISHER_DETECTION_INFO* r) { ReleaseEventObject(&r->stuObject); }
void ReleaseLeakage(DEV_EVENT_LEAKAGE_DETECTION_INFO* r) { ReleaseObjectsEx(r->stuObjects, r->nObjectNum, 128); }

}  // namespace

// The code must be the one the record is delivered under: lookup goes by code alone, and the
// wrapper casts the void pointer to the record type without a check.
TAMBLIX_EVENT_RELEASE(FireLaneDetection, 0x324, DEV_EVENT_FIRE_LANE_DETECTION_INFO, ReleaseFireLane);
// The template is named with its record type so that it matches the function pointer the wrapper
// takes. One template argument fits the macro; a comma between two would be split by the
// preprocessor into separate macro arguments.
TAMBLIX_EVENT_RELEASE(HYFireDetection, kEventHYFireDetection, DEV_EVENT_HY_FIRE_DETECTION_INFO,
                      ReleaseFireAlarm<DEV_EVENT_HY_FIRE_DETECTION_INFO>);
TAMBLIX_EVENT_RELEASE(HYSmogDetection, kEventHYSmogDetection, DEV_EVENT_HY_SMOG_DETECTION_INFO,
                      ReleaseFireAlarm<DEV_EVENT_HY_SMOG_DETECTION_INFO>);
TAMBLIX_EVENT_RELEASE(InFirePassageDetection, kEventInFirePassageDetection, DEV_EVENT_IN_FIRE_PASSAGE_DETECTION_INFO,
                      ReleasePassage<DEV_EVENT_IN_FIRE_PASSAGE_DETECTION_INFO>);
TAMBLIX_EVENT_RELEASE(OutFirePassageDetection, kEventOutFirePassageDetection,
                      DEV_EVENT_OUT_FIRE_PASSAGE_DETECTION_INFO, ReleasePassage<DEV_EVENT_OUT_FIRE_PASSAGE_DETECTION_INFO>);
TAMBLIX_EVENT_RELEASE(FireDoorDetection, 0x36b, DEV_EVENT_FIRE_DOOR_DETECTION_INFO, ReleaseFireDoor);
TAMBLIX_EVENT_RELEASE(FireExtinguisherDetection, 0x36c, DEV_EVENT_FIRE_EXTINGUISHER_DETECTION_INFO,
                      ReleaseExtinguisher);
TAMBLIX_EVENT_RELEASE(LeakageDetection, 0x38e, DEV_EVENT_LEAKAGE_DETECTION_INFO, ReleaseLeakage);
