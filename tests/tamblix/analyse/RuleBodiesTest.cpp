// Edge cases of the parking-lot, gas-station, PRMA, face, portrait, driving
// and work-wear rule bodies: what is read, what is cut, and what the packers
// leave out.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JsonHelpers.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/analyse/RuleBodies.h"
#include "convert/analyse/RuleRecords.h"

using namespace tamblix::analyse;

namespace {

// Clears the whole object, padding included, so counts and flags a test does not set are 0.
// Filling with memset suits plain records only; a member such as std::string would be ruined by
// it.
template <typename R>
std::unique_ptr<R> Zeroed()
{
    std::unique_ptr<R> r(new R);
    std::memset(r.get(), 0, sizeof(R));
    return r;
}

// Supplies the common part that the parsers ask for, as read from an empty object. It is built
// once on first use and then shared by the tests, which get it as const so that none can change it
// for another.
const RuleCommonInfo& NoCommon()
{
    static const std::unique_ptr<RuleCommonInfo> common = [] {
        std::unique_ptr<RuleCommonInfo> c(new RuleCommonInfo);
        ParseRuleCommonInfo(J("{}"), c.get());
        return c;
    }();
    return *common;
}

// A JSON array of n copies of one element.
Json::Value Many(int n, const std::string& element)
{
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < n; ++i)
        list.append(J(element));
    return list;
}

// Runs one packer and hands back just the "Config" part of the rule it built. The result is
// checked with EXPECT, so after a failure the test goes on with whatever was written.
template <typename Pack, typename R>
Json::Value Packed(Pack pack, const R& record, int32_t linkage = 0)
{
    Json::Value rule;
    EXPECT_EQ(pack(0, nullptr, rule, &record, linkage), 1);
    return rule["Config"];
}

} // namespace

TEST(AnalyseRuleBodies, ParkingLotAndGasStationListsAreCut)
{
    auto lot = Zeroed<ParkingLotStatusDetectionRuleInfo>();
    Json::Value config;
    // Sends 120 groups, of which 100 are kept. Element 0 is then replaced by one with a lower-case
    // direction and odd points, while element 1 stays regular for comparison.
    config["ParkingGroup"] = Many(120, R"({"Direction":"Vertical"})");
    config["ParkingGroup"][0] = J(R"({"Direction":"horizontal","ParkingArray":[{"ID":4,"Region":[[1,2],"x"]},{},{}]})");
    ParseParkingLotStatusDetectionConfig(config, lot.get(), NoCommon());
    EXPECT_EQ(lot->nParkingGroupCount, 100);
    EXPECT_EQ(lot->stuParkingGroups[0].emDirection, 0); // exact match only
    EXPECT_EQ(lot->stuParkingGroups[1].emDirection, 2);
    EXPECT_EQ(lot->stuParkingGroups[0].nParkingCount, 3);
    const RegionInfo& region = lot->stuParkingGroups[0].stuParkings[0].stuRegion;
    // The list holds [1,2] and "x". The second still takes a place, with zero coordinates, so the
    // number of points matches the number of elements sent.
    EXPECT_EQ(region.nPointNum, 2); // an element that is not a pair still counts
    EXPECT_EQ(region.stuPoints[1].x, 0);

    // The packer bounds the count by itself, cutting 150 to 100. Direction 3 has no text and is
    // written as an empty one, and a parking space without points gets no Region key.
    lot->nParkingGroupCount = 150;
    lot->stuParkingGroups[1].emDirection = 3;
    Json::Value out = Packed(PackParkingLotStatusDetectionRule, *lot);
    EXPECT_EQ(out["ParkingGroup"].size(), 100u);
    EXPECT_EQ(out["ParkingGroup"][1]["Direction"].asString(), "");
    EXPECT_FALSE(out["ParkingGroup"][0]["ParkingArray"][1].isMember("Region"));

    auto gas = Zeroed<GasStationVehicleDetectionRuleInfo>();
  EXPECT_EQ(ParseGasStationVehicleDetectionConfig(J("{}"), nullptr, NoCommon()), 0);  // no record: nothing read
    ParseGasStationVehicleDetectionConfig(
        J(R"({"LinkGroup":null,"Regions":[{"DetectRegion":[[1,2,3],[4,5]]}],"EmptyPlaceDetect":{"Enable":true}})"),
        gas.get(), NoCommon());
    EXPECT_EQ(gas->nLinkGroupCount, 0);
    EXPECT_EQ(gas->stuRegions[0].nDetectRegionCount, 2);
    EXPECT_EQ(gas->stuRegions[0].stuDetectRegion[0].x, 0); // three numbers: left (0, 0), still counted
    EXPECT_EQ(gas->stuRegions[0].stuDetectRegion[1].y, 5);
    EXPECT_EQ(gas->bEmptyPlaceEnable, 1);
    EXPECT_EQ(gas->nEmptyPlaceMinDuration, 0u);
    // The config is emptied first so that the parser sees nothing but LinkGroup. The 80-character
    // ID is cut to 63, which leaves one byte for the terminator.
    config = Json::Value();
    config["LinkGroup"][0]["GroupID"] = std::string(80, 'g');
    ParseGasStationVehicleDetectionConfig(config, gas.get(), NoCommon());
    EXPECT_EQ(std::strlen(gas->stuLinkGroups[0].szGroupID), 63u);

    gas->nLinkGroupCount = 25;
    // The last config had no Regions, so the region count is set by hand to make the packer visit
    // region 0 and cut its 6 detect regions to 4.
    gas->nRegionCount = 1;
    gas->stuRegions[0].nDetectRegionCount = 6;
    out = Packed(PackGasStationVehicleDetectionRule, *gas);
    EXPECT_EQ(out["LinkGroup"].size(), 20u);
    // Link group 19 was never filled, yet it is written because the count covers it, and it gets
    // its EventHandler object like a filled one.
    EXPECT_TRUE(out["LinkGroup"][19]["EventHandler"].isObject());
    EXPECT_EQ(out["Regions"][0]["DetectRegion"].size(), 4u);
}

