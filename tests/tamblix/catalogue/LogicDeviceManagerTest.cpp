// The logic device manager: instance, camera-state subscription and its
// notifications, camera states and passwords, channel counts, the add-camera
// requests and the matrix camera lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "protocol/catalogue/LogicDeviceManager.h"

using namespace catalogue;

namespace {

TEST(LogicDeviceManager, RequestTexts) {
  static int32_t channels[] = {3, -1};
  static NET_IN_ATTACH_CAMERA_STATE attach{sizeof(NET_IN_ATTACH_CAMERA_STATE), channels, 2, nullptr, 0};
  static NET_IN_ATTACH_CAMERA_STATE attachNone{sizeof(NET_IN_ATTACH_CAMERA_STATE), nullptr, 2, nullptr, 0};
  static NET_IN_GET_CAMERA_STATE all{};
  all.dwSize = sizeof all;
  all.bQueryAll = 1;
  all.nChannelCount = 2;
  static NET_IN_GET_CAMERA_STATE many{};
  many.dwSize = sizeof many;
  many.nChannelCount = 2000;
  for (int i = 0; i < 1024; ++i) many.anUniqueChannels[i] = i;
  static NET_IN_GET_CAMERA_STATE two{};
  two.dwSize = sizeof two;
  two.nChannelCount = 2;
  two.anUniqueChannels[0] = 5;
  two.anUniqueChannels[1] = 6;
  static NET_IN_MODIFY_CAMERA_PASSWORD pwd{};
  pwd.dwSize = sizeof pwd;
  pwd.nUniqueChannel = 4;
  std::strcpy(pwd.szUserName, "admin");
  std::strcpy(pwd.szPassword, "new\xB4\xF3");
  std::strcpy(pwd.szOldPassword, "old");
  const REQ_HEADER h = Header();
  std::string manyText;
  for (int i = 0; i < 1024; ++i) manyText += (i ? "," : "") + std::to_string(i);
  RunTexts({
      {"instance never writes object",
       Make<CReqLogicDevMngerIns>([](auto& r) {
         r.SetRequestInput(7, 3);
         r.nObjectId = 5;
       }),
       "{\"id\":3,\"method\":\"LogicDeviceManager.factory.instance\",\"params\":null,\"session\":7}\n"},
      {"destroy writes object 0", Make<CReqLogicDevDestroy>([](auto& r) { r.SetRequestInput(7, 3, 0); }),
       "{\"id\":3,\"method\":\"LogicDeviceManager.destroy\",\"object\":0,\"params\":null,\"session\":7}\n"},
      {"detach", Make<CReqLogicDevDetach>([](auto& r) { r.SetRequestInput(7, 3, 11); }),
       "{\"id\":3,\"method\":\"LogicDeviceManager.detachCameraState\",\"object\":11,\"params\":{\"proc\":11},"
       "\"session\":7}\n"},
      {"attach", Make<CReqLogicDevAttach>([](auto& r) { r.SetRequestInput(7, 3, 11, &attach, 1, 2); }),
       "{\"id\":3,\"method\":\"LogicDeviceManager.attachCameraState\",\"object\":11,\"params\":{\"channel\":[3,-1],"
       "\"proc\":11},\"session\":7}\n"},
      {"attach without channels", Make<CReqLogicDevAttach>([](auto& r) { r.SetRequestInput(7, 3, 0, &attachNone, 1, 2); }),
       "{\"id\":3,\"method\":\"LogicDeviceManager.attachCameraState\",\"object\":0,\"params\":{\"proc\":0},"
       "\"session\":7}\n"},
      {"camera states of all", Make<CReqLogicGetCameraState>([](auto& r) { r.SetRequestInput(&all); }),
       "{\"id\":0,\"method\":\"LogicDeviceManager.getCameraState\",\"params\":{\"uniqueChannels\":[-1]},"
       "\"session\":0}\n"},
      {"camera states of two", Make<CReqLogicGetCameraState>([](auto& r) { r.SetRequestInput(&two); }),
       "{\"id\":0,\"method\":\"LogicDeviceManager.getCameraState\",\"params\":{\"uniqueChannels\":[5,6]},"
       "\"session\":0}\n"},
      {"camera states of at most 1024", Make<CReqLogicGetCameraState>([](auto& r) { r.SetRequestInput(&many); }),
       "{\"id\":0,\"method\":\"LogicDeviceManager.getCameraState\",\"params\":{\"uniqueChannels\":[" + manyText +
           "]},\"session\":0}\n"},
      {"camera states of none", Make<CReqLogicGetCameraState>(),
       "{\"id\":0,\"method\":\"LogicDeviceManager.getCameraState\",\"params\":null,\"session\":0}\n"},
      {"password", Make<CReqLogicDeviceManagerModifyPassword>([&](auto& r) { r.SetRequestInput(&h, &pwd); }),
       "{\"id\":3,\"method\":\"LogicDeviceManager.modifyPassword\",\"object\":9,\"params\":{\"oldPassword\":\"old\","
       "\"password\":\"new\xE5\xA4\xA7\",\"uniqueChannel\":4,\"userName\":\"admin\"},\"session\":7}\n"},
      {"video inputs", Make<CReqLogicDevMgrGetVideoInChn>(),
       "{\"id\":0,\"method\":\"LogicDeviceManager.getVideoInputChannels\",\"params\":null,\"session\":0}\n"},
      {"video outputs", Make<CReqLogicDevMgrGetVideoOutChn>(),
       "{\"id\":0,\"method\":\"LogicDeviceManager.getVideoOutputChannels\",\"params\":null,\"session\":0}\n"},
  });
}

struct Notified {
  uintptr_t arg1 = 0, arg2 = 0, user = 0;
  NET_CAMERA_STATE_NOTIFY state{};
  int32_t size = 0;
  int calls = 0;
  std::thread::id thread;
};
Notified g_notified;

void OnCameraState(uintptr_t a1, uintptr_t a2, NET_CAMERA_STATE_NOTIFY* state, int32_t size, uintptr_t user) {
  g_notified.arg1 = a1;
  g_notified.arg2 = a2;
  g_notified.state = *state;
  g_notified.size = size;
  g_notified.user = user;
  g_notified.thread = std::this_thread::get_id();
  ++g_notified.calls;
}

TEST(LogicDeviceManager, SubscriptionCallsBackOncePerNotification) {
  NET_IN_ATTACH_CAMERA_STATE in{sizeof in, nullptr, 0, OnCameraState, static_cast<uintptr_t>(0xABCDEF0123ull)};
  CReqLogicDevAttach r;
  r.SetRequestInput(1, 2, 3, &in, 10, 20);
  EXPECT_EQ(Read(r, R"({"result":true})"), 0u);
  EXPECT_EQ(r.GetStatus(), 1);
  g_notified = Notified{};
  EXPECT_EQ(Read(r, R"({"method":"client.notifyCameraState","params":{"state":{"channel":6,
      "connectionState":"Connected"}}})"),
            0u);
  EXPECT_EQ(g_notified.calls, 1);
  EXPECT_EQ(g_notified.thread, std::this_thread::get_id());
  EXPECT_EQ(g_notified.arg1, 10u);
  EXPECT_EQ(g_notified.arg2, 20u);
  EXPECT_EQ(g_notified.user, static_cast<uintptr_t>(0xABCDEF0123ull));
  EXPECT_EQ(g_notified.size, 12);
  EXPECT_EQ(g_notified.state.nChannel, 6u);
  EXPECT_EQ(g_notified.state.emNotifyState, 2);
  EXPECT_EQ(r.GetStatus(), 2);
  // Other letter case and a missing channel.
  EXPECT_EQ(Read(r, R"({"method":"client.notifyCameraState","params":{"state":{"connectionState":"connected"}}})"),
            0u);
  EXPECT_EQ(g_notified.calls, 2);
  EXPECT_EQ(g_notified.state.nChannel, 0u);
  EXPECT_EQ(g_notified.state.emNotifyState, 255);
  // Not for this subscription.
  EXPECT_EQ(Read(r, R"({"method":"client.notifyOther","params":{}})"), kData);
  EXPECT_EQ(r.GetContext(), static_cast<int>(kData));
  EXPECT_EQ(Read(r, R"({"params":{}})"), kData);
  EXPECT_EQ(Read(r, kNotJson), kData);
  EXPECT_EQ(Read(r, R"({"result":false})"), kData);
  EXPECT_EQ(r.GetStatus(), 0);
  EXPECT_EQ(g_notified.calls, 2);

  CReqLogicDevAttach silent;  // no callback: accepted, state unchanged
  EXPECT_EQ(Read(silent, R"({"method":"client.notifyCameraState"})"), 0u);
  EXPECT_EQ(silent.GetStatus(), 0);
}

