#include "devconfig/ui/DevConfigTreesView.h"
#include "devconfig/ui/DevConfigControls.h"
#include "devconfig/ui/DevConfigIds.h"

#include "base/SFFixedText.h"
#include "devconfig/DevConfigWindowLogic.h"
#include "devicestore/DeviceListFollow.h"
#include "devicestore/DeviceListUILogic.h"
#include "helper/LangText.h"
#include "helper/ui/DeviceCellText.h"
#include "helper/ui/DeviceTreeSkin.h"
#include "threadtaskbase/SFTaskEnd.h"
#include "widgets/SFButton.h"
#include "widgets/SFEditCtrl.h"
#include "widgets/SFWindowStyles.h"

#include <QString>
#include <QWidget>

namespace {

const int kTreeWidth = kDevConfigTreeWidth;

// A tree's search edit on the white edit skin; the device tree's with its
// search icon, whose click searches as Enter does. (Made empty: a text set
// here would make the edit report a search when it first loses the focus.)
CSFEditCtrl* AddSearchEdit(CDevConfigControls& ui, int id, bool withIcon)
{
    CSFEditCtrl* edit = CreateSFEditCtrl(ui.EditSink(), 1);
    edit->SetSkin(u"bg_edit.png");
    if (withIcon)
        edit->CreateEx(kStyleVisibleTabStop, RectXYWH(0, 0, 200, 34), ui.Window(), id, u"icon_search.png", false, 0);
    else
        edit->Create(kStyleVisibleTabStop, RectXYWH(0, 0, 150, 20), ui.Window(), id, false, 0);
    ui.edits[id] = edit;
    return edit;
}

} // namespace

void CDevConfigTreesView::AddDeviceTree()
{
    void* wnd = m_ui.Window();
    // Each tree: its title strip under its search, and the tree. The trees
    // come before the edits, which take the focus after them.
    m_ui.AddPicture(u"tittle.png", DC_PIC_DEV_TITLE);
    m_ui.AddPicture(u"tittle.png", DC_PIC_MULTI_TITLE);
    UITreeCtrlStyle devSkin;
    FillDeviceTreeSkin(devSkin);
    devSkin.treeOnIcon = u"tree_arrow_open.png";
    devSkin.treeOffIcon = u"tree_arrow_packup.png";
    m_devTree = CreateSFTreeCtrl(this);
    m_devTree->SetSkin(&devSkin);
    m_devTree->Create(WS_VISIBLE, RectXYWH(0, 0, kTreeWidth, 500), wnd, 1061, 0, 0);
}

void CDevConfigTreesView::AddMultiTree()
{
    void* wnd = m_ui.Window();
    UITreeCtrlStyle multiSkin;
    FillDeviceTreeSkin(multiSkin);
    m_multiTree = CreateSFTreeCtrl(this);
    m_multiTree->SetSkin(&multiSkin);
    m_multiTree->Create(WS_VISIBLE, RectXYWH(0, 0, kTreeWidth, 500), wnd, 1064, 0, 1);
    m_multiTree->ShowWindow(0);
    AddSearchEdit(m_ui, DC_DEV_SEARCH, true)->SetBgTip(GetLangText(u"SearchHolder"));
    AddSearchEdit(m_ui, DC_MULTI_SEARCH, false)->ShowWindow(0);
    m_ui.AddButton(u"", DC_MULTI_SEARCH_BUTTON)->ShowWindow(0);
    ImageButtonStyle skin = ButtonSkin(u"icon_search.png");
    m_ui.buttons[DC_MULTI_SEARCH_BUTTON]->SetSkin(&skin);
}

