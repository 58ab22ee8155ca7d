#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "convert/media/MediaRecords.h"

using namespace tamblixtest;

namespace {

std::unique_ptr<tagCFG_ZDO_LIST> NewList() {
  auto l = std::make_unique<tagCFG_ZDO_LIST>();
  std::memset(l.get(), 0, sizeof *l);
  return l;
}

}  // namespace

TEST(ZDOInfo, NamedEntriesBothWays) {
  auto l = NewList();
  int retLen = 0;
  const std::string table = R"({"Front":{"Enable":true,"Address":"10.0.0.5","Port":5060,"Type":"Zdo","MiddleNumber":"",
    "MachineAddress":"","Password":"a-password-longer-than-thirty-one-bytes","Username":"admin","RingFile":"",
    "RingVolume":80},"Back":{"Type":"zdo"},"Gate":null,"Wall1":{"Type":"Wall"}})";
  ASSERT_EQ(ParseOne("ZDOInfo", Reply(table), l.get(), &retLen), 1);
  EXPECT_EQ(retLen, 113668);
  ASSERT_EQ(l->nCount, 4);
  // Names in byte order: Back, Front, Gate, Wall1.
  EXPECT_STREQ(l->stuZDOInfo[0].szName, "Back");
  EXPECT_EQ(l->stuZDOInfo[0].emType, 0);
  const tagCFG_ZDO_INFO& front = l->stuZDOInfo[1];
  EXPECT_EQ(front.nPort, 5060);
  EXPECT_EQ(front.emType, 1);
  EXPECT_EQ(front.bLongCredentials, 1);
  EXPECT_EQ(std::strlen(front.szPassword), 31u);
  EXPECT_STREQ(front.szPasswordEx, "a-password-longer-than-thirty-one-bytes");
  EXPECT_STREQ(l->stuZDOInfo[2].szName, "");  // null member: counted, cleared
  EXPECT_EQ(l->stuZDOInfo[3].emType, 2);

  Json::Value packed = ToJson(PackOne("ZDOInfo", *l));
  EXPECT_EQ(packed.getMemberNames(), (std::vector<std::string>{"Back", "Front", "Wall1"}));
  EXPECT_NE(PackOne("ZDOInfo", *l).find(R"("Front":{"Address":"10.0.0.5","Enable":true,"MachineAddress":"",)"
                                        R"("MiddleNumber":"","Password":"a-password-longer-than-thirty-one-bytes",)"
                                        R"("Port":5060,"RingFile":"","RingVolume":80,"Type":"Zdo","Username":"admin"})"),
            std::string::npos);
  EXPECT_TRUE(SameJson(packed["Front"], ToJson(table)["Front"]));

  // With the flag clear the short credentials go out.
  l->stuZDOInfo[1].bLongCredentials = 0;
  EXPECT_EQ(ToJson(PackOne("ZDOInfo", *l))["Front"]["Password"].asString().size(), 31u);
}

TEST(ZDOInfo, CountsAndShapes) {
  auto l = NewList();
  std::string table = "{";
  for (int i = 0; i < 130; ++i) table += (i ? "," : "") + std::string("\"S") + std::to_string(1000 + i) + "\":{}";
  table += "}";
  int retLen = 0;
  ASSERT_EQ(ParseOne("ZDOInfo", Reply(table), l.get(), &retLen), 1);
  EXPECT_EQ(l->nCount, 128);
  EXPECT_STREQ(l->stuZDOInfo[127].szName, "S1127");

  for (const char* t : {"[]", "null", "5"}) {
    l->nCount = 9;
    ASSERT_EQ(ParseOne("ZDOInfo", Reply(t), l.get(), &retLen), 1);
    EXPECT_EQ(l->nCount, 0);
    EXPECT_EQ(retLen, 113668);
  }
  l->nCount = 9;
  EXPECT_EQ(ParseOne("ZDOInfo", Reply("{}", "false"), l.get()), 0);
  EXPECT_EQ(l->nCount, 0);  // cleared before the reply is read
  EXPECT_EQ(Parse("ZDOInfo", Reply("{}"), l.get(), 113667), 0);

  const std::string longName(70, 'n');
  ASSERT_EQ(ParseOne("ZDOInfo", Reply("{\"" + longName + "\":{}}"), l.get()), 1);
  EXPECT_EQ(std::strlen(l->stuZDOInfo[0].szName), 63u);

  l->nCount = 0;
  EXPECT_EQ(Pack("ZDOInfo", l.get(), sizeof *l, 6), "null\n");
  EXPECT_EQ(Pack("ZDOInfo", nullptr, 0, 6), "<fail>");  // the entry point refuses a null record
  // A count beyond the array, or an input shorter than the entries it
  // claims, reads only what is there.
  l->nCount = 100000;
  EXPECT_EQ(ToJson(PackOne("ZDOInfo", *l)).size(), 1u);
  l->nCount = 2;
  std::strcpy(l->stuZDOInfo[1].szName, "Second");
  EXPECT_EQ(ToJson(Pack("ZDOInfo", l.get(), 4 + 888)).getMemberNames(), std::vector<std::string>{longName.substr(0, 63)});
}

