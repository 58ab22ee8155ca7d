#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ConverterKit.h"
#include "convert/device/RemoteDevice.h"

using namespace tamblixtest;

namespace {

// ---- RemoteChannel ----

TEST(RemoteChannel, ObjectsArraysAndOlderVersions) {
  tagCFG_REMOTE_CHANNEL_INFO r[2] = {};
  r[0].dwSize = r[1].dwSize = sizeof r[0];
  int ret = -1;
  ASSERT_EQ(Parse("RemoteChannel",
                  Reply(R"([{"Enable":true,"Device":"cam1","Channel":3},{"Device":"cam2"},{"Device":"cam3"}])"), r,
                  sizeof r, &ret),
            1);
  EXPECT_EQ(ret, 152);
  EXPECT_STREQ(r[1].szDevice, "cam2");
  EXPECT_EQ(r[0].nChannel, 3);
  ASSERT_EQ(ParseOne("RemoteChannel", Reply(R"({"Device":"x","Channel":1})"), &r[0], &ret), 1);
  EXPECT_EQ(ret, 76);
  EXPECT_EQ(ParseOne("RemoteChannel", Reply("5"), &r[0]), 0);

  // A caller whose version ends before the channel keeps its own value there.
  tagCFG_REMOTE_CHANNEL_INFO old{};
  old.dwSize = 72;
  old.nChannel = 77;
  ASSERT_EQ(ParseOne("RemoteChannel", Reply(R"({"Device":"x","Channel":1})"), &old, &ret), 1);
  EXPECT_EQ(ret, 72);
  EXPECT_EQ(old.nChannel, 77);
  EXPECT_STREQ(old.szDevice, "x");

  r[0].szDevice[0] = '\0';
  std::strcpy(r[1].szDevice, "cam2");
  r[1].nChannel = 4;
  EXPECT_EQ(Pack("RemoteChannel", r, sizeof r), "[null,{\"Channel\":4,\"Device\":\"cam2\",\"Enable\":false}]\n");
  EXPECT_EQ(Pack("RemoteChannel", r, sizeof r[0]), "null\n");
  EXPECT_EQ(Pack("RemoteChannel", &r[1], sizeof r[1]), "{\"Channel\":4,\"Device\":\"cam2\",\"Enable\":false}\n");
}

TEST(RemoteChannel, ElementsStayWithinTheirSlots) {
  // Elements after the first carry a dwSize larger than the stride: the
  // stride of element 0 decides, and nothing past a slot is touched.
  std::vector<unsigned char> buffer(3 * 76 + 8, 0xEE);
  auto* r = reinterpret_cast<tagCFG_REMOTE_CHANNEL_INFO*>(buffer.data());
  for (int i = 0; i < 3; ++i) r[i].dwSize = i == 0 ? 76 : 100000;
  int ret = -1;
  ASSERT_EQ(Parse("RemoteChannel", Reply(R"([{"Device":"a"},{"Device":"b"},{"Device":"c"},{"Device":"d"}])"),
                  buffer.data(), 3 * 76, &ret),
            1);
  EXPECT_EQ(ret, 228);
  EXPECT_STREQ(r[2].szDevice, "c");
  EXPECT_EQ(r[2].dwSize, 100000);
  EXPECT_EQ(buffer[3 * 76], 0xEE);
  Json::Value v = ParseJson(Pack("RemoteChannel", buffer.data(), 3 * 76));
  EXPECT_EQ(v[2]["Device"].asString(), "c");
  // A size field that cannot hold itself is no record.
  r[0].dwSize = 2;
  EXPECT_EQ(Parse("RemoteChannel", Reply("[]"), buffer.data(), 3 * 76, &ret), 0);
  EXPECT_EQ(Pack("RemoteChannel", buffer.data(), 3 * 76), "null\n");
}

// ---- RemoteDevice ----

const char* kDevices = R"({"b":{"Address":"10.0.0.2","Port":37777,"Definition":"High","PoE":true,
    "VideoInputs":[{"Name":"v0","ServiceType":"UDP","Enable":1},{},{},{},{"Name":"v4"}],
    "GB28181":{"Port":5060,"DeviceNo":"3402"}},
  "n":null,
  "a":{"Address":"10.0.0.1","Definition":"high","UserName":"admin","Password":"pw","Mac":"00:11:22:33:44:55"}})";

