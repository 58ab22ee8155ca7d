// The device list's notice to the pages that mirror it: what a page is told,
// when, and how a hidden page catches up.
#include "devicestore/DeviceListNotice.h"
#include "corvalink/CorvaControl.h"
#include "devicelist/SearchDevLogic.h"
#include "support/DeviceListTestSupport.h"
#include "threadtaskbase/SFConcreteTask.h"
#include <deque>
#include <functional>

namespace {

// A page that mirrors the list: its rows by device, in list order, and the notices it got.
struct MirrorPage : IDeviceListObserver
{
    std::vector<DeviceInfoPtr> rows;
    std::vector<DeviceListNotice> notices;
    void OnDeviceListChanged(const DeviceListNotice& n) override
    {
        notices.push_back(n);
        if (n.reset)
            rows.clear();
        for (const auto& d : n.removed)
            rows.erase(std::remove(rows.begin(), rows.end(), d), rows.end());
        for (const auto& d : n.changed)
            EXPECT_NE(std::find(rows.begin(), rows.end(), d), rows.end()) << "changed before added";
        for (size_t i = 0; i < n.added.size(); ++i) {
            EXPECT_EQ(std::find(rows.begin(), rows.end(), n.added[i]), rows.end()) << "added twice";
            rows.push_back(n.added[i]);
        }
    }
    void OnDeviceListRebuild(const DeviceListNotice& n) override { OnDeviceListChanged(n); }
    void OnDeviceListEvent(DeviceListEvent) override {}
    std::vector<std::string> Ips() const
    {
        std::vector<std::string> ips;
        for (const auto& d : rows)
            ips.push_back(FixedText(d->searchRecord.ip));
        return ips;
    }
};

std::vector<std::string> Ips(const DeviceInfoList& list)
{
    std::vector<std::string> ips;
    for (const auto& d : list)
        ips.push_back(FixedText(d->searchRecord.ip));
    return ips;
}

TEST(DeviceListNoticeBuilder, OneTurnOfChangesBecomesOneNotice)
{
    DeviceInfoPtr a = MakeAnswer("aa:bb:cc:00:00:01", "10.0.0.1", 1);
    DeviceInfoPtr b = MakeAnswer("aa:bb:cc:00:00:02", "10.0.0.2", 1);
    DeviceInfoPtr c = MakeAnswer("aa:bb:cc:00:00:03", "10.0.0.3", 1);
    DeviceInfoPtr old1 = MakeAnswer("aa:bb:cc:00:00:04", "10.0.0.4", 1);
    DeviceInfoPtr old2 = MakeAnswer("aa:bb:cc:00:00:05", "10.0.0.5", 1);

    CDeviceListNoticeBuilder builder;
    EXPECT_TRUE(builder.Empty());
    builder.Added(a);
    builder.Changed(a); // new to the page: shown as it is
    builder.Added(b);
    builder.Removed(b); // never seen by the page
    builder.Changed(old1);
    builder.Changed(old1);
    builder.Removed(old2);
    builder.Added(old2); // left and came back
    builder.Added(c);
    builder.SetListSize(7);
    DeviceListNotice n = builder.Take();
    EXPECT_FALSE(n.reset);
    EXPECT_EQ(Ips(n.added), (std::vector<std::string>{"10.0.0.1", "10.0.0.5", "10.0.0.3"}));
    EXPECT_EQ(Ips(n.changed), std::vector<std::string>{"10.0.0.4"});
    EXPECT_EQ(Ips(n.removed), std::vector<std::string>{"10.0.0.5"});
    EXPECT_EQ(n.AddedIndex(0), 4u);
    EXPECT_TRUE(builder.Empty());

    // A reset drops what came before it; a changed device then removed is only removed.
    builder.Added(a);
    builder.Reset();
    builder.Added(b);
    builder.Changed(c);
    builder.Removed(c);
    n = builder.Take();
    EXPECT_TRUE(n.reset);
    EXPECT_EQ(Ips(n.added), std::vector<std::string>{"10.0.0.2"});
    EXPECT_TRUE(n.changed.empty());
    EXPECT_EQ(Ips(n.removed), std::vector<std::string>{"10.0.0.3"});

    // A page that was given the whole list after a reset and has taken none
    // of it yet reads changed devices as they stand: no entry per device.
    DeviceListNotice whole;
    whole.reset = true;
    whole.added = {a, b, c};
    whole.listSize = 3;
    DeviceListNotice later;
    later.changed = {b, c};
    later.listSize = 3;
    builder.Merge(whole);
    builder.Merge(later);
    EXPECT_EQ(builder.IndexedCount(), 0u);
    n = builder.TakeFront(1);
    EXPECT_TRUE(n.reset);
    EXPECT_EQ(Ips(n.added), std::vector<std::string>{"10.0.0.1"});
    // Once part of it was taken, a change is news for a device already shown.
    later.changed = {a, c};
    builder.Merge(later);
    n = builder.Take();
    EXPECT_FALSE(n.reset);
    EXPECT_EQ(Ips(n.changed), std::vector<std::string>{"10.0.0.1"});
    EXPECT_EQ(Ips(n.added), (std::vector<std::string>{"10.0.0.2", "10.0.0.3"}));
}

class DeviceListNoticeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(CorvaLoadFleetText("{\"devices\":[]}"), 1);
        SetSearchAccount(u"searcher", u"vader");
        SetLocalAddressSource([] { return std::vector<std::string>{"10.0.0.50"}; });
        list = CreateDeviceListUILogic(host);
        ASSERT_TRUE(list->StartSearch(0, 0, ""));
        loops.RunAll();
        list->AddObserver(page);
        list->AddResetListObserver(resetPage);
    }
    void TearDown() override { SetLocalAddressSource(nullptr); }
    // Inserts as a loop-1 task, the way search answers arrive.
    void PostInsert(const DeviceInfoPtr& device)
    {
        auto target = list;
        loops.main->PostTask(std::make_shared<TrivaneBase::CSFConcreteTask<int>>(
            [target, device]() { target->Task_InsertDevice(device); }));
    }

    TestLoops loops;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<CDeviceListUILogic> list;
    std::shared_ptr<MirrorPage> page = std::make_shared<MirrorPage>();
    std::shared_ptr<MirrorPage> resetPage = std::make_shared<MirrorPage>();
};

