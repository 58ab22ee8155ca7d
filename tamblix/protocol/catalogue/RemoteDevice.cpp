#include "protocol/catalogue/RemoteDevice.h"

#include <cstddef>
#include <cstring>

#include "Utils/Log.h"
#include "Utils/NameTables.h"
#include "convert/keys/EnumTextArrays.h"
#include "protocol/EnumText.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

// ---- names ----

const char* DefinitionName(int32_t definition) { return definition == 1 ? "High" : "Standard"; }

int32_t DefinitionFromName(const char* name) { return name != nullptr && std::strcmp(name, "High") == 0 ? 1 : 0; }

namespace {

// The protocol types 0..5: the devices' own protocol in its two versions,
// then the open ones.
const char* ProtocolTypeText(int32_t type) { return type >= 0 && type <= 5 ? RemoteProtocolNames[type] : nullptr; }

std::string VendorProtocolName(int32_t code) {
  char buffer[64] = {0};
  DeviceProtocolToName(code, buffer, sizeof buffer);
  return buffer;
}

const char* const kStreamServiceTypes[] = {"", "TCP", "UDP", "MCAST", "AUTO"};
const char* const kEncryptLevels[] = {"", "None", "IFrame256", "IFrameWhole", "IAXFrame"};
const char* const kEncryptAlgorithms[] = {"", "AES", "DES", "3DES"};
const char* const kKeyExchanges[] = {"", "Mikey", "PSK", "PK", "DH"};

}  // namespace

std::string ProtocolTypeName(int32_t type) {
  if (const char* text = ProtocolTypeText(type)) return text;
  if (type >= 100) return VendorProtocolName(type - 100);
  return "";
}

int32_t ProtocolTypeFromName(const char* name) {
  if (name == nullptr) return 100;
  for (int32_t i = 0; i <= 5; ++i) {
    const char* text = ProtocolTypeText(i);
    if (text != nullptr && std::strcmp(name, text) == 0) return i;
  }
  return 100 + DeviceProtocolFromName(name);
}

const char* ServiceTypeName(int32_t type) {
  switch (type) {
    case 0: return "TCP";
    case 1: return "UDP";
    case 2: return "MCAST";
    default: return "AUTO";
  }
}

int32_t ServiceTypeFromName(const char* name) {
  if (name == nullptr) return -1;
  if (std::strcmp(name, "TCP") == 0) return 0;
  if (std::strcmp(name, "UDP") == 0) return 1;
  if (std::strcmp(name, "MCAST") == 0) return 2;
  return -1;
}

const char* HintName(int32_t hint) { return hint == 1 ? "Alarm" : "Normal"; }

int32_t HintFromName(const char* name) { return name != nullptr && std::strcmp(name, "Alarm") == 0 ? 1 : 0; }

std::string RemoteVendorName(int32_t vendor) { return vendor == 0 ? PrivateProtocolText : VendorProtocolName(vendor); }

int32_t RemoteVendorFromName(const char* name) {
  if (name != nullptr && std::strcmp(name, PrivateProtocolText) == 0) return 0;
  return DeviceProtocolFromName(name);
}

// ---- REMOTE_DEVICE_INFO ----

REMOTE_DEVICE_INFO::REMOTE_DEVICE_INFO() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

REMOTE_DEVICE_INFO::REMOTE_DEVICE_INFO(const REMOTE_DEVICE_INFO& other) : REMOTE_DEVICE_INFO() {
  CopyRemoteDeviceInfo(other);
}

void REMOTE_DEVICE_INFO::ReleaseRemoteDeviceInfo() {
  RequestFree(pstuVideoInputs);
  pstuVideoInputs = nullptr;
  nVideoInputNum = 0;
}

