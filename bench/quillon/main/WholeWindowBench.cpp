// The whole program window at site scale, offscreen: the main window built as
// the program builds it (every page registered, linked as the program links
// them), its first search answered by the device library stand-in from a
// fleet file of 1,000, 10,000 or 100,000 devices. Once the device list shows
// them all, every page is opened in turn, as a user would, until each page
// that lists devices holds every one. Beside it, in the same run, a bare
// QTableView over a QStandardItemModel filled with the same rows from the
// same file (read with jsoncpp, as the stand-in does), and a bare item-widget
// program: the same three QTableWidgets and three QTreeWidgets the pages show,
// with the same cells per device, filled from the same file.
//
// Counters:
// The program's clock starts where the bare programs' do, before the fleet
// file is read: the stand-in reads it as it does in the program, from the
// window's start of the device library on.
//
// Counters:
//   ms_all_pages        clock start until every page holds every device
//   ms_list             clock start until the device list shows every device
//   us_per_device       ms_all_pages per device
//   heap_bytes_per_device  heap in use with every page full, less the empty window's and
//                       the stand-in's own fleet, per device
//   ms_window_built     frame made (start-up, outside the stall watch)
//   max_stall_ms        longest time the interface thread could not serve a 5 ms timer
//                       while the devices arrive (from the window made to the list full)
//   max_stall_all_ms    the same, from the window's show to the end of the run (the
//                       opening of the pages included)
//   max_turn_work_ms    the most processor time the interface thread spent in one such
//                       gap: a turn's own work, drawing included, without the time
//                       other processes held the core
//   max_catchup_work_ms the same over the gaps in which no page was opened (the
//                       pages' catch-up turns, the arrivals and their drawing; a
//                       click's own build and first show of a page left out)
//   stalls_over_100ms   turns of 100 ms or more from the window's show to the end of
//   stalls_over_250ms   the run (the opening of the pages included), and of 250 ms
//   x_turn_bound_40ms   max_turn_work_ms against the 40 ms a turn's work may take
//   x_turn_bound_16ms   max_turn_work_ms against one frame (16 ms), at most 1 where the
//                       turns hold a frame
//   x_gap_bound_100ms   max_stall_all_ms against the 100 ms a gap may last (loaded too)
//   ui_cpu_ms           processor time of the interface thread over ms_all_pages (less
//                       swayed by other work on the machine than the wall-clock figures)
//   bare_items_*        the bare item-widget program (BM_BareItemWidgets) in the same
//                       iteration, before or after the program by turns
//   x_bare_items_time   ms_all_pages against the bare item-widget program's
//   x_bare_items_heap   heap_bytes_per_device against the bare item-widget program's
//   x_bare_items_cpu    ui_cpu_ms against the bare item-widget program's (on a loaded
//                       machine steadier than x_bare_items_time)
// BM_QuitDuringFill closes the main window while 100,000 devices arrive
// (2,000 listed) and counts what CloseAndTime (WindowBenchSupport.h) counts,
// and besides:
//   rows_at_close       rows listed when the close came
// BM_QuitDuringLoad closes it 100, 300 or 1,000 ms after it shows, while the
// device library still reads a fleet of 100,000 (before the first row), and
// counts the same.
// BM_QuitAtStage closes it at each stage of the load from the program's start
// on (stage 0: the fleet's read half done; 1: the read done, the fleet being
// put in use; 2: the first rows; 3: half the devices listed; 4: every page
// full), and counts the same with rows_at_close and load_average.
// BM_QuitAfterUse closes it after a user's session on the shipped fleet: three
// devices' settings opened on Configure one after the other, the cloud upgrade
// page shown (no button reaches it: switched to as its button would), and a
// batch upgrade of two cameras started and running (each report of the
// stand-in's upgrade 300 ms apart), and counts what CloseAndTime counts, and
// besides upgrading_at_close (1 when the batch still ran) and load_average.
// BM_QuitProcess times the whole quit once every page is full at 100,000
// devices, from the close to the process's end, against the bare item-widget
// program holding the same rows, each in a process of its own (see there).
// BM_QuitOwnPart times the program's own part of that quit alone, 20 times,
// against its 2 ms bound.
// BM_QuitWhileCatchingUp times the program's own part of the quit when the
// close comes while the pages opened at 100,000 devices still catch up.
// BM_PagesWhileArriving opens every page once 2,000 devices are listed and
// again once the list is full, and counts ms_all_pages, max_stall_all_ms,
// max_turn_work_ms, max_catchup_work_ms and stalls_over_250ms as above (every
// page following the list as devices arrive), and x_catchup_bound_40ms
// (max_catchup_work_ms against the 40 ms a catch-up gap may hold), beside
// x_turn_bound_16ms (every turn, page openings and catch-up parts included,
// against one frame of work).
// BM_ProgramWindowLoaded, BM_PagesWhileArrivingLoaded, BM_QuitAfterUseLoaded,
// BM_QuitProcessLoaded and BM_QuitDuringFillLoaded run the same with the
// machine loaded: three busy processes per core, started by the bench before
// its first step and ended after its last (load_processes, load_average).
// BM_ProgramWindowLoadedTwice and BM_PagesWhileArrivingLoadedTwice: two per
// core, the machine loaded to twice its cores; x_gap_bound_100ms and
// stalls_over_100ms/250ms hold the window's answer there.
// Run with --benchmark_enable_random_interleaving=true --benchmark_repetitions=3
// for interleaved medians.
#include "WindowBenchSupport.h"

#include "base/SFTraceLog.h"
#include "config/UIConfigStore.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "devconfig/ui/DevConfigEventImp.h"
#include "devconfig/ui/DevConfigTreesView.h"
#include "main/MainFrameEventImp.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "upgrade/ui/UpgradeEventImp.h"
#include "upgrade/ui/UpgradeFileDlg.h"
#include "vdpproject/ui/VDPConfigEventImp.h"
#include "widgets/SFListCtrl.h"
#include <QAbstractItemView>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMainWindow>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <json/json.h>
#include <malloc.h>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace windowbench;

extern char** environ;

namespace {

// The heap in use once what an earlier run left goes: its deferred
// deletions now, and the device library frees a large fleet on a thread of
// its own, so the heap is read once it stops shrinking (at most 10 s). The
// freed pages then go back to the system, so that each run starts on fresh
// pages as a new process does: the program's device records, fleet and fleet
// text are made on threads whose heaps are handed back when freed, while the
// bare programs refilled the pages the run before them had left in the main
// heap (a fresh page costs several microseconds here, 100,000 devices take
// hundreds of thousands of them).
size_t SettledHeap()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    size_t last = HeapInUse();
    for (int steady = 0, waited = 0; steady < 3 && waited < 200; ++waited) {
        usleep(50000);
        const size_t now = HeapInUse();
        steady = now + (64u << 10) >= last ? steady + 1 : 0;
        last = now;
    }
    malloc_trim(0);
    return last;
}

