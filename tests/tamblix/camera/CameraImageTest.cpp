/*
 * Runs camera settings and capability replies through the converter in both directions and checks
 * the C structs and JSON text that come out. Parsing goes through ParseOne or Parse, which give 1
 * for success and 0 for refusal, and may report a byte length through the ret pointer. Packing
 * goes through PackOne or Pack, which give JSON text, or "<fail>" when the record is refused.
 * Several tests reuse one struct across calls, so a later expectation can rest on values left by
 * an earlier parse, and the statements can't be reordered freely.
 */
#include <gtest/gtest.h>

#include "ConverterKit.h"
#include "convert/camera/CameraRecords.h"

using namespace tamblixtest;

namespace {

// ---- exposure ----

struct ExposureFixture {
  // One slot more than the maximum of 3 given to the table, so the storage itself never limits the
  // count in these tests.
  tagCFG_VIDEO_IN_EXPOSURE items[4];
  // The table only points at items, so the fixture must outlive each call that uses the table.
  tagCFG_VIDEO_IN_EXPOSURE_TABLE table{3, 0, items};
  // Zeroed bytes make the memcmp in the round-trip test meaningful, because members a reply leaves
  // out keep what was in the struct.
  ExposureFixture() { std::memset(items, 0, sizeof items); }
};

TEST(VideoInExposure, ParseFillsUpToTheMaximumAndKeepsAbsentMembers) {
  ExposureFixture f;
  // A marker for the first entry: its JSON has no Gain, so 77 must survive the parse.
  f.items[0].byGain = 77;
  int ret = -1;
  // Five entries arrive for a table that takes three; the last two are dropped and the call still
  // succeeds.
  ASSERT_EQ(ParseOne("VideoInExposure",
                     Reply(R"([{"SlowShutter":true,"Mode":3,"Speed":-20,"Value1":0.25,"BacklightRegion":[1,2,3,4]},
                               {"Gain":300},{},{},{}])"),
                     &f.table, &ret),
            1);
  EXPECT_EQ(ret, static_cast<int>(sizeof f.table));
  EXPECT_EQ(f.table.nCount, 3u);
  EXPECT_EQ(f.items[0].bSlowShutter, 1);
  EXPECT_EQ(f.items[0].byMode, 3);
  EXPECT_EQ(f.items[0].byGain, 77);
  EXPECT_EQ(f.items[0].nSpeed, -20);
  EXPECT_FLOAT_EQ(f.items[0].fValue1, 0.25f);
  EXPECT_EQ(f.items[0].nBacklightRegion[3], 4);
  // Gain lands in a single byte, so 300 wraps to 300 - 256 = 44.
  EXPECT_EQ(f.items[1].byGain, 44);

  // A lone object instead of an array leaves nCount as the caller set it, here 2, and the second
  // entry keeps its 44 from the parse above.
  f.table.nCount = 2;
  ASSERT_EQ(ParseOne("VideoInExposure", Reply(R"({"Gain":5})"), &f.table), 1);
  EXPECT_EQ(f.table.nCount, 2u);
  EXPECT_EQ(f.items[1].byGain, 44);
}

TEST(VideoInExposure, Failures) {
  ExposureFixture f;
  EXPECT_EQ(ParseOne("VideoInExposure", std::string("nope"), &f.table), 0);
  // Text that isn't JSON, a maximum of 0 and a null entry pointer are each refused. The maximum is
  // put back to 3 before the pointer is cleared, so the last check has a single cause.
  f.table.nMaxCount = 0;
  EXPECT_EQ(ParseOne("VideoInExposure", Reply("[]"), &f.table), 0);
  f.table.nMaxCount = 3;
  f.table.pExposures = nullptr;
  EXPECT_EQ(ParseOne("VideoInExposure", Reply("[]"), &f.table), 0);
}