TEST(AnalyseRuleBodies, PrmaMembersFollowTheirSetBytes)
{
    auto jam = Zeroed<TrafficJamForPRMARuleInfo>();
    // The parser notes in a set byte which of the two ways to measure flow was present. The packer
    // goes by those bytes and not by the values.
    ParseTrafficJamForPRMAConfig(J(R"({"MaxVehicleFlow":{"BySpeed":{"Speed":40}}})"), jam.get(), NoCommon());
    EXPECT_EQ(jam->bBySpeedSet, 1);
    EXPECT_EQ(jam->nSpeed, 40u);
    EXPECT_EQ(jam->bByTimeAndNumsSet, 0);
    // nSpeed still holds 40 at this point, but with its set byte cleared it does not appear. The
    // exact text below proves that just the other branch is written.
    jam->bBySpeedSet = 0;
    jam->bByTimeAndNumsSet = 1;
    jam->nNums = 3;
    jam->nTime = 9;
    EXPECT_EQ(Text(Packed(PackTrafficJamForPRMARule, *jam)["MaxVehicleFlow"]),
              R"({"ByTimeAndNums":{"Nums":3,"Time":9}})");

    auto accident = Zeroed<TrafficAccidentForPRMARuleInfo>();
    ParseTrafficAccidentForPRMAConfig(J(R"({"AlarmInterval":-1})"), accident.get(), NoCommon());
    // The key was present, so its set byte is 1 even though -1 is out of range for the unsigned
    // member and is stored as 0.
    EXPECT_EQ(accident->bAlarmIntervalSet, 1);
    EXPECT_EQ(accident->nAlarmInterval, 0u);

    auto parking = Zeroed<ParkingDetectionForPRMARuleInfo>();
    // A value alone is not enough to be written: nMinDuration is 5, yet the text has no such key.
    // The size filter is left out as well, since a flag of 2 does not count as on. DetectRegion
    // appears even when empty, as null.
    parking->nMinDuration = 5;
    parking->bSizeFilter = 2;
    EXPECT_EQ(Text(Packed(PackParkingDetectionForPRMARule, *parking)), R"({"DetectRegion":null})");

    auto flow = Zeroed<TrafficFlowForPRMARuleInfo>();
    // Both spellings go into the same record, so the second pass also shows that an unknown
    // direction overwrites the earlier 2 with 0.
    for (auto c : {std::make_pair("RightToLeft", 2), std::make_pair("righttoleft", 0)}) {
        Json::Value config = J(R"({"DetectLine":["a",[7,8]]})");
        config["Direction"] = c.first;
        ParseTrafficFlowForPRMAConfig(config, flow.get(), NoCommon());
        EXPECT_EQ(flow->emDirection, c.second) << c.first;
    }
    // In a line, unlike in a region, an element that is not a pair takes no place: "a" is passed
    // over and [7,8] lands in slot 0. Both points are written back, the unused one as [0,0].
    EXPECT_EQ(flow->stuDetectLine[0].x, 7);
    EXPECT_EQ(flow->stuDetectLine[1].x, 0);
    EXPECT_EQ(Text(Packed(PackTrafficFlowForPRMARule, *flow)["DetectLine"]), "[[7,8],[0,0]]");
}

