#include "vdpproject/VDPNodeTree.h"

#include "base/SFFixedText.h"
#include "doorphone/DoorPhoneKey.h"
#include "helper/LangText.h"

#include <QDebug>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>

namespace {

QString Tr(const char16_t* key) { return QString::fromStdU16String(GetLangTextString(key)); }

QString Field(const char* field) { return QString::fromUtf8(field, static_cast<int>(strnlen(field, 128))); }

void SetField(char* field, const QString& text)
{
    CopyBoundedText(field, 128, text.toUtf8().constData(), FieldCode::Utf8);
}

bool IsDevice(const _VDP_NODE_DEVINFO& r) { return r.szDevice[0] != 0; }
bool IsStation(const _VDP_NODE_DEVINFO& r) { return r.nNodeKind >= 0 && !IsDevice(r); }
bool IsRoom(const _VDP_NODE_DEVINFO& r)
{
    return r.nNodeKind == VDP_NODE_PLAIN && r.szRoom[0] != 0 && r.szRoomEx[0] == 0 && !IsDevice(r);
}
bool IsRoomEx(const _VDP_NODE_DEVINFO& r) { return r.nNodeKind == VDP_NODE_PLAIN && r.szRoomEx[0] != 0 && !IsDevice(r); }

// The number before the first "_" of a key (the whole key when it has none).
int LeadingLevel(const QString& key)
{
    const int cut = key.indexOf(QLatin1Char('_'));
    return (cut < 0 ? key : key.left(cut)).toInt();
}

} // namespace

// A translation without its place for the number still gets it, or every
// node of a level would carry the same label.
QString VdpNodeLabel(const char16_t* key, const QString& number)
{
    return number.isNull() ? Tr(key) : VdpMessage(key, {number});
}

QString VdpMessage(const char16_t* key, const QStringList& values)
{
    QString text = Tr(key);
    for (int i = 0; i < values.size(); ++i) {
        const QString mark = QStringLiteral("%%1").arg(i + 1);
        if (text.contains(mark))
            text.replace(mark, values[i]);
        else
            text += QLatin1Char(' ') + values[i];
    }
    return text;
}

CVDPNodeTree::CVDPNodeTree(IVDPTreeModel& tree) : m_tree(tree) {}

VdpItem CVDPNodeTree::Root() const { return m_tree.ChildCount(nullptr) > 0 ? m_tree.Child(nullptr, 0) : nullptr; }

_VDP_NODE_DEVINFO CVDPNodeTree::ParseKey(const QString& key)
{
    _VDP_NODE_DEVINFO r;
    GetSpliteDevInfo(key, r);
    return r;
}

int CVDPNodeTree::GetNodeLevel(VdpItem item) const
{
    if (item) {
        const QString key = m_tree.Key(item);
        if (!key.contains(QLatin1Char('_')))
            return key.toInt();
        const _VDP_NODE_DEVINFO r = ParseKey(key);
        return IsStation(r) || IsDevice(r) ? -1 : LeadingLevel(key);
    }
    int lowest = -1;
    for (VdpItem i : TreeItems(m_tree)) {
        if (m_tree.CheckState(i) != 2)
            continue;
        const QString key = m_tree.Key(i);
        if (key.contains(QLatin1Char('_'))) {
            const _VDP_NODE_DEVINFO r = ParseKey(key);
            if (IsStation(r) || IsDevice(r))
                continue;
        }
        const int level = LeadingLevel(key);
        if (lowest < 0 || level < lowest)
            lowest = level;
    }
    return lowest;
}

int CVDPNodeTree::GetRoomChildState(VdpItem item) const
{
    if (!item || !IsRoom(ParseKey(m_tree.Key(item))))
        return -1;
    const int n = m_tree.ChildCount(item);
    bool onlyStations = true;
    for (int i = 0; i < n && onlyStations; ++i) {
        const _VDP_NODE_DEVINFO c = ParseKey(m_tree.Key(m_tree.Child(item, i)));
        onlyStations = IsStation(c) && (c.nNodeKind == VDP_NODE_CONFIRM_STATION || c.nNodeKind == VDP_NODE_VILLA_STATION);
    }
    if (onlyStations)
        return 0;
    const QString main = Tr(u"RoomExMain"), ext = Tr(u"RoomEx");
    int state = -1;
    for (int i = 0; i < n; ++i) {
        VdpItem child = m_tree.Child(item, i);
        if (IsDevice(ParseKey(m_tree.Key(child))))
            state = 1;
        const QString label = m_tree.Label(child);
        if (label.contains(main) || label.contains(ext))
            state = 2;
    }
    return state;
}

int CVDPNodeTree::GetHasNum() const
{
    int n = 0;
    for (VdpItem i : TreeItems(m_tree)) {
        const _VDP_NODE_DEVINFO r = ParseKey(m_tree.Key(i));
        if (IsDevice(r))
            continue;
        if (IsStation(r) || IsRoomEx(r) || (IsRoom(r) && m_tree.ChildCount(i) == 0))
            ++n;
    }
    return n;
}

