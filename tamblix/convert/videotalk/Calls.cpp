// "ZDOCall", "ZDSCallInfo", "VTNoAnswerForward", "DevList" and
// "ShortcutCall": how calls between door-phone devices are numbered and routed.
#include <algorithm>
#include <cstring>

#include "Utils/JsonString.h"
#include "convert/frame/ConfigTable.h"
#include "convert/ConverterRegistry.h"
#include "convert/TableShapes.h"
#include "convert/alarm/FamilyFrame.h"
#include "convert/frame/RecordFrame.h"
#include "convert/videotalk/VideoTalkRecords.h"
#include "protocol/TimeSchedule.h"

using namespace tamblix;
using namespace tamblix::family;
using frame::AsInt;
using frame::AsTruth;
using frame::Has;

namespace {

void TruthIfPresent(const Json::Value& e, const char* key, int32_t& field) {
  if (Has(e, key)) field = Truth(JsonMember(e, key));
}


// ---- ZDOCall ----

void FillZdoCall(const Json::Value& e, void* record, const Json::Value&, int) {
  auto& r = *static_cast<tagCFG_ZDOCALL_INFO*>(record);
  TruthIfPresent(e, "AreaEnable", r.bAreaEnable);
  TextIfPresent(e, "AreaNumber", r.szAreaNumber);
  TruthIfPresent(e, "MiddleNumberCallEnable", r.bMiddleNumberCallEnable);
  TextIfPresent(e, "ZDHMiddleNumberPrefix", r.szZDHMiddleNumberPrefix);
  TextIfPresent(e, "ZDHLongNumberPrefix", r.szZDHLongNumberPrefix);
  TextIfPresent(e, "ZDOShortNumber", r.szZDOShortNumber);
  TextIfPresent(e, "ZDOMiddleNumberPrefix", r.szZDOMiddleNumberPrefix);
  TextIfPresent(e, "ZDOLongNumbrPrefix", r.szZDOLongNumbrPrefix);
  TextIfPresent(e, "ZDSLongNumber", r.szZDSLongNumber);
  TextIfPresent(e, "VillaCallZDHNum", r.szVillaCallZDHNum);
}

void WriteZdoCall(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_ZDOCALL_INFO*>(record);
  e["AreaEnable"] = r.bAreaEnable != 0;
  Text(e["AreaNumber"], r.szAreaNumber);
  e["MiddleNumberCallEnable"] = r.bMiddleNumberCallEnable != 0;
  Text(e["ZDHMiddleNumberPrefix"], r.szZDHMiddleNumberPrefix);
  Text(e["ZDHLongNumberPrefix"], r.szZDHLongNumberPrefix);
  Text(e["ZDOShortNumber"], r.szZDOShortNumber);
  Text(e["ZDOMiddleNumberPrefix"], r.szZDOMiddleNumberPrefix);
  Text(e["ZDOLongNumbrPrefix"], r.szZDOLongNumbrPrefix);
  Text(e["ZDSLongNumber"], r.szZDSLongNumber);
  Text(e["VillaCallZDHNum"], r.szVillaCallZDHNum);
}

// ---- VTNoAnswerForward ----

constexpr unsigned kGroups = 32;
constexpr unsigned kForwards = 8;

void FillForward(const Json::Value& e, void* record, const Json::Value&, int) {
  auto& r = *static_cast<tagCFG_VTNOANSWERFORWARD_INFO*>(record);
  TruthIfPresent(e, "Enable", r.bEnable);
  const Json::Value& groups = JsonMember(e, "Groups");
  if (!groups.isArray()) return;
  r.nGroupsCount = static_cast<int32_t>(std::min<unsigned>(groups.size(), INT32_MAX));
  for (unsigned i = 0; i < groups.size() && i < kGroups; ++i) {
    const Json::Value& g = groups[i];
    if (g.isNull()) continue;
    tagCFG_NOANSWERFORWARD_GROUP& out = r.stuGroups[i];
    TextIfPresent(g, "RoomNumber", out.szRoomNumber);
    const Json::Value& numbers = JsonMember(g, "ForwardNumbers");
    if (!numbers.isArray()) continue;
    out.nForwardNumbersCount = static_cast<int32_t>(std::min(kForwards, numbers.size()));
    for (int32_t j = 0; j < out.nForwardNumbersCount; ++j)
      GetJsonString(numbers[j], out.szForwardNumbers[j], 64, true);
  }
}

void WriteForward(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_VTNOANSWERFORWARD_INFO*>(record);
  e["Enable"] = r.bEnable != 0;
  const uint32_t n = ClampCount(r.nGroupsCount, kGroups);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_NOANSWERFORWARD_GROUP& g = r.stuGroups[i];
    Json::Value& out = e["Groups"][i];
    Text(out["RoomNumber"], g.szRoomNumber);
    const uint32_t m = ClampCount(g.nForwardNumbersCount, kForwards);
    for (uint32_t j = 0; j < m; ++j) frame::SetText(out["ForwardNumbers"][j], g.szForwardNumbers[j], 64);
  }
}