// Both trees lie in the same place (cx the trees' width, cy the page's height),
// one of them shown.
void CDevConfigTreesView::Layout(int height)
{
    if (!IsBuilt())
        return;
    const int cx = kTreeWidth;
    const int cy = height;
    for (int title : {DC_PIC_DEV_TITLE, DC_PIC_MULTI_TITLE})
        m_ui.pictures[title]->MoveWindow(1, 2, cx - 3, 32);
    m_ui.edits[DC_DEV_SEARCH]->MoveWindow(2, 5, cx - 7, 34);
    m_devTree->MoveWindow(0, 40, cx - 2, cy - 41);
    m_ui.edits[DC_MULTI_SEARCH]->MoveWindow(2, 10, cx - 24, 20);
    m_ui.buttons[DC_MULTI_SEARCH_BUTTON]->MoveWindow(cx - 22, 10, 20, 20);
    m_multiTree->MoveWindow(0, 40, cx - 1, cy - 41);
}

void CDevConfigTreesView::Show(bool applyTo, bool fullScreen)
{
    if (!IsBuilt())
        return;
    m_devTree->ShowWindow(!applyTo && !fullScreen);
    m_ui.pictures[DC_PIC_DEV_TITLE]->ShowWindow(!applyTo && !fullScreen);
    m_ui.edits[DC_DEV_SEARCH]->ShowWindow(!applyTo && !fullScreen);
    m_multiTree->ShowWindow(applyTo);
    m_ui.pictures[DC_PIC_MULTI_TITLE]->ShowWindow(applyTo);
    m_ui.edits[DC_MULTI_SEARCH]->ShowWindow(applyTo);
    m_ui.buttons[DC_MULTI_SEARCH_BUTTON]->ShowWindow(applyTo);
}

void CDevConfigTreesView::AddTreeItem(CSFTreeCtrl* tree, void* group, int g, const TreeDeviceItem& device, bool multi)
{
    TreeShown& shown = multi ? m_multiShown : m_devShown;
    void* item = nullptr;
    // The device's own address text, which its rows on the other pages show too.
    if (const QString* ip = device.device ? DeviceIpText(*device.device, device.address) : nullptr) {
        item = tree->InsertItem(*ip, group, SFTREE_LAST);
    } else {
        const std::u16string address = QString::fromStdString(device.address).toStdU16String();
        item = tree->InsertItem(address.c_str(), group, SFTREE_LAST);
    }
    tree->SetItemData(item, static_cast<unsigned long>(device.data));
    (multi ? m_multiItems : m_devItems)[item] = {g, static_cast<int>(shown.items[g].size())};
    shown.items[g].push_back(item);
    if (multi) {
        tree->SetCheck(item, device.checked);
        tree->SetItemUserCheckable(item, device.enabled);
        ShowResult(tree, item, device);
    }
}

void CDevConfigTreesView::ShowResult(CSFTreeCtrl* tree, void* item, const TreeDeviceItem& device)
{
    if (device.resultState > TREE_RESULT_NONE) {
        // Each device's outcome as its icon; the tooltip names it.
        tree->SetItemIconBack(item, device.resultState == TREE_RESULT_SUCCESS ? u"/ok.png" : u"/error.png");
        tree->SetToolTipText(item, GetLangText(device.resultState == TREE_RESULT_SUCCESS ? u"Success" : u"Failed"));
    }
}

void CDevConfigTreesView::FillTree(CSFTreeCtrl* tree, const std::vector<TreeGroup>& groups, bool multi)
{
    auto& items = multi ? m_multiItems : m_devItems;
    TreeShown& shown = multi ? m_multiShown : m_devShown;
    items.clear();
    shown = TreeShown();
    shown.built = true;
    shown.revision = m_logic.TreeRevision(multi);
    tree->DeleteAllItems();
    // Each group goes after the one before it: the control puts a top-level
    // item inserted "last" first, which would show the groups reversed.
    void* previous = SFTREE_LAST;
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::u16string label = QString::fromStdString(groups[g].label).toStdU16String();
        void* group = tree->InsertItem(label.c_str(), SFTREE_ROOT, previous);
        previous = group;
        tree->SetItemData(group, 0xFFFFFFFFul);
        if (!multi)
            tree->SetItemIcon(group, u"devtree_ROOT.png");
        items[group] = {static_cast<int>(g), -1};
        shown.labels.push_back(groups[g].label);
        shown.groups.push_back(group);
        shown.items.emplace_back();
        for (const TreeDeviceItem& device : groups[g].devices)
            AddTreeItem(tree, group, static_cast<int>(g), device, multi);
        tree->ExpandTreeItem(group, 2);
    }
}

