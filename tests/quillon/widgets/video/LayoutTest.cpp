// Pane layout: default texts, reading and writing layout texts, pane numbering
// and the border selection of the layout editor.
#include <gtest/gtest.h>

#include <QVector>
#include <vector>

#include "widgets/QTVideoWindowLayout.h"
#include "widgets/SFVideoWindow.h"

namespace {
// A pane as a block of grid cells.
struct Block {
    int row, column, rowSpan, columnSpan;
};

struct DefaultCase {
    int value;
    int rows, columns, panes;
    std::vector<Block> joined;  // the panes that cover several cells
};

// Expected panes in number order: joined blocks and single cells, each
// numbered by its top-left cell in row-major order.
QVector<Block> ExpectedPanes(const DefaultCase& c)
{
    QVector<Block> out;
    for (int r = 0; r < c.rows; ++r) {
        for (int col = 0; col < c.columns; ++col) {
            bool covered = false, start = false;
            Block found{r, col, 1, 1};
            for (const Block& b : c.joined) {
                if (r >= b.row && r < b.row + b.rowSpan && col >= b.column && col < b.column + b.columnSpan) {
                    covered = true;
                    start = r == b.row && col == b.column;
                    found = b;
                }
            }
            if (!covered || start) out << found;
        }
    }
    return out;
}

QRect BlockRect(QSize size, int rows, int columns, const Block& b)
{
    return CQTVideoWindowLayout::CellRect(size, rows, columns, b.row, b.column)
        .united(CQTVideoWindowLayout::CellRect(size, rows, columns, b.row + b.rowSpan - 1, b.column + b.columnSpan - 1));
}

QString TextOf(const CQTVideoWindowLayout& layout)
{
    QString text;
    layout.GetLayoutText(text);
    return text;
}

// Reads a text the way the video window does: the window's size wins.
void ReadAsWindow(CQTVideoWindowLayout& layout, const char* text)
{
    const QSize before = layout.size;
    layout.ParseLayoutText(QString::fromLatin1(text));
    if (!layout.ResizeTo(before.width(), before.height())) layout.RebuildPanes();
}
}  // namespace

class DefaultLayoutTest : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultLayoutTest, PlacesPanesAsTheArrangementGivesThem)
{
    const DefaultCase c = GetParam();
    const char* text = CSFVideoWindow::GetDefaultLayout(static_cast<DEFAULT_LAYOUT>(c.value));
    ASSERT_NE(text, nullptr);
    const QVector<Block> expected = ExpectedPanes(c);
    ASSERT_EQ(expected.size(), c.panes);
    // On the reference size and on a window size that does not divide evenly.
    for (QSize size : {QSize(400, 300), QSize(643, 481)}) {
        CQTVideoWindowLayout layout(1, 1, size);
        ReadAsWindow(layout, text);
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(layout.paneCount, c.panes);
        ASSERT_EQ(layout.panes.size(), c.panes);
        for (int i = 0; i < c.panes; ++i)
            EXPECT_EQ(layout.panes.value(i), BlockRect(size, c.rows, c.columns, expected[i]))
                << "layout " << c.value << " pane " << i << " size " << size.width();
        const int bars = (c.rows - 1) * c.columns + c.rows * (c.columns - 1);
        EXPECT_EQ(layout.bars.size(), bars);
    }
}

INSTANTIATE_TEST_SUITE_P(AllTen, DefaultLayoutTest,
                         ::testing::Values(DefaultCase{0, 1, 1, 1, {}}, DefaultCase{1, 2, 2, 4, {}},
                                           DefaultCase{2, 3, 3, 6, {{0, 0, 2, 2}}}, DefaultCase{3, 4, 4, 8, {{0, 0, 3, 3}}},
                                           DefaultCase{4, 3, 3, 9, {}}, DefaultCase{5, 4, 4, 13, {{1, 1, 2, 2}}},
                                           DefaultCase{6, 4, 4, 16, {}}, DefaultCase{7, 6, 6, 20, {{0, 0, 3, 3}, {0, 3, 3, 3}}},
                                           DefaultCase{8, 5, 5, 25, {}}, DefaultCase{9, 6, 6, 36, {}}));

TEST(DefaultLayoutText, OnlyTenValuesHaveText)
{
    EXPECT_STREQ(CSFVideoWindow::GetDefaultLayout(DEFAULT_LAYOUT_1), "1/1/1/400:300//0:0:400:300");
    EXPECT_EQ(CSFVideoWindow::GetDefaultLayout(static_cast<DEFAULT_LAYOUT>(10)), nullptr);
    EXPECT_EQ(CSFVideoWindow::GetDefaultLayout(static_cast<DEFAULT_LAYOUT>(-1)), nullptr);
}

