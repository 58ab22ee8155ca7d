// A page that catches up on a long list gets it in parts over turns of the
// interface loop: whatever happens meanwhile, it ends as a page that took
// every notice at once, and no turn applies more than its share.
#include "devicestore/DeviceListNotice.h"
#include "support/DeviceListTestSupport.h"
#include "threadtaskbase/SFLoopPass.h"
#include "threadtaskbase/SFTaskEnd.h"
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace {

// A page's rows: the device and the address text as applied.
using Rows = std::vector<std::pair<const DEVICE_INFO*, std::string>>;

struct PageRows
{
    Rows rows;
    std::vector<size_t> partSizes; // devices per notice applied
    void Apply(const DeviceListNotice& n)
    {
        partSizes.push_back(n.removed.size() + n.changed.size() + n.added.size());
        if (n.reset)
            rows.clear();
        for (const DeviceInfoPtr& d : n.removed) {
            const size_t before = rows.size();
            rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == d.get(); }),
                       rows.end());
            EXPECT_EQ(before, rows.size() + 1) << "removed a device it does not show";
        }
        for (const DeviceInfoPtr& d : n.changed) {
            auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == d.get(); });
            ASSERT_NE(row, rows.end()) << "changed a device it does not show";
            row->second = FixedText(d->searchRecord.ip);
        }
        if (!n.added.empty()) {
            EXPECT_EQ(rows.size(), n.AddedIndex(0)) << "added devices are the list's last";
        }
        for (const DeviceInfoPtr& d : n.added) {
            EXPECT_EQ(std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == d.get(); }),
                      rows.end())
                << "added twice";
            rows.emplace_back(d.get(), FixedText(d->searchRecord.ip));
        }
    }
};

// Every notice applied the moment it is told.
struct AtOncePage : IDeviceListObserver
{
    PageRows page;
    void OnDeviceListChanged(const DeviceListNotice& n) override { page.Apply(n); }
    void OnDeviceListRebuild(const DeviceListNotice& n) override { page.Apply(n); }
    void OnDeviceListEvent(DeviceListEvent) override {}
};

class DeviceListParts : public ::testing::Test
{
public:
    static constexpr size_t kPerTurn = 50;

    void SetUp() override
    {
        CDeviceListMirror::SetTurns([this](std::function<void()> turn) { turns.push_back(std::move(turn)); }, kPerTurn);
        notifier = std::make_shared<CDeviceListNotifier>([this]() -> const DeviceInfoList& { return list; });
        notifier->AddObserver(reference);
        for (auto& page : pages) {
            PageRows* rows = &page.rows;
            page.mirror = std::make_shared<CDeviceListMirror>([rows](const DeviceListNotice& n) { rows->Apply(n); },
                                                              nullptr, false);
            notifier->AddObserver(page.mirror);
        }
    }
    void TearDown() override { CDeviceListMirror::SetTurns(nullptr, 0); }
    // An empty list and new pages, for the next case.
    void Fresh()
    {
        TearDown();
        pages = std::vector<Page>(2);
        list.clear();
        turns.clear();
        reference = std::make_shared<AtOncePage>();
        SetUp();
    }

