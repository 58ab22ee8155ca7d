#include "protocol/events/CityManagementEvents.h"

#include "Utils/HeapBlock.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"

using namespace evk;
using tamblix::ElementAt;

namespace {

template <typename R>
void ShopCommon(const Json::Value& data, R* r, EventGroupInfo* group, const EventCommonHeader* header,
                const EventTransferInfo* transfer, const uint32_t* snapFlags, const EventAction* action) {
  aek::GroupUnsignedInto(data, group, &r->stuGroupInfo);
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    aek::CopyName(r->szName, header);
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  r->bEventAction = static_cast<EventAction>(aek::ActionOf(action));
  if (transfer != nullptr) r->byRepeat = static_cast<uint8_t>(transfer->nRepeat);
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  r->nDetectRegionNum = aek::PointsValidPairs(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  Text(data, "PresetName", r->szPresetName);
  r->nLevel = Int(JsonMember(data, "Level"));
}

template <typename R>
void StreetCommon(const Json::Value& data, R* r, EventGroupInfo* group, const EventCommonHeader* header,
                  const EventAction* action) {
  aek::GroupUnsignedInto(data, group, &r->stuGroupInfo);
  aek::HeadB(r, header, aek::ActionOf(action));
  r->nDetectRegionNum = aek::PointsPacked(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  Text(data, "PresetName", r->szPresetName);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
}

// The street objects are read only when "Objects" is present.
template <typename R>
void StreetObjects(const Json::Value& data, R* r) {
  r->nViolationDuration = UInt(JsonMember(data, "ViolationDuration"));
  const Json::Value& objects = JsonMember(data, "Objects");
  if (Present(objects)) r->nObjectNum = aek::ParseObjects(objects, r->stuObjects, kCityObjects);
  Text(data, "SourceID", r->szSourceID);
}

template <typename R>
bool SceneCommon(const Json::Value& data, R* r, EventGroupInfo* group, const EventCommonHeader* header,
                 const EventAction* action) {
  if (r == nullptr) return false;
  aek::GroupUnsignedInto(data, group, &r->stuGroupInfo);
  aek::HeadB(r, header, aek::ActionOf(action));
  r->nDetectRegionNum = aek::PointsCounted(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  r->nObjectNum = aek::ParseObjects(JsonMember(data, "Objects"), r->stuObjects, kCityObjects);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = Int(JsonMember(data, "PresetID"));
  Text(data, "PresetName", r->szPresetName);
  return true;
}

template <typename R>
void SceneTail(const Json::Value& data, R* r) {
  r->nViolationDuration = UInt(JsonMember(data, "ViolationDuration"));
  Text(data, "SourceID", r->szSourceID);
}

}  // namespace

bool ParseShopPresenceInfo(const Json::Value& data, DEV_EVENT_SHOP_PRESENCE_INFO* r, EventGroupInfo* group,
                           const EventCommonHeader* header, const EventTransferInfo* transfer,
                           const uint32_t* snapFlags, const EventAction* action) {
  if (r == nullptr) return false;
  ShopCommon(data, r, group, header, transfer, snapFlags, action);
  Text(data, "ShopAddress", r->szShopAddress);
  r->nViolationDuration = UInt(JsonMember(data, "ViolationDuration"));
  // The single object and the list are parsed each from their JSON, so that
  // every object owns its own image path (a byte copy would share it).
  const Json::Value& object = JsonMember(data, "Object");
  const Json::Value& objects = JsonMember(data, "Objects");
  if (Present(object)) {
    ParseEventObject(object, &r->stuObject);
    if (Present(objects)) {
      r->nObjectNum = aek::ParseObjects(objects, r->stuObjects, kCityObjects);
    } else {
      ParseEventObject(object, &r->stuObjects[0]);
      r->nObjectNum = 1;
    }
  } else if (Present(objects)) {
    ParseEventObject(ElementAt(objects, 0), &r->stuObject);
    r->nObjectNum = aek::ParseObjects(objects, r->stuObjects, kCityObjects);
  }
  Text(data, "SourceID", r->szSourceID);
  return true;
}

bool ParseWasteDumpedInfo(const Json::Value& data, DEV_EVENT_WASTE_DUMPED_INFO* r, EventGroupInfo* group,
                          const EventCommonHeader* header, const EventTransferInfo* transfer,
                          const uint32_t* snapFlags, const EventAction* action) {
  if (r == nullptr) return false;
  ShopCommon(data, r, group, header, transfer, snapFlags, action);
  aek::ObjectIfPresent(data, "Object", &r->stuObject);
  return true;
}

bool ParseCityNonMotorParkingInfo(const Json::Value& data, DEV_EVENT_CITY_NONMOTOR_PARKING_INFO* r,
                                  EventGroupInfo* group, const EventCommonHeader* header,
                                  const EventTransferInfo* transfer, const EventAction* action) {
  if (r == nullptr) return false;
  StreetCommon(data, r, group, header, action);
  r->nAlarmNum = Int(JsonMember(data, "AlarmNum"));
  r->nNoMotorNum = Int(JsonMember(data, "NoMotorNum"));
  StreetObjects(data, r);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageSegmentOpt(scene, &r->stuSceneImage.stuImage);
  AllocReplyImages(transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  return true;
}

bool ParseFlowBusinessInfo(const Json::Value& data, DEV_EVENT_FLOW_BUSINESS_INFO* r, EventGroupInfo* group,
                           const EventCommonHeader* header, const EventTransferInfo* /*transfer*/,
                           const EventAction* action) {
  if (r == nullptr) return false;
  StreetCommon(data, r, group, header, action);
  StreetObjects(data, r);
  return true;
}

bool ParseMaterialsStayInfo(const Json::Value& data, DEV_EVENT_MATERIALS_STAY_INFO* r, EventGroupInfo* group,
                            const EventCommonHeader* header, const EventTransferInfo* /*transfer*/,
                            const EventAction* action) {
  if (r == nullptr) return false;
  StreetCommon(data, r, group, header, action);
  // This record keeps the event ID in the action's place.
  r->nAction = header != nullptr ? header->nEventID : 0;
  r->nEventID = 0;
  return true;
}

bool ParseHoldUmbrellaInfo(const Json::Value& data, DEV_EVENT_HOLD_UMBRELLA_INFO* r, EventGroupInfo* group,
                           const EventCommonHeader* header, const EventTransferInfo* /*transfer*/,
                           const EventAction* action) {
  if (!SceneCommon(data, r, group, header, action)) return false;
  SceneTail(data, r);
  return true;
}

bool ParseStreetSuncureInfo(const Json::Value& data, DEV_EVENT_STREET_SUNCURE_INFO* r, EventGroupInfo* group,
                            const EventCommonHeader* header, const EventTransferInfo* transfer,
                            const EventAction* action) {
  return ParseHoldUmbrellaInfo(data, r, group, header, transfer, action);
}

bool ParseOutdoorAdInfo(const Json::Value& data, DEV_EVENT_OUTDOOR_AD_INFO* r, EventGroupInfo* group,
                        const EventCommonHeader* header, const EventTransferInfo* transfer,
                        const EventAction* action) {
  return ParseHoldUmbrellaInfo(data, r, group, header, transfer, action);
}

bool ParseHuddleMaterialInfo(const Json::Value& data, DEV_EVENT_HUDDLE_MATERIAL_INFO* r, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventTransferInfo* transfer,
                             const EventAction* action) {
  return ParseHoldUmbrellaInfo(data, r, group, header, transfer, action);
}

bool ParseGarbageExposureInfo(const Json::Value& data, DEV_EVENT_GARBAGE_EXPOSURE_INFO* r, EventGroupInfo* group,
                              const EventCommonHeader* header, const EventTransferInfo* transfer,
                              const EventAction* action) {
  if (!SceneCommon(data, r, group, header, action)) return false;
  SceneTail(data, r);
  AllocReplyImages(transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  return true;
}

bool ParseDustbinOverflowInfo(const Json::Value& data, DEV_EVENT_DUSTBIN_OVERFLOW_INFO* r, EventGroupInfo* group,
                              const EventCommonHeader* header, const EventTransferInfo* transfer,
                              const EventAction* action) {
  return ParseGarbageExposureInfo(data, r, group, header, transfer, action);
}

bool ParseDoorFrontDirtyInfo(const Json::Value& data, DEV_EVENT_DOOR_FRONT_DIRTY_INFO* r, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventTransferInfo* /*transfer*/,
                             const EventAction* action) {
  if (!SceneCommon(data, r, group, header, action)) return false;
  Text(data, "ShopAddress", r->szShopAddress);
  SceneTail(data, r);
  return true;
}

namespace {

void ReleaseShop(DEV_EVENT_SHOP_PRESENCE_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseObjects(r->stuObjects, r->nObjectNum, kCityObjects);
}
void ReleaseWaste(DEV_EVENT_WASTE_DUMPED_INFO* r) { ReleaseEventObject(&r->stuObject); }
void ReleaseNonMotorParking(DEV_EVENT_CITY_NONMOTOR_PARKING_INFO* r) {
  ReleaseObjects(r->stuObjects, r->nObjectNum, kCityObjects);
  tamblix::FreeAndClear(r->pstuImageInfo);
}
void ReleaseFlow(DEV_EVENT_FLOW_BUSINESS_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, kCityObjects); }
void ReleaseScene(DEV_EVENT_HOLD_UMBRELLA_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, kCityObjects); }
void ReleaseSceneImages(DEV_EVENT_GARBAGE_EXPOSURE_INFO* r) {
  ReleaseObjects(r->stuObjects, r->nObjectNum, kCityObjects);
  tamblix::FreeAndClear(r->pstuImageInfo);
}
void ReleaseDoorFront(DEV_EVENT_DOOR_FRONT_DIRTY_INFO* r) {
  ReleaseObjects(r->stuObjects, r->nObjectNum, kCityObjects);
}

}  // namespace

TAMBLIX_EVENT_RELEASE(ShopPresence, 0x246, DEV_EVENT_SHOP_PRESENCE_INFO, ReleaseShop);
TAMBLIX_EVENT_RELEASE(WasteDumped, 0x247, DEV_EVENT_WASTE_DUMPED_INFO, ReleaseWaste);
TAMBLIX_EVENT_RELEASE(CityNonMotorParking, 0x250, DEV_EVENT_CITY_NONMOTOR_PARKING_INFO, ReleaseNonMotorParking);
TAMBLIX_EVENT_RELEASE(FlowBusiness, 0x24e, DEV_EVENT_FLOW_BUSINESS_INFO, ReleaseFlow);
TAMBLIX_EVENT_RELEASE(HoldUmbrella, 0x25e, DEV_EVENT_HOLD_UMBRELLA_INFO, ReleaseScene);
TAMBLIX_EVENT_RELEASE(StreetSuncure, 0x347, DEV_EVENT_HOLD_UMBRELLA_INFO, ReleaseScene);
TAMBLIX_EVENT_RELEASE(OutdoorAD, 0x348, DEV_EVENT_HOLD_UMBRELLA_INFO, ReleaseScene);
TAMBLIX_EVENT_RELEASE(HuddleMaterial, 0x349, DEV_EVENT_HOLD_UMBRELLA_INFO, ReleaseScene);
TAMBLIX_EVENT_RELEASE(GarbageExposure, 0x25f, DEV_EVENT_GARBAGE_EXPOSURE_INFO, ReleaseSceneImages);
TAMBLIX_EVENT_RELEASE(DustbinOverflow, 0x260, DEV_EVENT_GARBAGE_EXPOSURE_INFO, ReleaseSceneImages);
TAMBLIX_EVENT_RELEASE(DoorFrontDirty, 0x261, DEV_EVENT_DOOR_FRONT_DIRTY_INFO, ReleaseDoorFront);
