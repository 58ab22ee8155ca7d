// The device list page at fleet size, offscreen: a fleet of 1,000, 10,000 and
// 100,000 devices answers a search (one answer per interface-loop turn, as the
// search worker posts them), then a header sort and the deletion of a third of
// the devices; beside it, in the same run, a bare QTableView over a
// QStandardItemModel given the same rows, and the device list merge alone.
// Counters: us_per_device (fill), heap_bytes_per_device (fill, heap in use).
#include "devicelist/SearchDevLogic.h"
#include "base/PointerTable.h"
#include "devicelist/ui/ISearchDevHost.h"
#include "devicelist/ui/SearchDevEventImp.h"
#include "devicestore/DeviceListUILogic.h"
#include "devicestore/IDeviceListHost.h"
#include "devicestore/SearchAccount.h"
#include "widgets/SFListCtrl.h"
#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <memory>

// Questions the page asks are answered yes.
int ShowMessageBox(const char16_t*, const char16_t*, void*, int, int) { return 1; }

namespace {

// Creates the application at the first call and hands out the same one afterwards. QApplication
// keeps references to argc and argv, so these are static and live as long as it does.
QApplication& App()
{
    static int argc = 1;
    static char name[] = "devicelist_bench";
    static char* argv[] = {name, nullptr};
    // A platform already set in the environment wins. The variable must be set before the
    // application is constructed, because Qt picks its platform plugin there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

size_t HeapInUse()
{
    // uordblks is what malloc has handed out from its arenas, hblkhd what it mapped for large
    // blocks. Without the second, big arrays would be missing from the figure.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd + PointerTablesMappedBytes(); // large tables map their arrays themselves
}

// The answer of fleet device n.
DeviceInfoPtr Answer(int n)
{
    DeviceInfoPtr d = MakeDeviceInfo();
    SearchDeviceRecord& r = d->searchRecord;
    char text[64];
    r.ipVersion = 4;
    std::snprintf(text, sizeof(text), "10.%d.%d.%d", (n >> 16) & 255, (n >> 8) & 255, n & 255);
    CopyFixedUtf8(r.ip, text);
    std::snprintf(text, sizeof(text), "02:51:4c:%02x:%02x:%02x", (n >> 16) & 255, (n >> 8) & 255, n & 255);
    CopyFixedUtf8(r.mac, text);
    CopyFixedUtf8(r.subnetMask, "255.0.0.0");
    CopyFixedUtf8(r.gateway, "10.0.0.1");
    CopyFixedUtf8(r.deviceType, n % 3 ? "IPC" : "NVR");
    CopyFixedUtf8(r.detailType, n % 3 ? "IPC-HX2431" : "NVR-5216");
    CopyFixedUtf8(r.detailTypeLong, r.detailType);
    CopyFixedUtf8(r.searchMethod, "Broadcast");
    // The version varies with n so that the column holds differing texts: n = 1000 gives 2.806.0.
    std::snprintf(text, sizeof(text), "2.%d.%d", 800 + n % 7, n % 1000);
    CopyFixedUtf8(r.version, text);
    // Every fifth device, starting with device 0, gets status 1, which the bare view shows as not
    // initialized.
    r.initStatus = n % 5 ? 2 : 1;
    r.port = 37777;
    d->foundBy = 1;
    return d;
}

DeviceInfoList Fleet(int n)
{
    DeviceInfoList fleet;
    fleet.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        fleet.push_back(Answer(i));
    return fleet;
}

// Plays both hosts, that of the page and that of the list. It owns the two by shared pointers
// while they are given weak ones to it, so that letting go of the host can take everything down.
struct Host : ISearchDevHost, IDeviceListHost
{
    // Declared first and so destroyed last, after the page and the list.
    QWidget window;
    std::shared_ptr<CDeviceListUILogic> list;
    std::shared_ptr<CSearchDevEventImp> page;
    std::shared_ptr<CDeviceListUILogic> GetDeviceListUILogic() override { return list; }
    void* GetMainWnd() override { return &window; }
    // Answers no to whatever the page asks, so that no action is held back as busy.
    bool IsBusy(BusyQuestion) override { return false; }
    void SearchCheckPassed(BusyQuestion) override {}
    void SetCountBadge(int) override {}
    void ShowBusyIndicator(bool) override {}
    void NotifyModuleStopped(int) override {}
    void ShowMessageBox(const std::u16string&, const std::u16string&) override {}
    void PostMessageBox(const std::u16string&, const std::u16string&) override {}
};

// No page: the device list merge alone.
struct CountingHost : IDeviceListHost
{
    void SetCountBadge(int) override {}
    void ShowBusyIndicator(bool) override {}
    void NotifyModuleStopped(int) override {}
    void ShowMessageBox(const std::u16string&, const std::u16string&) override {}
    void PostMessageBox(const std::u16string&, const std::u16string&) override {}
};

std::shared_ptr<Host> MakePage()
{
    // The application must exist before Host is made, because Host contains a QWidget.
    App();
    SetLocalAddressSource([] { return std::vector<std::string>{"10.0.0.2"}; });
    auto host = std::make_shared<Host>();
    host->window.resize(1280, 972);
    // The list comes before the page: GetDeviceListUILogic returns this member, and a page asking
    // for it any earlier would get an empty pointer.
    host->list = CreateDeviceListUILogic(std::weak_ptr<IDeviceListHost>(host));
    host->page = CreateSearchDevEventImp(std::weak_ptr<ISearchDevHost>(host));
    host->page->GetView()->MoveWindow(0, 0, 1280, 800);
    host->window.show();
    // Works off the events of the first show here, so that they do not fall into a measured
    // stretch.
    QApplication::processEvents();
    return host;
}

// turns: the interface loop turns once per answer (as in the program), else
// only at the end (set-up of the sort and delete runs).
void FillPage(Host& host, const DeviceInfoList& fleet, bool turns = true)
{
    for (const DeviceInfoPtr& answer : fleet) {
        // The answer is stamped with the sequence the list has now, so that it belongs to the
        // list's current search.
        answer->searchSequence = host.list->GetSearchSequence();
        host.list->Task_InsertDevice(answer);
        if (turns)
            QApplication::processEvents();
    }
    // A last turn for what is still queued; with turns false it is the one turn the whole fleet
    // gets.
    QApplication::processEvents();
}

void BM_PageFill(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    size_t heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = MakePage();
        DeviceInfoList fleet = Fleet(n);
        // Taken when the page and the fleet already exist. The records themselves are therefore
        // not in the difference, which shows what listing them adds.
        const size_t before = HeapInUse();
        state.ResumeTiming();
        FillPage(*host, fleet);
        state.PauseTiming();
        heap = HeapInUse() - before;
        // A fill that lost or merged devices would look fast, so the row count must equal n for
        // the run to count.
        if (host->page->GetRowCount() != n)
            state.SkipWithError("not every device was listed");
        // The page is torn down with the clock stopped.
        host.reset();
        state.ResumeTiming();
    }
    // An inverted rate, so the value is in seconds per device: 10,000 devices in 2 s give 0.0002,
    // which is 200 us.
    state.counters["us_per_device"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    state.counters["heap_bytes_per_device"] = static_cast<double>(heap) / n;
}

void BM_LogicMerge(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    size_t heap = 0;
    // The same local address as in MakePage, so that the merge works under the same conditions
    // with and without the page.
    SetLocalAddressSource([] { return std::vector<std::string>{"10.0.0.2"}; });
    auto host = std::make_shared<CountingHost>();
    for (auto _ : state) {
        state.PauseTiming();
        DeviceInfoList fleet = Fleet(n);
        auto list = CreateDeviceListUILogic(std::weak_ptr<IDeviceListHost>(host));
        // Measured from the same point as in BM_PageFill, with the fleet already built, so the two
        // heap figures can be compared and their difference put down to the page.
        const size_t before = HeapInUse();
        state.ResumeTiming();
        for (const DeviceInfoPtr& answer : fleet) {
            answer->searchSequence = list->GetSearchSequence();
            list->Task_InsertDevice(answer);
        }
        state.PauseTiming();
        heap = HeapInUse() - before;
        list.reset();
        state.ResumeTiming();
    }
    state.counters["heap_bytes_per_device"] = static_cast<double>(heap) / n;
}

// The bare view: nine columns of texts, one row appended per loop turn.
struct Bare
{
    // Members are initialised in the order they are declared. This one calls App() through the
    // comma operator, so that the application exists before the view, a widget, is constructed.
    bool appReady = (App(), true);
    QStandardItemModel model;
    QTableView view;
    Bare()
    {
        model.setColumnCount(9);
        view.setModel(&model);
        view.resize(1264, 700);
        view.show();
        QApplication::processEvents();
    }
    void Append(const SearchDeviceRecord& r, int row)
    {
        QList<QStandardItem*> items;
        // The order of the items is the order of the columns: check box, row number, state, type,
        // model, IP, MAC, version and an empty last one. The MAC has index 6, which kMacColumn
        // relies on.
        items << new QStandardItem() << new QStandardItem(QString::number(row + 1))
              << new QStandardItem(r.initStatus == 1 ? "Not initialized" : "Initialized")
              << new QStandardItem(QString::fromUtf8(r.deviceType)) << new QStandardItem(QString::fromUtf8(r.detailType))
              << new QStandardItem(QString::fromUtf8(r.ip)) << new QStandardItem(QString::fromUtf8(r.mac))
              << new QStandardItem(QString("V") + QString::fromUtf8(r.version)) << new QStandardItem();
        items[0]->setCheckable(true);
        // The model takes ownership of the items, so nothing is deleted here.
        model.appendRow(items);
    }
    void Fill(const DeviceInfoList& fleet, bool turns = true)
    {
        int row = 0;
        for (const DeviceInfoPtr& d : fleet) {
            Append(d->searchRecord, row++);
            if (turns)
                QApplication::processEvents();
        }
        QApplication::processEvents();
    }
};

void BM_BareFill(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    size_t heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DeviceInfoList fleet = Fleet(n);
        auto bare = std::make_unique<Bare>();
        // The empty view is already there, so the difference is what its rows cost. Unlike the
        // page's figure it includes no work on merging answers.
        const size_t before = HeapInUse();
        state.ResumeTiming();
        bare->Fill(fleet);
        state.PauseTiming();
        heap = HeapInUse() - before;
        bare.reset();
        state.ResumeTiming();
    }
    state.counters["us_per_device"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    state.counters["heap_bytes_per_device"] = static_cast<double>(heap) / n;
}

// Used for the page and the bare view alike, so a column inserted before the MAC in either one
// calls for a change here.
const int kMacColumn = 6;

void BM_PageSort(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto host = MakePage();
    // Filled once, outside the loop: the iterations sort the same rows again and again.
    FillPage(*host, Fleet(n), false);
    // The click is sent through the header of the table, so the control is needed as a
    // QTableWidget.
    auto* table = dynamic_cast<QTableWidget*>(host->page->GetListCtrl());
    for (auto _ : state) {
        // A click on the MAC header: the control sorts, the page renumbers.
        emit table->horizontalHeader()->sectionClicked(kMacColumn);
        // Included in the time, so that work the sort leaves to the event loop is counted.
        QApplication::processEvents();
    }
}

void BM_BareSort(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Bare bare;
    bare.Fill(Fleet(n), false);
    // Rows are filled in ascending MAC order, so the first sort is descending. The order then
    // flips at each turn, since sorting rows already in place would measure little.
    Qt::SortOrder order = Qt::DescendingOrder;
    for (auto _ : state) {
        bare.view.sortByColumn(kMacColumn, order);
        order = order == Qt::DescendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder;
        QApplication::processEvents();
    }
}

// Every third device checked and deleted (3,333 of 10,000).
void BM_PageDelete(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto host = MakePage();
        // Deleting uses up the page, so a new one is filled for each iteration with the clock
        // stopped.
        FillPage(*host, Fleet(n), false);
        CSFListCtrl* list = host->page->GetListCtrl();
        // Checks rows 1, 4, 7 and so on, which is 3,333 rows of 10,000.
        for (int row = 1; row < n; row += 3)
            list->SetCheck(row, 1);
        state.ResumeTiming();
        host->page->DeleteSelectedDevices();
        QApplication::processEvents();
        state.PauseTiming();
        // n / 3 equals the number of checked rows when n leaves a remainder of 0 or 1 by three, as
        // 10,000 does. With n = 11 four rows would be checked and not three, so mind this when
        // changing the argument.
        if (host->page->GetRowCount() != n - n / 3)
            state.SkipWithError("wrong rows left");
        host.reset();
        state.ResumeTiming();
    }
}

void BM_BareDelete(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto bare = std::make_unique<Bare>();
        bare->Fill(Fleet(n), false);
        // The same rows as in BM_PageDelete, so that both runs remove the same share.
        for (int row = 1; row < n; row += 3)
            bare->model.item(row, 0)->setCheckState(Qt::Checked);
        state.ResumeTiming();
        // Goes from the last row to the first: a removal then shifts only rows already looked at,
        // and no checked row is skipped.
        for (int row = bare->model.rowCount() - 1; row >= 0; --row)
            if (bare->model.item(row, 0)->checkState() == Qt::Checked)
                bare->model.removeRow(row);
        QApplication::processEvents();
        state.PauseTiming();
        bare.reset();
        state.ResumeTiming();
    }
}

} // namespace

// One iteration is enough at these sizes, and the heap counter describes a single fill.
BENCHMARK(BM_LogicMerge)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
// The bare view repaints its viewport on every turn: 100,000 would take minutes.
BENCHMARK(BM_BareFill)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PageFill)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BareSort)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageSort)->Arg(10000)->Unit(benchmark::kMillisecond);
// The count is fixed because filling is not timed: a count chosen by the library from the measured
// time alone could repeat the costly set-up many times.
BENCHMARK(BM_BareDelete)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PageDelete)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