QApplication& App() { return windowbench::App("quillon_window_bench"); }

// A fleet file read whole and parsed with jsoncpp, as the stand-in reads it
// (the bare programs' side of the comparison).
Json::Value ReadFleetJson(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string error;
    reader->parse(json.data(), json.data() + json.size(), &root, &error);
    return root;
}

const int kPagesInTurn[] = {PAGE_DEVICE_CONFIG, PAGE_SYS_CONFIG, PAGE_PWD_RESET,  PAGE_UPGRADE,
                            PAGE_TEMPLATE,      PAGE_VDP_CONFIG, PAGE_DEVICE_LIST};

struct Run
{
    double msWindow = -1, msList = -1, msAll = -1, stall = 0, stallAll = 0, workAll = 0, workCatchUp = 0, uiCpuMs = 0;
    int stallsOver100 = 0, stallsOver250 = 0;
    double heap = 0; // signed: an earlier run's memory may still go meanwhile
    int fullViews = 0;
};

int FullViews(CMainFrameEventImp& frame, int n)
{
    int full = 0;
    for (QAbstractItemView* view : Views(frame))
        full += Leaves(view) == n ? 1 : 0;
    return full;
}

// The most rows any of the window's lists shows.
int MostRowsListed(CMainFrameEventImp& frame)
{
    int most = 0;
    for (QAbstractItemView* view : Views(frame))
        most = std::max(most, Leaves(view));
    return most;
}

// The device library reads the bench's file as its default fleet, aside, as at
// a program start; and afterwards forgets it again.
void StartOnDefaultFleet(const std::string& fleet)
{
    NetCleanup();
    qputenv("CORVALINK_FLEET", QByteArray::fromStdString(fleet));
    CorvaResetFleet();
}
void EndOnDefaultFleet()
{
    QApplication::processEvents();
    NetCleanup();
    qunsetenv("CORVALINK_FLEET");
    CorvaResetFleet();
}

// Views that list every device once every page was opened (measured on a small fleet).
int ExpectedFullViews();

// Heap the stand-in holds for a fleet of n devices (not the program's).
size_t FleetHeap(int n)
{
    static std::map<int, size_t> heap;
    auto it = heap.find(n);
    if (it != heap.end())
        return it->second;
    App();
    NetCleanup();
    const size_t before = SettledHeap();
    CorvaLoadFleet(FleetFile(n).c_str());
    const size_t after = HeapInUse();
    NetCleanup();
    CorvaResetFleet();
    return heap[n] = after > before ? after - before : 0;
}

// openPagesAt: the pages are opened once a view lists that many devices
// (while the rest arrive); by default once the device list shows them all.
Run RunProgram(int n, int expectedViews, int openPagesAt = -1)
{
    App();
    const double fleetHeap = static_cast<double>(FleetHeap(n));
    NetCleanup();
    // The fleet file as the program finds it: read from the device library's start on.
    CorvaResetFleet();
    qputenv("CORVALINK_FLEET", QByteArray::fromStdString(FleetFile(n)));
    Run run;
    QApplication::processEvents();
    const size_t heapBefore = SettledHeap();
    QElapsedTimer clock;
    clock.start();
    const double cpuStart = ThreadCpuMs();
    std::shared_ptr<CMainFrameEventImp> frame;
    {
        // Building the window is start-up, measured on its own: the watches
        // start once it stands (shown) and its first search runs.
        frame = CreateMainFrame(); // starts the first search
        frame->BuildPagesAhead(); // as the program does
        run.msWindow = clock.nsecsElapsed() / 1e6;
        StallWatch shown; // to the end of the run
        StallWatch arrivals;
        QAbstractItemView* list = nullptr;
        double firstRow = -1;
        Pump(
            [&] {
                if (openPagesAt >= 0) {
                    for (QAbstractItemView* view : Views(*frame))
                        if (Leaves(view) >= openPagesAt)
                            list = view; // the device list, shown first
                    return list != nullptr;
                }
                if (!list)
                    for (QAbstractItemView* view : Views(*frame))
                        if (Leaves(view) == n)
                            list = view;
                if (firstRow < 0 && qEnvironmentVariableIsSet("QUILLON_BENCH_VERBOSE"))
                    for (QAbstractItemView* view : Views(*frame))
                        if (Leaves(view) > 0) {
                            firstRow = clock.nsecsElapsed() / 1e6;
                            std::fprintf(stderr, "first row at %.0f ms, cpu %.0f\n", firstRow,
                                         ThreadCpuMs() - cpuStart);
                            break;
                        }
                return list && Leaves(list) == n;
            },
            600000);
        run.msList = clock.nsecsElapsed() / 1e6;
        run.stall = arrivals.LongestMs();
        if (qEnvironmentVariableIsSet("QUILLON_BENCH_VERBOSE"))
            std::fprintf(stderr, "list full at %.0f ms (cpu %.0f), heap %.1f KB per device\n", run.msList,
                         ThreadCpuMs() - cpuStart,
                         (static_cast<double>(HeapInUse()) - static_cast<double>(heapBefore)) / n / 1024.0);
        const bool verbose = qEnvironmentVariableIsSet("QUILLON_BENCH_VERBOSE");
        auto openPages = [&] {
            for (int page : kPagesInTurn) {
                // Switched from within the event loop, as a click switches it.
                bool switched = false;
                QTimer::singleShot(0, [&frame, &switched, page, verbose] {
                    MarkPageOpening();
                    const double cpu = ThreadCpuMs();
                    frame->SwitchPage(page);
                    if (verbose)
                        std::fprintf(stderr, "page %d switched in %.1f ms of work\n", page, ThreadCpuMs() - cpu);
                    switched = true;
                });
                Pump([&] { return switched; }, 60000);
                RunPosted();
                if (verbose)
                    std::fprintf(stderr, "page %d shown at %.0f ms, %d full views, heap %.1f KB per device\n", page,
                                 clock.nsecsElapsed() / 1e6, FullViews(*frame, n),
                                 (static_cast<double>(HeapInUse()) - static_cast<double>(heapBefore)) / n / 1024.0);
            }
        };
        openPages();
        if (openPagesAt >= 0) {
            // A hidden page holds what arrives until it is shown again: once
            // the list is full, every page is opened again.
            Pump([&] { return list && Leaves(list) == n; }, 600000);
            if (verbose)
                std::fprintf(stderr, "list full at %.0f ms\n", clock.nsecsElapsed() / 1e6);
            openPages();
        }
        Pump([&] { return FullViews(*frame, n) >= expectedViews; }, 600000);
        if (verbose)
            for (QAbstractItemView* view : Views(*frame))
                if (Leaves(view) > 0)
                    std::fprintf(stderr, "view %s/%s %d\n", view->metaObject()->className(),
                                 view->parentWidget() ? view->parentWidget()->metaObject()->className() : "",
                                 Leaves(view));
        run.msAll = clock.nsecsElapsed() / 1e6;
        run.uiCpuMs = ThreadCpuMs() - cpuStart;
        run.stallAll = shown.LongestMs();
        run.workAll = shown.LongestWorkMs();
        run.workCatchUp = shown.LongestWorkBesideOpeningsMs();
        run.stallsOver100 = shown.over100;
        run.stallsOver250 = shown.over250;
    }
    run.fullViews = FullViews(*frame, n);
    run.heap = static_cast<double>(HeapInUse()) - static_cast<double>(heapBefore) - fleetHeap;
    frame->GetDeviceSearchControl(); // keep the frame alive to here
    frame.reset();
    QApplication::processEvents();
    NetCleanup();
    return run;
}

