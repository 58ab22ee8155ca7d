// Certificate entry points and the command-9001 record: records checked by
// size, the caller's entry arrays required for the counts it gives, and the
// fleet's certificate members checked on load.
#include "CorvalinkFixture.h"

#include <cstring>

using namespace corvatest;

namespace {

const char* kFleet = R"({"devices":[
  {"mac":"02:00:00:00:40:01","ip":"10.4.0.1","deviceType":"IPC","videoInputs":1,
   "accounts":[{"user":"admin","password":"good-pass"}],
   "certService":{"versionText":"V3.2","importError":2147484694},
   "gb28181Ex":{"servers":[{"deviceId":"GB-1","channels":[{"id":"C0","alarmLevel":2},{"id":"C1"}]}]}},
  {"mac":"02:00:00:00:40:02","ip":"10.4.0.2","deviceType":"IPC",
   "accounts":[{"user":"admin","password":"good-pass"}]}]})";

class CertEntries : public ::testing::Test {
protected:
  void SetUp() override {
    NetCleanup();
    ASSERT_EQ(1, CorvaLoadFleetText(kFleet));
  }
  void TearDown() override { NetCleanup(); }
};

} // namespace

TEST_F(CertEntries, VersionTextAndImportAnswersComeFromTheFleet) {
  const int32_t known = Login("10.4.0.1").handle, plain = Login("10.4.0.2").handle;
  ASSERT_NE(0, known);
  ASSERT_NE(0, plain);
  NET_IN_VERSION_TEXT in = {sizeof(NET_IN_VERSION_TEXT), 1};
  NET_OUT_VERSION_TEXT out = {sizeof(NET_OUT_VERSION_TEXT), {}};
  ASSERT_EQ(1, NetGetVersionText(known, &in, &out, 1000));
  EXPECT_STREQ("V3.2", out.szVersion);
  EXPECT_EQ(0, NetGetVersionText(plain, &in, &out, 1000));
  EXPECT_EQ(CORVA_ERR_NOT_SUPPORTED, NetGetLastError());

  const char data[] = "certificate";
  NET_IN_IMPORT_CERTIFICATE cert{};
  cert.dwSize = sizeof cert;
  cert.nKind = CORVA_CERT_CA;
  cert.pData = data;
  cert.nDataLength = sizeof data;
  static NET_OUT_IMPORT_CERTIFICATE result;
  result.dwSize = sizeof result;
  EXPECT_EQ(0, NetImportCertificate(known, &cert, &result, 1000));
  EXPECT_EQ(CORVA_ERR_CERT_LIMIT, NetGetLastError()) << "the fleet's import error";
  EXPECT_EQ(1, NetImportCertificate(plain, &cert, &result, 1000));
  cert.nKind = 5;
  EXPECT_EQ(0, NetImportCertificate(plain, &cert, &result, 1000));
  EXPECT_EQ(CORVA_ERR_ILLEGAL_PARAM, NetGetLastError());
  cert.nKind = CORVA_CERT_CA;
  cert.nDataLength = 0;
  EXPECT_EQ(0, NetImportCertificate(plain, &cert, &result, 1000));
  EXPECT_EQ(CORVA_ERR_CERT_NO_FILE, NetGetLastError());
  EXPECT_EQ(1u, DeviceState("02:00:00:00:40:02")["certificates"].size());
}

TEST_F(CertEntries, Gb28181RecordNeedsTheCallersArrays) {
  const int32_t login = Login("10.4.0.1").handle;
  ASSERT_NE(0, login);
  static NET_GB28181_EX_CFG cfg;
  std::memset(&cfg, 0, sizeof cfg);
  cfg.dwSize = sizeof cfg;
  cfg.nServerCount = 2;
  cfg.stuServers[0].nChannelCount = 1; // no array for it
  EXPECT_EQ(0, NetGetConfigByCommand(login, CORVA_COMMAND_GB28181_EX, -1, &cfg, sizeof cfg, 1000, nullptr));
  EXPECT_EQ(CORVA_ERR_ILLEGAL_PARAM, NetGetLastError());

  NET_GB28181_EX_ENTRY channels[3] = {};
  cfg.stuServers[0].pChannels = channels;
  cfg.stuServers[0].nChannelCount = 3;
  ASSERT_EQ(1, NetGetConfigByCommand(login, CORVA_COMMAND_GB28181_EX, -1, &cfg, sizeof cfg, 1000, nullptr));
  EXPECT_STREQ("GB-1", cfg.stuServers[0].szDeviceId);
  EXPECT_EQ(2, cfg.stuServers[0].nChannelReturned) << "as many as the device has";
  EXPECT_EQ(2, channels[0].nAlarmLevel);

  std::strcpy(channels[1].szID, "NEW");
  std::strcpy(cfg.stuServers[1].szDeviceId, "GB-2");
  ASSERT_EQ(1, NetSetConfigByCommand(login, CORVA_COMMAND_GB28181_EX, -1, &cfg, sizeof cfg, 1000, nullptr, nullptr));
  const Json::Value servers = DeviceState("02:00:00:00:40:01")["gb28181Ex"]["servers"];
  EXPECT_EQ("NEW", servers[0]["channels"][1]["id"].asString());
  EXPECT_EQ(2u, servers[0]["channels"].size()) << "entries beyond the device's are not added";
  EXPECT_EQ("GB-2", servers[1]["deviceId"].asString());
  EXPECT_EQ(0, NetGetConfigByCommand(login, CORVA_COMMAND_GB28181_EX, -1, &cfg, sizeof cfg - 8, 1000, nullptr));
}

TEST_F(CertEntries, BadCertificateMembersRefuseTheFleet) {
  for (const char* member :
       {R"("certService":{"versionText":7})", R"("certService":{"importError":"0x8000zz"})", R"("certService":[])",
        R"("gb28181Ex":{"servers":{}})", R"("gb28181Ex":{"servers":[{"enable":"on"}]})",
        R"("gb28181Ex":{"servers":[{"channels":[7]}]})"}) {
    const std::string fleet = std::string(R"({"devices":[{"mac":"02:00:00:00:40:09","ip":"10.4.0.9",)") +
                              R"("deviceType":"IPC",)" + member + "}]}";
    EXPECT_EQ(0, CorvaLoadFleetText(fleet.c_str())) << member;
  }
}
