#pragma once
// A page opened late on a long list catches up in parts over turns of the
// loop. Two pages of one kind over one device list: one catches up in parts,
// the other takes the same notices in one step. The same things happen to
// both while the first is still filling (shown and pending devices change
// address and version, get initialised, leave; more come; the pages are
// hidden and shown again); at the end the first shows what the second does,
// row for row: texts, order, checks, selection and colours. One difference
// is meant: a page keeps the row of a device that leaves the list (until its
// next rebuild), so the one-step page still shows the devices that left
// before the first page's part reached them, and the first never does.
#include "devicestore/DeviceListNotice.h"
#include "devicestore/DeviceListUILogic.h"
#include "widgets/SFListCtrl.h"

#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace slicedpages {

// What a list or tree shows, a line per row.
inline std::vector<std::string> Rows(QWidget* view)
{
    std::vector<std::string> rows;
    if (auto* table = dynamic_cast<QTableWidget*>(view)) {
        auto* list = dynamic_cast<CSFListCtrl*>(view);
        for (int row = 0; row < table->rowCount(); ++row) {
            std::string line = list != nullptr ? (list->GetCheck(row) ? "[x]" : "[ ]") : "";
            for (int col = 0; col < table->columnCount(); ++col) {
                const QTableWidgetItem* item = table->item(row, col);
                line += "|" + (item ? item->text().toStdString() : std::string("-"));
                if (item && col == 0)
                    line += " " + item->background().color().name().toStdString() + " " +
                            item->foreground().color().name().toStdString();
            }
            rows.push_back(line);
        }
    } else if (auto* tree = dynamic_cast<QTreeWidget*>(view)) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QTreeWidgetItem* item = *it;
            int depth = 0;
            for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent())
                ++depth;
            // Not the number an item keeps: the place in the list its device had when
            // it came, which a device leaving before it changes (pages check it by address).
            rows.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') + item->text(0).toStdString() + " check " +
                           std::to_string(item->checkState(0)) + (item->isSelected() ? " selected" : "") + " " +
                           item->foreground(0).color().name().toStdString());
        }
    } else {
        ADD_FAILURE() << "neither a list nor a tree";
    }
    return rows;
}

// Page 0 catches up in parts, page 1 in one step.
struct PagePair
{
    std::function<void(int page, bool shown)> show;
    std::function<std::vector<std::string>(int page)> rows;
    // What a user does on a page while it fills (checks a shown row); may be empty.
    std::function<void(int page)> userStep;
    // Whether the page rewrites the row of a listed device whose record changed
    // (a tree that keeps its first text shows a pending device's new one).
    bool rewritesChanges = true;
    // Whether the page lists devices of a list that keeps those that left the
    // device list (the password-reset list, until the next search).
    bool keepsLeftDevices = false;
    // Whether the page knows its devices by their place in the list when they
    // came, which a device leaving changes for those after it: no device comes
    // after one left (the configuration page's trees).
    bool knowsPlaces = false;
};

// The turns of the loop that the parts wait for, run by the test.
class Turns
{
public:
    explicit Turns(size_t perTurn) : m_perTurn(perTurn) { Sliced(); }
    ~Turns() { CDeviceListMirror::SetTurns(nullptr, 0); }
    void Sliced() { CDeviceListMirror::SetTurns(Post(), m_perTurn); }
    void OneStep() { CDeviceListMirror::SetTurns(Post(), size_t(1) << 30); }
    void Run(int count)
    {
        for (int i = 0; i < count && !m_turns.empty(); ++i) {
            std::function<void()> turn = std::move(m_turns.front());
            m_turns.pop_front();
            turn();
        }
    }
    bool Empty() const { return m_turns.empty(); }

private:
    std::function<void(std::function<void()>)> Post()
    {
        return [this](std::function<void()> turn) { m_turns.push_back(std::move(turn)); };
    }
    size_t m_perTurn;
    std::deque<std::function<void()>> m_turns;
};

inline std::string Mac(int i)
{
    char mac[32];
    std::snprintf(mac, sizeof mac, "02:00:00:03:%02x:%02x", i / 256, i % 256);
    return mac;
}

inline std::string Ip(int i, bool moved = false)
{
    return "127.0." + std::to_string(moved ? 200 + i / 250 : i / 250) + "." + std::to_string(i % 250 + 1);
}

