#include "protocol/catalogue/SplitSource.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "protocol/ParamConvert.h"
#include "protocol/PointArrays.h"
#include "protocol/ReplyError.h"
#include "protocol/SplitStreamNames.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

namespace {

unsigned ArraySize(const Json::Value& v) { return v.isArray() ? v.size() : 0u; }

const char* PushStreamName(int32_t stream) {
  static const char* const names[] = {"Auto", "HIKVISION", "PS", "TS", "SVAC"};
  return stream >= 0 && stream <= 4 ? names[stream] : "";
}
const char* Pick(const char* const* names, int32_t count, int32_t value) {
  return value >= 1 && value <= count ? names[value - 1] : "";
}
int32_t IndexOf(const std::string& text, const char* const* names, int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    if (text == names[i]) return i;
  return -1;
}

void PackCascade(Json::Value& source, const CascadeAuthRecord& auth) {
  if (FieldLength(auth.userName) == 0) return;
  Json::Value& a = source["CascadeAuthenticator"];
  SetText(a["UserName"], auth.userName);
  SetText(a["PassWord"], auth.password);
  SetText(a["SerialNo"], auth.serialNo);
}

void PackSourceRect(Json::Value& source, const int32_t* rect) {
  if (rect[0] == 0 && rect[1] == 0 && rect[2] == 0 && rect[3] == 0) return;
  for (Json::ArrayIndex i = 0; i < 4; ++i) source["SRect"][i] = rect[i];
}

// The URLs of a group below min(count, 8), empty ones skipped.
void PackUrls(Json::Value& list, int32_t count, const char (*urls)[260]) {
  const int32_t n = count < 0 ? 0 : count > 8 ? 8 : count;
  for (int32_t i = 0; i < n; ++i)
    if (FieldLength(urls[i]) != 0) SetText(list[static_cast<Json::ArrayIndex>(i)], urls[i]);
}

const VMember kCascadeMembers[] = {V_CHARS(CascadeAuthRecord, userName), V_CHARS(CascadeAuthRecord, password),
                                   V_CHARS(CascadeAuthRecord, serialNo)};
const VLayout kCascade = VLAYOUT(CascadeAuthRecord, kCascadeMembers);
using R = SplitSourceRecord;
const VMember kSourceMembers[] = {
    V_INT(R, enable), V_CHARS(R, ip), V_CHARS(R, user), V_CHARS(R, pwd), V_INT(R, port), V_INT(R, channel),
    V_INT(R, streamType), V_INT(R, definition), V_INT(R, protocolType), V_CHARS(R, deviceName),
    V_INT(R, videoInputChannels), V_INT(R, audioInputChannels), V_INT(R, serviceType), V_INT(R, pushMode),
    V_CHARS(R, ipEx), V_INT(R, httpPort), V_INT(R, rtspPort), V_CHARS(R, channelName), V_CHARS(R, deviceId),
    V_CHARS(R, deviceClass), V_CHARS(R, deviceType), V_CHARS(R, mainStreamUrl), V_CHARS(R, extraStreamUrl),
    V_NESTED(R, cascadeAuth, kCascade), V_INT(R, hint), V_INT(R, optionalMainUrlCount),
    V_CHARS_ARRAY(R, optionalMainUrls), V_INT(R, optionalExtraUrlCount), V_CHARS_ARRAY(R, optionalExtraUrls),
    V_INT(R, interval), V_CHARS(R, userEx), V_CHARS(R, pwdEx), V_INT(R, pushStream), V_BLOCK(R, sourceRect),
    // the stream encryption, from its level to its key, as one block
    VScalar(offsetof(R, encryptLevel), offsetof(R, serialNo) - offsetof(R, encryptLevel)), V_CHARS(R, serialNo),
    V_CHARS(R, caption), V_INT(R, useLongUrls), V_CHARS(R, mainStreamUrlEx), V_CHARS(R, extraStreamUrlEx)};
const VLayout kSource = VLAYOUT(SplitSourceRecord, kSourceMembers);
const VMember kPrepullMembers[] = {V_INT(PrepullResult, success), V_INT(PrepullResult, errorCode)};
const VLayout kPrepull = VLAYOUT(PrepullResult, kPrepullMembers);
const VMember kPrepullInMembers[] = {VInt(offsetof(PrepullInput, reserved)), VInt(offsetof(PrepullInput, reserved) + 4),
                                     V_INT(PrepullInput, window), V_INT(PrepullInput, count),
                                     V_INT(PrepullInput, sources)};
const VLayout kPrepullIn = VLAYOUT(PrepullInput, kPrepullInMembers);
const VMember kCompositeMembers[] = {V_INT(CompositeOrChannelRecord, channel),
                                     V_INT(CompositeOrChannelRecord, composite)};
const VLayout kComposite = VLAYOUT(CompositeOrChannelRecord, kCompositeMembers);
const VMember kWindowNumberMembers[] = {V_INT(WindowNumberRecord, reserved), V_INT(WindowNumberRecord, window)};
const VLayout kWindowNumber = VLAYOUT(WindowNumberRecord, kWindowNumberMembers);
using WO = WindowOperationRecord;
const VMember kOperationMembers[] = {V_INT(WO, reserved), V_INT(WO, window), V_INT(WO, operation),
                                     V_INT(WO, flag),     V_INT(WO, zDelta), V_BLOCK(WO, point)};
const VLayout kOperation = VLAYOUT(WO, kOperationMembers);
const VMember kBackupMembers[] = {V_INT(BackupSourceList, count), V_INT(BackupSourceList, sources)};
const VLayout kBackup = VLAYOUT(BackupSourceList, kBackupMembers);
const VMember kNoticesMembers[] = {V_INT(WindowSourceNoticeList, count), V_INT(WindowSourceNoticeList, entries)};
const VLayout kNotices = VLAYOUT(WindowSourceNoticeList, kNoticesMembers);

}  // namespace

