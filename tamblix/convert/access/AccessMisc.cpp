// "AccessWorkMode", "AccessControlTextDisplay", "SmartHomeSceneList",
// "AccessOEMSettings" and the "RecordFinder.getCaps" reply.
#include <algorithm>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/access/AccessRecords.h"
#include "convert/frame/RecordFrame.h"
#include "protocol/EnumText.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsUInt;
using frame::Has;

namespace {

const char* const kWorkModes[] = {"", "Normal", "Clean", "Decoration", "Unused", "Outstanding"};
const char* const kGuardAreas[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"};
const char* const kGuardTypes[] = {"", "1", "2"};

template <size_t N>
void Text(Json::Value& target, const char (&field)[N]) {
  frame::SetText(target, field, N);
}

int32_t ReadWorkMode(const Json::Value& e) { return EnumIndexFromJson(JsonMember(e, "Mode"), kWorkModes, true); }
Json::Value WorkMode(int32_t mode) {
  Json::Value e(Json::objectValue);
  e["Mode"] = EnumTextFromIndex(mode, kWorkModes, true);
  return e;
}

// The text may take the whole buffer, its last byte then giving way to the terminator.
int WriteLenient(const Json::Value& root, char* out, uint32_t outSize) {
  return rec::WriteReply(root, out, outSize, true, true) ? 1 : 0;
}

}  // namespace

int Access_AccessWorkMode_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  Json::Value root;
  if (!rec::ReadRecordReply(in, out, outSize, sizeof(int32_t), root)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (table.isNull()) return 0;
  auto* modes = static_cast<int32_t*>(out);
  if (table.isArray()) {
    const uint32_t n = std::min<uint32_t>(outSize / sizeof(int32_t), table.size());
    for (uint32_t i = 0; i < n; ++i) modes[i] = ReadWorkMode(table[i]);
    if (retLen) *retLen = static_cast<int>(n * sizeof(int32_t));
  } else {
    modes[0] = ReadWorkMode(table);
    if (retLen) *retLen = sizeof(int32_t);
  }
  return 1;
}

int Access_AccessWorkMode_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // Fewer bytes than one mode hold nothing to write.
  if (in == nullptr || inSize < sizeof(int32_t) || out == nullptr || outSize == 0) return 0;
  const auto* modes = static_cast<const int32_t*>(in);
  Json::Value root;
  if (inSize < 2 * sizeof(int32_t)) {
    root = WorkMode(modes[0]);
  } else {
    for (uint32_t i = 0; i < inSize / sizeof(int32_t); ++i) root[i] = WorkMode(modes[i]);
  }
  // A text that does not fit leaves the caller's buffer as it was.
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Access_AccessControlTextDisplay_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  Json::Value root;
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_ACCESSCONTROLTEXTDISPLAY_INFO)) return 0;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  auto& r = *static_cast<tagCFG_ACCESSCONTROLTEXTDISPLAY_INFO*>(out);
  const Json::Value& t = frame::Params(root, "table");
  if (Has(t, "OpenSucceed")) GetJsonString(JsonMember(t, "OpenSucceed"), r.szOpenSucceed, sizeof r.szOpenSucceed, true);
  if (Has(t, "OpenFailed")) GetJsonString(JsonMember(t, "OpenFailed"), r.szOpenFailed, sizeof r.szOpenFailed, true);
  if (retLen) *retLen = sizeof r;
  return 1;
}

int Access_AccessControlTextDisplay_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // The record is read whole, so the input must hold it.
  rec::RecordPack p;
  p.size = sizeof(tagCFG_ACCESSCONTROLTEXTDISPLAY_INFO);
  p.inputChecked = true;
  p.singleObject = true;
  p.outputKept = true;
  return rec::PackRecords(in, inSize, out, outSize, p, [](const void* record, Json::Value& e) {
    const auto& r = *static_cast<const tagCFG_ACCESSCONTROLTEXTDISPLAY_INFO*>(record);
    Text(e["OpenSucceed"], r.szOpenSucceed);
    Text(e["OpenFailed"], r.szOpenFailed);
  });
}

int Access_SmartHomeSceneList_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  p.size = sizeof(tagCFG_SMARTHOMESCENE_INFO);
  p.otherTypesAsRecord = true;
  return rec::ParseRecords(in, out, outSize, retLen, p, [](const Json::Value& e, void* record, const Json::Value&, int) {
    auto& r = *static_cast<tagCFG_SMARTHOMESCENE_INFO*>(record);
    if (Has(e, "SceneID")) GetJsonString(JsonMember(e, "SceneID"), r.szSceneID, sizeof r.szSceneID, true);
    if (Has(e, "Name")) GetJsonString(JsonMember(e, "Name"), r.szName, sizeof r.szName, true);
  });
}

