#include "protocol/catalogue/LogicDeviceManager.h"

#include <cstddef>
#include <cstring>

#include "Utils/NameTables.h"
#include "protocol/EnumText.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

// ---- versioned copies ----

namespace {
using Attach = NET_IN_ATTACH_CAMERA_STATE;
using StateIn = NET_IN_GET_CAMERA_STATE;
using StateOut = NET_OUT_GET_CAMERA_STATE;
using Count = NET_CHANNEL_COUNT_INFO;
using Pair = NET_CHANNEL_COUNT_PAIR;
using Notify = NET_CAMERA_STATE_NOTIFY;
using PwdOut = NET_OUT_MODIFY_CAMERA_PASSWORD;
const VMember kAttach[] = {V_INT(Attach, pnChannels), V_INT(Attach, nChannelCount), V_INT(Attach, cbCameraState),
                           V_INT(Attach, dwUser)};
const VMember kStateIn[] = {V_INT(StateIn, bQueryAll), V_INT(StateIn, nChannelCount),
                            V_BLOCK(StateIn, anUniqueChannels)};
const VMember kStateOut[] = {V_INT(StateOut, nRetStateCount), V_INT(StateOut, nMaxStateCount),
                             V_INT(StateOut, pstuStates)};
const VMember kCount[] = {V_INT(Count, nMaxTotal), V_INT(Count, nCurTotal),  V_INT(Count, nMaxLocal),
                          V_INT(Count, nCurLocal), V_INT(Count, nMaxRemote), V_INT(Count, nCurRemote)};
const VLayout kCountLayout = VLAYOUT(Count, kCount);
const VMember kPair[] = {V_NESTED(Pair, stuFirst, kCountLayout), V_NESTED(Pair, stuSecond, kCountLayout)};
const VMember kNotify[] = {V_INT(Notify, nChannel), V_INT(Notify, emNotifyState)};
const VMember kPwdOut[] = {V_INT(PwdOut, nErrorCode), V_INT(PwdOut, nRemainModifyTimes),
                           V_INT(PwdOut, nRemainLockSeconds)};
const VLayout kAttachLayout = VLAYOUT(Attach, kAttach);
const VLayout kStateInLayout = VLAYOUT(StateIn, kStateIn);
const VLayout kStateOutLayout = VLAYOUT(StateOut, kStateOut);
const VLayout kPairLayout = VLAYOUT(Pair, kPair);
const VLayout kNotifyLayout = VLAYOUT(Notify, kNotify);
const VLayout kPwdOutLayout = VLAYOUT(PwdOut, kPwdOut);
}  // namespace

void SizedCopyAttachCameraState(const Attach* s, Attach* d) { VersionedCopy(kAttachLayout, s, d); }
void SizedCopyGetCameraStateIn(const StateIn* s, StateIn* d) { VersionedCopy(kStateInLayout, s, d); }
void SizedCopyGetCameraStateOut(const StateOut* s, StateOut* d) { VersionedCopy(kStateOutLayout, s, d); }
void SizedCopyChannelCountInfo(const Count* s, Count* d) { VersionedCopy(kCountLayout, s, d); }
void SizedCopyChannelCountPair(const Pair* s, Pair* d) { VersionedCopy(kPairLayout, s, d); }
void SizedCopyCameraStateNotify(const Notify* s, Notify* d) { VersionedCopy(kNotifyLayout, s, d); }
void SizedCopyModifyPasswordOut(const PwdOut* s, PwdOut* d) { VersionedCopy(kPwdOutLayout, s, d); }

// ---- converters without a request class ----

bool ParseChannelCountInfo(const Json::Value& v, NET_CHANNEL_COUNT_INFO* r) {
  if (r == nullptr) return true;
  r->dwSize = sizeof *r;
  r->nMaxLocal = ReadInt(JsonMember(v, "MaxLocal"));
  r->nCurLocal = ReadInt(JsonMember(v, "CurLocal"));
  r->nMaxRemote = ReadInt(JsonMember(v, "MaxRemote"));
  r->nCurRemote = ReadInt(JsonMember(v, "CurRemote"));
  const bool hasMax = v.isObject() && v.isMember("MaxTotal");
  const bool hasCur = v.isObject() && v.isMember("CurTotal");
  r->nMaxTotal = hasMax
                     ? ReadInt(v["MaxTotal"])
                     : static_cast<int32_t>(static_cast<uint32_t>(r->nMaxRemote) + static_cast<uint32_t>(r->nMaxLocal));
  r->nCurTotal = hasCur
                     ? ReadInt(v["CurTotal"])
                     : static_cast<int32_t>(static_cast<uint32_t>(r->nCurRemote) + static_cast<uint32_t>(r->nCurLocal));
  return true;
}

