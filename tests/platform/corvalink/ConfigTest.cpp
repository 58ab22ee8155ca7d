#include "CorvalinkFixture.h"
#include "support/FileTestSupport.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

using namespace corvatest;
using Clock = std::chrono::steady_clock;

namespace {

class ConfigTest : public CorvalinkTest {
protected:
  void SetUp() override {
    CorvalinkTest::SetUp();
    ipc = Login(kIpc).handle;
    nvr = Login(kNvr).handle;
    ASSERT_GT(ipc, 0);
    ASSERT_GT(nvr, 0);
  }
  // Reads a configuration; returns its table, or null on failure.
  Json::Value Get(int32_t handle, const char* name, int channel, uint32_t* lastError = nullptr) {
    std::vector<char> buf(65536, 'x');
    int32_t err = -1;
    if (!NetGetNamedConfig(handle, name, channel, buf.data(), 65536, &err, 1000)) {
      if (lastError) *lastError = NetGetLastError();
      EXPECT_EQ(static_cast<uint32_t>(err), NetGetLastError());
      return Json::Value();
    }
    EXPECT_EQ(err, 0);
    Json::Value reply = Parse(buf.data());
    EXPECT_TRUE(reply["result"].asBool());
    return reply["params"]["table"];
  }
  bool Set(int32_t handle, const char* name, int channel, const std::string& text) {
    int32_t restart = -1, err = -1;
    bool ok = NetSetNamedConfig(handle, name, channel, text.c_str(), static_cast<uint32_t>(text.size() + 1), &err,
                                &restart, 1000) != 0;
    EXPECT_EQ(restart, 0);
    return ok;
  }
  std::string Send(int32_t handle, const std::string& request, int32_t* result = nullptr, uint32_t size = 10240) {
    std::vector<char> reply(size, 'x');
    int32_t r = NetSendJsonRequest(handle, request.c_str(), static_cast<uint32_t>(request.size()), reply.data(), size,
                                   0, 1000);
    if (result) *result = r;
    return r ? std::string(reply.data()) : std::string();
  }
  int32_t ipc = 0;
  int32_t nvr = 0;
};

TEST_F(ConfigTest, WrittenConfigurationIsReadBack) {
  EXPECT_EQ(Get(ipc, "Network", -1)["eth0"]["IPAddress"].asString(), "10.1.1.11");
  ASSERT_TRUE(Set(ipc, "Network", 0, R"({"DefaultInterface":"eth0","eth0":{"IPAddress":"10.1.1.50"}})"));
  EXPECT_EQ(Get(ipc, "Network", 0)["eth0"]["IPAddress"].asString(), "10.1.1.50");
  EXPECT_EQ(DeviceState(kIpcMac)["configs"]["Network"]["eth0"]["IPAddress"].asString(), "10.1.1.50");
  // The device now answers at its new address only, and another login sees the change.
  EXPECT_EQ(Login(kIpc).handle, 0);
  EXPECT_EQ(Get(Login("10.1.1.50").handle, "Network", -1)["eth0"]["IPAddress"].asString(), "10.1.1.50");
}

TEST_F(ConfigTest, PerChannelConfigurations) {
  Json::Value all = Get(nvr, "ChannelTitle", -1);
  ASSERT_TRUE(all.isArray());
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[3]["Name"].asString(), "D");
  EXPECT_EQ(Get(nvr, "ChannelTitle", 2)["Name"].asString(), "C");
  ASSERT_TRUE(Set(nvr, "ChannelTitle", 1, R"({"Name":"Back door"})"));
  EXPECT_EQ(Get(nvr, "ChannelTitle", -1)[1]["Name"].asString(), "Back door");
  ASSERT_TRUE(Set(nvr, "ChannelTitle", -1, R"([{"Name":"1"},{"Name":"2"},{"Name":"3"},{"Name":"4"}])"));
  EXPECT_EQ(Get(nvr, "ChannelTitle", 0)["Name"].asString(), "1");

