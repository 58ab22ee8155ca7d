#include "protocol/catalogue/NetApp.h"

#include <cstring>

#include "protocol/EnumText.h"
#include "protocol/catalogue/VersionedCopy.h"
#include "protocol/LenientJson.h"

using namespace tamblix;
using namespace tamblix::req;

int32_t DhcpStateFromText(const std::string& text) {
  if (text == "Disable") return 0;
  if (text == "Working") return 1;
  if (text == "Success") return 2;
  return -1;
}

bool ParseNetInterfaceInfo(const Json::Value& v, NET_NETINTERFACE_INFO* r) {
  if (r == nullptr) return false;
  GetText(JsonMember(v, "Name"), r->szName);
  r->bValid = ReadBool01(JsonMember(v, "Valid"));
  GetText(JsonMember(v, "Type"), r->szType);
  r->bVirtual = ReadBool01(JsonMember(v, "Virtual"));
  r->nSpeed = ReadInt(JsonMember(v, "Speed"));
  GetText(JsonMember(v, "PhysicalAddress"), r->szPhysicalAddress);
  GetText(JsonMember(v, "ApSSID"), r->szApSSID);
  GetText(JsonMember(v, "ConnStatus"), r->szConnStatus);
  const Json::Value& dhcp = JsonMember(v, "DHCP");
  if (Has(dhcp)) r->emDHCPState = DhcpStateFromText(ReadText(dhcp));
  const Json::Value& modes = JsonMember(v, "SupportedModes");
  if (modes.isArray()) {
    r->nSupportedModeNum = static_cast<int32_t>(ClampCount(modes.size(), 64));
    for (int32_t i = 0; i < r->nSupportedModeNum; ++i) GetText(modes[i], r->szSupportedModes[i]);
  }
  r->bSupportLongPoE = ReadBool01(JsonMember(v, "SupportLongPoE"));
  GetText(JsonMember(v, "NetCardName"), r->szNetCardName);
  GetText(JsonMember(v, "ModuleName"), r->szModuleName);
  GetText(JsonMember(v, "IMEI"), r->szIMEI);
  GetText(JsonMember(v, "ICCID"), r->szICCID);
  return true;
}

bool ParseNetInterfaceList(const Json::Value& v, NET_OUT_NETAPP_NET_INTERFACES* r) {
  if (r == nullptr) return false;
  const Json::Value& list = JsonMember(v, "netInterface");
  if (!list.isArray() || list.empty()) return true;
  r->nInterfaceNum = static_cast<int32_t>(ClampCount(list.size(), 64));
  for (int32_t i = 0; i < r->nInterfaceNum; ++i) ParseNetInterfaceInfo(list[i], &r->stuInterfaces[i]);
  return true;
}

namespace {
using Stat = NET_OUT_NETAPP_NET_RESOURCE_STAT;
using If = NET_NETINTERFACE_INFO;
const VMember kStat[] = {V_INT(Stat, nIPChannelIn),           V_INT(Stat, nNetRemain),
                         V_INT(Stat, nNetCapability),         V_INT(Stat, nRemotePreview),
                         V_INT(Stat, nRemotePlayAndDownload), V_INT(Stat, nRemoteSendRemain),
                         V_INT(Stat, nRemoteSendCapability)};
const VMember kIf[] = {V_INT(If, bValid),
                       V_INT(If, bVirtual),
                       V_INT(If, nSpeed),
                       V_INT(If, emDHCPState),
                       V_CHARS(If, szName),
                       V_CHARS(If, szType),
                       V_CHARS(If, szPhysicalAddress),
                       V_CHARS(If, szApSSID),
                       V_CHARS(If, szConnStatus),
                       V_INT(If, nSupportedModeNum),
                       V_CHARS_ARRAY(If, szSupportedModes),
                       V_INT(If, bSupportLongPoE),
                       V_CHARS(If, szNetCardName),
                       V_CHARS(If, szModuleName),
                       V_CHARS(If, szIMEI)};
const VLayout kStatLayout = VLAYOUT(Stat, kStat);
const VLayout kIfLayout = VLAYOUT(If, kIf);
}  // namespace

void SizedCopyNetResourceStat(const Stat* s, Stat* d) { VersionedCopy(kStatLayout, s, d); }
void SizedCopyNetInterfaceInfo(const If* s, If* d) { VersionedCopy(kIfLayout, s, d); }

CReqGetPingStatus::CReqGetPingStatus() : IREQ("netApp.getPingStatus"), stuIn{}, stuOut{} {
  stuIn.dwSize = sizeof stuIn;
  stuOut.dwSize = sizeof stuOut;
}

void CReqGetPingStatus::SetRequestInput(const REQ_HEADER* header, const NET_IN_NETAPP_GET_PING_STATUS* in) {
  SetHeader(header);
  if (in != nullptr) stuIn = *in;
}

bool CReqGetPingStatus::PackParams(Json::Value& root) {
  SetText(root["params"]["info"]["Address"], stuIn.szAddress);
  return true;
}

bool CReqGetPingStatus::ParseParams(Json::Value& reply) {
  const Json::Value& params = JsonMember(reply, "params");
  if (!ResultTrue(reply) || params.isNull()) return false;
  const Json::Value& status = JsonMember(params, "status");
  stuOut.fAveDelay = tamblix::LenientFloat(JsonMember(status, "AveDelay"));
  stuOut.fLossRate = tamblix::LenientFloat(JsonMember(status, "LossRate"));
  return true;
}

void CReqNetAppGetNetResourceStat::SetRequestInput(const REQ_HEADER* header, NET_OUT_NETAPP_NET_RESOURCE_STAT* out) {
  SetHeader(header);
  pstuOut = out;
}