// The record is taken whole whatever its size word says: the record's own
// size (20), none, or the full size here.
TEST(LogicDeviceManager, AttachTakesTheWholeRecordWhateverItsSizeWord)
{
    int32_t channels[] = {8, 9};
    for (uint32_t size : {20u, 0u, static_cast<uint32_t>(sizeof(NET_IN_ATTACH_CAMERA_STATE))}) {
        SCOPED_TRACE(size);
        NET_IN_ATTACH_CAMERA_STATE in{size, channels, 2, OnCameraState, 77};
        CReqLogicDevAttach r;
        r.SetRequestInput(1, 2, 3, &in, 10, 20);
        int length = 0;
        char* text = r.Serialize(&length);
        ASSERT_NE(text, nullptr);
        EXPECT_NE(std::string(text).find("\"channel\":[8,9]"), std::string::npos) << text;
        delete[] text;
        g_notified = Notified{};
        EXPECT_EQ(Read(r, R"({"method":"client.notifyCameraState","params":{"state":{"channel":4}}})"), 0u);
        EXPECT_EQ(g_notified.calls, 1);
        EXPECT_EQ(g_notified.user, 77u);
    }
}

// Each state by its own number, in the notification's order and in the state
// list's, which differ.
TEST(LogicDeviceManager, EveryConnectionStateByItsOwnNumber) {
  NET_IN_ATTACH_CAMERA_STATE in{sizeof in, nullptr, 0, OnCameraState, 0};
  CReqLogicDevAttach attach;
  attach.SetRequestInput(1, 2, 3, &in, 10, 20);
  const char* const notified[] = {"Unconnect", "Connecting", "Connected", "Empty", "Changed"};
  for (int i = 0; i < 5; ++i) {
    g_notified = Notified{};
    EXPECT_EQ(Read(attach, std::string(R"({"method":"client.notifyCameraState","params":{"state":{"channel":)") +
                               std::to_string(40 + i) + R"(,"connectionState":")" + notified[i] + "\"}}}"),
              0u);
    EXPECT_EQ(g_notified.state.nChannel, 40u + i);
    EXPECT_EQ(g_notified.state.emNotifyState, i) << notified[i];
  }

  const char* const listed[] = {"Connecting", "Connected", "Unconnect", "Empty", "Disable"};
  std::vector<NET_CAMERA_STATE_INFO> states(5);
  NET_OUT_GET_CAMERA_STATE out{sizeof out, 0, 5, states.data()};
  CReqLogicGetCameraState get;
  get.SetStateBuffer(&out);
  std::string reply = R"({"result":true,"params":{"states":[)";
  for (int i = 0; i < 5; ++i)
    reply += std::string(i ? "," : "") + R"({"channel":)" + std::to_string(50 + i) + R"(,"connectionState":")" +
             listed[i] + "\"}";
  EXPECT_EQ(Read(get, reply + "]}}"), 0u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(states[i].nChannel, 50 + i);
    EXPECT_EQ(states[i].emConnectionState, i + 1) << listed[i];
  }
}

