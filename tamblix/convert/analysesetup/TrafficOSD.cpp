// Overlay settings of traffic snapshot pictures ("OSD" and "MergeOSD").
#include <strings.h>

#include <string>

#include "Utils/JsonValue.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "protocol/LenientJson.h"

namespace tamblix {
namespace analysesetup {

namespace {

// 1-based index of the text among the names, ignoring case; 0 for none or a non-text.
int32_t EnumIndex(const Json::Value& v, std::initializer_list<const char*> names) {
  if (!v.isString()) return 0;
  std::string text = v.asString();
  int32_t i = 1;
  for (const char* name : names) {
    if (strcasecmp(text.c_str(), name) == 0) return i;
    ++i;
  }
  return 0;
}

void WriteEnum(Json::Value& target, const char* member, int32_t value, const char* first, const char* second) {
  if (value == 1) target[member] = first;
  if (value == 2) target[member] = second;
}

void ParseSortItems(const Json::Value& list, TrafficOSDInfo* info) {
  info->nSortItemCount = static_cast<int32_t>(ClampCount(list.size(), 8));
  for (int32_t i = 0; i < info->nSortItemCount; ++i) {
    OSDSortItemInfo& item = info->stuSortItems[i];
    const Json::Value& elements = JsonMember(list[i], "Element");
    if (!elements.isArray()) continue;
    item.nElementCount = static_cast<int32_t>(ClampCount(elements.size(), 8));
    for (int32_t j = 0; j < item.nElementCount; ++j) {
      OSDSortElementInfo& e = item.stuElements[j];
      const Json::Value& v = elements[j];
      ReadIfPresent(v, "NameType", e.nNameType, LenientInt);
      ReadIfPresent(v, "SeperaterCount", e.nSeperaterCount, LenientInt);
      GetPresentText(JsonMember(v, "Name"), e.szName);
      GetPresentText(JsonMember(v, "Prefix"), e.szPrefix);
      GetPresentText(JsonMember(v, "Postfix"), e.szPostfix);
    }
  }
}

}  // namespace

bool ParseTrafficOSD(const Json::Value& value, TrafficOSDInfo* info) {
  if (info == nullptr) return false;
  const Json::Value& black = JsonMember(value, "OSDBlackRegion");
  if (Present(black)) {
    ReadIfPresent(black, "Height", info->nBlackHeight, LenientInt);
    const Json::Value& position = JsonMember(black, "OSDPosition");
    if (Present(position)) info->emBlackPosition = EnumIndex(position, {"TOP", "BOTTOM"});
  }
  const Json::Value& custom = JsonMember(value, "OSDCustom");
  if (Present(custom)) {
    const Json::Value& general = JsonMember(custom, "General");
    info->nGeneralCount = general.isArray() ? static_cast<int32_t>(ClampCount(general.size(), 8)) : 0;
    for (int32_t i = 0; i < info->nGeneralCount; ++i) info->bGeneral[i] = LenientTruth(general[i]) ? 1 : 0;
  }
  const Json::Value& scheme = JsonMember(value, "OSDAttrScheme");
  if (Present(scheme)) {
    info->emAttrScheme = EnumIndex(scheme, {"Whole", "Every Item"});
    const Json::Value& whole = JsonMember(value, "OSDWholeAttr");
    if (info->emAttrScheme == 1 && Present(whole)) {
      auto truth = [](const Json::Value& v) { return LenientTruth(v) ? 1 : 0; };
      ReadIfPresent(whole, "PositionAsBlackRegion", info->bPositionAsBlackRegion, truth);
      ReadIfPresent(whole, "NewLine", info->bNewLine, truth);
      ReadIfPresent(whole, "LoneVehicle", info->bLoneVehicle, truth);
      const Json::Value& position = JsonMember(whole, "Position");
      if (Present(position)) ParseRect(position, &info->stuPosition);
    }
  }
  const Json::Value& content = JsonMember(value, "OSDContentScheme");
  if (Present(content)) info->emContentScheme = EnumIndex(content, {"Mask", "CustomizeSort"});
  const Json::Value& red = JsonMember(value, "RedLightTimeDisplay");
  if (Present(red)) info->emRedLightTimeDisplay = EnumIndex(red, {"Last", "All"});
  const Json::Value& sort = JsonMember(value, "OSDCustomizeSort");
  if (sort.isArray()) ParseSortItems(sort, info);
  const Json::Value& separator = JsonMember(value, "Seperater");
  if (Present(separator)) info->cSeperater = static_cast<char>(LenientInt(separator) & 0xff);
  GetPresentText(JsonMember(value, "OSDOrder"), info->szOrder);
  return true;
}

bool PackTrafficOSD(const TrafficOSDInfo* info, Json::Value& target) {
  if (info == nullptr) return false;
  target["OSDBlackRegion"]["Height"] = info->nBlackHeight;
  WriteEnum(target["OSDBlackRegion"], "OSDPosition", info->emBlackPosition, "TOP", "BOTTOM");
  WriteEnum(target, "OSDAttrScheme", info->emAttrScheme, "Whole", "Every Item");
  if (info->emAttrScheme == 1) {
    Json::Value& whole = target["OSDWholeAttr"];
    whole["PositionAsBlackRegion"] = info->bPositionAsBlackRegion == 1;
    whole["NewLine"] = info->bNewLine;
    whole["LoneVehicle"] = info->bLoneVehicle;
    PackRect(whole["Position"], &info->stuPosition);
  }
  WriteEnum(target, "OSDContentScheme", info->emContentScheme, "Mask", "CustomizeSort");
  WriteEnum(target, "RedLightTimeDisplay", info->emRedLightTimeDisplay, "Last", "All");
  // Counts are clamped: a record handed in with a wild count never reads past its arrays.
  uint32_t items = ClampCount(info->nSortItemCount, 8);
  for (uint32_t i = 0; i < items; ++i) {
    const OSDSortItemInfo& item = info->stuSortItems[i];
    uint32_t elements = ClampCount(item.nElementCount, 8);
    for (uint32_t j = 0; j < elements; ++j) {
      const OSDSortElementInfo& e = item.stuElements[j];
      Json::Value& out = target["OSDCustomizeSort"][i]["Element"][j];
      out["NameType"] = e.nNameType;
      out["SeperaterCount"] = e.nSeperaterCount;
      PutText(out["Name"], e.szName);
      PutText(out["Prefix"], e.szPrefix);
      PutText(out["Postfix"], e.szPostfix);
    }
  }
  target["Seperater"] = info->cSeperater == 0 ? std::string() : std::string(1, info->cSeperater);
  PutText(target["OSDOrder"], info->szOrder);
  uint32_t general = ClampCount(info->nGeneralCount, 8);
  for (uint32_t i = 0; i < general; ++i) target["OSDCustom"]["General"][i] = info->bGeneral[i] != 0;
  return true;
}

}  // namespace analysesetup
}  // namespace tamblix