REMOTE_DEVICE_INFO& REMOTE_DEVICE_INFO::CopyRemoteDeviceInfo(const REMOTE_DEVICE_INFO& s) {
  if (&s == this) return *this;
  ReleaseRemoteDeviceInfo();
  // Everything before the array, then the count.
  std::memcpy(static_cast<void*>(this), &s, offsetof(REMOTE_DEVICE_INFO, pstuVideoInputs));
  if (s.nVideoInputNum > 0) {
    pstuVideoInputs = RequestAllocOf<QXRemoteDeviceVideoInput>(static_cast<size_t>(s.nVideoInputNum));
    if (pstuVideoInputs != nullptr) {
      nVideoInputNum = s.nVideoInputNum;
      if (s.pstuVideoInputs != nullptr)
        std::memcpy(pstuVideoInputs, s.pstuVideoInputs, sizeof(QXRemoteDeviceVideoInput) * nVideoInputNum);
    }
  }
  std::memcpy(szMac, s.szMac, sizeof szMac);
  nHttpsPort = s.nHttpsPort;
  return *this;
}

namespace {

template <size_t N>
int32_t ReadUrls(const Json::Value& list, char (&urls)[8][N]) {
  const uint32_t n = ClampCount(ElementCount(list), 8);
  for (uint32_t i = 0; i < n; ++i) GetText(JsonItem(list, i), urls[i]);
  return static_cast<int32_t>(n);
}

template <size_t N>
void WriteUrls(Json::Value& target, int32_t count, const char (&urls)[8][N]) {
  target = Json::Value();
  const uint32_t n = static_cast<uint32_t>(count) > 8 ? 8 : static_cast<uint32_t>(count);
  for (uint32_t i = 0; i < n; ++i) SetText(target[i], urls[i]);
}

const char* TextOf(const Json::Value& v, std::string& keep) {
  keep = ReadText(v);
  return keep.c_str();
}

}  // namespace

bool ParseRemoteDeviceInfo(const Json::Value& d, REMOTE_DEVICE_INFO* r) {
  if (r == nullptr) return false;
  // A record read again gives back the inputs of its last reading.
  r->ReleaseRemoteDeviceInfo();
  std::string t;
  r->bEnable = ReadBool01(JsonMember(d, "Enable"));
  GetText(JsonMember(d, "Name"), r->szName);
  r->nDefinition = DefinitionFromName(TextOf(JsonMember(d, "Definition"), t));
  r->nProtocolType = ProtocolTypeFromName(TextOf(JsonMember(d, "ProtocolType"), t));
  r->nVideoInputChannels = ReadInt(JsonMember(d, "VideoInputChannels"));
  r->nAudioInputChannels = ReadInt(JsonMember(d, "AudioInputChannels"));
  GetText(JsonMember(d, "Address"), r->szAddress);
  r->nPort = ReadInt(JsonMember(d, "Port"));
  GetText(JsonMember(d, "UserName"), r->szUserName);
  GetText(JsonMember(d, "Password"), r->szPassword);
  GetText(JsonMember(d, "DeviceClass"), r->szDeviceClass);
  GetText(JsonMember(d, "DeviceType"), r->szDeviceType);
  r->nHttpPort = ReadUInt(JsonMember(d, "HttpPort"));
  r->nRtspPort = ReadUInt(JsonMember(d, "RtspPort"));
  r->nVendor = RemoteVendorFromName(TextOf(JsonMember(d, "Vendor"), t));
  r->emHint = HintFromName(TextOf(JsonMember(d, "Hint"), t));
  GetText(JsonMember(d, "MachineAddress"), r->szMachineAddress);
  GetText(JsonMember(d, "SerialNo"), r->szSerialNo);
  const Json::Value& inputs = JsonMember(d, "VideoInputs");
  if (inputs.isArray() && inputs.size() > 0) {
    const uint32_t n = inputs.size();
    r->pstuVideoInputs = RequestAllocOf<QXRemoteDeviceVideoInput>(n);
    if (r->pstuVideoInputs == nullptr) {
      r->nVideoInputNum = 0;
      // The log line names the place the device tools look for it.
      LogSetSource("configManager", 884, 0);
      LogPrintf("Failed to new QXRemoteDeviceVideoInput: %d", static_cast<int>(n));
      return false;
    }
    r->nVideoInputNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = inputs[i];
      QXRemoteDeviceVideoInput& in = r->pstuVideoInputs[i];
      in.bEnable = ReadInt(JsonMember(e, "Enable"));
      GetText(JsonMember(e, "Name"), in.szName);
      GetText(JsonMember(e, "ControlID"), in.szControlID);
      GetText(JsonMember(e, "MainStreamUrl"), in.szMainStreamUrl);
      GetText(JsonMember(e, "ExtraStreamUrl"), in.szExtraStreamUrl);
      in.nServiceType = ServiceTypeFromName(TextOf(JsonMember(e, "ServiceType"), t));
      in.nOptionalMainUrlNum = ReadUrls(JsonMember(e, "OptionalMainUrls"), in.szOptionalMainUrls);
      in.nOptionalExtraUrlNum = ReadUrls(JsonMember(e, "OptionalExtraUrls"), in.szOptionalExtraUrls);
    }
  }
  GetText(JsonMember(d, "VendorAbbr"), r->szVendorAbbr);
  GetText(JsonMember(d, "SoftwareVersion"), r->szSoftwareVersion);
  ParsePlainDateTime(JsonMember(d, "ActivationTime"), &r->stuActivationTime);
  GetText(JsonMember(d, "Mac"), r->szMac);
  r->nHttpsPort = ReadInt(JsonMember(d, "HttpsPort"));
  return true;
}

