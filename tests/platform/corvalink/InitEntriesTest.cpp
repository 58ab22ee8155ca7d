// Initialisation, password rules, languages, restart and address changes of
// the virtual devices.
#include "CorvalinkFixture.h"
#include "corvalink/CorvaReset.h"

#include <mutex>

using namespace corvatest;

namespace {

// Two devices of different kinds wait for initialisation, the third is ready for use, and the
// fourth is both uninitialised and off line. The third has its address in "ip" and again in its
// "Network" table, which the address test needs to see change together.
constexpr const char* kFleet = R"({"devices":[
  {"mac":"02:00:00:00:40:01","ip":"10.4.0.1","deviceType":"IPC","initialized":false},
  {"mac":"02:00:00:00:40:02","ip":"10.4.0.2","deviceType":"ZDH","initialized":false},
  {"mac":"02:00:00:00:40:03","ip":"10.4.0.3","deviceType":"IPC","accounts":[{"user":"admin","password":"good-pass"}],
   "configs":{"Network":{"DefaultInterface":"eth0","eth0":{"IPAddress":"10.4.0.3","SubnetMask":"255.255.255.0",
   "DefaultGateway":"10.4.0.254","DhcpEnable":false}}}},
  {"mac":"02:00:00:00:40:04","ip":"10.4.0.4","deviceType":"IPC","initialized":false,"faults":{"offline":true}}
]})";

// The tests initialise, move and restart devices, so the fleet is loaded anew before each one and
// no test depends on another's changes. If the load fails, the test body is not run.
class InitEntriesTest : public ::testing::Test {
protected:
  void SetUp() override {
    NetCleanup();
    ASSERT_EQ(CorvaLoadFleetText(kFleet), 1);
  }
  void TearDown() override { NetCleanup(); }
};

// Asks by MAC address, without a login, so it also works on devices that have no account yet. It
// expects success; a case that should fail makes the call itself.
tagNET_OUT_PWD_SPECI Spec(const char* mac) {
  tagNET_IN_PWD_SPECI in{};
  in.dwSize = sizeof(in);
  std::strncpy(in.szMac, mac, 39);
  tagNET_OUT_PWD_SPECI out{};
  out.dwSize = sizeof(out);
  EXPECT_EQ(NetGetPasswordSpecification(&in, &out, 1000, nullptr), 1) << mac;
  return out;
}

// Returns the call's result unchecked, since many callers expect a refusal and then read the last
// error.
int32_t Init(const char* mac, const char* pwd, const char* mail = "") {
  tagNET_IN_INIT_DEVICE_ACCOUNT in{};
  in.dwSize = sizeof(in);
  std::strncpy(in.szMac, mac, 39);
  std::strncpy(in.szUserName, "admin", 127);
  std::strncpy(in.szPwd, pwd, 127);
  std::strncpy(in.szMail, mail, 63);
  tagNET_OUT_SIZE_ONLY out{sizeof(out)};
  return NetInitDevice(&in, &out, 1000, "10.4.0.200");
}

struct Found {
  std::mutex m;
  std::vector<std::string> macs;
  static void On(const IpSearchDeviceRecord* r, void* user) {
    auto* self = static_cast<Found*>(user);
    std::lock_guard<std::mutex> lock(self->m);
    self->macs.push_back(r->mac);
  }
};

// Searches a single address, so an empty result means that no device answers there. The callback
// writes into a local object, which requires that no callback comes once the search call has
// returned.
std::vector<std::string> SearchAt(const char* ip) {
  IpListSearchRecord list{};
  list.dwSize = sizeof(list);
  list.count = 1;
  std::strncpy(list.addresses[0], ip, 63);
  Found found;
  NetSearchByIpList(&list, &Found::On, &found, nullptr, 500);
  return found.macs;
}

} // namespace

