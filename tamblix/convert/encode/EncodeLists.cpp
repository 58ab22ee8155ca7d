// "PicInPic", "EncodeEncrypt", "NvrEncrypt" and "StroboscopicLamp": lists of
// windows, keys, recorder pairings and lamps.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/encode/EncodeRecords.h"
#include "convert/frame/RecordFrame.h"
#include "protocol/SplitStreamNames.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::AsUInt;
using frame::Item;
using frame::Size;

namespace {

// ---- PicInPic ----

void FillSmallPic(const Json::Value& e, tagCFG_PICINPIC_SMALLPIC& s) {
  rec::GetText(JsonMember(e, "DeviceID"), s.szDeviceID);
  if (Present(JsonMember(e, "Channel"))) s.nChannel = AsInt(JsonMember(e, "Channel"));
  if (Present(JsonMember(e, "Audio"))) s.bAudio = AsTruth(JsonMember(e, "Audio")) ? 1 : 0;
  ParseRect(JsonMember(e, "Position"), s.nPosition);
}

void FillWindow(const Json::Value& e, tagCFG_PICINPIC_WINDOW& w) {
  if (Present(JsonMember(e, "Enable"))) w.bEnable = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
  if (Present(JsonMember(e, "Channel"))) w.nChannel = AsInt(JsonMember(e, "Channel"));
  rec::GetText(JsonMember(e, "DeviceID"), w.szDeviceID);
  const Json::Value& pics = JsonMember(e, "SmallPic");
  w.nSmallPicNum = static_cast<int32_t>(std::min<int64_t>(Size(pics), std::max(w.nMaxSmallPic, 0)));
  if (pics.isArray() && w.pstuSmallPic != nullptr)
    for (int32_t l = 0; l < w.nSmallPicNum; ++l) FillSmallPic(pics[l], w.pstuSmallPic[l]);
}

bool FillPicInPic(const Json::Value& t, tagCFG_PICINPIC_INFO& r) {
  if (r.nMaxPlan <= 0 || r.pstuPlans == nullptr || !t.isObject()) return false;
  const Json::Value::Members names = t.getMemberNames();
  const size_t n = std::min<size_t>(names.size(), static_cast<size_t>(r.nMaxPlan));
  for (size_t i = 0; i < n; ++i) {
    if (names[i] == "Extend") continue;
    // The plan count grows from what the caller put there; it never passes
    // the array.
    if (r.nPlanNum < 0 || r.nPlanNum >= r.nMaxPlan) break;
    tagCFG_PICINPIC_PLAN& plan = r.pstuPlans[r.nPlanNum++];
    SplitModeFromName(names[i].c_str(), &plan.nSplitMode);
    const Json::Value& windows = t[names[i]];
    plan.nWindowNum = static_cast<int32_t>(std::min<int64_t>(Size(windows), std::max(plan.nMaxWindow, 0)));
    if (plan.pstuWindows != nullptr && windows.isArray())
      for (int32_t k = 0; k < plan.nWindowNum; ++k) FillWindow(windows[k], plan.pstuWindows[k]);
  }
  return true;
}

void WritePicInPic(const tagCFG_PICINPIC_INFO& r, Json::Value& root) {
  if (r.nMaxPlan <= 0 || r.pstuPlans == nullptr) return;
  const uint32_t plans = ClampCount(r.nPlanNum, static_cast<uint32_t>(r.nMaxPlan));
  for (uint32_t i = 0; i < plans; ++i) {
    const tagCFG_PICINPIC_PLAN& plan = r.pstuPlans[i];
    std::string name;
    if (!SplitModeToName(plan.nSplitMode, name) || plan.pstuWindows == nullptr || plan.nMaxWindow <= 0) return;
    Json::Value& member = root[name];
    const uint32_t windows = ClampCount(plan.nWindowNum, static_cast<uint32_t>(plan.nMaxWindow));
    for (uint32_t j = 0; j < windows; ++j) {
      const tagCFG_PICINPIC_WINDOW& w = plan.pstuWindows[j];
      Json::Value& e = member[j];
      e["Enable"] = w.bEnable == 1;
      e["Channel"] = w.nChannel;
      rec::SetText(e["DeviceID"], w.szDeviceID);
      if (w.pstuSmallPic == nullptr || w.nMaxSmallPic <= 0) return;
      const uint32_t pics = ClampCount(w.nSmallPicNum, static_cast<uint32_t>(w.nMaxSmallPic));
      for (uint32_t k = 0; k < pics; ++k) {
        const tagCFG_PICINPIC_SMALLPIC& s = w.pstuSmallPic[k];
        Json::Value& p = e["SmallPic"][k];
        p["Channel"] = s.nChannel;
        rec::SetText(p["DeviceID"], s.szDeviceID);
        p["Audio"] = s.bAudio == 1;
        PackRect(p["Position"], s.nPosition);
      }
    }
  }
}

// ---- EncodeEncrypt ----

const char* const kCipherMode[] = {"ECB", "CBC", "CFB", "OFB"};

void FillEncrypt(const Json::Value& e, tagCFG_ENCODEENCRYPT_ENTRY& x) {
  x.bEncryptEnable = AsTruth(JsonMember(e, "EncryptEnable")) ? 1 : 0;
  x.emType = frame::AsText(JsonMember(e, "Type")) == "AES" ? 0 : 1;
  x.emMode = rec::TextIndex(JsonMember(e, "Mode"), kCipherMode, 4, 4);
  x.nLength = static_cast<uint16_t>(AsUInt(JsonMember(e, "Length")));
  ParseDateTime(JsonMember(e, "Time"), &x.stuTime);
  if (x.emType == 0) GetJsonStringAnsi(JsonMember(e, "Key"), x.szKey, sizeof x.szKey);
}

void WriteEncrypt(const tagCFG_ENCODEENCRYPT_ENTRY& x, Json::Value& e) {
  e["EncryptEnable"] = x.bEncryptEnable != 0;
  e["Type"] = x.emType == 0 ? "AES" : "";
  if (x.emMode >= 0 && x.emMode <= 3) e["Mode"] = kCipherMode[x.emMode];
  e["Length"] = x.nLength;
  tamblix::PackMember(e, "Time", [&](Json::Value& v) { PackDateTime(v, &x.stuTime); });
  rec::SetText(e["Key"], x.szKey);
}

// ---- NvrEncrypt ----

void FillNvrEncrypt(const Json::Value& a, tagCFG_NVRENCRYPT_INFO& r) {
  std::memset(&r, 0, sizeof r);
  r.nEntryNum = static_cast<int32_t>(std::min(Size(a), 4u));
  for (int32_t i = 0; i < r.nEntryNum; ++i) {
    const Json::Value& e = Item(a, i);
    tagCFG_NVRENCRYPT_ENTRY& x = r.stuEntries[i];
    x.bEnable = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
    x.bMatchNvrEnable = AsTruth(JsonMember(e, "MatchNvrEnable")) ? 1 : 0;
    rec::GetText(JsonMember(e, "NvrAddress"), x.szNvrAddress);
    x.nMatchPort = AsInt(JsonMember(e, "MatchPort"));
    x.nTalkPort = AsInt(JsonMember(e, "TalkPort"));
    rec::GetText(JsonMember(e, "DevID"), x.szDevID);
  }
}

Json::Value WriteNvrEncrypt(const tagCFG_NVRENCRYPT_INFO& r) {
  Json::Value a;
  for (uint32_t i = 0; i < ClampCount(r.nEntryNum, 4); ++i) {
    const tagCFG_NVRENCRYPT_ENTRY& x = r.stuEntries[i];
    Json::Value& e = a[i];
    e["Enable"] = x.bEnable != 0;
    e["MatchNvrEnable"] = x.bMatchNvrEnable != 0;
    rec::SetText(e["NvrAddress"], x.szNvrAddress);
    rec::SetText(e["DevID"], x.szDevID);
    e["MatchPort"] = x.nMatchPort;
    e["TalkPort"] = x.nTalkPort;
  }
  return a;
}

// ---- StroboscopicLamp ----

void FillLamp(const Json::Value& e, tagCFG_STROBOSCOPICLAMP_ENTRY& l) {
  std::memset(&l, 0, sizeof l);
  l.byMode = static_cast<uint8_t>(AsInt(JsonMember(e, "Mode")));
  l.byValue = static_cast<uint8_t>(AsInt(JsonMember(e, "Value")));
  l.byPole = static_cast<uint8_t>(AsInt(JsonMember(e, "Pole")));
  l.byPreValue = static_cast<uint8_t>(AsInt(JsonMember(e, "PreValue")));
  l.byDutyCycle = static_cast<uint8_t>(AsInt(JsonMember(e, "DutyCycle")));
  l.byFrequencyMultiple = static_cast<uint8_t>(AsInt(JsonMember(e, "FrequencyMultiple")));
  l.nStroboscopicMode = AsInt(JsonMember(e, "StroboscopicMode"));
  l.nPreTime = AsInt(JsonMember(e, "PreTime"));
  l.nPulseWidth = AsInt(JsonMember(e, "PulseWidth"));
  l.nDelayTime = AsInt(JsonMember(e, "DelayTime"));
  l.nFrequency = AsInt(JsonMember(e, "Frequency"));
  const Json::Value& ports = JsonMember(e, "Port");
  l.nPortNum = std::min(Size(ports), 8u);
  for (uint32_t i = 0; i < l.nPortNum; ++i) l.chPort[i] = static_cast<int8_t>(AsInt(Item(ports, i)));
}

void WriteLamps(const void* record, Json::Value& root) {
  const auto* r = static_cast<const tagCFG_STROBOSCOPICLAMP_INFO*>(record);
  root = Json::Value();
  for (uint32_t i = 0; i < ClampCount(r->nLampNum, 8); ++i) {
    const tagCFG_STROBOSCOPICLAMP_ENTRY& l = r->stuLamps[i];
    Json::Value& e = root[i];
    e["Mode"] = l.byMode;
    e["Value"] = l.byValue;
    e["PreValue"] = l.byPreValue;
    e["Pole"] = l.byPole;
    e["DutyCycle"] = l.byDutyCycle;
    e["FrequencyMultiple"] = l.byFrequencyMultiple;
    e["StroboscopicMode"] = l.nStroboscopicMode;
    e["PreTime"] = l.nPreTime;
    e["PulseWidth"] = l.nPulseWidth;
    e["DelayTime"] = l.nDelayTime;
    e["Frequency"] = l.nFrequency;
    for (uint32_t k = 0; k < ClampCount(l.nPortNum, 8); ++k) e["Port"][k] = l.chPort[k];
  }
}

}  // namespace