bool PackRemoteDeviceInfo(Json::Value& d, const REMOTE_DEVICE_INFO* r) {
  if (r == nullptr) return true;
  Json::Value& o = AsObject(d);
  o["Enable"] = r->bEnable == 1;
  SetText(o["Name"], r->szName);
  o["Definition"] = DefinitionName(r->nDefinition);
  o["ProtocolType"] = ProtocolTypeName(r->nProtocolType);
  o["VideoInputChannels"] = r->nVideoInputChannels;
  o["AudioInputChannels"] = r->nAudioInputChannels;
  SetText(o["Address"], r->szAddress);
  o["Port"] = r->nPort;
  SetText(o["UserName"], r->szUserName);
  SetText(o["Password"], r->szPassword);
  SetText(o["DeviceClass"], r->szDeviceClass);
  SetText(o["DeviceType"], r->szDeviceType);
  o["HttpPort"] = static_cast<int32_t>(r->nHttpPort);
  o["RtspPort"] = static_cast<int32_t>(r->nRtspPort);
  o["Vendor"] = RemoteVendorName(r->nVendor);
  o["Hint"] = HintName(r->emHint);
  SetText(o["VendorAbbr"], r->szVendorAbbr);
  SetText(o["MachineAddress"], r->szMachineAddress);
  SetText(o["SerialNo"], r->szSerialNo);
  Json::Value& inputs = o["VideoInputs"];
  inputs = Json::Value();
  if (r->nVideoInputNum != 0 && r->pstuVideoInputs != nullptr) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(r->nVideoInputNum); ++i) {
      const QXRemoteDeviceVideoInput& in = r->pstuVideoInputs[i];
      Json::Value& e = inputs[i];
      e["Enable"] = in.bEnable == 1;
      SetText(e["Name"], in.szName);
      SetText(e["ControlID"], in.szControlID);
      SetText(e["MainStreamUrl"], in.szMainStreamUrl);
      SetText(e["ExtraStreamUrl"], in.szExtraStreamUrl);
      e["ServiceType"] = ServiceTypeName(in.nServiceType);
      WriteUrls(e["OptionalMainUrls"], in.nOptionalMainUrlNum, in.szOptionalMainUrls);
      WriteUrls(e["OptionalExtraUrls"], in.nOptionalExtraUrlNum, in.szOptionalExtraUrls);
    }
  }
  return true;
}

// ---- NET_REMOTE_DEVICE ----

