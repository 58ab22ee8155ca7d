// The traffic snap service ("trafficSnap."): instance, the junction's last
// car, lane states, radar, strobe and parking-screen information, strobe
// commands and forced braking; the parking-space, lane-state and car-pass
// subscriptions, parking-space status and lights and forced traffic lights.
//
// Vehicle records (TrafficCar) hold heap texts: whoever holds a record that
// a reply filled releases it (ReleaseTrafficCar, ReleaseParkingSpaceStatus).
#pragma once

#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/PointArrays.h"
#include "protocol/RequestBase.h"
#include "protocol/TrafficCar.h"
#include "protocol/catalogue/RequestText.h"

// ---- records ----

struct NET_IN_GET_JUNCTION_CAR_INFO {
  uint32_t dwSize;  // 16
  int32_t nReserved;
  int32_t emRecency;  // 1 "Newest", 2 "Oldest"
  int32_t nIndex;
};
struct NET_OUT_GET_JUNCTION_CAR_INFO {
  uint32_t dwSize;
  TrafficCar stuTrafficCar;
};
struct NET_IN_GET_LANES_STATE {
  uint32_t dwSize;  // 8
  int32_t nLaneNumber;
};
struct NET_LANE_STATE {
  uint32_t dwSize;  // 64
  uint32_t nLaneNumber;
  int32_t nDirectionNum;   // at most 8
  int32_t emDirection[8];  // "Straight" 1, "Left", "Right", "UTurn"
  int32_t emJamState;      // "Clear" 1, "Jammed", "Slowed"
  uint32_t nLargeVehicle, nMediumVehicle, nSmallVehicle, nMoto;
};
struct NET_LANE_LIGHT_STATE {
  uint32_t dwSize;                               // 20
  int32_t emStraight, emLeft, emRight, emUTurn;  // "Red" 1, "Green", "Yellow"
};
struct NET_OUT_GET_LANES_STATE {
  uint32_t dwSize;   // 2076
  int32_t nLaneNum;  // at most 32
  NET_LANE_STATE stuLaneState[32];
  NET_LANE_LIGHT_STATE stuLightState;
};
static_assert(sizeof(NET_LANE_STATE) == 64 && sizeof(NET_OUT_GET_LANES_STATE) == 2076, "lane state layouts");

struct NET_OUT_GET_RADAR_INFO {
  uint32_t dwSize;  // 1496
  char szSerialNo[128];
  char szVendor[32];
  char szType[32];
  int32_t nWorkingState;
  int32_t nMatchState;
  Point16 stuFalseAlarmPoint[64];
  int32_t nFalseAlarmPointNum;
  uint32_t nRelayWorkCount;
  int32_t nRunningState;
  uint32_t nCommPort;
  uint8_t byReserved[1020];
};
struct NET_OUT_GET_STROBE_INFO {
  uint32_t dwSize;  // 1264
  char szSerialNo[128];
  char szVendor[32];
  char szType[32];
  int32_t nWorkingState;
  int32_t nFalseCode;
  uint32_t nRunningTimes;
  int32_t nRunningState;
  int32_t nStrobeActionReason;
  int32_t nHeavyCurrentRelayState, nSignalRelay1State, nSignalRelay2State, nGroundSenseInState, nStrobeInState,
      nRailState;
  uint32_t nCommPort;
  uint8_t byReserved[1020];
};
struct NET_PARK_SCREEN_INFO {
  int32_t nWorkingState;
  uint32_t nFaultType;
  uint32_t nFaultScreenNo;
  int32_t nEnvBrightness;
  double dTemperature;
  uint32_t nRunTimes;
  uint32_t nCommPort;
  char szVersion[64];
  char szLastSelfCheckFinishTime[24];
  uint8_t byReserved[1024];
};
struct NET_OUT_GET_PARK_SCREEN_INFO {
  uint32_t dwSize;     // 2296
  int32_t nScreenNum;  // at most 2
  NET_PARK_SCREEN_INFO stuScreen[2];
};
static_assert(sizeof(NET_OUT_GET_RADAR_INFO) == 1496 && sizeof(NET_OUT_GET_STROBE_INFO) == 1264, "device info");
static_assert(sizeof(NET_PARK_SCREEN_INFO) == 1144 && sizeof(NET_OUT_GET_PARK_SCREEN_INFO) == 2296, "park screens");

