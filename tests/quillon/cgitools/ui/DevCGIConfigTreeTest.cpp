// The CGI configuration page's device tree on its own: the helpers over its
// "DVR" and "NVR" groups, beside cameras and domes that they leave alone.
#include "cgitools/ui/DevCGIConfigEventImp.h"

#include <gtest/gtest.h>

#include <QTreeWidgetItem>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One row to insert in the tree. The ip and mac together are the key that Item() looks a device up
// by, and group is the text of the row it is filed under.
struct Device {
    const char16_t* group;
    const char* ip;
    const char* mac;
};

// Each group has a device that is not its first, so a walk that stops early shows.
const Device kDevices[] = {
    {u"IPC", "10.0.1.11", "00:11:00:00:01:11"}, {u"DVR", "10.0.2.21", "00:11:00:00:02:21"},
    {u"IPC", "10.0.1.12", "00:11:00:00:01:12"}, {u"NVR", "10.0.3.31", "00:11:00:00:03:31"},
    {u"DVR", "10.0.2.22", "00:11:00:00:02:22"}, {u"SD", "10.0.4.41", "00:11:00:00:04:41"},
    {u"NVR", "10.0.3.32", "00:11:00:00:03:32"},
};

bool IsRecorder(const Device& d)
{
    // group is a raw pointer, so comparing it directly would compare addresses. The temporary
    // strings make this a comparison of the text.
    return std::u16string(d.group) == u"DVR" || std::u16string(d.group) == u"NVR";
}

class DevCgiTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tree = CDevCGIConfigEventImp::CreateInstance({}, &window);
        // A fatal failure here ends SetUp and keeps the test body from running, so the tests use
        // the control without checking it again.
        ASSERT_NE(nullptr, tree->GetTreeCtrl());
        for (const Device& d : kDevices)
            tree->InsertDevice(d.group, d.ip, d.mac);
    }
    CSFTreeCtrl* Ctrl() const { return tree->GetTreeCtrl(); }
    // The item is looked up on each call, so no handle is kept in the fixture.
    void* Item(const Device& d) const { return tree->FindDeviceItem(d.ip, d.mac); }
    void* Group(const char16_t* name) const { return Ctrl()->FindChildItem(name, SFTREE_ROOT); }
    // The tree hands its items out as void pointers. The cast holds only for items got from Item()
    // or Group(), and a null one must not be passed, since it is dereferenced at once.
    static bool Disabled(void* item) { return static_cast<QTreeWidgetItem*>(item)->isDisabled(); }

    // Declared before tree, so it is destroyed after the fixture lets go of the page that was
    // given its address.
    QWidget window;
    std::shared_ptr<CDevCGIConfigEventImp> tree;
};

TEST_F(DevCgiTreeTest, CheckHelpersWorkOnTheRecorderGroupsAndCountEveryGroup)
{
    enum Op { kNone, kUncheck, kCheck };
    struct Case {
        const char* name;
        std::vector<std::string> ticked;  // by hand, before the helper
        Op op;
        // Devices only, no group rows: its size is also the count expected from GetCheckedCount().
        // Checking the recorders beside one camera gives 1 + 4 = 5, although the two group rows
        // are checked as well.
        std::vector<std::string> checked;  // every checked device after it
        bool hasRecorder;
    } cases[] = {
        {"nothing ticked", {}, kNone, {}, false},
        {"cameras only", {"10.0.1.11", "10.0.1.12"}, kNone, {"10.0.1.11", "10.0.1.12"}, false},
        {"a dome only", {"10.0.4.41"}, kNone, {"10.0.4.41"}, false},
        {"the second NVR", {"10.0.3.32"}, kNone, {"10.0.3.32"}, true},
        {"the second DVR and a dome", {"10.0.2.22", "10.0.4.41"}, kNone, {"10.0.2.22", "10.0.4.41"}, true},
        {"recorders checked beside a camera", {"10.0.1.12"}, kCheck,
         {"10.0.1.12", "10.0.2.21", "10.0.2.22", "10.0.3.31", "10.0.3.32"}, true},
        {"recorders unchecked, the others kept", {"10.0.1.11", "10.0.2.21", "10.0.3.32", "10.0.4.41"}, kUncheck,
         {"10.0.1.11", "10.0.4.41"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one tree, so the ticks of the case before have to be cleared first.
        for (const Device& d : kDevices)
            Ctrl()->SetCheck(Item(d), 0);
        for (const std::string& ip : c.ticked)
            for (const Device& d : kDevices)
                if (ip == d.ip)
                    Ctrl()->SetCheck(Item(d), 1);
        if (c.op != kNone)
            tree->SetDvrNvrChecked(c.op == kCheck);
        for (const Device& d : kDevices) {
            const bool want = std::find(c.checked.begin(), c.checked.end(), d.ip) != c.checked.end();
            EXPECT_EQ(want ? 1 : 0, Ctrl()->GetCheck(Item(d))) << d.ip;
        }
        // Group rows are compared only after a helper has run, because ticking devices by hand
        // makes no promise here about their group.
        if (c.op != kNone) {
            for (const char16_t* group : {u"DVR", u"NVR"})
                EXPECT_EQ(c.op == kCheck ? 1 : 0, Ctrl()->GetCheck(Group(group)));
        }
        EXPECT_EQ(c.hasRecorder, tree->HasCheckedDvrNvr());
        EXPECT_EQ(static_cast<int>(c.checked.size()), tree->GetCheckedCount());
    }
}

// True disables the recorders and their groups, false enables them again; the
// other groups keep the state they had.
TEST_F(DevCgiTreeTest, EnableHelperSetsTheRecorderGroupsBothWays)
{
    for (bool disable : {true, false, true}) {
        SCOPED_TRACE(disable ? "disable" : "enable");
        // Here 0 stands for enabled and 1 for disabled, as the checks on the IPC and SD rows below
        // show. Each pass thus starts with every row in the state opposite to the one the helper
        // is asked for, and a helper that did nothing would fail.
        for (const Device& d : kDevices)
            Ctrl()->SetItemEnable(Item(d), disable ? 0 : 1);
        for (const char16_t* group : {u"IPC", u"DVR", u"NVR", u"SD"})
            Ctrl()->SetItemEnable(Group(group), disable ? 0 : 1);
        tree->SetDvrNvrEnable(disable);
        for (const Device& d : kDevices)
            EXPECT_EQ(IsRecorder(d) ? disable : !disable, Disabled(Item(d))) << d.ip;
        for (const char16_t* group : {u"DVR", u"NVR"})
            EXPECT_EQ(disable, Disabled(Group(group)));
        for (const char16_t* group : {u"IPC", u"SD"})
            EXPECT_EQ(!disable, Disabled(Group(group)));
    }
    // An enabled recorder can be ticked and counted.
    tree->SetDvrNvrEnable(false);
    tree->SetDvrNvrChecked(true);
    // Two DVR and two NVR devices make 4. Nothing was ticked earlier in this test, so the cameras
    // and the dome add nothing.
    EXPECT_EQ(4, tree->GetCheckedCount());
}

}  // namespace