TEST_F(InitEntriesTest, PasswordRulesFollowTheDeviceKind) {
  tagNET_OUT_PWD_SPECI camera = Spec("02:00:00:00:40:01");
  EXPECT_EQ(camera.nMinPwdLen, 8);
  EXPECT_EQ(camera.nMaxPwdLen, 32);
  EXPECT_NE(std::string(camera.szCombine).find("Lower"), std::string::npos);
  tagNET_OUT_PWD_SPECI monitor = Spec("02:00:00:00:40:02");
  // The door device allows at most 6 characters and the camera requires at least 8, so no password
  // suits both kinds.
  EXPECT_EQ(monitor.nMaxPwdLen, 6);
  EXPECT_EQ(std::string(monitor.szCombine).find("Lower"), std::string::npos);

  tagNET_IN_PWD_SPECI in{};
  in.dwSize = sizeof(in);
  std::strncpy(in.szMac, "02:00:00:00:40:04", 39);
  tagNET_OUT_PWD_SPECI out{};
  out.dwSize = sizeof(out);
  EXPECT_EQ(NetGetPasswordSpecification(&in, &out, 200, nullptr), 0); // off line
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_TIMEOUT);
}

TEST_F(InitEntriesTest, InitialisedDeviceTakesTheNewPasswordOnce) {
  // The password used later does not work yet, so the login that succeeds below is owed to the
  // initialisation.
  EXPECT_EQ(Login("10.4.0.1", "admin", "Abcdef123").handle, 0);
  // Six characters against the camera's minimum of 8. The refusal must leave the device
  // uninitialised, or the valid attempt that follows would fail.
  EXPECT_EQ(Init("02:00:00:00:40:01", "short1"), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_PASSWORD_RULE);
  EXPECT_FALSE(DeviceState("02:00:00:00:40:01")["initialized"].asBool());

  EXPECT_EQ(Init("02:00:00:00:40:01", "Abcdef123", "a@b.cn"), 1);
  Json::Value state = DeviceState("02:00:00:00:40:01");
  EXPECT_TRUE(state["initialized"].asBool());
  EXPECT_TRUE(state["resetContact"].asBool());
  LoginResult r = Login("10.4.0.1", "admin", "Abcdef123");
  EXPECT_GT(r.handle, 0);
  NetLogout(r.handle);
  EXPECT_EQ(Login("10.4.0.1", "admin", "Admin123456").handle, 0);

  // This password has 10 characters and is within the length rule; the error shows that it is
  // refused because the device already has its account.
  EXPECT_EQ(Init("02:00:00:00:40:01", "Other12345"), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_ALREADY_INITIALIZED);

  // The initial settings need the account just made.
  tagNET_IN_INIT_DEVICE_SETTINGS s{};
  s.dwSize = sizeof(s);
  std::strncpy(s.szMac, "02:00:00:00:40:01", 39);
  std::strncpy(s.szUserName, "admin", 127);
  std::strncpy(s.szPwd, "wrong-pass", 127);
  s.wSwitches = 0x0202;
  tagNET_OUT_SIZE_ONLY out{sizeof(out)};
  EXPECT_EQ(NetInitDeviceSettings(&s, &out, 1000, nullptr), 0);
  // strncpy fills the rest of its count with nulls, so the last character of the longer
  // "wrong-pass" does not remain behind the 9 characters of the new password.
  std::strncpy(s.szPwd, "Abcdef123", 127);
  EXPECT_EQ(NetInitDeviceSettings(&s, &out, 1000, nullptr), 1);
  EXPECT_EQ(DeviceState("02:00:00:00:40:01")["initSwitches"].asInt(), 0x0202);

  EXPECT_EQ(Init("02:00:00:00:40:04", "Abcdef123"), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_TIMEOUT);
  // No device of the fleet has this MAC address.
  EXPECT_EQ(Init("02:00:00:00:40:99", "Abcdef123"), 0);
}

