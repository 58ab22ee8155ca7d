// "Building", "BuildingExternal" and "DialRule": how the rooms of a door-phone
// installation are numbered and dialled. Each is one object.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/alarm/FamilyFrame.h"
#include "convert/frame/RecordFrame.h"
#include "convert/videotalk/VideoTalkRecords.h"

using namespace tamblix;
using namespace tamblix::family;
using frame::AsInt;
using frame::AsTruth;
using frame::Has;

namespace {


// Decimal texts read as atoi reads them; a JSON number reads as no text.
int32_t DecimalText(const Json::Value& v) { return std::atoi(frame::AsText(v).c_str()); }
std::string Decimal(int32_t n) { return std::to_string(n); }


// ---- Building ----

void FillBuilding(const Json::Value& e, void* record, const Json::Value&, int) {
  auto& r = *static_cast<tagCFG_BUILDING_INFO*>(record);
  TextIfPresent(e, "IssueNumber", r.szIssueNumber);
  TextIfPresent(e, "SectionNumber", r.szSectionNumber);
  TextIfPresent(e, "BuildingNumber", r.szBuildingNumber);
  TextIfPresent(e, "BuildingUnitNumber", r.szBuildingUnitNumber);
  TextIfPresent(e, "SectionUnitNumber", r.szSectionUnitNumber);
  if (Has(e, "UnitFloorNumber")) r.nUnitFloorNumber = AsInt(JsonMember(e, "UnitFloorNumber"));
  if (Has(e, "FloorPerRoomNumber")) r.nFloorPerRoomNumber = AsInt(JsonMember(e, "FloorPerRoomNumber"));
  if (Has(e, "CreateRoom")) r.bCreateRoom = AsTruth(JsonMember(e, "CreateRoom")) ? 1 : 0;
  if (Has(e, "SystemType")) {
    const int32_t t = AsInt(JsonMember(e, "SystemType"));
    r.emSystemType = (t == 1 || t == 2) ? t : 0;
  }
  r.bEnableSection = AsTruth(JsonMember(e, "EnableSection")) ? 1 : 0;
  r.nBuildingNumBit = AsInt(JsonMember(e, "BuildingNumBit"));
  r.nTotalRoomNumber = AsInt(JsonMember(e, "TotalRoomNumber"));
  GetJsonString(JsonMember(e, "BuildingName"), r.szBuildingName, sizeof r.szBuildingName, true);
}

void WriteBuilding(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_BUILDING_INFO*>(record);
  Text(e["IssueNumber"], r.szIssueNumber);
  Text(e["SectionNumber"], r.szSectionNumber);
  Text(e["BuildingNumber"], r.szBuildingNumber);
  Text(e["BuildingUnitNumber"], r.szBuildingUnitNumber);
  Text(e["SectionUnitNumber"], r.szSectionUnitNumber);
  e["UnitFloorNumber"] = r.nUnitFloorNumber;
  e["FloorPerRoomNumber"] = r.nFloorPerRoomNumber;
  e["CreateRoom"] = r.bCreateRoom != 0;
  if (r.emSystemType == 1 || r.emSystemType == 2) e["SystemType"] = r.emSystemType;
  e["EnableSection"] = r.bEnableSection != 0;
  e["BuildingNumBit"] = r.nBuildingNumBit;
  e["TotalRoomNumber"] = r.nTotalRoomNumber;
  Text(e["BuildingName"], r.szBuildingName);
}

// ---- BuildingExternal ----

void FillBuildingExternal(const Json::Value& e, void* record, const Json::Value&, int) {
  auto& r = *static_cast<tagCFG_BUILDINGEXTERNAL_INFO*>(record);
  if (Has(e, "FloorCount")) r.nFloorCount = DecimalText(JsonMember(e, "FloorCount"));
  if (Has(e, "RoomCount")) r.nRoomCount = DecimalText(JsonMember(e, "RoomCount"));
  const Json::Value& begin = JsonMember(e, "BeginNumber");
  if (begin.isArray()) {
    const unsigned n = std::min(128u, begin.size());
    for (unsigned i = 0; i < n; ++i) GetJsonString(begin[i], r.szBeginNumber[i], 16, true);
    r.nBeginNumberCount = static_cast<int32_t>(n);
  }
  if (Has(e, "TotalBuildingNumber")) r.nTotalBuildingNumber = DecimalText(JsonMember(e, "TotalBuildingNumber"));
  if (Has(e, "BuildingPerUintNumber")) r.nBuildingPerUintNumber = DecimalText(JsonMember(e, "BuildingPerUintNumber"));
}

void WriteBuildingExternal(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_BUILDINGEXTERNAL_INFO*>(record);
  e["FloorCount"] = Decimal(r.nFloorCount);
  e["RoomCount"] = Decimal(r.nRoomCount);
  const uint32_t n = ClampCount(r.nBeginNumberCount, 128);
  for (uint32_t i = 0; i < n; ++i) frame::SetText(e["BeginNumber"][i], r.szBeginNumber[i], 16);
  e["TotalBuildingNumber"] = Decimal(r.nTotalBuildingNumber);
  e["BuildingPerUintNumber"] = Decimal(r.nBuildingPerUintNumber);
}

// ---- DialRule ----

void FillDialRule(const Json::Value& e, void* record, const Json::Value&, int) {
  auto& r = *static_cast<tagCFG_DIALRULE_INFO*>(record);
  if (Has(e, "BuildingModeEnable")) r.bBuildingModeEnable = AsTruth(JsonMember(e, "BuildingModeEnable")) ? 1 : 0;
  if (Has(e, "UnitModeEnable")) r.bUnitModeEnable = AsTruth(JsonMember(e, "UnitModeEnable")) ? 1 : 0;
  if (Has(e, "ExtentionModeEnable")) r.bExtentionModeEnable = AsTruth(JsonMember(e, "ExtentionModeEnable")) ? 1 : 0;
  const Json::Value& sep = JsonMember(e, "Seperator");
  if (!sep.isNull()) r.cSeperator = sep.isString() ? sep.asString().c_str()[0] : '\0';
}

void WriteDialRule(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_DIALRULE_INFO*>(record);
  e["BuildingModeEnable"] = r.bBuildingModeEnable != 0;
  e["UnitModeEnable"] = r.bUnitModeEnable != 0;
  e["ExtentionModeEnable"] = r.bExtentionModeEnable != 0;
  const char sep[2] = {r.cSeperator, '\0'};
  SetJsonString(e["Seperator"], sep, true);
}

}  // namespace

