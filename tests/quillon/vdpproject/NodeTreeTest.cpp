// The building tree's logic on a tree in memory: keys and levels, building
// from a plan, queries, deletion, and binding singly and from workbook rows.
// (The test program has no translation table: labels are the keys.)
#include "vdpproject/VDPNodeTree.h"

#include "doorphone/DoorPhoneKey.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Covers just the counts and switches areas off. Station flags, start texts and the building and
// unit switches keep the struct's own defaults, so a test sets what it needs on the returned plan.
VDP_FAST_NODE_INFO Plan(int buildings, int units, int floors, int rooms, int roomEx = 0)
{
    VDP_FAST_NODE_INFO p;
    p.bAreaCheck = false;
    p.nBuildingNum = buildings;
    p.nUnitNum = units;
    p.nFloorNum = floors;
    p.nRoomNum = rooms;
    p.nRoomExNum = roomEx;
    return p;
}

// The tree is built on the memory tree, so memory must stay declared first: members are
// constructed in declaration order and destroyed in reverse. Googletest makes a new fixture for
// every test, so no items carry over.
struct TreeFixture : ::testing::Test {
    CVDPMemoryTree memory;
    CVDPNodeTree tree{memory};

    // The first item with this label, searched in tree order.
    VdpItem Find(const QString& label) const
    {
        // Labels repeat across branches, as every building has its own "UnitAddNum 1". The first
        // match wins, so a test that needs a later twin has to walk there with Child.
        for (VdpItem i : TreeItems(memory))
            if (memory.Label(i) == label)
                return i;
        return nullptr;
    }
    QStringList Labels(VdpItem parent) const
    {
        QStringList l;
        for (int i = 0; i < memory.ChildCount(parent); ++i)
            l << memory.Label(memory.Child(parent, i));
        return l;
    }
    // The label must exist: Find's null result would go straight into Key.
    QString KeyOf(const QString& label) const { return memory.Key(Find(label)); }
};

// For kind, the tests pass -1 for a plain room and the station kind otherwise. The texts are
// copied without a length check, so they must fit the record's arrays.
_VDP_NODE_DEVINFO Row(const char* serial, int kind, const char* building, const char* unit, const char* floor,
                      const char* room, const char* roomEx = "")
{
    _VDP_NODE_DEVINFO r;
    // Zeroing first leaves every field that is not set below as zero or an empty text.
    std::memset(&r, 0, sizeof r);
    r.nNodeKind = kind;
    std::strcpy(r.szDevice, serial);
    std::strcpy(r.szBuilding, building);
    std::strcpy(r.szUnit, unit);
    std::strcpy(r.szFloor, floor);
    std::strcpy(r.szRoom, room);
    std::strcpy(r.szRoomEx, roomEx);
    return r;
}

} // namespace

TEST(NodeKeys, ParseAndLevelsOfTheKeyKinds)
{
    EXPECT_EQ(CVDPNodeTree::ParseKey("2_1+0").szBuilding, std::string("1"));
    // The first part reads level 5, station kind 4, number 8021, and the next part is room 1.
    // Number and room are joined as "8021#1", and FormatNodePath must split them again to give
    // back the same key.
    const _VDP_NODE_DEVINFO villa = CVDPNodeTree::ParseKey("5_4_8021+5_1+4_1+3_1+2_1+1_1");
    EXPECT_EQ(villa.nNodeKind, 4);
    EXPECT_STREQ(villa.szRoom, "8021#1");
    EXPECT_EQ(FormatNodePath(villa, 12), QStringLiteral("5_4_8021+5_1+4_1+3_1+2_1+1_1"));
    // A confirm station spreads over two fields: 101 from its own part goes to the room, and 200
    // from the "6_" part to the room extension.
    const _VDP_NODE_DEVINFO confirm = CVDPNodeTree::ParseKey("5_3_101+6_200+5_1+4_1+3_1+2_1");
    EXPECT_STREQ(confirm.szRoom, "101");
    EXPECT_STREQ(confirm.szRoomEx, "200");

    CVDPMemoryTree memory;
    CVDPNodeTree tree(memory);
    // The level is the leading number of a two-piece first part, so "5_1+..." gives 5. A
    // three-piece station part such as "3_1_8001" gives -1, and so does a device part starting
    // with 7.
    struct Case {
        const char* key;
        int level;
    } cases[] = {{"0", 0}, {"1_1", 1}, {"2_1+0", 2}, {"5_1+4_1+3_1+2_1", 5}, {"6_0+5_1+4_1", 6},
                 {"3_1_8001+3_1+2_1", -1}, {"1_0_8099+3_99+2_99", -1}, {"7_SN1+5_1+4_1", -1}};
    for (const Case& c : cases) {
        // All items go in at the top, whatever their key says, so the level can come from the key
        // alone and not from the depth in the tree.
        VdpItem item = memory.Insert("x", nullptr, VDP_INSERT_LAST);
        memory.SetKey(item, c.key);
        EXPECT_EQ(tree.GetNodeLevel(item), c.level) << c.key;
    }
}

