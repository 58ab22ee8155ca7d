// "VideoAnalyseModule": the module list, each member's reading rules, the
// always-written members and the handlers' failures.
#include <gtest/gtest.h>

#include <string>

#include "SetupTestKit.h"
#include "convert/analyse/AnalyseRule.h"

using namespace tamblix::analysesetup;
using namespace tamblixtest;
using setuptest::Zeroed;

namespace {

// One module with odd values placed on purpose: numbers too large for a byte, points with one
// coordinate, null list entries, a lower-case filter type and a number among the category names.
// MemberRules checks how each is read, and the list test repeats the same text.
const char* kModule = R"({"Type":"Normal","ObjectType":"Vehicle","PtzPresetId":2,"SnapShot":true,"Sensitivity":261,
  "DetectRegion":[[1,2],[3],[5,6]],"ExcludeRegion":[[[1,2],[3],[5,6]],null],"TrackRegion":[[0,1],[9,10]],
  "Backgroud":"highlight","Accuracy":3,"MovingStep":300,"DetectBalance":-2,
  "SizeFilter":{"Type":"byratio","MinSize":[1.5,2.5],"MeasureMode":"Metric","CalibrateBoxs":[{"CenterPoint":[1,2],"Ratio":0.5}],
    "ByArea":true,"MinArea":4,"MaxAreaSize":[8,9],"ByRatio":false,"MaxRatio":0.25,"BySize":true},
  "ObjectFilter":[{"ObjectType":"Human","SizeFilter":{"MeasureMode":"Pixel","MinSize":[1,2]}}],
  "ObjectImageSize":{"Width":64,"Height":32},
  "SpecialDetectRegion":[{"SpecialRegion":[[1,2],[2,3]],"Property":["highlight",null,"IrregularBlink"]}],
  "Attributes":["Color"],"Category":["Tractor",7,"Police"],"PlateAnalyseMode":1,
  "LengthFilter":{"MeasureMode":"Metric","Type":"ByHeight","MinLen":1,"MaxLen":9}})";

}  // namespace

