// The indoor monitor's user password and the device's password rules.
#include "VDPFixture.h"
#include "support/VDPFleetTestSupport.h"
#include "base/SFFixedText.h"
#include "config/UIConfigStore.h"

using PasswordTest = VDPTest;

TEST_F(PasswordTest, UserPasswordReplacesTheWholeField)
{
    int32_t handle = LoginVDP("192.168.4.10", 0x81);
    ASSERT_NE(0, handle);
    // The device holds "123456\09": the last byte must not survive a shorter password.
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"1234567", std::string("1234567\0", 8)},
        {"42", std::string("42\0\0\0\0\0\0", 8)},
        {"", std::string(8, '\0')},
    };
    for (const auto& c : cases) {
        ops->SetUserPassword(c.typed);
        session->SetVDPConfig(VDP_OPR_MODIFY_ZDH_PASSWORD);
        RunAll();
        EXPECT_EQ(std::vector<std::string>{"ZDHRet 2 0 0"}, tab->events) << c.typed;
        EXPECT_EQ(c.stored, UserPasswordOnDevice(handle)) << c.typed;
        tab->events.clear();
    }
}

TEST_F(PasswordTest, UserPasswordLongerThanTheDeviceHoldsIsRefused)
{
    int32_t handle = LoginVDP("192.168.4.10", 0x81);
    ops->SetUserPassword("12345678");
    session->SetVDPConfig(VDP_OPR_MODIFY_ZDH_PASSWORD);
    RunAll();
    EXPECT_EQ(std::vector<std::string>{"ZDHRet 2 2 0"}, tab->events);
    EXPECT_EQ(0, Count("NetSetConfigByCommand"));
    EXPECT_EQ(std::string("123456\0" "9", 8), UserPasswordOnDevice(handle));
}

TEST_F(PasswordTest, FailedReadSkipsTheWriteAndReportsItsError)
{
    // The second monitor has no password record.
    LoginVDP("192.168.4.11", 0x81);
    ops->SetUserPassword("1234");
    session->SetVDPConfig(VDP_OPR_MODIFY_ZDH_PASSWORD);
    RunAll();
    EXPECT_EQ(std::vector<std::string>{"ZDHRet 2 0 " + RecordingVDPTab::Hex(CORVA_ERR_NOT_SUPPORTED)}, tab->events);
    EXPECT_EQ(0, Count("NetSetConfigByCommand"));
}

TEST_F(PasswordTest, PasswordRulesReachTheTabOnlyOnSuccess)
{
    LoginVDP("192.168.4.20", 0x82);
    session->SetVDPConfig(VDP_OPR_GET_PWD_SPECIFICATION);
    RunAll();
    ASSERT_EQ(std::vector<std::string>{"PwdSpec"}, tab->events);
    EXPECT_EQ(6, tab->caps->nMinPwdLen);
    EXPECT_EQ(6, tab->caps->nMaxPwdLen);
    EXPECT_STREQ("Number", tab->caps->szPwdCharType);

    tab->events.clear();
    CorvaSetDeviceOnline(vdpfleet::kStation, 0);
    session->SetVDPConfig(VDP_OPR_GET_PWD_SPECIFICATION);
    RunAll();
    EXPECT_EQ(std::vector<std::string>{"PwdSpecFalse"}, tab->events);
}

TEST_F(PasswordTest, IndoorMonitorLoginAsksForThePasswordRules)
{
    Login("192.168.4.10", DEVSGROUP_VDP, 0x81);
    // After the monitor's read and its zones, the rules arrive.
    ASSERT_FALSE(tab->events.empty());
    EXPECT_EQ("PwdSpec", tab->events.back());
}

TEST_F(PasswordTest, DeviceTypeFallsBackToTheSearchRecordOfTheLogin)
{
    // The login from a search record stores that record's type for a failed query.
    SearchDeviceRecord record{};
    CopyFixedUtf8(record.ip, "192.168.4.10", sizeof(record.ip) - 1);
    CopyFixedUtf8(record.deviceType, "ZDH-SR", sizeof(record.deviceType) - 1);
    record.port = 37777;
    session->SetDevType(0x81, DEVSGROUP_VDP);
    session->LoginDeviceEx(&record, "admin", "Admin123456", 1, false, 0);
    RunAll();
    int32_t handle = session->GetVDPLogic()->GetLoginHandle();
    ASSERT_NE(0, handle);
    unsigned long error = 7;
    EXPECT_EQ("ZDH-M70", ops->QueryDeviceType(handle, error));
    EXPECT_EQ(7u, error);
    EXPECT_EQ("ZDH-SR", ops->QueryDeviceType(0, error));
    EXPECT_EQ(CORVA_ERR_INVALID_HANDLE, error);
    // A login without a search record leaves no type of an earlier device behind.
    LoginVDP("192.168.4.10", 0x81);
    EXPECT_EQ("", ops->QueryDeviceType(0, error));
}