namespace tamblix::req {
namespace {
using D = NET_REMOTE_DEVICE;
using V = NET_REMOTE_VIDEO_INPUT;
#define DEVICE_BASE_MEMBERS                                                                                          \
  V_INT(D, bEnable), V_CHARS(D, szAddress), V_CHARS(D, szUserName), V_CHARS(D, szPassword), V_INT(D, nPort),         \
      V_INT(D, nDefinition), V_INT(D, nProtocolType), V_CHARS(D, szName), V_INT(D, nVideoInputChannels),             \
      V_INT(D, nAudioInputChannels), V_CHARS(D, szDeviceClass), V_CHARS(D, szDeviceType), V_INT(D, nHttpPort),       \
      V_INT(D, nMaxVideoInputs), V_INT(D, nRetVideoInputs), V_INT(D, pstuVideoInputs), V_CHARS(D, szMachineAddress), \
      V_CHARS(D, szSerialNo), V_INT(D, nRtspPort), V_CHARS(D, szUserNameEx), V_CHARS(D, szPasswordEx)
const VMember kDeviceBase[] = {DEVICE_BASE_MEMBERS};
const VMember kDevice[] = {DEVICE_BASE_MEMBERS,           V_CHARS(D, szVendorAbbr), V_CHARS(D, szSoftwareVersion),
                           V_BLOCK(D, stuActivationTime), V_CHARS(D, szMac),        V_INT(D, nHttpsPort)};
#undef DEVICE_BASE_MEMBERS
const VMember kVideoInput[] = {V_CHARS(V, szName),
                               V_INT(V, bEnable),
                               V_CHARS(V, szControlID),
                               V_CHARS(V, szMainStreamUrl),
                               V_CHARS(V, szExtraStreamUrl),
                               V_INT(V, nOptionalMainUrlCount),
                               V_CHARS_ARRAY(V, szOptionalMainUrls),
                               V_INT(V, nOptionalExtraUrlCount),
                               V_CHARS_ARRAY(V, szOptionalExtraUrls),
                               V_CHARS(V, szCaption),
                               V_INT(V, emServiceType),
                               V_BLOCK(V, stuEncrypt)};
}  // namespace
const VLayout kNetRemoteDeviceLayout = VLAYOUT(D, kDevice);
const VLayout kNetRemoteDeviceBaseLayout = VLAYOUT(D, kDeviceBase);
const VLayout kRemoteVideoInputLayout = VLAYOUT(V, kVideoInput);
}  // namespace tamblix::req

void SizedCopyNetRemoteDevice(const NET_REMOTE_DEVICE* s, NET_REMOTE_DEVICE* d) {
  VersionedCopy(kNetRemoteDeviceLayout, s, d);
}
void SizedCopyNetRemoteDeviceBase(const NET_REMOTE_DEVICE* s, NET_REMOTE_DEVICE* d) {
  VersionedCopy(kNetRemoteDeviceBaseLayout, s, d);
}
void SizedCopyRemoteVideoInput(const NET_REMOTE_VIDEO_INPUT* s, NET_REMOTE_VIDEO_INPUT* d) {
  VersionedCopy(kRemoteVideoInputLayout, s, d);
}

namespace {

template <size_t N, size_t M>
void SetPreferred(Json::Value& target, const char (&longForm)[N], const char (&shortForm)[M]) {
  if (longForm[0] != '\0')
    SetText(target, longForm);
  else
    SetText(target, shortForm);
}

void PackNetDevice(Json::Value& d, const NET_REMOTE_DEVICE* r, bool vendor) {
  if (r == nullptr) return;
  Json::Value& o = AsObject(d);
  o["Enable"] = r->bEnable != 0;
  SetText(o["Address"], r->szAddress);
  SetPreferred(o["UserName"], r->szUserNameEx, r->szUserName);
  SetPreferred(o["Password"], r->szPasswordEx, r->szPassword);
  o["Port"] = r->nPort;
  o["VideoInputChannels"] = r->nVideoInputChannels;
  o["AudioInputChannels"] = r->nAudioInputChannels;
  o["RtspPort"] = r->nRtspPort;
  o["HttpPort"] = r->nHttpPort;
  o["Definition"] = DefinitionName(r->nDefinition);
  o["ProtocolType"] = ProtocolTypeName(r->nProtocolType);
  SetText(o["DeviceClass"], r->szDeviceClass);
  SetText(o["DeviceType"], r->szDeviceType);
  SetText(o["Name"], r->szName);
  SetText(o["MachineAddress"], r->szMachineAddress);
  SetText(o["SerialNo"], r->szSerialNo);
  if (vendor) SetText(o["VendorAbbr"], r->szVendorAbbr);
  if (r->nRetVideoInputs >= 1 && r->pstuVideoInputs != nullptr) {
    Json::Value& inputs = o["VideoInputs"];
    for (int32_t i = 0; i < r->nRetVideoInputs; ++i) {
      const NET_REMOTE_VIDEO_INPUT& in = r->pstuVideoInputs[i];
      Json::Value& e = inputs[i];
      e["Enable"] = in.bEnable == 1;
      SetText(e["Name"], in.szName);
      SetText(e["ControlID"], in.szControlID);
      SetText(e["MainStreamUrl"], in.szMainStreamUrl);
      SetText(e["ExtraStreamUrl"], in.szExtraStreamUrl);
    }
  }
}

}  // namespace

