// The event list's fillers of alarm inputs and sensors, vehicle-mounted
// recorders and driver states, and the small video, scene and snapshot
// states: mostly a head, the entry's values and a few keys of their own.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "Utils/NameTables.h"
#include "protocol/EnumText.h"
#include "protocol/GpsVehicleQueue.h"
#include "protocol/events/AlarmStateRecords.h"
#include "protocol/events/DeviceAlarmEvents.h"
#include "protocol/events/EventList.h"
#include "protocol/events/FramedEvent.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/SceneSensorEvents.h"
#include "protocol/events/ViolationFillKit.h"

using namespace evk;
using violation_kit::CopyHeadFields;
using violation_kit::RepeatOf;

namespace {

// The header's fields with its name cut to 127 characters (the rule word
// stays zero).
void HeadOf(const EventFrameValues& v, EventCommonHeader* head) {
  *head = v.header;
  head->nRuleID = 0;
  head->szName[sizeof head->szName - 1] = '\0';
}

// A sensor type name: -1 for a name the table lacks.
int32_t SensorType(const Json::Value& value) {
  char text[64] = {};
  GetJsonString(value, text, sizeof text, true);
  int type = -1;
  ParseAlarmSensorType(text, &type);
  return type;
}

const char* const kZoneTypes[] = {"",       "Intime",       "Delay",         "Fullday",   "Follow",
                                  "Medical", "Panic",        "Fire",          "FulldaySound",
                                  "FulldaySlient", "Entrance1", "Entrance2", "Inside", "Outside",
                                  "PeopleDetect", "Robbery"};

bool FillAlarmLocal(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_ALARM_LOCAL_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  HeadOf(v, &r->stuHead);
  r->bEventAction = v.action;
  ReadGroupKeys(d, v.group, true);
  r->stuGroupInfo = *v.group;
  const Json::Value& comm = JsonMember(d, "CommInfo");
  if (Present(comm)) ParseTrafficCarInfo(comm, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, v.transfer);
  const Json::Value& sense = JsonMember(d, "SenseMethod");
  if (Present(sense)) r->emSenseMethod = SensorType(sense);
  r->emDefenceAreaType = EnumIndexFromJson(JsonMember(d, "DefenceAreaType"), kZoneTypes, true);
  ParseGpsStatus(JsonMember(d, "GPS"), &r->stuGPSStatus);
  Text(d, "UserID", r->szUserID);
  Text(d, "UserName", r->szUserName);
  Text(d, "SN", r->szSN);
  const Json::Value& ex = JsonMember(d, "ExAlarmIn");
  if (Present(ex)) r->bExAlarmIn = Bool01(ex);
  CopyReplyImages(v.transfer, r->stuImageInfo, &r->nImageInfoNum);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

const char* const kUnits[] = {"", "Centigrade", "Fahrenheit"};

bool FillAnalogAlarm(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_ANALOG_ALARM_INFO>();
  if (r == nullptr) return false;
  HeadOf(v, &r->stuHead);
  r->stuGroupInfo = *v.group;
  r->bEventAction = v.action;
  if (v.item != nullptr) r->nIndex = Int(JsonMember(*v.item, "Index"));
  ParseAnalogAlarmInfo(*v.data, r);
  r->dwSnapFlags = v.snapFlags;
  r->emUnit = EnumIndexFromJson(JsonMember(*v.data, "unit"), kUnits, true);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

const char* const kDevSrcTypes[] = {"", "Digit", "Analog", "SmartLock"};
const char* const kAlarmTypes[] = {"", "PreventRemove", "LowerPower", "Key", "Duress"};

bool FillProfileAlarmTransmit(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_PROFILE_ALARM_TRANSMIT_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  r->nEventID = v.header.nEventID;
  Text(d, "Name", r->szName);
  r->dPTS = v.header.PTS;
  r->nAction = v.action;
  r->UTC = v.header.UTC;
  const Json::Value& sense = JsonMember(d, "SenseMethod");
  if (sense.isString()) r->emSenseMethod = SensorType(sense);
  r->emDevSrcType = EnumIndexFromJson(JsonMember(d, "DevSrcType"), kDevSrcTypes, true);
  Text(d, "UserID", r->szUserID);
  r->emAlarmType = EnumIndexFromJson(JsonMember(d, "AlarmType"), kAlarmTypes, true);
  r->bRealUTC = v.hasRealUtc ? 1 : 0;
  if (v.hasRealUtc) r->stuRealUTC = v.realUtc;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// "On" 1, any other text 2, absent 0.
int32_t OnOther(const Json::Value& value) {
  if (!Present(value)) return 0;
  return value.isString() && std::strcmp(value.asCString(), "On") == 0 ? 1 : 2;
}

bool FillVehicleAcc(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_VEHICLE_ACC_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  HeadOf(v, &r->stuHead);
  ParseGpsStatus(JsonMember(d, "GPS"), &r->stuGPSStatus);
  r->nACCStatus = OnOther(JsonMember(d, "Status"));
  r->byConstantElectricStatus = static_cast<uint8_t>(OnOther(JsonMember(d, "ConstantElectricStatus")));
  r->bEventAction = v.action;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillVehicleTurnover(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_VEHICLE_TURNOVER_INFO>();
  if (r == nullptr) return false;
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  ParseGpsStatus(JsonMember(*v.data, "GPS"), &r->stuGPSStatus);
  r->byRepeat = RepeatOf(v);
  r->dwSnapFlags = v.snapFlags;
  r->bEventAction = v.action;
  r->stuResolution = v.size;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

void GroupTimeOf(const EventFrameValues& v, EventGroupTime* time) {
  static_assert(sizeof(EventGroupTime) == sizeof(EventGroupInfo) - offsetof(EventGroupInfo, stuTime) - 4,
                "the group from its time on, before its ID");
  std::memcpy(time, &v.group->stuTime, sizeof *time);
}

// The group's time in the place of a record's file time.
template <typename R>
void GroupTimeAsFileTime(const EventFrameValues& v, R* r) {
  static_assert(sizeof r->stuFileTime == sizeof(EventGroupTime), "the group's time takes the file time's place");
  GroupTimeOf(v, reinterpret_cast<EventGroupTime*>(&r->stuFileTime));
}

void VideoPathOf(const EventFrameValues& v, char (&path)[256]) {
  if (v.transfer != nullptr) CopyText(path, v.transfer->szVideoPath);
}

bool FillVideoBlind(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_VIDEO_BLIND_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  const Json::Value& driver = JsonMember(d, "DriverID");
  if (driver.isString()) Text(d, "DriverID", r->szDriverID);
  ParseGpsStatus(JsonMember(d, "GPS"), &r->stuGPSStatus);
  const Json::Value& images = JsonMember(d, "ImageInfo");
  unsigned n = std::min(tamblix::ElementCount(images), 6u);
  r->nImageIndexNum = static_cast<int32_t>(n);
  for (unsigned i = 0; i < n; ++i) {
    const Json::Value& image = tamblix::JsonItem(images, i);
    r->stuImageIndex[i].nIndexInData = UInt(JsonMember(image, "IndexInData"));
    r->stuImageIndex[i].nOffset = UInt(JsonMember(image, "Offset"));
    r->stuImageIndex[i].nLength = UInt(JsonMember(image, "Length"));
    r->stuImageIndex[i].nType = ReadIntInRange(JsonMember(image, "Type"), 0, 1, -1);
  }
  VideoPathOf(v, r->szVideoPath);
  CopyReplyImages(v.transfer, r->stuImageInfo, &r->nImageInfoNum);
  HeadOf(v, &r->stuHead);
  GroupTimeOf(v, &r->stuGroupTime);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillOilFlowRate(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_OIL_4G_FLOW_RATE_INFO>();
  if (r == nullptr) return false;
  r->nChannelID = v.header.nChannelID;
  CopyText(r->szName, v.header.szName);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  r->nFlowRate = UInt(JsonMember(*v.data, "FlowRate"));
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// The driver records: channel, "Name" (when not null), "DriverID" (when
// asked and not null), PTS, time, event ID, GPS and the reply's video path.
template <typename R>
void DriverRecord(const EventFrameValues& v, R* r, bool driver, bool videoPath) {
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  const Json::Value& name = JsonMember(d, "Name");
  if (Present(name)) GetJsonString(name, r->szName, sizeof r->szName, true);
  const Json::Value& id = JsonMember(d, "DriverID");
  if (driver && Present(id)) GetJsonString(id, r->szDriverID, sizeof r->szDriverID, true);
  r->dPTS = v.header.PTS;
  r->nEventID = v.header.nEventID;
  r->UTC = v.header.UTC;
  ParseGpsStatus(JsonMember(d, "GPS"), &r->stuGPSStatus);
  if (videoPath) VideoPathOf(v, r->szVideoPath);
}

template <bool Driver>
bool FillTiredOrSharpTurn(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TIRED_PHYSIOLOGICAL_INFO>();
  if (r == nullptr) return false;
  DriverRecord(v, r, Driver, Driver);
  r->nAction = v.action;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillDriverState(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_DRIVER_LOWER_HEAD_INFO>();
  if (r == nullptr) return false;
  DriverRecord(v, r, true, true);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillMultiSceneSwitch(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_MULTI_SCENE_SWITCH_INFO>();
  if (r == nullptr) return false;
  r->stuHead = v.header;
  r->bEventAction = v.action;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// The heads with the PTS as a whole number at 140 and the name cut to 127.
template <typename R>
void WholePtsHead(const EventFrameValues& v, R* r) {
  CopyHeadFields(r, v.header);
}

const char* const kSceneModes[] = {"Indoor", "Outdoor"};

bool FillVideoStatic(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_VIDEO_STATIC_INFO>();
  if (r == nullptr) return false;
  WholePtsHead(v, r);
  const Json::Value& mode = JsonMember(*v.data, "Mode");
  if (Present(mode)) r->emMode = IndexNoCase(mode, kSceneModes) + 1;  // -1 + 1: any other text
  r->bEventAction = v.action;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillVideoTiming(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_VIDEO_TIMING_INFO>();
  if (r == nullptr) return false;
  WholePtsHead(v, r);
  r->bEventAction = v.action;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillSceneChange(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_SCENE_CHANGE_INFO>();
  if (r == nullptr) return false;
  r->nChannelID = v.header.nChannelID;
  r->nAction = v.action;
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  r->stuGroupInfo = *v.group;
  r->byRepeat = RepeatOf(v);
  r->dwSnapFlags = v.snapFlags;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillSnapManual(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_SNAP_MANUAL_INFO>();
  if (r == nullptr) return false;
  HeadOf(v, &r->stuHead);
  r->stuGroupInfo = *v.group;
  r->byRepeat = RepeatOf(v);
  r->dwSnapFlags = v.snapFlags;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

void ReleaseAlarmLocal(DEV_EVENT_ALARM_LOCAL_INFO* r) { ReleaseTrafficCommInfo(&r->stuCommInfo); }

// clang-format off
TAMBLIX_EVENT_FILLER(VideoMotion, 284, FillAlarmLocal);
TAMBLIX_EVENT_FILLER(AlarmLocal, 285, FillAlarmLocal);
TAMBLIX_EVENT_FILLER(AnalogAlarm, 336, FillAnalogAlarm);
TAMBLIX_EVENT_FILLER(ProfileAlarmTransmit, 348, FillProfileAlarmTransmit);
TAMBLIX_FRAMED_EVENT(370, DEV_EVENT_ALARM_IPC_INFO, NOTHING, ParseAlarmIpcInfo(*v.data, r, v.action == 1 ? 0 : 1, &v.header), NOTHING);  // "AlarmIPC"
TAMBLIX_EVENT_FILLER(VehicleACC, 304, FillVehicleAcc);
TAMBLIX_EVENT_FILLER(VehicleTurnover, 305, FillVehicleTurnover);
TAMBLIX_EVENT_FILLER(VehicleCollision, 306, FillVehicleTurnover);
TAMBLIX_EVENT_FILLER(VideoBlind, 339, FillVideoBlind);
TAMBLIX_EVENT_FILLER(Oil4GFlowRate, 515, FillOilFlowRate);
TAMBLIX_EVENT_FILLER(TiredPhysiological, 519, FillTiredOrSharpTurn<true>);
TAMBLIX_EVENT_FILLER(BusSharpTurn, 520, FillTiredOrSharpTurn<false>);
TAMBLIX_EVENT_FILLER(TrafficDriverLowerHead, 522, FillDriverState);
TAMBLIX_EVENT_FILLER(TrafficDriverLookAround, 523, FillDriverState);
TAMBLIX_EVENT_FILLER(InfraredBlock, 629, FillDriverState);
TAMBLIX_EVENT_FILLER(MultiSceneSwitch, 309, FillMultiSceneSwitch);
TAMBLIX_EVENT_FILLER(VideoStatic, 349, FillVideoStatic);
TAMBLIX_EVENT_FILLER(VideoTiming, 350, FillVideoTiming);
TAMBLIX_FRAMED_EVENT(353, DEV_EVENT_PIC_INFO, WholePtsHead(v, r), ParsePicInfo(*v.data, r), NOTHING);  // "PicInfo"
TAMBLIX_FRAMED_EVENT(354, DEV_EVENT_NET_PLAY_CHECK_INFO, WholePtsHead(v, r); GroupTimeAsFileTime(v, r), ParseNetPlayCheckInfo(*v.data, r), NOTHING);  // "NetPlayCheck"
TAMBLIX_FRAMED_EVENT(356, DEV_EVENT_SNAP_BY_TIME_INFO, r->stuHead = v.header; GroupTimeAsFileTime(v, r), ParseSnapByTimeInfo(*v.data, r), NOTHING);  // "SnapByTime"
TAMBLIX_FRAMED_EVENT(357, DEV_EVENT_PTZ_PRESET_INFO, HeadOf(v, &r->stuHead), ParsePtzPresetInfo(*v.data, r), NOTHING);  // "PtzPreset"
TAMBLIX_EVENT_FILLER(SceneChange, 365, FillSceneChange);
TAMBLIX_EVENT_FILLER(SnapManual, 517, FillSnapManual);
// clang-format on

TAMBLIX_EVENT_RELEASE(VideoMotion, 284, DEV_EVENT_ALARM_LOCAL_INFO, ReleaseAlarmLocal);
TAMBLIX_EVENT_RELEASE(AlarmLocal, 285, DEV_EVENT_ALARM_LOCAL_INFO, ReleaseAlarmLocal);

}  // namespace
