// An initialisation run over the default virtual fleet: the uninitialised
// camera and indoor monitor, mixed selections, faults, the language step and
// the restarts.
#include "FleetTestSupport.h"
#include "devicestore/SearchAccount.h"
#include "devinit/DevInitUILogic.h"
#include "helper/DevTypeHelper.h"

#include <algorithm>

namespace {

constexpr const char* kCamera = "192.168.1.108";
constexpr const char* kCameraMac = "02:51:4c:00:01:03";
constexpr const char* kMonitor = "192.168.2.141";
constexpr const char* kMonitorMac = "02:51:4c:00:02:0b";

struct RecordingSink : IDevInitSink
{
    int total = -1;
    std::vector<std::string> rows;
    std::vector<std::string> results; // "row account settings error" ("ex" for the language run)
    std::vector<std::string> langResults;
    std::vector<tagNET_OUT_PWD_SPECI> specs;
    bool defaults = false;
    std::vector<std::string> languages;
    void SetTaskTotal(int t) override { total = t; }
    void AddResultRow(const SearchDeviceRecord& r) override { rows.push_back(FixedText(r.ip)); }
    void OnDevInitResult(int row, int account, int settings, uint32_t error) override
    {
        results.push_back(std::to_string(row) + " " + std::to_string(account) + " " + std::to_string(settings) + " " +
                          std::to_string(error));
    }
    void OnDevInitExResult(int row, int account, uint32_t error) override
    {
        results.push_back("ex " + std::to_string(row) + " " + std::to_string(account) + " " + std::to_string(error));
    }
    void OnPwdSpecifications(const std::vector<tagNET_OUT_PWD_SPECI>& s, int) override { specs = s; }
    void OnDefaultPwdRules() override { defaults = true; }
    void OnLanguages(const std::vector<std::string>& names) override { languages = names; }
    void OnLangResult(int row, bool ok, uint32_t error) override
    {
        langResults.push_back(std::to_string(row) + " " + (ok ? "1" : "0") + " " + std::to_string(error));
    }
};

tagNET_IN_INIT_DEVICE_ACCOUNT Account(const std::string& pwd, const std::string& mail = "")
{
    tagNET_IN_INIT_DEVICE_ACCOUNT a{};
    CopyFixedUtf8(a.szUserName, "admin");
    CopyFixedUtf8(a.szPwd, pwd);
    CopyFixedUtf8(a.szMail, mail);
    return a;
}

class DevInitLogicTest : public FleetListTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FleetListTest::SetUp());
        ASSERT_EQ(list->GetDeviceList().size(), 14u);
        logic = CreateDevInitUILogic(list);
        logic->SetSink(sink);
    }
    // The page's part: collect, choose, read the rules.
    void Choose(int group, std::vector<std::string> macs, bool languageStep = false)
    {
        logic->ResetDialogs();
        for (const auto& mac : macs)
            if (auto d = logic->FindDevice(mac))
                logic->AddUninitDevice(d);
        logic->SetLanguageStep(languageStep);
        logic->SetDeviceGroup(group);
        logic->SetSelection(macs);
        logic->ReadPwdSpecifications();
        loops.RunAll();
    }

    std::shared_ptr<CDevInitUILogic> logic;
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

TEST_F(DevInitLogicTest, UninitialisedCameraIsInitialisedAndTakesTheNewPassword)
{
    EXPECT_FALSE(CanLogin(kCamera, "admin", "Quill0n-pass"));
    Choose(1, {kCameraMac});
    EXPECT_TRUE(sink->defaults); // general devices use the default rules
    ASSERT_EQ(logic->StartDevInit(Account("Quill0n-pass", "fitter@example.com"), 2), 1);
    loops.RunAll();
    EXPECT_EQ(sink->total, 1);
    EXPECT_EQ(sink->rows, std::vector<std::string>{kCamera});
    EXPECT_EQ(sink->results, std::vector<std::string>{"0 1 1 0"});
    Json::Value state = VirtualState(kCameraMac);
    EXPECT_TRUE(state["initialized"].asBool());
    EXPECT_TRUE(state["resetContact"].asBool());
    EXPECT_EQ(state["initSwitches"].asInt(), 0x0202);
    EXPECT_TRUE(CanLogin(kCamera, "admin", "Quill0n-pass"));
    // The device list learnt it.
    EXPECT_FALSE(IsDeviceUninitialized(ListedByIp(*list, kCamera)->searchRecord.initStatus));
    EXPECT_NE(
        std::find(host->list->calls.begin(), host->list->calls.end(), std::string("SetRowInitialized ") + kCamera),
        host->list->calls.end());
    // A second run on the same device is refused by the device itself.
    Choose(1, {kCameraMac});
    logic->StartDevInit(Account("Quill0n-pass"), 0);
    loops.RunAll();
    EXPECT_EQ(sink->results.back(), "0 0 0 " + std::to_string(CORVA_ERR_ALREADY_INITIALIZED));
}

