#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ConverterKit.h"
#include "convert/media/MediaRecords.h"

using namespace tamblixtest;

namespace {

std::unique_ptr<AV_CFG_ChannelVideoColor[]> ColorRecords(int n) {
  std::unique_ptr<AV_CFG_ChannelVideoColor[]> r(new AV_CFG_ChannelVideoColor[n]);
  std::memset(r.get(), 0, n * sizeof(AV_CFG_ChannelVideoColor));
  for (int i = 0; i < n; ++i) {
    r[i].dwSize = sizeof(AV_CFG_ChannelVideoColor);
    for (auto& s : r[i].stuColor) {
      s.dwSize = 64;
      s.stuTimeSection.dwSize = 32;
    }
  }
  return r;
}

const char* const kSection =
    R"({"Brightness":41,"Contrast":42,"Saturation":43,"Hue":44,"Gamma":45,"ChromaSuppress":46,"Style":"Standard",)"
    R"("TimeSection":"1 00:00:00-24:00:00"})";

}  // namespace

TEST(VideoColor, TableShapes) {
  auto r = ColorRecords(2);
  int retLen = 0;
  for (std::string table : {"[[" + std::string(kSection) + "]]", "[" + std::string(kSection) + "]"}) {
    SCOPED_TRACE(table);
    std::memset(&r[0].nColorNum, 0, sizeof r[0].nColorNum);
    ASSERT_EQ(Parse("VideoColor", Reply(table), r.get(), 2 * 1544, &retLen), 1);
    EXPECT_EQ(retLen, 1544);
    EXPECT_EQ(r[0].nColorNum, 1);
    const AV_CFG_VideoColorSection& s = r[0].stuColor[0];
    EXPECT_EQ(s.emStyle, 2);
    EXPECT_EQ(s.nBrightness, 41);
    EXPECT_EQ(s.nContrast, 42);
    EXPECT_EQ(s.nSaturation, 43);
    EXPECT_EQ(s.nHue, 44);
    EXPECT_EQ(s.nGamma, 45);
    EXPECT_EQ(s.nChromaSuppress, 46);
    EXPECT_EQ(s.stuTimeSection.section.enable, 1);
    EXPECT_EQ(s.stuTimeSection.section.endHour, 24);
  }
  std::string packed = Pack("VideoColor", r.get(), 1544);
  EXPECT_TRUE(SameJson(ToJson(packed), ToJson("[" + std::string(kSection) + "]"))) << packed;
  EXPECT_NE(packed.find("\"TimeSection\":\"1 00:00:00-24:00:00\""), std::string::npos);

  // Two channels; the second with no sections packs as null.
  r[1].nColorNum = 0;
  EXPECT_EQ(ToJson(Pack("VideoColor", r.get(), 2 * 1544))[1].isNull(), true);
  r[0].nColorNum = 0;
  EXPECT_EQ(Pack("VideoColor", r.get(), 1544), "null\n");

  retLen = -7;
  EXPECT_EQ(Parse("VideoColor", Reply("null"), r.get(), 1544, &retLen), 1);
  EXPECT_EQ(retLen, -7);
  for (const char* t : {"{}", "[]", "[5]", "\"x\""}) {
    EXPECT_EQ(Parse("VideoColor", Reply(t), r.get(), 1544, &retLen), 1);
    EXPECT_EQ(retLen, 0);
  }
  EXPECT_EQ(Parse("VideoColor", Reply("[]", "false"), r.get(), 1544, &retLen), 0);
}

TEST(VideoColor, SectionsStyleAndShortTimes) {
  auto r = ColorRecords(1);
  std::string many = "[";
  for (int i = 0; i < 30; ++i) many += std::string(i ? "," : "") + R"({"Style":"standard","TimeSection":"1 08")" "}";
  many += "]";
  ASSERT_EQ(Parse("VideoColor", Reply(many), r.get(), 1544), 1);
  EXPECT_EQ(r[0].nColorNum, 24);
  EXPECT_EQ(r[0].stuColor[0].emStyle, 0);
  EXPECT_EQ(r[0].stuColor[0].stuTimeSection.section.enable, 1);
  EXPECT_EQ(r[0].stuColor[0].stuTimeSection.section.beginHour, 8);
  EXPECT_EQ(r[0].stuColor[0].stuTimeSection.section.endHour, 0);
  EXPECT_EQ(ToJson(Pack("VideoColor", r.get(), 1544))[0]["Style"].asString(), "");
  r[0].nColorNum = 1000;  // a count past the array packs the array's sections only
  EXPECT_EQ(ToJson(Pack("VideoColor", r.get(), 1544)).size(), 24u);
}

