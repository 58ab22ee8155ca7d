// The project configuration page's logic: its search on every local address
// over a fleet on two segments, the per-device sequence (multicast address
// change, login retries, writers, restart) with one result for each device
// and each kind of failure, the statuses the page derives, and the stop at
// exit.
#include "ProjectConfigFixture.h"
#include "VdpProjectFixture.h"

#include "devicestore/SearchAccount.h"
#include "support/LoopTestSupport.h"
#include "vdpproject/ProjectConfigUILogic.h"

#include <chrono>
#include <thread>

using namespace vdptest;
using namespace projtest;

namespace {

struct Page : IProjectConfigPage {
    CProjectConfigUILogic ui;
    struct Result {
        int32_t item;
        uint32_t error;
        PROJECTT_CONFIG_RESULT result;
    };
    std::map<std::string, Result> results;
    int reports = 0, stopped = 0, inserted = 0;
    bool IsValidSearchHit(DeviceInfoPtr hit) override { return CProjectConfigUILogic::IsValidSearchHit(*hit); }
    bool IsRepeatedSearchHit(DeviceInfoPtr hit) override { return ui.IsRepeatedSearchHit(*hit); }
    void ClearSearchHits() override { ui.ClearSearchHits(); }
    void Task_InsertDevice(DeviceInfoPtr hit) override
    {
        ++inserted;
        ui.AddSearchedDevice(hit);
    }
    void Task_PROJECT_CONFIG_Ret(std::string serial, int32_t item, int, uint32_t error,
                                 PROJECTT_CONFIG_RESULT result) override
    {
        ++reports;
        results[serial] = {item, error, result};
        ui.ApplyResult(serial, error, result);
    }
    void Task_StopSearch_Ret() override { ++stopped; }
};

DeviceInfoPtr Hit(const char* mac, const char* ip, const char* type, const char* model, int32_t version = 4)
{
    DeviceInfoPtr d = MakeDeviceInfo();
    d->searchRecord.ipVersion = version;
    CopyFixedUtf8(d->searchRecord.mac, mac);
    CopyFixedUtf8(d->searchRecord.ip, ip);
    CopyFixedUtf8(d->searchRecord.deviceType, type);
    CopyFixedUtf8(d->searchRecord.detailType, model);
    return d;
}

class ProjectConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NetCleanup();
        ASSERT_EQ(CorvaLoadFleetText(TwoSegmentFleet(VDP_PROJECT_FLEET).c_str()), 1);
        ASSERT_TRUE(LoadDevTypeConfigFrom(DEVTYPE_XML));
        SetLocalAddressSource([]() { return std::vector<std::string>{"127.0.0.1", kLocalA, kLocalB}; });
        page = std::make_shared<Page>();
        logic = std::make_shared<CProjectConfigLogic>(std::weak_ptr<IProjectConfigPage>(page));
        logic->SetWaitMs(2000);
        logic->SetLanguage(0);
        logic->SetSleeper([this](int ms) { slept.push_back(ms); });
        CorvaClearCallLog();
    }
    void TearDown() override
    {
        logic->StopSearch();
        SetLocalAddressSource(nullptr);
        NetCleanup();
    }

    // Runs the search until that many devices were handed over (or 3 s).
    void SearchFor(int devices)
    {
        logic->StartSearch();
        loops.RunSdk();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (page->inserted < devices && std::chrono::steady_clock::now() < end) {
            loops.RunMain();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        logic->StopSearch();
        loops.RunMain();
    }

    // A project row of the plan, as the workbook would give it.
    std::shared_ptr<PROJECT_DEVICE_INFO_EX> Row(const PlannedDevice& p)
    {
        auto r = std::make_shared<PROJECT_DEVICE_INFO_EX>(ProjectDevice(
            std::string(p.kind) == "fence" ? 0 : std::string(p.kind) == "unit" ? 1 : 2, p.building, p.unit,
            p.number, std::string(p.kind) == "monitor" ? p.second : ""));
        CopyFixedUtf8(r->szSN, p.serial);
        CopyFixedUtf8(r->szIP, p.newIp);
        CopyFixedUtf8(r->szNetMask, "255.255.0.0");
        CopyFixedUtf8(r->szGateway, "127.44.0.254");
        CopyFixedUtf8(r->szUserName, "admin");
        CopyFixedUtf8(r->szPassword, p.password);
        CopyFixedUtf8(r->szSipSvrIP, "127.44.0.2");
        r->nSipSvrPort = 5060;
        r->nPort = p.port;
        // Building 1's unit station serves SIP for these rows.
        r->bSipServer = std::string(p.serial) == "ZDO-UNIT1" ? 1 : 0;
        r->nTreeNode = 7;
        return r;
    }
    // The search record of a fleet device, through the segment it sits on.
    std::shared_ptr<DEVICE_NET_INFO_EX> Net(const PlannedDevice& p)
    {
        const std::string ip = p.oldIp;
        auto n = std::make_shared<DEVICE_NET_INFO_EX>();
        std::memset(n.get(), 0, sizeof *n);
        n->ipVersion = 4;
        CopyFixedUtf8(n->ip, ip);
        n->port = 37777;
        CopyFixedUtf8(n->mac, MacOf(ip));
        CopyFixedUtf8(n->deviceType, std::string(p.kind) == "monitor" ? "ZDH" : "ZDO");
        CopyFixedUtf8(n->serialNumber, p.serial);
        return n;
    }
    std::string LocalOf(const std::string& ip) { return ip.rfind("127.43.2.", 0) == 0 ? kLocalB : kLocalA; }
    void Configure(const char* serial, const std::function<void(PROJECT_DEVICE_INFO_EX&)>& change = nullptr)
    {
        const PlannedDevice& p = *Planned(serial);
        auto row = Row(p);
        if (change)
            change(*row);
        logic->Task_ConfigDevEx(row, Net(p), LocalOf(p.oldIp), row->nPort);
        loops.RunMain();
    }
    PROJECTT_CONFIG_RESULT ResultOf(const char* serial) { return page->results.at(serial).result; }

    TestLoops loops;
    std::shared_ptr<Page> page;
    std::shared_ptr<CProjectConfigLogic> logic;
    std::vector<int> slept;
};

} // namespace

