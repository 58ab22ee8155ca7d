// A device's first load on the Configure page, through the whole program
// window, offscreen: the main window built as the program builds it, its first
// search answered by the device library stand-in from the shipped fleet, the
// Configure page opened and, once its device tree lists the fleet, a device
// double-clicked as a user does (a camera, the indoor monitor, the access
// controller, a door station, the management station, the alarm controller,
// the Android panel). Each iteration makes a window of its own, so every load
// is the window's first. Beside it, in the same iteration, the bare build of the same
// tabs: the widgets the page shows once the device's values are in, made again
// with the same Qt classes, texts, lists, style sheets and places under a
// fresh widget, shown and drawn.
//
// Counters:
//   ms_load             double click until the tabs show the device's values and
//                       the interface thread is free again
//   max_stall_ms        longest time the interface thread could not serve a 5 ms
//                       timer in that time (what the user feels as a frozen window)
//   max_turn_work_ms    the interface thread's processor time in its longest such
//                       gap: one turn's work, drawing included, without the time
//                       other processes held the core
//   x_turn_bound_40ms   max_turn_work_ms against the 40 ms a turn may take (at most 1)
//   x_turn_bound_16ms   max_turn_work_ms against one frame, 16 ms (at most 1)
//   ui_cpu_ms           processor time of the interface thread in that time
//   shown_widgets       widgets the page shows at the end (the bare build's share)
//   bare_ms             the bare build: start until shown, drawn and free
//   bare_ui_cpu_ms      processor time of the interface thread for it
//   x_bare_stall        max_stall_ms against bare_ms (the bare build is one stall)
//   x_bare_cpu          ui_cpu_ms against bare_ui_cpu_ms
//   x_bare_cpu_bound_2x x_bare_cpu against the 2 it may reach (at most 1)
// BM_FirstLoadLoaded runs the same with three busy processes per core, which
// the bench starts and ends itself (load_processes, load_average).
// Run with --benchmark_repetitions=5 for medians.
#include "WindowBenchSupport.h"

#include "config/UIConfigStore.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "devconfig/ui/DevConfigEventImp.h"
#include "devconfig/ui/DevConfigTreesView.h"
#include "main/MainFrameEventImp.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace windowbench;

