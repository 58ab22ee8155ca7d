// The system configuration run: window of five, results by device and the
// maintenance operations' effect on the virtual devices.
#include "SysConfigFixture.h"

#include "batchmode/BatchModeLogic.h"
#include "httpclient/HttpClient.h"
#include "support/HttpTestSupport.h"
#include "sysconfig/ConfigLogic.h"
#include "sysconfig/SysConfigTypes.h"
#include "session/DeviceLogin.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

TEST(SysConfigCodes, LoginErrorsBecomeResults)
{
    const struct
    {
        int error;
        bool recorded;
        int result;
    } cases[] = {{0, true, 2},  {1, true, 113}, {2, true, 53},   {7, true, 58}, {8, true, 59},
                 {9, true, 59}, {12, true, 2},  {-1, true, 101}, {-3, false, 0}};
    for (const auto& c : cases) {
        int32_t result = 0;
        EXPECT_EQ(c.recorded, LoginErrorResult(c.error, &result)) << c.error;
        if (c.recorded) {
            EXPECT_EQ(c.result, result) << c.error;
        }
    }
}

TEST(SysConfigCodes, FailuresByOperationAndClassesAllowed)
{
    const struct
    {
        int operation, proposed;
        bool recorded;
        int result;
    } failures[] = {{0, 1, true, 3},      {1, 1, true, 3},  {2, 1, true, 5},    {3, 1, true, 4},   {4, 1, true, 6},
                    {5, 1, true, 7},      {6, 1, true, 8},  {14, 24, true, 24}, {14, 7, true, 23}, {25, 47, true, 47},
                    {28, 105, true, 105}, {21, 1, true, 1}, {35, 1, true, 114}, {7, 1, false, 0},  {29, 1, true, 106}};
    for (const auto& f : failures) {
        int32_t result = 0;
        EXPECT_EQ(f.recorded, ConfigFailureResult(f.operation, f.proposed, &result)) << f.operation;
        if (f.recorded) {
            EXPECT_EQ(f.result, result) << f.operation;
        }
    }
    const struct
    {
        int operation, deviceClass;
        bool allowed;
    } allowed[] = {{35, 2, true}, {35, 4, false}, {2, 3, false}, {3, 3, true},   {14, 5, false},
                   {30, 1, true}, {25, 3, false}, {26, 4, true}, {25, 2, false}, {5, 4, false}};
    for (const auto& a : allowed)
        EXPECT_EQ(a.allowed, IsSysConfigOperationAllowed(a.operation, a.deviceClass))
            << a.operation << " class " << a.deviceClass;
}

// The page's passwords are in the local code page, at most 32 bytes: one that
// fills them is kept whole ("门" is C3 C5), a longer one loses whole characters.
TEST(SysConfigPasswords, KeptWholeUpToTheirBoundInTheLocalCodePage)
{
    std::string men15;
    for (int i = 0; i < 15; ++i)
        men15 += "\xC3\xC5";
    const struct
    {
        const char* name;
        std::string old, fresh, oldKept, freshKept;
    } cases[] = {
        {"both exactly full", "xy" + men15, "ab" + men15, "xy" + men15, "ab" + men15},
        {"new one over", "Admin123456", "ab" + men15 + "x", "Admin123456", "ab" + men15},
        {"old one over", "xyz" + men15, "Other123456", "xyz" + men15.substr(0, 28), "Other123456"},
    };
    for (const auto& c : cases) {
        CConfigLogic logic(nullptr);
        logic.SetPasswordParams(c.old, c.fresh);
        EXPECT_EQ(c.oldKept, logic.GetOldPassword()) << c.name;
        EXPECT_EQ(c.freshKept, logic.GetNewPassword()) << c.name;
    }
}

TEST_F(SysConfigFixture, EmptyRunIsRefusedAndLeavesThePageIdle)
{
    ui->SetConfigType(SYSCONFIG_MANUAL_REBOOT);
    EXPECT_EQ(0, ui->StartConfig(1, SYSCONFIG_MANUAL_REBOOT));
    EXPECT_EQ(0, ui->GetConfigStatus());
}

