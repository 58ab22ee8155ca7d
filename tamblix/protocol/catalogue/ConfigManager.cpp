#include "protocol/catalogue/ConfigManager.h"

#include <cstring>

#include "Utils/SizedCopy.h"
#include "Utils/StrParse.h"
#include "protocol/EnumText.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

// ---- versioned copies of the small records ----

namespace {
struct OneField {
  uint32_t dwSize;
  int32_t a;
};
struct ThreeFields {
  uint32_t dwSize;
  int32_t a, b, c;
};
struct NameAndText {
  uint32_t dwSize;
  char name[64];
  char text[128];
  int32_t value;
};
struct Text128 {
  uint32_t dwSize;
  char text[128];
};
const VMember kOne[] = {V_INT(OneField, a)};
const VMember kThree[] = {V_INT(ThreeFields, a), V_INT(ThreeFields, b), V_INT(ThreeFields, c)};
const VMember kNameText[] = {V_CHARS(NameAndText, name), V_CHARS(NameAndText, text), V_INT(NameAndText, value)};
const VMember kText[] = {V_CHARS(Text128, text)};
const VLayout kOneLayout = VLAYOUT(OneField, kOne);
const VLayout kThreeLayout = VLAYOUT(ThreeFields, kThree);
const VLayout kNameTextLayout = VLAYOUT(NameAndText, kNameText);
const VLayout kTextLayout = VLAYOUT(Text128, kText);
}  // namespace

void SizedCopyOneField(const void* s, void* d) { VersionedCopy(kOneLayout, s, d); }
void SizedCopyThreeFields(const void* s, void* d) { VersionedCopy(kThreeLayout, s, d); }
void SizedCopyNameAndText(const void* s, void* d) { VersionedCopy(kNameTextLayout, s, d); }
void SizedCopyText128(const void* s, void* d) { VersionedCopy(kTextLayout, s, d); }

// ---- instance and destroy ----

void CReqConfigInstance::SetRequestInput(uint32_t sessionId, uint32_t requestId) {
  nSessionId = sessionId;
  nRequestId = requestId;
}

char* CReqConfigInstance::Serialize(int* length) {
  Json::Value root;
  root["session"] = nSessionId;
  root["id"] = nRequestId;
  root["method"] = GetMethodName();
  return NewRequestText(root, length);
}

int CReqConfigInstance::Deserialize(const char* text, int) { return ReadInstanceReply(text, &nObjectId, false); }

void CReqConfigDestroy::SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t objectId) {
  nSessionId = sessionId;
  nRequestId = requestId;
  nObjectId = objectId;
}

char* CReqConfigDestroy::Serialize(int* length) {
  Json::Value root;
  root["method"] = GetMethodName();
  root["session"] = nSessionId;
  root["id"] = nRequestId;
  root["object"] = nObjectId;
  return NewRequestText(root, length);
}

int CReqConfigDestroy::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  bResult = ResultTrue(root);
  return bResult ? 0 : ErrorCodeFromReply(root);
}

// ---- restore ----

namespace {
bool PackNames(Json::Value& root, const std::string& names) {
  CStrParse parse;
  parse.SetSeparator("&&");
  if (!parse.Parse(names)) return false;
  Json::Value& list = root["params"]["names"];
  for (int i = 0; i < parse.Size(); ++i) list[i] = parse.GetWord(i);
  return true;
}
}  // namespace

void CReqConfigRestore::SetRequestInput(const REQ_HEADER* header, const char* names) {
  SetHeader(header);
  pszNames = names;
}

bool CReqConfigRestore::PackParams(Json::Value& root) { return pszNames != nullptr && PackNames(root, pszNames); }

void CReqConfigRestoreExcept::SetRequestInput(const REQ_HEADER* header, const char* names) {
  SetHeader(header);
  strNames = names ? names : "";
}

bool CReqConfigRestoreExcept::PackParams(Json::Value& root) { return PackNames(root, strNames); }

// ---- configuration-change subscription ----

void ReqAttachConfigChange::SetRequestInput(const REQ_HEADER* header, int32_t reserved1, const char* name,
                                            int32_t reserved2, int32_t reserved3) {
  SetHeader(header);
  nReserved1 = reserved1;
  pszName = name;
  nReserved2 = reserved2;
  nReserved3 = reserved3;
}