  uint32_t err = 0;
  EXPECT_TRUE(Get(nvr, "ChannelTitle", 4, &err).isNull());
  EXPECT_EQ(err, CORVA_ERR_ILLEGAL_PARAM);
  EXPECT_FALSE(Set(nvr, "ChannelTitle", -1, R"([{"Name":"only one"}])"));
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_ILLEGAL_PARAM);
}

TEST_F(ConfigTest, ConfigurationFailures) {
  uint32_t err = 0;
  EXPECT_TRUE(Get(ipc, "NoSuchConfig", -1, &err).isNull());
  EXPECT_EQ(err, CORVA_ERR_NOT_SUPPORTED);
  EXPECT_FALSE(Set(ipc, "NoSuchConfig", -1, "{}"));
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_NOT_SUPPORTED);
  // The error out comes before the restart flag out.
  int32_t errorOut = -1, restartOut = -1;
  EXPECT_EQ(NetSetNamedConfig(ipc, "NoSuchConfig", -1, "{}", 3, &errorOut, &restartOut, 1000), 0);
  EXPECT_EQ(static_cast<uint32_t>(errorOut), CORVA_ERR_NOT_SUPPORTED);
  EXPECT_EQ(restartOut, 0);
  EXPECT_FALSE(Set(ipc, "Network", -1, "{ not json"));
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_DESERIALIZE);
  EXPECT_FALSE(Set(ipc, "Network", -1, std::string(2000, '[').c_str()));
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_DESERIALIZE);

  // A reply that does not fit fails and leaves an empty text.
  char small[16];
  std::memset(small, 'x', sizeof(small));
  int32_t code = 0;
  EXPECT_EQ(NetGetNamedConfig(ipc, "Network", -1, small, sizeof(small), &code, 1000), 0);
  EXPECT_EQ(static_cast<uint32_t>(code), CORVA_ERR_BUFFER_TOO_SMALL);
  EXPECT_EQ(small[0], '\0');
  EXPECT_EQ(NetGetNamedConfig(ipc, nullptr, -1, small, sizeof(small), &code, 1000), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_ILLEGAL_PARAM);
  // A text without terminator is read only up to the size given.
  const char unterminated[] = {'{', '}', 'x'};
  int32_t restart = 0;
  EXPECT_EQ(NetSetNamedConfig(ipc, "AOL", 0, unterminated, 2, &code, &restart, 1000), 1);
}

TEST_F(ConfigTest, JsonRequestRoundTrip) {
  int32_t result = 0;
  Json::Value set = Parse(Send(ipc,
                               R"({"method":"configManager.setConfig","params":{"name":"AOL",
                                   "table":{"Enable":false,"TCPPort":1234}},"id":7})",
                               &result));
  ASSERT_EQ(result, 1);
  EXPECT_TRUE(set["result"].asBool());
  EXPECT_EQ(set["id"].asInt(), 7);
  // The named configuration sees the change, and so does a JSON read.
  EXPECT_EQ(Get(ipc, "AOL", -1)["TCPPort"].asInt(), 1234);
  Json::Value got = Parse(Send(ipc, R"({"method":"configManager.getConfig","params":{"name":"AOL"}})"));
  EXPECT_TRUE(got["result"].asBool());
  EXPECT_FALSE(got["params"]["table"]["Enable"].asBool());
  EXPECT_FALSE(got.isMember("id"));
  // A channel of a per-channel configuration.
  got = Parse(Send(nvr, R"({"method":"configManager.getConfig","params":{"name":"ChannelTitle","channel":1}})"));
  EXPECT_EQ(got["params"]["table"]["Name"].asString(), "B");
}