int ExpectedFullViews()
{
    static int expected = -1;
    if (expected < 0) {
        // Every page opened on a small fleet, with time to settle.
        const int n = 300;
        App();
        NetCleanup();
        CorvaLoadFleet(FleetFile(n).c_str());
        auto frame = CreateMainFrame();
        Pump([&] { return FullViews(*frame, n) > 0; }, 60000);
        for (int page : kPagesInTurn) {
            frame->SwitchPage(page);
            Pump([] { return false; }, 300);
        }
        expected = FullViews(*frame, n);
        frame.reset();
        QApplication::processEvents();
        NetCleanup();
    }
    return expected;
}

size_t EmptyWindowHeap()
{
    static size_t heap = 0;
    static bool measured = false;
    if (!measured) {
        measured = true;
        App();
        NetCleanup();
        CorvaLoadFleetText("{\"devices\":[]}");
        QApplication::processEvents();
        const size_t before = SettledHeap();
        auto frame = CreateMainFrame();
        for (int page : kPagesInTurn) {
            frame->SwitchPage(page);
            Pump([] { return false; }, 100);
        }
        const size_t after = HeapInUse();
        heap = after > before ? after - before : 0;
        frame.reset();
        QApplication::processEvents();
        NetCleanup();
    }
    return heap;
}

// The bare item-widget program: the program's three device lists as plain
// QTableWidgets with the same cells per device (text, row colour, text colour
// where the program sets one) and its three device trees as plain
// QTreeWidgets (a row per device type, a row per device, checkable in two,
// no header and the column as wide as its rows),
// filled from the same file in one pass, each shown in turn as the pages are.
struct BareRun
{
    double ms = 0, cpuMs = 0, heap = 0;
    bool full = false;
};

// whileFull (when given) runs with every view full, the window still up.
BareRun RunBareItemWidgets(int n, const std::function<void(QMainWindow&)>& whileFull = nullptr)
{
    BareRun run;
    QApplication::processEvents();
    // What an earlier run left goes now, not while this one fills.
    const size_t before = SettledHeap();
    QElapsedTimer clock;
    clock.start();
    const double cpuStart = ThreadCpuMs();
    QMainWindow window;
    window.resize(1280, 972);
    auto* pages = new QStackedWidget;
    window.setCentralWidget(pages);
    // Columns of the device list, the upgrade list and the password-reset list.
    const QStringList headers[3] = {
        {"", "NO.", "State", "Type", "Model", "IP Address", "MAC", "Version", "Operate"},
        {"", "NO.", "Type", "Model", "IP Address", "MAC", "Version", "Progress", "Operate"},
        {"", "NO.", "Model", "IP Address", "Version", "Security", "State", "Mode", "Operate", "MAC"}};
    QTableWidget* tables[3];
    for (int t = 0; t < 3; ++t) {
        tables[t] = new QTableWidget(0, headers[t].size());
        tables[t]->setHorizontalHeaderLabels(headers[t]);
        tables[t]->verticalHeader()->hide();
        tables[t]->setSelectionBehavior(QAbstractItemView::SelectRows);
        pages->addWidget(tables[t]);
    }
    QTreeWidget* trees[3];
    for (int t = 0; t < 3; ++t) {
        trees[t] = new QTreeWidget;
        // As the program's trees: no header, the column as wide as its rows.
        trees[t]->setHeaderHidden(true);
        trees[t]->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        trees[t]->header()->setStretchLastSection(false);
        pages->addWidget(trees[t]);
    }
    window.show();
    QApplication::processEvents();
    {
        const Json::Value root = ReadFleetJson(FleetFile(n));
        const Json::Value& devices = root["devices"];
        const int count = static_cast<int>(devices.size());
        for (QTableWidget* table : tables)
            table->setRowCount(count);
        const QBrush stripes[2] = {QColor(0xffffff), QColor(0xf4f6f8)};
        const QBrush textColour(QColor(0x333333));
        std::map<std::string, QTreeWidgetItem*> groups[3];
        for (int row = 0; row < count; ++row) {
            const Json::Value& d = devices[row];
            const QString type = QString::fromStdString(d["deviceType"].asString());
            const QString model = QString::fromStdString(d.get("model", d["deviceType"]).asString());
            const QString ip = QString::fromStdString(d["ip"].asString());
            const QString mac = QString::fromStdString(d["mac"].asString());
            const QString version = QString::fromStdString(d.get("version", "").asString());
            const QString number = QString::number(row + 1);
            const QString state = d.get("initialized", true).asBool() ? "Initialized" : "Not initialized";
            const QStringList texts[3] = {{"", number, state, type, model, ip, mac, "V" + version, ""},
                                          {"  ", number, type, model, ip, mac, version, "", ""},
                                          {"", number, model, ip, version, "", "", "", "", mac}};
            for (int t = 0; t < 3; ++t)
                for (int c = 0; c < texts[t].size(); ++c) {
                    auto* cell = new QTableWidgetItem(texts[t][c]);
                    cell->setBackground(stripes[row % 2]);
                    if (t == 1 || c == 0 || (t == 0 && c == 2))
                        cell->setForeground(textColour);
                    if (c == 0 && t == 2)
                        cell->setData(Qt::UserRole, row);
                    tables[t]->setItem(row, c, cell);
                }
            for (int t = 0; t < 3; ++t) {
                QTreeWidgetItem*& group = groups[t][d["deviceType"].asString()];
                if (!group) {
                    group = new QTreeWidgetItem(trees[t], QStringList(type));
                    group->setExpanded(true);
                }
                auto* item = new QTreeWidgetItem(group, QStringList(ip));
                item->setForeground(0, textColour);
                item->setData(0, Qt::UserRole, row);
                if (t != 1)
                    item->setCheckState(0, Qt::Unchecked);
            }
        }
    }
    // Each page shown in turn, as a user opens them.
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QApplication::processEvents();
    }
    pages->setCurrentIndex(0);
    QApplication::processEvents();
    run.ms = clock.nsecsElapsed() / 1e6;
    run.cpuMs = ThreadCpuMs() - cpuStart;
    run.heap = static_cast<double>(HeapInUse()) - static_cast<double>(before);
    run.full = true;
    for (int t = 0; t < 3; ++t)
        run.full = run.full && Leaves(tables[t]) == n && Leaves(trees[t]) == n;
    if (whileFull)
        whileFull(window);
    return run;
}