TEST(LogicDeviceManager, Replies) {
  std::vector<NET_CAMERA_STATE_INFO> states(4);
  RunReplies({
      {"instance", Make<CReqLogicDevMngerIns>(), R"({"result":21})", 0,
       Check<CReqLogicDevMngerIns>([](auto& r) { EXPECT_EQ(r.nObjectId, 21u); })},
      {"instance without result", Make<CReqLogicDevMngerIns>(), R"({"params":{}})", kData,
       Check<CReqLogicDevMngerIns>([](auto& r) { EXPECT_EQ(r.nObjectId, 0u); })},
      {"instance refused", Make<CReqLogicDevMngerIns>(), kRefusedReply, kRefused, nullptr},
      {"instance not JSON", Make<CReqLogicDevMngerIns>(), kNotJson, kData, nullptr},
      {"destroy", Make<CReqLogicDevDestroy>(), R"({"result":true})", 0, nullptr},
      {"destroy without result", Make<CReqLogicDevDestroy>(), "{}", kData, nullptr},
      {"detach refused", Make<CReqLogicDevDetach>(), kRefusedReply, kRefused, nullptr},
      {"detach not JSON", Make<CReqLogicDevDetach>(), kNotJson, kData, nullptr},
      {"camera states",
       Make<CReqLogicGetCameraState>([&](auto& r) {
         NET_OUT_GET_CAMERA_STATE out{sizeof out, 0, 4, states.data()};
         r.SetStateBuffer(&out);
       }),
       R"({"result":true,"params":{"states":[{"channel":1,"connectionState":"Connected"},
          {"channel":3.5,"connectionState":"Disable"},{"channel":"7","connectionState":5},
          {"channel":2,"connectionState":"connected"},{},{},{},{},{},{}]}})",
       0, Check<CReqLogicGetCameraState>([&](auto& r) {
         NET_OUT_GET_CAMERA_STATE out{sizeof out, 0, 0, nullptr};
         r.GetStates(&out);
         EXPECT_EQ(out.nRetStateCount, 4);
         EXPECT_EQ(states[0].emConnectionState, 2);
         EXPECT_EQ(states[1].nChannel, -1);
         EXPECT_EQ(states[1].emConnectionState, 5);
         EXPECT_EQ(states[2].nChannel, -1);
         EXPECT_EQ(states[2].emConnectionState, 0);
         EXPECT_EQ(states[3].emConnectionState, 0);
       })},
      {"camera states with a negative capacity",
       Make<CReqLogicGetCameraState>([&](auto& r) {
         NET_OUT_GET_CAMERA_STATE out{sizeof out, 9, -1, states.data()};
         r.SetStateBuffer(&out);
       }),
       R"({"result":true,"params":{"states":[{"channel":1}]}})", 0,
       Check<CReqLogicGetCameraState>([](auto& r) { EXPECT_EQ(r.stuOut.nRetStateCount, 0); })},
      {"camera states read also when refused",
       Make<CReqLogicGetCameraState>([&](auto& r) {
         NET_OUT_GET_CAMERA_STATE out{sizeof out, 9, 4, states.data()};
         r.SetStateBuffer(&out);
       }),
       R"({"result":false,"params":{"states":[{"channel":1}]}})", kData,
       Check<CReqLogicGetCameraState>([](auto& r) { EXPECT_EQ(r.stuOut.nRetStateCount, 1); })},
      {"camera states not an array",
       Make<CReqLogicGetCameraState>([&](auto& r) { r.stuOut.nRetStateCount = 9; }),
       R"({"result":true,"params":{"states":{}}})", 0,
       Check<CReqLogicGetCameraState>([](auto& r) { EXPECT_EQ(r.stuOut.nRetStateCount, 9); })},
      {"password changed", Make<CReqLogicDeviceManagerModifyPassword>(), R"({"result":true})", 0,
       Check<CReqLogicDeviceManagerModifyPassword>([](auto& r) {
         EXPECT_EQ(r.GetPasswordResult()->nRemainModifyTimes, -1);
         EXPECT_EQ(r.GetPasswordResult()->nErrorCode, 0);
       })},
      {"password refused with details", Make<CReqLogicDeviceManagerModifyPassword>(),
       R"({"result":false,"error":{"code":285409284,"detail":{"remainModifyTimes":2,"remainLockSeconds":null}}})",
       kRefused, Check<CReqLogicDeviceManagerModifyPassword>([](auto& r) {
         EXPECT_EQ(static_cast<uint32_t>(r.GetPasswordResult()->nErrorCode), kRefused);
         EXPECT_EQ(r.GetPasswordResult()->nRemainModifyTimes, 2);
         EXPECT_EQ(r.GetPasswordResult()->nRemainLockSeconds, -1);
       })},
      {"password not JSON", Make<CReqLogicDeviceManagerModifyPassword>(), kNotJson, kData, nullptr},
      {"channel counts", Make<CReqLogicDevMgrGetVideoInChn>(),
       R"({"result":true,"params":{"channelCountInfo":{"MaxLocal":4,"MaxRemote":12,"CurLocal":"1"}}})", 0,
       Check<CReqLogicDevMgrGetVideoInChn>([](auto& r) {
         EXPECT_EQ(r.stuInfo.dwSize, 28u);
         EXPECT_EQ(r.stuInfo.nMaxTotal, 16);
         EXPECT_EQ(r.stuInfo.nCurTotal, 0);
       })},
      {"channel counts with totals", Make<CReqLogicDevMgrGetVideoOutChn>(),
       R"({"result":true,"params":{"channelCountInfo":{"MaxLocal":4,"MaxTotal":10}}})", 0,
       Check<CReqLogicDevMgrGetVideoOutChn>([](auto& r) { EXPECT_EQ(r.stuInfo.nMaxTotal, 10); })},
      {"channel counts refused leave the record", Make<CReqLogicDevMgrGetVideoInChn>(),
       R"({"result":false,"params":{"channelCountInfo":{"MaxLocal":4}}})", kData,
       Check<CReqLogicDevMgrGetVideoInChn>([](auto& r) { EXPECT_EQ(r.stuInfo.dwSize, 0u); })},
  });
}