TEST(AnalyseModule, MemberRules) {
  auto m = Zeroed<AnalyseModuleInfo>();
  ParseAnalyseModule(J(kModule), m.get());
  // The value is kept in one byte, so 261 becomes 261 - 256 = 5. "MovingStep" below wraps in the
  // same way, from 300 to 44.
  EXPECT_EQ(m->bySensitivity, 5);
  ASSERT_EQ(m->stuDetectRegion.nPointNum, 3);  // a short element keeps its slot as (0, 0)
  EXPECT_EQ(m->stuDetectRegion.stuPoints[1].x, 0);
  EXPECT_EQ(m->stuDetectRegion.stuPoints[2].x, 5);
  // The null entry still counts as a region, so the number matches the length of the list.
  EXPECT_EQ(m->nExcludeRegionNum, 2);
  ASSERT_EQ(m->stuExcludeRegion[0].nPointNum, 2);  // here it closes up
  EXPECT_EQ(m->stuExcludeRegion[0].stuPoints[1].x, 5);
  EXPECT_EQ(m->bBackgroudEnable, 1);
  // The value sits beside its own enable flag, which lets a reader tell an absent member from a
  // stored 0.
  EXPECT_EQ(m->byBackgroud, 1);
  EXPECT_EQ(m->byMovingStep, 44);
  EXPECT_EQ(m->bFilterTypeEnable, 1);
  // "byratio" is accepted although it is written in lower case.
  EXPECT_EQ(m->byFilterType, 3);
  EXPECT_EQ(m->bMeasureMode, 1);
  EXPECT_EQ(m->nCalibrateBoxNum, 1);
  EXPECT_EQ(m->abMinArea, 1);
  // "ByRatio" is false in the fixture, yet "MaxRatio" is read: what counts is that the "By" member
  // is present, not its value.
  EXPECT_EQ(m->abMaxRatio, 1);
  EXPECT_EQ(m->dMaxRatio, 0.25);
  EXPECT_EQ(m->bObjectImageSize, 1);
  // A null property is dropped and the list closes up: three entries give two, and
  // "IrregularBlink" moves to slot 1.
  EXPECT_EQ(m->stuSpecialDetectRegions[0].nPropertyNum, 2);
  EXPECT_EQ(m->stuSpecialDetectRegions[0].emProperties[0], 1);
  EXPECT_EQ(m->stuSpecialDetectRegions[0].emProperties[1], 3);
  // Categories behave differently from properties: the number 7 is no name, but it keeps its slot
  // as 0, so "Police" stays at index 2.
  EXPECT_EQ(m->nCategoryNum, 3);
  EXPECT_EQ(m->emCategories[0], 51);
  EXPECT_EQ(m->emCategories[1], 0);
  EXPECT_EQ(m->emCategories[2], 44);
  EXPECT_EQ(m->emLengthMeasureMode, 2);
  EXPECT_EQ(m->abSceneTypeEx, 1);

  auto other = Zeroed<AnalyseModuleInfo>();
  std::string longText(200, 'a');
  // A second module with what the fixture lacks: an unknown filter type, a size with only one
  // side, an object where a list belongs, and a text too long for its field.
  ParseAnalyseModule(J(R"({"SizeFilter":{"Type":"Tall","MinArea":3},"ObjectImageSize":{"Width":5},
    "Category":{"a":"Bus"},"Attributes":[")" +
                       longText + R"("]})"),
                     other.get());
  // The flag says that a type was given and the 0 says that it was not recognised; the two must be
  // read together.
  EXPECT_EQ(other->bFilterTypeEnable, 1);
  EXPECT_EQ(other->byFilterType, 0);
  EXPECT_EQ(other->abMinArea, 0);  // only inside a present "ByArea"
  EXPECT_EQ(other->fObjectImageWidth, 5.0f);
  // The width is stored on its own, but the flag stays clear while "Height" is missing.
  EXPECT_EQ(other->bObjectImageSize, 0);
  EXPECT_EQ(other->nCategoryNum, 0);
  // The first 127 characters are kept and a terminator follows them.
  EXPECT_EQ(std::string(other->szAttributes[0]), longText.substr(0, 127));
}

TEST(AnalyseModule, ListRoundTripAndCounts) {
  auto modules = Zeroed<AnalyseModulesInfo>();
  std::string table = "[";
  // Twenty elements, the second of them null.
  for (int i = 0; i < 20; ++i) table += std::string(i ? "," : "") + (i == 1 ? "null" : kModule);
  table += "]";
  int len = 0;
  ASSERT_TRUE(ParseOne("VideoAnalyseModule", Reply(table, nullptr), modules.get(), &len));
  EXPECT_EQ(len, static_cast<int>(sizeof(AnalyseModulesInfo)));
  // The list is cut at 16, the most the record holds, and the parse still succeeds.
  EXPECT_EQ(modules->nMoudlesNum, 16);
  // The null element keeps its slot and leaves it cleared. The fixture sets this member to 2, so 0
  // shows that nothing moved up.
  EXPECT_EQ(modules->stuModuleInfo[1].nPtzPresetId, 0);

  // Packed and read back under the remote name, then packed under the plain one at the end, so the
  // test also shows that both names produce the same text.
  std::string packed = PackOne("RemoteVideoAnalyseModule", *modules);
  ASSERT_NE(packed, "<fail>");
  auto back = Zeroed<AnalyseModulesInfo>();
  ASSERT_TRUE(ParseOne("RemoteVideoAnalyseModule", AsReply(packed), back.get()));
  // Members the packer writes whatever their flags say come back with their flags set.
  AnalyseModuleInfo& first = modules->stuModuleInfo[0];
  const AnalyseModuleInfo& again = back->stuModuleInfo[0];
  EXPECT_EQ(again.dMaxRatio, first.dMaxRatio);
  EXPECT_EQ(again.stuFilterMinSize.height, 2.5f);
  EXPECT_EQ(again.stuSpecialDetectRegions[0].nPropertyNum, 2);
  EXPECT_EQ(again.emCategories[2], 44);
  EXPECT_EQ(again.nDetectBalance, -2);
  // Text is compared instead of memory, because the second record may have flags set that were
  // clear in the first.
  EXPECT_EQ(PackOne("VideoAnalyseModule", *back), packed);
}