bool CVDPNodeTree::HasCheckedNode() const
{
    for (VdpItem i : TreeItems(m_tree))
        if (m_tree.CheckState(i) == 2)
            return true;
    return false;
}

int CVDPNodeTree::NextNodeNumber(const QString& key, int kind, int childCount)
{
    std::map<QString, int>* counter = kind == 0 ? &m_counters[0] : kind == 2 ? &m_counters[1] : kind == 3 ? &m_counters[2] : nullptr;
    if (!counter)
        return 8001;
    auto it = counter->find(key);
    int next = 0;
    switch (kind) {
    case 0:
        next = it == counter->end() || it->second >= 8099 ? 8001 : it->second + 1;
        break;
    case 2:
        next = it == counter->end() ? 8002 + childCount : std::max(it->second + 1, 8002 + childCount);
        if (next > 8099)
            next = 8002;
        break;
    default:
        // A confirm station's first number is 200 whatever is bound there already.
        next = it == counter->end() ? 200 : std::max(it->second + 1, 200 + childCount);
        if (next > 299)
            next = 200;
        break;
    }
    (*counter)[key] = next;
    return next;
}

// ---- building from a plan ---------------------------------------------------

// One plan applied: the plan, and per parent the labels of its children and
// grandchildren in the order a label search meets them, so that a plan at the
// node limit does not search every parent's children for every new node.
struct CVDPNodeTree::PlanRun {
    const VDP_FAST_NODE_INFO& plan;
    VdpItem root;
    std::unordered_map<VdpItem, QHash<QString, VdpItem>> labels;
};

namespace {

// The first child or grandchild of parent labelled label, in the order of a
// child then its children (top-level items only below the top).
VdpItem FindLabel(IVDPTreeModel& tree, std::unordered_map<VdpItem, QHash<QString, VdpItem>>& index, VdpItem parent,
                  const QString& label)
{
    auto it = index.find(parent);
    if (it == index.end()) {
        QHash<QString, VdpItem>& h = index[parent];
        for (int i = 0; i < tree.ChildCount(parent); ++i) {
            VdpItem c = tree.Child(parent, i);
            if (!h.contains(tree.Label(c)))
                h.insert(tree.Label(c), c);
            if (!parent)
                continue;
            for (int j = 0; j < tree.ChildCount(c); ++j) {
                VdpItem g = tree.Child(c, j);
                if (!h.contains(tree.Label(g)))
                    h.insert(tree.Label(g), g);
            }
        }
        it = index.find(parent);
    }
    return it->second.value(label, nullptr);
}

struct NewNode {
    QString label, key, tag;
    VdpItem after;
    bool expand;
};

VdpItem AddNode(IVDPTreeModel& tree, std::unordered_map<VdpItem, QHash<QString, VdpItem>>& index, VdpItem parent,
                const NewNode& n)
{
    if (VdpItem found = FindLabel(tree, index, parent, n.label))
        return found;
    VdpItem item = tree.Insert(n.label, parent, n.after);
    tree.SetKey(item, n.key);
    tree.SetTag(item, n.tag);
    if (n.expand)
        tree.SetExpanded(item, true);
    index[parent].insert(n.label, item);
    VdpItem grand = parent ? tree.Parent(parent) : nullptr;
    auto g = index.find(grand);
    if (parent && g != index.end() && !g->second.contains(n.label))
        g->second.insert(n.label, item);
    return item;
}

// A direct child of parent labelled label, or null.
VdpItem DirectChild(IVDPTreeModel& tree, std::unordered_map<VdpItem, QHash<QString, VdpItem>>& index,
                    VdpItem parent, const QString& label)
{
    VdpItem found = FindLabel(tree, index, parent, label);
    return found && tree.Parent(found) == parent ? found : nullptr;
}

} // namespace

std::vector<VdpItem> CVDPNodeTree::AddAreas(PlanRun& run)
{
    std::vector<VdpItem> areas;
    const VDP_FAST_NODE_INFO& p = run.plan;
    if (!p.bAreaCheck)
        return areas;
    m_upperLevelsAdded = true;
    for (int i = 0; i < p.nAreaNum; ++i) {
        const QString number = AddToNumberText(p.strAreaStart, i);
        areas.push_back(AddNode(m_tree, run.labels, run.root,
                                {VdpNodeLabel(u"AreaAddNum", number), JoinLevelKey(number, 1), "0", VDP_INSERT_LAST, true}));
    }
    return areas;
}

