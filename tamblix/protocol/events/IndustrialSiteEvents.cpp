#include "protocol/events/IndustrialSiteEvents.h"

#include "Utils/HeapBlock.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/TrafficEventKit.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

const char* const kObjectActions[] = {"", "Appear", "Move", "Stay", "Remove", "Disappear", "Split", "Merge", "Rename"};

// Channel, action and "Name" from Data; the rest of the header is each
// record's own.
template <typename R>
void Head(const Json::Value& data, R* r, const EventCommonHeader* header, const EventAction* action) {
  r->nAction = aek::ActionOf(action);
  if (header != nullptr) r->nChannelID = header->nChannelID;
  Text(data, "Name", r->szName);
}

template <typename R>
void Times(R* r, const EventCommonHeader* header) {
  if (header == nullptr) return;
  r->PTS = header->PTS;
  r->UTC = header->UTC;
  r->nEventID = header->nEventID;
}

// These records read a list member that is not an array as size 0 (an
// object counts no members here).
const Json::Value& List(const Json::Value& data, const char* name) {
  static const Json::Value kNone;
  const Json::Value& v = JsonMember(data, name);
  return v.isArray() ? v : kNone;
}

int32_t Region(const Json::Value& data, Point16* points) {
  return aek::PointsCounted(List(data, "DetectRegion"), points);
}

}  // namespace

bool ParseConveyorBlockDetectionInfo(const Json::Value& data, DEV_EVENT_CONVEYOR_BLOCK_DETECTION_INFO* r,
                                     const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  Head(data, r, header, action);
  Times(r, header);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  r->nSequence = UInt(JsonMember(data, "Sequence"));
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) {
    ParseImageInfo(scene, &r->stuSceneImage);
    r->bSceneImage = 1;
  }
  return true;
}

bool ParseConveyorBeltBulkInfo(const Json::Value& data, DEV_EVENT_CONVEYOR_BELT_BULK_INFO* r,
                               const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  Head(data, r, header, action);
  Times(r, header);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  aek::ClassIfText(data, &r->emClass);
  r->nDetectLineNum = aek::PointsCounted(List(data, "DetectLine"), r->stuDetectLine);
  r->nDetectRegionNum = Region(data, r->stuDetectRegion);
  r->nSizeFilterThreshold = UInt(JsonMember(data, "SizeFilterThreshold"));
  r->nObjectNum = aek::ParseObjects(List(data, "Objects"), r->stuObjects, 20);
  ParseImageInfo(JsonMember(data, "SceneImage"), &r->stuSceneImage);
  return true;
}

bool ParseConveyorBeltNonLoadInfo(const Json::Value& data, DEV_EVENT_CONVEYOR_BELT_NON_LOAD_INFO* r,
                                  const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  Head(data, r, header, action);
  Times(r, header);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  aek::ClassIfText(data, &r->emClass);
  r->nDetectRegionNum = Region(data, r->stuDetectRegion);
  ParseImageInfo(JsonMember(data, "SceneImage"), &r->stuSceneImage);
  return true;
}

bool ParseConveyorBeltRunOffInfo(const Json::Value& data, DEV_EVENT_CONVEYOR_BELT_RUN_OFF_INFO* r,
                                 const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  Head(data, r, header, action);
  Times(r, header);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  aek::ClassIfText(data, &r->emClass);
  r->nDetectRegionNum = Region(data, r->stuDetectRegion);
  r->nWarningThreshold = UInt(JsonMember(data, "WarningThreshold"));
  r->nDowntimeThreshold = UInt(JsonMember(data, "DowntimeThreshold"));
  r->nAlarmType = UInt(JsonMember(data, "AlarmType"));
  r->nObjectNum = aek::ParseObjects(List(data, "Objects"), r->stuObjects, 20);
  ParseImageInfo(JsonMember(data, "SceneImage"), &r->stuSceneImage);
  return true;
}