// ---- DevList ----

void ReadDevice(const Json::Value& e, tagCFG_DEVLIST_ENTRY& d) {
  GetJsonString(JsonMember(e, "DevType"), d.szDevType, sizeof d.szDevType, true);
  GetJsonString(JsonMember(e, "DevName"), d.szDevName, sizeof d.szDevName, true);
  GetJsonString(JsonMember(e, "IP"), d.szIP, sizeof d.szIP, true);
  d.nPort = AsInt(JsonMember(e, "Port"));
  GetJsonString(JsonMember(e, "UserName"), d.szUserName, sizeof d.szUserName, true);
  GetJsonString(JsonMember(e, "PassWord"), d.szPassWord, sizeof d.szPassWord, true);
  GetJsonString(JsonMember(e, "DevID"), d.szDevID, sizeof d.szDevID, true);
  GetJsonString(JsonMember(e, "ParentID"), d.szParentID, sizeof d.szParentID, true);
}

// ---- ShortcutCall ----

const char* const kPlaces[] = {"", "Supermarket", "Restaurant", "Hospital", "Manager", "Custom", "Fruitstore"};
constexpr int kPlaceCount = 7;

bool ParseShortcutCallList(const Json::Value& table, tagCFG_SHORTCUTCALL_INFO* r) {
  if (r->pShortcutCallInfo == nullptr) return false;
  const uint32_t n = std::min<uint32_t>(ClampCount(r->nMaxNum, UINT32_MAX), frame::Size(table));
  r->nRetNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = frame::Item(table, i);
    tagCFG_SHORTCUTCALL_ENTRY& out = r->pShortcutCallInfo[i];
    GetJsonString(JsonMember(e, "CallNumber"), out.szCallNumber, sizeof out.szCallNumber, true);
    const int k = frame::IndexOfText(frame::AsText(JsonMember(e, "PositionType")), kPlaces, kPlaceCount, false);
    out.emPositionType = k < 0 ? 0 : k;
  }
  return true;
}

bool PackShortcutCallList(const tagCFG_SHORTCUTCALL_INFO* r, Json::Value& value) {
  if (r->pShortcutCallInfo == nullptr || r->nRetNum > r->nMaxNum) return false;
  const uint32_t n = ClampCount(r->nRetNum, ClampCount(r->nMaxNum, UINT32_MAX));
  value = Json::Value(Json::arrayValue);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_SHORTCUTCALL_ENTRY& in = r->pShortcutCallInfo[i];
    Json::Value& e = value[i];
    Text(e["CallNumber"], in.szCallNumber);
    const int t = in.emPositionType;
    e["PositionType"] = (t >= 1 && t < kPlaceCount) ? kPlaces[t] : "";
  }
  return true;
}

const TableConfig kShortcutCall =
    MakeTableConfig("ShortcutCall", TAMBLIX_PARSE_ADAPTER(tagCFG_SHORTCUTCALL_INFO, ParseShortcutCallList),
                    TAMBLIX_PACK_ADAPTER(tagCFG_SHORTCUTCALL_INFO, PackShortcutCallList));
static_assert(sizeof(tagCFG_SHORTCUTCALL_INFO) == 8 + sizeof(void*) * 2, "shortcut list size in the table shapes");

}  // namespace