namespace {

enum DeviceKind { kCamera, kIndoorMonitor, kAccess, kDoorStation, kManagementStation, kAlarm, kAndroid, kKinds };

const char* AddressOf(DeviceKind kind)
{
    switch (kind) {
    case kCamera: return "192.168.1.101";
    case kIndoorMonitor: return "192.168.2.140";
    case kAccess: return "192.168.2.150";
    case kDoorStation: return "192.168.2.130";
    case kManagementStation: return "192.168.2.135";
    case kAlarm: return "192.168.2.160";
    case kAndroid: return "192.168.2.170";
    case kKinds: break;
    }
    return "";
}

// One widget of the page as the bare build makes it again.
struct WidgetCopy
{
    enum Kind { kPlain, kFrame, kLabel, kButton, kRadio, kCheck, kCombo, kSlider, kEdit, kSpin, kText, kTable, kTree,
                kList, kProgress };
    Kind kind = kPlain;
    int parent = -1; // index in the list; -1: the root
    QRect geometry;
    QString text, styleSheet;
    QStringList items;
    int rows = 0, columns = 0;
};

WidgetCopy::Kind KindOf(QWidget* w, bool* leaf)
{
    *leaf = true;
    if (qobject_cast<QComboBox*>(w))
        return WidgetCopy::kCombo;
    if (qobject_cast<QTableWidget*>(w) || w->inherits("QTableView"))
        return WidgetCopy::kTable;
    if (qobject_cast<QTreeWidget*>(w) || w->inherits("QTreeView"))
        return WidgetCopy::kTree;
    if (qobject_cast<QAbstractItemView*>(w))
        return WidgetCopy::kList;
    if (qobject_cast<QTextEdit*>(w))
        return WidgetCopy::kText;
    if (qobject_cast<QAbstractSpinBox*>(w))
        return WidgetCopy::kSpin;
    if (qobject_cast<QLineEdit*>(w))
        return WidgetCopy::kEdit;
    if (qobject_cast<QAbstractSlider*>(w))
        return WidgetCopy::kSlider;
    if (qobject_cast<QRadioButton*>(w))
        return WidgetCopy::kRadio;
    if (qobject_cast<QCheckBox*>(w))
        return WidgetCopy::kCheck;
    if (qobject_cast<QAbstractButton*>(w))
        return WidgetCopy::kButton;
    if (qobject_cast<QProgressBar*>(w))
        return WidgetCopy::kProgress;
    if (qobject_cast<QLabel*>(w))
        return WidgetCopy::kLabel;
    *leaf = false;
    return qobject_cast<QFrame*>(w) ? WidgetCopy::kFrame : WidgetCopy::kPlain;
}

// The widgets the page shows right of its trees, parents before children.
void CopyShown(QWidget* w, int parent, QWidget* page, std::vector<WidgetCopy>& out)
{
    for (QObject* child : w->children()) {
        auto* c = qobject_cast<QWidget*>(child);
        if (!c || c->isWindow() || !c->isVisibleTo(page))
            continue;
        if (w == page && c->geometry().right() < 215) // the trees and their search edits
            continue;
        bool leaf = false;
        WidgetCopy copy;
        copy.kind = KindOf(c, &leaf);
        copy.parent = parent;
        copy.geometry = c->geometry();
        copy.styleSheet = c->styleSheet();
        if (auto* l = qobject_cast<QLabel*>(c))
            copy.text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            copy.text = b->text();
        else if (auto* e = qobject_cast<QLineEdit*>(c))
            copy.text = e->text();
        else if (auto* box = qobject_cast<QComboBox*>(c))
            for (int i = 0; i < box->count(); ++i)
                copy.items << box->itemText(i);
        if (auto* view = qobject_cast<QAbstractItemView*>(c))
            if (QAbstractItemModel* model = view->model()) {
                copy.rows = model->rowCount();
                copy.columns = model->columnCount();
            }
        out.push_back(copy);
        if (!leaf)
            CopyShown(c, static_cast<int>(out.size()) - 1, page, out);
    }
}

QWidget* Make(const WidgetCopy& c, QWidget* parent)
{
    QWidget* w = nullptr;
    switch (c.kind) {
    case WidgetCopy::kPlain: w = new QWidget(parent); break;
    case WidgetCopy::kFrame: w = new QFrame(parent); break;
    case WidgetCopy::kLabel: w = new QLabel(c.text, parent); break;
    case WidgetCopy::kButton: w = new QPushButton(c.text, parent); break;
    case WidgetCopy::kRadio: w = new QRadioButton(c.text, parent); break;
    case WidgetCopy::kCheck: w = new QCheckBox(c.text, parent); break;
    case WidgetCopy::kCombo: {
        auto* box = new QComboBox(parent);
        box->addItems(c.items);
        w = box;
        break;
    }
    case WidgetCopy::kSlider: w = new QSlider(Qt::Horizontal, parent); break;
    case WidgetCopy::kEdit: w = new QLineEdit(c.text, parent); break;
    case WidgetCopy::kSpin: w = new QSpinBox(parent); break;
    case WidgetCopy::kText: w = new QTextEdit(parent); break;
    case WidgetCopy::kTable:
    case WidgetCopy::kList: {
        auto* table = new QTableWidget(c.rows, c.columns, parent);
        for (int r = 0; r < c.rows; ++r)
            for (int col = 0; col < c.columns; ++col)
                table->setItem(r, col, new QTableWidgetItem(QStringLiteral("0")));
        w = table;
        break;
    }
    case WidgetCopy::kTree: {
        auto* tree = new QTreeWidget(parent);
        tree->setColumnCount(std::max(1, c.columns));
        for (int r = 0; r < c.rows; ++r)
            tree->addTopLevelItem(new QTreeWidgetItem(QStringList(QStringLiteral("0"))));
        w = tree;
        break;
    }
    case WidgetCopy::kProgress: w = new QProgressBar(parent); break;
    }
    if (!c.styleSheet.isEmpty())
        w->setStyleSheet(c.styleSheet);
    w->setGeometry(c.geometry);
    return w;
}

// Waits until the interface thread serves a timer of the event loop again.
void UntilFree()
{
    bool served = false;
    QTimer::singleShot(0, [&] { served = true; });
    Pump([&] { return served; }, 60000);
}

struct Load
{
    double ms = -1, stall = 0, turnWork = 0, cpuMs = 0;
    std::vector<WidgetCopy> shown;
    QSize pageSize;
    bool ok = false;
};

// The values of each kind's tabs are in.
bool ValuesShown(CDevConfigEventImp& page, DeviceKind kind)
{
    auto logic = page.GetLogic();
    const FrameModel& f = logic->Frame();
    if (logic->IsLoading() || f.loading || logic->PendingReads() > 0)
        return false;
    switch (kind) {
    case kCamera: return f.tabButtons && f.encodePage && logic->EncodeTab().Model().channel.enabled;
    case kIndoorMonitor: return f.vdpTab && !f.vdpBusy;
    case kAccess: return f.acsTab && !logic->AcsTab().Model().channel.items.empty();
    case kDoorStation:
    case kManagementStation: return f.vdpTab && !f.vdpBusy;
    case kAlarm: return f.zalTab && !logic->ZalTab().Model().hardware.empty();
    case kAndroid: return f.androidTab;
    case kKinds: break;
    }
    return false;
}

Load RunLoad(DeviceKind kind)
{
    Load load;
    CUIConfigStore::Instance().Update([](UIConfigValues& v) {
        v.User = u"vader";
        v.Password = u"Vader123456";
    });
    NetCleanup();
    CorvaLoadFleet((QDir::currentPath() + "/DeviceFleet.json").toLocal8Bit().constData());
    auto frame = CreateMainFrame(); // starts the first search
    frame->BuildPagesAhead(); // as the program does
    RunInLoop([&] { frame->SwitchPage(PAGE_DEVICE_CONFIG); });
    auto page = std::dynamic_pointer_cast<CDevConfigEventImp>(frame->GetPage(PAGE_DEVICE_CONFIG));
    if (!page)
        return load;
    page->SetMessageBox([](const std::u16string&, const std::u16string&, int) { return 1; });
    // The device's item in the device tree.
    auto find = [&] { return ConfigureTreeItem(*page, AddressOf(kind)); };
    if (!Pump([&] { return find() != nullptr; }, 60000))
        return load;
    Pump([] { return false; }, 300); // the search's last notices and paints
    void* item = find();
    {
        StallWatch watch;
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = ThreadCpuMs();
        QTimer::singleShot(0, [&] {
            POINT point{0, 0};
            page->Trees().OnItemDbClick(item, point);
        });
        load.ok = Pump([&] { return ValuesShown(*page, kind); }, 60000);
        UntilFree();
        load.ms = clock.nsecsElapsed() / 1e6;
        load.cpuMs = ThreadCpuMs() - cpuStart;
        load.stall = watch.LongestMs();
        load.turnWork = watch.LongestWorkMs();
    }
    QWidget* view = page->GetWidget();
    load.pageSize = view->size();
    CopyShown(view, -1, view, load.shown);
    // Outside the time: the window goes as the program's end takes it.
    RunInLoop([&] { page->GetLogic()->LogoutDevice(); });
    Pump([] { return false; }, 200);
    frame->GetMainWnd()->close();
    Pump([&] { return frame->IsClosed(); }, 60000);
    page.reset();
    frame.reset();
    QApplication::processEvents();
    NetCleanup();
    return load;
}

struct Bare
{
    double ms = 0, cpuMs = 0;
};

Bare RunBare(const Load& load)
{
    Bare bare;
    QElapsedTimer clock;
    clock.start();
    const double cpuStart = ThreadCpuMs();
    auto root = std::make_unique<QWidget>();
    root->resize(load.pageSize);
    std::vector<QWidget*> made;
    for (const WidgetCopy& c : load.shown)
        made.push_back(Make(c, c.parent < 0 ? root.get() : made[static_cast<size_t>(c.parent)]));
    root->show();
    root->repaint();
    UntilFree();
    bare.ms = clock.nsecsElapsed() / 1e6;
    bare.cpuMs = ThreadCpuMs() - cpuStart;
    root.reset();
    QApplication::processEvents();
    return bare;
}

void BM_FirstLoad(benchmark::State& state)
{
    const auto kind = static_cast<DeviceKind>(state.range(0));
    App("quillon_config_load_bench");
    // What the last load of each kind showed, kept across repetitions.
    static Load last[kKinds];
    static int turns[kKinds];
    Load& load = last[kind];
    Bare bare;
    for (auto _ : state) {
        // The bare build in the same iteration, before or after by turns (the
        // first time after, as it copies what the load showed).
        const bool bareFirst = ++turns[kind] % 2 == 0 && !load.shown.empty();
        if (bareFirst)
            bare = RunBare(load);
        load = RunLoad(kind);
        if (!bareFirst)
            bare = RunBare(load);
        state.SetIterationTime(std::max(load.ms, 0.0) / 1000.0);
        if (!load.ok)
            state.SkipWithError("the device's values did not show");
    }
    state.counters["ms_load"] = load.ms;
    state.counters["max_stall_ms"] = load.stall;
    state.counters["max_turn_work_ms"] = load.turnWork;
    state.counters["x_turn_bound_40ms"] = load.turnWork / 40.0;
    state.counters["x_turn_bound_16ms"] = load.turnWork / 16.0;
    state.counters["ui_cpu_ms"] = load.cpuMs;
    state.counters["shown_widgets"] = static_cast<double>(load.shown.size());
    state.counters["bare_ms"] = bare.ms;
    state.counters["bare_ui_cpu_ms"] = bare.cpuMs;
    state.counters["x_bare_stall"] = bare.ms > 0 ? load.stall / bare.ms : 0;
    state.counters["x_bare_cpu"] = bare.cpuMs > 0 ? load.cpuMs / bare.cpuMs : 0;
    state.counters["x_bare_cpu_bound_2x"] = bare.cpuMs > 0 ? load.cpuMs / bare.cpuMs / 2.0 : 0;
}

// 0 camera, 1 indoor monitor, 2 access controller, 3 door station, 4 management
// station, 5 alarm controller, 6 Android panel.
benchmark::internal::Benchmark* EveryKind(benchmark::internal::Benchmark* bench)
{
    bench->ArgName("kind");
    for (int kind = kCamera; kind < kKinds; ++kind)
        bench->Arg(kind);
    return bench->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
}

[[maybe_unused]] benchmark::internal::Benchmark* const kRegistered[] = {
    EveryKind(benchmark::RegisterBenchmark("BM_FirstLoad", BM_FirstLoad)),
    EveryKind(RegisterLoaded("BM_FirstLoad", BM_FirstLoad)),
};

} // namespace

