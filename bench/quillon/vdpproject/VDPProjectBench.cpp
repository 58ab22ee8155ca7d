// The door-phone project's building tree grown from one fast-add plan up to
// the node limit (10,000 nodes that take a device), on the widget-free tree
// and on the page's own tree control (offscreen), and the binding of a
// device to every one of those nodes from workbook rows. Sizes 1,000 to
// 10,000 nodes: time per node stays flat when no step is quadratic.
// Counter: us_per_node.
#include "devicerecord/DeviceInfo.h"
#include "vdpproject/VDPNodeTree.h"
#include "vdpproject/VDPTreeModel.h"
#include "vdpproject/ui/ProjectTreeEventImp.h"
#include "vdpproject/ui/VDPNodeTreeEventImp.h"
#include "widgets/SFTreeCtrl.h"
#include <QApplication>
#include <QTreeWidget>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

// Questions the page asks are answered yes.
int ShowMessageBox(const char16_t*, const char16_t*, void*, int, int) { return 1; }

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "vdpproject_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Buildings of one unit, ten floors of ten rooms: 100 rooms (each a node
// that takes a device) per building.
VDP_FAST_NODE_INFO Plan(int nodes)
{
    VDP_FAST_NODE_INFO plan;
    plan.bAreaCheck = false;
    plan.nBuildingNum = nodes / 100;
    plan.nUnitNum = 1;
    plan.nFloorNum = 10;
    plan.nRoomNum = 10;
    return plan;
}

const QDateTime kNow(QDate(2026, 1, 2), QTime(3, 4, 5));

void Report(benchmark::State& state, int nodes, int made)
{
    if (made != nodes)
        state.SkipWithError("the plan made another number of nodes");
    state.counters["nodes"] = made;
    state.counters["us_per_node"] = benchmark::Counter(
        static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TreeFromPlan(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    int made = 0;
    for (auto _ : state) {
        CVDPMemoryTree memory;
        CVDPNodeTree tree(memory);
        tree.InitTreeFromPlan(Plan(nodes), kNow);
        made = tree.GetHasNum();
        benchmark::DoNotOptimize(made);
    }
    Report(state, nodes, made);
}
BENCHMARK(BM_TreeFromPlan)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_TreeControlFromPlan(benchmark::State& state)
{
    App();
    const int nodes = static_cast<int>(state.range(0));
    int made = 0;
    QWidget window;
    window.resize(1000, 700);
    for (auto _ : state) {
        state.PauseTiming();
        auto view = CVDPNodeTreeEventImp::CreateInstance(std::weak_ptr<IVDPNodeTreePage>(), &window);
        state.ResumeTiming();
        view->Logic().InitTreeFromPlan(Plan(nodes), kNow);
        made = view->Logic().GetHasNum();
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    Report(state, nodes, made);
}
BENCHMARK(BM_TreeControlFromPlan)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every room of the tree takes a device from one workbook row.
void BM_BatchBindAtTheLimit(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    std::vector<_VDP_NODE_DEVINFO> rows;
    for (int b = 1; b <= nodes / 100; ++b)
        for (int f = 1; f <= 10; ++f)
            for (int r = 1; r <= 10; ++r) {
                _VDP_NODE_DEVINFO row;
                std::memset(&row, 0, sizeof row);
                CopyFixedUtf8(row.szBuilding, std::to_string(b));
                CopyFixedUtf8(row.szUnit, "1");
                CopyFixedUtf8(row.szFloor, std::to_string(f));
                CopyFixedUtf8(row.szRoom, std::to_string(r));
                CopyFixedUtf8(row.szDevice, "ZDH-" + std::to_string(rows.size()));
                row.nNodeKind = VDP_NODE_PLAIN;
                rows.push_back(row);
            }
    int boundCount = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto memory = std::make_unique<CVDPMemoryTree>();
        auto tree = std::make_unique<CVDPNodeTree>(*memory);
        tree->InitTreeFromPlan(Plan(nodes), kNow);
        state.ResumeTiming();
        QStringList bound;
        QString error;
        if (tree->BatchBindDevices(rows, bound, error) != VDP_BATCH_BIND_DONE)
            state.SkipWithError(error.toUtf8().constData());
        boundCount = bound.size();
        state.PauseTiming();
        tree.reset();
        memory.reset();
        state.ResumeTiming();
    }
    Report(state, nodes, boundCount);
}
BENCHMARK(BM_BatchBindAtTheLimit)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

// The project configuration page's tree filled after an import of that many
// devices (indoor monitors): in units of 100, or all in one unit. Counter:
// us_per_device, flat when no insertion searches all that came before.
void BM_ProjectTreeFromImport(benchmark::State& state)
{
    App();
    const int count = static_cast<int>(state.range(0));
    const bool oneUnit = state.range(1) != 0;
    std::vector<PROJECT_DEVICE_INFO_EX> devices(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        PROJECT_DEVICE_INFO_EX& d = devices[static_cast<size_t>(i)];
        d.Clear();
        d.nDevType = 2;
        std::strcpy(d.szDevName, "ZDH-M");
        std::snprintf(d.szIP, sizeof d.szIP, "10.%d.%d.%d", i / 65536, i / 256 % 256, i % 256);
        std::snprintf(d.szSN, sizeof d.szSN, "SN%d", i);
        std::snprintf(d.szBuildingNum, sizeof d.szBuildingNum, "%d", oneUnit ? 1 : 1 + i / 400);
        std::snprintf(d.szUnitNum, sizeof d.szUnitNum, "%d", oneUnit ? 1 : 1 + i / 100 % 4);
    }
    QWidget window;
    window.resize(1000, 700);
    for (auto _ : state) {
        state.PauseTiming();
        auto tree = CProjectTreeEventImp::CreateInstance(std::weak_ptr<IProjectTreePage>(), &window);
        state.ResumeTiming();
        for (const PROJECT_DEVICE_INFO_EX& d : devices)
            benchmark::DoNotOptimize(tree->AddProjectDevice("site", &d));
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }
    state.counters["us_per_device"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ProjectTreeFromImport)
    ->Args({2500, 0})
    ->Args({10000, 0})
    ->Args({45000, 0})
    ->Args({2500, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