bool PackNetRemoteDevice(Json::Value& d, const NET_REMOTE_DEVICE* r) {
  PackNetDevice(d, r, true);
  return true;
}

bool PackNetRemoteDeviceNoVendor(Json::Value& d, const NET_REMOTE_DEVICE* r) {
  PackNetDevice(d, r, false);
  return true;
}

void ParseNetRemoteDevice(const Json::Value& d, NET_REMOTE_DEVICE* r) {
  if (r == nullptr) return;
  std::string t;
  r->bEnable = ReadBool01(JsonMember(d, "Enable"));
  GetText(JsonMember(d, "Address"), r->szAddress);
  GetText(JsonMember(d, "UserName"), r->szUserNameEx);
  GetText(JsonMember(d, "UserName"), r->szUserName);
  GetText(JsonMember(d, "Password"), r->szPasswordEx);
  GetText(JsonMember(d, "Password"), r->szPassword);
  r->nPort = ReadInt(JsonMember(d, "Port"));
  r->nVideoInputChannels = ReadInt(JsonMember(d, "VideoInputChannels"));
  r->nAudioInputChannels = ReadInt(JsonMember(d, "AudioInputChannels"));
  r->nDefinition = DefinitionFromName(TextOf(JsonMember(d, "Definition"), t));
  r->nProtocolType = ProtocolTypeFromName(TextOf(JsonMember(d, "ProtocolType"), t));
  GetText(JsonMember(d, "DeviceClass"), r->szDeviceClass);
  GetText(JsonMember(d, "DeviceType"), r->szDeviceType);
  GetText(JsonMember(d, "Name"), r->szName);
  r->nHttpPort = ReadInt(JsonMember(d, "HttpPort"));
  r->nRtspPort = ReadInt(JsonMember(d, "RtspPort"));
  GetText(JsonMember(d, "VendorAbbr"), r->szVendorAbbr);
  GetText(JsonMember(d, "SerialNo"), r->szSerialNo);
  GetText(JsonMember(d, "MachineAddress"), r->szMachineAddress);
  GetText(JsonMember(d, "SoftwareVersion"), r->szSoftwareVersion);
  r->stuActivationTime = DateTime{};  // absent: 0, not the caller's old time
  ParsePlainDateTime(JsonMember(d, "ActivationTime"), &r->stuActivationTime);
  const Json::Value& inputs = JsonMember(d, "VideoInputs");
  // A negative capacity holds nothing; without an array nothing is filled.
  const uint32_t capacity =
      r->pstuVideoInputs == nullptr || r->nMaxVideoInputs < 0 ? 0u : static_cast<uint32_t>(r->nMaxVideoInputs);
  const uint32_t n = ClampCount(ElementCount(inputs), capacity);
  r->nRetVideoInputs = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(inputs, i);  // an object's are null
    NET_REMOTE_VIDEO_INPUT& in = r->pstuVideoInputs[i];
    GetText(JsonMember(e, "Name"), in.szName);
    in.bEnable = ReadBool01(JsonMember(e, "Enable"));
    in.emServiceType = EnumIndexFromJson(JsonMember(e, "ServiceType"), kStreamServiceTypes, true);
    GetText(JsonMember(e, "Caption"), in.szCaption);
    GetText(JsonMember(e, "ControlID"), in.szControlID);
    GetText(JsonMember(e, "MainStreamUrl"), in.szMainStreamUrl);
    GetText(JsonMember(e, "ExtraStreamUrl"), in.szExtraStreamUrl);
    in.nOptionalMainUrlCount = ReadUrls(JsonMember(e, "OptionalMainUrls"), in.szOptionalMainUrls);
    in.nOptionalExtraUrlCount = ReadUrls(JsonMember(e, "OptionalExtraUrls"), in.szOptionalExtraUrls);
    const Json::Value& enc = JsonMember(e, "Encrypt");
    in.stuEncrypt.emEncryptLevel = EnumIndexFromJson(JsonMember(enc, "level"), kEncryptLevels, true);
    in.stuEncrypt.emEncryptAlgorithm = EnumIndexFromJson(JsonMember(enc, "Algorithm"), kEncryptAlgorithms, true);
    in.stuEncrypt.emKeyExchange = EnumIndexFromJson(JsonMember(enc, "Exchange"), kKeyExchanges, true);
    in.stuEncrypt.bUnvarnished = ReadBool01(JsonMember(enc, "Unvarnished"));
    GetText(JsonMember(enc, "PSK"), in.stuEncrypt.szPSK);
  }
}