TEST_F(SysConfigFixture, PasswordRulesAreAskedOncePerRunThatLogsIn)
{
    std::shared_ptr<CConfigLogic> logic = ui->GetConfigLogic();
    const int32_t login = LoginAccount(DeviceAccount{Ip(1), 37777, "admin", "Admin123456"}, false).handle;
    ASSERT_NE(0, login);
    auto asked = [] {
        int n = 0;
        for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
            CorvaCallLogEntry entry{};
            CorvaGetCallLogEntry(i, &entry);
            n += std::strcmp(entry.entry, "NetQueryByCommand") == 0;
        }
        return n;
    };
    CorvaClearCallLog();
    EXPECT_TRUE(logic->Task_GetModifyPwdSpe(login));
    EXPECT_EQ(8, logic->GetPwdRules().nMinPwdLen);
    EXPECT_EQ(32, logic->GetPwdRules().nMaxPwdLen);
    EXPECT_FALSE(logic->Task_GetModifyPwdSpe(login));
    EXPECT_EQ(1, asked());
    // A run that logs in asks again, also one refused for want of devices.
    EXPECT_EQ(0, ui->StartConfigLogin(1, SYSCONFIG_MANUAL_REBOOT));
    EXPECT_TRUE(logic->Task_GetModifyPwdSpe(login));
    EXPECT_FALSE(logic->Task_GetModifyPwdSpe(login));
    EXPECT_EQ(2, asked());
    LogoutDevice(login);
}

// An access controller's CGI command: logged in and out around it, sent over
// HTTP with the device's account, one result.
TEST_F(SysConfigFixture, AccessControllersRunTheCgiCommandBetweenLoginAndLogout)
{
    // The controller's account is the one its web service asks for.
    Json::Value fleet;
    std::ifstream file(SYSCONFIG_FLEET);
    ASSERT_TRUE(Json::Reader().parse(file, fleet));
    for (Json::Value& d : fleet["devices"])
        if (d["ip"].asString() == Ip(14))
            d["accounts"][0]["password"] = httptest::kPass;
    ASSERT_EQ(1, CorvaLoadFleetText(Json::FastWriter().write(fleet).c_str()));
    httptest::LoopbackServer device(httptest::Mode::Digest, Ip(14));
    CBatchModeLogic::SetCgiHttpPort(device.Port());
    ui->GetConfigLogic()->SetCGICommand("/cgi-bin/magicBox.cgi?action=reboot");
    for (const char* reply : {"OK", "Error"}) {
        device.state.digestBody = reply;
        ui->ResetConfigList();
        Add(14, "ACS", httptest::kPass);
        CorvaClearCallLog();
        Run(SYSCONFIG_CGI_COMMAND);
        EXPECT_EQ(std::string(reply) == "OK" ? 1 : 106, Result(14)) << reply;
        std::vector<std::string> calls;
        for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
            CorvaCallLogEntry entry{};
            CorvaGetCallLogEntry(i, &entry);
            calls.push_back(entry.entry);
        }
        ASSERT_FALSE(calls.empty());
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                                [](const std::string& c) { return c.find("Login") != std::string::npos; }))
            << reply;
        EXPECT_EQ("NetLogout", calls.back()) << reply;
    }
    CBatchModeLogic::SetCgiHttpPort(0);
    auto seen = device.state.Requests();
    ASSERT_EQ(4u, seen.size()); // each a challenge, then the answer
    EXPECT_EQ("/cgi-bin/magicBox.cgi?action=reboot", seen[1].uri);
}

// A device whose web service offers only Basic over plain http gets no
// password, and its details say why; a device that answered with an error has
// nothing to add.
TEST_F(SysConfigFixture, CgiCommandToABasicOnlyDeviceSaysWhyNothingWasSent)
{
    Json::Value fleet;
    std::ifstream file(SYSCONFIG_FLEET);
    ASSERT_TRUE(Json::Reader().parse(file, fleet));
    for (Json::Value& d : fleet["devices"])
        if (d["ip"].asString() == Ip(14))
            d["accounts"][0]["password"] = httptest::kPass;
    ASSERT_EQ(1, CorvaLoadFleetText(Json::FastWriter().write(fleet).c_str()));
    ui->GetConfigLogic()->SetCGICommand("/cgi-bin/magicBox.cgi?action=reboot");
    const std::string why = HTTP_BASIC_OVER_HTTP_REFUSED;
    for (const httptest::Mode mode : {httptest::Mode::Basic, httptest::Mode::Digest}) {
        httptest::LoopbackServer device(mode, Ip(14));
        device.state.digestBody = "Error";
        CBatchModeLogic::SetCgiHttpPort(device.Port());
        ui->ResetConfigList();
        Add(14, "ACS", httptest::kPass);
        Run(SYSCONFIG_CGI_COMMAND);
        CBatchModeLogic::SetCgiHttpPort(0);
        EXPECT_EQ(106, Result(14));
        const std::u16string note = ui->GetDeviceAccountNote(14);
        if (mode == httptest::Mode::Basic) {
            EXPECT_EQ(std::u16string(why.begin(), why.end()), note);
            const auto seen = device.state.Requests();
            ASSERT_EQ(1u, seen.size());
            EXPECT_TRUE(seen[0].authorization.empty());
        } else {
            EXPECT_TRUE(note.empty());
        }
    }
}

