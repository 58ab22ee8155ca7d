/*
 * Shows devices in a tree of kind, bound state, model and serial number, and lets the user tick
 * one that is not bound yet. AddDevice builds the branches on the way down and reads the model
 * from the page's device list, so the page must hold a device before it is added here. The data
 * string of a node tells its level: three parts for a device, two for a group or model. m_known
 * holds the serials already taken and has to be cleared along with their nodes. Searching is left
 * to the page.
 */
#include "vdpproject/ui/VDPDevTreeEventImp.h"

#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DeviceTreeSkin.h"
#include "helper/ui/MessageBox.h"
#include "widgets/SFWindowStyles.h"

#include <QColor>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

#include <vector>

namespace {

QString Tr(const char16_t* key) { return QString::fromStdU16String(GetLangTextString(key)); }
std::u16string W(const QString& text) { return text.toStdU16String(); }
QTreeWidgetItem* Q(void* item) { return static_cast<QTreeWidgetItem*>(item); }

// Bound devices read green, dark enough to be read on the white panel.
const QColor kBoundText(0x1B, 0x7F, 0x3B);

// Takes a snapshot of the nodes at all depths, so the caller can change the tree with no live
// iterator in it; a pointer to a node deleted meanwhile is dead. A null tree gives an empty list,
// because dynamic_cast passes null through.
std::vector<QTreeWidgetItem*> AllItems(CSFTreeCtrl* tree)
{
    std::vector<QTreeWidgetItem*> items;
    if (auto* widget = dynamic_cast<QTreeWidget*>(tree))
        for (QTreeWidgetItemIterator it(widget); *it; ++it)
            items.push_back(*it);
    return items;
}

} // namespace

// The view gets a bare pointer to the panel, so the caller has to keep the returned shared_ptr for
// as long as the window is in use.
std::shared_ptr<CVDPDevTreeEventImp> CVDPDevTreeEventImp::CreateInstance(const std::weak_ptr<IVDPDevTreePage>& page,
                                                                         void* parentWindow)
{
    auto tree = std::make_shared<CVDPDevTreeEventImp>(page);
    tree->m_pView = CreateSFView(tree.get());
    tree->m_pView->SetBGClr(0xFFFFFF);
    tree->m_pView->SetFrameClr(0xFFFFFF, 1);
    tree->m_pView->Create(nullptr, u"VDPDEVTree", kStyleChildVisible, RECT{100, 0, 1000, 62}, parentWindow, 1730);
    return tree;
}

CVDPDevTreeEventImp::CVDPDevTreeEventImp(const std::weak_ptr<IVDPDevTreePage>& page) : m_page(page) {}

CVDPDevTreeEventImp::~CVDPDevTreeEventImp() { delete static_cast<QWidget*>(GetUIWnd()); }

int CVDPDevTreeEventImp::OnCreate()
{
    void* wnd = GetUIWnd();
    m_row = CreateSearchTreeRow(this, wnd, 1062, kStyleVisibleTabStop, 1063);
    m_pTree = CreateSFTreeCtrl(this);
    m_pTree->Create(kStyleVisibleRootLinesTree, RECT{0, 0, 100, 100}, wnd, 1064, 0, 1);
    UITreeCtrlStyle treeSkin;
    FillDeviceTreeSkin(treeSkin);
    m_pTree->SetSkin(&treeSkin);
    m_pTree->SetCheckedAuto(0);
    return 1;
}

// Until OnCreate has filled m_row there is nothing to lay out. The search row takes the top 40
// pixels and one pixel stays free at the right and bottom: at 300 by 400 the tree is 299 wide and
// 359 high.
void CVDPDevTreeEventImp::OnSize(unsigned int, int width, int height)
{
    if (!m_row.search)
        return;
    LayoutSearchTreeRow(m_row, width, 10, 2);
    m_pTree->MoveWindow(0, 40, width - 1, height - 41);
}