TEST(AnalyseRuleBodies, FaceRulesReadListsAndLinkGroups)
{
    auto recognition = Zeroed<FaceRecognitionRuleInfo>();
    ParseFaceRecognitionConfig(J(R"({"Mode":"AUTO","Areas":["eye",null,"Cheek"]})"), recognition.get(), NoCommon());
    EXPECT_EQ(recognition->byMode, 2);
    // The null element is skipped and not counted, so "Cheek" moves up to slot 1.
    EXPECT_EQ(recognition->nAreaNum, 2);
    EXPECT_EQ(recognition->byAreas[0], 1);
    EXPECT_EQ(recognition->byAreas[1], 4);

    auto detection = Zeroed<FaceDetectionRuleInfo>();
    Json::Value config = J(R"({"FeatureList":["Age","age",5]})");
    config["HumanFaceTypes"] = Many(10, R"("Normal")");
    ParseFaceDetectionConfig(config, detection.get(), NoCommon());
    EXPECT_EQ(detection->nHumanFaceTypeCount, 8);
    // Features are counted differently from areas: the unknown "age" and the number 5 both keep
    // their places with code 0, which gives a count of 3.
    EXPECT_EQ(detection->nFeatureListCount, 3);
    EXPECT_EQ(detection->emFeatureList[0], 2);
    EXPECT_EQ(detection->emFeatureList[1], 0);
    EXPECT_EQ(detection->emFeatureList[2], 0);

    auto trait = Zeroed<HumanTraitRuleInfo>();
    // The filter depends on its parent switch: with FeatureEnable false, a FeatureFilter of true
    // is stored as 0.
    ParseHumanTraitConfig(J(R"({"FeatureEnable":false,"FeatureFilter":true})"), trait.get(), NoCommon());
    EXPECT_EQ(trait->bFeatureFilter, 0);
    EXPECT_EQ(trait->bSizeFilter, 0);
    // The size filter's flag follows the presence of the key, so an empty object already sets it
    // to 1.
    ParseHumanTraitConfig(J(R"({"SizeFilter":{}})"), trait.get(), NoCommon());
    EXPECT_EQ(trait->bSizeFilter, 1);

    auto compare = Zeroed<FaceCompareRuleInfo>();
    config = Json::Value();
    config["LinkGroup"] = Many(25, R"({"GroupID":"g","Similarity":300})");
    ParseFaceCompareConfig(config, compare.get(), NoCommon());
    EXPECT_EQ(compare->nLinkGroupCount, 20);
    EXPECT_EQ(compare->stuLinkGroups[0].bEnable, 0);
    // The similarity is kept in one byte, so 300 is stored as 300 - 256 = 44.
    EXPECT_EQ(compare->stuLinkGroups[0].bySimilarity, 44);

    auto portrait = Zeroed<PortraitDetectionRuleInfo>();
    // Each part has a switch named after itself. The FaceEnable inside Body is false but has no
    // effect there; BodyEnable decides.
    ParsePortraitDetectionConfig(J(R"({"Face":{"FaceEnable":true},"Body":{"BodyEnable":true,"FaceEnable":false}})"),
                                 portrait.get(), NoCommon());
    EXPECT_EQ(portrait->stuFace.bTargetEnable, 1);
    EXPECT_EQ(portrait->stuBody.bTargetEnable, 1);
}