// A refused clock write records the time failure for every worker, whatever
// library error the access controller's worker hands along.
TEST_F(SysConfigFixture, ARefusedClockWriteRecordsTheTimeFailure)
{
    ASSERT_EQ(1, CorvaLoadFleetText(R"({"devices":[
        {"mac":"02:00:00:00:00:0e","ip":"127.0.10.14","deviceType":"ACS",
         "accounts":[{"user":"admin","password":"Admin123456"}],"faults":{"refuseWrites":["8"]}},
        {"mac":"02:00:00:00:00:0f","ip":"127.0.10.15","deviceType":"ZDO",
         "accounts":[{"user":"admin","password":"Admin123456"}],"faults":{"refuseWrites":["8"]}},
        {"mac":"02:00:00:00:00:10","ip":"127.0.10.16","deviceType":"ACS",
         "accounts":[{"user":"admin","password":"Admin123456"}]}]})"));
    Add(14, "ACS");
    Add(15, "ZDO");
    Add(16, "ACS");
    Run(SYSCONFIG_SYNC_PC);
    EXPECT_EQ(3, Result(14));
    EXPECT_EQ(3, Result(15));
    EXPECT_EQ(1, Result(16));
}

TEST_F(SysConfigFixture, TwelveDevicesGoThroughTheWindowOfFive)
{
    for (int n = 1; n <= 12; ++n)
        Add(n, "IPC");
    ui->SetConfigType(SYSCONFIG_SYNC_PC);
    ASSERT_EQ(1, ui->StartConfig(1, SYSCONFIG_SYNC_PC));
    EXPECT_EQ(1, ui->GetConfigStatus());
    EXPECT_EQ(5, loops.RunSdk()) << "five devices are started at once";
    // Each end of a device starts one more.
    loops.RunMain();
    EXPECT_EQ(5, loops.RunSdk());
    loops.RunAll();
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(1, Result(n)) << n;
    EXPECT_EQ(12, Calls("NetSetDevConfig"));
    EXPECT_EQ(0, ui->GetConfigStatus());
    ASSERT_EQ(1u, view->notices.size());
    EXPECT_TRUE(view->notices[0].allOk);
    EXPECT_EQ(1, view->icons[12]);
}

// A result finds its device by address and MAC, the first one added; a
// device started without a MAC is known as "NULL" from then on.
TEST_F(SysConfigFixture, ResultsFindTheirDeviceByAddressAndMac)
{
    for (int n = 1; n <= 5; ++n)
        Add(n, "IPC");
    for (int copy = 0; copy < 2; ++copy)
        ui->AddConfigDevice(37777, Ip(6).c_str(), "admin", "Admin123456", "", 0, "IPC", 6 + copy, "", "SN6");
    EXPECT_EQ(2, ui->FindConfigDevice(Ip(3), Mac(3)));
    EXPECT_EQ(-1, ui->FindConfigDevice(Ip(3), Mac(4)));
    EXPECT_EQ(5, ui->FindConfigDevice(Ip(6), ""));
    ui->SetConfigType(SYSCONFIG_SYNC_PC);
    ASSERT_EQ(1, ui->StartConfig(1, SYSCONFIG_SYNC_PC));
    ui->Task_StartConfig_Ret(Ip(1), Mac(1), 1, 0); // the sixth device starts, as "NULL"
    EXPECT_EQ(5, ui->FindConfigDevice(Ip(6), "NULL"));
    EXPECT_EQ(6, ui->FindConfigDevice(Ip(6), ""));
    ui->Task_StartConfig_Ret(Ip(2), Mac(2), 1, 0);
    EXPECT_EQ(5, ui->FindConfigDevice(Ip(6), "NULL"));
    EXPECT_EQ(-1, ui->FindConfigDevice(Ip(6), ""));
    ui->ResetConfigList();
    EXPECT_EQ(-1, ui->FindConfigDevice(Ip(3), Mac(3)));
}

