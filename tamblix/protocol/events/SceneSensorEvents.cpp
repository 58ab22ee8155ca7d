/*
 * Converts the JSON of scene and sensor events (parking, deposits, head counts, weighing, alarms,
 * fire, smoke, phone calls and others) into fixed records, and frees the heap parts of those that
 * own some. Each parser first rejects a null record, then copies what it needs from the shared
 * header, action or group, and then reads its own members. Many members are written only when
 * their key is present, so records should arrive zeroed. List counts are clamped to the record's
 * arrays before use. The release functions and their code registrations at the end must keep in
 * step with the heap members of the records.
 */
#include "protocol/events/SceneSensorEvents.h"

#include <strings.h>

#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "Utils/NameTables.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/TrafficEventKit.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

// The flag is set only when the image is there and is never cleared, so a reused record would keep
// an old 1.
void SceneImageWithFlag(const Json::Value& data, int32_t* flag, ImagePathInfo* image) {
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (!Present(scene)) return;
  *flag = 1;
  ParseImageInfo(scene, image);
}

}  // namespace

// The one parser here that takes the reply's images itself; the array it allocates at the end is
// freed by ReleaseCityMotorParking.
bool ParseCityMotorParkingInfo(const Json::Value& data, DEV_EVENT_CITY_MOTOR_PARKING_INFO* r, EventGroupInfo* group,
                               const EventCommonHeader* header, const EventTransferInfo* transfer,
                               const EventAction* action) {
  if (r == nullptr) return false;
  aek::GroupUnsignedInto(data, group, &r->stuGroupInfo);
  aek::HeadB(r, header, aek::ActionOf(action));
  // The 32 must equal the length of stuObjects and the limit given to ReleaseObjects in
  // ReleaseCityMotorParking.
  r->nObjectNum = aek::ParseObjects(JsonMember(data, "Objects"), r->stuObjects, 32);
  r->nDetectRegionNum = aek::PointsPacked(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  Text(data, "PresetName", r->szPresetName);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  r->nParkingDuration = UInt(JsonMember(data, "ParkingDuration"));
  Text(data, "SourceID", r->szSourceID);
  const Json::Value& ptz = JsonMember(data, "PtzPosition");
  // The position counts only with at least three numbers; further ones are ignored, and with fewer
  // the flag and the three values stay untouched.
  if (Present(ptz) && ElementCount(ptz) >= 3) {
    r->bPtzPosition = 1;
    for (unsigned i = 0; i < 3; ++i) r->dbPtzPosition[i] = Real(ElementAt(ptz, i));
  }
  // Stored one higher than sent: 0 becomes 1 and 1 becomes 2. The sum is unsigned, so the largest
  // value wraps to 0.
  r->nStatus = UInt(JsonMember(data, "Status")) + 1u;
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageSegmentOpt(scene, &r->stuSceneImage.stuImage);
  const Json::Value& preAlarm = JsonMember(data, "PreAlarm");
  // A missing key and a bad value are kept apart: no "PreAlarm" gives 0, while one outside 0 to 1,
  // such as 2, falls back to -1.
  r->nPreAlarm = Present(preAlarm) ? ReadIntInRange(preAlarm, 0, 1, -1) : 0;
  AllocReplyImages(transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  return true;
}

// The transfer information is not used: the record keeps only segments and offsets of its images,
// and no image array is allocated.
bool ParseDepositDetectionInfo(const Json::Value& data, DEV_EVENT_DEPOSIT_DETECTION_INFO* r, EventGroupInfo* group,
                               const EventCommonHeader* header, const EventTransferInfo* /*transfer*/,
                               const EventAction* action) {
  if (r == nullptr) return false;
  aek::GroupUnsignedInto(data, group, &r->stuGroupInfo);
  aek::HeadB(r, header, aek::ActionOf(action));
  r->nDetectRegionNum = aek::PointsCounted(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  Text(data, "RegionName", r->szRegionName);
  r->nStackThreshold = UInt(JsonMember(data, "StackThreshold"));
  r->nGridState = UInt(JsonMember(data, "GridState"));
  const Json::Value& image = JsonMember(data, "ImageInfo");
  if (Present(image)) ParseImageSegment(image, &r->stuImageInfo.stuImage);
  const Json::Value& deposit = JsonMember(data, "DepositImageInfo");
  if (Present(deposit)) ParseImageSegment(deposit, &r->stuDepositImageInfo.stuImage);
  const Json::Value& mask = JsonMember(data, "MaskInfo");
  // The mask is kept as a bare offset and length; both stay as they were if the event has no mask.
  if (Present(mask)) {
    r->nMaskOffset = UInt(JsonMember(mask, "Offset"));
    r->nMaskLength = UInt(JsonMember(mask, "Length"));
  }
  r->nSceneType = ReadIntInRange(JsonMember(data, "SceneType"), 0, 1, -1);
  return true;
}

// Neither the action nor a common head helper is used: the header members are copied one by one,
// and a null header leaves them as they were.
bool ParseParkingSpaceStatusInfo(const Json::Value& data, DEV_EVENT_PARKING_SPACE_STATUS_INFO* r,
                                 EventGroupInfo* group, const EventCommonHeader* header,
                                 const EventAction* /*action*/) {
  if (r == nullptr) return false;
  aek::GroupUnsignedInto(data, group, &r->stuGroupInfo);
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->nEventID = header->nEventID;
    aek::CopyName(r->szName, header);
    r->PTS = header->PTS;
    r->UTC = header->UTC;
  }
  r->nSource = Int(JsonMember(data, "Source"));
  r->nFrameSequence = Int(JsonMember(data, "FrameSequence"));
  r->nMark = Int(JsonMember(data, "Mark"));
  // One higher than sent, so -1 becomes 0 and 0 becomes 1. Adding in unsigned arithmetic avoids
  // signed overflow, which would be undefined for the largest int.
  r->nParkingSpaceStatus = static_cast<int32_t>(static_cast<uint32_t>(Int(JsonMember(data, "ParkingSpaceStatus"))) + 1u);
  Text(data, "ParkingNum", r->szParkingNum);
  Text(data, "Text", r->szText);
  r->nCarDoorState = ReadIntInRange(JsonMember(data, "CarDoorState"), 0, 2, 0);
  // The default of -1 lets a reader tell a missing worker number from a real 0.
  r->nWorkerNum = aek::IntOr(data, "WorkerNum", -1);
  const Json::Value& boxcar = JsonMember(data, "BoxcarDetectRegion");
  // The record has room for four points; the clamped number drives the loop and is stored as the
  // count afterwards.
  uint32_t n = tamblix::ClampCount(ElementCount(boxcar), 4);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(boxcar, i);
    // Each element is an [x, y] pair. The coordinates keep only their low 16 bits: 70000 is stored
    // as 4464 and 65535 as -1.
    r->stuBoxcarDetectRegion[i].x = static_cast<int16_t>(static_cast<uint16_t>(Int(ElementAt(e, 0))));
    r->stuBoxcarDetectRegion[i].y = static_cast<int16_t>(static_cast<uint16_t>(Int(ElementAt(e, 1))));
  }
  r->nBoxcarDetectRegionNum = static_cast<int32_t>(n);
  r->nLoadingRate = Int(JsonMember(data, "LoadingRate"));
  r->nUnLoadLength = Int(JsonMember(data, "UnLoadLength"));
  r->nPersonIntrudeStatus = ReadIntInRange(JsonMember(data, "PersonIntrudeStatus"), 0, 1, -1);
  return true;
}

// The group record is not read. Only five header members are copied, so anything else in stuHead
// keeps its earlier value.
bool ParseManNumDetectionInfo(const Json::Value& data, DEV_EVENT_MANNUM_DETECTION_INFO* r, EventGroupInfo* /*group*/,
                              const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  if (header != nullptr) {
    r->stuHead.nChannelID = header->nChannelID;
    aek::CopyName(r->stuHead.szName, header);
    r->stuHead.PTS = header->PTS;
    r->stuHead.UTC = header->UTC;
    r->stuHead.nEventID = header->nEventID;
  }
  r->nAction = aek::ActionOf(action);
  const Json::Value& list = JsonMember(data, "ManList");
  // stuManList has 64 places; people beyond that are dropped from both the list and the count.
  uint32_t n = tamblix::ClampCount(ElementCount(list), 64);
  r->nManListCount = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(list, i);
    // "BoudingBox" is how some devices spell it; the right spelling wins.
    const Json::Value& box = JsonMember(e, "BoundingBox");
    ParseIntArray4(Present(box) ? box : JsonMember(e, "BoudingBox"), r->stuManList[i].stuBoundingBox.v);
    r->stuManList[i].nStature = Int(JsonMember(e, "Stature"));
  }
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  // These three are written only if the event has them, so a missing number leaves the earlier
  // value in place, unlike AlertNum below.
  UIntIfPresent(data, "AreaID", r->nAreaID);
  UIntIfPresent(data, "PrevNumber", r->nPrevNumber);
  UIntIfPresent(data, "CurrentNumber", r->nCurrentNumber);
  Text(data, "SourceID", r->szSourceID);
  Text(data, "RuleName", r->szRuleName);
  r->nDetectType = ReadIntInRange(JsonMember(data, "DetectType"), 0, 8, -1);
  r->nAlertNum = UInt(JsonMember(data, "AlertNum"));
  r->nAlarmType = Int(JsonMember(data, "AlarmType"));
  return true;
}

