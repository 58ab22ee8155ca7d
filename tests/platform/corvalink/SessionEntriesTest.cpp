// The session entry points against small fleets of their own: users, the
// device log, device files, capabilities, fault settings and the fleet checks
// of the session members.
#include "CorvalinkFixture.h"

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace corvatest {
namespace {

std::string Device(const std::string& extra) {
  return std::string("{\"devices\":[{\"mac\":\"02:00:00:00:00:01\",\"ip\":\"10.9.0.1\",\"deviceType\":\"ACS\",") +
         extra + "\"accounts\":[{\"user\":\"admin\",\"password\":\"good-pass\"}]}]}";
}

class SessionEntriesTest : public ::testing::Test {
protected:
  void TearDown() override {
    NetCleanup();
    CorvaResetFleet();
  }
  int32_t Load(const std::string& extra) {
    NetCleanup();
    EXPECT_EQ(1, CorvaLoadFleetText(Device(extra).c_str()));
    return Login("10.9.0.1").handle;
  }
};

TEST_F(SessionEntriesTest, BadSessionMembersRefuseTheFleet) {
  struct Case {
    const char* member;
    const char* where;
  };
  const Case cases[] = {
      {"\"doors\":-1,", "devices[0].doors"},
      {"\"logs\":[{\"time\":\"yesterday\"}],", "devices[0].logs[0].time"},
      {"\"cellular\":{\"netType\":99},", "devices[0].cellular.netType"},
      {"\"files\":{\"a\":1},", "devices[0].files.a"},
      {"\"channelStates\":[9],", "devices[0].channelStates[0]"},
      {"\"audioFormats\":[{\"format\":2,\"frequency\":-1}],", "devices[0].audioFormats[0].frequency"},
      {"\"audioFormats\":[{\"format\":256,\"frequency\":8000}],", "devices[0].audioFormats[0].format"},
      {"\"faults\":{\"reportedCounts\":{\"DevLoginOutput.serialNumber\":1}},",
       "devices[0].faults.reportedCounts.DevLoginOutput.serialNumber: not a count field"},
      {"\"faults\":{\"reportedCounts\":{\"DevLoginOutput.channelCount\":2147483648}},",
       "devices[0].faults.reportedCounts.DevLoginOutput.channelCount: expected an integer"},
      {"\"faults\":{\"reportedCounts\":[1]},", "devices[0].faults.reportedCounts: expected an object"},
      {"\"faults\":{\"fillBuffers\":1},", "devices[0].faults.fillBuffers: expected true or false"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(0, CorvaLoadFleetText(Device(c.member).c_str())) << c.member;
    char error[256];
    CorvaGetFleetError(error, sizeof(error));
    EXPECT_NE(std::string::npos, std::string(error).find(c.where)) << error;
  }
}

TEST_F(SessionEntriesTest, TheCellularRecordHoldsItsTextsInTheLocalCodePage) {
  int32_t handle = Load("\"cellular\":{\"apn\":\"cmnet\",\"user\":\"值班室\",\"password\":\"Café\","
                        "\"dialNumber\":\"*99#\"},");
  ASSERT_NE(0, handle);
  NET_CELLULAR_CFG cfg{};
  cfg.dwSize = sizeof cfg;
  ASSERT_EQ(1, NetGetConfigByCommand(handle, 1604, -1, &cfg, sizeof cfg, 1000, nullptr));
  EXPECT_STREQ("cmnet", cfg.szAPN);
  EXPECT_STREQ("\xd6\xb5\xb0\xe0\xca\xd2", cfg.szUserName);
  EXPECT_STREQ("Caf\xa8\xa6", cfg.szPassword);
  EXPECT_STREQ("*99#", cfg.szDialNumber);
}

TEST_F(SessionEntriesTest, UserQueryIsClampedAndCarriesNoPasswords) {
  std::string accounts = "\"accounts\":[";
  for (int i = 0; i < 70; ++i)
    accounts += std::string(i ? "," : "") + "{\"user\":\"u" + std::to_string(i) + "\",\"password\":\"p\"}";
  NetCleanup();
  std::string fleet = "{\"devices\":[{\"mac\":\"02:00:00:00:00:01\",\"ip\":\"10.9.0.1\",\"deviceType\":\"IPC\"," +
                      accounts + ",{\"user\":\"admin\",\"password\":\"good-pass\"}]}]}";
  ASSERT_EQ(1, CorvaLoadFleetText(fleet.c_str()));
  int32_t handle = Login("10.9.0.1").handle;
  ASSERT_NE(0, handle);
  auto info = std::make_unique<NET_USER_MANAGE_INFO>();
  ASSERT_EQ(1, NetQueryUserInfo(handle, info.get(), 1000));
  EXPECT_EQ(static_cast<uint32_t>(CORVA_MAX_USERS), info->dwUserNum);
  EXPECT_STREQ("u0", info->userList[0].name);
  EXPECT_EQ(0, info->userList[0].passWord[0]);
}

// The long user record is read by every entry's own size word: a record with
// one unsized entry in any of its four tables is refused.
TEST_F(SessionEntriesTest, LongUserQueryWantsEveryEntrySized) {
  int32_t handle = Load("");
  ASSERT_NE(0, handle);
  auto info = std::make_unique<NET_USER_MANAGE_INFO_EX>();
  auto sized = [&info]() {
    std::memset(info.get(), 0, sizeof(*info));
    info->dwSize = sizeof(*info);
    for (auto& e : info->rightList) e.dwSize = sizeof(e);
    for (auto& e : info->groupList) e.dwSize = sizeof(e);
    for (auto& e : info->userList) e.dwSize = sizeof(e);
    for (auto& e : info->groupListEx) e.dwSize = sizeof(e);
  };
  struct Case {
    const char* table;
    uint32_t* word;
  };
  const Case cases[] = {
      {"record", &info->dwSize},
      {"first right", &info->rightList[0].dwSize},
      {"last right", &info->rightList[CORVA_MAX_RIGHTS_EX - 1].dwSize},
      {"group", &info->groupList[CORVA_MAX_GROUPS_EX - 1].dwSize},
      {"user", &info->userList[CORVA_MAX_USERS_EX - 1].dwSize},
      {"later group", &info->groupListEx[CORVA_MAX_GROUPS_EX - 1].dwSize},
  };
  for (const Case& c : cases) {
    sized();
    *c.word = 0;
    EXPECT_EQ(0, NetQueryUserInfoEx(handle, info.get(), 0, 1000)) << c.table;
    EXPECT_EQ(CORVA_ERR_ILLEGAL_PARAM, NetGetLastError()) << c.table;
  }
  sized();
  ASSERT_EQ(1, NetQueryUserInfoEx(handle, info.get(), 0, 1000));
  EXPECT_EQ(1u, info->dwUserNum);
  EXPECT_STREQ("admin", info->userList[0].name);
}

TEST_F(SessionEntriesTest, LogQueryHandsOutEntriesInBatchesUntilStopped) {
  std::string logs = "\"logs\":[";
  for (int i = 0; i < 5; ++i)
    logs += std::string(i ? "," : "") + "{\"time\":\"2026-01-02 03:04:0" + std::to_string(i) +
            "\",\"user\":\"admin\",\"type\":\"T\",\"message\":\"m" + std::to_string(i) + "\"}";
  int32_t handle = Load(logs + "],");
  NET_IN_START_QUERYLOG in{};
  in.dwSize = sizeof(in);
  NET_OUT_START_QUERYLOG out{sizeof(NET_OUT_START_QUERYLOG)};
  int32_t query = NetStartLogQuery(handle, &in, &out, 1000);
  ASSERT_NE(0, query);
  std::vector<NET_LOG_INFO> entries(3);
  std::vector<int> got;
  for (int i = 0; i < 3; ++i) {
    NET_IN_QUERYNEXTLOG next{sizeof(NET_IN_QUERYNEXTLOG), 3};
    NET_OUT_QUERYNEXTLOG result{};
    result.dwSize = sizeof(result);
    result.nMaxCount = 3;
    result.pstuLogInfo = entries.data();
    ASSERT_EQ(1, NetGetNextLogs(query, &next, &result, 1000));
    got.push_back(result.nRetCount);
  }
  EXPECT_EQ((std::vector<int>{3, 2, 0}), got);
  EXPECT_STREQ("m4", entries[1].szLogMessage);
  EXPECT_EQ(4, entries[1].second);
  EXPECT_EQ(1, NetStopLogQuery(query));
  EXPECT_EQ(0, NetStopLogQuery(query));
  EXPECT_EQ(CORVA_ERR_INVALID_HANDLE, NetGetLastError());
}

// A device that reports a count it does not hold: the fleet's value lands in
// the named field of every answer, the rest of the answer stays the device's.
TEST_F(SessionEntriesTest, ReportedCountsLandInTheFieldsTheyName) {
  const std::string logs = "\"logs\":[{\"time\":\"2026-01-02 03:04:05\",\"user\":\"admin\",\"type\":\"T\","
                           "\"message\":\"only\"}],\"doors\":2,\"videoInputs\":3,\"mcuVersions\":[\"M1\"],"
                           "\"languages\":[\"English\"],\"files\":{\"log.tar.gz\":\"0123\"},";
  struct Case {
    const char* field;
    std::function<int64_t(int32_t handle)> read; // the field as the caller gets it
  };
  const Case cases[] = {
      {"DevLoginOutput.channelCount", [](int32_t) { return int64_t{Login("10.9.0.1").out.channelCount}; }},
      {"DevLoginOutput.deviceTypeCode", [](int32_t) { return int64_t{Login("10.9.0.1").out.deviceTypeCode}; }},
      {"NET_OUT_GETCOUNT_LOG_PARAM.nLogCount",
       [](int32_t h) {
         NET_IN_GETCOUNT_LOG_PARAM in{};
         in.dwSize = sizeof in;
         NET_OUT_GETCOUNT_LOG_PARAM out{};
         out.dwSize = sizeof out;
         EXPECT_EQ(1, NetGetLogCount(h, &in, &out, 1000));
         return int64_t{out.nLogCount};
       }},
      {"NET_OUT_QUERYNEXTLOG.nRetCount",
       [](int32_t h) {
         NET_IN_START_QUERYLOG start{};
         start.dwSize = sizeof start;
         NET_OUT_START_QUERYLOG started{sizeof(NET_OUT_START_QUERYLOG)};
         const int32_t query = NetStartLogQuery(h, &start, &started, 1000);
         std::vector<NET_LOG_INFO> entries(2);
         int64_t reported = 0;
         for (int fetch = 0; fetch < 2; ++fetch) { // also once the log has run out
           NET_IN_QUERYNEXTLOG in{sizeof(NET_IN_QUERYNEXTLOG), 2};
           NET_OUT_QUERYNEXTLOG out{};
           out.dwSize = sizeof out;
           out.nMaxCount = 2;
           out.pstuLogInfo = entries.data();
           EXPECT_EQ(1, NetGetNextLogs(query, &in, &out, 1000));
           EXPECT_TRUE(fetch == 0 || reported == out.nRetCount);
           reported = out.nRetCount;
         }
         EXPECT_STREQ("only", entries[0].szLogMessage);
         NetStopLogQuery(query);
         return reported;
       }},
      {"tagNET_OUT_GET_CAMERA_STATEINFO.nValidNum",
       [](int32_t h) {
         tagNET_IN_GET_CAMERA_STATEINFO in{};
         in.dwSize = sizeof in;
         std::vector<tagNET_CAMERA_STATE_INFO> states(1); // too small: the call fails, the field still comes
         tagNET_OUT_GET_CAMERA_STATEINFO out{};
         out.dwSize = sizeof out;
         out.nMaxNum = 1;
         out.pCameraStateInfo = states.data();
         EXPECT_EQ(0, NetQueryRecordByType(h, CORVA_RECORD_CAMERA_STATE, &in, &out, nullptr, 1000));
         return int64_t{out.nValidNum};
       }},
      {"tagNET_OUT_AC_CAPS.nChannels",
       [](int32_t h) {
         tagNET_IN_AC_CAPS in{sizeof(tagNET_IN_AC_CAPS)};
         auto out = std::make_unique<tagNET_OUT_AC_CAPS>();
         out->dwSize = sizeof(*out);
         EXPECT_EQ(1, NetQueryDevInfo(h, CORVA_DEVINFO_AC_CAPS, &in, out.get(), 1000));
         return int64_t{out->nChannels};
       }},
      {"tagNET_OUT_SYSTEM_INFO.nCount",
       [](int32_t h) {
         int32_t in = 4;
         auto out = std::make_unique<tagNET_OUT_SYSTEM_INFO>();
         out->dwSize = sizeof(*out);
         EXPECT_EQ(1, NetQueryRecordByType(h, CORVA_RECORD_SYSTEM_INFO, &in, out.get(), nullptr, 1000));
         EXPECT_STREQ("M1", out->szMCUVersion[0]);
         return int64_t{out->nCount};
       }},
      {"NET_USER_MANAGE_INFO.dwUserNum",
       [](int32_t h) {
         auto info = std::make_unique<NET_USER_MANAGE_INFO>();
         EXPECT_EQ(1, NetQueryUserInfo(h, info.get(), 1000));
         return int64_t{static_cast<int32_t>(info->dwUserNum)};
       }},
      {"tagNET_OUT_DEV_LANGUAGES.nCount",
       [](int32_t h) {
         tagNET_IN_DEV_LANGUAGES in{sizeof(tagNET_IN_DEV_LANGUAGES)};
         auto out = std::make_unique<tagNET_OUT_DEV_LANGUAGES>();
         out->dwSize = sizeof(*out);
         EXPECT_EQ(1, NetGetDeviceLanguages(h, &in, out.get(), 1000));
         return int64_t{out->nCount};
       }},
      {"NET_OUT_READ_DEVICE_FILE.nRetLength",
       [](int32_t h) {
         NET_IN_READ_DEVICE_FILE in{};
         in.dwSize = sizeof in;
         std::strcpy(in.szFileName, "log.tar.gz");
         in.nLength = 8;
         char buffer[8] = {};
         NET_OUT_READ_DEVICE_FILE out{};
         out.dwSize = sizeof out;
         out.pBuffer = buffer;
         out.nBufferSize = 8;
         EXPECT_EQ(1, NetReadDeviceFile(h, &in, &out, 1000));
         EXPECT_EQ(4, out.nFileSize);
         EXPECT_EQ("0123", std::string(buffer, 4));
         return int64_t{out.nRetLength};
       }},
  };
  for (const Case& c : cases)
    for (const int32_t value : {INT32_MAX, -1, 7}) {
      const int32_t handle = Load(logs + "\"faults\":{\"reportedCounts\":{\"" + c.field + "\":" +
                                  std::to_string(value) + "}},");
      ASSERT_NE(0, handle) << c.field;
      EXPECT_EQ(value, c.read(handle)) << c.field;
    }
  // Another field keeps what the device holds.
  const int32_t handle = Load(logs + "\"faults\":{\"reportedCounts\":{\"DevLoginOutput.deviceTypeCode\":9}},");
  ASSERT_NE(0, handle);
  EXPECT_EQ(3, Login("10.9.0.1").out.channelCount);
}

// A library that fills a text buffer to its last byte: the reply, spaces, and
// not one byte past the size it was given.
TEST_F(SessionEntriesTest, FilledBuffersEndAtTheirSizeWithoutATerminator) {
  const std::string gate = "\"configs\":{\"Gate\":{\"Name\":\"Gate\"}},";
  struct Case {
    const char* entry;
    std::function<int32_t(int32_t handle, char* buffer, uint32_t size)> call;
  };
  const std::string request = R"({"method":"configManager.getConfig","params":{"name":"Gate"}})";
  const Case cases[] = {
      {"NetGetNamedConfig",
       [](int32_t h, char* b, uint32_t n) {
         int32_t error = 0;
         return NetGetNamedConfig(h, "Gate", -1, b, n, &error, 1000);
       }},
      {"NetSendJsonRequest",
       [&](int32_t h, char* b, uint32_t n) {
         return NetSendJsonRequest(h, request.c_str(), static_cast<uint32_t>(request.size()), b, n, 0, 1000);
       }},
      {"NetSendJsonRequestRecord",
       [&](int32_t h, char* b, uint32_t n) {
         NetJsonRequestIn in{};
         in.dwSize = sizeof in;
         in.request = request.c_str();
         in.length = static_cast<uint32_t>(request.size());
         NetJsonRequestOut out{};
         out.dwSize = sizeof out;
         out.reply = b;
         out.replySize = n;
         return NetSendJsonRequestRecord(h, &in, &out, 1000);
       }},
  };
  for (const Case& c : cases) {
    // What the device answers with its terminator.
    std::vector<char> whole(4096, '\0');
    ASSERT_EQ(1, c.call(Load(gate), whole.data(), static_cast<uint32_t>(whole.size()))) << c.entry;
    const std::string reply = whole.data();
    ASSERT_NE(std::string::npos, reply.find("Gate")) << reply;
    const int32_t handle = Load(gate + "\"faults\":{\"fillBuffers\":true},");
    ASSERT_NE(0, handle);
    for (const uint32_t size : {static_cast<uint32_t>(reply.size()) + 9, static_cast<uint32_t>(reply.size())}) {
      std::vector<char> buffer(size + 4, '#');
      ASSERT_EQ(1, c.call(handle, buffer.data(), size)) << c.entry << " " << size;
      EXPECT_EQ(reply + std::string(size - reply.size(), ' '), std::string(buffer.data(), size)) << c.entry;
      EXPECT_EQ("####", std::string(buffer.data() + size, 4)) << c.entry;
    }
    std::vector<char> small(reply.size() - 1, '#');
    EXPECT_EQ(0, c.call(handle, small.data(), static_cast<uint32_t>(small.size()))) << c.entry;
    EXPECT_EQ(CORVA_ERR_BUFFER_TOO_SMALL, NetGetLastError()) << c.entry;
  }
}

TEST_F(SessionEntriesTest, DeviceFileIsReadInPieces) {
  int32_t handle = Load("\"files\":{\"log.tar.gz\":\"0123456789\"},");
  NET_IN_READ_DEVICE_FILE in{};
  in.dwSize = sizeof(in);
  std::strcpy(in.szFileName, "log.tar.gz");
  in.nOffset = 7;
  in.nLength = 8;
  char buffer[16] = {};
  NET_OUT_READ_DEVICE_FILE out{};
  out.dwSize = sizeof(out);
  out.pBuffer = buffer;
  out.nBufferSize = 8;
  ASSERT_EQ(1, NetReadDeviceFile(handle, &in, &out, 1000));
  EXPECT_EQ(10, out.nFileSize);
  EXPECT_EQ(3, out.nRetLength);
  EXPECT_EQ("789", std::string(buffer, 3));
  in.nLength = 9; // more than the caller's buffer
  EXPECT_EQ(0, NetReadDeviceFile(handle, &in, &out, 1000));
  std::strcpy(in.szFileName, "other");
  in.nLength = 1;
  EXPECT_EQ(0, NetReadDeviceFile(handle, &in, &out, 1000));
  EXPECT_EQ(CORVA_ERR_NOT_SUPPORTED, NetGetLastError());
}

TEST_F(SessionEntriesTest, FaultSettingsHoldForSessionCalls) {
  int32_t handle = Load("\"doors\":3,\"faults\":{\"delayMs\":300},");
  ASSERT_NE(0, handle);
  tagNET_IN_AC_CAPS in{sizeof(tagNET_IN_AC_CAPS)};
  auto out = std::make_unique<tagNET_OUT_AC_CAPS>();
  out->dwSize = sizeof(*out);
  EXPECT_EQ(0, NetQueryDevInfo(handle, CORVA_DEVINFO_AC_CAPS, &in, out.get(), 100));
  EXPECT_EQ(CORVA_ERR_TIMEOUT, NetGetLastError());
  EXPECT_EQ(1, NetQueryDevInfo(handle, CORVA_DEVINFO_AC_CAPS, &in, out.get(), 1000));
  EXPECT_EQ(3, out->nChannels);
  ASSERT_EQ(1, CorvaSetDeviceOnline("02:00:00:00:00:01", 0));
  EXPECT_EQ(0, NetQueryDevInfo(handle, CORVA_DEVINFO_AC_CAPS, &in, out.get(), 1000));
  EXPECT_EQ(CORVA_ERR_TIMEOUT, NetGetLastError());
}

// A program that quits cleans the library up while a worker still waits for a
// slow device: the call under way ends with a failure at once instead of
// holding the worker for the device's whole answer time.
TEST_F(SessionEntriesTest, CleanupAbandonsADeviceCallUnderWay) {
  NetCleanup();
  ASSERT_EQ(1, CorvaLoadFleetText(Device("\"faults\":{\"delayMs\":30000},").c_str()));
  NetNetworkParam params{};
  params.waitTime = 60000;
  ASSERT_EQ(1, NetSetNetworkParams(&params));
  auto login = std::async(std::launch::async, [] {
    const auto start = std::chrono::steady_clock::now();
    LoginResult r = Login("10.9.0.1");
    return std::make_pair(r, std::chrono::steady_clock::now() - start);
  });
  // The call is under way (not refused before it started) when the clean-up comes.
  ASSERT_EQ(std::future_status::timeout, login.wait_for(std::chrono::milliseconds(300)));
  NetCleanup();
  ASSERT_EQ(std::future_status::ready, login.wait_for(std::chrono::seconds(20)));
  const auto result = login.get();
  EXPECT_EQ(0, result.first.handle);
  EXPECT_LT(result.second, std::chrono::seconds(20)); // not the device's 30 s
}

TEST_F(SessionEntriesTest, PictureRecordsAreKeptPerChannelAndProfile) {
  NetCleanup();
  ASSERT_EQ(1, CorvaLoadFleetText("{\"devices\":[{\"mac\":\"02:00:00:00:00:01\",\"ip\":\"10.9.0.1\","
                                  "\"deviceType\":\"IPC\",\"videoInputs\":2,"
                                  "\"accounts\":[{\"user\":\"admin\",\"password\":\"good-pass\"}]}]}"));
  int32_t handle = Login("10.9.0.1").handle;
  int32_t record[16] = {64, 1, 55};
  ASSERT_EQ(1, NetSetConfigByCommand(handle, 1301, 1, record, 64, 1000, nullptr, nullptr));
  for (int profile : {0, 1}) {
    int32_t read[16] = {64, profile};
    ASSERT_EQ(1, NetGetConfigByCommand(handle, 1301, 1, read, 64, 1000, nullptr));
    EXPECT_EQ(profile == 1 ? 55 : 50, read[2]); // an unwritten profile holds the default
  }
  EXPECT_EQ(0, NetGetConfigByCommand(handle, 1301, 2, record, 64, 1000, nullptr)); // no third channel

  // A fleet gives one profile of a channel its own record; the others keep theirs.
  NetCleanup();
  ASSERT_EQ(1, CorvaLoadFleetText("{\"devices\":[{\"mac\":\"02:00:00:00:00:01\",\"ip\":\"10.9.0.1\","
                                  "\"deviceType\":\"IPC\",\"videoInputs\":2,\"commandRecords\":{"
                                  "\"1301/1/1\":\"40000000 01000000 21000000\",\"1301/0\":\"40000000 00000000 16000000\"},"
                                  "\"accounts\":[{\"user\":\"admin\",\"password\":\"good-pass\"}]}]}"));
  handle = Login("10.9.0.1").handle;
  const struct {
    int channel, profile, brightness;
  } kept[] = {{1, 1, 0x21}, {1, 0, 50}, {1, 2, 50}, {0, 1, 0x16}, {0, 0, 0x16}};
  for (const auto& k : kept) {
    int32_t read[16] = {64, k.profile};
    ASSERT_EQ(1, NetGetConfigByCommand(handle, 1301, k.channel, read, 64, 1000, nullptr));
    EXPECT_EQ(k.brightness, read[2]) << k.channel << "/" << k.profile;
  }
  for (const char* key : {"1301/1/x", "1301/1/1/2"}) {
    const std::string fleet = std::string("{\"devices\":[{\"mac\":\"02:00:00:00:00:01\",\"ip\":\"10.9.0.1\","
                                          "\"deviceType\":\"IPC\",\"commandRecords\":{\"") + key +
                              "\":\"40000000\"}}]}";
    EXPECT_EQ(0, CorvaLoadFleetText(fleet.c_str())) << key;
  }
}

TEST_F(SessionEntriesTest, AudioFormatsAreTheChannelsSamplingFrequencies) {
  NetCleanup();
  ASSERT_EQ(1, CorvaLoadFleetText("{\"devices\":[{\"mac\":\"02:00:00:00:00:01\",\"ip\":\"10.9.0.1\","
                                  "\"deviceType\":\"IPC\",\"videoInputs\":1,\"audioFrequencies\":[11025],"
                                  "\"audioFormats\":[{\"format\":8,\"frequency\":48000},{\"format\":2,\"frequency\":8000},"
                                  "{\"format\":8,\"frequency\":16000}],"
                                  "\"accounts\":[{\"user\":\"admin\",\"password\":\"good-pass\"}]}]}"));
  int32_t handle = Login("10.9.0.1").handle;
  tagNET_IN_AUDIO_ENCODEINFO in{sizeof(tagNET_IN_AUDIO_ENCODEINFO), 0, 0};
  auto out = std::make_unique<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO>();
  std::memset(out.get(), 0, sizeof(*out));
  out->dwSize = sizeof(*out);
  ASSERT_EQ(1, NetQueryRecordByType(handle, CORVA_RECORD_AUDIO_ENCODE, &in, out.get(), nullptr, 1000));
  // The formats take the place of the plain frequency list, in their order.
  ASSERT_EQ(3, out->nValidNum);
  const int32_t expected[3][2] = {{8, 48000}, {2, 8000}, {8, 16000}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(expected[i][0], out->stuEncode[i].emCompression) << i;
    EXPECT_EQ(expected[i][1], out->stuEncode[i].nFrequency) << i;
  }
  in.nChannel = 1; // the camera has one channel
  EXPECT_EQ(0, NetQueryRecordByType(handle, CORVA_RECORD_AUDIO_ENCODE, &in, out.get(), nullptr, 1000));
}

} // namespace
} // namespace corvatest