TEST_F(ProjectConfigTest, SearchCoversEveryLocalAddressOnceAndStopsForGood)
{
    SearchFor(16);
    // Both segments answered; each device once, with the address it was found through.
    ASSERT_EQ(page->ui.SearchedDevices().size(), 16u);
    std::map<std::string, std::string> through;
    for (const DeviceInfoPtr& d : page->ui.SearchedDevices())
        through[FixedText(d->searchRecord.serialNumber)] = FixedText(d->searchRecord.localAddress);
    EXPECT_EQ(through.size(), 16u);
    EXPECT_EQ(through["ZDO-FENCE"], kLocalA);
    EXPECT_EQ(through["ZDH-B2-06"], kLocalB);
    // The loop-back address is not searched.
    EXPECT_EQ(CallsOf("NetStartSearch"), 2);
    EXPECT_EQ(CallsOf("NetStopSearch"), 2);
    // Nothing arrives after the stop.
    const int before = page->inserted;
    CorvaSetDeviceOnline(MacOf(kFence).c_str(), 0);
    CorvaSetDeviceOnline(MacOf(kFence).c_str(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(loops.RunMain(), 0);
    EXPECT_EQ(page->inserted, before);

    // A stop that comes before loop 3 starts the search cancels it.
    logic->StartSearch();
    logic->StopSearch();
    loops.RunSdk();
    EXPECT_EQ(CallsOf("NetStartSearch"), 2);

    // At exit with no search open the stop is reported at once, once, and a
    // queued start no longer starts...
    logic->StartSearch();
    logic->Stop();
    EXPECT_EQ(page->stopped, 1);
    loops.RunAll();
    EXPECT_EQ(page->stopped, 1);
    EXPECT_EQ(CallsOf("NetStartSearch"), 2);
    // ...with one open, once loop 3 has stopped it.
    logic->StartSearch();
    loops.RunSdk();
    ASSERT_EQ(CallsOf("NetStartSearch"), 4);
    logic->Stop();
    EXPECT_EQ(page->stopped, 1);
    loops.RunAll();
    EXPECT_EQ(page->stopped, 2);
    EXPECT_EQ(CallsOf("NetStopSearch"), 4);
}

TEST_F(ProjectConfigTest, SearchHitsAreCheckedAndCountedOncePerMacAndVersion)
{
    struct Case {
        DeviceInfoPtr hit;
        bool valid;
    } cases[] = {
        {Hit("02:51:4c:43:00:01", "127.43.0.1", "ZDO", "ZDO-F10"), true},
        {Hit("", "127.43.0.1", "ZDO", "ZDO-F10"), false},
        {Hit("02:51:4c:43:00:01", "0.0.0.0", "ZDO", "ZDO-F10"), false},
        {Hit("02:51:4c:43:00:01", "127.43.0.1", "", "ZDO-F10"), false},
        {Hit("02:51:4c:43:00:01", "127.43.0.1", "ZDO", ""), false},
        {Hit("not-a-mac", "127.43.0.1", "ZDO", "ZDO-F10"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CProjectConfigUILogic::IsValidSearchHit(*c.hit), c.valid) << c.hit->searchRecord.mac;

    CProjectConfigUILogic ui;
    EXPECT_FALSE(ui.IsRepeatedSearchHit(*Hit("02:51:4C:43:00:01", "127.43.0.1", "ZDO", "m")));
    EXPECT_TRUE(ui.IsRepeatedSearchHit(*Hit("02:51:4c:43:00:01", "127.43.9.9", "ZDO", "m")));
    EXPECT_FALSE(ui.IsRepeatedSearchHit(*Hit("02:51:4c:43:00:01", "::1", "ZDO", "m", 6)));
    ui.ClearSearchHits();
    EXPECT_FALSE(ui.IsRepeatedSearchHit(*Hit("02:51:4c:43:00:01", "127.43.0.1", "ZDO", "m")));
}

TEST_F(ProjectConfigTest, StatusesFollowTheResultAndTheLibraryError)
{
    struct Case {
        PROJECTT_CONFIG_RESULT result;
        uint32_t error;
        int32_t status;
    } cases[] = {
        {PROJECT_CONFIG_IP_FAILED, 0x80000002u, 2},       {PROJECT_CONFIG_IP_FAILED, 0x80000064u, 3},
        {PROJECT_CONFIG_IP_FAILED, 0x80000097u, 3},       {PROJECT_CONFIG_IP_FAILED, 0x80000001u, 1},
        {PROJECT_CONFIG_LOGIN_FAILED, 0x80000002u, 6},    {PROJECT_CONFIG_LOGIN_FAILED, 0x80000097u, 7},
        {PROJECT_CONFIG_LOGIN_FAILED, 0x80000093u, 7},    {PROJECT_CONFIG_LOGIN_FAILED, 0x80000003u, 5},
        {PROJECT_CONFIG_RELATION_FAILED, 0x80000002u, 14}, {PROJECT_CONFIG_SIP_SERVER_FAILED, 0, 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CProjectConfigUILogic::RefineResult(c.result, c.error), c.status) << c.result << " " << c.error;
}

TEST_F(ProjectConfigTest, EachDeviceIsMovedLoggedInConfiguredAndRestarted)
{
    Configure("ZDH-B2-01");
    ASSERT_EQ(ResultOf("ZDH-B2-01"), PROJECT_CONFIG_SUCCESS);
    EXPECT_EQ(page->results["ZDH-B2-01"].item, 7);
    Json::Value monitor = State("127.43.2.10"); // the fleet's address names the device
    EXPECT_EQ(monitor["ip"].asString(), "127.44.2.10");
    EXPECT_EQ(monitor["reboots"].asInt(), 1);
    EXPECT_EQ(slept, std::vector<int>{2000});
    // The multicast carried no trace of the account.
    for (int32_t i = 0; i < CorvaGetCallLogCount(); ++i) {
        CorvaCallLogEntry e{};
        CorvaGetCallLogEntry(i, &e);
        EXPECT_EQ(std::string(e.name).find("246810"), std::string::npos) << e.entry;
    }

    // The SIP server station: its building numbers and its server role.
    Configure("ZDO-UNIT1");
    ASSERT_EQ(ResultOf("ZDO-UNIT1"), PROJECT_CONFIG_SUCCESS);
    EXPECT_EQ(State(kUnit1)["reboots"].asInt(), 1);
    CorvaSetDeviceOnline(MacOf(kUnit1).c_str(), 1); // back from its restart
    const int32_t login = Login("127.44.0.2", kStationPassword);
    ASSERT_NE(login, 0);
    EXPECT_EQ(RecordInt(Record(login, 2301, 0, 272), 68), 1);
    NetLogout(login);
    EXPECT_EQ(Config(kUnit1, "Building")["BuildingNumber"].asString(), "1");
}

TEST_F(ProjectConfigTest, EveryFailureEndsWithItsOwnResultAndNoFurtherTraffic)
{
    // Wrong kind: reported before any device call.
    Configure("ZDH-B1-01", [](PROJECT_DEVICE_INFO_EX& r) { r.nDevType = 1; });
    EXPECT_EQ(ResultOf("ZDH-B1-01"), PROJECT_CONFIG_TYPE_FAILED);
    Configure("ZDH-B1-02", [](PROJECT_DEVICE_INFO_EX& r) { r.nDevType = 6; });
    EXPECT_EQ(ResultOf("ZDH-B1-02"), PROJECT_CONFIG_TYPE_FAILED);
    EXPECT_EQ(CorvaGetCallLogCount(), 0);

    // The device refuses the account of the multicast: nothing else is sent.
    Configure("ZDO-UNIT2");
    EXPECT_EQ(ResultOf("ZDO-UNIT2"), PROJECT_CONFIG_IP_FAILED);
    EXPECT_EQ(page->results["ZDO-UNIT2"].error, CORVA_ERR_PASSWORD);
    EXPECT_EQ(CallsOf("NetLoginHighSecurity"), 0);
    EXPECT_EQ(State("127.43.0.3")["ip"].asString(), "127.43.0.3");

    // Off line before the change: the multicast times out.
    CorvaSetDeviceOnline(MacOf("127.43.2.11").c_str(), 0);
    Configure("ZDH-B2-02");
    EXPECT_EQ(ResultOf("ZDH-B2-02"), PROJECT_CONFIG_IP_FAILED);
    EXPECT_EQ(page->results["ZDH-B2-02"].error, CORVA_ERR_TIMEOUT);

    // Off line right after it: the login fails.
    logic->SetSleeper([](int) { CorvaSetDeviceOnline(MacOf("127.43.2.12").c_str(), 0); });
    Configure("ZDH-B2-03");
    EXPECT_EQ(ResultOf("ZDH-B2-03"), PROJECT_CONFIG_LOGIN_FAILED);
    EXPECT_EQ(CProjectConfigUILogic::RefineResult(ResultOf("ZDH-B2-03"), page->results["ZDH-B2-03"].error), 6);
    EXPECT_EQ(State("127.43.2.12")["reboots"].asInt(), 0);
    EXPECT_EQ(page->reports, 5);
}

TEST_F(ProjectConfigTest, LoginRetriesAlternateThePortsOnlyAfterARetryableError)
{
    // Error 3 first: the 2nd attempt takes the row's port (refused here),
    // the 3rd the device's own port again.
    CorvaFailNextLogins(MacOf("127.43.1.10").c_str(), 1, 3);
    Configure("ZDH-B1-01", [](PROJECT_DEVICE_INFO_EX& r) { r.nPort = 1234; });
    EXPECT_EQ(ResultOf("ZDH-B1-01"), PROJECT_CONFIG_SUCCESS);
    EXPECT_EQ(CallsOf("NetLoginHighSecurity"), 3);

    // Error 1 first: no second attempt.
    CorvaClearCallLog();
    CorvaFailNextLogins(MacOf("127.43.1.11").c_str(), 1, 1);
    Configure("ZDH-B1-02");
    EXPECT_EQ(ResultOf("ZDH-B1-02"), PROJECT_CONFIG_LOGIN_FAILED);
    EXPECT_EQ(CallsOf("NetLoginHighSecurity"), 1);
}

TEST_F(ProjectConfigTest, PairingTakesTheTickedDevicesBySerialNumber)
{
    sectest::TempDir dir;
    CProjectConfigUILogic& ui = page->ui;
    int32_t row = 0, column = 0;
    ASSERT_EQ(ui.Import(MakeProjectWorkbook(dir, "plan.xlsx"), "plan", 0, row, column), CProjectConfigUILogic::IMPORT_DONE)
        << row << "," << column;
    ASSERT_EQ(ui.Devices().size(), Plan().size());
    // Importing the workbook again replaces its devices: one taken out of it
    // is no longer listed, nor can it be ticked.
    ASSERT_EQ(ui.Import(MakeProjectWorkbook(dir, "plan.xlsx", "ZDH-B2-02"), "plan", 0, row, column),
              CProjectConfigUILogic::IMPORT_DONE);
    ASSERT_EQ(ui.Devices().size(), Plan().size() - 1);
    for (const PROJECT_DEVICE_INFO_EX& d : ui.Devices())
        EXPECT_STRNE(d.szSN, "ZDH-B2-02");
    ui.BeginRun();
    EXPECT_FALSE(ui.Tick("127.44.2.11", "ZDH-B2-02"));
    ASSERT_EQ(ui.Import(MakeProjectWorkbook(dir, "plan.xlsx"), "plan", 0, row, column), CProjectConfigUILogic::IMPORT_DONE);
    ASSERT_EQ(ui.Devices().size(), Plan().size());
    EXPECT_EQ(ui.Filter("127.44.2.").size(), 3u);
    EXPECT_EQ(ui.Filter("").size(), Plan().size());
    EXPECT_TRUE(ui.Filter("nothing").empty());

    for (size_t i = 0; i < ui.Devices().size(); ++i)
        ui.Devices()[i].nTreeNode = static_cast<int32_t>(i + 1);
    ui.BeginRun();
    EXPECT_TRUE(ui.Tick("127.44.2.10", "ZDH-B2-01"));
    EXPECT_TRUE(ui.Tick("127.44.9.9", "ZDH-GHOST"));
    EXPECT_FALSE(ui.Tick("127.44.2.10", "ZDH-B2-02"));
    SearchFor(16);
    std::vector<int32_t> offline;
    std::vector<ProjectConfigJob> jobs = ui.PairSearched(offline);
    // The device answered at its old address and is paired all the same.
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_STREQ(jobs[0].row->szSN, "ZDH-B2-01");
    EXPECT_STREQ(jobs[0].net->ip, "127.43.2.10");
    EXPECT_EQ(jobs[0].localAddress, kLocalB);
    EXPECT_EQ(ui.Pending(), 1);
    // The ticked device nobody answered for is off line at once.
    ASSERT_EQ(offline.size(), 1u);
    const PROJECT_DEVICE_INFO_EX* ghost = ui.FinishedDevice(offline[0]);
    ASSERT_NE(ghost, nullptr);
    EXPECT_STREQ(ghost->szSN, "ZDH-GHOST");
    EXPECT_EQ(ghost->nConfigResult, PROJECT_CONFIG_OFFLINE);

    // The monitor's door stations come with the job: building 2's unit
    // station and the project's fence station, at their planned addresses.
    EXPECT_TRUE(jobs[0].row->lstRoomZDO.empty());
    jobs[0].FillRelations();
    logic->Task_ConfigDevEx(jobs[0].row, jobs[0].net, jobs[0].localAddress, jobs[0].port);
    loops.RunMain();
    EXPECT_EQ(ui.Pending(), 0);
    EXPECT_EQ(ui.FinishedDevice(jobs[0].row->nTreeNode)->nConfigResult, PROJECT_CONFIG_SUCCESS);
    std::vector<std::string> stations;
    const Json::Value list = Config("127.43.2.10", "ZDOInfo");
    for (const std::string& name : list.getMemberNames())
        if (list[name]["Enable"].asBool())
            stations.push_back(list[name]["Address"].asString());
    std::sort(stations.begin(), stations.end());
    EXPECT_EQ(stations, (std::vector<std::string>{"127.44.0.1", "127.44.0.3"}));
}
