// "TrafficSnapshot" and "TrafficSnapshotNew": detectors and their schemes,
// masks, dates, both record forms of the list and the handlers' failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SetupTestKit.h"

using namespace tamblix::analysesetup;
using namespace tamblixtest;
using setuptest::FirstDifference;
using setuptest::Zeroed;

namespace {

const char kSnapshot[] = R"({
  "DeviceAddress":"Ring road 3","VideoTitleMask":7,"RedLightMargin":12,"LongVehicleLengthLevel":12.5,
  "LargeVehicleLengthLevel":[4.5,6],"MediumVehicleLengthLevel":[3,4.5],"SmallVehicleLengthLevel":[1,2.5],
  "MotoVehicleLengthLevel":1.5,
  "BreakingSnapTimes":{"Normal":1,"RunRedLight":3,"U-Turn":2,"DriverSmoking":4,"PassNotInOrder":1,
                       "PedestrianRunRedLight":5},
  "Radar":{"Angle":25,"DetectBreaking":3000000000,"Level":2,"WentOutValue":-4},
  "Detector":[
    {"Enable":true,"DetectBreaking":5,"CarScheme":4,"SigScheme":1,
     "CoilConfig":[{"DelayFlashID":1,"FlashSerialNum":2,"RedDirection":3,"TriggerMode":4,"FlashSerialNum2":5,
                    "FlashSerialNum3":6}],
     "RoadwayNumber":1,"RoadwayDirection":2,"CustomParkNo":"P-17","SpeedCorrection":1.25,
     "Direction":["Obverse","Reverse"],"DrivingDirection1":["Approach","North gate","South gate"],
     "CoilsMap":[{"PhyCoilID":1,"LogicCoilID":2},{"PhyCoilID":3,"LogicCoilID":4}],
     "YellowSpeedLimit":[30,40],"SmallCarSpeedLimit":[20,80],"BigCarSpeedLimit":[20,60],"CoilsDistance":[5,6,7],
     "MaskRetrograde":true,"SpeedLimitForSize":1,"OverSpeedMargin":10,"UnderSpeedMargin":6,"RoadType":1,
     "SnapMode":7,"DelayMode":1,"DelayTime":300,"TriggerMode":8,"ErrorRange":3,"OverPercentage":50},
    {"Enable":false,"CarScheme":3,"DrivingDirection":1}],
  "CarType":1,"MaxSpeed":120,"FrameMode":1,"AdaptiveSpeed":[60,90],"VideoTitleMask1":3,"MergeVideoTitleMask":5,
  "MergeVideoTitleMask1":6,"TriggerSource":1,"SnapMode":4,"WorkMode":1,"CarThreShold":40,"SnapType":1,
  "CustomFrameInterval":[1,2,3],"KeepAlive":30,"ValidUntilTime":"2030-01-02 03:04:05","ParkType":8,
  "RoadwayCode":"R-001","VideoTitleMask2":4000000000,"MergeVideoTitleMask2":9,
  "OSD":{"OSDBlackRegion":{"Height":40,"OSDPosition":"TOP"},"OSDAttrScheme":"Whole",
         "OSDWholeAttr":{"PositionAsBlackRegion":true,"Position":[0,1,100,20],"NewLine":1,"LoneVehicle":0},
         "OSDContentScheme":"CustomizeSort","RedLightTimeDisplay":"Last","OSDOrder":"time,plate",
         "OSDCustomizeSort":[{"Element":[{"NameType":1,"Name":"Time","Prefix":"[","Postfix":"]",
                                          "SeperaterCount":1}]}],
         "OSDCustom":{"General":[true,false]}},
  "MergeOSD":{"OSDBlackRegion":{"Height":20,"OSDPosition":"BOTTOM"},"OSDAttrScheme":"Every Item"},
  "EventHandler":{"RecordEnable":true,"RecordChannels":[0],"SnapshotEnable":true,"SnapshotChannels":[0,1],
                  "TimeSection":[["1 00:00:00-24:00:00"]]},
  "CoilSpeedAdjustDelayFrameTime":10,"SnapSigMinConfidence":80,"CoilSpeedAdjustEnable":true,
  "MixSnapSpeedSource":2})";

std::unique_ptr<TrafficSnapshotInfo> ParsedSnapshot(const std::string& table) {
  auto info = Zeroed<TrafficSnapshotInfo>();
  EXPECT_TRUE(ParseOne("TrafficSnapshot", Reply(table), info.get()));
  return info;
}

}  // namespace