namespace {

std::unique_ptr<tagCFG_VIDEOWIDGET_INFO> NewWidget(bool sizes) {
  auto w = std::make_unique<tagCFG_VIDEOWIDGET_INFO>();
  std::memset(w.get(), 0, sizeof *w);
  w->dwSize = sizeof *w;
  if (!sizes) return w;
  auto overlay = [](auto& o) {
    o.dwSize = sizeof o;
    o.stuFrontColor.dwSize = o.stuBackColor.dwSize = o.stuRect.dwSize = 20;
  };
  overlay(w->stuChannelTitle);
  overlay(w->stuTimeTitle);
  overlay(w->stuGPSTitle);
  overlay(w->stuCarNoTitle);
  for (auto& c : w->stuCovers) overlay(c);
  for (auto& c : w->stuCustomTitle) overlay(c);
  for (auto& s : w->stuSensorInfo) {
    s.dwSize = sizeof s;
    s.stuRect.dwSize = 20;
    for (auto& d : s.stuDescription) d.dwSize = sizeof d;
  }
  return w;
}

const char* const kWidgetTable = R"({
 "ChannelTitle":{"ChannelName":"Gate","EncodeBlend":true,"EncodeBlendExtra1":false,"EncodeBlendExtra2":true,
   "EncodeBlendExtra3":false,"EncodeBlendSnapshot":true,"FrontColor":[255,254,253,0],"BackColor":[3,1,2,128],
   "Rect":[10,351,2000,800],"PreviewBlend":false},
 "TimeTitle":{"EncodeBlend":false,"EncodeBlendExtra1":true,"EncodeBlendExtra2":false,"EncodeBlendExtra3":true,
   "EncodeBlendSnapshot":false,"FrontColor":[250,251,252,9],"BackColor":[0,1,2,128],"Rect":[6000,200,8000,600],
   "PreviewBlend":false,"ShowWeek":true},
 "Covers":[{"EncodeBlend":true,"EncodeBlendExtra1":true,"EncodeBlendExtra2":true,"EncodeBlendExtra3":true,
   "EncodeBlendSnapshot":true,"FrontColor":[0,0,0,0],"BackColor":[0,1,2,255],"Rect":[0,1,1000,1001],
   "PreviewBlend":true}],
 "CustomTitle":[{"EncodeBlend":true,"EncodeBlendExtra1":false,"EncodeBlendExtra2":false,"EncodeBlendExtra3":false,
   "EncodeBlendSnapshot":false,"FrontColor":[1,2,3,4],"BackColor":[5,6,7,8],"Rect":[1,2,3,4],"PreviewBlend":false,
   "Text":"Lobby","TitleType":"Custom","TextAlign":17,"Update":false}],
 "SensorInfo":[{"PreviewBlend":true,"EncodeBlend":false,"Rect":[1,3,2,4],
   "Description":[{"ID":1,"DevID":"d1","PointID":"p1","Text":"Temp"}]}],
 "GPSTitle":{"EncodeBlend":false,"EncodeBlendExtra1":false,"EncodeBlendExtra2":false,"EncodeBlendExtra3":false,
   "EncodeBlendSnapshot":false,"FrontColor":[0,0,0,0],"BackColor":[0,0,0,0],"Rect":[0,0,0,0],"PreviewBlend":false},
 "CarNoTitle":{"EncodeBlend":false,"EncodeBlendExtra1":false,"EncodeBlendExtra2":false,"EncodeBlendExtra3":false,
   "EncodeBlendSnapshot":false,"FrontColor":[0,0,0,0],"BackColor":[0,0,0,0],"Rect":[0,0,0,0],"PreviewBlend":false},
 "FontSizeScale":1.5,"FontSize":32,"FontSizeExtra1":16,"FontSizeExtra2":12,"FontSizeExtra3":10,"FontSizeSnapshot":24,
 "FontSizeMergeSnapshot":25,"FontSolutionSnapshot":"simsun"})";

}  // namespace

TEST(VideoWidget, RoundTrip) {
  auto w = NewWidget(true);
  int retLen = 0;
  ASSERT_EQ(ParseOne("VideoWidget", Reply(kWidgetTable), w.get(), &retLen), 1);
  EXPECT_EQ(retLen, 13992);
  EXPECT_EQ(w->stuChannelTitle.stuRect.nTop, 351);
  EXPECT_STREQ(w->szChannelName, "Gate");
  EXPECT_EQ(w->nCoverNum, 1);
  EXPECT_EQ(w->stuCustomTitle[0].emTextAlign, 4);
  EXPECT_EQ(w->emFontSolutionSnapshot, 3);
  EXPECT_EQ(w->stuTimeTitle.bShowWeek, 1);
  EXPECT_DOUBLE_EQ(w->dFontSizeScale, 1.5);
  // Neighbouring members carry different values, so a swap of two shows here.
  const tagCFG_VIDEOWIDGET_OVERLAY& channel = w->stuChannelTitle;
  EXPECT_EQ(channel.bEncodeBlend, 1);
  EXPECT_EQ(channel.bEncodeBlendExtra1, 0);
  EXPECT_EQ(channel.bEncodeBlendExtra2, 1);
  EXPECT_EQ(channel.bEncodeBlendExtra3, 0);
  EXPECT_EQ(channel.bEncodeBlendSnapshot, 1);
  EXPECT_EQ(channel.bPreviewBlend, 0);
  EXPECT_EQ(channel.stuFrontColor.c[0], 255);
  EXPECT_EQ(channel.stuFrontColor.c[2], 253);
  EXPECT_EQ(channel.stuBackColor.c[0], 3);
  EXPECT_EQ(channel.stuBackColor.c[3], 128);
  EXPECT_EQ(channel.stuRect.nLeft, 10);
  EXPECT_EQ(channel.stuRect.nRight, 2000);
  EXPECT_EQ(channel.stuRect.nBottom, 800);
  const tagCFG_VIDEOWIDGET_TIMETITLE& time = w->stuTimeTitle;
  EXPECT_EQ(time.bEncodeBlend, 0);
  EXPECT_EQ(time.bEncodeBlendExtra1, 1);
  EXPECT_EQ(time.bEncodeBlendExtra2, 0);
  EXPECT_EQ(time.bEncodeBlendExtra3, 1);
  EXPECT_EQ(time.bEncodeBlendSnapshot, 0);
  EXPECT_EQ(time.bPreviewBlend, 0);
  EXPECT_EQ(time.stuFrontColor.c[3], 9);
  EXPECT_EQ(w->nFontSize, 32);
  EXPECT_EQ(w->nFontSizeExtra1, 16);
  EXPECT_EQ(w->nFontSizeExtra2, 12);
  EXPECT_EQ(w->nFontSizeExtra3, 10);
  EXPECT_EQ(w->nFontSizeSnapshot, 24);
  EXPECT_EQ(w->nFontSizeMergeSnapshot, 25);
  std::string packed = PackOne("VideoWidget", *w);
  EXPECT_TRUE(SameJson(ToJson(packed), ToJson(kWidgetTable))) << packed;
}

