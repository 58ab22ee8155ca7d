// Configurations that devices and callers ask for under two names: either
// name reaches the same converters, in each direction the entry has.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "ConverterKit.h"
#include "convert/videotalk/VideoTalkRecords.h"

using namespace tamblixtest;

namespace {

// The three spellings must reach one parser; the third differs from the second in letter case
// alone, so it also shows that the lookup ignores case.
TEST(NameSpellings, TheChannelCountOfTheAnalyseDevice) {
  const std::string reply = R"({"result":true,"params":{"channels":7}})";
  for (const char* name : {"devVideoAnalyse.factory.getCollect", "intelli.getVideoAnalyseDeviceChannels",
                           "INTELLI.getvideoanalysedevicechannels"}) {
    int32_t channels = -1;
    EXPECT_EQ(Parse(name, reply, &channels, sizeof channels), 1) << name;
    EXPECT_EQ(channels, 7) << name;
  }
  // This name has no converter from record to text, so the call answers 0 and must leave the
  // caller's buffer as it was.
  int32_t record = 3;
  char text[16] = "kept";
  EXPECT_EQ(CORVA_PacketData("intelli.getVideoAnalyseDeviceChannels", &record, sizeof record, text, sizeof text), 0);
  EXPECT_STREQ(text, "kept");
}

TEST(NameSpellings, NoAnswerForwardUnderBothNames) {
  const std::string reply = Reply(R"({"Enable":true,"Groups":[{"RoomNumber":"0902",
      "ForwardNumbers":["8001","8002","8003"]}]})");
  auto vt = Filled<tagCFG_VTNOANSWERFORWARD_INFO>();
  auto zd = Filled<tagCFG_VTNOANSWERFORWARD_INFO>();
  int vtLen = 0, zdLen = 0;
  ASSERT_EQ(ParseOne("VTNoAnswerForward", reply, vt.get(), &vtLen), 1);
  ASSERT_EQ(ParseOne("ZDNoAnswerForward", reply, zd.get(), &zdLen), 1);
  EXPECT_EQ(zd->bEnable, 1);
  EXPECT_EQ(zd->nGroupsCount, 1);
  EXPECT_STREQ(zd->stuGroups[0].szRoomNumber, "0902");
  EXPECT_EQ(zd->stuGroups[0].nForwardNumbersCount, 3);
  EXPECT_STREQ(zd->stuGroups[0].szForwardNumbers[2], "8003");
  EXPECT_EQ(zdLen, vtLen);
  // The comparison takes in padding and members the reply does not set, so it holds only when both
  // records began with the same bytes and both names wrote the same ones.
  EXPECT_EQ(std::memcmp(zd.get(), vt.get(), sizeof *zd), 0);

  const std::string packed = PackOne("zdnoanswerforward", *zd);
  EXPECT_EQ(packed, PackOne("VTNoAnswerForward", *vt));
  // Two equal texts could both lack the numbers, so one is read back to show that it carries them.
  Json::Value v = ParseJson(packed);
  EXPECT_EQ(v["Groups"][0]["ForwardNumbers"][1].asString(), "8002");
}

}  // namespace