TEST(VideoInExposure, PackAndRoundTrip) {
  ExposureFixture f;
  f.table.nCount = 1;
  // Only 1 packs as true; 2 comes out as false. The switch is set to 1 before the round trip
  // because a parsed true is stored as 1 and a 2 could not compare equal.
  f.items[0].bSlowShutter = 2;
  f.items[0].byIrisMax = 9;
  f.items[0].fValue2 = 1.5f;
  Json::Value v = ParseJson(PackOne("VideoInExposure", f.table));
  ASSERT_TRUE(v.isArray());
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].size(), 23u);
  EXPECT_FALSE(v[0]["SlowShutter"].asBool());
  f.items[0].bSlowShutter = 1;
  std::string text = PackOne("VideoInExposure", f.table);
  ExposureFixture back;
  ASSERT_EQ(ParseOne("VideoInExposure", Reply(text), &back.table), 1);
  EXPECT_EQ(std::memcmp(&back.items[0], &f.items[0], sizeof f.items[0]), 0);
  // The count must lie between 1 and the maximum: 4 is over the limit of 3 and 0 has nothing to
  // pack, and both fail instead of being cut.
  f.table.nCount = 4;
  EXPECT_EQ(PackOne("VideoInExposure", f.table), "<fail>");
  f.table.nCount = 0;
  EXPECT_EQ(PackOne("VideoInExposure", f.table), "<fail>");
}

// ---- metering ----

TEST(VideoInMetering, ParseCountsModesAndRegions) {
  auto t = std::make_unique<tagCFG_VIDEO_IN_METERING_TABLE>();
  int ret = -1;
  std::string regions = "[";
  // Builds ten regions whose last number is their index, so the entry at [7][3] proves that the
  // first eight were kept in order.
  for (int i = 0; i < 10; ++i) regions += std::string(i ? "," : "") + "[1,2,3," + std::to_string(i) + "]";
  regions += "]";
  ASSERT_EQ(ParseOne("VideoInMetering",
                     Reply(R"([{"Mode":"average"},{"Mode":"Spot","Regions":)" + regions + R"(},{"Regions":[]}])"),
                     t.get(), &ret),
            1);
  EXPECT_EQ(ret, 44036);
  EXPECT_EQ(t->nCount, 3);
  // The valid flags record which members were present. Mode sets its flag even where byMode is 0,
  // while an absent or empty Regions leaves bRegionsValid at 0.
  EXPECT_EQ(t->stuMetering[0].bModeValid, 1);
  EXPECT_EQ(t->stuMetering[0].byMode, 0);
  EXPECT_EQ(t->stuMetering[0].bRegionsValid, 0);
  EXPECT_EQ(t->stuMetering[1].byMode, 1);
  EXPECT_EQ(t->stuMetering[1].nRegionCount, 8);
  EXPECT_EQ(t->stuMetering[1].nRegions[7][3], 7u);
  EXPECT_EQ(t->stuMetering[2].bRegionsValid, 0);

  // An object's members count as entries, so "a" and "b" give nCount 2. Neither value holds a
  // Mode, and the flag set by the first parse is cleared again.
  ASSERT_EQ(ParseOne("VideoInMetering", Reply(R"({"a":1,"b":2})"), t.get()), 1);
  EXPECT_EQ(t->nCount, 2);
  EXPECT_EQ(t->stuMetering[0].bModeValid, 0);
  EXPECT_EQ(ParseOne("VideoInMetering", std::string("{"), t.get()), 0);
}

TEST(VideoInMetering, PackSkipsEntriesWithoutFlags) {
  auto t = std::make_unique<tagCFG_VIDEO_IN_METERING_TABLE>();
  std::memset(t.get(), 0, sizeof *t);
  t->nCount = 3;
  t->stuMetering[0].bModeValid = 1;
  t->stuMetering[0].byMode = 4;
  // Entries 1 and 2 have no flag set, so the array ends after entry 0 even though nCount is 3.
  EXPECT_EQ(PackOne("VideoInMetering", *t, 4096), "[{\"Mode\":\"Partial\"}]\n");
  t->stuMetering[2].bRegionsValid = 1;
  // Flagging entry 2 while entry 1 stays bare forces a null at index 1, which keeps positions
  // equal to channel indexes. The region count of 20 is cut to 8.
  t->stuMetering[2].nRegionCount = 20;
  t->stuMetering[2].nRegions[0][0] = 5;
  Json::Value v = ParseJson(PackOne("VideoInMetering", *t, 4096));
  ASSERT_EQ(v.size(), 3u);
  EXPECT_TRUE(v[1].isNull());
  EXPECT_EQ(v[2]["Regions"].size(), 8u);
  t->nCount = 0;
  EXPECT_EQ(PackOne("VideoInMetering", *t, 4096), "null\n");
  // One byte less than the 44036-byte record is refused.
  EXPECT_EQ(Pack("VideoInMetering", t.get(), 44035), "<fail>");
}