bool ParseConveyorBeltCoalRatioInfo(const Json::Value& data, DEV_EVENT_CONVEYOR_BELT_COAL_RATIO_INFO* r,
                                    const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  Head(data, r, header, action);
  if (header != nullptr) {
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  aek::ClassIfText(data, &r->emClass);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  const Json::Value& region = List(data, "DetectRegion");
  uint32_t n = tamblix::ClampCount(ElementCount(region), aek::kRegionPoints);
  r->nDetectRegionNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) ParsePointU(ElementAt(region, i), &r->stuDetectRegion[i]);
  r->fCoalData = static_cast<float>(Real(JsonMember(data, "CoalData")));
  r->nAlarmOutMode = UInt(JsonMember(data, "AlarmOutMode"));
  ParseImageInfo(JsonMember(data, "SceneImage"), &r->stuSceneImage);
  return true;
}

void ParseConveyorArticleTypeInfo(const Json::Value& data, DEV_EVENT_CONVEYOR_ARTICLE_TYPE_INFO* r,
                                  const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                                  const EventAction* action) {
  if (r == nullptr) return;
  Head(data, r, header, action);
  Times(r, header);
  Text(data, "Class", r->szClass);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  r->nDetectRegionNum = Region(data, r->stuDetectRegion);
  static const char* const kArticleTypes[] = {"", "AnchorRod"};
  r->emArticleType = TextIndex(JsonMember(data, "ArticleType"), kArticleTypes);
  ParseImageInfo(JsonMember(data, "SceneImage"), &r->stuSceneImage);
}

bool ParseDregsUncoveredDetectionInfo(const Json::Value& data, DEV_EVENT_DREGS_UNCOVERED_DETECTION_INFO* r,
                                      EventGroupInfo* /*group*/, const EventCommonHeader* header,
                                      const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nDetectRegionNum = aek::PointsPacked(List(data, "DetectRegion"), r->stuDetectRegion);
  const Json::Value& vehicle = JsonMember(data, "Vehicle");
  if (Present(vehicle)) {
    Text(vehicle, "PlateNumber", r->szPlateNumber);
    ParseBoundingBox(JsonMember(vehicle, "BoundingBox"), &r->stuVehicleBoundingBox);
  }
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageSegmentOpt(scene, &r->stuSceneImage.stuImage);
  return true;
}

