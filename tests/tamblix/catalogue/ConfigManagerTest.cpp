// The configuration manager's requests: texts, replies and notifications.
#include <gtest/gtest.h>

#include <cstring>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "protocol/catalogue/ConfigManager.h"

using namespace catalogue;

namespace {

template <typename T>
void WithHeader(T& r, REQ_HEADER h = Header()) {
  r.SetHeader(&h);
}

REMOTE_CHANNEL_INFO Channel(const char* device, int32_t channel, int32_t enable = 1) {
  REMOTE_CHANNEL_INFO c{};
  c.bEnable = enable;
  std::strncpy(c.szDeviceID, device, sizeof c.szDeviceID - 1);
  c.nChannel = channel;
  return c;
}

TEST(ConfigManager, RequestTexts) {
  static const char kNames[] = "Encode&&Network";
  static const NET_IN_EXPORT_PACK_CONFIG exportIn{8, 2};
  static NET_IN_IMPORT_PACK_CONFIG importIn{};
  importIn.emType = 1;
  static NET_IN_MONITOR_WALL_MANAGER_REMOVE removeIn{};
  std::strcpy(removeIn.szNames[0], "Wall 1");
  std::strcpy(removeIn.szNames[1], "\xB4\xF3");  // local code page: converted to UTF-8
  std::strcpy(removeIn.szNames[2], "third");
  const REQ_HEADER h = Header();
  RunTexts({
      {"instance", Make<CReqConfigInstance>([](auto& r) { r.SetRequestInput(7, 3); }),
       "{\"id\":3,\"method\":\"configManager.factory.instance\",\"session\":7}\n"},
      {"destroy writes object 0", Make<CReqConfigDestroy>([](auto& r) { r.SetRequestInput(7, 3, 0); }),
       "{\"id\":3,\"method\":\"configManager.destroy\",\"object\":0,\"session\":7}\n"},
      {"instance on IREQ", Make<CReqConfigInstanceNew>([](auto& r) { WithHeader(r); }),
       "{\"id\":3,\"method\":\"configManager.factory.instance\",\"object\":9,\"params\":null,\"session\":7}\n"},
      {"destroy on IREQ leaves out object 0", Make<CReqConfigDestroyNew>([](auto& r) { WithHeader(r, Header(1, 2, 0)); }),
       "{\"id\":2,\"method\":\"configManager.destroy\",\"params\":null,\"session\":1}\n"},
      {"restore", Make<CReqConfigRestore>([&](auto& r) { r.SetRequestInput(&h, kNames); }),
       "{\"id\":3,\"method\":\"configManager.restore\",\"object\":9,\"params\":{\"names\":[\"Encode\",\"Network\"]},"
       "\"session\":7}\n"},
      {"restore without names", Make<CReqConfigRestore>([&](auto& r) { r.SetRequestInput(&h, nullptr); }), "<null>"},
      {"restore with empty names", Make<CReqConfigRestore>([&](auto& r) { r.SetRequestInput(&h, ""); }), "<null>"},
      {"restore except", Make<CReqConfigRestoreExcept>([&](auto& r) { r.SetRequestInput(&h, "Network"); }),
       "{\"id\":3,\"method\":\"configManager.restoreExcept\",\"object\":9,\"params\":{\"names\":[\"Network\"]},"
       "\"session\":7}\n"},
      {"restore except empty", Make<CReqConfigRestoreExcept>([&](auto& r) { r.SetRequestInput(&h, ""); }), "<null>"},
      {"attach: proc is id xor session",
       Make<ReqAttachConfigChange>([](auto& r) {
         const REQ_HEADER a{65538, 7, 0};
         r.SetRequestInput(&a, 1, "Encode", 2, 3);
       }),
       "{\"id\":7,\"method\":\"configManager.attach\",\"params\":{\"name\":\"Encode\",\"proc\":65541},"
       "\"session\":65538}\n"},
      {"attach with equal ids",
       Make<ReqAttachConfigChange>([](auto& r) {
         const REQ_HEADER a{5, 5, 0};
         r.SetRequestInput(&a, 16, "\xB4\xF3", 0, 0);
       }),
       "{\"id\":5,\"method\":\"configManager.attach\",\"params\":{\"name\":\"\xE5\xA4\xA7\",\"proc\":0},"
       "\"session\":5}\n"},
      {"detach", Make<ReqDetachConfigChange>([&](auto& r) { r.SetRequestInput(&h, "Encode", -3); }),
       "{\"id\":3,\"method\":\"configManager.detach\",\"object\":9,\"params\":{\"name\":\"Encode\",\"proc\":-3},"
       "\"session\":7}\n"},
      {"notification class", Make<ReqConfigChangeNotify>(),
       "{\"id\":0,\"method\":\"client.notifyConfigChange\",\"params\":null,\"session\":0}\n"},
      {"export", Make<CReqConfigPackExport>([&](auto& r) { r.SetRequestInput(&h, nullptr, 0, &exportIn); }),
       "{\"id\":3,\"method\":\"configManager.exportPackConfig\",\"object\":9,\"params\":{\"Type\":2},\"session\":7}\n"},
      {"export without input", Make<CReqConfigPackExport>([&](auto& r) { r.SetRequestInput(&h, nullptr, 0, nullptr); }),
       "{\"id\":3,\"method\":\"configManager.exportPackConfig\",\"object\":9,\"params\":null,\"session\":7}\n"},
      {"import", Make<CReqConfigPackImport>([&](auto& r) { r.SetRequestInput(&h, 100, &importIn); }),
       "{\"id\":3,\"method\":\"configManager.importPackConfig\",\"object\":9,\"params\":{\"Type\":1,\"length\":100},"
       "\"session\":7}\n"},
      {"member names", Make<CReqConfigGetMemberNames>([&](auto& r) { r.SetRequestInput(&h, "Encode"); }),
       "{\"id\":3,\"method\":\"configManager.getMemberNames\",\"object\":9,\"params\":{\"name\":\"Encode\"},"
       "\"session\":7}\n"},
      {"member names without a name", Make<CReqConfigGetMemberNames>([&](auto& r) { r.SetRequestInput(&h, nullptr); }),
       "{\"id\":3,\"method\":\"configManager.getMemberNames\",\"object\":9,\"params\":{\"name\":\"\"},\"session\":7}\n"},
      {"media encryption", Make<CReqGetMediaEncryptConfig>(),
       "{\"id\":0,\"method\":\"configManager.getConfig\",\"params\":{\"name\":\"MediaEncrypt\"},\"session\":0}\n"},
      {"monitor wall get", Make<CReqConfigMonitorWall>(nullptr, true),
       "{\"id\":0,\"method\":\"configManager.getConfig\",\"params\":{\"name\":\"MonitorWall\"},\"session\":0}\n"},
      {"monitor wall set", Make<CReqConfigMonitorWall>(nullptr, false),
       "{\"id\":0,\"method\":\"configManager.setConfig\",\"params\":{\"name\":\"MonitorWall\"},\"session\":0}\n"},
      {"wall removal: three names in order",
       Make<CReqMonitorWallManagerRemove>([&](auto& r) {
         removeIn.nNameNum = 3;
         r.SetRequestInput(&h, &removeIn);
       }),
       "{\"id\":3,\"method\":\"monitorWallManager.remove\",\"object\":9,\"params\":{\"names\":[\"Wall 1\","
       "\"\xE5\xA4\xA7\",\"third\"]},\"session\":7}\n"},
      {"wall removal without names", Make<CReqMonitorWallManagerRemove>([&](auto& r) {
         removeIn.nNameNum = 3;
         r.SetRequestInput(&h, &removeIn);
         removeIn.nNameNum = 0;
         r.SetRequestInput(&h, &removeIn);  // nothing of the earlier call stays
       }),
       "<null>"},
      {"remote channels, all: an empty device leaves null",
       Make<CReqConfigRemoteChannel>(
           [&](auto& r) {
             r.SetRequestInput(&h, -1);
             r.SetRemoteChannels({Channel("A", 1), Channel("", 2), Channel("C", 3, 0)});
           },
           false),
       "{\"id\":3,\"method\":\"configManager.setConfig\",\"object\":9,\"params\":{\"name\":\"RemoteChannel\","
       "\"table\":[{\"Channel\":1,\"Device\":\"A\",\"Enable\":true},null,{\"Channel\":3,\"Device\":\"C\","
       "\"Enable\":false}]},\"session\":7}\n"},
      {"remote channels, only an empty device",
       Make<CReqConfigRemoteChannel>(
           [&](auto& r) {
             r.SetRequestInput(&h, -1);
             r.AddRemoteChannel(Channel("", 2));
           },
           false),
       "{\"id\":3,\"method\":\"configManager.setConfig\",\"object\":9,\"params\":{\"name\":\"RemoteChannel\","
       "\"table\":null},\"session\":7}\n"},
      {"remote channel 2 sends the first entry",
       Make<CReqConfigRemoteChannel>(
           [&](auto& r) {
             r.SetRequestInput(&h, 2);
             r.SetRemoteChannels({Channel("A", 1), Channel("B", 2)});
           },
           false),
       "{\"id\":3,\"method\":\"configManager.setConfig\",\"object\":9,\"params\":{\"channel\":2,\"name\":"
       "\"RemoteChannel\",\"table\":{\"Channel\":1,\"Device\":\"A\",\"Enable\":true}},\"session\":7}\n"},
      {"remote channels get", Make<CReqConfigRemoteChannel>([&](auto& r) { r.SetRequestInput(&h, -1); }, true),
       "{\"id\":3,\"method\":\"configManager.getConfig\",\"object\":9,\"params\":{\"name\":\"RemoteChannel\"},"
       "\"session\":7}\n"},
      {"one remote device", Make<CReqConfigRemoteDevice>([&](auto& r) { r.SetRequestInput(&h, "uuid-7"); }, true),
       "{\"id\":3,\"method\":\"configManager.getConfig\",\"object\":9,\"params\":{\"name\":\"RemoteDevice.uuid-7\"},"
       "\"session\":7}\n"},
      {"all remote devices", Make<CReqConfigRemoteDevice>([&](auto& r) { r.SetRequestInput(&h, ""); }, true),
       "{\"id\":3,\"method\":\"configManager.getConfig\",\"object\":9,\"params\":{\"name\":\"RemoteDevice\"},"
       "\"session\":7}\n"},
      {"an id with a dot names no other configuration",
       Make<CReqConfigRemoteDevice>([&](auto& r) { r.SetRequestInput(&h, "x.General"); }, true), "<null>"},
      {"an id with a control character",
       Make<CReqConfigRemoteDevice>([&](auto& r) { r.SetRequestInput(&h, "x\ny"); }, true), "<null>"},
      {"remote devices set form",
       Make<CReqConfigRemoteDevice>([&](auto& r) { r.SetRequestInput(&h, "uuid-7"); }, false),
       "{\"id\":3,\"method\":\"configManager.setConfig\",\"object\":9,\"params\":{\"name\":\"RemoteDevice\"},"
       "\"session\":7}\n"},
  });
}

TEST(ConfigManager, Replies) {
  RunReplies({
      {"instance", Make<CReqConfigInstance>(), R"({"result":7})", 0,
       Check<CReqConfigInstance>([](auto& r) { EXPECT_EQ(r.nObjectId, 7u); })},
      {"instance true", Make<CReqConfigInstance>(), R"({"result":true})", 0,
       Check<CReqConfigInstance>([](auto& r) { EXPECT_EQ(r.nObjectId, 1u); })},
      {"instance 0", Make<CReqConfigInstance>(), R"({"result":0})", kData, nullptr},
      {"instance text", Make<CReqConfigInstance>(), R"({"result":"7"})", kData, nullptr},
      {"instance refused", Make<CReqConfigInstance>(), kRefusedReply, kRefused, nullptr},
      {"instance not JSON", Make<CReqConfigInstance>(), kNotJson, kData, nullptr},
      {"destroy", Make<CReqConfigDestroy>(), R"({"result":true})", 0,
       Check<CReqConfigDestroy>([](auto& r) { EXPECT_TRUE(r.bResult); })},
      {"destroy refused", Make<CReqConfigDestroy>(), kRefusedReply, kRefused,
       Check<CReqConfigDestroy>([](auto& r) { EXPECT_FALSE(r.bResult); })},
      {"destroy text result", Make<CReqConfigDestroy>(), R"({"result":"true"})", kData, nullptr},
      {"destroy not JSON", Make<CReqConfigDestroy>(), kNotJson, kData, nullptr},
      {"instance on IREQ", Make<CReqConfigInstanceNew>(), R"({"result":7})", 0,
       Check<CReqConfigInstanceNew>([](auto& r) { EXPECT_EQ(r.object, 7u); })},
      {"instance on IREQ, 0", Make<CReqConfigInstanceNew>(), R"({"result":0})", kData, nullptr},
      {"instance on IREQ refused", Make<CReqConfigInstanceNew>(), kRefusedReply, kRefused, nullptr},
      {"instance on IREQ not JSON", Make<CReqConfigInstanceNew>(), kNotJson, kData, nullptr},
      {"destroy on IREQ", Make<CReqConfigDestroyNew>(), R"({"result":true})", 0, nullptr},
      {"destroy on IREQ refused", Make<CReqConfigDestroyNew>(), kRefusedReply, kRefused, nullptr},
      {"restore", Make<CReqConfigRestore>(), R"({"result":true})", 0, nullptr},
      {"restore refused", Make<CReqConfigRestoreExcept>(), kRefusedReply, kRefused, nullptr},
      {"attach refused", Make<ReqAttachConfigChange>(), kRefusedReply, kRefused, nullptr},
      {"detach not JSON", Make<ReqDetachConfigChange>(), kNotJson, kData, nullptr},
      {"notification", Make<ReqConfigChangeNotify>(), R"({"method":"client.notifyConfigChange","params":{}})", 0,
       nullptr},
      {"notification in other case", Make<ReqConfigChangeNotify>(), R"({"method":"client.notifyconfigchange"})",
       kData, nullptr},
      {"notification without method", Make<ReqConfigChangeNotify>(), R"({"params":{}})", kData, nullptr},
      {"notification, method not a text", Make<ReqConfigChangeNotify>(), R"({"method":5})", kData, nullptr},
      {"import refused", Make<CReqConfigPackImport>(), kRefusedReply, kRefused, nullptr},
      {"member names", Make<CReqConfigGetMemberNames>(), R"({"result":true,"params":{"names":["A","B"]}})", 0,
       Check<CReqConfigGetMemberNames>([](auto& r) { EXPECT_EQ(r.lstNames, (std::list<std::string>{"A", "B"})); })},
      {"member names empty", Make<CReqConfigGetMemberNames>([](auto& r) { r.lstNames = {"old"}; }),
       R"({"result":true,"params":{"names":[]}})", 0,
       Check<CReqConfigGetMemberNames>([](auto& r) { EXPECT_TRUE(r.lstNames.empty()); })},
      {"member names of a wrong type", Make<CReqConfigGetMemberNames>([](auto& r) { r.lstNames = {"old"}; }),
       R"({"result":true,"params":{"names":"A"}})", 0,
       Check<CReqConfigGetMemberNames>([](auto& r) { EXPECT_TRUE(r.lstNames.empty()); })},
      {"member names refused", Make<CReqConfigGetMemberNames>([](auto& r) { r.lstNames = {"old"}; }), kRefusedReply,
       kRefused, Check<CReqConfigGetMemberNames>([](auto& r) { EXPECT_EQ(r.lstNames.size(), 1u); })},
      {"member names without result", Make<CReqConfigGetMemberNames>(), R"({"params":{"names":["A"]}})", kData,
       nullptr},
      {"member names not JSON", Make<CReqConfigGetMemberNames>([](auto& r) { r.lstNames = {"old"}; }), kNotJson,
       kData, Check<CReqConfigGetMemberNames>([](auto& r) { EXPECT_EQ(r.lstNames.size(), 1u); })},
      {"media encryption",
       Make<CReqGetMediaEncryptConfig>(),
       R"({"result":true,"params":{"table":{"PrivateMediaEncrypt":{"KeyFrameEncrypt":{"Enable":true,
          "VKUpdateTime":600,"Algorithm":"AES256-OFB"}},"RTSPOverTls":{"Enable":true}}}})",
       0, Check<CReqGetMediaEncryptConfig>([](auto& r) {
         const NET_OUT_MEDIA_ENCRYPT_CONFIG& m = r.stuMediaEncrypt;
         EXPECT_EQ(m.dwSize, 20u);
         EXPECT_EQ(m.bKeyFrameEncrypt, 1);
         EXPECT_EQ(m.nVKUpdateTime, 600u);
         EXPECT_EQ(m.bRTSPOverTls, 1);
         EXPECT_EQ(m.emAlgorithm, 1);
       })},
      {"media encryption SM4",
       Make<CReqGetMediaEncryptConfig>(),
       R"({"result":true,"params":{"table":{"PrivateMediaEncrypt":{"KeyFrameEncrypt":{"Algorithm":"SM4-OFB"}}}}})",
       0, Check<CReqGetMediaEncryptConfig>([](auto& r) { EXPECT_EQ(r.stuMediaEncrypt.emAlgorithm, 2); })},
      {"media encryption in other case, wrong types",
       Make<CReqGetMediaEncryptConfig>(),
       R"({"result":true,"params":{"table":{"PrivateMediaEncrypt":{"KeyFrameEncrypt":{"Algorithm":"aes256-ofb",
          "VKUpdateTime":"600","Enable":"yes"}}}}})",
       0, Check<CReqGetMediaEncryptConfig>([](auto& r) {
         EXPECT_EQ(r.stuMediaEncrypt.emAlgorithm, 0);
         EXPECT_EQ(r.stuMediaEncrypt.nVKUpdateTime, 0u);
         EXPECT_EQ(r.stuMediaEncrypt.bKeyFrameEncrypt, 0);
       })},
      {"media encryption without a table resets",
       Make<CReqGetMediaEncryptConfig>([](auto& r) { r.stuMediaEncrypt.bRTSPOverTls = 1; }),
       R"({"result":true,"params":{}})", 0, Check<CReqGetMediaEncryptConfig>([](auto& r) {
         EXPECT_EQ(r.stuMediaEncrypt.bRTSPOverTls, 0);
         EXPECT_EQ(r.stuMediaEncrypt.dwSize, 20u);
       })},
      {"media encryption table of another kind",
       Make<CReqGetMediaEncryptConfig>([](auto& r) { r.stuMediaEncrypt.bRTSPOverTls = 1; }),
       R"({"result":true,"params":{"table":[1]}})", 0,
       Check<CReqGetMediaEncryptConfig>([](auto& r) { EXPECT_EQ(r.stuMediaEncrypt.bRTSPOverTls, 1); })},
      {"media encryption refused", Make<CReqGetMediaEncryptConfig>([](auto& r) { r.stuMediaEncrypt.bRTSPOverTls = 1; }),
       kRefusedReply, kRefused,
       Check<CReqGetMediaEncryptConfig>([](auto& r) { EXPECT_EQ(r.stuMediaEncrypt.bRTSPOverTls, 1); })},
      {"monitor walls",
       Make<CReqConfigMonitorWall>(nullptr, true),
       R"({"result":true,"params":{"table":[{"Name":"Off","Enable":false,"Blocks":[{"CompositeID":"x"}]},
          {"Name":"W\u5927","Blocks":[{"CompositeID":"a"},{"CompositeID":"b"},{"CompositeID":5}]},
          {"Name":"On","Enable":true,"Blocks":"none"}]}})",
       0, Check<CReqConfigMonitorWall>([](auto& r) {
         ASSERT_EQ(r.lstBlocks.size(), 3u);
         EXPECT_EQ(r.lstBlocks.front().strName, "W\xB4\xF3");
         EXPECT_EQ(r.lstBlocks.front().strCompositeID, "a");
         EXPECT_EQ(r.lstBlocks.back().strCompositeID, "");
       })},
      {"monitor walls, set form reads nothing",
       Make<CReqConfigMonitorWall>([](auto& r) { r.lstBlocks.push_back({"kept", "1", 0}); }, false),
       R"({"result":true,"params":{"table":[{"Name":"W","Blocks":[{"CompositeID":"a"}]}]}})", 0,
       Check<CReqConfigMonitorWall>([](auto& r) { EXPECT_EQ(r.lstBlocks.front().strName, "kept"); })},
      {"monitor walls not JSON", Make<CReqConfigMonitorWall>(nullptr, true), kNotJson, kData, nullptr},
      {"remote channels",
       Make<CReqConfigRemoteChannel>([](auto& r) { r.nChannel = -1; }, true),
       R"({"result":true,"params":{"table":[null,{"Enable":true,"Device":"D","Channel":4},{"Enable":"x"}]}})", 0,
       Check<CReqConfigRemoteChannel>([](auto& r) {
         ASSERT_EQ(r.lstChannels.size(), 3u);
         EXPECT_EQ(r.lstChannels.front().szDeviceID[0], '\0');
         auto second = std::next(r.lstChannels.begin());
         EXPECT_STREQ(second->szDeviceID, "D");
         EXPECT_EQ(second->nChannel, 4);
         EXPECT_EQ(second->bEnable, 1);
         EXPECT_EQ(r.lstChannels.back().bEnable, 0);
         EXPECT_TRUE(r.bResult);
       })},
      {"one remote channel",
       Make<CReqConfigRemoteChannel>([](auto& r) { r.nChannel = 2; }, true),
       R"({"result":true,"params":{"table":{"Device":"D","Channel":1}}})", 0,
       Check<CReqConfigRemoteChannel>([](auto& r) { EXPECT_EQ(r.lstChannels.size(), 1u); })},
      {"remote channels refused",
       Make<CReqConfigRemoteChannel>([](auto& r) { r.AddRemoteChannel(Channel("A", 1)); }, true), kRefusedReply,
       kRefused, Check<CReqConfigRemoteChannel>([](auto& r) { EXPECT_TRUE(r.lstChannels.empty()); })},
      {"remote channels not JSON",
       Make<CReqConfigRemoteChannel>([](auto& r) { r.AddRemoteChannel(Channel("A", 1)); }, true), kNotJson, kData,
       Check<CReqConfigRemoteChannel>([](auto& r) { EXPECT_EQ(r.lstChannels.size(), 1u); })},
      {"remote devices by name order",
       Make<CReqConfigRemoteDevice>(nullptr, true),
       R"({"result":true,"params":{"table":{"B":{"Name":"second","VideoInputs":[{"Name":"v"}]},
          "A":{"Name":"first"},"C":null}}})",
       0, Check<CReqConfigRemoteDevice>([](auto& r) {
         ASSERT_EQ(r.lstDevices.size(), 2u);
         EXPECT_STREQ(r.lstDevices.front().szID, "A");
         EXPECT_STREQ(r.lstDevices.front().szName, "first");
         EXPECT_STREQ(r.lstDevices.back().szID, "B");
         ASSERT_EQ(r.lstDevices.back().nVideoInputNum, 1);
         EXPECT_STREQ(r.lstDevices.back().pstuVideoInputs[0].szName, "v");
       })},
      {"remote devices, table of a wrong type", Make<CReqConfigRemoteDevice>(nullptr, true),
       R"({"result":true,"params":{"table":[{"Name":"x"}]}})", 0,
       Check<CReqConfigRemoteDevice>([](auto& r) { EXPECT_TRUE(r.lstDevices.empty()); })},
      {"remote devices refused", Make<CReqConfigRemoteDevice>(nullptr, true), kRefusedReply, kRefused,
       Check<CReqConfigRemoteDevice>([](auto& r) { EXPECT_FALSE(r.bResult); })},
      {"remote devices not JSON", Make<CReqConfigRemoteDevice>(nullptr, true), kNotJson, kData, nullptr},
  });
}