TEST(AnalyseTrafficSnapshot, RealisticReplyAndRoundTrip) {
  auto info = Zeroed<TrafficSnapshotInfo>(0x5a);
  int retLen = 0;
  ASSERT_TRUE(ParseOne("TrafficSnapshot", Reply(kSnapshot), info.get(), &retLen));
  EXPECT_EQ(retLen, 387552);
  EXPECT_STREQ(info->szDeviceAddress, "Ring road 3");
  EXPECT_EQ(info->stuBreakingSnapTimes.nTimes[13], 2);  // "U-Turn"
  EXPECT_EQ(info->stuBreakingSnapTimes.nTimes[29], 4);  // "DriverSmoking"
  EXPECT_EQ(info->stuBreakingSnapTimes.nTimes[31], 5);  // "PedestrianRunRedLight"
  EXPECT_EQ(static_cast<uint32_t>(info->stuRadar.nValues[5]), 3000000000u);
  EXPECT_EQ(info->bSchemesGlobal, 0);
  const TrafficDetectorInfo& d0 = info->stuDetectors[0];
  EXPECT_EQ(d0.stuCoils[0].nFlashSerialNum3, 6);
  EXPECT_EQ(d0.nDirection[0] + d0.nDirection[1], 2);
  EXPECT_STREQ(d0.szDrivingDirection[2], "South gate");
  EXPECT_EQ(d0.nCoilMapCount, 2);
  EXPECT_EQ(d0.dSpeedCorrection, 1.25);
  EXPECT_EQ(d0.bMaskRetrograde, 1);
  EXPECT_STREQ(info->stuDetectors[1].szDrivingDirection[0], "Leave");
  EXPECT_EQ(info->nVideoTitleMask2, 4000000000u);
  EXPECT_EQ(info->stuValidUntilTime.dwSize, 28);
  EXPECT_EQ(info->stuOSD.stuSortItems[0].stuElements[0].szPrefix[0], '[');
  EXPECT_EQ(info->stuMergeOSD.emAttrScheme, 2);
  EXPECT_EQ(info->nMixSnapSpeedSource, 2);
  EXPECT_EQ(info->bCoilSpeedAdjustEnable, 1);

  // Everything the record holds survives the way there and back.
  std::string packed = PackOne("TrafficSnapshot", *info);
  ASSERT_NE(packed, "<fail>");
  auto back = Zeroed<TrafficSnapshotInfo>();
  ASSERT_TRUE(ParseOne("TrafficSnapshot", AsReply(packed), back.get()));
  EXPECT_EQ(FirstDifference(info.get(), back.get(), sizeof(TrafficSnapshotInfo)), -1);
  EXPECT_EQ(PackOne("TrafficSnapshot", *back), packed);
}

TEST(AnalyseTrafficSnapshot, ConfigurationWideSchemes) {
  // No detector carries schemes: the configuration's hold for all of them.
  auto info = ParsedSnapshot(R"({"CarScheme":5,"SigScheme":2,"Detector":[{"Enable":true},{}]})");
  EXPECT_EQ(info->bSchemesGlobal, 1);
  EXPECT_EQ(info->stuDetectors[0].nCarScheme, 5);
  EXPECT_EQ(info->stuDetectors[0].nSigScheme, 2);
  Json::Value out = ParseJson(PackOne("TrafficSnapshot", *info));
  EXPECT_EQ(out["CarScheme"], 5);
  ASSERT_EQ(out["Detector"].size(), 6u);
  for (const Json::Value& d : out["Detector"]) {
    EXPECT_EQ(d["CarScheme"], 5);
    EXPECT_EQ(d["SigScheme"], 2);
  }

  // One detector with its own scheme voids the configuration's.
  info = ParsedSnapshot(R"({"CarScheme":5,"Detector":[{},{"CarScheme":3}]})");
  EXPECT_EQ(info->bSchemesGlobal, 0);
  EXPECT_EQ(info->stuDetectors[0].nCarScheme, 0);
  out = ParseJson(PackOne("TrafficSnapshot", *info));
  EXPECT_EQ(out["CarScheme"], 0);
  EXPECT_EQ(out["Detector"][1]["CarScheme"], 3);
  EXPECT_EQ(out["Detector"][2]["CarScheme"], 0);
}