TEST_F(PasswordTest, EveryCallWaitsTheNetworkWaitSettingReadAtTheCall)
{
    const UIConfigValues saved = CUIConfigStore::Instance().GetValues();
    auto waitOfLastCall = [](const std::string& entry) {
        int32_t wait = -1;
        for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
            CorvaCallLogEntry e;
            CorvaGetCallLogEntry(i, &e);
            if (entry == e.entry)
                wait = e.waitMs;
        }
        return wait;
    };
    auto setWait = [&saved](int seconds) {
        UIConfigValues values = saved;
        values.nUpdateWaittime_Sec = seconds;
        CUIConfigStore::Instance().SetValues(values);
    };
    LoginVDP("192.168.4.20", 0x82);
    for (int seconds : {7, 12}) {
        setWait(seconds);
        session->SetVDPConfig(VDP_OPR_GET_PWD_SPECIFICATION);
        RunAll();
        EXPECT_EQ(seconds * 1000, waitOfLastCall("NetQueryByCommand")) << seconds;
    }
    // Settings not read yet: the default wait.
    setWait(0);
    session->SetVDPConfig(VDP_OPR_GET_PWD_SPECIFICATION);
    RunAll();
    EXPECT_EQ(30000, waitOfLastCall("NetQueryByCommand"));
    // The device-type query keeps its own short wait.
    setWait(12);
    unsigned long error = 0;
    ops->QueryDeviceType(session->GetVDPLogic()->GetLoginHandle(), error);
    EXPECT_EQ(5000, waitOfLastCall("NetGetProductionDefinition"));
    CUIConfigStore::Instance().SetValues(saved);
}

TEST_F(PasswordTest, BatchRunWritesTheUserPasswordSection)
{
    ops->SetUserPassword("2468");
    ops->SetZDHSection(ZDH_TITLE_USER_PASSWORD);
    ENUM_COMM_ERR check = COMM_ERR_NONE;
    unsigned long code = 0;
    int32_t handle = LoginVDP("192.168.4.10", 0x81);
    EXPECT_TRUE(ops->RunBatchStep(handle, 9, check, code));
    EXPECT_EQ(std::string("2468\0\0\0\0", 8), UserPasswordOnDevice(handle));
    // Arming checks against the password just written: an empty one fails.
    ops->SetZDHSection(ZDH_TITLE_ARM);
    EXPECT_FALSE(ops->RunBatchStep(handle, 9, check, code));
    EXPECT_EQ(COMM_ERR_CHECK, check);
}

// The reads of the three kinds of door phone: each call waits the setting
// (12 s here), except the waits their steps fix.
TEST_F(PasswordTest, EveryCallOfTheReadsWaitsTheSettingUnlessItsStepFixesTheWait)
{
    const UIConfigValues saved = CUIConfigStore::Instance().GetValues();
    UIConfigValues values = saved;
    values.nUpdateWaittime_Sec = 12;
    CUIConfigStore::Instance().SetValues(values);
    const struct {
        const char* ip;
        int group;
        std::vector<std::string> calls;
    } reads[] = {
        {"192.168.4.10",
         0x81,
         {"NetGetProductionDefinition  0 5000", "NetGetNamedConfig ZDHNumberInfo 0 12000",
          "NetGetNamedConfig ZDOInfo 0 12000", "NetGetConfigByCommand  1901 12000", "NetGetConfigByCommand  2302 12000",
          "NetGetNamedConfig ZDHRemoteIPCInfo 0 12000", "NetGetNamedConfig CommGlobal 0 12000",
          "NetGetNamedConfig Alarm 0 12000", "NetQueryByCommand  9 12000"}},
        {"192.168.4.20",
         0x82,
         {"NetGetProductionDefinition  0 5000", "NetGetNamedConfig ZDOBasicInfo 0 12000",
          "NetSendJsonRequest configManager.getConfig 0 3000", "NetGetConfigByCommand  2301 12000",
          "NetGetNamedConfig DialRule 0 12000", "NetGetNamedConfig Building 0 12000",
          "NetGetNamedConfig ZDOCallInfo 0 12000", "NetGetNamedConfig ZDOInfo 0 12000",
          "NetGetConfigByCommand  2302 12000"}},
        {"192.168.4.30", 0x83, {"NetGetConfigByCommand  2302 12000", "NetGetNamedConfig ZDOInfo 0 5000"}},
    };
    for (const auto& r : reads) {
        CorvaClearCallLog();
        Login(r.ip, DEVSGROUP_VDP, r.group);
        std::vector<std::string> calls;
        for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
            CorvaCallLogEntry e;
            CorvaGetCallLogEntry(i, &e);
            const std::string entry = e.entry;
            if (entry == "NetLoginHighSecurity" || entry == "NetLogout")
                continue;
            const std::string call =
                entry + " " + e.name + " " + std::to_string(e.command) + " " + std::to_string(e.waitMs);
            if (calls.empty() || calls.back() != call) // the zones are read one by one alike
                calls.push_back(call);
        }
        EXPECT_EQ(r.calls, calls) << r.ip;
    }
    CUIConfigStore::Instance().SetValues(saved);
}

// An indoor monitor whose type query fails answers the type of its search
// record: it is no limited model, and its read goes on past the type.
TEST_F(PasswordTest, AMonitorWhoseTypeQueryFailsIsReadAsTheModelOfItsSearchRecord)
{
    SearchDeviceRecord record{};
    CopyFixedUtf8(record.ip, "192.168.4.10", sizeof(record.ip) - 1);
    CopyFixedUtf8(record.deviceType, "ZDH-M70", sizeof(record.deviceType) - 1);
    record.port = 37777;
    session->SetDevType(0x81, DEVSGROUP_VDP);
    session->LoginDeviceEx(&record, "admin", "Admin123456", 1, false, 0);
    RunAll();
    tab->events.clear();
    CorvaClearCallLog();
    ops->GetZDHDevConfig(0); // no login: every call fails, the type query first
    RunAll();
    ASSERT_FALSE(tab->events.empty());
    EXPECT_EQ("ResetZDH 0", tab->events.front());
    EXPECT_FALSE(ops->ZdhModelLimited());
    bool numbersAsked = false;
    for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
        CorvaCallLogEntry e;
        CorvaGetCallLogEntry(i, &e);
        numbersAsked = numbersAsked || std::string(e.name) == "ZDHNumberInfo";
    }
    EXPECT_TRUE(numbersAsked);
}