TEST(ConfigManager, PackedExportTravelsBehindTheText) {
  // 110 bytes: the JSON text, its NUL, padding, then 8 data bytes and a last byte.
  std::string buffer = R"({"result":true,"params":{"length":8}})";
  buffer.push_back('\0');
  buffer.resize(101, 'p');
  buffer += "DATA1234";
  buffer.push_back('!');
  ASSERT_EQ(buffer.size(), 110u);
  char out[16] = {};
  CReqConfigPackExport r;
  r.SetRequestInput(nullptr, out, sizeof out, nullptr);
  EXPECT_EQ(r.Deserialize(buffer.data(), static_cast<int>(buffer.size())), 0);
  EXPECT_EQ(std::string(out, 8), "DATA1234");
  EXPECT_EQ(r.nRetLength, 8);

  std::string big = R"({"result":true,"params":{"length":200}})";
  big.resize(300, 'x');
  EXPECT_EQ(static_cast<uint32_t>(r.Deserialize(big.data(), 300)), 0x80000016u);
  EXPECT_EQ(r.nRetLength, 200);
  std::string tooLong = R"({"result":true,"params":{"length":200}})";
  EXPECT_EQ(static_cast<uint32_t>(r.Deserialize(tooLong.data(), static_cast<int>(tooLong.size()))), kData);
  std::string negative = R"({"result":true,"params":{"length":-1}})";
  EXPECT_EQ(static_cast<uint32_t>(r.Deserialize(negative.data(), static_cast<int>(negative.size()))), kData);
  EXPECT_EQ(static_cast<uint32_t>(r.Deserialize(kRefusedReply, static_cast<int>(std::strlen(kRefusedReply)))),
            kRefused);
  EXPECT_EQ(static_cast<uint32_t>(r.Deserialize(kNotJson, 13)), kData);
  CReqConfigPackExport noBuffer;
  EXPECT_EQ(noBuffer.Deserialize(kNotJson, 13), -1);
}