std::vector<VdpItem> CVDPNodeTree::AddBuildings(PlanRun& run, const std::vector<VdpItem>& parents)
{
    std::vector<VdpItem> buildings;
    const VDP_FAST_NODE_INFO& p = run.plan;
    const std::vector<VdpItem> list = parents.empty() ? std::vector<VdpItem>{run.root} : parents;
    for (VdpItem parent : list) {
        const QString parentKey = m_tree.Key(parent);
        if (p.bZdoWall) {
            _VDP_NODE_DEVINFO r = ParseKey(parentKey);
            SetField(r.szBuilding, r.szArea[0] ? QStringLiteral("999") : QStringLiteral("99"));
            SetField(r.szUnit, QStringLiteral("99"));
            const QString key = JoinNodeKey3(0, 8099, 1) + QLatin1Char('+') + FormatNodePath(r, 12);
            AddNode(m_tree, run.labels, parent, {VdpNodeLabel(u"ZDO_WALL"), key, "3", VDP_INSERT_FIRST, false});
        }
        if (!p.bBuildingCheck)
            continue;
        m_upperLevelsAdded = true;
        for (int i = 0; i < p.nBuildingNum; ++i) {
            const QString number = AddToNumberText(p.strBuildingStart, i);
            buildings.push_back(AddNode(m_tree, run.labels, parent,
                                        {VdpNodeLabel(u"BuildingAddNum", number),
                                         JoinLevelKey(number, 2) + QLatin1Char('+') + parentKey, "0", VDP_INSERT_LAST,
                                         !p.bAreaCheck}));
        }
    }
    return buildings;
}

std::vector<VdpItem> CVDPNodeTree::AddUnits(PlanRun& run, const std::vector<VdpItem>& parents)
{
    std::vector<VdpItem> units;
    const VDP_FAST_NODE_INFO& p = run.plan;
    if (!p.bUnitCheck)
        return units;
    m_upperLevelsAdded = true;
    const std::vector<VdpItem> list = parents.empty() ? std::vector<VdpItem>{run.root} : parents;
    for (VdpItem parent : list) {
        const QString parentKey = m_tree.Key(parent);
        for (int i = 0; i < p.nUnitNum; ++i) {
            const QString number = AddToNumberText(p.strUnitStart, i);
            units.push_back(AddNode(m_tree, run.labels, parent,
                                    {VdpNodeLabel(u"UnitAddNum", number),
                                     JoinLevelKey(number, 3) + QLatin1Char('+') + parentKey, "0", VDP_INSERT_LAST,
                                     false}));
        }
    }
    return units;
}

std::vector<VdpItem> CVDPNodeTree::AddFloors(PlanRun& run, const std::vector<VdpItem>& parents)
{
    std::vector<VdpItem> floors;
    const VDP_FAST_NODE_INFO& p = run.plan;
    const std::vector<VdpItem> list = parents.empty() ? std::vector<VdpItem>{run.root} : parents;
    const QString fenceLabel = VdpNodeLabel(u"ZDO_WALL"), mainLabel = VdpNodeLabel(u"UnitDoorMain");
    for (VdpItem parent : list) {
        const QString parentKey = m_tree.Key(parent);
        if (p.bUnitDoorMain) {
            VdpItem fence = DirectChild(m_tree, run.labels, parent, fenceLabel);
            AddNode(m_tree, run.labels, parent,
                    {mainLabel, JoinNodeKey3(1, 8001, 3) + QLatin1Char('+') + parentKey, "3",
                     fence ? fence : VDP_INSERT_FIRST, false});
        }
        if (p.bUnitDoorForm) {
            VdpItem after = DirectChild(m_tree, run.labels, parent, mainLabel);
            if (!after)
                after = DirectChild(m_tree, run.labels, parent, fenceLabel);
            AddNode(m_tree, run.labels, parent,
                    {VdpNodeLabel(u"UnitDoorForm"), JoinNodeKey3(2, 8002, 3) + QLatin1Char('+') + parentKey, "3",
                     after ? after : VDP_INSERT_FIRST, false});
        }
        for (int i = 0; i < p.nFloorNum; ++i) {
            const QString number = AddToNumberText(p.strFloorStart, i);
            floors.push_back(AddNode(m_tree, run.labels, parent,
                                     {VdpNodeLabel(u"FloorAddNum", number),
                                      JoinLevelKey(number, 4) + QLatin1Char('+') + parentKey, "0", VDP_INSERT_LAST,
                                      false}));
        }
    }
    return floors;
}

std::vector<VdpItem> CVDPNodeTree::AddRooms(PlanRun& run, const std::vector<VdpItem>& parents)
{
    std::vector<VdpItem> rooms;
    const VDP_FAST_NODE_INFO& p = run.plan;
    if (p.nRoomNum <= 0)
        return rooms;
    const std::vector<VdpItem> list = parents.empty() ? std::vector<VdpItem>{run.root} : parents;
    for (VdpItem parent : list) {
        const QString parentKey = m_tree.Key(parent);
        for (int i = 0; i < p.nRoomNum; ++i) {
            const QString number = AddToNumberText(p.strRoomStart, i);
            rooms.push_back(AddNode(m_tree, run.labels, parent,
                                    {VdpNodeLabel(u"RoomAddNum", number),
                                     JoinLevelKey(number, 5) + QLatin1Char('+') + parentKey, "0", VDP_INSERT_LAST,
                                     false}));
        }
    }
    return rooms;
}

