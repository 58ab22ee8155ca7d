#include "protocol/catalogue/SmartHome.h"

#include <cstring>

#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

namespace {
using Dev = NET_SMART_HOME_DEVICE;
const VMember kDev[] = {V_INT(Dev, emDeviceType), V_CHARS(Dev, szDeviceID), V_CHARS(Dev, szName)};
const VLayout kDevLayout = VLAYOUT(Dev, kDev);
}  // namespace

int32_t SmartHomeDeviceKindFromName(const char* name) {
  if (name == nullptr) return 0;
  if (std::strcmp(name, "Projector") == 0) return 1;
  if (std::strcmp(name, "SequencePower") == 0) return 2;
  return 0;
}

void SizedCopySmartHomeDevice(const Dev* s, Dev* d) { VersionedCopy(kDevLayout, s, d); }

void CReqConfirmSceneChangeResult::SetRequestInput(const REQ_HEADER* header, const NET_IN_CONFIRM_SCENE_CHANGE* in) {
  SetHeader(header);
  if (in != nullptr) stuIn = *in;
}

bool CReqConfirmSceneChangeResult::PackParams(Json::Value& root) {
  Json::Value& p = root["params"];
  SetText(p["SceneID"], stuIn.szSceneID);
  p["Result"] = stuIn.bNotConfirmed == 0 ? 1 : 0;
  return true;
}

void CReqConfirmAuthorizedResult::SetRequestInput(const REQ_HEADER* header, const NET_IN_CONFIRM_AUTHORIZED* in) {
  SetHeader(header);
  if (in != nullptr) stuIn = *in;
}

bool CReqConfirmAuthorizedResult::PackParams(Json::Value& root) {
  Json::Value& p = root["params"];
  p["TriggerResult"] = stuIn.nTriggerResult;
  p["QRCode"] = Json::Value();
  SetTextPtr(p["QRCode"], stuIn.pszQRCode);
  p["IsTest"] = stuIn.bIsTest != 0;
  p["Timeout"] = stuIn.nTimeout;
  p["ExpiryTime"] = stuIn.nExpiryTime;
  return true;
}

bool CReqSmartHomeGetDeviceList::PackParams(Json::Value& root) {
  root["params"]["Type"] = "All";
  return true;
}

bool CReqSmartHomeGetDeviceList::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  lstDevices.clear();
  const Json::Value& devices = JsonParams(reply, "Devices");
  if (!devices.isObject()) return true;
  for (auto it = devices.begin(); it != devices.end(); ++it) {
    if (!it->isArray()) continue;
    const int32_t kind = SmartHomeDeviceKindFromName(it.name().c_str());
    for (const Json::Value& e : *it) {
      if (e.isNull()) continue;
      NET_SMART_HOME_DEVICE d{};
      d.dwSize = sizeof d;
      d.emDeviceType = kind;
      GetText(JsonMember(e, "DeviceID"), d.szDeviceID);
      GetText(JsonMember(e, "Name"), d.szName);
      lstDevices.push_back(d);
    }
  }
  return true;
}
