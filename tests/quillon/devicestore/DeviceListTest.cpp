// The device list: merging answers, conflicts, page rebuilds, the reset list,
// deletion and the page filter.
#include "corvalink/CorvaControl.h"
#include "devicelist/SearchDevLogic.h"
#include "devicestore/DeviceFilter.h"
#include "devicestore/DeviceListFollow.h"
#include "support/DeviceListTestSupport.h"
#include "threadtaskbase/SFLoopPass.h"
#include <cstdio>
#include <functional>
#include <set>
#include <thread>
#include <utility>

namespace {

class DeviceListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(CorvaLoadFleetText("{\"devices\":[]}"), 1);
        SetSearchAccount(u"searcher", u"vader");
        SetLocalAddressSource([this] { return locals; });
        list = CreateDeviceListUILogic(host);
        host->Follow(*list);
        // A running search: the list counts search 1.
        ASSERT_TRUE(list->StartSearch(0, 0, ""));
        loops.RunAll();
        ASSERT_EQ(list->GetSearchSequence(), 1);
    }
    void TearDown() override { SetLocalAddressSource(nullptr); }

    // Read at the first device of a search.
    std::vector<std::string> locals{"10.0.0.5", "192.168.1.50"};
    TestLoops loops;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<CDeviceListUILogic> list;
};

TEST(DeviceRecordTest, IdentityConflictChangeAndAddressOrder)
{
    DeviceInfoPtr a = MakeAnswer("AA:BB:CC:00:00:01", "192.168.1.10", 1);
    DeviceInfoPtr b = MakeAnswer("aa:bb:cc:00:00:01", "192.168.1.10", 1);
    EXPECT_TRUE(IsSameDevice(a->searchRecord, b->searchRecord));
    b->searchRecord.ipVersion = 6;
    EXPECT_FALSE(IsSameDevice(a->searchRecord, b->searchRecord));

    DeviceInfoList listed = {MakeAnswer("aa:bb:cc:00:00:02", "192.168.1.010", 1), a};
    std::string otherMac;
    DeviceInfoPtr c = MakeAnswer("aa:bb:cc:00:00:03", "192.168.1.10", 1);
    EXPECT_TRUE(FindAddressConflict(listed, c->searchRecord, otherMac));
    EXPECT_EQ(otherMac, "AA:BB:CC:00:00:01");
    EXPECT_TRUE(a->addressConflict);
    EXPECT_FALSE(listed[0]->addressConflict); // a leading zero is another text

    DeviceInfoPtr stored = MakeAnswer("aa:bb:cc:00:00:04", "10.0.0.1", 1);
    DeviceInfoPtr same = MakeAnswer("aa:bb:cc:00:00:04", "10.0.0.1", 1);
    same->searchRecord.port = 80;
    CopyFixedUtf8(same->searchRecord.subnetMask, "255.0.0.0");
    CopyFixedUtf8(same->userName, "other");
    EXPECT_FALSE(IsDeviceInfoChanged(*stored, *same));
    CopyFixedUtf8(same->searchRecord.version, "3.0");
    EXPECT_TRUE(IsDeviceInfoChanged(*stored, *same));

    DeviceInfoPtr high = MakeAnswer("aa:bb:cc:00:00:05", "10.0.2.1", 1);
    DeviceInfoPtr low = MakeAnswer("aa:bb:cc:00:00:06", "10.0.1.200", 1);
    EXPECT_TRUE(CompareDeviceAddress(*high, *low));
    EXPECT_FALSE(CompareDeviceAddress(*low, *high));
    EXPECT_FALSE(CompareDeviceAddress(*high, *high));

    // Texts that are no address compare by what reads of them, the rest as 0.
    const std::pair<const char*, const char*> higherFirst[] = {
        {"10.0.1.300", "10.0.1.255"}, {"2001:db8::1", "10.0.0.1"}, {"10.0.0.1", "fe80::1"},
        {"10.0.1", "9.255.255.255"},  {"10.0.0.1", "10.0.0.-1"},
    };
    for (const auto& c : higherFirst) {
        DeviceInfoPtr first = MakeAnswer("aa:bb:cc:00:00:07", c.first, 1);
        DeviceInfoPtr second = MakeAnswer("aa:bb:cc:00:00:08", c.second, 1);
        EXPECT_TRUE(CompareDeviceAddress(*first, *second)) << c.first << " before " << c.second;
        EXPECT_FALSE(CompareDeviceAddress(*second, *first)) << c.second << " after " << c.first;
    }
}