void SizedCopyCascadeAuth(const CascadeAuthRecord* s, CascadeAuthRecord* d) { VersionedCopy(kCascade, s, d); }
void SizedCopySplitSource(const SplitSourceRecord* s, SplitSourceRecord* d) { VersionedCopy(kSource, s, d); }
void SizedCopyPrepullResult(const PrepullResult* s, PrepullResult* d) { VersionedCopy(kPrepull, s, d); }
void SizedCopyPrepullInput(const PrepullInput* s, PrepullInput* d) { VersionedCopy(kPrepullIn, s, d); }
void SizedCopyCompositeOrChannel(const CompositeOrChannelRecord* s, CompositeOrChannelRecord* d) {
  VersionedCopy(kComposite, s, d);
}
void SizedCopyWindowNumber(const WindowNumberRecord* s, WindowNumberRecord* d) { VersionedCopy(kWindowNumber, s, d); }
void SizedCopyWindowOperation(const WindowOperationRecord* s, WindowOperationRecord* d) {
  VersionedCopy(kOperation, s, d);
}
void SizedCopyBackupSourceList(const BackupSourceList* s, BackupSourceList* d) { VersionedCopy(kBackup, s, d); }
void SizedCopyWindowSourceNoticeList(const WindowSourceNoticeList* s, WindowSourceNoticeList* d) {
  VersionedCopy(kNotices, s, d);
}

void SplitSourceInfo::Clear() {
  remoteDevice.ReleaseRemoteDeviceInfo();
  std::memset(static_cast<void*>(this), 0, sizeof *this);
}