// The arguments are node, station kind and a count. Each node has its own counter, and the result
// is the larger of the last number plus one and the kind's first number plus the count. Node "a"
// with first number 8002 gives 8002+3=8005, then 8006, then 8002+10=8012. After 8099, kind 2
// starts over at 8002.
TEST(NodeKeys, NumberCountersPerKindAndNode)
{
    CVDPMemoryTree memory;
    CVDPNodeTree tree(memory);
    EXPECT_EQ(tree.NextNodeNumber("a", 2, 3), 8005);
    EXPECT_EQ(tree.NextNodeNumber("a", 2, 0), 8006);
    EXPECT_EQ(tree.NextNodeNumber("a", 2, 10), 8012);
    EXPECT_EQ(tree.NextNodeNumber("b", 0, 0), 8001);
    EXPECT_EQ(tree.NextNodeNumber("b", 0, 0), 8002);
    EXPECT_EQ(tree.NextNodeNumber("c", 3, 0), 200);
    EXPECT_EQ(tree.NextNodeNumber("c", 3, 5), 205);
    // A confirm station that a batch filled starts at 200 all the same.
    EXPECT_EQ(tree.NextNodeNumber("f", 3, 4), 200);
    // 200+4=204 beats 201 here. In the next call 200+2=202 lies below the 204 already given out,
    // so the counter moves on to 205.
    EXPECT_EQ(tree.NextNodeNumber("f", 3, 4), 204);
    EXPECT_EQ(tree.NextNodeNumber("f", 3, 2), 205);
    EXPECT_EQ(tree.NextNodeNumber("d", 2, 97), 8099);
    EXPECT_EQ(tree.NextNodeNumber("d", 2, 0), 8002);
    EXPECT_EQ(tree.NextNodeNumber("e", 1, 0), 8001);
}