int Encode_PicInPic_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t size = sizeof(tagCFG_PICINPIC_INFO);
  Json::Value root;
  if (!rec::ReadRecordReply(in, out, outSize, size, root, rec::Result::True, retLen)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  auto* recs = static_cast<tagCFG_PICINPIC_INFO*>(out);
  if (table.isObject() && FillPicInPic(table, recs[0]) && retLen) *retLen = static_cast<int>(size);
  const Json::Value& extend = JsonMember(table, "Extend");
  const uint32_t n = std::min<uint32_t>(Size(extend), outSize / size - 1);
  for (uint32_t i = 0; i < n; ++i)
    if (FillPicInPic(Item(extend, i), recs[i + 1]) && retLen) *retLen += static_cast<int>(size);
  return 1;
}

int Encode_PicInPic_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  const uint32_t size = sizeof(tagCFG_PICINPIC_INFO);
  if (in == nullptr || out == nullptr || outSize == 0 || inSize < size) return 0;
  const auto* recs = static_cast<const tagCFG_PICINPIC_INFO*>(in);
  Json::Value root;
  WritePicInPic(recs[0], root);
  for (uint32_t i = 0; i + 1 < inSize / size; ++i) {
    Json::Value e;
    WritePicInPic(recs[i + 1], e);
    root["Extend"][i] = e;
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Encode_EncodeEncrypt_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_ENCODEENCRYPT_INFO)) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::Ignored)) return 0;
  auto* r = static_cast<tagCFG_ENCODEENCRYPT_INFO*>(out);
  r->nChannel = AsInt(frame::Params(root, "channel"));
  const Json::Value& table = frame::Params(root, "table");
  if (table.isNull()) return 0;
  if (!table.isArray()) return 1;
  r->nEntryNum = 0;
  if (r->pstuEntries != nullptr)
    while (r->nEntryNum < r->nMaxEntries && r->nEntryNum < table.size() && !table[r->nEntryNum].isNull()) {
      FillEncrypt(table[r->nEntryNum], r->pstuEntries[r->nEntryNum]);
      ++r->nEntryNum;
    }
  if (retLen) *retLen = static_cast<int>(sizeof(tagCFG_ENCODEENCRYPT_INFO));
  return 1;
}