TEST(AnalyseModule, WriterFlagsAndAlwaysWrittenMembers) {
  auto modules = Zeroed<AnalyseModulesInfo>();
  modules->nMoudlesNum = 1;
  AnalyseModuleInfo& m = modules->stuModuleInfo[0];
  // A value with its flag beside a value without one: only "MovingStep" may reach the text.
  m.bMovingStep = 1, m.byMovingStep = 7, m.byAccuracy = 9;
  std::strcpy(m.szSceneType, "Short");
  // 3 is "Bus" and 99 has no name. The unknown one is written as null, so the entries after it
  // would keep their places.
  m.nCategoryNum = 2, m.emCategories[0] = 3, m.emCategories[1] = 99;
  Json::Value out = ParseJson(PackOne("VideoAnalyseModule", *modules))[0];
  EXPECT_EQ(out["MovingStep"], 7);
  EXPECT_FALSE(out.isMember("Accuracy"));
  EXPECT_EQ(out["Type"], "Short");
  // The membership test has to come first: the index operator on a non-const value adds a missing
  // name as null, and isNull alone would then pass for a member that was never written.
  EXPECT_TRUE(out["SizeFilter"].isMember("CalibrateBoxs") && out["SizeFilter"]["CalibrateBoxs"].isNull());
  EXPECT_TRUE(out["SizeFilter"]["AreaCalibrateBoxs"].isNull());
  EXPECT_EQ(out["SizeFilter"]["ByArea"], false);
  EXPECT_EQ(out["SizeFilter"]["MinArea"].asDouble(), 0.0);
  EXPECT_EQ(out["LengthFilter"]["MeasureMode"], "");
  EXPECT_EQ(Text(out["Category"]), R"(["Bus",null])");

  modules->nMoudlesNum = 0;
  EXPECT_EQ(PackOne("VideoAnalyseModule", *modules), "[]\n");
  // One more than the record holds. The packer refuses such a count, while the parser cuts a long
  // list down to 16.
  modules->nMoudlesNum = 17;
  EXPECT_EQ(PackOne("VideoAnalyseModule", *modules), "<fail>");
}

