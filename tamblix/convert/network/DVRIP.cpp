// "DVRIP": the ports of the device's private protocol, its connection limit
// and its active registration to outside servers. The parse touches only the
// members the reply holds; everything else stays zero.
#include <strings.h>

#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/HandlerFrame.h"
#include "tamblix/NetworkRecords.h"

using namespace tamblix::frame;
using tamblix::AsArray;
using tamblix::ClampCount;
using tamblix::Present;
using tamblix::ReadIfPresent;

namespace {

#define FIELD(f) f, sizeof f

void TextIfPresent(const Json::Value& obj, const char* name, char* field, size_t width) {
  GetJsonStringAnsi(JsonMember(obj, name), field, static_cast<int>(width));
}

void ParseRegisterServer(const Json::Value& v, tagCFG_REGISTER_SERVER_INFO& e) {
  if (v.isNull()) return;
  e.bEnable = AsBool01(JsonMember(v, "Enable"));
  TextIfPresent(v, "DeviceID", FIELD(e.szDeviceID));
  const Json::Value& servers = JsonMember(v, "Servers");
  if (!servers.isNull() && !servers.isArray()) return;
  e.nServersNum = static_cast<int32_t>(ClampCount(Size(servers), kMaxRegisterServers));
  for (int32_t i = 0; i < e.nServersNum; ++i) {
    const Json::Value& s = servers[i];
    ReadIfPresent(s, "Port", e.stuServers[i].nPort, AsInt);
    TextIfPresent(s, "Address", FIELD(e.stuServers[i].szAddress));
  }
}

const char* const kStreamPolicies[] = {"None", "Quality", "Fluency", "AutoAdapt"};

int32_t ParseStreamPolicy(const Json::Value& v) {
  const int i = IndexOfText(AsText(v), kStreamPolicies, 4, true);
  return i < 0 ? 0 : i + 1;
}

void ParseRegisterServerVehicle(const Json::Value& v, tagCFG_REGISTER_SERVER_VEHICLE_INFO& e) {
  if (v.isNull()) return;
  if (Present(JsonMember(v, "Enable"))) e.bEnable = AsBool01(v["Enable"]);
  if (Present(JsonMember(v, "RepeatEnable"))) e.bRepeatEnable = AsBool01(v["RepeatEnable"]);
  if (Present(JsonMember(v, "DeviceID"))) GetText(v["DeviceID"], FIELD(e.szDeviceID));
  // The device limits both addresses to 254 bytes.
  if (Present(JsonMember(v, "Address"))) GetText(v["Address"], e.szAddress, sizeof e.szAddress - 1);
  if (Present(JsonMember(v, "TestAddress"))) GetText(v["TestAddress"], e.szTestAddress, sizeof e.szTestAddress - 1);
  ReadIfPresent(v, "SendInterval", e.nSendInterval, AsInt);
  ReadIfPresent(v, "Port", e.nPort, AsInt);
  ReadIfPresent(v, "TestPort", e.nTestPort, AsInt);
  const Json::Value& policy = JsonMember(v, "SendPolicy");
  const std::string text = policy.isString() ? policy.asString() : std::string();
  e.emSendPolicy = text == "Timing" ? 0 : text == "Event" ? 1 : -1;
}

int Network_DVRIP_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  if (szInBuffer == nullptr || *szInBuffer == '\0' || lpOutBuffer == nullptr ||
      dwOutBufferSize < sizeof(tagCFG_DVRIP_INFO))
    return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  if (!ReadReply(szInBuffer, root) || !ResultOk(root, ResultCheck::Required)) return 0;
  const Json::Value& t = Params(root, "table");
  auto* r = static_cast<tagCFG_DVRIP_INFO*>(lpOutBuffer);
  ReadIfPresent(t, "TCPPort", r->nTcpPort, AsInt);
  ReadIfPresent(t, "SSLPort", r->nSSLPort, AsInt);
  ReadIfPresent(t, "MaxConnections", r->nMaxConnections, AsInt);
  ReadIfPresent(t, "UDPPort", r->nUDPPort, AsInt);
  ReadIfPresent(t, "MCASTPort", r->nMCASTPort, AsInt);
  if (Present(JsonMember(t, "MCASTEnable"))) r->bMCASTEnable = AsBool01(t["MCASTEnable"]);
  TextIfPresent(t, "MCASTAddress", FIELD(r->szMCASTAddress));