TEST(RemoteDevice, ParsesDevicesInNameOrderIntoCallerSlots) {
  std::vector<tagCFG_REMOTE_DEVICE_INFO> slots(2);
  std::memset(slots.data(), 0, slots.size() * sizeof slots[0]);
  tagCFG_REMOTE_DEVICE_VIDEO_INPUT inputs[3] = {};
  for (auto& s : slots) s.dwSize = sizeof s;
  slots[1].pVideoInputs = inputs;
  slots[1].nMaxVideoInputs = 3;
  int ret = -1;
  ASSERT_EQ(Parse("RemoteDevice", Reply(kDevices), slots.data(),
                  static_cast<uint32_t>(slots.size() * sizeof slots[0]), &ret),
            1);
  EXPECT_EQ(ret, static_cast<int>(2 * sizeof slots[0]));
  EXPECT_STREQ(slots[0].szID, "a");
  EXPECT_EQ(slots[0].nDefinition, 0);
  EXPECT_EQ(slots[0].bPoE, 0);
  EXPECT_STREQ(slots[0].szMac, "00:11:22:33:44:55");
  EXPECT_EQ(slots[0].nRetVideoInputs, 0);
  EXPECT_STREQ(slots[1].szID, "b");
  EXPECT_EQ(slots[1].nDefinition, 1);
  EXPECT_EQ(slots[1].bPoE, 1);
  EXPECT_EQ(slots[1].bGB28181, 1);
  EXPECT_STREQ(slots[1].szGB28181DeviceNo, "3402");
  EXPECT_EQ(slots[1].nRetVideoInputs, 3);
  EXPECT_EQ(inputs[0].nServiceType, 1);
  EXPECT_EQ(inputs[0].bEnable, 1);
  EXPECT_EQ(inputs[1].nServiceType, -1);
  EXPECT_EQ(slots[1].pVideoInputs, inputs);

  EXPECT_EQ(Parse("RemoteDevice", Reply("[]"), slots.data(), sizeof slots[0], &ret), 0);
  slots[0].dwSize = 0;
  EXPECT_EQ(Parse("RemoteDevice", Reply(kDevices), slots.data(), sizeof slots[0], &ret), 0);
}

TEST(RemoteDevice, PackAndRoundTrip) {
  std::vector<tagCFG_REMOTE_DEVICE_INFO> slots(2);
  std::memset(slots.data(), 0, slots.size() * sizeof slots[0]);
  tagCFG_REMOTE_DEVICE_VIDEO_INPUT inputs[3] = {};
  for (auto& s : slots) s.dwSize = sizeof s;
  slots[1].pVideoInputs = inputs;
  slots[1].nMaxVideoInputs = 3;
  const uint32_t size = static_cast<uint32_t>(slots.size() * sizeof slots[0]);
  ASSERT_EQ(Parse("RemoteDevice", Reply(kDevices), slots.data(), size, nullptr), 1);
  std::string text = Pack("RemoteDevice", slots.data(), size, 1 << 20);
  Json::Value v = ParseJson(text);
  EXPECT_EQ(v["a"]["Definition"].asString(), "Standard");
  EXPECT_EQ(v["b"]["VideoInputs"].size(), 3u);
  EXPECT_EQ(v["b"]["VideoInputs"][1]["ServiceType"].asString(), "AUTO");
  EXPECT_FALSE(v["a"].isMember("GB28181"));

  std::vector<tagCFG_REMOTE_DEVICE_INFO> back(2);
  std::memset(back.data(), 0, back.size() * sizeof back[0]);
  tagCFG_REMOTE_DEVICE_VIDEO_INPUT backInputs[3] = {};
  for (auto& s : back) s.dwSize = sizeof s;
  back[1].pVideoInputs = backInputs;
  back[1].nMaxVideoInputs = 3;
  ASSERT_EQ(Parse("RemoteDevice", Reply(text), back.data(), size, nullptr), 1);
  back[1].pVideoInputs = inputs;  // compare everything but the caller's pointer
  EXPECT_EQ(std::memcmp(back.data(), slots.data(), size), 0);
  EXPECT_EQ(std::memcmp(backInputs, inputs, sizeof inputs), 0);

  // A count beyond the caller's array is cut to its capacity.
  slots[1].nRetVideoInputs = 1000;
  EXPECT_EQ(ParseJson(Pack("RemoteDevice", slots.data(), size, 1 << 20))["b"]["VideoInputs"].size(), 3u);
  EXPECT_EQ(Pack("RemoteDevice", slots.data(), 10), "null\n");
}