TEST_F(ConfigTest, RequestsTheDeviceDoesNotKnowGetAnErrorReply) {
  struct Case {
    const char* request;
    int code;
  } cases[] = {{R"({"method":"configManager.deleteFile","params":{}})", -32601},
               {R"({"method":"configManager.getConfig","params":{"name":"Nothing"}})", 404},
               {R"({"method":"configManager.getConfig"})", -32602},
               {R"({"method":"configManager.setConfig","params":{"name":"AOL"}})", -32602}};
  for (const Case& c : cases) {
    int32_t result = 0;
    Json::Value reply = Parse(Send(ipc, c.request, &result));
    EXPECT_EQ(result, 1) << c.request;
    EXPECT_FALSE(reply["result"].asBool()) << c.request;
    EXPECT_EQ(reply["error"]["code"].asInt(), c.code) << c.request;
  }
  int32_t result = 1;
  const std::string deep = "{\"method\":" + std::string(2000, '[');
  for (const char* bad : {"not json", "[1,2]", R"({"params":{}})", deep.c_str()}) {
    Send(ipc, bad, &result);
    EXPECT_EQ(result, 0) << bad;
    EXPECT_EQ(NetGetLastError(), CORVA_ERR_INVALID_REQUEST) << bad;
  }
  Send(ipc, R"({"method":"configManager.getConfig","params":{"name":"AOL"}})", &result, 8);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_BUFFER_TOO_SMALL);
}

TEST_F(ConfigTest, JsonRequestRecordAndMethodQueries) {
  std::string request = "{\n   \"method\" : \"configManager.getConfig\",\n   \"params\" : {\n      \"name\" : \"AOL\"\n   }\n}";
  std::vector<char> replyBuf(10240, 0);
  NetJsonRequestIn in{};
  in.dwSize = sizeof(in);
  in.type = 1;
  in.request = request.c_str();
  in.length = static_cast<uint32_t>(request.size());
  NetJsonRequestOut out{};
  out.dwSize = sizeof(out);
  out.reply = replyBuf.data();
  out.replySize = 10240;
  ASSERT_EQ(NetSendJsonRequestRecord(ipc, &in, &out, 5000), 1);
  Json::Value reply = Parse(replyBuf.data());
  EXPECT_TRUE(reply["params"]["table"]["Enable"].asBool());
  EXPECT_EQ(reply["params"]["table"]["TCPPort"].asUInt(), 9800u);
  out.dwSize = 4;
  EXPECT_EQ(NetSendJsonRequestRecord(ipc, &in, &out, 5000), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_ILLEGAL_PARAM);

  char buf[1024] = {};
  int32_t length = 0;
  ASSERT_EQ(NetQueryByMethodName(ipc, "magicBox.getDeviceClass", nullptr, buf, sizeof(buf), &length, 5000), 1);
  EXPECT_EQ(Parse(buf)["params"]["type"].asString(), "IPC");
  EXPECT_EQ(length, static_cast<int32_t>(std::strlen(buf)));
  ASSERT_EQ(NetQueryByMethodName(ipc, "magicBox.getProductDefinition", nullptr, buf, sizeof(buf), &length, 5000), 1);
  EXPECT_EQ(Parse(buf)["params"]["definition"]["Vendor"].asString(), "Test");
  ASSERT_EQ(NetQueryByMethodName(nvr, "magicBox.getProductDefinition", nullptr, buf, sizeof(buf), &length, 5000), 1);
  EXPECT_FALSE(Parse(buf)["result"].asBool());
  EXPECT_EQ(NetQueryByMethodName(ipc, "magicBox.getDeviceClass", "{bad", buf, sizeof(buf), &length, 5000), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_ILLEGAL_PARAM);
  const std::string deep(2000, '[');
  EXPECT_EQ(NetQueryByMethodName(ipc, "magicBox.getDeviceClass", deep.c_str(), buf, sizeof(buf), &length, 5000), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_ILLEGAL_PARAM);
}

