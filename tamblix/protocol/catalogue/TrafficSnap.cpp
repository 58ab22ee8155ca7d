#include "protocol/catalogue/TrafficSnap.h"

#include <cstddef>
#include <cstring>

#include "Utils/EventTypeRegistry.h"
#include "Utils/JsonString.h"
#include "convert/feature/AccessSynopsis.h"
#include "protocol/EnumText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

// ---- names and lane states ----

const char* RecencyToName(int32_t recency) { return recency == 1 ? "Newest" : recency == 2 ? "Oldest" : ""; }

int32_t LightStateFromName(std::string text) {
  if (text == "Red") return 1;
  if (text == "Green") return 2;
  if (text == "Yellow") return 3;
  return 0;
}

int32_t LaneDirectionFromName(std::string text) {
  if (text == "Straight") return 1;
  if (text == "Left") return 2;
  if (text == "Right") return 3;
  if (text == "UTurn") return 4;
  return 0;
}

void ParseLaneState(const Json::Value& v, NET_LANE_STATE* r) {
  if (r == nullptr || v.isNull()) return;
  const Json::Value& lane = JsonMember(v, "LaneNumber");
  if (Has(lane)) r->nLaneNumber = ReadUInt(lane);
  const Json::Value& directions = JsonMember(v, "Direction");
  if (directions.isArray()) {
    r->nDirectionNum = static_cast<int32_t>(ClampCount(directions.size(), 8));
    for (int32_t i = 0; i < r->nDirectionNum; ++i) r->emDirection[i] = LaneDirectionFromName(ReadText(directions[i]));
  }
  const Json::Value& jam = JsonMember(v, "JamState");
  if (Has(jam)) r->emJamState = TrafficJamStateFromName(ReadText(jam).c_str());
  const Json::Value& flow = JsonMember(v, "Flow");
  if (Has(flow)) {
    ReadIfPresent(flow, "LargeVehicle", r->nLargeVehicle, ReadUInt);
    ReadIfPresent(flow, "MediumVehicle", r->nMediumVehicle, ReadUInt);
    ReadIfPresent(flow, "SmallVehicle", r->nSmallVehicle, ReadUInt);
    ReadIfPresent(flow, "Moto", r->nMoto, ReadUInt);
  }
}

void ParseLanesState(const Json::Value& v, NET_OUT_GET_LANES_STATE* r) {
  if (r == nullptr || v.isNull()) return;
  const Json::Value& lanes = JsonMember(v, "LaneInfo");
  if (lanes.isArray()) {
    r->nLaneNum = static_cast<int32_t>(ClampCount(lanes.size(), 32));
    for (int32_t i = 0; i < r->nLaneNum; ++i) ParseLaneState(lanes[i], &r->stuLaneState[i]);
  }
  const Json::Value& light = JsonMember(v, "LightInfo");
  if (Has(light)) {
    auto read = [&](const char* name, int32_t& field) {
      const Json::Value& m = JsonMember(light, name);
      if (Has(m)) field = LightStateFromName(ReadText(m));
    };
    read("Straight", r->stuLightState.emStraight);
    read("Left", r->stuLightState.emLeft);
    read("Right", r->stuLightState.emRight);
    read("UTurn", r->stuLightState.emUTurn);
  }
}

void InitLanesState(NET_OUT_GET_LANES_STATE* r) {
  std::memset(r, 0, sizeof *r);
  r->dwSize = sizeof *r;
  for (NET_LANE_STATE& lane : r->stuLaneState) lane.dwSize = sizeof lane;
  r->stuLightState.dwSize = sizeof r->stuLightState;
}

// ---- versioned copies ----

namespace {
using JIn = NET_IN_GET_JUNCTION_CAR_INFO;
using JOut = NET_OUT_GET_JUNCTION_CAR_INFO;
using LIn = NET_IN_GET_LANES_STATE;
using Lane = NET_LANE_STATE;
using Light = NET_LANE_LIGHT_STATE;
using LOut = NET_OUT_GET_LANES_STATE;
using Open = NET_IN_OPEN_STROBE;
using Close = NET_IN_CLOSE_STROBE;
using Forbid = NET_IN_FORBID_OPEN_STROBE;
using Brake = NET_IN_FORCE_BREAKING;
const VMember kJIn[] = {V_INT(JIn, nReserved), V_INT(JIn, emRecency), V_INT(JIn, nIndex)};
const VMember kJOut[] = {V_BLOCK(JOut, stuTrafficCar)};
const VMember kLIn[] = {V_INT(LIn, nLaneNumber)};
const VMember kLane[] = {V_INT(Lane, nLaneNumber),   V_INT(Lane, nDirectionNum), V_BLOCK(Lane, emDirection),
                         V_INT(Lane, emJamState),    V_INT(Lane, nLargeVehicle), V_INT(Lane, nMediumVehicle),
                         V_INT(Lane, nSmallVehicle), V_INT(Lane, nMoto)};
const VMember kLight[] = {V_INT(Light, emStraight), V_INT(Light, emLeft), V_INT(Light, emRight), V_INT(Light, emUTurn)};
const VLayout kLaneLayout = VLAYOUT(Lane, kLane);
const VLayout kLightLayout = VLAYOUT(Light, kLight);
const VMember kLOut[] = {V_INT(LOut, nLaneNum), V_ARRAY(VKind::ArrayZeroUnlessCopied, LOut, stuLaneState, kLaneLayout),
                         V_NESTED(LOut, stuLightState, kLightLayout)};
const VMember kOpen[] = {V_INT(Open, nReserved), V_CHARS(Open, szPlateNumber), V_INT(Open, emOpenType)};
const VMember kClose[] = {V_INT(Close, nReserved)};
const VMember kForbid[] = {V_INT(Forbid, nReserved), V_INT(Forbid, nTime)};
const VMember kBrake[] = {V_INT(Brake, nReserved), V_INT(Brake, nLaneMask), V_INT(Brake, nBreakingType)};
const VLayout kJInLayout = VLAYOUT(JIn, kJIn);
const VLayout kJOutLayout = VLAYOUT(JOut, kJOut);
const VLayout kLInLayout = VLAYOUT(LIn, kLIn);
const VLayout kLOutLayout = VLAYOUT(LOut, kLOut);
const VLayout kOpenLayout = VLAYOUT(Open, kOpen);
const VLayout kCloseLayout = VLAYOUT(Close, kClose);
const VLayout kForbidLayout = VLAYOUT(Forbid, kForbid);
const VLayout kBrakeLayout = VLAYOUT(Brake, kBrake);
}  // namespace

