#include "protocol/catalogue/TrafficParking.h"

#include <cstring>

#include "protocol/EnumText.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

const char* OrderStateName(int32_t state) { return state == 1 ? "Free" : state == 2 ? "Ordered" : ""; }

namespace {
using OIn = NET_IN_SET_ORDER_STATE;
using OS = NET_ORDER_STATE;
using PI = NET_IN_SET_PARK_INFO;
const VMember kOIn[] = {V_INT(OIn, pstuStates), V_INT(OIn, nStateNum)};
const VMember kOS[] = {V_INT(OS, nLane), V_INT(OS, emState)};
const VMember kPI[] = {
    V_CHARS(PI, szPlateNumber), V_INT(PI, nParkTime),      V_CHARS(PI, szMasterofCar), V_CHARS(PI, szUserType),
    V_INT(PI, nRemainDay),      V_CHARS(PI, szParkCharge), V_INT(PI, nRemainSpace),    V_INT(PI, nPassEnable),
    V_BLOCK(PI, stuInTime),     V_BLOCK(PI, stuOutTime),   V_INT(PI, emCarStatus),     V_CHARS(PI, szCustom),
    V_CHARS(PI, szSubUserType), V_CHARS(PI, szRemarks),    V_CHARS(PI, szResource),    V_INT(PI, nParkTimeout)};
const VLayout kOInLayout = VLAYOUT(OIn, kOIn);
const VLayout kOSLayout = VLAYOUT(OS, kOS);
const VLayout kPILayout = VLAYOUT(PI, kPI);
}  // namespace

void SizedCopyOrderStateIn(const OIn* s, OIn* d) { VersionedCopy(kOInLayout, s, d); }
void SizedCopyOrderState(const OS* s, OS* d) { VersionedCopy(kOSLayout, s, d); }
void SizedCopyParkInfo(const PI* s, PI* d) { VersionedCopy(kPILayout, s, d); }

void CReqSetOrderState::SetRequestInput(const REQ_HEADER* header, const NET_IN_SET_ORDER_STATE* in) {
  SetHeader(header);
  pInParam = in;
}

char* CReqSetOrderState::Serialize(int* length) {
  Json::Value root;
  root["method"] = method;
  root["session"] = session;
  root["id"] = id;
  root["object"] = object;
  if (pInParam != nullptr && pInParam->nStateNum > 0 && pInParam->pstuStates != nullptr) {
    Json::Value& states = root["params"]["state"];
    for (uint32_t i = 0; i < pInParam->nStateNum; ++i) {
      states[i]["Lane"] = pInParam->pstuStates[i].nLane;
      states[i]["State"] = OrderStateName(pInParam->pstuStates[i].emState);
    }
  }
  return NewRequestText(root, length);
}

void CReqSetParkInfo::SetRequestInput(const REQ_HEADER* header, const NET_IN_SET_PARK_INFO* in) {
  SetHeader(header);
  pInParam = in;
}

bool CReqSetParkInfo::PackParams(Json::Value& root) {
  static const char* const kStatuses[] = {"", "CarPass", "Normal"};
  if (pInParam == nullptr) return false;
  const NET_IN_SET_PARK_INFO& r = *pInParam;
  Json::Value& p = root["params"];
  SetText(p["PlateNumber"], r.szPlateNumber);
  p["ParkTime"] = r.nParkTime;
  SetText(p["MasterofCar"], r.szMasterofCar);
  SetText(p["UserType"], r.szUserType);
  p["RemainDay"] = r.nRemainDay;
  SetText(p["ParkCharge"], r.szParkCharge);
  p["RemainSpace"] = r.nRemainSpace;
  p["PassEnable"] = r.nPassEnable;
  PackPlainDateTime(p["InTime"], &r.stuInTime);
  PackPlainDateTime(p["OutTime"], &r.stuOutTime);
  p["Status"] = EnumTextFromIndex(r.emCarStatus, kStatuses, true);
  SetText(p["Custom"], r.szCustom);
  SetText(p["SubUserType"], r.szSubUserType);
  SetText(p["Remarks"], r.szRemarks);
  SetText(p["Resource"], r.szResource);
  p["ParkTimeout"] = r.nParkTimeout;
  return true;
}

void CReqSetParkingRule::SetRequestInput(const REQ_HEADER* header, const NET_IN_SET_PARKING_RULE* in,
                                         uint32_t reserved) {
  SetHeader(header);
  pInParam = in;
  dwReserved = reserved;
}

bool CReqSetParkingRule::PackParams(Json::Value& root) {
  if (pInParam == nullptr) return false;
  root["params"]["ParkingTimeThreshold"] = pInParam->nParkingTimeThreshold;
  return true;
}

bool CReqSetParkingRule::ParseParams(Json::Value& reply) { return ResultTrue(reply); }