TEST(AnalyseRuleBodies, FacePackersBoundCountsAndFilters)
{
    auto recognition = Zeroed<FaceRecognitionRuleInfo>();
    recognition->byMode = 3;
    // 10 areas are claimed and 8 are written. The record is zeroed, so the areas not set here
    // carry code 0, which is "Eyebrow".
    recognition->nAreaNum = 10;
    recognition->byAreas[1] = 7;
    Json::Value out = Packed(PackFaceRecognitionRule, *recognition);
    EXPECT_FALSE(out.isMember("Mode"));
    EXPECT_EQ(out["Areas"].size(), 8u);
    EXPECT_EQ(out["Areas"][0].asString(), "Eyebrow");
    EXPECT_TRUE(out["Areas"][1].isNull()); // a code without a text leaves its element

    auto detection = Zeroed<FaceDetectionRuleInfo>();
    detection->bSizeFilter = 2;
    detection->nFeatureListCount = 40;
    out = Packed(PackFaceDetectionRule, *detection);
    EXPECT_FALSE(out.isMember("SizeFilter"));
    EXPECT_EQ(out["FeatureList"].size(), 32u);
    EXPECT_EQ(out["FeatureList"][0].asString(), "");

    auto analysis = Zeroed<FaceAnalysisRuleInfo>();
    out = Packed(PackFaceAnalysisRule, *analysis);
    // The texts are joined so that one comparison covers several keys: a false switch followed by
    // an empty colour, and below that false, 0 and 0. These keys are written even for an empty
    // record, while the four in the loop are left out.
    EXPECT_EQ(Text(out["StrangerMode"]["Enable"]) + Text(out["StrangerMode"]["Color"]), R"(false"")");
    for (const char* absent : {"DetectRegion", "FeatureList", "LinkGroup", "SizeFilter"})
        EXPECT_FALSE(out.isMember(absent)) << absent;
    EXPECT_EQ(Text(out["FeatureFilter"]) + Text(out["MinQuality"]) + Text(out["Sensitivity"]), "false00");
    analysis->bFeatureEnable = 1;
    // With the parent switch on, the filter is still written as false, because 2 is not taken as
    // true.
    analysis->bFeatureFilter = 2;
    analysis->nFeatureListCount = 3;
    analysis->emFeatureList[0] = 3;
    analysis->emFeatureList[2] = 12;
    analysis->nLinkGroupCount = 25;
    analysis->stuLinkGroups[0].bySimilarity = 200;
    analysis->bSizeFilter = 2;
    out = Packed(PackFaceAnalysisRule, *analysis);
    EXPECT_FALSE(out["FeatureFilter"].asBool());
    // Codes 0 and 12 have no text but keep their places as empty strings, so the positions in the
    // list still match those in the record.
    EXPECT_EQ(Text(out["FeatureList"]), R"(["Emotion","",""])");
    EXPECT_EQ(out["LinkGroup"].size(), 20u);
    EXPECT_TRUE(out["LinkGroup"][19]["EventHandler"].isObject());
    // 200 does not fit a signed byte, so this also shows that the similarity is written as an
    // unsigned number and not as -56.
    EXPECT_EQ(out["LinkGroup"][0]["Similarity"].asInt(), 200);
    EXPECT_FALSE(out.isMember("SizeFilter"));

    auto trait = Zeroed<HumanTraitRuleInfo>();
    trait->bFeatureEnable = 1;
    trait->bFeatureFilter = 2;
    trait->nHumanFaceTypeCount = 10;
    out = Packed(PackHumanTraitRule, *trait);
    EXPECT_EQ(Text(out["FeatureEnable"]) + Text(out["FeatureFilter"]), "truefalse");
    EXPECT_EQ(out["HumanFaceTypes"].size(), 8u);
    // Reading a missing key gives null as well, so this check holds whether the key is absent or
    // written as null.
    EXPECT_TRUE(out["SizeFilter"].isNull());

    auto portrait = Zeroed<PortraitDetectionRuleInfo>();
    portrait->stuFace.nFeatureListCount = 40;
    out = Packed(PackPortraitDetectionRule, *portrait);
    EXPECT_EQ(out["Face"]["FeatureList"].size(), 32u);
    // The duration belongs to the rule as a whole and is written beside Face, not inside it.
    EXPECT_TRUE(out.isMember("MinDuration"));
    EXPECT_FALSE(out["Face"].isMember("MinDuration"));

    auto vehicle = Zeroed<VehicleCompareRuleInfo>();
    vehicle->nLinkGroupCount = 1;
    vehicle->stuLinkGroups[0].bySimilarity = 200;
    out = Packed(PackVehicleCompareRule, *vehicle, 0);
    EXPECT_EQ(out["LinkGroup"][0]["Similarity"].asInt(), 200);
    EXPECT_TRUE(out["LinkGroup"][0]["EventHandler"].isObject()); // whatever the linkage flag
}