TEST(SizedRect, SizeMustBeTwenty) {
  tagCFG_SIZED_RECT r{16, 1, 2, 3, 4};
  EXPECT_FALSE(ParseSizedRect(ToJson("[5,6,7,8]"), &r));
  EXPECT_EQ(r.nLeft, 1);
  Json::Value v("keep");
  EXPECT_FALSE(PackSizedRect(v, &r));
  EXPECT_EQ(v.asString(), "keep");
  r.dwSize = 20;
  EXPECT_FALSE(ParseSizedRect(ToJson("[5,6,7]"), &r));
  EXPECT_TRUE(ParseSizedRect(ToJson("[5,6,7,8]"), &r));
  EXPECT_TRUE(PackSizedRect(v, &r));
  EXPECT_EQ(v, ToJson("[5,6,7,8]"));
}

TEST(ChannelTitle, VersionedRecords) {
  AV_CFG_ChannelName r[2];
  std::memset(r, 0, sizeof r);
  r[0].dwSize = r[1].dwSize = 264;
  int retLen = 0;
  ASSERT_EQ(Parse("ChannelTitle", Reply(R"({"Name":"Gate","SerialNo":3})"), r, 264, &retLen), 1);
  EXPECT_EQ(retLen, 264);
  EXPECT_EQ(r[0].nSerial, 3);
  EXPECT_STREQ(r[0].szName, "Gate");
  EXPECT_EQ(Pack("ChannelTitle", r, 264), "{\"Name\":\"Gate\",\"SerialNo\":3}\n");

  ASSERT_EQ(Parse("ChannelTitle", Reply("[{\"Name\":\"" + std::string(300, 'x') + "\"},{\"SerialNo\":7}]"), r,
                  sizeof r, &retLen),
            1);
  EXPECT_EQ(retLen, 528);
  EXPECT_EQ(std::strlen(r[0].szName), 255u);
  EXPECT_EQ(r[1].nSerial, 7);
  EXPECT_EQ(ToJson(Pack("ChannelTitle", r, sizeof r)).size(), 2u);

  // An older caller's record of 8 bytes: only the serial number, size kept.
  struct Old {
    uint32_t dwSize;
    int32_t serial;
  } old[2] = {{8, 0}, {8, 0}};
  ASSERT_EQ(Parse("ChannelTitle", Reply(R"([{"Name":"A","SerialNo":1},{"Name":"B","SerialNo":2}])"), old,
                  sizeof old, &retLen),
            1);
  EXPECT_EQ(old[0].dwSize, 8u);
  EXPECT_EQ(old[1].serial, 2);
  EXPECT_EQ(retLen, 16);
  EXPECT_EQ(Pack("ChannelTitle", old, 8), "{\"Name\":\"\",\"SerialNo\":1}\n");

  // Element sizes that do not fit the buffer, or 0, are refused.
  r[0].dwSize = 0;
  EXPECT_EQ(Parse("ChannelTitle", Reply("{}"), r, 264), 0);
  EXPECT_EQ(Pack("ChannelTitle", r, 264), "null\n");
  r[0].dwSize = 600;
  EXPECT_EQ(Parse("ChannelTitle", Reply("{}"), r, 528), 0);
  r[0].dwSize = static_cast<uint32_t>(-4);
  EXPECT_EQ(Parse("ChannelTitle", Reply("{}"), r, 528), 0);
  // Elements too small for their own size field read as empty records.
  r[0].dwSize = 2;
  EXPECT_EQ(Pack("ChannelTitle", r, 5), R"([{"Name":"","SerialNo":0},{"Name":"","SerialNo":0}])" "\n");
  // A later element whose own dwSize claims more than its slot stays in it.
  r[0].dwSize = 264;
  r[1].dwSize = 100000;
  ASSERT_EQ(Parse("ChannelTitle", Reply(R"([{"SerialNo":1},{"SerialNo":2,"Name":"B"}])"), r, sizeof r), 1);
  EXPECT_STREQ(r[1].szName, "B");
}
