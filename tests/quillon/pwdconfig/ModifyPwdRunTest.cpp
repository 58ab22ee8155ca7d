#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "corvalink/CorvaSession.h"
#include "pwdconfig/ModifyPwdLogic.h"
#include "pwdconfig/ModifyPwdUILogic.h"
#include "support/FileTestSupport.h"
#include "support/LoopTestSupport.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <map>
#include <set>

namespace {
const char* kOld = "Admin123456";
const char* kNew = "Fresh#Pass2024";

struct FakeList : IModifyPwdListView
{
    std::map<int, std::pair<bool, unsigned long>> results;
    std::vector<int> loginFailed;
    std::vector<bool> sortCalls;
    std::map<int, std::string> rowIps; // rows that show another device by now
    bool MatchRow(int row, const std::string& mac, const std::string& ip) override
    {
        auto it = rowIps.find(row);
        return it == rowIps.end() || it->second == ip;
    }
    void SetHeaderSortEnable(bool enable) override { sortCalls.push_back(enable); }
    void ShowLoginFailed(int row) override { loginFailed.push_back(row); }
    void ShowResult(int row, bool ok, unsigned long data) override { results[row] = {ok, data}; }
    int stopped = 0;
    void ReportStopped() override { ++stopped; }
};

std::string Mac(int i)
{
    char mac[32];
    std::snprintf(mac, sizeof(mac), "02:51:4c:00:01:%02x", i);
    return mac;
}
std::string Ip(int i) { return "192.168.1." + std::to_string(10 + i); }

// n cameras; devices listed in `wrong` keep another admin password, those in
// `other` only have an "operator" account.
std::string Fleet(int n, std::set<int> wrong = {}, std::set<int> other = {})
{
    std::string json = "{\"devices\":[";
    for (int i = 0; i < n; ++i) {
        json += std::string(i ? "," : "") + "{\"mac\":\"" + Mac(i) + "\",\"ip\":\"" + Ip(i) +
                "\",\"deviceType\":\"IPC\",\"accounts\":[{\"user\":\"" + (other.count(i) ? "operator" : "admin") +
                "\",\"password\":\"" + (wrong.count(i) ? "Other9876!" : kOld) + "\"}]}";
    }
    return json + "]}";
}

DeviceInfoPtr Device(int i, bool initialized = true)
{
    DeviceInfoPtr d = MakeDeviceInfo();
    std::snprintf(d->searchRecord.ip, sizeof(d->searchRecord.ip), "%s", Ip(i).c_str());
    std::snprintf(d->searchRecord.mac, sizeof(d->searchRecord.mac), "%s", Mac(i).c_str());
    std::snprintf(d->searchRecord.deviceType, sizeof(d->searchRecord.deviceType), "IPC");
    std::snprintf(d->userName, sizeof(d->userName), "admin");
    std::snprintf(d->password, sizeof(d->password), "%s", kOld);
    d->searchRecord.port = 0;
    d->searchRecord.initStatus = initialized ? 2 : 1;
    return d;
}

bool CanLogin(int i, const char* password, const char* user = "admin")
{
    int32_t error = 0;
    int32_t handle = NetLogin(Ip(i).c_str(), 37777, user, password, nullptr, &error);
    if (handle)
        NetLogout(handle);
    return handle != 0;
}

class ModifyPwdRunTest : public ::testing::Test
{
protected:
    void TearDown() override { CorvaResetFleet(); }
    std::shared_ptr<CModifyPwdUILogic> Start(const std::vector<DeviceInfoPtr>& devices, const char* oldPassword = kOld,
                                             const char* newPassword = kNew, const char* user = "admin")
    {
        auto logic = CreateModifyPwdUILogic(list);
        logic->SetPasswords(oldPassword, newPassword);
        logic->SetLoginUser(user);
        logic->ClearDevices();
        for (size_t i = 0; i < devices.size(); ++i)
            logic->AddDevice(devices[i], static_cast<int>(i));
        EXPECT_TRUE(logic->StartPwdConfig());
        return logic;
    }
    TestLoops loops;
    std::shared_ptr<FakeList> list = std::make_shared<FakeList>();
};
} // namespace