TEST(AnalyseRuleBodies, DrivingItemsAndRegions)
{
    auto action = Zeroed<DriveActionAnalyseRuleInfo>();
    ParseDriveActionAnalyseConfig(
        J(R"({"DistractCfg":{"BowDownTime":4},"CallingCfg":{"Enable":true,"CallingTime":6}})"), action.get(),
        NoCommon());
    EXPECT_EQ(action->stuFatigue.bEnable + action->stuFatigue.nAlarmReportSpeed, 0); // a missing item reads as zeros
    // The time slots are general, and each item gives them its own keys: BowDownTime fills slot 0
    // of Distract, while CallingTime fills slot 1 of Calling.
    EXPECT_EQ(action->stuDistract.nTime0, 4);
    EXPECT_EQ(action->stuCalling.nTime0, 0); // the word without a key
    EXPECT_EQ(action->stuCalling.nTime1, 6);
    action->stuCalling.bEnable = 2;
    EXPECT_FALSE(Packed(PackDriveActionAnalyseRule, *action)["CallingCfg"]["Enable"].asBool());

    auto assistant = Zeroed<DriveAssistantRuleInfo>();
    ParseDriveAssistantConfig(J(R"({"PressLineCfg":{"Sensitivity":2.7},"ForwardCollideCfg":{"Sensitivity":2.7},
                                  "PedestrianOnZebraCfg":{"AlarmInterval":-1}})"),
                              assistant.get(), NoCommon());
    // The same 2.7 is sent to two items: one holds a whole number and drops the fraction, the
    // other holds a float and keeps it.
    EXPECT_EQ(assistant->stuPressLine.nSensitivity, 2);
    EXPECT_FLOAT_EQ(assistant->stuForwardCollide.fSensitivity, 2.7f);
    EXPECT_EQ(assistant->stuScenes[0].nAlarmInterval, 0u);
    Json::Value out = Packed(PackDriveAssistantRule, *assistant);
    EXPECT_TRUE(out["ForwardCollideCfg"]["Sensitivity"].isDouble());
    // The value has passed through a float, so it comes back near 2.7000000477 and an exact
    // comparison with 2.7 would fail.
    EXPECT_NEAR(out["ForwardCollideCfg"]["Sensitivity"].asDouble(), 2.7, 1e-6);

    auto blind = Zeroed<BlindSpotDetectionRuleInfo>();
    Json::Value config;
    config["AlarmLines"] = Many(8, R"({"Line":[[1,2],[2,3]]})");
    ParseBlindSpotDetectionConfig(config, blind.get(), NoCommon());
    EXPECT_EQ(blind->nAlarmLineCount, 5);
    // Three lines are read over a record that held five. The count shrinks and slot 3 is cleared,
    // so nothing from the longer list is left behind.
    config["AlarmLines"] = Many(3, R"({"Line":[[1,2],[2,3]]})");
    ParseBlindSpotDetectionConfig(config, blind.get(), NoCommon());
    EXPECT_EQ(blind->nAlarmLineCount, 3);
    EXPECT_EQ(blind->stuAlarmLines[3].nPointNum, 0);
    blind->nAlarmLineCount = 0;
    out = Packed(PackBlindSpotDetectionRule, *blind);
    // isMember has to come first: indexing a non-const value with a missing key creates that key
    // as null, which would make the test pass on its own.
    EXPECT_TRUE(out.isMember("AlarmLines") && out["AlarmLines"].isNull());
    blind->nAlarmLineCount = 7;
    EXPECT_EQ(Packed(PackBlindSpotDetectionRule, *blind)["AlarmLines"].size(), 5u);

    auto hands = Zeroed<HandsOffSteeringWheelDetectionRuleInfo>();
    out = Packed(PackHandsOffSteeringWheelDetectionRule, *hands);
    EXPECT_TRUE(out.isMember("DetectRegion") && out["DetectRegion"].isNull());
}

