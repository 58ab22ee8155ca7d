/*
 * Tests the conversion of the "VideoInOptions" configuration from JSON to tagCFG_VIDEO_IN_OPTIONS
 * and back, through the library's parse and pack calls. The parse tests wrap an element with
 * Reply, so that it lands under params.table, then look at members or at raw bytes of the record;
 * the pack tests read the text back as JSON. Expected offsets and lengths are written as numbers,
 * which ties the tests to the record's binary layout as well as to its values.
 */
#include "convert/camera/VideoInOptions.h"

#include <gtest/gtest.h>

#include "ConverterKit.h"

using namespace tamblixtest;

namespace {

const char* kName = "VideoInOptions";

// The record starts out full of 0x5A, so a byte the parse leaves untouched shows up as garbage.
// The zero expectations in the tests below depend on this fill.
tagCFG_VIDEO_IN_OPTIONS ParseElement(const std::string& element) {
  tagCFG_VIDEO_IN_OPTIONS r;
  std::memset(&r, 0x5A, sizeof r);
  EXPECT_EQ(ParseOne(kName, Reply(element), &r), 1) << element;
  return r;
}

TEST(VideoInOptions, ParsesOneObjectWithEnumsAndBytes) {
  tagCFG_VIDEO_IN_OPTIONS r;
  int ret = -1;
  ASSERT_EQ(ParseOne(kName, Reply(R"({"DayNightColor":2,"WhiteBalance":"Night","Gain":300,"Mirror":1,
      "SignalFormat":"1080p","FocusMode":2,"GlareInhibition":7,"WideDynamicRange":50,"Backlight":3})"),
                     &r, &ret),
            1);
  // The returned length counts the bytes of filled records: 652 for one, and 1304 for two in the
  // array test.
  EXPECT_EQ(ret, 652);
  const auto* b = reinterpret_cast<const uint8_t*>(&r);
  EXPECT_EQ(b[1], 2);
  EXPECT_EQ(b[2], 7);
  EXPECT_EQ(b[21], 44);  // low 8 bits of 300
  EXPECT_EQ(b[4], 1);
  EXPECT_EQ(b[22], 3);
  EXPECT_EQ(b[0], 3);
  EXPECT_EQ(b[31], 50);
  EXPECT_EQ(b[476], 2);
  EXPECT_EQ(b[509], 7);
  // Reserved regions stay cleared.
  for (int i = 96; i < 168; ++i) ASSERT_EQ(b[i], 0) << i;
}

TEST(VideoInOptions, EnumTablesAndRegions) {
  // Names are matched with their case: "1080P" misses the "1080p" accepted above and falls back to
  // 0, the value that packs as "Inside".
  EXPECT_EQ(ParseElement(R"({"SignalFormat":"1080P"})").bySignalFormat, 0);
  EXPECT_EQ(ParseElement(R"({"SignalFormat":"1080sF"})").bySignalFormat, 5);
  EXPECT_EQ(ParseElement(R"({"WhiteBalance":"CustomColorTemperature"})").byWhiteBalance, 11);
  // A region needs four numbers. With three the whole region stays zero instead of being half
  // filled, and with five the first four are kept.
  tagCFG_VIDEO_IN_OPTIONS three = ParseElement(R"({"BacklightRegion":[1,2,3]})");
  for (int v : three.nBacklightRegion) EXPECT_EQ(v, 0);
  tagCFG_VIDEO_IN_OPTIONS five = ParseElement(R"({"BacklightRegion":[1,2,3,4,5]})");
  EXPECT_EQ(five.nBacklightRegion[3], 4);
  // A "SwitchMode" directly in the element is not the day/night switch.
  EXPECT_EQ(ParseElement(R"({"SwitchMode":4})").bySwitchMode, 0);
}