void BM_ProgramWindow(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    App();
    const int expected = ExpectedFullViews();
    const size_t base = EmptyWindowHeap();
    Run run;
    BareRun bare;
    bool bareFirst = false;
    for (auto _ : state) {
        // The bare item-widget program in the same iteration, before or after by turns.
        bareFirst = !bareFirst;
        if (bareFirst)
            bare = RunBareItemWidgets(n);
        run = RunProgram(n, expected);
        if (!bareFirst)
            bare = RunBareItemWidgets(n);
        state.SetIterationTime(run.msAll / 1000.0);
        if (run.fullViews < expected)
            state.SkipWithError("not every page holds every device");
    }
    const double heapPerDevice = (run.heap - static_cast<double>(base)) / n;
    state.counters["ms_all_pages"] = run.msAll;
    state.counters["ms_list"] = run.msList;
    state.counters["ms_window_built"] = run.msWindow;
    state.counters["us_per_device"] = run.msAll * 1000.0 / n;
    state.counters["heap_bytes_per_device"] = heapPerDevice;
    state.counters["bare_items_ms_all_pages"] = bare.ms;
    state.counters["bare_items_heap_bytes_per_device"] = bare.heap / n;
    state.counters["x_bare_items_time"] = bare.ms > 0 ? run.msAll / bare.ms : 0;
    state.counters["x_bare_items_heap"] = bare.heap > 0 ? heapPerDevice / (bare.heap / n) : 0;
    state.counters["bare_items_ui_cpu_ms"] = bare.cpuMs;
    state.counters["x_bare_items_cpu"] = bare.cpuMs > 0 ? run.uiCpuMs / bare.cpuMs : 0;
    state.counters["max_stall_ms"] = run.stall;
    state.counters["max_stall_all_ms"] = run.stallAll;
    state.counters["max_turn_work_ms"] = run.workAll;
    state.counters["max_catchup_work_ms"] = run.workCatchUp;
    state.counters["x_turn_bound_40ms"] = run.workAll / 40.0;
    state.counters["x_gap_bound_100ms"] = run.stallAll / 100.0;
    state.counters["stalls_over_100ms"] = run.stallsOver100;
    state.counters["stalls_over_250ms"] = run.stallsOver250;
    state.counters["full_views"] = run.fullViews;
    state.counters["ui_cpu_ms"] = run.uiCpuMs;
    state.counters["load_average"] = MachineLoad::LoadAverage();
}

// Every page opened while the devices arrive (once 2,000 are listed), so
// that each page follows the list as the rest arrive, and every page opened
// again once the list is full (a hidden page holds what arrives until then).
void BM_PagesWhileArriving(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    App();
    const int expected = ExpectedFullViews();
    Run run;
    for (auto _ : state) {
        run = RunProgram(n, expected, 2000);
        state.SetIterationTime(run.msAll / 1000.0);
        if (run.fullViews < expected)
            state.SkipWithError("not every page holds every device");
    }
    state.counters["ms_all_pages"] = run.msAll;
    state.counters["max_stall_all_ms"] = run.stallAll;
    state.counters["max_turn_work_ms"] = run.workAll;
    state.counters["max_catchup_work_ms"] = run.workCatchUp;
    state.counters["x_catchup_bound_40ms"] = run.workCatchUp / 40.0;
    // Every turn, the pages' first builds included.
    state.counters["x_turn_bound_40ms"] = run.workAll / 40.0;
    state.counters["x_turn_bound_16ms"] = run.workAll / 16.0;
    state.counters["x_gap_bound_100ms"] = run.stallAll / 100.0;
    state.counters["stalls_over_100ms"] = run.stallsOver100;
    state.counters["stalls_over_250ms"] = run.stallsOver250;
    state.counters["ui_cpu_ms"] = run.uiCpuMs;
    state.counters["load_average"] = MachineLoad::LoadAverage();
}

// Quitting while a large fleet fills the list, as a user closes the window.
void BM_QuitDuringFill(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int rowsAtClose = 2000;
    App();
    int rows = 0;
    for (auto _ : state) {
        NetCleanup();
        CorvaLoadFleet(FleetFile(n).c_str());
        auto frame = CreateMainFrame();
        frame->BuildPagesAhead(); // as the program does
        auto listed = [&] { return MostRowsListed(*frame); };
        Pump([&] { return listed() >= rowsAtClose; }, 600000);
        rows = listed();
        CloseAndTime(state, *frame);
        frame.reset();
        QApplication::processEvents();
        NetCleanup();
    }
    state.counters["rows_at_close"] = rows;
}

// Quitting while the device library still reads a large fleet, before the
// first row: the window closes state.range(1) ms after it shows. The library
// reads its default fleet (here the bench's file) aside, as at a program start.
void BM_QuitDuringLoad(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int afterMs = static_cast<int>(state.range(1));
    App();
    const std::string fleet = FleetFile(n);
    int rows = 0;
    for (auto _ : state) {
        StartOnDefaultFleet(fleet);
        auto frame = CreateMainFrame();
        frame->BuildPagesAhead(); // as the program does
        Pump([&] { return frame->GetMainWnd()->isVisible(); }, 60000);
        QElapsedTimer shown;
        shown.start();
        Pump([&] { return shown.elapsed() >= afterMs; }, afterMs + 1000);
        rows = MostRowsListed(*frame);
        CloseAndTime(state, *frame);
        frame.reset();
        EndOnDefaultFleet();
    }
    state.counters["rows_at_close"] = rows;
}

// The stages of a load at which BM_QuitAtStage closes the window.
enum QuitStage
{
    QUIT_READING,    // the device library reads the fleet aside (half-way through its read)
    QUIT_READ,       // the read is done: the fleet is being put in use, no row yet
    QUIT_FIRST_ROWS, // the first rows are listed
    QUIT_FILLING,    // half the fleet is listed, the rest arriving
    QUIT_PAGES_FULL, // every page opened and holding every device
};