bool ParsePowerLineForeignDetectionInfo(const Json::Value& data, DEV_EVENT_POWER_LINE_FOREIGN_DETECTION_INFO* r,
                                        const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  Head(data, r, header, action);
  if (header != nullptr) {
    r->nPTS = traffic_kit::WholePts(header->PTS);
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nRuleID = Int(JsonMember(data, "RuleID"));
  r->nCount = Int(JsonMember(data, "Count"));
  r->nPresetID = Int(JsonMember(data, "PresetID"));
  r->nDetectRegionNum = aek::PointsPacked(List(data, "DetectRegion"), r->stuDetectRegion);
  // The device's list sizes a heap array: bounded, and a failed array holds
  // nothing.
  const Json::Value& foreign = JsonMember(data, "ForeignMatterObjects");
  if (!foreign.isArray() || foreign.empty()) return true;
  r->pstuForeignMatter = AllocList<ForeignMatterObject>(foreign, kForeignMatterLimit, &r->nForeignMatterNum);
  for (int32_t i = 0; i < r->nForeignMatterNum; ++i) {
    const Json::Value& e = ElementAt(foreign, static_cast<unsigned>(i));
    ForeignMatterObject& o = r->pstuForeignMatter[i];
    o.nObjectID = UInt(JsonMember(e, "ObjectID"));
    o.emAction = TextIndex(JsonMember(e, "Action"), kObjectActions);
    ParseBoundingBox(JsonMember(e, "BoundingBox"), &o.stuBoundingBox);
  }
  return true;
}

void ParseCraneLoadStayDetectionInfo(const Json::Value& data, DEV_EVENT_CRANE_LOAD_STAY_DETECTION_INFO* r,
                                     const EventCommonHeader* header, const EventTransferInfo* /*transfer*/,
                                     const uint32_t* /*snapFlags*/, const EventAction* action) {
  if (r == nullptr) return;
  Head(data, r, header, action);
  Times(r, header);
  Text(data, "Class", r->szClass);
  aek::GroupInts(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  const Json::Value& object = JsonMember(data, "Object");
  if (Present(object)) ParseEventObjectEx(object, &r->stuObject);
  const Json::Value& objects = JsonMember(data, "Objects");
  if (Present(objects)) r->nObjectNum = aek::ParseObjectsEx(List(data, "Objects"), r->stuObjects, 32);
  r->nDetectRegionNum = Region(data, r->stuDetectRegion);
  static const char* const kDetectObjects[] = {"", "HangingPackage"};
  r->emDetectObject = TextIndex(JsonMember(data, "DetectObject"), kDetectObjects);
  Text(data, "Type", r->szType);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) {
    r->stuSceneImage.length = UInt(JsonMember(scene, "Length"));
    r->stuSceneImage.indexInData = UInt(JsonMember(scene, "IndexInData"));
  }
}

void ParseNearObjectDetectInfo(const Json::Value& data, DEV_EVENT_NEAR_OBJECT_DETECT_INFO* r,
                               const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                               const EventAction* action) {
  if (r == nullptr) return;
  Head(data, r, header, action);
  Times(r, header);
  Text(data, "Class", r->szClass);
  r->nRuleID = Int(JsonMember(data, "RuleID"));
  aek::GroupInts(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  r->nDetectRegionNum = Region(data, r->stuDetectRegion);
  static const char* const kDetectObjects[] = {"", "Person", "Animal"};
  static const char* const kNearTypes[] = {"", "MovingForklift", "SiliconPackage", "MovingSiliconPackage",
                                           "PouringSiliconPackage"};
  r->emDetectObject = TextIndex(JsonMember(data, "DetectObject"), kDetectObjects);
  r->emNearObjectType = TextIndex(JsonMember(data, "NearObjectType"), kNearTypes);
  r->nSequence = UInt(JsonMember(data, "Sequence"));
  ParseImageInfo(JsonMember(data, "SceneImage"), &r->stuSceneImage);
}

namespace {

template <typename R>
void ValveHead(const Json::Value& data, R* r, const EventCommonHeader* header, const EventAction* action) {
  aek::HeadB(r, header, aek::ActionOf(action));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  r->nSequence = UInt(JsonMember(data, "Sequence"));
}

}  // namespace

void ParseValveAbnormalInfo(const Json::Value& data, DEV_EVENT_VALVE_ABNORMAL_INFO* r, const EventCommonHeader* header,
                            const uint32_t* /*snapFlags*/, const EventAction* action) {
  if (r == nullptr) return;
  ValveHead(data, r, header, action);
  ParseImageInfo(JsonMember(data, "SceneImage"), &r->stuSceneImage);
}

void ParseDischargePortAbnormalInfo(const Json::Value& data, DEV_EVENT_DISCHARGE_PORT_ABNORMAL_INFO* r,
                                    const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                                    const EventAction* action) {
  if (r == nullptr) return;
  ValveHead(data, r, header, action);
  ParseImageSegmentOpt(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
}

bool ParseObjectAbnormalInfo(const Json::Value& data, DEV_EVENT_OBJECT_ABNORMAL_INFO* r,
                             const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action), false);
  Text(data, "Name", r->szName);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageWithPath2(scene, &r->stuSceneImage);
  aek::ClassIfText(data, &r->emClass);
  r->nAreaID = static_cast<uint16_t>(UInt(JsonMember(data, "AreaID")));
  r->nPresetID = static_cast<uint16_t>(UInt(JsonMember(data, "PresetID")));
  const Json::Value& objects = List(data, "Objects");
  uint32_t n = tamblix::ClampCount(ElementCount(objects), 64);
  r->nObjectNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i)
    ParseBoundingBox(JsonMember(ElementAt(objects, i), "BoundingBox"), &r->stuObjects[i].stuBoundingBox);
  static const char* const kObjectTypes[] = {"", "Pig"};
  static const char* const kAbnormalTypes[] = {"", "Retrograde"};
  r->emObjectType = TextIndex(JsonMember(data, "ObjectType"), kObjectTypes);
  r->emAbnormalType = TextIndex(JsonMember(data, "AbnormalType"), kAbnormalTypes);
  return true;
}