TEST(VideoInOptions, NestedSets) {
  tagCFG_VIDEO_IN_OPTIONS r = ParseElement(R"({"NightOptions":{"SwitchMode":3,"SunsetHour":19,
      "ExposureValue1":0.5,"BacklightRegion":[9,8,7,6]},
      "NormalOptions":{"ExternalSyncPhase":1.5,"Flip":true},
      "Snapshot":{"WhiteBalance":"Auto","Gain":12},
      "FlashControl":{"Mode":2,"FrequencyMultiple":4},
      "FishEye":{"Center":[100],"Radius":-5,"PlaceHolder":257,"CalibrateMode":"Panorama"}})");
  const auto* b = reinterpret_cast<const uint8_t*>(&r);
  // The night switch mode is expected at two offsets, one in the record itself and one in its
  // night section.
  EXPECT_EQ(b[29], 3);
  EXPECT_EQ(b[32], 3);
  EXPECT_EQ(r.stuNightOptions.bySunsetHour, 19);
  EXPECT_FLOAT_EQ(r.stuNightOptions.fExposureValue1, 0.5f);
  EXPECT_EQ(r.stuNightOptions.nBacklightRegion[0], 9);
  EXPECT_FLOAT_EQ(r.stuNormalOptions.fExternalSyncPhase, 1.5f);
  EXPECT_EQ(b[577], 1);
  EXPECT_EQ(r.stuSnapshot.byWhiteBalance, 1);
  EXPECT_EQ(r.stuSnapshot.byGain, 12);
  EXPECT_EQ(r.stuFlashControl.byMode, 2);
  EXPECT_EQ(r.stuFlashControl.byFrequencyMultiple, 4);
  EXPECT_EQ(r.stuFishEye.nCenterX, 100);
  // A Center with one number fills X and leaves Y at 0.
  EXPECT_EQ(r.stuFishEye.nCenterY, 0);
  // The radius is unsigned, so -5 becomes 0 rather than a huge value.
  EXPECT_EQ(r.stuFishEye.nRadius, 0u);
  EXPECT_EQ(r.stuFishEye.byPlaceHolder, 1);
  EXPECT_EQ(r.stuFishEye.byCalibrateMode, 3);
  EXPECT_EQ(ParseElement(R"({"FishEye":{"CalibrateMode":"panorama"}})").stuFishEye.byCalibrateMode, 0);
  // A section that is not an object does not fail the parse; its members are simply zero.
  tagCFG_VIDEO_IN_OPTIONS notObject = ParseElement(R"({"FishEye":5})");
  EXPECT_EQ(notObject.stuFishEye.nCenterX, 0);
  EXPECT_EQ(notObject.stuFishEye.byCalibrateMode, 0);
}

TEST(VideoInOptions, ArraysFillWhatFitsAndReportIt) {
  tagCFG_VIDEO_IN_OPTIONS r[2];
  int ret = -1;
  // Room for two records and three elements: the third is dropped and the call still succeeds,
  // with 2 * 652 = 1304 bytes.
  EXPECT_EQ(Parse(kName, Reply(R"([{"Gain":1},{"Gain":2},{"Gain":3}])"), r, sizeof r, &ret), 1);
  EXPECT_EQ(ret, 1304);
  EXPECT_EQ(r[1].byGain, 2);
  // An empty array is a success with length 0, so the length is what tells it from a filled
  // record.
  EXPECT_EQ(Parse(kName, Reply("[]"), r, sizeof r, &ret), 1);
  EXPECT_EQ(ret, 0);
  EXPECT_EQ(Parse(kName, Reply("[5]"), r, sizeof r, &ret), 1);
  EXPECT_EQ(r[0].byGain, 0);
}

TEST(VideoInOptions, FailuresLeaveNoSuccessBehind) {
  tagCFG_VIDEO_IN_OPTIONS r;
  int ret = -1;
  // Not JSON and odd table kinds fail instead of reporting a zeroed record.
  EXPECT_EQ(ParseOne(kName, std::string("not json"), &r, &ret), 0);
  EXPECT_EQ(ParseOne(kName, Reply("5"), &r, &ret), 0);
  EXPECT_EQ(ParseOne(kName, Reply("\"text\""), &r, &ret), 0);
  // Failing calls leave the caller's length as it was, here still -1.
  EXPECT_EQ(ret, -1);
  // A missing table fails too: it would leave the same zeroed record.
  EXPECT_EQ(ParseOne(kName, std::string("{\"params\":{}}"), &r, &ret), 0);
  EXPECT_EQ(ParseOne(kName, Reply("null"), &r, &ret), 0);
  EXPECT_EQ(ret, -1);
  // "result" is not read by this configuration.
  EXPECT_EQ(ParseOne(kName, Reply("{\"Gain\":5}", "false"), &r, &ret), 1);
  // One byte less than a record is refused.
  EXPECT_EQ(Parse(kName, Reply("{}"), &r, 651, &ret), 0);
}

