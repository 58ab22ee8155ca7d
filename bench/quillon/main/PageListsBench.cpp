// Two page lists at site scale, in the whole program window (every page
// registered and linked as the program builds it), offscreen, its first
// search answered by the device library stand-in from a fleet file of
// 10,000 or 100,000 devices:
//   BM_ResetPageSort     a click on the address header of the password-reset
//                        page's list once it lists every device: the list's own
//                        sort and the page bringing its devices into the new
//                        order (one click per iteration, directions by turns)
//   BM_TemplateListFill  the template application page taking a camera
//                        template over: its device tree filled by the device
//                        list with every camera (one take-over per iteration)
//   BM_CloudPageFill     the cloud upgrade page opened once the device list is
//                        full, until it lists every device (one opening)
// Counters:
//   rows / devices_listed   rows sorted / devices in the filled tree
//   us_per_row / us_per_device  the iteration's time per row or device (flat from
//                        10,000 to 100,000 when the cost grows linearly)
//   ms_slowest_click, x_bound_500ms  the slowest click of the sort, and it against
//                        half a second; load_average  the one-minute load at the end
//   ms_to_full, heap_bytes_per_device  the cloud page: the time until its last row
//                        came, and the heap it took for its rows, per device
// Run with --benchmark_filter=... and read the load from `uptime` beside it.
#include "WindowBenchSupport.h"

#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "devicelist/ui/DeviceListModule.h"
#include "devicestore/DeviceListUILogic.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePage.h"
#include "template/TemplateXmlFile.h"
#include "template/ui/TemplateEventImp.h"
#include "template/ui/TemplateUsingEventImp.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace windowbench;