// An exclusion region without points writes nothing at its place, and no
// member at all when it is the only one.
TEST(AnalyseModule, ExclusionRegionWithoutPoints) {
  // Each region is written at its own index, so one without points leaves a gap only when a later
  // one has points. Counts {0, 1} write index 1 and leave null at index 0; {1, 0} write index 0,
  // and the list ends there.
  const struct {
    int32_t count;
    int32_t points[2];
    const char* written;  // "" for no member
  } cases[] = {
      {2, {0, 1}, "[null,[[4,0]]]"},
      {1, {0, 1}, ""},
      {2, {1, 0}, "[[[4,0]]]"},
      {2, {1, 1}, "[[[4,0]],[[4,0]]]"},
      {0, {1, 1}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    auto modules = Zeroed<AnalyseModulesInfo>();
    modules->nMoudlesNum = 1;
    AnalyseModuleInfo& m = modules->stuModuleInfo[0];
    m.nExcludeRegionNum = c.count;
    for (int i = 0; i < 2; ++i) {
      m.stuExcludeRegion[i].nPointNum = c.points[i];
      // Set for empty regions too, so that a point written in spite of a zero count would show up
      // as [4,0].
      m.stuExcludeRegion[i].stuPoints[0].x = 4;
    }
    const Json::Value out = ParseJson(PackOne("VideoAnalyseModule", *modules))[0];
    if (*c.written == '\0')
      EXPECT_FALSE(out.isMember("ExcludeRegion"));
    else
      EXPECT_EQ(Text(out["ExcludeRegion"]), c.written);
  }
}

TEST(AnalyseModule, HandlerFailures) {
  // The fill makes writes visible: a first byte still equal to 0x5a after a call means that the
  // buffer was not cleared.
  auto modules = Zeroed<AnalyseModulesInfo>(0x5a);
  EXPECT_FALSE(Parse("VideoAnalyseModule", Reply("[]"), modules.get(), sizeof(AnalyseModulesInfo) - 1));
  EXPECT_EQ(reinterpret_cast<unsigned char*>(modules.get())[0], 0x5a);
  EXPECT_FALSE(ParseOne("VideoAnalyseModule", Reply("[{}]", "false"), modules.get()));
  EXPECT_EQ(modules->nMoudlesNum, 0);  // the buffer is cleared
  // The failed reply above cleared the buffer, so the pattern has to be put back before the next
  // check.
  std::memset(static_cast<void*>(modules.get()), 0x5a, sizeof(AnalyseModulesInfo));
  // Must come directly before the call it is meant for. The fill surviving shows that the scratch
  // memory is obtained before the caller's buffer is cleared.
  tamblix::analyse::FailNextScratchAllocation();
  EXPECT_FALSE(ParseOne("VideoAnalyseModule", Reply("[{}]"), modules.get()));
  EXPECT_EQ(reinterpret_cast<unsigned char*>(modules.get())[0], 0x5a);
  EXPECT_FALSE(ParseOne("VideoAnalyseModule", "not json", modules.get()));
  // A valid count, so that the refusal below comes from the 16 bytes of output and not from the
  // module count.
  modules->nMoudlesNum = 1;
  EXPECT_EQ(PackOne("VideoAnalyseModule", *modules, 16), "<fail>");
  EXPECT_EQ(Pack("VideoAnalyseModule", modules.get(), sizeof(AnalyseModulesInfo) - 1), "<fail>");
}

TEST(AnalyseModule, RegionPointCountsBelowOneWriteNoPoints) {
  // The rows cover both sides of the range 0 to 20: -1 behaves like 0, and 25 is cut to the 20
  // points a region holds.
  const struct {
    int32_t count;
    uint32_t written;  // points each region writes
  } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {20, 20}, {25, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    auto modules = Zeroed<AnalyseModulesInfo>();
    modules->nMoudlesNum = 1;
    AnalyseModuleInfo& m = modules->stuModuleInfo[0];
    m.nExcludeRegionNum = 1;
    m.nSpecialDetectRegionNum = 1;
    // The same count is given to all four places that hold a region, since each must clamp it in
    // the same way.
    RegionInfo* regions[] = {&m.stuDetectRegion, &m.stuTrackRegion, &m.stuExcludeRegion[0],
                             &m.stuSpecialDetectRegions[0].stuRegion};
    for (RegionInfo* r : regions) {
      r->nPointNum = c.count;
      r->stuPoints[0] = {4, 5};
    }
    const Json::Value out = ParseJson(PackOne("VideoAnalyseModule", *modules))[0];
    const Json::Value& special = out["SpecialDetectRegion"][0];
    // Indexing a const value gives null for a missing name as well, so the null check below means
    // something only once the member is known to exist.
    ASSERT_TRUE(special.isMember("SpecialRegion"));
    if (c.written == 0) {
      EXPECT_FALSE(out.isMember("DetectRegion"));
      EXPECT_FALSE(out.isMember("TrackRegion"));
      EXPECT_FALSE(out.isMember("ExcludeRegion"));
      EXPECT_TRUE(special["SpecialRegion"].isNull());  // made by the pack, left empty
      continue;
    }
    // The exclusion list and the special list nest their regions one level deeper, so their first
    // element is taken before the points are counted.
    for (const Json::Value* list : {&out["DetectRegion"], &out["TrackRegion"], &out["ExcludeRegion"][0],
                                    &special["SpecialRegion"]}) {
      ASSERT_EQ(list->size(), c.written);
      EXPECT_EQ(Text((*list)[0]), "[4,5]");
    }
  }
}
