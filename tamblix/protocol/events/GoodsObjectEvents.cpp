#include "protocol/events/GoodsObjectEvents.h"

#include <cstring>

#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "Utils/Log.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

void Pack(const Json::Value& data, EventAction action, DEV_EVENT_PACK_BROKEN_DETECTION_INFO* r,
          EventGroupInfo* group, const EventCommonHeader* header) {
  if (r == nullptr) {
    LogSetSource("ReqRealPicture_EventParser", __LINE__, 0);
    LogPrintf("Invalid input parameter.");
    return;
  }
  r->nAction = action;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    static_assert(sizeof r->szName == sizeof header->szName, "the whole name is copied");
    std::memcpy(r->szName, header->szName, sizeof r->szName);
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  aek::ClassIfText(data, &r->emClass);
  // The group ID only when sent; count and index always (absent 0).
  EventGroupInfo local{};
  EventGroupInfo* g = group != nullptr ? group : &local;
  const Json::Value& id = JsonMember(data, "GroupID");
  if (Present(id)) g->nGroupID = UIntOrInt(id);
  g->nCountInGroup = static_cast<uint8_t>(Int(JsonMember(data, "CountInGroup")));
  g->nIndexInGroup = static_cast<uint8_t>(Int(JsonMember(data, "IndexInGroup")));
  r->stuGroupInfo = *g;
  const Json::Value& region = JsonMember(data, "DetectRegion");
  if (Present(region)) r->nDetectRegionNum = aek::PointsPacked(region, r->stuDetectRegion);
  const Json::Value& objects = JsonMember(data, "Objects");
  uint32_t n = tamblix::ClampCount(ElementCount(objects), 128);
  r->nObjectNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) ParseSimpleObject(ElementAt(objects, i), &r->stuObjects[i]);
  r->nPresetID = Int(JsonMember(data, "PresetID"));
}

template <typename R>
void HeadDataName(const Json::Value& data, R* r, const EventCommonHeader* header, const EventAction* action) {
  aek::HeadB(r, header, aek::ActionOf(action), false);
  Text(data, "Name", r->szName);
}

void Placement(const Json::Value& data, DEV_EVENT_OBJECT_PLACEMENT_DETECTION_INFO* r, const EventCommonHeader* header,
               const uint32_t* snapFlags, const EventAction* action, bool secondaryClass) {
  if (r == nullptr) return;
  Text(data, "Name", r->szName);
  if (header != nullptr) r->nChannelID = header->nChannelID;
  r->nAction = aek::ActionOf(action);
  RealIfPresent(data, "PTS", r->PTS);
  if (Has(data, "UTC") && header != nullptr) r->UTC = header->UTC;
  UIntIfPresent(data, "UTCMS", r->nUTCMS);
  UIntIfPresent(data, "EventID", r->nEventID);
  if (secondaryClass)
    aek::SecondaryClassIfText(data, &r->emClass);
  else
    aek::ClassIfText(data, &r->emClass);
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nPreRecord = UInt(JsonMember(data, "PreRecord"));
  aek::ObjectIfPresent(data, "Object", &r->stuObject);
  r->stuSceneImage.indexInData = UInt(JsonMember(JsonMember(data, "SceneImage"), "IndexInData"));
  const Json::Value& objects = JsonMember(data, "Objects");
  if (Present(objects)) r->nObjectNum = aek::ParseObjectsEx(objects, r->stuObjects, 128);
}

}  // namespace

void ParsePackBrokenDetectionInfo(const Json::Value& data, EventAction action, DEV_EVENT_PACK_BROKEN_DETECTION_INFO* r,
                                  EventGroupInfo* group, const EventCommonHeader* header) {
  Pack(data, action, r, group, header);
}

void ParsePackLandDetectionInfo(const Json::Value& data, EventAction action, DEV_EVENT_PACK_LAND_DETECTION_INFO* r,
                                EventGroupInfo* group, const EventCommonHeader* header) {
  Pack(data, action, r, group, header);
}

void ParsePackOpenDetectionInfo(const Json::Value& data, EventAction action, DEV_EVENT_PACK_OPEN_DETECTION_INFO* r,
                                EventGroupInfo* group, const EventCommonHeader* header) {
  Pack(data, action, r, group, header);
}

bool ParseGoodsDetectionInfo(const Json::Value& data, DEV_EVENT_GOODS_DETECTION_INFO* r, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  HeadDataName(data, r, header, action);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  aek::GroupSignedInto(data, group, &r->stuGroupInfo);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) {
    ParseImageInfo(scene, &r->stuSceneImage);
    r->bSceneImage = 1;
  }
  static const char* const kObjectTypes[] = {"", "RMB", "Key", "Seal"};
  r->emObjectType = TextIndex(JsonMember(data, "ObjectType"), kObjectTypes);
  return true;
}

bool ParseAnythingDetectInfo(const Json::Value& data, DEV_EVENT_ANYTHING_DETECT_INFO* r, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  HeadDataName(data, r, header, action);
  aek::ClassIfText(data, &r->emClass);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  aek::GroupSignedInto(data, group, &r->stuGroupInfo);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageInfo(scene, &r->stuSceneImage);
  // The device's list sizes a heap array: bounded, and a failed array holds
  // nothing.
  const Json::Value& objects = JsonMember(data, "Objects");
  if (!objects.isArray() || objects.empty()) return true;
  r->pstuObjects = AllocList<GeObject>(objects, kAnythingObjectLimit, &r->nObjectNum);
  for (int32_t i = 0; i < r->nObjectNum; ++i)
    ParseGeObject(ElementAt(objects, static_cast<unsigned>(i)), &r->pstuObjects[i]);
  return true;
}