TEST(LogicDeviceManager, ConvertersWithoutARequest) {
  NET_OUT_GET_CHANNEL_LIST lists{};
  std::string sd = "[";
  for (int i = 0; i < 70; ++i) sd += (i ? "," : "") + std::to_string(i);
  sd += "]";
  ParseChannelLists(J(R"({"info":{"Input":{"SD":)" + sd + R"(,"PTZ":[70000,1]},"Output":{"TV":[9]}}})"), &lists);
  EXPECT_EQ(lists.nSDCount, 64);
  EXPECT_EQ(lists.anSD[63], 63);
  EXPECT_EQ(lists.nPTZCount, 2);
  EXPECT_EQ(lists.asnPTZ[0], static_cast<int16_t>(70000 & 0xFFFF));
  EXPECT_EQ(lists.nTVCount, 1);
  EXPECT_EQ(lists.nVGACount, 0);
  Json::Value type;
  NET_IN_GET_CHANNEL_LIST listType{8, 2};
  PackChannelListType(&listType, type);
  EXPECT_EQ(Text(type), "{\"type\":\"Output\"}");
  listType.emListType = 3;
  PackChannelListType(&listType, type);
  EXPECT_EQ(Text(type), "{\"type\":\"\"}");
  NET_CHANNEL_COUNT_INFO count{};
  ParseMaxLocalChannels(J(R"({"channelCountInfo":{"MaxLocal":8}})"), &count);
  EXPECT_EQ(count.nMaxTotal, 8);
  Json::Value condition;
  NET_IN_CAMERA_CONDITION cond{8, 7};
  PackCameraCondition(&cond, condition);
  EXPECT_EQ(Text(condition), "{\"condition\":{\"Type\":\"Cascade\"}}");
  cond.emCameraType = 8;
  PackCameraCondition(&cond, condition);
  EXPECT_EQ(Text(condition), "{\"condition\":{\"Type\":\"\"}}");
}

TEST(LogicDeviceManager, VersionedCopies) {
  NET_CHANNEL_COUNT_PAIR s{};
  s.dwSize = sizeof s;
  s.stuFirst = {28, 1, 2, 3, 4, 5, 6};
  s.stuSecond = {28, 7, 8, 9, 10, 11, 12};
  // An older destination whose first inner record is shorter: the second
  // lies right behind it.
  std::vector<unsigned char> d(4 + 12 + 28, 0);
  const uint32_t outer = 44, first = 12, second = 28;
  std::memcpy(d.data(), &outer, 4);
  std::memcpy(d.data() + 4, &first, 4);
  std::memcpy(d.data() + 16, &second, 4);
  SizedCopyChannelCountPair(&s, reinterpret_cast<NET_CHANNEL_COUNT_PAIR*>(d.data()));
  int32_t v[2];
  std::memcpy(v, d.data() + 8, 8);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 2);
  int32_t last;
  std::memcpy(&last, d.data() + 40, 4);
  EXPECT_EQ(last, 12);

  NET_IN_GET_CAMERA_STATE in{}, out{};
  in.dwSize = sizeof in;
  in.anUniqueChannels[1023] = 5;
  out.dwSize = 4000;  // does not reach the channel block
  SizedCopyGetCameraStateIn(&in, &out);
  EXPECT_EQ(out.anUniqueChannels[1023], 0);

  NET_OUT_MODIFY_CAMERA_PASSWORD ps{16, 1, 2, 3}, pd{12, 0, 0, 0};
  SizedCopyModifyPasswordOut(&ps, &pd);
  EXPECT_EQ(pd.nRemainModifyTimes, 2);
  EXPECT_EQ(pd.nRemainLockSeconds, 0);
}