TEST(LayoutText, FreshLayoutsWriteTheirGrid)
{
    CQTVideoWindowLayout four(2, 2, QSize(400, 300));
    EXPECT_EQ(TextOf(four),
              "2/2/4/400:300/0:1:0:145:199:154-1:1:200:145:399:154-65536:1:195:0:204:149-65792:1:195:150:204:299/"
              "0:0:199:149-200:0:399:149-0:150:199:299-200:150:399:299");
    CQTVideoWindowLayout one(1, 1, QSize(400, 300));
    EXPECT_EQ(TextOf(one), "1/1/1/400:300//0:0:399:299");
    // The last column of a 3 x 3 grid takes the remainder.
    CQTVideoWindowLayout nine(3, 3, QSize(400, 300));
    EXPECT_EQ(nine.panes.value(2).right(), 399);
    EXPECT_EQ(nine.bars.value(CQTVideoWindowLayout::HorizontalBarKey(0, 2)).rect.right(), 399);
}

TEST(LayoutText, WrittenTextReadsBackToTheSameLayout)
{
    CQTVideoWindowLayout source(1, 1, QSize(640, 480));
    ReadAsWindow(source, CSFVideoWindow::GetDefaultLayout(DEFAULT_LAYOUT_13));
    CQTVideoWindowLayout copy(1, 1, QSize(640, 480));
    ASSERT_TRUE(copy.ParseLayoutText(TextOf(source)));
    EXPECT_EQ(TextOf(copy), TextOf(source));
}

TEST(LayoutText, BrokenTextsAreRefusedAndChangeNothing)
{
    const char* refused[] = {
        "2/2/4/400:300/",                                       // five parts
        "2/2/4/400:300///",                                     // seven parts
        "0/2/4/400:300//",                                      // no rows
        "2/0/4/400:300//",                                      // no columns
        "257/1/4/400:300//",                                    // more rows than a bar key holds
        "1/300/4/400:300//",                                    // more columns than a bar key holds
        "x/2/4/400:300//",                                      // rows not a number
        "2/2/4/400/0:1:0:145:199:154/",                         // size with one number
        "2/2/4/400:300/0:1:0:145:199/",                         // short bar entry
        "2/2/4/400:300/0:1:0:145:199:154:7/",                   // long bar entry
        "2/2/4/400:300/0:1:0:145:199:154-/",                    // empty bar entry
        "2/2/4/400:300//0:0:199",                               // short pane entry
        "2/2/4/400:300/65537:1:0:0:10:10/",                     // bar right of the last column
        "2/2/4/400:300/512:1:0:0:10:10/",                       // bar below the last row
    };
    CQTVideoWindowLayout layout(2, 2, QSize(400, 300));
    layout.ApplyBarSelection(QPoint());  // nothing selected yet: no change
    ASSERT_TRUE(layout.SelectBarAt(QPoint(100, 150)));
    layout.ApplyBarSelection(QPoint());
    const QString before = TextOf(layout);
    for (const char* text : refused) {
        EXPECT_FALSE(layout.ParseLayoutText(QString::fromLatin1(text))) << text;
        EXPECT_EQ(TextOf(layout), before) << text;
    }
}

TEST(LayoutText, TextSizeAndPaneListHaveNoEffectOnTheWindow)
{
    // Claims nine panes for a 2 x 2 grid with every bar shown: four result.
    CQTVideoWindowLayout layout(1, 1, QSize(800, 600));
    ReadAsWindow(layout,
                 "2/2/9/400:300/0:1:0:145:199:154-1:1:200:145:399:154-65536:1:195:0:204:149-65792:1:195:150:204:299/"
                 "0:0:1:1");
    EXPECT_EQ(layout.paneCount, 4);
    EXPECT_EQ(layout.panes.value(3), QRect(400, 300, 400, 300));
    EXPECT_EQ(layout.bars.value(65536).rect, QRect(395, 0, 10, 300));
}

TEST(LayoutText, MissingBarsAreHiddenAndPlacedOnTheGrid)
{
    CQTVideoWindowLayout layout(1, 1, QSize(400, 300));
    ReadAsWindow(layout, "2/2/4/400:300//");
    EXPECT_EQ(layout.paneCount, 1);
    EXPECT_EQ(layout.panes.value(0), QRect(0, 0, 400, 300));
    ASSERT_EQ(layout.bars.size(), 4);
    EXPECT_EQ(layout.bars.value(0).visible, 0);
    EXPECT_EQ(layout.bars.value(0).rect, QRect(0, 145, 200, 10));
}

