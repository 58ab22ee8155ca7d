#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ConverterKit.h"
#include "convert/output/OutputRecords.h"

using namespace tamblixtest;

TEST(VideoOut, MembersAndShapes) {
  tagCFG_VIDEOOUT_INFO r[2] = {};
  r[0].dwSize = r[1].dwSize = 64;
  const std::string obj = R"({"Margin":[1,2,3,4],"Color":{"Brightness":50,"Contrast":40,"Saturation":30,"Hue":20},
    "Mode":{"Width":1920,"Height":1080,"BPP":32,"Format":"HDMI","RefreshRate":60,"ScanFormat":"INTERLACE"},"IQIMode":true})";
  int retLen = 0;
  EXPECT_EQ(Parse("VideoOut", Reply("null"), r, 64, &retLen), 0);
  ASSERT_EQ(Parse("VideoOut", Reply(obj), r, 64, &retLen), 1);
  EXPECT_EQ(retLen, 64);
  EXPECT_EQ(r[0].emFormat, 4);
  EXPECT_EQ(r[0].emScanFormat, 1);
  EXPECT_EQ(r[0].nMargin[3], 4);
  EXPECT_TRUE(SameJson(ToJson(Pack("VideoOut", r, 64)), ToJson(obj)));
  EXPECT_TRUE(ToJson(Pack("VideoOut", r, 96)).isObject());
  EXPECT_EQ(ToJson(Pack("VideoOut", r, 128)).size(), 2u);
  ASSERT_EQ(Parse("VideoOut", Reply(R"({"Margin":[1,2,3],"Mode":{"Format":"hdmi"}})"), r, 64), 1);
  EXPECT_EQ(r[0].nMargin[0], 0);
  EXPECT_EQ(r[0].emFormat, -1);
  EXPECT_EQ(ToJson(Pack("VideoOut", r, 64))["Mode"]["Format"], "Auto");
  r[0].dwSize = 0;
  EXPECT_EQ(Pack("VideoOut", r, 64), "<fail>");
}

TEST(DisplaySource, WindowPositions) {
  auto r = std::make_unique<tagCFG_DISPLAYSOURCE_INFO>();
  std::memset(r.get(), 0, sizeof *r);
  r->dwSize = sizeof *r;
  for (auto& s : r->stuSources) s.dwSize = 96;
  const std::string a = R"({"Enable":true,"Device":"dev1","VideoChannel":1,"VideoStream":"Extra1","AudioChannel":0,"AudioStream":"Main"})";
  const std::string b = R"({"Enable":false,"Device":"dev2","VideoChannel":2,"VideoStream":"Main","AudioChannel":1,"AudioStream":"Main"})";
  int retLen = 0;
  ASSERT_EQ(ParseOne("DisplaySource", Reply("[[null," + a + "," + b + "]]"), r.get(), &retLen), 1);
  EXPECT_EQ(retLen, 12296);
  EXPECT_EQ(r->nSourceNum, 2);
  EXPECT_EQ(r->stuSources[0].nWindow, 1);
  EXPECT_EQ(r->stuSources[1].nWindow, 2);
  EXPECT_TRUE(SameJson(ToJson(PackOne("DisplaySource", *r)), ToJson("[null," + a + "," + b + "]")));

  ASSERT_EQ(ParseOne("DisplaySource", Reply("[" + a + "," + b + "]"), r.get(), &retLen), 1);
  EXPECT_EQ(r->stuSources[1].nWindow, 1);
  std::string many = "[[";
  for (int i = 0; i < 130; ++i) many += std::string(i ? "," : "") + a;
  many += "]]";
  ASSERT_EQ(ParseOne("DisplaySource", Reply(many), r.get()), 1);
  EXPECT_EQ(r->nSourceNum, 128);
  EXPECT_EQ(ParseOne("DisplaySource", Reply("{}"), r.get()), 0);
  r->nSourceNum = 5000;  // a count past the array reads the array only
  EXPECT_EQ(ToJson(PackOne("DisplaySource", *r)).size(), 128u);
  r->stuSources[127].nWindow = 0x7fffffff;
  EXPECT_EQ(ToJson(PackOne("DisplaySource", *r)).size(), 127u);
}

TEST(VideoOutputComposite, ArraysOnly) {
  tagCFG_VIDEOOUTPUTCOMPOSITE_INFO r{};
  r.dwSize = sizeof r;
  r.stuRect.dwSize = 20;
  const std::string obj = R"({"BlockIndex":2,"MonitorWallName":"W","Name":"Out1","Rect":[0,1,100,101]})";
  EXPECT_EQ(ParseOne("VideoOutputComposite", Reply(obj), &r), 0);
  int retLen = 0;
  ASSERT_EQ(ParseOne("VideoOutputComposite", Reply("[" + obj + "]"), &r, &retLen), 1);
  EXPECT_EQ(retLen, 156);
  EXPECT_EQ(r.stuRect.nRight, 100);
  EXPECT_EQ(PackOne("VideoOutputComposite", r), "[" + obj + "]\n");
}

TEST(VideoOutputTitle, Shapes) {
  tagCFG_VIDEOOUTPUTTITLE_INFO t[2] = {};
  int retLen = 0;
  ASSERT_EQ(Parse("VideoOutputTitle", Reply(R"([{"Name":"A"},{"Name":"B"}])"), t, sizeof t, &retLen), 1);
  EXPECT_EQ(retLen, 256);
  EXPECT_STREQ(t[1].szName, "B");
  EXPECT_EQ(Pack("VideoOutputTitle", t, 128), "{\"Name\":\"A\"}\n");
  EXPECT_EQ(Pack("VideoOutputTitle", t, 200), "[{\"Name\":\"A\"}]\n");
  EXPECT_EQ(Pack("VideoOutputTitle", t, 100), "null\n");
  ASSERT_EQ(Parse("VideoOutputTitle", Reply("7"), t, sizeof t, &retLen), 1);
  EXPECT_EQ(retLen, 0);
}