void CReqRemoveParkingCarInfo::SetRequestInput(const REQ_HEADER* header, const NET_IN_REMOVE_PARKING_CAR_INFO* in) {
  SetHeader(header);
  if (in != nullptr) stuInParam = *in;
}

bool CReqRemoveParkingCarInfo::PackParams(Json::Value& root) {
  Json::Value& p = root["params"];
  SetText(p["ParkingNo"], stuInParam.szParkingNo);
  const uint32_t n = stuInParam.nPlateNumberNum > 5 ? 5 : stuInParam.nPlateNumberNum;
  for (uint32_t i = 0; i < n; ++i) SetText(p["PlateNumber"][i], stuInParam.szPlateNumber[i]);
  return true;
}

bool CReqRemoveParkingCarInfo::ParseParams(Json::Value& reply) { return ResultTrue(reply); }

// ---- member writers ----

bool PackScreenShowInfo(const NET_PARKING_SCREEN_SHOW_INFO* r, Json::Value& v) {
  if (r == nullptr) return false;
  v["ScreenNo"] = r->nScreenNo;
  SetText(v["Text"], r->szText);
  v["Type"] = r->nType;
  v["Color"] = r->nColor;
  v["RollMode"] = r->nRollMode;
  v["RollSpeed"] = r->nRollSpeed;
  return true;
}

bool PackBroadcastInfo(const NET_PARKING_BROADCAST_INFO* r, Json::Value& v) {
  if (r == nullptr) return false;
  SetText(v["Text"], r->szText);
  v["Type"] = r->nType;
  return true;
}

bool PackParkingScreenInfo(const NET_PARKING_SCREEN_INFO* r, Json::Value& v) {
  if (r == nullptr) return false;
  const uint32_t screens = static_cast<uint32_t>(r->nScreenShowInfoNum) > 16 ? 16 : r->nScreenShowInfoNum;
  for (uint32_t i = 0; i < screens; ++i) PackScreenShowInfo(&r->stuScreenShowInfo[i], v["ScreenShowInfo"][i]);
  const uint32_t broadcasts = static_cast<uint32_t>(r->nBroadcastInfoNum) > 16 ? 16 : r->nBroadcastInfoNum;
  for (uint32_t i = 0; i < broadcasts; ++i) PackBroadcastInfo(&r->stuBroadcastInfo[i], v["BroadcastInfo"][i]);
  return true;
}

bool PackParkingCarInfo(const NET_PARKING_CAR_INFO* r, Json::Value& v) {
  if (r == nullptr) return false;
  v["Channel"] = r->nChannel;
  SetText(v["PlateNumber"], r->szPlateNumber);
  SetText(v["ParkingNo"], r->szParkingNo);
  if (r->nStatus != -1) v["Status"] = r->nStatus;
  v["NeedPicData"] = r->bNeedPicData == 1 ? 1 : 0;
  return true;
}

bool PackParkingInfo(const NET_PARKING_INFO* r, Json::Value& v) {
  if (r == nullptr) return false;
  v["Channel"] = r->nChannel;
  SetText(v["PlateNumber"], r->szPlateNumber);
  SetText(v["ParkingNo"], r->szParkingNo);
  return true;
}

bool PackModifyParkingInfo(const NET_MODIFY_PARKING_INFO* r, Json::Value& v) {
  if (r == nullptr) return false;
  PackParkingInfo(&r->stuParkingInfoOld, v["ParkingInfoOld"]);
  PackParkingInfo(&r->stuModifiedParkingInfo, v["ModifiedParkingInfo"]);
  return true;
}

bool PackRemainSpace(const NET_PARKING_REMAIN_SPACE* r, Json::Value& v) {
  if (r == nullptr) return false;
  v["RemainSpace"] = r->nRemainSpace;
  return true;
}

bool PackParkingLightPlan(const NET_PARKING_LIGHT_PLAN_INFO* r, Json::Value& v) {
  static const char* const kColors[] = {"", "Red", "Yellow", "Green", "Blue", "Purple", "White", "Pink"};
  if (r == nullptr || r->nPhysicalLane > 255) return false;
  if (r->nPhysicalLane >= 0) v["PhysicalLane"] = r->nPhysicalLane;
  SetText(v["CustomParkNo"], r->szCustomParkNo);
  if (r->pstuLightPlans == nullptr) return true;
  Json::ArrayIndex k = 0;
  for (int32_t i = 0; i < r->nLightPlanNum; ++i) {
    const NET_PARKING_LIGHT_PLAN& plan = r->pstuLightPlans[i];
    if (plan.emState < 0 || plan.emState > 3) continue;
    Json::Value& e = v["LightPlan"][k++];
    e["Color"] = EnumTextFromIndex(plan.emColor, kColors, true);
    e["State"] = plan.emState;
    e["KeepTime"] = plan.nKeepTime;
  }
  return true;
}
