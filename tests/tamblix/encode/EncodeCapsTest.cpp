/*
 * Feeds JSON replies about encoder capabilities, on-screen display, watermark, snapshot, DSP and
 * region settings to the converters and checks the fixed-layout records they fill. ParseOne and
 * PackOne pick the converter by configuration name, and Caps builds the envelope of the capability
 * replies. Where a record can be written back, the packed text is compared too. The converters
 * differ in how they treat "result", missing members and oversized lists, so those cases are
 * pinned one by one. Several tests reuse one record across parses, so the order of their steps
 * matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ConverterKit.h"
#include "convert/encode/EncodeRecords.h"

using namespace tamblixtest;

// Declared outside the unnamed namespace so that it has external linkage and refers to the
// converter's own definition. Inside it, the name would mean a function local to this test.
int Encode_LocationCalibrate_Parse(const char* in, void* out, uint32_t outSize, int* retLen);

namespace {
// The result text goes in unquoted, so "true" becomes a boolean and "1" a number. A null pointer
// leaves the member out: Caps("{}", nullptr) gives {"params":{"caps":{}}}.
std::string Caps(const std::string& caps, const char* result = "true") {
  std::string r = "{";
  if (result) r += std::string("\"result\":") + result + ",";
  return r + "\"params\":{\"caps\":" + caps + "}}";
}
}  // namespace

TEST(EncodeGetCaps, Members) {
  auto r = std::make_unique<tagCFG_ENCODEGETCAPS_INFO>();
  std::string devices = "[";
  // 300 devices are more than the 256 the record keeps. Each carries its own index as its value,
  // so slot 255 must read 255 if the surplus is dropped from the end.
  for (int i = 0; i < 300; ++i) devices += std::string(i ? "," : "") + R"({"MaxCIFPFrameSize":)" + std::to_string(i) + "}";
  devices += "]";
  int retLen = 0;
  // The reply says "result":false and is parsed all the same; this converter rejects text that is
  // not JSON, as the last check shows.
  ASSERT_EQ(ParseOne("encode.getCaps",
                     Caps(R"({"VideoEncodeDevices":)" + devices +
                              R"(,"PreviewMode":"splitencode","AudioFrequence":[8000,16000]})",
                          "false"),
                     r.get(), &retLen),
            1);
  EXPECT_EQ(retLen, 4208);
  EXPECT_EQ(r->nVideoEncodeDevicesNum, 256);
  EXPECT_EQ(r->stuVideoEncodeDevices[255].nMaxCIFPFrameSize, 255);
  // The devices do not mention an audio count, and its default is 1 rather than 0.
  EXPECT_EQ(r->stuVideoEncodeDevices[0].nMaxEncodeAudios, 1);
  EXPECT_EQ(r->emPreviewMode, 2);
  // The caps give no split numbers, yet the list comes out with one entry, -1.
  EXPECT_EQ(r->nPreviewSplitNumNum, 1);
  EXPECT_EQ(r->nPreviewSplitNum[0], -1);
  EXPECT_EQ(r->nAudioFrequenceNum, 2);
  EXPECT_EQ(ParseOne("encode.getCaps", "nope", r.get()), 0);
}

TEST(CapabilityReplies, ResultTestsAndFields) {
  tagCFG_ENCODEGETNAACAPS_INFO naa{};
  int retLen = 9;
  const std::string naaCaps = R"({"MainIPSmooth":[3],"ExtraAdapt":[1,2,3,4,5,6],"ExtraIPSmooth":[7,8,9,10,11,12]})";
  // Without a "result" member the reply is refused, while the next call passes with the value
  // false. The member has to be there, but false does not stop the parse.
  EXPECT_EQ(ParseOne("encode.getNAACaps", Caps(naaCaps, nullptr), &naa, &retLen), 0);
  EXPECT_EQ(retLen, 0);  // cleared before parsing
  ASSERT_EQ(ParseOne("encode.getNAACaps", Caps(naaCaps, "false"), &naa, &retLen), 1);
  EXPECT_EQ(retLen, 64);
  EXPECT_EQ(naa.nMainIPSmooth, 3);
  // Two parallel lists are merged by index into one array of structures: index 3 takes 4 from
  // ExtraAdapt and 10 from ExtraIPSmooth.
  EXPECT_EQ(naa.stuExtra[3].nExtraAdapt, 4);
  EXPECT_EQ(naa.stuExtra[3].nExtraIPSmooth, 10);

  tagCFG_OSDMANAGERGETCAPS_INFO osd;
  // The record starts full of 0x55 bytes, so the zero picture width at the end shows that absent
  // members are cleared and not left as they were.
  std::memset(&osd, 0x55, sizeof osd);
  ASSERT_EQ(ParseOne("OSDManager.getCaps",
                     Caps(R"({"OSDSysAbnormal":{"Support":true,"SDFailure":1,"OutputPowerStatus":{"Overcurrent":true}}})"),
                     &osd),
            1);
  EXPECT_EQ(osd.bSysAbnormal, 1);
  EXPECT_EQ(osd.bSDFailure, 1);
  EXPECT_EQ(osd.bOvercurrent, 1);
  EXPECT_EQ(osd.nPictureMaxWidth, 0);

  tagCFG_OSDMANAGERGETCUSTOMCAPS_INFO custom{};
  ASSERT_EQ(ParseOne("OSDManager.getCustomCaps", Caps(R"({"Geography":{"TitleLine":3}})"), &custom), 1);
  // The reply has a title line but no "Support", so the support flag stays 0 while abTitleLine
  // records that the number was present.
  EXPECT_EQ(custom.abGeographySupport, 0);
  EXPECT_EQ(custom.abTitleLine, 1);
  EXPECT_EQ(custom.nTitleLine, 3);

  // Reached directly: the name belongs to another configuration in the dispatch.
  tagCFG_LOCATIONCALIBRATE_INFO loc{5, 6};
  // The null last argument also checks that the converter works without a place for the returned
  // length.
  auto calibrate = [&](const std::string& text) {
    return Encode_LocationCalibrate_Parse(text.c_str(), &loc, sizeof loc, nullptr);
  };
  // This converter does test the result. The refused reply still leaves both flags at 0 instead of
  // the 5 and 6 the record started with, so the record is cleared even when the parse fails.
  EXPECT_EQ(calibrate(Caps(R"({"Extra1":{"Support":1}})", "false")), 0);
  EXPECT_EQ(loc.nExtra1Support, 0);
  EXPECT_EQ(loc.nExtra2Support, 0);
  // The result must be the boolean true; the number 1 is refused.
  EXPECT_EQ(calibrate(Caps(R"({"Extra1":{"Support":1}})", "1")), 0);
  ASSERT_EQ(calibrate(Caps(R"({"Extra1":{"Support":1}})")), 1);
  EXPECT_EQ(loc.nExtra1Support, 1);
  EXPECT_EQ(calibrate(""), 0);
}

TEST(WaterMark, ChannelIsOneBasedInJson) {
  tagCFG_WATERMARK_INFO r{};
  const std::string text = R"({"WaterMark":{"Chn":4,"En":1,"Stream":2,"Key":7,"String":"mark"}})";
  ASSERT_EQ(ParseOne("WaterMark", text, &r), 1);
  EXPECT_EQ(r.nChannel, 3);
  EXPECT_STREQ(r.szString, "mark");
  // The members come out in alphabetical order, not in the order of the input, so the exact text
  // can be compared. Channel 3 is written as 4 again.
  EXPECT_EQ(PackOne("WaterMark", r), R"({"WaterMark":{"Chn":4,"En":1,"Key":7,"Stream":2,"String":"mark"}})" "\n");
  EXPECT_EQ(ParseOne("WaterMark", R"({"result":false,"WaterMark":{}})", &r), 0);
  // One byte less than a whole record is refused.
  EXPECT_EQ(Pack("WaterMark", &r, sizeof r - 1), "<fail>");
}

TEST(SnapInfo, ColonListsAndMasks) {
  auto r = std::make_unique<tagCFG_SNAPINFO_INFO>();
  ASSERT_EQ(ParseOne("SnapInfo", R"({"SnapInfo":{"Chn":2,"Size":"1:2:3","Mode":"0:2:33","Quality":"4"}})", r.get()), 1);
  EXPECT_EQ(r->nChannel, 1);
  EXPECT_EQ(r->nSizeNum, 3);
  EXPECT_EQ(r->nSize[2], 3);
  // Mode lists bit numbers. 0 and 2 give 1 + 4, and 33 lands on bit 1 (33 - 32), which adds 2, so
  // the mask is 7.
  EXPECT_EQ(r->dwMode, 0x7u);
  EXPECT_EQ(r->nQualityNum, 1);
  // An empty list string fails the parse, and so does a plain number where a string is expected,
  // as with FPS below.
  EXPECT_EQ(ParseOne("SnapInfo", R"({"SnapInfo":{"Size":""}})", r.get()), 0);
  EXPECT_EQ(ParseOne("SnapInfo", R"({"SnapInfo":{"FPS":25}})", r.get()), 0);
  EXPECT_EQ(PackOne("SnapInfo", *r), "<fail>");
}

TEST(DspEncodeCap, ImageSizesFromMasksAndBack) {
  auto r = std::make_unique<tagCFG_DSPENCODECAP_INFO>();
  ASSERT_EQ(ParseOne("DspEncodeCap",
                     R"({"DspEncodeCap":{"ImageSizeMask":5,"ImageSizeMask_Assi":[6,0,1],"Resolution":[1,2,3],
                        "EncodeCap":true,"MaxSupportChannel":70000}})",
                     r.get()),
            1);
  // Mask 5 has bits 0 and 2 set, so the list is 0, 2 and then 255 as the end mark.
  EXPECT_EQ(r->byImageSize[0], 0);
  EXPECT_EQ(r->byImageSize[1], 2);
  EXPECT_EQ(r->byImageSize[2], 255);
  EXPECT_EQ(r->byImageSize_Assi[0][0], 1);
  EXPECT_EQ(r->byImageSize_Assi[0][1], 2);
  EXPECT_EQ(r->byImageSize_Assi[0][2], 255);
  // The masks are 6, 0 and 1. The zero mask takes no row, so mask 1 fills row 1 with 0 and the end
  // mark.
  EXPECT_EQ(r->byImageSize_Assi[1][0], 0);
  EXPECT_EQ(r->byImageSize_Assi[1][1], 255);
  EXPECT_EQ(r->byResolution[2], 3);
  EXPECT_EQ(r->byResolution[3], 0);
  // The field has 16 bits, so 70000 is stored as 70000 - 65536 = 4464.
  EXPECT_EQ(r->wMaxSupportChannel, 70000 & 0xFFFF);
  Json::Value packed = ToJson(PackOne("DspEncodeCap", *r))["DspEncodeCap"];
  // The packed list has the full 256 entries although three were parsed; the rest are zeros.
  EXPECT_EQ(packed["Resolution"].size(), 256u);
  EXPECT_EQ(packed["ImageSize"], ToJson("[0,2]"));
  EXPECT_EQ(packed["ImageSize_Assi"], ToJson("[[1,2],[0]]"));

  // Packed lists read back the same.
  auto again = std::make_unique<tagCFG_DSPENCODECAP_INFO>();
  ASSERT_EQ(ParseOne("DspEncodeCap", PackOne("DspEncodeCap", *r), again.get()), 1);
  // The first record was filled from masks and this one from the packed lists. Both were zeroed
  // when created, which makes a comparison of raw bytes meaningful.
  EXPECT_EQ(std::memcmp(again.get(), r.get(), sizeof *r), 0);

  // An end mark in the first slot makes the main list empty. That also drops the ImageSize_Assi
  // lists, although their rows are still filled.
  r->byImageSize[0] = 255;
  packed = ToJson(PackOne("DspEncodeCap", *r))["DspEncodeCap"];
  EXPECT_FALSE(packed.isMember("ImageSize"));
  EXPECT_FALSE(packed.isMember("ImageSize_Assi"));
}

TEST(VideoEncodeROI, RegionsAndDynamicTrack) {
  tagCFG_VIDEOENCODEROI_INFO r{};
  std::string regions = "[";
  // Ten regions are offered and eight are kept. The last number of each is its index, so region 7
  // must end in 7.
  for (int i = 0; i < 10; ++i) regions += std::string(i ? "," : "") + "[1,2,3," + std::to_string(i) + "]";
  regions += "]";
  int retLen = 0;
  ASSERT_EQ(ParseOne("VideoEncodeROI", Reply(R"({"Regions":)" + regions + R"(,"Quality":5,"Main":true,"DynamicTrack":2})",
                                             "false"),
                     &r, &retLen),
            1);
  EXPECT_EQ(retLen, 144);
  EXPECT_EQ(r.nRegionNum, 8);
  EXPECT_EQ(r.nRegions[7][3], 7);
  EXPECT_EQ(r.byDynamicTrack, 2);
  Json::Value packed = ToJson(PackOne("VideoEncodeROI", r));
  EXPECT_EQ(packed["Regions"].size(), 8u);
  EXPECT_EQ(packed["DynamicTrack"], 2);
  // A boolean true is stored as 1 and written as true. The number 3 is outside the accepted values
  // and falls back to 0, whereas 2 above was kept as a number.
  const struct {
    const char* json;
    int value;
    const char* packed;
  } tracks[] = {{"true", 1, "true"}, {"3", 0, "false"}, {"false", 0, "false"}};
  for (const auto& t : tracks) {
    ASSERT_EQ(ParseOne("VideoEncodeROI", Reply(std::string(R"({"DynamicTrack":)") + t.json + "}"), &r), 1);
    EXPECT_EQ(r.byDynamicTrack, t.value);
    EXPECT_EQ(ToJson(PackOne("VideoEncodeROI", r))["DynamicTrack"], ToJson(t.packed));
    // The same record held eight regions before, so their absence here shows that a table without
    // "Regions" resets the count.
    EXPECT_FALSE(ToJson(PackOne("VideoEncodeROI", r)).isMember("Regions"));
  }
  ASSERT_EQ(ParseOne("VideoEncodeROI", Reply("null"), &r), 1);
  EXPECT_EQ(r.byQuality, 0);
}
