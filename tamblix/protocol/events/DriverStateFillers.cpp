// The event list's fillers of the driver-monitoring and vehicle-state
// events: each record takes the entry's header values, action, picture
// information and the few members of "Data" its layout names.
#include "Utils/HeapBlock.h"
#include "protocol/DateTimeText.h"
#include "protocol/GpsVehicleQueue.h"
#include "protocol/events/DriverStateEvents.h"
#include "protocol/events/EventList.h"
#include "protocol/events/FramedEvent.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/ReqRealPicture.h"

using namespace evk;

namespace {

const char* VideoPath(const EventFrameValues& v) { return v.transfer == nullptr ? "" : v.transfer->szVideoPath; }

// The GPS status of "GPS": `always` reads a missing member too (its defaults).
template <typename R>
void Gps(R* r, const Json::Value& data, bool always) {
  const Json::Value& gps = JsonMember(data, "GPS");
  if (always || Present(gps)) ParseGpsStatus(gps, &r->stuGPSStatus);
}

template <typename R>
bool FillDriverA(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return false;
  r->nChannelID = v.header.nChannelID;
  TextIfPresent(*v.data, "Name", r->szName);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  Gps(r, *v.data, true);
  TextIfPresent(*v.data, "DriverID", r->szDriverID);
  CopyText(r->szVideoPath, VideoPath(v));
  return AppendEventRecord(reply, entry, r);
}

template <typename R>
bool FillDriverB(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return false;
  r->nChannelID = v.header.nChannelID;
  r->nEventID = v.header.nEventID;
  CopyText(r->szName, v.header.szName);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nAction = v.action;
  Gps(r, *v.data, false);
  TextIfPresent(*v.data, "DriverID", r->szDriverID);
  CopyText(r->szVideoPath, VideoPath(v));
  return AppendEventRecord(reply, entry, r);
}

bool FillDistanceNear(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_VEHICLE_DISTANCE_NEAR_INFO>();
  if (r == nullptr) return false;
  r->nAction = v.action;
  r->UTC = v.header.UTC;
  Gps(r, *v.data, true);
  TextIfPresent(*v.data, "DriverID", r->szDriverID);
  CopyText(r->szVideoPath, VideoPath(v));
  return AppendEventRecord(reply, entry, r);
}

bool FillDriverAbnormal(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_DRIVER_ABNORMAL_INFO>();
  if (r == nullptr) return false;
  r->nChannelID = v.header.nChannelID;
  r->nAction = v.action;
  Gps(r, *v.data, true);
  r->UTC = v.header.UTC;
  CopyText(r->szVideoPath, VideoPath(v));
  return AppendEventRecord(reply, entry, r);
}

bool FillDriverChange(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_DRIVER_CHANGE_INFO>();
  if (r == nullptr) return false;
  r->nChannelID = v.header.nChannelID;
  r->nAction = v.action;
  Gps(r, *v.data, true);
  r->UTC = v.header.UTC;
  Text(*v.data, "PrevDriverID", r->szPrevDriverID);
  Text(*v.data, "CurDriverID", r->szCurDriverID);
  CopyText(r->szVideoPath, VideoPath(v));
  return AppendEventRecord(reply, entry, r);
}

bool FillHeadDetection(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_LE_HEAD_DETECTION_INFO>();
  if (r == nullptr) return false;
  r->nChannelID = v.header.nChannelID;
  r->nAction = v.action;
  Text(*v.data, "Name", r->szName);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  return AppendEventRecord(reply, entry, r);
}

template <typename R>
bool FillBasic(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return false;
  r->nChannelID = v.header.nChannelID;
  CopyText(r->szName, v.header.szName);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  return AppendEventRecord(reply, entry, r);
}

bool FillWithoutCard(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_DRIVING_WITHOUT_CARD_INFO>();
  if (r == nullptr) return false;
  r->nChannelID = v.header.nChannelID;
  r->bEventAction = v.action;
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  return AppendEventRecord(reply, entry, r);
}

bool FillUnFocus(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_VIDEO_UN_FOCUS_INFO>();
  if (r == nullptr) return false;
  r->nChannelID = v.header.nChannelID;
  r->nEventID = v.header.nEventID;
  CopyText(r->szName, v.header.szName);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nAction = v.action;
  return AppendEventRecord(reply, entry, r);
}

template <typename R>
bool FillVehicleState(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return false;
  r->nChannelID = v.header.nChannelID;
  r->UTC = v.header.UTC;
  r->bEventAction = v.action;
  r->byRepeat = v.transfer == nullptr ? 0 : static_cast<uint8_t>(v.transfer->nRepeat);
  r->dwSnapFlags = v.snapFlags;
  r->stuResolution = v.size;
  const Json::Value& comm = JsonMember(*v.data, "CommInfo");
  if (Present(comm)) ParseTrafficCarInfo(comm, &r->stuCommInfo);
  return AppendEventRecord(reply, entry, r);
}

bool FillHighSpeed(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_HIGH_SPEED_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  r->nAction = v.action;
  r->UTC = v.header.UTC;
  r->dPTS = v.header.PTS;
  Gps(r, d, false);
  r->nSpeedLimit = Int(JsonMember(d, "SpeedLimit"));
  r->nCurSpeed = Int(JsonMember(d, "CurSpeed"));
  r->nMaxSpeed = Int(JsonMember(d, "MaxSpeed"));
  const Json::Value& start = JsonMember(d, "StartTime");
  if (start.isString()) ParseDateTimeMs(start, &r->stuStartTime);
  return AppendEventRecord(reply, entry, r);
}

bool FillRadarSpeedLimit(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_RADAR_SPEED_LIMIT_ALARM_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  r->nAction = v.action;
  Text(d, "Address", r->szAddress);
  IntIfPresent(d, "Speed", r->nSpeed);
  r->UTC = v.header.UTC;
  IntIfPresent(d, "GroupID", r->nGroupID);
  IntIfPresent(d, "CountInGroup", r->nCountInGroup);
  IntIfPresent(d, "IndexInGroup", r->nIndexInGroup);
  return AppendEventRecord(reply, entry, r);
}

void ReleaseVehicleState(DEV_EVENT_NOT_CLEAR_CAR_INFO* r) { ReleaseTrafficCommInfo(&r->stuCommInfo); }

TAMBLIX_EVENT_FILLER(DriverLeavePost, 524, FillDriverA<DEV_EVENT_TRAFFIC_DRIVER_LEAVE_POST_INFO>);
TAMBLIX_EVENT_FILLER(DriverYawn, 528, FillDriverA<DEV_EVENT_TRAFFIC_DRIVER_YAWN_INFO>);
TAMBLIX_EVENT_FILLER(LeHeadDetection, 534, FillHeadDetection);
TAMBLIX_EVENT_FILLER(InstallCardReader, 544, FillBasic<DEV_EVENT_INSTALL_CARD_READER_INFO>);
TAMBLIX_EVENT_FILLER(AccOffSnap, 546, FillBasic<DEV_EVENT_ACC_OFF_SNAP_INFO>);
TAMBLIX_EVENT_FILLER(NotClearCar, 548, FillVehicleState<DEV_EVENT_NOT_CLEAR_CAR_INFO>);
TAMBLIX_EVENT_FILLER(SosAlert, 549, FillVehicleState<DEV_EVENT_SOS_ALERT_INFO>);
TAMBLIX_EVENT_FILLER(OverLoad, 550, FillVehicleState<DEV_EVENT_OVER_LOAD_INFO>);
TAMBLIX_EVENT_FILLER(NonWorkingTime, 551, FillVehicleState<DEV_EVENT_NON_WORKING_TIME_INFO>);
TAMBLIX_EVENT_FILLER(DrivingWithoutCard, 554, FillWithoutCard);
TAMBLIX_EVENT_FILLER(HighSpeed, 555, FillHighSpeed);
TAMBLIX_EVENT_FILLER(LaneDeparture, 593, FillDriverB<DEV_EVENT_LANE_DEPARTURE_WARNNING_INFO>);
TAMBLIX_EVENT_FILLER(ForwardCollision, 594, FillDriverB<DEV_EVENT_FORWARD_COLLISION_WARNNING_INFO>);
TAMBLIX_EVENT_FILLER(VideoUnFocus, 598, FillUnFocus);
TAMBLIX_EVENT_FILLER(RadarSpeedLimit, 604, FillRadarSpeedLimit);
TAMBLIX_EVENT_FILLER(VehicleDistanceNear, 619, FillDistanceNear);
TAMBLIX_EVENT_FILLER(DriverAbnormal, 620, FillDriverAbnormal);
TAMBLIX_EVENT_FILLER(DriverChange, 621, FillDriverChange);

TAMBLIX_EVENT_RELEASE(NotClearCar, 548, DEV_EVENT_NOT_CLEAR_CAR_INFO, ReleaseVehicleState);
TAMBLIX_EVENT_RELEASE(SosAlert, 549, DEV_EVENT_NOT_CLEAR_CAR_INFO, ReleaseVehicleState);
TAMBLIX_EVENT_RELEASE(OverLoad, 550, DEV_EVENT_NOT_CLEAR_CAR_INFO, ReleaseVehicleState);
TAMBLIX_EVENT_RELEASE(NonWorkingTime, 551, DEV_EVENT_NOT_CLEAR_CAR_INFO, ReleaseVehicleState);

}  // namespace