TEST_F(TreeFixture, APlanWithoutAreasBuildsBelowTheRootAndMergesWhenAppliedTwice)
{
    VDP_FAST_NODE_INFO p = Plan(2, 1, 2, 2);
    p.strBuildingStart = "A";
    p.bZdoWall = true;
    p.bUnitDoorMain = true;
    p.bUnitDoorForm = true;
    tree.InitTreeFromPlan(p, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    VdpItem root = tree.Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(memory.Label(root), QStringLiteral("VDPProject20240506070809"));
    EXPECT_EQ(Labels(root), QStringList({"ZDO_WALL", "BuildingAddNum A1", "BuildingAddNum A2"}));
    EXPECT_EQ(KeyOf("BuildingAddNum A2"), QStringLiteral("2_A2+0"));
    EXPECT_EQ(KeyOf("ZDO_WALL"), QStringLiteral("1_0_8099+3_99+2_99"));
    VdpItem unit = memory.Child(Find("BuildingAddNum A1"), 0);
    EXPECT_EQ(Labels(unit), QStringList({"UnitDoorMain", "UnitDoorForm", "FloorAddNum 1", "FloorAddNum 2"}));
    EXPECT_EQ(memory.Key(memory.Child(unit, 0)), QStringLiteral("3_1_8001+3_1+2_A1+0"));
    // The two stations take positions 0 and 1 below the unit, so child 2 is floor 1 and its child
    // 1 is room 2.
    EXPECT_EQ(memory.Key(memory.Child(memory.Child(unit, 2), 1)), QStringLiteral("5_2+4_1+3_1+2_A1+0"));
    EXPECT_TRUE(tree.HasUpperLevels());
    const int items = static_cast<int>(TreeItems(memory).size());
    // The second run passes no time, yet must find the existing root and nodes by itself. A second
    // root or a doubled station would raise the item count.
    tree.InitTreeFromPlan(p);
    EXPECT_EQ(static_cast<int>(TreeItems(memory).size()), items);
    // Stations 1 fence + 2 x (main, sub), 2 x 2 x 2 rooms.
    EXPECT_EQ(tree.GetHasNum(), 5 + 8);
}

TEST_F(TreeFixture, NumberTextsRoomChildrenAndTheirOrder)
{
    VDP_FAST_NODE_INFO p = Plan(1, 1, 1, 2, 3);
    // Without buildings and units the floors hang directly below the root, and the keys skip those
    // levels: "5_8+4_1+0" has no "3_" or "2_" part.
    p.bBuildingCheck = false;
    p.bUnitCheck = false;
    // The start text is read as a number, so "08" gives rooms 8 and 9 without the leading zero.
    p.strRoomStart = "08";
    p.bUnitConfirm = true;
    p.bUnitVilla = true;
    tree.InitTreeFromPlan(p);
    VdpItem floor = Find("FloorAddNum 1");
    EXPECT_EQ(Labels(floor), QStringList({"RoomAddNum 8", "RoomAddNum 9"}));
    VdpItem room = Find("RoomAddNum 8");
    // Stations come before extensions. An extension count of 3 includes the main one, which leaves
    // the numbers 1 and 2.
    EXPECT_EQ(Labels(room), QStringList({"UnitConfirm", "UnitVilla", "RoomExMain", "RoomExAddNum 1", "RoomExAddNum 2"}));
    // 108 is floor 1 followed by the room in two digits, 08.
    EXPECT_EQ(memory.Key(memory.Child(room, 0)), QStringLiteral("5_3_108+6_200+5_8+4_1"));
    EXPECT_EQ(memory.Key(memory.Child(room, 1)), QStringLiteral("5_4_8021+5_8+4_1+0"));
    EXPECT_EQ(memory.Key(memory.Child(room, 3)), QStringLiteral("6_1+5_8+4_1+0"));
    EXPECT_FALSE(tree.HasUpperLevels());
    // A room holding extensions gives 2. The next test shows 0 for an empty room and 1 once a
    // device is bound to it; an item that is not a room gives -1.
    EXPECT_EQ(tree.GetRoomChildState(room), 2);
    EXPECT_EQ(tree.GetRoomChildState(memory.Child(room, 0)), -1);
}

TEST_F(TreeFixture, AddingBelowCheckedNodesOrTheMenuNodeAndNoRoomExtensionsWhereADeviceIs)
{
    tree.InitTreeFromPlan(Plan(1, 1, 1, 1));
    VdpItem room = Find("RoomAddNum 1");
    EXPECT_EQ(tree.GetRoomChildState(room), 0);
    tree.BindDevices({"ZDH-1"}, room);
    EXPECT_EQ(tree.GetRoomChildState(room), 1);
    memory.SetChecked(room, true);
    EXPECT_TRUE(tree.RoomHasDevice(5, nullptr));
    VDP_FAST_NODE_INFO p = Plan(1, 1, 1, 1, 2);
    p.bUnitConfirm = true;
    // With a room ticked, the plan's building, unit, floor and room counts add nothing. Just the
    // part below a room applies, and the new station is placed ahead of the device already there.
    tree.AddNodesFromPlan(p);
    // Stations are added, room extensions are not.
    EXPECT_EQ(Labels(room), QStringList({"UnitConfirm", "ZDH-1"}));

    // From the menu: below the right-clicked floor, whatever is checked.
    VdpItem floor = Find("FloorAddNum 1");
    tree.SetMenuNode(floor);
    tree.SetMenuPending(true);
    tree.RoomHasDevice(4, floor);
    EXPECT_TRUE(tree.IsRoomHasDevice());
    // Room 1 is already there and is merged, so three planned rooms add two. The ticked room above
    // gets nothing this time.
    tree.AddNodesFromPlan(Plan(1, 1, 1, 3));
    EXPECT_EQ(Labels(floor), QStringList({"RoomAddNum 1", "RoomAddNum 2", "RoomAddNum 3"}));
    // A fast add ends the menu's part.
    EXPECT_FALSE(tree.IsMenuPending());
}

TEST_F(TreeFixture, DeletingTheRootOrItsLastChildResetsTheCountersAndForgetsTheMenuNode)
{
    tree.InitTreeFromPlan(Plan(2, 1, 1, 1));
    tree.NextNodeNumber("k", 0, 0);
    VdpItem room = Find("RoomAddNum 1");
    tree.SetMenuNode(room);
    // With an item given, that item is deleted whatever is ticked; the call with null further down
    // deletes the ticked items. The menu node must be cleared along with its item, or it would
    // point at one that is gone.
    tree.DeleteNodes(room, true);
    EXPECT_EQ(tree.GetMenuNode(), nullptr);
    EXPECT_EQ(tree.NextNodeNumber("k", 0, 0), 8002); // a room's deletion keeps the counters
    tree.DeleteNodes(Find("BuildingAddNum 1"), true);
    tree.DeleteNodes(Find("BuildingAddNum 2"), true);
    // The counter stood at 8002, so without the reset this would be 8003.
    EXPECT_EQ(tree.NextNodeNumber("k", 0, 0), 8001);
    EXPECT_FALSE(tree.HasUpperLevels());

    tree.InitTreeFromPlan(Plan(2, 1, 1, 1));
    memory.SetChecked(Find("BuildingAddNum 1"), true);
    // The unit lies below the ticked building and goes with it, so the deletion must not touch it
    // a second time as an item of its own.
    memory.SetChecked(Find("UnitAddNum 1"), true);
    tree.DeleteNodes(nullptr, false);
    EXPECT_EQ(Labels(tree.Root()), QStringList({"BuildingAddNum 2"}));
}

TEST_F(TreeFixture, SelectionQueries)
{
    VDP_FAST_NODE_INFO p = Plan(1, 1, 1, 2, 1);
    p.bUnitDoorMain = true;
    p.bUnitDoorForm = true;
    tree.InitTreeFromPlan(p);
    VdpItem main = Find("UnitDoorMain"), sub = Find("UnitDoorForm");
    memory.SetChecked(main, true);
    memory.SetChecked(sub, true);
    int kind = 0;
    // Both stations are returned although their kinds differ; kind then holds that of the sub
    // station, which comes later in the tree.
    EXPECT_EQ(tree.GetCheckedBindNodes(kind).size(), 2u);
    EXPECT_EQ(kind, VDP_NODE_UNIT_SUB_STATION);
    EXPECT_EQ(tree.GetNodeLevel(nullptr), -1); // stations have no level

    // Neither station lies below another ticked item, so they count as two. The ticked room with
    // its ticked extension further down counts as one.
    EXPECT_EQ(tree.CountCheckedBranches(), 2);

    // A room holding its main extension is no bindable room; the extension is.
    // Ticked with its branch, the room is the choice, and takes nothing.
    memory.SetChecked(main, false);
    memory.SetChecked(sub, false);
    memory.SetBranchChecked(Find("RoomAddNum 1"), true);
    EXPECT_EQ(tree.GetCheckedBindNodes(kind).size(), 0u);
    EXPECT_EQ(tree.CountCheckedBranches(), 1);
    // Unlike SetBranchChecked, this leaves the extension below ticked, which makes it the one node
    // to bind to.
    memory.SetChecked(Find("RoomAddNum 1"), false);
    ASSERT_EQ(tree.GetCheckedBindNodes(kind).size(), 1u);
    EXPECT_EQ(tree.GetCheckedBindNodes(kind).front(), Find("RoomExMain"));
    EXPECT_EQ(kind, -1);
    std::vector<_VDP_NODE_DEVINFO> records;
    ASSERT_TRUE(tree.GetCheckedNodeRecords(false, records));
    ASSERT_EQ(records.size(), 1u);
    // The main extension has the number 0, as in a key starting "6_0".
    EXPECT_STREQ(records[0].szRoomEx, "0");

    // Partly checked items keep their state.
    EXPECT_EQ(memory.CheckState(Find("FloorAddNum 1")), 1);
    tree.SetAllNodesCheck(true);
    EXPECT_EQ(memory.CheckState(Find("FloorAddNum 1")), 1);
    EXPECT_EQ(memory.CheckState(main), 2);

    QStringList devices;
    // The result is true even when the branch holds no device; the empty list is what tells.
    EXPECT_TRUE(tree.GetNodeDevices(Find("FloorAddNum 1"), devices));
    EXPECT_TRUE(devices.isEmpty());
    tree.BindDevices({"ZDH-9"}, Find("RoomExMain"));
    EXPECT_TRUE(tree.GetNodeDevices(tree.Root(), devices));
    EXPECT_EQ(devices, QStringList({"ZDH-9"}));
    EXPECT_EQ(tree.GetCheckedNodeDevices(), QStringList({"ZDH-9"}));
}

// A ticked branch whose top does not take the ticked devices binds to the one
// free ticked node for them, counted at every level below it.
TEST_F(TreeFixture, ATickedBranchOffersItsOneNodeForTheDevices)
{
    VDP_FAST_NODE_INFO p = Plan(1, 1, 1, 2, 2);
    p.bZdoWall = true;
    p.bUnitDoorMain = true;
    p.bUnitVilla = true;
    tree.InitTreeFromPlan(p);
    VdpItem room1 = Find("RoomAddNum 1");
    ASSERT_EQ(Labels(room1), QStringList({"UnitVilla", "RoomExMain", "RoomExAddNum 1"}));
    struct Case
    {
        // The root goes by "project" here because its real label carries a time and cannot be
        // written down in the table.
        const char* top;
        bool station, other;
        const char* expected; // "" for none
        int kind;
        size_t candidates;
        const char* unticked; // a node of the branch the user unticked again, or ""
    } cases[] = {
        {"RoomAddNum 1", false, true, "RoomExMain", -1, 1, ""}, // split room: its main extension
        {"RoomAddNum 1", true, false, "UnitVilla", VDP_NODE_VILLA_STATION, 1, ""},
        {"RoomAddNum 1", true, false, "", -1, 0, "UnitVilla"}, // never the station left unticked
        {"RoomAddNum 1", true, true, "", -1, 0, ""},           // both kinds fit no one node
        // the fence, the unit's main station and two villa stations
        {"project", true, false, "", -1, 4, ""},
        {"UnitAddNum 1", true, false, "", -1, 3, ""}, // the main station and two villa stations
        {"UnitAddNum 1", true, false, "UnitDoorMain", VDP_NODE_UNIT_MAIN_STATION, 1, "FloorAddNum 1"},
        {"project", true, false, "ZDO_WALL", VDP_NODE_FENCE_STATION, 1, "BuildingAddNum 1"},
        {"UnitAddNum 1", false, true, "", -1, 2, ""},  // two split rooms: two main extensions
        {"FloorAddNum 1", true, false, "", -1, 2, ""}, // two villa stations
        {"UnitDoorMain", true, false, "UnitDoorMain", VDP_NODE_UNIT_MAIN_STATION, 1, ""},
        {"UnitDoorMain", false, true, "", -1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.top) + (c.station ? " station" : "") + (c.other ? " other" : "") + " " + c.unticked);
        VdpItem top = c.top == std::string("project") ? tree.Root() : Find(c.top);
        // The order matters: clear the ticks of the case before, tick the branch, then take out
        // the unticked part.
        memory.SetBranchChecked(tree.Root(), false);
        memory.SetBranchChecked(top, true);
        if (*c.unticked)
            memory.SetBranchChecked(Find(c.unticked), false);
        // The odd start values show that the call writes both results even when it returns no
        // node.
        int kind = 99;
        size_t candidates = 99;
        // A node comes back just when there is exactly one candidate. Below the unit, the main
        // station and two villa stations make 3 and give null; with the floor unticked both villa
        // stations drop out and the main station is left.
        EXPECT_EQ(tree.BranchBindNode(top, c.station, c.other, kind, &candidates),
                  *c.expected ? Find(c.expected) : nullptr);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(candidates, c.candidates);
    }
    // The main extension taken, the room's other extension is its one free node.
    memory.SetBranchChecked(tree.Root(), false);
    memory.SetBranchChecked(room1, true);
    tree.BindDevices({"ZDH-1"}, Find("RoomExMain"));
    int kind = 99;
    EXPECT_EQ(tree.BranchBindNode(room1, false, true, kind), Find("RoomExAddNum 1"));
}

