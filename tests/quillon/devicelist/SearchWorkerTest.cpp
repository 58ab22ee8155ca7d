// The search worker against fleets of virtual devices: broadcast searches on
// several local addresses, range searches in chunks, duplicate answers, kept
// hand-added devices and the range checks.
#include "corvalink/CorvaControl.h"
#include "devicelist/SearchDevLogic.h"
#include "devicestore/SearchAccount.h"
#include "support/DeviceListTestSupport.h"
#include <chrono>
#include <set>
#include <sstream>
#include <thread>

namespace {

std::string AddressOf(uint32_t n)
{
    return std::to_string(n >> 24) + "." + std::to_string((n >> 16) & 255) + "." + std::to_string((n >> 8) & 255) +
           "." + std::to_string(n & 255);
}

uint32_t Parse(const std::string& ip)
{
    unsigned a, b, c, d;
    std::sscanf(ip.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d);
    return a << 24 | b << 16 | c << 8 | d;
}

struct FleetDevice
{
    std::string ip;
    std::string extra; // further JSON members, each followed by a comma
};

// A fleet whose devices take the account admin / Admin123456.
std::string FleetText(const std::vector<FleetDevice>& devices)
{
    std::ostringstream out;
    out << "{\"devices\":[";
    for (size_t i = 0; i < devices.size(); ++i) {
        char mac[18];
        std::snprintf(mac, sizeof(mac), "02:51:4c:%02x:%02x:%02x", unsigned(i >> 16) & 255, unsigned(i >> 8) & 255,
                      unsigned(i) & 255);
        out << (i ? "," : "") << "{" << devices[i].extra << "\"mac\":\"" << mac << "\",\"ip\":\"" << devices[i].ip
            << "\",\"deviceType\":\"IPC\",\"model\":\"IPC-A240\",\"version\":\"2.800.1\","
            << "\"buildDate\":\"2024-03-05\",\"accounts\":[{\"user\":\"admin\",\"password\":\"Admin123456\"}]}";
    }
    out << "]}";
    return out.str();
}

std::vector<FleetDevice> Consecutive(const std::string& first, int count)
{
    std::vector<FleetDevice> devices;
    for (int i = 0; i < count; ++i)
        devices.push_back({AddressOf(Parse(first) + i), ""});
    return devices;
}

class SearchWorkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetSearchAccount(u"admin", u"Admin123456");
        SetLocalAddressSource([] { return std::vector<std::string>{"10.1.0.200", "10.1.1.200"}; });
        list = CreateDeviceListUILogic(host);
        host->Follow(*list);
    }
    void TearDown() override
    {
        list->StopSearch(false);
        loops.RunAll();
        SetLocalAddressSource(nullptr);
        CorvaResetFleet();
    }
    void LoadFleet(const std::vector<FleetDevice>& devices)
    {
        ASSERT_EQ(CorvaLoadFleetText(FleetText(devices).c_str()), 1);
    }
    // Runs a whole search; the broadcast searches stay open.
    void Search(int type, int count, const std::string& first)
    {
        ASSERT_TRUE(list->StartSearch(type, count, first));
        loops.RunAll();
        ASSERT_FALSE(list->IsSearching());
    }
    // Broadcast answers arrive on the library's threads: pump loop 1 until the
    // list holds n devices (or give up after a few seconds).
    void WaitForDevices(size_t n)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (list->GetDeviceList().size() < n && std::chrono::steady_clock::now() < deadline) {
            if (loops.RunMain() == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The search worker the list was made with.
    CSearchDevLogic& Worker() const { return dynamic_cast<CSearchDevLogic&>(*list->GetSearchLogic()); }
    std::set<std::string> ListedAddresses() const
    {
        std::set<std::string> ips;
        for (const auto& d : list->GetDeviceList())
            ips.insert(FixedText(d->searchRecord.ip));
        return ips;
    }

    TestLoops loops;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<CDeviceListUILogic> list;
};

TEST(SearchRangeTest, ChunksAndClamping)
{
    EXPECT_EQ(SplitRangeIntoChunks(255), std::vector<int>{255});
    EXPECT_EQ(SplitRangeIntoChunks(256), (std::vector<int>{255, 1}));
    EXPECT_EQ(SplitRangeIntoChunks(1000), (std::vector<int>{255, 255, 255, 235}));
    EXPECT_TRUE(SplitRangeIntoChunks(0).empty());
    EXPECT_TRUE(SplitRangeIntoChunks(-3).empty());

    struct Case
    {
        const char* first;
        int count;
        bool ok;
        int clamped;
    };
    const Case cases[] = {
        {"10.0.0.1", 300, true, 300},         {"10.0.0.1", 5000, true, 1000},
        {"255.255.255.250", 10, true, 6},     {"255.255.255.255", 1, true, 1},
        {"10.0.0", 5, false, 0},              {"10.0.0.256", 5, false, 0},
        {"10.0.0.1; rm", 5, false, 0},        {"10.0.0.1", 0, false, 0},
        {"10.0.0.1", -7, false, 0},           {"", 5, false, 0},
    };
    for (const Case& c : cases) {
        uint32_t first = 0;
        int clamped = -1;
        EXPECT_EQ(ClampSearchRange(c.first, c.count, first, clamped), c.ok) << c.first << " " << c.count;
        EXPECT_EQ(clamped, c.clamped) << c.first << " " << c.count;
    }
}

TEST_F(SearchWorkerTest, ThousandDevicesWithDuplicateAnswersAreListedOnce)
{
    LoadFleet(Consecutive("10.1.0.1", 1000));
    // Broadcast on two local addresses (every device answers twice) and the
    // range over the same devices (a third answer each).
    Search(3, 1000, "10.1.0.1");
    WaitForDevices(1000);
    list->StopSearch(false);
    loops.RunAll();
    ASSERT_EQ(list->GetDeviceList().size(), 1000u);
    EXPECT_EQ(ListedAddresses().size(), 1000u);
    EXPECT_EQ(list->GetFoundCount(), 1000);
    EXPECT_EQ(host->toolBar->badge, 1000);
    EXPECT_EQ(host->list->rows.size(), 1000u);
    EXPECT_EQ(host->stoppedModules, std::vector<int>{0});

    // A second search lists the same devices again, once each.
    Search(1, 0, "");
    WaitForDevices(1000);
    list->StopSearch(false);
    loops.RunAll();
    EXPECT_EQ(list->GetDeviceList().size(), 1000u);
    EXPECT_EQ(ListedAddresses().size(), 1000u);
    EXPECT_EQ(list->GetSearchSequence(), 2);
    EXPECT_EQ(Worker().GetSearchSequence(), 2);
}

TEST(SearchAddressTest, LoopbackOnlyWhenTheMachineHasNoOtherAddress)
{
    const struct
    {
        std::vector<std::string> all, expected;
    } cases[] = {
        {{"127.0.0.1", "192.0.2.2", "0.0.0.0", "10.1.1.200"}, {"192.0.2.2", "10.1.1.200"}},
        {{"127.0.0.1"}, {"127.0.0.1"}},
        {{"0.0.0.0", "127.0.0.1", "127.0.1.1"}, {"127.0.0.1", "127.0.1.1"}},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SearchAddressesOf(c.all), c.expected) << ::testing::PrintToString(c.all);
}

// A machine without a network (a container, a laptop off line) still finds a
// fleet that lives on loopback addresses.
TEST_F(SearchWorkerTest, LoopbackFleetIsFoundOnAMachineWithOnlyLoopback)
{
    SetLocalAddressSource([] { return SearchAddressesOf({"127.0.0.1"}); });
    LoadFleet(Consecutive("127.20.0.1", 300));
    Search(1, 0, "");
    WaitForDevices(300);
    list->StopSearch(false);
    loops.RunAll();
    EXPECT_EQ(ListedAddresses().size(), 300u);
    EXPECT_EQ(host->list->rows.size(), 300u);
}

TEST_F(SearchWorkerTest, RangeChunksFollowOneAnother)
{
    // 300 addresses from 10.0.1.200: the first chunk ends at 10.0.2.198, the
    // second starts at 10.0.2.199 and the range ends at 10.0.2.243.
    LoadFleet({{"10.0.1.200", ""}, {"10.0.2.198", ""}, {"10.0.2.199", ""}, {"10.0.2.243", ""}, {"10.0.2.244", ""}});
    Search(2, 300, "10.0.1.200");
    EXPECT_EQ(ListedAddresses(), (std::set<std::string>{"10.0.1.200", "10.0.2.198", "10.0.2.199", "10.0.2.243"}));
    EXPECT_FALSE(list->IsBroadcastLive());
    for (const auto& d : list->GetDeviceList()) {
        EXPECT_EQ(d->foundBy, 0);
        EXPECT_EQ(FixedText(d->searchRecord.detailType), "IPC-A240");
    }
}

TEST_F(SearchWorkerTest, RangeIsClampedWhereItStarts)
{
    LoadFleet({{"10.2.0.1", ""}, {"10.2.3.232", ""}, {"10.2.3.233", ""}, {"255.255.255.254", ""}});
    Search(2, 100000, "10.2.0.1"); // cut to 1000 addresses: 10.2.0.1 .. 10.2.3.232
    EXPECT_EQ(ListedAddresses(), (std::set<std::string>{"10.2.0.1", "10.2.3.232"}));

    Search(2, 50, "255.255.255.250"); // cut at the end of the address space
    EXPECT_EQ(ListedAddresses(), std::set<std::string>{"255.255.255.254"});

    Search(2, 10, "10.2.0.1\"; x"); // not an address: nothing is searched
    EXPECT_TRUE(list->GetDeviceList().empty());
}

TEST_F(SearchWorkerTest, NeitherSearchEndsAtOnce)
{
    LoadFleet(Consecutive("10.1.0.1", 3));
    Search(0, 0, "");
    EXPECT_TRUE(list->GetDeviceList().empty());
    EXPECT_FALSE(list->IsBroadcastLive());
    EXPECT_EQ(Worker().GetOpenSearchCount(), 0u);
    EXPECT_FALSE(host->toolBar->busy);
    // A second start while one runs is refused and counts nothing.
    ASSERT_TRUE(list->StartSearch(0, 0, ""));
    EXPECT_FALSE(list->StartSearch(0, 0, ""));
    EXPECT_EQ(list->GetSearchSequence(), 2);
    loops.RunAll();
}

// The exit's stop closes an idle worker's open searches at once, reporting the
// module stopped before any loop runs; with a task of the list's still waiting
// on the worker's loop it waits for that task, as a stop posted after it does.
TEST_F(SearchWorkerTest, ExitStopIsImmediateOnlyWhileTheWorkerHoldsNoTask)
{
    LoadFleet(Consecutive("10.1.0.1", 3));
    Search(1, 0, "");
    WaitForDevices(3);
    ASSERT_EQ(Worker().GetOpenSearchCount(), 2u); // one a local address
    ASSERT_TRUE(list->IsBroadcastLive());
    list->StopSearchForExit();
    EXPECT_EQ(Worker().GetOpenSearchCount(), 0u);
    EXPECT_FALSE(list->IsBroadcastLive());
    EXPECT_EQ(host->stoppedModules, std::vector<int>{0});

    host->stoppedModules.clear();
    Search(1, 0, "");
    WaitForDevices(3);
    ASSERT_EQ(Worker().GetOpenSearchCount(), 2u);
    list->RefreshListedDevice("10.1.0.2", "02:51:4c:00:00:01"); // a read waits on the worker
    list->StopSearchForExit();
    EXPECT_EQ(Worker().GetOpenSearchCount(), 2u);
    EXPECT_TRUE(host->stoppedModules.empty());
    loops.RunAll();
    EXPECT_EQ(Worker().GetOpenSearchCount(), 0u);
    EXPECT_EQ(host->stoppedModules, std::vector<int>{0});
}

TEST_F(SearchWorkerTest, HandAddedDevicesSurviveAndAreRefreshed)
{
    LoadFleet(Consecutive("10.1.0.1", 3));
    DeviceInfoPtr good = MakeAnswer("02:51:4c:00:00:01", "10.1.0.2", 0, "IPC", "IPC-A240", 2, 0);
    good->addedByHand = 1;
    good->refreshAtSearch = true;
    CopyFixedUtf8(good->userName, "admin");
    CopyFixedUtf8(good->password, "Admin123456");
    DeviceInfoPtr wrong = MakeAnswer("02:51:4c:00:00:02", "10.1.0.3", 0, "IPC", "IPC-A240", 2, 0);
    wrong->addedByHand = 1;
    wrong->refreshAtSearch = true;
    CopyFixedUtf8(wrong->userName, "admin");
    CopyFixedUtf8(wrong->password, "nope");
    DeviceInfoPtr placeholder = MakeDeviceInfo();
    placeholder->addedByHand = 1;
    placeholder->searchRecord.ipVersion = 4;
    CopyFixedUtf8(placeholder->searchRecord.ip, "10.9.9.9");
    CopyFixedUtf8(placeholder->searchRecord.deviceType, "PlatForm");
    CopyFixedUtf8(placeholder->searchRecord.detailType, "None");
    placeholder->searchRecord.initStatus = 2;
    ASSERT_TRUE(CDeviceListUILogic::IsPlatformPlaceholder(*placeholder));
    ASSERT_EQ(list->Task_InsertDevice(good), 0);
    ASSERT_EQ(list->Task_InsertDevice(wrong), 0);
    list->InsertManualDevice(placeholder);
    ASSERT_EQ(list->GetDeviceList().size(), 3u);

    Search(2, 3, "10.1.0.1");
    ASSERT_EQ(list->GetDeviceList().size(), 4u);
    EXPECT_EQ(list->GetDeviceList()[0], good);
    EXPECT_EQ(list->GetDeviceList()[1], wrong);
    EXPECT_EQ(list->GetDeviceList()[2], placeholder);
    EXPECT_EQ(FixedText(list->GetDeviceList()[3]->searchRecord.ip), "10.1.0.1");
    EXPECT_EQ(FixedText(good->searchRecord.version), "2.800.1");
    EXPECT_EQ(good->buildDate, (2024u << 16) | (3u << 8) | 5u);
    EXPECT_FALSE(good->refreshAtSearch);
    EXPECT_TRUE(FixedText(wrong->searchRecord.version).empty());
    EXPECT_EQ(wrong->buildDate, 0u);
    EXPECT_TRUE(wrong->refreshAtSearch);
}

TEST_F(SearchWorkerTest, ExitEndsTheReadsOfRebootingDevices)
{
    // No device answers at the address: each read ends with a retry due.
    LoadFleet(Consecutive("10.1.0.1", 1));
    std::vector<std::function<void()>> retries;
    list->SetRetryScheduler([&retries](int, std::function<void()> again) { retries.push_back(again); });
    DeviceInfoPtr gone = MakeAnswer("02:51:4c:00:00:07", "10.1.0.7", 0, "IPC", "IPC-A240", 2, 0);
    DeviceInfoPtr back = MakeAnswer("02:51:4c:00:00:08", "10.1.0.8", 0, "IPC", "IPC-A240", 2, 0);
    ASSERT_EQ(list->Task_InsertDevice(gone), 0);
    ASSERT_EQ(list->Task_InsertDevice(back), 0);
    list->RefreshListedDevice("10.1.0.7", "02:51:4c:00:00:07");
    loops.RunAll();
    ASSERT_EQ(retries.size(), 1u) << "the first read found nothing";

    list->StopRefreshes();
    CorvaClearCallLog();
    // The retry due after the exit reads nothing and schedules nothing more,
    // and no new read starts: the library gets no call.
    std::vector<std::function<void()>> due;
    due.swap(retries);
    for (auto& again : due)
        again();
    list->RefreshListedDevice("10.1.0.8", "02:51:4c:00:00:08");
    loops.RunAll();
    EXPECT_EQ(CorvaGetCallLogCount(), 0);
    EXPECT_TRUE(retries.empty());
}

TEST_F(SearchWorkerTest, DetailsReadRunsOnTheWorkerWithTheBusyIndicator)
{
    LoadFleet(Consecutive("10.1.0.1", 1));
    const uint32_t builtOn = (2024u << 16) | (3u << 8) | 5u;
    DeviceInfoPtr device = MakeAnswer("02:51:4c:00:00:00", "10.1.0.1", 0);
    CopyFixedUtf8(device->searchRecord.version, "");
    CopyFixedUtf8(device->userName, "admin");
    CopyFixedUtf8(device->password, "Admin123456");
    ASSERT_EQ(list->Task_InsertDevice(device), 0);

    // Loop 1 only queues the read: no dialog until the worker answers.
    ASSERT_TRUE(list->QueryDetails(device, host->list->Details()));
    EXPECT_TRUE(host->toolBar->busy);
    EXPECT_TRUE(list->IsQueryingDetails());
    EXPECT_FALSE(list->QueryDetails(device, host->list->Details())); // one read at a time
    EXPECT_TRUE(host->list->details.empty());
    loops.RunAll();
    EXPECT_FALSE(host->toolBar->busy);
    EXPECT_FALSE(list->IsQueryingDetails());
    EXPECT_EQ(host->list->details, std::vector<std::string>{"10.1.0.1 2.800.1 " + std::to_string(builtOn)});

    // Read once: the next Details shows at once.
    ASSERT_TRUE(list->QueryDetails(device, host->list->Details()));
    EXPECT_FALSE(list->IsQueryingDetails());
    EXPECT_EQ(host->list->details.size(), 2u);

    // A device that refuses the login still gets its dialog, without a build date.
    DeviceInfoPtr refused = MakeAnswer("02:51:4c:00:00:07", "10.1.0.7", 0);
    CopyFixedUtf8(refused->userName, "admin");
    CopyFixedUtf8(refused->password, "nope");
    ASSERT_TRUE(list->QueryDetails(refused, host->list->Details()));
    loops.RunAll();
    EXPECT_EQ(host->list->details.back(), "10.1.0.7 2.800.0000000.1 0");
}

} // namespace
