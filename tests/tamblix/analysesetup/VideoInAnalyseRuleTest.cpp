// "VideoInAnalyseRule": two video inputs with global, modules and rule groups
// there and back; reset, group naming and order, buffer limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SetupTestKit.h"
#include "convert/analyse/AnalyseRule.h"

using namespace tamblix::analysesetup;
using namespace tamblixtest;
using setuptest::Zeroed;

namespace {

const char* kTwoInputs = R"([
 {"Global":{"TimePeriod":{"Day":["06:00:00","18:00:00"],"Night":["18:00:00","06:00:00"],"SwitchMode":"ByColor"},
   "Scene":{"Type":"Traffic","TypeList":["Traffic"],"Depth":"Far","PtzPresetId":1,"Jitter":0,"Dejitter":false,
     "Detail":{"Type":"Road","CameraHeight":6.5,"CameraDistance":30.25,"Lanes":[{"Number":1,"Direction":2,
       "LeftLine":[[0,1],[0,9]],"DrivingDirection":["Leave","A","B"]}],"PlateHints":["X"]}},
   "CalibrateArea":[{"Line":[[0,1],[0,10]],"Length":2.5,"Method":"Lane","Area":[[1,2],[2,3],[3,1]],"Type":"Any"}]},
  "Module":[{"Type":"Normal","ObjectType":"Vehicle","Sensitivity":5,"DetectRegion":[[0,1],[9,10]],
             "SizeFilter":{"Type":"ByArea","ByArea":true,"MinArea":2,
             "MaxArea":0,"MinAreaSize":[0,1],"MaxAreaSize":[0,1],"ByRatio":false,"MinRatio":0,"MaxRatio":0,"MinRatioSize":[0,1],"MaxRatioSize":[0,1]}},
            {"Type":"Normal","ObjectType":"Human","Accuracy":4,"Category":["Bus"],"SizeFilter":{"ByArea":false,"MinArea":0,
             "MaxArea":0,"MinAreaSize":[0,1],"MaxAreaSize":[0,1],"ByRatio":false,"MinRatio":0,"MaxRatio":0,"MinRatioSize":[0,1],"MaxRatioSize":[0,1]}}],
  "Rules":{
   "CrossLineDetection":{"Enable":true,"Rule":[
     {"Name":"north","Enable":true,"PtzPresetId":1,"ObjectTypes":["Vehicle"],
      "EventHandler":{"RecordEnable":true,"TimeSection":[["1 00:00:00-24:00:00"],["1 00:00:00-24:00:00"],
        ["1 00:00:00-24:00:00"],["1 00:00:00-24:00:00"],["1 00:00:00-24:00:00"],["1 00:00:00-24:00:00"],
        ["1 00:00:00-24:00:00"]]},
      "Config":{"DetectLine":[[0,10],[100,10]],"Direction":"LeftToRight","TriggerPosition":["Center"]}},
     {"Name":"south","Enable":false,"Config":{"DetectLine":[[0,50],[100,50]],"Direction":"Both"}}]},
   "FireDetection":{"Enable":false,
     "EventHandler":{"SnapshotEnable":true,"TimeSection":[["1 08:00:00-18:00:00"],["1 08:00:00-18:00:00"],
        ["1 08:00:00-18:00:00"],["1 08:00:00-18:00:00"],["1 08:00:00-18:00:00"],["1 08:00:00-18:00:00"],
        ["1 08:00:00-18:00:00"]]},
     "Rule":[{"Name":"smoke","Enable":true,"Config":{"MinDuration":2,"DetectRegion":[[1,2],[300,2],[300,400]],
       "Sensitivity":5}}]}}},
 {"Global":{"Scene":{"Type":"Normal","TypeList":["Normal"],"Jitter":2,"Dejitter":true,"Detail":{"CameraHeight":3,"CameraAngle":45,"Landline":[[1,2],[3,4]]}}},
  "Module":[{"Type":"Normal","ObjectType":"Human","SizeFilter":{"ByArea":false,"MinArea":0,
             "MaxArea":0,"MinAreaSize":[0,1],"MaxAreaSize":[0,1],"ByRatio":false,"MinRatio":0,"MaxRatio":0,"MinRatioSize":[0,1],"MaxRatioSize":[0,1]}}],
  "Rules":{"CrossRegionDetection":{"Enable":true,"Rule":[{"Name":"yard","Enable":true,
    "Config":{"DetectRegion":[[0,1],[10,0],[10,11]],"Direction":"Enter","Action":["Appear"]}}]}}}
])";

// (Modules write their area and ratio filters whatever their flags say, so
// the replies carry them all: the records then come back unchanged.)