TEST(AnalyseTrafficSnapshot, DetectorRules) {
  Json::Value table(Json::objectValue);
  for (int i = 0; i < 8; ++i) table["Detector"][i]["RoadwayNumber"] = i + 1;
  table["Detector"][0]["YellowSpeedLimit"] = J("[60]");
  table["Detector"][0]["Direction"] = J(R"(["Obverse"])");
  table["Detector"][1]["Direction"] = J(R"(["obverse","Reverse"])");
  table["Detector"][2]["DrivingDirection"] = 1;
  table["Detector"][3]["Direction"] = J(R"([1,"Reverse"])");
  for (int k = 0; k < 20; ++k) table["Detector"][4]["CoilsMap"][k]["PhyCoilID"] = k;
  table["Detector"][5]["CoilsMap"] = J(R"([{"LogicCoilID":9}])");
  auto info = ParsedSnapshot(Text(table));
  EXPECT_EQ(info->stuDetectors[5].nRoadwayNumber, 6);
  EXPECT_EQ(info->stuDetectors[0].nYellowSpeedLimit[0], 0);
  EXPECT_EQ(info->stuDetectors[0].nDirection[0], 0);
  EXPECT_EQ(info->stuDetectors[1].nDirection[0] + info->stuDetectors[1].nDirection[1], 2);
  EXPECT_EQ(info->stuDetectors[3].nDirection[0], 0);
  EXPECT_EQ(info->stuDetectors[3].nDirection[1], 1);
  EXPECT_STREQ(info->stuDetectors[2].szDrivingDirection[0], "Leave");
  EXPECT_EQ(info->stuDetectors[4].nCoilMapCount, 16);

  Json::Value out = ParseJson(PackOne("TrafficSnapshot", *info));
  EXPECT_EQ(out["Detector"].size(), 6u);
  EXPECT_TRUE(SameJson(out["Detector"][1]["Direction"], J(R"(["Obverse","Reverse"])")));
  EXPECT_EQ(out["Detector"][2]["DrivingDirection"], 1);
  EXPECT_TRUE(SameJson(out["Detector"][2]["DrivingDirection1"], J(R"(["Leave","",""])")));
  EXPECT_EQ(out["Detector"][0]["DrivingDirection"], 1);  // empty text 0
  EXPECT_EQ(out["Detector"][4]["CoilsMap"].size(), 16u);
  EXPECT_TRUE(SameJson(out["Detector"][5]["CoilsMap"], J(R"([{"PhyCoilID":0,"LogicCoilID":9}])")));
  EXPECT_FALSE(out["Detector"][0].isMember("CoilsMap"));

  // A caller's wild coil map count never reads past the map (a negative one is taken as unsigned).
  info->stuDetectors[0].nCoilMapCount = 1000;
  info->stuDetectors[1].nCoilMapCount = -1;
  out = ParseJson(PackOne("TrafficSnapshot", *info));
  EXPECT_EQ(out["Detector"][0]["CoilsMap"].size(), 16u);
  EXPECT_EQ(out["Detector"][1]["CoilsMap"].size(), 16u);
}

TEST(AnalyseTrafficSnapshot, ScalarReadings) {
  struct Case {
    const char* table;
    int32_t mixSource;
    uint32_t mask, mask2;
    int32_t smoking;
  } cases[] = {
      {R"({"MixSnapSpeedSource":2,"VideoTitleMask":2147483647,"BreakingSnapTimes":{"DriverSmoking":4}})", 2,
       2147483647u, 0, 4},
      {R"({"MixSnapSpeedSource":3,"VideoTitleMask":2147483648,"VideoTitleMask2":2147483649})", 0, 0, 2147483649u,
       0},
      {R"({"MixSnapSpeedSource":"2","VideoTitleMask":-1,"BreakingSnapTimes":{"DriverSmoking":"4"}})", 0,
       0xffffffffu, 0, 0},
      {R"({"MixSnapSpeedSource":1.0,"VideoTitleMask":4294967296,"BreakingSnapTimes":{"DriverSmoking":2.5}})", 0, 0,
       0, 0},
  };
  for (const Case& c : cases) {
    auto info = ParsedSnapshot(c.table);
    EXPECT_EQ(info->nMixSnapSpeedSource, c.mixSource) << c.table;
    EXPECT_EQ(info->nVideoTitleMask, c.mask) << c.table;
    EXPECT_EQ(info->nVideoTitleMask2, c.mask2) << c.table;
    EXPECT_EQ(info->stuBreakingSnapTimes.nTimes[29], c.smoking) << c.table;
  }
  auto info = ParsedSnapshot(R"({"VideoTitleMask2":3000000000})");
  info->nVideoTitleMask = 3000000001u;
  Json::Value out = ParseJson(PackOne("TrafficSnapshot", *info));
  EXPECT_EQ(out["VideoTitleMask"].asUInt64(), 3000000001u);
  EXPECT_EQ(out["VideoTitleMask2"].asUInt64(), 3000000000u);
  EXPECT_TRUE(SameJson(out["LargeVehicleLengthLevel"], J("[0,0]")));
}