// ---- conversions ----

namespace {

// Service type of the library's record (-1 AUTO, 0 TCP, 1 UDP, 2 MCAST) to
// that of the versioned entry (4 AUTO, 1 TCP, 2 UDP, 3 MCAST).
int32_t StreamServiceType(int32_t type) {
  switch (type) {
    case -1: return 4;
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    default: return 0;
  }
}

// The caller's entry i, stepping by the dwSize of its entry 0.
NET_REMOTE_VIDEO_INPUT* CallerInput(NET_REMOTE_VIDEO_INPUT* first, int32_t i) {
  return reinterpret_cast<NET_REMOTE_VIDEO_INPUT*>(reinterpret_cast<unsigned char*>(first) +
                                                   static_cast<size_t>(first->dwSize) * i);
}

// The members both device records carry under one name, either way.
template <typename S, typename D>
void CopySharedDeviceMembers(const S& s, D& d) {
  d.nPort = s.nPort;
  d.nDefinition = s.nDefinition;
  d.nProtocolType = s.nProtocolType;
  d.nVideoInputChannels = s.nVideoInputChannels;
  d.nAudioInputChannels = s.nAudioInputChannels;
  d.nHttpPort = static_cast<decltype(d.nHttpPort)>(s.nHttpPort);
  d.nRtspPort = static_cast<decltype(d.nRtspPort)>(s.nRtspPort);
  CopyText(d.szName, s.szName);
  CopyText(d.szDeviceClass, s.szDeviceClass);
  CopyText(d.szDeviceType, s.szDeviceType);
  CopyText(d.szMachineAddress, s.szMachineAddress);
  CopyText(d.szSerialNo, s.szSerialNo);
  CopyText(d.szVendorAbbr, s.szVendorAbbr);
}

}  // namespace