// ---- VideoInputGroup ----

TEST(VideoInputGroup, ParseAndPack) {
  std::vector<tagCFG_VIDEO_INPUT_GROUP> groups(2);
  std::memset(groups.data(), 0, groups.size() * sizeof groups[0]);
  tagCFG_VIDEO_INPUT_GROUP_LIST l{0, 0, 2, 0, groups.data()};
  std::string inputs = "[";
  for (int i = 0; i < 70; ++i) inputs += std::string(i ? "," : "") + R"({"Channel":1,"Stream":"Main"})";
  inputs += "]";
  int ret = -1;
  ASSERT_EQ(ParseOne("VideoInputGroup",
                     Reply(R"({"g3":{},"g1":{"ControlID":"c1","Inputs":[{"Stream":"extra1","ConnectingMethod":"ViaZemlo",
                        "Device":"d","CascadeAuthenticator":{"UserName":"u"},"DeviceInfo":{"Address":"10.1.1.1"}}]},
                        "g2":{"Inputs":)" + inputs + "}}"),
                     &l, &ret),
            1);
  EXPECT_EQ(ret, static_cast<int>(sizeof l));
  EXPECT_EQ(l.nRetGroups, 2);
  EXPECT_STREQ(groups[0].szName, "g1");
  EXPECT_EQ(groups[0].nInputCount, 1);
  EXPECT_EQ(groups[0].stuInputs[0].emStream, 0);
  EXPECT_EQ(groups[0].stuInputs[0].emConnectingMethod, 2);
  EXPECT_STREQ(groups[0].stuInputs[0].szCascadeUserName, "u");
  EXPECT_STREQ(groups[0].stuInputs[0].stuDeviceInfo.szIP, "10.1.1.1");
  EXPECT_EQ(groups[0].stuInputs[0].stuDeviceInfo.dwSize, static_cast<int32_t>(sizeof(tagCFG_REMOTE_DEVICE_INFO)));
  EXPECT_EQ(groups[1].nInputCount, 64);
  EXPECT_EQ(groups[1].stuInputs[63].emStream, 1);
  EXPECT_EQ(ParseOne("VideoInputGroup", Reply("[]"), &l), 0);

  groups[0].stuInputs[0].emStream = 7;
  Json::Value v = ParseJson(PackOne("VideoInputGroup", l, 1 << 22));
  EXPECT_EQ(v["g1"]["Inputs"][0]["Stream"].asString(), "");
  EXPECT_EQ(v["g1"]["Inputs"][0]["CascadeAuthenticator"]["UserName"].asString(), "u");
  EXPECT_EQ(v["g2"]["Inputs"].size(), 64u);
  l.nRetGroups = 0;
  EXPECT_EQ(PackOne("VideoInputGroup", l), "null\n");
  l.nRetGroups = 50;  // cut to the caller's two groups
  EXPECT_EQ(ParseJson(PackOne("VideoInputGroup", l, 1 << 22)).size(), 2u);
}

}  // namespace