TEST(LogicDeviceManager, AddCameras) {
  const REQ_HEADER h = Header();
  CReqLogicDeviceManagerAdd add;
  add.SetRequestInput(&h);
  EXPECT_EQ(Owned(add), "<null>");
  add.AddCamera({12, "dev\xB4\xF3", 2});
  add.AddCamera({12, nullptr, -1});
  EXPECT_EQ(Owned(add),
            "{\"id\":3,\"method\":\"LogicDeviceManager.addCamera\",\"object\":9,\"params\":{\"cameras\":[{\"channel\":2,"
            "\"deviceID\":\"dev\xE5\xA4\xA7\"},{\"channel\":-1,\"deviceID\":null}]},\"session\":7}\n");
  EXPECT_EQ(Read(add, R"({"result":true,"params":{"cameras":[{"deviceID":"d","channel":2,"uniqueChannel":30},{}]}})"),
            0u);
  ASSERT_EQ(add.GetResults().size(), 2u);
  EXPECT_EQ(add.GetResults().front().nUniqueChannel, 30);
  EXPECT_EQ(add.GetResults().back().nFailedCode, 0);
  EXPECT_EQ(add.GetResults().back().dwSize, 144u);
  EXPECT_EQ(Read(add, kRefusedReply), kRefused);
  EXPECT_EQ(add.GetResults().size(), 2u);
  EXPECT_EQ(Read(add, kNotJson), kData);

  NET_IN_ADD_CAMERA_BY_DEVICE in{};
  in.dwSize = sizeof in;
  std::strcpy(in.szDeviceID, "D1");
  in.stuDeviceInfo.dwSize = sizeof in.stuDeviceInfo;
  std::strcpy(in.stuDeviceInfo.szVendorAbbr, "V");
  std::strcpy(in.stuDeviceInfo.szAddress, "10.1.1.1");
  ReqLogicByDeviceManagerAdd byDevice;
  byDevice.SetRequestInput(&h, &in);
  EXPECT_EQ(Owned(byDevice), "<null>");
  byDevice.AddCamera({12, 40, 1});
  const Json::Value sent = J(Owned(byDevice));
  EXPECT_EQ(sent["params"]["DeviceID"], "D1");
  EXPECT_EQ(sent["params"]["DeviceInfo"]["Address"], "10.1.1.1");
  EXPECT_FALSE(sent["params"]["DeviceInfo"].isMember("VendorAbbr"));
  EXPECT_EQ(Text(sent["params"]["cameras"]), "[{\"channel\":1,\"uniqueChannel\":40}]");
  EXPECT_EQ(Read(byDevice, R"({"result":true,"params":{"deviceID":"D1x","cameras":[{"uniqueChannel":40,
      "failedCode":3}]}})"),
            0u);
  EXPECT_STREQ(byDevice.szResultDeviceID, "D1x");
  EXPECT_EQ(byDevice.GetResults().front().nFailedCode, 3);
  EXPECT_EQ(Read(byDevice, kRefusedReply), kRefused);
  EXPECT_EQ(byDevice.GetResults().size(), 1u);
}