TEST_F(ModifyPwdRunTest, TwentyDevicesEachGetTheirResultAndTheAccountsChange)
{
    // Devices 3 and 11 keep another password, 7 goes off line, 15 has no
    // "admin" account and 18 is not initialised.
    ASSERT_EQ(1, CorvaLoadFleetText(Fleet(20, {3, 11}, {15}).c_str()));
    ASSERT_EQ(1, CorvaSetDeviceOnline(Mac(7).c_str(), 0));
    std::vector<DeviceInfoPtr> devices;
    for (int i = 0; i < 20; ++i)
        devices.push_back(Device(i, i != 18));
    sectest::TraceCapture trace;
    ::testing::internal::CaptureStdout();
    auto logic = Start(devices);
    EXPECT_TRUE(logic->IsRunning());
    loops.RunAll();
    const std::string out = ::testing::internal::GetCapturedStdout();

    EXPECT_FALSE(logic->IsRunning());
    ASSERT_EQ(20u, list->results.size());
    for (int i = 0; i < 20; ++i) {
        const auto& r = list->results[i];
        SCOPED_TRACE(i);
        if (i == 3 || i == 11) {
            EXPECT_FALSE(r.first);
            EXPECT_EQ(CORVA_ERR_PASSWORD, r.second);
            EXPECT_TRUE(CanLogin(i, "Other9876!"));
        } else if (i == 7) {
            EXPECT_FALSE(r.first);
            EXPECT_NE(0u, r.second);
        } else if (i == 15) {
            // Nothing changed on the device: a failure, not a success.
            EXPECT_FALSE(r.first);
            EXPECT_EQ(CORVA_ERR_USER_NOT_EXIST, r.second);
        } else if (i == 18) {
            EXPECT_FALSE(r.first);
            EXPECT_EQ(102u, r.second);
        } else {
            EXPECT_TRUE(r.first);
            EXPECT_EQ(0u, r.second);
            EXPECT_TRUE(CanLogin(i, kNew));
            EXPECT_FALSE(CanLogin(i, kOld));
        }
    }
    EXPECT_EQ(std::vector<bool>{true}, list->sortCalls);
    // The shared list records keep their own login, untouched by the run.
    EXPECT_STREQ(kOld, devices[0]->password);
    const std::string log = trace.Text();
    for (const char* secret : {kOld, kNew}) {
        EXPECT_EQ(std::string::npos, log.find(secret)) << secret;
        EXPECT_EQ(std::string::npos, out.find(secret)) << secret;
    }
}

TEST_F(ModifyPwdRunTest, AtMostFiveDevicesAreQueuedAndUninitialisedOnesFinishOnTheWay)
{
    ASSERT_EQ(1, CorvaLoadFleetText(Fleet(9).c_str()));
    struct Case { std::vector<bool> initialized; int nextAfterStart; size_t resultsAtStart; };
    const Case cases[] = {
        {{true, true, true}, 2, 0},
        {{true, true, true, true, true, true, true}, 4, 0},
        {{false, false, true, true, true, true, true, true, true}, 6, 2},
        {{false, false}, 1, 2},
    };
    for (const Case& c : cases) {
        list = std::make_shared<FakeList>();
        std::vector<DeviceInfoPtr> devices;
        for (size_t i = 0; i < c.initialized.size(); ++i)
            devices.push_back(Device(static_cast<int>(i), c.initialized[i]));
        auto logic = Start(devices);
        EXPECT_EQ(c.nextAfterStart, logic->NextIndex());
        EXPECT_EQ(c.resultsAtStart, list->results.size());
        // Each finished device lets exactly one more in.
        int initialized = 0;
        for (bool b : c.initialized)
            initialized += b ? 1 : 0;
        EXPECT_EQ(std::min(initialized, 5), loops.RunSdk());
        loops.RunAll();
        EXPECT_EQ(c.initialized.size(), list->results.size());
        EXPECT_FALSE(logic->IsRunning());
        EXPECT_EQ(std::vector<bool>{true}, list->sortCalls);
        // Put the passwords back for the next case.
        CorvaLoadFleetText(Fleet(9).c_str());
    }
}

TEST_F(ModifyPwdRunTest, ASecondStartIsRefusedWhileTheFirstRunsAndQueuedDevicesKeepTheirPasswords)
{
    ASSERT_EQ(1, CorvaLoadFleetText(Fleet(7).c_str()));
    std::vector<DeviceInfoPtr> devices;
    for (int i = 0; i < 7; ++i)
        devices.push_back(Device(i));
    auto logic = Start(devices);
    logic->SetPasswords(kOld, "Second#2024x");
    logic->ClearDevices();
    logic->AddDevice(Device(0), 0);
    EXPECT_FALSE(logic->StartPwdConfig());
    EXPECT_EQ(7u, logic->Records().size());
    loops.RunAll();
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(CanLogin(i, kNew)) << i;
    // Once the run has ended the next one starts, with its own texts.
    logic->SetPasswords(kNew, "Second#2024x");
    logic->SetLoginUser("admin");
    logic->ClearDevices();
    logic->AddDevice(Device(0), 0);
    EXPECT_TRUE(logic->StartPwdConfig());
    loops.RunAll();
    EXPECT_TRUE(CanLogin(0, "Second#2024x"));
}

TEST_F(ModifyPwdRunTest, ResultsAreMatchedByExactAddressAndAnyCaseMac)
{
    auto logic = CreateModifyPwdUILogic(list);
    logic->AddDevice(Device(0), 4);
    logic->AddDevice(Device(1), 6);
    EXPECT_EQ(0, logic->FindDevice(Ip(0), "02:51:4C:00:01:00"));
    EXPECT_EQ(-1, logic->FindDevice(Ip(0) + " ", Mac(0)));
    EXPECT_EQ(1, logic->FindDevice(Ip(1), Mac(1)));
    logic->Task_Modify_Ret(Ip(0), "02:51:4C:00:01:00", 1, 77);
    logic->Task_Modify_Ret(Ip(1) + "9", Mac(1), 0, 5);
    // A row that shows another device by now gets nothing.
    list->rowIps[6] = "elsewhere";
    logic->Task_Modify_Ret(Ip(1), Mac(1), 0, 5);
    ASSERT_EQ(1u, list->results.size());
    EXPECT_EQ((std::pair<bool, unsigned long>{true, 0}), list->results[4]);
    EXPECT_EQ(-1, logic->Records()[1]->listRow);
    EXPECT_EQ(1u, logic->Records()[1]->done);
    logic->Task_Login_Ret(Ip(0), Mac(0), 0, 9);
    EXPECT_EQ(std::vector<int>{4}, list->loginFailed);
}