int VideoTalk_Building_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseRecords(in, out, outSize, retLen, OneObject(sizeof(tagCFG_BUILDING_INFO)), FillBuilding);
}
int VideoTalk_Building_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, FirstRecord(sizeof(tagCFG_BUILDING_INFO)), WriteBuilding);
}
int VideoTalk_BuildingExternal_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseRecords(in, out, outSize, retLen, OneObject(sizeof(tagCFG_BUILDINGEXTERNAL_INFO)),
                           FillBuildingExternal);
}
int VideoTalk_BuildingExternal_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, FirstRecord(sizeof(tagCFG_BUILDINGEXTERNAL_INFO)),
                          WriteBuildingExternal);
}
int VideoTalk_DialRule_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseRecords(in, out, outSize, retLen, OneObject(sizeof(tagCFG_DIALRULE_INFO)), FillDialRule);
}
int VideoTalk_DialRule_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, FirstRecord(sizeof(tagCFG_DIALRULE_INFO)), WriteDialRule);
}

namespace {
const ConverterEntry kEntries[] = {
    {"Building", VideoTalk_Building_Parse, VideoTalk_Building_Packet},
    {"BuildingExternal", VideoTalk_BuildingExternal_Parse, VideoTalk_BuildingExternal_Packet},
    {"DialRule", VideoTalk_DialRule_Parse, VideoTalk_DialRule_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
