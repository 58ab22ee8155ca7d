// "AIOAppConfig", "RTSP", "STP", "LowRateWPAN.getCaps", "Email" and "Mobile".
#include <algorithm>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/network/ServiceRecords.h"

using namespace tamblix;
using frame::AsBool01;
using frame::AsInt;
using frame::AsUInt;
using rec::GetText;
using rec::SetText;

namespace {

// Member reads that leave the field alone when the member is absent or null.
template <typename T, typename F>
void IfPresent(const Json::Value& obj, const char* name, T& field, F read) {
  const Json::Value& v = JsonMember(obj, name);
  if (!v.isNull()) field = static_cast<T>(read(v));
}
int32_t Int(const Json::Value& v) { return AsInt(v); }
int32_t Bool01(const Json::Value& v) { return AsBool01(v); }

template <size_t N>
void TextIfPresent(const Json::Value& obj, const char* name, char (&field)[N]) {
  const Json::Value& v = JsonMember(obj, name);
  if (!v.isNull()) GetText(v, field);
}

// ---- "AIOAppConfig" ----

void FillAio(const Json::Value& t, void* r, const Json::Value&, int) {
  TextIfPresent(t, "Address", static_cast<tagCFG_AIOAPPCONFIG_INFO*>(r)->szAddress);
}
void WriteAio(const void* r, Json::Value& e) {
  SetText(e["Address"], static_cast<const tagCFG_AIOAPPCONFIG_INFO*>(r)->szAddress);
}

// ---- "RTSP" ----

void ReadRtsp(const Json::Value& t, tagCFG_RTSP_INFO& r) {
  IfPresent(t, "Enable", r.bEnable, Bool01);
  IfPresent(t, "Port", r.nPort, Int);
  const Json::Value& rtp = JsonMember(t, "RTP");
  IfPresent(rtp, "StartPort", r.nRtpStartPort, Int);
  IfPresent(rtp, "EndPort", r.nRtpEndPort, Int);
  const Json::Value& http = JsonMember(t, "RtspOverHttp");
  IfPresent(http, "Enable", r.bHttpEnable, Bool01);
  IfPresent(http, "Port", r.nHttpPort, Int);
}

// ---- "STP" ----

void FillStp(const Json::Value& t, void* r, const Json::Value&, int) {
  IfPresent(t, "Enable", static_cast<tagCFG_STP_INFO*>(r)->bEnable, Bool01);
}
void WriteStp(const void* r, Json::Value& e) { e["Enable"] = static_cast<const tagCFG_STP_INFO*>(r)->bEnable != 0; }

// ---- "LowRateWPAN.getCaps" ----

bool FillLowRateCaps(const Json::Value& caps, void* out, const Json::Value&) {
  auto* r = static_cast<tagCFG_LOWRATEWPANGETCAPS_INFO*>(out);
  IfPresent(caps, "MaxPageSize", r->nMaxPageSize, AsUInt);
  IfPresent(caps, "433GatewayCount", r->n433GatewayCount, AsUInt);
  return true;
}

// ---- "Email" ----

void FillEmail(const Json::Value& t, void* out, const Json::Value&, int) {
  auto* r = static_cast<tagCFG_EMAIL_INFO*>(out);
  IfPresent(t, "Enable", r->bEnable, Bool01);
  IfPresent(t, "SslEnable", r->bSslEnable, Bool01);
  IfPresent(t, "TlsEnable", r->bTlsEnable, Bool01);
  IfPresent(t, "Anonymous", r->bAnonymous, Bool01);
  IfPresent(t, "OnlyAttachment", r->bOnlyAttachment, Bool01);
  IfPresent(t, "AttachEnable", r->bAttachEnable, Bool01);
  IfPresent(t, "Authentication", r->bAuthentication, Bool01);
  IfPresent(t, "Port", r->nPort, Int);
  IfPresent(t, "SendInterv", r->nSendInterv, Int);
  TextIfPresent(t, "Address", r->szAddress);
  TextIfPresent(t, "SendAddress", r->szSendAddress);
  TextIfPresent(t, "Title", r->szTitle);
  TextIfPresent(t, "UserName", r->szUserName);
  TextIfPresent(t, "Password", r->szPassword);
  const Json::Value& receivers = JsonMember(t, "Receivers");
  if (receivers.isArray()) {
    const uint32_t n = ClampCount(receivers.size(), EMAIL_MAX_RECEIVERS);
    r->nRetReciversNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) GetText(receivers[i], r->szReceivers[i]);
  }
  const Json::Value& health = JsonMember(t, "HealthReport");
  if (!health.isNull()) {
    r->abHealthReport = 1;
    IfPresent(health, "Enable", r->bHealthReportEnable, Bool01);
    IfPresent(health, "Interval", r->nHealthReportInterval, Int);
  }
}