namespace {

template <size_t N>
int32_t Boxes(const Json::Value& data, const char* name, InspectionBox* boxes, const char* key,
              const char* const (&table)[N]) {
  const Json::Value& list = List(data, name);
  uint32_t n = tamblix::ClampCount(ElementCount(list), 8);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(list, i);
    boxes[i].emState = TextIndex(JsonMember(e, key), table);
    ParseBoundingBox(JsonMember(e, "BoundingBox"), &boxes[i].stuBoundingBox);
  }
  return static_cast<int32_t>(n);
}

int32_t PlainBoxes(const Json::Value& data, const char* name, Rect* boxes, size_t stride = sizeof(Rect)) {
  const Json::Value& list = List(data, name);
  uint32_t n = tamblix::ClampCount(ElementCount(list), 8);
  for (uint32_t i = 0; i < n; ++i) {
    Rect* box = reinterpret_cast<Rect*>(reinterpret_cast<unsigned char*>(boxes) + stride * i);
    ParseBoundingBox(JsonMember(ElementAt(list, i), "BoundingBox"), box);
  }
  return static_cast<int32_t>(n);
}

}  // namespace

bool ParseInspectionRuleResultInfo(const Json::Value& data, DEV_EVENT_INSPECTION_RULE_RESULT_INFO* r,
                                   int32_t /*unused*/, const EventCommonHeader* header) {
  if (r == nullptr) return false;
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->nEventID = header->nEventID;
    aek::CopyName(r->szName, header);
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nMillisecond = header->UTC.millisecond;
  }
  // No other place is given for the rule ID: "PresetID" overwrites it.
  UIntIfPresent(data, "RuleID", r->nPresetID);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  static const char* const kRules[] = {"",          "AirborneDetect",  "NestDetect",       "DialDetect",
                                       "LeakageDetect", "DoorDetect",  "RespiratorDetect", "SmokingDetect",
                                       "InsulatorDetect", "CoverPlateDetect", "PressingPlateDetect",
                                       "CorrosionDetect"};
  const Json::Value& rules = List(data, "EnableRules");
  uint32_t n = tamblix::ClampCount(ElementCount(rules), 16);
  r->nEnableRuleNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) r->emEnableRules[i] = TextIndex(ElementAt(rules, i), kRules);
  static const char* const kAirborne[] = {"", "PlasticBag", "Textile", "Kite"};
  static const char* const kDial[] = {"", "Normal", "Dim", "DialBroken", "ShellBroken", "AbnormalReading"};
  static const char* const kDoor[] = {"", "Open", "Close"};
  static const char* const kRespirator[] = {"", "Normal", "SilicaGelColorChange", "SilicaGelBarrelBroken",
                                            "AbnormalOilLevel"};
  static const char* const kBroken[] = {"", "Normal", "Broken"};
  static const char* const kPressing[] = {"", "Disconnect", "Close"};
  r->nAirborneNum = Boxes(data, "AirborneDetect", r->stuAirborne, "Type", kAirborne);
  r->nNestNum = PlainBoxes(data, "NestDetect", r->stuNest);
  r->nDialNum = Boxes(data, "DialDetect", r->stuDial, "State", kDial);
  r->nLeakageNum = PlainBoxes(data, "LeakageDetect", r->stuLeakage);
  r->nDoorNum = Boxes(data, "DoorDetect", r->stuDoor, "State", kDoor);
  r->nRespiratorNum = Boxes(data, "RespiratorDetect", r->stuRespirator, "State", kRespirator);
  r->nSmokingNum = PlainBoxes(data, "SmokingDetect", r->stuSmoking);
  ParseImageSegmentOpt(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
  r->nInsulatorNum = Boxes(data, "InsulatorDetect", r->stuInsulator, "State", kBroken);
  r->nCoverPlateNum = Boxes(data, "CoverPlateDetect", r->stuCoverPlate, "State", kBroken);
  r->nPressingPlateNum = Boxes(data, "PressingPlateDetect", r->stuPressingPlate, "State", kPressing);
  r->nMetalCorrosionNum = PlainBoxes(data, "MetalCorrosion", &r->stuMetalCorrosion[0].stuBoundingBox,
                                     sizeof(CorrosionSlot));
  return true;
}