void CVDPNodeTree::AddRoomChildren(PlanRun& run, const std::vector<VdpItem>& parents)
{
    const VDP_FAST_NODE_INFO& p = run.plan;
    const std::vector<VdpItem> list = parents.empty() ? std::vector<VdpItem>{run.root} : parents;
    const QString confirmLabel = VdpNodeLabel(u"UnitConfirm");
    const int firstEx = p.strRoomExStart.toInt();
    for (VdpItem parent : list) {
        const QString parentKey = m_tree.Key(parent);
        if (p.bUnitConfirm) {
            _VDP_NODE_DEVINFO r = ParseKey(parentKey);
            SetField(r.szRoomEx, QStringLiteral("200"));
            const QString number = AppendTwoDigitIndex(Field(r.szFloor), Field(r.szRoom));
            const QString key = JoinNodeKey2Text(3, number, 5) + QLatin1Char('+') + FormatNodePath(r, 12);
            AddNode(m_tree, run.labels, parent, {confirmLabel, key, "3", VDP_INSERT_FIRST, false});
        }
        if (p.bUnitVilla) {
            VdpItem confirm = DirectChild(m_tree, run.labels, parent, confirmLabel);
            AddNode(m_tree, run.labels, parent,
                    {VdpNodeLabel(u"UnitVilla"), JoinNodeKey3(4, 8021, 5) + QLatin1Char('+') + parentKey, "3",
                     confirm ? confirm : VDP_INSERT_FIRST, false});
        }
        if (p.nRoomExNum <= 0 || m_roomHasDevice)
            continue;
        for (int i = 0; i < p.nRoomExNum; ++i) {
            const int index = firstEx + i;
            const QString label =
                index == 0 ? VdpNodeLabel(u"RoomExMain") : VdpNodeLabel(u"RoomExAddNum", QString::number(index));
            AddNode(m_tree, run.labels, parent,
                    {label, JoinLevelKey(QString::number(index), 6) + QLatin1Char('+') + parentKey, "3",
                     VDP_INSERT_LAST, false});
        }
    }
}

// Steps: 0 areas, 1 fence station and buildings, 2 units, 3 unit stations and
// floors, 4 rooms, 5 confirm and villa stations and room extensions. A step
// that makes nothing hands its own parents on.
void CVDPNodeTree::ContinueFrom(int step, PlanRun& run, const std::vector<VdpItem>& parents)
{
    std::vector<VdpItem> list = parents;
    auto next = [&](std::vector<VdpItem> made) {
        if (!made.empty())
            list = std::move(made);
    };
    if (step <= 0)
        next(AddAreas(run));
    if (step <= 1)
        next(AddBuildings(run, list));
    if (step <= 2)
        next(AddUnits(run, list));
    if (step <= 3)
        next(AddFloors(run, list));
    if (step <= 4)
        next(AddRooms(run, list));
    AddRoomChildren(run, list);
}

void CVDPNodeTree::InitTreeFromPlan(const VDP_FAST_NODE_INFO& plan, const QDateTime& now)
{
    if (m_tree.ChildCount(nullptr) == 0) {
        m_projectName = VdpNodeLabel(u"VDPProject") + now.toString(QStringLiteral("yyyyMMddhhmmss"));
        VdpItem root = m_tree.Insert(m_projectName, nullptr, VDP_INSERT_LAST);
        m_tree.SetKey(root, QStringLiteral("0"));
        m_tree.SetTag(root, QStringLiteral("0"));
        m_tree.SetExpanded(root, true);
    }
    PlanRun run{plan, Root(), {}};
    ContinueFrom(0, run, {});
    // A fast add ends the menu's part in it, whichever way it was started.
    m_menuPending = false;
}

void CVDPNodeTree::CollectTargetNodes()
{
    m_targetNodes.clear();
    for (int level = 1; level <= 5; ++level)
        m_targetNodes[level];
    auto file = [&](VdpItem item) {
        const int level = LeadingLevel(m_tree.Key(item));
        if (level >= 1 && level <= 5)
            m_targetNodes[level].push_back(item);
    };
    if (m_menuPending) {
        if (m_menuNode)
            file(m_menuNode);
        m_menuPending = false;
        return;
    }
    for (VdpItem item : TreeItems(m_tree))
        if (m_tree.CheckState(item) == 2)
            file(item);
}

bool CVDPNodeTree::AddNodesFromPlan(const VDP_FAST_NODE_INFO& plan, const QDateTime& now)
{
    int level = -1;
    if (m_menuPending)
        level = m_menuNode ? GetNodeLevel(m_menuNode) : 0;
    else
        level = GetNodeLevel(nullptr);
    if (level == 0) {
        InitTreeFromPlan(plan, now);
        return true;
    }
    CollectTargetNodes();
    PlanRun run{plan, Root(), {}};
    switch (level) {
    case 1:
        ContinueFrom(1, run, m_targetNodes[1]);
        break;
    case 2:
        if (plan.bUnitCheck)
            ContinueFrom(2, run, plan.bBuildingCheck ? m_targetNodes[2] : m_targetNodes[1]);
        else
            ContinueFrom(3, run, plan.bBuildingCheck ? m_targetNodes[2] : m_targetNodes[1]);
        break;
    case 3:
        ContinueFrom(3, run, plan.bUnitCheck ? m_targetNodes[3]
                             : plan.bBuildingCheck ? m_targetNodes[2]
                                                   : m_targetNodes[1]);
        break;
    case 4:
        ContinueFrom(4, run, m_targetNodes[4]);
        break;
    case 5:
        ContinueFrom(5, run, m_targetNodes[5]);
        break;
    default:
        break;
    }
    m_menuPending = false;
    return true;
}