TEST_F(ConfigTest, FixedRecordsByNumber) {
  NETDEV_SYSTEM_ATTR_CFG attr{};
  attr.dwSize = sizeof(attr);
  int32_t length = 0;
  ASSERT_EQ(NetGetDevConfig(ipc, 1, 0, &attr, sizeof(attr), &length, 5000), 1);
  EXPECT_EQ(length, 212);
  EXPECT_EQ(attr.dwSize, 212u);
  EXPECT_EQ(attr.byDevType, 4);
  EXPECT_EQ(attr.byVideoCaptureNum, 1);
  EXPECT_EQ(attr.byAlarmInNum, 1);
  EXPECT_EQ(attr.byAlarmOutNum, 1);
  EXPECT_EQ(attr.byVideoStandard, 0);
  attr.byVideoStandard = 1;
  ASSERT_EQ(NetSetDevConfig(ipc, 1, 0, &attr, sizeof(attr), 5000), 1);
  NETDEV_SYSTEM_ATTR_CFG again{};
  ASSERT_EQ(NetGetDevConfig(ipc, 1, 0, &again, sizeof(again), &length, 5000), 1);
  EXPECT_EQ(again.byVideoStandard, 1);
  EXPECT_EQ(NetGetDevConfig(ipc, 99, 0, &attr, sizeof(attr), &length, 5000), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_NOT_SUPPORTED);

  NETDEV_VERSION_INFO info{};
  ASSERT_EQ(NetQueryDevState(ipc, 15, &info, sizeof(info), &length, 1000), 1);
  EXPECT_EQ(length, 1004);
  EXPECT_STREQ(info.szSoftWareVersion, "2.800.1");
  EXPECT_EQ(info.dwSoftwareBuildDate, (2024u << 16) | (5u << 8) | 17u);
  EXPECT_STREQ(info.szDevType, "IPC");
  EXPECT_STREQ(info.szDevSerialNo, "SN-IPC-11");
  EXPECT_STREQ(info.szHardwareVersion, "HW-1");
  EXPECT_EQ(NetQueryDevState(ipc, 15, &info, 100, &length, 1000), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_BUFFER_TOO_SMALL);

  uint8_t rec[16] = {};
  ASSERT_EQ(NetGetConfigByCommand(ipc, 12, 0, rec, sizeof(rec), 1000, nullptr), 1);
  EXPECT_EQ(rec[0], 0x10);
  EXPECT_EQ(rec[15], 0x0c);
  rec[15] = 0xff;
  int32_t restart = -1;
  ASSERT_EQ(NetSetConfigByCommand(ipc, 12, 0, rec, sizeof(rec), 1000, &restart, nullptr), 1);
  EXPECT_EQ(restart, 0);
  uint8_t back[16] = {};
  ASSERT_EQ(NetGetConfigByCommand(ipc, 12, 0, back, sizeof(back), 1000, nullptr), 1);
  EXPECT_EQ(back[15], 0xff);
  EXPECT_EQ(NetSetConfigByCommand(nvr, 12, 0, rec, sizeof(rec), 1000, &restart, nullptr), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_NOT_SUPPORTED);
}

TEST_F(ConfigTest, WaitsAreHonoured) {
  // The slow device answers after 300 ms.
  NetNetworkParam params{};
  params.waitTime = 2000;
  params.connectTime = 7000;
  NetSetNetworkParams(&params);
  LoginResult slow = Login(kSlow);
  ASSERT_GT(slow.handle, 0);

  char buf[4096];
  int32_t err = 0;
  auto start = Clock::now();
  EXPECT_EQ(NetGetNamedConfig(slow.handle, "Network", -1, buf, sizeof(buf), &err, 50), 0);
  auto elapsed = Clock::now() - start;
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_TIMEOUT);
  EXPECT_GE(elapsed, std::chrono::milliseconds(50));
  // That it did not wait for the answer shows in the time-out above; a
  // bound on the clock would fail on a loaded machine.

  start = Clock::now();
  EXPECT_EQ(NetGetNamedConfig(slow.handle, "Network", -1, buf, sizeof(buf), &err, 1000), 1);
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(300));

  // A wait of 0 takes the network parameters' wait; so does the login.
  params.waitTime = 50;
  NetSetNetworkParams(&params);
  EXPECT_EQ(NetGetNamedConfig(slow.handle, "Network", -1, buf, sizeof(buf), &err, 0), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_TIMEOUT);
  LoginResult late = Login(kSlow);
  EXPECT_EQ(late.handle, 0);
  EXPECT_EQ(late.loginError, CORVA_LOGIN_ERR_TIMEOUT);
  EXPECT_EQ(late.lastError, CORVA_ERR_TIMEOUT);
}