TEST_F(InitEntriesTest, DoorPhoneTakesDigitsAndReportsLanguages) {
  // Six characters fit the limit of this kind, so it is the letters that cause the refusal.
  EXPECT_EQ(Init("02:00:00:00:40:02", "abc123"), 0);
  EXPECT_EQ(Init("02:00:00:00:40:02", "123456"), 1);
  LoginResult r = Login("10.4.0.2", "admin", "123456");
  ASSERT_GT(r.handle, 0);
  tagNET_IN_DEV_LANGUAGES in{sizeof(in)};
  tagNET_OUT_DEV_LANGUAGES out{};
  out.dwSize = sizeof(out);
  ASSERT_EQ(NetGetDeviceLanguages(r.handle, &in, &out, 1000), 1);
  ASSERT_GE(out.nCount, 2);
  EXPECT_STREQ(out.szNames[0], "English");
  // The value is JSON text, so a plain string carries its own quotes; the state below shows it
  // without them.
  EXPECT_EQ(NetSetNamedConfig(r.handle, "Language", -1, "\"French\"", 64, nullptr, nullptr, 1000), 1);
  EXPECT_EQ(NetSetNamedConfig(r.handle, "LanguageTags", -1, "{\"SetFlag\":true}", 64, nullptr, nullptr, 1000), 1);
  EXPECT_EQ(NetReboot(r.handle), 1);
  // Read after the restart: the language set before it is kept, and the restart is counted once.
  Json::Value state = DeviceState("02:00:00:00:40:02");
  EXPECT_EQ(state["configs"]["Language"].asString(), "French");
  EXPECT_EQ(state["reboots"].asInt(), 1);
  NetLogout(r.handle);
}

TEST_F(InitEntriesTest, AddressChangesMoveTheDevice) {
  // By multicast, without a login.
  tagNET_IN_MODIFY_BY_MULTICAST in{};
  in.dwSize = sizeof(in);
  // The MAC address picks the device and the other members are its new settings, so "ip" holds the
  // address to move to, not the present one.
  std::strncpy(in.record.mac, "02:00:00:00:40:03", 39);
  std::strncpy(in.record.ip, "10.4.0.33", 63);
  std::strncpy(in.record.subnetMask, "255.255.0.0", 63);
  std::strncpy(in.record.gateway, "10.4.0.1", 63);
  tagNET_OUT_SIZE_ONLY out{sizeof(out)};
  ASSERT_EQ(NetModifyDeviceByMulticast(&in, &out, 1000), 1);
  // Both sides of the move are checked: the old address falls silent and the new one answers with
  // the same MAC address.
  EXPECT_TRUE(SearchAt("10.4.0.3").empty());
  EXPECT_EQ(SearchAt("10.4.0.33"), std::vector<std::string>{"02:00:00:00:40:03"});

  // After a login, through "Network".
  LoginResult r = Login("10.4.0.33");
  ASSERT_GT(r.handle, 0);
  std::vector<char> buf(8192);
  ASSERT_EQ(NetGetNamedConfig(r.handle, "Network", 0, buf.data(), 8192, nullptr, 1000), 1);
  // The read wraps the table in "params", while the write below takes the bare table.
  Json::Value net = Parse(buf.data())["params"]["table"];
  // The multicast change has also reached the stored configuration, which began as 10.4.0.3.
  EXPECT_EQ(net["eth0"]["IPAddress"].asString(), "10.4.0.33");
  net["eth0"]["IPAddress"] = "10.4.0.44";
  std::string text = Json::FastWriter().write(net);
  ASSERT_EQ(NetSetNamedConfig(r.handle, "Network", 0, text.c_str(), 10240, nullptr, nullptr, 1000), 1);
  NetLogout(r.handle);
  EXPECT_EQ(SearchAt("10.4.0.44"), std::vector<std::string>{"02:00:00:00:40:03"});

  // Not initialised, or off line: refused.
  std::strncpy(in.record.mac, "02:00:00:00:40:01", 39);
  // Only the MAC address in the record is replaced. This device is on line but not initialised,
  // and that is enough for a refusal.
  EXPECT_EQ(NetModifyDeviceByMulticast(&in, &out, 1000), 0);
  std::strncpy(in.record.mac, "02:00:00:00:40:04", 39);
  EXPECT_EQ(NetModifyDeviceByMulticast(&in, &out, 200), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_TIMEOUT);
}