// The name and PTS come from the event data here, not from the header as in most of the parsers
// that are given one.
bool ParseSecurityInspectorInfo(const Json::Value& data, DEV_EVENT_SECURITY_INSPECTOR_INFO* r,
                                const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                                const EventAction* action) {
  if (r == nullptr) return false;
  if (header != nullptr) r->nChannelID = header->nChannelID;
  r->nAction = aek::ActionOf(action);
  Text(data, "Name", r->szName);
  RealIfPresent(data, "PTS", r->PTS);
  // The "UTC" key only decides whether a time is stored; the value itself is the one already held
  // by the header.
  if (Has(data, "UTC") && header != nullptr) r->UTC = header->UTC;
  TextIfPresent(data, "UserName", r->szUserName);
  const Json::Value& images = JsonMember(data, "ImageInfo");
  // An event without images is still a success. Members added later must be read above this return
  // or they would be missed for such events.
  if (!Present(images)) return true;
  // At most 32 images fit the record, so 40 in the event give a count of 32.
  uint32_t n = tamblix::ClampCount(ElementCount(images), 32);
  r->nImageInfoNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(images, i);
    r->stuImageInfo[i].nType = ReadIntInRange(JsonMember(e, "Type"), 0, 1, -1);
    r->stuImageInfo[i].nOffset = UInt(JsonMember(e, "Offset"));
    r->stuImageInfo[i].nLength = UInt(JsonMember(e, "Length"));
  }
  return true;
}