bool CReqNetAppGetNetResourceStat::ParseParams(Json::Value& reply) {
  const bool r = ResultTrue(reply);
  const Json::Value& p = JsonMember(reply, "params");
  if (pstuOut == nullptr || !r || p.isNull()) return r;
  auto read = [&](const char* name, int32_t& field) {
    const Json::Value& m = JsonMember(p, name);
    if (IsSignedInteger(m)) field = LenientInt(m);  // its low 32 bits
  };
  read("IPChanneIn", pstuOut->nIPChannelIn);
  read("NetRemain", pstuOut->nNetRemain);
  read("NetCapability", pstuOut->nNetCapability);
  read("RemotePreview", pstuOut->nRemotePreview);
  read("RemotePlayAndDownload", pstuOut->nRemotePlayAndDownload);
  read("RemoteSendRemain", pstuOut->nRemoteSendRemain);
  read("RemoteSendCapability", pstuOut->nRemoteSendCapability);
  return r;
}

CReqNetAppGetMobileRSSI::CReqNetAppGetMobileRSSI() : IREQ("netApp.getMobileRSSI"), stuIn{}, stuOut{} {
  stuIn.dwSize = sizeof stuIn;
  stuOut.dwSize = sizeof stuOut;
}

void CReqNetAppGetMobileRSSI::SetRequestInput(const REQ_HEADER* header, const NET_IN_NETAPP_GET_MOBILE_RSSI* in) {
  SetHeader(header);
  if (in != nullptr) {
    stuIn.dwSize = in->dwSize;
    stuIn.emName = in->emName;
  }
}

bool CReqNetAppGetMobileRSSI::PackParams(Json::Value& root) {
  static const char* const kNames[] = {"3G", "3G1", "3G2", "3G3"};
  root["params"]["name"] = EnumTextFromIndex(stuIn.emName, kNames, false);
  return true;
}

bool CReqNetAppGetMobileRSSI::ParseParams(Json::Value& reply) {
  static const char* const kModes[] = {"",         "CDMA1x",  "EVDO", "TD-SCDMA", "WCDMA",     "EDGE",
                                       "TDD-LTE",  "FDD-LTE", "GPRS", "NR",       "NOSERVICE", "AMPS",
                                       "CDMA2000", "GSM",     "LTE",  "TD-LTE",   "Auto"};
  const Json::Value& info = JsonParams(reply, "info");
  stuOut.emWorkMode = EnumIndexFromJson(JsonMember(info, "WorkMode"), kModes, true);
  stuOut.dwTdScdma = ReadUInt(JsonMember(info, "TD-SCDMA"));
  stuOut.dwWcdma = ReadUInt(JsonMember(info, "WCDMA"));
  stuOut.dwCdma1x = ReadUInt(JsonMember(info, "CDMA1x"));
  stuOut.dwEdge = ReadUInt(JsonMember(info, "EDGE"));
  stuOut.dwEvdo = ReadUInt(JsonMember(info, "EVDO"));
  stuOut.dwTdLte = ReadUInt(JsonMember(info, "TD-LTE"));
  stuOut.dwFddLte = ReadUInt(JsonMember(info, "FDD-LTE"));
  stuOut.dwNr = ReadUInt(JsonMember(info, "NR"));
  return true;
}

void CReqControlWifiConnectByWps::SetRequestInput(const REQ_HEADER* header, NET_CTRL_CONNECT_WIFI_BY_WPS* record) {
  ids.Set(header);
  pstuRecord = record;
}

namespace {
Json::Value NetAppRoot(const HeaderIds& ids, const char* method) {
  Json::Value root;
  root["method"] = method;
  root["session"] = ids.nSessionId;
  root["id"] = ids.nRequestId;
  root["object"] = ids.nObjectId;
  return root;
}
}  // namespace

char* CReqControlWifiConnectByWps::Serialize(int* length) {
  Json::Value root = NetAppRoot(ids, GetMethodName());
  if (pstuRecord != nullptr) {
    Json::Value& info = root["params"]["info"];
    SetText(info["SSID"], pstuRecord->szSSID, false);
    SetText(info["ApPin"], pstuRecord->szApPin, false);
    SetText(info["WLanPin"], pstuRecord->szWLanPin, false);
    info["Type"] = pstuRecord->nType;
  }
  return NewRequestText(root, length);
}

int CReqControlWifiConnectByWps::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  if (!ResultTrue(root)) return ErrorCodeFromReply(root);
  const Json::Value& pin = JsonMember(JsonParams(root, "info"), "WLanPin");
  if (pstuRecord != nullptr && Has(pin)) {
    // At most 15 characters and always a terminator: the PIN is read as a text.
    const std::string text = ReadText(pin);
    CopyTextField(pstuRecord->szOutWLanPin, sizeof pstuRecord->szOutWLanPin, text.c_str(), text.size());
  }
  return 0;
}

void CReqNetInterfaces::SetRequestInput(const REQ_HEADER* header, NET_NETINTERFACE_INFO* interfaces) {
  ids.Set(header);
  pstuInterfaces = interfaces;
}

char* CReqNetInterfaces::Serialize(int* length) {
  Json::Value root = NetAppRoot(ids, GetMethodName());
  root["params"] = Json::Value();
  return NewRequestText(root, length);
}

int CReqNetInterfaces::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  if (!ResultTrue(root)) return ErrorCodeFromReply(root);
  const Json::Value& list = JsonParams(root, "netInterface");
  if (pstuInterfaces != nullptr && list.isArray()) {
    nInterfaceNum = static_cast<int32_t>(ClampCount(list.size(), 64));
    for (int32_t i = 0; i < nInterfaceNum; ++i) ParseNetInterfaceInfo(list[i], &pstuInterfaces[i]);
  }
  return 0;
}