// What the device library's read hook saw: when the read started and whether it is done.
struct ReadStages
{
    std::atomic<qint64> startedNs{-1};
    std::atomic<qint64> readNs{-1};
    QElapsedTimer clock;
    static void Hook(int32_t stage, int32_t, void* user)
    {
        auto* self = static_cast<ReadStages*>(user);
        (stage == 0 ? self->startedNs : self->readNs) = self->clock.nsecsElapsed();
    }
};

// Quitting at each stage of a load of a large fleet from the program's start
// on: while the library reads the fleet, once it is read (while it is put in
// use and the search waits for it), at the first rows, half-way through the
// fill and once every page holds every device. Counts what CloseAndTime counts,
// and rows_at_close and load_average (the one-minute load at the close).
void BM_QuitAtStage(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const QuitStage stage = static_cast<QuitStage>(state.range(1));
    App();
    const std::string fleet = FleetFile(n);
    const int expected = stage == QUIT_PAGES_FULL ? ExpectedFullViews() : 0;
    // A read takes about as long each time: the first iteration's sets the mid-point.
    static qint64 readTookNs = -1;
    int rows = 0;
    double load = 0;
    for (auto _ : state) {
        StartOnDefaultFleet(fleet);
        ReadStages read;
        read.clock.start();
        CorvaSetFleetReadHook(&ReadStages::Hook, &read);
        auto frame = CreateMainFrame();
        frame->BuildPagesAhead(); // as the program does
        auto listed = [&] { return MostRowsListed(*frame); };
        switch (stage) {
        case QUIT_READING:
            Pump(
                [&] {
                    const qint64 started = read.startedNs;
                    if (read.readNs >= 0 || started < 0)
                        return read.readNs >= 0;
                    return readTookNs < 0 || read.clock.nsecsElapsed() - started >= readTookNs / 2;
                },
                600000);
            if (read.readNs >= 0 && readTookNs < 0) {
                readTookNs = read.readNs - read.startedNs;
                std::fprintf(stderr, "the read took %.0f ms: the next iterations close half-way\n", readTookNs / 1e6);
            }
            break;
        case QUIT_READ:
            Pump([&] { return read.readNs >= 0; }, 600000);
            break;
        case QUIT_FIRST_ROWS:
            Pump([&] { return listed() > 0; }, 600000);
            break;
        case QUIT_FILLING:
            Pump([&] { return listed() >= n / 2; }, 600000);
            break;
        case QUIT_PAGES_FULL:
            Pump([&] { return listed() == n; }, 600000);
            for (int page : kPagesInTurn) {
                RunInLoop([&frame, page] { frame->SwitchPage(page); });
                RunPosted();
            }
            Pump([&] { return FullViews(*frame, n) >= expected; }, 600000);
            if (FullViews(*frame, n) < expected)
                state.SkipWithError("not every page holds every device");
            break;
        }
        CorvaSetFleetReadHook(nullptr, nullptr);
        rows = listed();
        load = MachineLoad::LoadAverage();
        {
            // With QUILLON_BENCH_STALL_STACKS, what holds the interface thread during the quit.
            std::unique_ptr<StallWatch> watch;
            if (qEnvironmentVariableIsSet("QUILLON_BENCH_STALL_STACKS"))
                watch.reset(new StallWatch);
            CloseAndTime(state, *frame);
        }
        frame.reset();
        EndOnDefaultFleet();
    }
    state.counters["rows_at_close"] = rows;
    state.counters["load_average"] = load;
}

// The shipped fleet with every device's upgrade slowed down, so that a batch
// upgrade lasts seconds; written once, beside the bench's other fleets.
std::string SlowUpgradeFleet(QTemporaryDir& dir)
{
    Json::Value fleet = ReadFleetJson((QDir::currentPath() + "/DeviceFleet.json").toStdString());
    for (Json::Value& device : fleet["devices"])
        device["faults"]["upgrade"]["stepMs"] = 300;
    const std::string path = dir.filePath("slow-upgrade-fleet.json").toStdString();
    std::ofstream(path) << Json::writeString(Json::StreamWriterBuilder(), fleet);
    return path;
}

// Opens the settings of the device at address on the Configure page, as a
// double click does, and waits until they are in (at most 30 s).
bool OpenDeviceSettings(CMainFrameEventImp& frame, const char* address)
{
    auto page = std::dynamic_pointer_cast<CDevConfigEventImp>(frame.GetPage(PAGE_DEVICE_CONFIG));
    if (!page)
        return false;
    page->SetMessageBox([](const std::u16string&, const std::u16string&, int) { return 1; });
    auto item = [&] { return ConfigureTreeItem(*page, address); };
    if (!Pump([&] { return item() != nullptr; }, 30000))
        return false;
    RunInLoop([&] {
        POINT point{0, 0};
        page->Trees().OnItemDbClick(item(), point);
    });
    auto logic = page->GetLogic();
    return Pump(
        [&] {
            const FrameModel& f = logic->Frame();
            return !logic->IsLoading() && !f.loading && logic->PendingReads() == 0 && f.tabButtons;
        },
        30000);
}

// Starts a batch upgrade of the listed devices whose address is one of
// addresses, with package, as its dialog's OK starts it; true once it runs.
bool StartBatchUpgrade(CMainFrameEventImp& frame, const std::vector<std::u16string>& addresses,
                       const std::string& package)
{
    RunInLoop([&] { frame.SwitchPage(PAGE_UPGRADE); });
    auto upgrade = std::dynamic_pointer_cast<CUpgradeEventImp>(frame.GetPage(PAGE_UPGRADE));
    if (!upgrade)
        return false;
    CSFListCtrl* rows = upgrade->GetListCtrl();
    if (!Pump([&] { return rows->GetItemCount() > 0; }, 30000))
        return false;
    int ticked = 0;
    for (int row = 0; row < rows->GetItemCount(); ++row)
        for (int column = 0; column < 5; ++column) {
            char16_t text[64] = {};
            rows->GetItemText(row, column, text, 64);
            if (std::find(addresses.begin(), addresses.end(), std::u16string(text)) != addresses.end()) {
                rows->SetCheck(row, 1);
                ++ticked;
                break;
            }
        }
    if (ticked != static_cast<int>(addresses.size()))
        return false;
    RunInLoop([&] {
        upgrade->UpdateSelectedCount();
        auto dialog = upgrade->GetFileDlg();
        dialog->SetDeviceGroup(1);
        dialog->SetSelectedCount(ticked);
        dialog->TakeBrowsedPath(QString::fromStdString(package).toStdU16String());
        dialog->OnBtnOK();
    });
    return Pump([&] { return upgrade->GetUpgradeStatus() != 0; }, 30000);
}