    void Add(int count)
    {
        CDeviceListNotifier::Hold hold(*notifier);
        for (int i = 0; i < count; ++i) {
            ++made;
            char mac[32];
            std::snprintf(mac, sizeof(mac), "aa:bb:cc:00:%02x:%02x", made / 256, made % 256);
            list.push_back(MakeAnswer(mac, "10.1." + std::to_string(made / 256) + "." + std::to_string(made % 256), 1));
            notifier->Added(list.back());
        }
    }
    void Remove(size_t index)
    {
        ASSERT_LT(index, list.size());
        DeviceInfoPtr gone = list[index];
        list.erase(list.begin() + static_cast<long>(index));
        notifier->Removed(gone);
    }
    void Change(size_t index)
    {
        ASSERT_LT(index, list.size());
        CopyFixedUtf8(list[index]->searchRecord.ip, "10.9.9." + std::to_string(index % 250));
        notifier->Changed(list[index]);
    }
    // Leaves and comes back within one notice, at the list's end.
    void Rejoin(size_t index)
    {
        CDeviceListNotifier::Hold hold(*notifier);
        DeviceInfoPtr device = list[index];
        Remove(index);
        list.push_back(device);
        notifier->Added(device);
    }
    void Reset()
    {
        CDeviceListNotifier::Hold hold(*notifier);
        list.clear();
        notifier->Reset();
    }
    // One turn of the loop: what the pages apply in it stays within the share.
    bool Turn()
    {
        if (turns.empty())
            return false;
        std::function<void()> turn = std::move(turns.front());
        turns.pop_front();
        std::vector<size_t> sizesBefore;
        for (auto& page : pages)
            sizesBefore.push_back(page.rows.partSizes.size());
        turn();
        size_t devices = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            const auto& sizes = pages[p].rows.partSizes;
            for (size_t i = sizesBefore[p]; i < sizes.size(); ++i)
                devices += sizes[i];
        }
        EXPECT_LE(devices, kPerTurn) << "one turn applied more than its share";
        return true;
    }
    void Turns(int count)
    {
        for (int i = 0; i < count; ++i)
            Turn();
    }
    void Settle()
    {
        for (int i = 0; i < 10000 && !turns.empty(); ++i)
            Turn();
        EXPECT_TRUE(turns.empty()) << "the parts never end";
    }
    Rows Expected() const
    {
        Rows rows;
        for (const DeviceInfoPtr& d : list)
            rows.emplace_back(d.get(), FixedText(d->searchRecord.ip));
        return rows;
    }

    struct Page
    {
        PageRows rows;
        std::shared_ptr<CDeviceListMirror> mirror;
    };
    DeviceInfoList list;
    int made = 0;
    std::deque<std::function<void()>> turns;
    std::shared_ptr<CDeviceListNotifier> notifier;
    std::shared_ptr<AtOncePage> reference = std::make_shared<AtOncePage>();
    std::vector<Page> pages = std::vector<Page>(2);
};

TEST_F(DeviceListParts, EndsAsTheOneStepPageWhateverHappensWhileThePartsRun)
{
    using Step = std::function<void(DeviceListParts&)>;
    auto show = [](int p) { return [p](DeviceListParts& t) { t.pages[size_t(p)].mirror->SetShown(true); }; };
    auto hide = [](int p) { return [p](DeviceListParts& t) { t.pages[size_t(p)].mirror->SetShown(false); }; };
    auto add = [](int n) { return [n](DeviceListParts& t) { t.Add(n); }; };
    auto remove = [](size_t i) { return [i](DeviceListParts& t) { t.Remove(i); }; };
    auto change = [](size_t i) { return [i](DeviceListParts& t) { t.Change(i); }; };
    auto rejoin = [](size_t i) { return [i](DeviceListParts& t) { t.Rejoin(i); }; };
    auto turns = [](int n) { return [n](DeviceListParts& t) { t.Turns(n); }; };
    auto removeMany = [](int n) {
        return [n](DeviceListParts& t) {
            CDeviceListNotifier::Hold hold(*t.notifier);
            for (int i = 0; i < n; ++i)
                t.Remove(0);
        };
    };
    auto changeMany = [](int n) {
        return [n](DeviceListParts& t) {
            CDeviceListNotifier::Hold hold(*t.notifier);
            for (int i = 0; i < n; ++i)
                t.Change(size_t(i) * 2);
        };
    };
    Step reset = [](DeviceListParts& t) { t.Reset(); };
    Step flush = [](DeviceListParts& t) { t.pages[0].mirror->ApplyPending(); };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"opened late", {add(400), show(0), turns(2)}},
        {"a shown row and a pending one removed", {add(400), show(0), turns(2), remove(10), remove(350), turns(1)}},
        {"a shown row and a pending one changed", {add(400), show(0), turns(2), change(20), change(380), turns(1)}},
        {"more devices while parts are pending", {add(400), show(0), turns(1), add(120), turns(2), add(3)}},
        {"the list emptied and refilled while parts are pending", {add(400), show(0), turns(3), reset, add(130)}},
        {"the list emptied while shown", {add(40), show(0), turns(1), reset, add(260), turns(2)}},
        {"hidden again before it caught up", {add(400), show(0), turns(2), hide(0), add(90), change(5), turns(3)}},
        {"hidden again, then another page opened", {add(400), show(0), turns(1), hide(0), show(1), turns(4)}},
        {"a pending device leaves and comes back", {add(400), show(0), turns(1), rejoin(300), rejoin(3), turns(1)}},
        {"removals and changes bigger than a share",
         {add(300), show(0), turns(9), removeMany(60), changeMany(70), add(1), turns(1)}},
        {"rows needed at once", {add(400), show(0), turns(2), change(390), flush}},
        {"hidden while its first notice waits", {add(200), hide(0), show(0), add(200)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        for (const Step& step : c.steps)
            step(*this);
        // Every page ends shown once; none holds anything.
        Settle();
        for (auto& page : pages)
            page.mirror->SetShown(true);
        Settle();
        for (size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p);
            EXPECT_FALSE(pages[p].mirror->HasPending());
            EXPECT_EQ(pages[p].rows.rows, reference->page.rows);
            EXPECT_EQ(pages[p].rows.rows, Expected());
        }
    }
}