// The key picks the branch: "130_1_5" has three parts and goes under the bound group of its kind,
// "130_0_5" under the unbound one, and a key of one or two parts puts its model straight under the
// kind. A serial already in m_known is ignored, so a changed device has to be taken out first, as
// SwitchBindState does.
void CVDPDevTreeEventImp::AddDevice(const QString& kind, const QString& serial, const QString& key,
                                    const QString& tooltip)
{
    if (!m_pTree || m_known.count(serial))
        return;
    m_known[serial] = true;
    void* kindItem = m_pTree->FindChildItem(W(kind).c_str(), SFTREE_ROOT);
    if (!kindItem) {
        // Kinds stand in the fixed order of device categories.
        void* anchor = nullptr;
        // Follows the names GetDeviceCategory returns until one of them already stands at the
        // root, and the new kind goes after it. If the chain ends in an empty name first, the kind
        // goes last.
        for (std::u16string prev = GetDeviceCategory(W(kind)); !prev.empty() && !anchor;
             prev = GetDeviceCategory(prev))
            anchor = m_pTree->FindChildItem(prev.c_str(), SFTREE_ROOT);
        kindItem = m_pTree->InsertItem(W(kind).c_str(), SFTREE_ROOT, anchor ? anchor : SFTREE_LAST);
        m_pTree->SetItemData(kindItem, static_cast<unsigned long>(-1));
        m_pTree->SetExpang(kindItem, true);
    }
    const QStringList parts = key.split(QLatin1Char('_'));
    bool bound = false;
    void* parent = kindItem;
    if (parts.size() > 2) {
        bound = parts[1].toInt() == 1;
        const QString group = Tr(bound ? u"DevBindNode" : u"DevNoBindNode");
        parent = m_pTree->FindChildItem(W(group).c_str(), kindItem);
        if (!parent) {
            parent = m_pTree->InsertItem(W(group).c_str(), kindItem, SFTREE_LAST);
            // Two parts, such as "ZDO_1". SwitchBindState takes the kind back from the first part,
            // and GetCheckedDevices passes over this node because its data does not have three.
            m_pTree->SetItemDataEx(parent, kind + QLatin1Char('_') + QString::number(parts[1].toInt()));
        }
    }
    m_pTree->SetExpang(parent, true);

    auto page = m_page.lock();
    // The record supplies the model name, the level above the serial, so without one no device
    // node is made.
    DeviceInfoPtr device;
    if (page)
        for (const DeviceInfoPtr& d : page->GetDeviceList())
            if (FixedText(d->searchRecord.serialNumber) == serial.toUtf8().toStdString()) {
                device = d;
                break;
            }
    if (!device)
        return;
    const QString model = QString::fromUtf8(FixedText(device->searchRecord.detailTypeLong).c_str());
    void* modelItem = m_pTree->FindChildItem(W(model).c_str(), parent);
    if (!modelItem) {
        modelItem = m_pTree->InsertItem(W(model).c_str(), parent, SFTREE_LAST);
        // value(1) gives an empty string when the key has no second part, and toInt makes that 0;
        // parts[1] would be out of range there.
        m_pTree->SetItemDataEx(modelItem, kind + QLatin1Char('_') + QString::number(parts.value(1).toInt()));
        m_pTree->SetToolTipText(modelItem, W(model).c_str());
    }
    m_pTree->SetExpang(modelItem, true);
    void* item = m_pTree->InsertItem(W(serial).c_str(), modelItem, SFTREE_LAST);
    m_pTree->SetItemDataEx(item, key);
    m_pTree->SetToolTipText(item, W(tooltip).c_str());
    m_pTree->SortChild(modelItem);
    if (bound) {
        // The tree disables on a nonzero value: bound devices stay enabled
        // (readable, their tips shown) but take no tick.
        m_pTree->SetItemEnable(modelItem, 0);
        m_pTree->SetItemEnable(item, 0);
        Q(modelItem)->setForeground(0, kBoundText);
        Q(item)->setForeground(0, kBoundText);
        m_pTree->SetItemUserCheckable(item, 0);
    } else {
        m_pTree->SetItemUserCheckable(item, 1);
    }
    // Only devices take a tick.
    const bool rooted = parent != kindItem;
    // Without a group, parent is the kind node, so the serial node itself gives up the tick box it
    // was just given. With a group, the group loses its box and the device keeps its own.
    m_pTree->SetItemUserCheckable(rooted ? parent : item, 0);
    m_pTree->SetItemUserCheckable(modelItem, 0);
    m_pTree->SetItemUserCheckable(kindItem, 0);
}

