#include "protocol/catalogue/AccessControlManager.h"

#include <cstring>
#include <string>

#include "protocol/EnumText.h"
#include "protocol/catalogue/RequestText.h"

using namespace tamblix;
using namespace tamblix::req;

namespace {

void PackAddresses(Json::Value& root, const NET_IN_ACM_DEVICE_LIST& in) {
  const int32_t n = in.nDevAddrNum < 64 ? in.nDevAddrNum : 64;
  for (int32_t i = 0; i < n; ++i) root["params"]["devAddrs"][i] = in.anDevAddrs[i];
}

// Clamped count of a reply list: its size, at most the bound.
uint32_t ListCount(const Json::Value& list, uint32_t bound) { return ClampCount(ElementCount(list), bound); }

template <typename Route, typename Point>
void PackRouteHead(Json::Value& info, const Route& route) {
  info["TimeSections"] = route.nTimeSections;
  info["Flag"] = route.bFlag != 0 ? 1 : 0;
  SetText(info["Name"], route.szName);
}

template <typename Route>
void ParseRouteHead(const Json::Value& info, Route& route) {
  route.nTimeSections = ReadInt(JsonMember(info, "TimeSections"));
  GetText(JsonMember(info, "Name"), route.szName);
  route.bFlag = ReadBool01(JsonMember(info, "Flag"));
}

}  // namespace

bool ReqAccessCTLManagerAddDeivce::PackParams(Json::Value& root) {
  Json::Value& p = root["params"];
  p["devAddrs"] = stuIn.nDevAddr;
  SetText(p["name"], stuIn.szName);
  return true;
}

bool ReqAccessCTLManagerAddDeivce::ParseParams(Json::Value& reply) {
  stuOut.nFailedCode = ReadInt(JsonParams(reply, "FaiedCode"));
  return true;
}

bool ReqAccessCTLManagerModifyDeivce::PackParams(Json::Value& root) {
  Json::Value& p = root["params"];
  p["devAddr"] = stuIn.nDevAddr;
  SetText(p["name"], stuIn.szName);
  return true;
}

bool ReqAccessCTLManagerRemoveDeivce::PackParams(Json::Value& root) {
  PackAddresses(root, stuIn);
  return true;
}

bool ReqAccessCTLManagerRemoveDeivce::ParseParams(Json::Value& reply) {
  const Json::Value& list = JsonParams(reply, "devInfo");
  stuOut.nResultNum = static_cast<int32_t>(ListCount(list, 64));
  for (int32_t i = 0; i < stuOut.nResultNum; ++i) {
    const Json::Value& e = ElementAt(list, i);
    stuOut.stuResults[i].nDevAddr = ReadInt(JsonMember(e, "DevAddr"));
    stuOut.stuResults[i].nFailedCode = ReadInt(JsonMember(e, "FaiedCode"));
  }
  return true;
}

ReqAccessCTLManagerGetInfo::ReqAccessCTLManagerGetInfo()
    : AcmRequest("accessControlManager.getSubControllerInfo"),
      pstuOut(RequestAllocOf<NET_OUT_ACM_SUBCONTROLLER_INFO>()) {
  if (pstuOut != nullptr) pstuOut->dwSize = sizeof *pstuOut;
}

ReqAccessCTLManagerGetInfo::~ReqAccessCTLManagerGetInfo() { RequestFree(pstuOut); }

bool ReqAccessCTLManagerGetInfo::PackParams(Json::Value& root) {
  PackAddresses(root, stuIn);
  return true;
}