// Quitting after a user's session: three devices' settings opened, the cloud
// upgrade page shown, a batch upgrade of two cameras running.
void BM_QuitAfterUse(benchmark::State& state)
{
    App();
    QTemporaryDir dir;
    const std::string fleet = SlowUpgradeFleet(dir);
    const std::string package = dir.filePath("firmware.bin").toStdString();
    std::ofstream(package) << "PK" << std::string(65534, '\0');
    int upgrading = 0;
    double load = 0;
    for (auto _ : state) {
        CUIConfigStore::Instance().Update([](UIConfigValues& v) {
            v.User = u"vader";
            v.Password = u"Vader123456";
        });
        StartOnDefaultFleet(fleet);
        auto frame = CreateMainFrame(); // starts the first search
        frame->BuildPagesAhead(); // as the program does
        bool used = Pump([&] { return MostRowsListed(*frame) > 0; }, 60000);
        RunInLoop([&] { frame->SwitchPage(PAGE_DEVICE_CONFIG); });
        for (const char* address : {"192.168.1.101", "192.168.1.102", "192.168.1.110"})
            used = used && OpenDeviceSettings(*frame, address);
        RunInLoop([&] { frame->SwitchPage(PAGE_CLOUD_UPGRADE); });
        RunPosted();
        used = used && StartBatchUpgrade(*frame, {u"192.168.1.101", u"192.168.1.102"}, package);
        Pump([] { return false; }, 500); // the batch under way
        auto upgrade = std::dynamic_pointer_cast<CUpgradeEventImp>(frame->GetPage(PAGE_UPGRADE));
        upgrading = upgrade && upgrade->GetUpgradeStatus() != 0 ? 1 : 0;
        load = MachineLoad::LoadAverage();
        CloseAndTime(state, *frame);
        if (!used)
            state.SkipWithError("the session did not run through");
        upgrade.reset();
        frame.reset();
        EndOnDefaultFleet();
    }
    state.counters["upgrading_at_close"] = upgrading;
    state.counters["load_average"] = load;
}

// ---- The whole quit, each program in a process of its own ----

// What a quit child reports on its pipe just before its process ends.
struct QuitReport
{
    long long closeNs = 0; // CLOCK_MONOTONIC when the close was given
    double ownMs = -1;     // the close until the window reported itself closed
    double ownCpuMs = -1;  // the interface thread's processor time over it (wall less time off the processor)
    double endStopMs = -1; // then the workers' stop at the process's end
    double rssMb = 0;      // resident memory at the close
    int ok = 0;
    int catchingUp = 0; // the door-phone page still had devices to take at the close
};

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

double ResidentMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// The report, then the end as the program's: its logs closed, no release.
[[noreturn]] void EndQuitChild(const QuitReport& report, int fd)
{
    if (write(fd, &report, sizeof report) != static_cast<ssize_t>(sizeof report))
        std::_Exit(1);
    NetCloseLog();
    TraceLogClose();
    std::fflush(nullptr);
    std::_Exit(0);
}