void SizedCopyJunctionCarIn(const JIn* s, JIn* d) { VersionedCopy(kJInLayout, s, d); }
void SizedCopyJunctionCarOut(const JOut* s, JOut* d) { VersionedCopy(kJOutLayout, s, d); }
void SizedCopyLanesStateIn(const LIn* s, LIn* d) { VersionedCopy(kLInLayout, s, d); }
void SizedCopyLaneState(const Lane* s, Lane* d) { VersionedCopy(kLaneLayout, s, d); }
void SizedCopyLaneLightState(const Light* s, Light* d) { VersionedCopy(kLightLayout, s, d); }
void SizedCopyLanesStateOut(const LOut* s, LOut* d) { VersionedCopy(kLOutLayout, s, d); }
void SizedCopyOpenStrobe(const Open* s, Open* d) { VersionedCopy(kOpenLayout, s, d); }
void SizedCopyCloseStrobe(const Close* s, Close* d) { VersionedCopy(kCloseLayout, s, d); }
void SizedCopyForbidOpenStrobe(const Forbid* s, Forbid* d) { VersionedCopy(kForbidLayout, s, d); }
void SizedCopyForceBreaking(const Brake* s, Brake* d) { VersionedCopy(kBrakeLayout, s, d); }

// ---- query classes ----

void CReqTrafficSnapInstanceNew::SetRequestInput(const REQ_HEADER* header, int32_t channel) {
  SetHeader(header);
  nChannel = channel;
}

bool CReqTrafficSnapInstanceNew::PackParams(Json::Value& root) {
  if (nChannel < 0) return false;
  root["params"]["channel"] = nChannel;
  return true;
}

CReqTrafficSnapGetJunctionCarInfo::CReqTrafficSnapGetJunctionCarInfo()
    : IREQ("trafficSnap.getJunctionCarInfo"),
      pOutParam(RequestAllocOf<NET_OUT_GET_JUNCTION_CAR_INFO>()),
      stuInParam{sizeof(NET_IN_GET_JUNCTION_CAR_INFO), 0, 0, 0} {
  if (pOutParam != nullptr) pOutParam->dwSize = sizeof *pOutParam;
}

CReqTrafficSnapGetJunctionCarInfo::~CReqTrafficSnapGetJunctionCarInfo() {
  if (pOutParam != nullptr) ReleaseTrafficCar(&pOutParam->stuTrafficCar);
  RequestFree(pOutParam);
}

void CReqTrafficSnapGetJunctionCarInfo::SetRequestInput(const REQ_HEADER* header, NET_IN_GET_JUNCTION_CAR_INFO in) {
  SetHeader(header);
  SizedCopyJunctionCarIn(&in, &stuInParam);
}

bool CReqTrafficSnapGetJunctionCarInfo::PackParams(Json::Value& root) {
  Json::Value& condition = root["params"]["condition"];
  condition["Recency"] = RecencyToName(stuInParam.emRecency);
  condition["Index"] = stuInParam.nIndex;
  return true;
}

bool CReqTrafficSnapGetJunctionCarInfo::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply) || pOutParam == nullptr) return false;
  const Json::Value& info = JsonParams(reply, "info");
  if (info.isNull()) return false;
  const Json::Value& car = JsonMember(info, "TrafficCar");
  if (Has(car)) ParseTrafficCar(car, &pOutParam->stuTrafficCar);
  return true;
}

CReqTrafficSnapQueryLaneInfo::CReqTrafficSnapQueryLaneInfo()
    : IREQ("trafficSnap.getLanesState"), pOutParam(RequestAllocOf<NET_OUT_GET_LANES_STATE>()) {
  if (pOutParam != nullptr) InitLanesState(pOutParam);
}

CReqTrafficSnapQueryLaneInfo::~CReqTrafficSnapQueryLaneInfo() { RequestFree(pOutParam); }

void CReqTrafficSnapQueryLaneInfo::SetRequestInput(const REQ_HEADER* header, int32_t laneNumber) {
  SetHeader(header);
  nLaneNumber = laneNumber;
}

bool CReqTrafficSnapQueryLaneInfo::PackParams(Json::Value& root) {
  root["params"]["condition"]["LaneNumber"] = nLaneNumber;
  return true;
}

