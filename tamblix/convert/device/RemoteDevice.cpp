#include "convert/device/RemoteDevice.h"

#include <cstring>
#include <memory>
#include <new>

#include "Utils/JsonString.h"
#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/DeviceFrame.h"

using namespace tamblix::frame;
using namespace tamblix::device;

namespace {

// Remote stream service types.
int32_t ServiceTypeFromText(const std::string& text) {
  if (text == "TCP") return 0;
  if (text == "UDP") return 1;
  if (text == "MCAST") return 2;
  return -1;
}
const char* ServiceTypeText(int32_t value) {
  switch (value) {
    case 0: return "TCP";
    case 1: return "UDP";
    case 2: return "MCAST";
    default: return "AUTO";
  }
}

void Raw(const Json::Value& v, char* field, size_t width) { GetJsonString(v, field, static_cast<int>(width), false); }
std::string Plain(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

#define FIELD(m) info->m, sizeof info->m

}  // namespace

bool ParseRemoteDeviceInfo(const Json::Value& v, tagCFG_REMOTE_DEVICE_INFO* info) {
  // The record it fills is whole, whoever holds it.
  info->dwSize = sizeof *info;
  info->bEnable = AsBool01(JsonMember(v, "Enable"));
  Raw(JsonMember(v, "Address"), FIELD(szIP));
  info->nPort = DeviceInt(JsonMember(v, "Port"));
  GetText(JsonMember(v, "ProtocolType"), FIELD(szProtocol));
  GetText(JsonMember(v, "UserName"), FIELD(szUser));
  GetText(JsonMember(v, "Password"), FIELD(szPassword));
  GetText(JsonMember(v, "SerialNo"), FIELD(szSerial));
  GetText(JsonMember(v, "DeviceClass"), FIELD(szDevClass));
  GetText(JsonMember(v, "DeviceType"), FIELD(szDevType));
  GetText(JsonMember(v, "Name"), FIELD(szName));
  GetText(JsonMember(v, "MachineAddress"), FIELD(szAddress));
  GetText(JsonMember(v, "MachineGroup"), FIELD(szGroup));
  const std::string definition = AsText(JsonMember(v, "Definition"));
  if (definition == "Standard") info->nDefinition = 0;
  if (definition == "High") info->nDefinition = 1;
  info->nVideoChannel = DeviceInt(JsonMember(v, "VideoInputChannels"));
  info->nAudioChannel = DeviceInt(JsonMember(v, "AudioInputChannels"));
  info->nRtspPort = DeviceInt(JsonMember(v, "RtspPort"));
  if (Has(v, "Vendor")) GetText(v["Vendor"], FIELD(szVendor));
  info->nHttpPort = DeviceInt(JsonMember(v, "HttpPort"));
  const Json::Value& gb = JsonMember(v, "GB28181");
  info->bGB28181 = gb.isNull() ? 0 : 1;
  if (!gb.isNull()) {
    info->nGB28181Port = DeviceInt(JsonMember(gb, "Port"));
    GetText(JsonMember(gb, "DeviceNo"), FIELD(szGB28181DeviceNo));
  }
  info->nLoginType = DeviceInt(JsonMember(v, "LoginType"));
  GetText(JsonMember(v, "Version"), FIELD(szVersion));
  info->bPoE = AsBool01(JsonMember(v, "PoE"));
  info->nPoEPort = DeviceUInt(JsonMember(v, "PoEPort"));
  GetText(JsonMember(v, "Mac"), FIELD(szMac));

  const Json::Value& inputs = JsonMember(v, "VideoInputs");
  if (inputs.isArray() && info->pVideoInputs != nullptr) {
    int n = static_cast<int>(inputs.size());
    if (info->nMaxVideoInputs < n) n = info->nMaxVideoInputs;
    if (n < 0) n = 0;
    info->nRetVideoInputs = n;
    for (int i = 0; i < n; ++i) {
      const Json::Value& e = inputs[i];
      tagCFG_REMOTE_DEVICE_VIDEO_INPUT& in = info->pVideoInputs[i];
      // The pack writes this switch as a boolean: true reads back as 1.
      if (Has(e, "Enable")) in.bEnable = tamblix::RangedInt(e["Enable"], true);
      if (Has(e, "Name")) Raw(e["Name"], in.szName, sizeof in.szName);
      if (Has(e, "ControlID")) Raw(e["ControlID"], in.szControlID, sizeof in.szControlID);
      if (Has(e, "MainStreamUrl")) Raw(e["MainStreamUrl"], in.szMainStreamUrl, sizeof in.szMainStreamUrl);
      if (Has(e, "ExtraStreamUrl")) Raw(e["ExtraStreamUrl"], in.szExtraStreamUrl, sizeof in.szExtraStreamUrl);
      in.nServiceType = ServiceTypeFromText(AsText(JsonMember(e, "ServiceType")));
    }
  }
  return true;
}

bool PackRemoteDeviceInfo(const tagCFG_REMOTE_DEVICE_INFO* info, Json::Value& v) {
  v["Enable"] = info->bEnable != 0;
  v["Address"] = Plain(FIELD(szIP));
  v["Port"] = info->nPort;
  v["ProtocolType"] = Plain(FIELD(szProtocol));
  SetText(v["UserName"], FIELD(szUser));
  v["Password"] = Plain(FIELD(szPassword));
  v["SerialNo"] = Plain(FIELD(szSerial));
  v["DeviceClass"] = Plain(FIELD(szDevClass));
  v["DeviceType"] = Plain(FIELD(szDevType));
  SetText(v["Name"], FIELD(szName));
  SetText(v["MachineAddress"], FIELD(szAddress));
  SetText(v["MachineGroup"], FIELD(szGroup));
  v["Definition"] = info->nDefinition == 1 ? "High" : "Standard";
  v["VideoInputChannels"] = info->nVideoChannel;
  v["AudioInputChannels"] = info->nAudioChannel;
  v["RtspPort"] = info->nRtspPort;
  SetText(v["Vendor"], FIELD(szVendor));
  v["HttpPort"] = info->nHttpPort;
  if (info->bGB28181) {
    v["GB28181"]["Port"] = info->nGB28181Port;
    SetText(v["GB28181"]["DeviceNo"], FIELD(szGB28181DeviceNo));
  }
  v["LoginType"] = info->nLoginType;
  SetText(v["Version"], FIELD(szVersion));
  v["PoE"] = info->bPoE != 0;
  v["PoEPort"] = info->nPoEPort;
  SetText(v["Mac"], FIELD(szMac));
  // Never read past the caller's array.
  int n = info->nRetVideoInputs;
  if (n > info->nMaxVideoInputs) n = info->nMaxVideoInputs;
  if (n > 0 && info->pVideoInputs != nullptr) {
    for (int i = 0; i < n; ++i) {
      const tagCFG_REMOTE_DEVICE_VIDEO_INPUT& in = info->pVideoInputs[i];
      Json::Value& e = v["VideoInputs"][i];
      SetText(e["Name"], in.szName, sizeof in.szName);
      e["Enable"] = in.bEnable == 1;
      SetText(e["ControlID"], in.szControlID, sizeof in.szControlID);
      SetText(e["MainStreamUrl"], in.szMainStreamUrl, sizeof in.szMainStreamUrl);
      SetText(e["ExtraStreamUrl"], in.szExtraStreamUrl, sizeof in.szExtraStreamUrl);
      e["ServiceType"] = ServiceTypeText(in.nServiceType);
    }
  }
  return true;
}

#undef FIELD

void SizedCopyRemoteDevice(const void* source, void* destination) {
  using R = tagCFG_REMOTE_DEVICE_INFO;
#define INT(m) TAMBLIX_SIZED_SCALAR(offsetof(R, m), 4)
#define TEXT(m) TAMBLIX_SIZED_TEXT(offsetof(R, m), sizeof(R::m))
  static const tamblix::SizedMember kMembers[] = {
      INT(bEnable),       TEXT(szID),         TEXT(szIP),       INT(nPort),           TEXT(szProtocol),
      TEXT(szUser),       TEXT(szPassword),   TEXT(szSerial),   TEXT(szDevClass),     TEXT(szDevType),
      TEXT(szName),       TEXT(szAddress),    TEXT(szGroup),    INT(nDefinition),     INT(nVideoChannel),
      INT(nAudioChannel), INT(nRtspPort),     TEXT(szVendor),
      TAMBLIX_SIZED_SCALAR(offsetof(R, pVideoInputs), sizeof(R::pVideoInputs)),
      INT(nMaxVideoInputs), INT(nRetVideoInputs), INT(nHttpPort), INT(bGB28181), INT(nGB28181Port),
      TEXT(szGB28181DeviceNo), INT(nLoginType), TEXT(szVersion), INT(bPoE), INT(nPoEPort), TEXT(szMac)};
#undef INT
#undef TEXT
  static const tamblix::SizedLayout kLayout = TAMBLIX_SIZED_LAYOUT(sizeof(R), kMembers);
  tamblix::SizedCopy(kLayout, source, destination);
}

namespace {

// ---- the array kind of size-prefixed records ----

template <typename R>
std::unique_ptr<R> NewLocal() {
  std::unique_ptr<R> local(new (std::nothrow) R);
  if (local) {
    std::memset(local.get(), 0, sizeof(R));
    local->dwSize = sizeof(R);
  }
  return local;
}

unsigned char* Slot(void* base, int32_t stride, uint32_t i) {
  return static_cast<unsigned char*>(base) + static_cast<size_t>(i) * static_cast<size_t>(stride);
}
const unsigned char* Slot(const void* base, int32_t stride, uint32_t i) {
  return static_cast<const unsigned char*>(base) + static_cast<size_t>(i) * static_cast<size_t>(stride);
}

// ---- RemoteChannel ----

void ParseRemoteChannelElement(const Json::Value& e, void* local) {
  auto* r = static_cast<tagCFG_REMOTE_CHANNEL_INFO*>(local);
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  GetText(JsonMember(e, "Device"), r->szDevice, sizeof r->szDevice);
  r->nChannel = DeviceInt(JsonMember(e, "Channel"));
}

Json::Value PackRemoteChannelElement(const tagCFG_REMOTE_CHANNEL_INFO* r) {
  Json::Value e;
  if (r->szDevice[0] == '\0') return e;
  SetText(e["Device"], r->szDevice, sizeof r->szDevice);
  e["Enable"] = r->bEnable != 0;
  e["Channel"] = r->nChannel;
  return e;
}

int Device_RemoteChannel_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  SizedReply reply;
  if (!ReadSizedDeviceReply(szInBuffer, lpOutBuffer, dwOutBufferSize, reply)) return 0;
  const int32_t n = static_cast<int32_t>(reply.stride);
  const Json::Value& table = *reply.table;
  if (table.isNull()) {
    if (pRetLen) *pRetLen = 0;
    return 1;
  }
  static const SizedElement kChannel = {sizeof(tagCFG_REMOTE_CHANNEL_INFO), nullptr, ParseRemoteChannelElement,
                                        SizedCopyRemoteChannel};
  int count = FillSizedRecords(table, lpOutBuffer, dwOutBufferSize, static_cast<uint32_t>(n), kChannel);
  if (count < 0) return 0;
  if (pRetLen) *pRetLen = count * n;
  return 1;
}

int Device_RemoteChannel_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                uint32_t dwOutBufferSize) {
  if (szOutBuffer == nullptr || dwOutBufferSize == 0) return 0;
  Json::Value root;
  int32_t n = CallerRecordSize(lpInBuffer, dwInBufferSize);
  if (n > 0) {
    uint32_t count = dwInBufferSize / static_cast<uint32_t>(n);
    for (uint32_t i = 0; i < count; ++i) {
      tagCFG_REMOTE_CHANNEL_INFO local{};
      local.dwSize = sizeof local;
      CopyFromSlot(SizedCopyRemoteChannel, Slot(lpInBuffer, n, i), static_cast<uint32_t>(n), &local, sizeof local);
      Json::Value e = PackRemoteChannelElement(&local);
      if (dwInBufferSize == static_cast<uint32_t>(n))
        root = e;
      else
        root[i] = e;
    }
  }
  return WriteText(root, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

// ---- RemoteDevice ----

int Device_RemoteDevice_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  SizedReply reply;
  if (!ReadSizedDeviceReply(szInBuffer, lpOutBuffer, dwOutBufferSize, reply)) return 0;
  const int32_t n = static_cast<int32_t>(reply.stride);
  uint32_t slots = dwOutBufferSize / reply.stride;
  const Json::Value& table = *reply.table;
  if (table.isNull()) {
    if (pRetLen) *pRetLen = 0;
    return 1;
  }
  if (!table.isObject()) return 0;
  auto local = NewLocal<tagCFG_REMOTE_DEVICE_INFO>();
  if (!local) return 0;
  uint32_t filled = 0;
  for (const std::string& name : table.getMemberNames()) {
    if (filled == slots) break;
    const Json::Value& device = table[name];
    if (device.isNull()) continue;
    unsigned char* slot = Slot(lpOutBuffer, n, filled);
    std::memset(local.get(), 0, sizeof *local);
    local->dwSize = sizeof *local;
    // The caller's video input array, when its version of the record has one.
    if (static_cast<size_t>(n) >= offsetof(tagCFG_REMOTE_DEVICE_INFO, nRetVideoInputs)) {
      const auto* caller = reinterpret_cast<const tagCFG_REMOTE_DEVICE_INFO*>(slot);
      std::memcpy(&local->pVideoInputs, &caller->pVideoInputs, sizeof local->pVideoInputs);
      std::memcpy(&local->nMaxVideoInputs, &caller->nMaxVideoInputs, sizeof local->nMaxVideoInputs);
    }
    Utf8ToAnsi(name.c_str(), local->szID, sizeof local->szID);
    ParseRemoteDeviceInfo(device, local.get());
    CopyIntoSlot(SizedCopyRemoteDevice, local.get(), sizeof *local, slot, static_cast<uint32_t>(n));
    ++filled;
  }
  if (pRetLen) *pRetLen = static_cast<int>(filled) * n;
  return 1;
}

int Device_RemoteDevice_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                               uint32_t dwOutBufferSize) {
  if (szOutBuffer == nullptr || dwOutBufferSize == 0) return 0;
  Json::Value root;
  int32_t n = CallerRecordSize(lpInBuffer, dwInBufferSize);
  if (n > 0) {
    auto local = NewLocal<tagCFG_REMOTE_DEVICE_INFO>();
    if (!local) return 0;
    for (uint32_t i = 0; i < dwInBufferSize / static_cast<uint32_t>(n); ++i) {
      std::memset(local.get(), 0, sizeof *local);
      local->dwSize = sizeof *local;
      CopyFromSlot(SizedCopyRemoteDevice, Slot(lpInBuffer, n, i), static_cast<uint32_t>(n), local.get(),
                   sizeof *local);
      std::string key = FieldUtf8(local->szID);
      PackRemoteDeviceInfo(local.get(), root[key]);
    }
  }
  return WriteText(root, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

// ---- VideoInputGroup ----

const char* const kStreams[] = {"", "Main", "Extra1", "Extra2", "Extra3"};
const char* const kConnectingMethods[] = {"", "Direct", "ViaZemlo"};

void ParseVideoInputGroupInput(const Json::Value& e, tagCFG_VIDEO_INPUT_GROUP_INPUT* in) {
  in->nChannel = DeviceUInt(JsonMember(e, "Channel"));
  in->nInterval = DeviceUInt(JsonMember(e, "Interval"));
  in->emConnectingMethod = EnumIndex(JsonMember(e, "ConnectingMethod"), kConnectingMethods, 3);
  in->emStream = EnumIndex(JsonMember(e, "Stream"), kStreams, 5);
  GetText(JsonMember(e, "Device"), in->szDevice, sizeof in->szDevice);
  const Json::Value& cascade = JsonMember(e, "CascadeAuthenticator");
  if (!cascade.isNull()) {
    GetText(JsonMember(cascade, "UserName"), in->szCascadeUserName, sizeof in->szCascadeUserName);
    GetText(JsonMember(cascade, "PassWord"), in->szCascadePassword, sizeof in->szCascadePassword);
    GetText(JsonMember(cascade, "SerialNo"), in->szCascadeSerialNo, sizeof in->szCascadeSerialNo);
  }
  if (Has(e, "DeviceInfo")) {
    in->stuDeviceInfo.dwSize = sizeof in->stuDeviceInfo;
    ParseRemoteDeviceInfo(e["DeviceInfo"], &in->stuDeviceInfo);
  }
}

void PackVideoInputGroupInput(const tagCFG_VIDEO_INPUT_GROUP_INPUT* in, Json::Value& e) {
  e["Channel"] = in->nChannel;
  e["Interval"] = in->nInterval;
  e["Stream"] = EnumText(in->emStream, kStreams, 5, "");
  e["ConnectingMethod"] = EnumText(in->emConnectingMethod, kConnectingMethods, 3, "");
  SetText(e["Device"], in->szDevice, sizeof in->szDevice);
  Json::Value& cascade = e["CascadeAuthenticator"];
  SetText(cascade["UserName"], in->szCascadeUserName, sizeof in->szCascadeUserName);
  SetText(cascade["PassWord"], in->szCascadePassword, sizeof in->szCascadePassword);
  SetText(cascade["SerialNo"], in->szCascadeSerialNo, sizeof in->szCascadeSerialNo);
  PackRemoteDeviceInfo(&in->stuDeviceInfo, e["DeviceInfo"]);
}

constexpr int kMaxInputs = 64;

int Device_VideoInputGroup_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                 int* pRetLen) {
  if (szInBuffer == nullptr || *szInBuffer == '\0' || lpOutBuffer == nullptr ||
      dwOutBufferSize < sizeof(tagCFG_VIDEO_INPUT_GROUP_LIST))
    return 0;
  auto* list = static_cast<tagCFG_VIDEO_INPUT_GROUP_LIST*>(lpOutBuffer);
  if (list->nMaxGroups <= 0 || list->pGroups == nullptr) return 0;
  Json::Value root;
  if (!ReadDeviceReply(szInBuffer, root)) return 0;
  const Json::Value& table = Params(root, "table");
  if (!table.isObject()) return 0;
  Json::Value::Members names = table.getMemberNames();
  int count = static_cast<int>(names.size()) < list->nMaxGroups ? static_cast<int>(names.size()) : list->nMaxGroups;
  list->nRetGroups = count;
  for (int i = 0; i < count; ++i) {
    tagCFG_VIDEO_INPUT_GROUP& g = list->pGroups[i];
    const Json::Value& e = table[names[i]];
    Utf8ToAnsi(names[i].c_str(), g.szName, sizeof g.szName);
    GetText(JsonMember(e, "ControlID"), g.szControlID, sizeof g.szControlID);
    const Json::Value& inputs = JsonMember(e, "Inputs");
    if (!inputs.isNull()) {
      unsigned n = inputs.isArray() ? inputs.size() : 0;
      g.nInputCount = static_cast<int32_t>(n < kMaxInputs ? n : kMaxInputs);
      for (int k = 0; k < g.nInputCount; ++k) ParseVideoInputGroupInput(inputs[k], &g.stuInputs[k]);
    }
  }
  if (pRetLen) *pRetLen = sizeof(tagCFG_VIDEO_INPUT_GROUP_LIST);
  return 1;
}

int Device_VideoInputGroup_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                  uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || dwInBufferSize < sizeof(tagCFG_VIDEO_INPUT_GROUP_LIST) || szOutBuffer == nullptr ||
      dwOutBufferSize == 0)
    return 0;
  const auto* list = static_cast<const tagCFG_VIDEO_INPUT_GROUP_LIST*>(lpInBuffer);
  if (list->nMaxGroups <= 0 || list->pGroups == nullptr) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  // The caller's array holds nMaxGroups groups; never read past it.
  int count = list->nRetGroups < list->nMaxGroups ? list->nRetGroups : list->nMaxGroups;
  for (int i = 0; i < count; ++i) {
    const tagCFG_VIDEO_INPUT_GROUP& g = list->pGroups[i];
    Json::Value& e = root[Plain(g.szName, sizeof g.szName)];
    SetText(e["ControlID"], g.szControlID, sizeof g.szControlID);
    int n = g.nInputCount < kMaxInputs ? g.nInputCount : kMaxInputs;
    for (int k = 0; k < n; ++k) PackVideoInputGroupInput(&g.stuInputs[k], e["Inputs"][k]);
  }
  return WriteText(root, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

const tamblix::ConverterEntry kEntries[] = {
    {"RemoteChannel", Device_RemoteChannel_Parse, Device_RemoteChannel_Packet},
    {"RemoteDevice", Device_RemoteDevice_Parse, Device_RemoteDevice_Packet},
    {"VideoInputGroup", Device_VideoInputGroup_Parse, Device_VideoInputGroup_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