TEST(VideoWidget, CountsAndAbsentParts) {
  auto w = NewWidget(true);
  w->stuGPSTitle.bEncodeBlend = 1;
  std::string covers = "[", titles = "[";
  for (int i = 0; i < 20; ++i) covers += std::string(i ? "," : "") + "{}";
  covers += "]";
  for (int a : {0, 17, 3, -1, 0, 0, 0, 256, 0}) titles += std::string(titles.size() > 1 ? "," : "") +
                                                         (a < 0 ? "{}" : "{\"TextAlign\":" + std::to_string(a) + "}");
  titles += "]";
  ASSERT_EQ(ParseOne("VideoWidget",
                     Reply(R"({"FontSolutionSnapshot":"Simsun","Covers":)" + covers + R"(,"CustomTitle":)" + titles + "}"),
                     w.get()),
            1);
  EXPECT_EQ(w->nCoverNum, 16);
  EXPECT_EQ(w->nCustomTitleNum, 8);
  EXPECT_EQ(w->stuCustomTitle[0].emTextAlign, 1);
  EXPECT_EQ(w->stuCustomTitle[1].emTextAlign, 4);
  EXPECT_EQ(w->stuCustomTitle[2].emTextAlign, 0);
  EXPECT_EQ(w->stuCustomTitle[3].emTextAlign, 0);
  EXPECT_EQ(w->stuCustomTitle[7].emTextAlign, 9);
  EXPECT_EQ(w->emFontSolutionSnapshot, 0);
  EXPECT_EQ(w->stuGPSTitle.bEncodeBlend, 1);  // absent: the caller's stays
  EXPECT_EQ(w->stuGPSTitle.dwSize, 88u);

  w->nCoverNum = 0;
  w->nCustomTitleNum = 0;
  w->nSensorInfoNum = 3;
  w->stuSensorInfo[0].nDescriptionNum = 6;
  w->stuSensorInfo[1].nDescriptionNum = 0;
  Json::Value packed = ToJson(PackOne("VideoWidget", *w));
  EXPECT_TRUE(packed["Covers"].isNull());
  EXPECT_TRUE(packed["CustomTitle"].isNull());
  EXPECT_EQ(packed["SensorInfo"].size(), 2u);
  EXPECT_EQ(packed["SensorInfo"][0]["Description"].size(), 4u);
  EXPECT_FALSE(packed["SensorInfo"][1].isMember("Description"));
  EXPECT_EQ(packed["FontSolutionSnapshot"].asString(), "");
  w->nCoverNum = 500;  // never past the array
  EXPECT_EQ(ToJson(PackOne("VideoWidget", *w))["Covers"].size(), 16u);
}

TEST(VideoWidget, CallerWithoutNestedSizes) {
  auto w = NewWidget(false);
  int retLen = 0;
  ASSERT_EQ(ParseOne("VideoWidget", Reply(kWidgetTable), w.get(), &retLen), 1);
  EXPECT_EQ(w->stuChannelTitle.bEncodeBlend, 0);  // nested dwSize 0: nothing copied
  EXPECT_EQ(w->nCoverNum, 1);
  EXPECT_STREQ(w->szChannelName, "Gate");
  Json::Value packed = ToJson(PackOne("VideoWidget", *w));
  EXPECT_EQ(packed["ChannelTitle"]["EncodeBlend"], false);
  EXPECT_EQ(packed["ChannelTitle"]["Rect"], ToJson("[0,0,0,0]"));

  w->dwSize = 0;
  EXPECT_EQ(PackOne("VideoWidget", *w), "<fail>");
  EXPECT_EQ(ParseOne("VideoWidget", Reply(kWidgetTable), w.get()), 0);
}