bool ReqAttachConfigChange::PackParams(Json::Value& root) {
  Json::Value& params = root["params"];
  params["proc"] = id ^ session;
  SetTextPtr(params["name"], pszName);
  return true;
}

void ReqDetachConfigChange::SetRequestInput(const REQ_HEADER* header, const char* name, int32_t proc) {
  SetHeader(header);
  pszName = name;
  nProc = proc;
}

bool ReqDetachConfigChange::PackParams(Json::Value& root) {
  Json::Value& params = root["params"];
  SetTextPtr(params["name"], pszName);
  params["proc"] = nProc;
  return true;
}

bool ReqConfigChangeNotify::ParseParams(Json::Value& reply) {
  const Json::Value& m = JsonMember(reply, "method");
  return m.isString() && m.asString() == "client.notifyConfigChange";
}

// ---- packed configurations ----

void CReqConfigPackExport::SetRequestInput(const REQ_HEADER* header, void* buffer, int32_t bufferSize,
                                           const NET_IN_EXPORT_PACK_CONFIG* in) {
  SetHeader(header);
  pBuffer = buffer;
  nBufferSize = bufferSize;
  pInParam = in;
}

bool CReqConfigPackExport::PackParams(Json::Value& root) {
  if (pInParam != nullptr) root["params"]["Type"] = pInParam->emType;
  return true;
}

int CReqConfigPackExport::Deserialize(const char* text, int length) {
  if (pBuffer == nullptr) return -1;
  if (text == nullptr || length <= 0) return static_cast<int>(TAMBLIX_ERROR_DATA);
  // The JSON part ends at the first NUL, inside the buffer.
  Json::Value root;
  if (!JsonParseText(text, text + strnlen(text, static_cast<size_t>(length)), root))
    return static_cast<int>(TAMBLIX_ERROR_DATA);
  if (!ResultTrue(root)) return ErrorCodeFromReply(root);
  const int32_t n = ReadInt(JsonParams(root, "length"));
  nRetLength = n;
  if (n < 0 || static_cast<int64_t>(length) - n - 1 < 0) return static_cast<int>(TAMBLIX_ERROR_DATA);
  if (n > nBufferSize) return static_cast<int>(TAMBLIX_ERROR_BUFFER_TOO_SMALL);
  std::memcpy(pBuffer, text + (length - n - 1), static_cast<size_t>(n));
  return 0;
}

void CReqConfigPackImport::SetRequestInput(const REQ_HEADER* header, int32_t length,
                                           const NET_IN_IMPORT_PACK_CONFIG* in) {
  SetHeader(header);
  nLength = length;
  pInParam = in;
}

bool CReqConfigPackImport::PackParams(Json::Value& root) {
  Json::Value& params = root["params"];
  params["length"] = nLength;
  if (pInParam != nullptr) params["Type"] = pInParam->emType;
  return true;
}

// ---- member names ----

void CReqConfigGetMemberNames::SetRequestInput(const REQ_HEADER* header, const char* name) {
  SetHeader(header);
  pszName = name;
}

bool CReqConfigGetMemberNames::PackParams(Json::Value& root) {
  root["params"]["name"] = pszName ? pszName : "";
  return true;
}

bool CReqConfigGetMemberNames::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  lstNames.clear();
  const Json::Value& names = JsonParams(reply, "names");
  if (names.isArray())
    for (const Json::Value& n : names) lstNames.push_back(ReadText(n));
  return true;
}

// ---- media encryption ----

CReqGetMediaEncryptConfig::CReqGetMediaEncryptConfig() : IREQ("configManager.getConfig"), stuMediaEncrypt{} {
  stuMediaEncrypt.dwSize = sizeof stuMediaEncrypt;
}

bool CReqGetMediaEncryptConfig::PackParams(Json::Value& root) {
  root["params"]["name"] = "MediaEncrypt";
  return true;
}