TEST_F(DeviceListParts, AHiddenPageHoldsAndAShownOneTakesSharesInOrder)
{
    Add(230);
    Turns(3);
    EXPECT_TRUE(pages[0].rows.partSizes.empty()) << "a page never shown holds its notices";
    EXPECT_TRUE(pages[0].mirror->HasPending());

    pages[0].mirror->SetShown(true);
    EXPECT_TRUE(pages[0].rows.rows.empty()) << "the parts wait for the loop's next turn";
    Turn();
    ASSERT_EQ(pages[0].rows.rows.size(), kPerTurn);
    // The first devices of the list, in its order.
    EXPECT_EQ(pages[0].rows.rows.front().first, list.front().get());
    EXPECT_EQ(pages[0].rows.rows.back().first, list[kPerTurn - 1].get());
    Turns(4);
    EXPECT_EQ(pages[0].rows.rows, Expected());
    EXPECT_FALSE(pages[0].mirror->HasPending());
    EXPECT_TRUE(turns.empty()) << "nothing left to do: no more turns asked for";

    // A notice within a share reaches a shown page at once.
    Add(kPerTurn);
    EXPECT_EQ(pages[0].rows.rows, Expected());
    EXPECT_TRUE(pages[1].rows.partSizes.empty());

    // Hidden again before it caught up, it goes on behind the shown page.
    Add(200);
    pages[0].mirror->SetShown(false);
    pages[1].mirror->SetShown(true);
    Turn(); // the turn due before the show
    EXPECT_TRUE(pages[1].rows.rows.empty()) << "a page just shown is drawn before its first part";
    const size_t before = pages[0].rows.rows.size();
    Turn();
    EXPECT_EQ(pages[1].rows.rows.size(), kPerTurn) << "then the shown page first";
    EXPECT_EQ(pages[0].rows.rows.size(), before);
    Turns(30);
    EXPECT_EQ(pages[0].rows.rows, Expected());
    EXPECT_EQ(pages[1].rows.rows, Expected());
    // Caught up and hidden, it holds again.
    const size_t parts = pages[0].rows.partSizes.size();
    Add(300);
    Turns(30);
    EXPECT_EQ(pages[0].rows.partSizes.size(), parts);
    EXPECT_EQ(pages[1].rows.rows, Expected());
}

TEST_F(DeviceListParts, WithoutALoopToSpreadOverTheNoticeIsAppliedInOneStep)
{
    TearDown(); // no turns set and no application: nothing to spread over
    Add(400);
    pages[0].mirror->SetShown(true);
    EXPECT_EQ(pages[0].rows.rows, Expected());
    EXPECT_EQ(pages[0].rows.partSizes.size(), 1u);
}

} // namespace

namespace {

// A page that draws what it applied once its task ends (as the trees do),
// and whose drawing costs about a millisecond a device.
struct DrawingPage
{
    size_t applied = 0, drawn = 0;
    bool drawHeld = false;
    std::vector<size_t> perTurn;
    void Apply(const DeviceListNotice& n)
    {
        applied += n.added.size();
        if (drawHeld)
            return;
        drawHeld = true;
        TrivaneBase::RunAtTaskEnd([this] {
            drawHeld = false;
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(1000) * (applied - drawn);
            while (std::chrono::steady_clock::now() < until) {
            }
            drawn = applied;
        });
    }
};

} // namespace