bool CReqTrafficSnapQueryLaneInfo::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply) || pOutParam == nullptr) return false;
  const Json::Value& state = JsonParams(reply, "state");
  if (state.isNull()) return false;
  ParseLanesState(state, pOutParam);
  return true;
}

namespace {
void PackDeviceType(Json::Value& root, const char* type) { SetJsonString(root["params"]["type"][0], type, true); }
// The device-information member of a reply; null when the reply is refused.
const Json::Value* DeviceInfo(const Json::Value& reply, const char* name, bool* ok) {
  *ok = ResultTrue(reply);
  if (!*ok) return nullptr;
  const Json::Value& m = JsonMember(JsonParams(reply, "info"), name);
  return m.isNull() ? nullptr : &m;
}
}  // namespace

CReqTrafficSnapRadarInfo::CReqTrafficSnapRadarInfo() : IREQ("trafficSnap.getDeviceInfo"), stuOutParam{} {
  stuOutParam.dwSize = sizeof stuOutParam;
}

bool CReqTrafficSnapRadarInfo::PackParams(Json::Value& root) {
  PackDeviceType(root, "Radar");
  return true;
}

bool CReqTrafficSnapRadarInfo::ParseParams(Json::Value& reply) {
  bool ok;
  const Json::Value* v = DeviceInfo(reply, "RadarInfo", &ok);
  if (v == nullptr) return ok;
  NET_OUT_GET_RADAR_INFO& r = stuOutParam;
  GetText(JsonMember(*v, "SerialNo"), r.szSerialNo);
  GetText(JsonMember(*v, "Vendor"), r.szVendor);
  GetText(JsonMember(*v, "Type"), r.szType);
  r.nWorkingState = IntInRange(JsonMember(*v, "WokingState"), 0, 2, -1);
  r.nMatchState = IntInRange(JsonMember(*v, "MatchState"), 0, 2, -1);
  const Json::Value& points = JsonMember(*v, "FalseAlarmPointInfo");
  r.nFalseAlarmPointNum = static_cast<int32_t>(ClampCount(ElementCount(points), 64));
  for (int32_t i = 0; i < r.nFalseAlarmPointNum; ++i) ParsePoint16(ElementAt(points, i), &r.stuFalseAlarmPoint[i]);
  r.nRelayWorkCount = ReadUInt(JsonMember(*v, "RelayWorkCount"));
  r.nRunningState = IntInRange(JsonMember(*v, "RunningState"), 0, 1, -1);
  r.nCommPort = ReadUInt(JsonMember(*v, "CommPort"));
  return true;
}

CReqTrafficSnapStrobeInfo::CReqTrafficSnapStrobeInfo() : IREQ("trafficSnap.getDeviceInfo"), stuOutParam{} {
  stuOutParam.dwSize = sizeof stuOutParam;
}

bool CReqTrafficSnapStrobeInfo::PackParams(Json::Value& root) {
  PackDeviceType(root, "Strobe");
  return true;
}

bool CReqTrafficSnapStrobeInfo::ParseParams(Json::Value& reply) {
  bool ok;
  const Json::Value* v = DeviceInfo(reply, "StrobeInfo", &ok);
  if (v == nullptr) return ok;
  NET_OUT_GET_STROBE_INFO& r = stuOutParam;
  GetText(JsonMember(*v, "SerialNo"), r.szSerialNo);
  GetText(JsonMember(*v, "Vendor"), r.szVendor);
  GetText(JsonMember(*v, "Type"), r.szType);
  r.nWorkingState = IntInRange(JsonMember(*v, "WokingState"), 0, 2, -1);
  r.nFalseCode = IntInRange(JsonMember(*v, "FalseCode"), 1, 31, 0);
  r.nRunningTimes = ReadUInt(JsonMember(*v, "RunningTimes"));
  r.nRunningState = IntInRange(JsonMember(*v, "RunningState"), 0, 4, -1);
  r.nStrobeActionReason = IntInRange(JsonMember(*v, "StrobeActionReason"), 0, 15, 0);
  r.nHeavyCurrentRelayState = IntInRange(JsonMember(*v, "HeavyCurrentRelayState"), 0, 255, -1);
  r.nSignalRelay1State = IntInRange(JsonMember(*v, "SignalRelay1State"), 0, 255, -1);
  r.nSignalRelay2State = IntInRange(JsonMember(*v, "SignalRelay2State"), 0, 255, -1);
  r.nGroundSenseInState = IntInRange(JsonMember(*v, "GroundSenseInState"), 0, 255, -1);
  r.nStrobeInState = IntInRange(JsonMember(*v, "StrobeInState"), 0, 255, -1);
  r.nRailState = IntInRange(JsonMember(*v, "RailState"), 0, 255, -1);
  r.nCommPort = ReadUInt(JsonMember(*v, "CommPort"));
  return true;
}

CReqTrafficSnapParkScreenInfo::CReqTrafficSnapParkScreenInfo() : IREQ("trafficSnap.getDeviceInfo"), stuOutParam{} {
  stuOutParam.dwSize = sizeof stuOutParam;
}

bool CReqTrafficSnapParkScreenInfo::PackParams(Json::Value& root) {
  PackDeviceType(root, "ParkScreen");
  return true;
}