int Encode_EncodeEncrypt_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || outSize == 0 || inSize < sizeof(tagCFG_ENCODEENCRYPT_INFO)) return 0;
  const auto* r = static_cast<const tagCFG_ENCODEENCRYPT_INFO*>(in);
  Json::Value root;
  // Every entry of the caller's array goes out, whatever the count says.
  if (r->nMaxEntries != 0 && r->pstuEntries != nullptr)
    for (uint32_t i = 0; i < r->nMaxEntries; ++i) WriteEncrypt(r->pstuEntries[i], root[i]);
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

int Encode_NvrEncrypt_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t size = sizeof(tagCFG_NVRENCRYPT_INFO);
  if (in == nullptr || out == nullptr || outSize < size) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  auto* recs = static_cast<tagCFG_NVRENCRYPT_INFO*>(out);
  recs[0].nChannel = AsInt(frame::Params(root, "channel"));
  const Json::Value& table = frame::Params(root, "table");
  if (table.isNull()) return 1;
  const Json::Value& first = Item(table, 0);
  if (table.isArray() && first.isArray()) {
    if (table.size() > outSize / size) return 0;
    for (uint32_t i = 0; i < table.size(); ++i) FillNvrEncrypt(table[i], recs[i]);
    if (retLen) *retLen = static_cast<int>(table.size() * size);
  } else if (table.isArray() && first.isObject()) {
    FillNvrEncrypt(table, recs[0]);
    if (retLen) *retLen = static_cast<int>(size);
  } else if (retLen) {
    *retLen = 0;
  }
  return 1;
}