// A turn's share is measured with the drawing the page holds back to the
// end of its task: every part is drawn before the turn ends, and a turn
// applies no more than its time allows (kTurnMs), not what the applying alone would.
TEST(DeviceListSlices, WhatAPageDrawsAtItsTaskEndCountsInTheTurn)
{
    std::deque<std::function<void()>> turns;
    CDeviceListMirror::SetTurns([&turns](std::function<void()> turn) { turns.push_back(std::move(turn)); }, 0);
    DeviceInfoList list;
    auto notifier = std::make_shared<CDeviceListNotifier>([&list]() -> const DeviceInfoList& { return list; });
    DrawingPage page;
    auto mirror =
        std::make_shared<CDeviceListMirror>([&page](const DeviceListNotice& n) { page.Apply(n); }, nullptr, false);
    notifier->AddObserver(mirror);
    {
        CDeviceListNotifier::Hold hold(*notifier);
        for (int i = 0; i < 600; ++i) {
            char mac[32];
            std::snprintf(mac, sizeof(mac), "aa:bb:cc:01:%02x:%02x", i / 256, i % 256);
            list.push_back(MakeAnswer(mac, "10.2." + std::to_string(i / 256) + "." + std::to_string(i % 256), 1));
            notifier->Added(list.back());
        }
    }
    mirror->SetShown(true);
    for (int guard = 0; guard < 600 && !turns.empty(); ++guard) {
        const size_t before = page.applied;
        std::function<void()> turn = std::move(turns.front());
        turns.pop_front();
        turn();
        EXPECT_EQ(page.drawn, page.applied) << "drawn before the turn ends";
        page.perTurn.push_back(page.applied - before);
    }
    EXPECT_EQ(page.applied, 600u);
    ASSERT_GT(page.perTurn.size(), 2u);
    // The first turn knows no cost yet; the later ones know the drawing's
    // (a millisecond a device: about kTurnMs devices a turn).
    const size_t most = 2 * CDeviceListMirror::kTurnMs;
    for (size_t t = 1; t < page.perTurn.size(); ++t)
        EXPECT_LE(page.perTurn[t], most) << "turn " << t;
    // Parts sized to the turn's time, not a fixed few: a turn takes most of what fits.
    EXPECT_GE(page.perTurn[1], static_cast<size_t>(CDeviceListMirror::kTurnMs / 2));
    CDeviceListMirror::SetTurns(nullptr, 0);
}

namespace {
// Notes the drawing a widget's show posts (a low-priority update request).
struct DrawnNote : QObject
{
    std::vector<std::string>* order = nullptr;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::UpdateRequest)
            return QObject::event(e);
        order->push_back("drawn");
        return true;
    }
};
} // namespace

// A page shown with held devices builds and draws in its own turn: its first
// part comes from a timer turn after the drawing that its show posted, not
// from a queued call that runs before it.
TEST(DeviceListSlices, APageJustShownIsDrawnBeforeItsFirstPart)
{
    int argc = 1;
    char name[] = "device_list_slices";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    DeviceInfoList list;
    auto notifier = std::make_shared<CDeviceListNotifier>([&list]() -> const DeviceInfoList& { return list; });
    std::vector<std::string> order;
    size_t applied = 0;
    auto mirror = std::make_shared<CDeviceListMirror>(
        [&](const DeviceListNotice& n) {
            order.push_back("part");
            applied += n.added.size();
        },
        nullptr, false);
    notifier->AddObserver(mirror);
    {
        CDeviceListNotifier::Hold hold(*notifier);
        for (int i = 0; i < 600; ++i) {
            char mac[32];
            std::snprintf(mac, sizeof(mac), "aa:bb:cc:02:%02x:%02x", i / 256, i % 256);
            list.push_back(MakeAnswer(mac, "10.3." + std::to_string(i / 256) + "." + std::to_string(i % 256), 1));
            notifier->Added(list.back());
        }
    }
    DrawnNote drawing;
    drawing.order = &order;
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
        mirror->SetShown(true); // the page's show...
        QCoreApplication::postEvent(&drawing, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    });
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (!mirror->HasPending())
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(applied, 600u);
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order.front(), "drawn");
    EXPECT_EQ(order[1], "part");
}

