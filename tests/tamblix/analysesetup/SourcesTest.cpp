// "VideoAnalyseSource" with a remote device and the caller's video inputs,
// and "SnapSource" with one source or several.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SetupTestKit.h"

using namespace tamblix::analysesetup;
using namespace tamblixtest;
using setuptest::Zeroed;

// Checks two source configurations by parsing JSON replies into zeroed records, packing the
// records again and comparing fields and text. The video test lends its record a caller-owned
// input array through pVideoInputs and nMaxVideoInputs; parsing fills that array and packing reads
// it back, so the vector has to outlive each use of the record. The snapshot test moves between
// the single-object and array forms, then tries counts and replies that must be refused.
TEST(AnalyseSources, VideoAnalyseSource) {
  auto info = Zeroed<VideoAnalyseSourceInfo>();
  // Two slots face three inputs in the reply, so parsing has to stop at the capacity:
  // nRetVideoInputs ends at 2 and "in3" is dropped.
  std::vector<tagCFG_REMOTE_DEVICE_VIDEO_INPUT> inputs(2);
  info->stuDeviceInfo.pVideoInputs = inputs.data();
  info->stuDeviceInfo.nMaxVideoInputs = 2;
  int len = 0;
  ASSERT_TRUE(ParseOne("VideoAnalyseSource",
                       Reply(R"({"Enable":true,"Channel":3,"Stream":"extra2","Device":")" + std::string(300, 'd') +
                             R"(","DeviceInfo":{"Address":"192.0.2.7","Port":37777,"UserName":"admin",
                             "VideoInputs":[{"Name":"in1"},{"Name":"in2"},{"Name":"in3"}]},
                             "SourceType":"filestream","FileStreamInfo":{"FilePath":"/a.dav","FileStreamType":"picture"}})"),
                       info.get(), &len));
  EXPECT_EQ(len, static_cast<int>(sizeof(VideoAnalyseSourceInfo)));
  // Lowercase "extra2" is accepted as 3, while packing below writes "Extra2": reading ignores case
  // here, writing uses one fixed spelling.
  EXPECT_EQ(info->emStream, 3);
  // The 300-character name is cut to 127 characters and still ends in a terminator, which this
  // std::string construction depends on.
  EXPECT_EQ(std::string(info->szDevice).size(), 127u);
  EXPECT_EQ(info->bDeviceInfoEnable, 1);
  EXPECT_EQ(info->stuDeviceInfo.pVideoInputs, inputs.data());
  EXPECT_EQ(info->stuDeviceInfo.nRetVideoInputs, 2);
  EXPECT_STREQ(inputs[1].szName, "in2");
  EXPECT_EQ(info->emSourceType, 1);
  EXPECT_EQ(info->emFileStreamType, 2);

  std::string packed = PackOne("VideoAnalyseSource", *info);
  Json::Value out = ParseJson(packed);
  EXPECT_EQ(out["Stream"], "Extra2");
  EXPECT_EQ(out["DeviceInfo"]["VideoInputs"].size(), 2u);
  EXPECT_EQ(out["FileStreamInfo"]["FileStreamType"], "Picture");
  info->stuDeviceInfo.nRetVideoInputs = 50;  // past the caller's array: its capacity
  EXPECT_EQ(ParseJson(PackOne("VideoAnalyseSource", *info))["DeviceInfo"]["VideoInputs"].size(), 2u);
  // With this value packing drops FileStreamInfo together with SourceType, although the file
  // fields in the record are still filled.
  info->emSourceType = 2;
  out = ParseJson(PackOne("VideoAnalyseSource", *info));
  EXPECT_FALSE(out.isMember("SourceType") || out.isMember("FileStreamInfo"));

  auto plain = Zeroed<VideoAnalyseSourceInfo>();
  plain->stuDeviceInfo.pVideoInputs = inputs.data();
  plain->stuDeviceInfo.nMaxVideoInputs = 2;
  ASSERT_TRUE(ParseOne("VideoAnalyseSource", Reply(R"({"Stream":"Sub"})"), plain.get()));
  EXPECT_EQ(plain->emStream, 0);
  EXPECT_EQ(plain->bDeviceInfoEnable, 0);
  // A reply without "DeviceInfo" must leave the pointer and the capacity alone: they belong to the
  // caller, not to the reply.
  EXPECT_EQ(plain->stuDeviceInfo.pVideoInputs, inputs.data());
  EXPECT_EQ(plain->stuDeviceInfo.nMaxVideoInputs, 2);
  EXPECT_FALSE(ParseOne("VideoAnalyseSource", Reply("{}", "false"), plain.get()));
  EXPECT_FALSE(ParseOne("VideoAnalyseSource", R"({"params":{}})", plain.get()));
}

TEST(AnalyseSources, SnapSource) {
  auto snap = Zeroed<SnapSourceInfo>();
  ASSERT_TRUE(
      ParseOne("SnapSource", Reply(R"({"Enable":true,"Device":"cam","Channel":2,"LinkVideoChannel":1})"), snap.get()));
  // A bare object counts as one source, and a count of one packs back to a bare object rather than
  // a one-element array.
  EXPECT_EQ(snap->nCount, 1);
  EXPECT_STREQ(snap->stuEntries[0].szDevice, "cam");
  EXPECT_EQ(PackOne("SnapSource", *snap), R"({"Channel":2,"Device":"cam","Enable":true,"LinkVideoChannel":1})"
                                          "\n");
  // Several sources travel as an array both ways.
  snap->nCount = 2;
  std::strcpy(snap->stuEntries[1].szDevice, "other");
  std::string two = PackOne("SnapSource", *snap);
  auto back = Zeroed<SnapSourceInfo>();
  ASSERT_TRUE(ParseOne("SnapSource", AsReply(two), back.get()));
  EXPECT_EQ(back->nCount, 2);
  EXPECT_STREQ(back->stuEntries[1].szDevice, "other");
  EXPECT_EQ(PackOne("SnapSource", *back), two);

  for (int32_t bad : {257, -1}) {
    // Counts outside the range are refused outright, not clamped as the video inputs are.
    snap->nCount = bad;
    EXPECT_EQ(PackOne("SnapSource", *snap), "<fail>") << bad;
  }
  // Zero is a valid count: packing succeeds and writes JSON null, which differs from the "<fail>"
  // of a bad count.
  snap->nCount = 0;
  EXPECT_EQ(PackOne("SnapSource", *snap), "null\n");
  EXPECT_FALSE(ParseOne("SnapSource", R"({"result":true,"params":{}})", snap.get()));
  EXPECT_FALSE(ParseOne("SnapSource", Reply("{}", "false"), snap.get()));
}