TEST_F(TreeFixture, BindingNumbersDevicesBelowSubStationsAndConfirmStations)
{
    VDP_FAST_NODE_INFO p = Plan(1, 1, 1, 1);
    p.bUnitDoorForm = true;
    p.bUnitConfirm = true;
    tree.InitTreeFromPlan(p);
    VdpItem sub = Find("UnitDoorForm");
    // The first device takes over the station's own key with its number 8002, and the second one
    // moves on to 8003.
    const QString subKey = memory.Key(sub);
    tree.BindDevices({"ZDO-A", "ZDO-B"}, sub);
    EXPECT_EQ(memory.Key(memory.Child(sub, 0)), "7_ZDO-A+" + subKey);
    EXPECT_EQ(memory.Key(memory.Child(sub, 1)), QStringLiteral("7_ZDO-B+3_2_8003+3_1+2_1"));
    EXPECT_EQ(memory.Tag(memory.Child(sub, 1)), QStringLiteral("1"));
    EXPECT_STREQ(tree.GetLastBoundDevices()["ZDO-B"].szRoom, "8003");
    EXPECT_EQ(tree.GetLastBoundDevices().count("ZDO-A"), 1u);

    VdpItem confirm = Find("UnitConfirm");
    tree.BindDevices({"ZDO-C"}, confirm);
    tree.BindDevices({"ZDO-D"}, confirm);
    // The counter goes on across separate bindings, 200 and then 201. In a device's key the "6_"
    // part stands before the station part, the other way round than in the station's key, and the
    // plain room part is left out.
    EXPECT_EQ(memory.Key(memory.Child(confirm, 1)), QStringLiteral("7_ZDO-D+6_201+5_3_101+4_1+3_1+2_1"));
    EXPECT_EQ(tree.GetLastBoundDevices().size(), 1u); // replaced by each binding
    VdpItem room = Find("RoomAddNum 1");
    tree.BindDevices({"ZDH-1"}, room);
    // The confirm station is child 0, so the device is child 1. Its tag "2" sets it apart from the
    // "1" of the device below the sub station.
    EXPECT_EQ(memory.Tag(memory.Child(room, 1)), QStringLiteral("2"));
}

