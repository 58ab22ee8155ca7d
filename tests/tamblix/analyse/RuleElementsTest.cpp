// Shared rule elements, the common part and the bodies' edge cases: what is
// read, what closes up, and how packers bound counts that overrun arrays.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JsonHelpers.h"
#include "LogCapture.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/analyse/RuleBodies.h"
#include "convert/analyse/RuleElements.h"
#include "convert/analyse/RuleRecords.h"

using namespace tamblix::analyse;

namespace {

// Hands back a heap record with its bytes set to zero, so counts start at 0, flags off and codes
// at 0. `new R` alone leaves plain members undefined, and checks on untouched fields would then
// read garbage. Use it just for records whose members are plain data: clearing a std::string or a
// type with virtual methods this way is undefined behaviour.
template <typename R>
std::unique_ptr<R> Zeroed() {
  std::unique_ptr<R> r(new R);
  std::memset(r.get(), 0, sizeof(R));
  return r;
}

// Runs rule-level JSON through ParseRuleCommonInfo and returns the part that the body parsers take
// as their third argument. The record isn't cleared first, so tests passing "{}" depend on the
// parser or the type itself to give fields a value.
std::unique_ptr<RuleCommonInfo> Common(const std::string& rule) {
  std::unique_ptr<RuleCommonInfo> c(new RuleCommonInfo);
  ParseRuleCommonInfo(J(rule), c.get());
  return c;
}

}  // namespace

TEST(AnalyseRuleElements, PointListsSkipAndCloseUp) {
  PointInfo points[20];
  // Starting at -1 shows that the parser wrote the count itself.
  int32_t count = -1;
  // A bare 5 is no pair and [30] lacks a second coordinate, so of three entries just [10,20] is
  // counted.
  ASSERT_TRUE(ParsePointList(J("[[10,20],5,[30]]"), 3, points, &count));
  EXPECT_EQ(count, 1);
  // Null gives up its slot, so [3,4] moves from index 2 to index 1 and the object lands at index
  // 2.
  ASSERT_TRUE(ParsePointList(J("[[1,2],null,[3,4],{\"a\":1,\"b\":2}]"), 4, points, &count));
  ASSERT_EQ(count, 3);
  EXPECT_EQ(points[1].x, 3);
  EXPECT_EQ(points[2].x, 0);  // an object with two members is the point (0, 0)
  // An empty list is reported as false, so a caller can tell it from a list that was read; the
  // null array is acceptable here because nothing is stored.
  EXPECT_FALSE(ParsePointList(J("[]"), 0, nullptr, &count));

  RegionInfo region{};
  Json::Value many(Json::arrayValue);
  for (int i = 0; i < 25; ++i) many.append(J("[1,1]"));
  ParseRegion(&region, many);
  EXPECT_EQ(region.nPointNum, 20);
  // The packer can't rely on the stored count: 25 overruns the 20 slots and -1 becomes a huge
  // number when taken as unsigned. Both have to end at 20 points, or the loop would read beyond
  // the record.
  for (int32_t bad : {25, -1}) {
    region.nPointNum = bad;
    Json::Value out;
    PackRegion(&region, out);
    EXPECT_EQ(out.size(), 20u) << bad;
  }
}

TEST(AnalyseRuleElements, SizeFilterFlagsAndEnable) {
  SizeFilterInfo f{};
  // Each setting has a value and a separate flag saying it was given. "mEtRiC" matches whatever
  // its case and yields 1, while "Meters" raises its flag yet leaves the value at 0, so a value of
  // 0 means little without its flag.
  ParseSizeFilter(J(R"({"MeasureMode":"mEtRiC","Type":"Meters","MinArea":3})"), &f);
  EXPECT_EQ(f.bMeasureModeSet, 1);
  EXPECT_EQ(f.bMeasureMode, 1);
  EXPECT_EQ(f.bFilterTypeSet, 1);
  EXPECT_EQ(f.bFilterType, 0);
  EXPECT_EQ(f.abMinArea, 0);  // only read under "ByArea"
  Json::Value out;
  // The last argument decides whether a filter is written, not its contents: the filled filter
  // with 0 leaves the output null, while the cleared one below with 1 yields an object with three
  // null box lists.
  EXPECT_FALSE(PackSizeFilter(&f, out, 0));
  EXPECT_TRUE(out.isNull());
  SizeFilterInfo clear{};
  ASSERT_TRUE(PackSizeFilter(&clear, out, 1));
  EXPECT_EQ(Text(out), R"({"AreaCalibrateBoxs":null,"CalibrateBoxs":null,"RatioCalibrateBoxs":null})");
  Json::Value boxes(Json::arrayValue);
  // Twelve boxes with a null at index 1 go into ten slots. The limit counts entries examined, not
  // entries kept: indexes 0 to 9 are looked at, one is dropped, and 9 remain although two more
  // boxes follow.
  for (int i = 0; i < 12; ++i) boxes.append(i == 1 ? Json::Value() : J(R"({"CenterPoint":[1,2],"Ratio":0.5})"));
  CalibrateCenterInfo centers[10];
  int32_t n = 0;
  ParseCalibrateCenters(boxes, centers, &n);
  EXPECT_EQ(n, 9);
}