TEST(LogicDeviceManager, AddCamerasByGroup) {
  const REQ_HEADER h = Header();
  std::vector<NET_GROUP_CAMERA> cameras(2);
  cameras[0].nUniqueChannel = 5;
  cameras[0].nChannel = -1;
  std::vector<NET_CAMERA_GROUP> groups(2);
  std::strcpy(groups[0].szDeviceID, "G0");
  groups[0].nCameraCount = 2;
  groups[0].pstuCameras = cameras.data();
  std::strcpy(groups[0].stuDeviceInfo.szVendorAbbr, "V");
  std::strcpy(groups[1].szDeviceID, "G1");
  NET_IN_ADD_CAMERA_BY_GROUP in{sizeof in, 2, groups.data()};
  std::vector<NET_GROUP_CAMERA_RESULT> results0(2), results1(4);
  std::vector<NET_CAMERA_GROUP_RESULT> out(2);
  out[0].nCameraCount = 2;
  out[0].pstuCameras = results0.data();
  out[1].nCameraCount = 4;
  out[1].pstuCameras = results1.data();
  NET_OUT_ADD_CAMERA_BY_GROUP outRecord{sizeof outRecord, 2, out.data()};
  ReqLogicByGroupManagerAdd r;
  r.SetRequestInput(&h, &in, &outRecord);
  const Json::Value sent = J(Owned(r));
  EXPECT_EQ(Text(sent["params"]["group"][0]["cameras"]),
            "[{\"channel\":4294967295,\"uniqueChannel\":5},{\"channel\":0,\"uniqueChannel\":0}]");
  EXPECT_EQ(sent["params"]["group"][0]["DeviceInfo"]["VendorAbbr"], "V");
  EXPECT_TRUE(sent["params"]["group"][1]["cameras"].isNull());
  EXPECT_TRUE(sent["params"]["group"][1].isMember("cameras"));

  EXPECT_EQ(Read(r, R"({"result":true,"params":{"group":[{},{},{}]}})"), kData);  // three groups for two
  EXPECT_EQ(Read(r, R"({"result":true,"params":{"group":[{"deviceID":"a","cameras":[{"uniqueChannel":1,
      "failedCode":2},{"uniqueChannel":3}]},{"deviceID":"b","cameras":[{},{},{},{},{}]}]}})"),
            kData);
  EXPECT_STREQ(out[0].szDeviceID, "a");  // the first group stays filled
  EXPECT_EQ(results0[0].nFailedCode, 2);
  EXPECT_EQ(results0[1].nUniqueChannel, 3);
  EXPECT_EQ(Read(r, R"({"result":true,"params":{"group":[{"cameras":[{},{}]},{"cameras":[{},{},{},{}]}]}})"), 0u);
  EXPECT_EQ(Read(r, kRefusedReply), kRefused);

  NET_IN_ADD_CAMERA_BY_GROUP empty{sizeof empty, 0, groups.data()};
  r.SetRequestInput(&h, &empty, &outRecord);
  EXPECT_EQ(Owned(r), "<null>");
  ReqLogicByGroupManagerAdd none;
  EXPECT_EQ(Owned(none), "<null>");

  // Groups of a reply into the caller's records: capacities clamp.
  std::vector<NET_GROUP_CAMERA> got(1);
  std::vector<NET_REMOTE_VIDEO_INPUT> inputs(1);
  std::vector<NET_CAMERA_GROUP> found(2);
  found[0].nCameraCount = 1;
  found[0].pstuCameras = got.data();
  found[0].stuDeviceInfo.pstuVideoInputs = inputs.data();
  found[0].stuDeviceInfo.nMaxVideoInputs = 1;
  NET_OUT_GET_CAMERA_GROUPS groupsOut{sizeof groupsOut, 2, 0, found.data()};
  ParseCameraGroups(J(R"({"group":[{"DeviceID":"A","Cameras":[{"Type":"Reserved32","VideoStream":"Extra3",
      "UniqueChannel":4},{"Type":"matrix"}],"DeviceInfo":{"VideoInputs":[{"Name":"v"},{}]}},{},{},{},{}]})"),
                    &groupsOut);
  EXPECT_EQ(groupsOut.nRetGroupCount, 2);
  EXPECT_EQ(found[0].nCameraCount, 1);
  EXPECT_EQ(got[0].emCameraType, 3);
  EXPECT_EQ(got[0].emVideoStream, 4);
  EXPECT_EQ(found[0].stuDeviceInfo.nRetVideoInputs, 1);
  EXPECT_STREQ(inputs[0].szName, "v");
  EXPECT_EQ(found[1].nCameraCount, 0);

  std::vector<NET_GROUP_CHANNELS> channelGroups(1);
  std::strcpy(channelGroups[0].szDeviceID, "C");
  channelGroups[0].nUniqueChannelCount = 2000;  // clamped to the array
  NET_GROUP_CHANNELS_LIST channelList{sizeof channelList, 1, channelGroups.data()};
  Json::Value packed;
  PackGroupChannels(&channelList, packed);
  EXPECT_EQ(packed["group"][0]["uniqueChannels"].size(), 1024u);
}