TEST(VideoInOptions, PackWritesEveryMemberAndRoundTrips) {
  tagCFG_VIDEO_IN_OPTIONS r = ParseElement(R"({"DayNightColor":2,"WhiteBalance":"Night","Gain":44,
      "Mirror":true,"ExposureValue1":2.5,"BacklightRegion":[1,2,3,4],"NightOptions":{"SwitchMode":3},
      "FlashControl":{"Mode":1,"Value":9},"FishEye":{"Center":[3,4],"CalibrateMode":"Single"},
      "NormalOptions":{"ExternalSyncPhase":1.5}})");
  std::string text = PackOne(kName, r);
  Json::Value v;
  ASSERT_TRUE(Json::Reader().parse(text, v)) << text;
  ASSERT_TRUE(v.isObject());
  EXPECT_EQ(v["WhiteBalance"].asString(), "Night");
  EXPECT_EQ(v["SignalFormat"].asString(), "Inside");
  EXPECT_EQ(v["NightOptions"]["SwitchMode"].asInt(), 3);
  EXPECT_EQ(v["NormalOptions"]["ExternalSyncPhase"].asDouble(), 1.5);
  EXPECT_EQ(v["FishEye"]["CalibrateMode"].asString(), "Single");
  EXPECT_EQ(v["Snapshot"]["WhiteBalance"].asString(), "Disable");
  EXPECT_EQ(v["BacklightRegion"].size(), 4u);
  tagCFG_VIDEO_IN_OPTIONS back;
  ASSERT_EQ(ParseOne(kName, Reply(text), &back), 1);
  // Comparing raw bytes also covers reserved regions, so it holds only if the parse writes the
  // full 652 bytes.
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
}

TEST(VideoInOptions, PackChoices) {
  tagCFG_VIDEO_IN_OPTIONS r[2] = {};
  r[0].bySwitchMode = 1;
  r[0].stuNightOptions.bySwitchMode = 3;
  // 9 and 12 lie outside the name tables. Each field has its own fallback: "Inside", "Disable" or
  // an empty text, while a flash mode of 3 drops the FlashControl object.
  r[0].bySignalFormat = 9;
  r[0].byWhiteBalance = 12;
  r[0].stuFishEye.byCalibrateMode = 12;
  r[0].stuFlashControl.byMode = 3;
  Json::Value v;
  // 1000 bytes hold one whole record, which packs as an object; 1304 hold two and pack as an
  // array.
  ASSERT_TRUE(Json::Reader().parse(Pack(kName, r, 1000), v));
  // The record's own switch mode (1) wins over the one in the night section (3).
  EXPECT_EQ(v["NightOptions"]["SwitchMode"].asInt(), 1);
  EXPECT_EQ(v["SignalFormat"].asString(), "Inside");
  EXPECT_EQ(v["WhiteBalance"].asString(), "Disable");
  EXPECT_EQ(v["FishEye"]["CalibrateMode"].asString(), "");
  EXPECT_FALSE(v.isMember("FlashControl"));
  r[0].stuFlashControl.byMode = 0;
  ASSERT_TRUE(Json::Reader().parse(Pack(kName, r, 1304), v));
  ASSERT_TRUE(v.isArray());
  EXPECT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0]["FlashControl"].size(), 6u);
  // Too short for the text (the terminator included): fails, buffer left clear.
  std::string text = PackOne(kName, r[0]);
  std::vector<char> out(text.size(), 'x');
  EXPECT_EQ(CORVA_PacketData(kName, &r[0], sizeof r[0], out.data(), static_cast<uint32_t>(out.size())), 0);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(PackOne(kName, r[0], static_cast<uint32_t>(text.size() + 1)), text);
  EXPECT_EQ(Pack(kName, r, 651), "<fail>");
}

}  // namespace