// The caller's template record with a rule buffer for each group slot.
struct Template {
  std::unique_ptr<VideoInAnalyseRuleInfo> info = Zeroed<VideoInAnalyseRuleInfo>();
  std::vector<std::vector<char>> buffers;
  explicit Template(size_t bytesPerGroup, char fill = 0) {
    for (VideoInAnalyseRuleElement& e : info->stuElements)
      for (RuleGroupInfo& g : e.stuRuleGroups) {
        buffers.emplace_back(bytesPerGroup, fill);
        g.pRuleBuf = buffers.back().data();
        g.nRuleBufLen = static_cast<int32_t>(bytesPerGroup);
      }
  }
  int Parse(const std::string& reply, int* len = nullptr) {
    return ParseOne("VideoInAnalyseRule", reply, info.get(), len);
  }
  std::string Pack(uint32_t outSize = 8 << 20) { return PackOne("VideoInAnalyseRule", *info, outSize); }
};

constexpr int32_t kCrossLineSize = 682712;

}  // namespace

TEST(AnalyseVideoInRule, TwoInputsThereAndBack) {
  Template t(1400000, 0x7f);
  int len = 0;
  ASSERT_TRUE(t.Parse(Reply(kTwoInputs), &len));
  EXPECT_EQ(len, static_cast<int>(sizeof(VideoInAnalyseRuleInfo)));
  const VideoInAnalyseRuleInfo& info = *t.info;
  ASSERT_EQ(info.nElementNum, 2);
  const VideoInAnalyseRuleElement& e0 = info.stuElements[0];
  EXPECT_EQ(e0.stuGlobal.nLaneNum, 1);
  EXPECT_EQ(e0.stuGlobal.nCalibrateAreaNum, 1);
  EXPECT_EQ(e0.stuModules.nMoudlesNum, 2);
  ASSERT_EQ(e0.nRuleGroupNum, 2);
  EXPECT_EQ(e0.stuRuleGroups[0].nRuleType, 2u);  // names in byte order
  EXPECT_EQ(e0.stuRuleGroups[0].nRuleStructSize, kCrossLineSize);
  EXPECT_EQ(e0.stuRuleGroups[0].nRuleNum, 2);
  EXPECT_EQ(e0.stuRuleGroups[0].bEventHandlerEnable, 0);
  EXPECT_EQ(e0.stuRuleGroups[1].bEventHandlerEnable, 1);
  EXPECT_EQ(e0.stuRuleGroups[1].stuTimeSection.sections[0][0].beginHour, 8);
  EXPECT_EQ(info.stuElements[1].stuRuleGroups[0].nRuleType, 3u);

  // A record's bytes that no member fills are cleared, not left from the buffer.
  Template clean(1400000, 0);
  ASSERT_TRUE(clean.Parse(Reply(kTwoInputs)));
  EXPECT_EQ(setuptest::FirstDifference(t.buffers[0].data(), clean.buffers[0].data(), 2 * kCrossLineSize), -1);

  std::string packed = t.Pack();
  ASSERT_NE(packed, "<fail>");
  Json::Value out = ParseJson(packed);
  EXPECT_EQ(out[0]["Rules"]["CrossLineDetection"]["Rule"][0]["Id"], 0);
  EXPECT_TRUE(out[0]["Rules"]["CrossLineDetection"]["Rule"][0].isMember("EventHandler"));
  // Rules of a group with its own linkage carry none of their own.
  EXPECT_FALSE(out[0]["Rules"]["FireDetection"]["Rule"][0].isMember("EventHandler"));
  EXPECT_FALSE(out[0]["Rules"]["FireDetection"]["Rule"][0].isMember("RemoteEventHandler"));

  Template back(1400000, 0x11);
  ASSERT_TRUE(back.Parse(AsReply(packed)));
  // The records the groups hold, byte for byte.
  for (int e = 0; e < 2; ++e)
    for (int g = 0; g < info.stuElements[e].nRuleGroupNum; ++g) {
      const RuleGroupInfo& a = info.stuElements[e].stuRuleGroups[g];
      const RuleGroupInfo& b = back.info->stuElements[e].stuRuleGroups[g];
      ASSERT_EQ(a.nRuleNum, b.nRuleNum);
      EXPECT_EQ(setuptest::FirstDifference(a.pRuleBuf, b.pRuleBuf, static_cast<size_t>(a.nRuleNum) * a.nRuleStructSize),
                -1)
          << e << " " << g;
    }
  for (int e = 0; e < 3; ++e)
    for (int g = 0; g < kMaxRuleGroups; ++g)
      back.info->stuElements[e].stuRuleGroups[g].pRuleBuf = t.info->stuElements[e].stuRuleGroups[g].pRuleBuf;
  EXPECT_EQ(setuptest::FirstDifference(back.info.get(), t.info.get(), sizeof(VideoInAnalyseRuleInfo)), -1);
  EXPECT_EQ(back.Pack(), packed);
}