TEST_F(DeviceListNoticeTest, PagesHearOncePerTaskAndFollowTheList)
{
    ASSERT_EQ(page->notices.size(), 1u); // the first notice: the (empty) list
    EXPECT_TRUE(page->notices[0].reset);

    // Outside a task every change is told at once.
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:01", "10.0.0.1", 1));
    EXPECT_EQ(page->Ips(), std::vector<std::string>{"10.0.0.1"});
    EXPECT_EQ(page->notices.size(), 2u);

    // A task that inserts many is one notice, at its end.
    auto target = list;
    loops.main->PostTask(std::make_shared<TrivaneBase::CSFConcreteTask<int>>([target, this]() {
        for (int i = 2; i <= 5; ++i)
            target->Task_InsertDevice(
                MakeAnswer("aa:bb:cc:00:00:0" + std::to_string(i), "10.0.0." + std::to_string(i), 1));
        EXPECT_EQ(page->rows.size(), 1u); // nothing yet while the task runs
    }));
    loops.RunMain();
    EXPECT_EQ(page->notices.size(), 3u);
    EXPECT_EQ(page->notices.back().added.size(), 4u);
    EXPECT_EQ(page->notices.back().AddedIndex(0), 1u);
    EXPECT_EQ(page->Ips(), Ips(list->GetDeviceList()));

    // A conflict marks the listed device too; a changed answer changes the record in place.
    DeviceInfoPtr clash = MakeAnswer("aa:bb:cc:00:00:09", "10.0.0.3", 1);
    PostInsert(clash);
    DeviceInfoPtr moved = MakeAnswer("aa:bb:cc:00:00:01", "10.0.0.77", 1, "IPC", "IPC-A240", 6);
    PostInsert(moved);
    loops.RunMain();
    const DeviceListNotice& conflict = page->notices[page->notices.size() - 2];
    EXPECT_EQ(Ips(conflict.changed), std::vector<std::string>{"10.0.0.3"});
    EXPECT_TRUE(conflict.changed[0]->addressConflict);
    EXPECT_EQ(Ips(conflict.added), std::vector<std::string>{"10.0.0.3"});
    EXPECT_EQ(Ips(page->notices.back().changed), std::vector<std::string>{"10.0.0.77"});
    EXPECT_EQ(page->notices.back().changed[0], list->GetDeviceList()[0]);

    // Deletion, then a rebuild: the page holds what the list holds.
    list->RemoveDevicesByMacs({u"AA:BB:CC:00:00:02", u"aa:bb:cc:00:00:04"});
    EXPECT_EQ(Ips(page->notices.back().removed), (std::vector<std::string>{"10.0.0.2", "10.0.0.4"}));
    list->ReinsertAllDevices();
    EXPECT_TRUE(page->notices.back().reset);
    EXPECT_EQ(page->Ips(), Ips(list->GetDeviceList()));
    EXPECT_EQ(page->Ips(), (std::vector<std::string>{"10.0.0.77", "10.0.0.3", "10.0.0.5", "10.0.0.3"}));

    // The password-reset list is told apart.
    EXPECT_EQ(resetPage->Ips(), Ips(list->GetResetList()));
    EXPECT_FALSE(resetPage->rows.empty());

    // A new search empties the list: one reset notice.
    const size_t before = page->notices.size();
    ASSERT_TRUE(list->StartSearch(0, 0, ""));
    loops.RunAll();
    EXPECT_EQ(page->notices.size(), before + 1);
    EXPECT_TRUE(page->rows.empty());
    EXPECT_TRUE(resetPage->rows.empty());
}