TEST_F(ConfigTest, CallLogRecordsWhatWasSent) {
  char buf[4096];
  int32_t err = 0;
  CorvaClearCallLog();
  NetGetNamedConfig(ipc, "ChannelTitle", 0, buf, sizeof(buf), &err, 4321);
  Login(kIpc, "admin", "secret-password");
  ASSERT_EQ(CorvaGetCallLogCount(), 2);
  CorvaCallLogEntry e{};
  ASSERT_EQ(CorvaGetCallLogEntry(0, &e), 1);
  EXPECT_STREQ(e.entry, "NetGetNamedConfig");
  EXPECT_EQ(e.handle, ipc);
  EXPECT_STREQ(e.name, "ChannelTitle");
  EXPECT_EQ(e.channel, 0);
  EXPECT_EQ(e.size, sizeof(buf));
  EXPECT_EQ(e.waitMs, 4321);
  EXPECT_EQ(e.result, 1);
  EXPECT_EQ(e.error, 0u);
  ASSERT_EQ(CorvaGetCallLogEntry(1, &e), 1);
  EXPECT_STREQ(e.entry, "NetLoginHighSecurity");
  EXPECT_STREQ(e.name, kIpc);
  EXPECT_EQ(e.command, LOGIN_CAP_DIRECT);
  EXPECT_EQ(e.error, CORVA_ERR_PASSWORD);
  EXPECT_EQ(CorvaGetCallLogEntry(2, &e), 0);
}

TEST_F(ConfigTest, OpenLogWritesCallsWithoutPasswords) {
  // In the test's own folder: programs running side by side must not share it.
  std::string path = (std::filesystem::current_path() / "corvalink-test.log").string();
  std::remove(path.c_str());
  NetLogOpenParam param{};
  param.dwSize = sizeof(param);
  std::strncpy(param.logFile, path.c_str(), sizeof(param.logFile) - 1);
  ASSERT_EQ(NetOpenLog(&param), 1);
  Login(kIpc, "admin", "secret-password");
  ASSERT_EQ(NetCloseLog(), 1);
  Login(kIpc); // after the close: not written
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("NetLoginHighSecurity handle=0 name=10.1.1.11"), std::string::npos) << text;
  EXPECT_NE(text.find("error=0x80000064"), std::string::npos) << text;
  EXPECT_EQ(text.find("secret-password"), std::string::npos);
  EXPECT_EQ(text.find("NetLoginHighSecurity"), text.rfind("NetLoginHighSecurity")) << text;
  param.dwSize = 8;
  EXPECT_EQ(NetOpenLog(&param), 0);
  std::remove(path.c_str());
}

// A log name that holds no file of this user's own is not opened, and what
// it names keeps its bytes.
TEST_F(ConfigTest, OpenLogRefusesANameThatIsNoFileOfThisUsersOwn) {
  sectest::TempDir dir;
  const std::string path = dir / "corvalink.log";
  const std::string victim = dir / "victim.txt";
  NetLogOpenParam param{};
  param.dwSize = sizeof(param);
  std::strncpy(param.logFile, path.c_str(), sizeof(param.logFile) - 1);
  for (const sectest::ForeignName& name : sectest::ForeignNames()) {
    SCOPED_TRACE(name.what);
    if (name.needsRoot && ::geteuid() != 0) continue;
    std::remove(path.c_str());
    sectest::WriteFile(victim, "kept");
    ASSERT_TRUE(name.make(path, victim));
    EXPECT_EQ(NetOpenLog(&param), 0);
    Login(kIpc, "admin", "secret-password");
    NetCloseLog();
    EXPECT_EQ(sectest::ReadFile(victim), "kept");
  }
  std::remove(path.c_str());
  EXPECT_EQ(NetOpenLog(&param), 1);
  NetCloseLog();
}

} // namespace