void PackSplitSource(Json::Value& source, const SplitSourceRecord* r) {
  if (r == nullptr) {
    source = Json::Value();
    return;
  }
  if (r->pushMode == 1) {
    source["Enable"] = r->enable != 0;
    source["ConnectingMethod"] = r->serviceType == 1 ? "UDP-Push" : "TCP-Push";
    if (r->serviceType <= 1 && r->pushStream >= 0 && r->pushStream <= 4) source["PushStream"] = PushStreamName(r->pushStream);
    return;
  }
  if (FieldLength(r->deviceId) != 0) {
    source["Enable"] = r->enable != 0;
    SetText(source["Device"], r->deviceId);
    source["VideoChannel"] = r->channel;
    source["VideoStream"] = StreamTypeName(r->streamType);
    source["Interval"] = r->interval;
    PackCascade(source, r->cascadeAuth);
    PackSourceRect(source, r->sourceRect);
    return;
  }
  const std::string address = FieldLength(r->ipEx) != 0 ? Field(r->ipEx) : Field(r->ip);
  if (address.empty()) {
    source = Json::Value();
    return;
  }
  PackSourceRect(source, r->sourceRect);
  source["Device"] = Json::Value();
  source["Enable"] = r->enable != 0;
  source["VideoChannel"] = r->channel;
  source["VideoStream"] = StreamTypeName(r->streamType);
  source["Interval"] = r->interval;
  Json::Value& d = source["DeviceInfo"];
  if (r->definition > 0) d["Definition"] = DefinitionName(r->definition);
  d["ProtocolType"] = ProtocolTypeName(r->protocolType);
  d["Address"] = address;
  d["Port"] = r->port;
  SetText(d["SerialNo"], r->serialNo);
  if (FieldLength(r->userEx) != 0)
    SetText(d["UserName"], r->userEx);
  else
    SetText(d["UserName"], r->user);
  if (FieldLength(r->pwdEx) != 0)
    SetText(d["Password"], r->pwdEx);
  else
    SetText(d["Password"], r->pwd);
  if (FieldLength(r->deviceName) != 0)
    SetText(d["Name"], r->deviceName);
  else
    SetText(d["Name"], r->ip);
  d["VideoInputChannels"] = r->videoInputChannels;
  d["AudioInputChannels"] = r->audioInputChannels;
  d["Enable"] = true;
  if (r->httpPort != 0) d["HttpPort"] = static_cast<uint32_t>(r->httpPort);
  if (r->rtspPort != 0) d["RtspPort"] = static_cast<uint32_t>(r->rtspPort);
  if (FieldLength(r->deviceClass) != 0) SetText(d["DeviceClass"], r->deviceClass);
  if (FieldLength(r->deviceType) != 0) SetText(d["DeviceType"], r->deviceType);
  if (r->channel >= 0) {
    Json::Value& in = d["VideoInputs"][static_cast<Json::ArrayIndex>(r->channel)];
    in["ServiceType"] = ServiceTypeName(r->serviceType);
    if (r->useLongUrls != 0) {
      SetText(in["MainStreamUrl"], r->mainStreamUrlEx);
      SetText(in["ExtraStreamUrl"], r->extraStreamUrlEx);
    } else {
      SetText(in["MainStreamUrl"], r->mainStreamUrl);
      SetText(in["ExtraStreamUrl"], r->extraStreamUrl);
    }
    SetText(in["Name"], r->channelName);
    SetText(in["Caption"], r->caption);
    static const char* const levels[] = {"None", "IFrame256", "IFrameWhole", "IAXFrame"};
    static const char* const algorithms[] = {"AES", "DES", "3DES"};
    static const char* const exchanges[] = {"Mikey", "PSK", "PK", "DH"};
    Json::Value& e = in["Encrypt"];
    e["Level"] = Pick(levels, 4, r->encryptLevel);
    e["Algorithm"] = Pick(algorithms, 3, r->encryptAlgorithm);
    e["Exchange"] = Pick(exchanges, 4, r->keyExchange);
    SetText(e["PSK"], r->psk);
    e["Unvarnished"] = r->unvarnished;
    PackUrls(in["OptionalMainUrls"], r->optionalMainUrlCount, r->optionalMainUrls);
    PackUrls(in["OptionalExtraUrls"], r->optionalExtraUrlCount, r->optionalExtraUrls);
    if (in["OptionalMainUrls"].isNull()) in.removeMember("OptionalMainUrls");
    if (in["OptionalExtraUrls"].isNull()) in.removeMember("OptionalExtraUrls");
  }
  PackCascade(source, r->cascadeAuth);
  d["Hint"] = HintName(r->hint);
}