TEST_F(DeviceListNoticeTest, InitialisedDeviceAndOperationChangesAreTold)
{
    DeviceInfoPtr fresh = MakeAnswer("aa:bb:cc:00:00:01", "10.0.0.8", 1, "IPC", "IPC-A240", 1);
    list->Task_InsertDevice(fresh);
    list->Task_InitDevice_Success(fresh);
    EXPECT_EQ(page->notices.back().changed, DeviceInfoList{fresh});
    EXPECT_EQ(resetPage->rows, DeviceInfoList{fresh});

    CopyFixedUtf8(fresh->searchRecord.ip, "10.0.0.9");
    list->NotifyDeviceChanged(fresh);
    EXPECT_EQ(page->notices.back().changed, DeviceInfoList{fresh});
    EXPECT_EQ(resetPage->notices.back().changed, DeviceInfoList{fresh});
    const size_t told = page->notices.size();
    list->NotifyDeviceChanged(MakeAnswer("aa:bb:cc:00:00:02", "10.0.0.10", 1)); // not listed
    EXPECT_EQ(page->notices.size(), told);
}

TEST_F(DeviceListNoticeTest, LatePageGetsTheWholeListAndAPageThatMirrorsGetsNoPerDeviceCalls)
{
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:01", "10.0.0.1", 1));
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:02", "10.0.0.2", 1));
    auto late = std::make_shared<MirrorPage>();
    list->AddObserver(late);
    ASSERT_EQ(late->notices.size(), 1u);
    EXPECT_TRUE(late->notices[0].reset);
    EXPECT_EQ(late->Ips(), (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));

    // The list makes no per-device calls: a page hears of new devices only through the notice.
    auto mirroring = std::make_shared<RecordingListPage>();
    host->list = mirroring;
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:03", "10.0.0.3", 1));
    EXPECT_TRUE(mirroring->rows.empty());
    EXPECT_EQ(late->rows.size(), 3u);

    // A page gone is dropped; one that leaves hears no more.
    late.reset();
    list->RemoveObserver(page.get());
    const size_t told = page->notices.size();
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:04", "10.0.0.4", 1));
    EXPECT_EQ(page->notices.size(), told);
}

// The exit hides the window: a page still catching up stops, so no part of
// it runs ahead of the close's own steps, and nothing later reaches it.
TEST_F(DeviceListNoticeTest, TheExitEndsThePagesCatchUp)
{
    std::deque<std::function<void()>> turns;
    CDeviceListMirror::SetTurns([&turns](std::function<void()> turn) { turns.push_back(std::move(turn)); }, 2);
    struct Restore
    {
        ~Restore() { CDeviceListMirror::SetTurns(nullptr, 0); }
    } restore;
    auto runTurns = [&turns] {
        for (int i = 0; i < 100 && !turns.empty(); ++i) {
            std::function<void()> turn = std::move(turns.front());
            turns.pop_front();
            turn();
        }
    };
    size_t applied = 0;
    auto mirror = std::make_shared<CDeviceListMirror>(
        [&applied](const DeviceListNotice& n) { applied += n.added.size(); }, nullptr, false);
    list->AddObserver(mirror);
    for (int i = 1; i <= 6; ++i)
        list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:0" + std::to_string(i), "10.0.0." + std::to_string(i), 1));
    mirror->SetShown(true);
    ASSERT_FALSE(turns.empty());
    std::function<void()> first = std::move(turns.front());
    turns.pop_front();
    first();
    ASSERT_EQ(applied, 2u) << "one part of the catch-up before the exit";

    list->EndArrivals();
    runTurns();
    mirror->SetShown(false);
    mirror->SetShown(true);
    runTurns();
    EXPECT_EQ(applied, 2u);
    EXPECT_TRUE(turns.empty());
}

TEST(DeviceListMirror, HiddenPageCatchesUpInOneStepWhenShown)
{
    DeviceInfoPtr a = MakeAnswer("aa:bb:cc:00:00:01", "10.0.0.1", 1);
    DeviceInfoPtr b = MakeAnswer("aa:bb:cc:00:00:02", "10.0.0.2", 1);
    DeviceInfoPtr c = MakeAnswer("aa:bb:cc:00:00:03", "10.0.0.3", 1);
    std::vector<DeviceListNotice> applied;
    CDeviceListMirror mirror([&](const DeviceListNotice& n) { applied.push_back(n); }, nullptr, true);

    DeviceListNotice first;
    first.added = {a};
    first.listSize = 1;
    mirror.OnDeviceListChanged(first);
    ASSERT_EQ(applied.size(), 1u); // shown: at once

    mirror.SetShown(false);
    DeviceListNotice second;
    second.added = {b, c};
    second.changed = {a};
    second.listSize = 3;
    mirror.OnDeviceListChanged(second);
    DeviceListNotice third;
    third.removed = {b};
    third.listSize = 2;
    mirror.OnDeviceListChanged(third);
    EXPECT_EQ(applied.size(), 1u);
    EXPECT_TRUE(mirror.HasPending());

    mirror.SetShown(true);
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[1].added, DeviceInfoList{c});
    EXPECT_EQ(applied[1].changed, DeviceInfoList{a});
    EXPECT_TRUE(applied[1].removed.empty()); // b was never shown
    EXPECT_EQ(applied[1].AddedIndex(0), 1u);
    EXPECT_FALSE(mirror.HasPending());
}

} // namespace