// The run ends with the last device's result: a result that comes twice, or
// one for a device not in the run, does not count for another device.
TEST_F(ModifyPwdRunTest, TheRunEndsOnlyWhenEveryDeviceHasItsResult)
{
    auto logic = CreateModifyPwdUILogic(list);
    logic->SetPasswords(kOld, kNew);
    for (int i = 0; i < 3; ++i)
        logic->AddDevice(Device(i, false), i); // uninitialised: nothing goes to a device
    ASSERT_TRUE(logic->StartPwdConfig());
    ASSERT_FALSE(logic->IsRunning()) << "three results at once";
    logic->ClearDevices();
    for (int i = 0; i < 3; ++i)
        logic->AddDevice(Device(i), i);
    ASSERT_TRUE(logic->StartPwdConfig());
    list->sortCalls.clear();
    logic->Task_Modify_Ret(Ip(0), Mac(0), 1, 0);
    logic->Task_Modify_Ret(Ip(0), "02:51:4C:00:01:00", 1, 0);
    logic->Task_Modify_Ret(Ip(9), Mac(9), 1, 0);
    logic->Task_Login_Ret(Ip(1), Mac(1), 0, 3);
    EXPECT_TRUE(logic->IsRunning());
    logic->Task_Modify_Ret(Ip(1), Mac(1), 0, 3);
    EXPECT_TRUE(logic->IsRunning());
    EXPECT_TRUE(list->sortCalls.empty());
    logic->Task_Modify_Ret(Ip(2), Mac(2), 1, 0);
    EXPECT_FALSE(logic->IsRunning());
    EXPECT_EQ(std::vector<bool>{true}, list->sortCalls);
    loops.RunAll(); // the devices' own answers come too late to change anything
    EXPECT_FALSE(logic->IsRunning());
}

TEST(ModifyPwdAccountTest, EveryAccountOfTheNameChangesAndAnyRefusalIsAFailure)
{
    // Two accounts named "op" with one password; two named "ops" of which the first has another.
    ASSERT_EQ(1, CorvaLoadFleetText(R"({"devices":[{"mac":"02:00:00:00:00:01","ip":"10.0.0.1","deviceType":"IPC",
        "accounts":[{"user":"admin","password":"Admin123456"},
                    {"user":"op","password":"Op123456!"},{"user":"op","password":"Op123456!"},
                    {"user":"ops","password":"Other#123"},{"user":"ops","password":"Op123456!"}]}]})"));
    int32_t error = 0;
    int32_t handle = NetLogin("10.0.0.1", 37777, "admin", "Admin123456", nullptr, &error);
    ASSERT_NE(0, handle);
    struct Case
    {
        const char* user;
        const char* old;
        const char* fresh;
        int ok;
        uint32_t error;
    } const cases[] = {
        {"op", "Op123456!", "A-longer-password-of-32-chars!!x", 1, 0},
        // Both accounts of the name took it: both take the next change.
        {"op", "A-longer-password-of-32-chars!!x", "Next#Pass2024", 1, 0},
        // The first refuses, the second changes: the device has not taken the change.
        {"ops", "Op123456!", "Next#Pass2024", 0, CORVA_ERR_PASSWORD},
        {"", "Op123456!", "Next#Pass2024", 0, CORVA_ERR_USER_NOT_EXIST},
        {"nobody", "Op123456!", "Next#Pass2024", 0, CORVA_ERR_USER_NOT_EXIST},
    };
    for (const Case& c : cases) {
        ModifyPwdCredentials credentials;
        credentials.oldPassword = c.old;
        credentials.newPassword = c.fresh;
        uint32_t err = 0;
        EXPECT_EQ(c.ok, ChangeAccountPassword(handle, c.user, credentials, err) != 0 ? 1 : 0) << c.user << " " << c.old;
        EXPECT_EQ(c.error, err) << c.user << " " << c.old;
    }
    NetLogout(handle);
    handle = NetLogin("10.0.0.1", 37777, "op", "Next#Pass2024", nullptr, &error);
    EXPECT_NE(0, handle);
    NetLogout(handle);
    CorvaResetFleet();
}

TEST_F(ModifyPwdRunTest, StopAnswerTurnsSortingBackOnAndReportsTheModule)
{
    auto logic = CreateModifyPwdUILogic(list);
    logic->Task_Stop_Ret();
    EXPECT_EQ(std::vector<bool>{true}, list->sortCalls);
    EXPECT_EQ(1, list->stopped);
}