bool ParseSplitSource(const Json::Value& s, SplitSourceInfo* info) {
  if (info == nullptr || s.isNull()) return false;
  const Json::Value& device = JsonMember(s, "Device");
  const Json::Value& deviceInfo = JsonMember(s, "DeviceInfo");
  info->hasDevice = Has(device) || Has(deviceInfo) ? 1 : 0;
  info->enable = ReadBool01(JsonMember(s, "Enable"));
  info->mapChannel = ReadInt(JsonMember(s, "MapChannel"));
  info->videoChannel = ReadInt(JsonMember(s, "VideoChannel"));
  info->audioChannel = ReadInt(JsonMember(s, "AudioChannel"));
  info->remoteChannel = ReadInt(JsonMember(s, "RemoteChannel"));
  int stream = 0;
  if (StreamTypeFromName(ReadText(JsonMember(s, "VideoStream")).c_str(), &stream)) info->videoStream = stream;
  if (StreamTypeFromName(ReadText(JsonMember(s, "AudioStream")).c_str(), &stream)) info->audioStream = stream;
  if (s.isObject() && s.isMember("UniqueChannel")) info->uniqueChannel = ReadInt(JsonMember(s, "UniqueChannel"));
  char id[128] = {};
  if (Has(device)) {
    GetText(device, id);
    const std::string text = id;
    if (text.empty() || text == "Local") {
      info->sourceKind = 0;
    } else if (text == "Unique") {
      info->sourceKind = 2;
    } else {
      info->sourceKind = 1;
      if (text != "Remote") CopyText(info->deviceId, id);
    }
  }
  if (Has(deviceInfo)) {
    info->sourceKind = 1;
    info->hasRemoteDevice = 1;
    ParseRemoteDeviceInfo(deviceInfo, &info->remoteDevice);
    CopyText(info->remoteDevice.szID, id);
  }
  const Json::Value& auth = JsonMember(s, "CascadeAuthenticator");
  if (s.isObject() && s.isMember("CascadeAuthenticator")) {
    info->cascadeAuth.dwSize = sizeof info->cascadeAuth;
    GetText(JsonMember(auth, "UserName"), info->cascadeAuth.userName);
    GetText(JsonMember(auth, "PassWord"), info->cascadeAuth.password);
    GetText(JsonMember(auth, "SerialNo"), info->cascadeAuth.serialNo);
  }
  const Json::Value& method = JsonMember(s, "ConnectingMethod");
  if (Has(method)) {
    static const char* const methods[] = {"Pull", "TCP-Push", "UDP-Push"};
    const int32_t m = IndexOf(ReadText(method), methods, 3);
    if (m >= 0) info->connectingMethod = m;
  }
  if ((info->connectingMethod == 1 || info->connectingMethod == 2) && Has(JsonMember(s, "PushStream"))) {
    static const char* const streams[] = {"Auto", "HIKVISION", "PS", "TS", "SVAC"};
    const int32_t p = IndexOf(ReadText(JsonMember(s, "PushStream")), streams, 5);
    if (p >= 0) info->pushStream = p;
  }
  if (IsInteger(JsonMember(s, "Interval"))) info->interval = ReadInt(JsonMember(s, "Interval"));
  const Json::Value& rect = JsonMember(s, "SRect");
  if (Has(rect))
    for (unsigned i = 0; i < 4; ++i) info->sourceRect[i] = ReadInt(JsonItem(rect, i));
  return true;
}

void ReleaseWindowSourceNotices(WindowSourceNoticeList* list) {
  if (list == nullptr) return;
  delete[] list->entries;
  list->entries = nullptr;
  list->count = 0;
}

bool PackCompositeOrChannel(const CompositeOrChannelRecord* r, Json::Value& params) {
  if (r->composite != nullptr) {
    SetJsonString(params["composite"], r->composite, true);
    params["channel"] = Json::Value();
  } else {
    params["composite"] = Json::Value();
    params["channel"] = r->channel;
  }
  return true;
}

bool PackWindowNumber(const WindowNumberRecord* r, Json::Value& params) {
  params["window"] = r->window;
  return true;
}

bool PackWindowOperation(const WindowOperationRecord* r, Json::Value& params) {
  params["window"] = r->window;
  Json::Value& info = params["info"];
  info["Operation"] = r->operation;
  info["Flag"] = r->flag;
  info["ZDelta"] = r->zDelta;
  const Point16 point{r->point[0], r->point[1]};
  PackPoint16(info["Point"], &point);
  return true;
}

// ---- window manager ----

void CReqAttachWindowSource::SetRequestInfo(const ReqPublicParam* h, uint32_t channel, const char* cid) {
  SetInfo(h, channel, cid);
}

