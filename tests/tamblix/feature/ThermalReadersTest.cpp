// Readers and writers of the further radiometry features.
#include <gtest/gtest.h>

#include <memory>

#include "ConverterKit.h"
#include "convert/feature/ThermalReaders.h"

using namespace tamblixtest;

namespace {

const char* const kPresetModes[] = {"", "Default", "Indoor", "Outdoor"};

TEST(ThermalReaders, MasksListsAndPoints) {
  EXPECT_EQ(EnumMaskFromJson(ParseJson(R"(["Default","Outdoor"])"), kPresetModes, kPresetModes + 4), 10);
  EXPECT_EQ(EnumMaskFromJson(ParseJson(R"(["Other"])"), kPresetModes, kPresetModes + 4), 1);
  EXPECT_EQ(EnumMaskFromJson(ParseJson(R"({"a":1})"), kPresetModes, kPresetModes + 4), 0);

  std::string info;
  for (int i = 0; i < 40; ++i) info += std::string(i ? "," : "") + R"({"Type":"Area","RuleId":)" + std::to_string(i) + "}";
  std::unique_ptr<TemperFoundList> found(new TemperFoundList());
  ParseTemperFoundList(ParseJson(R"({"found":40,"info":[)" + info + "]}"), found.get());
  EXPECT_EQ(found->nFound, 40);
  EXPECT_EQ(found->stuItems[31].nRuleId, 31);
  EXPECT_EQ(found->stuItems[0].emMeterType, 3);
  TemperInfoItem item{};
  ParseTemperInfoItem(ParseJson(R"({"Type":"Area","Coordinate":[[1,2],[3]]})"), &item);
  EXPECT_EQ(item.emMeterType, 2);
  EXPECT_EQ(item.stuCoordinates[0].y, 2);
  EXPECT_EQ(item.stuCoordinates[1].x, 0);  // not a pair

  std::string numbers;
  for (int i = 0; i < 41; ++i) numbers += std::string(i ? "," : "") + std::to_string(i);
  TemperAlarmInfo alarm{};
  ParseTemperAlarmInfo(ParseJson(R"({"Coordinate":[)" + numbers + "]}"), &alarm);
  EXPECT_EQ(alarm.nPointNum, 20);
  EXPECT_EQ(alarm.stuPoints[19].y, 39);
  alarm = {};
  ParseTemperAlarmInfo(ParseJson(R"({"Coordinate":[5,6],"Result":"Max","MaxValue":80.5})"), &alarm);
  EXPECT_EQ(alarm.stuCoordinate.x, 5);
  EXPECT_EQ(alarm.nPointNum, 1);
  EXPECT_EQ(alarm.emResult, 2);
  EXPECT_EQ(alarm.dbMaxValue, 80.5);

  RegionTemperInfo region{};
  ParseRegionTemperInfo(ParseJson(R"({"RegionTempInfo":{"TemperatureUnit":"Centigrade","TemperMax":40,"TemperMaxPoint":[70000,2]}})"), &region);
  EXPECT_EQ(region.emTemperatureUnit, 0);
  EXPECT_EQ(region.nTemperMax, 40);
  EXPECT_EQ(region.nTemperMaxPoint[0], 70000 & 0xFFFF);
  ParseRegionTemperInfo(ParseJson(R"({"RegionTempInfo":{}})"), &region);
  EXPECT_EQ(region.emTemperatureUnit, -1);
}

TEST(ThermalReaders, CapsAndWriters) {
  std::unique_ptr<ThermographyCaps> caps(new ThermographyCaps());
  ParseThermographyCaps(ParseJson(R"({"caps":{"PresetModes":["Indoor"],"Brightness":{"Max":100,"Min":0,"Step":1},
      "FFCPeriod":{"MaxN":5}}})"), caps.get());
  EXPECT_EQ(caps->nPresetModeMask, 4);
  EXPECT_EQ(caps->stuBrightness.max, 100.0f);
  EXPECT_EQ(caps->stuFFCPeriod.maxN, 5);

  ThermalPolygonParams polygon{};
  polygon.nPointNum = 12;
  Json::Value v;
  PackThermalPolygon(&polygon, v);
  EXPECT_EQ(v["Polygon"].size(), 8u);
  ParkingLockStateList locks{};
  locks.nCount = 9;
  locks.stuStates[0].emState = 2;
  v = Json::Value();
  PackParkingLockStates(&locks, v);
  EXPECT_EQ(v["StateList"].size(), 6u);
  EXPECT_EQ(v["StateList"][0]["State"], "LockDown");
  ParkingLockStateList back{};
  ParseParkingLockStates(v, &back);
  EXPECT_EQ(back.nCount, 6);
  EXPECT_EQ(back.stuStates[0].emState, 2);
  for (int mode : {0, 5}) {
    ThermalPresetModeParams p{0, 0, mode};
    v = Json::Value();
    PackThermalPresetMode(&p, v);
    EXPECT_EQ(v["mode"], "");
  }
  TemperStatCondition condition{};
  condition.stuStartTime = {2024, 1, 2, 3, 4, 5};
  condition.emMeterType = 3;
  v = Json::Value();
  PackTemperStatCondition(&condition, v);
  EXPECT_EQ(v["condition"]["StartTime"], "2024-01-02 03:04:05");
  EXPECT_EQ(v["condition"]["Type"], "Area");
}

}  // namespace