// A list that arrives as an object has null elements: the groups, a group's
// cameras and a device's video inputs read from {"k0":..,"k1":..} what they
// read from [null,null], into the caller's arrays, and the parse goes on.
TEST(LogicDeviceManager, CameraGroupListsAsObjectsReadAsNullElements)
{
    struct Lent
    {
        std::vector<NET_CAMERA_GROUP> groups = std::vector<NET_CAMERA_GROUP>(3);
        std::vector<NET_GROUP_CAMERA> cameras = std::vector<NET_GROUP_CAMERA>(3);
        std::vector<NET_REMOTE_VIDEO_INPUT> inputs = std::vector<NET_REMOTE_VIDEO_INPUT>(3);
        NET_OUT_GET_CAMERA_GROUPS out{};
    };
    const auto read = [](const std::string& reply, Lent& l) {
        std::memset(l.groups.data(), 0x5a, 3 * sizeof(NET_CAMERA_GROUP));
        std::memset(l.cameras.data(), 0x5a, 3 * sizeof(NET_GROUP_CAMERA));
        std::memset(l.inputs.data(), 0x5a, 3 * sizeof(NET_REMOTE_VIDEO_INPUT));
        for (NET_CAMERA_GROUP& g : l.groups) {
            g.nCameraCount = 3;
            g.pstuCameras = l.cameras.data();
            g.stuDeviceInfo.nMaxVideoInputs = 3;
            g.stuDeviceInfo.pstuVideoInputs = l.inputs.data();
        }
        l.out = {sizeof l.out, 3, 0, l.groups.data()};
        ParseCameraGroups(J(reply), &l.out);
    };
    // One set of arrays for every read, so the pointers in the groups agree.
    Lent l;
    const auto bytes = [&l]() {
        std::string b(reinterpret_cast<const char*>(l.groups.data()), 3 * sizeof(NET_CAMERA_GROUP));
        b.append(reinterpret_cast<const char*>(l.cameras.data()), 3 * sizeof(NET_GROUP_CAMERA));
        b.append(reinterpret_cast<const char*>(l.inputs.data()), 3 * sizeof(NET_REMOTE_VIDEO_INPUT));
        return b;
    };
    const struct
    {
        const char* reply; // '@' stands for the list
        const char* elements[2];
    } kLists[] = {
        {R"({"group":@})", {R"({"DeviceID":"A"})", R"({"DeviceID":"B"})"}},
        {R"({"group":[{"DeviceID":"A","Cameras":@}]})", {R"({"Name":"c0","Channel":4})", R"({"Name":"c1"})"}},
        {R"({"group":[{"DeviceInfo":{"VideoInputs":@}}]})", {R"({"Name":"v0","Caption":"x"})", R"({"Name":"v1"})"}},
    };
    for (const auto& list : kLists) {
        SCOPED_TRACE(list.reply);
        const auto with = [&](const std::string& items) {
            std::string reply = list.reply;
            return reply.replace(reply.find('@'), 1, items);
        };
        read(with(std::string("{\"k0\":") + list.elements[0] + ",\"k1\":" + list.elements[1] + "}"), l);
        const std::string object = bytes();
        const int32_t objectGroups = l.out.nRetGroupCount;
        read(with("[null,null]"), l);
        EXPECT_TRUE(object == bytes());
        EXPECT_EQ(objectGroups, l.out.nRetGroupCount);
        read(with(std::string("[") + list.elements[0] + "," + list.elements[1] + "]"), l);
        EXPECT_FALSE(object == bytes()); // the elements do fill something
    }
    read(R"({"group":[{"DeviceInfo":{"VideoInputs":{"k0":{},"k1":{}}}}]})", l);
    EXPECT_EQ(l.groups[0].stuDeviceInfo.nRetVideoInputs, 2);
}

TEST(MatrixCameras, ListsAndCameras) {
  RunReplies({
      {"all cameras",
       Make<CReqMatrixGetCameraAll>(),
       R"({"result":true,"params":{"camera":[{"Name":"c0","VideoStream":"extra1","Type":"Matrix","Enable":true,
          "DeviceInfo":{"Name":"remote","VideoInputs":[{"Name":"v"}]}},null,{"VideoStream":"Extra1"}]}})",
       0, Check<CReqMatrixGetCameraAll>([](auto& r) {
         ASSERT_EQ(r.GetCameras().size(), 2u);
         const NET_MATRIX_CAMERA_INFO& c = r.GetCameras().front();
         EXPECT_EQ(c.emStreamType, 2);   // any case
         EXPECT_EQ(c.emVideoStream, 0);  // exact
         EXPECT_EQ(c.emCameraType, 4);
         EXPECT_EQ(c.bEnable, 1);
         EXPECT_EQ(c.bRemoteDevice, 1);
         EXPECT_EQ(c.stuRemoteDevice.nVideoInputNum, 1);
         EXPECT_EQ(c.dwSize, sizeof(NET_MATRIX_CAMERA_INFO));
         EXPECT_EQ(r.GetCameras().back().emVideoStream, 2);
       })},
      {"all cameras refused", Make<CReqMatrixGetCameraAll>(), kRefusedReply, kRefused, nullptr},
      {"all cameras not JSON", Make<CReqMatrixGetCameraAll>(), kNotJson, kData, nullptr},
      {"users as one object", Make<CReqMatrixGetCameraUsers>(),
       R"({"result":true,"params":{"Users":{"Name":"u","Password":"p"}}})", 0,
       Check<CReqMatrixGetCameraUsers>([](auto& r) {
         ASSERT_EQ(r.GetUsers().size(), 1u);
         EXPECT_EQ(r.GetUsers().front().nIndex, 0);
         EXPECT_STREQ(r.GetUsers().front().szPassword, "p");
       })},
      {"users as an array", Make<CReqMatrixGetCameraUsers>(),
       R"({"result":true,"params":{"Users":[{"Name":"a"},null,5]}})", 0, Check<CReqMatrixGetCameraUsers>([](auto& r) {
         ASSERT_EQ(r.GetUsers().size(), 2u);
         EXPECT_EQ(r.GetUsers().back().nIndex, 2);
         EXPECT_STREQ(r.GetUsers().back().szName, "");
       })},
      {"users refused", Make<CReqMatrixGetCameraUsers>(), kRefusedReply, kRefused, nullptr},
      {"set camera", Make<CReqMatrixSetCamera>(), R"({"result":true})", 0, nullptr},
      {"set camera refused", Make<CReqMatrixSetCamera>(), kRefusedReply, kRefused, nullptr},
  });

  CReqMatrixGetCameraUsers users;
  users.SetRequestInput(2, 8);
  EXPECT_EQ(Owned(users),
            "{\"id\":0,\"method\":\"LogicDeviceManager.getCameraUsers\",\"params\":{\"ChannelOffset\":2,\"Count\":8},"
            "\"session\":0}\n");
  CReqMatrixGetCameraAll all;
  EXPECT_EQ(Owned(all), "{\"id\":0,\"method\":\"LogicDeviceManager.getCameraAll\",\"params\":null,\"session\":0}\n");

  CReqMatrixSetCamera set;
  EXPECT_EQ(Owned(set), "<null>");
  NET_MATRIX_CAMERA_INFO c;
  std::strcpy(c.szControlID, "\xB4\xF3");  // sent as it stands
  std::strcpy(c.szName, "\xB4\xF3");       // converted
  c.emCameraType = 6;
  c.bRemoteDevice = 1;
  ParseRemoteDeviceInfo(J(R"({"Name":"r","VideoInputs":[{}]})"), &c.stuRemoteDevice);
  set.AddCamera(c);
  c.emCameraType = 4;
  c.bRemoteDevice = 0;
  c.emVideoStream = 2;
  set.AddCamera(c);
  const std::string text = Owned(set);
  EXPECT_NE(text.find("\"ControlID\":\"\xB4\xF3\""), std::string::npos);
  const Json::Value sent = J(text);
  EXPECT_EQ(sent["params"]["cameras"][0]["Name"], "\xE5\xA4\xA7");
  EXPECT_FALSE(sent["params"]["cameras"][0].isMember("Type"));
  EXPECT_EQ(sent["params"]["cameras"][0]["VideoStream"], "");
  EXPECT_EQ(sent["params"]["cameras"][0]["DeviceInfo"]["Name"], "r");
  EXPECT_EQ(sent["params"]["cameras"][1]["Type"], "Matrix");
  EXPECT_EQ(sent["params"]["cameras"][1]["VideoStream"], "Extra1");
  EXPECT_FALSE(sent["params"]["cameras"][1].isMember("DeviceInfo"));
}