void WriteEmail(const void* in, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_EMAIL_INFO*>(in);
  e["Enable"] = r->bEnable == 1;
  e["SslEnable"] = r->bSslEnable == 1;
  e["TlsEnable"] = r->bTlsEnable == 1;
  e["Anonymous"] = r->bAnonymous == 1;
  e["OnlyAttachment"] = r->bOnlyAttachment == 1;
  e["AttachEnable"] = r->bAttachEnable == 1;
  e["Authentication"] = r->bAuthentication != 0;
  SetText(e["Address"], r->szAddress);
  SetText(e["UserName"], r->szUserName);
  SetText(e["Password"], r->szPassword);
  SetText(e["SendAddress"], r->szSendAddress);
  SetText(e["Title"], r->szTitle);
  e["Port"] = r->nPort;
  e["SendInterv"] = r->nSendInterv;
  const uint32_t n = ClampCount(r->nRetReciversNum, EMAIL_MAX_RECEIVERS);
  for (uint32_t i = 0; i < n; ++i) SetText(e["Receivers"][i], r->szReceivers[i]);
  if (r->abHealthReport != 0) {
    e["HealthReport"]["Enable"] = r->bHealthReportEnable == 1;
    e["HealthReport"]["Interval"] = r->nHealthReportInterval;
  }
}

// ---- "Mobile" ----

// The member's text cut to `limit` bytes, as the device's names are short.
int CutTextIndex(const Json::Value& v, size_t limit, const char* const* names, int count) {
  char text[64] = {};
  GetText(v, text);
  text[limit] = '\0';
  for (int i = 0; i < count; ++i)
    if (std::strcmp(text, names[i]) == 0) return i + 1;
  return 0;
}
const char* const kSendTypes[] = {"SMS", "MMS"};
const char* const kActivationModes[] = {"Normal", "AllTime"};
const char* const kRules[] = {"Once", "All"};

template <size_t N, size_t W>
void ReadTextList(const Json::Value& v, char (&list)[N][W], int32_t& count) {
  if (!v.isArray()) return;
  const uint32_t n = ClampCount(v.size(), N);
  count = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) GetText(v[i], list[i]);
}
// The texts as they stand (the device takes these numbers unconverted).
template <size_t N, size_t W>
Json::Value RawTextList(const char (&list)[N][W], int32_t count) {
  Json::Value a(Json::arrayValue);
  const uint32_t n = ClampCount(count, N);
  for (uint32_t i = 0; i < n; ++i) a.append(FieldText(list[i]));
  return a;
}
Json::Value NameOrNull(int32_t index, const char* const* names, int count) {
  return index >= 1 && index <= count ? Json::Value(names[index - 1]) : Json::Value();
}

void FillMobile(const Json::Value& t, void* out, const Json::Value&, int) {
  if (t.isNull()) return;
  auto* r = static_cast<tagCFG_MOBILE_INFO*>(out);
  const Json::Value& send = JsonMember(t, "EventMessageSending");
  if (!send.isNull()) {
    IfPresent(send, "Enable", r->bSendEnable, Bool01);
    IfPresent(send, "Type", r->emSendType, [](const Json::Value& v) { return CutTextIndex(v, 7, kSendTypes, 2); });
    TextIfPresent(send, "Title", r->szTitle);
    ReadTextList(JsonMember(send, "Receivers"), r->szReceivers, r->nReceiverNum);
  }
  const Json::Value& dial = JsonMember(t, "DialInActivation");
  if (!dial.isNull()) {
    IfPresent(dial, "Enable", r->bActivationEnable, Bool01);
    IfPresent(dial, "ActivationMode", r->emActivationMode,
              [](const Json::Value& v) { return CutTextIndex(v, 31, kActivationModes, 2); });
    IfPresent(dial, "Rule", r->emRule, [](const Json::Value& v) { return CutTextIndex(v, 31, kRules, 2); });
    ReadTextList(JsonMember(dial, "Callers"), r->szCallers, r->nCallerNum);
  }
}

void WriteMobile(const void* in, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_MOBILE_INFO*>(in);
  Json::Value& send = e["EventMessageSending"];
  send["Enable"] = r->bSendEnable != 0;
  send["Type"] = NameOrNull(r->emSendType, kSendTypes, 2);
  SetText(send["Title"], r->szTitle);
  send["Receivers"] = RawTextList(r->szReceivers, r->nReceiverNum);
  Json::Value& dial = e["DialInActivation"];
  dial["Enable"] = r->bActivationEnable != 0;
  dial["ActivationMode"] = NameOrNull(r->emActivationMode, kActivationModes, 2);
  dial["Rule"] = NameOrNull(r->emRule, kRules, 2);
  dial["Callers"] = RawTextList(r->szCallers, r->nCallerNum);
}

}  // namespace