struct NET_IN_OPEN_STROBE {
  uint32_t dwSize;  // 76
  int32_t nReserved;
  char szPlateNumber[64];
  int32_t emOpenType;
};
struct NET_IN_CLOSE_STROBE {
  uint32_t dwSize;
  int32_t nReserved;
};
struct NET_IN_FORBID_OPEN_STROBE {
  uint32_t dwSize;
  int32_t nReserved;
  int32_t nTime;
};
struct NET_IN_FORCE_BREAKING {
  uint32_t dwSize;
  int32_t nReserved;
  int32_t nLaneMask;
  int32_t nBreakingType;
};

// "Newest" 1, "Oldest" 2, else "".
const char* RecencyToName(int32_t recency);
int32_t LightStateFromName(std::string text);
int32_t LaneDirectionFromName(std::string text);
// One lane; the members a reply lacks keep their values.
void ParseLaneState(const Json::Value& lane, NET_LANE_STATE* record);
// "LaneInfo" (at most 32 lanes, 64 bytes apart) and "LightInfo".
void ParseLanesState(const Json::Value& state, NET_OUT_GET_LANES_STATE* record);
// A zeroed lanes record with its own and its entries' sizes set.
void InitLanesState(NET_OUT_GET_LANES_STATE* record);

void SizedCopyJunctionCarIn(const NET_IN_GET_JUNCTION_CAR_INFO* s, NET_IN_GET_JUNCTION_CAR_INFO* d);
// The vehicle goes as one block: its heap texts then belong to both records.
void SizedCopyJunctionCarOut(const NET_OUT_GET_JUNCTION_CAR_INFO* s, NET_OUT_GET_JUNCTION_CAR_INFO* d);
void SizedCopyLanesStateIn(const NET_IN_GET_LANES_STATE* s, NET_IN_GET_LANES_STATE* d);
void SizedCopyLaneState(const NET_LANE_STATE* s, NET_LANE_STATE* d);
void SizedCopyLaneLightState(const NET_LANE_LIGHT_STATE* s, NET_LANE_LIGHT_STATE* d);
void SizedCopyLanesStateOut(const NET_OUT_GET_LANES_STATE* s, NET_OUT_GET_LANES_STATE* d);
void SizedCopyOpenStrobe(const NET_IN_OPEN_STROBE* s, NET_IN_OPEN_STROBE* d);
void SizedCopyCloseStrobe(const NET_IN_CLOSE_STROBE* s, NET_IN_CLOSE_STROBE* d);
void SizedCopyForbidOpenStrobe(const NET_IN_FORBID_OPEN_STROBE* s, NET_IN_FORBID_OPEN_STROBE* d);
void SizedCopyForceBreaking(const NET_IN_FORCE_BREAKING* s, NET_IN_FORCE_BREAKING* d);

// ---- query classes ----

class CReqTrafficSnapInstanceNew : public InstanceRequest {
 public:
  CReqTrafficSnapInstanceNew() : InstanceRequest("trafficSnap.factory.instance") {}
  void SetRequestInput(const REQ_HEADER* header, int32_t channel);
  // No text while the channel is negative.
  bool PackParams(Json::Value& root) override;
  int32_t nChannel = -1;
};

class CReqTrafficSnapDestroyNew : public IREQ {
 public:
  CReqTrafficSnapDestroyNew() : IREQ("trafficSnap.destroy") {}
};

class CReqTrafficSnapGetJunctionCarInfo : public IREQ {
 public:
  CReqTrafficSnapGetJunctionCarInfo();
  ~CReqTrafficSnapGetJunctionCarInfo() override;
  void SetRequestInput(const REQ_HEADER* header, NET_IN_GET_JUNCTION_CAR_INFO in);
  bool PackParams(Json::Value& root) override;
  // Refused without "params"."info" or without the output record.
  bool ParseParams(Json::Value& reply) override;
  NET_OUT_GET_JUNCTION_CAR_INFO* pOutParam;  // owned; its vehicle's texts too
  NET_IN_GET_JUNCTION_CAR_INFO stuInParam;
};

