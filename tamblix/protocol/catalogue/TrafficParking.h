// The traffic parking service ("trafficParking."): lane reservation states,
// a parked vehicle's information, the parking-time rule and removing parked
// vehicles; and the service's member writers that no request calls.
#pragma once

#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/RequestBase.h"

struct NET_ORDER_STATE {
  uint32_t dwSize;
  uint32_t nLane;
  int32_t emState;  // 1 "Free", 2 "Ordered"
};
struct NET_IN_SET_ORDER_STATE {
  uint32_t dwSize;
  const NET_ORDER_STATE* pstuStates;  // the caller's, nStateNum entries
  uint32_t nStateNum;
};
struct NET_IN_SET_PARK_INFO {
  uint32_t dwSize;  // 556
  char szPlateNumber[64];
  uint32_t nParkTime;
  char szMasterofCar[32];
  char szUserType[32];
  uint32_t nRemainDay;
  char szParkCharge[32];
  uint32_t nRemainSpace;
  uint32_t nPassEnable;
  DateTime stuInTime;
  DateTime stuOutTime;
  int32_t emCarStatus;  // 1 "CarPass", 2 "Normal"
  char szCustom[128];
  char szSubUserType[64];
  char szRemarks[64];
  char szResource[64];
  uint32_t nParkTimeout;
};
static_assert(sizeof(NET_IN_SET_PARK_INFO) == 556, "NET_IN_SET_PARK_INFO layout");
struct NET_IN_SET_PARKING_RULE {
  uint32_t dwSize;
  uint32_t nParkingTimeThreshold;
};
struct NET_IN_REMOVE_PARKING_CAR_INFO {
  uint32_t dwSize;  // 868
  char szParkingNo[32];
  char szPlateNumber[5][64];
  uint32_t nPlateNumberNum;  // at most 5 are sent
  uint8_t byReserved[508];
};
static_assert(sizeof(NET_IN_REMOVE_PARKING_CAR_INFO) == 868, "NET_IN_REMOVE_PARKING_CAR_INFO layout");

// 1 "Free", 2 "Ordered", else "".
const char* OrderStateName(int32_t state);

void SizedCopyOrderStateIn(const NET_IN_SET_ORDER_STATE* source, NET_IN_SET_ORDER_STATE* destination);
void SizedCopyOrderState(const NET_ORDER_STATE* source, NET_ORDER_STATE* destination);
void SizedCopyParkInfo(const NET_IN_SET_PARK_INFO* source, NET_IN_SET_PARK_INFO* destination);

class CReqSetOrderState : public IREQ {
 public:
  CReqSetOrderState() : IREQ("trafficParking.setOrderState") {}
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_SET_ORDER_STATE* in);
  // Written whole: "object" always, "params" only with states.
  char* Serialize(int* length) override;
  const NET_IN_SET_ORDER_STATE* pInParam = nullptr;
};

class CReqSetParkInfo : public IREQ {
 public:
  CReqSetParkInfo() : IREQ("trafficParking.setParkInfo") {}
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_SET_PARK_INFO* in);
  bool PackParams(Json::Value& root) override;
  const NET_IN_SET_PARK_INFO* pInParam = nullptr;
};

class CReqSetParkingRule : public IREQ {
 public:
  CReqSetParkingRule() : IREQ("trafficParking.setParkingRule") {}
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_SET_PARKING_RULE* in, uint32_t reserved);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  const NET_IN_SET_PARKING_RULE* pInParam = nullptr;
  uint32_t dwReserved = 0;
};

class CReqRemoveParkingCarInfo : public IREQ {
 public:
  CReqRemoveParkingCarInfo() : IREQ("trafficParking.removeParkingCarInfo"), stuInParam{} {
    stuInParam.dwSize = sizeof stuInParam;
  }
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_REMOVE_PARKING_CAR_INFO* in);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  NET_IN_REMOVE_PARKING_CAR_INFO stuInParam;
};

// ---- member writers of the service (no request calls them) ----

struct NET_PARKING_SCREEN_SHOW_INFO {
  uint32_t nScreenNo;
  char szText[256];
  int32_t nType;
  int32_t nColor;
  int32_t nRollMode;
  uint32_t nRollSpeed;
  uint8_t byReserved[252];
};
struct NET_PARKING_BROADCAST_INFO {
  char szText[256];
  int32_t nType;
  uint8_t byReserved[252];
};
struct NET_PARKING_SCREEN_INFO {
  uint32_t dwSize;
  int32_t nScreenShowInfoNum;
  NET_PARKING_SCREEN_SHOW_INFO stuScreenShowInfo[16];
  uint32_t dwReserved;
  int32_t nBroadcastInfoNum;
  NET_PARKING_BROADCAST_INFO stuBroadcastInfo[16];
};
struct NET_PARKING_CAR_INFO {
  uint32_t dwSize;
  int32_t nChannel;
  char szPlateNumber[64];
  char szParkingNo[32];
  int32_t nStatus;  // -1: not written
  int32_t bNeedPicData;
};
struct NET_PARKING_INFO {
  int32_t nChannel;
  char szPlateNumber[64];
  char szParkingNo[32];
  uint8_t byReserved[512];
};
struct NET_MODIFY_PARKING_INFO {
  uint32_t dwSize;
  NET_PARKING_INFO stuParkingInfoOld;
  NET_PARKING_INFO stuModifiedParkingInfo;
};
struct NET_PARKING_REMAIN_SPACE {
  uint32_t dwSize;
  uint32_t nRemainSpace;
};
struct NET_PARKING_LIGHT_PLAN {
  int32_t emColor;  // "", "Red", "Yellow", "Green", "Blue", "Purple", "White", "Pink"
  int32_t emState;  // 0..3 written, others skipped
  int32_t nKeepTime;
  uint8_t byReserved[128];
};
struct NET_PARKING_LIGHT_PLAN_INFO {
  uint32_t dwSize;
  int32_t nPhysicalLane;  // above 255: nothing written; negative: left out
  char szCustomParkNo[32];
  int32_t nLightPlanNum;
  const NET_PARKING_LIGHT_PLAN* pstuLightPlans;
};
static_assert(sizeof(NET_PARKING_SCREEN_SHOW_INFO) == 528 && sizeof(NET_PARKING_BROADCAST_INFO) == 512,
              "screen and broadcast strides");
static_assert(sizeof(NET_PARKING_INFO) == 612 && sizeof(NET_PARKING_LIGHT_PLAN) == 140, "parking entries");

bool PackScreenShowInfo(const NET_PARKING_SCREEN_SHOW_INFO* record, Json::Value& value);
bool PackBroadcastInfo(const NET_PARKING_BROADCAST_INFO* record, Json::Value& value);
bool PackParkingScreenInfo(const NET_PARKING_SCREEN_INFO* record, Json::Value& value);
bool PackParkingCarInfo(const NET_PARKING_CAR_INFO* record, Json::Value& value);
bool PackParkingInfo(const NET_PARKING_INFO* record, Json::Value& value);
bool PackModifyParkingInfo(const NET_MODIFY_PARKING_INFO* record, Json::Value& value);
bool PackRemainSpace(const NET_PARKING_REMAIN_SPACE* record, Json::Value& value);
// False, nothing written, for a physical lane above 255.
bool PackParkingLightPlan(const NET_PARKING_LIGHT_PLAN_INFO* record, Json::Value& value);