// ---- editing and selection --------------------------------------------------

bool CVDPNodeTree::InBranch(VdpItem item, VdpItem branch) const
{
    for (VdpItem i = item; i; i = m_tree.Parent(i))
        if (i == branch)
            return true;
    return false;
}

void CVDPNodeTree::Reset()
{
    m_upperLevelsAdded = false;
    m_menuNode = nullptr;
    m_menuPending = false;
    m_roomHasDevice = false;
    for (auto& c : m_counters)
        c.clear();
    m_targetNodes.clear();
    m_lastBound.clear();
}

bool CVDPNodeTree::DeleteNodes(VdpItem item, bool fromMenu)
{
    bool reset = false;
    if (fromMenu) {
        if (!item)
            return false;
        reset = item == Root();
        // The menu's item must not outlive its tree item.
        if (m_menuNode && InBranch(m_menuNode, item))
            m_menuNode = nullptr;
        m_tree.Delete(item);
    } else {
        reset = GetNodeLevel(nullptr) == 0;
        std::vector<VdpItem> branches;
        for (VdpItem i : TreeItems(m_tree)) {
            if (m_tree.CheckState(i) != 2)
                continue;
            bool covered = false;
            for (VdpItem b : branches)
                covered = covered || InBranch(i, b);
            if (!covered)
                branches.push_back(i);
        }
        for (VdpItem b : branches) {
            if (m_menuNode && InBranch(m_menuNode, b))
                m_menuNode = nullptr;
        }
        for (VdpItem b : branches)
            m_tree.Delete(b);
    }
    VdpItem root = Root();
    if (!root || m_tree.ChildCount(root) == 0 || reset)
        Reset();
    return true;
}

void CVDPNodeTree::SetAllNodesCheck(bool checked)
{
    for (VdpItem i : TreeItems(m_tree))
        if (m_tree.CheckState(i) != 1)
            m_tree.SetChecked(i, checked);
}

void CVDPNodeTree::UpdateNodeRoom(VdpItem item, const QString& key)
{
    if (!item)
        return;
    qDebug() << "SetItemData: item:" << item << "\tdata:" << key;
    m_tree.SetKey(item, key);
}

bool CVDPNodeTree::TakesDevice(VdpItem item) const
{
    const _VDP_NODE_DEVINFO r = ParseKey(m_tree.Key(item));
    return !IsDevice(r) && (IsStation(r) || (IsRoom(r) && GetRoomChildState(item) != 2) || IsRoomEx(r));
}

void CVDPNodeTree::UncheckBelow(VdpItem item)
{
    for (int i = 0; i < m_tree.ChildCount(item); ++i) {
        VdpItem child = m_tree.Child(item, i);
        if (m_tree.CheckState(child) != 0)
            m_tree.SetChecked(child, false);
        UncheckBelow(child);
    }
}

std::vector<VdpItem> CVDPNodeTree::CheckedBranchTops() const
{
    // Ticking a node ticks its branch: the user's choice is the top of it.
    std::vector<VdpItem> tops;
    for (VdpItem i : TreeItems(m_tree)) {
        if (m_tree.CheckState(i) != 2 || IsDevice(ParseKey(m_tree.Key(i))))
            continue;
        const VdpItem parent = m_tree.Parent(i);
        if (!parent || m_tree.CheckState(parent) != 2)
            tops.push_back(i);
    }
    return tops;
}

int CVDPNodeTree::CountCheckedBranches() const { return static_cast<int>(CheckedBranchTops().size()); }

VdpItem CVDPNodeTree::CheckedBranchTop() const
{
    const std::vector<VdpItem> tops = CheckedBranchTops();
    return tops.size() == 1 ? tops.front() : nullptr;
}