void ParseObjectPlacementDetectionInfo(const Json::Value& data, DEV_EVENT_OBJECT_PLACEMENT_DETECTION_INFO* r,
                                       const EventCommonHeader* header, const uint32_t* snapFlags,
                                       const EventAction* action) {
  Placement(data, r, header, snapFlags, action, false);
}

void ParseObjectRemovalDetectionInfo(const Json::Value& data, DEV_EVENT_OBJECT_REMOVAL_DETECTION_INFO* r,
                                     const EventCommonHeader* header, const uint32_t* snapFlags,
                                     const EventAction* action) {
  Placement(data, r, header, snapFlags, action, true);
}

void ParseTrashWithoutCoverDetectionInfo(const Json::Value& data, DEV_EVENT_TRASH_WITHOUT_COVER_DETECTION_INFO* r,
                                         const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return;
  HeadDataName(data, r, header, action);
  aek::SecondaryClassIfText(data, &r->emClass);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  aek::GroupIntsIfPresent(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  IntIfPresent(data, "PresetID", r->nPresetID);
  const Json::Value& objects = JsonMember(data, "Objects");
  if (Present(objects)) r->nObjectNum = aek::ParseObjects(objects, r->stuObjects, 128);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageInfo(scene, &r->stuSceneImage);
}

void ParseXRayUnpackingCheckInfo(const Json::Value& data, DEV_EVENT_XRAY_UNPACKING_CHECK_INFO* r,
                                 const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                                 const EventAction* action) {
  if (r == nullptr) return;
  r->nAction = aek::ActionOf(action);
  Text(data, "Name", r->szName);
  Text(data, "Class", r->szClass);
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->PTS = header->PTS;
    r->nEventID = header->nEventID;
  }
  const Json::Value& check = JsonMember(data, "CheckInfo");
  if (!Present(check)) return;
  r->nUTC = UInt(JsonMember(check, "UTC"));
  r->nUTCMS = UInt(JsonMember(check, "UTCMS"));
  Text(check, "PackageTag", r->szPackageTag);
  const Json::Value& related = JsonMember(check, "RelatedImage");
  if (Present(related)) {
    uint32_t n = tamblix::ClampCount(ElementCount(related), 64);
    r->nRelatedImageNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = ElementAt(related, i);
      r->stuRelatedImage[i].nImageType = UInt(JsonMember(e, "ImageType"));
      r->stuRelatedImage[i].nOffset = UInt(JsonMember(e, "Offset"));
      r->stuRelatedImage[i].nLength = UInt(JsonMember(e, "Length"));
    }
  }
  r->nAlarmTime = UInt(JsonMember(check, "AlarmTime"));
  const Json::Value& identity = JsonMember(check, "IdentityInfo");
  if (Present(identity)) {
    static const char* const kSexes[] = {"", "Male", "Female"};
    Text(identity, "CitizenName", r->szCitizenName);
    r->emSex = TextIndex(JsonMember(identity, "Sex"), kSexes);
    Text(identity, "CitizenIDNo", r->szCitizenIDNo);
    r->nAge = UInt(JsonMember(identity, "Age"));
  }
  r->nProcessMode = ReadIntInRange(JsonMember(check, "ProcessMode"), 0, 5, -1);
  Text(check, "Checker", r->szChecker);
  Text(check, "AlarmLocation", r->szAlarmLocation);
  const Json::Value& contraband = JsonMember(check, "ContrabandClass");
  if (!Present(contraband)) return;
  uint32_t n = tamblix::ClampCount(ElementCount(contraband), 64);
  r->nContrabandNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(contraband, i);
    r->emContrabandClass[i] = XRayObjectTypeFromJson(e);
    // An unknown class keeps its name.
    if (r->emContrabandClass[i] == 0)
      GetJsonString(e, r->stuContrabandText[i].szClass, sizeof r->stuContrabandText[i].szClass, true);
  }
}

namespace {

void ReleaseAnything(DEV_EVENT_ANYTHING_DETECT_INFO* r) {
  tamblix::FreeAndClear(r->pstuObjects);
  r->nObjectNum = 0;
}
void ReleasePlacement(DEV_EVENT_OBJECT_PLACEMENT_DETECTION_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseObjectsEx(r->stuObjects, r->nObjectNum, 128);
  tamblix::FreeAndClear(r->pstuImageInfo);
}
void ReleaseTrash(DEV_EVENT_TRASH_WITHOUT_COVER_DETECTION_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, 128); }

}  // namespace

TAMBLIX_EVENT_RELEASE(AnythingDetect, 0x33f, DEV_EVENT_ANYTHING_DETECT_INFO, ReleaseAnything);
TAMBLIX_EVENT_RELEASE(ObjectPlacementDetection, 0x369, DEV_EVENT_OBJECT_PLACEMENT_DETECTION_INFO, ReleasePlacement);
TAMBLIX_EVENT_RELEASE(ObjectRemovalDetection, 0x36a, DEV_EVENT_OBJECT_PLACEMENT_DETECTION_INFO, ReleasePlacement);
TAMBLIX_EVENT_RELEASE(TrashWithoutCoverDetection, 0x373, DEV_EVENT_TRASH_WITHOUT_COVER_DETECTION_INFO, ReleaseTrash);