TEST_F(SysConfigFixture, EachDeviceGetsItsOwnMarkAndDetails)
{
    Add(1, "IPC");
    Add(17, "IPC"); // off line
    Add(18, "IPC"); // wrong password
    Add(14, "ACS");
    Add(15, "ZDO");
    Run(SYSCONFIG_MANUAL_REBOOT);
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(59, Result(17));
    EXPECT_EQ(113, Result(18));
    EXPECT_EQ(1, Result(14));
    EXPECT_EQ(1, Result(15));
    EXPECT_EQ(std::vector<int32_t>{113}, ui->GetDeviceErrors(18));
    EXPECT_EQ(113, view->icons[18]);
    ASSERT_EQ(1u, view->notices.size());
    EXPECT_FALSE(view->notices[0].allOk);
    EXPECT_FALSE(view->notices[0].allFailed);
    // Reboots end the logins and count in the device's state; each class its own call.
    EXPECT_EQ(1, State(1)["reboots"].asInt());
    EXPECT_EQ(1, State(14)["reboots"].asInt());
    EXPECT_EQ(1, State(15)["reboots"].asInt());
    EXPECT_EQ(0, State(1)["logins"].asInt());
    EXPECT_EQ(1, Calls("NetControlDevice")); // the access controller
    EXPECT_EQ(2, Calls("NetReboot"));        // camera and door station
}

TEST_F(SysConfigFixture, RebootTakesTheDeviceOffLineForItsRebootTime)
{
    ASSERT_EQ(1, CorvaLoadFleetText(R"({"devices":[{"mac":"02:00:00:00:00:01","ip":"127.0.10.1",
        "deviceType":"IPC","accounts":[{"user":"admin","password":"Admin123456"}],
        "faults":{"rebootMs":60000}}]})"));
    Add(1, "IPC");
    Run(SYSCONFIG_MANUAL_REBOOT);
    EXPECT_EQ(1, Result(1));
    EXPECT_FALSE(State(1)["online"].asBool());
    int32_t error = 0;
    EXPECT_EQ(0, NetLogin(Ip(1).c_str(), 37777, "admin", "Admin123456", nullptr, &error));
}

TEST_F(SysConfigFixture, RebootPlanKeepsShutdownAndStartUpTimes)
{
    Add(1, "IPC");
    Add(14, "ACS"); // refused by the page; its worker writes it all the same
    Add(15, "ZDO");
    Add(19, "IPC"); // its reply has no configuration table
    ui->SetAutoRebootParam(0, 5, 23, 59);
    Run(SYSCONFIG_AUTO_REBOOT);
    for (int n : {1, 14, 15}) {
        const Json::Value plan = State(n)["configs"]["AutoMaintain"];
        EXPECT_EQ(1, Result(n)) << n;
        EXPECT_FALSE(plan["AutoRebootEnable"].asBool()) << n;
        EXPECT_EQ(-1, plan["AutoRebootDay"].asInt()) << n;
        EXPECT_EQ(23, plan["AutoRebootHour"].asInt());
        EXPECT_EQ(59, plan["AutoRebootMinute"].asInt());
        EXPECT_EQ(4, plan["AutoShutdownDay"].asInt());
        EXPECT_EQ(9, plan["AutoStartUpMinute"].asInt());
    }
    EXPECT_EQ(5, Result(19));
    EXPECT_TRUE(State(19)["configs"]["AutoMaintain"].isArray()) << "nothing written back";

    ui->ResetConfigList();
    Add(1, "IPC");
    ui->SetAutoRebootParam(1, 3, 2, 30);
    Run(SYSCONFIG_AUTO_REBOOT);
    const Json::Value plan = State(1)["configs"]["AutoMaintain"];
    EXPECT_TRUE(plan["AutoRebootEnable"].asBool());
    EXPECT_EQ(3, plan["AutoRebootDay"].asInt());
}