// Gathers the matching nodes by model first and moves them afterwards, since a move deletes nodes
// and adds new ones. A device with key "130_0_5" comes back as "130_1_5" under the bound group,
// and the other way round. Serials that are not in the tree are passed over.
void CVDPDevTreeEventImp::SwitchBindState(const QStringList& serials)
{
    if (!m_pTree)
        return;
    std::map<void*, std::vector<void*>> byParent;
    std::vector<void*> parents;
    for (QTreeWidgetItem* item : AllItems(m_pTree)) {
        if (!serials.contains(item->text(0)) || !item->parent())
            continue;
        if (!byParent.count(item->parent()))
            parents.push_back(item->parent());
        byParent[item->parent()].push_back(item);
    }
    for (void* parent : parents) {
        const QStringList parentData = m_pTree->GetItemDataEx(parent).split(QLatin1Char('_'));
        if (parentData.size() != 2)
            continue;
        QTreeWidgetItem* model = Q(parent);
        QTreeWidgetItem* group = model->parent();
        for (void* child : byParent[parent]) {
            // Key, serial and tooltip are copied out now because the node is gone after
            // DeleteItem.
            const QString key = m_pTree->GetItemDataEx(child);
            const QString serial = Q(child)->text(0);
            const QString tooltip = Q(child)->toolTip(0).left(63);
            m_pTree->DeleteItem(child, nullptr);
            // AddDevice returns at once for a known serial, so without this the device would drop
            // out of the tree instead of moving.
            m_known.erase(serial);
            QStringList parts = key.split(QLatin1Char('_'));
            if (parts.size() == 3)
                parts[1] = parts[1].toInt() == 0 ? QStringLiteral("1") : QStringLiteral("0");
            // The last device takes its model with it, and the last model its group, so no empty
            // branch stays behind. The pointers are set to null because the nodes they named no
            // longer exist.
            if (model && model->childCount() == 0) {
                m_pTree->DeleteItem(model, nullptr);
                model = nullptr;
                if (group && group->childCount() == 0) {
                    m_pTree->DeleteItem(group, nullptr);
                    group = nullptr;
                }
            }
            AddDevice(parentData[0], serial, parts.join(QLatin1Char('_')), tooltip);
        }
    }
}

// Both flags are reset first and both can come back true. Type "130" in the key sets station,
// another type sets other; ticked nodes without a three-part key are not counted.
QStringList CVDPDevTreeEventImp::GetCheckedDevices(bool& station, bool& other) const
{
    station = other = false;
    QStringList checked;
    for (QTreeWidgetItem* item : AllItems(m_pTree)) {
        if (item->checkState(0) != Qt::Checked)
            continue;
        const QStringList parts = m_pTree->GetItemDataEx(item).split(QLatin1Char('_'));
        if (parts.size() != 3)
            continue;
        checked << item->text(0);
        (parts[0] == QLatin1String("130") ? station : other) = true;
    }
    return checked;
}

// Ticks are counted over the whole tree: with A ticked, ticking B finds two, and A is cleared. A
// lone tick is left as it is.
int CVDPDevTreeEventImp::OnItemClick(void* item, unsigned int)
{
    if (!item)
        return 0;
    std::vector<QTreeWidgetItem*> ticked;
    for (QTreeWidgetItem* i : AllItems(m_pTree))
        if (i->checkState(0) == Qt::Checked)
            ticked.push_back(i);
    // One tick at a time: the device clicked last.
    if (ticked.size() >= 2)
        for (QTreeWidgetItem* i : ticked)
            if (i != item)
                m_pTree->SetCheck(i, 0);
    return 0;
}

// Nodes and m_known go together; serials left in the map would make AddDevice refuse those devices
// when they are added again.
void CVDPDevTreeEventImp::ClearDevices()
{
    if (m_pTree)
        m_pTree->DeleteAllItems();
    m_known.clear();
}

void CVDPDevTreeEventImp::ClearSearchText()
{
    if (m_row.search)
        m_row.search->SetWindowTextW(u"");
}

void CVDPDevTreeEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t*)
{
    if (id == 1062)
        OnSearch();
}

// Reached from the search button and from Enter in the box. During a search or a configuration run
// the text is thrown away after the message, so it has to be typed again.
void CVDPDevTreeEventImp::OnSearch()
{
    auto page = m_page.lock();
    if (!page || !m_row.search)
        return;
    if (page->IsConfiguring() || page->IsSearching()) {
        ShowMessageBox(GetLangText(u"Setting,please wait..."), GetLangTextString(u"Attention").c_str(), GetUIWnd(),
                       0, 0);
        ClearSearchText();
        return;
    }
    char16_t text[64] = {};
    m_row.search->GetWindowTextW(text, 64);
    // The page receives the text as bytes in code page 936, not as UTF-8.
    page->FilterDevices(WStringToMultiByte(text, 936), 11);
}
