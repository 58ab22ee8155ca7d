#pragma once
// The building organisation tree of the door-phone project page, widget-free:
// the project root, areas, buildings, units, floors, rooms, room extensions
// and the station nodes, each an item of a tree (IVDPTreeModel) whose key
// alone carries its position and numbers. This class builds the tree from a
// fast-add plan, answers the page's queries about levels, rooms and checked
// nodes, deletes nodes, and binds devices to nodes one at a time or from the
// rows of a binding workbook. Interface thread only.
#include "vdpproject/VDPProjectTypes.h"
#include "vdpproject/VDPTreeModel.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

// Results of a binding from workbook rows.
enum VDP_BATCH_BIND_RESULT {
    VDP_BATCH_BIND_DONE = 0,
    VDP_BATCH_BIND_NO_NODE = 1,   // "TableNotNode"
    VDP_BATCH_BIND_NODE_FULL = 2, // "TableNodeMoerDev"
    VDP_BATCH_BIND_NOTHING = 3,   // "TableNoDevBind"
};

// Devices a unit sub door station and a confirm station node take.
constexpr int kSubStationLimit = 19;
constexpr int kConfirmStationLimit = 99;

class CVDPNodeTree
{
public:
    explicit CVDPNodeTree(IVDPTreeModel& tree);

    IVDPTreeModel& Tree() { return m_tree; }
    // The project root (first top-level item), or null.
    VdpItem Root() const;

    // Parsing and queries.
    QString GetNodeData(VdpItem item) const { return item ? m_tree.Key(item) : QString(); }
    static _VDP_NODE_DEVINFO ParseKey(const QString& key);
    // The level of a node: 0 root ... 6 room extension; -1 for a station node
    // or a device item. Without an item: the lowest level among the fully
    // checked nodes (station nodes and device items left out), -1 when none.
    int GetNodeLevel(VdpItem item) const;
    // -1 not a room (or nothing decides); 0 a room without children or with
    // only its confirm and villa stations; 1 a device item decides last; 2 a
    // room extension decides last.
    int GetRoomChildState(VdpItem item) const;
    // Children of the item; the tree's item count for no item.
    int GetNodeCount(VdpItem item) const { return item ? m_tree.ChildCount(item) : m_tree.ItemCount(); }
    // Nodes that can take a device: station nodes, rooms without children,
    // room extensions.
    int GetHasNum() const;
    bool HasUpperLevels() const { return m_upperLevelsAdded; }
    bool HasCheckedNode() const;
    std::map<QString, _VDP_NODE_DEVINFO> GetLastBoundDevices() const { return m_lastBound; }
    // The next number under a node key: kind 0 from 8001 (after 8099 again
    // 8001), kind 2 from 8002 plus the child count, kind 3 from 200 plus the
    // child count (after 299 again 200 or 8002); any other kind 8001.
    int NextNodeNumber(const QString& key, int kind, int childCount);

    // Building from a plan. The project root is made when the tree is empty
    // and named "VDPProject" and the time.
    void InitTreeFromPlan(const VDP_FAST_NODE_INFO& plan, const QDateTime& now = QDateTime::currentDateTime());
    bool AddNodesFromPlan(const VDP_FAST_NODE_INFO& plan, const QDateTime& now = QDateTime::currentDateTime());
    const QString& ProjectName() const { return m_projectName; }

    // Menu state: the item right-clicked last, and whether the running fast
    // add was started from the menu.
    void SetMenuNode(VdpItem item) { m_menuNode = item; }
    VdpItem GetMenuNode() const { return m_menuNode; }
    void SetMenuPending(bool pending) { m_menuPending = pending; }
    bool IsMenuPending() const { return m_menuPending; }

    // Editing and selection.
    bool DeleteNodes(VdpItem item, bool fromMenu);
    void SetAllNodesCheck(bool checked);
    void UpdateNodeRoom(VdpItem item, const QString& key);
    // The nodes that can take a device among the tops of the ticked branches
    // (a ticked node whose parent is not ticked), in tree order, and the kind
    // of the last station among them (-1 for none).
    std::vector<VdpItem> GetCheckedBindNodes(int& kind) const;
    // How many separate branches are ticked.
    int CountCheckedBranches() const;
    // The top of the one ticked branch; null when none or several are ticked.
    VdpItem CheckedBranchTop() const;
    // The node of a branch that takes the ticked devices (door stations, or
    // other devices; neither: any device): the top when it takes them, else
    // the one free node below it, at any level, that does (a room split into
    // extensions counts once, as its main extension); null when none or
    // several do. Below the top only ticked nodes count. kind: the station
    // kind of the node, -1 for a room or room extension; candidates, when
    // given: the nodes that could take them (1 when one is returned).
    VdpItem BranchBindNode(VdpItem top, bool station, bool other, int& kind, size_t* candidates = nullptr) const;
    bool GetCheckedNodeRecords(bool flag, std::vector<_VDP_NODE_DEVINFO>& records) const;
    QStringList GetCheckedNodeDevices() const;
    bool GetNodeDevices(VdpItem item, QStringList& devices) const;
    bool RoomHasDevice(int level, VdpItem item);
    bool IsRoomHasDevice() const { return m_roomHasDevice; }

    // Binding.
    void BindDevices(const QStringList& serials, VdpItem node);
    int BatchBindDevices(const std::vector<_VDP_NODE_DEVINFO>& rows, QStringList& bound, QString& error);

    // Forgets all state (the tree was emptied).
    void Reset();

private:
    struct PlanRun;
    std::vector<VdpItem> AddAreas(PlanRun& run);
    std::vector<VdpItem> AddBuildings(PlanRun& run, const std::vector<VdpItem>& parents);
    std::vector<VdpItem> AddUnits(PlanRun& run, const std::vector<VdpItem>& parents);
    std::vector<VdpItem> AddFloors(PlanRun& run, const std::vector<VdpItem>& parents);
    std::vector<VdpItem> AddRooms(PlanRun& run, const std::vector<VdpItem>& parents);
    void AddRoomChildren(PlanRun& run, const std::vector<VdpItem>& parents);
    void ContinueFrom(int step, PlanRun& run, const std::vector<VdpItem>& parents);
    void CollectTargetNodes();
    void AddBatchBoundDevices(const std::vector<std::pair<size_t, VdpItem>>& accepted,
                              const std::vector<_VDP_NODE_DEVINFO>& rows, QStringList& bound);
    bool InBranch(VdpItem item, VdpItem branch) const;
    // A station node, a room not split into extensions, or a room extension.
    bool TakesDevice(VdpItem item) const;
    std::vector<VdpItem> CheckedBranchTops() const;
    void UncheckBelow(VdpItem item);

    IVDPTreeModel& m_tree;
    QString m_projectName;
    bool m_upperLevelsAdded = false;
    std::map<int, std::vector<VdpItem>> m_targetNodes;
    std::map<QString, _VDP_NODE_DEVINFO> m_lastBound;
    VdpItem m_menuNode = nullptr;
    bool m_menuPending = false;
    std::map<QString, int> m_counters[3]; // kinds 0, 2, 3
    bool m_roomHasDevice = false;
};

// Labels of the tree (translated keys; %1 takes a number).
QString VdpNodeLabel(const char16_t* key, const QString& number = QString());
// A translated message whose %1, %2 ... take the values (a value without its
// place is appended).
QString VdpMessage(const char16_t* key, const QStringList& values);