TEST_F(DevInitLogicTest, IndoorMonitorIsInitialisedOnceThenGetsItsLanguageAndRestart)
{
    Choose(2, {kMonitorMac}, true);
    ASSERT_EQ(sink->specs.size(), 1u);
    EXPECT_EQ(sink->specs[0].nMaxPwdLen, 6);
    // One start per door phone: a single result for its row.
    ASSERT_EQ(logic->StartDevInit(Account("135790"), 0), 1);
    loops.RunAll();
    EXPECT_EQ(sink->results, std::vector<std::string>{"ex 0 1 0"});
    ASSERT_FALSE(sink->languages.empty());
    EXPECT_EQ(sink->languages[0], "English");
    EXPECT_TRUE(CanLogin(kMonitor, "admin", "135790"));

    std::string keyword;
    const int index = LookUpDeviceLanguage("French", keyword);
    EXPECT_EQ(index, 7);
    const uint64_t start = DevInitNowMs();
    logic->OnRestartTimer(start); // the timer's first tick takes its stamp
    logic->StartSwitchLang(index, keyword);
    loops.RunAll();
    EXPECT_EQ(sink->langResults, std::vector<std::string>{"0 1 0"});
    EXPECT_EQ(VirtualState(kMonitorMac)["configs"]["Language"].asString(), "French");
    EXPECT_TRUE(VirtualState(kMonitorMac)["configs"]["LanguageTags"]["SetFlag"].asBool());
    ASSERT_TRUE(logic->IsRestartPending());
    // A new step drops the earlier queue as it starts, so no tick restarts it while the step runs.
    logic->StartSwitchLang(index, keyword);
    EXPECT_FALSE(logic->IsRestartPending());
    EXPECT_EQ(0u, logic->RestartQueueSize());
    loops.RunAll();
    ASSERT_TRUE(logic->IsRestartPending());
    EXPECT_EQ(1u, logic->RestartQueueSize());

    const uint64_t queued = DevInitNowMs();
    logic->OnRestartTimer(queued + 4000);
    loops.RunAll();
    EXPECT_EQ(VirtualState(kMonitorMac)["reboots"].asInt(), 0);
    logic->OnRestartTimer(queued + 5000);
    EXPECT_EQ(loops.RunMain(), 0); // the reboot runs on loop 3, not on the interface thread
    loops.RunSdk();
    EXPECT_EQ(VirtualState(kMonitorMac)["reboots"].asInt(), 1);
    EXPECT_FALSE(logic->IsRestartPending());
}