// The group numbers go straight into the record's own members, as no shared group value is passed
// in. The class stays a text here instead of being mapped to a number.
bool ParseOcrDetectionInfo(const Json::Value& data, DEV_EVENT_OCR_DETECTION_INFO* r, const EventCommonHeader* header,
                           const uint32_t* /*snapFlags*/, const EventAction* action) {
  if (r == nullptr) return false;
  r->nAction = aek::ActionOf(action);
  Text(data, "Name", r->szName);
  Text(data, "Class", r->szClass);
  r->nRuleId = UInt(JsonMember(data, "RuleId"));
  aek::GroupInts(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->UTC = header->UTC;
    r->PTS = header->PTS;
    r->nEventID = header->nEventID;
  }
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  Text(data, "Content", r->szContent);
  const Json::Value& alarm = JsonMember(data, "Alarm");
  // The two fallbacks differ: a detect type outside 0 to 2 becomes 0, while a trigger type outside
  // that range becomes -1.
  r->nDetectType = ReadIntInRange(JsonMember(alarm, "DetectType"), 0, 2, 0);
  r->nTriggerType = ReadIntInRange(JsonMember(alarm, "TriggerType"), 0, 2, -1);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  // Of the scene image only its index is kept; no path or segment is read.
  if (Present(scene)) r->nSceneImageIndexInData = UInt(JsonMember(scene, "IndexInData"));
  return true;
}