VdpItem CVDPNodeTree::BranchBindNode(VdpItem top, bool station, bool other, int& kind, size_t* candidates) const
{
    kind = -1;
    size_t ignored = 0;
    size_t& count = candidates ? *candidates : ignored;
    count = 0;
    if (!top)
        return nullptr;
    auto fits = [&](VdpItem item) {
        if (!TakesDevice(item))
            return false;
        if (station && other)
            return false;
        return !station && !other ? true : IsStation(ParseKey(m_tree.Key(item))) == station;
    };
    auto take = [&](VdpItem item) {
        count = 1;
        const _VDP_NODE_DEVINFO r = ParseKey(m_tree.Key(item));
        if (IsStation(r))
            kind = r.nNodeKind;
        return item;
    };
    if (fits(top))
        return take(top);
    // Below the top only free nodes count: a node that holds its one device
    // is no choice (numbered stations take several).
    auto free = [&](VdpItem item) {
        const int k = ParseKey(m_tree.Key(item)).nNodeKind;
        if (k == VDP_NODE_UNIT_SUB_STATION || k == VDP_NODE_CONFIRM_STATION)
            return true;
        for (int i = 0; i < m_tree.ChildCount(item); ++i)
            if (IsDevice(ParseKey(m_tree.Key(m_tree.Child(item, i)))))
                return false;
        return true;
    };
    // Every free ticked node of the branch that takes the devices, at every
    // level: a node deeper down is as much a choice as one near the top.
    std::vector<VdpItem> found, level{top};
    while (!level.empty()) {
        std::vector<VdpItem> below;
        for (VdpItem node : level)
            for (int i = 0; i < m_tree.ChildCount(node); ++i) {
                VdpItem child = m_tree.Child(node, i);
                if (IsDevice(ParseKey(m_tree.Key(child))))
                    continue;
                // A node the user left unticked is not chosen for him.
                if (m_tree.CheckState(child) == 2 && fits(child) && free(child))
                    found.push_back(child);
                below.push_back(child);
            }
        level.swap(below);
    }
    // A room split into extensions is one choice: its main extension, while free.
    std::set<VdpItem> withMain;
    for (VdpItem item : found) {
        const _VDP_NODE_DEVINFO r = ParseKey(m_tree.Key(item));
        if (IsRoomEx(r) && Field(r.szRoomEx) == QLatin1String("0"))
            withMain.insert(m_tree.Parent(item));
    }
    std::vector<VdpItem> choices;
    for (VdpItem item : found) {
        const _VDP_NODE_DEVINFO r = ParseKey(m_tree.Key(item));
        if (IsRoomEx(r) && Field(r.szRoomEx) != QLatin1String("0") && withMain.count(m_tree.Parent(item)))
            continue;
        choices.push_back(item);
    }
    count = choices.size();
    return choices.size() == 1 ? take(choices.front()) : nullptr;
}

std::vector<VdpItem> CVDPNodeTree::GetCheckedBindNodes(int& kind) const
{
    kind = -1;
    std::vector<VdpItem> nodes;
    for (VdpItem i : CheckedBranchTops()) {
        if (!TakesDevice(i))
            continue;
        nodes.push_back(i);
        const _VDP_NODE_DEVINFO r = ParseKey(m_tree.Key(i));
        if (IsStation(r))
            kind = r.nNodeKind;
    }
    return nodes;
}

bool CVDPNodeTree::GetCheckedNodeRecords(bool, std::vector<_VDP_NODE_DEVINFO>& records) const
{
    const size_t before = records.size();
    for (VdpItem i : TreeItems(m_tree)) {
        if (m_tree.CheckState(i) != 2)
            continue;
        const _VDP_NODE_DEVINFO r = ParseKey(m_tree.Key(i));
        if (IsDevice(r))
            continue;
        const int state = IsRoom(r) ? GetRoomChildState(i) : -1;
        if ((IsStation(r) && r.szRoom[0]) || (IsRoom(r) && (state == 0 || state == 1)) || IsRoomEx(r))
            records.push_back(r);
    }
    return records.size() > before;
}

QStringList CVDPNodeTree::GetCheckedNodeDevices() const
{
    QStringList devices;
    for (VdpItem i : TreeItems(m_tree)) {
        if (LeadingLevel(m_tree.Key(i)) != VDP_LEVEL_DEVICE || !m_tree.Key(i).contains(QLatin1Char('_')))
            continue;
        // Its own box, a node above it or the root fully checked.
        bool checked = false;
        for (VdpItem a = i; a && !checked; a = m_tree.Parent(a))
            checked = m_tree.CheckState(a) == 2;
        if (checked)
            devices << m_tree.Label(i);
    }
    return devices;
}

bool CVDPNodeTree::GetNodeDevices(VdpItem item, QStringList& devices) const
{
    if (!item)
        return false;
    if (m_tree.ChildCount(item) == 0) {
        const QString key = m_tree.Key(item);
        if (key.contains(QLatin1Char('_')) && LeadingLevel(key) == VDP_LEVEL_DEVICE)
            devices << m_tree.Label(item);
        return true;
    }
    for (int c = 0; c < m_tree.ChildCount(item); ++c)
        GetNodeDevices(m_tree.Child(item, c), devices);
    return true;
}

bool CVDPNodeTree::RoomHasDevice(int level, VdpItem item)
{
    m_roomHasDevice = false;
    std::vector<VdpItem> targets;
    if (item) {
        targets.push_back(item);
    } else {
        for (VdpItem i : TreeItems(m_tree))
            if (m_tree.CheckState(i) != 0 && LeadingLevel(m_tree.Key(i)) == level)
                targets.push_back(i);
    }
    std::function<void(VdpItem)> find = [&](VdpItem node) {
        const int n = m_tree.ChildCount(node);
        if (n == 0 || m_roomHasDevice)
            return;
        const _VDP_NODE_DEVINFO r = ParseKey(m_tree.Key(node));
        if (r.nNodeKind == VDP_NODE_PLAIN && r.szRoom[0] && !IsDevice(r)) {
            for (int c = 0; c < n; ++c)
                if (IsDevice(ParseKey(m_tree.Key(m_tree.Child(node, c))))) {
                    m_roomHasDevice = true;
                    return;
                }
            return;
        }
        for (int c = 0; c < n && !m_roomHasDevice; ++c)
            find(m_tree.Child(node, c));
    };
    for (VdpItem t : targets) {
        if (m_roomHasDevice)
            break;
        find(t);
    }
    return m_roomHasDevice;
}