bool ReqAccessCTLManagerGetInfo::ParseParams(Json::Value& reply) {
  static const char* const kProperties[] = {"", "bidirect", "unidirect"};
  if (pstuOut == nullptr) return false;
  const Json::Value& list = JsonParams(reply, "devInfo");
  pstuOut->nInfoNum = static_cast<int32_t>(ListCount(list, 64));
  for (int32_t i = 0; i < pstuOut->nInfoNum; ++i) {
    const Json::Value& e = ElementAt(list, i);
    NET_ACM_SUBCONTROLLER_INFO& info = pstuOut->stuInfos[i];
    info.nDevAddr = ReadInt(JsonMember(e, "DevAddr"));
    GetText(JsonMember(e, "Name"), info.szName);
    info.emAccessProperty = EnumIndexFromJson(JsonMember(e, "AccessProperty"), kProperties, true);
    GetText(JsonMember(e, "DeviceType"), info.szDeviceType);
    GetText(JsonMember(e, "VerSion"), info.szVersion);
    const Json::Value& doors = JsonMember(e, "DoorToReadID");
    info.nDoorNum = static_cast<int32_t>(ListCount(doors, 128));
    for (int32_t k = 0; k < info.nDoorNum; ++k) {
      const Json::Value& d = ElementAt(doors, k);
      NET_ACM_DOOR_READERS& door = info.stuDoors[k];
      door.nDoor = ReadInt(JsonMember(d, "Door"));
      const Json::Value& readers = JsonMember(d, "ReaderID");
      door.nReaderIDNum = static_cast<int32_t>(ListCount(readers, 32));
      for (int32_t j = 0; j < door.nReaderIDNum; ++j) GetText(ElementAt(readers, j), door.szReaderIDs[j]);
    }
  }
  return true;
}

bool ReqAccessCTLManagerGetState::PackParams(Json::Value& root) {
  PackAddresses(root, stuIn);
  return true;
}

bool ReqAccessCTLManagerGetState::ParseParams(Json::Value& reply) {
  const Json::Value& list = JsonParams(reply, "devStates");
  stuOut.nStateNum = static_cast<int32_t>(ListCount(list, 64));
  for (int32_t i = 0; i < stuOut.nStateNum; ++i) {
    const Json::Value& e = ElementAt(list, i);
    stuOut.stuStates[i].nDevAddr = ReadInt(JsonMember(e, "DevAddr"));
    stuOut.stuStates[i].nState = ReadInt(JsonMember(e, "State"));
  }
  return true;
}

bool ReqAccessCTLManagerSetRepeatEnterRoute::PackParams(Json::Value& root) {
  Json::Value& p = root["params"];
  p["index"] = stuIn.nIndex;
  Json::Value& info = p["routeInfo"];
  const NET_REPEAT_ENTER_ROUTE& route = stuIn.stuRoute;
  PackRouteHead<NET_REPEAT_ENTER_ROUTE, NET_REPEAT_ENTER_POINT>(info, route);
  const int32_t points = route.nPointNum < 32 ? route.nPointNum : 32;
  for (int32_t i = 0; i < points; ++i) {
    const NET_REPEAT_ENTER_POINT& point = route.stuPoints[i];
    const int32_t n = point.nReaderIDNum < 32 ? point.nReaderIDNum : 32;
    for (int32_t j = 0; j < n; ++j) SetText(info["PointInfo"][i]["ReaderID"][j], point.szReaderIDs[j]);
  }
  return true;
}

bool ReqAccessCTLManagerGetRepeatEnterRoute::PackParams(Json::Value& root) {
  root["params"]["index"] = stuIn.nIndex;
  return true;
}

bool ReqAccessCTLManagerGetRepeatEnterRoute::ParseParams(Json::Value& reply) {
  const Json::Value& info = JsonParams(reply, "routeInfo");
  NET_REPEAT_ENTER_ROUTE& route = stuOut.stuRoute;
  ParseRouteHead(info, route);
  const Json::Value& points = JsonMember(info, "PointInfo");
  route.nPointNum = static_cast<int32_t>(ListCount(points, 32));
  for (int32_t i = 0; i < route.nPointNum; ++i) {
    const Json::Value& readers = JsonMember(ElementAt(points, i), "ReaderID");
    NET_REPEAT_ENTER_POINT& point = route.stuPoints[i];
    point.nReaderIDNum = static_cast<int32_t>(ListCount(readers, 32));
    for (int32_t j = 0; j < point.nReaderIDNum; ++j) GetText(ElementAt(readers, j), point.szReaderIDs[j]);
  }
  return true;
}