// A page catching up gives the loop's timers their turn between its parts:
// a timer that is due when a turn ends runs before the next turn.
TEST(DeviceListSlices, TheWindowsTimersRunBetweenTurns)
{
    int argc = 1;
    char name[] = "device_list_slices";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    CDeviceListMirror::SetTurns(nullptr, 100); // the loop's own turns, 100 devices each
    DeviceInfoList list;
    auto notifier = std::make_shared<CDeviceListNotifier>([&list]() -> const DeviceInfoList& { return list; });
    std::vector<std::string> order;
    size_t applied = 0;
    auto mirror = std::make_shared<CDeviceListMirror>(
        [&](const DeviceListNotice& n) {
            order.push_back("part");
            applied += n.added.size();
        },
        nullptr, false);
    notifier->AddObserver(mirror);
    {
        CDeviceListNotifier::Hold hold(*notifier);
        for (int i = 0; i < 1000; ++i) {
            char mac[32];
            std::snprintf(mac, sizeof(mac), "aa:bb:cc:03:%02x:%02x", i / 256, i % 256);
            list.push_back(MakeAnswer(mac, "10.4." + std::to_string(i / 256) + "." + std::to_string(i % 256), 1));
            notifier->Added(list.back());
        }
    }
    QEventLoop loop;
    QTimer tick; // a timer of the window, due at every turn of the loop
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (order.empty() || order.back() != "tick")
            order.push_back("tick");
        if (!mirror->HasPending())
            loop.quit();
    });
    QTimer::singleShot(0, [&] {
        mirror->SetShown(true);
        tick.start(0);
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    CDeviceListMirror::SetTurns(nullptr, 0);
    EXPECT_EQ(applied, 1000u);
    size_t parts = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] != "part")
            continue;
        ++parts;
        if (i > 0) {
            EXPECT_EQ(order[i - 1], "tick") << "part " << parts << " came right after the one before";
        }
    }
    EXPECT_EQ(parts, 10u);
}

namespace {
void BusyUs(long long us)
{
    const long long until = TrivaneBase::CSFLoopPass::ThreadCpuNs() + us * 1000;
    while (TrivaneBase::CSFLoopPass::ThreadCpuNs() < until) {
    }
}
DeviceInfoPtr NumberedDevice(int block, int i)
{
    char mac[32];
    std::snprintf(mac, sizeof(mac), "aa:bb:cc:%02x:%02x:%02x", block, i / 256, i % 256);
    return MakeAnswer(mac,
                      "10." + std::to_string(block) + "." + std::to_string(i / 256) + "." + std::to_string(i % 256), 1);
}
} // namespace

// A part sized from cheap devices (rows the page passes over) must not take
// the costly ones after them by the thousand: a part grows step by step.
TEST(DeviceListSlices, APartAfterCheapDevicesDoesNotTakeTheCostlyOnesAllAtOnce)
{
    std::deque<std::function<void()>> turns;
    CDeviceListMirror::SetTurns([&turns](std::function<void()> turn) { turns.push_back(std::move(turn)); }, 0);
    DeviceInfoList list;
    auto notifier = std::make_shared<CDeviceListNotifier>([&list]() -> const DeviceInfoList& { return list; });
    const size_t cheap = 600, costly = 3000;
    size_t applied = 0, costlyInTurn = 0, mostCostlyInTurn = 0;
    auto mirror = std::make_shared<CDeviceListMirror>(
        [&](const DeviceListNotice& n) {
            for (size_t i = 0; i < n.added.size(); ++i, ++applied)
                if (applied >= cheap) {
                    BusyUs(50);
                    ++costlyInTurn;
                }
        },
        nullptr, false);
    notifier->AddObserver(mirror);
    {
        CDeviceListNotifier::Hold hold(*notifier);
        for (size_t i = 0; i < cheap + costly; ++i) {
            list.push_back(NumberedDevice(7, static_cast<int>(i)));
            notifier->Added(list.back());
        }
    }
    mirror->SetShown(true);
    for (int guard = 0; guard < 10000 && !turns.empty(); ++guard) {
        std::function<void()> turn = std::move(turns.front());
        turns.pop_front();
        costlyInTurn = 0;
        turn();
        mostCostlyInTurn = std::max(mostCostlyInTurn, costlyInTurn);
    }
    CDeviceListMirror::SetTurns(nullptr, 0);
    EXPECT_EQ(cheap + costly, applied);
    // 15 ms of turn at 50 us a device is 300; a part may overshoot it, never take thousands.
    EXPECT_LE(mostCostlyInTurn, 1100u);
    EXPECT_GE(mostCostlyInTurn, 30u) << "the turns still take what fits";
}

