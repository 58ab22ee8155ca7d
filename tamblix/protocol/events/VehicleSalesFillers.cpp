// The event list's fillers of vehicle recognition, pass changes, POS
// exchanges, panorama shots, smart motion, body temperature and door status.
#include "Utils/HeapBlock.h"
#include "Utils/Log.h"
#include "protocol/DateTimeText.h"
#include "protocol/EventObject.h"
#include "protocol/ParamConvert.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventList.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/VehicleSalesEvents.h"

using namespace evk;

namespace {

template <typename R>
bool Append(CReqRealPicture& reply, EventListEntry* entry, R* r) {
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// Header form B with "Name" read from Data.
template <typename R>
void HeadWithDataName(R* r, const EventFrameValues& v) {
  aek::HeadB(r, &v.header, v.action, false);
  Text(*v.data, "Name", r->szName);
}

void Seat(const Json::Value& seat, VehicleSeatState* s) {
  s->bySunShade = static_cast<uint8_t>(UInt(M(seat, "SunShade")));
  s->byDriverCalling = static_cast<uint8_t>(UInt(M(seat, "DriverCalling")));
  s->byDriverSmoking = static_cast<uint8_t>(UInt(M(seat, "DriverSmoking")));
  s->bySafeBelt = static_cast<uint8_t>(UInt(M(seat, "SafeBelt")));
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
  const Json::Value& comm = M(d, "CommInfo");
  if (Present(comm)) ParseTrafficCarInfo(comm, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, v.transfer);
  aek::ObjectIfPresent(d, "Object", &r->stuObject);
  aek::ObjectIfPresent(d, "Vehicle", &r->stuVehicle);
  Text(M(d, "Object"), "Country", r->szCountry);
  const Json::Value& vehicle = M(d, "Vehicle");
  Seat(M(vehicle, "MainSeat"), &r->stuMainSeat);
  ParseBoundingBox(M(vehicle, "MainFace"), &r->stuMainFace);
  Seat(M(vehicle, "SlaveSeat"), &r->stuSlaveSeat);
  ParseBoundingBox(M(vehicle, "SlaveFace"), &r->stuSlaveFace);
  r->emAction = TextIndex(M(vehicle, "Action"), kActions);
  const Json::Value& attachs = M(vehicle, "VehicleAttachs");
  r->nVehicleAttachCount = static_cast<int32_t>(tamblix::ClampCount(tamblix::ElementCount(attachs), kVehicleAttachs));
  for (int32_t i = 0; i < r->nVehicleAttachCount; ++i) {
    const Json::Value& a = tamblix::JsonItem(attachs, static_cast<unsigned>(i));
    r->stuVehicleAttachs[i].emType = TextIndex(M(a, "Type"), kAttachTypes);
    ParseBoundingBox(M(a, "BoundingBox"), &r->stuVehicleAttachs[i].stuBoundingBox);
  }
  const Json::Value& candidates = M(d, "CarCandidate");
  if (Present(candidates)) {
    r->nCarCandidateCount =
        static_cast<int32_t>(tamblix::ClampCount(tamblix::ElementCount(candidates), kCarCandidates));
    for (int32_t i = 0; i < r->nCarCandidateCount; ++i)
      ParseCarCandidate(tamblix::JsonItem(candidates, static_cast<unsigned>(i)), &r->stuCarCandidates[i]);
  }
  return Append(reply, entry, r);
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
  r->nPresetID = Int(M(d, "PresetID"));
  aek::GroupInts(d, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  const Json::Value& type = M(d, "PictureType");
  if (Present(type)) r->nPictureType = TextIndex(type, kPictureTypes);
  return Append(reply, entry, r);
}

bool FillPosExchange(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_POS_EXCHANGE_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  aek::HeadB(r, &v.header, v.action);
  Text(d, "DealNum", r->szDealNum);
  Text(d, "CardID", r->szCardID);
  // A device's list sizes a heap array: at most kEventHeapListLimit items.
  const Json::Value& items = M(d, "ItemList");
  if (tamblix::ElementCount(items) > 0) {
    r->pItemList = AllocList<PosItem>(items, kEventHeapListLimit, &r->nItemCount);
    if (r->pItemList == nullptr) {
      LogSetSource("ReqRealPicture", __LINE__, 0);
      LogPrintf("New pstItemList Failed");
    }
    for (int32_t i = 0; i < r->nItemCount; ++i)
      ParsePosItem(tamblix::JsonItem(items, static_cast<unsigned>(i)), &r->pItemList[i]);
  }
  ParseBoundingBox(M(d, "Rect"), &r->stuRect);
  ParseRect(M(d, "FrontColor"), &r->stuFrontColor);
  r->nFontSize = UInt(M(d, "FontSize"));
  return Append(reply, entry, r);
}

bool FillPanorama(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  static const char* const kSources[] = {"", "PtzPreset", "FireWarning", "MoveAbsolutely"};
  auto* r = tamblix::AllocRecord<DEV_EVENT_PANORAMA_SHOT_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  Text(d, "StationID", r->szStationID);
  Text(d, "PictureID", r->szPictureID);
  ParseDateTimeMs(M(d, "Time"), &r->stuTime);
  r->nPitch = Int(M(d, "Pitch"));
  r->nHeading = Int(M(d, "Heading"));
  r->nTriggerSource = TextIndex(M(d, "TriggerSource"), kSources);
  r->nFSID = UInt(M(d, "FSID"));
  ParseBoundingBox(M(d, "BoundingBox"), &r->stuBoundingBox);
  return Append(reply, entry, r);
}

template <typename R>
bool FillSmartMotion(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v, const char* idName) {
  auto* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  HeadWithDataName(r, v);
  const Json::Value& windows = M(d, "WindowId");
  const Json::Value& names = M(d, "RegionName");
  uint32_t regions = tamblix::ClampCount(tamblix::ElementCount(windows), 32);
  regions = tamblix::ClampCount(tamblix::ElementCount(names), regions);
  r->nRegionCount = regions;
  for (uint32_t i = 0; i < regions; ++i) {
    r->stuRegions[i].nWindowId = UInt(tamblix::JsonItem(windows, i));
    GetJsonString(tamblix::JsonItem(names, i), r->stuRegions[i].szRegionName,
                  static_cast<int>(sizeof r->stuRegions[i].szRegionName), true);
  }
  const Json::Value& objects = M(d, "object");
  r->nObjectNum = tamblix::ClampCount(tamblix::ElementCount(objects), 64);
  for (uint32_t i = 0; i < r->nObjectNum; ++i) {
    const Json::Value& o = tamblix::JsonItem(objects, i);
    r->stuObjects[i].nObjectID = UInt(M(o, idName));
    ParseBoundingBox(M(o, "Rect"), &r->stuObjects[i].stuRect);
  }
  return Append(reply, entry, r);
}
bool FillSmartMotionHuman(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  return FillSmartMotion<DEV_EVENT_SMART_MOTION_HUMAN_INFO>(reply, entry, v, "HumanID");
}
bool FillSmartMotionVehicle(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  return FillSmartMotion<DEV_EVENT_SMART_MOTION_VEHICLE_INFO>(reply, entry, v, "VehicleID");
}

void SceneImage(const Json::Value& image, ImageInfo* info) {
  info->offset = UInt(M(image, "Offset"));
  info->length = UInt(M(image, "Length"));
  info->width = UInt(M(image, "Width"));
  info->height = UInt(M(image, "Height"));
  info->indexInData = UInt(M(image, "IndexInData"));
}

bool FillAnatomyTemp(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  static const char* const kSexes[] = {"", "Man", "Woman"};
  auto* r = tamblix::AllocRecord<DEV_EVENT_ANATOMY_TEMP_DETECT_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  HeadWithDataName(r, v);
  r->emClass = EventClassIndex(M(d, "Class"));
  r->nPresetID = Int(M(d, "PresetID"));
  const Json::Value& man = M(d, "ManTempInfo");
  r->nObjectID = UInt(M(man, "ObjectID"));
  ParseBoundingBox(M(man, "BoundingBox"), &r->stuBoundingBox);
  r->dHighTemp = Real(M(man, "HighTemp"));
  r->nTempUnit = UInt(M(man, "TempUnit"));
  r->bIsOverTemp = Bool01(M(man, "IsOverTemp"));
  r->bIsUnderTemp = Bool01(M(man, "IsUnderTemp"));
  r->nOffset = UInt(M(man, "Offset"));
  r->nLength = UInt(M(man, "Length"));
  r->nIsMask = ReadIntInRange(M(man, "IsMask"), 1, 2, 0);
  ParseBoundingBox(M(man, "TherBoundingBox"), &r->stuTherBoundingBox);
  r->nAge = UInt(M(man, "Age"));
  r->nSex = TextIndex(M(man, "Sex"), kSexes);
  r->nIndexInData = UInt(M(man, "IndexInData"));
  SceneImage(M(d, "VisSceneImage"), &r->stuVisSceneImage);
  SceneImage(M(d, "ThermalSceneImage"), &r->stuThermalSceneImage);
  r->nSequence = UInt(M(d, "Sequence"));
  r->nEventRelevanceID = UInt(M(d, "EventRelevanceID"));
  r->bIsFaceRecognition = Bool01(M(d, "IsFaceRecognition"));
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  return Append(reply, entry, r);
}

bool FillOpenStatus(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  static const char* const kStates[] = {"", "Open", "Close", "CloseAlways", "OpenAlways"};
  auto* r = tamblix::AllocRecord<DEV_EVENT_OPEN_STATUS_INFO>();
  if (r == nullptr) return false;
  aek::HeadB(r, &v.header, v.action);
  Text(*v.data, "SN", r->szSN);
  r->nStatus = TextIndex(M(*v.data, "Status"), kStates);
  r->bRealUTC = v.hasRealUtc;
  if (v.hasRealUtc) r->stuRealUTC = v.realUtc;
  return Append(reply, entry, r);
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