// A quit child (QUILLON_QUIT_CHILD=program or bare, QUILLON_QUIT_N devices,
// QUILLON_QUIT_FD its pipe): fills every page or view, closes the window as a
// user does and ends the process as the program ends it (the workers in a
// task given their moment, then _Exit: nothing is released row by row).
[[noreturn]] void QuitChild()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int fd = std::atoi(std::getenv("QUILLON_QUIT_FD"));
    const int n = std::atoi(std::getenv("QUILLON_QUIT_N"));
    const std::string kind = std::getenv("QUILLON_QUIT_CHILD");
    // program_catching_up: closed once the pages are opened, while they still catch up.
    const bool catchingUp = kind == "program_catching_up";
    const bool bare = kind != "program" && !catchingUp;
    QuitReport report;
    auto end = [&report, fd]() { EndQuitChild(report, fd); };
    App();
    if (kind == "bare_fleet") {
        // The device library's fleet held as in the program's process (the
        // stand-in keeps every virtual device in memory; devices on a network
        // are not in the program's memory).
        NetCleanup();
        CorvaLoadFleet(FleetFile(n).c_str());
    }
    if (bare) {
        // The bare item-widget program: its window closed, its loop ends on it.
        const BareRun run = RunBareItemWidgets(n, [&](QMainWindow& window) {
            std::remove(FleetFile(n).c_str()); // read; the child leaves no file behind
            report.rssMb = ResidentMb();
            report.closeNs = MonotonicNs();
            window.close();
            QApplication::processEvents();
            report.ownMs = (MonotonicNs() - report.closeNs) / 1e6;
            report.endStopMs = 0;
            report.ok = 1;
            end();
        });
        (void)run;
        end(); // not full: reported as failed
    }
    const int expected = ExpectedFullViews();
    StartOnDefaultFleet(FleetFile(n));
    auto frame = CreateMainFrame();
    frame->BuildPagesAhead(); // as the program does
    Pump([&] { return MostRowsListed(*frame) == n; }, 600000);
    for (int page : kPagesInTurn) {
        RunInLoop([&frame, page] { frame->SwitchPage(page); });
        RunPosted();
    }
    if (!catchingUp)
        Pump([&] { return FullViews(*frame, n) >= expected; }, 600000);
    std::remove(FleetFile(n).c_str());
    if (!catchingUp && FullViews(*frame, n) < expected)
        end();
    if (auto vdp = std::dynamic_pointer_cast<CVDPConfigEventImp>(frame->GetPage(PAGE_VDP_CONFIG)))
        report.catchingUp = vdp->GetDeviceIntake() && vdp->GetDeviceIntake()->HasPending() ? 1 : 0;
    // The program quits its loop when the window reports itself closed.
    QEventLoop loop;
    long long closedNs = -1;
    double closedCpuMs = -1;
    frame->AddClosedHandler([&] {
        closedNs = MonotonicNs();
        closedCpuMs = ThreadCpuMs();
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    report.rssMb = ResidentMb();
    const double closeCpuMs = ThreadCpuMs();
    report.closeNs = MonotonicNs();
    frame->GetMainWnd()->close();
    if (closedNs < 0)
        loop.exec();
    if (closedNs < 0)
        end();
    report.ownMs = (closedNs - report.closeNs) / 1e6;
    report.ownCpuMs = closedCpuMs - closeCpuMs;
    const long long stopFrom = MonotonicNs();
    TrivaneBase::CSFMessageLoopManager::Instance()->StopAllForEnd(500); // as the program: 500 ms at most
    report.endStopMs = (MonotonicNs() - stopFrom) / 1e6;
    report.ok = 1;
    EndQuitChild(report, fd);
}

// Registered only in a quit child (the bench starts itself again with its filter).
const bool g_quitChild = std::getenv("QUILLON_QUIT_CHILD") != nullptr &&
                         benchmark::RegisterBenchmark("BM_QuitChild", [](benchmark::State& state) {
                             for (auto _ : state)
                                 QuitChild();
                         })->Iterations(1) != nullptr;

struct QuitRun
{
    QuitReport report;
    double wholeMs = -1; // the close until the process has ended
};

// Starts this bench again as a quit child of the kind and waits for its end.
QuitRun RunQuitChild(const char* kind, int n)
{
    QuitRun run;
    int pipeFd[2];
    if (pipe(pipeFd) != 0)
        return run;
    fcntl(pipeFd[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QUILLON_QUIT_", 13) != 0)
            env.emplace_back(*e);
    env.push_back(std::string("QUILLON_QUIT_CHILD=") + kind);
    env.push_back("QUILLON_QUIT_N=" + std::to_string(n));
    env.push_back("QUILLON_QUIT_FD=" + std::to_string(pipeFd[1]));
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
    self.resize(length > 0 ? static_cast<size_t>(length) : 0);
    std::string filter = "--benchmark_filter=^BM_QuitChild/";
    char* argv[] = {self.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (!qEnvironmentVariableIsSet("QUILLON_BENCH_VERBOSE"))
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFd[1]);
    if (spawned != 0) {
        close(pipeFd[0]);
        return run;
    }
    pollfd wait{pipeFd[0], POLLIN, 0};
    const bool got = poll(&wait, 1, 900000) == 1 &&
                     read(pipeFd[0], &run.report, sizeof run.report) == static_cast<ssize_t>(sizeof run.report);
    close(pipeFd[0]);
    if (!got)
        kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    const long long endedNs = MonotonicNs();
    if (got && run.report.ok)
        run.wholeMs = (endedNs - run.report.closeNs) / 1e6;
    return run;
}

// The whole quit once every page is full, from the close to the process's
// end, against the bare item-widget program holding the same rows (its
// window closed and its process ended at once): alone, and with the device
// library's fleet held in its process as the program's process holds it.
// Each in a process of its own (this bench started again), in the same
// iteration, the order turned each time. Counters (medians of the iterations):
//   ms_quit_own         the close until the window reported itself closed (the
//                       program's own part, up to where its loop ends)
//   x_quit_own_bound_20ms  ms_quit_own against the 20 ms it may take
//   ms_end_stop         the workers' stop at the process's end after it
//   ms_quit_whole       the close until the process has ended
//   bare_fleet_ms_quit_whole  the same for the bare program holding the fleet too
//   bare_ms_quit_whole  the same for the bare program alone
//   x_bare_fleet_quit_whole, x_bare_quit_whole  ms_quit_whole against those
//   rss_mb, bare_fleet_rss_mb, bare_rss_mb  resident memory at the close
//   load_average        the one-minute load at the end
void BM_QuitProcess(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const char* const kinds[] = {"program", "bare_fleet", "bare"};
    std::map<std::string, std::vector<QuitRun>> runs;
    int turn = 0;
    for (auto _ : state) {
        double programMs = -1;
        for (int k = 0; k < 3; ++k) {
            const char* kind = kinds[(k + turn) % 3];
            QuitRun run = RunQuitChild(kind, n);
            if (run.wholeMs < 0) {
                state.SkipWithError((std::string("the quit child ") + kind + " did not fill or quit").c_str());
                return;
            }
            if (kind == kinds[0])
                programMs = run.wholeMs;
            runs[kind].push_back(run);
        }
        ++turn;
        state.SetIterationTime(programMs / 1000.0);
    }
    auto median = [&runs](const char* kind, double QuitRun::*whole, double QuitReport::*field) {
        std::vector<double> values;
        for (const QuitRun& run : runs[kind])
            values.push_back(whole ? run.*whole : run.report.*field);
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    };
    const double whole = median("program", &QuitRun::wholeMs, nullptr);
    const double bareFleet = median("bare_fleet", &QuitRun::wholeMs, nullptr);
    const double bare = median("bare", &QuitRun::wholeMs, nullptr);
    state.counters["ms_quit_own"] = median("program", nullptr, &QuitReport::ownMs);
    state.counters["x_quit_own_bound_20ms"] = median("program", nullptr, &QuitReport::ownMs) / 20.0;
    state.counters["ms_end_stop"] = median("program", nullptr, &QuitReport::endStopMs);
    state.counters["ms_quit_whole"] = whole;
    state.counters["bare_fleet_ms_quit_whole"] = bareFleet;
    state.counters["bare_ms_quit_whole"] = bare;
    state.counters["x_bare_fleet_quit_whole"] = bareFleet > 0 ? whole / bareFleet : 0;
    state.counters["x_bare_quit_whole"] = bare > 0 ? whole / bare : 0;
    state.counters["rss_mb"] = median("program", nullptr, &QuitReport::rssMb);
    state.counters["bare_fleet_rss_mb"] = median("bare_fleet", nullptr, &QuitReport::rssMb);
    state.counters["bare_rss_mb"] = median("bare", nullptr, &QuitReport::rssMb);
    state.counters["load_average"] = MachineLoad::LoadAverage();
}

// Quits of the program child of the kind, one an iteration: their own parts,
// sorted (empty when one failed), the processor time of each (sorted too),
// and how many closed while catching up.
std::vector<double> QuitOwnParts(benchmark::State& state, const char* kind, int& catchingUp,
                                 std::vector<double>* ownCpu = nullptr)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<double> own;
    catchingUp = 0;
    for (auto _ : state) {
        const QuitRun run = RunQuitChild(kind, n);
        if (run.wholeMs < 0) {
            state.SkipWithError("the quit child did not fill or quit");
            return {};
        }
        own.push_back(run.report.ownMs);
        if (ownCpu)
            ownCpu->push_back(run.report.ownCpuMs);
        catchingUp += run.report.catchingUp;
        state.SetIterationTime(run.report.ownMs / 1000.0);
    }
    std::sort(own.begin(), own.end());
    if (ownCpu)
        std::sort(ownCpu->begin(), ownCpu->end());
    return own;
}

// The program's own part of the quit once every page is full at 100,000
// devices, each quit in a process of its own, as in BM_QuitProcess but the
// program alone, 20 times. Counters: ms_quit_own (median), ms_quit_own_min,
// ms_quit_own_max, x_quit_own_bound_2ms (ms_quit_own_max against the 2 ms
// every quit's own part may take), and the interface thread's processor time
// over the same quits: cpu_ms_quit_own (median), cpu_ms_quit_own_max and
// x_quit_own_cpu_bound_2ms (on a loaded machine the wall figure holds time
// other processes had the core; this one holds the program's work alone).
void BM_QuitOwnPart(benchmark::State& state)
{
    int catchingUp = 0;
    std::vector<double> cpu;
    const std::vector<double> own = QuitOwnParts(state, "program", catchingUp, &cpu);
    if (own.empty())
        return;
    state.counters["ms_quit_own"] = own[own.size() / 2];
    state.counters["ms_quit_own_min"] = own.front();
    state.counters["ms_quit_own_max"] = own.back();
    state.counters["x_quit_own_bound_2ms"] = own.back() / 2.0;
    state.counters["cpu_ms_quit_own"] = cpu[cpu.size() / 2];
    state.counters["cpu_ms_quit_own_max"] = cpu.back();
    state.counters["x_quit_own_cpu_bound_2ms"] = cpu.back() / 2.0;
    state.counters["load_average"] = MachineLoad::LoadAverage();
}

// The program's own part of the quit when the close comes while the pages
// opened at 100,000 devices still catch up (a catch-up turn must not run
// ahead of the close's steps), each quit in a process of its own. Counters
// (medians): ms_quit_own, x_quit_own_bound_2ms (against the 2 ms it may
// take) and catching_up_at_close (share of the quits where the door-phone
// page still had devices to take, the case measured).
void BM_QuitWhileCatchingUp(benchmark::State& state)
{
    int catchingUp = 0;
    const std::vector<double> own = QuitOwnParts(state, "program_catching_up", catchingUp);
    const double median = own.empty() ? 0.0 : own[own.size() / 2];
    state.counters["ms_quit_own"] = median;
    state.counters["x_quit_own_bound_2ms"] = median / 2.0;
    state.counters["catching_up_at_close"] = own.empty() ? 0.0 : catchingUp / static_cast<double>(own.size());
    state.counters["load_average"] = MachineLoad::LoadAverage();
}

void BM_BareItemWidgets(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    App();
    BareRun run;
    for (auto _ : state) {
        run = RunBareItemWidgets(n);
        state.SetIterationTime(run.ms / 1000.0);
        if (!run.full)
            state.SkipWithError("not every view holds every device");
    }
    state.counters["ms_all_pages"] = run.ms;
    state.counters["us_per_device"] = run.ms * 1000.0 / n;
    state.counters["heap_bytes_per_device"] = run.heap / n;
    state.counters["ui_cpu_ms"] = run.cpuMs;
}

// The bare view: the same rows from the same file, in one pass once the window shows.
void BM_BareView(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    App();
    const std::string path = FleetFile(n);
    double ms = 0, cpuMs = 0;
    double heap = 0;
    for (auto _ : state) {
        QApplication::processEvents();
        // What an earlier run left goes now, not while this one fills.
        const size_t before = SettledHeap();
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = ThreadCpuMs();
        {
            const Json::Value root = ReadFleetJson(path);
            QMainWindow window;
            window.resize(1280, 972);
            auto* model = new QStandardItemModel(0, 9, &window);
            model->setHorizontalHeaderLabels(
                {"", "NO.", "State", "Type", "Model", "IP Address", "MAC", "Version", "Operate"});
            auto* view = new QTableView;
            view->setModel(model);
            view->verticalHeader()->hide();
            view->setSelectionBehavior(QAbstractItemView::SelectRows);
            window.setCentralWidget(view);
            window.show();
            QApplication::processEvents();
            int row = 0;
            for (const Json::Value& d : root["devices"]) {
                QList<QStandardItem*> items;
                auto* check = new QStandardItem();
                check->setCheckable(true);
                items << check << new QStandardItem(QString::number(++row))
                      << new QStandardItem(d.get("initialized", true).asBool() ? "Initialized" : "Not initialized")
                      << new QStandardItem(QString::fromStdString(d["deviceType"].asString()))
                      << new QStandardItem(QString::fromStdString(d.get("model", d["deviceType"]).asString()))
                      << new QStandardItem(QString::fromStdString(d["ip"].asString()))
                      << new QStandardItem(QString::fromStdString(d["mac"].asString()))
                      << new QStandardItem("V" + QString::fromStdString(d.get("version", "").asString()))
                      << new QStandardItem();
                model->appendRow(items);
            }
            view->viewport()->repaint();
            QApplication::processEvents();
            ms = clock.nsecsElapsed() / 1e6;
            cpuMs = ThreadCpuMs() - cpuStart;
            heap = static_cast<double>(HeapInUse()) - static_cast<double>(before);
            if (model->rowCount() != n)
                state.SkipWithError("rows missing");
        }
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["ms_all_pages"] = ms;
    state.counters["us_per_device"] = ms * 1000.0 / n;
    state.counters["heap_bytes_per_device"] = heap / n;
    state.counters["ui_cpu_ms"] = cpuMs;
}

} // namespace

BENCHMARK(BM_BareView)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_BareItemWidgets)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_PagesWhileArriving)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QuitDuringFill)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QuitDuringLoad)
    ->Args({100000, 100})
    ->Args({100000, 300})
    ->Args({100000, 1000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_QuitAfterUse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QuitProcess)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QuitOwnPart)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_QuitWhileCatchingUp)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