TEST(AnalyseTrafficSnapshot, ValidUntilTimeAndLengthLevels) {
  auto info = ParsedSnapshot(
      R"({"ValidUntilTime":"2030-01-02 03:04:05","LargeVehicleLengthLevel":[4.5,6],"SmallVehicleLengthLevel":[1,2.5]})");
  const SizedDateTime& t = info->stuValidUntilTime;
  EXPECT_EQ(t.dwSize, 28);
  EXPECT_EQ(t.year * 10000 + t.month * 100 + t.day, 20300102);
  EXPECT_EQ(t.hour * 10000 + t.minute * 100 + t.second, 30405);
  Json::Value out = ParseJson(PackOne("TrafficSnapshot", *info));
  EXPECT_EQ(out["ValidUntilTime"], "2030-01-02 03:04:05");
  EXPECT_TRUE(SameJson(out["LargeVehicleLengthLevel"], J("[4.5,6]")));
  EXPECT_TRUE(SameJson(out["SmallVehicleLengthLevel"], J("[1,2.5]")));
  info->stuValidUntilTime.dwSize = 0;
  out = ParseJson(PackOne("TrafficSnapshot", *info));
  EXPECT_TRUE(out.isMember("ValidUntilTime"));
  EXPECT_TRUE(out["ValidUntilTime"].isNull());
}

TEST(AnalyseTrafficSnapshot, HandlerFailures) {
  auto info = Zeroed<TrafficSnapshotInfo>();
  const uint32_t size = sizeof(TrafficSnapshotInfo);
  struct Case {
    const char* name;
    std::string text;
    uint32_t size;
    int expected;
  } cases[] = {
      {"not JSON", "{", size, 0},
      {"no params", R"({"result":true})", size, 0},
      {"no table", R"({"params":{}})", size, 0},
      {"short buffer", Reply("{}"), size - 1, 0},
      {"result false is not consulted", Reply(R"({"KeepAlive":3})", "false"), size, 1},
      {"table of another kind", Reply("[1,2]"), size, 1},
  };
  for (const Case& c : cases) {
    info->nKeepAlive = 77;
    EXPECT_EQ(Parse("TrafficSnapshot", c.text, info.get(), c.size), c.expected) << c.name;
  }
  EXPECT_EQ(info->nKeepAlive, 0);
  EXPECT_EQ(Parse("TrafficSnapshot", Reply("{}"), nullptr, size), 0);

  EXPECT_EQ(Pack("TrafficSnapshot", info.get(), size - 1), "<fail>");
  std::string whole = PackOne("TrafficSnapshot", *info);
  // A text exactly as long as the buffer loses its line feed; one byte less fails, cleared.
  EXPECT_EQ(PackOne("TrafficSnapshot", *info, static_cast<uint32_t>(whole.size())), whole.substr(0, whole.size() - 1));
  std::vector<char> small(whole.size() - 1, 'x');
  EXPECT_EQ(CORVA_PacketData("TrafficSnapshot", info.get(), size, small.data(), small.size()), 0);
  EXPECT_EQ(small[0], '\0');

  // A buffer that is not aligned for the record's reals.
  std::vector<uint64_t> raw(size / 8 + 2);
  char* unaligned = reinterpret_cast<char*>(raw.data()) + 4;
  ASSERT_EQ(Parse("TrafficSnapshot", Reply(kSnapshot), unaligned, size), 1);
  EXPECT_EQ(Pack("TrafficSnapshot", unaligned, size), PackOne("TrafficSnapshot", *ParsedSnapshot(kSnapshot)));
}