TEST(MatrixCameras, VersionedForm) {
  NET_MATRIX_CAMERA_INFO info;
  std::strcpy(info.szName, "cam");
  info.bRemoteDevice = 1;
  info.nChannel = 3;
  ParseRemoteDeviceInfo(J(R"({"SerialNo":"S","VideoInputs":[{"Name":"a"},{"Name":"b"}]})"), &info.stuRemoteDevice);
  std::vector<NET_REMOTE_VIDEO_INPUT> inputs(2);
  inputs[0].dwSize = inputs[1].dwSize = sizeof(NET_REMOTE_VIDEO_INPUT);
  NET_MATRIX_CAMERA_INFO_EX ex{};
  ex.dwSize = sizeof ex;
  ex.stuRemoteDevice.dwSize = sizeof ex.stuRemoteDevice;
  ex.stuRemoteDevice.nMaxVideoInputs = 2;
  ex.stuRemoteDevice.pstuVideoInputs = inputs.data();
  MatrixCameraToEx(&info, &ex);
  EXPECT_STREQ(ex.szName, "cam");
  EXPECT_STREQ(ex.stuRemoteDevice.szSerialNo, "S");
  EXPECT_EQ(ex.stuRemoteDevice.nRetVideoInputs, 2);
  EXPECT_STREQ(inputs[1].szName, "b");
  EXPECT_EQ(ex.stuRemoteDevice.pstuVideoInputs, inputs.data());

  NET_MATRIX_CAMERA_INFO back;
  MatrixCameraFromEx(&ex, &back);
  EXPECT_EQ(back.nChannel, 3);
  ASSERT_EQ(back.stuRemoteDevice.nVideoInputNum, 2);
  EXPECT_NE(back.stuRemoteDevice.pstuVideoInputs, info.stuRemoteDevice.pstuVideoInputs);

  NET_MATRIX_CAMERA_INFO_EX flagTwo{};
  flagTwo.dwSize = sizeof flagTwo;
  info.bRemoteDevice = 2;  // copies the flag, not the device
  MatrixCameraToEx(&info, &flagTwo);
  EXPECT_EQ(flagTwo.bRemoteDevice, 2);
  EXPECT_STREQ(flagTwo.stuRemoteDevice.szSerialNo, "");

  // An older caller whose inner device is shorter: the members behind it move.
  NET_MATRIX_CAMERA_INFO_EX src = ex;
  src.emVideoStream = 6;
  const uint32_t innerOld = offsetof(NET_REMOTE_DEVICE, szVendorAbbr);
  const uint32_t shift = static_cast<uint32_t>(sizeof(NET_REMOTE_DEVICE)) - innerOld;
  std::vector<unsigned char> old(sizeof(NET_MATRIX_CAMERA_INFO_EX) - shift, 0);
  const uint32_t outer = static_cast<uint32_t>(old.size());
  std::memcpy(old.data(), &outer, 4);
  std::memcpy(old.data() + offsetof(NET_MATRIX_CAMERA_INFO_EX, stuRemoteDevice), &innerOld, 4);
  SizedCopyMatrixCameraEx(&src, reinterpret_cast<NET_MATRIX_CAMERA_INFO_EX*>(old.data()));
  int32_t stream;
  std::memcpy(&stream, old.data() + offsetof(NET_MATRIX_CAMERA_INFO_EX, emVideoStream) - shift, 4);
  EXPECT_EQ(stream, 6);
  const auto* oldDevice =
      reinterpret_cast<const NET_REMOTE_DEVICE*>(old.data() + offsetof(NET_MATRIX_CAMERA_INFO_EX, stuRemoteDevice));
  EXPECT_STREQ(oldDevice->szSerialNo, "S");
}

}  // namespace