TEST_F(SysConfigFixture, RestoresBringTheFleetValuesBack)
{
    for (int n : {1, 2, 13, 14, 16})
        Change(n, "General", R"({"MachineName":"changed"})");
    for (int n : {1, 2, 13, 14, 16})
        Change(n, "Network", R"({"DefaultInterface":"eth1","Hostname":"changed"})");

    Add(1, "IPC");
    Add(13, "NVR");
    Add(14, "ACS");
    Run(SYSCONFIG_DEFAULT_DEVICE);
    for (int n : {1, 13, 14}) {
        EXPECT_EQ(1, Result(n)) << n;
        EXPECT_EQ("factory" + std::to_string(n), State(n)["configs"]["General"]["MachineName"].asString());
        EXPECT_EQ("dev" + std::to_string(n), State(n)["configs"]["Network"]["Hostname"].asString());
        EXPECT_GE(State(n)["reboots"].asInt(), 1) << n;
    }

    ui->ResetConfigList();
    CorvaClearCallLog();
    Add(2, "IPC");
    Add(16, "ZAL");
    Run(SYSCONFIG_DEFAULT_EXCEPT);
    for (int n : {2, 16}) {
        EXPECT_EQ(1, Result(n)) << n;
        EXPECT_EQ("factory" + std::to_string(n), State(n)["configs"]["General"]["MachineName"].asString());
        EXPECT_EQ("changed", State(n)["configs"]["Network"]["Hostname"].asString()) << "network kept";
    }
    EXPECT_EQ(1, Calls("NetResetDevice"));
    EXPECT_EQ(1, Calls("NetControlDevice")) << "the alarm controller restores with the keep mask";
}

TEST_F(SysConfigFixture, RestoreAnsweredByTheTimeOutCodeCountsAsDone)
{
    Change(19, "General", R"({"MachineName":"changed"})");
    Add(19, "IPC");
    Run(SYSCONFIG_DEFAULT_DEVICE);
    EXPECT_EQ(1, Result(19));
    EXPECT_EQ("factory19", State(19)["configs"]["General"]["MachineName"].asString());
}

TEST_F(SysConfigFixture, TimedOutRestoreCountsAsDoneForDoorStationsOnly)
{
    ASSERT_EQ(1, CorvaLoadFleetText(R"({"devices":[
        {"mac":"02:00:00:00:00:0e","ip":"127.0.10.14","deviceType":"ACS",
         "accounts":[{"user":"admin","password":"Admin123456"}],"faults":{"restoreTimeout":true}},
        {"mac":"02:00:00:00:00:0f","ip":"127.0.10.15","deviceType":"ZDO",
         "accounts":[{"user":"admin","password":"Admin123456"}],"faults":{"restoreTimeout":true}}]})"));
    Add(14, "ACS");
    Add(15, "ZDO");
    Run(SYSCONFIG_DEFAULT_DEVICE);
    EXPECT_EQ(6, Result(14));
    EXPECT_EQ(1, Result(15));
    EXPECT_EQ(0, Calls("NetControlDevice")) << "no reboot after a failed restore";
}

TEST_F(SysConfigFixture, TimeOperationsSetTheDeviceClock)
{
    Add(1, "IPC");
    Add(14, "ACS");
    Add(15, "ZDO");
    // The years 2000 to 2099, each edge from both sides.
    for (const auto& year : {std::make_pair(1999, 0), std::make_pair(2000, 1), std::make_pair(2099, 1),
                             std::make_pair(2100, 0)})
        EXPECT_EQ(year.second, ui->SetManualTime(year.first, 1, 2, 3, 4, 5)) << year.first;
    EXPECT_EQ(1, ui->SetManualTime(2031, 7, 8, 9, 10, 11));
    Run(SYSCONFIG_MANUAL_SYNC, 1);
    for (int n : {1, 14, 15}) {
        EXPECT_EQ(1, Result(n)) << n;
        int32_t error = 0;
        int32_t login = NetLogin(Ip(n).c_str(), 37777, "admin", "Admin123456", nullptr, &error);
        NET_DEVICE_TIME time{};
        int32_t length = 0;
        ASSERT_EQ(1, NetGetDevConfig(login, 8, -1, &time, sizeof time, &length, 1000));
        // Exactly the time chosen, field by field.
        EXPECT_EQ((std::vector<int>{2031, 7, 8, 9, 10, 11}),
                  (std::vector<int>{time.year, time.month, time.day, time.hour, time.minute, time.second}))
            << n;
        NetLogout(login);
    }
    EXPECT_EQ(2, Calls("NetSetDeviceTime")) << "access controller and door station";
    ASSERT_EQ(1u, view->notices.size());
    EXPECT_TRUE(view->notices[0].allOk);

    // A refused manual time starts the run with 0: no device call, each device a failure, and the run says all failed.
    ui->ResetConfigList();
    for (int n : {1, 14, 15})
        Add(n, n == 1 ? "IPC" : n == 14 ? "ACS" : "ZDO");
    CorvaClearCallLog();
    Run(SYSCONFIG_MANUAL_SYNC, 0);
    for (int n : {1, 14, 15})
        EXPECT_NE(1, Result(n)) << n;
    EXPECT_EQ(3, Result(1));
    EXPECT_EQ(0, Calls("NetSetDevConfig") + Calls("NetSetDeviceTime"));
    ASSERT_EQ(2u, view->notices.size());
    EXPECT_FALSE(view->notices[1].allOk);
    EXPECT_TRUE(view->notices[1].allFailed);
}