bool CReqTrafficSnapParkScreenInfo::ParseParams(Json::Value& reply) {
  bool ok;
  const Json::Value* v = DeviceInfo(reply, "ParkScreen", &ok);
  if (v == nullptr) return ok;
  stuOutParam.nScreenNum = static_cast<int32_t>(ClampCount(ElementCount(*v), 2));
  for (int32_t i = 0; i < stuOutParam.nScreenNum; ++i) {
    const Json::Value& e = ElementAt(*v, i);
    NET_PARK_SCREEN_INFO& s = stuOutParam.stuScreen[i];
    s.nWorkingState = IntInRange(JsonMember(e, "WokingState"), 0, 2, -1);
    s.nFaultType = ReadUInt(JsonMember(e, "FaultType"));
    s.nFaultScreenNo = ReadUInt(JsonMember(e, "FaultScreenNo"));
    s.dTemperature = LenientDouble(JsonMember(e, "Temperature"));
    s.nEnvBrightness = ReadInt(JsonMember(e, "EnvBrightness"));
    s.nRunTimes = ReadUInt(JsonMember(e, "RunTimes"));
    s.nCommPort = ReadUInt(JsonMember(e, "CommPort"));
    GetText(JsonMember(e, "Version"), s.szVersion);
    GetText(JsonMember(e, "LastSelfCheckFinishTime"), s.szLastSelfCheckFinishTime);
  }
  return true;
}

// ---- commands written whole ----

namespace {
Json::Value CommandRoot(const IREQ& r, bool objectAlways) {
  Json::Value root;
  root["method"] = r.method;
  root["session"] = r.session;
  root["id"] = r.id;
  if (objectAlways || r.object != 0) root["object"] = r.object;
  return root;
}
}  // namespace

void CReqForbidOpenStrobe::SetRequestInput(const REQ_HEADER* header, int32_t time) {
  SetHeader(header);
  nTime = time;
}

char* CReqForbidOpenStrobe::Serialize(int* length) {
  Json::Value root = CommandRoot(*this, true);
  root["params"]["info"]["time"] = nTime;
  return NewRequestText(root, length);
}

void CReqForceBreaking::SetRequestInput(const REQ_HEADER* header, int32_t laneMask, int32_t breakingType) {
  SetHeader(header);
  nLaneMask = laneMask;
  nBreakingType = breakingType;
}

char* CReqForceBreaking::Serialize(int* length) {
  Json::Value root = CommandRoot(*this, true);
  Json::Value& info = root["params"]["info"];
  info["laneMask"] = nLaneMask;
  char name[128] = {0};
  EventTypeName(nBreakingType, name, sizeof name, true);
  info["breakingType"] = name;
  return NewRequestText(root, length);
}

void CReqOpenStrobe::SetRequestInput(const REQ_HEADER* header, const char plate[64], const int32_t* openType) {
  SetHeader(header);
  if (plate != nullptr) std::memcpy(szPlateNumber, plate, 64);
  szPlateNumber[64] = '\0';
  if (openType != nullptr) emOpenType = *openType;
}

char* CReqOpenStrobe::Serialize(int* length) {
  static const char* const kOpenTypes[] = {"", "Normal", "Test", "Manual"};
  Json::Value root = CommandRoot(*this, false);
  Json::Value& info = root["params"]["info"];
  SetText(info["plateNumber"], szPlateNumber);
  info["openType"] = EnumTextFromIndex(emOpenType, kOpenTypes, true);
  return NewRequestText(root, length);
}

char* CReqCloseStrobe::Serialize(int* length) {
  Json::Value root = CommandRoot(*this, true);
  root["params"]["info"] = Json::Value();
  return NewRequestText(root, length);
}

void CReqTrafficSnapInstance::SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t channel) {
  nSessionId = sessionId;
  nRequestId = requestId;
  nChannel = channel;
}

char* CReqTrafficSnapInstance::Serialize(int* length) {
  Json::Value root;
  root["session"] = nSessionId;
  root["id"] = nRequestId;
  root["method"] = GetMethodName();
  root["params"]["channel"] = nChannel;
  return NewRequestText(root, length);
}

int CReqTrafficSnapInstance::Deserialize(const char* text, int) { return ReadInstanceReply(text, &nObjectId, true); }

char* CReqTrafficSnapDestroy::Serialize(int* length) {
  Json::Value root;
  root["session"] = nSessionId;
  root["id"] = nRequestId;
  root["object"] = nObjectId;
  root["method"] = GetMethodName();
  root["params"] = Json::Value();
  return NewRequestText(root, length);
}

int CReqTrafficSnapDestroy::Deserialize(const char* text, int) { return ReadStateReply(text, &status); }

// ---- subscriptions and parking spaces: copies ----