bool ParseMaxLocalChannels(const Json::Value& v, NET_CHANNEL_COUNT_INFO* r) {
  if (r != nullptr) r->nMaxTotal = ReadInt(JsonMember(JsonMember(v, "channelCountInfo"), "MaxLocal"));
  return true;
}

bool PackChannelListType(const NET_IN_GET_CHANNEL_LIST* r, Json::Value& v) {
  static const char* const kTypes[] = {"All", "Input", "Output"};
  if (r == nullptr) return true;
  AsObject(v)["type"] = r->emListType >= 0 && r->emListType <= 2 ? kTypes[r->emListType] : "";
  return true;
}

namespace {
template <typename T, size_t N>
void ReadIntList(const Json::Value& list, int32_t& count, T (&values)[N]) {
  const uint32_t n = ClampCount(ElementCount(list), N);
  count = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) values[i] = static_cast<T>(ReadInt(JsonItem(list, i)));
}
}  // namespace

bool ParseChannelLists(const Json::Value& v, NET_OUT_GET_CHANNEL_LIST* r) {
  if (r == nullptr) return true;
  const Json::Value& info = JsonMember(v, "info");
  const Json::Value& in = JsonMember(info, "Input");
  const Json::Value& out = JsonMember(info, "Output");
  ReadIntList(JsonMember(in, "CompressPlay"), r->nCompressPlayCount, r->anCompressPlay);
  ReadIntList(JsonMember(in, "Thermography"), r->nThermographyCount, r->anThermography);
  ReadIntList(JsonMember(in, "PIP"), r->nPIPCount, r->anPIP);
  ReadIntList(JsonMember(in, "MultiPreview"), r->nMultiPreviewCount, r->anMultiPreview);
  ReadIntList(JsonMember(in, "SD"), r->nSDCount, r->anSD);
  ReadIntList(JsonMember(in, "FuseRadar"), r->nFuseRadarCount, r->anFuseRadar);
  ReadIntList(JsonMember(in, "PureRadar"), r->nPureRadarCount, r->anPureRadar);
  ReadIntList(JsonMember(in, "PTZ"), r->nPTZCount, r->asnPTZ);
  ReadIntList(JsonMember(out, "VGA"), r->nVGACount, r->anVGA);
  ReadIntList(JsonMember(out, "TV"), r->nTVCount, r->anTV);
  return true;
}

// ---- instance, destroy and the subscription ----

void CReqLogicDevMngerIns::SetRequestInput(uint32_t sessionId, uint32_t requestId) {
  nSessionId = sessionId;
  nRequestId = requestId;
}

char* CReqLogicDevMngerIns::Serialize(int* length) {
  Json::Value root;
  root["session"] = nSessionId;
  root["id"] = nRequestId;
  root["method"] = GetMethodName();
  root["params"] = Json::Value();
  return NewRequestText(root, length);
}

int CReqLogicDevMngerIns::Deserialize(const char* text, int) { return ReadInstanceReply(text, &nObjectId, true); }

void CReqLogicDevDestroy::SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t objectId) {
  nSessionId = sessionId;
  nRequestId = requestId;
  nObjectId = objectId;
}

char* CReqLogicDevDestroy::Serialize(int* length) {
  Json::Value root;
  root["session"] = nSessionId;
  root["id"] = nRequestId;
  root["object"] = nObjectId;
  root["method"] = GetMethodName();
  root["params"] = Json::Value();
  return NewRequestText(root, length);
}

int CReqLogicDevDestroy::Deserialize(const char* text, int) { return ReadStateReply(text, &status); }

char* CReqLogicDevDetach::Serialize(int* length) {
  Json::Value root;
  root["session"] = nSessionId;
  root["id"] = nRequestId;
  root["object"] = nObjectId;
  root["method"] = GetMethodName();
  root["params"]["proc"] = nObjectId;
  return NewRequestText(root, length);
}

void CReqLogicDevAttach::SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t objectId,
                                         const NET_IN_ATTACH_CAMERA_STATE* in, uintptr_t callbackArg1,
                                         uintptr_t callbackArg2) {
  nSessionId = sessionId;
  nRequestId = requestId;
  nObjectId = objectId;
  dwCallbackArg1 = callbackArg1;
  dwCallbackArg2 = callbackArg2;
  // The whole record, whatever its size word says: callers give the record's
  // old size (or none), and the callback and channels sit past it here.
  stuIn = NET_IN_ATTACH_CAMERA_STATE{};
  if (in != nullptr) stuIn = *in;
}