bool ParseMeterReadingInfo(const Json::Value& data, DEV_EVENT_METER_READING_INFO* r) {
  if (r == nullptr) return false;
  UIntIfPresent(data, "Channel", r->nChannel);
  UIntIfPresent(data, "PresetID", r->nPresetID);
  TextIfPresent(data, "TaskID", r->szTaskID);
  static const char* const kTypes[] = {"",    "State", "StateMatch", "Meter",  "Char",      "Oil",
                                       "Swiiden", "Light", "Switch", "Appearance", "LevelGauge"};
  if (Has(data, "Type")) r->emType = TextIndex(JsonMember(data, "Type"), kTypes);
  const Json::Value& images = JsonMember(data, "ImageInfo");
  if (Present(images)) {
    uint32_t n = tamblix::ClampCount(ElementCount(List(data, "ImageInfo")), 8);
    r->nImageInfoNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = ElementAt(images, i);
      UIntIfPresent(e, "PicType", r->stuImageInfo[i].nPicType);
      UIntIfPresent(e, "Offset", r->stuImageInfo[i].nOffset);
      UIntIfPresent(e, "Length", r->stuImageInfo[i].nLength);
      TextIfPresent(e, "FilePath", r->stuImageInfo[i].szFilePath);
    }
  }
  TextIfPresent(data, "DialResult", r->szDialResult);
  return true;
}

namespace {

void ReleaseBeltBulk(DEV_EVENT_CONVEYOR_BELT_BULK_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, 20); }
void ReleaseRunOff(DEV_EVENT_CONVEYOR_BELT_RUN_OFF_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, 20); }
void ReleasePowerLine(DEV_EVENT_POWER_LINE_FOREIGN_DETECTION_INFO* r) {
  tamblix::FreeAndClear(r->pstuForeignMatter);
  r->nForeignMatterNum = 0;
}
void ReleaseCraneLoad(DEV_EVENT_CRANE_LOAD_STAY_DETECTION_INFO* r) {
  ReleaseEventObjectEx(&r->stuObject);
  ReleaseObjectsEx(r->stuObjects, r->nObjectNum, 32);
}

}  // namespace

TAMBLIX_EVENT_RELEASE(ConveyorBeltBulk, 0x351, DEV_EVENT_CONVEYOR_BELT_BULK_INFO, ReleaseBeltBulk);
TAMBLIX_EVENT_RELEASE(ConveyorBeltRunOff, 0x353, DEV_EVENT_CONVEYOR_BELT_RUN_OFF_INFO, ReleaseRunOff);
TAMBLIX_EVENT_RELEASE(PowerLineForeignDetection, 0x318, DEV_EVENT_POWER_LINE_FOREIGN_DETECTION_INFO, ReleasePowerLine);
TAMBLIX_EVENT_RELEASE(CraneLoadStayDetection, 0x39e, DEV_EVENT_CRANE_LOAD_STAY_DETECTION_INFO, ReleaseCraneLoad);