// However cheap the devices so far (rows passed over, removals), a part
// takes at most twice the last one (or twice the first part's 64) and never
// more than 512: the next devices may cost far more, and a part that took
// thousands of them would hold the window for a second.
TEST(DeviceListSlices, APartTakesAtMostTwiceTheLastAndNeverMoreThan512)
{
    std::deque<std::function<void()>> turns;
    CDeviceListMirror::SetTurns([&turns](std::function<void()> turn) { turns.push_back(std::move(turn)); }, 0);
    DeviceInfoList list;
    auto notifier = std::make_shared<CDeviceListNotifier>([&list]() -> const DeviceInfoList& { return list; });
    const size_t devices = 6000;
    std::vector<size_t> parts;
    auto mirror = std::make_shared<CDeviceListMirror>(
        [&parts](const DeviceListNotice& n) { parts.push_back(n.added.size()); }, nullptr, false);
    notifier->AddObserver(mirror);
    {
        CDeviceListNotifier::Hold hold(*notifier);
        for (size_t i = 0; i < devices; ++i) {
            list.push_back(NumberedDevice(9, static_cast<int>(i)));
            notifier->Added(list.back());
        }
    }
    mirror->SetShown(true);
    for (int guard = 0; guard < 10000 && !turns.empty(); ++guard) {
        std::function<void()> turn = std::move(turns.front());
        turns.pop_front();
        turn();
    }
    CDeviceListMirror::SetTurns(nullptr, 0);
    size_t applied = 0;
    for (size_t p = 0; p < parts.size(); ++p) {
        applied += parts[p];
        EXPECT_LE(parts[p], 512u) << "part " << p;
        if (p > 0) {
            EXPECT_LE(parts[p], 2 * std::max<size_t>(parts[p - 1], 64)) << "part " << p;
        }
    }
    EXPECT_EQ(devices, applied);
    EXPECT_EQ(512u, *std::max_element(parts.begin(), parts.end())) << "cheap parts grow to the bound";
}

// A small notice to a shown page waits for a later turn when the loop's pass
// is spent already (an arrival batch or a page's build before it), rather
// than adding its rows to that pass; applied, it is whole.
TEST(DeviceListSlices, ASmallNoticeWaitsForTheNextTurnWhenThePassIsSpent)
{
    int argc = 1;
    char name[] = "device_list_slices";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    CDeviceListMirror::SetTurns(nullptr, 0);
    DeviceInfoList list;
    auto notifier = std::make_shared<CDeviceListNotifier>([&list]() -> const DeviceInfoList& { return list; });
    size_t applied = 0;
    auto mirror = std::make_shared<CDeviceListMirror>([&](const DeviceListNotice& n) { applied += n.added.size(); },
                                                      nullptr, true);
    notifier->AddObserver(mirror);
    notifier->Deliver();
    QEventLoop loop;
    size_t atOnceSpent = 0;
    QTimer::singleShot(0, [&] {
        for (int i = 0; i < 10; ++i) {
            list.push_back(NumberedDevice(8, i));
            notifier->Added(list.back());
        }
        notifier->Deliver();
        const size_t before = applied;
        BusyUs(TrivaneBase::CSFLoopPass::kPassMs * 1000);
        for (int i = 10; i < 20; ++i) {
            list.push_back(NumberedDevice(8, i));
            notifier->Added(list.back());
        }
        notifier->Deliver();
        atOnceSpent = applied - before;
    });
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (applied == 20)
            loop.quit();
    });
    check.start(1);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    CDeviceListMirror::SetTurns(nullptr, 0);
    EXPECT_EQ(0u, atOnceSpent) << "the pass spent: not in it";
    EXPECT_EQ(20u, applied);
    EXPECT_FALSE(mirror->HasPending());
}