class CReqTrafficSnapQueryLaneInfo : public IREQ {
 public:
  CReqTrafficSnapQueryLaneInfo();
  ~CReqTrafficSnapQueryLaneInfo() override;
  void SetRequestInput(const REQ_HEADER* header, int32_t laneNumber);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  NET_OUT_GET_LANES_STATE* pOutParam;  // owned
  int32_t nLaneNumber = -1;
};

class CReqTrafficSnapRadarInfo : public IREQ {
 public:
  CReqTrafficSnapRadarInfo();
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  NET_OUT_GET_RADAR_INFO stuOutParam;
};

class CReqTrafficSnapStrobeInfo : public IREQ {
 public:
  CReqTrafficSnapStrobeInfo();
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  NET_OUT_GET_STROBE_INFO stuOutParam;
};

class CReqTrafficSnapParkScreenInfo : public IREQ {
 public:
  CReqTrafficSnapParkScreenInfo();
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  NET_OUT_GET_PARK_SCREEN_INFO stuOutParam;
};

// ---- commands written whole ----

// Rule A: "result" true gives 0, else the reply's error code.
class TrafficSnapCommand : public IREQ {
 public:
  using IREQ::IREQ;
  int Deserialize(const char* text, int length) override { return tamblix::req::ReadResultReply(text); }
};

class CReqForbidOpenStrobe : public TrafficSnapCommand {
 public:
  CReqForbidOpenStrobe() : TrafficSnapCommand("trafficSnap.forbidOpenStrobe") {}
  void SetRequestInput(const REQ_HEADER* header, int32_t time);
  char* Serialize(int* length) override;
  int32_t nTime = 0;
};

class CReqForceBreaking : public TrafficSnapCommand {
 public:
  CReqForceBreaking() : TrafficSnapCommand("trafficSnap.forceBreaking") {}
  void SetRequestInput(const REQ_HEADER* header, int32_t laneMask, int32_t breakingType);
  // "breakingType" is the event name of the code ("All" when unknown).
  char* Serialize(int* length) override;
  int32_t nLaneMask = 0;
  int32_t nBreakingType = 0;
};

class CReqOpenStrobe : public TrafficSnapCommand {
 public:
  CReqOpenStrobe() : TrafficSnapCommand("trafficSnap.openStrobe") {}
  // Copies the 64 plate characters and the open type ("Normal" 1, "Test",
  // "Manual").
  void SetRequestInput(const REQ_HEADER* header, const char plate[64], const int32_t* openType);
  char* Serialize(int* length) override;
  char szPlateNumber[65] = {};
  int32_t emOpenType = 0;
};

class CReqCloseStrobe : public TrafficSnapCommand {
 public:
  CReqCloseStrobe() : TrafficSnapCommand("trafficSnap.closeStrobe") {}
  void SetRequestInput(const REQ_HEADER* header) { SetHeader(header); }
  char* Serialize(int* length) override;
};

class CReqTrafficSnapInstance : public IPDU {
 public:
  static const char* GetMethodName() { return "trafficSnap.factory.instance"; }
  void SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t channel);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  uint32_t nSessionId = 0;
  uint32_t nRequestId = 0;
  uint32_t nChannel = 0;
  uint32_t nObjectId = 0;
};

class CReqTrafficSnapDestroy : public IPDU {
 public:
  static const char* GetMethodName() { return "trafficSnap.destroy"; }
  CReqTrafficSnapDestroy(uint32_t sessionId, uint32_t requestId, uint32_t objectId)
      : nSessionId(sessionId), nRequestId(requestId), nObjectId(objectId) {}
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  uint32_t nSessionId;
  uint32_t nRequestId;
  uint32_t nObjectId;
};

// ---- subscriptions and parking spaces ----