TEST_F(SysConfigFixture, DaylightSavingKeepsTheDevicesYearsAndFormat)
{
    CFG_LOCALES_RECORD dst{};
    dst.bDSTEnable = 1;
    dst.stuDstStart = {28, 1990, 4, 1, 0, 1, 30};
    dst.stuDstEnd = {28, 1990, 9, 2, 6, 4, 45};
    ui->SetDSTParam(dst);
    Add(1, "IPC");
    Add(15, "ZDO");
    Run(SYSCONFIG_DST_SAVE);
    for (int n : {1, 15}) {
        EXPECT_EQ(1, Result(n));
        const Json::Value locales = State(n)["configs"]["Locales"];
        EXPECT_TRUE(locales["DSTEnable"].asBool());
        EXPECT_EQ(2026, locales["DSTStart"]["Year"].asInt());
        EXPECT_EQ(4, locales["DSTStart"]["Month"].asInt());
        EXPECT_EQ(45, locales["DSTEnd"]["Minute"].asInt());
        EXPECT_EQ("yyyy-MM-dd HH:mm:ss", locales["TimeFormat"].asString());
        EXPECT_EQ(62, locales["WorkDay"].asInt());
    }
}

TEST_F(SysConfigFixture, NtpIsWrittenWholeOnlyWhereTheDeviceHasIt)
{
    CFG_NTP_RECORD ntp{};
    ntp.bEnable = 1;
    std::strcpy(ntp.szAddress, "127.0.0.53");
    ntp.nPort = 1123;
    ntp.nTolerance = 9;
    ui->SetNTPParam(ntp);
    Add(1, "IPC");
    Run(SYSCONFIG_NTP_SAVE);
    EXPECT_EQ(1, Result(1));
    const Json::Value written = State(1)["configs"]["NTP"];
    EXPECT_EQ("127.0.0.53", written["Address"].asString());
    EXPECT_EQ(1123, written["Port"].asInt());
    EXPECT_EQ(9, written["Tolerance"].asInt());
}

TEST_F(SysConfigFixture, ServerAddressAndVideoStandard)
{
    ui->SetServerInfoParam(std::string(70, 'a'), 7000);
    Add(1, "IPC");
    Add(14, "ACS");
    Run(SYSCONFIG_SERVER_INFO);
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(1, Result(14));
    int32_t error = 0;
    int32_t login = NetLogin(Ip(1).c_str(), 37777, "admin", "Admin123456", nullptr, &error);
    NET_SERVER_INFO_CFG info{};
    info.dwSize = sizeof info;
    ASSERT_EQ(1, NetGetConfigByCommand(login, CORVA_COMMAND_SERVER_INFO, -1, &info, sizeof info, 1000, nullptr));
    EXPECT_EQ(std::string(63, 'a'), info.szAddress) << "cut to 63 characters";
    EXPECT_EQ(7000, info.nPort);
    NetLogout(login);

    // NTSC wanted: device 19 supports PAL only.
    ui->ResetConfigList();
    ui->SetVideoStandard(0);
    Add(1, "IPC");
    Add(19, "IPC");
    Run(SYSCONFIG_VIDEO_STANDARD);
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(105, Result(19));
    login = NetLogin(Ip(1).c_str(), 37777, "admin", "Admin123456", nullptr, &error);
    NET_VIDEO_STANDARD_CFG standard{sizeof(NET_VIDEO_STANDARD_CFG), 0};
    ASSERT_EQ(
        1, NetGetConfigByCommand(login, CORVA_COMMAND_VIDEO_STANDARD, -1, &standard, sizeof standard, 1000, nullptr));
    EXPECT_EQ(2, standard.nStandard);
    NetLogout(login);
}