void ConvertInfoToRemoteDevice(const REMOTE_DEVICE_INFO* s, NET_REMOTE_DEVICE* d) {
  if (s == nullptr || d == nullptr) return;
  d->bEnable = s->bEnable;
  CopyText(d->szAddress, s->szAddress);
  CopyText(d->szUserName, s->szUserName);
  CopyText(d->szPassword, s->szPassword);
  CopyText(d->szUserNameEx, s->szUserName);
  CopyText(d->szPasswordEx, s->szPassword);
  CopySharedDeviceMembers(*s, *d);
  CopyText(d->szSoftwareVersion, s->szSoftwareVersion);
  d->stuActivationTime = s->stuActivationTime;
  CopyText(d->szMac, s->szMac);
  d->nHttpsPort = s->nHttpsPort;
  d->nRetVideoInputs = 0;
  if (s->nVideoInputNum <= 0 || s->pstuVideoInputs == nullptr || d->pstuVideoInputs == nullptr) return;
  const int32_t n = s->nVideoInputNum < d->nMaxVideoInputs ? s->nVideoInputNum : d->nMaxVideoInputs;
  if (n <= 0) return;
  d->nRetVideoInputs = n;
  NET_REMOTE_VIDEO_INPUT local;
  for (int32_t i = 0; i < n; ++i) {
    const QXRemoteDeviceVideoInput& in = s->pstuVideoInputs[i];
    std::memset(&local, 0, sizeof local);
    local.dwSize = sizeof local;
    CopyText(local.szName, in.szName);
    local.bEnable = in.bEnable;
    CopyText(local.szControlID, in.szControlID);
    CopyText(local.szMainStreamUrl, in.szMainStreamUrl);
    CopyText(local.szExtraStreamUrl, in.szExtraStreamUrl);
    local.nOptionalMainUrlCount = in.nOptionalMainUrlNum;
    local.nOptionalExtraUrlCount = in.nOptionalExtraUrlNum;
    std::memcpy(local.szOptionalMainUrls, in.szOptionalMainUrls, sizeof local.szOptionalMainUrls);
    std::memcpy(local.szOptionalExtraUrls, in.szOptionalExtraUrls, sizeof local.szOptionalExtraUrls);
    local.emServiceType = StreamServiceType(in.nServiceType);
    SizedCopyRemoteVideoInput(&local, CallerInput(d->pstuVideoInputs, i));
  }
}

void ConvertRemoteDeviceToInfo(const NET_REMOTE_DEVICE* s, REMOTE_DEVICE_INFO* d) {
  if (s == nullptr || d == nullptr) return;
  d->bEnable = s->bEnable;
  CopyText(d->szAddress, s->szAddress);
  if (s->szUserNameEx[0] != '\0')
    CopyText(d->szUserName, s->szUserNameEx);
  else
    CopyText(d->szUserName, s->szUserName);
  if (s->szPasswordEx[0] != '\0')
    CopyText(d->szPassword, s->szPasswordEx);
  else
    CopyText(d->szPassword, s->szPassword);
  CopySharedDeviceMembers(*s, *d);
  const int32_t n = s->nRetVideoInputs > 0 ? s->nRetVideoInputs : s->nMaxVideoInputs;
  if (n < 1 || s->pstuVideoInputs == nullptr) return;
  d->ReleaseRemoteDeviceInfo();
  d->pstuVideoInputs = RequestAllocOf<QXRemoteDeviceVideoInput>(static_cast<size_t>(n));
  if (d->pstuVideoInputs == nullptr) return;  // no array, count 0
  d->nVideoInputNum = n;
  NET_REMOTE_VIDEO_INPUT local;
  for (int32_t i = 0; i < n; ++i) {
    std::memset(&local, 0, sizeof local);
    local.dwSize = sizeof local;
    SizedCopyRemoteVideoInput(CallerInput(s->pstuVideoInputs, i), &local);
    QXRemoteDeviceVideoInput& in = d->pstuVideoInputs[i];
    in.bEnable = local.bEnable;
    CopyText(in.szName, local.szName);
    CopyText(in.szControlID, local.szControlID);
    CopyText(in.szMainStreamUrl, local.szMainStreamUrl);
    CopyText(in.szExtraStreamUrl, local.szExtraStreamUrl);
    in.nOptionalMainUrlNum = local.nOptionalMainUrlCount;
    in.nOptionalExtraUrlNum = local.nOptionalExtraUrlCount;
    std::memcpy(in.szOptionalMainUrls, local.szOptionalMainUrls, sizeof in.szOptionalMainUrls);
    std::memcpy(in.szOptionalExtraUrls, local.szOptionalExtraUrls, sizeof in.szOptionalExtraUrls);
  }
}
