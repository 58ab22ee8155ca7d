// Time to fill the list control with 10,000 rows that carry a check box and
// two text columns, and to sort them by a click on a column header.
#include <QApplication>
#include <QHeaderView>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "widgets/SFQTListCtrl.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFQTView.h"

namespace widgetsbench {
// The benches' one application (the tree benches share it).
QApplication& App()
{
    // QApplication keeps a reference to argc and uses the argv array for as long as it lives, so
    // all three are static and are set up before app.
    static int argc = 1;
    static char name[] = "widgets_lists_bench";
    static char* argv[] = {name, nullptr};
    // The platform plugin is chosen when QApplication is constructed, so the default has to be in
    // the environment before that. A value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}
} // namespace widgetsbench

namespace {

using widgetsbench::App;

// One view with one list in it, built anew for each measurement that changes the rows. The fixture
// owns the view through view; list is a plain pointer that it never deletes itself. skin is
// declared before view and is therefore destroyed after it.
struct Fixture
{
    explicit Fixture(bool shown)
    {
        // Qt needs a QApplication before the first widget is constructed.
        App();
        view = std::make_unique<CSFQTView>();
        view->resize(1000, 700);
        list = dynamic_cast<CSFQTListCtrl*>(CreateSFListCtrl(nullptr));
        RECT rc{0, 0, 1000, 700};
        list->Create(0, rc, view.get(), 1020, false);
        for (int c = 0; c < 4; ++c)
            list->InsertColumn(c, u"col", 0, 100, 0);
        list->InsertColumnCheck(0, skin);
        list->SetHeaderSortEnable(1);
        // Column 1 holds the shuffled names and is the column that the sort bench clicks.
        list->SetColumnSortEnable(1, 1);
        if (shown) {
            list->show();
            view->show();
            QApplication::processEvents();
        }
    }
    void Fill(int rows)
    {
        std::vector<int> order(static_cast<size_t>(rows));
        for (int i = 0; i < rows; ++i)
            order[static_cast<size_t>(i)] = i;
        // The fixed seed gives each run the same shuffled order, so timings can be compared
        // between runs.
        std::shuffle(order.begin(), order.end(), std::mt19937(3));
        for (int i = 0; i < rows; ++i) {
            // The number is padded to five digits, so 42 becomes dev00042 and text order equals
            // numeric order for all 10,000 rows.
            const std::u16string name =
                SFStringFromQString(QString("dev%1").arg(order[static_cast<size_t>(i)], 5, 10, QChar('0')));
            list->InsertItem(i, u"");
            list->SetItemText(i, 1, name.c_str());
            list->SetItemText(i, 2, u"192.168.1.10");
            list->SetItemCheckWidget(i, 0, skin);
        }
        // Let the view place the cell widgets, as it would before painting.
        QApplication::processEvents();
    }
    void ClickHeader(int col)
    {
        QHeaderView* header = list->horizontalHeader();
        // Emitting the signal directly runs the slots connected to it without a mouse event, so it
        // also works while the list is hidden.
        emit header->sectionClicked(col);
        QApplication::processEvents();
    }

    ImageRadioBox skin;
    std::unique_ptr<CSFQTView> view;
    CSFQTListCtrl* list = nullptr;
};

void BM_InsertRowsWithCheckBoxes(benchmark::State& state)
{
    const bool shown = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        Fixture f(shown);
        state.ResumeTiming();
        f.Fill(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(f.list->rowCount());
        state.PauseTiming();
        // Destroying the view may leave objects queued by deleteLater; the next line deletes them
        // now, still untimed, so that they don't burden the next iteration. The fixture's own
        // destructor then finds view empty.
        f.view.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertRowsWithCheckBoxes)->Args({10000, 0})->Args({2500, 1})->Args({5000, 1})->Args({10000, 1})->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SortByHeaderClick(benchmark::State& state)
{
    const bool shown = state.range(1) != 0;
    Fixture f(shown);
    // Filling happens once, before the loop. From the second click on, the sort starts from the
    // order the previous click left.
    f.Fill(static_cast<int>(state.range(0)));
    for (auto _ : state)
        f.ClickHeader(1);
}
BENCHMARK(BM_SortByHeaderClick)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DeleteCheckedRows(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Fixture f(false);
        f.Fill(static_cast<int>(state.range(0)));
        // Checks rows 0, 3, 6 up to 9999, which is 3,334 of 10,000 rows, spread over the whole
        // list rather than in one block.
        for (int row = 0; row < f.list->rowCount(); row += 3)
            f.list->SetCheck(row, 1);
        std::set<int> rows;
        state.ResumeTiming();
        f.list->DeleteCheckedRows(rows);
        benchmark::DoNotOptimize(f.list->rowCount());
        state.PauseTiming();
        f.view.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteCheckedRows)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