struct NET_PARKINGSPACE_STATUS {
  uint32_t dwSize;
  int32_t nLane;
  uint32_t nPictureId;
  TrafficCar stuTrafficCar;
};
struct NET_IN_GET_PARKINGSPACE_STATUS {
  uint32_t dwSize;
  int32_t nReserved1;
  int32_t nReserved2;
  const int32_t* pnLane;
  uint32_t nLaneNum;
};
// The caller's entries lie sizeof(NET_PARKINGSPACE_STATUS) apart and each
// carries its own dwSize; their vehicles' texts become the caller's.
struct NET_OUT_GET_PARKINGSPACE_STATUS {
  uint32_t dwSize;
  NET_PARKINGSPACE_STATUS* pstuStatus;
  uint32_t nMaxNum;
  uint32_t nRetNum;
};
// Frees the vehicle texts that a status reply handed to an entry.
void ReleaseParkingSpaceStatus(NET_PARKINGSPACE_STATUS* entry);

struct NET_PARKINGSPACE_SNAP_DATA {
  uint32_t dwSize;  // 12
  const char* pData;
  uint32_t nLength;
};
struct NET_CAR_PASS_INFO {
  uint32_t dwSize;  // 64
  int32_t nID;
  int32_t nLaneNumber;
  int32_t nRoadwayNumber;
  int32_t nSpeed;
  int32_t emSize;    // "Small" 1, "Big" 2 (any case)
  int32_t emAction;  // "Enter" 1, "Leave" 2 (any case)
  DateTimeMs stuTime;
  uint8_t byReserved[8];
};
static_assert(sizeof(NET_CAR_PASS_INFO) == 64, "NET_CAR_PASS_INFO layout");

// The callbacks run on the thread that reads the notification, inside that
// call; what they are handed lives only for the call.
using ParkingSpaceDataCallback = void (*)(uintptr_t callbackArg, NET_PARKINGSPACE_SNAP_DATA* data, const char* text,
                                          int32_t length, uintptr_t user);
using LanesStateCallback = void (*)(uintptr_t callbackArg, NET_OUT_GET_LANES_STATE* state, uintptr_t user,
                                    int32_t reserved);
using CarPassInfoCallback = void (*)(uintptr_t callbackArg, NET_CAR_PASS_INFO* cars, int32_t count, uintptr_t user);

struct NET_IN_ATTACH_PARKINGSPACE_DATA {
  uint32_t dwSize;
  int32_t nReserved1;
  int32_t nReserved2;
  uint32_t nPictureId;
  ParkingSpaceDataCallback cbParkingSpaceData;
  uintptr_t dwUser;
};
struct NET_IN_DETACH_PARKINGSPACE_DATA {
  uint32_t dwSize;
  int32_t nReserved;
  uint32_t nPictureId;
};
struct NET_OUT_ATTACH_PARKINGSPACE_DATA {
  uint32_t dwSize;
};
struct NET_OUT_DETACH_PARKINGSPACE_DATA {
  uint32_t dwSize;
};
struct NET_IN_ATTACH_LANES_STATE {
  uint32_t dwSize;
  int32_t nReserved;
  int32_t nLaneNumber;
  LanesStateCallback cbLanesState;
  uintptr_t dwUser;
};
struct NET_IN_ATTACH_CAR_PASS_INFO {
  uint32_t dwSize;
  int32_t nReserved;
  CarPassInfoCallback cbCarPassInfo;
  uintptr_t dwUser;
};
struct NET_IN_FORCE_TRAFFIC_LIGHT_STATE {
  uint32_t dwSize;
  uint32_t dwDirectionMask;  // bit 0 straight, 1 left, 2 right, 3 U-turn
};
struct NET_PARKINGSPACE_LIGHT {
  uint32_t dwSize;  // 12
  int32_t emColor;  // 0 "red", 1 "green"
  int32_t emState;  // 0, 1 or 2
};
struct NET_PARKINGSPACE_LIGHT_STATUS {
  uint32_t dwSize;    // 64
  int32_t nLightNum;  // at most 4
  NET_PARKINGSPACE_LIGHT stuLights[4];
  int32_t nDelayTime;
  int32_t nKeepTime;
};
static_assert(sizeof(NET_PARKINGSPACE_LIGHT_STATUS) == 64, "NET_PARKINGSPACE_LIGHT_STATUS layout");
struct NET_IN_GET_PARKINGSPACE_LIGHT_STATUS {
  uint32_t dwSize;
  int32_t nReserved;
};
struct NET_OUT_GET_PARKINGSPACE_LIGHT_STATUS {
  uint32_t dwSize;
  NET_PARKINGSPACE_LIGHT_STATUS stuStatus;
};
struct NET_IN_SET_PARKINGSPACE_LIGHT_STATUS {
  uint32_t dwSize;
  int32_t nReserved;
  NET_PARKINGSPACE_LIGHT_STATUS stuStatus;
};