// Gets neither header nor action, so whatever head members the record has are not filled here.
bool ParseLeaveDetectionInfo(const Json::Value& data, DEV_EVENT_LEAVE_DETECTION_INFO* r, EventGroupInfo* group) {
  if (r == nullptr) return false;
  aek::ObjectIfPresent(data, "Object", &r->stuObject);
  if (group != nullptr) {
    // The group value is shared by the events of a list: it is updated from this event first and
    // copied second, so the record gets the new numbers and later events inherit them.
    ReadGroupKeys(data, group, true);
    r->stuGroupInfo = *group;
  }
  const Json::Value& region = JsonMember(data, "DetectRegion");
  if (Present(region)) r->nDetectRegionNum = aek::PointsByPosition(region, r->stuDetectRegion);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  // The position in this table is the stored number, for example "NoPerson" is 1 and "Static" is
  // 3. New modes belong at the end, or existing numbers would shift.
  static const char* const kTriggerModes[] = {"", "NoPerson", "Leave", "Static", "OutPersonLimit"};
  const Json::Value& mode = JsonMember(data, "TriggerMode");
  if (Present(mode)) r->emTriggerMode = TextIndex(mode, kTriggerModes);
  const Json::Value& state = JsonMember(data, "State");
  // A sent 0 is stored as 1, and a missing state leaves the member alone, so in a zeroed record 0
  // means that none was sent.
  if (Present(state)) r->nState = UInt(state) + 1u;
  SceneImageWithFlag(data, &r->bSceneImage, &r->stuSceneImage);
  TextIfPresent(data, "UserName", r->szUserName);
  return true;
}

bool ParseWeighingPlatformDetectionInfo(const Json::Value& data, DEV_EVENT_WEIGHING_PLATFORM_DETECTION_INFO* r,
                                        const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = Int(JsonMember(data, "PresetID"));
  const Json::Value& candidates = JsonMember(data, "Candidates");
  if (Present(candidates)) {
    // The count is limited to the 100 candidates the record can hold.
    uint32_t n = tamblix::ClampCount(ElementCount(candidates), 100);
    r->nCandidateNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = ElementAt(candidates, i);
      r->stuCandidates[i].nSimilarity = UInt(JsonMember(e, "Similarity"));
      int32_t type = Int(JsonMember(e, "Type"));
      // Types outside 0 to 27 are stored as 0, so 28 and -1 both end up as 0 and cannot be told
      // from a sent 0.
      r->stuCandidates[i].nType = type >= 0 && type <= 27 ? type : 0;
    }
  }
  const Json::Value& image = JsonMember(data, "ImageInfo");
  if (Present(image)) ParseImageFile(image, &r->stuImageInfo);
  const Json::Value& fruit = JsonMember(data, "FruitImage");
  if (Present(fruit)) ParseImageFile(fruit, &r->stuFruitImage);
  return true;
}

// Works from the event data alone. The sense method goes through a local text buffer because the
// name lookup takes a C string.
bool ParseAnalogAlarmInfo(const Json::Value& data, DEV_EVENT_ANALOG_ALARM_INFO* r) {
  if (r == nullptr) return false;
  const Json::Value& sense = JsonMember(data, "SenseMethod");
  if (Present(sense)) {
    char text[64] = {};
    GetJsonString(sense, text, sizeof text, true);
    ParseAlarmSensorType(text, &r->nSenseMethod);
  }
  // Set before the lookup, so a missing status and an unknown name both leave -1.
  r->nStatus = -1;
  const Json::Value& status = JsonMember(data, "status");
  if (Present(status)) {
    static const char* const kStatus[] = {"normal", "invalid", "upper1", "upper2", "upper3",
                                          "upper4", "lower1",  "lower2", "lower3", "lower4"};
    char text[64] = {};
    GetJsonString(status, text, sizeof text, true);
    // The stored status is the position in the table, compared without regard to case: "Upper2"
    // gives 3. The 10 must match the table's length.
    for (int i = 0; i < 10; ++i)
      if (strcasecmp(text, kStatus[i]) == 0) r->nStatus = i;
  }
  RealIfPresent(data, "value", r->fValue);
  const Json::Value& time = JsonMember(data, "time");
  if (Present(time)) {
    // The time arrives as a number of seconds and is split into year, month, day, hour, minute and
    // second, in that order; without a "time" key the six places are not written.
    DateTimeEx t = UtcSecondsToTimeEx(Int(time));
    const int32_t fields[6] = {t.year, t.month, t.day, t.hour, t.minute, t.second};
    for (int i = 0; i < 6; ++i) r->stuTime[i] = fields[i];
  }
  return true;
}