bool ReqAccessCTLManagerSetABLockRoute::PackParams(Json::Value& root) {
  Json::Value& p = root["params"];
  p["index"] = stuIn.nIndex;
  Json::Value& info = p["routeInfo"];
  const NET_ABLOCK_ROUTE& route = stuIn.stuRoute;
  PackRouteHead<NET_ABLOCK_ROUTE, NET_ABLOCK_POINT>(info, route);
  const int32_t points = route.nPointNum < 32 ? route.nPointNum : 32;
  for (int32_t i = 0; i < points; ++i) {
    const NET_ABLOCK_POINT& point = route.stuPoints[i];
    const int32_t n = point.nDoorNum < 128 ? point.nDoorNum : 128;
    for (int32_t j = 0; j < n; ++j) info["PointInfo"][i]["Doors"][j] = point.anDoors[j];
  }
  return true;
}

bool ReqAccessCTLManagerGetABLockRoute::PackParams(Json::Value& root) {
  root["params"]["index"] = stuIn.nIndex;
  return true;
}

bool ReqAccessCTLManagerGetABLockRoute::ParseParams(Json::Value& reply) {
  const Json::Value& info = JsonParams(reply, "routeInfo");
  NET_ABLOCK_ROUTE& route = stuOut.stuRoute;
  ParseRouteHead(info, route);
  const Json::Value& points = JsonMember(info, "PointInfo");
  route.nPointNum = static_cast<int32_t>(ListCount(points, 32));
  for (int32_t i = 0; i < route.nPointNum; ++i) {
    const Json::Value& doors = JsonMember(ElementAt(points, i), "Doors");
    NET_ABLOCK_POINT& point = route.stuPoints[i];
    point.nDoorNum = static_cast<int32_t>(ListCount(doors, 32));
    for (int32_t j = 0; j < point.nDoorNum; ++j) point.anDoors[j] = ReadInt(ElementAt(doors, j));
  }
  return true;
}

bool ReqAccessCTLManagerGetLogState::PackParams(Json::Value& root) {
  root["params"]["devAddrs"] = stuIn.nDevAddr;
  return true;
}

bool ReqAccessCTLManagerGetLogState::ParseParams(Json::Value& reply) {
  stuOut.bLogStatus = ReadBool01(JsonMember(reply, "result"));
  return true;
}

bool ReqAccessCTLManagerSyncOfflineLog::PackParams(Json::Value& root) {
  root["params"]["devAddrs"] = stuIn.nDevAddr;
  return true;
}

bool ReqAccessCTLManagerSyncTime::PackParams(Json::Value& root) {
  PackAddresses(root, stuIn);
  return true;
}

bool ReqAccessCTLManagerSyncTime::ParseParams(Json::Value& reply) {
  const Json::Value& list = JsonParams(reply, "errorDevAddrs");
  stuOut.nErrorDevAddrNum = static_cast<int32_t>(ListCount(list, 64));
  for (int32_t i = 0; i < stuOut.nErrorDevAddrNum; ++i) stuOut.anErrorDevAddrs[i] = ReadInt(ElementAt(list, i));
  return true;
}

bool ReqAccessCTLManagerSetQRDecodeInfo::PackParams(Json::Value& root) {
  static const std::string kCiphers[] = {"", "AES-256"};
  Json::Value& p = root["params"];
  p["cipher"] = EnumTextFromIndexStr(stuIn.emCipher, kCiphers, false);
  SetText(p["key"], stuIn.szKey);
  return true;
}

bool CReqClearRepeatEnter::PackParams(Json::Value& root) {
  SetText(root["params"]["CardNo"], stuIn.szCardNo);
  return true;
}