bool ParseCarPassInfo(const Json::Value& car, NET_CAR_PASS_INFO* record);
bool PackParkingSpaceLightStatus(const NET_PARKINGSPACE_LIGHT_STATUS* record, Json::Value& status);

void SizedCopyParkingSpaceStatusIn(const NET_IN_GET_PARKINGSPACE_STATUS* s, NET_IN_GET_PARKINGSPACE_STATUS* d);
void SizedCopyParkingSpaceStatusOut(const NET_OUT_GET_PARKINGSPACE_STATUS* s, NET_OUT_GET_PARKINGSPACE_STATUS* d);
void SizedCopyParkingSpaceStatus(const NET_PARKINGSPACE_STATUS* s, NET_PARKINGSPACE_STATUS* d);
void SizedCopyAttachParkingSpaceData(const NET_IN_ATTACH_PARKINGSPACE_DATA* s, NET_IN_ATTACH_PARKINGSPACE_DATA* d);
void SizedCopyDetachParkingSpaceData(const NET_IN_DETACH_PARKINGSPACE_DATA* s, NET_IN_DETACH_PARKINGSPACE_DATA* d);
void SizedCopyAttachParkingSpaceDataOut(const NET_OUT_ATTACH_PARKINGSPACE_DATA* s, NET_OUT_ATTACH_PARKINGSPACE_DATA* d);
void SizedCopyDetachParkingSpaceDataOut(const NET_OUT_DETACH_PARKINGSPACE_DATA* s, NET_OUT_DETACH_PARKINGSPACE_DATA* d);
void SizedCopyAttachLanesState(const NET_IN_ATTACH_LANES_STATE* s, NET_IN_ATTACH_LANES_STATE* d);
void SizedCopyAttachCarPassInfo(const NET_IN_ATTACH_CAR_PASS_INFO* s, NET_IN_ATTACH_CAR_PASS_INFO* d);
void SizedCopyParkingSpaceLight(const NET_PARKINGSPACE_LIGHT* s, NET_PARKINGSPACE_LIGHT* d);
void SizedCopyParkingSpaceLightStatus(const NET_PARKINGSPACE_LIGHT_STATUS* s, NET_PARKINGSPACE_LIGHT_STATUS* d);
void SizedCopyGetParkingSpaceLightIn(const NET_IN_GET_PARKINGSPACE_LIGHT_STATUS* s,
                                     NET_IN_GET_PARKINGSPACE_LIGHT_STATUS* d);
void SizedCopyGetParkingSpaceLightOut(const NET_OUT_GET_PARKINGSPACE_LIGHT_STATUS* s,
                                      NET_OUT_GET_PARKINGSPACE_LIGHT_STATUS* d);
void SizedCopySetParkingSpaceLightIn(const NET_IN_SET_PARKINGSPACE_LIGHT_STATUS* s,
                                     NET_IN_SET_PARKINGSPACE_LIGHT_STATUS* d);

// The classes of this group write and read whole texts and keep the header.
class SnapRequest : public IPDU {
 public:
  tamblix::req::HeaderIds ids;
};