void CDevConfigTreesView::SyncTree(CSFTreeCtrl* tree, const std::vector<TreeGroup>& groups, bool multi)
{
    // Each item's selection is applied with the others once the tree is synced.
    struct Batch
    {
        CSFTreeCtrl* tree;
        explicit Batch(CSFTreeCtrl* t) : tree(t) { tree->BeginBatch(); }
        ~Batch() { tree->EndBatch(); }
    } batch(tree);
    const TreeShown& shown = multi ? m_multiShown : m_devShown;
    bool sameGroups = shown.built && shown.revision == m_logic.TreeRevision(multi) && shown.labels.size() == groups.size();
    for (size_t g = 0; sameGroups && g < groups.size(); ++g)
        sameGroups = shown.labels[g] == groups[g].label && shown.items[g].size() <= groups[g].devices.size();
    const std::vector<std::pair<int, int>> changed =
        multi ? m_logic.TakeChangedMultiItems() : std::vector<std::pair<int, int>>();
    if (!sameGroups) {
        FillTree(tree, groups, multi);
        return;
    }
    // An item whose outcome changed is redrawn alone; one not shown yet comes with it.
    for (const auto& at : changed) {
        if (at.first < static_cast<int>(groups.size()) && at.second < static_cast<int>(shown.items[at.first].size()))
            ShowResult(tree, shown.items[at.first][at.second], groups[at.first].devices[at.second]);
    }
    for (size_t g = 0; g < groups.size(); ++g)
        for (size_t d = shown.items[g].size(); d < groups[g].devices.size(); ++d)
            AddTreeItem(tree, shown.groups[g], static_cast<int>(g), groups[g].devices[d], multi);
}

void CDevConfigTreesView::Refresh()
{
    if (!IsBuilt() || m_treesHeld)
        return;
    m_treesHeld = true;
    std::weak_ptr<CDevConfigTreesView> self = weak_from_this();
    TrivaneBase::RunAtTaskEnd([self]() {
        if (auto trees = self.lock())
            trees->FlushTrees();
    });
}

void CDevConfigTreesView::FlushTrees()
{
    m_treesHeld = false;
    if (!IsBuilt())
        return;
    m_ui.refreshing = true;
    SyncTree(m_devTree, m_logic.DevTree(), false);
    SyncTree(m_multiTree, m_logic.MultiTree(), true);
    m_ui.refreshing = false;
}

void* CDevConfigTreesView::TreeItem(bool multi, int group, int device) const
{
    const TreeShown& shown = multi ? m_multiShown : m_devShown;
    if (group < 0 || group >= static_cast<int>(shown.groups.size()))
        return nullptr;
    if (device < 0)
        return shown.groups[group];
    return device < static_cast<int>(shown.items[group].size()) ? shown.items[group][device] : nullptr;
}

void CDevConfigTreesView::Hold(bool held)
{
    m_held = held;
    if (auto* tree = dynamic_cast<QWidget*>(m_devTree))
        tree->setEnabled(!held);
}

void CDevConfigTreesView::OnItemDbClick(void* item, POINT&)
{
    if (m_held)
        return;
    if (const auto* multi = m_multiItems.Find(item)) {
        if (multi->second >= 0)
            m_logic.ShowDeviceResultDetails(multi->first, multi->second);
        return;
    }
    if (!m_devItems.Find(item))
        return;
    // A group item keeps the selection: the device selected before is loaded
    // again, or the page says none is selected.
    SelectDeviceItem(item);
    m_logic.SelectDevice();
}

int CDevConfigTreesView::OnItemClick(void* item, unsigned int)
{
    if (m_held || m_multiItems.Find(item))
        return 0;
    SelectDeviceItem(item);
    return 1;
}

void CDevConfigTreesView::SelectDeviceItem(void* item)
{
    const auto* found = m_devItems.Find(item);
    if (found == nullptr || found->second < 0)
        return;
    const auto& groups = m_logic.DevTree();
    m_logic.SetSelectedDevice(groups[found->first].devices[found->second].data);
}