TEST(AnalyseRuleElements, TriggerPositionsDateTimesRangesAndObjectFilters) {
  // Filling with 9 separates a slot the parser wrote as 0 from one it left alone.
  uint8_t codes[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  uint32_t count = 0;
  // The null is closed up, so "bottomcenter" takes slot 1 with code 4, matched without regard to
  // case. "Middle" raises the count to 3 but writes no code.
  ParseTriggerPositionList(J(R"(["Center",null,"bottomcenter","Middle"])"), 4, codes, &count);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(codes[0], 0);
  EXPECT_EQ(codes[1], 4);
  EXPECT_EQ(codes[2], 9);  // unknown text counts but keeps its slot

  DateTimeInfo t{2024, 3, 5, 7, 8, 9};
  Json::Value v;
  PackDateTimeText(v, &t);
  EXPECT_EQ(v.asString(), "2024-03-05 07:08:09");
  DateTimeInfo back{};
  // A date without a time is refused, yet the day has already been stored. Callers must go by the
  // result and not by whether the record looks filled.
  EXPECT_FALSE(ParseDateTimeText(J("\"2024-03-05\""), &back));
  EXPECT_EQ(back.day, 5);

  // Arguments after the value are lowest, highest and fallback. A real such as 7.5 takes the
  // fallback 3, the upper bound 10 is itself accepted, and 11 also gives 3 instead of being
  // clamped to 10.
  EXPECT_EQ(tamblix::IntInRange(J("7.5"), 0, 10, 3), 3);
  EXPECT_EQ(tamblix::IntInRange(J("10"), 0, 10, 3), 10);
  EXPECT_EQ(tamblix::IntInRange(J("11"), 0, 10, 3), 3);

  ObjectFilterInfo filter{};
  // "Boat" has no code, so it keeps its place between the two known types as 0 and still counts
  // towards the 3.
  ParseObjectFilter(J(R"({"Type":["Vehicle","Boat","Human"],"MoveSpeedFilter":{"SpeedLimitType":"speedbelow"}})"),
                    &filter);
  EXPECT_EQ(filter.nObjectTypeNum, 3);
  EXPECT_EQ(filter.emObjectTypes[0], 2);
  EXPECT_EQ(filter.emObjectTypes[1], 0);
  EXPECT_EQ(filter.stuMoveSpeedFilter.emSpeedLimitType, 0);
}

TEST(AnalyseRuleCommon, ReadsOnceAndPacksTheTablesNames) {
  std::string types = "[";
  // Builds T0 to T16, one name more than the record holds, so T15 fills the last slot and T16 is
  // dropped.
  for (int i = 0; i < 17; ++i) types += std::string(i ? "," : "") + "\"T" + std::to_string(i) + "\"";
  auto c = Common(R"({"Enable":"yes","PtzPresetId":"5","ObjectTypes":)" + types + "]}");
  EXPECT_EQ(c->nObjectTypeCount, 16u);
  EXPECT_STREQ(c->szObjectTypes[15], "T15");
  // Flags and numbers differ in how strict they are: the text "yes" switches Enable on, but the
  // text "5" isn't converted and leaves the preset at 0.
  EXPECT_EQ(c->bEnable, 1);
  EXPECT_EQ(c->nPtzPresetId, 0);

  auto fire = Zeroed<FireDetectionRuleInfo>();
  // Here both the null and the one-number entry are closed up, leaving [1,2] and [3,4]. The number
  // 5 is stored as a plain 1. The common part passed last is carried into the record, which is how
  // the 16 object types reach the packed rule below.
  ASSERT_EQ(ParseFireDetectionConfig(J(R"({"DetectRegion":[[1,2],null,[3,4],[5]],"RepeatAlarmEnable":5})"),
                                     fire.get(), *c),
            1);
  EXPECT_EQ(fire->stuDetectRegion.nPointNum, 2);
  EXPECT_EQ(fire->bRepeatAlarmEnable, 1);
  RuleClassInfo info{};
  // 200 doesn't fit a signed byte, so the check on "Id" would show -56 if the value were
  // sign-extended on its way out.
  info.byRuleId = 200;
  info.nClass = 85;
  Json::Value rule;
  // The type number picks both the packer and the name written: 13 gives "SmokeDetection" from the
  // fire record. With the last argument 0 the event handler is left out of this rule.
  ASSERT_EQ(PackRuleByType(13, &info, rule, fire.get(), 0), 1);
  EXPECT_EQ(rule["Type"].asString(), "SmokeDetection");
  EXPECT_EQ(rule["Id"].asInt(), 200);
  EXPECT_EQ(rule["Class"].asString(), "");
  EXPECT_FALSE(rule.isMember("EventHandler"));
  EXPECT_EQ(rule["ObjectTypes"].size(), 16u);
  // Two separate refusals return 0: a null record, and a type number that isn't handled here even
  // though the record is valid.
  EXPECT_EQ(PackRuleByType(13, &info, rule, nullptr, 1), 0);
  EXPECT_EQ(PackRuleByType(273, &info, rule, fire.get(), 1), 0);
}

TEST(AnalyseRuleBodies, ListsCloseUpAndPackersBoundEveryCount) {
  auto c = Common("{}");
  auto region = Zeroed<CrossRegionDetectionRuleInfo>();
  // With the null closed up, "Cross" moves to slot 1. Its code is 3 in this rule, whereas the
  // radar rule gives the same word 4, so codes can't be carried from one rule's record to
  // another's.
  ParseCrossRegionDetectionConfig(J(R"({"Action":["Appear",null,"Cross"],"AlarmType":"alarm"})"), region.get(), *c);
  EXPECT_EQ(region->nActionNum, 2u);
  EXPECT_EQ(region->emActions[1], 3);
  EXPECT_EQ(region->emAlarmType, 0);
  Json::Value rule;
  PackCrossRegionDetectionRule(3, nullptr, rule, region.get(), 1);
  EXPECT_EQ(Text(rule["Config"]["Action"]), R"(["Appear","Cross"])");

  // From here each count is pushed outside its array, as a caller filling the record by hand might
  // do. The packer has to cut each to its own array size: 4 actions, 20 points, 128 vehicle types
  // and 16 object types.
  region->nActionNum = 9;
  region->stuDetectRegion.nPointNum = -1;
  region->nVehicleTypeNum = 200;
  region->bObjectFilter = 1;
  region->stuObjectFilter.nCount = 99;
  // 4 lies outside the alarm type names; the lookup must be bounded just like the counts.
  region->emAlarmType = 4;
  // Packers write into the value they are given, so it is emptied first; otherwise members from
  // the previous pack could satisfy the checks.
  rule = Json::Value();
  PackCrossRegionDetectionRule(3, nullptr, rule, region.get(), 1);
  const Json::Value& config = rule["Config"];
  EXPECT_EQ(config["Action"].size(), 4u);
  EXPECT_EQ(config["DetectRegion"].size(), 20u);
  EXPECT_EQ(config["VehicleType"].size(), 128u);
  EXPECT_EQ(config["ObjectFilter"]["Type"].size(), 16u);
  EXPECT_EQ(config["AlarmType"].asString(), "");

  auto line = Zeroed<CrossLineDetectionRuleInfo>();
  line->stuTriggerPosition.nCount = 200;
  // A direction without a name is left out as a member. A detect line with no points is left out
  // as well.
  line->emDirection = 3;
  // Disabling the time section still writes the "TimeSection" member, with null as its value.
  line->bDisableTimeSection = 1;
  rule = Json::Value();
  PackCrossLineDetectionRule(2, nullptr, rule, line.get(), 1);
  EXPECT_EQ(rule["Config"]["TriggerPosition"].size(), 8u);
  EXPECT_FALSE(rule["Config"].isMember("Direction"));
  EXPECT_FALSE(rule["Config"].isMember("DetectLine"));
  EXPECT_TRUE(rule["EventHandler"]["TimeSection"].isNull());
  EXPECT_TRUE(rule["RemoteEventHandler"].isObject());
  EXPECT_TRUE(rule["Config"]["SizeFilter"].isNull());

  auto move = Zeroed<MoveDetectionRuleInfo>();
  // Four entries are examined, matching the four slots: the null drops out, three are stored and
  // the last "FastMove" isn't reached. Sensitivity is held in one byte and wraps, so 300 becomes
  // 300 - 256 = 44.
  ParseMoveDetectionConfig(
      J(R"({"DetectType":["FastMove",null,"abruptslowdown","AbruptSpeedup","FastMove"],"Sensitivity":300})"),
      move.get(), *c);
  EXPECT_EQ(move->nDetectTypeNum, 3);
  EXPECT_EQ(move->emDetectTypes[1], 2);
  EXPECT_EQ(move->bySensitivity, 44);
  move->nDetectTypeNum = 50;
  rule = Json::Value();
  PackMoveDetectionRule(9, nullptr, rule, move.get(), 0);
  EXPECT_EQ(rule["Config"]["DetectType"].size(), 4u);

  auto fight = Zeroed<FightDetectionRuleInfo>();
  // One record serves all rounds, so each parse must overwrite the mode left by the one before.
  // "byaudio" matches without regard to case, while "Audio" matches no name and gives 255 instead
  // of 0.
  for (auto mode : {std::make_pair("\"byaudio\"", 2), std::make_pair("\"\"", 0), std::make_pair("\"Audio\"", 255)}) {
    ParseFightDetectionConfig(J(std::string("{\"DetectMode\":") + mode.first + "}"), fight.get(), *c);
    EXPECT_EQ(fight->emDetectMode, mode.second) << mode.first;
  }
  // A mode outside the names falls back to "Both" when written, unlike the alarm type above.
  fight->emDetectMode = 9;
  rule = Json::Value();
  PackFightDetectionRule(14, nullptr, rule, fight.get(), 0);
  EXPECT_EQ(rule["Config"]["DetectMode"].asString(), "Both");

  // Every parser starts from a zeroed record.
  auto stay = Zeroed<StayDetectionRuleInfo>();
  // With bytes of 0x7f, a field that the parser didn't reset would show as a huge number. Because
  // of this reset a record can be parsed into again without values from the earlier rule
  // lingering.
  std::memset(stay.get(), 0x7f, sizeof *stay);
  ParseStayDetectionConfig(J("{}"), stay.get(), *c);
  EXPECT_EQ(stay->nReportInterval, 0);
  EXPECT_EQ(stay->stuDetectRegion.nPointNum, 0);

  auto left = Zeroed<LeftDetectionRuleInfo>();
  // For this rule the track switch goes at the top level of the rule; the road-traffic rules put
  // theirs inside "Config".
  left->bTrackEnable = 1;
  rule = Json::Value();
  PackLeftDetectionRule(5, nullptr, rule, left.get(), 0);
  EXPECT_TRUE(rule["TrackEnable"].asBool());
}

TEST(AnalyseRuleBodies, AbnormalityCustodyAndDutyRules) {
  auto c = Common("{}");
  auto abnormal = Zeroed<VideoAbnormalDetectionRuleInfo>();
  // The two lists treat null differently. In DetectType it is closed up, so "BLUR" lands in slot
  // 1; in Threshold it counts, giving 3, so later thresholds keep their positions.
  ParseVideoAbnormalDetectionConfig(J(R"({"DetectType":["Frozen",null,"BLUR","Flickering"],"Threshold":[5,null,"x"]})"),
                                    abnormal.get(), *c);
  EXPECT_EQ(abnormal->nDetectTypeNum, 3);
  EXPECT_EQ(abnormal->emDetectTypes[0], 2);
  EXPECT_EQ(abnormal->emDetectTypes[1], 9);
  EXPECT_EQ(abnormal->emDetectTypes[2], 0);  // unknown text keeps the zeroed slot
  EXPECT_EQ(abnormal->nThresholdNum, 3);
  EXPECT_EQ(abnormal->nThresholds[0], 5);

  auto leave = Zeroed<LeaveDetectionRuleInfo>();
  // Unknown text has two results in one record: an unknown trigger mode becomes 0 in its slot,
  // while the unknown "Walk" sets the mode to 255. The single person limit leaves the second at 0.
  ParseLeaveDetectionConfig(J(R"({"TriggerMode":["noperson","OutPersonLimit","Sit"],"Mode":"Walk","PersonLimit":[3]})"),
                            leave.get(), *c);
  EXPECT_EQ(leave->nTriggerModeCount, 3);
  EXPECT_EQ(leave->emTriggerModes[0], 1);
  EXPECT_EQ(leave->emTriggerModes[1], 4);
  EXPECT_EQ(leave->emTriggerModes[2], 0);
  EXPECT_EQ(leave->emMode, 255);
  EXPECT_EQ(leave->nPersonLimit[1], 0);
  leave->emMode = 7;
  // Only three slots were filled by the parse, so the 64 written entries are mostly zero codes,
  // and code 0 is written as "Unknown".
  leave->nTriggerModeCount = 70;
  Json::Value rule;
  PackLeaveDetectionRule(297, nullptr, rule, leave.get(), 0);
  EXPECT_EQ(rule["Config"]["Mode"].asString(), "BySentry");
  EXPECT_EQ(rule["Config"]["TriggerMode"].size(), 64u);
  EXPECT_EQ(rule["Config"]["TriggerMode"][2].asString(), "Unknown");

  auto duty = Zeroed<OnDutyDetectionRuleInfo>();
  // The region [5] holds no points and is dropped, so the third region becomes index 1 and its
  // second point supplies the 9.
  ParseOnDutyDetectionConfig(J(R"({"TemplateRegion":[[[1,2],[3,4]],[5],[[6,7],[8,9]]],"MinDuration":10.5})"),
                             duty.get(), *c);
  EXPECT_EQ(duty->nTemplateRegionNum, 2);
  EXPECT_EQ(duty->stuTemplateRegion[1][1].y, 9u);
  EXPECT_EQ(duty->nMinDuration, 0);  // a real is not an integer

  auto stand = Zeroed<StandUpDetectionRuleInfo>();
  // Max has the four values wanted and is taken as it stands, even 101. Min has three, and the
  // whole list is ignored: v[0] stays 0 although its first entry is 1.
  ParseStandUpDetectionConfig(J(R"({"Region":{"Max":[0,1,100,101],"Min":[1,2,3]}})"), stand.get(), *c);
  EXPECT_EQ(stand->stuRegionMax.v[1], 1);
  EXPECT_EQ(stand->stuRegionMax.v[3], 101);
  EXPECT_EQ(stand->stuRegionMin.v[0], 0);

  auto rise = Zeroed<PrisonerRiseDetectionRuleInfo>();
  Json::Value region(Json::arrayValue);
  // This record holds 10 points, not the 20 of the shared region type, so the last two of the
  // twelve are dropped.
  for (int i = 0; i < 12; ++i) region.append(J("[1,1]"));
  Json::Value config;
  config["DetectRegion"] = region;
  ParsePrisonerRiseDetectionConfig(config, rise.get(), *c);
  EXPECT_EQ(rise->nDetectRegionPoint, 10);
}

TEST(AnalyseRuleBodies, FightFallPhoneAndBoardRules) {
  auto c = Common("{}");
  auto toss = Zeroed<HighTossDetectionRuleInfo>();
  ParseHighTossDetectionConfig(J(R"({"Color":"Black"})"), toss.get(), *c);
  EXPECT_EQ(toss->emColor, 5);
  // Parsing into the same record shows that an unknown colour replaces the earlier 5 with 0.
  ParseHighTossDetectionConfig(J(R"({"Color":"Purple"})"), toss.get(), *c);
  EXPECT_EQ(toss->emColor, 0);

  auto board = Zeroed<WriteOnTheBoardDetectionRuleInfo>();
  // The close-up mode is absent from the text and still reads as 1, and the packer below writes
  // that 1 as 0. The number in the record is therefore not the number in the text. Of three points
  // the first two are kept.
  ParseWriteOnTheBoardDetectionConfig(J(R"({"CloseUpParam":{"DesignedRegion":[[1,2],[3,4],[5,6]]}})"), board.get(), *c);
  EXPECT_EQ(board->nCloseUpMode, 1);
  EXPECT_EQ(board->nDesignedRegionNum, 2);
  Json::Value rule;
  PackWriteOnTheBoardDetectionRule(668, nullptr, rule, board.get(), 0);
  EXPECT_EQ(rule["Config"]["CloseUpMode"].asInt(), 0);
  EXPECT_EQ(rule["Config"]["CloseUpParam"]["DesignedRegion"].size(), 2u);

  std::string regions = "[";
  // Five regions of six points test both limits at once: four regions are kept, each with at most
  // four points.
  for (int i = 0; i < 5; ++i)
    regions += std::string(i ? "," : "") + R"({"RegionName":"R","DetectRegion":[[0,1],[1,2],[2,3],[3,4],[4,5],[5,6]]})";
  auto thrown = Zeroed<ViolentThrowDetectionRuleInfo>();
  ParseViolentThrowDetectionConfig(J(R"({"Regions":)" + regions + "]}"), thrown.get(), *c);
  EXPECT_EQ(thrown->nRegionNum, 4);
  EXPECT_EQ(thrown->stuRegions[3].nDetectRegionNum, 4);
  EXPECT_STREQ(thrown->stuRegions[0].szRegionName, "R");

  auto fight = Zeroed<NormalFightDetectionRuleInfo>();
  fight->emDetectMode = 9;
  rule = Json::Value();
  PackNormalFightDetectionRule(572, nullptr, rule, fight.get(), 0);
  EXPECT_EQ(rule["Type"].asString(), "NormalFightDetection");
  EXPECT_EQ(rule["Config"]["DetectMode"].asString(), "Both");

  auto distress = Zeroed<DistressDetectionRuleInfo>();
  auto elevator = Zeroed<ElevatorAbnormalRuleInfo>();
  rule = Json::Value();
  PackDistressDetectionRule(844, nullptr, rule, distress.get(), 0);
  EXPECT_FALSE(rule["Config"].isMember("SizeFilter"));
  rule = Json::Value();
  // With no region points and no size filter these two rules omit the members altogether, while
  // the track switch is still written at the top level.
  elevator->bTrackEnable = 1;
  PackElevatorAbnormalRule(573, nullptr, rule, elevator.get(), 0);
  EXPECT_FALSE(rule["Config"].isMember("DetectRegion"));
  EXPECT_TRUE(rule["TrackEnable"].asBool());
}

TEST(AnalyseRuleBodies, RadarAndSoundRules) {
  auto c = Common(R"({"Name":"Mic","Enable":true,"PtzPresetId":4,"ObjectTypes":["Human"]})");
  auto region = Zeroed<RadarRegionDetectionRuleInfo>();
  // The trailing null counts here, giving 4, unlike the cross-region rule where it is closed up.
  // "Leave" has no action code and reads as 0.
  ParseRadarRegionDetectionConfig(J(R"({"Action":["Appear","Cross","Leave",null],"Direction":"leave"})"), region.get(), *c);
  EXPECT_EQ(region->nActionNum, 4);
  EXPECT_EQ(region->emActions[1], 4);
  EXPECT_EQ(region->emActions[2], 0);
  EXPECT_EQ(region->emDirection, 0);  // exact match only
  Json::Value many(Json::arrayValue);
  for (int i = 0; i < 20; ++i) many.append("Inside");
  Json::Value config;
  config["Action"] = many;
  ParseRadarRegionDetectionConfig(config, region.get(), *c);
  EXPECT_EQ(region->nActionNum, 16);
  // Reading stops at 16 on its own; this count is set by hand to show that the packer applies the
  // same limit independently.
  region->nActionNum = 40;
  Json::Value rule;
  PackRadarRegionDetectionRule(661, nullptr, rule, region.get(), 0);
  EXPECT_EQ(rule["Config"]["Action"].size(), 16u);

  auto sound = Zeroed<AudioAbnormalDetectionRuleInfo>();
  // The name comes from the common part and the decibel value from the body.
  ParseAudioAbnormalDetectionConfig(J(R"({"Decibel":70})"), sound.get(), *c);
  EXPECT_STREQ(sound->szName, "Mic");
  EXPECT_EQ(sound->nDecibel, 70);
  rule = Json::Value();
  RuleClassInfo info{};
  info.byRuleId = 9;
  // This rule has its own outer layout: the event handler appears even though the last argument is
  // 0, while the id given in info and the preset from the common part are both left out.
  PackAudioAbnormalDetectionRule(294, &info, rule, sound.get(), 0);
  EXPECT_TRUE(rule["EventHandler"].isObject());
  EXPECT_FALSE(rule.isMember("Id"));
  EXPECT_FALSE(rule.isMember("PtzPresetId"));
  EXPECT_EQ(rule["Type"].asString(), "AudioAbnormalDetection");
}

TEST(AnalyseRuleBodies, LaneViolationRules) {
  auto c = Common(R"({"TrackEnable":true})");
  auto speed = Zeroed<TrafficOverSpeedRuleInfo>();
  // The two speed limits are stored in reverse, 120 in slot 0, and the packer turns them back to
  // [60,120]. Reading and writing must keep the same swap, or a round trip would exchange the
  // limits.
  ParseTrafficOverSpeedConfig(J(R"({"SpeedLimit":[60,120]})"), speed.get(), *c);
  EXPECT_EQ(speed->nSpeedLimit[0], 120u);
  Json::Value rule;
  PackTrafficOverSpeedRule(263, nullptr, rule, speed.get(), 0);
  EXPECT_EQ(Text(rule["Config"]["SpeedLimit"]), "[60,120]");
  // Type 263 names the rule "TrafficUnderSpeed" whatever the record type is called.
  EXPECT_EQ(rule["Type"].asString(), "TrafficUnderSpeed");

  // The road-traffic track switch travels inside "Config"; the rule's own is the fallback.
  auto retro = Zeroed<TrafficRetrogradeRuleInfo>();
  // With no switch in the body, the common part's true is used. A negative lane becomes 0 instead
  // of wrapping to a huge unsigned number.
  ParseTrafficRetrogradeConfig(J(R"({"LaneNumber":-1})"), retro.get(), *c);
  EXPECT_EQ(retro->bTrafficTrackEnable, 1);
  EXPECT_EQ(retro->nLaneNumber, 0u);
  // An explicit false in the body must win over the common part's true, so the parser has to tell
  // a missing key from a false one.
  ParseTrafficRetrogradeConfig(J(R"({"TrackEnable":false})"), retro.get(), *c);
  EXPECT_EQ(retro->bTrafficTrackEnable, 0);
  retro->bTrafficTrackEnable = 1;
  retro->stuDirection.nPointNum = 30;
  rule = Json::Value();
  PackTrafficRetrogradeRule(258, nullptr, rule, retro.get(), 0);
  EXPECT_FALSE(rule.isMember("TrackEnable"));
  EXPECT_TRUE(rule["Config"]["TrackEnable"].asBool());
  EXPECT_EQ(rule["Config"]["Direction"].size(), 20u);

  auto belt = Zeroed<TrafficWithoutSafeBeltRuleInfo>();
  // The number 3 keeps its slot with code 0, so the seats after it don't shift.
  ParseTrafficWithoutSafeBeltConfig(J(R"({"Seats":["mainseat",3,"Back"]})"), belt.get(), *c);
  EXPECT_EQ(belt->nSeatNum, 3);
  EXPECT_EQ(belt->emSeats[0], 1);
  EXPECT_EQ(belt->emSeats[1], 0);
  // Code 0 is written as null in its place, which keeps the list's length and order.
  belt->emSeats[0] = 0;
  belt->emSeats[1] = 2;
  belt->nSeatNum = 2;
  rule = Json::Value();
  PackTrafficWithoutSafeBeltRule(312, nullptr, rule, belt.get(), 0);
  EXPECT_EQ(Text(rule["Config"]["Seats"]), R"([null,"SlaveSeat"])");

  auto smoking = Zeroed<TrafficDriverSmokingRuleInfo>();
  // The lane must be a JSON integer: the text "2" and the real 2.0 both leave 0.
  for (const char* lane : {R"({"LaneNumber":"2"})", R"({"LaneNumber":2.0})"}) {
    ParseTrafficDriverSmokingConfig(J(lane), smoking.get(), *c);
    EXPECT_EQ(smoking->nLaneNumber, 0) << lane;
  }

  auto truck = Zeroed<TrafficMotorOverloadRuleInfo>();
  ParseTrafficMotorOverloadConfig(J(R"({"TruckType":["LargeTruck","Boat"]})"), truck.get(), *c);
  EXPECT_EQ(truck->nTruckTypeNum, 2);
  EXPECT_EQ(truck->emTruckTypes[0], 19);
  EXPECT_EQ(truck->emTruckTypes[1], 0);
  // 53 is a truck code with a name and 54 is one without, so the pair checks the edge of the name
  // lookup. The count of 40 is cut to the 32 slots.
  truck->emTruckTypes[0] = 53;
  truck->emTruckTypes[1] = 54;
  truck->nTruckTypeNum = 40;
  rule = Json::Value();
  PackTrafficMotorOverloadRule(778, nullptr, rule, truck.get(), 0);
  EXPECT_EQ(rule["Config"]["TruckType"].size(), 32u);
  EXPECT_EQ(rule["Config"]["TruckType"][0].asString(), "PumpTruck");
  EXPECT_EQ(rule["Config"]["TruckType"][1].asString(), "");
}

TEST(AnalyseRuleBodies, ControlJunctionGateAndPriorityRules) {
  auto c = Common("{}");
  auto control = Zeroed<TrafficControlRuleInfo>();
  ParseTrafficControlConfig(J(R"({"VehicleSizes":["a",null,"b","c","d","e"],"PlateNumber":"even"})"), control.get(),
                            *c);
  EXPECT_EQ(control->nVehicleSizeNum, 3);  // four examined, the null closed up
  EXPECT_STREQ(control->szVehicleSizes[1], "b");
  EXPECT_EQ(control->emPlateNumber, 1);
  // Plate number 3 has no text and the member is omitted. The time schedule is written as a full
  // table of 7 rows by 6 entries even when the record is all zeros.
  control->emPlateNumber = 3;
  control->nVehicleSizeNum = 6;
  Json::Value rule;
  PackTrafficControlRule(21, nullptr, rule, control.get(), 0);
  EXPECT_FALSE(rule["Config"].isMember("PlateNumber"));
  EXPECT_EQ(rule["Config"]["VehicleSizes"].size(), 4u);
  EXPECT_EQ(rule["Config"]["TimeSchedule"].size(), 7u);
  EXPECT_EQ(rule["Config"]["TimeSchedule"][6].size(), 6u);

  auto junction = Zeroed<TrafficJunctionRuleInfo>();
  auto gate = Zeroed<TrafficGateRuleInfo>();
  // The same text lands differently in two similar records: the junction keeps the order, with 60
  // first, while the gate swaps it, with 120 first. Code that copies limits between them must
  // allow for this.
  ParseTrafficJunctionConfig(J(R"({"SpeedLimit":[60,120]})"), junction.get(), *c);
  ParseTrafficGateConfig(J(R"({"SpeedLimit":[60,120]})"), gate.get(), *c);
  EXPECT_EQ(junction->nSpeedLimit[0], 60);
  EXPECT_EQ(gate->nSpeedLimit[0], 120);
  junction->nTriggerModeNum = 99;
  rule = Json::Value();
  PackTrafficJunctionRule(23, nullptr, rule, junction.get(), 0);
  EXPECT_EQ(rule["Config"]["TriggerMode"].size(), 32u);  // bounded by the record

  // Trigger modes: the junction's converted to the records' code page, the
  // gate's byte for byte; both cut to 127 bytes.
  const std::string modes = R"({"TriggerMode":["\u9ec4",null,")" + std::string(200, 'm') + R"("]})";
  junction = Zeroed<TrafficJunctionRuleInfo>();
  gate = Zeroed<TrafficGateRuleInfo>();
  ParseTrafficJunctionConfig(J(modes), junction.get(), *c);
  ParseTrafficGateConfig(J(modes), gate.get(), *c);
  EXPECT_EQ(junction->nTriggerModeNum, 2);
  EXPECT_EQ(gate->nTriggerModeNum, 2);
  EXPECT_STREQ(junction->szTriggerModes[0], "\xbb\xc6");
  EXPECT_STREQ(gate->szTriggerModes[0], "\xe9\xbb\x84");
  EXPECT_EQ(std::string(gate->szTriggerModes[1]), std::string(127, 'm'));
  EXPECT_EQ(std::string(junction->szTriggerModes[1]), std::string(127, 'm'));
  // A read-then-write keeps both texts: the gate's go back byte for byte, the
  // junction's converted back.
  rule = Json::Value();
  PackTrafficGateRule(24, nullptr, rule, gate.get(), 0);
  EXPECT_EQ(rule["Config"]["TriggerMode"][0].asString(), "\xe9\xbb\x84");
  EXPECT_EQ(rule["Config"]["TriggerMode"][1].asString(), std::string(127, 'm'));
  rule = Json::Value();
  PackTrafficJunctionRule(23, nullptr, rule, junction.get(), 0);
  EXPECT_EQ(rule["Config"]["TriggerMode"][0].asString(), "\xe9\xbb\x84");

  auto priority = Zeroed<TrafficPedestrainPriorityRuleInfo>();
  // Directions become bits: "Left" adds 1 and "Right" adds 2, giving 3, and "Up" adds nothing.
  // Matching is exact, so the lower-case "left" gives a mask of 0.
  ParseTrafficPedestrainPriorityConfig(
      J(R"({"AreaConfig":[{"PeopleDirection":["Left","Right","Up"]},{"PeopleDirection":["left"]}]})"), priority.get(),
      *c);
  EXPECT_EQ(priority->stuAreaConfig[0].nPeopleDirectionMask, 3u);
  EXPECT_EQ(priority->stuAreaConfig[1].nPeopleDirectionMask, 0u);
  // Mask 2 alone writes just "Right". An empty mask is written as a list holding one null, not as
  // an empty list.
  priority->stuAreaConfig[0].nPeopleDirectionMask = 2;
  priority->nAreaConfigNum = 9;
  // This flag is written as true just for 1, so 2 comes out false; other flags, such as
  // StayDetectEnable, treat 2 as on.
  priority->bSnapMotorcycle = 2;
  rule = Json::Value();
  PackTrafficPedestrainPriorityRule(271, nullptr, rule, priority.get(), 0);
  EXPECT_EQ(Text(rule["Config"]["AreaConfig"][0]["PeopleDirection"]), R"(["Right"])");
  EXPECT_EQ(Text(rule["Config"]["AreaConfig"][1]["PeopleDirection"]), "[null]");
  EXPECT_EQ(rule["Config"]["AreaConfig"].size(), 8u);
  EXPECT_FALSE(rule["Config"]["SnapMotorcycle"].asBool());
}

// An unknown origin is left out of the text and said in the library's log;
// a known one is written and logs nothing.
TEST(AnalyseRuleBodies, UnknownJamOriginIsLogged) {
  auto jam = Zeroed<TrafficJamForbidIntoRuleInfo>();
  for (int32_t origin : {-1, 2}) {
    // A fresh capture in each round keeps the message logged for -1 out of the text checked for 2.
    tamblixtest::LogCapture log;
    ASSERT_TRUE(log.Open());
    jam->emEventOrigin = origin;
    Json::Value rule;
    // An unknown origin doesn't fail the pack: the result is 1 for both values.
    EXPECT_EQ(PackTrafficJamForbidIntoRule(355, nullptr, rule, jam.get(), 0), 1);
    EXPECT_EQ(rule["Config"].isMember("EventOrigin"), origin != -1);
    const std::string text = log.Text();
    EXPECT_EQ(text.find("]emEventOrigin is unknown!") != std::string::npos, origin == -1) << text;
  }
}

TEST(AnalyseRuleBodies, ParkingJamAndRoadEventRules) {
  auto c = Common("{}");
  auto jam = Zeroed<TrafficJamForbidIntoRuleInfo>();
  jam->emEventOrigin = -1;
  Json::Value rule;
  EXPECT_EQ(PackTrafficJamForbidIntoRule(355, nullptr, rule, jam.get(), 0), 1);
  EXPECT_FALSE(rule["Config"].isMember("EventOrigin"));
  // -1 is the value that means unknown. -2 is written as it stands, so the packer doesn't test for
  // negatives in general.
  jam->emEventOrigin = -2;
  rule = Json::Value();
  PackTrafficJamForbidIntoRule(355, nullptr, rule, jam.get(), 0);
  EXPECT_EQ(rule["Config"]["EventOrigin"].asInt(), -2);

  auto parking = Zeroed<TrafficParkingRuleInfo>();
  parking->bTrafficTrackEnable = 1;
  rule = Json::Value();
  // Type 576 selects the name "TrafficParkingB", and the track switch appears inside "Config"
  // without a copy at the top level.
  PackTrafficParkingRule(576, nullptr, rule, parking.get(), 0);
  EXPECT_EQ(rule["Type"].asString(), "TrafficParkingB");
  EXPECT_TRUE(rule["Config"]["TrackEnable"].asBool());
  EXPECT_FALSE(rule.isMember("TrackEnable"));

  auto track = Zeroed<LeTrackRuleInfo>();
  rule = Json::Value();
  PackLeTrackRule(366, nullptr, rule, track.get(), 0);
  EXPECT_FALSE(rule.isMember("Config"));

  auto accident = Zeroed<TrafficAccidentRuleInfo>();
  rule = Json::Value();
  PackTrafficAccidentRule(22, nullptr, rule, accident.get(), 0);
  EXPECT_FALSE(rule["Config"].isMember("DetectRegion"));
}

TEST(AnalyseRuleBodies, CongestionAndRoadEventDetection) {
  auto c = Common("{}");
  Json::Value region(Json::arrayValue);
  for (int i = 0; i < 40; ++i) region.append(J("[1,2]"));
  Json::Value config;
  config["DetectRegion"] = region;
  // Reading turns -5 into -1, the unknown origin, although the packer would write -2 unchanged.
  config["EventOrigin"] = -5;
  auto congestion = Zeroed<CongestionDetectionRuleInfo>();
  auto city = Zeroed<CityMotorParkingRuleInfo>();
  auto jam = Zeroed<TrafficJamForbidIntoRuleInfo>();
  // One body goes through three parsers to compare their limits: of 40 points the congestion
  // record keeps 32 and the city parking record 20.
  ParseCongestionDetectionConfig(config, congestion.get(), *c);
  ParseCityMotorParkingConfig(config, city.get(), *c);
  ParseTrafficJamForbidIntoConfig(config, jam.get(), *c);
  EXPECT_EQ(congestion->stuDetectRegion.nPointNum, 32);
  EXPECT_EQ(city->stuDetectRegion.nPointNum, 20);
  EXPECT_EQ(jam->emEventOrigin, -1);
  Json::Value rule;
  PackCongestionDetectionRule(644, nullptr, rule, congestion.get(), 0);
  EXPECT_EQ(rule["Config"]["DetectRegion"].size(), 32u);  // all the record holds goes back

  auto lane = Zeroed<FireLaneDetectionRuleInfo>();
  ParseFireLaneDetectionConfig(J("{}"), lane.get(), *c);
  // With no "SizeFilter" in the text the flag stays 0, and the packer then omits the member, so a
  // round trip doesn't invent a filter.
  EXPECT_EQ(lane->bSizeFilter, 0);
  rule = Json::Value();
  PackFireLaneDetectionRule(804, nullptr, rule, lane.get(), 0);
  EXPECT_FALSE(rule["Config"].isMember("SizeFilter"));
}

TEST(AnalyseRuleBodies, CountingFlowAndCrowdRules) {
  auto c = Common(R"({"RemoteEventHandler":{"RecordEnable":true}})");
  auto number = Zeroed<NumberStatRuleInfo>();
  // "ENTRANCE" matches without regard to case; a value that isn't text, such as 7, gives 2 and not
  // 0.
  for (auto t : {std::make_pair(R"("ENTRANCE")", 1), std::make_pair(R"("")", 2), std::make_pair("7", 2)}) {
    ParseNumberStatConfig(J(std::string(R"({"Type":)") + t.first + "}"), number.get(), *c);
    EXPECT_EQ(number->emType, t.second) << t.first;
  }
  // A stay time of 1801 isn't clamped on writing, its member is left out. The zero plan id is left
  // out too.
  number->nStayMinDuration = 1801;
  Json::Value rule;
  // The last argument of 1 brings in the remote handler, whose record switch came from the common
  // part through the parser. With 0, as below, the member is missing altogether.
  PackNumberStatRule(529, nullptr, rule, number.get(), 1);
  EXPECT_EQ(rule["Type"].asString(), "NumberStatPlan");
  EXPECT_FALSE(rule["Config"].isMember("PlanId"));
  EXPECT_FALSE(rule["Config"].isMember("StayMinDuration"));
  EXPECT_TRUE(rule["RemoteEventHandler"]["RecordEnable"].asBool());
  rule = Json::Value();
  PackNumberStatRule(16, nullptr, rule, number.get(), 0);
  EXPECT_FALSE(rule.isMember("RemoteEventHandler"));

  // Density rules read back the "MinDuration" their packer writes.
  auto density = Zeroed<DensityDetectionRuleInfo>();
  ParseDensityDetectionConfig(J(R"({"MinDuration":12,"Sensitivity":300})"), density.get(), *c);
  EXPECT_EQ(density->nMinDuration, 12);
  EXPECT_EQ(density->bySensitivity, 44);
  rule = Json::Value();
  PackDensityDetectionRule(289, nullptr, rule, density.get(), 0);
  // An empty region is written here as a null member, where the traffic accident rule omits it.
  EXPECT_TRUE(rule["Config"]["DetectRegion"].isNull());
  EXPECT_EQ(rule["Config"]["MinDuration"].asInt(), 12);

  auto queue = Zeroed<QueueDetectionRuleInfo>();
  // The line takes exactly two points, so three make the parser ignore it and slot 1 stays zero.
  // In the region the null holds its place, so the count is 3 and [2,3] stays at index 2.
  ParseQueueDetectionConfig(J(R"({"DetectLine":[[1,2],[3,4],[5,6]],"DetectRegion":[[1,2],null,[2,3]]})"), queue.get(),
                            *c);
  EXPECT_EQ(queue->stuDetectLine[1].x, 0);
  EXPECT_EQ(queue->stuDetectRegion.nPointNum, 3);
  EXPECT_EQ(queue->stuDetectRegion.stuPoints[2].x, 2);

  std::string regions = "[";
  // Ten regions are cut to eight, and inside each the null point again keeps its slot.
  for (int i = 0; i < 10; ++i) regions += std::string(i ? "," : "") + R"({"Region":[[1,2],null,[2,3]]})";
  auto crowd = Zeroed<CrowdDetectionRuleInfo>();
  ParseCrowdDetectionConfig(J(R"({"PeopleStatRegions":)" + regions + "]}"), crowd.get(), *c);
  EXPECT_EQ(crowd->nPeopleStatRegionCount, 8);
  EXPECT_EQ(crowd->stuPeopleStatRegions[0].nPointCount, 3);
  EXPECT_EQ(crowd->stuPeopleStatRegions[0].stuPoints[2].x, 2);
}

TEST(AnalyseRuleBodies, StereoAndPeopleHeightRules) {
  auto c = Common(R"({"TrackEnable":true})");
  auto stand = Zeroed<ManStandDetectionRuleInfo>();
  auto num = Zeroed<ManNumDetectionRuleInfo>();
  // Two sibling rules differ on numbers: this one accepts the real 5.0 as 5, while the
  // people-count rule below rejects it and keeps 0. That rule also doesn't take the number 1 for a
  // switch.
  ParseManStandDetectionConfig(J(R"({"Threshold":5.0,"DetectType":2,"DetectRegion":[[1,2],[2],[3,4]]})"), stand.get(),
                               *c);
  ParseManNumDetectionConfig(J(R"({"Threshold":5.0,"StayDetectEnable":1})"), num.get(), *c);
  EXPECT_EQ(stand->nThreshold, 5);
  EXPECT_EQ(stand->stuDetectRegion.nPointNum, 2);
  EXPECT_EQ(num->nThreshold, 0);
  EXPECT_EQ(num->bStayDetectEnable, 0);
  Json::Value rule;
  PackManStandDetectionRule(372, nullptr, rule, stand.get(), 0);
  EXPECT_EQ(rule["Type"].asString(), "NearDistanceDetection");
  EXPECT_EQ(rule["Config"]["DetectType"].asInt(), 2);  // written back, as read
  EXPECT_TRUE(rule["TrackEnable"].asBool());
  EXPECT_FALSE(rule["Config"].isMember("DetectLine"));

  // On writing, a non-zero flag such as 2 counts as on, which is looser than the parser that
  // refused the number 1.
  num->bStayDetectEnable = 2;
  rule = Json::Value();
  PackManNumDetectionRule(526, nullptr, rule, num.get(), 0);
  EXPECT_TRUE(rule["Config"]["StayDetectEnable"].asBool());
  EXPECT_FALSE(rule["Config"].isMember("StayMinDuration"));

  auto fight = Zeroed<StereoFightDetectionRuleInfo>();
  // Action types match by exact case, so "singlefight" isn't recognised and gives 0.
  ParseStereoFightDetectionConfig(J(R"({"ActionType":"singlefight"})"), fight.get(), *c);
  EXPECT_EQ(fight->emActionType, 0);
  fight->emActionType = 5;
  rule = Json::Value();
  PackStereoFightDetectionRule(567, nullptr, rule, fight.get(), 0);
  EXPECT_EQ(rule["Config"]["ActionType"].asString(), "");

  auto number = Zeroed<StereoNumberStatRuleInfo>();
  ParseStereoNumberStatConfig(J(R"({"Direction":"LeftToRight1"})"), number.get(), *c);
  // The direction is kept as text, cut after seven characters, so "LeftToRight1" ends at
  // "LeftToR".
  EXPECT_STREQ(number->szDirection, "LeftToR");

  auto distance = Zeroed<StereoDistanceDetectionRuleInfo>();
  // One field serves for a distance or a threshold; this parser fills it from "Threshold" and
  // ignores "Distance".
  ParseStereoManNumDetectionConfig(J(R"({"Threshold":4,"Distance":9})"), distance.get(), *c);
  EXPECT_EQ(distance->nDistanceOrThreshold, 4);
}

TEST(AnalyseRuleBodies, VehicleNonMotorAndObjectRules) {
  auto c = Common("{}");
  auto nonMotor = Zeroed<NonMotorDetectRuleInfo>();
  ParseNonMotorDetectConfig(J(R"({"FeatureList":["Bag","Wheel",3]})"), nonMotor.get(), *c);
  EXPECT_EQ(nonMotor->nFeatureListCount, 3);
  EXPECT_EQ(nonMotor->emFeatureList[0], 6);
  EXPECT_EQ(nonMotor->emFeatureList[1], 0);
  EXPECT_EQ(nonMotor->emFeatureList[2], 0);
  // Code 20 has no name and is written as null in its place. Code 0 does have one, "Helmet", so a
  // zero slot isn't written as empty.
  nonMotor->emFeatureList[1] = 20;
  Json::Value rule;
  PackNonMotorDetectRule(574, nullptr, rule, nonMotor.get(), 0);
  EXPECT_EQ(Text(rule["Config"]["FeatureList"]), R"(["Bag",null,"Helmet"])");

  auto vehicle = Zeroed<VehicleDetectRuleInfo>();
  // -1 must become 0; a plain conversion to unsigned would give 4294967295.
  ParseVehicleDetectConfig(J(R"({"SnapThreshold":-1})"), vehicle.get(), *c);
  EXPECT_EQ(vehicle->nSnapThreshold, 0u);

  auto anything = Zeroed<AnythingDetectRuleInfo>();
  // Non-zero numbers and true switch this flag on, but text doesn't, whereas the common "Enable"
  // accepts "yes".
  for (auto v : {std::make_pair("5", 1), std::make_pair("true", 1), std::make_pair(R"("yes")", 0)}) {
    ParseAnythingDetectConfig(J(std::string(R"({"snapObjRectEnable":)") + v.first + "}"), anything.get(), *c);
    EXPECT_EQ(anything->bSnapObjRectEnable, v.second) << v.first;
  }
}

TEST(AnalyseRuleBodies, SpillWithoutDirectionStillPacks) {
  auto spill = Zeroed<SpilledMaterialDetectionRuleInfo>();
  // Only the line's count is set, so its two points are (0, 0). They are still written, and the
  // missing direction doesn't make the pack fail.
  spill->stuDetectLine.nPointNum = 2;
  Json::Value rule;
  ASSERT_EQ(PackSpilledMaterialDetectionRule(584, nullptr, rule, spill.get(), 0), 1);
  EXPECT_FALSE(rule["Config"].isMember("Direction"));
  EXPECT_TRUE(rule["Config"]["SizeFilter"].isObject());
  EXPECT_EQ(rule["Config"]["DetectLine"].size(), 2u);
}

TEST(AnalyseRuleBodies, CityRetailAirportAndFinanceRules) {
  auto c = Common("{}");
  std::string stops = "[";
  for (int i = 0; i < 12; ++i) stops += std::string(i ? "," : "") + "[[1,2],[3,4]]";
  auto airplane = Zeroed<AirplaneDetectRuleInfo>();
  // Here a guide line with three points keeps its first two, where the queue rule would ignore the
  // whole line. Twelve stop lines are cut to ten, so index 9 is the last that may be read.
  ParseAirplaneDetectConfig(J(R"({"GuideLine":[[1,1],[2,2],[3,3]],"StopLine":)" + stops + "]}"), airplane.get(), *c);
  EXPECT_EQ(airplane->nStopLineCount, 10);
  EXPECT_EQ(airplane->stuGuideLine[1].x, 2);
  EXPECT_EQ(airplane->stuStopLines[9][1].y, 4);

  auto shelf = Zeroed<IntelliShelfRuleInfo>();
  // The threshold wraps at 16 bits, 70000 - 65536 = 4464, while the negative area id becomes 0
  // instead of wrapping.
  ParseIntelliShelfConfig(J(R"({"Threshold":70000,"AreaID":-1})"), shelf.get(), *c);
  EXPECT_EQ(shelf->nThreshold, 4464);
  EXPECT_EQ(shelf->nAreaID, 0);

  auto sign = Zeroed<ShopSignRuleInfo>();
  Json::Value config;
  config["ShopAddress"] = std::string(300, 'a');
  // Window posters share the shop sign record. The 300-character address is cut to 255, which
  // leaves room for the terminating zero that strlen relies on.
  ParseShopWindowPostConfig(config, sign.get(), *c);
  EXPECT_EQ(std::strlen(sign->szShopAddress), 255u);

  auto water = Zeroed<WaterLevelDetectionRuleInfo>();
  Json::Value base(Json::arrayValue);
  // The base line holds 16 points, another limit of its own, so two of the 18 are dropped.
  for (int i = 0; i < 18; ++i) base.append(J("[1,1]"));
  config = Json::Value();
  config["BaseLine"] = base;
  ParseWaterLevelDetectionConfig(config, water.get(), *c);
  EXPECT_EQ(water->nBaseLinePointNum, 16);

  auto floating = Zeroed<FloatingObjectDetectionRuleInfo>();
  floating->bDataUpload = 2;
  // 0.25 is exact in binary, so the float widens to double without error and the test can compare
  // with equality.
  floating->fAlarmThreshold = 0.25f;
  Json::Value rule;
  PackFloatingObjectDetectionRule(599, nullptr, rule, floating.get(), 0);
  EXPECT_TRUE(rule["Config"]["DataUpload"].asBool());
  EXPECT_EQ(rule["Config"]["AlarmThreshold"].asDouble(), 0.25);
}

TEST(AnalyseRuleBodies, KitchenArticleAndBeltRules) {
  auto c = Common("{}");
  auto belt = Zeroed<ConveyerBeltDetectionRuleInfo>();
  // Three levels fit, so the empty fourth is dropped. Mode 2 is kept, while 3 and the real 1.5
  // become -1, which keeps them apart from a valid 0. In the line the text "4" spoils the whole
  // second point: its x stays 0 although 3 was readable.
  ParseConveyerBeltDetectionConfig(
      J(R"({"CoalRatioLevel":[{"AlarmOutMode":2},{"AlarmOutMode":3},{"AlarmOutMode":1.5},{}],
            "ComparetLine":[[1,2],[3,"4"]]})"),
      belt.get(), *c);
  EXPECT_EQ(belt->nCoalRatioLevelCount, 3);
  EXPECT_EQ(belt->stuCoalRatioLevels[0].emAlarmOutMode, 2);
  EXPECT_EQ(belt->stuCoalRatioLevels[1].emAlarmOutMode, -1);
  EXPECT_EQ(belt->stuCoalRatioLevels[2].emAlarmOutMode, -1);
  EXPECT_EQ(belt->stuComparetLine[0].y, 2);
  EXPECT_EQ(belt->stuComparetLine[1].x, 0);

  auto electric = Zeroed<ElectricBeltDetectionRuleInfo>();
  // The count is cut to 32, and each zeroed condition is still written with its nested
  // description.
  electric->nDetectCondCount = 40;
  Json::Value rule;
  PackElectricBeltDetectionRule(659, nullptr, rule, electric.get(), 0);
  EXPECT_EQ(rule["Config"]["DetectCond"].size(), 32u);
  EXPECT_EQ(rule["Config"]["DetectCond"][0]["Description"]["WearType"].asString(), "");

  auto kitchen = Zeroed<SmartKitchenClothesDetectionRuleInfo>();
  Json::Value colors(Json::arrayValue);
  for (int i = 0; i < 10; ++i) colors.append("Red");
  Json::Value config;
  config["ChefClothesColors"] = colors;
  ParseSmartKitchenClothesDetectionConfig(config, kitchen.get(), *c);
  EXPECT_EQ(kitchen->nChefClothesColorCount, 8);
  EXPECT_EQ(kitchen->bSizeFilter, 0);
}