char* CReqLogicDevAttach::Serialize(int* length) {
  Json::Value root;
  root["session"] = nSessionId;
  root["id"] = nRequestId;
  root["object"] = nObjectId;
  root["method"] = GetMethodName();
  Json::Value& params = root["params"];
  if (stuIn.pnChannels != nullptr && stuIn.nChannelCount >= 1) {
    Json::Value& channels = params["channel"];
    for (int32_t i = 0; i < stuIn.nChannelCount; ++i) channels[i] = stuIn.pnChannels[i];
  }
  params["proc"] = nObjectId;
  return NewRequestText(root, length);
}

int CReqLogicDevAttach::Deserialize(const char* text, int) {
  static const char* const kStates[] = {"Unconnect", "Connecting", "Connected", "Empty", "Changed"};
  context = 0;
  Json::Value root;
  if (!ReadReply(text, root)) return context = static_cast<int32_t>(TAMBLIX_ERROR_DATA);
  const Json::Value& result = JsonMember(root, "result");
  if (Has(result)) {
    status = ReadBool01(result);
    if (status == 0) context = static_cast<int32_t>(TAMBLIX_ERROR_DATA);
    return context;
  }
  const Json::Value& method = JsonMember(root, "method");
  if (!method.isString() || method.asString() != GetNotifyMethodName())
    return context = static_cast<int32_t>(TAMBLIX_ERROR_DATA);
  NET_CAMERA_STATE_NOTIFY notify{sizeof(NET_CAMERA_STATE_NOTIFY), 0, 255};
  const Json::Value& state = JsonMember(JsonMember(root, "params"), "state");
  notify.nChannel = ReadUInt(JsonMember(state, "channel"));
  const Json::Value& connection = JsonMember(state, "connectionState");
  if (Has(connection)) {
    const int i = EnumIndexFromJson(connection, kStates, false);
    if (i < 5) notify.emNotifyState = i;
  }
  if (stuIn.cbCameraState != nullptr) {
    status = 2;
    stuIn.cbCameraState(dwCallbackArg1, dwCallbackArg2, &notify, sizeof notify, stuIn.dwUser);
  }
  return context;
}

// ---- camera states ----

CReqLogicGetCameraState::CReqLogicGetCameraState() : IREQ("LogicDeviceManager.getCameraState"), stuIn{}, stuOut{} {
  stuIn.dwSize = sizeof stuIn;
  stuOut.dwSize = sizeof stuOut;
}

void CReqLogicGetCameraState::SetRequestInput(const NET_IN_GET_CAMERA_STATE* in) {
  SizedCopyGetCameraStateIn(in, &stuIn);
}
void CReqLogicGetCameraState::SetStateBuffer(const NET_OUT_GET_CAMERA_STATE* out) {
  SizedCopyGetCameraStateOut(out, &stuOut);
}
void CReqLogicGetCameraState::GetStates(NET_OUT_GET_CAMERA_STATE* out) const {
  SizedCopyGetCameraStateOut(&stuOut, out);
}

bool CReqLogicGetCameraState::PackParams(Json::Value& root) {
  if (stuIn.bQueryAll == 1) {
    root["params"]["uniqueChannels"][0] = -1;
  } else if (stuIn.nChannelCount > 0) {
    Json::Value& channels = root["params"]["uniqueChannels"];
    const int32_t n = stuIn.nChannelCount < 1024 ? stuIn.nChannelCount : 1024;
    for (int32_t i = 0; i < n; ++i) channels[i] = stuIn.anUniqueChannels[i];
  }
  return true;
}

bool CReqLogicGetCameraState::ParseParams(Json::Value& reply) {
  static const char* const kStates[] = {"", "Connecting", "Connected", "Unconnect", "Empty", "Disable"};
  const Json::Value& states = JsonParams(reply, "states");
  if (states.isArray()) {
    // No array, or a negative capacity, holds nothing.
    const uint32_t capacity =
        stuOut.pstuStates == nullptr || stuOut.nMaxStateCount < 0 ? 0u : static_cast<uint32_t>(stuOut.nMaxStateCount);
    const uint32_t n = ClampCount(states.size(), capacity);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = states[i];
      NET_CAMERA_STATE_INFO& s = stuOut.pstuStates[i];
      const Json::Value& channel = JsonMember(e, "channel");
      s.nChannel = IsInteger(channel) ? ReadInt(channel) : -1;
      s.emConnectionState = EnumIndexFromJson(JsonMember(e, "connectionState"), kStates, true);
    }
    stuOut.nRetStateCount = static_cast<int32_t>(n);
  }
  return ResultTrue(reply);
}

// ---- camera passwords ----

CReqLogicDeviceManagerModifyPassword::CReqLogicDeviceManagerModifyPassword()
    : IREQ("LogicDeviceManager.modifyPassword"), stuIn{}, stuOut{} {
  stuIn.dwSize = sizeof stuIn;
  stuOut.dwSize = sizeof stuOut;
  stuOut.nRemainModifyTimes = -1;
  stuOut.nRemainLockSeconds = -1;
}

