/*
 * Drives a list through its facade and checks the outcome on the Qt table behind it, on reports
 * collected as strings in the page's log, and on pixels or paint events. The fixture builds a
 * ListPage for each test; its helpers add columns first, then rows, because texts, boxes and
 * buttons go into cells that must exist. Changes made by code are expected to be quiet, so tests
 * compare the whole log after simulated clicks. Tests about rows in sight also show the page and
 * run the event loop first, as layout and repainting happen there. A derived fixture fills five
 * combo box columns per zone for the alarm tests.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

#include "support/ListPageTestSupport.h"
#include "widgets/SFComboBox.h"
#include "widgets/SFQTRadioBox.h"
#include "widgets/SFQTStyleHelper.h"

namespace {

// Collects what a watched widget repaints.
struct PaintSpy : QObject
{
    // Grows with each paint event and is not cleared anywhere, so a test that wants the repaints
    // of one step makes a new spy for that step and installs it once earlier painting has been
    // processed.
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The region of a paint event is in the coordinates of the watched widget. Installed on
        // the viewport, the sum can therefore be compared directly with visualItemRect.
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        // Returning false passes the event on, so the watched widget still paints as usual.
        return false;
    }
};

using Log = std::vector<std::string>;

// Builds a row's label by adding the row number to the character '0': row 2 gives dev2. From row
// 10 on the last character is no digit any more (row 59 gives devk), but labels stay distinct,
// which is enough for the lists of 60 rows.
std::u16string Text(int row)
{
    return u"dev" + std::u16string(1, static_cast<char16_t>(u'0' + row));
}

class ListCtrlTest : public ::testing::Test
{
protected:
    // Some tests replace this page inside a loop to start a case afresh. That destroys the old
    // list, so pointers taken from page->list have to be fetched again afterwards.
    void SetUp() override { page = std::make_unique<ListPage>(); }

    // Meant for a page without columns: index c then equals the current column count, so each call
    // appends. On a page that has columns the same indexes would insert in front of them.
    void AddColumns(int n)
    {
        for (int c = 0; c < n; ++c)
            page->facade->InsertColumn(c, u"col", 0, 100, 0);
    }
    // Rows are appended at the end, but the texts of column 1 and the boxes go to rows 0 to n - 1.
    // On an empty list these are the same rows. Called again on a filled list, the new rows get
    // their column 0 text alone, and the first rows have column 1 written once more.
    void AddRows(int n, bool checks)
    {
        for (int r = 0; r < n; ++r) {
            const std::u16string t = Text(r);
            page->facade->InsertItem(page->facade->GetItemCount(), t.c_str());
            page->facade->SetItemText(r, 1, t.c_str());
            if (checks)
                page->facade->SetItemCheckWidget(r, 0, radioSkin);
        }
    }
    // Clicks the middle of a row's painted check box, as a user would.
    void ClickBox(int row)
    {
        // The box is drawn by the list and is no widget of its own, so the click goes to the
        // viewport, at the middle of the rectangle the list reports for that row.
        QTest::mouseClick(page->list->viewport(), Qt::LeftButton, Qt::NoModifier, page->list->CheckRect(row).center());
    }
    // Where a painted operate button sits in its cell.
    QPoint ButtonPos(int row, int col, int id)
    {
        // Subtracting the cell's corner removes row and scroll position from the result. What is
        // left can be compared with pos() of a real button inside its cell container, even for a
        // row out of sight.
        return page->list->PaintedButton(row, id).rect.topLeft() -
               page->list->visualRect(page->list->model()->index(row, col)).topLeft();
    }
    // The point is fixed at 5, 5 in the widget's own coordinates, so the widget has to be larger
    // than that; the smallest ones clicked here are 16 by 16.
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }

    std::unique_ptr<ListPage> page;
    ImageRadioBox radioSkin;
    ImageButtonStyle buttonSkin;
};

// The skin is set while the list has neither columns nor rows, so the row height checked at the
// end shows that the list keeps the skin's value and gives it to rows inserted later.
TEST_F(ListCtrlTest, FactoryPlacementAndSkin)
{
    ASSERT_NE(page->list, nullptr);
    EXPECT_EQ(page->list->parent(), page->view);
    EXPECT_EQ(page->list->width(), 600);
    // Both edges of the rectangle count as inside, so the size is one more than the difference:
    // 110 - 10 + 1 = 101 wide and 70 - 20 + 1 = 51 high.
    RECT rc{10, 20, 110, 70};
    page->facade->MoveWindow(&rc);
    EXPECT_EQ(page->list->size(), QSize(101, 51));
    page->facade->MoveWindow(0, 0, 600, 400);

    ListCtrlStyle skin;
    // Colours are six hex digits without a leading mark, and upper and lower case may be mixed:
    // FcFcFc must give 0xfc for all three parts.
    skin.evenRowColor = u"f6f7fa";
    skin.oddRowColor = u"FcFcFc";
    skin.itemTextColor = u"B9B9B9";
    skin.headerHeight = 40;
    skin.rowHeight = 40;
    // A null skin is refused with 0 and must leave the list usable, as the valid skin is applied
    // right after it.
    EXPECT_EQ(page->facade->SetSkin(nullptr), 0);
    EXPECT_EQ(page->facade->SetSkin(&skin), 1);
    EXPECT_EQ(page->list->EvenRowColor(), QColor(0xf6, 0xf7, 0xfa));
    EXPECT_EQ(page->list->OddRowColor(), QColor(0xfc, 0xfc, 0xfc));
    EXPECT_EQ(page->list->ItemTextColor(), QColor(0xb9, 0xb9, 0xb9));
    // No success colour is set on the skin above, and the list is expected to report black for it.
    EXPECT_EQ(page->list->SuccessTextColor(), QColor(0, 0, 0));
    EXPECT_EQ(page->list->horizontalHeader()->height(), 40);
    AddColumns(2);
    page->facade->InsertItem(0, u"a");
    EXPECT_EQ(page->list->rowHeight(0), 40);
}

// The column count carries through the whole test, so the steps depend on their order: 3 at first,
// 5 after two inserts, 7 once the postponed column is applied, 6 after the deletion.
TEST_F(ListCtrlTest, ColumnsAndHeaderTexts)
{
    AddColumns(3);
    EXPECT_EQ(page->facade->GetColCount(), 3);
    // The columns share the list's width, 600 / 3 = 200 each; the 100 passed by AddColumns does
    // not become the width.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(page->list->columnWidth(c), 200);
    // With three columns, index 3 would append and 5 would leave a gap, so the insert is refused
    // with -1 and nothing is added. The next insert at 1 still works on three columns.
    EXPECT_EQ(page->facade->InsertColumn(5, u"x", 0, 0, 0), -1);
    // The third argument decides whether the column is seen: 1 hides it, while 2 below leaves it
    // shown.
    EXPECT_EQ(page->facade->InsertColumn(1, u"hidden", 1, 0, 0), 1);
    EXPECT_TRUE(page->list->isColumnHidden(1));
    EXPECT_EQ(page->facade->InsertColumn(4, u"shown", 2, 0, 0), 4);
    EXPECT_FALSE(page->list->isColumnHidden(4));

    // With 0 as last argument the column is only noted, and the returned index already counts it.
    // The next call passes 1, which applies both: the count goes from 5 straight to 7.
    EXPECT_EQ(page->facade->InsertColumnNew(5, u"later", 0), 5);
    EXPECT_EQ(page->facade->GetColCount(), 5) << "not applied yet";
    EXPECT_EQ(page->facade->InsertColumnNew(6, u"last", 1), 6);
    EXPECT_EQ(page->facade->GetColCount(), 7);
    EXPECT_EQ(page->facade->GetHoriazontalHeaderText(6), QString("last"));
    // Columns run from 0 to 6 here; asking past the end gives an empty text and no failure.
    EXPECT_TRUE(page->facade->GetHoriazontalHeaderText(7).isEmpty());
    page->facade->SetColumnHeaderText(6, u"renamed");
    EXPECT_EQ(page->list->horizontalHeaderItem(6)->text(), QString("renamed"));
    page->facade->DeleteColumn(6);
    EXPECT_EQ(page->facade->GetColCount(), 6);

    // Each pair holds the format passed in and the Qt flags the column must then report. Format
    // 0x0 still ends as 0x1, so a column without any format bit has an alignment too.
    const struct
    {
        unsigned int format;
        int flags;
    } aligns[] = {{0x5, 0x84}, {0x12, 0x2202}, {0x20, 0x101}, {0x0, 0x1}};
    for (const auto& a : aligns) {
        page->facade->SetColumnTextAlign(2, a.format);
        EXPECT_EQ(page->list->ColumnAlign(2), a.flags) << a.format;
    }
    // The header that goes is the one above the columns, as the check below shows. isHidden looks
    // at the explicit hide, so it works although the page is not on screen.
    page->facade->SetVerticalHeaderHide();
    EXPECT_TRUE(page->list->horizontalHeader()->isHidden());
}

// Covers the return values callers rely on: an insert gives the row or -1, a setter gives 1 or 0,
// and a lookup gives -1 or the value for missing data.
TEST_F(ListCtrlTest, RowsItemsAndData)
{
    AddColumns(3);
    EXPECT_EQ(page->facade->InsertItem(0, u"first"), 0);
    EXPECT_EQ(page->facade->InsertItem(1, u"second"), 1);
    // Two rows exist, so 2 is the highest index accepted; 3 would leave a gap and gives -1 without
    // adding a row.
    EXPECT_EQ(page->facade->InsertItem(3, u"bad"), -1);
    // An insert at an existing row does not push the others down. The text in that row is
    // replaced, and the list still grows by one: the count goes from 2 to 3, and the new last row
    // has no item in column 0.
    EXPECT_EQ(page->facade->InsertItem(0, u"replaced"), 0);
    EXPECT_EQ(page->facade->GetItemCount(), 3);
    EXPECT_EQ(page->list->item(0, 0)->text(), QString("replaced"));
    EXPECT_EQ(page->list->item(2, 0), nullptr);
    // 30 is the row height without a skin; positions in later tests build on it.
    EXPECT_EQ(page->list->rowHeight(0), 30);

    // The alignment is set before the text on purpose: an item placed later has to take over what
    // its column was given.
    page->facade->SetColumnTextAlign(1, 0x5);
    EXPECT_EQ(page->facade->SetItemText(0, 1, u"aligned"), 1);
    EXPECT_EQ(page->list->item(0, 1)->textAlignment(), 0x84);
    EXPECT_EQ(page->facade->SetItemText(0, 3, u"out"), 0);
    EXPECT_EQ(page->facade->SetItemTextColor(1, 2, u"ok", 1), 1);
    EXPECT_EQ(page->list->item(1, 2)->foreground().color(), QColor(40, 155, 36));

    // Mind the argument order: the setter takes row, value, column, the getter row, column. Here
    // 77 goes to row 0, column 0.
    EXPECT_EQ(page->facade->SetItemData(0, 77, 0), 1);
    EXPECT_EQ(page->facade->GetItemData(0, 0), 77ul);
    // A missing row answers 0xFFFFFFFF, so a caller cannot tell that answer from a stored number
    // of the same value.
    EXPECT_EQ(page->facade->GetItemData(9, 0), 0xFFFFFFFFul);
    EXPECT_EQ(page->facade->SetItemData(9, 1, 0), 0);

    // The search compares case: the same word in capitals is not found.
    EXPECT_EQ(page->facade->GetRowByText(1, u"aligned"), 0);
    EXPECT_EQ(page->facade->GetRowByText(1, u"ALIGNED"), -1);

    page->facade->SetRowColor(1);
    EXPECT_EQ(page->list->model()->index(1, 2).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(252, 231, 231));
    // Colouring the whole table puts the stripes back, also over a row marked before; row 1 takes
    // the odd colour again.
    page->facade->SetTableColor();
    EXPECT_EQ(page->list->model()->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
              page->list->OddRowColor());
}

// Rows appended in one step (BeginAppend) end as rows appended one by one:
// in order, each with all its cells, its check and its key, the row height of
// the list; rows made and not filled go at the end, also after a reset in the
// middle, and rows beyond what was made are appended as usual.
TEST_F(ListCtrlTest, RowsAppendedTogetherEndAsRowsAppendedOneByOne)
{
    // Two cases traced: "fewer filled" has 2 rows, makes 6 and fills 3, so 5 must remain and the 3
    // unused ones go. "more filled" makes 2 and fills 5, so the last 3 are appended without
    // prepared rows.
    const struct
    {
        const char* name;
        int before; // rows already there
        int made;   // BeginAppend's rows
        int filled; // rows the page appends
        // When set, a second append object lives beside the outer one during the filling. It asks
        // for 1 row, yet the case must still end with the 1 + 3 = 4 rows of the outer one.
        bool nested;
        // The index of the filled row before which the list is emptied. With 1, the two rows from
        // before and row 0 are lost, and rows 1, 2 and 3 remain.
        int resetAfter; // -1: no reset
    } cases[] = {
        {"exact", 0, 5, 5, false, -1},    {"below others", 3, 4, 4, false, -1},
        {"fewer filled", 2, 6, 3, false, -1}, {"none filled", 2, 4, 0, false, -1},
        {"more filled", 0, 2, 5, false, -1},  {"nested", 1, 3, 3, true, -1},
        {"reset midway", 2, 6, 4, false, 1},
    };
    AddColumns(3);
    auto text = [](const char* what, int i) { return SFStringFromQString(QString("%1%2").arg(what).arg(i)); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page is reused from case to case. Deleting all items leaves the columns in place, so
        // they are added once, before the loop.
        page->facade->DeleteAllItems();
        std::vector<int> expected; // the number each row was given
        auto append = [&](int i) {
            // The next row is taken from the item count. While rows are prepared, the count covers
            // the filled ones alone, so the insert lands on the next prepared row and not behind
            // all of them.
            const int row = page->facade->GetItemCount();
            EXPECT_EQ(page->facade->InsertItem(row, u""), row);
            page->facade->SetItemCheckWidget(row, 0, radioSkin);
            // Odd numbers are checked and even ones are not, so a box that ends in the wrong row
            // shows up in the comparison below.
            page->facade->SetCheck(row, i % 2);
            page->facade->SetItemText(row, 1, text("a", i).c_str());
            page->facade->SetItemText(row, 2, text("b", i).c_str());
            page->facade->SetRowKey(row, text("k", i).c_str());
            expected.push_back(i);
        };
        // Numbers start at 100 here, so the keys and texts of these rows (k100, a100) differ from
        // those of the rows appended later (k0, a0).
        for (int i = 0; i < c.before; ++i)
            append(100 + i);
        {
            // The append lasts as long as this object: rows that were made and not filled are
            // expected to be gone after the closing brace, so the final counts are checked behind
            // it.
            const CSFListAppend rows(page->facade, static_cast<size_t>(c.made));
            std::unique_ptr<CSFListAppend> inner;
            if (c.nested)
                inner = std::make_unique<CSFListAppend>(page->facade, 1);
            EXPECT_EQ(page->facade->GetItemCount(), c.before) << "only filled rows count";
            for (int i = 0; i < c.filled; ++i) {
                if (i == c.resetAfter) {
                    page->facade->DeleteAllItems();
                    expected.clear();
                }
                append(i);
                EXPECT_EQ(page->facade->GetItemCount(), static_cast<int>(expected.size()));
            }
        }
        const int rows = static_cast<int>(expected.size());
        // Checked with ASSERT because the loop below dereferences the items of each expected row.
        ASSERT_EQ(page->list->rowCount(), rows);
        EXPECT_EQ(page->facade->GetItemCount(), rows);
        for (int row = 0; row < rows; ++row) {
            const int i = expected[static_cast<size_t>(row)];
            EXPECT_EQ(page->list->item(row, 1)->text(), QString::fromStdU16String(text("a", i))) << row;
            EXPECT_EQ(page->list->item(row, 2)->text(), QString::fromStdU16String(text("b", i))) << row;
            EXPECT_TRUE(page->list->HasRowCheck(row)) << row;
            EXPECT_EQ(page->facade->IsCheck(row), i % 2) << row;
            EXPECT_EQ(page->facade->FindRowByKey(text("k", i).c_str()), row) << row;
            EXPECT_EQ(page->list->rowHeight(row), page->list->RowHeight()) << row;
        }
    }
}

// Row colours reach every cell of the row (cells without an item get one for a
// background; a text colour goes to the items there are), the screen repaints
// the row, and a listener of item changes still hears each cell that changed.
TEST_F(ListCtrlTest, RowColoursReachEveryCellTheScreenAndListeners)
{
    struct Case
    {
        const char* name;
        std::function<void(CSFListCtrl&, int)> apply;
        // Set for "enabled" alone: the rows are disabled first, so that enabling them has
        // something to change, from 127, 127, 127 back to black.
        std::function<void(CSFListCtrl&, int)> before; // sets the row apart first
        int role;
        std::function<QColor(int)> colour; // by row
        bool makesItems;
    };
    // Copied as values before the loop replaces the page; the new pages are expected to start with
    // the same stripe colours.
    const QColor even = page->list->EvenRowColor(), odd = page->list->OddRowColor();
    const Case cases[] = {
        {"stripes", [](CSFListCtrl& l, int r) { l.SetTableItemColor(r); }, nullptr, Qt::BackgroundRole,
         [&](int r) { return r % 2 == 0 ? even : odd; }, true},
        {"marked", [](CSFListCtrl& l, int r) { l.SetRowColor(r); }, nullptr, Qt::BackgroundRole,
         [](int) { return QColor(252, 231, 231); }, true},
        {"disabled", [](CSFListCtrl& l, int r) { l.SetRowEnable(r, false); }, nullptr, Qt::ForegroundRole,
         [](int) { return QColor(127, 127, 127); }, false},
        {"enabled", [](CSFListCtrl& l, int r) { l.SetRowEnable(r, true); },
         [](CSFListCtrl& l, int r) { l.SetRowEnable(r, false); }, Qt::ForegroundRole,
         [](int) { return QColor(0, 0, 0); }, false},
    };
    // Runs the four cases twice, eight runs in all, so that colours, items and repaints are proved
    // the same with and without someone connected to the item changes.
    for (bool listening : {false, true})
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.name) + (listening ? " listened to" : ""));
            page = std::make_unique<ListPage>();
            AddColumns(4);
            AddRows(4, false); // columns 2 and 3 hold no item but in row 1
            page->facade->SetItemText(1, 3, u"more");
            if (k.before)
                for (int r = 0; r < 4; ++r)
                    k.before(*page->facade, r);
            page->view->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(page->view));
            // Lets the first painting of the window finish before the spy is installed; otherwise
            // that painting would cover the cells and the repaint check would pass without any
            // repaint of the colours.
            QApplication::processEvents();
            std::vector<std::pair<int, int>> heard;
            if (listening)
                QObject::connect(page->list, &QTableWidget::itemChanged,
                                 [&](QTableWidgetItem* it) { heard.emplace_back(it->row(), it->column()); });
            PaintSpy spy;
            page->list->viewport()->installEventFilter(&spy);
            for (int r = 0; r < 4; ++r)
                k.apply(*page->facade, r);
            // The list has rows 0 to 3. A row that does not exist must be ignored and must add no
            // notice, which the comparison of heard and changed would reveal.
            k.apply(*page->facade, 9); // no such row
            // Updates are queued by Qt, so the spy sees them once the event loop has run.
            QApplication::processEvents();
            std::vector<std::pair<int, int>> changed;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c) {
                    // Nine of the sixteen cells held an item before: columns 0 and 1 of four rows,
                    // plus row 1, column 3. A text colour leaves the other seven without one,
                    // while a background creates them.
                    const bool hadItem = c < 2 || (r == 1 && c == 3);
                    QTableWidgetItem* it = page->list->item(r, c);
                    if (!hadItem && !k.makesItems) {
                        EXPECT_EQ(it, nullptr) << r << "," << c;
                        continue;
                    }
                    ASSERT_NE(it, nullptr) << r << "," << c;
                    EXPECT_EQ(it->data(k.role).value<QBrush>().color(), k.colour(r)) << r << "," << c;
                    // Collected row by row and from left to right; heard has to match this order
                    // too, not just the set of cells.
                    changed.emplace_back(r, c);
                    EXPECT_TRUE(spy.painted.intersects(page->list->visualItemRect(it))) << r << "," << c;
                }
            if (listening) {
                EXPECT_EQ(heard, changed);
            }
            // The same colours again change nothing: no notice.
            heard.clear();
            for (int r = 0; r < 4; ++r)
                k.apply(*page->facade, r);
            EXPECT_TRUE(heard.empty());
            page->list->viewport()->removeEventFilter(&spy);
        }
}

// Texts placed cell after cell reach listeners of item and cell changes as
// before, one notice per cell in order; whether or not anyone listens, the
// screen repaints each new cell, a column sized to its contents fits its widest
// text, and a list that sorts itself keeps its rows in order.
TEST_F(ListCtrlTest, PlacedTextsReachListenersTheScreenAndTheHeaders)
{
    // The last value stands for no listener at all: it turns on the table's own sorting, where a
    // text written to the sort column can move its row at once.
    enum Listener
    {
        kNobody,
        kItems,
        kCells,
        kSorts
    };
    const struct
    {
        const char* name;
        Listener listener;
    } cases[] = {{"nobody listens", kNobody}, {"item changes heard", kItems}, {"cell changes heard", kCells},
                 {"list sorts itself", kSorts}};
    const int rows = 6;
    // One text per round, the second longer than the first. A column that merely kept its width
    // from the first round would be too narrow in the second.
    const std::u16string wide[] = {u"a wider text than the others", u"a text wider again than the wider text was"};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        page = std::make_unique<ListPage>();
        AddColumns(4);
        CSFQTListCtrl* list = page->list;
        list->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
        page->view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page->view));
        // heard holds what a listener was told, placed what the test wrote while listening. Both
        // run through the two rounds and are compared at the end.
        std::vector<std::pair<int, int>> heard, placed;
        bool listening = false;
        // Listeners begin after the first row: what came before must not reach them.
        const auto listen = [&] {
            listening = true;
            if (k.listener == kItems)
                QObject::connect(list, &QTableWidget::itemChanged,
                                 [&](QTableWidgetItem* it) { heard.emplace_back(it->row(), it->column()); });
            if (k.listener == kCells)
                QObject::connect(list, &QTableWidget::cellChanged, [&](int r, int c) { heard.emplace_back(r, c); });
        };
        // Sorting is on before the first row is placed, so rows have to find their place while
        // they are being filled.
        if (k.listener == kSorts) {
            list->setSortingEnabled(true);
            list->sortByColumn(1, Qt::AscendingOrder);
        }
        // The first round inserts rows and fills them; the second writes to the same six rows
        // without inserting.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "rows appended" : "texts replaced");
            PaintSpy spy;
            list->viewport()->installEventFilter(&spy);
            for (int r = 0; r < rows; ++r) {
                // Keys fall as rows go down: key9 to key4 in the first round, key8 to key3 in the
                // second. An ascending sort therefore has to move rows, which an already sorted
                // input would not show.
                const std::u16string key = u"key" + std::u16string(1, static_cast<char16_t>(u'9' - r - round));
                if (round == 0 && r == 1)
                    listen();
                if (round == 0) {
                    page->facade->InsertItem(page->facade->GetItemCount(), Text(r).c_str());
                    if (listening)
                        placed.emplace_back(r, 0);
                }
                // In the second round five of the six rows get "short" although they hold it
                // already, and a notice is still expected for each of them. That differs from
                // setText on an item, which stays silent when the text is the same.
                page->facade->SetItemText(r, 2, r == 3 ? wide[round].c_str() : u"short");
                page->facade->SetItemText(r, 3, key.c_str());
                // Column 1 must be written last. In the sorting case this text can move the row,
                // and a later write to row r would then reach another row.
                page->facade->SetItemText(r, 1, key.c_str());
                // The order 2, 3, 1 repeats the order of the writes above, since the notices are
                // compared in sequence.
                for (int c : {2, 3, 1})
                    if (listening)
                        placed.emplace_back(r, c);
            }
            for (int turn = 0; turn < 3; ++turn) // a layout pass, then the repaint it asks for
                QApplication::processEvents();
            list->viewport()->removeEventFilter(&spy);
            ASSERT_EQ(list->rowCount(), rows);
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < 4; ++c) {
                    QTableWidgetItem* it = list->item(r, c);
                    ASSERT_NE(it, nullptr) << r << "," << c;
                    // Cut to the viewport, as a cell out of sight gets no paint event; an empty
                    // rest excuses the cell from the repaint check.
                    const QRect shown = list->visualItemRect(it) & list->viewport()->rect();
                    if (round == 0 || c > 0) { // the first column is written once
                        EXPECT_TRUE(shown.isEmpty() || spy.painted.intersects(shown)) << r << "," << c;
                    }
                }
                if (k.listener == kSorts && r > 0) {
                    EXPECT_LE(list->item(r - 1, 1)->text(), list->item(r, 1)->text()) << r;
                } else if (k.listener != kSorts) {
                    EXPECT_EQ(list->item(r, 1)->text(), list->item(r, 3)->text()) << r;
                }
            }
            // At least the width of the text itself is asked for, because the column may add
            // margins whose size is not fixed here.
            EXPECT_GE(list->columnWidth(2), list->fontMetrics().horizontalAdvance(QString::fromStdU16String(wide[round])));
        }
        if (k.listener == kItems || k.listener == kCells) {
            EXPECT_EQ(heard, placed);
        }
        if (k.listener == kSorts) {
            // The last row's new text sorts it first: it moves there and is shown there.
            PaintSpy spy;
            list->viewport()->installEventFilter(&spy);
            // The letter a comes before the k of the keys, so the text written to row 5 is looked
            // for in row 0 afterwards.
            page->facade->SetItemText(rows - 1, 1, u"a key before the others");
            for (int turn = 0; turn < 3; ++turn)
                QApplication::processEvents();
            list->viewport()->removeEventFilter(&spy);
            EXPECT_EQ(list->item(0, 1)->text(), QString("a key before the others"));
            EXPECT_TRUE(spy.painted.intersects(list->visualItemRect(list->item(0, 1))));
        }
    }
}

// A row in sight is repainted when its colour changes, also after the font
// the row positions are judged by has changed.
TEST_F(ListCtrlTest, RowsInSightRepaintAfterTheHeaderFontChanges)
{
    const auto settle = [] {
        for (int turn = 0; turn < 3; ++turn) // a layout pass, then the repaint it asks for
            QApplication::processEvents();
    };
    AddColumns(2);
    AddRows(10, false);
    CSFQTListCtrl* list = page->list;
    QFont font = list->verticalHeader()->font();
    // A font far taller than the rows, so that positions estimated from it differ clearly from
    // those under the 8 pixel font set later.
    font.setPixelSize(200);
    list->verticalHeader()->setFont(font);
    page->view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page->view));
    settle();
    const int row = 9;
    // The test means something only if the last row is in sight. Ten rows of 30 take 300 pixels,
    // and this stops the test if they do not fit.
    ASSERT_LT(list->visualItemRect(list->item(row, 0)).bottom(), list->viewport()->height());
    // Colouring the row above while the large font is in place makes the list judge positions once
    // under it. Anything it keeps from that moment must not be used after the font has changed.
    page->facade->SetRowColor(row - 1);
    settle();
    font.setPixelSize(8);
    list->verticalHeader()->setFont(font);
    settle();
    // Installed after the font change has settled, so the repaint which that change causes is not
    // counted for the colour.
    PaintSpy spy;
    list->viewport()->installEventFilter(&spy);
    page->facade->SetRowColor(row);
    settle();
    list->viewport()->removeEventFilter(&spy);
    EXPECT_TRUE(spy.painted.intersects(list->visualItemRect(list->item(row, 0))));
}

// Every change of a cell reaches the table's change notice once; writing the
// value a cell already holds sends none; values of any role read back as written.
TEST_F(ListCtrlTest, CellChangesAreReportedOnceAndReadBackAsWritten)
{
    AddColumns(2);
    AddRows(2, false);
    std::vector<std::pair<int, int>> changed;
    QObject::connect(page->list, &QTableWidget::itemChanged,
                     [&](QTableWidgetItem* it) { changed.emplace_back(it->row(), it->column()); });
    QTableWidgetItem* cell = page->list->item(1, 1);
    cell->setText("renamed");
    cell->setText("renamed");
    cell->setData(Qt::UserRole, 5);
    cell->setData(Qt::UserRole, 5);
    cell->setForeground(QColor(1, 2, 3));
    cell->setForeground(QColor(1, 2, 3));
    // Six writes, but the second of each pair repeats the value: one notice each for the text, the
    // number and the colour, all from row 1, column 1.
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {1, 1}}));

    cell->setData(Qt::ForegroundRole, QColor(9, 9, 9)); // not a brush: kept as given
    cell->setData(Qt::UserRole, QString("key"));
    cell->setToolTip("tip");
    // The type is compared as well as the value: a colour written through setData must not come
    // back as a brush.
    EXPECT_EQ(cell->data(Qt::ForegroundRole).userType(), static_cast<int>(QMetaType::QColor));
    EXPECT_EQ(cell->data(Qt::ForegroundRole).value<QColor>(), QColor(9, 9, 9));
    // This role held the number 5 before. A text has to replace it, and the number written further
    // down has to replace the text.
    EXPECT_EQ(cell->data(Qt::UserRole).toString(), QString("key"));
    EXPECT_EQ(page->list->model()->index(1, 1).data(Qt::ToolTipRole).toString(), QString("tip"));
    EXPECT_EQ(page->list->model()->index(1, 1).data().toString(), QString("renamed"));
    cell->setData(Qt::UserRole, 6);
    // The list's own getter reads the same user role that was written directly on the item.
    EXPECT_EQ(page->facade->GetItemData(1, 1), 6ul);
    // The cell above is checked last, to show that the writes stayed in their own cell.
    EXPECT_EQ(page->list->item(0, 1)->text(), QString::fromStdU16String(Text(0)));

    // A row's number written through the list is reported to a listener too.
    changed.clear();
    EXPECT_EQ(page->facade->SetItemData(0, 9, 1), 1);
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(page->facade->GetItemData(0, 1), 9ul);
}

// Colours and alignments a cell keeps in short form read back as written, also
// past the colours the cells share, for brushes that are not a plain colour,
// for alignments beyond 16 bits, and in a copy of the cell.
TEST_F(ListCtrlTest, ColoursAndAlignmentsReadBackAsWrittenAndInCopies)
{
    AddColumns(2);
    AddRows(1, false);
    QTableWidgetItem* cell = page->list->item(0, 1);
    QLinearGradient gradient(0, 0, 10, 10);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    // Four brushes that a plain 8 bit colour cannot stand for: a gradient, a pattern, a colour
    // whose 16 bit parts of 1, 2 and 3 would be lost at 8 bits, and one that is partly
    // transparent.
    std::vector<QBrush> brushes{QBrush(gradient), QBrush(Qt::red, Qt::Dense4Pattern),
                                QBrush(QColor::fromRgba64(1, 2, 3)), QBrush(QColor(10, 20, 30, 40))};
    // The red and green parts together number the colours, so all 300 differ: 255 gives 255, 0, 7
    // and 256 gives 0, 1, 7.
    for (int i = 0; i < 300; ++i) // more than the shared colours
        brushes.emplace_back(QColor(i % 256, i / 256, 7));
    // Holds the clones, which belong to the caller. There are two per brush, foreground first, and
    // the loop below finds them by index: copy 5 is the background (5 % 2 = 1) of brush 2 (5 / 2 =
    // 2).
    std::vector<std::unique_ptr<QTableWidgetItem>> copies;
    for (const QBrush& brush : brushes)
        for (int role : {int(Qt::ForegroundRole), int(Qt::BackgroundRole)}) {
            cell->setData(role, brush);
            EXPECT_EQ(cell->data(role).value<QBrush>(), brush) << role << " " << brush.color().name().toStdString();
            copies.emplace_back(cell->clone());
        }
    // Each copy still holds its own colour once all were written.
    for (size_t i = 0; i < copies.size(); ++i)
        EXPECT_EQ(copies[i]->data(i % 2 ? Qt::BackgroundRole : Qt::ForegroundRole).value<QBrush>(), brushes[i / 2])
            << i;
    // 0x10000 is the first value 16 bits cannot hold and -1 has all bits set. 0 comes last, so it
    // has to replace the -1 and must not be taken for "nothing written".
    for (int align : {int(Qt::AlignCenter), int(Qt::AlignRight | Qt::AlignBottom), 0x10000, -1, 0}) {
        cell->setData(Qt::TextAlignmentRole, align);
        EXPECT_EQ(cell->data(Qt::TextAlignmentRole).toInt(), align);
        std::unique_ptr<QTableWidgetItem> copy(cell->clone());
        EXPECT_EQ(copy->data(Qt::TextAlignmentRole).toInt(), align);
    }
    // The foreground and background of one cell stay apart.
    cell->setForeground(QColor(1, 1, 1));
    // Written after the foreground, so a slot shared by both roles would show 2, 2, 2 for both.
    cell->setBackground(QColor(2, 2, 2));
    EXPECT_EQ(cell->foreground().color(), QColor(1, 1, 1));
    EXPECT_EQ(cell->background().color(), QColor(2, 2, 2));
}

// Cells with equal texts share them, yet each reads back its own text through
// later changes of the others, while texts no cell shows any more are swept
// from what the cells share (many more texts than a sweep keeps), and in copies.
TEST_F(ListCtrlTest, EqualTextsOfManyCellsReadBackAsEachWasWritten)
{
    AddColumns(3);
    const int rows = 1500;
    for (int r = 0; r < rows; ++r)
        page->facade->InsertItem(r, u"same");
    // Rows divisible by 3 keep their first part in all rounds, and rows divisible by 7 share their
    // second part. text(2, 3) is 0.3, text(2, 7) is 2.0 and text(2, 21) is 0.0, so some cells are
    // rewritten with an equal text while others drop theirs.
    auto text = [](int round, int r) {
        return QString("%1.%2").arg(r % 3 == 0 ? 0 : round).arg(r % 7 == 0 ? 0 : r).toStdU16String();
    };
    for (int round = 1; round <= 3; ++round)
        for (int r = 0; r < rows; ++r) {
            // Column 1 goes through the list and column 2 through the model, one round ahead. A
            // text first shown in column 2 is written to column 1 a round later, so both ways of
            // writing meet on the same texts.
            page->facade->SetItemText(r, 1, text(round, r).c_str());
            page->list->model()->setData(page->list->model()->index(r, 2), QString::fromStdU16String(text(round + 1, r)));
        }
    // Replaces the "same" of column 0 with numbers counted from 1, so row 0 shows 1.
    page->facade->SetRowNumbers(0, 1);
    // Taken before the row gets its new text: the copy must go on showing 3.1499 while the cell
    // itself shows "changed".
    std::unique_ptr<QTableWidgetItem> copy(page->list->item(rows - 1, 1)->clone());
    page->facade->SetItemText(rows - 1, 1, u"changed");
    for (int r = 0; r < rows; ++r) {
        EXPECT_EQ(page->list->item(r, 0)->text(), QString::number(r + 1)) << r;
        EXPECT_EQ(page->list->item(r, 1)->text().toStdU16String(), r == rows - 1 ? u"changed" : text(3, r)) << r;
        EXPECT_EQ(page->list->item(r, 2)->text().toStdU16String(), text(4, r)) << r;
    }
    EXPECT_EQ(copy->text().toStdU16String(), text(3, rows - 1));
    // A text changed in place through one cell's copy leaves the cell that shares it alone.
    QString taken = page->list->item(1, 1)->text();
    // QString copies its data when one of several holders writes to it. Row 1 must still read 3.1
    // after this write, although both held the same text before.
    taken[0] = QChar('x');
    EXPECT_EQ(page->list->item(1, 1)->text().toStdU16String(), text(3, 1));
}

// Caller buffers: len characters at most, and no terminating zero written.
TEST_F(ListCtrlTest, TextCopiesTakeLenCharactersWithoutTerminator)
{
    AddColumns(2);
    page->facade->InsertItem(0, u"abcdef");
    page->facade->SetToolTipText(0, 0, u"uvwxyz");
    // The result is the smaller of len and the six characters of the text: 3 gives 3, 7 gives 6.
    // As no zero is written, a caller needs this number to know where the text ends.
    const struct
    {
        int len;
        int copied;
    } cases[] = {{3, 3}, {5, 5}, {6, 6}, {7, 6}, {10, 6}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.len);
        // Longer than the largest len of 10, so the element behind the copy is always inside the
        // array and can be checked.
        char16_t buf[12];
        std::fill(std::begin(buf), std::end(buf), u'#');
        EXPECT_EQ(page->facade->GetItemText(0, 0, buf, c.len), c.copied);
        EXPECT_EQ(std::u16string(buf, c.copied), std::u16string(u"abcdef").substr(0, c.copied));
        EXPECT_EQ(buf[c.copied], u'#') << "no terminator, nothing past the copy";
        // Filled again, so the tool tip check cannot pass on characters or marks left by the item
        // text.
        std::fill(std::begin(buf), std::end(buf), u'#');
        EXPECT_EQ(page->facade->GetToolTipText(0, 0, buf, c.len), c.copied);
        EXPECT_EQ(std::u16string(buf, c.copied), std::u16string(u"uvwxyz").substr(0, c.copied));
        EXPECT_EQ(buf[c.copied], u'#');
    }
    char16_t buf[4] = {u'#', u'#', u'#', u'#'};
    // A length of 0 copies nothing and answers 0, whereas a missing row or column below answers
    // -1. Callers can tell an empty result from a wrong cell.
    EXPECT_EQ(page->facade->GetItemText(0, 0, buf, 0), 0);
    EXPECT_EQ(buf[0], u'#');
    EXPECT_EQ(page->facade->GetItemText(5, 0, buf, 4), -1);
    EXPECT_EQ(page->facade->GetItemText(0, 2, buf, 4), -1);
}

// Separates setting the header box by code, which leaves the rows alone and reports nothing, from
// a user's click, which carries its state to the rows.
TEST_F(ListCtrlTest, HeaderBoxChecksEnabledRowsOnUserClickOnly)
{
    AddColumns(3);
    // The box goes into the header of an existing column; no column is added for it.
    page->facade->InsertColumnCheck(0, radioSkin);
    QWidget* header = page->list->HeaderCheckBox();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->geometry(), QRect(10, 12, 16, 16));
    AddRows(3, true);
    page->facade->SetCheckEnable(2, false);

    page->facade->SetAllCheck(1);
    EXPECT_EQ(page->facade->IsCheck(0), 0);
    EXPECT_TRUE(page->log.empty()) << "quiet operations must not report";

    // Put back to unchecked so that the click turns the box on. From the checked state it would
    // turn it off, and the rows would show no change.
    page->facade->SetAllCheck(0);
    Click(header);
    EXPECT_EQ(page->facade->IsCheck(0), 1);
    EXPECT_EQ(page->facade->IsCheck(1), 1);
    EXPECT_EQ(page->facade->IsCheck(2), 0) << "a disabled box keeps its state";
    // One click gives one report, however many rows it changed.
    EXPECT_EQ(page->log, Log{"map:command 2132"});
}

// The header box follows the row boxes: checked once all rows are, unchecked as soon as one is
// cleared.
TEST_F(ListCtrlTest, RowBoxReportsAndUpdatesTheHeaderBox)
{
    AddColumns(3);
    page->facade->InsertColumnCheck(0, radioSkin);
    AddRows(2, true);
    EXPECT_EQ(page->facade->SetCheck(0, 1), 1);
    EXPECT_EQ(page->facade->SetCheck(7, 1), 0);
    // Setting a box by code reports nothing, and neither does the refused call for the missing row
    // 7.
    EXPECT_TRUE(page->log.empty());
    // Row 0 was checked by code and row 1 is checked by this click. Both kinds have to count for
    // the header box to become checked.
    ClickBox(1);
    EXPECT_EQ(page->facade->IsCheck(1), 1);
    EXPECT_EQ(page->list->HeaderCheckBox() != nullptr, true);
    EXPECT_EQ(dynamic_cast<CSFRadioBox*>(page->list->HeaderCheckBox())->GetCheck(), 1);
    ClickBox(0);
    EXPECT_EQ(dynamic_cast<CSFRadioBox*>(page->list->HeaderCheckBox())->GetCheck(), 0);
    // Two clicks, two reports: the header box changes along with them without a report of its own.
    EXPECT_EQ(page->log, (Log{"map:command 2133", "map:command 2133"}));
}

// The header box sits in its own corner: clicks on the other headers and on
// the rows' boxes reach them.
TEST_F(ListCtrlTest, HeaderBoxCoversNoOtherHeaderOrRow)
{
    AddColumns(4);
    page->facade->InsertColumnCheck(0, radioSkin);
    AddRows(3, true);
    // The list is sized and shown without its page, because childAt needs laid out, visible
    // children to give a meaningful answer.
    page->list->resize(700, 400);
    page->list->show();
    QApplication::processEvents();
    QWidget* header = page->list->HeaderCheckBox();
    ASSERT_NE(header, nullptr);
    // childAt takes coordinates of the list, so each point is first mapped from the widget it was
    // measured in.
    EXPECT_EQ(page->list->childAt(header->mapTo(page->list, header->rect().center())), header);
    for (int r = 0; r < 3; ++r) {
        const QPoint box = page->list->viewport()->mapTo(page->list, page->list->CheckRect(r).center());
        // Row boxes are painted, so the viewport itself must be found there; any other widget
        // would be lying over the box and taking its clicks.
        EXPECT_EQ(page->list->childAt(box), page->list->viewport()) << r;
    }
    QHeaderView* columns = page->list->horizontalHeader();
    const QPoint onColumn2 = columns->mapTo(page->list, QPoint(columns->sectionViewportPosition(2) + 20, 10));
    EXPECT_EQ(page->list->childAt(onColumn2), columns->viewport());
}

// Deleting rows renumbers the rows behind them; replaced and removed cells
// leave nothing behind that a later click could reach.
TEST_F(ListCtrlTest, DeletionsNeverLeaveStaleWidgets)
{
    AddColumns(4);
    page->facade->InsertColumnCheck(0, radioSkin);
    AddRows(3, true);
    for (int r = 0; r < 3; ++r)
        page->facade->AddOneOperateBtn(r, 3, ListPage::kButtonId, u"tip", buttonSkin, 20, 20, 0);
    // Marks the last row before the middle one goes, so that the state can be recognised after the
    // row has moved up.
    page->facade->SetCheck(2, 1);
    page->facade->DeleteRow(1);
    EXPECT_EQ(page->facade->GetItemCount(), 2);
    EXPECT_EQ(page->facade->IsCheck(1), 1) << "row 1 is the former row 2";
    EXPECT_NE(page->list->OperateButton(1, ListPage::kButtonId), nullptr);
    EXPECT_EQ(page->list->OperateButton(2, ListPage::kButtonId), nullptr);

    // Replacing a cell drops the old box at once, before Qt deletes it.
    page->facade->SetItemCheckWidget(0, 0, radioSkin);
    // Done twice in a row, so that a box is replaced again before the deferred deletions of the
    // first replacement have run.
    page->facade->SetItemCheckWidget(0, 0, radioSkin);
    ListPage::FlushDeletes();
    Click(page->list->HeaderCheckBox());
    EXPECT_EQ(page->facade->IsCheck(0), 1);

    // The set goes in and comes out: rows named in it are deleted together with the checked ones,
    // and all of them are listed afterwards. Row 0 is unchecked here and goes because it is named,
    // row 1 because it is checked.
    std::set<int> rows{0};
    page->facade->SetCheck(0, 0);
    page->facade->SetCheck(1, 1);
    page->facade->DeleteCheckedRows(rows);
    EXPECT_EQ(rows, (std::set<int>{0, 1}));
    EXPECT_EQ(page->facade->GetItemCount(), 0);
    ListPage::FlushDeletes();
    page->log.clear();
    // The list is empty now. The click must still report, and must not reach boxes of the deleted
    // rows.
    Click(page->list->HeaderCheckBox());
    EXPECT_EQ(page->log, Log{"map:command 2132"});

    AddRows(3, true);
    EXPECT_EQ(page->facade->DeleteAllItems(), 1);
    ListPage::FlushDeletes();
    EXPECT_EQ(page->list->CellWidgetCount(), 0);
    EXPECT_NE(page->list->HeaderCheckBox(), nullptr) << "the header box stays";
    Click(page->list->HeaderCheckBox());
    EXPECT_EQ(page->facade->GetColCount(), 4);
}

// Only the cells inside the viewport are shown; scrolling brings the others.
TEST_F(ListCtrlTest, CellWidgetsFollowTheViewport)
{
    AddColumns(2);
    AddRows(60, true);
    // Pictures are real widgets in their cells, unlike the painted boxes, so they are what this
    // test can watch appearing and disappearing.
    for (int r = 0; r < 60; ++r)
        page->facade->SetItemPicture(r, 0, u"ok.png");
    page->view->show();
    QApplication::processEvents();
    // isVisible is true only when all parents are shown as well, so the page has to be on screen
    // before this check.
    EXPECT_TRUE(page->list->cellWidget(0, 0)->isVisible());
    EXPECT_FALSE(page->list->cellWidget(59, 0)->isVisible());
    page->list->verticalScrollBar()->setValue(page->list->verticalScrollBar()->maximum());
    QWidget* last = page->list->cellWidget(59, 0);
    EXPECT_TRUE(last->isVisible());
    EXPECT_EQ(last->geometry(), page->list->visualRect(page->list->model()->index(59, 0)));
}

TEST_F(ListCtrlTest, HeaderBoxFollowsHorizontalScrolling)
{
    AddColumns(6);
    page->facade->InsertColumnCheck(0, radioSkin);
    QWidget* holder = page->list->HeaderCheckBox()->parentWidget();
    page->view->show();
    QApplication::processEvents();
    // The signal is sent by hand, so the test does not depend on whether the columns leave any
    // range to scroll.
    emit page->list->horizontalScrollBar()->valueChanged(2);
    EXPECT_TRUE(holder->isHidden()) << "an empty list hides the box off the first column";
    emit page->list->horizontalScrollBar()->valueChanged(0);
    EXPECT_FALSE(holder->isHidden());
}

// Giving a cell a picture also sets the cell's number to 1, so a number stored there before does
// not survive it.
TEST_F(ListCtrlTest, PictureCellsMarkTheirItem)
{
    AddColumns(3);
    AddRows(1, false);
    page->facade->SetItemPicture(0, 1, u"ok.png");
    ASSERT_NE(page->list->cellWidget(0, 1), nullptr);
    EXPECT_EQ(page->facade->GetItemData(0, 1), 1ul);
    QWidget* picture = page->list->cellWidget(0, 1)->findChild<QWidget*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->x(), 100);
}

// Many scattered rows go in one step; the rows left keep their order, their
// boxes and their selection.
TEST_F(ListCtrlTest, DeletingScatteredRowsKeepsTheRest)
{
    AddColumns(3);
    const int kRows = 40;
    for (int r = 0; r < kRows; ++r) {
        // Two digits with a leading zero, as in row07, keep the labels equally long and easy to
        // match against the counter below.
        const std::u16string t = SFStringFromQString(QString("row%1").arg(r, 2, 10, QChar('0')));
        page->facade->InsertItem(r, t.c_str());
        // The boxes stand in column 1 here: finding the checked rows must not depend on the box
        // being in the first column.
        page->facade->SetItemCheckWidget(r, 1, radioSkin);
    }
    for (int r = 0; r < kRows; r += 2)
        page->facade->SetCheck(r, 1);
    page->facade->SetCheck(5, 1);
    // Row 0 is prepared for editing and then deleted with the others; this must neither disturb
    // the deletion nor cause a report.
    page->facade->SetItemEditable(0, 0);
    std::set<int> rows;
    page->facade->DeleteCheckedRows(rows);
    // The 20 even rows and row 5 are checked, 21 in all, so 40 / 2 - 1 = 19 remain.
    ASSERT_EQ(page->facade->GetItemCount(), kRows / 2 - 1);
    EXPECT_EQ(page->facade->GetColCount(), 3);
    // Follows the former numbers of the rows left: 1, 3, 7, 9 and so on up to 39, stepping over 5.
    int expected = 1;
    for (int r = 0; r < page->facade->GetItemCount(); ++r, expected += 2) {
        if (expected == 5)
            expected += 2;
        EXPECT_EQ(page->list->item(r, 0)->text(), QString("row%1").arg(expected, 2, 10, QChar('0')));
        EXPECT_EQ(page->facade->IsCheck(r), 0);
        EXPECT_TRUE(page->list->HasRowCheck(r));
    }
    EXPECT_TRUE(page->log.empty()) << "deleting reports nothing";
}

// After the deletion the rows left take over the state of the header box, which SetAllCheck alone
// does not give them.
TEST_F(ListCtrlTest, DeleteAppointRowsAppliesTheHeaderState)
{
    AddColumns(2);
    page->facade->InsertColumnCheck(0, radioSkin);
    AddRows(5, true);
    page->facade->SetAllCheck(1);
    // Rows 2, 3 and 4 go and two remain. Both become checked because the header box is, and this
    // gives the one report expected below.
    EXPECT_EQ(page->facade->DeleteAppointRows(2, 5), 1);
    EXPECT_EQ(page->facade->GetItemCount(), 2);
    EXPECT_EQ(page->facade->IsCheck(0), 1);
    EXPECT_EQ(page->facade->IsCheck(1), 1);
    EXPECT_EQ(page->log, Log{"map:command 2132"});
    page->facade->SetAllCheck(0);
    // No row is in this range, so nothing is deleted, but the header's state is still applied: row
    // 0 becomes unchecked.
    page->facade->DeleteAppointRows(3, 3);
    EXPECT_EQ(page->facade->GetItemCount(), 2);
    EXPECT_EQ(page->facade->IsCheck(0), 0);
}

TEST_F(ListCtrlTest, SelectionAndSelectedDeletion)
{
    AddColumns(2);
    AddRows(6, false);
    page->list->verticalScrollBar()->setValue(0);
    int rows[2] = {2, 5};
    // Two rows are asked for, but the list ends with row 2 alone selected. IsSelected and
    // GetSelectRow have to agree on that, since the deletion below works with the collected set.
    page->facade->SetItemSelected(rows, 2, true);
    EXPECT_EQ(page->facade->IsSelected(2), 1);
    EXPECT_EQ(page->facade->IsSelected(5), 0);
    std::set<int> selected;
    page->facade->GetSelectRow(selected);
    EXPECT_EQ(selected, std::set<int>{2});
    page->facade->DeleteSelectedItems(selected);
    EXPECT_EQ(page->facade->GetItemCount(), 5);
    EXPECT_EQ(page->facade->GetRowByText(0, u"dev2"), -1);
}

// A click on an operate button: the sink hears first, then the message map,
// both with the row the button stands in now.
TEST_F(ListCtrlTest, OperateButtonReportsItsCurrentRow)
{
    AddColumns(4);
    AddRows(5, false);
    page->facade->AddOperateBtn(4, 3, u"Go", ListPage::kButtonId, buttonSkin, 40, 20);
    page->facade->SetHeaderSortEnable(1);
    page->facade->SetColumnSortEnable(1, 1);
    // The click sorts only because sorting was enabled for the header and for column 1. The first
    // click sorts downwards, so the button added to row 4 now stands in row 0.
    page->ClickHeader(1);
    page->log.clear();
    QWidget* button = page->list->OperateButton(0, ListPage::kButtonId);
    ASSERT_NE(button, nullptr) << "descending sort puts dev4 on top";
    Click(button);
    // The number after the row is 1 although the button stands in column 3; the other button tests
    // expect the same, so it does not tell the button's column.
    EXPECT_EQ(page->log, (Log{"map:click 0 1", "sink:button 501 0", "map:command 501"}));
    EXPECT_EQ(page->facade->IsSelected(0), 1);

    page->log.clear();
    page->facade->SetBtnEnable(0, ListPage::kButtonId, false);
    EXPECT_FALSE(button->isEnabled());
    page->facade->SetRowEnable(0, false);
    EXPECT_EQ(page->list->item(0, 1)->foreground().color(), QColor(127, 127, 127));
    // Enabling the row also enables the button that had been disabled on its own: the row's state
    // replaces the button's.
    page->facade->SetRowEnable(0, true);
    EXPECT_TRUE(button->isEnabled());
    page->facade->SetItemShow(0, 3, ListPage::kButtonId, false);
    EXPECT_TRUE(button->isHidden());
    EXPECT_TRUE(page->log.empty());

    page->facade->DeleteOneOperateBtn(0, 3, ListPage::kButtonId);
    EXPECT_EQ(page->list->OperateButton(0, ListPage::kButtonId), nullptr);
}

// Positions are relative to the cell and follow from the sizes passed in, so a change to spacing
// or row height shows up here.
TEST_F(ListCtrlTest, OperateButtonsLayOutAsTheCellAsks)
{
    AddColumns(8);
    AddRows(1, false);
    page->facade->AddThreeOperateBtn(0, 2, u"a", 1, buttonSkin, u"b", 2, buttonSkin, u"c", 3, buttonSkin, 24, 24);
    // Buttons 24 wide start at 2, 35 and 68, which is 24 plus a gap of 9 each time. The top of 3
    // centres 24 in a row of 30: (30 - 24) / 2.
    EXPECT_EQ(ButtonPos(0, 2, 1), QPoint(2, 3));
    EXPECT_EQ(ButtonPos(0, 2, 2), QPoint(35, 3));
    EXPECT_EQ(ButtonPos(0, 2, 3), QPoint(68, 3));
    page->facade->SetItemWidget(0, 4, nullptr, u"only", nullptr, buttonSkin, buttonSkin, buttonSkin);
    // No ids are passed to this call or the one below; the list numbers these buttons itself, and
    // callers address them by those numbers.
    EXPECT_EQ(page->list->OperateButton(0, 2134)->x(), 10);
    AddRows(1, false);
    page->facade->SetItemWidgetEx(1, 6, u"One", u"Two", u"Three", u"1", u"2", u"3", buttonSkin);
    // The three buttons start 54 apart, at -5, 49 and 103, so the first begins a little left of
    // its container.
    EXPECT_EQ(page->list->OperateButton(1, 2137)->x(), -5);
    EXPECT_EQ(page->list->OperateButton(1, 2134)->x(), 49);
    EXPECT_EQ(page->list->OperateButton(1, 2135)->x(), 103);
    page->facade->AddOperateBtn(0, 7, u"Up", 9, buttonSkin, 40, 20);
    page->facade->SetProgress(0, 40, 1113);
    // 1113 addresses the progress bar of the cell in place of a button. Hiding it leaves the
    // cell's container where it was.
    page->facade->SetItemShow(0, 7, 1113, false);
    EXPECT_NE(page->list->cellWidget(0, 7), nullptr);
}

// What a row's deferred operate cell shows through its widgets: the bar (null
// when the cell has no widgets), its value and its text.
struct BarShown
{
    QProgressBar* bar = nullptr;
    int value = -1;
    QString text;
};
// Looks in column 7 alone, which is where these tests put the bar. A missing container, a missing
// bar and a hidden bar all give the default result, with null and -1.
BarShown BarOf(CSFQTListCtrl* list, int row)
{
    BarShown shown;
    QWidget* holder = list->cellWidget(row, 7);
    if (holder == nullptr)
        return shown;
    shown.bar = holder->findChild<QProgressBar*>();
    // Visibility is asked relative to the container, so the answer is also right while the list
    // itself is not on screen.
    if (shown.bar == nullptr || !shown.bar->isVisibleTo(holder))
        return BarShown{};
    shown.value = shown.bar->value();
    // Labels ending in a percent sign are skipped, as they show the progress and not the text. If
    // several others are visible, the last one found is returned.
    for (QLabel* label : holder->findChildren<QLabel*>())
        if (label->isVisibleTo(holder) && !label->text().isEmpty() && !label->text().endsWith('%'))
            shown.text = label->text();
    return shown;
}

// A batch over a long list: every row's bar is kept in its cell and gets
// widgets only while the row is in sight; a row scrolled to shows what was set
// while it was away, and rows scrolled away from or back to idle give their
// widgets back (their button drawn as the page left it).
TEST_F(ListCtrlTest, DeferredOperateCellsHoldWidgetsOnlyForRowsInSight)
{
    AddColumns(8);
    const int rows = 60;
    AddRows(rows, false);
    // Set before the cells are made; the bars show this text until a row is given one of its own.
    page->facade->SetUpProcessText(u"Device Upgrading");
    for (int r = 0; r < rows; ++r) {
        page->facade->AddOperateBtnDeferred(r, 7, u"", ListPage::kButtonId, buttonSkin, 22, 22);
        page->facade->SetItemShow(r, 7, 1113, false);
    }
    page->view->show();
    QApplication::processEvents();
    EXPECT_EQ(page->list->CellWidgetCount(), 0) << "idle rows are drawn";

    // The batch starts: every row waits with its bar shown.
    for (int r = 0; r < rows; ++r) {
        // Without an id the call concerns the row's button as a whole; the form with an id picks
        // out one.
        page->facade->SetBtnEnable(r, false);
        page->facade->SetItemShow(r, 7, ListPage::kButtonId, false);
        page->facade->SetItemShow(r, 7, 1113, true);
    }
    QApplication::processEvents();
    // With the list at its top, the row at the lowest pixel plus one is the number of rows in
    // sight. If the rows did not reach that far, rowAt would give -1 and the count 0, which the
    // next check catches.
    const int inSight = page->list->rowAt(page->list->viewport()->height() - 1) + 1;
    ASSERT_GT(inSight, 3);
    ASSERT_LT(inSight, rows / 2);
    EXPECT_LE(page->list->CellWidgetCount(), inSight);
    for (int r : {0, inSight - 1}) {
        EXPECT_EQ(BarOf(page->list, r).value, 0) << r;
        EXPECT_EQ(BarOf(page->list, r).text, QString("Device Upgrading")) << r;
    }

    // Out of sight, a row moves and is given a text; it shows both when scrolled to.
    page->facade->SetProgress(55, 40, 1113);
    page->facade->SetItemText(55, 7, 1113, u"Wait for retry.");
    EXPECT_EQ(page->list->cellWidget(55, 7), nullptr);
    page->list->verticalScrollBar()->setValue(page->list->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(BarOf(page->list, 55).value, 40);
    EXPECT_EQ(BarOf(page->list, 55).text, QString("Wait for retry."));
    EXPECT_EQ(BarOf(page->list, rows - 1).value, 0);
    EXPECT_EQ(page->list->cellWidget(0, 7), nullptr) << "a row scrolled away from gives its widgets back";
    // One more than at the top is allowed, because after scrolling to the end a row may be cut off
    // at the upper edge as well.
    EXPECT_LE(page->list->CellWidgetCount(), inSight + 1);

    // Back to idle (as the page ends a device), one row with its button left
    // disabled: no widgets, the button drawn as set.
    for (int r : {55, 56}) {
        // Row 55 is enabled and row 56 disabled, so the drawn buttons must show a different state
        // for each.
        page->facade->SetBtnEnable(r, r == 55);
        page->facade->SetItemShow(r, 7, ListPage::kButtonId, true);
        page->facade->SetItemShow(r, 7, 1113, false);
        page->facade->SetProgress(r, 0, 1113);
    }
    ListPage::FlushDeletes();
    for (int r : {55, 56}) {
        EXPECT_EQ(page->list->cellWidget(r, 7), nullptr) << r;
        const CSFQTListCtrl::PaintedButtonState button = page->list->PaintedButton(r, ListPage::kButtonId);
        EXPECT_TRUE(button.found && button.visible) << r;
        EXPECT_EQ(button.enabled, r == 55) << r;
    }
    // The row waits again: its bar comes back at 0 with the text it was given.
    page->facade->SetItemShow(55, 7, 1113, true);
    // The value went back to 0 while the bar was hidden, but the text stays with the cell until it
    // is replaced.
    EXPECT_EQ(BarOf(page->list, 55).value, 0);
    EXPECT_EQ(BarOf(page->list, 55).text, QString("Wait for retry."));

    // Scrolled back to the top: the first rows wait as before.
    page->list->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    EXPECT_EQ(BarOf(page->list, 0).value, 0);
    EXPECT_EQ(page->list->cellWidget(55, 7), nullptr);
}

// While the list is not shown, a bar that moves or is given a text gets its
// widgets at once, wherever its row is.
TEST_F(ListCtrlTest, DeferredOperateCellOfAHiddenListShowsWhatMoves)
{
    // The page is not shown in this test, so no row counts as in sight, and showing, moving or
    // naming a bar is all that can create widgets.
    AddColumns(8);
    AddRows(40, false);
    for (int r = 0; r < 40; ++r)
        page->facade->AddOperateBtnDeferred(r, 7, u"", ListPage::kButtonId, buttonSkin, 22, 22);
    page->facade->SetItemShow(39, 7, 1113, true);
    page->facade->SetItemText(39, 7, 1113, u"Wait for retry.");
    EXPECT_EQ(BarOf(page->list, 39).text, QString("Wait for retry."));
    // No call has shown the bar of row 38. Moving it therefore creates nothing, whereas row 39 had
    // its bar shown first.
    page->facade->SetProgress(38, 20, 1113);
    EXPECT_EQ(page->list->cellWidget(38, 7), nullptr) << "its bar is hidden";
}

// The captioned buttons of AddOperateBtnEx over a long list: idle rows are
// drawn where the widgets would be, a row whose bar is shown in sight gets the
// widgets, and captions, the result button's look, shown and enabled states
// and the bar go from the drawn row to its widgets and back; both kinds click.
TEST_F(ListCtrlTest, DeferredExCellsDrawIdleRowsAndCarryTheirStateBothWays)
{
    AddColumns(9);
    const int rows = 60;
    AddRows(rows, false);
    const int download = 601, upgrade = 602, result = 1156;
    ImageButtonStyle ok, failed;
    failed.normalImage = u"fail_nor.png";
    // Row 0 has the widgets to compare with; the others are drawn.
    for (int r = 0; r < rows; ++r) {
        // Both functions have the same signature, so one pointer can stand for either, and row 0
        // gets exactly the arguments of the drawn rows.
        auto add = r == 0 ? &CSFListCtrl::AddOperateBtnEx : &CSFListCtrl::AddOperateBtnExDeferred;
        (page->facade->*add)(r, 7, u"DownLoad", download, buttonSkin, 90, 23, ok, u"", 0);
        (page->facade->*add)(r, 8, u"Upgrade", upgrade, buttonSkin, 76, 23, ok, u"Result", 86);
        page->facade->SetItemShow(r, 8, result, false);
        page->facade->SetItemShow(r, 8, 1113, false);
        page->facade->SetItemShow(r, 7, 1186, false);
    }
    page->view->resize(1000, 600);
    page->facade->MoveWindow(0, 0, 960, 400); // every column in sight
    page->view->show();
    QApplication::processEvents();
    // The two are the containers of row 0, in columns 7 and 8; the other 59 rows have none.
    EXPECT_EQ(page->list->CellWidgetCount(), 2) << "idle rows are drawn";
    for (auto [col, id] : {std::pair{7, download}, {8, upgrade}, {8, result}}) {
        QWidget* widget = page->list->OperateButton(0, id);
        ASSERT_NE(widget, nullptr) << id;
        const CSFQTListCtrl::PaintedButtonState drawn = page->list->PaintedButton(3, id);
        ASSERT_TRUE(drawn.found) << id;
        EXPECT_EQ(ButtonPos(3, col, id), widget->pos()) << id;
        EXPECT_EQ(drawn.rect.size(), widget->size()) << id;
        // isHidden tells what was asked of the widget itself. isVisible would also depend on
        // whether its parents are on screen.
        EXPECT_EQ(drawn.visible, !widget->isHidden()) << id;
        EXPECT_EQ(drawn.tip, widget->toolTip()) << id;
        EXPECT_EQ(drawn.caption, qobject_cast<QAbstractButton*>(widget)->text()) << id;
    }
    EXPECT_EQ(page->list->PaintedButton(3, download).caption, QString("DownLoad"));

    // Drawn to widgets: a caption, a disabled button and a failed result's look.
    page->facade->SetOpeBtnText(5, download, u"Continue");
    page->facade->SetBtnEnable(5, download, false);
    page->facade->SetItemExpand(6, 8, result, failed, u"upgrade failed");
    page->facade->SetItemShow(6, 8, result, true);
    page->facade->SetItemShow(6, 8, upgrade, false);
    EXPECT_EQ(page->list->PaintedButton(5, download).caption, QString("Continue"));
    EXPECT_EQ(page->list->PaintedButton(6, result).tip, QString("upgrade failed"));
    // Changing captions, states and looks of drawn buttons creates no widgets; row 0 still has the
    // only two.
    EXPECT_EQ(page->list->CellWidgetCount(), 2);
    // Showing the bar is what turns the drawn cell into widgets. The caption and disabled state
    // set above have to arrive with them.
    page->facade->SetItemShow(5, 7, 1186, true);
    page->facade->SetProgress(5, 30, 1186);
    page->facade->SetItemShow(6, 8, 1113, true);
    auto* continued = qobject_cast<QAbstractButton*>(page->list->OperateButton(5, download));
    ASSERT_NE(continued, nullptr);
    EXPECT_EQ(continued->text(), QString("Continue"));
    EXPECT_FALSE(continued->isEnabled());
    EXPECT_EQ(BarOf(page->list, 5).value, 30);
    QWidget* resultWidget = page->list->OperateButton(6, result);
    ASSERT_NE(resultWidget, nullptr);
    EXPECT_FALSE(resultWidget->isHidden());
    EXPECT_EQ(resultWidget->toolTip(), QString("upgrade failed"));
    EXPECT_TRUE(page->list->OperateButton(6, upgrade)->isHidden()) << "hidden as it was drawn";

    // Widgets to drawn: what was set on the widgets stays when their bar goes.
    page->facade->SetOpeBtnText(5, download, u"Stop");
    page->facade->SetBtnEnable(5, download, true);
    page->facade->SetItemShow(5, 7, 1186, false);
    page->facade->SetItemExpand(6, 8, result, ok, u"upgrade ok");
    page->facade->SetItemShow(6, 8, result, false);
    page->facade->SetItemShow(6, 8, upgrade, true);
    page->facade->SetItemShow(6, 8, 1113, false);
    ListPage::FlushDeletes();
    EXPECT_EQ(page->list->CellWidgetCount(), 2);
    const CSFQTListCtrl::PaintedButtonState stop = page->list->PaintedButton(5, download);
    EXPECT_TRUE(stop.visible && stop.enabled);
    EXPECT_EQ(stop.caption, QString("Stop"));
    // The tip follows the caption, though only the caption was set.
    EXPECT_EQ(stop.tip, QString("Stop"));
    EXPECT_FALSE(page->list->PaintedButton(6, result).visible);
    EXPECT_EQ(page->list->PaintedButton(6, result).tip, QString("upgrade ok"));
    EXPECT_TRUE(page->list->PaintedButton(6, upgrade).visible);
    // Shown again so that the click on this drawn button below has something to hit.
    page->facade->SetItemShow(6, 8, result, true);

    // Clicks reach the page from drawn buttons and from widgets.
    page->log.clear();
    for (auto [row, id] : {std::pair{3, download}, {6, result}})
        QTest::mouseClick(page->list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          page->list->PaintedButton(row, id).rect.center());
    // Gives row 4 real widgets, so the third click goes through a button widget, after two on
    // drawn buttons.
    page->facade->SetItemShow(4, 8, 1113, true);
    auto* upgradeWidget = qobject_cast<QAbstractButton*>(page->list->OperateButton(4, upgrade));
    ASSERT_NE(upgradeWidget, nullptr);
    upgradeWidget->click();
    const Log clicks = {"sink:button 601 3", "sink:button 1156 6", "sink:button 602 4"};
    // Other reports land in the log as well; only the lines for the sink are kept, in the order
    // they came.
    Log reached;
    for (const std::string& line : page->log)
        if (line.rfind("sink:button", 0) == 0)
            reached.push_back(line);
    EXPECT_EQ(reached, clicks);

    // A row scrolled away from gives its widgets back and shows its bar when scrolled to again.
    page->list->verticalScrollBar()->setValue(page->list->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(page->list->cellWidget(4, 8), nullptr);
    EXPECT_EQ(page->list->CellWidgetCount(), 2) << "row 0's own widgets only";
    page->list->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    // The bar of row 4 was left shown, so its widgets are due again as soon as the row is back in
    // sight.
    EXPECT_NE(page->list->OperateButton(4, upgrade), nullptr);
}

// A drawn AddOperateBtnEx cell looks as its widgets do: the picture stretched
// over the button as the widget draws it, the caption and the result button.
TEST_F(ListCtrlTest, DeferredExCellIsDrawnAsItsWidgets)
{
    AddColumns(9);
    AddRows(5, false);
    // The resource path is shared by the whole program, so it is saved here and put back once both
    // pictures are taken.
    const std::u16string saved = SFStringFromQString(GetSFResourcePath());
    // The empty u literal in front turns the joined text into a UTF-16 literal, as a literal with
    // a prefix next to one without takes over the prefix.
    SetSFResourcePath(u"" QUILLON_RESOURCE_DIR);
    ImageButtonStyle skin, ok;
    skin.normalImage = u"/upgrade_n.png"; // 90 wide, on a 60 wide button
    ok.normalImage = u"/ok.png";
    for (int r : {2, 4}) {
        auto add = r == 2 ? &CSFListCtrl::AddOperateBtnEx : &CSFListCtrl::AddOperateBtnExDeferred;
        (page->facade->*add)(r, 8, u"Upgrade", 602, skin, 60, 23, ok, u"Result", 64); // a caption too wide for it
        // Without a visible bar the deferred row stays drawn, while the row made the ordinary way
        // keeps its widgets.
        page->facade->SetItemShow(r, 8, 1113, false);
    }
    page->view->resize(1000, 600);
    page->facade->MoveWindow(0, 0, 960, 400);
    page->view->show();
    QApplication::processEvents();
    // Both conditions have to hold, or the comparison below would set two cells of the same kind
    // against each other.
    ASSERT_NE(page->list->cellWidget(2, 8), nullptr);
    ASSERT_EQ(page->list->cellWidget(4, 8), nullptr);
    // Rows 2 and 4 share the stripe colour.
    const auto shot = [&](int row) {
        return page->list->viewport()->grab(page->list->visualRect(page->list->model()->index(row, 8))).toImage();
    };
    const QImage widgets = shot(2), drawn = shot(4);
    // Restored before the checks, because a failing ASSERT leaves the test at once and the changed
    // path would reach later tests.
    SetSFResourcePath(saved.c_str());
    // Two null images compare equal, so an empty picture must be ruled out first.
    ASSERT_FALSE(widgets.isNull());
    EXPECT_TRUE(widgets == drawn);
}

// Results of a run over a long list: a row's one button is a widget while
// the row is in sight (clicked as one), drawn by the list otherwise.
TEST_F(ListCtrlTest, DeferredSingleButtonsAreWidgetsForRowsInSightOnly)
{
    AddColumns(4);
    const int rows = 60;
    AddRows(rows, false);
    // The list is on screen before the buttons are added, so rows in sight can get their widgets
    // with the call itself.
    page->view->show();
    QApplication::processEvents();
    for (int r = 0; r < rows; ++r)
        page->facade->AddOneOperateBtnDeferred(r, 3, ListPage::kButtonId, u"Result", buttonSkin, 16, 16, 100);
    const int inSight = page->list->rowAt(page->list->viewport()->height() - 1) + 1;
    ASSERT_LT(inSight, rows / 2);
    EXPECT_LE(page->list->CellWidgetCount(), inSight);
    ASSERT_NE(page->list->OperateButton(0, ListPage::kButtonId), nullptr);
    EXPECT_EQ(page->list->OperateButton(rows - 1, ListPage::kButtonId), nullptr);
    EXPECT_TRUE(page->list->PaintedButton(rows - 1, ListPage::kButtonId).found);

    // The last row is out of sight and its button is drawn; the disabled state has to be found on
    // the widget made for it later.
    page->facade->SetBtnEnable(rows - 1, ListPage::kButtonId, false);
    page->list->verticalScrollBar()->setValue(page->list->verticalScrollBar()->maximum());
    QApplication::processEvents();
    QWidget* last = page->list->OperateButton(rows - 1, ListPage::kButtonId);
    ASSERT_NE(last, nullptr) << "scrolled to, the row's button is a widget";
    EXPECT_FALSE(last->isEnabled());
    EXPECT_EQ(page->list->OperateButton(0, ListPage::kButtonId), nullptr);
    EXPECT_TRUE(page->list->PaintedButton(0, ListPage::kButtonId).found);
    EXPECT_LE(page->list->CellWidgetCount(), inSight + 1);

    // The last row's button is disabled, so the click below goes to the row above it, number 58.
    page->facade->SetBtnEnable(rows - 2, ListPage::kButtonId, true);
    QWidget* other = page->list->OperateButton(rows - 2, ListPage::kButtonId);
    ASSERT_NE(other, nullptr);
    page->log.clear();
    Click(other);
    EXPECT_EQ(page->log, (Log{"map:click 58 1", "sink:button 501 58", "map:command 501"}));

    page->facade->DeleteOneOperateBtn(rows - 2, 3, ListPage::kButtonId);
    // Scrolling away and back makes the list give up and create widgets again. A deletion that
    // removed the widget but not the cell's description would bring the button back here.
    page->list->verticalScrollBar()->setValue(0);
    page->list->verticalScrollBar()->setValue(page->list->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(page->list->OperateButton(rows - 2, ListPage::kButtonId), nullptr) << "a deleted button stays deleted";
    EXPECT_FALSE(page->list->PaintedButton(rows - 2, ListPage::kButtonId).found);
}

// A failed check's two buttons (AddOneOperateBtnEx's) over a long list: rows
// in sight of the shown list have the widgets, the others are drawn where the
// widgets would be, with their tips; shown and enabled states go from the
// drawn row to its widgets and back, and the cell's hint shows over them. (A
// drawn row in sight gets its widgets at once: users click widgets.)
TEST_F(ListCtrlTest, DeferredButtonPairsAreWidgetsForRowsInSightOnly)
{
    AddColumns(5);
    const int rows = 60, last = rows - 1;
    AddRows(rows, false);
    const int result = 701, refresh = 702;
    ImageButtonStyle second;
    second.normalImage = u"refresh_nor.png";
    page->view->resize(1000, 600);
    page->facade->MoveWindow(0, 0, 960, 400);
    page->view->show();
    QApplication::processEvents();
    // Row 0 has the widgets to compare with.
    for (int r = 0; r < rows; ++r) {
        // Unlike in the tests above, these cells have a text of their own besides their buttons.
        page->facade->SetItemText(r, 4, u"check failed");
        auto add = r == 0 ? &CSFListCtrl::AddOneOperateBtnEx : &CSFListCtrl::AddOneOperateBtnExDeferred;
        (page->facade->*add)(r, 4, result, u"Result", buttonSkin, 16, 16, 90, refresh, u"Refresh", second);
        page->facade->SetToolTipText(r, 4, u"unreachable");
    }
    const int inSight = page->list->rowAt(page->list->viewport()->height() - 1) + 1;
    ASSERT_GT(inSight, 2);
    ASSERT_LT(inSight, rows / 2);
    EXPECT_LE(page->list->CellWidgetCount(), inSight);
    EXPECT_EQ(page->list->cellWidget(last, 4), nullptr) << "a row out of sight is drawn";
    for (auto [id, tip] : {std::pair{result, "Result"}, {refresh, "Refresh"}}) {
        QWidget* widget = page->list->OperateButton(0, id);
        ASSERT_NE(widget, nullptr) << id;
        QWidget* deferred = page->list->OperateButton(1, id);
        ASSERT_NE(deferred, nullptr) << "a row in sight has widgets " << id;
        EXPECT_EQ(deferred->geometry(), widget->geometry()) << id;
        const CSFQTListCtrl::PaintedButtonState drawn = page->list->PaintedButton(last, id);
        ASSERT_TRUE(drawn.found) << id;
        EXPECT_TRUE(drawn.visible && drawn.enabled) << id;
        EXPECT_EQ(ButtonPos(last, 4, id), widget->pos()) << id;
        EXPECT_EQ(drawn.rect.size(), widget->size()) << id;
        EXPECT_EQ(drawn.tip, widget->toolTip()) << id;
        EXPECT_EQ(drawn.tip, QString(tip)) << id;
    }
    // The second button follows the first: start 90, width 16 and a gap of 5 put it at 111, at the
    // same height.
    EXPECT_EQ(ButtonPos(last, 4, refresh), QPoint(90 + 16 + 5, ButtonPos(last, 4, result).y()));
    // Deferred buttons must not use the cell's number for their own purposes, unlike a picture,
    // which sets it to 1.
    EXPECT_EQ(page->list->GetItemData(last, 4), 0u) << "the cell's number is the page's";

    // Drawn to widgets: a hidden and a disabled button, and the cell's hint.
    page->facade->SetItemShow(last, 4, refresh, false);
    page->facade->SetBtnEnable(last, result, false);
    page->list->verticalScrollBar()->setValue(page->list->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(page->list->cellWidget(1, 4), nullptr) << "a row scrolled away from gives its widgets back";
    EXPECT_TRUE(page->list->PaintedButton(1, result).found);
    QWidget* shownResult = page->list->OperateButton(last, result);
    QWidget* shownRefresh = page->list->OperateButton(last, refresh);
    ASSERT_TRUE(shownResult && shownRefresh);
    EXPECT_FALSE(shownResult->isEnabled());
    EXPECT_FALSE(shownResult->isHidden());
    EXPECT_TRUE(shownRefresh->isHidden());
    EXPECT_TRUE(shownRefresh->isEnabled());
    EXPECT_EQ(page->list->cellWidget(last, 4)->toolTip(), QString("unreachable"));

    // Clicks reach the page with each button's id.
    page->facade->SetBtnEnable(last, result, true);
    page->facade->SetItemShow(last, 4, refresh, true);
    page->log.clear();
    for (QWidget* w : {shownResult, shownRefresh, page->list->OperateButton(last - 1, refresh)})
        qobject_cast<QAbstractButton*>(w)->click();
    Log reached;
    for (const std::string& line : page->log)
        if (line.rfind("sink:button", 0) == 0)
            reached.push_back(line);
    // The last row is 59 and the third click went to the row above it, so each report carries its
    // own row as well as the button's id.
    EXPECT_EQ(reached, (Log{"sink:button 701 59", "sink:button 702 59", "sink:button 702 58"}));

    // Widgets to drawn: what was set on the widgets stays.
    page->facade->SetItemShow(last, 4, result, false);
    page->facade->SetBtnEnable(last, refresh, false);
    page->list->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    ListPage::FlushDeletes();
    EXPECT_EQ(page->list->cellWidget(last, 4), nullptr);
    const CSFQTListCtrl::PaintedButtonState hiddenResult = page->list->PaintedButton(last, result);
    const CSFQTListCtrl::PaintedButtonState disabledRefresh = page->list->PaintedButton(last, refresh);
    EXPECT_FALSE(hiddenResult.visible);
    EXPECT_TRUE(hiddenResult.enabled);
    EXPECT_TRUE(disabledRefresh.visible);
    EXPECT_FALSE(disabledRefresh.enabled);
    EXPECT_NE(page->list->OperateButton(1, result), nullptr) << "scrolled back to";

    // Given again (a check run again), the buttons are fresh; deleted, they go for good.
    page->facade->AddOneOperateBtnExDeferred(last, 4, result, u"Result", buttonSkin, 16, 16, 90, refresh, u"Refresh",
                                             second);
    EXPECT_TRUE(page->list->PaintedButton(last, result).visible);
    EXPECT_TRUE(page->list->PaintedButton(last, refresh).enabled);
    // Naming one button removes both: the other one is looked for after scrolling and must be
    // neither a widget nor drawn.
    page->facade->DeleteOneOperateBtn(last, 4, result);
    page->list->verticalScrollBar()->setValue(page->list->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(page->list->OperateButton(last, refresh), nullptr);
    EXPECT_FALSE(page->list->PaintedButton(last, refresh).found);
}

// Here the button is made by the caller and handed to the list, which places it in the cell and
// reports its clicks like those of its own buttons.
TEST_F(ListCtrlTest, OperateControlReportsThroughSinkThenMap)
{
    AddColumns(4);
    AddRows(3, false);
    CSFButton* button = CreateSFButton(nullptr);
    RECT rc{0, 0, 30, 20};
    button->Create(u"Op", 0x10010000, rc, page->view, ListPage::kButtonId);
    page->facade->AddOperateCtrl(2, 3, 0, 5, button);
    // The interface type is no widget type for the compiler, so the widget behind it is reached
    // with a cast.
    QWidget* w = dynamic_cast<QWidget*>(button);
    EXPECT_EQ(w->x(), 10);
    // The last argument is no truth value: 2 disables and 1 enables, and in the show call below 2
    // hides and 1 shows.
    page->facade->EnableOperateCtrl(2, 3, ListPage::kButtonId, 2);
    EXPECT_FALSE(w->isEnabled());
    page->facade->EnableOperateCtrl(2, 3, ListPage::kButtonId, 1);
    page->facade->ShowOperateCtrl(2, 3, ListPage::kButtonId, 2);
    EXPECT_TRUE(w->isHidden());
    page->facade->ShowOperateCtrl(2, 3, ListPage::kButtonId, 1);
    page->log.clear();
    Click(w);
    EXPECT_EQ(page->log, (Log{"map:click 2 1", "sink:button 501 2", "map:command 501"}));
}

// A container covers its cell, so a press on it must still move the current item, as a press on a
// plain cell would.
TEST_F(ListCtrlTest, PressOnACellContainerMakesItsItemCurrent)
{
    AddColumns(4);
    AddRows(4, false);
    page->facade->SetItemText(2, 3, u"cell");
    // The offset of 120 keeps the button away from the corner, so the press at 2, 2 hits the
    // container itself.
    page->facade->AddOneOperateBtn(2, 3, ListPage::kButtonId, u"tip", buttonSkin, 20, 20, 120);
    page->view->show();
    QApplication::processEvents();
    QWidget* holder = page->list->cellWidget(2, 3);
    ASSERT_NE(holder, nullptr);
    QTest::mousePress(holder, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(page->list->currentRow(), 2);
    EXPECT_EQ(page->list->currentColumn(), 3);
    // A press without a release reports nothing.
    EXPECT_TRUE(page->log.empty());
}

// The report on release tells whether a row is selected, and a click on a cell is reported after
// it.
TEST_F(ListCtrlTest, MouseReleaseReportsSelection)
{
    AddColumns(2);
    AddRows(2, false);
    page->view->show();
    // Five pixels below the upper edge of row 1, in column 0; the point comes from the table, so
    // it holds for any row height.
    QTest::mouseClick(page->list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, page->list->rowViewportPosition(1) + 5));
    EXPECT_EQ(page->log, (Log{"sink:release 1", "map:click 1 0"}));
    page->log.clear();
    page->list->clearSelection();
    // Two rows of 30 end at 60, so this point lies below them. The release is reported with 0, and
    // no cell click follows.
    QTest::mouseClick(page->list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 300));
    EXPECT_EQ(page->log, Log{"sink:release 0"});
}

// Double clicks are sent as signals with an item, which tests the list's handling without any
// mouse timing.
TEST_F(ListCtrlTest, DoubleClickEditorAndCopy)
{
    AddColumns(3);
    AddRows(2, false);
    page->facade->SetItemText(1, 2, u"two");
    page->facade->EditorMode(2);
    emit page->list->itemDoubleClicked(page->list->item(1, 2));
    EXPECT_TRUE(page->list->isPersistentEditorOpen(page->list->item(1, 2)));
    EXPECT_EQ(page->log, Log{"map:dblclick 1 2"});
    // Column 1 was not named in EditorMode: the double click opens no editor there, but closes the
    // one open in column 2.
    emit page->list->itemDoubleClicked(page->list->item(1, 1));
    EXPECT_FALSE(page->list->isPersistentEditorOpen(page->list->item(1, 2)));
    EXPECT_FALSE(page->list->isPersistentEditorOpen(page->list->item(1, 1)));

    page->facade->SetCopyParas(u"copy.png", u"Copy", 2);
    // Copying takes its text from the current cell, so this has to be set before the action is
    // triggered.
    page->list->setCurrentCell(1, 2);
    const QList<QAction*> actions = page->list->findChildren<QAction*>();
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_EQ(QString("Copy"), actions.first()->text()); // the icon first, then the text
    actions.first()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QString("two"));
}

// Follows one edit from preparing the cell to putting its old text back, and checks that the
// change by the user alone is reported.
TEST_F(ListCtrlTest, InPlaceEditReportsOnlyWhileArmed)
{
    AddColumns(6);
    AddRows(1, false);
    page->facade->SetItemText(0, 5, u"old");
    page->facade->SetItemEditable(0, 5);
    // This double click arms the report for the cell; the new text set right after it is then
    // reported as an edit.
    emit page->list->doubleClicked(page->list->model()->index(0, 5));
    page->list->item(0, 5)->setText("new");
    EXPECT_EQ(page->log, (Log{"map:dblclick 0 5", "map:edited 0 5"}));
    // Puts back the text the cell held before the edit.
    page->facade->SetItemEdit(0, 5);
    EXPECT_EQ(page->list->item(0, 5)->text(), QString("old"));
    EXPECT_EQ(page->log.size(), 2u) << "restoring the old text is quiet";
}

// The form with a fifth argument reads and writes the edit box in the cell, and its buffers follow
// other rules than those of the form for plain texts.
TEST_F(ListCtrlTest, EditCellsHoldDigits)
{
    AddColumns(3);
    AddRows(2, false);
    page->facade->SetItemEditCtrl(1, 2, 0);
    char16_t buf[16];
    EXPECT_EQ(page->facade->GetItemText(1, 2, buf, 16, 0), 1);
    // The string is read up to its end mark, so this form does write a terminating zero, unlike
    // the one for plain cells.
    EXPECT_EQ(std::u16string(buf), u"0");
    EXPECT_EQ(page->facade->SetItemText(1, 2, u"123", 0), 1);
    // The zero takes one of the 3 places, so two digits fit: 123 is cut to 12, and the result
    // counts the digits without the zero.
    EXPECT_EQ(page->facade->GetItemText(1, 2, buf, 3, 0), 2);
    EXPECT_EQ(std::u16string(buf), u"12");
    // Without an edit box the buffer is left as it is and its length returned.
    std::copy_n(u"xyz", 4, buf);
    EXPECT_EQ(page->facade->GetItemText(0, 2, buf, 16, 0), 3) << "no edit box in that row";
    EXPECT_EQ(std::u16string(buf), u"xyz");
}

// A new text in a painted cell, or a copy of its item, keeps what the cell
// paints (box and its state, buttons and their states) and the row's key;
// cells of plain text have none of it.
TEST_F(ListCtrlTest, PaintedPartsSurviveNewTextsAndCopies)
{
    AddColumns(4);
    page->facade->InsertColumnCheck(0, radioSkin);
    AddRows(3, true);
    for (int r = 0; r < 3; ++r)
        page->facade->AddThreeOperateBtn(r, 3, u"web", ListPage::kButtonId, buttonSkin, u"details", 502, buttonSkin,
                                         u"edit", 503, buttonSkin, 25, 25);
    page->facade->SetRowKey(1, u"k1");
    // Gives the parts of row 1 states that differ from their defaults, so that a part rebuilt from
    // scratch by a new text would be noticed.
    page->facade->SetCheck(1, 1);
    page->facade->SetCheckEnable(1, false);
    page->facade->SetBtnEnable(1, 502, false);
    page->facade->SetItemShow(1, 3, 503, false);

    page->facade->SetItemText(1, 0, u"first");
    page->facade->SetItemText(1, 3, u"last");
    EXPECT_TRUE(page->list->HasRowCheck(1));
    EXPECT_EQ(page->facade->IsCheck(1), 1);
    EXPECT_FALSE(page->list->IsCheckEnabled(1));
    EXPECT_EQ(page->facade->FindRowByKey(u"k1"), 1);
    EXPECT_TRUE(page->list->PaintedButton(1, ListPage::kButtonId).found);
    EXPECT_FALSE(page->list->PaintedButton(1, 502).enabled);
    EXPECT_FALSE(page->list->PaintedButton(1, 503).visible);
    EXPECT_TRUE(page->list->PaintedButton(1, 503).enabled);

    // A copy paints the same and is in no key index.
    std::unique_ptr<QTableWidgetItem> copy(page->list->item(1, 0)->clone());
    EXPECT_EQ(copy->text(), QString("first"));
    copy.reset();
    EXPECT_EQ(page->facade->FindRowByKey(u"k1"), 1) << "the copy's end leaves the row's key";

    // Plain cells: no box, no buttons.
    EXPECT_FALSE(page->list->PaintedButton(1, 999).found);
    // Naming one button takes away all three of the cell, as the check for 502 shows; the box in
    // column 0 is untouched.
    page->facade->DeleteOneOperateBtn(2, 3, ListPage::kButtonId);
    EXPECT_FALSE(page->list->PaintedButton(2, 502).found);
    EXPECT_TRUE(page->list->HasRowCheck(2));
    EXPECT_EQ(page->facade->IsCheck(2), 0);

    // A column taken out before the buttons moves them: they are found in their new column.
    page->facade->DeleteColumn(1);
    page->facade->SetItemShow(0, 2, 502, false);
    EXPECT_FALSE(page->list->PaintedButton(0, 502).visible);
    EXPECT_TRUE(page->list->PaintedButton(0, 503).visible);
    page->facade->SetBtnEnable(0, 503, false);
    EXPECT_FALSE(page->list->PaintedButton(0, 503).enabled);
}

// Painted boxes and buttons answer clicks as their widgets did: the same
// reports in the same order, nothing from a disabled or hidden one, and a
// press that leaves the part before the release clicks nothing.
TEST_F(ListCtrlTest, PaintedBoxesAndButtonsReportLikeWidgets)
{
    AddColumns(4);
    page->facade->InsertColumnCheck(0, radioSkin);
    AddRows(3, true);
    for (int r = 0; r < 3; ++r)
        page->facade->AddThreeOperateBtn(r, 3, u"web", ListPage::kButtonId, buttonSkin, u"details", 502, buttonSkin,
                                         u"edit", 503, buttonSkin, 25, 25);
    page->view->show();
    QApplication::processEvents();
    QWidget* vp = page->list->viewport();
    // Drawn buttons have no widget to click, so the viewport is clicked at the middle of the
    // rectangle the list reports.
    auto clickButton = [&](int row, int id) {
        QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, page->list->PaintedButton(row, id).rect.center());
    };

    ClickBox(1);
    EXPECT_EQ(page->facade->IsCheck(1), 1);
    EXPECT_EQ(page->log, Log{"map:command 2133"});
    ClickBox(1);
    EXPECT_EQ(page->facade->IsCheck(1), 0);

    // All three reach the sink, but 501 is the one that also arrives as a command through the map.
    const struct
    {
        int id;
        Log expected;
    } buttons[] = {{ListPage::kButtonId, {"map:click 2 1", "sink:button 501 2", "map:command 501"}},
                   {502, {"map:click 2 1", "sink:button 502 2"}},
                   {503, {"map:click 2 1", "sink:button 503 2"}}};
    for (const auto& b : buttons) {
        page->log.clear();
        clickButton(2, b.id);
        EXPECT_EQ(page->log, b.expected) << b.id;
        EXPECT_EQ(page->facade->IsSelected(2), 1);
    }

    // Disabled and hidden parts report nothing.
    page->log.clear();
    page->facade->SetCheckEnable(0, false);
    EXPECT_FALSE(page->list->IsCheckEnabled(0));
    ClickBox(0);
    EXPECT_EQ(page->facade->IsCheck(0), 0);
    page->facade->SetBtnEnable(1, 502, false);
    EXPECT_FALSE(page->list->PaintedButton(1, 502).enabled);
    EXPECT_TRUE(page->list->PaintedButton(1, 503).enabled) << "only the named button";
    clickButton(1, 502);
    page->facade->SetRowEnable(0, false);
    clickButton(0, ListPage::kButtonId);
    // Covers three clicks at once: on the disabled box, on the single disabled button and on a
    // button of the disabled row.
    EXPECT_TRUE(page->log.empty());
    page->facade->SetRowEnable(0, true);
    page->facade->SetItemShow(1, 3, 503, false);
    EXPECT_FALSE(page->list->PaintedButton(1, 503).visible);
    // A hidden button still has its place, so the click can be aimed at where it would be.
    const QPoint hiddenAt = page->list->PaintedButton(1, 503).rect.center();
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, hiddenAt);
    // The click still hits a cell of the list and may be reported as such; what must be missing is
    // any report of a button.
    for (const std::string& line : page->log)
        EXPECT_EQ(line.find("sink:button"), std::string::npos) << line;

    // Press on one button, release on another: no click.
    page->log.clear();
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, page->list->PaintedButton(2, 502).rect.center());
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, page->list->PaintedButton(2, 503).rect.center());
    EXPECT_TRUE(page->log.empty());

    // Deleting the button row empties the cell.
    page->facade->DeleteOneOperateBtn(2, 3, 502);
    EXPECT_FALSE(page->list->PaintedButton(2, ListPage::kButtonId).found);
    EXPECT_TRUE(page->list->PaintedButton(1, ListPage::kButtonId).found);
}

// Rows given painted buttons one call at a time show each what they were
// given, however alike the calls of the rows before them were.
TEST_F(ListCtrlTest, PaintedButtonsAddedOneByOneShowWhatEachRowWasGiven)
{
    AddColumns(3);
    struct Call
    {
        int id;
        const char16_t* tip;
        int x;
        // False replaces what the cell holds, true adds to it. In the last row both calls pass
        // false, so the second removes the first button, which is why 1269 is listed as absent
        // there.
        bool append;
    };
    struct Row
    {
        // Rows 0 and 1 are equal, row 2 differs in one position, row 3 has the second button
        // alone, and row 4 has another tip. Data reused from an earlier row that is merely similar
        // would show up in one of them.
        std::vector<Call> calls;
        std::vector<int> absent;
    } rows[] = {
        {{{1269, u"QR", 5, false}, {1270, u"XML", 30, true}}, {}},
        {{{1269, u"QR", 5, false}, {1270, u"XML", 30, true}}, {}},
        {{{1269, u"QR", 5, false}, {1270, u"XML", 34, true}}, {}},
        {{{1270, u"XML", 34, false}}, {1269}},
        {{{1269, u"QR code", 5, false}}, {1270}},
        {{{1269, u"QR", 7, false}, {1270, u"XML", 30, false}}, {1269}},
    };
    const int n = static_cast<int>(sizeof rows / sizeof rows[0]);
    AddRows(n, false);
    for (int r = 0; r < n; ++r)
        for (const Call& c : rows[r].calls)
            page->facade->AddPaintedOperateBtn(r, 2, c.id, c.tip, buttonSkin, 20, 20, c.x, false, c.append);
    for (int r = 0; r < n; ++r) {
        for (const Call& c : rows[r].calls) {
            // A button added and then replaced is no longer there to compare; the loop over the
            // absent ids checks that it is gone.
            if (std::find(rows[r].absent.begin(), rows[r].absent.end(), c.id) != rows[r].absent.end())
                continue;
            const auto shown = page->list->PaintedButton(r, c.id);
            ASSERT_TRUE(shown.found) << r << " " << c.id;
            EXPECT_EQ(shown.tip, QString::fromStdU16String(c.tip)) << r;
            EXPECT_EQ(ButtonPos(r, 2, c.id).x(), c.x) << r << " " << c.id;
            EXPECT_EQ(shown.rect.size(), QSize(20, 20)) << r;
        }
        for (int id : rows[r].absent)
            EXPECT_FALSE(page->list->PaintedButton(r, id).found) << r << " " << id;
    }
}

// Rows given buttons whose tips differ only in their letters, not
// in their length, each show their own.
TEST_F(ListCtrlTest, ButtonTextsOfEqualLengthShowAsEachRowWasGiven)
{
    AddColumns(3);
    // Equal lengths with one differing letter, and equal texts in neighbouring rows, so a
    // comparison by length alone would give rows 1 and 3 the wrong tip.
    const char16_t* texts[] = {u"Reset A", u"Reset B", u"Reset B", u"Reset A"};
    const int n = 4;
    AddRows(n, false);
    for (int r = 0; r < n; ++r)
        page->facade->AddPaintedOperateBtn(r, 2, 1269, texts[r], buttonSkin, 20, 20, 5, false, false);
    // A second set of buttons in column 1 puts the texts through the call for three buttons as
    // well.
    for (int r = 0; r < n; ++r)
        page->facade->AddThreeOperateBtn(r, 1, texts[r], 1, buttonSkin, texts[n - 1 - r], 2, buttonSkin, u"c", 3,
                                         buttonSkin, 24, 24);
    for (int r = 0; r < n; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(page->list->PaintedButton(r, 1269).tip, QString::fromStdU16String(texts[r]));
        EXPECT_EQ(page->list->PaintedButton(r, 1).tip, QString::fromStdU16String(texts[r]));
        EXPECT_EQ(page->list->PaintedButton(r, 2).tip, QString::fromStdU16String(texts[n - 1 - r]));
    }
}

// A row is found by its key wherever sorts, reorders and deletions moved it.
TEST_F(ListCtrlTest, RowKeysFollowSortsAndDeletes)
{
    AddColumns(3);
    page->facade->SetHeaderSortEnable(1);
    page->facade->SetColumnSortEnable(1, 1);
    const int kRows = 40;
    auto key = [](int i) { return SFStringFromQString(QString("key%1").arg(i)); };
    // 17 and 40 have no common factor, so the forty names n00 to n39 all differ and come in mixed
    // order: number 1 is n17, number 2 is n34.
    auto name = [](int i) { return SFStringFromQString(QString("n%1").arg((i * 17) % 40, 2, 10, QChar('0'))); };
    for (int r = 0; r < kRows; ++r) {
        page->facade->InsertItem(r, u"");
        page->facade->SetItemText(r, 1, name(r).c_str());
        page->facade->SetItemCheckWidget(r, 0, radioSkin);
        page->facade->SetRowKey(r, key(r).c_str());
        page->facade->SetItemText(r, 2, u"");
    }
    // Looks up all forty keys, expecting -1 for the deleted ones. For the others the name in the
    // found row is compared, since a valid row number alone could still be the wrong row.
    auto expectAllFound = [&](const std::set<int>& gone) {
        for (int i = 0; i < kRows; ++i) {
            const int row = page->facade->FindRowByKey(key(i).c_str());
            if (gone.count(i)) {
                EXPECT_EQ(row, -1) << i;
                continue;
            }
            ASSERT_GE(row, 0) << i;
            EXPECT_EQ(page->list->item(row, 1)->text(), QString::fromStdU16String(name(i))) << i;
        }
    };
    EXPECT_EQ(page->facade->FindRowByKey(u"nothing"), -1);

    page->ClickHeader(1);
    EXPECT_EQ(page->list->item(0, 1)->text(), QString("n39"));
    expectAllFound({});
    // A new text in the first column keeps the key.
    page->facade->SetItemText(page->facade->FindRowByKey(key(5).c_str()), 0, u"x");
    expectAllFound({});

    // Many scattered checked rows go in one pass.
    std::set<int> gone;
    // Takes 0, 3, 6 up to 39, fourteen rows, which leaves 26. The rows are found by key because
    // the sort has moved them.
    for (int i = 0; i < kRows; i += 3) {
        page->facade->SetCheck(page->facade->FindRowByKey(key(i).c_str()), 1);
        gone.insert(i);
    }
    std::set<int> rows;
    page->facade->DeleteCheckedRows(rows);
    EXPECT_EQ(rows.size(), gone.size());
    EXPECT_EQ(page->facade->GetItemCount(), kRows - static_cast<int>(gone.size()));
    expectAllFound(gone);
    for (int r = 0; r < page->facade->GetItemCount(); ++r)
        EXPECT_EQ(page->facade->IsCheck(r), 0) << r;

    page->facade->DeleteRow(page->facade->FindRowByKey(key(1).c_str()));
    gone.insert(1);
    expectAllFound(gone);

    // Reversing the rows keeps every key with its row.
    std::vector<int> order;
    for (int r = page->facade->GetItemCount() - 1; r >= 0; --r)
        order.push_back(r);
    const QString last = page->list->item(page->facade->GetItemCount() - 1, 1)->text();
    // Each entry names an old row, here from last to first, so the former last row must be on top.
    page->facade->ReorderRows(order);
    EXPECT_EQ(page->list->item(0, 1)->text(), last);
    expectAllFound(gone);
    // Row 0 is named twice and the others not at all, so the call must leave the list as it is.
    page->facade->ReorderRows({0, 0});
    EXPECT_EQ(page->list->item(0, 1)->text(), last) << "no permutation, no change";

    // Numbers written in place read back, move with their rows on a sort and
    // give way to a later text.
    page->facade->SetRowNumbers(2, 1);
    for (int r = 0; r < page->facade->GetItemCount(); ++r)
        EXPECT_EQ(page->list->item(r, 2)->text(), QString::number(r + 1)) << r;
    const QString numberOfKey5 = page->list->item(page->facade->FindRowByKey(key(5).c_str()), 2)->text();
    // A further sort moves the rows. The number has to travel with its row and must not be written
    // anew from the new position.
    page->ClickHeader(1);
    EXPECT_EQ(page->list->item(page->facade->FindRowByKey(key(5).c_str()), 2)->text(), numberOfKey5);
    expectAllFound(gone);
    page->facade->SetItemText(0, 2, u"z");
    EXPECT_EQ(page->list->item(0, 2)->text(), QString("z"));

    // A key given to a second row finds that row, and nothing once it is gone.
    const int first = page->facade->FindRowByKey(key(4).c_str());
    const int second = page->facade->FindRowByKey(key(7).c_str());
    // The second row gives up key 7 and takes key 4 from the first. Once it is deleted neither key
    // finds anything: the first row does not get its key back.
    page->facade->SetRowKey(second, key(4).c_str());
    EXPECT_EQ(page->facade->FindRowByKey(key(4).c_str()), second);
    page->facade->DeleteRow(second);
    EXPECT_EQ(page->facade->FindRowByKey(key(4).c_str()), -1);
    EXPECT_EQ(page->facade->FindRowByKey(key(7).c_str()), -1);
    // The first row itself is still there. Its index drops by one if the deleted row stood above
    // it.
    EXPECT_EQ(page->list->item(first < second ? first : first - 1, 1)->text(), QString::fromStdU16String(name(4)));
    gone.insert(4);
    gone.insert(7);

    // A new key replaces the old one.
    const int row = page->facade->FindRowByKey(key(2).c_str());
    page->facade->SetRowKey(row, u"renamed");
    EXPECT_EQ(page->facade->FindRowByKey(key(2).c_str()), -1);
    EXPECT_EQ(page->facade->FindRowByKey(u"renamed"), row);

    // Emptying the list has to forget the keys too, or the lookup would name a row that no longer
    // exists.
    page->facade->DeleteAllItems();
    EXPECT_EQ(page->facade->FindRowByKey(u"renamed"), -1);
}

class AlarmTableTest : public ListCtrlTest
{
protected:
    // Kinds 0 to 4 go into columns 1 to 5, so kind k stands in column k + 1. All boxes get the
    // same eight texts, which match their indexes.
    void Build(int zones)
    {
        AddColumns(6);
        AddRows(zones, false);
        std::u16string texts[8] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7"};
        for (int r = 0; r < zones; ++r)
            for (int k = 0; k < 5; ++k)
                page->facade->SetItemComboBox(r, k + 1, k, 100, comboSkin, nullptr, nullptr, texts, true);
    }
    // Finds the combo box inside the cell's container and casts it to the interface with the
    // control's own calls. The cell must hold a combo box, as the result is used unchecked.
    CSFComboBox* Box(int row, int col)
    {
        return dynamic_cast<CSFComboBox*>(
            page->list->cellWidget(row, col)->findChild<QComboBox*>());
    }
    void Choose(int row, int col, int index)
    {
        // Qt reports a change only if the index differs from the current one, so choosing the
        // present index again triggers no rule.
        auto* combo = page->list->cellWidget(row, col)->findChild<QComboBox*>();
        combo->setCurrentIndex(index);
    }
    ImageComboBoxStyle comboSkin;
};

// The boxes of a row depend on each other: 7 in column 1 disables column 3, 1 in column 3 enables
// column 4 and sets it to 2, and 0 in column 4 sets column 3 back to 0 and disables column 5.
TEST_F(AlarmTableTest, ZoneRulesFollowTheChoices)
{
    Build(2);
    // Filling the cells already sends reports, so they are dropped here; the first line afterwards
    // then belongs to the first choice.
    page->log.clear();
    Choose(0, 1, 7);
    EXPECT_FALSE(page->list->cellWidget(0, 3)->findChild<QComboBox*>()->isEnabled());
    Choose(0, 1, 0);
    EXPECT_TRUE(page->list->cellWidget(0, 3)->findChild<QComboBox*>()->isEnabled());
    EXPECT_FALSE(page->list->cellWidget(0, 4)->findChild<QComboBox*>()->isEnabled());
    Choose(0, 3, 1);
    EXPECT_EQ(Box(0, 4)->GetCurSel(), 2);
    EXPECT_TRUE(page->list->cellWidget(0, 4)->findChild<QComboBox*>()->isEnabled());
    Choose(0, 4, 0);
    EXPECT_EQ(Box(0, 3)->GetCurSel(), 0);
    EXPECT_FALSE(page->list->cellWidget(0, 5)->findChild<QComboBox*>()->isEnabled());
    ASSERT_FALSE(page->log.empty());
    // The number is the 100 passed for the box plus an offset for its kind, here kind 0, followed
    // by the chosen index.
    EXPECT_EQ(page->log.front(), "sink:select " + std::to_string(100 + 0x30000000) + " 7");
}

// Ten rows stand against arrays of eight, so setting and reading must stop after the eighth zone.
TEST_F(AlarmTableTest, AlarmInfoStaysWithinTheEightZones)
{
    Build(10);
    int types[8] = {1, 7, 0, 0, 0, 0, 0, 0};
    int contacts[8] = {};
    int modes[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    int entry[8] = {3, 0, 0, 0, 0, 0, 0, 0};
    int exit[8] = {4, 0, 0, 0, 0, 0, 0, 0};
    page->facade->SetAlarmInfomation(types, contacts, modes, entry, exit);
    // Zone 0 has mode 1, which makes column 4 usable. Zone 1 has type 7, which disables its mode
    // box.
    EXPECT_TRUE(page->list->cellWidget(0, 4)->findChild<QComboBox*>()->isEnabled());
    EXPECT_FALSE(page->list->cellWidget(1, 4)->findChild<QComboBox*>()->isEnabled());
    EXPECT_FALSE(page->list->cellWidget(1, 3)->findChild<QComboBox*>()->isEnabled());
    page->facade->GetAlarmInfo();
    // Five groups of eight values, one group per kind: zone z of kind k is at 8 * k + z. Entry for
    // zone 0 is therefore at 24 and exit at 32.
    ASSERT_EQ(page->alarm.size(), 40u);
    EXPECT_EQ(page->alarm[0], 1);
    EXPECT_EQ(page->alarm[1], 7);
    EXPECT_EQ(page->alarm[24], 3);
    EXPECT_EQ(page->alarm[32], 4);
}

// For kind 2 the last argument true leaves out the final text, so three texts give two entries.
TEST_F(AlarmTableTest, VectorFormDropsTheLastModeOnRequest)
{
    AddColumns(3);
    AddRows(1, false);
    std::vector<std::u16string> texts{u"a", u"b", u"c"};
    page->facade->SetItemComboBoxEx(0, 1, 2, 100, comboSkin, nullptr, nullptr, texts, true);
    auto* combo = page->list->cellWidget(0, 1)->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    page->facade->SetItemComboBoxEx(0, 2, 3, 100, comboSkin, nullptr, nullptr, texts, true);
    EXPECT_EQ(page->list->cellWidget(0, 2)->findChild<QComboBox*>()->count(), 0) << "kind 3 has no vector form";
}

// The reported array keeps its full 40 values with fewer rows; places without a row hold 0.
TEST_F(AlarmTableTest, FewerZonesReportZeros)
{
    Build(3);
    const std::string contactReport = "sink:select " + std::to_string(100 + 0x40000000) + " 1";
    // The same number appears for all three rows, so it tells the kind of box and not the row.
    EXPECT_EQ(std::count(page->log.begin(), page->log.end(), contactReport), 3) << "one report per new contact box";
    page->facade->GetAlarmInfo();
    ASSERT_EQ(page->alarm.size(), 40u);
    EXPECT_EQ(page->alarm[8], 1) << "contact boxes start at their second item";
    // Index 11 is the contact of zone 3, 8 + 3, and the table ends with zone 2.
    EXPECT_EQ(page->alarm[11], 0);
}

} // namespace