int Network_AIOAppConfig_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  p.size = sizeof(tagCFG_AIOAPPCONFIG_INFO);
  p.nonEmptyText = true;
  p.clear = rec::Clear::Buffer;
  p.single = true;
  return rec::ParseRecords(in, out, outSize, retLen, p, FillAio);
}
int Network_AIOAppConfig_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_AIOAPPCONFIG_INFO);
  p.anyInput = true;
  p.outputKept = true;
  p.singleObject = true;
  return rec::PackRecords(in, inSize, out, outSize, p, WriteAio);
}

int Network_RTSP_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_RTSP_INFO)) return 0;
  tagCFG_RTSP_INFO local{};
  local.dwSize = sizeof local;
  Json::Value root;
  const bool ok = frame::ReadReply(in, root);
  if (ok) ReadRtsp(frame::Params(root, "table"), local);
  // The caller's own dwSize stays; the fields behind it are written either way.
  std::memcpy(static_cast<unsigned char*>(out) + 4, reinterpret_cast<unsigned char*>(&local) + 4, sizeof local - 4);
  if (!ok) return 0;
  if (retLen) *retLen = sizeof local;
  return 1;
}
int Network_RTSP_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < sizeof(tagCFG_RTSP_INFO)) return 0;
  tagCFG_RTSP_INFO caller;
  std::memcpy(&caller, in, sizeof caller);
  tagCFG_RTSP_INFO r{};
  // Fields the caller's version of the record lacks pack as 0.
  const uint32_t reach = std::min<uint32_t>(caller.dwSize, sizeof caller);
  for (uint32_t off = 4; off + 4 <= reach; off += 4)
    std::memcpy(reinterpret_cast<unsigned char*>(&r) + off, reinterpret_cast<const unsigned char*>(&caller) + off, 4);
  Json::Value root(Json::objectValue);
  root["Enable"] = r.bEnable != 0;
  root["Port"] = r.nPort;
  root["RTP"]["StartPort"] = r.nRtpStartPort;
  root["RTP"]["EndPort"] = r.nRtpEndPort;
  root["RtspOverHttp"]["Enable"] = r.bHttpEnable != 0;
  root["RtspOverHttp"]["Port"] = r.nHttpPort;
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

int Network_STP_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  p.size = sizeof(tagCFG_STP_INFO);
  p.nonEmptyText = true;
  p.single = true;
  return rec::ParseRecords(in, out, outSize, retLen, p, FillStp);
}
int Network_STP_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_STP_INFO);
  p.inputChecked = true;
  p.singleObject = true;
  return rec::PackRecords(in, inSize, out, outSize, p, WriteStp);
}

int Network_LowRateWPAN_getCaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::OneRecordParse p;
  p.size = sizeof(tagCFG_LOWRATEWPANGETCAPS_INFO);
  p.nonEmptyText = true;
  return rec::ParseOneRecord(in, out, outSize, retLen, p, FillLowRateCaps);
}

int Network_Email_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  p.size = sizeof(tagCFG_EMAIL_INFO);
  p.nonEmptyText = true;
  p.clear = rec::Clear::Buffer;
  p.single = true;
  return rec::ParseRecords(in, out, outSize, retLen, p, FillEmail);
}
int Network_Email_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_EMAIL_INFO);
  p.inputChecked = true;
  p.outputKept = true;
  p.singleObject = true;
  return rec::PackRecords(in, inSize, out, outSize, p, WriteEmail);
}

int Network_Mobile_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  p.size = sizeof(tagCFG_MOBILE_INFO);
  p.nonEmptyText = true;
  p.single = true;
  return rec::ParseRecords(in, out, outSize, retLen, p, FillMobile);
}
int Network_Mobile_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_MOBILE_INFO);
  p.inputChecked = true;
  p.singleObject = true;
  return rec::PackRecords(in, inSize, out, outSize, p, WriteMobile);
}

namespace {
const ConverterEntry kEntries[] = {
    {"AIOAppConfig", Network_AIOAppConfig_Parse, Network_AIOAppConfig_Packet},
    {"RTSP", Network_RTSP_Parse, Network_RTSP_Packet},
    {"STP", Network_STP_Parse, Network_STP_Packet},
    {"LowRateWPAN.getCaps", Network_LowRateWPAN_getCaps_Parse, nullptr},
    {"Email", Network_Email_Parse, Network_Email_Packet},
    {"Mobile", Network_Mobile_Parse, Network_Mobile_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