TEST(AnalyseRuleBodies, WorkClothesAndWorkStations)
{
    auto clothes = Zeroed<WorkClothesDetectionRuleInfo>();
    Json::Value config;
    // 70 descriptions are sent and 64 kept. The clothing items have fixed slots: Helmet is 0,
    // WorkVest is 2 and WorkPants is 3. "Purple" has the code 10, and "Teal" is unknown and
    // becomes 0.
    config["WorkClothesDescription"] =
        Many(70, R"({"Helmet":{"Enable":true,"Color":"Purple"},"WorkPants":{"Color":"Teal"},
                                                  "AlarmTime":3})");
    ParseWorkClothesDetectionConfig(config, clothes.get(), NoCommon());
    EXPECT_EQ(clothes->nWorkClothesCount, 64);
    const WorkClothesDescriptionInfo& d = clothes->stuWorkClothes[0];
    EXPECT_EQ(d.stuItems[0].bEnable, 1);
    EXPECT_EQ(d.stuItems[0].emColor, 10);
    EXPECT_EQ(d.stuItems[2].bEnable + d.stuItems[2].emColor, 0); // no "WorkVest": all zero
    EXPECT_EQ(d.stuItems[3].emColor, 0);
    // Slot 1 is written under "WorkClothes". Its colour code 12 has no text and comes out as an
    // empty string.
    clothes->stuWorkClothes[0].stuItems[1].emColor = 12;
    clothes->nWorkClothesCount = 70;
    Json::Value out = Packed(PackWorkClothesDetectionRule, *clothes);
    EXPECT_EQ(out["WorkClothesDescription"].size(), 64u);
    EXPECT_EQ(Text(out["WorkClothesDescription"][0]["WorkClothes"]["Color"]), R"("")");

    auto stat = Zeroed<WorkStatDetectionRuleInfo>();
    // Of the four values just the number 3 is kept. 0 and 4 are not accepted, and "2" is a text
    // and not a number, so all three are stored as 0.
    ParseWorkStatDetectionConfig(J(R"({"WorkStatDescription":[{"ConditionExpr":0},{"ConditionExpr":4},
                                     {"ConditionExpr":3},{"ConditionExpr":"2"}]})"),
                                 stat.get(), NoCommon());
    ASSERT_EQ(stat->nWorkStatCount, 4);
    EXPECT_EQ(stat->stuWorkStats[0].nConditionExpr + stat->stuWorkStats[1].nConditionExpr, 0);
    EXPECT_EQ(stat->stuWorkStats[2].nConditionExpr, 3);
    EXPECT_EQ(stat->stuWorkStats[3].nConditionExpr, 0);
    stat->nRuleTypeCount = 1;
    stat->emRuleTypes[0] = 4;
    out = Packed(PackWorkStatDetectionRule, *stat);
    // A stored 0 means there is no condition, so its key is left out. Rule type 4 has no text but
    // still takes its place in the list.
    EXPECT_FALSE(out["WorkStatDescription"][0].isMember("ConditionExpr"));
    EXPECT_EQ(out["WorkStatDescription"][2]["ConditionExpr"].asInt(), 3);
    EXPECT_EQ(Text(out["RuleType"]), R"([""])");
}

// "SnapMotorcycle" is a flag: any true value is 1, not the number's low byte.
TEST(AnalyseRuleBodies, SnapMotorcycleIsAFlag)
{
    const struct {
        const char* value;
        uint8_t flag;
    } cases[] = {{"256", 1}, {"0.5", 1}, {"\"x\"", 1}, {"true", 1}, {"0", 0}, {"false", 0}};
    // 256 has a low byte of 0 and 0.5 truncates to 0, so both would turn false in a plain
    // conversion to a byte. The flag starts at 7 so that the false cases prove that 0 is really
    // stored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto r = Zeroed<TrafficNonMotorInMotorRouteRuleInfo>();
        r->bSnapMotorcycle = 7;
        ParseTrafficNonMotorInMotorRouteConfig(J(std::string(R"({"SnapMotorcycle":)") + c.value + "}"), r.get(),
                                               NoCommon());
        EXPECT_EQ(r->bSnapMotorcycle, c.flag);
    }
}