// ---- binding ----------------------------------------------------------------

void CVDPNodeTree::BindDevices(const QStringList& serials, VdpItem node)
{
    if (!node)
        return;
    const QString data = m_tree.Key(node);
    _VDP_NODE_DEVINFO r = ParseKey(data);
    m_lastBound.clear();
    for (const QString& serial : serials) {
        const int children = m_tree.ChildCount(node);
        int last = children - 1;
        VdpItem item = m_tree.Insert(serial, node, last >= 0 ? m_tree.Child(node, last) : VDP_INSERT_LAST);
        QString key = QStringLiteral("7_%1+%2").arg(serial, data);
        if (r.nNodeKind == VDP_NODE_UNIT_SUB_STATION) {
            const int n = NextNodeNumber(data, 2, children);
            if (n != 8002) {
                SetField(r.szRoom, QString::number(n));
                key = QStringLiteral("7_%1+%2").arg(serial, FormatNodePath(r, 12));
            }
        } else if (r.nNodeKind == VDP_NODE_CONFIRM_STATION) {
            const int n = NextNodeNumber(data, 3, children);
            if (n != 200) {
                SetField(r.szRoomEx, QString::number(n));
                key = QStringLiteral("7_%1+%2").arg(serial, FormatNodePath(r, 12));
            }
        }
        m_tree.SetTag(item, r.nNodeKind == VDP_NODE_PLAIN ? QStringLiteral("2") : QStringLiteral("1"));
        m_lastBound[serial] = r;
        m_tree.SetKey(item, key);
        // The node's tick goes, with the ticks it gave the nodes below it.
        m_tree.SetChecked(node, false);
        UncheckBelow(node);
        m_tree.SetExpanded(node, true);
    }
}

namespace {

// Label searches below nodes, as the tree control's child search does (a
// node's children first, each followed by its own children), each node's
// labels gathered once for a whole batch: the tree does not change while a
// batch is walked.
class CLabelIndex
{
public:
    explicit CLabelIndex(IVDPTreeModel& tree) : m_tree(tree) {}
    VdpItem FindBelow(VdpItem parent, const QString& label)
    {
        auto it = m_index.find(parent);
        if (it == m_index.end()) {
            QHash<QString, VdpItem> labels;
            auto add = [&labels](const QString& text, VdpItem item) {
                if (!labels.contains(text))
                    labels.insert(text, item);
            };
            for (int i = 0; i < m_tree.ChildCount(parent); ++i) {
                VdpItem c = m_tree.Child(parent, i);
                add(m_tree.Label(c), c);
                if (!parent)
                    continue;
                for (int j = 0; j < m_tree.ChildCount(c); ++j)
                    add(m_tree.Label(m_tree.Child(c, j)), m_tree.Child(c, j));
            }
            it = m_index.emplace(parent, std::move(labels)).first;
        }
        return it->second.value(label, nullptr);
    }

private:
    IVDPTreeModel& m_tree;
    std::unordered_map<VdpItem, QHash<QString, VdpItem>> m_index;
};

} // namespace