bool CReqAttachWindowSource::PackParams(Json::Value& root) {
  Select(root);
  root["params"]["window"] = window;
  root["params"]["proc"] = session;
  return true;
}

void CReqSetBackupSources::SetRequestInfo(const ReqPublicParam* h, const BackupSourceList* r) {
  SetHeader(h);
  if (r != nullptr) list = *r;
}

bool CReqSetBackupSources::PackParams(Json::Value& root) {
  if (list.sources != nullptr)
    for (int32_t i = 0; i < list.count; ++i)
      PackSplitSource(root["params"]["source"][static_cast<Json::ArrayIndex>(i)], &list.sources[i]);
  return true;
}

bool CReqSetBackupSources::ParseParams(Json::Value& reply) { return ResultTrue(reply); }

bool CReqNotifyWindowSource::ParseParams(Json::Value& reply) {
  const Json::Value& m = JsonMember(reply, "method");
  if (!m.isString() || m.asString() != method) return false;
  notices.dwSize = sizeof notices;
  const Json::Value& list = JsonParams(reply, "list");
  if (!list.isArray()) return false;
  unsigned count = 0;
  if (window == -1)
    count = list.size();
  else if (window >= 0)
    count = 1;
  if (window >= -1) {
    ReleaseWindowSourceNotices(&notices);
    if (count != 0) notices.entries = new (std::nothrow) WindowSourceNotice[count]();
    if (notices.entries == nullptr) return count == 0;
    notices.count = static_cast<int32_t>(count);
  } else {
    // Another filter allocates nothing: what is held stays, with no entries.
    if (notices.entries == nullptr) return false;
    notices.count = 0;
    return true;
  }
  const unsigned n = count < list.size() ? count : list.size();
  for (unsigned i = 0; i < n; ++i) {
    const Json::Value& e = list[i];
    WindowSourceNotice& entry = notices.entries[i];
    if (window >= 0) {
      entry.window = window;
      if (ReadInt(JsonMember(e, "window")) != window) break;
    }
    entry.window = ReadInt(JsonMember(e, "window"));
    const Json::Value& info = JsonMember(e, "info");
    entry.cameraChannel = ReadInt(JsonMember(info, "CameraChannel"));
    const std::string mode = ReadText(JsonMember(info, "Mode"));
    entry.mode = mode == "Display" ? 0 : mode == "Replay" ? 1 : 2;
    const std::string start = ReadText(JsonMember(info, "StartTime")).substr(0, 127);
    DateTime& t = entry.startTime;
    std::sscanf(start.c_str(), "%04d-%02d-%02d %02d:%02d:%02d", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                &t.second);
  }
  return true;
}

// ---- split sources ----

void CReqSplitGetSource::SetRequestInfo(const ReqPublicParam* h, int32_t w, uint32_t channel, const char* cid) {
  SetIds(h);
  window = w;
  selector.Set(channel, cid);
}

char* CReqSplitGetSource::Serialize(int* length) {
  Json::Value root =
      SplitEnvelope("split.getSource", session, id, object, selector.channel, selector.compositeID);
  root["params"]["window"] = window;
  return NewRequestText(root, length);
}

int CReqSplitGetSource::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  source.Clear();
  source.uniqueChannel = -1;
  if (!ResultTrue(root)) return ErrorCodeFromReply(root);
  ParseSplitSource(JsonParams(root, "source"), &source);
  return 0;
}

void CReqSplitSetSource::SetRequestInfo(const ReqPublicParam* h, int32_t w, const SplitSourceRecord* r, int32_t n,
                                        int32_t ch, const char* cid) {
  SetIds(h);
  window = w;
  records = r;
  count = n;
  channel = ch;
  CopyCompositeID(compositeID, cid);
}

char* CReqSplitSetSource::Serialize(int* length) {
  Json::Value root = SplitEnvelope("split.setSource", session, id, object, static_cast<uint32_t>(channel),
                                   compositeID, true);
  root["params"]["window"] = window;
  if (records != nullptr) {
    if (window >= 0)
      PackSplitSource(root["params"]["source"], &records[0]);
    else
      for (int32_t i = 0; i < count; ++i)
        PackSplitSource(root["params"]["source"][static_cast<Json::ArrayIndex>(i)], &records[i]);
  }
  return NewRequestText(root, length);
}