int Encode_NvrEncrypt_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  const uint32_t size = sizeof(tagCFG_NVRENCRYPT_INFO);
  if (in == nullptr || out == nullptr || outSize == 0 || inSize < size) return 0;
  const auto* recs = static_cast<const tagCFG_NVRENCRYPT_INFO*>(in);
  const uint32_t count = inSize / size;
  Json::Value root;
  if (count == 1) {
    if (recs[0].nChannel == -1)
      root[0] = WriteNvrEncrypt(recs[0]);
    else
      root = WriteNvrEncrypt(recs[0]);
  } else {
    for (uint32_t i = 0; i < count; ++i) root[i] = WriteNvrEncrypt(recs[i]);
  }
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

int Encode_StroboscopicLamp_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_STROBOSCOPICLAMP_INFO)) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (table.isNull()) return 1;
  auto* r = static_cast<tagCFG_STROBOSCOPICLAMP_INFO*>(out);
  r->nLampNum = std::min(Size(table), 8u);
  for (uint32_t i = 0; i < r->nLampNum; ++i) FillLamp(Item(table, i), r->stuLamps[i]);
  if (retLen) *retLen = static_cast<int>(sizeof(tagCFG_STROBOSCOPICLAMP_INFO));
  return 1;
}

int Encode_StroboscopicLamp_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_STROBOSCOPICLAMP_INFO);
  p.inputChecked = true;
  p.singleObject = true;
  p.outputKept = true;
  p.lenient = true;
  return rec::PackRecords(in, inSize, out, outSize, p, WriteLamps);
}

namespace {
const ConverterEntry kEntries[] = {
    {"PicInPic", Encode_PicInPic_Parse, Encode_PicInPic_Packet},
    {"EncodeEncrypt", Encode_EncodeEncrypt_Parse, Encode_EncodeEncrypt_Packet},
    {"NvrEncrypt", Encode_NvrEncrypt_Parse, Encode_NvrEncrypt_Packet},
    {"StroboscopicLamp", Encode_StroboscopicLamp_Parse, Encode_StroboscopicLamp_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