int CVDPNodeTree::BatchBindDevices(const std::vector<_VDP_NODE_DEVINFO>& rows, QStringList& bound, QString& error)
{
    std::vector<std::pair<size_t, VdpItem>> accepted;
    std::set<std::pair<VdpItem, QString>> taken; // (node, serial) of the accepted rows
    std::map<VdpItem, int> counted;
    CLabelIndex labels(m_tree);
    for (size_t row = 0; row < rows.size(); ++row) {
        const _VDP_NODE_DEVINFO& r = rows[row];
        const QString serial = Field(r.szDevice);
        VdpItem node = Root();
        QStringList walked;
        error.clear();
        auto walk = [&](const QString& label) {
            walked << label;
            error = walked.join(QLatin1Char(' '));
            node = node ? labels.FindBelow(node, label) : nullptr;
            return node != nullptr;
        };
        auto missing = [&]() {
            error = VdpMessage(u"TableNotNode", {serial, walked.join(QLatin1Char(' '))});
            return VDP_BATCH_BIND_NO_NODE;
        };
        auto full = [&](const QString& what) {
            error = VdpMessage(u"TableNodeMoerDev", {serial, what});
            return VDP_BATCH_BIND_NODE_FULL;
        };
        // A node takes at most limit devices, counting those it holds and
        // the rows of this batch before (a row repeating a device already
        // taken adds nothing); rooms count their monitors only.
        auto take = [&](int limit, bool room) {
            if (taken.count({node, serial}))
                return true;
            const int held = room ? 0 : m_tree.ChildCount(node);
            if (held + counted[node] + 1 > limit)
                return false;
            ++counted[node];
            taken.emplace(node, serial);
            return true;
        };
        const QString area = Field(r.szArea), building = Field(r.szBuilding), unit = Field(r.szUnit),
                      floor = Field(r.szFloor), room = Field(r.szRoom), roomEx = Field(r.szRoomEx);
        if (!area.isEmpty() && !walk(VdpNodeLabel(u"AreaAddNum", area)))
            return missing();
        if (r.nNodeKind == VDP_NODE_FENCE_STATION) {
            if (!walk(VdpNodeLabel(u"ZDO_WALL")))
                return missing();
            if (!take(1, false))
                return full(m_tree.Label(node));
            accepted.emplace_back(row, node);
            continue;
        }
        if (!building.isEmpty() && !walk(VdpNodeLabel(u"BuildingAddNum", building)))
            return missing();
        if (!unit.isEmpty() && !walk(VdpNodeLabel(u"UnitAddNum", unit)))
            return missing();
        if (r.nNodeKind == VDP_NODE_UNIT_MAIN_STATION) {
            if (!walk(VdpNodeLabel(u"UnitDoorMain")))
                return missing();
            if (!take(1, false))
                return full(m_tree.Label(node));
            accepted.emplace_back(row, node);
            continue;
        }
        if (r.nNodeKind == VDP_NODE_UNIT_SUB_STATION) {
            if (!walk(VdpNodeLabel(u"UnitDoorForm")))
                return missing();
            if (!take(kSubStationLimit, false))
                return full(m_tree.Label(node));
            accepted.emplace_back(row, node);
            continue;
        }
        if (!floor.isEmpty() && !walk(VdpNodeLabel(u"FloorAddNum", floor)))
            return missing();
        if (r.nNodeKind == VDP_NODE_PLAIN && !room.isEmpty()) {
            if (!walk(VdpNodeLabel(u"RoomAddNum", room)))
                return missing();
            if (roomEx.isEmpty()) {
                const int state = GetRoomChildState(node);
                if (state == 0) {
                    if (!take(1, true))
                        return full(walked.join(QLatin1Char(' ')));
                    accepted.emplace_back(row, node);
                    continue;
                }
                if (state == 1 || state == 2)
                    return full(walked.join(QLatin1Char(' ')));
            }
        } else if (r.nNodeKind == VDP_NODE_VILLA_STATION) {
            QString number, villaRoom;
            SplitRoomNumber(room, number, villaRoom);
            if (!walk(VdpNodeLabel(u"RoomAddNum", villaRoom)) || !walk(VdpNodeLabel(u"UnitVilla")))
                return missing();
            if (!take(1, false))
                return full(m_tree.Label(node));
            accepted.emplace_back(row, node);
            continue;
        } else if (r.nNodeKind == VDP_NODE_CONFIRM_STATION) {
            if (!walk(VdpNodeLabel(u"RoomAddNum", ShortRoomNumber(room, floor))) ||
                !walk(VdpNodeLabel(u"UnitConfirm")))
                return missing();
            if (!take(kConfirmStationLimit, false))
                return full(m_tree.Label(node));
            accepted.emplace_back(row, node);
            continue;
        }
        if (roomEx.isEmpty())
            continue; // leads to no binding
        const QString exLabel =
            roomEx.toInt() == 0 ? VdpNodeLabel(u"RoomExMain") : VdpNodeLabel(u"RoomExAddNum", roomEx);
        if (!walk(exLabel))
            return missing();
        if (!take(1, false))
            return full(m_tree.Label(node));
        accepted.emplace_back(row, node);
    }
    if (accepted.empty()) {
        error = VdpNodeLabel(u"TableNoDevBind");
        return VDP_BATCH_BIND_NOTHING;
    }
    error.clear();
    AddBatchBoundDevices(accepted, rows, bound);
    return VDP_BATCH_BIND_DONE;
}

void CVDPNodeTree::AddBatchBoundDevices(const std::vector<std::pair<size_t, VdpItem>>& accepted,
                                        const std::vector<_VDP_NODE_DEVINFO>& rows, QStringList& bound)
{
    QSet<QString> seen(bound.begin(), bound.end());
    for (const auto& a : accepted) {
        const _VDP_NODE_DEVINFO& r = rows[a.first];
        const QString serial = Field(r.szDevice);
        if (seen.contains(serial))
            continue;
        seen.insert(serial);
        VdpItem node = a.second;
        const int last = m_tree.ChildCount(node) - 1;
        VdpItem item = m_tree.Insert(serial, node, last >= 0 ? m_tree.Child(node, last) : VDP_INSERT_LAST);
        m_tree.SetTag(item, r.nNodeKind == VDP_NODE_PLAIN ? QStringLiteral("2") : QStringLiteral("1"));
        m_lastBound[serial] = r;
        m_tree.SetKey(item, FormatNodePath(r, 12));
        m_tree.SetChecked(node, false);
        m_tree.SetExpanded(node, true);
        bound << serial;
    }
}