namespace {
using SIn = NET_IN_GET_PARKINGSPACE_STATUS;
using SOut = NET_OUT_GET_PARKINGSPACE_STATUS;
using St = NET_PARKINGSPACE_STATUS;
using APD = NET_IN_ATTACH_PARKINGSPACE_DATA;
using DPD = NET_IN_DETACH_PARKINGSPACE_DATA;
using ALS = NET_IN_ATTACH_LANES_STATE;
using ACP = NET_IN_ATTACH_CAR_PASS_INFO;
using PL = NET_PARKINGSPACE_LIGHT;
using PLS = NET_PARKINGSPACE_LIGHT_STATUS;
using GLIn = NET_IN_GET_PARKINGSPACE_LIGHT_STATUS;
using GLOut = NET_OUT_GET_PARKINGSPACE_LIGHT_STATUS;
using SLIn = NET_IN_SET_PARKINGSPACE_LIGHT_STATUS;
const VMember kSIn[] = {V_INT(SIn, nReserved1), V_INT(SIn, nReserved2), V_INT(SIn, pnLane), V_INT(SIn, nLaneNum)};
const VMember kSOut[] = {V_INT(SOut, pstuStatus), V_INT(SOut, nMaxNum), V_INT(SOut, nRetNum)};
const VMember kSt[] = {V_INT(St, nLane), V_INT(St, nPictureId), V_BLOCK(St, stuTrafficCar)};
const VMember kAPD[] = {V_INT(APD, nReserved1), V_INT(APD, nReserved2), V_INT(APD, nPictureId),
                        V_INT(APD, cbParkingSpaceData), V_INT(APD, dwUser)};
const VMember kDPD[] = {V_INT(DPD, nReserved), V_INT(DPD, nPictureId)};
const VMember kALS[] = {V_INT(ALS, nReserved), V_INT(ALS, nLaneNumber), V_INT(ALS, cbLanesState), V_INT(ALS, dwUser)};
const VMember kACP[] = {V_INT(ACP, nReserved), V_INT(ACP, cbCarPassInfo), V_INT(ACP, dwUser)};
const VMember kPL[] = {V_INT(PL, emColor), V_INT(PL, emState)};
const VLayout kPLLayout = VLAYOUT(PL, kPL);
const VMember kPLS[] = {V_INT(PLS, nLightNum), V_ARRAY(VKind::ArrayZero, PLS, stuLights, kPLLayout),
                        V_INT(PLS, nDelayTime), V_INT(PLS, nKeepTime)};
const VLayout kPLSLayout = VLAYOUT(PLS, kPLS);
const VMember kGLIn[] = {V_INT(GLIn, nReserved)};
const VMember kGLOut[] = {V_NESTED(GLOut, stuStatus, kPLSLayout)};
const VMember kSLIn[] = {V_INT(SLIn, nReserved), V_NESTED(SLIn, stuStatus, kPLSLayout)};
const VLayout kSInLayout = VLAYOUT(SIn, kSIn);
const VLayout kSOutLayout = VLAYOUT(SOut, kSOut);
const VLayout kStLayout = VLAYOUT(St, kSt);
const VLayout kAPDLayout = VLAYOUT(APD, kAPD);
const VLayout kDPDLayout = VLAYOUT(DPD, kDPD);
const VLayout kALSLayout = VLAYOUT(ALS, kALS);
const VLayout kACPLayout = VLAYOUT(ACP, kACP);
const VLayout kGLInLayout = VLAYOUT(GLIn, kGLIn);
const VLayout kGLOutLayout = VLAYOUT(GLOut, kGLOut);
const VLayout kSLInLayout = VLAYOUT(SLIn, kSLIn);
}  // namespace

void SizedCopyParkingSpaceStatusIn(const SIn* s, SIn* d) { VersionedCopy(kSInLayout, s, d); }
void SizedCopyParkingSpaceStatusOut(const SOut* s, SOut* d) { VersionedCopy(kSOutLayout, s, d); }
void SizedCopyParkingSpaceStatus(const St* s, St* d) { VersionedCopy(kStLayout, s, d); }
void SizedCopyAttachParkingSpaceData(const APD* s, APD* d) { VersionedCopy(kAPDLayout, s, d); }
void SizedCopyDetachParkingSpaceData(const DPD* s, DPD* d) { VersionedCopy(kDPDLayout, s, d); }
void SizedCopyAttachParkingSpaceDataOut(const NET_OUT_ATTACH_PARKINGSPACE_DATA*, NET_OUT_ATTACH_PARKINGSPACE_DATA*) {}
void SizedCopyDetachParkingSpaceDataOut(const NET_OUT_DETACH_PARKINGSPACE_DATA*, NET_OUT_DETACH_PARKINGSPACE_DATA*) {}
void SizedCopyAttachLanesState(const ALS* s, ALS* d) { VersionedCopy(kALSLayout, s, d); }
void SizedCopyAttachCarPassInfo(const ACP* s, ACP* d) { VersionedCopy(kACPLayout, s, d); }
void SizedCopyParkingSpaceLight(const PL* s, PL* d) { VersionedCopy(kPLLayout, s, d); }
void SizedCopyParkingSpaceLightStatus(const PLS* s, PLS* d) { VersionedCopy(kPLSLayout, s, d); }
void SizedCopyGetParkingSpaceLightIn(const GLIn* s, GLIn* d) { VersionedCopy(kGLInLayout, s, d); }
void SizedCopyGetParkingSpaceLightOut(const GLOut* s, GLOut* d) { VersionedCopy(kGLOutLayout, s, d); }
void SizedCopySetParkingSpaceLightIn(const SLIn* s, SLIn* d) { VersionedCopy(kSLInLayout, s, d); }

void ReleaseParkingSpaceStatus(NET_PARKINGSPACE_STATUS* entry) {
  if (entry != nullptr && entry->dwSize >= offsetof(NET_PARKINGSPACE_STATUS, stuTrafficCar) + sizeof(TrafficCar))
    ReleaseTrafficCar(&entry->stuTrafficCar);
}

// ---- converters ----