int Access_SmartHomeSceneList_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || inSize == 0 || out == nullptr || outSize == 0) return 0;
  const auto* scenes = static_cast<const tagCFG_SMARTHOMESCENE_INFO*>(in);
  Json::Value root;
  const uint32_t n = inSize / sizeof(tagCFG_SMARTHOMESCENE_INFO);
  if (n > 0) root = Json::Value(Json::arrayValue);
  for (uint32_t i = 0; i < n; ++i) {
    Text(root[i]["SceneID"], scenes[i].szSceneID);
    Text(root[i]["Name"], scenes[i].szName);
  }
  return WriteLenient(root, out, outSize);
}

int Access_AccessOEMSettings_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  Json::Value root;
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_ACCESSOEMSETTINGS_INFO)) return 0;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& t = frame::Params(root, "table");
  if (t.isNull()) return 0;
  auto& r = *static_cast<tagCFG_ACCESSOEMSETTINGS_INFO*>(out);
  r.nSuiteNumber = AsUInt(JsonMember(t, "SuiteNumber"));
  GetJsonString(JsonMember(t, "Corporation"), r.szCorporation, sizeof r.szCorporation, true);
  const Json::Value& oem = JsonMember(t, "OEMData");
  GetJsonString(JsonMember(oem, "zoneno"), r.szZoneNo, 6, true);
  GetJsonString(JsonMember(oem, "brno"), r.szBrNo, 6, true);
  r.emGuardArea = EnumIndexFromJson(JsonMember(oem, "eGuardArea"), kGuardAreas, true);
  r.emGuardType = EnumIndexFromJson(JsonMember(oem, "eGuardType"), kGuardTypes, true);
  GetJsonString(JsonMember(oem, "corpId"), r.szCorpId, 11, true);
  GetJsonString(JsonMember(oem, "deviceType"), r.szDeviceType, 6, true);
  GetJsonString(JsonMember(oem, "lstModTime"), r.szLstModTime, 20, true);
  GetJsonString(JsonMember(oem, "lstModUser"), r.szLstModUser, 11, true);
  r.nGoldService = AsInt(JsonMember(oem, "goldService"));
  if (retLen) *retLen = sizeof r;
  return 1;
}

int Access_AccessOEMSettings_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || inSize < sizeof(tagCFG_ACCESSOEMSETTINGS_INFO) || out == nullptr || outSize == 0) return 0;
  const auto& r = *static_cast<const tagCFG_ACCESSOEMSETTINGS_INFO*>(in);
  Json::Value e;
  e["SuiteNumber"] = r.nSuiteNumber;
  Text(e["Corporation"], r.szCorporation);
  Json::Value& oem = e["OEMData"];
  frame::SetText(oem["zoneno"], r.szZoneNo, 6);
  frame::SetText(oem["brno"], r.szBrNo, 6);
  oem["eGuardArea"] = EnumTextFromIndex(r.emGuardArea, kGuardAreas, true);
  oem["eGuardType"] = EnumTextFromIndex(r.emGuardType, kGuardTypes, true);
  frame::SetText(oem["corpId"], r.szCorpId, 11);
  frame::SetText(oem["deviceType"], r.szDeviceType, 6);
  frame::SetText(oem["lstModTime"], r.szLstModTime, 20);
  frame::SetText(oem["lstModUser"], r.szLstModUser, 11);
  if (r.nGoldService != -1) oem["goldService"] = r.nGoldService;
  return WriteLenient(e, out, outSize);
}

int Access_RecordFinder_getCaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  Json::Value root;
  if (in == nullptr || out == nullptr || outSize < sizeof(int32_t)) return 0;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& size = JsonMember(frame::Params(root, "caps"), "MaxPageSize");
  if (!size.isNull()) *static_cast<int32_t*>(out) = AsInt(size);
  if (retLen) *retLen = sizeof(int32_t);
  return 1;
}

namespace {
const ConverterEntry kEntries[] = {
    {"AccessWorkMode", Access_AccessWorkMode_Parse, Access_AccessWorkMode_Packet},
    {"AccessControlTextDisplay", Access_AccessControlTextDisplay_Parse, Access_AccessControlTextDisplay_Packet},
    {"SmartHomeSceneList", Access_SmartHomeSceneList_Parse, Access_SmartHomeSceneList_Packet},
    {"AccessOEMSettings", Access_AccessOEMSettings_Parse, Access_AccessOEMSettings_Packet},
    {"RecordFinder.getCaps", Access_RecordFinder_getCaps_Parse, nullptr},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