// ---- backlight and defog ----

TEST(VideoInBacklight, OneChannelParsesAndPacksByMode) {
  tagCFG_VIDEO_IN_BACKLIGHT r;
  int ret = -1;
  ASSERT_EQ(ParseOne("VideoInBacklight",
                     Reply(R"([{"Mode":"Backlight","BacklightMode":"Region","BacklightRegion":[1,2,3,4]}])"), &r,
                     &ret),
            1);
  EXPECT_EQ(ret, 120);
  // The first mode as ten raw integers: mode 2, backlight mode 2, the region 1 to 4, then four
  // members missing from the JSON. As r was never initialised, the zeros must come from the
  // parser.
  const int32_t expect[10] = {2, 2, 1, 2, 3, 4, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(&r.stuModes[0], expect, sizeof expect), 0);
  Json::Value v = ParseJson(PackOne("VideoInBacklight", r));
  // Packing writes three mode slots even though one was parsed; an unset slot has an empty Mode
  // name.
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0]["BacklightRegion"][3].asInt(), 4);
  EXPECT_EQ(v[2]["Mode"].asString(), "");
  tagCFG_VIDEO_IN_BACKLIGHT back;
  ASSERT_EQ(ParseOne("VideoInBacklight", Reply(JsonWriteText(v)), &back), 1);
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);

  // With mode 4 only the range is written: the region, intensity and remaining values are set here
  // to show that members of other modes are dropped.
  r.stuModes[1] = {4, 2, {1, 1, 1, 1}, 30, 5, 3, 9};
  v = ParseJson(PackOne("VideoInBacklight", r));
  EXPECT_EQ(v[1], ParseJson(R"({"Mode":"WideDynamic","WideDynamicRange":30})"));
}

TEST(VideoInBacklight, ChannelsAndFailures) {
  tagCFG_VIDEO_IN_BACKLIGHT b[2];
  tagCFG_VIDEO_IN_DEFOG d[2];
  int ret = -1;
  const std::string two = Reply(R"([[{"Mode":"Off"}],[{"Mode":"SSA","IntensityMode":"ManualIntensity"}]])");
  // Room for one 120-byte record takes the first channel only and reports 120; room for two takes
  // both.
  ASSERT_EQ(Parse("VideoInBacklight", two, b, 120, &ret), 1);
  EXPECT_EQ(ret, 120);
  ASSERT_EQ(Parse("VideoInBacklight", two, b, 240, &ret), 1);
  EXPECT_EQ(ret, 240);
  EXPECT_EQ(b[1].stuModes[0].emIntensityMode, 3);
  // Defog is stricter than backlight: a two-channel reply with 64 bytes of room is refused, not
  // cut.
  EXPECT_EQ(Parse("VideoInDefog", two, d, 64, &ret), 0);
  EXPECT_EQ(Parse("VideoInBacklight", Reply("[]", nullptr), b, 240, &ret), 0);
  EXPECT_EQ(Parse("VideoInDefog", Reply("[]", nullptr), d, 128, &ret), 0);
  // An empty table succeeds with length 0, whereas a reply without params succeeds and leaves ret
  // alone, hence the reset to -1 in between.
  ASSERT_EQ(Parse("VideoInDefog", Reply("[]"), d, 128, &ret), 1);
  EXPECT_EQ(ret, 0);
  ret = -1;
  ASSERT_EQ(Parse("VideoInDefog", "{\"result\":true}", d, 128, &ret), 1);
  EXPECT_EQ(ret, -1);
}