TEST(DeviceRecordTest, CopiedTextsAreBoundedAndTerminated)
{
    char small[8];
    std::memset(small, 'x', sizeof(small));
    CopyFixedUtf8(small, std::string(40, 'A'));
    EXPECT_EQ(std::string(small), std::string(7, 'A'));
    char unterminated[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(FixedText(unterminated), "abcd");
}

TEST_F(DeviceListTest, ScreensAnswersWithResultCodes)
{
    struct Case
    {
        const char* name;
        std::function<void(DEVICE_INFO&)> change;
        int expected;
    };
    const Case cases[] = {
        {"valid", [](DEVICE_INFO&) {}, 0},
        {"stale", [](DEVICE_INFO& d) { d.searchSequence = 0; }, -1},
        {"stale but hand-added",
         [](DEVICE_INFO& d) {
             d.searchSequence = 0;
             d.addedByHand = 1;
         },
         0},
        {"empty MAC", [](DEVICE_INFO& d) { d.searchRecord.mac[0] = 0; }, -2},
        {"bad MAC", [](DEVICE_INFO& d) { CopyFixedUtf8(d.searchRecord.mac, "aa-bb-cc-00-00-01"); }, -2},
        {"unknown type", [](DEVICE_INFO& d) { CopyFixedUtf8(d.searchRecord.deviceType, "unknown"); }, -2},
        {"empty model", [](DEVICE_INFO& d) { d.searchRecord.detailType[0] = 0; }, -2},
        {"null address", [](DEVICE_INFO& d) { CopyFixedUtf8(d.searchRecord.ip, "0.0.0.0"); }, -2},
        {"bad address", [](DEVICE_INFO& d) { CopyFixedUtf8(d.searchRecord.ip, "192.168.1.300"); }, -2},
        {"excluded vendor", [](DEVICE_INFO& d) { CopyFixedUtf8(d.searchRecord.mac, "3a:7c:5e:00:00:01"); }, -3},
        {"excluded vendor, capitals", [](DEVICE_INFO& d) { CopyFixedUtf8(d.searchRecord.mac, "3A:7C:5E:FF:00:01"); },
         -3},
        // The prefix's neighbours on both sides are other vendors.
        {"next vendor", [](DEVICE_INFO& d) { CopyFixedUtf8(d.searchRecord.mac, "3a:7c:5f:00:00:01"); }, 0},
        {"previous vendor", [](DEVICE_INFO& d) { CopyFixedUtf8(d.searchRecord.mac, "3a:7c:5d:00:00:01"); }, 0},
        {"IPv6 with prefix",
         [](DEVICE_INFO& d) {
             d.searchRecord.ipVersion = 6;
             CopyFixedUtf8(d.searchRecord.ip, "fe80::1/64");
         },
         0},
    };
    int octet = 1;
    for (const Case& c : cases) {
        char mac[18];
        std::snprintf(mac, sizeof(mac), "aa:bb:cc:00:01:%02x", octet);
        DeviceInfoPtr device = MakeAnswer(mac, "192.168.1." + std::to_string(octet), 1);
        ++octet;
        c.change(*device);
        EXPECT_EQ(list->Task_InsertDevice(device), c.expected) << c.name;
    }
    DeviceInfoPtr aliased = MakeAnswer("aa:bb:cc:00:02:01", "192.168.2.1", 1, "ZDO", "ZDO3211D");
    EXPECT_EQ(list->Task_InsertDevice(aliased), 0);
    EXPECT_EQ(FixedText(aliased->searchRecord.detailTypeLong), "ZDO3211E");
}

TEST_F(DeviceListTest, RepeatedAnswerMergesAndChangedAnswerUpdatesRecordAndRow)
{
    DeviceInfoPtr first = MakeAnswer("aa:bb:cc:00:00:01", "192.168.1.10", 1);
    ASSERT_EQ(list->Task_InsertDevice(first), 0);
    ASSERT_EQ(list->Task_InsertDevice(MakeAnswer("AA:BB:CC:00:00:01", "192.168.1.10", 1)), -4);
    EXPECT_EQ(list->GetDeviceList().size(), 1u);

    // The device moved to another address and was initialised anew.
    DeviceInfoPtr moved = MakeAnswer("AA:BB:CC:00:00:01", "192.168.1.77", 1, "IPC", "IPC-A240", 6);
    CopyFixedUtf8(moved->searchRecord.localAddress, "192.168.1.50");
    EXPECT_EQ(list->Task_InsertDevice(moved), -4);
    ASSERT_EQ(list->GetDeviceList().size(), 1u);
    const DeviceInfoPtr& stored = list->GetDeviceList()[0];
    EXPECT_EQ(stored, first);
    EXPECT_EQ(FixedText(stored->searchRecord.ip), "192.168.1.77");
    EXPECT_EQ(stored->searchRecord.initStatus, 6);
    EXPECT_EQ(FixedText(stored->userName), "searcher"); // the configured account stays
    EXPECT_EQ(host->list->rows, std::vector<std::string>{"192.168.1.77 AA:BB:CC:00:00:01"});

    // The old address is free now, the new one is taken.
    DeviceInfoPtr other = MakeAnswer("aa:bb:cc:00:00:02", "192.168.1.10", 1);
    EXPECT_EQ(list->Task_InsertDevice(other), 0);
    EXPECT_FALSE(other->addressConflict);
    DeviceInfoPtr clash = MakeAnswer("aa:bb:cc:00:00:03", "192.168.1.77", 1);
    EXPECT_EQ(list->Task_InsertDevice(clash), 0);
    EXPECT_TRUE(clash->addressConflict);
    EXPECT_TRUE(first->addressConflict);
    EXPECT_EQ(host->list->calls.back(), "InsertDeviceRow 192.168.1.77 conflict");

    // A multicast answer with other texts changes nothing but is merged.
    DeviceInfoPtr multicast = MakeAnswer("aa:bb:cc:00:00:02", "192.168.1.99", 1, "IPC", "IPC-A240", 2, 1, "Multicast");
    EXPECT_EQ(list->Task_InsertDevice(multicast), -4);
    EXPECT_EQ(FixedText(other->searchRecord.ip), "192.168.1.10");

    // A changed answer moves a listed device onto another's address: both rows show the clash.
    DeviceInfoPtr taken = MakeAnswer("aa:bb:cc:00:00:04", "192.168.1.40", 1);
    ASSERT_EQ(list->Task_InsertDevice(taken), 0);
    EXPECT_EQ(list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:02", "192.168.1.40", 1, "IPC", "IPC-A240", 6)), -4);
    EXPECT_EQ(FixedText(other->searchRecord.ip), "192.168.1.40");
    EXPECT_TRUE(other->addressConflict);
    EXPECT_TRUE(taken->addressConflict);
    const std::vector<std::string>& calls = host->list->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "HighlightDeviceRow 192.168.1.40 aa:bb:cc:00:00:04"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "HighlightDeviceRow 192.168.1.40 aa:bb:cc:00:00:02"), calls.end());
    // Moved on to a free address, it clashes no more.
    EXPECT_EQ(list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:02", "192.168.1.41", 1, "IPC", "IPC-A240", 2)), -4);
    EXPECT_FALSE(other->addressConflict);
}

TEST_F(DeviceListTest, HandAddedDeviceKeepsItsPortWhenAnswerChanges)
{
    DeviceInfoPtr manual = MakeAnswer("aa:bb:cc:00:00:01", "192.168.1.10", 0, "IPC", "IPC-A240", 2, 0);
    manual->addedByHand = 1;
    manual->searchRecord.port = 8000;
    CopyFixedUtf8(manual->userName, "installer");
    ASSERT_EQ(list->Task_InsertDevice(manual), 0);
    DeviceInfoPtr answer = MakeAnswer("aa:bb:cc:00:00:01", "192.168.1.10", 1);
    CopyFixedUtf8(answer->searchRecord.version, "9.9");
    EXPECT_EQ(list->Task_InsertDevice(answer), -4);
    EXPECT_EQ(FixedText(manual->searchRecord.version), "9.9");
    EXPECT_EQ(manual->searchRecord.port, 8000);
    EXPECT_EQ(FixedText(manual->userName), "installer");
}

TEST_F(DeviceListTest, ReportedAccountIsNeverTakenAsLogin)
{
    DeviceInfoPtr device = MakeAnswer("aa:bb:cc:00:00:01", "192.168.1.10", 1);
    CopyFixedUtf8(device->searchRecord.devUser, "evil");
    CopyFixedUtf8(device->searchRecord.devPassword, "trap");
    device->searchRecord.devUserLongValid = 1;
    CopyFixedUtf8(device->searchRecord.devUserLong, "evil-long-user-name");
    CopyFixedUtf8(device->searchRecord.devPasswordLong, "trap-long-password-text");
    ASSERT_EQ(list->Task_InsertDevice(device), 0);
    EXPECT_EQ(FixedText(device->userName), "searcher");
    EXPECT_EQ(FixedText(device->password), "vader");
}

TEST_F(DeviceListTest, TwoAddressFamiliesAreTwoEntriesButOneFoundDevice)
{
    ASSERT_EQ(list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:01", "192.168.1.10", 1)), 0);
    DeviceInfoPtr v6 = MakeAnswer("AA:BB:CC:00:00:01", "fe80::10", 1);
    v6->searchRecord.ipVersion = 6;
    ASSERT_EQ(list->Task_InsertDevice(v6), 0);
    EXPECT_EQ(list->GetDeviceList().size(), 2u);
    EXPECT_EQ(list->GetFoundCount(), 1);
    EXPECT_EQ(host->toolBar->badge, 1);
}

TEST_F(DeviceListTest, UninitialisedDeviceReachesOtherPagesOnlyOnceInitialised)
{
    DeviceInfoPtr fresh = MakeAnswer("aa:bb:cc:00:00:01", "192.168.1.108", 1, "IPC", "IPC-A240", 1);
    ASSERT_EQ(list->Task_InsertDevice(fresh), 0);
    EXPECT_EQ(host->list->rows.size(), 1u);
    EXPECT_TRUE(host->upgrade->devices.empty());
    EXPECT_TRUE(list->GetResetList().empty());

    list->Task_InitDevice_Success(fresh);
    EXPECT_EQ(fresh->searchRecord.initStatus, 3);
    EXPECT_EQ(host->list->calls.back(), "SetRowInitialized 192.168.1.108");
    EXPECT_EQ(host->upgrade->devices, std::vector<std::string>{"192.168.1.108"});
    EXPECT_EQ(list->GetResetList().size(), 1u);

    // A device that left the list meanwhile is not touched.
    DeviceInfoPtr gone = MakeAnswer("aa:bb:cc:00:00:02", "192.168.1.109", 1, "IPC", "IPC-A240", 1);
    list->Task_InitDevice_Success(gone);
    EXPECT_EQ(gone->searchRecord.initStatus, 1);
}

TEST_F(DeviceListTest, PageRebuildsFollowTheFilterAndTheAddressOrder)
{
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:01", "10.0.1.200", 1, "IPC", "IPC-A240"));
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:02", "10.0.2.1", 1, "NVR", "NVR-N16"));
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:03", "10.0.1.9", 1, "IPC", "IPC-B1", 1));
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:04", "10.0.3.1", 1, "SD", "SD-S25"));
    // Serial numbers of their own, so that a text in a MAC is found in the MAC.
    int serial = 0;
    for (const DeviceInfoPtr& d : list->GetDeviceList())
        CopyFixedUtf8(d->searchRecord.serialNumber, "SN" + std::to_string(++serial));

    struct Case
    {
        const char* name;
        std::set<std::string> types;
        int initBoxes;
        std::string text;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"all",
         {},
         3,
         "",
         {"10.0.1.200 aa:bb:cc:00:00:01", "10.0.2.1 aa:bb:cc:00:00:02", "10.0.1.9 aa:bb:cc:00:00:03",
          "10.0.3.1 aa:bb:cc:00:00:04"}},
        {"type", {"IPC"}, 3, "", {"10.0.1.200 aa:bb:cc:00:00:01", "10.0.1.9 aa:bb:cc:00:00:03"}},
        {"initialised only",
         {},
         2,
         "",
         {"10.0.1.200 aa:bb:cc:00:00:01", "10.0.2.1 aa:bb:cc:00:00:02", "10.0.3.1 aa:bb:cc:00:00:04"}},
        {"uninitialised only", {}, 1, "", {"10.0.1.9 aa:bb:cc:00:00:03"}},
        {"text, any case", {}, 3, "nvr-n1", {"10.0.2.1 aa:bb:cc:00:00:02"}},
        {"text in MAC, any case", {}, 3, "cc:00:00:04", {"10.0.3.1 aa:bb:cc:00:00:04"}},
        {"nothing", {"DVR"}, 3, "", {}},
    };
    for (const Case& c : cases) {
        host->list->filter.SetDeviceTypes(c.types);
        host->list->filter.SetInitFilter(c.initBoxes);
        host->list->filter.SetSearchText(c.text);
        ASSERT_TRUE(list->CanFilterPage());
        list->FilterPage(host->list);
        loops.RunMain();
        EXPECT_EQ(host->list->rows, c.rows) << c.name;
        EXPECT_EQ(host->list->noDevice, c.rows.empty()) << c.name;
    }

    // Page 8: highest address first, each with its unsorted position; no uninitialised device.
    list->FilterFunc(host->devConfig);
    const std::vector<std::pair<std::string, int>> tree = {{"10.0.3.1", 3}, {"10.0.2.1", 1}, {"10.0.1.200", 0}};
    EXPECT_EQ(host->devConfig->tree, tree);
}

TEST_F(DeviceListTest, DuplicateScreenByWayAndSearch)
{
    DeviceInfoPtr broadcast = MakeAnswer("AA:BB:CC:00:00:01", "192.168.1.10", 1);
    DeviceInfoPtr multicast = MakeAnswer("aa:bb:cc:00:00:01", "192.168.1.10", 1, "IPC", "M", 2, 1, "Multicast");
    EXPECT_FALSE(list->IsDeviceReported(*broadcast));
    EXPECT_EQ(FixedText(broadcast->searchRecord.mac), "aa:bb:cc:00:00:01");
    EXPECT_FALSE(list->IsDeviceReported(*multicast));
    EXPECT_TRUE(list->IsDeviceReported(*MakeAnswer("aa:bB:cc:00:00:01", "192.168.1.10", 1)));
    list->ClearReportedDevices();
    EXPECT_FALSE(list->IsDeviceReported(*MakeAnswer("aa:bb:cc:00:00:01", "192.168.1.10", 1)));
    // The exit's stop hands the keys over instead of freeing them: the list holds none afterwards all the same.
    list->EndArrivals();
    EXPECT_TRUE(list->IsDeviceReported(*MakeAnswer("aa:bb:cc:00:00:01", "192.168.1.10", 1)));
    list->ClearReportedDevices();
    EXPECT_FALSE(list->IsDeviceReported(*MakeAnswer("aa:bb:cc:00:00:01", "192.168.1.10", 1)));
}

// One host answering with ever new identities: a search takes the bound's
// worth of devices and leaves the rest out, telling the user once; the next
// search takes as many again. Fed from a thread of its own, as the library
// calls back, the broadcast way through the duplicate screen.
TEST_F(DeviceListTest, ASearchTakesDevicesUpToItsBoundAndSaysOnceThatItLeftSomeOut)
{
    const size_t bound = 30;
    list->SetMaxSearchDevices(bound);
    const std::string leftOut = "Attention: Too many devices answered the search, some devices are not listed.";
    const struct
    {
        const char* what;
        int answers;
        int foundBy;
        size_t listed;
        size_t messages;
    } cases[] = {
        {"the bound's worth by broadcast", 30, DEVICE_FOUND_BY_BROADCAST, 30, 0},
        {"one more by broadcast", 31, DEVICE_FOUND_BY_BROADCAST, 30, 1},
        {"a thousand by broadcast", 1000, DEVICE_FOUND_BY_BROADCAST, 30, 1},
        {"the bound's worth by range", 30, DEVICE_FOUND_BY_RANGE, 30, 0},
        {"one more by range", 31, DEVICE_FOUND_BY_RANGE, 30, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host->messages.clear();
        ASSERT_TRUE(list->StartSearch(0, 0, ""));
        loops.RunAll();
        const uint8_t search = list->GetSearchSequence();
        std::thread library([&] {
            for (int i = 0; i < c.answers; ++i) {
                char mac[32];
                std::snprintf(mac, sizeof mac, "02:5a:00:00:%02x:%02x", (i >> 8) & 255, i & 255);
                const std::string ip = "10.77." + std::to_string(i / 250) + "." + std::to_string(1 + i % 250);
                DeviceInfoPtr device = MakeAnswer(mac, ip, search, "IPC", "IPC-A240", 2, c.foundBy);
                if (c.foundBy == DEVICE_FOUND_BY_RANGE || !list->IsDeviceReported(*device))
                    list->QueueFoundDevice(device);
            }
        });
        library.join();
        loops.RunAll();
        EXPECT_EQ(list->GetDeviceList().size(), c.listed);
        EXPECT_EQ(host->messages.size(), c.messages);
        if (!host->messages.empty()) {
            EXPECT_EQ(host->messages[0], leftOut);
        }
        // A listed device answering again is still merged, within the bound or past it.
        DeviceInfoPtr again = MakeAnswer("02:5a:00:00:00:00", "10.77.0.1", search);
        EXPECT_EQ(list->Task_InsertDevice(again), -4);
    }
}

// Every page hears a batch of found devices at the end of the batch's task,
// within the same turn: once a notice's cost per device is measured, the next
// batches leave room for theirs (without it a batch took its whole time
// merging and the pages' notice came on top).
TEST_F(DeviceListTest, AFoundBatchLeavesRoomForItsNoticeToThePages)
{
    struct CostlyPage : IDeviceListObserver
    {
        std::vector<size_t> sizes;
        void OnDeviceListChanged(const DeviceListNotice& n) override
        {
            sizes.push_back(n.added.size());
            const long long until = TrivaneBase::CSFLoopPass::ThreadCpuNs() + 40000LL * n.added.size();
            while (TrivaneBase::CSFLoopPass::ThreadCpuNs() < until) {
            }
        }
        void OnDeviceListRebuild(const DeviceListNotice&) override {}
        void OnDeviceListEvent(DeviceListEvent) override {}
    };
    auto page = std::make_shared<CostlyPage>();
    list->AddObserver(page);
    const uint8_t search = list->GetSearchSequence();
    for (int i = 0; i < 2500; ++i) {
        char mac[32];
        std::snprintf(mac, sizeof mac, "02:5b:00:00:%02x:%02x", (i >> 8) & 255, i & 255);
        list->QueueFoundDevice(MakeAnswer(mac, "10.78." + std::to_string(i / 250) + "." + std::to_string(1 + i % 250),
                                          search, "IPC", "IPC-A240", 2, DEVICE_FOUND_BY_RANGE));
    }
    loops.RunAll();
    EXPECT_EQ(2500u, list->GetDeviceList().size());
    // 40 us a device: a batch of kFoundTurnMs holds 150 devices' notice, and
    // the batch is cut at a multiple of 32 devices.
    const size_t most = CDeviceListUILogic::kFoundTurnMs * 1000 / 40 + 32;
    ASSERT_GE(page->sizes.size(), 3u);
    for (size_t i = 2; i < page->sizes.size(); ++i)
        EXPECT_LE(page->sizes[i], most) << "batch " << i;
}

TEST_F(DeviceListTest, ResetListTakesEachDeviceOnceWithItsLocalAddress)
{
    DeviceInfoPtr a = MakeAnswer("aa:bb:cc:00:00:01", "192.168.1.10", 1);
    list->Task_InsertDevice(a);
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:01", "192.168.1.10", 1, "IPC", "M", 2, 1, "Multicast"));
    ASSERT_EQ(list->GetResetList().size(), 1u);
    EXPECT_EQ(FixedText(a->searchRecord.localAddress), "192.168.1.50");

    DeviceInfoPtr far = MakeAnswer("aa:bb:cc:00:00:02", "172.16.0.9", 1);
    CopyFixedUtf8(far->searchRecord.localAddress, "kept");
    list->Task_InsertDevice(far);
    EXPECT_EQ(FixedText(far->searchRecord.localAddress), "kept");

    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:03", "192.168.1.10", 1));
    EXPECT_EQ(host->pwdReset->conflicts, std::vector<std::string>{"192.168.1.10 aa:bb:cc:00:00:01"});
    EXPECT_EQ(host->pwdReset->rows.size(), 3u);
}

// An IP change moves a device on both lists: the reset list finds it at its
// new address only, so a device found at the old one clashes with nothing
// there, and one found at the new one is marked with it.
TEST_F(DeviceListTest, AMovedDeviceClashesOnTheResetListAtItsNewAddressOnly)
{
    DeviceInfoPtr moved = MakeAnswer("aa:bb:cc:00:00:01", "192.168.1.10", 1);
    list->Task_InsertDevice(moved);
    ASSERT_EQ(list->GetResetList().size(), 1u);
    ASSERT_TRUE(list->MoveListedDevice("aa:bb:cc:00:00:01", "192.168.1.10", "192.168.1.77", "255.255.255.0",
                                       "192.168.1.1"));
    loops.RunAll();

    DeviceInfoPtr atOld = MakeAnswer("aa:bb:cc:00:00:02", "192.168.1.10", 1);
    list->Task_InsertDevice(atOld);
    EXPECT_FALSE(atOld->addressConflict);
    EXPECT_FALSE(moved->addressConflict);
    EXPECT_EQ(host->pwdReset->conflicts, std::vector<std::string>{});

    DeviceInfoPtr atNew = MakeAnswer("aa:bb:cc:00:00:03", "192.168.1.77", 1);
    list->Task_InsertDevice(atNew);
    EXPECT_TRUE(atNew->addressConflict);
    EXPECT_EQ(host->pwdReset->conflicts, std::vector<std::string>{"192.168.1.77 aa:bb:cc:00:00:01"});
    EXPECT_EQ(list->GetResetList().size(), 3u);
}

// The loopback addresses that the search falls back on are no segment of a
// device: a device only they would match keeps the library's local address.
TEST_F(DeviceListTest, ResetListSkipsLoopbackLocalAddresses)
{
    locals = {"127.0.0.1", "10.20.0.7"};
    DeviceInfoPtr onLoopback = MakeAnswer("aa:bb:cc:00:00:11", "127.0.0.9", 1);
    CopyFixedUtf8(onLoopback->searchRecord.subnetMask, "255.0.0.0");
    CopyFixedUtf8(onLoopback->searchRecord.localAddress, "127.0.0.3");
    list->Task_InsertDevice(onLoopback);
    ASSERT_EQ(list->GetResetList().size(), 1u);
    EXPECT_EQ(FixedText(onLoopback->searchRecord.localAddress), "127.0.0.3");

    // An outside address after the loopback one is still found.
    DeviceInfoPtr outside = MakeAnswer("aa:bb:cc:00:00:12", "10.20.0.99", 1);
    CopyFixedUtf8(outside->searchRecord.subnetMask, "255.255.0.0");
    list->Task_InsertDevice(outside);
    EXPECT_EQ(FixedText(outside->searchRecord.localAddress), "10.20.0.7");
}

TEST_F(DeviceListTest, DeletionByMacAndReinsertKeepOrder)
{
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:01", "10.0.0.1", 1));
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:02", "10.0.0.2", 1));
    DeviceInfoPtr v6 = MakeAnswer("aa:bb:cc:00:00:02", "fe80::2", 1);
    v6->searchRecord.ipVersion = 6;
    list->Task_InsertDevice(v6);
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:03", "10.0.0.3", 1));

    std::vector<int> positions;
    list->FindDevicesByMac(u"AA:BB:CC:00:00:02", positions);
    EXPECT_EQ(positions, (std::vector<int>{1, 2}));
    list->RemoveDevicesByMac(u"AA:bb:CC:00:00:02");
    list->ReinsertAllDevices();
    ASSERT_EQ(list->GetDeviceList().size(), 2u);
    EXPECT_EQ(FixedText(list->GetDeviceList()[0]->searchRecord.ip), "10.0.0.1");
    EXPECT_EQ(FixedText(list->GetDeviceList()[1]->searchRecord.ip), "10.0.0.3");
    EXPECT_EQ(host->toolBar->badge, 2);
    EXPECT_EQ(host->list->rows.size(), 2u);
    // The freed address can be taken without conflict.
    DeviceInfoPtr again = MakeAnswer("aa:bb:cc:00:00:09", "10.0.0.2", 1);
    list->Task_InsertDevice(again);
    EXPECT_FALSE(again->addressConflict);
}

// A page that follows the list as the program's pages do: the addresses of
// its rebuilds and how many change notices it applied.
struct FollowingPage : std::enable_shared_from_this<FollowingPage>
{
    std::shared_ptr<CDeviceListMirror> mirror;
    std::vector<std::vector<std::string>> rebuilds;
    int changes = 0;
    std::vector<DeviceListEvent> events;
    void Apply(const DeviceListNotice&) { ++changes; }
    void Rebuild(const DeviceListNotice& n)
    {
        EXPECT_TRUE(n.rebuild && n.reset);
        EXPECT_EQ(n.listSize, n.added.size());
        rebuilds.emplace_back();
        for (const DeviceInfoPtr& d : n.added)
            rebuilds.back().push_back(FixedText(d->searchRecord.ip));
    }
    void Event(DeviceListEvent e) { events.push_back(e); }
    void Follow(const std::shared_ptr<CDeviceListUILogic>& list, bool shown, FollowedList which)
    {
        FollowDeviceList(mirror, list, weak_from_this(), &FollowingPage::Apply, &FollowingPage::Rebuild, shown, which,
                         &FollowingPage::Event);
    }
};

// A rebuild goes to the page that asked, at once even while it is hidden,
// with the list it follows whole; the other pages and what it holds stay.
TEST_F(DeviceListTest, RebuildReachesOnlyTheAskingPageWithItsList)
{
    auto hidden = std::make_shared<FollowingPage>();
    auto reset = std::make_shared<FollowingPage>();
    hidden->Follow(list, false, FollowedList::Devices);
    reset->Follow(list, true, FollowedList::ResetList);
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:01", "10.0.0.1", 1));
    // Uninitialised: not on the reset list.
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:02", "10.0.0.2", 1, "IPC", "IPC-A240", 1));
    loops.RunMain();
    ASSERT_TRUE(hidden->mirror->HasPending());
    host->list->calls.clear();

    list->FilterPage(hidden->mirror);
    EXPECT_TRUE(hidden->rebuilds.empty()); // on a later task
    loops.RunMain();
    EXPECT_EQ(hidden->rebuilds, (std::vector<std::vector<std::string>>{{"10.0.0.1", "10.0.0.2"}}));
    EXPECT_TRUE(hidden->mirror->HasPending()); // its held changes wait for it to be shown
    EXPECT_EQ(hidden->changes, 0);
    EXPECT_TRUE(reset->rebuilds.empty());
    EXPECT_TRUE(host->list->calls.empty()); // no other page rebuilt

    list->FilterFunc(reset->mirror);
    EXPECT_EQ(reset->rebuilds, (std::vector<std::vector<std::string>>{{"10.0.0.1"}}));
    EXPECT_EQ(hidden->rebuilds.size(), 1u);

    // A page gone before its rebuild runs gets nothing, and nothing breaks.
    list->FilterPage(hidden->mirror);
    hidden.reset();
    loops.RunMain();
}

// The list's events reach every page at once, shown or hidden, on either list.
TEST_F(DeviceListTest, EventsOfTheWholeListReachEveryPage)
{
    auto hidden = std::make_shared<FollowingPage>();
    auto reset = std::make_shared<FollowingPage>();
    hidden->Follow(list, false, FollowedList::Devices);
    reset->Follow(list, true, FollowedList::ResetList);
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:01", "10.0.0.1", 1));
    host->devConfig->events.clear(); // the search of the set-up
    host->list->events.clear();

    ASSERT_TRUE(list->StartSearch(0, 0, ""));
    // Told before the search waits for the device worker; the kept devices come back first.
    EXPECT_EQ(hidden->events, std::vector<DeviceListEvent>{DeviceListEvent::SearchRequested});
    loops.RunSdk();
    loops.RunMain();
    EXPECT_EQ(hidden->events.back(), DeviceListEvent::SearchStarted);
    loops.RunAll();
    const std::vector<DeviceListEvent> search = {DeviceListEvent::SearchRequested, DeviceListEvent::SearchStarted,
                                                 DeviceListEvent::SearchEnded};
    EXPECT_EQ(hidden->events, search);
    EXPECT_EQ(reset->events, search);
    EXPECT_EQ(host->devConfig->events, search);

    list->ReinsertAllDevices();
    EXPECT_EQ(hidden->events.back(), DeviceListEvent::Remerged);
    EXPECT_EQ(reset->events.back(), DeviceListEvent::Remerged);
    EXPECT_EQ(host->list->events.size(), search.size() + 1);
}

TEST_F(DeviceListTest, FilterWhileBroadcastLiveStopsTheSearchFirst)
{
    ASSERT_TRUE(list->StartSearch(1, 0, ""));
    loops.RunSdk();  // pre-start
    loops.RunMain(); // pre-start result: broadcast live
    ASSERT_TRUE(list->IsBroadcastLive());
    loops.RunSdk();  // the search itself
    loops.RunMain(); // search end
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:01", "10.0.0.1", 2));
    host->list->rows.clear();

    list->FilterPage(host->list);
    EXPECT_EQ(loops.RunMain(), 0); // nothing before the stop
    loops.RunSdk();
    loops.RunMain();
    EXPECT_FALSE(list->IsBroadcastLive());
    EXPECT_EQ(host->list->rows.size(), 1u);
    EXPECT_TRUE(host->stoppedModules.empty()); // a filter stop is no module stop

    list->StopSearch(false);
    loops.RunAll();
    EXPECT_EQ(host->stoppedModules, std::vector<int>{0});
}

} // namespace