TEST(AnalyseTrafficSnapshotNew, EightRecordForm) {
  auto info = Zeroed<TrafficSnapshotNewInfo>(0x33);
  std::string ten = "[";
  for (int i = 0; i < 10; ++i) ten += std::string(i ? "," : "") + R"({"KeepAlive":)" + std::to_string(i + 1) + "}";
  ten += "]";
  int retLen = 0;
  ASSERT_TRUE(ParseOne("TrafficSnapshotNew", Reply(ten), info.get(), &retLen));
  EXPECT_EQ(retLen, 3100424);
  EXPECT_EQ(info->nCount, 8);
  EXPECT_EQ(info->stuSnapshots[7].nKeepAlive, 8);

  ASSERT_TRUE(ParseOne("TrafficSnapshotNew", Reply(R"([{"KeepAlive":1},{"KeepAlive":2}])"), info.get()));
  EXPECT_EQ(info->nCount, 2);
  auto cleared = Zeroed<TrafficSnapshotInfo>();
  for (int i = 2; i < 8; ++i)
    EXPECT_EQ(FirstDifference(&info->stuSnapshots[i], cleared.get(), sizeof(TrafficSnapshotInfo)), -1) << i;
  Json::Value out = ParseJson(PackOne("TrafficSnapshotNew", *info, 4 << 20));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1]["KeepAlive"], 2);

  ASSERT_TRUE(ParseOne("TrafficSnapshotNew", Reply(R"({"KeepAlive":5})"), info.get()));
  EXPECT_EQ(info->nCount, 1);
  EXPECT_EQ(info->stuSnapshots[0].nKeepAlive, 5);

  // Counts beyond the eight records are clamped; none writes "null".
  info->nCount = 99;
  EXPECT_EQ(ParseJson(PackOne("TrafficSnapshotNew", *info, 8 << 20)).size(), 8u);
  info->nCount = 0;
  EXPECT_EQ(PackOne("TrafficSnapshotNew", *info), "null\n");
  info->nCount = -4;
  EXPECT_EQ(PackOne("TrafficSnapshotNew", *info), "null\n");
  // The text must be shorter than the buffer.
  EXPECT_EQ(PackOne("TrafficSnapshotNew", *info, 5), "<fail>");
  EXPECT_EQ(PackOne("TrafficSnapshotNew", *info, 6), "null\n");

  EXPECT_EQ(Parse("TrafficSnapshotNew", "{", info.get(), sizeof(TrafficSnapshotNewInfo)), 0);
  EXPECT_EQ(Parse("TrafficSnapshotNew", Reply("[]"), info.get(), sizeof(TrafficSnapshotNewInfo) - 1), 0);
  EXPECT_EQ(Pack("TrafficSnapshotNew", info.get(), sizeof(TrafficSnapshotNewInfo) - 1), "<fail>");
}

TEST(AnalyseTrafficSnapshotNew, ListForm) {
  static_assert(sizeof(TrafficSnapshotListInfo) == 16, "list form told apart by its size");
  std::vector<TrafficSnapshotInfo> records(4);
  for (TrafficSnapshotInfo& r : records) std::memset(static_cast<void*>(&r), 0, sizeof r);
  records[0].nParkType = 9;  // not in the reply: kept
  records[3].nKeepAlive = 44;
  TrafficSnapshotListInfo list{records.data(), 3, 0};
  std::string five = R"([{"KeepAlive":1},{"KeepAlive":2},{"KeepAlive":3},{"KeepAlive":4},{"KeepAlive":5}])";
  int retLen = 0;
  ASSERT_TRUE(ParseOne("TrafficSnapshotNew", Reply(five), &list, &retLen));
  EXPECT_EQ(retLen, 16);
  EXPECT_EQ(list.nCount, 3);
  EXPECT_EQ(records[2].nKeepAlive, 3);
  EXPECT_EQ(records[3].nKeepAlive, 44);
  EXPECT_EQ(records[0].nParkType, 9);

  list.nCount = 0;
  ASSERT_TRUE(ParseOne("TrafficSnapshotNew", Reply(R"({"KeepAlive":7})"), &list));
  EXPECT_EQ(list.nCount, 1);
  EXPECT_EQ(records[0].nKeepAlive, 7);

  list.nCapacity = 2;
  Json::Value out = ParseJson(PackOne("TrafficSnapshotNew", list, 4 << 20));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]["ParkType"], 9);
  list.nCapacity = 0;
  EXPECT_EQ(PackOne("TrafficSnapshotNew", list), "null\n");

  // A list that names records but holds no array is refused.
  TrafficSnapshotListInfo none{nullptr, 2, 0};
  EXPECT_EQ(ParseOne("TrafficSnapshotNew", Reply(five), &none), 0);
  EXPECT_EQ(PackOne("TrafficSnapshotNew", none), "<fail>");
  TrafficSnapshotListInfo empty{nullptr, 0, 0};
  EXPECT_EQ(ParseOne("TrafficSnapshotNew", Reply(five), &empty), 1);
  EXPECT_EQ(empty.nCount, 0);
  EXPECT_EQ(ParseOne("TrafficSnapshotNew", R"({"params":{}})", &list), 0);
}