TEST(VideoInDefog, ParseAndPack) {
  tagCFG_VIDEO_IN_DEFOG d;
  // "Manul" is the spelling the converter both reads and writes, so it must not be corrected here.
  // The fourth entry exceeds the three slots and is dropped.
  ASSERT_EQ(ParseOne("VideoInDefog", Reply(R"([{"Mode":"Manul","LightIntensityMode":"Manual","CamDefogEnable":true},
      {"Mode":"Auto"},{},{"Mode":"Off"}])"),
                     &d),
            1);
  EXPECT_EQ(d.nCount, 3);
  EXPECT_EQ(d.stuModes[0].emMode, 3);
  EXPECT_EQ(d.stuModes[0].emLightIntensityMode, 0);
  EXPECT_EQ(d.stuModes[0].bCamDefogEnable, 1);
  Json::Value v = ParseJson(PackOne("VideoInDefog", d));
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0]["Mode"].asString(), "Manul");
  EXPECT_EQ(v[0]["CamDefogEnable"].asInt(), 1);
  tagCFG_VIDEO_IN_DEFOG back;
  ASSERT_EQ(ParseOne("VideoInDefog", Reply(JsonWriteText(v)), &back), 1);
  EXPECT_EQ(std::memcmp(&back, &d, sizeof d), 0);
  // Counts beyond the three entries are cut; a count of 0 packs null.
  tagCFG_VIDEO_IN_DEFOG two[2] = {d, {}};
  two[0].nCount = 50;
  v = ParseJson(Pack("VideoInDefog", two, sizeof two));
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].size(), 3u);
  EXPECT_TRUE(v[1].isNull());
}

// ---- fish-eye positions ----

TEST(FishEye, ParsesModesInNameOrder) {
  tagCFG_FISH_EYE_POSITIONS r[2];
  std::memset(r, 0, sizeof r);
  // A marker in a window that the reply fills without angles; it must still be 33 afterwards.
  r[0].stuModes[1].stuWindows[0].nVerticalAngle = 33;
  int ret = -1;
  ASSERT_EQ(ParseOne("FishEye", Reply(R"({"Position":{"Panorama":[{"WinID":1,"X":10,"Y":20}],"Original":[]}})"),
                     &r[0], &ret),
            1);
  EXPECT_EQ(ret, 1348);
  EXPECT_EQ(r[0].nCount, 2);
  // JsonCpp keeps object members sorted by name, so "Original" takes slot 0 although "Panorama"
  // comes first in the text.
  EXPECT_EQ(r[0].stuModes[0].emCalibrateMode, 1);
  EXPECT_EQ(r[0].stuModes[0].nWindowCount, 0);
  EXPECT_EQ(r[0].stuModes[1].emCalibrateMode, 3);
  const int32_t window[5] = {1, 10, 20, 0, 33};
  EXPECT_EQ(std::memcmp(&r[0].stuModes[1].stuWindows[0], window, sizeof window), 0);

  // An array fills what fits and reports only that.
  ASSERT_EQ(Parse("FishEye", Reply(R"([{"Position":{"Single":[]}},{},{}])"), r, sizeof r, &ret), 1);
  EXPECT_EQ(ret, 2696);
  // An empty array is a success with nothing filled, so the length is 0 and not one record.
  ASSERT_EQ(Parse("FishEye", Reply(R"([])"), r, sizeof r, &ret), 1);
  EXPECT_EQ(ret, 0);
  EXPECT_EQ(ParseOne("FishEye", std::string("]"), &r[0]), 0);
}

TEST(FishEye, PackAndRoundTrip) {
  tagCFG_FISH_EYE_POSITIONS r;
  std::memset(&r, 0, sizeof r);
  r.nCount = 2;
  r.stuModes[0].emCalibrateMode = 3;
  r.stuModes[1].emCalibrateMode = 1;
  r.stuModes[1].nWindowCount = 1;
  r.stuModes[1].stuWindows[0] = {2, 3, 4, 5, 6};
  // Slot 0 is mode 3 without windows, which packs as null. The text lists "Original" first because
  // the members are sorted by name, not by slot.
  std::string text = PackOne("FishEye", r);
  EXPECT_EQ(text,
            "{\"Position\":{\"Original\":[{\"HorizontalAngle\":5,\"VerticalAngle\":6,\"WinID\":2,\"X\":3,\"Y\":4}],"
            "\"Panorama\":null}}\n");
  r.stuModes[0].nWindowCount = 99;  // cut to eight windows
  EXPECT_EQ(ParseJson(PackOne("FishEye", r))["Position"]["Panorama"].size(), 8u);
  r.nCount = 0;
  EXPECT_EQ(PackOne("FishEye", r), "null\n");
}