TEST_F(TreeFixture, BatchBindingWalksTheLevelsAndKeepsEachNodesLimit)
{
    VDP_FAST_NODE_INFO p = Plan(1, 1, 1, 2);
    p.bZdoWall = true;
    p.bUnitDoorForm = true;
    p.bUnitVilla = true;
    tree.InitTreeFromPlan(p);
    QStringList bound;
    QString error;

    // A missing level names the row's serial number and the path walked.
    EXPECT_EQ(tree.BatchBindDevices({Row("ZDH-1", -1, "1", "1", "7", "1")}, bound, error), VDP_BATCH_BIND_NO_NODE);
    EXPECT_TRUE(error.contains("ZDH-1"));
    EXPECT_TRUE(error.contains("FloorAddNum 7"));

    // Two monitors for one room: the second is refused, nothing is bound.
    EXPECT_EQ(tree.BatchBindDevices({Row("ZDH-1", -1, "1", "1", "1", "1"), Row("ZDH-2", -1, "1", "1", "1", "1")},
                                    bound, error),
              VDP_BATCH_BIND_NODE_FULL);
    EXPECT_TRUE(bound.isEmpty());

    // A sub station takes 19 devices in all.
    std::vector<_VDP_NODE_DEVINFO> rows;
    // The room field carries the station's first number, 8002, for all rows; the floor stays empty
    // because the station sits directly below the unit.
    for (int i = 0; i < 20; ++i)
        rows.push_back(Row(("ZDO-S" + std::to_string(i)).c_str(), 2, "1", "1", "", "8002"));
    EXPECT_EQ(tree.BatchBindDevices(rows, bound, error), VDP_BATCH_BIND_NODE_FULL);
    // The refused batch bound none of its rows, so the remaining 19 fit exactly.
    rows.pop_back();
    // The same device twice binds once.
    rows.push_back(rows.front());
    // "8021#2" names station 8021 of room 2, the same form ParseKey gives for a villa station.
    rows.push_back(Row("ZDO-V", 4, "1", "1", "1", "8021#2"));
    rows.push_back(Row("ZDO-F", 0, "", "", "", "8099"));
    rows.push_back(Row("ZDH-1", -1, "1", "1", "1", "1"));
    ASSERT_EQ(tree.BatchBindDevices(rows, bound, error), VDP_BATCH_BIND_DONE) << error.toStdString();
    // 19 for the sub station, plus one each for the villa station, the fence and the room; the
    // repeated row is not counted.
    EXPECT_EQ(bound.size(), 22);
    EXPECT_EQ(memory.ChildCount(Find("UnitDoorForm")), 19);
    EXPECT_EQ(memory.ChildCount(memory.Child(Find("RoomAddNum 2"), 0)), 1);
    EXPECT_EQ(memory.Key(memory.Child(Find("ZDO_WALL"), 0)), QStringLiteral("7_ZDO-F+1_0_8099"));
    EXPECT_EQ(tree.GetLastBoundDevices().size(), 22u);

    // Rows that lead nowhere bind nothing.
    EXPECT_EQ(tree.BatchBindDevices({Row("ZDH-3", -1, "1", "1", "1", "")}, bound, error), VDP_BATCH_BIND_NOTHING);
    EXPECT_EQ(error, QStringLiteral("TableNoDevBind"));
}