// Every post of a run carries its origin and target in the task trace.
TEST_F(DevInitLogicTest, EachPostCarriesItsTraceTexts)
{
    TaskTraceCapture trace;
    Choose(1, {kCameraMac});
    ASSERT_EQ(logic->StartDevInit(Account("Quill0n-pass"), 0), 1);
    loops.RunAll();
    Choose(2, {kMonitorMac}, true);
    ASSERT_EQ(logic->StartDevInit(Account("135790"), 0), 1);
    loops.RunAll();
    std::string keyword;
    logic->StartSwitchLang(LookUpDeviceLanguage("French", keyword), keyword);
    loops.RunAll();
    const std::pair<const char*, const char*> posts[] = {
        {"&CDevInitUILogic::Task_GetDefaultPswSPecification", "CSearchDevUninitEventImp::OnBtnOK"},
        {"&CInitDevEventImp::Task_GetPwdSpecification_False", "CDevInitUILogic::Task_GetDefaultPswSPecification"},
        {"&CDevInitUILogic::Task_DevInit", "CDevInitUILogic::StartDevInit"},
        {"&CDeviceListUILogic::Task_InitDevice_Success", "CDevInitUILogic::Task_DevInit"},
        {"&CInitDevResultEventImp::Task_DevInit_Ret", "CDevInitUILogic::Task_DevInit"},
        {"&CDevInitUILogic::Task_GetPwdSpecificationUninit", "CSearchDevUninitEventImp::OnBtnOK"},
        {"&CSearchDevUninitEventImp::Task_GetPwdSpecificationUninit_Ret",
         "CDevInitUILogic::Task_GetPwdSpecificationUninit"},
        {"&CDevInitUILogic::Task_VDPDevInit", "CDevInitUILogic::StartDevInitEx"},
        {"&CDeviceListUILogic::Task_InitDevice_Success", "CDevInitUILogic::Task_VDPDevInit"},
        {"&CLanguageDlg::GetLang_Ret", "CLanguageDlg::GetLanguageInfo"},
        {"&CInitDevResultEventImp::Task_DevInitEx_Ret", "CDevInitUILogic::Task_VDPDevInit"},
        {"&CDevInitUILogic::StartSwitchLang", "CInitDevResultEventImp::OnBtnOK"},
        {"&CInitDevResultEventImp::Task_Lang_Ret", "CDevInitUILogic::StartSwitchLang"},
    };
    for (const auto& post : posts)
        EXPECT_TRUE(trace.Has(post.first, post.second)) << post.first << " from " << post.second;
    // The two rule requests are the list dialog's, traced under its source.
    for (const char* request : {"<&CDevInitUILogic::Task_GetDefaultPswSPecification>",
                                "<&CDevInitUILogic::Task_GetPwdSpecificationUninit>"}) {
        bool seen = false;
        for (const std::string& line : trace.Traced())
            if (line.find(request) != std::string::npos && line.find(" called by ") != std::string::npos) {
                seen = true;
                EXPECT_NE(std::string::npos, line.find("at file devinit/searchdevuninit,")) << line;
            }
        EXPECT_TRUE(seen) << request;
    }
    // A door phone's run is started by the second start only.
    EXPECT_FALSE(trace.Has("&CDevInitUILogic::Task_VDPDevInit", "CDevInitUILogic::StartDevInit"));
    EXPECT_FALSE(trace.Has("&CInitDevResultEventImp::Task_DevInit_Ret", "CDevInitUILogic::Task_VDPDevInit"));
}

TEST(DeviceLanguageNames, SpanishNamesMoveOnceAndTheRestStay)
{
    const std::pair<const char*, const char*> cases[] = {{"Spanish", "SpanishEU"},
                                                         {"SpanishEU", "SpanishLatin"},
                                                         {"SpanishLatin", "SpanishLatin"},
                                                         {"spanish", "spanish"},
                                                         {"German", "German"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, RenameDeviceLanguage(c.first)) << c.first;
}

TEST_F(DevInitLogicTest, LanguagesOutsideTheTableTravelAsJsonValues)
{
    Choose(2, {kMonitorMac});
    logic->StartDevInit(Account("246801"), 0);
    loops.RunAll();
    uint32_t error = 0;
    for (const char* name : {"SpanishLatin", "Fr\"e\\nch"}) {
        std::string keyword;
        ASSERT_EQ(LookUpDeviceLanguage(name, keyword), 0);
        EXPECT_TRUE(CDevInitUILogic::SetDeviceLanguage(kMonitor, 37777, "admin", "246801", 0, keyword, error)) << name;
    }
    // The last name arrives as it was, quotes and all; SpanishLatin went as SpanishEU before it.
    EXPECT_EQ(VirtualState(kMonitorMac)["configs"]["Language"].asString(), "Fr\"e\\nch");
    EXPECT_FALSE(CDevInitUILogic::SetDeviceLanguage(kMonitor, 37777, "admin", "wrong", 3, "Italian", error));
    EXPECT_EQ(error, CORVA_ERR_PASSWORD);
}

TEST_F(DevInitLogicTest, MismatchedGoneAndOfflineDevicesGetTheirOwnResults)
{
    // Two cameras, made uninitialised for the run: the second's reset way differs in bit 1.
    CorvaLoadFleetText(R"({"devices":[
      {"mac":"02:51:4c:00:01:03","ip":"192.168.1.108","deviceType":"IPC","initialized":false},
      {"mac":"02:51:4c:00:01:01","ip":"192.168.1.101","deviceType":"IPC","initialized":false,"pwdResetWay":16},
      {"mac":"02:51:4c:00:01:02","ip":"192.168.1.102","deviceType":"IPC","initialized":false,"faults":{"offline":true}}
    ]})");
    ListedByIp(*list, "192.168.1.101")->searchRecord.pwdResetWay = 16; // bit 1 clear, unlike the first (18)
    Choose(1, {kCameraMac, "02:51:4c:00:01:01", "02:51:4c:00:01:02", "02:51:4c:00:09:99"});
    ASSERT_EQ(logic->StartDevInit(Account("Quill0n-pass"), 0), 2);
    loops.RunAll();
    EXPECT_EQ(sink->total, 3); // the MAC no longer listed is dropped, not mistaken for the first device
    EXPECT_EQ(sink->rows, (std::vector<std::string>{kCamera, "192.168.1.101", "192.168.1.102"}));
    EXPECT_EQ(sink->results,
              (std::vector<std::string>{"1 0 0 103", "0 1 1 0", "2 0 0 " + std::to_string(CORVA_ERR_TIMEOUT)}));
}