bool CReqGetMediaEncryptConfig::ParseParams(Json::Value& reply) {
  static const char* const kAlgorithms[] = {"", "AES256-OFB", "SM4-OFB"};
  if (!ResultTrue(reply)) return false;
  const Json::Value& t = JsonParams(reply, "table");
  if (!t.isObject() && !t.isNull()) return true;
  NET_OUT_MEDIA_ENCRYPT_CONFIG r{};
  r.dwSize = sizeof r;
  const Json::Value& key = JsonMember(JsonMember(t, "PrivateMediaEncrypt"), "KeyFrameEncrypt");
  if (Has(key)) {
    r.bKeyFrameEncrypt = ReadBool01(JsonMember(key, "Enable"));
    r.nVKUpdateTime = ReadUInt(JsonMember(key, "VKUpdateTime"));
    r.emAlgorithm = EnumIndexFromJson(JsonMember(key, "Algorithm"), kAlgorithms, true);
  }
  const Json::Value& tls = JsonMember(t, "RTSPOverTls");
  if (Has(tls)) r.bRTSPOverTls = ReadBool01(JsonMember(tls, "Enable"));
  stuMediaEncrypt = r;
  return true;
}

bool CReqGetMediaEncryptConfig::GetMediaEncryptConfig(NET_OUT_MEDIA_ENCRYPT_CONFIG* out) const {
  if (out == nullptr) return false;
  return ParamConvert(&stuMediaEncrypt, out);
}

// ---- monitor walls ----

CReqConfigMonitorWall::CReqConfigMonitorWall(bool get)
    : IREQ(get ? "configManager.getConfig" : "configManager.setConfig"), bGet(get) {}

bool CReqConfigMonitorWall::PackParams(Json::Value& root) {
  root["params"]["name"] = "MonitorWall";
  return true;
}

bool CReqConfigMonitorWall::ParseParams(Json::Value& reply) {
  if (!bGet) return true;
  lstBlocks.clear();
  const Json::Value& walls = JsonParams(reply, "table");
  if (!walls.isArray()) return true;
  for (const Json::Value& w : walls) {
    const Json::Value& enable = JsonMember(w, "Enable");
    if (w.isObject() && w.isMember("Enable") && !ReadBool(enable)) continue;
    const Json::Value& blocks = JsonMember(w, "Blocks");
    if (!blocks.isArray()) continue;
    const std::string name = Utf8ToAnsiString(ReadText(JsonMember(w, "Name")));
    for (const Json::Value& b : blocks) {
      MONITOR_WALL_BLOCK block;
      block.strName = name;
      block.strCompositeID = Utf8ToAnsiString(ReadText(JsonMember(b, "CompositeID")));
      lstBlocks.push_back(std::move(block));
    }
  }
  return true;
}

void CReqMonitorWallManagerRemove::SetRequestInput(const REQ_HEADER* header,
                                                   const NET_IN_MONITOR_WALL_MANAGER_REMOVE* in) {
  SetHeader(header);
  lstNames.clear();
  if (in == nullptr) return;
  const uint32_t n = in->nNameNum >= 32 ? 32 : in->nNameNum;
  for (uint32_t i = 0; i < n; ++i) lstNames.push_back(Field(in->szNames[i]));
}

bool CReqMonitorWallManagerRemove::PackParams(Json::Value& root) {
  if (lstNames.empty()) return false;
  Json::Value& names = root["params"]["names"];
  Json::ArrayIndex i = 0;
  for (const std::string& name : lstNames) SetJsonString(names[i++], name.c_str(), true);
  return true;
}

// ---- remote channels ----

void CReqConfigRemoteChannel::SetRequestInput(const REQ_HEADER* header, int32_t channel) {
  if (header != nullptr) {
    nSessionId = header->nSessionId;
    nRequestId = header->nRequestId;
    nObjectId = header->nObjectId;
  }
  nChannel = channel;
}

void CReqConfigRemoteChannel::SetRemoteChannels(const std::list<REMOTE_CHANNEL_INFO>& channels) {
  lstChannels = channels;
}

void CReqConfigRemoteChannel::AddRemoteChannel(const REMOTE_CHANNEL_INFO& channel) { lstChannels.push_back(channel); }