TEST_F(SysConfigFixture, ResultsOfAnotherRunAreDropped)
{
    Add(1, "IPC");
    ui->Task_Config_Ret(Ip(2), Mac(2), 1, 1, 0);
    ui->Task_Login_Ret(Ip(1), "other", 0, 1);
    EXPECT_EQ(0, Result(1));
    EXPECT_TRUE(view->icons.empty());
}

TEST_F(SysConfigFixture, AccessAndDoorPhoneWorkersServeOnlyTheirOwnOperations)
{
    CFG_NTP_RECORD ntp{};
    ntp.bEnable = 1;
    std::strcpy(ntp.szAddress, "127.0.0.53");
    ui->SetNTPParam(ntp);
    ui->SetPasswordParams("Admin123456", "Other123456");
    // The device calls of one device's run, and its result where the worker
    // serves the operation (0: nothing reported).
    const struct
    {
        int operation, device;
        const char* entry;
        int calls, result;
    } cases[] = {{SYSCONFIG_NTP_SAVE, 14, "NetSetNamedConfig", 1, 1},
                 {SYSCONFIG_NTP_SAVE, 15, "NetSetNamedConfig", 0, 0},
                 {SYSCONFIG_DEFAULT_EXCEPT, 14, "NetResetDevice", 1, 1},
                 {SYSCONFIG_DEFAULT_EXCEPT, 15, "NetResetDevice", 0, 0},
                 {SYSCONFIG_MODIFY_PASSWORD, 15, "NetOperateUserInfoEx", 0, 0}};
    for (const auto& c : cases) {
        ui->ResetConfigList();
        Add(c.device, c.device == 14 ? "ACS" : "ZDO");
        CorvaClearCallLog();
        Run(c.operation);
        EXPECT_EQ(c.calls, Calls(c.entry)) << c.operation << " on " << c.device;
        EXPECT_EQ(1, Calls("NetLogout")) << c.operation << " on " << c.device;
        EXPECT_EQ(c.result, Result(c.device)) << c.operation << " on " << c.device;
    }
    // The access controller changes the password through the login with the old one.
    ui->ResetConfigList();
    Add(14, "ACS", "unused");
    CorvaClearCallLog();
    Run(SYSCONFIG_MODIFY_PASSWORD);
    EXPECT_EQ(1, Calls("NetOperateUserInfoEx"));
    EXPECT_EQ(1, Calls("NetLogout"));
    EXPECT_EQ(1, Result(14)) << "the account named in the old record takes the new password";
}

// Each worker's results are traced with its own source and origin.
TEST_F(SysConfigFixture, EachWorkersResultsCarryItsOwnSourceAndOrigin)
{
    Add(1, "IPC");
    Add(14, "ACS");
    Add(15, "ZDO");
    auto tasks = std::make_unique<TaskTraceCapture>();
    Run(SYSCONFIG_SYNC_PC);
    const std::vector<std::string> lines = tasks->Traced();
    tasks.reset();
    std::map<std::string, std::set<std::string>> sources; // origin -> source
    for (const std::string& line : lines) {
        if (line.find("<&CConfigUILogic::Task_") == std::string::npos)
            continue;
        const size_t by = line.find("called by <") + 11;
        const size_t at = line.find("at file ") + 8;
        sources[line.substr(by, line.find('>', by) - by)].insert(line.substr(at, line.find(',', at) - at));
    }
    EXPECT_EQ((std::set<std::string>{"configlogic"}), sources["CConfigLogic::Task_StartConfig"]);
    EXPECT_EQ((std::set<std::string>{"configacslogic"}), sources["CACSConfigLogic::Task_StartConfig"]);
    EXPECT_EQ((std::set<std::string>{"configvdplogic"}), sources["CVDPConfigLogic::Task_StartConfig"]);
    EXPECT_EQ((std::set<std::string>{"configacslogic"}), sources["CACSConfigLogic::PcSync_Config"]);
    EXPECT_EQ((std::set<std::string>{"configlogic"}), sources["CConfigLogic::PcSync_Config"]);
}