int CReqSplitSetSource::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  ReadSplitReply(text, root, &code, &result);
  return code;
}

void CReqSplitGetSources::SetRequestInfo(const ReqPublicParam* h, uint32_t channel, const char* cid) {
  SetIds(h);
  selector.Set(channel, cid);
}

char* CReqSplitGetSources::Serialize(int* length) {
  Json::Value root =
      SplitEnvelope("split.getSources", session, id, object, selector.channel, selector.compositeID);
  if (object != 0) root["params"] = Json::Value();
  return NewRequestText(root, length);
}

int CReqSplitGetSources::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  sources.clear();
  if (!ResultTrue(root)) return ErrorCodeFromReply(root);
  const Json::Value& list = JsonParams(root, "sources");
  for (unsigned i = 0; i < ArraySize(list); ++i) {
    std::unique_ptr<SplitSourceInfo> info(new (std::nothrow) SplitSourceInfo());
    if (!info) {
      sources.clear();
      return static_cast<int>(TAMBLIX_ERROR_DATA);
    }
    ParseSplitSource(list[i], info.get());
    sources.push_back(std::move(info));
  }
  return 0;
}

void CReqSplitSaveSources::SetRequestInfo(uint32_t s, uint32_t i, uint32_t o, uint32_t channel, const char* cid) {
  session = s;
  id = i;
  object = o;
  selector.Set(channel, cid);
}

char* CReqSplitSaveSources::Serialize(int* length) {
  Json::Value root =
      SplitEnvelope("split.saveSources", session, id, object, selector.channel, selector.compositeID);
  if (object != 0) root["params"] = Json::Value();
  return NewRequestText(root, length);
}

int CReqSplitSaveSources::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  ReadSplitReply(text, root, &code, &result);
  return code;
}

void CReqSplitGetWinSource::SetRequestInfo(const ReqPublicParam* h, int32_t w, int32_t ch, const char* cid) {
  SetHeader(h);
  window = w;
  channel = ch;
  CopyCompositeID(compositeID, cid);
}

bool CReqSplitGetWinSource::PackParams(Json::Value& root) {
  WriteSelector(root, object, static_cast<uint32_t>(channel), compositeID, true);
  root["params"]["window"] = window;
  return true;
}

bool CReqSplitGetWinSource::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  windows.clear();
  const Json::Value& v = JsonParams(reply, "source");
  auto readList = [](const Json::Value& entries, std::list<std::unique_ptr<SplitSourceInfo>>& into) {
    for (unsigned i = 0; i < ArraySize(entries); ++i) {
      std::unique_ptr<SplitSourceInfo> info(new (std::nothrow) SplitSourceInfo());
      if (!info) return false;
      ParseSplitSource(entries[i], info.get());
      into.push_back(std::move(info));
    }
    return true;
  };
  if (window < 0) {
    for (unsigned w = 0; w < ArraySize(v); ++w) {
      std::list<std::unique_ptr<SplitSourceInfo>> list;
      if (!readList(v[w], list)) return false;
      windows.push_back(std::move(list));
    }
  } else {
    std::list<std::unique_ptr<SplitSourceInfo>> list;
    if (!readList(v, list)) return false;
    windows.push_back(std::move(list));
  }
  return true;
}

void CReqSplitSetWinSource::SetRequestInfo(const ReqPublicParam* h, int32_t w, const SplitSourceRecord* r,
                                           int32_t n, int32_t ch, const char* cid) {
  SetHeader(h);
  window = w;
  records = r;
  count = n;
  channel = ch;
  CopyCompositeID(compositeID, cid);
}

bool CReqSplitSetWinSource::PackParams(Json::Value& root) {
  if (window < 0 || records == nullptr || count < 1) return false;
  WriteSelector(root, object, static_cast<uint32_t>(channel), compositeID, true);
  root["params"]["window"] = window;
  for (int32_t i = 0; i < count; ++i)
    PackSplitSource(root["params"]["source"][static_cast<Json::ArrayIndex>(i)], &records[i]);
  return true;
}