// Count, source index and source device come from the caller, not from the event data. The object,
// vehicle, car and communication parts can own heap memory, which ReleaseFire gives back.
bool ParseFireDetectionInfo(const Json::Value& data, DEV_EVENT_FIRE_DETECTION_INFO* r,
                            const EventCommonHeader* header, const EventAction* action, uint32_t count,
                            int32_t sourceIndex, const char* sourceDevice) {
  if (r == nullptr) return false;
  if (header != nullptr) r->stuHead = *header;
  aek::ObjectIfPresent(data, "Object", &r->stuObject);
  r->bEventAction = static_cast<EventAction>(aek::ActionOf(action));
  const Json::Value& region = JsonMember(data, "DetectRegion");
  // An empty region is treated like a missing one: the earlier point count is kept and not
  // overwritten.
  if (Present(region) && ElementCount(region) > 0)
    r->nDetectRegionNum = aek::PointsByPosition(region, r->stuDetectRegion);
  r->nSourceIndex = sourceIndex;
  // A null device name leaves the text in the record unchanged.
  if (sourceDevice != nullptr) CopyText(r->szSourceDevice, sourceDevice);
  r->nCount = count;
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  SceneImageWithFlag(data, &r->bSceneImage, &r->stuSceneImage);
  aek::ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  r->nTriggerType = ReadIntInRange(JsonMember(data, "TriggerType"), 0, 2, -1);
  r->nSequence = ReadIntInRange(JsonMember(data, "Sequence"), 0, 1, -1);
  r->nMark = Int(JsonMember(data, "Mark"));
  r->nSource = Int(JsonMember(data, "Source"));
  r->nFrameSequence = Int(JsonMember(data, "FrameSequence"));
  traffic_kit::CarIfPresent(data, &r->stuTrafficCar);
  traffic_kit::CommInfoIfPresent(data, &r->stuCommInfo);
  return true;
}

// Close to the fire parser, but with a rule number and a position from the event, and without a
// detect region or source device.
bool ParseSmokeDetectionInfo(const Json::Value& data, DEV_EVENT_SMOKE_DETECTION_INFO* r,
                             const EventCommonHeader* header, const EventAction* action, uint32_t count) {
  if (r == nullptr) return false;
  if (header != nullptr) r->stuHead = *header;
  // Must come after the header copy, which would otherwise overwrite the rule number given by the
  // event itself.
  UIntIfPresent(data, "RuleID", r->stuHead.nRuleID);
  aek::ObjectIfPresent(data, "Object", &r->stuObject);
  r->bEventAction = static_cast<EventAction>(aek::ActionOf(action));
  r->nCount = count;
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  const Json::Value& position = JsonMember(data, "Position");
  // The elements are indexed directly, so they are read only once the value is known to be an
  // array of the right length; otherwise the position stays as it was.
  if (tamblix::IsArrayOf(position, 3))
    for (unsigned i = 0; i < 3; ++i) r->nPosition[i] = Int(position[i]);
  SceneImageWithFlag(data, &r->bSceneImage, &r->stuSceneImage);
  aek::ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  r->nTriggerType = ReadIntInRange(JsonMember(data, "TriggerType"), 0, 2, -1);
  r->nMark = Int(JsonMember(data, "Mark"));
  r->nSource = Int(JsonMember(data, "Source"));
  r->nFrameSequence = Int(JsonMember(data, "FrameSequence"));
  traffic_kit::CarIfPresent(data, &r->stuTrafficCar);
  traffic_kit::CommInfoIfPresent(data, &r->stuCommInfo);
  r->nSequence = ReadIntInRange(JsonMember(data, "Sequence"), 0, 1, -1);
  return true;
}