// Every stage of the load, at 100,000 devices.
benchmark::internal::Benchmark* AtEveryStage(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"devices", "stage"});
    for (int stage : {QUIT_READING, QUIT_READ, QUIT_FIRST_ROWS, QUIT_FILLING, QUIT_PAGES_FULL})
        b->Args({100000, stage});
    return b;
}
BENCHMARK(BM_QuitAtStage)
    ->Apply([](benchmark::internal::Benchmark* b) { AtEveryStage(b); })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_ProgramWindow)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The stall and quit benches again with the machine loaded (RegisterLoaded).
namespace {
benchmark::internal::Benchmark* const g_loaded[] = {
    AtEveryStage(RegisterLoaded("BM_QuitAtStage", BM_QuitAtStage))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1),
    RegisterLoaded("BM_QuitProcess", BM_QuitProcess)
        ->Arg(100000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3),
    RegisterLoaded("BM_QuitAfterUse", BM_QuitAfterUse)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1),
    RegisterLoaded("BM_QuitDuringFill", BM_QuitDuringFill)
        ->Arg(100000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1),
    RegisterLoaded("BM_ProgramWindow", BM_ProgramWindow)
        ->Arg(100000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1),
    RegisterLoaded("BM_PagesWhileArriving", BM_PagesWhileArriving)
        ->Arg(100000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1),
    // The machine loaded to twice its cores, as the window's answer is asked for.
    RegisterLoaded("BM_ProgramWindow", BM_ProgramWindow, 2)
        ->Arg(100000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1),
    RegisterLoaded("BM_PagesWhileArriving", BM_PagesWhileArriving, 2)
        ->Arg(100000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1),
};
} // namespace