TEST(AnalyseVideoInRule, ResetCountsAndGroups) {
  Template t(1400000);
  VideoInAnalyseRuleElement& e = t.info->stuElements[0];
  std::vector<AnalyseTimePeriodInfo> periods(2);
  e.stuGlobal.pTimePeriods = periods.data();
  e.stuGlobal.nTimePeriodCapacity = 2;
  e.stuGlobal.nTimePeriodNum = 2;
  e.stuModules.nMoudlesNum = 3;
  int len = 7;
  ASSERT_TRUE(t.Parse(R"({"params":{}})", &len));
  EXPECT_EQ(len, 0);
  EXPECT_EQ(e.stuGlobal.pTimePeriods, periods.data());
  EXPECT_EQ(e.stuGlobal.nTimePeriodCapacity, 2u);
  EXPECT_EQ(e.stuGlobal.nTimePeriodNum, 0);
  EXPECT_EQ(e.stuModules.nMoudlesNum, 0);
  EXPECT_NE(e.stuRuleGroups[0].pRuleBuf, nullptr);
  EXPECT_FALSE(t.Parse(Reply("{}")));
  EXPECT_FALSE(t.Parse("[1"));
  EXPECT_FALSE(Parse("VideoInAnalyseRule", Reply("[]"), t.info.get(), sizeof(VideoInAnalyseRuleInfo) - 1));

  ASSERT_TRUE(t.Parse(Reply("[{},{},{},{}]")));
  EXPECT_EQ(t.info->nElementNum, 3);

  // Nine known types (and one unknown name): the first eight names in byte order.
  const char* names[] = {"WanderDetection",    "StayDetection", "ParkingDetection", "MoveDetection",
                         "LeftDetection",      "FireDetection", "FightDetection",   "CrossRegionDetection",
                         "CrossLineDetection", "NoSuchRule"};
  Json::Value rules(Json::objectValue);
  for (const char* n : names) rules[n]["Enable"] = true;
  rules["CrossLineDetection"]["Rule"] = J(R"([{"Name":"a"},{"Name":"b"},{"Name":"c"}])");
  rules["FireDetection"]["EventHandler"] = Json::Value();
  Json::Value table(Json::arrayValue);
  table[0]["Rules"] = rules;
  ASSERT_TRUE(t.Parse(Reply(Text(table))));
  ASSERT_EQ(e.nRuleGroupNum, 8);
  EXPECT_EQ(e.stuRuleGroups[0].nRuleType, 2u);
  EXPECT_EQ(e.stuRuleGroups[0].nRuleNum, 2);  // 1,400,000 bytes hold two
  EXPECT_EQ(e.stuRuleGroups[3].bEventHandlerEnable, 1);
  Json::Value out = ParseJson(t.Pack());
  EXPECT_FALSE(out[0]["Rules"].isMember("WanderDetection"));
  EXPECT_EQ(out[0]["Rules"]["CrossLineDetection"]["Rule"].size(), 2u);

  e.stuRuleGroups[0].nRuleBufLen = kCrossLineSize;  // smaller than two records
  e.nRuleGroupNum = 1;
  out = ParseJson(t.Pack());
  EXPECT_EQ(Text(out[0]["Rules"]["CrossLineDetection"]["Rule"]), "[]");
}

TEST(AnalyseVideoInRule, PackShapes) {
  Template t(0);
  t.info->nElementNum = -1;
  Json::Value out = ParseJson(t.Pack());
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(Text(out[0]["Rules"]), "[]");

  ASSERT_TRUE(t.Parse(Reply(R"([{"Rules":{"TrafficYellowPlateInLane":{"Enable":true}}}])")));
  EXPECT_EQ(t.info->stuElements[0].stuRuleGroups[0].nRuleType, 270u);
  out = ParseJson(t.Pack());
  EXPECT_TRUE(out[0]["Rules"].isMember("TrafficYellowInRoute"));

  // A text exactly as long as the buffer loses its newline; a longer one fails.
  std::string whole = t.Pack();
  EXPECT_EQ(t.Pack(static_cast<uint32_t>(whole.size())), whole.substr(0, whole.size() - 1));
  EXPECT_EQ(t.Pack(static_cast<uint32_t>(whole.size() - 1)), "<fail>");
  EXPECT_EQ(Pack("VideoInAnalyseRule", t.info.get(), sizeof(VideoInAnalyseRuleInfo) - 1), "<fail>");
}