void CReqLogicDeviceManagerModifyPassword::SetRequestInput(const REQ_HEADER* header,
                                                           const NET_IN_MODIFY_CAMERA_PASSWORD* in) {
  SetHeader(header);
  if (in != nullptr) stuIn = *in;
}

bool CReqLogicDeviceManagerModifyPassword::PackParams(Json::Value& root) {
  Json::Value& params = root["params"];
  params["uniqueChannel"] = stuIn.nUniqueChannel;
  SetText(params["userName"], stuIn.szUserName);
  SetText(params["password"], stuIn.szPassword);
  SetText(params["oldPassword"], stuIn.szOldPassword);
  return true;
}

bool CReqLogicDeviceManagerModifyPassword::ParseParams(Json::Value& reply) {
  if (ResultTrue(reply)) return true;
  stuOut.nErrorCode = ErrorCodeFromReply(reply);
  const Json::Value& detail = JsonMember(JsonMember(reply, "error"), "detail");
  const Json::Value& times = JsonMember(detail, "remainModifyTimes");
  if (Has(times)) stuOut.nRemainModifyTimes = static_cast<int32_t>(ReadUInt(times));
  const Json::Value& seconds = JsonMember(detail, "remainLockSeconds");
  if (Has(seconds)) stuOut.nRemainLockSeconds = static_cast<int32_t>(ReadUInt(seconds));
  return true;
}

bool CReqLogicDevMgrGetVideoInChn::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  ParseChannelCountInfo(JsonParams(reply, "channelCountInfo"), &stuInfo);
  return true;
}

// ---- camera types and streams ----

namespace {
const char* const kLogicCameraTypes[] = {"", "Local", "Remote", "Reserved32", "Output", "Matrix", "Compose", "Cascade"};
const char* const kLogicVideoStreams[] = {"", "Main", "Extra1", "Extra2", "Extra3", "Auto", "Preview", "None"};
const char* const kMatrixCameraTypes[] = {"", "Local", "Remote", "Compose", "Matrix", "Cascade"};

template <size_t N>
int32_t IndexOf(const std::string& name, const char* const (&table)[N]) {
  for (size_t i = 1; i < N; ++i)
    if (name == table[i]) return static_cast<int32_t>(i);
  return 0;
}
template <size_t N>
const char* NameOf(int32_t code, const char* const (&table)[N]) {
  return code >= 0 && static_cast<size_t>(code) < N ? table[code] : "";
}
}  // namespace

int32_t LogicCameraTypeFromName(const std::string& name) { return IndexOf(name, kLogicCameraTypes); }
const char* LogicCameraTypeName(int32_t type) { return NameOf(type, kLogicCameraTypes); }
int32_t LogicVideoStreamFromName(const std::string& name) { return IndexOf(name, kLogicVideoStreams); }
const char* LogicVideoStreamName(int32_t stream) { return NameOf(stream, kLogicVideoStreams); }
int32_t MatrixCameraTypeFromName(const std::string& name) { return IndexOf(name, kMatrixCameraTypes); }
const char* MatrixCameraTypeName(int32_t type) { return NameOf(type, kMatrixCameraTypes); }

namespace {
// A text member for the tables above: only a JSON text counts.
std::string TextOrEmpty(const Json::Value& v) { return v.isString() ? v.asString() : std::string(); }
}  // namespace

// ---- add cameras ----