namespace {
void PackChannel(Json::Value& e, const REMOTE_CHANNEL_INFO& c) {
  e["Enable"] = c.bEnable != 0;
  SetText(e["Device"], c.szDeviceID);
  e["Channel"] = c.nChannel;
}
void ReadChannel(const Json::Value& e, REMOTE_CHANNEL_INFO& c) {
  if (e.isNull()) return;
  c.bEnable = ReadBool01(JsonMember(e, "Enable"));
  c.nChannel = ReadInt(JsonMember(e, "Channel"));
  GetText(JsonMember(e, "Device"), c.szDeviceID);
}
}  // namespace

char* CReqConfigRemoteChannel::Serialize(int* length) {
  Json::Value root;
  root["session"] = nSessionId;
  root["id"] = nRequestId;
  root["object"] = nObjectId;
  root["method"] = bGet ? "configManager.getConfig" : "configManager.setConfig";
  Json::Value& params = root["params"];
  params["name"] = "RemoteChannel";
  if (nChannel >= 0) params["channel"] = nChannel;
  if (!bGet) {
    Json::Value& table = params["table"];
    if (nChannel < 0) {
      Json::ArrayIndex i = 0;
      for (const REMOTE_CHANNEL_INFO& c : lstChannels) {
        if (c.szDeviceID[0] != '\0') PackChannel(table[i], c);
        ++i;
      }
    } else if (!lstChannels.empty() && lstChannels.front().szDeviceID[0] != '\0') {
      PackChannel(table, lstChannels.front());
    }
  }
  return NewRequestText(root, length);
}

int CReqConfigRemoteChannel::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  lstChannels.clear();
  bResult = ResultTrue(root);
  if (!bResult) return ErrorCodeFromReply(root);
  if (!bGet) return 0;
  const Json::Value& t = JsonParams(root, "table");
  if (nChannel < 0) {
    if (t.isArray())
      for (const Json::Value& e : t) {
        REMOTE_CHANNEL_INFO c{};
        ReadChannel(e, c);
        lstChannels.push_back(c);
      }
  } else if (t.isObject()) {
    REMOTE_CHANNEL_INFO c{};
    ReadChannel(t, c);
    lstChannels.push_back(c);
  }
  return 0;
}

// ---- remote devices ----

void CReqConfigRemoteDevice::SetRequestInput(const REQ_HEADER* header, const char* deviceId) {
  if (header != nullptr) {
    nSessionId = header->nSessionId;
    nRequestId = header->nRequestId;
    nObjectId = header->nObjectId;
  }
  pszDeviceID = deviceId;
}

namespace {
// An id names one member of "RemoteDevice" only when it holds no "." (which
// would reach into another configuration) and no control characters.
bool SafeDeviceId(const char* id) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(id); *p != 0; ++p)
    if (*p < 0x20 || *p == 0x7f || *p == '.') return false;
  return true;
}
}  // namespace

char* CReqConfigRemoteDevice::Serialize(int* length) {
  if (length != nullptr) *length = 0;
  Json::Value root;
  root["session"] = nSessionId;
  root["id"] = nRequestId;
  root["object"] = nObjectId;
  root["method"] = bGet ? "configManager.getConfig" : "configManager.setConfig";
  std::string name = "RemoteDevice";
  if (bGet && pszDeviceID != nullptr && pszDeviceID[0] != '\0') {
    if (!SafeDeviceId(pszDeviceID)) return nullptr;
    name += ".";
    name += pszDeviceID;
  }
  root["params"]["name"] = name;
  return NewRequestText(root, length);
}

int CReqConfigRemoteDevice::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  bResult = ResultTrue(root);
  lstDevices.clear();
  if (!bResult) return ErrorCodeFromReply(root);
  if (!bGet) return 0;
  const Json::Value& t = JsonParams(root, "table");
  if (!t.isObject()) return 0;
  for (auto it = t.begin(); it != t.end(); ++it) {
    if (it->isNull()) continue;
    lstDevices.emplace_back();
    REMOTE_DEVICE_INFO& r = lstDevices.back();
    Utf8ToAnsi(it.name().c_str(), r.szID, sizeof r.szID);
    ParseRemoteDeviceInfo(*it, &r);
  }
  return 0;
}
