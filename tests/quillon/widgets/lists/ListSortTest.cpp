/*
 * Checks header sorting of the list control: which columns sort, in which direction, and whether
 * check marks travel with their rows. The fixture gives each test a fresh four-column page with
 * check boxes in column 0, sortable text in columns 1 and 2, and column 3 left unsortable. Tests
 * add rows through the facade, click headers or call the sort directly, then read back cell texts,
 * the sort arrow and the page's log. Clicks that sort alternate from descending, so the order of
 * clicks within a test matters.
 */
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>
#include <random>

#include "support/ListPageTestSupport.h"
#include "widgets/SFQTStyleHelper.h"

namespace {

using Log = std::vector<std::string>;

class ListSortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page = std::make_unique<ListPage>();
        for (int c = 0; c < 4; ++c)
            page->facade->InsertColumn(c, u"col", 0, 100, 0);
        page->facade->InsertColumnCheck(0, radioSkin);
        page->facade->SetHeaderSortEnable(1);
        page->facade->SetColumnSortEnable(1, 1);
        page->facade->SetColumnSortEnable(2, 1);
    }
    void AddRow(const QString& name, const QString& second)
    {
        // The row count is the index just past the last row, so rows stand in call order until
        // something sorts them.
        const int row = page->facade->GetItemCount();
        const std::u16string a = SFStringFromQString(name);
        const std::u16string b = SFStringFromQString(second);
        page->facade->InsertItem(row, u"");
        page->facade->SetItemText(row, 1, a.c_str());
        page->facade->SetItemText(row, 2, b.c_str());
        page->facade->SetItemCheckWidget(row, 0, radioSkin);
    }
    QString TextAt(int row, int col) { return page->list->item(row, col)->text(); }

    std::unique_ptr<ListPage> page;
    ImageRadioBox radioSkin;
};

// Every check mark must stay with its device after a header sort: the check
// queries follow the row a box stands in now, not the row it was made for.
TEST_F(ListSortTest, TenThousandRowsKeepTheirCheckMarksThroughAHeaderSort)
{
    const int kRows = 10000;
    std::vector<int> order(kRows);
    for (int i = 0; i < kRows; ++i)
        order[static_cast<size_t>(i)] = i;
    // The fixed seed repeats the same shuffle on each run with a given standard library, so a
    // failing row can be reproduced.
    std::mt19937 rng(7);
    std::shuffle(order.begin(), order.end(), rng);
    // Padding to five digits makes text order equal number order: unpadded, "dev10" would sort
    // before "dev2".
    for (int i = 0; i < kRows; ++i)
        AddRow(QString("dev%1").arg(order[static_cast<size_t>(i)], 5, 10, QChar('0')), QString());
    for (int row = 0; row < kRows; ++row) {
        const int device = TextAt(row, 1).mid(3).toInt();
        if (device % 3 == 0)
            page->facade->SetCheck(row, 1);
    }
    ASSERT_EQ(page->facade->GetItemCount(), kRows);
    page->log.clear();

    page->ClickHeader(1);
    EXPECT_EQ(page->log, Log{"map:sorted 1"});
    EXPECT_EQ(TextAt(0, 1), QString("dev09999")) << "the first user sort is descending";
    for (int row = 0; row < kRows; ++row) {
        // Skipping the three letters of "dev" leaves the number, so "dev09998" gives 9998; the
        // expected mark is worked out from the text now in the row.
        const int device = TextAt(row, 1).mid(3).toInt();
        ASSERT_EQ(device, kRows - 1 - row);
        ASSERT_EQ(page->facade->IsCheck(row), device % 3 == 0 ? 1 : 0) << "row " << row;
        // The box found for the row is the one the row's cell shows.
        ASSERT_TRUE(page->list->visualRect(page->list->model()->index(row, 0)).contains(page->list->CheckRect(row)));
    }

    // Setting through the current row reaches the box shown there.
    page->facade->SetCheck(1, 1);
    // Row 1 shows dev09998, which started unchecked because 9998 % 3 is 2. This second click sorts
    // ascending, so device n lands on row n and the new mark must appear at row 9998.
    page->ClickHeader(1);
    EXPECT_EQ(TextAt(0, 1), QString("dev00000"));
    EXPECT_EQ(page->facade->IsCheck(kRows - 2), 1) << "dev09998 moved to the end with its mark";
}

TEST_F(ListSortTest, OneOrderFlagForAllColumns)
{
    // The pairs order differently by column: descending gives c, b, a by column 1, but the rows of
    // c, a, b by column 2.
    AddRow("b", "x");
    AddRow("c", "z");
    AddRow("a", "y");
    QHeaderView* header = page->list->horizontalHeader();
    page->ClickHeader(1);
    EXPECT_EQ(TextAt(0, 1), QString("c"));
    // The arrow stands on the sorted column and points the way it sorted.
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    page->ClickHeader(1);
    EXPECT_EQ(TextAt(0, 1), QString("a"));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    page->ClickHeader(2);
    EXPECT_EQ(TextAt(0, 2), QString("z"));
    EXPECT_EQ(header->sortIndicatorSection(), 2);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(page->sortingDuringNotice, 1);
    EXPECT_EQ(page->facade->IsSorting(), 0);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(page->log, (Log{"map:sorted 1", "map:sorted 1", "map:sorted 2"}));
}

TEST_F(ListSortTest, ColumnZeroUnsortableColumnsAndCalls)
{
    AddRow("b", "x");
    AddRow("a", "y");
    // Column 0 stays unsorted even when enabled, while column 3 was never enabled in SetUp.
    page->facade->SetColumnSortEnable(0, 1);
    page->ClickHeader(0);
    page->ClickHeader(3);
    EXPECT_TRUE(page->log.empty());
    EXPECT_EQ(TextAt(0, 1), QString("b"));

    // The rows already stand as x, y, so the arrow's section and direction are what show that this
    // call sorted.
    page->facade->EmitHeadClickFun(2);
    EXPECT_EQ(TextAt(0, 2), QString("x")) << "a call sorts ascending";
    EXPECT_EQ(page->list->horizontalHeader()->sortIndicatorSection(), 2);
    EXPECT_EQ(page->list->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    page->ClickHeader(1);
    EXPECT_EQ(TextAt(0, 1), QString("b")) << "and leaves the user order flag";

    page->facade->EmitHeadClickFun(0);
    page->ClickHeader(1);
    EXPECT_EQ(TextAt(0, 1), QString("a")) << "a call that sorted nothing makes the next click ascending";

    // The header switch overrides the column's own: column 1 is still enabled, yet its click sorts
    // nothing.
    page->facade->SetHeaderSortEnable(0);
    page->log.clear();
    page->ClickHeader(1);
    EXPECT_TRUE(page->log.empty());
}

} // namespace