namespace {
using ByDevice = NET_IN_ADD_CAMERA_BY_DEVICE;
using AddCam = NET_LOGIC_ADD_CAMERA;
using AddRes = NET_LOGIC_ADD_CAMERA_RESULT;
using DevCam = NET_LOGIC_DEVICE_CAMERA;
using CamRes = NET_LOGIC_CAMERA_RESULT;
using GroupIn = NET_IN_ADD_CAMERA_BY_GROUP;
using GroupOut = NET_OUT_ADD_CAMERA_BY_GROUP;
using Channels = NET_GROUP_CHANNELS_LIST;
using Groups = NET_OUT_GET_CAMERA_GROUPS;
const VMember kByDevice[] = {V_CHARS(ByDevice, szDeviceID),
                             V_NESTED(ByDevice, stuDeviceInfo, kNetRemoteDeviceBaseLayout), V_INT(ByDevice, nReserved1),
                             V_INT(ByDevice, nReserved2)};
const VMember kAddCam[] = {V_INT(AddCam, pszDeviceID), V_INT(AddCam, nChannel)};
const VMember kAddRes[] = {V_CHARS(AddRes, szDeviceID), V_INT(AddRes, nChannel), V_INT(AddRes, nUniqueChannel),
                           V_INT(AddRes, nFailedCode)};
const VMember kDevCam[] = {V_INT(DevCam, nUniqueChannel), V_INT(DevCam, nChannel)};
const VMember kCamRes[] = {V_INT(CamRes, nUniqueChannel), V_INT(CamRes, nFailedCode)};
const VMember kGroupIn[] = {V_INT(GroupIn, nGroupCount), V_INT(GroupIn, pstuGroups)};
const VMember kGroupOut[] = {V_INT(GroupOut, nGroupCount), V_INT(GroupOut, pstuGroups)};
const VMember kChannels[] = {V_INT(Channels, nGroupCount), V_INT(Channels, pstuGroups)};
const VMember kGroups[] = {V_INT(Groups, nMaxGroupCount), V_INT(Groups, nRetGroupCount), V_INT(Groups, pstuGroups)};
const VLayout kByDeviceLayout = VLAYOUT(ByDevice, kByDevice);
const VLayout kAddCamLayout = VLAYOUT(AddCam, kAddCam);
const VLayout kAddResLayout = VLAYOUT(AddRes, kAddRes);
const VLayout kDevCamLayout = VLAYOUT(DevCam, kDevCam);
const VLayout kCamResLayout = VLAYOUT(CamRes, kCamRes);
const VLayout kGroupInLayout = VLAYOUT(GroupIn, kGroupIn);
const VLayout kGroupOutLayout = VLAYOUT(GroupOut, kGroupOut);
const VLayout kChannelsLayout = VLAYOUT(Channels, kChannels);
const VLayout kGroupsLayout = VLAYOUT(Groups, kGroups);
}  // namespace

void SizedCopyAddCameraByDeviceIn(const ByDevice* s, ByDevice* d) { VersionedCopy(kByDeviceLayout, s, d); }
void SizedCopyLogicAddCamera(const AddCam* s, AddCam* d) { VersionedCopy(kAddCamLayout, s, d); }
void SizedCopyLogicAddCameraResult(const AddRes* s, AddRes* d) { VersionedCopy(kAddResLayout, s, d); }
void SizedCopyLogicDeviceCamera(const DevCam* s, DevCam* d) { VersionedCopy(kDevCamLayout, s, d); }
void SizedCopyLogicCameraResult(const CamRes* s, CamRes* d) { VersionedCopy(kCamResLayout, s, d); }
void SizedCopyAddCameraByGroupIn(const GroupIn* s, GroupIn* d) { VersionedCopy(kGroupInLayout, s, d); }
void SizedCopyAddCameraByGroupOut(const GroupOut* s, GroupOut* d) { VersionedCopy(kGroupOutLayout, s, d); }
void SizedCopyGroupChannelsList(const Channels* s, Channels* d) { VersionedCopy(kChannelsLayout, s, d); }
void SizedCopyGetCameraGroupsOut(const Groups* s, Groups* d) { VersionedCopy(kGroupsLayout, s, d); }

bool PackGroupChannels(const NET_GROUP_CHANNELS_LIST* r, Json::Value& v) {
  if (r == nullptr || r->pstuGroups == nullptr) return true;
  for (int32_t i = 0; i < r->nGroupCount; ++i) {
    const NET_GROUP_CHANNELS& g = r->pstuGroups[i];
    Json::Value& e = AsObject(v)["group"][i];
    SetText(e["DeviceID"], g.szDeviceID);
    if (g.nUniqueChannelCount >= 1) {
      Json::Value& channels = e["uniqueChannels"];
      const int32_t n = g.nUniqueChannelCount < 1024 ? g.nUniqueChannelCount : 1024;
      for (int32_t k = 0; k < n; ++k) channels[k] = g.anUniqueChannels[k];
    }
  }
  return true;
}