// Takes both a single object and an object list, and keeps the serial texts of whichever was sent
// in one array, since the objects are parsed separately from those texts.
bool ParsePhoneCallDetectInfo(const Json::Value& data, DEV_EVENT_PHONE_CALL_DETECT_INFO* r,
                              const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  aek::GroupIntsIfPresent(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  UIntIfPresent(data, "UTCMS", r->nUTCMS);
  const Json::Value& object = JsonMember(data, "Object");
  if (Present(object)) {
    ParseEventObject(object, &r->stuObject);
    // The single object's serial goes to place 0 with a count of 1, which holds only if no list
    // follows below.
    Text(object, "SerialUUID", r->szSerialUUID[0]);
    r->nSerialUUIDCount = 1;
  }
  r->nDetectRegionNum = aek::PointsPacked(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  const Json::Value& objects = JsonMember(data, "Objects");
  r->nObjectNum = aek::ParseObjects(objects, r->stuObjects, 128);
  // The list wins over the single object: with an "Object" and three "Objects", place 0 is
  // rewritten from the first list element and the count becomes 3. The loop runs to nObjectNum,
  // which ParseObjects limits to 128, so each serial has the same index as its object.
  if (Present(objects)) {
    for (int32_t i = 0; i < r->nObjectNum; ++i)
      Text(ElementAt(objects, static_cast<unsigned>(i)), "SerialUUID", r->szSerialUUID[i]);
    r->nSerialUUIDCount = r->nObjectNum;
  }
  SceneImageWithFlag(data, &r->bSceneImage, &r->stuSceneImage);
  Text(data, "UserName", r->szUserName);
  return true;
}

namespace {

// The parser fills both members freed here; the limit of 32 is the one it parsed with.
void ReleaseCityMotorParking(DEV_EVENT_CITY_MOTOR_PARKING_INFO* r) {
  ReleaseObjects(r->stuObjects, r->nObjectNum, 32);
  tamblix::FreeAndClear(r->pstuImageInfo);
}
// The parser above never sets this pointer, so it must be null or point to a heap block by the
// time the record is released.
void ReleaseManNum(DEV_EVENT_MANNUM_DETECTION_INFO* r) { tamblix::FreeAndClear(r->pstuImageInfo); }
void ReleaseLeave(DEV_EVENT_LEAVE_DETECTION_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  tamblix::FreeAndClear(r->pstuImageInfo);
}
// Covers each part the fire parser may fill with heap data, plus the image array, which that
// parser does not set. A new object member in the record needs its own line here.
void ReleaseFire(DEV_EVENT_FIRE_DETECTION_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseEventObject(&r->stuVehicle);
  ReleaseTrafficCar(&r->stuTrafficCar);
  ReleaseTrafficCommInfo(&r->stuCommInfo);
  tamblix::FreeAndClear(r->pstuImageInfo);
}
void ReleaseSmoke(DEV_EVENT_SMOKE_DETECTION_INFO* r) {
  // The smoke parser does not write this list or its count, so the count has to be valid from
  // elsewhere, at least zeroed, before the release runs.
  ReleaseObjectsEx(r->stuObjects, r->nObjectNum, 16);
  ReleaseEventObject(&r->stuObject);
  ReleaseEventObject(&r->stuVehicle);
  ReleaseTrafficCar(&r->stuTrafficCar);
  ReleaseTrafficCommInfo(&r->stuCommInfo);
  tamblix::FreeAndClear(r->pstuImageInfo);
}
// The single object and the list are separate members, so both are released, even when the event
// carried only one of them.
void ReleasePhoneCall(DEV_EVENT_PHONE_CALL_DETECT_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseObjects(r->stuObjects, r->nObjectNum, 128);
  tamblix::FreeAndClear(r->pstuImageInfo);
}

}  // namespace

// Each line ties an event code to its record type and release function. The type must be the one
// allocated for that code, and a record that gains heap members needs a line here too.
TAMBLIX_EVENT_RELEASE(CityMotorParking, 0x24f, DEV_EVENT_CITY_MOTOR_PARKING_INFO, ReleaseCityMotorParking);
TAMBLIX_EVENT_RELEASE(ManNumDetection, 0x20e, DEV_EVENT_MANNUM_DETECTION_INFO, ReleaseManNum);
TAMBLIX_EVENT_RELEASE(LeaveDetection, 0x129, DEV_EVENT_LEAVE_DETECTION_INFO, ReleaseLeave);
TAMBLIX_EVENT_RELEASE(FireDetection, 0xc, DEV_EVENT_FIRE_DETECTION_INFO, ReleaseFire);
TAMBLIX_EVENT_RELEASE(SmokeDetection, 0xd, DEV_EVENT_SMOKE_DETECTION_INFO, ReleaseSmoke);
TAMBLIX_EVENT_RELEASE(PhoneCallDetect, 0x25a, DEV_EVENT_PHONE_CALL_DETECT_INFO, ReleasePhoneCall);