bool ParseCarPassInfo(const Json::Value& v, NET_CAR_PASS_INFO* r) {
  static const char* const kSizes[] = {"Small", "Big"};
  static const char* const kActions[] = {"Enter", "Leave"};
  if (r == nullptr) return false;
  auto integer = [&](const char* name, int32_t& field) {
    const Json::Value& m = JsonMember(v, name);
    if (IsSignedInteger(m)) field = LenientInt(m);  // its low 32 bits
  };
  integer("ID", r->nID);
  integer("LaneNumber", r->nLaneNumber);
  integer("RoadwayNumber", r->nRoadwayNumber);
  integer("Speed", r->nSpeed);
  const Json::Value& size = JsonMember(v, "Size");
  if (size.isString()) r->emSize = IndexOfNoCase(size.asString(), kSizes) + 1;
  const Json::Value& action = JsonMember(v, "Action");
  if (action.isString()) r->emAction = IndexOfNoCase(action.asString(), kActions) + 1;
  const Json::Value& time = JsonMember(v, "Time");
  // Taken only whole: a time without milliseconds leaves the field as it was.
  DateTimeMs read = r->stuTime;
  if (time.isString() && ParseDateTimeMs(time, &read)) r->stuTime = read;
  return true;
}

bool PackParkingSpaceLightStatus(const NET_PARKINGSPACE_LIGHT_STATUS* r, Json::Value& status) {
  if (r == nullptr) return false;
  status["delayTime"] = r->nDelayTime;
  status["keepTime"] = r->nKeepTime;
  const int32_t n = r->nLightNum < 0 ? 0 : r->nLightNum > 4 ? 4 : r->nLightNum;
  for (int32_t i = 0; i < n; ++i) {
    Json::Value& e = status["lights"][i];
    const NET_PARKINGSPACE_LIGHT& light = r->stuLights[i];
    if (light.emColor == 0) e["color"] = "red";
    if (light.emColor == 1) e["color"] = "green";
    if (light.emState >= 0 && light.emState <= 2) e["state"] = light.emState;
  }
  return true;
}

// ---- subscriptions and parking spaces: requests ----

namespace {

Json::Value SnapRoot(const HeaderIds& ids, const char* method) {
  Json::Value root;
  root["session"] = ids.nSessionId;
  root["id"] = ids.nRequestId;
  root["object"] = ids.nObjectId;
  root["method"] = method;
  return root;
}

// Steps 1 to 3 of reading an attach reply or a notification: the error code
// and, for a notification of the class's method, true.
bool ReadAttachText(IPDU& r, const char* text, const char* notifyMethod, Json::Value& root) {
  r.context = 0;
  if (!ReadReply(text, root)) {
    r.context = static_cast<int32_t>(TAMBLIX_ERROR_DATA);
    return false;
  }
  const Json::Value& result = JsonMember(root, "result");
  if (Has(result)) {
    r.status = ReadBool01(result);
    if (r.status == 0) r.context = static_cast<int32_t>(TAMBLIX_ERROR_DATA);
    return false;
  }
  const Json::Value& method = JsonMember(root, "method");
  if (!method.isString() || method.asString() != notifyMethod) {
    r.context = static_cast<int32_t>(TAMBLIX_ERROR_DATA);
    return false;
  }
  return true;
}

}  // namespace

void CGetParkingSpaceStatus::SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t objectId,
                                             const NET_IN_GET_PARKINGSPACE_STATUS* in,
                                             NET_OUT_GET_PARKINGSPACE_STATUS* out) {
  ids.nSessionId = sessionId;
  ids.nRequestId = requestId;
  ids.nObjectId = objectId;
  pstuInParam = in;
  pstuOutParam = out;
}

char* CGetParkingSpaceStatus::Serialize(int* length) {
  Json::Value root = SnapRoot(ids, GetMethodName());
  NET_IN_GET_PARKINGSPACE_STATUS in{};
  in.dwSize = sizeof in;
  SizedCopyParkingSpaceStatusIn(pstuInParam, &in);
  Json::Value& condition = root["params"]["condition"];
  if (in.pnLane != nullptr)
    for (uint32_t i = 0; i < in.nLaneNum; ++i) condition["Lane"][i] = in.pnLane[i];
  return NewRequestText(root, length);
}

int CGetParkingSpaceStatus::Deserialize(const char* text, int) {
  context = 0;
  Json::Value root;
  if (!ReadReply(text, root)) return context = static_cast<int32_t>(TAMBLIX_ERROR_DATA);
  const Json::Value& result = JsonMember(root, "result");
  if (Has(result)) status = ReadBool01(result);
  if (status == 0) return context = static_cast<int32_t>(TAMBLIX_ERROR_DATA);
  if (pstuOutParam == nullptr) return context = static_cast<int32_t>(TAMBLIX_ERROR_ALLOCATION);
  const Json::Value& list = JsonParams(root, "status");
  const uint32_t n = ClampCount(ElementCount(list), pstuOutParam->nMaxNum);
  if (n > 0 && pstuOutParam->pstuStatus == nullptr) return context = static_cast<int32_t>(TAMBLIX_ERROR_ALLOCATION);
  // One entry at a time: the reply's statuses reach the caller by its own
  // version, and a vehicle that does not reach it is released here.
  NET_PARKINGSPACE_STATUS* entry = RequestAllocOf<NET_PARKINGSPACE_STATUS>();
  if (entry == nullptr) return context = static_cast<int32_t>(TAMBLIX_ERROR_ALLOCATION);
  pstuOutParam->nRetNum = n;
  for (uint32_t i = 0; i < n; ++i) {
    std::memset(static_cast<void*>(entry), 0, sizeof *entry);
    entry->dwSize = sizeof *entry;
    const Json::Value& e = ElementAt(list, i);
    ReadIfPresent(e, "Lane", entry->nLane, ReadInt);
    ReadIfPresent(e, "PictureId", entry->nPictureId, ReadUInt);
    const Json::Value& car = JsonMember(e, "TrafficCar");
    if (Has(car)) ParseTrafficCar(car, &entry->stuTrafficCar);
    NET_PARKINGSPACE_STATUS* caller = pstuOutParam->pstuStatus + i;
    SizedCopyParkingSpaceStatus(entry, caller);
    const uint32_t carEnd = offsetof(NET_PARKINGSPACE_STATUS, stuTrafficCar) + sizeof(TrafficCar);
    if (caller->dwSize < carEnd) ReleaseTrafficCar(&entry->stuTrafficCar);
  }
  RequestFree(entry);
  return context;
}