void CDevConfigTreesView::OnItemCheckStateChanged(void* item, int checked)
{
    if (m_ui.refreshing)
        return;
    const auto* found = m_multiItems.Find(item);
    if (found == nullptr)
        return;
    m_logic.SetChecked(found->first, found->second, checked != 0);
}

void CDevConfigTreesView::SearchTree(bool multi)
{
    char16_t buffer[64] = {};
    m_ui.edits[multi ? DC_MULTI_SEARCH : DC_DEV_SEARCH]->GetWindowTextW(buffer, 64);
    if (multi)
        m_logic.SearchMultiTree(buffer);
    else if (!m_logic.SearchDevTree(buffer))
        m_ui.edits[DC_DEV_SEARCH]->SetWindowTextW(u""); // a device search runs
}

// ---------------------------------------------------------------------------
// Device list

void CDevConfigTreesView::UpdateDevicesInTrees(const DeviceInfoPtr& device, bool, int position)
{
    m_logic.AddDeviceToDevTree(device, position);
}

void CDevConfigTreesView::MirrorDeviceList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown)
{
    FollowDeviceList(m_mirror, list, weak_from_this(), &CDevConfigTreesView::ApplyDeviceNotice,
                     &CDevConfigTreesView::RebuildTrees, shown, FollowedList::Devices,
                     &CDevConfigTreesView::OnDeviceListEvent);
}

void CDevConfigTreesView::SetShown(bool shown)
{
    if (m_mirror)
        m_mirror->SetShown(shown);
}

// Highest address first, each device with its place in the list.
void CDevConfigTreesView::RebuildTrees(const DeviceListNotice& notice)
{
    m_logic.ClearMultiTree();
    ForEachInitializedByAddress(notice, [this](const DeviceInfoPtr& device, int position) {
        const SearchDeviceRecord& record = device->searchRecord;
        if (MatchSearchFilter(FixedText(record.ip), record.ipVersion, FixedText(record.deviceType)))
            m_logic.AddDeviceToMultiTree(device, position);
    });
}

void CDevConfigTreesView::OnDeviceListEvent(DeviceListEvent event)
{
    if (event == DeviceListEvent::SearchRequested || event == DeviceListEvent::Remerged)
        m_logic.LogoutDevice();
}

// As the list's per-device calls were: a new search empties both trees, an
// initialised device (found so, or initialised later) joins them under its
// list index; hand-added platforms stay out.
void CDevConfigTreesView::ApplyDeviceNotice(const DeviceListNotice& n)
{
    m_logic.BeginDeviceBatch();
    if (n.reset) {
        m_listIndex.clear();
        m_logic.ClearDeviceTrees();
    }
    for (const DeviceInfoPtr& device : n.removed)
        m_listIndex.Erase(device.get());
    auto join = [this](const DeviceInfoPtr& device, int index) {
        if (!IsDeviceInitialized(device->searchRecord) || CDeviceListUILogic::IsPlatformPlaceholder(*device))
            return;
        m_logic.AddDeviceToDevTree(device, index);
        m_logic.AddDeviceToMultiTree(device, index);
    };
    for (const DeviceInfoPtr& device : n.changed) {
        if (const int* known = m_listIndex.Find(device.get()))
            join(device, *known);
    }
    for (size_t i = 0; i < n.added.size(); ++i) {
        const int index = static_cast<int>(n.AddedIndex(i));
        m_listIndex[n.added[i].get()] = index;
        join(n.added[i], index);
    }
    m_logic.EndDeviceBatch();
}

void CDevConfigTreesView::AddDevicesToTrees(const SearchDeviceRecord& record, bool, int position)
{
    m_logic.AddDeviceToMultiTree(record, position);
}

bool CDevConfigTreesView::MatchSearchFilter(const std::string& ip, int ipVersion, const std::string& type)
{
    return m_logic.MatchSearchFilter(type, ipVersion, ip);
}