bool ParseCameraGroups(const Json::Value& v, NET_OUT_GET_CAMERA_GROUPS* r) {
  if (r == nullptr) return true;
  const Json::Value& groups = JsonMember(v, "group");
  const uint32_t capacity = r->pstuGroups == nullptr || r->nMaxGroupCount < 0 ? 0u : r->nMaxGroupCount;
  r->nRetGroupCount = static_cast<int32_t>(ClampCount(ElementCount(groups), capacity));
  for (int32_t i = 0; i < r->nRetGroupCount; ++i) {
    const Json::Value& e = ElementAt(groups, i);
    NET_CAMERA_GROUP& g = r->pstuGroups[i];
    GetText(JsonMember(e, "DeviceID"), g.szDeviceID);
    const Json::Value& cameras = JsonMember(e, "Cameras");
    const uint32_t room = g.pstuCameras == nullptr || g.nCameraCount < 0 ? 0u : g.nCameraCount;
    g.nCameraCount = static_cast<int32_t>(ClampCount(ElementCount(cameras), room));
    for (int32_t k = 0; k < g.nCameraCount; ++k) {
      const Json::Value& c = ElementAt(cameras, k);
      NET_GROUP_CAMERA& cam = g.pstuCameras[k];
      cam.nUniqueChannel = ReadInt(JsonMember(c, "UniqueChannel"));
      cam.nChannel = ReadInt(JsonMember(c, "Channel"));
      cam.bEnable = ReadBool01(JsonMember(c, "Enable"));
      GetText(JsonMember(c, "ControlID"), cam.szControlID);
      GetText(JsonMember(c, "Name"), cam.szName);
      GetText(JsonMember(c, "DeviceID"), cam.szDeviceID);
      cam.emCameraType = LogicCameraTypeFromName(TextOrEmpty(JsonMember(c, "Type")));
      cam.emVideoStream = LogicVideoStreamFromName(TextOrEmpty(JsonMember(c, "VideoStream")));
    }
    ParseNetRemoteDevice(JsonMember(e, "DeviceInfo"), &g.stuDeviceInfo);
  }
  return true;
}

bool CReqLogicDeviceManagerAdd::PackParams(Json::Value& root) {
  if (lstCameras.empty()) return false;
  Json::Value& cameras = root["params"]["cameras"];
  Json::ArrayIndex i = 0;
  for (const NET_LOGIC_ADD_CAMERA& c : lstCameras) {
    Json::Value& e = cameras[i++];
    e["deviceID"] = Json::Value();
    SetTextPtr(e["deviceID"], c.pszDeviceID);
    e["channel"] = c.nChannel;
  }
  return true;
}

bool CReqLogicDeviceManagerAdd::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  lstResults.clear();
  const Json::Value& cameras = JsonParams(reply, "cameras");
  for (unsigned i = 0; i < ElementCount(cameras); ++i) {
    const Json::Value& e = ElementAt(cameras, i);
    NET_LOGIC_ADD_CAMERA_RESULT r{};
    r.dwSize = sizeof r;
    GetText(JsonMember(e, "deviceID"), r.szDeviceID);
    r.nChannel = ReadInt(JsonMember(e, "channel"));
    r.nUniqueChannel = ReadInt(JsonMember(e, "uniqueChannel"));
    r.nFailedCode = ReadInt(JsonMember(e, "failedCode"));
    lstResults.push_back(r);
  }
  return true;
}

ReqLogicByDeviceManagerAdd::ReqLogicByDeviceManagerAdd()
    : IREQ("LogicDeviceManager.addCameraByDevice"), stuInput{}, szResultDeviceID{} {}

void ReqLogicByDeviceManagerAdd::SetRequestInput(const REQ_HEADER* header, const NET_IN_ADD_CAMERA_BY_DEVICE* in) {
  SetHeader(header);
  if (in != nullptr) stuInput = *in;
}

bool ReqLogicByDeviceManagerAdd::PackParams(Json::Value& root) {
  if (lstCameras.empty()) return false;
  Json::Value& params = root["params"];
  SetText(params["DeviceID"], stuInput.szDeviceID);
  PackNetRemoteDeviceNoVendor(params["DeviceInfo"], &stuInput.stuDeviceInfo);
  Json::Value& cameras = params["cameras"];
  Json::ArrayIndex i = 0;
  for (const NET_LOGIC_DEVICE_CAMERA& c : lstCameras) {
    Json::Value& e = cameras[i++];
    e["uniqueChannel"] = c.nUniqueChannel;
    e["channel"] = c.nChannel;
  }
  return true;
}

bool ReqLogicByDeviceManagerAdd::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  GetText(JsonParams(reply, "deviceID"), szResultDeviceID);
  lstResults.clear();
  const Json::Value& cameras = JsonParams(reply, "cameras");
  for (unsigned i = 0; i < ElementCount(cameras); ++i) {
    const Json::Value& e = ElementAt(cameras, i);
    NET_LOGIC_CAMERA_RESULT r{};
    r.dwSize = sizeof r;
    r.nUniqueChannel = ReadInt(JsonMember(e, "uniqueChannel"));
    r.nFailedCode = ReadInt(JsonMember(e, "failedCode"));
    lstResults.push_back(r);
  }
  return true;
}

void ReqLogicByGroupManagerAdd::SetRequestInput(const REQ_HEADER* header, const NET_IN_ADD_CAMERA_BY_GROUP* in,
                                                NET_OUT_ADD_CAMERA_BY_GROUP* out) {
  SetHeader(header);
  pstuInput = in;
  pstuOutput = out;
}