namespace {

QApplication& App() { return windowbench::App("quillon_page_lists_bench"); }

// The main window on a fleet of n devices, its device list full.
std::shared_ptr<CMainFrameEventImp> FullWindow(int n)
{
    App();
    NetCleanup();
    CorvaResetFleet();
    qputenv("CORVALINK_FLEET", QByteArray::fromStdString(FleetFile(n)));
    auto frame = CreateMainFrame();
    Pump(
        [&] {
            for (QAbstractItemView* view : Views(*frame))
                if (Leaves(view) == n)
                    return true;
            return false;
        },
        600000);
    return frame;
}

void Show(CMainFrameEventImp& frame, int page)
{
    RunInLoop([&] { frame.SwitchPage(page); });
    RunPosted();
}

// The shown list of the shown page: a visible table.
QTableWidget* ShownTable(CMainFrameEventImp& frame)
{
    QTableWidget* best = nullptr;
    for (QAbstractItemView* view : Views(frame))
        if (auto* table = qobject_cast<QTableWidget*>(view))
            if (table->isVisible() && (!best || table->rowCount() > best->rowCount()))
                best = table;
    return best;
}

void Close(std::shared_ptr<CMainFrameEventImp>& frame)
{
    frame.reset();
    QApplication::processEvents();
    NetCleanup();
}

void BM_ResetPageSort(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto frame = FullWindow(n);
    Show(*frame, PAGE_PWD_RESET);
    QTableWidget* table = nullptr;
    // The page lists what the device list hands it, over several turns.
    int last = -1;
    QElapsedTimer still;
    still.start();
    Pump(
        [&] {
            table = ShownTable(*frame);
            const int rows = table ? table->rowCount() : 0;
            if (rows != last) {
                last = rows;
                still.restart();
            }
            return rows > 0 && still.elapsed() > 1000;
        },
        600000);
    if (!table || table->rowCount() == 0) {
        state.SkipWithError("the password-reset page lists no device");
        Close(frame);
        return;
    }
    const int rows = table->rowCount();
    const int ipColumn = 4;
    double total = 0, slowest = 0;
    int clicks = 0;
    for (auto _ : state) {
        double seconds = 0;
        RunInLoop([&] {
            QElapsedTimer clock;
            clock.start();
            emit table->horizontalHeader()->sectionClicked(ipColumn);
            seconds = clock.nsecsElapsed() / 1e9;
        });
        state.SetIterationTime(seconds);
        total += seconds;
        slowest = std::max(slowest, seconds);
        ++clicks;
        if (table->rowCount() != rows)
            state.SkipWithError("the sort lost rows");
    }
    state.counters["rows"] = rows;
    state.counters["us_per_row"] = clicks ? total * 1e6 / clicks / rows : 0;
    // The goal: a click's sort within half a second (the slowest click here).
    state.counters["ms_slowest_click"] = slowest * 1e3;
    state.counters["x_bound_500ms"] = slowest / 0.5;
    state.counters["load_average"] = MachineLoad::LoadAverage();
    Close(frame);
}

void BM_TemplateListFill(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto frame = FullWindow(n);
    auto page = std::dynamic_pointer_cast<CTemplateEventImp>(frame->GetPage(PAGE_TEMPLATE));
    if (!page) {
        state.SkipWithError("no template page");
        Close(frame);
        return;
    }
    Show(*frame, PAGE_TEMPLATE);
    RunInLoop([&] { page->SwitchMode(1); });
    auto using_ = page->GetUsingPage();
    QTemporaryDir folder;
    tagTEMPLATEINFO t{};
    const std::u16string kind = u"IPC";
    std::copy(kind.begin(), kind.end(), t.DeviceType);
    t.FileManageMode.FileManage = TEMPLATE_FILEMANAGE_NORMAL;
    const std::string path = QDir(folder.path()).filePath("ipc.xml").toStdString();
    if (WriteTemplateFile(path, t) != TEMPLATE_SAVE_OK) {
        state.SkipWithError("template file not written");
        Close(frame);
        return;
    }
    // A take-over is refused while the device list is still busy with its
    // search: it is waited for outside the time.
    auto module = std::dynamic_pointer_cast<CDeviceListModule>(frame->GetDeviceSearchControl());
    if (module)
        Pump([&] { return module->GetDeviceListUILogic()->CanFilterPage(); }, 600000);
    bool taken = false;
    RunInLoop([&] { taken = using_->SelectTemplateFile(path); });
    size_t expected = 0;
    // A large list reaches the tree in parts over several turns: the fill
    // ends when the tree holds every device the template suits.
    if (module)
        for (const auto& device : module->GetDeviceListUILogic()->GetDeviceList())
            expected += using_->FilterDevice(device->searchRecord) ? 1 : 0;
    module.reset();
    auto inTree = [&] {
        size_t n = 0;
        for (const auto& group : using_->GetAllDevices())
            n += group.second.size();
        return n;
    };
    Pump([&] { return !using_->IsFillingTree() && inTree() >= expected; }, 600000);
    size_t listed = 0;
    double total = 0;
    int fills = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        RunInLoop([&] { taken = using_->SelectTemplateFile(path); });
        Pump([&] { return !using_->IsFillingTree() && inTree() >= expected; }, 600000);
        if (!taken)
            state.SkipWithError("the take-over was refused");
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
        ++fills;
        listed = 0;
        for (const auto& group : using_->GetAllDevices())
            listed += group.second.size();
        if (listed == 0)
            state.SkipWithError("the tree took no device");
    }
    state.counters["devices_listed"] = static_cast<double>(listed);
    state.counters["us_per_device"] = fills && listed ? total * 1e6 / fills / static_cast<double>(listed) : 0;
    // The main window's parts go with it, not after it.
    using_.reset();
    page.reset();
    Close(frame);
}

void BM_CloudPageFill(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto frame = FullWindow(n);
    RunPosted();
    int rows = 0;
    double msToFull = 0;
    size_t heap = 0;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        QElapsedTimer clock, still;
        clock.start();
        still.start();
        Show(*frame, PAGE_CLOUD_UPGRADE);
        // The page lists the devices over several turns: full once no row came for a second.
        int last = -1;
        Pump(
            [&] {
                QTableWidget* table = ShownTable(*frame);
                const int now = table ? table->rowCount() : 0;
                if (now != last) {
                    last = now;
                    msToFull = clock.nsecsElapsed() / 1e6;
                    still.restart();
                }
                return now >= n || (now > 0 && still.elapsed() > 1000);
            },
            600000);
        state.SetIterationTime(msToFull / 1e3);
        rows = last;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const size_t after = HeapInUse();
        heap = after > before ? after - before : 0;
    }
    if (rows < n)
        state.SkipWithError("the cloud page does not list every device");
    state.counters["rows"] = rows;
    state.counters["ms_to_full"] = msToFull;
    state.counters["heap_bytes_per_device"] = static_cast<double>(heap) / n;
    state.counters["load_average"] = MachineLoad::LoadAverage();
    Close(frame);
}

} // namespace

BENCHMARK(BM_ResetPageSort)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);
BENCHMARK(BM_TemplateListFill)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_CloudPageFill)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