void CAttachParkingSpaceData::SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t objectId,
                                              uintptr_t callbackArg, const NET_IN_ATTACH_PARKINGSPACE_DATA* in) {
  ids.nSessionId = sessionId;
  ids.nRequestId = requestId;
  ids.nObjectId = objectId;
  dwCallbackArg = callbackArg;
  pstuInParam = in;
  cbNotify = in != nullptr ? in->cbParkingSpaceData : nullptr;
  dwUser = in != nullptr ? in->dwUser : 0;
}

char* CAttachParkingSpaceData::Serialize(int* length) {
  Json::Value root = SnapRoot(ids, GetMethodName());
  if (pstuInParam != nullptr) {
    NET_IN_ATTACH_PARKINGSPACE_DATA in{};
    in.dwSize = sizeof in;
    SizedCopyAttachParkingSpaceData(pstuInParam, &in);
    root["params"]["pictureId"] = in.nPictureId;
    root["params"]["proc"] = Json::Value();
  }
  return NewRequestText(root, length);
}

int CAttachParkingSpaceData::Deserialize(const char* text, int length) {
  Json::Value root;
  if (!ReadAttachText(*this, text, GetNotifyMethodName(), root)) return context;
  NET_PARKINGSPACE_SNAP_DATA data{sizeof(NET_PARKINGSPACE_SNAP_DATA), text + dataOffset,
                                  ReadUInt(JsonParams(root, "length"))};
  if (cbNotify != nullptr) {
    status = 2;
    cbNotify(dwCallbackArg, &data, text, length, dwUser);
  }
  return context;
}

CDetachParkingSpaceData::CDetachParkingSpaceData(uint32_t sessionId, uint32_t requestId, uint32_t objectId,
                                                 uint32_t pictureId)
    : nPictureId(pictureId) {
  ids.nSessionId = sessionId;
  ids.nRequestId = requestId;
  ids.nObjectId = objectId;
}

char* CDetachParkingSpaceData::Serialize(int* length) {
  Json::Value root = SnapRoot(ids, GetMethodName());
  root["params"]["proc"] = Json::Value();
  root["params"]["pictureId"] = nPictureId;
  return NewRequestText(root, length);
}

int CDetachParkingSpaceData::Deserialize(const char* text, int) { return ReadStateReply(text, &status); }

void CAttachLanesState::SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t objectId,
                                        uintptr_t callbackArg, const NET_IN_ATTACH_LANES_STATE* in) {
  ids.nSessionId = sessionId;
  ids.nRequestId = requestId;
  ids.nObjectId = objectId;
  dwCallbackArg = callbackArg;
  pstuInParam = in;
  cbNotify = in != nullptr ? in->cbLanesState : nullptr;
  dwUser = in != nullptr ? in->dwUser : 0;
}

char* CAttachLanesState::Serialize(int* length) {
  Json::Value root = SnapRoot(ids, GetMethodName());
  if (pstuInParam != nullptr) {
    root["params"]["condition"]["LaneNumber"] = pstuInParam->nLaneNumber;
    root["params"]["proc"] = Json::Value();
  }
  return NewRequestText(root, length);
}

int CAttachLanesState::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadAttachText(*this, text, GetNotifyMethodName(), root)) return context;
  if (cbNotify == nullptr) return context;
  status = 2;
  const Json::Value& params = JsonMember(root, "params");
  const Json::Value& state = JsonMember(params, "state");
  if (params.isNull() || state.isNull()) return context;
  NET_OUT_GET_LANES_STATE lanes;
  InitLanesState(&lanes);
  ParseLanesState(state, &lanes);
  cbNotify(dwCallbackArg, &lanes, dwUser, 0);
  return context;
}

CDetachLanesState::CDetachLanesState(uint32_t sessionId, uint32_t requestId, uint32_t objectId, int32_t laneNumber)
    : nLaneNumber(laneNumber) {
  ids.nSessionId = sessionId;
  ids.nRequestId = requestId;
  ids.nObjectId = objectId;
}

char* CDetachLanesState::Serialize(int* length) {
  Json::Value root = SnapRoot(ids, GetMethodName());
  root["params"]["proc"] = Json::Value();
  root["params"]["condition"]["LaneNumber"] = nLaneNumber;
  return NewRequestText(root, length);
}

int CDetachLanesState::Deserialize(const char* text, int) { return ReadStateReply(text, &status); }