class CGetParkingSpaceStatus : public SnapRequest {
 public:
  static const char* GetMethodName() { return "trafficSnap.getParkingSpaceStatus"; }
  void SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t objectId,
                       const NET_IN_GET_PARKINGSPACE_STATUS* in, NET_OUT_GET_PARKINGSPACE_STATUS* out);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  const NET_IN_GET_PARKINGSPACE_STATUS* pstuInParam = nullptr;
  NET_OUT_GET_PARKINGSPACE_STATUS* pstuOutParam = nullptr;
};

class CAttachParkingSpaceData : public SnapRequest {
 public:
  static const char* GetMethodName() { return "trafficSnap.attachParkingSpaceData"; }
  static const char* GetNotifyMethodName() { return "client.notifySnapData"; }
  void SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t objectId, uintptr_t callbackArg,
                       const NET_IN_ATTACH_PARKINGSPACE_DATA* in);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  uintptr_t dwCallbackArg = 0;
  const NET_IN_ATTACH_PARKINGSPACE_DATA* pstuInParam = nullptr;
  ParkingSpaceDataCallback cbNotify = nullptr;
  uintptr_t dwUser = 0;
};

class CDetachParkingSpaceData : public SnapRequest {
 public:
  static const char* GetMethodName() { return "trafficSnap.detachParkingSpaceData"; }
  CDetachParkingSpaceData(uint32_t sessionId, uint32_t requestId, uint32_t objectId, uint32_t pictureId);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  uint32_t nPictureId;
};

class CAttachLanesState : public SnapRequest {
 public:
  static const char* GetMethodName() { return "trafficSnap.attachLanesState"; }
  static const char* GetNotifyMethodName() { return "client.notifyLanesState"; }
  void SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t objectId, uintptr_t callbackArg,
                       const NET_IN_ATTACH_LANES_STATE* in);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  uintptr_t dwCallbackArg = 0;
  const NET_IN_ATTACH_LANES_STATE* pstuInParam = nullptr;
  LanesStateCallback cbNotify = nullptr;
  uintptr_t dwUser = 0;
};

class CDetachLanesState : public SnapRequest {
 public:
  static const char* GetMethodName() { return "trafficSnap.detachLanesState"; }
  CDetachLanesState(uint32_t sessionId, uint32_t requestId, uint32_t objectId, int32_t laneNumber);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  int32_t nLaneNumber;
};

class CAttachCarPassInfo : public SnapRequest {
 public:
  static const char* GetMethodName() { return "trafficSnap.attachCarPassInfo"; }
  static const char* GetNotifyMethodName() { return "client.notifyCarPassInfo"; }
  void SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t objectId, uintptr_t callbackArg,
                       const NET_IN_ATTACH_CAR_PASS_INFO* in);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  uintptr_t dwCallbackArg = 0;
  const NET_IN_ATTACH_CAR_PASS_INFO* pstuInParam = nullptr;
  CarPassInfoCallback cbNotify = nullptr;
  uintptr_t dwUser = 0;
};

class CDetachCarPassInfo : public SnapRequest {
 public:
  static const char* GetMethodName() { return "trafficSnap.detachCarPassInfo"; }
  CDetachCarPassInfo(uint32_t sessionId, uint32_t requestId, uint32_t objectId);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
};

class CReqForceLightState : public SnapRequest {
 public:
  static const char* GetMethodName() { return "trafficSnap.forceTrafficLightState"; }
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_FORCE_TRAFFIC_LIGHT_STATE* in);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  const NET_IN_FORCE_TRAFFIC_LIGHT_STATE* pstuInParam = nullptr;
};

class CReqGetCarPortLightStatus : public SnapRequest {
 public:
  static const char* GetMethodName() { return "trafficSnap.getParkingSpaceLightStatus"; }
  void SetRequestInput(const REQ_HEADER* header) { ids.Set(header); }
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  NET_PARKINGSPACE_LIGHT_STATUS stuStatus{};
};

class CReqSetCarPortLightStatus : public SnapRequest {
 public:
  static const char* GetMethodName() { return "trafficSnap.setParkingSpaceLightStatus"; }
  void SetRequestInput(const REQ_HEADER* header, NET_PARKINGSPACE_LIGHT_STATUS status);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  NET_PARKINGSPACE_LIGHT_STATUS stuStatus{};
};