TEST(LayoutGrid, ResizeKeepsFlagsAndMovesBars)
{
    CQTVideoWindowLayout layout(1, 1, QSize(400, 300));
    ReadAsWindow(layout, CSFVideoWindow::GetDefaultLayout(DEFAULT_LAYOUT_6));
    EXPECT_FALSE(layout.ResizeTo(400, 300));
    ASSERT_TRUE(layout.ResizeTo(800, 600));
    EXPECT_EQ(layout.paneCount, 6);
    EXPECT_EQ(layout.bars.value(0).visible, 0);
    EXPECT_EQ(layout.bars.value(65536).rect, QRect(261, 0, 10, 200));
    EXPECT_EQ(layout.panes.value(0), QRect(0, 0, 532, 400));
}

TEST(LayoutGrid, RowsAndColumnsKeepJoinsInsideTheGrid)
{
    CQTVideoWindowLayout layout(2, 2, QSize(400, 300));
    ASSERT_TRUE(layout.SelectBarAt(QPoint(200, 50)));  // the bar between the two top cells
    ASSERT_TRUE(layout.ApplyBarSelection(QPoint()));
    ASSERT_EQ(layout.paneCount, 3);

    EXPECT_FALSE(layout.SetRows(2));
    EXPECT_FALSE(layout.SetRows(0));
    ASSERT_TRUE(layout.SetRows(3));
    EXPECT_EQ(layout.paneCount, 5);
    EXPECT_EQ(layout.panes.value(0), QRect(0, 0, 400, 100));
    EXPECT_EQ(layout.panes.value(3), QRect(0, 200, 200, 100));

    ASSERT_TRUE(layout.SetRows(2));
    EXPECT_EQ(layout.paneCount, 3);
    EXPECT_FALSE(layout.bars.contains(CQTVideoWindowLayout::HorizontalBarKey(1, 0)));
    EXPECT_FALSE(layout.bars.contains(CQTVideoWindowLayout::VerticalBarKey(2, 0)));

    ASSERT_TRUE(layout.SetColumns(3));
    EXPECT_EQ(layout.paneCount, 5);  // the join of the top row stays, its new cell stands alone
    EXPECT_EQ(layout.panes.value(0), QRect(0, 0, 266, 150));
    ASSERT_TRUE(layout.SetColumns(1));
    EXPECT_EQ(layout.paneCount, 2);
    EXPECT_EQ(layout.bars.size(), 1);
}

TEST(LayoutSelection, BordersAreSelectedAndToggledWhole)
{
    // Left half of the middle border of a full 2 x 2 grid: ends at a crossing.
    CQTVideoWindowLayout grid(2, 2, QSize(400, 300));
    ASSERT_TRUE(grid.SelectBarAt(QPoint(100, 150)));
    EXPECT_EQ(grid.selection.keys(), QList<int>({0}));
    ASSERT_TRUE(grid.ApplyBarSelection(QPoint()));
    EXPECT_EQ(grid.paneCount, 3);
    EXPECT_EQ(grid.panes.value(0), QRect(0, 0, 200, 300));
    EXPECT_EQ(grid.panes.value(1), QRect(200, 0, 200, 150));
    EXPECT_EQ(grid.panes.value(2), QRect(200, 150, 200, 150));

    // Top cells joined: the middle border forms a T with the lower vertical bar.
    CQTVideoWindowLayout joined(2, 2, QSize(400, 300));
    joined.SelectBarAt(QPoint(200, 50));
    joined.ApplyBarSelection(QPoint());
    ASSERT_TRUE(joined.SelectBarAt(QPoint(100, 150)));
    EXPECT_EQ(joined.selection.keys(), QList<int>({0, 1, 65792}));
    ASSERT_TRUE(joined.ApplyBarSelection(QPoint()));
    EXPECT_EQ(joined.paneCount, 1);

    // A hidden line inside a pane is selected across the pane and splits it.
    ASSERT_TRUE(joined.SelectBarAt(QPoint(100, 150)));
    EXPECT_EQ(joined.selection.keys(), QList<int>({0, 1}));
    joined.ApplyBarSelection(QPoint());
    EXPECT_EQ(joined.paneCount, 2);

    EXPECT_FALSE(joined.SelectBarAt(QPoint(50, 50)));
    EXPECT_TRUE(joined.selection.isEmpty());
    EXPECT_FALSE(joined.ApplyBarSelection(QPoint()));
}

TEST(LayoutAssign, TakesTheOtherGridAtItsOwnSize)
{
    CQTVideoWindowLayout other(1, 1, QSize(400, 300));
    ReadAsWindow(other, CSFVideoWindow::GetDefaultLayout(DEFAULT_LAYOUT_8));
    CQTVideoWindowLayout layout(1, 1, QSize(800, 600));
    layout.Assign(other);
    EXPECT_EQ(layout.size, QSize(800, 600));
    EXPECT_EQ(layout.paneCount, 8);
    EXPECT_EQ(layout.panes.value(0), QRect(0, 0, 600, 450));
}