// ---- capabilities and focus status ----

TEST(VideoInCaps, ResultRulesAndMembers) {
  tagCFG_VIDEO_IN_CAPS caps;
  int ret = -1;
  // A reply without "result" is accepted here, but an explicit false is refused. The number 1 is
  // enough to set bFishEye.
  ASSERT_EQ(ParseOne("devVideoInput.getCaps", std::string(R"({"params":{"caps":{"FishEye":1}}})"), &caps, &ret), 1);
  EXPECT_EQ(ret, 24);
  EXPECT_EQ(caps.bFishEye, 1);
  EXPECT_EQ(caps.nMeteringRegionCount, 0);
  EXPECT_EQ(ParseOne("devVideoInput.getCaps", std::string(R"({"result":false,"params":{"caps":{}}})"), &caps), 0);
  // The int ret doubles as a 4-byte output buffer for this direct call, which must return 0.
  EXPECT_EQ(CORVA_PacketData("devVideoInput.getCaps", &caps, sizeof caps, reinterpret_cast<char*>(&ret), 4), 0);

  tagCFG_VIDEO_IN_CAPS_EX ex;
  ASSERT_EQ(ParseOne("devVideoInput.getCapsEx",
                     std::string(R"({"params":{"caps":{"VideoInColor":{"Support":1,"Hue":true},
                        "KillShutLine":{"Support":false,"MinKillShutLine":2,"MaxKillShutLine":9},
                        "Defog":{"Support":true},"ABFFunction":{}}}})"),
                     &ex),
            1);
  // Here a switch needs a real boolean: Support 1 counts as off, and Hue then stays 0 although it
  // is true. KillShutLine differs, since its limits are read even when Support is false.
  EXPECT_EQ(ex.bVideoInColor, 0);
  EXPECT_EQ(ex.bHue, 0);
  EXPECT_EQ(ex.bKillShutLine, 0);
  EXPECT_EQ(ex.nMaxKillShutLine, 9);
  EXPECT_EQ(ex.nMinKillShutLine, 2);
  EXPECT_EQ(ex.bDefog, 1);
  ASSERT_EQ(ParseOne("devVideoInput.getCapsEx",
                     std::string(R"({"params":{"caps":{"VideoInColor":{"Support":true,"Brightness":false,
                        "Contrast":true,"Saturation":false,"Hue":true}}}})"),
                     &ex),
            1);
  // Alternating false and true in the colour members exposes two neighbouring fields being
  // swapped.
  EXPECT_EQ(ex.bVideoInColor, 1);
  EXPECT_EQ(ex.bBrightness, 0);
  EXPECT_EQ(ex.bContrast, 1);
  EXPECT_EQ(ex.bSaturation, 0);
  EXPECT_EQ(ex.bHue, 1);

  tagCFG_VIDEO_IN_FOCUS_STATUS st;
  ASSERT_EQ(ParseOne("devVideoInput.getFocusStatus",
                     std::string(R"({"result":true,"params":{"status":{"Status":"AUTOFOCUS","Focus":0.5,"Zoom":2,
                        "AutofocusPeak":7}}})"),
                     &st, &ret),
            1);
  EXPECT_EQ(ret, 32);
  EXPECT_EQ(st.emStatus, 1);
  EXPECT_DOUBLE_EQ(st.dbFocus, 0.5);
  EXPECT_DOUBLE_EQ(st.dbZoom, 2.0);
  EXPECT_EQ(st.nAutofocusPeak, 7);
  // Unlike getCaps, this reply needs "result": without status it succeeds with emStatus reset to
  // 0, but without "result" it fails. The buffer must hold the full 32 bytes, so 31 is refused.
  ASSERT_EQ(ParseOne("devVideoInput.getFocusStatus", std::string(R"({"result":true})"), &st), 1);
  EXPECT_EQ(st.emStatus, 0);
  EXPECT_EQ(ParseOne("devVideoInput.getFocusStatus", std::string(R"({"params":{"status":{}}})"), &st), 0);
  EXPECT_EQ(Parse("devVideoInput.getFocusStatus", "{\"result\":true}", &st, 31, nullptr), 0);
}

}  // namespace