bool ReqLogicByGroupManagerAdd::PackParams(Json::Value& root) {
  if (pstuInput == nullptr || pstuInput->nGroupCount < 1 || pstuInput->pstuGroups == nullptr) return false;
  Json::Value& groups = root["params"]["group"];
  for (int32_t i = 0; i < pstuInput->nGroupCount; ++i) {
    const NET_CAMERA_GROUP& g = pstuInput->pstuGroups[i];
    Json::Value& e = groups[i];
    SetText(e["DeviceID"], g.szDeviceID);
    PackNetRemoteDevice(e["DeviceInfo"], &g.stuDeviceInfo);
    Json::Value& cameras = e["cameras"];
    cameras = Json::Value();
    if (g.pstuCameras != nullptr && g.nCameraCount >= 1)
      for (int32_t k = 0; k < g.nCameraCount; ++k) {
        cameras[k]["uniqueChannel"] = g.pstuCameras[k].nUniqueChannel;
        cameras[k]["channel"] = static_cast<uint32_t>(g.pstuCameras[k].nChannel);
      }
  }
  return true;
}

bool ReqLogicByGroupManagerAdd::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  if (pstuOutput == nullptr) return false;
  const Json::Value& groups = JsonParams(reply, "group");
  if (static_cast<int64_t>(ElementCount(groups)) != pstuOutput->nGroupCount) return false;
  if (pstuOutput->nGroupCount > 0 && pstuOutput->pstuGroups == nullptr) return false;
  for (int32_t i = 0; i < pstuOutput->nGroupCount; ++i) {
    const Json::Value& e = ElementAt(groups, i);
    NET_CAMERA_GROUP_RESULT& g = pstuOutput->pstuGroups[i];
    GetText(JsonMember(e, "deviceID"), g.szDeviceID);
    const Json::Value& cameras = JsonMember(e, "cameras");
    if (static_cast<int64_t>(ElementCount(cameras)) != g.nCameraCount) return false;
    if (g.nCameraCount > 0 && g.pstuCameras == nullptr) return false;
    for (int32_t k = 0; k < g.nCameraCount; ++k) {
      const Json::Value& c = ElementAt(cameras, k);
      g.pstuCameras[k].nUniqueChannel = static_cast<int32_t>(ReadUInt(JsonMember(c, "uniqueChannel")));
      g.pstuCameras[k].nFailedCode = static_cast<int32_t>(ReadUInt(JsonMember(c, "failedCode")));
    }
  }
  return true;
}

// ---- matrix cameras ----

namespace {
using Ex = NET_MATRIX_CAMERA_INFO_EX;
const VMember kEx[] = {V_CHARS(Ex, szName),
                       V_CHARS(Ex, szDeviceID),
                       V_CHARS(Ex, szControlID),
                       V_INT(Ex, nChannel),
                       V_INT(Ex, nUniqueChannel),
                       V_INT(Ex, bRemoteDevice),
                       V_NESTED(Ex, stuRemoteDevice, kNetRemoteDeviceLayout),
                       V_INT(Ex, emStreamType),
                       V_INT(Ex, emCameraType),
                       V_INT(Ex, bEnable),
                       V_INT(Ex, emVideoStream)};
const VLayout kExLayout = VLAYOUT(Ex, kEx);
}  // namespace

void SizedCopyMatrixCameraEx(const Ex* s, Ex* d) { VersionedCopy(kExLayout, s, d); }

namespace {

// The members both matrix camera records carry under one name, either way.
template <typename S, typename D>
void CopySharedCameraMembers(const S& s, D& d) {
  d.bRemoteDevice = s.bRemoteDevice;
  d.emStreamType = s.emStreamType;
  d.nChannel = s.nChannel;
  d.nUniqueChannel = s.nUniqueChannel;
  d.emCameraType = s.emCameraType;
  d.bEnable = s.bEnable;
  d.emVideoStream = s.emVideoStream;
  CopyText(d.szName, s.szName);
  CopyText(d.szDeviceID, s.szDeviceID);
  CopyText(d.szControlID, s.szControlID);
}

}  // namespace

void MatrixCameraToEx(const NET_MATRIX_CAMERA_INFO* s, NET_MATRIX_CAMERA_INFO_EX* d) {
  if (s == nullptr || d == nullptr) return;
  CopySharedCameraMembers(*s, *d);
  if (s->bRemoteDevice != 1) return;
  NET_REMOTE_DEVICE local{};
  local.dwSize = sizeof local;
  SizedCopyNetRemoteDevice(&d->stuRemoteDevice, &local);
  ConvertInfoToRemoteDevice(&s->stuRemoteDevice, &local);
  SizedCopyNetRemoteDevice(&local, &d->stuRemoteDevice);
}