TEST(ConfigManager, MediaEncryptionVersionedCopy) {
  CReqGetMediaEncryptConfig r;
  ASSERT_EQ(Read(r, R"({"result":true,"params":{"table":{"PrivateMediaEncrypt":{"KeyFrameEncrypt":
      {"Enable":true,"VKUpdateTime":9,"Algorithm":"SM4-OFB"}},"RTSPOverTls":{"Enable":true}}}})"),
            0u);
  NET_OUT_MEDIA_ENCRYPT_CONFIG older{};
  older.dwSize = 12;
  older.bRTSPOverTls = 7;
  EXPECT_TRUE(r.GetMediaEncryptConfig(&older));
  EXPECT_EQ(older.bKeyFrameEncrypt, 1);
  EXPECT_EQ(older.nVKUpdateTime, 9u);
  EXPECT_EQ(older.bRTSPOverTls, 7);  // beyond the caller's version
  EXPECT_EQ(older.dwSize, 12u);
  older.dwSize = 3;
  EXPECT_FALSE(r.GetMediaEncryptConfig(&older));
}

TEST(ConfigManager, WallRemovalTakesAtMost32Names) {
  NET_IN_MONITOR_WALL_MANAGER_REMOVE in{};
  for (int i = 0; i < 32; ++i) std::snprintf(in.szNames[i], sizeof in.szNames[i], "w%d", i);
  std::memset(in.szNames[31], 'z', sizeof in.szNames[31]);  // unterminated: read within its field
  CReqMonitorWallManagerRemove r;
  for (uint32_t n : {40u, 0xFFFFFFFFu}) {
    in.nNameNum = n;
    r.SetRequestInput(nullptr, &in);
    ASSERT_EQ(r.lstNames.size(), 32u);
    EXPECT_EQ(r.lstNames.front(), "w0");
    EXPECT_EQ(r.lstNames.back(), std::string(128, 'z'));
  }
}

