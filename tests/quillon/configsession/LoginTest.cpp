// Login, logout and the reads that follow a login, per device kind, against
// the virtual fleet; the device library's call log shows what was sent.
#include "SessionFixture.h"

#include <algorithm>

namespace {

// Runs logins, logouts and the reads that follow a login for several device kinds, and checks them
// from three sides: the events the recording host collected, the session's getters and the device
// library's call log. The fixture's Login helper comes back with the login finished, so its
// results are checked straight after it. LogoutDev and StopForExit leave work queued for the
// workers, which RunAll has to finish before their effects show. Session, host and call log last
// for the whole test, so a test with several logins clears whatever an earlier one could have
// filled.
class LoginTest : public SessionTest {};

// Results name the worker task that posts them.
TEST_F(LoginTest, LoginAndLogoutResultsAreTracedFromTheirTasks)
{
    // The capture has to exist before Login, because one of the expected entries is the request
    // that LoginDevice itself posts.
    TaskTraceCapture trace;
    Login("192.168.1.10", DEVSGROUP_CONFIG, 1, "Admin123456", true);
    session->SetVideoWindow(reinterpret_cast<CSFVideoWindow*>(0x1)); // a logout needs one
    session->LogoutDev();
    RunAll();
    const struct
    {
        const char* target;
        const char* origin;
    } posts[] = {{"&CLoginUILogic::Task_LoginDevice_Ret", "CLoginLogic::Task_LoginDevice"},
                 {"&CLoginUILogic::Task_LogoutDev_Ret", "CLoginLogic::Task_LogoutDev"},
                 {"&CLoginLogic::Task_LoginDevice", "CLoginUILogic::LoginDevice"}};
    // The first two pairs are results going back from the worker to the session; the third is the
    // request going out to the worker.
    for (const auto& p : posts)
        EXPECT_TRUE(trace.Has(p.target, p.origin)) << p.target << " from " << p.origin;
}

// Each door-phone operation is traced as the worker member it runs, posted
// from SetVDPConfig; a code outside 0 to 15 posts nothing.
TEST_F(LoginTest, DoorPhoneOperationsAreTracedAsTheirOwnMembers)
{
    const char* const members[16] = {
        "GetZDSDevConfig",       "SetZDSDevConfig",  "GetZDHDevConfig",  "SetZDHDevConfigEx",
        "SetZDHZDOInfo",         "GetZDODevConfig",  "SetZDODevConfig",  "Alarmd_Config",
        "DisAlarmd_Config",      "AlarmMode_Config", "AlarmInfo_Config", "GetAlarmInfo",
        "ModifyZDHUserPassword", "GetModifyPwdSpe",  "SetZDHResvrInfo",  "SetZDHIPCInfo"};
    // Collects every table member found in the trace, so comparing with a one-element list also
    // proves that none of the other fifteen was posted.
    auto traced = [&](const TaskTraceCapture& trace) {
        std::vector<std::string> out;
        for (const char* member : members)
            if (trace.Has(std::string("&CLoginVDPLogic::") + member, "CLoginUILogic::SetVDPConfig"))
                out.push_back(member);
        return out;
    };
    // The operation code is the index into the table: code 7 must trace Alarmd_Config and nothing
    // else. A new capture in each pass keeps the previous operation's entry out of the comparison.
    for (int operation = 0; operation < 16; ++operation) {
        TaskTraceCapture trace;
        session->SetVDPConfig(operation);
        EXPECT_EQ(std::vector<std::string>{members[operation]}, traced(trace)) << operation;
    }
    // The nearest codes beyond either end of the table.
    for (int operation : {-1, 16}) {
        TaskTraceCapture trace;
        session->SetVDPConfig(operation);
        EXPECT_TRUE(traced(trace).empty()) << operation;
        // Task_Operation is not in the table, so the empty list above would not notice it being
        // posted.
        EXPECT_FALSE(trace.Has("&CLoginVDPLogic::Task_Operation", "CLoginUILogic::SetVDPConfig")) << operation;
    }
    // The checks above concern only the posting; the operations queued by the loop are finished
    // here.
    RunAll();
}

// A door-phone login makes its own encoding settings for its handle; a logout
// keeps them and a failed login leaves them, the next login replaces them.
TEST_F(LoginTest, DoorPhoneLoginMakesItsOwnEncodingSettings)
{
    std::vector<long> made;
    // Records the handle of each call, so the list shows both how often settings were made and for
    // which login.
    SetEncodeConfigFactory([&made](long handle) {
        made.push_back(handle);
        return std::make_shared<RecordingEncodeConfig>();
    });
    auto worker = session->GetVDPLogic();
    ASSERT_TRUE(worker);
    EXPECT_FALSE(worker->GetEncodeConfig());
    Login("192.168.1.50", DEVSGROUP_VDP, 0x82);
    const long first = worker->GetLoginHandle();
    ASSERT_NE(0, first);
    EXPECT_EQ(std::vector<long>{first}, made);
    // Holding this pointer keeps the first object alive, so the later settings cannot reuse its
    // address and the inequality at the end really means another object.
    const std::shared_ptr<IEncodeConfig> firstSettings = worker->GetEncodeConfig();
    EXPECT_TRUE(firstSettings);
    EXPECT_FALSE(session->GetLoginLogic()->GetEncodeConfig()) << "the door phone's own, not the camera worker's";
    session->SetVideoWindow(reinterpret_cast<CSFVideoWindow*>(0x1)); // a logout needs one
    session->LogoutDev();
    RunAll();
    EXPECT_EQ(0, worker->GetLoginHandle());
    EXPECT_EQ(firstSettings, worker->GetEncodeConfig());
    Login("192.168.1.50", DEVSGROUP_VDP, 0x82, "wrong");
    EXPECT_EQ(firstSettings, worker->GetEncodeConfig());
    Login("192.168.1.50", DEVSGROUP_VDP, 0x82);
    const long second = worker->GetLoginHandle();
    ASSERT_NE(0, second);
    // Three login attempts but two entries: the one with the wrong password never reached the
    // factory.
    EXPECT_EQ((std::vector<long>{first, second}), made);
    EXPECT_NE(firstSettings, worker->GetEncodeConfig());
}

TEST_F(LoginTest, CameraLoginReadsCapabilitiesChannelsAndVideoStandards)
{
    Login("192.168.1.10", DEVSGROUP_CONFIG, 1, "Admin123456", true);
    EXPECT_NE(0, session->GetLoginResultHandle());
    EXPECT_EQ(session->GetLoginResultHandle(), session->GetDevLoginHandle());
    EXPECT_EQ(0, host->outstanding);
    EXPECT_TRUE(host->Has("FillEncodePage"));
    ASSERT_TRUE(session->GetSoftwareVersion());
    // The login's recorder flag hides the sampling frequencies; it comes just before the encode page is filled.
    const auto fill = std::find(host->events.begin(), host->events.end(), "FillEncodePage");
    // Guards the step back to the preceding event, which would leave the list if the fill were its
    // first entry.
    ASSERT_NE(host->events.begin(), fill);
    EXPECT_EQ("SamplingUnsupported 1", *(fill - 1));
    EXPECT_EQ(2, session->GetDSPCap()->wMaxSupportChannel);
    EXPECT_EQ("IPC", session->GetDeviceTypeText());
    // Channel 1 connected, channel 2 empty: only channel 0's standard is read.
    EXPECT_EQ((std::map<int, int>{{1, 2}, {2, 4}}), session->GetChannelStates());
    // The channel states are keyed from 1, the video standards from 0: state key 2 is the empty
    // channel, and its standard is index 1. A channel that was not read gives 0, just like an
    // index outside the table.
    EXPECT_EQ(1, session->GetVideoStandard(0));
    EXPECT_EQ(0, session->GetVideoStandard(1));
    EXPECT_EQ(0, session->GetVideoStandard(5000)); // outside the table
    EXPECT_EQ((std::vector<std::string>{"NetGetDevConfig::1:0", "NetGetDevConfig::1:0"}), Calls("NetGetDevConfig"));
    EXPECT_EQ((std::vector<std::string>{"NetQueryRecordByType::14:0"}), Calls("NetQueryRecordByType"));
    EXPECT_EQ((std::vector<std::string>{"NetQueryDevState::15:0", "NetQueryDevState::17:0", "NetQueryDevState::20:0"}),
              Calls("NetQueryDevState"));
    // Without this the first login's "SamplingUnsupported 1" would still be in the list and fail
    // the last check.
    host->events.clear();
    Login("192.168.1.10", DEVSGROUP_CONFIG, 1, "Admin123456", false);
    EXPECT_TRUE(host->Has("SamplingUnsupported 0"));
    EXPECT_FALSE(host->Has("SamplingUnsupported 1"));
}

TEST_F(LoginTest, EachDeviceKindGetsItsOwnReads)
{
    Login("192.168.1.30", DEVSGROUP_ZAL);
    EXPECT_TRUE(host->Has("ShowZALTab 1"));
    EXPECT_TRUE(host->Has("ZALCaps 3/8 1/4"));
    EXPECT_TRUE(host->Has("ZALVer HW-2|M1.0 M2.0 ||W3.1|SB-5"));

    // Drops the calls of the login above, so the logout expected below can only be the one made on
    // the way into the next login.
    CorvaClearCallLog();
    Login("192.168.1.40", DEVSGROUP_ANDROID);
    EXPECT_NE(0, session->GetLoginResultHandle());
    EXPECT_TRUE(host->Has("ShowAndroidTab 10"));
    // The previous login ends first; nothing is read from an Android panel.
    EXPECT_EQ((std::vector<std::string>{"NetLogout", "NetLoginHighSecurity"}), [] {
        // Keeps the text before the first colon of each entry, leaving the function names in call
        // order without their arguments.
        std::vector<std::string> entries;
        for (const auto& c : Calls())
            entries.push_back(c.substr(0, c.find(':')));
        return entries;
    }());

    // A door station logs in through the door-phone worker.
    std::vector<int> operations;
    // Set before the login, since the login already issues an operation.
    session->GetVDPLogic()->SetOperationHandler([&](int op, int32_t) { operations.push_back(op); });
    Login("192.168.1.50", DEVSGROUP_VDP, 0x82);
    EXPECT_NE(0, session->GetVDPLogic()->GetLoginHandle());
    EXPECT_EQ(std::vector<int>{5}, operations);
    operations.clear();
    // No new login here: changing the type is enough for the next information read to issue a
    // different set of operations.
    session->SetDevType(0x81, DEVSGROUP_VDP);
    session->GetDevInformation(0, false);
    RunAll();
    EXPECT_EQ((std::vector<int>{2, 11, 13}), operations);
}

TEST_F(LoginTest, AddressWithSlashLogsInToTheAddressPart)
{
    // Only the text before the slash reaches the device library, while the session keeps the full
    // address and raises its slash flag.
    Login("192.168.1.10/relay", DEVSGROUP_ANDROID);
    EXPECT_NE(0, session->GetLoginResultHandle());
    EXPECT_EQ(1, session->GetSlashFlag());
    EXPECT_EQ("192.168.1.10/relay", session->GetDeviceIP());
    EXPECT_EQ((std::vector<std::string>{"NetLoginHighSecurity:192.168.1.10:23:0"}), Calls("NetLoginHighSecurity"));
}

TEST_F(LoginTest, FailedLoginShowsTheLoginError)
{
    Login("192.168.1.10", DEVSGROUP_CONFIG, 1, "wrong");
    EXPECT_EQ(0, session->GetLoginResultHandle());
    EXPECT_EQ(1, host->loginError); // wrong password
    EXPECT_FALSE(host->loading);
    // None of the capability reads that follow a successful camera login may start.
    EXPECT_EQ(0, Count("NetQueryDevState"));
}

TEST_F(LoginTest, InitialPasswordLetsTheWindowWarnFirst)
{
    // Makes the ordinary password count as the initial one. This and the host's switch must be set
    // before Login, because both take effect during it.
    session->SetInitialPassword("Admin123456");
    host->endLoadOnInitialPassword = true;
    Login("192.168.1.10", DEVSGROUP_CONFIG, 1, "Admin123456", true);
    EXPECT_TRUE(host->Has("OnLoginDevice 1"));
    // The password is right, yet the reads do not start once the host has ended the load.
    EXPECT_EQ(0, Count("NetQueryDevState"));
}

TEST_F(LoginTest, AccessControllerCountsItsFourReadsAndAsksForDoors)
{
    Login("192.168.1.20", DEVSGROUP_ACS, 0x20);
    // A counted read that never posted its result would leave this above zero.
    EXPECT_EQ(0, host->outstanding);
    EXPECT_EQ((std::vector<std::string>{"NetQueryDevInfo::32:0"}), Calls("NetQueryDevInfo"));
    EXPECT_EQ(37777, session->GetDVRIPInfo()->nTcpPort);
    EXPECT_TRUE(session->IsAutoRegisterSupported());
    EXPECT_EQ(1, session->GetAutoRegisterMode());
    ASSERT_TRUE(session->GetAutoRegisterInfo());
    EXPECT_EQ("10.1.2.3", FixedText(session->GetAutoRegisterInfo()->szServerAddr));
    EXPECT_EQ(7000, session->GetAutoRegisterInfo()->nServerPort);
    EXPECT_TRUE(host->Has("Comm osdp 5 9"));
}

TEST_F(LoginTest, LogoutNeedsTheVideoWindowButTheExitAlwaysLogsOut)
{
    // Nothing logged in: the exit hears at once.
    session->StopForExit();
    EXPECT_EQ(std::vector<int>{2}, host->stopped);
    host->stopped.clear();

    Login("192.168.1.10", DEVSGROUP_ANDROID);
    // Without a window the request is dropped: no call to the device and no report to the host.
    session->LogoutDev();
    RunAll();
    EXPECT_EQ(0, Count("NetLogout"));
    EXPECT_TRUE(host->stopped.empty());

    session->SetVideoWindow(reinterpret_cast<CSFVideoWindow*>(0x1));
    session->LogoutDev();
    RunAll();
    EXPECT_EQ(1, Count("NetLogout"));
    EXPECT_EQ(std::vector<int>{2}, host->stopped);
    EXPECT_TRUE(host->Has("ShowNoDeviceHint 1"));
    EXPECT_EQ(0, session->GetDevLoginHandle());

    Login("192.168.1.10", DEVSGROUP_ANDROID);
    // Taking the window away shows that the exit, unlike LogoutDev, does not depend on it.
    session->SetVideoWindow(nullptr);
    host->stopped.clear();
    session->StopForExit();
    RunAll();
    EXPECT_EQ(0, session->GetDevLoginHandle());
    // One report: the door-phone worker, holding no login, is not waited for.
    EXPECT_EQ(std::vector<int>{2}, host->stopped);
    // The device's own count shows that the login ended there too, not just that the session
    // forgot its handle.
    EXPECT_EQ(0, DeviceState("02:51:4c:10:00:01")["logins"].asInt());

    // A door phone's login, with the ordinary worker holding none, is ended too.
    Login("192.168.1.50", DEVSGROUP_VDP, 0x82);
    ASSERT_NE(0, session->GetVDPLogic()->GetLoginHandle());
    // Establishes that the device holds a login, so the zero checked later is the exit's doing.
    ASSERT_EQ(1, DeviceState("02:51:4c:10:00:05")["logins"].asInt());
    host->stopped.clear();
    session->StopForExit();
    EXPECT_TRUE(host->stopped.empty()); // it waits for the logout
    RunAll();
    EXPECT_EQ(0, session->GetVDPLogic()->GetLoginHandle());
    EXPECT_EQ(0, DeviceState("02:51:4c:10:00:05")["logins"].asInt());
    EXPECT_EQ(std::vector<int>{2}, host->stopped);
}

TEST_F(LoginTest, PagesAfterALoadShowOnlyTheTabOfThePage)
{
    struct Case {
        int page;
        std::vector<std::string> shown;
    };
    // Order matters in these lists: the tabs of other pages are hidden first and the page's own
    // tab is shown last. Page 6 hides two tabs and then shows ZAL; page 0 has no tab here, so all
    // three are hidden.
    const Case cases[] = {
        {11, {"ShowNoDeviceHint 0", "ShowAndroidTab 00", "ShowZALTab 0", "ShowACSTab 1"}},
        {6, {"ShowNoDeviceHint 0", "ShowACSTab 0", "ShowAndroidTab 00", "ShowZALTab 1"}},
        {0, {"ShowNoDeviceHint 0", "ShowACSTab 0", "ShowAndroidTab 00", "ShowZALTab 0"}},
    };
    for (const Case& c : cases) {
        host->events.clear();
        host->pageCode = c.page;
        // Set to true each time so that the false below can only come from the update, which acts
        // at once and needs no RunAll.
        host->loading = true;
        session->UpdateConfigPages(1, 0);
        EXPECT_EQ(c.shown, host->events) << c.page;
        EXPECT_FALSE(host->loading);
    }
}

} // namespace