// Counts of code lists and point lists are read as unsigned: a negative one
// writes the whole array, a count above it is bounded by it.
TEST(AnalyseRuleBodies, NegativeListCountsReadAsUnsigned) {
  const int32_t kCounts[] = {-1, 1, 40};
  for (int32_t count : kCounts) {
    SCOPED_TRACE(count);
    // 0 stands for "the whole array", whose size differs per record: 8 colours, 8 actions, 2
    // points. The count of 1 proves that a valid count is honoured, which -1 and 40 alone couldn't
    // show.
    const uint32_t bound = count == 1 ? 1u : 0u;
    auto kitchen = Zeroed<SmartKitchenClothesDetectionRuleInfo>();
    kitchen->nChefClothesColorCount = count;
    Json::Value rule;
    PackSmartKitchenClothesDetectionRule(669, nullptr, rule, kitchen.get(), 0);
    EXPECT_EQ(rule["Config"]["ChefClothesColors"].size(), bound ? bound : 8u);

    auto article = Zeroed<ArticleDetectionRuleInfo>();
    article->nActionCount = count;
    rule = Json::Value();
    PackArticleDetectionRule(837, nullptr, rule, article.get(), 0);
    EXPECT_EQ(rule["Config"]["Action"].size(), bound ? bound : 8u);

    auto board = Zeroed<WriteOnTheBoardDetectionRuleInfo>();
    board->nDesignedRegionNum = count;
    rule = Json::Value();
    PackWriteOnTheBoardDetectionRule(668, nullptr, rule, board.get(), 0);
    EXPECT_EQ(rule["Config"]["CloseUpParam"]["DesignedRegion"].size(), bound ? bound : 2u);
  }
}