TEST(ConfigManager, SmallRecordCopies) {
  struct NameAndText {
    uint32_t dwSize;
    char name[64];
    char text[128];
    int32_t value;
  } src{200, "name", "text", 5}, dst{196, "", "", 0};
  SizedCopyNameAndText(&src, &dst);
  EXPECT_STREQ(dst.name, "name");
  EXPECT_STREQ(dst.text, "text");
  EXPECT_EQ(dst.value, 0);  // the destination's version ends before it
  EXPECT_EQ(dst.dwSize, 196u);
  struct Three {
    uint32_t dwSize;
    int32_t a, b, c;
  } s3{16, 1, 2, 3}, d3{12, 0, 0, 0}, zero{0, 0, 0, 0};
  SizedCopyThreeFields(&s3, &d3);
  EXPECT_EQ(d3.b, 2);
  EXPECT_EQ(d3.c, 0);
  SizedCopyThreeFields(&s3, &zero);
  EXPECT_EQ(zero.a, 0);
  struct One {
    uint32_t dwSize;
    int32_t a;
  } s1{8, 4}, d1{8, 0};
  SizedCopyOneField(&s1, &d1);
  EXPECT_EQ(d1.a, 4);
  struct Text {
    uint32_t dwSize;
    char text[128];
  } st{132, {}}, dt{132, "old"};
  std::memset(st.text, 'q', sizeof st.text);
  SizedCopyText128(&st, &dt);
  EXPECT_EQ(std::string(dt.text), std::string(127, 'q'));
  SizedCopyText128(nullptr, &dt);
}

}  // namespace