void CAttachCarPassInfo::SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t objectId,
                                         uintptr_t callbackArg, const NET_IN_ATTACH_CAR_PASS_INFO* in) {
  ids.nSessionId = sessionId;
  ids.nRequestId = requestId;
  ids.nObjectId = objectId;
  dwCallbackArg = callbackArg;
  pstuInParam = in;
  cbNotify = in != nullptr ? in->cbCarPassInfo : nullptr;
  dwUser = in != nullptr ? in->dwUser : 0;
}

char* CAttachCarPassInfo::Serialize(int* length) {
  Json::Value root = SnapRoot(ids, GetMethodName());
  if (pstuInParam != nullptr) {
    root["params"]["condition"] = Json::Value();
    root["params"]["proc"] = ids.nSessionId;
  }
  return NewRequestText(root, length);
}

int CAttachCarPassInfo::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadAttachText(*this, text, GetNotifyMethodName(), root)) return context;
  if (cbNotify == nullptr) return context;
  status = 2;
  const Json::Value& params = JsonMember(root, "params");
  const Json::Value& info = JsonMember(params, "info");
  if (params.isNull() || !(info.isArray() || info.isNull())) return context;
  const uint32_t n = ElementCount(info);
  NET_CAR_PASS_INFO* cars = nullptr;
  if (n > 0) {
    cars = RequestAllocOf<NET_CAR_PASS_INFO>(n);
    if (cars == nullptr) return context = static_cast<int32_t>(TAMBLIX_ERROR_ALLOCATION);
    for (uint32_t i = 0; i < n; ++i) {
      cars[i].dwSize = sizeof cars[i];
      ParseCarPassInfo(info[i], &cars[i]);
    }
  }
  cbNotify(dwCallbackArg, cars, static_cast<int32_t>(n), dwUser);
  RequestFree(cars);
  return context;
}

CDetachCarPassInfo::CDetachCarPassInfo(uint32_t sessionId, uint32_t requestId, uint32_t objectId) {
  ids.nSessionId = sessionId;
  ids.nRequestId = requestId;
  ids.nObjectId = objectId;
}

char* CDetachCarPassInfo::Serialize(int* length) {
  Json::Value root = SnapRoot(ids, GetMethodName());
  root["params"]["proc"] = ids.nSessionId;
  root["params"]["condition"] = Json::Value();
  return NewRequestText(root, length);
}

int CDetachCarPassInfo::Deserialize(const char* text, int) { return ReadStateReply(text, &status); }

void CReqForceLightState::SetRequestInput(const REQ_HEADER* header, const NET_IN_FORCE_TRAFFIC_LIGHT_STATE* in) {
  ids.Set(header);
  pstuInParam = in;
}

char* CReqForceLightState::Serialize(int* length) {
  static const char* const kDirections[] = {"Straight", "TurnLeft", "TurnRight", "U-Turn"};
  Json::Value root = SnapRoot(ids, GetMethodName());
  if (pstuInParam != nullptr && pstuInParam->dwDirectionMask != 0) {
    Json::Value& directions = root["params"]["direction"];
    directions = Json::Value(Json::arrayValue);
    for (uint32_t bit = 0; bit < 4; ++bit)
      if (pstuInParam->dwDirectionMask & (1u << bit)) directions.append(kDirections[bit]);
    if (directions.empty()) root.removeMember("params");
  }
  return NewRequestText(root, length);
}

int CReqForceLightState::Deserialize(const char* text, int) { return ReadResultReply(text); }

char* CReqGetCarPortLightStatus::Serialize(int* length) {
  Json::Value root = SnapRoot(ids, GetMethodName());
  root["params"] = Json::Value();
  return NewRequestText(root, length);
}

int CReqGetCarPortLightStatus::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadReply(text, root) || !ResultTrue(root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  const Json::Value& s = JsonParams(root, "status");
  if (!Has(s)) return 0;
  stuStatus = NET_PARKINGSPACE_LIGHT_STATUS{};
  stuStatus.dwSize = sizeof stuStatus;
  ReadIfPresent(s, "delayTime", stuStatus.nDelayTime, ReadInt);
  ReadIfPresent(s, "keepTime", stuStatus.nKeepTime, ReadInt);
  const Json::Value& lights = JsonMember(s, "lights");
  if (lights.isArray() || lights.isNull()) {
    stuStatus.nLightNum = static_cast<int32_t>(ClampCount(ElementCount(lights), 4));
    for (int32_t i = 0; i < stuStatus.nLightNum; ++i) {
      const Json::Value& e = lights[i];
      NET_PARKINGSPACE_LIGHT& light = stuStatus.stuLights[i];
      light.dwSize = sizeof light;
      const Json::Value& color = JsonMember(e, "color");
      if (Has(color)) {
        const std::string c = ReadText(color);
        if (EqualNoCase(c, "green")) light.emColor = 1;
      }
      int64_t state;
      if (IntegerIn(JsonMember(e, "state"), 0, 2, &state)) light.emState = static_cast<int32_t>(state);
    }
  }
  return 0;
}

void CReqSetCarPortLightStatus::SetRequestInput(const REQ_HEADER* header, NET_PARKINGSPACE_LIGHT_STATUS status) {
  ids.Set(header);
  stuStatus = status;
}

char* CReqSetCarPortLightStatus::Serialize(int* length) {
  Json::Value root = SnapRoot(ids, GetMethodName());
  PackParkingSpaceLightStatus(&stuStatus, root["params"]["status"]);
  return NewRequestText(root, length);
}

int CReqSetCarPortLightStatus::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadReply(text, root) || !ResultTrue(root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  return 0;
}