// A search answer of device i: every fifth is an NVR; moved picks another address.
inline void Answer(CDeviceListUILogic& list, int i, uint8_t initStatus, const std::string& version, bool moved = false)
{
    DeviceInfoPtr device = MakeDeviceInfo();
    SearchDeviceRecord& r = device->searchRecord;
    r.ipVersion = 4;
    CopyFixedUtf8(r.ip, Ip(i, moved));
    r.port = 37777;
    CopyFixedUtf8(r.subnetMask, "255.255.0.0");
    CopyFixedUtf8(r.gateway, "127.0.0.254");
    CopyFixedUtf8(r.mac, Mac(i));
    const std::string type = i % 5 == 0 ? "NVR" : "IPC";
    CopyFixedUtf8(r.deviceType, type);
    CopyFixedUtf8(r.detailType, type + "-M1");
    CopyFixedUtf8(r.detailTypeLong, type + "-M1");
    CopyFixedUtf8(r.version, version);
    CopyFixedUtf8(r.serialNumber, "SN" + std::to_string(i));
    r.initStatus = initStatus;
    device->foundBy = 1;
    device->searchSequence = list.GetSearchSequence();
    list.Task_InsertDevice(device);
}

// Whether a row shows this address (as a cell or as the item's text).
inline bool ShowsAddress(const std::string& row, const std::string& ip)
{
    size_t at = 0;
    while ((at = row.find(ip, at)) != std::string::npos) {
        const size_t end = at + ip.size();
        const bool startOk = at == 0 || row[at - 1] == '|' || row[at - 1] == ' ';
        const bool endOk = end == row.size() || row[end] == '|' || row[end] == ' ';
        if (startOk && endOk)
            return true;
        at = end;
    }
    return false;
}

inline void Leave(CDeviceListUILogic& list, int i)
{
    const std::string mac = Mac(i);
    list.RemoveDevicesByMac(std::u16string(mac.begin(), mac.end()));
}

// The pages start hidden; 300 devices are listed (every seventh not yet
// initialised), then the pages are opened and the script runs.
inline void ExpectPartsEndAsOneStep(CDeviceListUILogic& list, const PagePair& pages, size_t perTurn = 40)
{
    Turns turns(perTurn);
    auto init = [](int i) -> uint8_t { return i % 7 == 3 ? 1 : 2; };
    for (int i = 0; i < 300; ++i)
        Answer(list, i, init(i), "1.0");
    auto open = [&] {
        turns.OneStep();
        pages.show(1, true);
        turns.Sliced();
        pages.show(0, true);
    };
    open();
    turns.Run(2);
    EXPECT_LT(pages.rows(0).size(), pages.rows(1).size()) << "page 0 fills in parts";
    if (pages.userStep) {
        pages.userStep(0);
        pages.userStep(1);
    }
    // A shown and a pending device move and change their version; a shown and
    // a pending one leave; more come. (Not a device initialised meanwhile: a
    // page adds it last when it learns of it, and the two pages learn at
    // different points of their fill, as pages opened at different times do.)
    Answer(list, 4, init(4), "2.0", true);
    if (pages.rewritesChanges)
        Answer(list, 260, init(260), "2.0", true);
    for (int i = 300; i < 340; ++i)
        Answer(list, i, init(i), "1.0");
    Leave(list, 12);
    Leave(list, 275);
    turns.Run(3);
    // Hidden before they caught up, more comes; the hidden pages go on.
    pages.show(0, false);
    pages.show(1, false);
    if (pages.rewritesChanges)
        Answer(list, 150, init(150), "3.0", true);
    for (int i = 340; i < 360 && !pages.knowsPlaces; ++i)
        Answer(list, i, init(i), "1.0");
    turns.Run(2);
    Leave(list, 290);
    open();
    turns.Run(1000);
    EXPECT_TRUE(turns.Empty()) << "the parts end";
    const std::vector<std::string> parts = pages.rows(0);
    std::vector<std::string> whole = pages.rows(1);
    // 275 and 290 left before page 0's parts reached them.
    for (int left : {275, 290}) {
        if (pages.keepsLeftDevices)
            break;
        for (const std::string& row : parts)
            EXPECT_FALSE(ShowsAddress(row, Ip(left))) << "a device that left before its part came shows";
        whole.erase(std::remove_if(whole.begin(), whole.end(),
                                   [&](const std::string& row) { return ShowsAddress(row, Ip(left)); }),
                    whole.end());
    }
    EXPECT_GT(whole.size(), 300u) << "every listed device shows";
    ASSERT_EQ(parts.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i)
        ASSERT_EQ(parts[i], whole[i]) << "row " << i;
}

} // namespace slicedpages