  const Json::Value& first = JsonMember(t, "RegisterServer");
  if (Present(first)) {
    r->nRegistersNum = 1;
    ParseRegisterServer(first, r->stuRegisters[0]);
  }
  const Json::Value& more = JsonMember(t, "RegisterServerEx");
  if (more.isArray()) {
    const uint32_t room = static_cast<uint32_t>(kMaxRegisterServers - r->nRegistersNum);
    const uint32_t n = ClampCount(more.size(), room);
    for (uint32_t i = 0; i < n; ++i) ParseRegisterServer(more[i], r->stuRegisters[r->nRegistersNum + i]);
    r->nRegistersNum += static_cast<int32_t>(n);
  }
  if (Present(JsonMember(t, "StreamPolicy"))) r->emStreamPolicy = ParseStreamPolicy(t["StreamPolicy"]);
  ParseRegisterServerVehicle(JsonMember(t, "RegisterServerVehicle"), r->stuRegisterServerVehicle);
  if (pRetLen) *pRetLen = static_cast<int>(sizeof(tagCFG_DVRIP_INFO));
  return 1;
}

void PackRegisterServer(const tagCFG_REGISTER_SERVER_INFO& e, Json::Value& v) {
  v["Enable"] = e.bEnable != 0;
  SetText(v["DeviceID"], FIELD(e.szDeviceID));
  Json::Value& servers = AsArray(v["Servers"]);
  for (uint32_t i = 0; i < ClampCount(e.nServersNum, kMaxRegisterServers); ++i) {
    Json::Value s(Json::objectValue);
    s["Port"] = e.stuServers[i].nPort;
    SetText(s["Address"], FIELD(e.stuServers[i].szAddress));
    servers.append(s);
  }
}

void PackRegisterServerVehicle(const tagCFG_REGISTER_SERVER_VEHICLE_INFO& e, Json::Value& v) {
  v = Json::Value(Json::objectValue);
  v["Enable"] = e.bEnable != 0;
  v["RepeatEnable"] = e.bRepeatEnable != 0;
  SetText(v["DeviceID"], FIELD(e.szDeviceID));
  SetText(v["Address"], FIELD(e.szAddress));
  SetText(v["TestAddress"], FIELD(e.szTestAddress));
  v["SendInterval"] = e.nSendInterval;
  v["Port"] = e.nPort;
  v["TestPort"] = e.nTestPort;
  if (e.emSendPolicy == 0) v["SendPolicy"] = "Timing";
  if (e.emSendPolicy == 1) v["SendPolicy"] = "Event";
}

int Network_DVRIP_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                         uint32_t dwOutBufferSize) {
  if (szOutBuffer == nullptr || dwOutBufferSize == 0) return 0;
  Json::Value root;
  if (lpInBuffer != nullptr && dwInBufferSize >= sizeof(tagCFG_DVRIP_INFO)) {
    const auto* r = static_cast<const tagCFG_DVRIP_INFO*>(lpInBuffer);
    root = Json::Value(Json::objectValue);
    root["TCPPort"] = r->nTcpPort;
    root["SSLPort"] = r->nSSLPort;
    root["MaxConnections"] = r->nMaxConnections;
    root["UDPPort"] = r->nUDPPort;
    root["MCASTPort"] = r->nMCASTPort;
    root["MCASTEnable"] = r->bMCASTEnable == 1;
    SetText(root["MCASTAddress"], FIELD(r->szMCASTAddress));
    const uint32_t count = ClampCount(r->nRegistersNum, kMaxRegisterServers);
    if (count >= 1) PackRegisterServer(r->stuRegisters[0], root["RegisterServer"]);
    for (uint32_t i = 1; i < count; ++i) PackRegisterServer(r->stuRegisters[i], AsArray(root["RegisterServerEx"])[i - 1]);
    if (r->emStreamPolicy >= 1 && r->emStreamPolicy <= 4) root["StreamPolicy"] = kStreamPolicies[r->emStreamPolicy - 1];
    PackRegisterServerVehicle(r->stuRegisterServerVehicle, root["RegisterServerVehicle"]);
  }
  return WriteText(root, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

#undef FIELD

const tamblix::ConverterEntry kEntries[] = {
    {"DVRIP", Network_DVRIP_Parse, Network_DVRIP_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