TEST_F(DevInitLogicTest, DoorPhoneRulesDecideWhichDevicesMayShareTheRun)
{
    CorvaLoadFleetText(R"({"devices":[
      {"mac":"02:51:4c:00:02:0b","ip":"192.168.2.141","deviceType":"ZDH","initialized":false},
      {"mac":"02:51:4c:00:02:0a","ip":"192.168.2.140","deviceType":"ZDH","initialized":false,
       "pwdReset":{"minLength":8,"maxLength":16,"charKinds":"Upper Lower Number"}},
      {"mac":"02:51:4c:00:02:09","ip":"192.168.2.131","deviceType":"ZDO","initialized":false,"faults":{"offline":true}},
      {"mac":"02:51:4c:00:02:08","ip":"192.168.2.130","deviceType":"ZDO","initialized":false,"pwdResetWay":16}
    ]})");
    // The door station's reset way is not the monitor's (18): with a reserved
    // contact given, a later reset would fail on one of them.
    ListedByIp(*list, "192.168.2.130")->searchRecord.pwdResetWay = 16;
    Choose(2, {kMonitorMac, "02:51:4c:00:02:0a", "02:51:4c:00:02:09", "02:51:4c:00:02:08"});
    ASSERT_EQ(sink->specs.size(), 4u);
    EXPECT_EQ(sink->specs[2].nMaxPwdLen, 0); // read failed: no rules
    EXPECT_EQ(sink->specs[3].nMaxPwdLen, sink->specs[0].nMaxPwdLen); // same rules as the monitor
    ASSERT_EQ(logic->StartDevInit(Account("135790", "fitter@example.com"), 0), 1);
    loops.RunAll();
    EXPECT_EQ(sink->results, (std::vector<std::string>{"1 0 0 104", "2 0 0 105", "3 0 0 103", "0 1 1 0"}));
    EXPECT_FALSE(VirtualState("02:51:4c:00:02:0a")["initialized"].asBool());
    EXPECT_FALSE(VirtualState("02:51:4c:00:02:08")["initialized"].asBool());
}

