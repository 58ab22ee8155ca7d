// Body converters of the parking-lot, gas-station and PRMA rules.
#include "Utils/JsonString.h"
#include "convert/analyse/BodyFields.h"
#include "convert/analyse/RuleBodies.h"
#include "convert/analyse/RuleCommon.h"
#include "convert/analyse/RuleRecords.h"
#include "protocol/EventHandler.h"

namespace tamblix {
namespace analyse {

using namespace body;

namespace {

const char* const kParkingDirections[] = {"", "Horizontal", "Vertical"};
const char* const kFlowDirections[] = {"", "LeftToRight", "RightToLeft"};

// ---- parking lot ----

using ParkingLot = ParkingLotStatusDetectionRuleInfo;
const FieldOf<ParkingLot> kParkingLotFields[] = {
    IntField("ReportInterval", &ParkingLot::nReportInterval),
    IntField("ConfirmTime", &ParkingLot::nConfirmTime),
    FlagField("SubscribePicture", &ParkingLot::bSubscribePicture),
};

// Every element counts: one that is not a pair is the point (0, 0).
void ReadSpaceRegion(const Json::Value& v, RegionInfo& region) {
  region.nPointNum = static_cast<int32_t>(Clamp(ElementCount(v), kMaxRegionPoints));
  for (int32_t k = 0; k < region.nPointNum; ++k) {
    region.stuPoints[k].x = LenientInt(JsonItem(JsonItem(v, k), 0));
    region.stuPoints[k].y = LenientInt(JsonItem(JsonItem(v, k), 1));
  }
}

void ReadParkingLot(const Json::Value& c, ParkingLot& r) {
  ReadFields(c, r, kParkingLotFields);
  const Json::Value& groups = JsonMember(c, "ParkingGroup");
  r.nParkingGroupCount = static_cast<int32_t>(Clamp(ElementCount(groups), 100));
  for (int32_t i = 0; i < r.nParkingGroupCount; ++i) {
    const Json::Value& g = JsonItem(groups, i);
    ParkingLotGroupInfo& group = r.stuParkingGroups[i];
    group.emDirection = EnumIndexFromJson(JsonMember(g, "Direction"), kParkingDirections, true);
    const Json::Value& spaces = JsonMember(g, "ParkingArray");
    group.nParkingCount = static_cast<int32_t>(Clamp(ElementCount(spaces), 100));
    for (int32_t j = 0; j < group.nParkingCount; ++j) {
      const Json::Value& e = JsonItem(spaces, j);
      ParkingLotSpaceInfo& space = group.stuParkings[j];
      space.nID = LenientInt(JsonMember(e, "ID"));
      ReadText(JsonMember(e, "Name"), space.szName);
      ReadSpaceRegion(JsonMember(e, "Region"), space.stuRegion);
    }
  }
}
void WriteParkingLot(Json::Value& c, const ParkingLot& r) {
  WriteFields(c, r, kParkingLotFields);
  uint32_t groups = Bound(r.nParkingGroupCount, 100);
  for (uint32_t i = 0; i < groups; ++i) {
    const ParkingLotGroupInfo& group = r.stuParkingGroups[i];
    Json::Value& g = AsArray(c["ParkingGroup"])[i];
    g["Direction"] = EnumTextFromIndex(group.emDirection, kParkingDirections, true);
    uint32_t spaces = Bound(group.nParkingCount, 100);
    for (uint32_t j = 0; j < spaces; ++j) {
      const ParkingLotSpaceInfo& space = group.stuParkings[j];
      Json::Value& e = AsArray(g["ParkingArray"])[j];
      e["ID"] = space.nID;
      WriteText(e["Name"], space.szName);
      PackRegionPoints(space.stuRegion, e, "Region");
    }
  }
}

// ---- gas station ----

void ReadGasStation(const Json::Value& c, GasStationVehicleDetectionRuleInfo& r) {
  const Json::Value& links = JsonMember(c, "LinkGroup");
  if (Present(links)) {
    r.nLinkGroupCount = static_cast<int32_t>(Clamp(ElementCount(links), 20));
    for (int32_t i = 0; i < r.nLinkGroupCount; ++i) {
      const Json::Value& e = JsonItem(links, i);
      GasStationLinkGroupInfo& link = r.stuLinkGroups[i];
      link.bEnable = Flag(e, "Enable");
      ReadText(JsonMember(e, "GroupID"), link.szGroupID);
      ReadText(JsonMember(e, "Color"), link.szColor);
      link.bShowTitle = Flag(e, "ShowTitle");
      link.bShowPlate = Flag(e, "ShowPlate");
      ParseEventHandler(JsonMember(e, "EventHandler"), &link.stuEventHandler);
    }
  }
  const Json::Value& regions = JsonMember(c, "Regions");
  if (Present(regions)) {
    r.nRegionCount = static_cast<int32_t>(Clamp(ElementCount(regions), 4));
    for (int32_t i = 0; i < r.nRegionCount; ++i) {
      const Json::Value& e = JsonItem(regions, i);
      GasStationRegionInfo& region = r.stuRegions[i];
      const Json::Value& points = JsonMember(e, "DetectRegion");
      region.nDetectRegionCount = static_cast<int32_t>(Clamp(ElementCount(points), 4));
      for (int32_t j = 0; j < region.nDetectRegionCount; ++j)
        ParsePoint(JsonItem(points, j), &region.stuDetectRegion[j]);
      region.nMinDuration = UInt(e, "MinDuration");
      ReadText(JsonMember(e, "RegionName"), region.szRegionName);
      const Json::Value& nozzles = JsonMember(e, "GasPumpNozzleInfo");
      region.nNozzleCount = static_cast<int32_t>(Clamp(ElementCount(nozzles), 8));
      for (int32_t j = 0; j < region.nNozzleCount; ++j) {
        const Json::Value& n = JsonItem(nozzles, j);
        region.stuNozzles[j].nNodeNumber = Int(n, "NodeNumber");
        region.stuNozzles[j].nSurfaceNumber = Int(n, "SurfaceNumber");
        ReadText(JsonMember(n, "OilType"), region.stuNozzles[j].szOilType);
      }
    }
  }
  const Json::Value& empty = JsonMember(c, "EmptyPlaceDetect");
  if (Present(empty)) {
    r.bEmptyPlaceEnable = Flag(empty, "Enable");
    r.nEmptyPlaceMinDuration = UInt(empty, "MinDuration");
  }
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
void WriteGasStation(Json::Value& c, const GasStationVehicleDetectionRuleInfo& r) {
  AsObject(c);
  uint32_t links = Bound(r.nLinkGroupCount, 20);
  for (uint32_t i = 0; i < links; ++i) {
    const GasStationLinkGroupInfo& link = r.stuLinkGroups[i];
    Json::Value& e = AsArray(c["LinkGroup"])[i];
    e["Enable"] = link.bEnable != 0;
    WriteText(e["GroupID"], link.szGroupID);
    WriteText(e["Color"], link.szColor);
    e["ShowTitle"] = link.bShowTitle != 0;
    e["ShowPlate"] = link.bShowPlate != 0;
    PackEventHandler(&link.stuEventHandler, e["EventHandler"]);
  }
  uint32_t regions = Bound(r.nRegionCount, 4);
  for (uint32_t i = 0; i < regions; ++i) {
    const GasStationRegionInfo& region = r.stuRegions[i];
    Json::Value& e = AsArray(c["Regions"])[i];
    uint32_t points = Bound(region.nDetectRegionCount, 4);
    for (uint32_t j = 0; j < points; ++j) PackPoint(AsArray(e["DetectRegion"])[j], &region.stuDetectRegion[j]);
    e["MinDuration"] = region.nMinDuration;
    WriteText(e["RegionName"], region.szRegionName);
    uint32_t nozzles = Bound(region.nNozzleCount, 8);
    for (uint32_t j = 0; j < nozzles; ++j) {
      Json::Value& n = AsArray(e["GasPumpNozzleInfo"])[j];
      n["SurfaceNumber"] = region.stuNozzles[j].nSurfaceNumber;
      n["NodeNumber"] = region.stuNozzles[j].nNodeNumber;
      WriteText(n["OilType"], region.stuNozzles[j].szOilType);
    }
  }
  Json::Value& empty = c["EmptyPlaceDetect"];
  empty["Enable"] = r.bEmptyPlaceEnable != 0;
  empty["MinDuration"] = r.nEmptyPlaceMinDuration;
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
}

// ---- PRMA family: optional members marked by a "set" byte ----

void ReadMarked(const Json::Value& v, uint8_t& set, uint32_t& field) {
  if (!Present(v)) return;
  set = 1;
  field = LenientUInt(v);
}
void WriteMarked(Json::Value& parent, const char* key, uint8_t set, uint32_t field) {
  if (set != 0) AsObject(parent)[key] = field;
}

void ReadParkingPrma(const Json::Value& c, ParkingDetectionForPRMARuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  ReadMarked(JsonMember(c, "MinDuration"), r.bMinDurationSet, r.nMinDuration);
  ReadMarked(JsonMember(c, "MaxVehicleNums"), r.bMaxVehicleNumsSet, r.nMaxVehicleNums);
  ReadMarked(JsonMember(c, "AlarmInterval"), r.bAlarmIntervalSet, r.nAlarmInterval);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
void WriteParkingPrma(Json::Value& c, const ParkingDetectionForPRMARuleInfo& r) {
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  WriteMarked(c, "MinDuration", r.bMinDurationSet, r.nMinDuration);
  WriteMarked(c, "MaxVehicleNums", r.bMaxVehicleNumsSet, r.nMaxVehicleNums);
  SizeFilterWhen(r.stuSizeFilter, r.bSizeFilter, 1, c);
  WriteMarked(c, "AlarmInterval", r.bAlarmIntervalSet, r.nAlarmInterval);
}

void ReadJamPrma(const Json::Value& c, TrafficJamForPRMARuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  const Json::Value& line = JsonMember(c, "DetectLine");
  ParsePointListEx(line, Clamp(ElementCount(line), 20), r.stuDetectLine, &r.nDetectLinePointNum);
  ReadMarked(JsonMember(c, "MinVehicleNums"), r.bMinVehicleNumsSet, r.nMinVehicleNums);
  const Json::Value& flow = JsonMember(c, "MaxVehicleFlow");
  const Json::Value& speed = JsonMember(flow, "BySpeed");
  if (Present(speed)) {
    r.bBySpeedSet = 1;
    r.nSpeed = UInt(speed, "Speed");
  }
  const Json::Value& timed = JsonMember(flow, "ByTimeAndNums");
  if (Present(timed)) {
    r.bByTimeAndNumsSet = 1;
    r.nNums = UInt(timed, "Nums");
    r.nTime = UInt(timed, "Time");
  }
  ReadMarked(JsonMember(c, "AlarmInterval"), r.bAlarmIntervalSet, r.nAlarmInterval);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
void WriteJamPrma(Json::Value& c, const TrafficJamForPRMARuleInfo& r) {
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  PackPointList(r.stuDetectLine, Bound(r.nDetectLinePointNum, 20), c["DetectLine"]);
  WriteMarked(c, "MinVehicleNums", r.bMinVehicleNumsSet, r.nMinVehicleNums);
  if (r.bBySpeedSet) c["MaxVehicleFlow"]["BySpeed"]["Speed"] = r.nSpeed;
  if (r.bByTimeAndNumsSet) {
    Json::Value& timed = c["MaxVehicleFlow"]["ByTimeAndNums"];
    timed["Nums"] = r.nNums;
    timed["Time"] = r.nTime;
  }
  WriteMarked(c, "AlarmInterval", r.bAlarmIntervalSet, r.nAlarmInterval);
  SizeFilterWhen(r.stuSizeFilter, r.bSizeFilter, 1, c);
}

void ReadAccidentPrma(const Json::Value& c, TrafficAccidentForPRMARuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  ReadMarked(JsonMember(c, "MinDuration"), r.bMinDurationSet, r.nMinDuration);
  ReadMarked(JsonMember(c, "AlarmInterval"), r.bAlarmIntervalSet, r.nAlarmInterval);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
void WriteAccidentPrma(Json::Value& c, const TrafficAccidentForPRMARuleInfo& r) {
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  WriteMarked(c, "MinDuration", r.bMinDurationSet, r.nMinDuration);
  SizeFilterWhen(r.stuSizeFilter, r.bSizeFilter, 1, c);
  WriteMarked(c, "AlarmInterval", r.bAlarmIntervalSet, r.nAlarmInterval);
}

using FlowPrma = TrafficFlowForPRMARuleInfo;
const FieldOf<FlowPrma> kFlowPrmaFields[] = {
    IntField("Lane", &FlowPrma::nLane),
    IntField("Period", &FlowPrma::nPeriod),
    IntField("MaxVehicleNums", &FlowPrma::nMaxVehicleNums),
};
void ReadFlowPrma(const Json::Value& c, FlowPrma& r) {
  const Json::Value& line = JsonMember(c, "DetectLine");
  int32_t count = 0;  // the two points have no count of their own
  ParsePointList(line, Clamp(ElementCount(line), 2), r.stuDetectLine, &count);
  ReadFields(c, r, kFlowPrmaFields);
  r.emDirection = EnumIndexFromJson(JsonMember(c, "Direction"), kFlowDirections, true);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
void WriteFlowPrma(Json::Value& c, const FlowPrma& r) {
  WriteFields(c, r, kFlowPrmaFields);
  c["DetectLine"] = Line(r.stuDetectLine);
  c["Direction"] = EnumTextFromIndex(r.emDirection, kFlowDirections, true);
  SizeFilterWhen(r.stuSizeFilter, r.bSizeFilter, 0, c);
}

// TruckNotCleanForPRMA and RoadOccupationByForeignObject differ in one key.
template <const char* const* Key>
void ReadTruckPrma(const Json::Value& c, TruckNotCleanForPRMARuleInfo& r) {
  const Json::Value& region = JsonMember(c, "DetectRegion");
  ParsePointList(region, Clamp(ElementCount(region), 20), r.stuDetectRegion, &r.nDetectRegionPointNum);
  r.nCleanTimeOrAlarmInterval = Int(c, *Key);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
template <const char* const* Key>
void WriteTruckPrma(Json::Value& c, const TruckNotCleanForPRMARuleInfo& r) {
  AsObject(c);
  PackPointList(r.stuDetectRegion, Bound(r.nDetectRegionPointNum, 20), c["DetectRegion"]);
  c[*Key] = r.nCleanTimeOrAlarmInterval;
  SizeFilterWhen(r.stuSizeFilter, r.bSizeFilter, 0, c);
}
const char* const kCleanTimeKey = "CleanTime";
const char* const kAlarmIntervalKey = "AlarmInterval";

}  // namespace

TAMBLIX_RULE_BODY(ParkingLotStatusDetection, ParkingLot, ReadParkingLot, WriteParkingLot)
TAMBLIX_RULE_BODY(GasStationVehicleDetection, GasStationVehicleDetectionRuleInfo, ReadGasStation, WriteGasStation)
TAMBLIX_RULE_BODY(ParkingDetectionForPRMA, ParkingDetectionForPRMARuleInfo, ReadParkingPrma, WriteParkingPrma)
TAMBLIX_RULE_BODY(TrafficJamForPRMA, TrafficJamForPRMARuleInfo, ReadJamPrma, WriteJamPrma)
TAMBLIX_RULE_BODY(TrafficAccidentForPRMA, TrafficAccidentForPRMARuleInfo, ReadAccidentPrma, WriteAccidentPrma)
TAMBLIX_RULE_BODY(TrafficFlowForPRMA, FlowPrma, ReadFlowPrma, WriteFlowPrma)
TAMBLIX_RULE_BODY(TruckNotCleanForPRMA, TruckNotCleanForPRMARuleInfo, ReadTruckPrma<&kCleanTimeKey>,
                  WriteTruckPrma<&kCleanTimeKey>)
TAMBLIX_RULE_BODY(RoadOccupationByForeignObject, TruckNotCleanForPRMARuleInfo, ReadTruckPrma<&kAlarmIntervalKey>,
                  WriteTruckPrma<&kAlarmIntervalKey>)

}  // namespace analyse
}  // namespace tamblix