void MatrixCameraFromEx(const NET_MATRIX_CAMERA_INFO_EX* s, NET_MATRIX_CAMERA_INFO* d) {
  if (s == nullptr || d == nullptr) return;
  CopySharedCameraMembers(*s, *d);
  if (s->bRemoteDevice != 1) return;
  NET_REMOTE_DEVICE local{};
  local.dwSize = sizeof local;
  SizedCopyNetRemoteDevice(&s->stuRemoteDevice, &local);
  ConvertRemoteDeviceToInfo(&local, &d->stuRemoteDevice);
}

bool PackCameraCondition(const NET_IN_CAMERA_CONDITION* r, Json::Value& v) {
  if (r != nullptr) AsObject(v)["condition"]["Type"] = LogicCameraTypeName(r->emCameraType);
  return true;
}

bool CReqMatrixGetCameraAll::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  lstCameras.clear();
  const Json::Value& cameras = JsonParams(reply, "camera");
  for (unsigned i = 0; i < ElementCount(cameras); ++i) {
    const Json::Value& e = ElementAt(cameras, i);
    if (e.isNull()) continue;
    lstCameras.emplace_back();
    NET_MATRIX_CAMERA_INFO& c = lstCameras.back();
    c.nChannel = ReadInt(JsonMember(e, "Channel"));
    GetText(JsonMember(e, "Name"), c.szName);
    GetText(JsonMember(e, "DeviceID"), c.szDeviceID);
    GetText(JsonMember(e, "ControlID"), c.szControlID);
    c.nUniqueChannel = ReadInt(JsonMember(e, "UniqueChannel"));
    const Json::Value& stream = JsonMember(e, "VideoStream");
    if (stream.isString()) c.emStreamType = static_cast<int32_t>(VideoStreamFromName(stream.asCString()));
    const Json::Value& device = JsonMember(e, "DeviceInfo");
    if (!device.isNull()) {
      ParseRemoteDeviceInfo(device, &c.stuRemoteDevice);
      c.bRemoteDevice = 1;
    }
    c.emCameraType = MatrixCameraTypeFromName(ReadText(JsonMember(e, "Type")));
    if (stream.isString()) c.emVideoStream = LogicVideoStreamFromName(stream.asString());
    c.bEnable = ReadBool01(JsonMember(e, "Enable"));
  }
  return true;
}

void CReqMatrixGetCameraUsers::SetRequestInput(uint32_t channelOffset, uint32_t queryCount) {
  nChannelOffset = channelOffset;
  nQueryCount = queryCount;
}

bool CReqMatrixGetCameraUsers::PackParams(Json::Value& root) {
  Json::Value& params = root["params"];
  params["ChannelOffset"] = nChannelOffset;
  params["Count"] = nQueryCount;
  return true;
}

bool CReqMatrixGetCameraUsers::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  lstUsers.clear();
  const Json::Value& users = JsonParams(reply, "Users");
  auto add = [this](const Json::Value& u, int32_t index) {
    NET_MATRIX_CAMERA_USER user{};
    user.nIndex = index;
    if (u.isObject()) {
      GetText(u["Name"], user.szName);
      GetText(u["Password"], user.szPassword);
    }
    lstUsers.push_back(user);
  };
  if (users.isObject()) {
    add(users, 0);
  } else if (users.isArray()) {
    for (Json::ArrayIndex i = 0; i < users.size(); ++i)
      if (!users[i].isNull()) add(users[i], static_cast<int32_t>(i));
  }
  return true;
}

bool CReqMatrixSetCamera::PackParams(Json::Value& root) {
  if (lstCameras.empty()) return false;
  Json::Value& cameras = root["params"]["cameras"];
  Json::ArrayIndex i = 0;
  for (const NET_MATRIX_CAMERA_INFO& c : lstCameras) {
    Json::Value& e = cameras[i++];
    SetText(e["ControlID"], c.szControlID, false);
    SetText(e["Name"], c.szName);
    SetText(e["DeviceID"], c.szDeviceID);
    e["Channel"] = c.nChannel;
    e["UniqueChannel"] = c.nUniqueChannel;
    if (c.bRemoteDevice != 0) PackRemoteDeviceInfo(e["DeviceInfo"], &c.stuRemoteDevice);
    const char* type = MatrixCameraTypeName(c.emCameraType);
    if (type[0] != '\0') e["Type"] = type;
    e["Enable"] = c.bEnable != 0;
    e["VideoStream"] = LogicVideoStreamName(c.emVideoStream);
  }
  return true;
}

bool CReqMatrixSetCamera::ParseParams(Json::Value& reply) { return ResultTrue(reply); }
