// The device list the upgrade and CGI command pages share: a row's cells at
// their columns, the mark of an address clash, the ticked rows and their one
// device group.
#include "helper/ui/RunDeviceList.h"

#include "base/SFFixedText.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace rundevicelist;
using Cells = std::map<std::pair<int, int>, std::string>;

// Keeps what the helpers write into it.
struct RecordingList : CSFListCtrl
{
    RecordingList() : CSFListCtrl(nullptr) {}
    int GetItemCount() const override { return rows; }
    // Rows are only added at the end here, so row + 1 is the new count. The text passed in is
    // dropped; a cell shows up in cells only when SetItemText writes it.
    int InsertItem(int row, const char16_t*) override
    {
        rows = row + 1;
        return row;
    }
    int SetItemText(int row, int column, const char16_t* text) override
    {
        std::string narrow;
        // Keeps the low byte of each UTF-16 unit, which is enough for the ASCII texts used here. A
        // null text is stored as an empty one.
        for (; text && *text; ++text)
            narrow += static_cast<char>(*text);
        // A second write to a cell replaces the first, so the map shows the list's final state and
        // not the order of the calls.
        cells[{row, column}] = narrow;
        return 1;
    }
    void SetRowColor(int row) override { marked.push_back(row); }
    int IsCheck(int row) override { return ticked.count(row) ? 1 : 0; }

    int rows = 0;
    Cells cells;
    std::vector<int> marked;
    std::set<int> ticked;
};

// The record is value-initialised, so fields not set here start out empty.
DEVICE_INFO Record(const char* model, const char* ip, const char* version, const char* mac)
{
    DEVICE_INFO d{};
    CopyFixedUtf8(d.searchRecord.detailType, model);
    CopyFixedUtf8(d.searchRecord.ip, ip);
    CopyFixedUtf8(d.searchRecord.version, version);
    CopyFixedUtf8(d.searchRecord.mac, mac);
    return d;
}

} // namespace

TEST(RunDeviceList, RowsShowTheirDeviceAndOnlyAClashIsMarked)
{
    RecordingList list;
    const DEVICE_INFO first = Record("IPC-A1", "10.0.0.7", "V2.1", "02:00:00:00:00:0a");
    const DEVICE_INFO second = Record("VTO-B2", "10.0.0.9", "V3.4", "02:00:00:00:00:0b");
    // The returned index counts from 0 and is what EndRunDeviceRow needs to finish the same row.
    // The number cell counts from 1, so row 0 reads "1".
    ASSERT_EQ(0, AppendRunDeviceRow(&list, first));
    EndRunDeviceRow(&list, 0, first, false);
    ASSERT_EQ(1, AppendRunDeviceRow(&list, second));
    EndRunDeviceRow(&list, 1, second, true);
    // Compares the whole map, so a text in an unexpected column fails as well as a missing one.
    EXPECT_EQ((Cells{{{0, kColNumber}, "1"},
                     {{0, kColModel}, "IPC-A1"},
                     {{0, kColIp}, "10.0.0.7"},
                     {{0, kColVersion}, "V2.1"},
                     {{0, kColMac}, "02:00:00:00:00:0a"},
                     {{1, kColNumber}, "2"},
                     {{1, kColModel}, "VTO-B2"},
                     {{1, kColIp}, "10.0.0.9"},
                     {{1, kColVersion}, "V3.4"},
                     {{1, kColMac}, "02:00:00:00:00:0b"}}),
              list.cells);
    EXPECT_EQ(std::vector<int>{1}, list.marked);

    // A changed device rewrites its own row; the number stays.
    SetRunDeviceCells(&list, 0, Record("IPC-A1X", "10.0.0.8", "V2.2", "02:00:00:00:00:0c"));
    // Each field of the new record differs from the old one, so a cell left unwritten would show.
    // The last check reads row 1 to catch a write to the wrong row.
    EXPECT_EQ("1", (list.cells[{0, kColNumber}]));
    EXPECT_EQ("IPC-A1X", (list.cells[{0, kColModel}]));
    EXPECT_EQ("10.0.0.8", (list.cells[{0, kColIp}]));
    EXPECT_EQ("V2.2", (list.cells[{0, kColVersion}]));
    EXPECT_EQ("02:00:00:00:00:0c", (list.cells[{0, kColMac}]));
    EXPECT_EQ("VTO-B2", (list.cells[{1, kColModel}]));
}

TEST(RunDeviceList, TickedRowsAndTheGroupTheyShare)
{
    RecordingList list;
    // Count and ticks are set directly, without inserting rows. The last row, 4, is ticked to
    // catch a scan that stops one short.
    list.rows = 5;
    list.ticked = {1, 3, 4};
    EXPECT_EQ((std::vector<int>{1, 3, 4}), TickedRunDeviceRows(&list));
    EXPECT_TRUE(TickedRunDeviceRows(nullptr).empty());

    // Each row's group by its number (negative: no device); the rows' one group.
    const struct
    {
        std::vector<int> groups;
        // 0 when no row has a device, the group's number when the rows with a device agree, and -1
        // when two groups meet: {2, -1, 2} gives 2, but {2, -1, 3} gives -1.
        int shared;
    } cases[] = {
        {{}, 0}, {{-1, -1}, 0}, {{2, -1, 2}, 2}, {{-1, 3, 3}, 3}, {{2, 3}, -1}, {{2, -1, 3}, -1}, {{3, 3, 2}, -1},
    };
    for (const auto& c : cases) {
        std::vector<int> rows;
        // Row numbers start at 10, and the lookup takes the 10 off again. A helper that passed its
        // own loop index instead of the row would not find the right group.
        for (size_t i = 0; i < c.groups.size(); ++i)
            rows.push_back(static_cast<int>(i) + 10);
        EXPECT_EQ(c.shared, SharedGroupOfRows(rows, [&](int row) { return c.groups[size_t(row - 10)]; }))
            << ::testing::PrintToString(c.groups);
    }
}