TEST_F(DevInitLogicTest, OnlyAnInitialisationTheDeviceTookMarksItInitialised)
{
    // One uninitialised device of each kind; the list learns of the last three as uninitialised here.
    ASSERT_EQ(1, CorvaLoadFleetText(R"({"devices":[
      {"mac":"02:51:4c:00:01:03","ip":"192.168.1.108","deviceType":"IPC","initialized":false},
      {"mac":"02:51:4c:00:02:0b","ip":"192.168.2.141","deviceType":"ZDH","initialized":false},
      {"mac":"02:51:4c:00:02:0c","ip":"192.168.2.150","deviceType":"ACS","initialized":false},
      {"mac":"02:51:4c:00:02:0d","ip":"192.168.2.160","deviceType":"ZAL","initialized":false},
      {"mac":"02:51:4c:00:02:0e","ip":"192.168.2.170","deviceType":"PLIM","initialized":false}
    ]})"));
    struct Kind
    {
        int group;
        const char* mac;
        const char* ip;
        const char* password; // one the device's rules allow
    } const kinds[] = {
        {1, kCameraMac, kCamera, "Quill0n-pass"},
        {2, kMonitorMac, kMonitor, "135790"},
        {3, "02:51:4c:00:02:0c", "192.168.2.150", "1357"},
        {4, "02:51:4c:00:02:0d", "192.168.2.160", "Quill0n-pass"},
        {5, "02:51:4c:00:02:0e", "192.168.2.170", "Quill0n-pass"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.ip);
        DeviceInfoPtr device = ListedByIp(*list, k.ip);
        ASSERT_TRUE(device);
        device->searchRecord.initStatus = 1;
        auto marked = [&]() {
            return std::count(host->list->calls.begin(), host->list->calls.end(),
                              std::string("SetRowInitialized ") + k.ip);
        };
        // A password the device refuses: its row fails and the list still has it uninitialised.
        sink->results.clear();
        Choose(k.group, {k.mac});
        ASSERT_EQ(logic->StartDevInit(Account("1"), 0), 1);
        loops.RunAll();
        ASSERT_EQ(sink->results.size(), 1u);
        EXPECT_EQ(sink->results[0].substr(0, 4), "0 0 ");
        EXPECT_TRUE(IsDeviceUninitialized(device->searchRecord.initStatus));
        EXPECT_EQ(marked(), 0);
        // One it takes: the row succeeds and the list learns it.
        sink->results.clear();
        Choose(k.group, {k.mac});
        ASSERT_EQ(logic->StartDevInit(Account(k.password), 0), 1);
        loops.RunAll();
        ASSERT_EQ(sink->results.size(), 1u);
        EXPECT_EQ(sink->results[0].substr(0, 4), "0 1 ");
        EXPECT_FALSE(IsDeviceUninitialized(device->searchRecord.initStatus));
        EXPECT_EQ(marked(), 1);
    }
}

TEST_F(DevInitLogicTest, CollectingOnlyWhileOpenAndEmptyRunsPostNothing)
{
    logic->AddUninitDevice(ListedByIp(*list, kCamera));
    EXPECT_TRUE(logic->GetCollectedMacs().empty());
    logic->ResetDialogs();
    logic->AddUninitDevice(ListedByIp(*list, kCamera));
    EXPECT_EQ(logic->GetCollectedMacs(), std::vector<std::string>{kCameraMac});
    logic->SetSelection({"02:51:4c:00:09:99"});
    EXPECT_EQ(logic->StartDevInit(Account("Quill0n-pass"), 0), 0);
    EXPECT_EQ(sink->total, 0);
    EXPECT_EQ(loops.RunSdk(), 0);
}

} // namespace

namespace {
// The second start, as the cloud step makes it for a group other than 1:
// every device needs its password rules, and a device that is no door phone
// gets the general task (its account and its settings).
TEST_F(DevInitLogicTest, TheSecondStartNeedsRulesAndGivesOtherGroupsTheGeneralTask)
{
    Choose(3, {kCameraMac});
    ASSERT_FALSE(logic->PwdSpecifications().empty());
    logic->PwdSpecifications()[0].nMaxPwdLen = 0;
    EXPECT_EQ(logic->StartDevInitEx(Account("Quill0n-pass"), 0), 0);
    loops.RunAll();
    EXPECT_EQ(sink->results, std::vector<std::string>{"0 0 0 " + std::to_string(kDevInitNoPwdRules)});
    EXPECT_FALSE(VirtualState(kCameraMac)["initialized"].asBool());

    sink->results.clear();
    Choose(3, {kCameraMac});
    ASSERT_EQ(logic->StartDevInitEx(Account("Quill0n-pass"), 0), 1);
    loops.RunAll();
    EXPECT_EQ(sink->results, std::vector<std::string>{"0 1 1 0"});
    const Json::Value state = VirtualState(kCameraMac);
    EXPECT_TRUE(state["initialized"].asBool());
    EXPECT_EQ(state["initSwitches"].asInt(), 0x0202);
}
} // namespace
