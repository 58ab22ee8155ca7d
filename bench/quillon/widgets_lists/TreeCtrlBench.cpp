// Showing a device tree of state.range(0) devices after rows joined it while
// hidden (a page shown again at 100,000 devices): the tree lays out every row
// anew. The tree control against a bare QTreeWidget filled the same way; both
// fills make other small objects between the items, as a window that lists
// the same devices on other pages does meanwhile.
#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

#include "widgets/SFQTTreeCtrl.h"
#include "widgets/SFTreeCtrl.h"

namespace widgetsbench {
QApplication& App(); // ListCtrlBench.cpp
}

namespace {

using widgetsbench::App;

class QuietPage : public ISFTreeCtrlEvent
{
};

constexpr int kGroups = 4;

QString Address(int i) { return QStringLiteral("10.%1.%2.%3").arg(i / 65536).arg(i / 256 % 256).arg(i % 256); }

// add(group, i) adds device i to a group; between two devices, what other
// pages make for it.
template <class Add>
void Fill(int devices, std::vector<std::unique_ptr<std::string>>& others, Add add)
{
    for (int i = 0; i < devices; ++i) {
        add(i % kGroups, i);
        others.push_back(std::make_unique<std::string>(120, 'x'));
        others.push_back(std::make_unique<std::string>(40, 'y'));
    }
}

// Times hiding, one more row and the show until drawn, once per iteration.
template <class AddOne>
void TimeShows(benchmark::State& state, QWidget& window, AddOne addOne)
{
    window.show();
    QApplication::processEvents();
    int next = static_cast<int>(state.range(0));
    for (auto _ : state) {
        window.hide();
        QApplication::processEvents();
        addOne(next % kGroups, next);
        ++next;
        QElapsedTimer clock;
        clock.start();
        window.show();
        QApplication::processEvents();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}

void BM_TreeShownAfterRowsJoinedHidden(benchmark::State& state)
{
    App();
    QWidget window;
    window.resize(300, 700);
    QuietPage page;
    CSFTreeCtrl* facade = CreateSFTreeCtrl(&page);
    RECT rc{0, 0, 280, 680};
    facade->Create(0x10000000, rc, &window, 1061, 0, 0);
    void* groups[kGroups];
    for (int g = 0; g < kGroups; ++g) {
        groups[g] = facade->InsertItem(g % 2 ? u"IPC" : u"NVR", SFTREE_ROOT, SFTREE_LAST);
        facade->SetExpang(groups[g], true);
    }
    std::vector<std::unique_ptr<std::string>> others;
    auto add = [&](int g, int i) {
        const std::u16string text = Address(i).toStdU16String();
        facade->InsertItem(text.c_str(), groups[g], SFTREE_LAST);
    };
    Fill(static_cast<int>(state.range(0)), others, add);
    TimeShows(state, window, add);
}
BENCHMARK(BM_TreeShownAfterRowsJoinedHidden)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BareTreeShownAfterRowsJoinedHidden(benchmark::State& state)
{
    App();
    QWidget window;
    window.resize(300, 700);
    auto* tree = new QTreeWidget(&window);
    tree->setGeometry(0, 0, 280, 680);
    tree->setHeaderHidden(true);
    tree->setIconSize(QSize(50, 50));
    QTreeWidgetItem* groups[kGroups];
    for (int g = 0; g < kGroups; ++g) {
        groups[g] = new QTreeWidgetItem(tree, QStringList(g % 2 ? "IPC" : "NVR"));
        groups[g]->setExpanded(true);
    }
    std::vector<std::unique_ptr<std::string>> others;
    auto add = [&](int g, int i) { groups[g]->addChild(new QTreeWidgetItem(QStringList(Address(i)))); };
    Fill(static_cast<int>(state.range(0)), others, add);
    TimeShows(state, window, add);
}
BENCHMARK(BM_BareTreeShownAfterRowsJoinedHidden)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