int VideoTalk_ZDOCall_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseRecords(in, out, outSize, retLen, OneObject(sizeof(tagCFG_ZDOCALL_INFO)), FillZdoCall);
}
int VideoTalk_ZDOCall_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, FirstRecord(sizeof(tagCFG_ZDOCALL_INFO)), WriteZdoCall);
}

int VideoTalk_ZDSCallInfo_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  Json::Value root;
  if (!rec::ReadRecordReply(in, out, outSize, sizeof(TimeSectionRecord), root)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (frame::NullTableAnswered(table, retLen)) return 1;
  ParseTimeSection(JsonMember(table, "CalledEnable"), static_cast<TimeSectionRecord*>(out));
  if (retLen) *retLen = sizeof(TimeSectionRecord);
  return 1;
}

int VideoTalk_ZDSCallInfo_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(TimeSectionRecord);
  p.inputChecked = true;  // shorter than a record: refused, never sent as "null"
  p.outputKept = true;
  p.singleObject = true;
  return rec::PackRecords(in, inSize, out, outSize, p, [](const void* record, Json::Value& e) {
    PackTimeSection(e["CalledEnable"], static_cast<const TimeSectionRecord*>(record));
  });
}

int VideoTalk_VTNoAnswerForward_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseRecords(in, out, outSize, retLen, OneObject(sizeof(tagCFG_VTNOANSWERFORWARD_INFO)), FillForward);
}
int VideoTalk_VTNoAnswerForward_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, FirstRecord(sizeof(tagCFG_VTNOANSWERFORWARD_INFO)),
                          WriteForward);
}

int VideoTalk_DevList_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || *in == '\0' || out == nullptr || outSize < sizeof(tagCFG_DEVLIST_INFO)) return 0;
  auto* list = static_cast<tagCFG_DEVLIST_INFO*>(out);
  if (list->pstuDevList == nullptr || list->nMaxCount == 0) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (frame::NullTableAnswered(table, retLen)) return 1;
  if (table.isArray()) {
    list->nRetCount = static_cast<int32_t>(std::min<unsigned>(table.size(), INT32_MAX));
    const uint32_t n = std::min<uint32_t>(list->nMaxCount, table.size());
    for (uint32_t i = 0; i < n; ++i) ReadDevice(table[i], list->pstuDevList[i]);
  } else if (table.isObject()) {
    ReadDevice(table, list->pstuDevList[0]);
    list->nRetCount = 1;
  } else {
    return 1;
  }
  if (retLen) *retLen = sizeof(tagCFG_DEVLIST_INFO);
  return 1;
}

int VideoTalk_DevList_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // The descriptor itself must be there before its pointer is followed.
  if (in == nullptr || inSize < sizeof(tagCFG_DEVLIST_INFO) || out == nullptr || outSize == 0) return 0;
  const auto* list = static_cast<const tagCFG_DEVLIST_INFO*>(in);
  if (list->pstuDevList == nullptr || list->nMaxCount == 0) return 0;
  Json::Value root(Json::arrayValue);
  for (uint32_t i = 0; i < list->nMaxCount; ++i) {
    const tagCFG_DEVLIST_ENTRY& d = list->pstuDevList[i];
    Json::Value& e = root[i];
    Text(e["DevType"], d.szDevType);
    Text(e["DevName"], d.szDevName);
    Text(e["IP"], d.szIP);
    e["Port"] = d.nPort;
    Text(e["UserName"], d.szUserName);
    Text(e["PassWord"], d.szPassWord);
    Text(e["DevID"], d.szDevID);
    Text(e["ParentID"], d.szParentID);
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"ZDOCall", VideoTalk_ZDOCall_Parse, VideoTalk_ZDOCall_Packet},
    {"ZDSCallInfo", VideoTalk_ZDSCallInfo_Parse, VideoTalk_ZDSCallInfo_Packet},
    {"VTNoAnswerForward", VideoTalk_VTNoAnswerForward_Parse, VideoTalk_VTNoAnswerForward_Packet},
    // The configuration's other spelling, as some devices and callers name it.
    {"ZDNoAnswerForward", VideoTalk_VTNoAnswerForward_Parse, VideoTalk_VTNoAnswerForward_Packet},
    {"DevList", VideoTalk_DevList_Parse, VideoTalk_DevList_Packet},
    {"ShortcutCall", nullptr, nullptr, &kShortcutCall},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
