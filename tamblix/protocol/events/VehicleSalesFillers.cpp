// The event list's fillers of vehicle recognition, pass changes, POS
// exchanges, panorama shots, smart motion, body temperature and door status.
#include "Utils/HeapBlock.h"
#include "Utils/Log.h"
#include "protocol/DateTimeText.h"
#include "protocol/EventObject.h"
#include "protocol/ParamConvert.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventList.h"
#include "protocol/events/FramedEvent.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/VehicleSalesEvents.h"

using namespace evk;

namespace {

// Header form B with "Name" read from Data.
template <typename R>
void HeadWithDataName(R* r, const EventFrameValues& v) {
  aek::HeadB(r, &v.header, v.action, false);
  Text(*v.data, "Name", r->szName);
}

void Seat(const Json::Value& seat, VehicleSeatState* s) {
  s->bySunShade = static_cast<uint8_t>(UInt(JsonMember(seat, "SunShade")));
  s->byDriverCalling = static_cast<uint8_t>(UInt(JsonMember(seat, "DriverCalling")));
  s->byDriverSmoking = static_cast<uint8_t>(UInt(JsonMember(seat, "DriverSmoking")));
  s->bySafeBelt = static_cast<uint8_t>(UInt(JsonMember(seat, "SafeBelt")));
}

bool FillVehicleRecognition(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  static const char* const kActions[] = {"", "Appear", "Disappear"};
  static const char* const kAttachTypes[] = {"", "Inspect", "Pendant", "Paperbox", "Perfumebox"};
  auto* r = tamblix::AllocRecord<DEV_EVENT_VEHICLE_RECOGNITION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  aek::CopyName(r->szName, &v.header);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  r->nChannelID = v.header.nChannelID;
  const Json::Value& comm = JsonMember(d, "CommInfo");
  if (Present(comm)) ParseTrafficCarInfo(comm, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, v.transfer);
  aek::ObjectIfPresent(d, "Object", &r->stuObject);
  aek::ObjectIfPresent(d, "Vehicle", &r->stuVehicle);
  Text(JsonMember(d, "Object"), "Country", r->szCountry);
  const Json::Value& vehicle = JsonMember(d, "Vehicle");
  Seat(JsonMember(vehicle, "MainSeat"), &r->stuMainSeat);
  ParseBoundingBox(JsonMember(vehicle, "MainFace"), &r->stuMainFace);
  Seat(JsonMember(vehicle, "SlaveSeat"), &r->stuSlaveSeat);
  ParseBoundingBox(JsonMember(vehicle, "SlaveFace"), &r->stuSlaveFace);
  r->emAction = TextIndex(JsonMember(vehicle, "Action"), kActions);
  const Json::Value& attachs = JsonMember(vehicle, "VehicleAttachs");
  r->nVehicleAttachCount = static_cast<int32_t>(tamblix::ClampCount(tamblix::ElementCount(attachs), kVehicleAttachs));
  for (int32_t i = 0; i < r->nVehicleAttachCount; ++i) {
    const Json::Value& a = tamblix::JsonItem(attachs, static_cast<unsigned>(i));
    r->stuVehicleAttachs[i].emType = TextIndex(JsonMember(a, "Type"), kAttachTypes);
    ParseBoundingBox(JsonMember(a, "BoundingBox"), &r->stuVehicleAttachs[i].stuBoundingBox);
  }
  const Json::Value& candidates = JsonMember(d, "CarCandidate");
  if (Present(candidates)) {
    r->nCarCandidateCount =
        static_cast<int32_t>(tamblix::ClampCount(tamblix::ElementCount(candidates), kCarCandidates));
    for (int32_t i = 0; i < r->nCarCandidateCount; ++i)
      ParseCarCandidate(tamblix::JsonItem(candidates, static_cast<unsigned>(i)), &r->stuCarCandidates[i]);
  }
  return AppendEventRecord(reply, entry, r);
}

bool FillPassChange(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  static const char* const kPictureTypes[] = {"", "Pass", "Real"};
  auto* r = tamblix::AllocRecord<DEV_EVENT_PASS_CHANGE_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  aek::CopyName(r->szName, &v.header);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nPresetID = Int(JsonMember(d, "PresetID"));
  aek::GroupInts(d, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  const Json::Value& type = JsonMember(d, "PictureType");
  if (Present(type)) r->nPictureType = TextIndex(type, kPictureTypes);
  return AppendEventRecord(reply, entry, r);
}

bool FillPosExchange(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_POS_EXCHANGE_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  aek::HeadB(r, &v.header, v.action);
  Text(d, "DealNum", r->szDealNum);
  Text(d, "CardID", r->szCardID);
  // A device's list sizes a heap array: at most kEventHeapListLimit items.
  const Json::Value& items = JsonMember(d, "ItemList");
  if (tamblix::ElementCount(items) > 0) {
    r->pItemList = AllocList<PosItem>(items, kEventHeapListLimit, &r->nItemCount);
    if (r->pItemList == nullptr) {
      LogSetSource(".\\ReqRealPicture", 19223, 0);  // source and line as the log's readers know them
      LogPrintf("New pstItemList Failed");
    }
    for (int32_t i = 0; i < r->nItemCount; ++i)
      ParsePosItem(tamblix::JsonItem(items, static_cast<unsigned>(i)), &r->pItemList[i]);
  }
  ParseBoundingBox(JsonMember(d, "Rect"), &r->stuRect);
  ParseRect(JsonMember(d, "FrontColor"), &r->stuFrontColor);
  r->nFontSize = UInt(JsonMember(d, "FontSize"));
  return AppendEventRecord(reply, entry, r);
}

bool FillPanorama(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  static const char* const kSources[] = {"", "PtzPreset", "FireWarning", "MoveAbsolutely"};
  auto* r = tamblix::AllocRecord<DEV_EVENT_PANORAMA_SHOT_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  Text(d, "StationID", r->szStationID);
  Text(d, "PictureID", r->szPictureID);
  ParseDateTimeMs(JsonMember(d, "Time"), &r->stuTime);
  r->nPitch = Int(JsonMember(d, "Pitch"));
  r->nHeading = Int(JsonMember(d, "Heading"));
  r->nTriggerSource = TextIndex(JsonMember(d, "TriggerSource"), kSources);
  r->nFSID = UInt(JsonMember(d, "FSID"));
  ParseBoundingBox(JsonMember(d, "BoundingBox"), &r->stuBoundingBox);
  return AppendEventRecord(reply, entry, r);
}

template <typename R>
bool FillSmartMotion(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v, const char* idName) {
  auto* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  HeadWithDataName(r, v);
  const Json::Value& windows = JsonMember(d, "WindowId");
  const Json::Value& names = JsonMember(d, "RegionName");
  uint32_t regions = tamblix::ClampCount(tamblix::ElementCount(windows), 32);
  regions = tamblix::ClampCount(tamblix::ElementCount(names), regions);
  r->nRegionCount = regions;
  for (uint32_t i = 0; i < regions; ++i) {
    r->stuRegions[i].nWindowId = UInt(tamblix::JsonItem(windows, i));
    GetJsonString(tamblix::JsonItem(names, i), r->stuRegions[i].szRegionName,
                  static_cast<int>(sizeof r->stuRegions[i].szRegionName), true);
  }
  const Json::Value& objects = JsonMember(d, "object");
  r->nObjectNum = tamblix::ClampCount(tamblix::ElementCount(objects), 64);
  for (uint32_t i = 0; i < r->nObjectNum; ++i) {
    const Json::Value& o = tamblix::JsonItem(objects, i);
    r->stuObjects[i].nObjectID = UInt(JsonMember(o, idName));
    ParseBoundingBox(JsonMember(o, "Rect"), &r->stuObjects[i].stuRect);
  }
  return AppendEventRecord(reply, entry, r);
}
bool FillSmartMotionHuman(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  return FillSmartMotion<DEV_EVENT_SMART_MOTION_HUMAN_INFO>(reply, entry, v, "HumanID");
}
bool FillSmartMotionVehicle(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  return FillSmartMotion<DEV_EVENT_SMART_MOTION_VEHICLE_INFO>(reply, entry, v, "VehicleID");
}

void SceneImage(const Json::Value& image, ImageInfo* info) {
  info->offset = UInt(JsonMember(image, "Offset"));
  info->length = UInt(JsonMember(image, "Length"));
  info->width = UInt(JsonMember(image, "Width"));
  info->height = UInt(JsonMember(image, "Height"));
  info->indexInData = UInt(JsonMember(image, "IndexInData"));
}

bool FillAnatomyTemp(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  static const char* const kSexes[] = {"", "Man", "Woman"};
  auto* r = tamblix::AllocRecord<DEV_EVENT_ANATOMY_TEMP_DETECT_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  HeadWithDataName(r, v);
  r->emClass = EventClassIndex(JsonMember(d, "Class"));
  r->nPresetID = Int(JsonMember(d, "PresetID"));
  const Json::Value& man = JsonMember(d, "ManTempInfo");
  r->nObjectID = UInt(JsonMember(man, "ObjectID"));
  ParseBoundingBox(JsonMember(man, "BoundingBox"), &r->stuBoundingBox);
  r->dHighTemp = Real(JsonMember(man, "HighTemp"));
  r->nTempUnit = UInt(JsonMember(man, "TempUnit"));
  r->bIsOverTemp = Bool01(JsonMember(man, "IsOverTemp"));
  r->bIsUnderTemp = Bool01(JsonMember(man, "IsUnderTemp"));
  r->nOffset = UInt(JsonMember(man, "Offset"));
  r->nLength = UInt(JsonMember(man, "Length"));
  r->nIsMask = ReadIntInRange(JsonMember(man, "IsMask"), 1, 2, 0);
  ParseBoundingBox(JsonMember(man, "TherBoundingBox"), &r->stuTherBoundingBox);
  r->nAge = UInt(JsonMember(man, "Age"));
  r->nSex = TextIndex(JsonMember(man, "Sex"), kSexes);
  r->nIndexInData = UInt(JsonMember(man, "IndexInData"));
  SceneImage(JsonMember(d, "VisSceneImage"), &r->stuVisSceneImage);
  SceneImage(JsonMember(d, "ThermalSceneImage"), &r->stuThermalSceneImage);
  r->nSequence = UInt(JsonMember(d, "Sequence"));
  r->nEventRelevanceID = UInt(JsonMember(d, "EventRelevanceID"));
  r->bIsFaceRecognition = Bool01(JsonMember(d, "IsFaceRecognition"));
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  return AppendEventRecord(reply, entry, r);
}

bool FillOpenStatus(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  static const char* const kStates[] = {"", "Open", "Close", "CloseAlways", "OpenAlways"};
  auto* r = tamblix::AllocRecord<DEV_EVENT_OPEN_STATUS_INFO>();
  if (r == nullptr) return false;
  aek::HeadB(r, &v.header, v.action);
  Text(*v.data, "SN", r->szSN);
  r->nStatus = TextIndex(JsonMember(*v.data, "Status"), kStates);
  r->bRealUTC = v.hasRealUtc;
  if (v.hasRealUtc) r->stuRealUTC = v.realUtc;
  return AppendEventRecord(reply, entry, r);
}

void ReleaseVehicleRecognition(DEV_EVENT_VEHICLE_RECOGNITION_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseEventObject(&r->stuVehicle);
  ReleaseTrafficCommInfo(&r->stuCommInfo);
}
void ReleasePosExchange(DEV_EVENT_POS_EXCHANGE_INFO* r) {
  tamblix::FreeAndClear(r->pItemList);
  r->nItemCount = 0;
}
void ReleaseAnatomyTemp(DEV_EVENT_ANATOMY_TEMP_DETECT_INFO* r) { tamblix::FreeAndClear(r->pstuImageInfo); }

TAMBLIX_EVENT_FILLER(VehicleRecognition, 561, FillVehicleRecognition);
TAMBLIX_EVENT_FILLER(PassChange, 562, FillPassChange);
TAMBLIX_EVENT_FILLER(PosExchange, 566, FillPosExchange);
TAMBLIX_EVENT_FILLER(PanoramaShot, 632, FillPanorama);
TAMBLIX_EVENT_FILLER(SmartMotionHuman, 633, FillSmartMotionHuman);
TAMBLIX_EVENT_FILLER(SmartMotionVehicle, 634, FillSmartMotionVehicle);
TAMBLIX_EVENT_FILLER(AnatomyTempDetect, 771, FillAnatomyTemp);
TAMBLIX_EVENT_FILLER(OpenStatus, 773, FillOpenStatus);

TAMBLIX_EVENT_RELEASE(VehicleRecognition, 561, DEV_EVENT_VEHICLE_RECOGNITION_INFO, ReleaseVehicleRecognition);
TAMBLIX_EVENT_RELEASE(PosExchange, 566, DEV_EVENT_POS_EXCHANGE_INFO, ReleasePosExchange);
TAMBLIX_EVENT_RELEASE(AnatomyTempDetect, 771, DEV_EVENT_ANATOMY_TEMP_DETECT_INFO, ReleaseAnatomyTemp);

}  // namespace