void CReqSplitSetMulitWindowSource::SetRequestInfo(const ReqPublicParam* h, const MultiWindowSourceRecord* r) {
  SetHeader(h);
  if (r != nullptr) multi = *r;
}

bool CReqSplitSetMulitWindowSource::PackParams(Json::Value& root) {
  if (multi.windows == nullptr || multi.sources == nullptr || multi.count < 1) return false;
  char cid[64] = {};
  CopyText(cid, multi.compositeID);
  WriteSelector(root, object, static_cast<uint32_t>(multi.channel), cid, true);
  Json::Value& p = root["params"];
  if (multi.modeFlag != 0) {
    p["mode"] = SplitModeName(multi.mode);
    p["group"] = multi.group;
  }
  for (int32_t i = 0; i < multi.count; ++i) {
    p["window"][static_cast<Json::ArrayIndex>(i)] = multi.windows[i];
    PackSplitSource(p["source"][static_cast<Json::ArrayIndex>(i)], &multi.sources[i]);
  }
  return true;
}

void CReqSplitSetPrepullSrc::SetRequestInfo(const ReqPublicParam* h, const PrepullInput* in, uint32_t channel,
                                            const char* cid) {
  SetHeader(h);
  if (in != nullptr) {
    reserved[0] = in->reserved[0];
    reserved[1] = in->reserved[1];
    window = in->window;
    count = in->count;
    sources = in->sources;
  }
  selector.Set(channel, cid);
}

bool CReqSplitSetPrepullSrc::PackParams(Json::Value& root) {
  WriteSelector(root, object, selector.channel, selector.compositeID);
  root["params"]["window"] = window;
  if (sources == nullptr) return true;
  std::unique_ptr<SplitSourceRecord> local(new (std::nothrow) SplitSourceRecord);
  if (!local) return false;
  for (int32_t i = 0; i < count; ++i) {
    std::memset(local.get(), 0, sizeof *local);
    local->dwSize = sizeof *local;
    local->cascadeAuth.dwSize = sizeof local->cascadeAuth;
    SizedCopySplitSource(&sources[i], local.get());
    PackSplitSource(root["params"]["source"][static_cast<Json::ArrayIndex>(i)], local.get());
  }
  return true;
}

bool CReqSplitSetPrepullSrc::ParseParams(Json::Value& reply) {
  results.clear();
  const bool ok = ResultTrue(reply);
  const Json::Value& info = JsonParams(reply, "info");
  if (info.isNull()) return ok;
  const Json::Value& s = JsonMember(info, "success");
  const Json::Value& f = JsonMember(info, "fail");
  const Json::Value& c = JsonMember(info, "code");
  const unsigned total = ArraySize(s) + ArraySize(f);
  results.assign(total, PrepullResult{});
  for (unsigned i = 0; i < ArraySize(s); ++i) {
    const uint32_t at = ReadUInt(s[i]);
    if (at < total) results[at] = PrepullResult{sizeof(PrepullResult), 1, 0};
  }
  for (unsigned i = 0; i < ArraySize(f); ++i) {
    const uint32_t at = ReadUInt(f[i]);
    if (at >= total) continue;
    int32_t code = -1;
    if (!ErrorCodeLookup(ReadInt(JsonItem(c, i)), &code)) code = -1;
    results[at] = PrepullResult{sizeof(PrepullResult), 0, code};
  }
  return ok;
}

bool CReqSplitSetPrepullSrc::CopyOutParam(PrepullResultList* out) const {
  if (out == nullptr) return false;
  out->dwSize = sizeof *out;
  const size_t capacity = out->count > 0 ? static_cast<size_t>(out->count) : 0;
  const size_t n = capacity < results.size() ? capacity : results.size();
  out->count = static_cast<int32_t>(out->results != nullptr ? n : 0);
  if (out->results == nullptr) return true;
  const uint32_t stride = out->results[0].dwSize;
  if (stride < sizeof(uint32_t)) {
    out->count = 0;
    return true;
  }
  auto* base = reinterpret_cast<unsigned char*>(out->results);
  for (size_t i = 0; i < n; ++i)
    SizedCopyPrepullResult(&results[i], reinterpret_cast<PrepullResult*>(base + i * stride));
  return true;
}
