#include "sysconfig/ui/SysTreeEventImp.h"

#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DeviceTreeSkin.h"
#include "sysconfig/ConfigUILogic.h"
#include "sysconfig/ui/SysConfigEventImp.h"
#include "sysconfig/ui/SysTabEventImp.h"
#include "widgets/SFWidgetFacade.h"
#include "widgets/SFWindowStyles.h"

#include <QString>
#include <QWidget>

namespace {
void* const kLast = reinterpret_cast<void*>(static_cast<uintptr_t>(0xFFFF0002u));

} // namespace

std::shared_ptr<CSysTreeEventImp> CSysTreeEventImp::Create(const std::weak_ptr<CSysConfigEventImp>& page, void* parent)
{
    auto tree = std::make_shared<CSysTreeEventImp>(page);
    tree->InitView(parent);
    return tree;
}

CSysTreeEventImp::CSysTreeEventImp(const std::weak_ptr<CSysConfigEventImp>& page) : m_pPage(page) {}

CSysTreeEventImp::~CSysTreeEventImp()
{
    // The view calls back into its sink while it goes; it must not outlive it.
    delete static_cast<QWidget*>(GetUIWnd());
}

void CSysTreeEventImp::InitView(void* parent)
{
    m_pView = CreateSFView(this);
    m_pView->SetBGClr(0xFBFAF9);
    m_pView->SetFrameClr(0xFBFAF9, 1);
    m_pView->Create(nullptr, u"SysTree", kStyleChildVisible, RECT{100, 0, 1000, 62}, parent, 112);
}

int CSysTreeEventImp::OnCreate()
{
    void* wnd = GetUIWnd();
    m_pSearch = CreateSFEditCtrl(this, 1);
    m_pSearch->SetSkin(u"bg_edit.png");
    m_pSearch->CreateEx(kStyleVisibleBorderTabStop, RECT{0, 0, 200, 34}, wnd, ID_SEARCH, u"icon_search.png", false, 0);
    m_pSearch->SetWindowTextW(u"");
    m_pSearch->SetBgTip(GetLangText(u"SearchHolder"));

    m_pTree = CreateSFTreeCtrl(this);
    m_pTree->Create(kStyleVisibleRootLinesTree, RECT{0, 0, 100, 100}, wnd, ID_TREE, 0, 1);
    UITreeCtrlStyle skin;
    FillDeviceTreeSkin(skin);
    m_pTree->SetSkin(&skin);
    return 1;
}

void CSysTreeEventImp::OnSize(unsigned int, int width, int height)
{
    if (!m_pSearch)
        return;
    // (2, 5, width - 5, 39) and (0, 40, width - 2, height - 1) by size: the
    // rectangle form would count right and bottom as last pixels.
    m_pSearch->MoveWindow(2, 5, width - 7, 34);
    m_pTree->MoveWindow(0, 40, width - 2, height - 41);
}

int CSysTreeEventImp::AddDeviceItem(const std::u16string& group, const QString& text, unsigned long data)
{
    if (!m_pTree)
        return 0;
    void* groupItem = m_pTree->FindChildItem(group.c_str(), SFTREE_ROOT);
    if (!groupItem) {
        // Groups stand in the fixed order: after the nearest earlier group that exists.
        void* anchor = nullptr;
        for (std::u16string prev = GetPrevDeviceGroup(group); !prev.empty() && !anchor; prev = GetPrevDeviceGroup(prev))
            anchor = m_pTree->FindChildItem(prev.c_str(), SFTREE_ROOT);
        groupItem = m_pTree->InsertItem(group.c_str(), SFTREE_ROOT, anchor);
        m_pTree->SetItemData(groupItem, 0xFFFFFFFFul);
        m_pTree->SetItemIcon(groupItem, u"devtree_ROOT.png");
    }
    void* item = m_pTree->InsertItem(text, groupItem, kLast);
    if (!item)
        return 0;
    m_pTree->SetItemData(item, data);
    const int id = m_nNextId++;
    m_items.push_back(item);
    m_ids[item] = id;
    return id;
}

int CSysTreeEventImp::CountCheckedDevices() const
{
    if (!m_pTree)
        return 0;
    int count = 0;
    for (void* group = m_pTree->GetChildItem(SFTREE_ROOT); group; group = m_pTree->GetNextSiblingItem(group))
        for (void* item = m_pTree->GetChildItem(group); item; item = m_pTree->GetNextSiblingItem(item))
            count += m_pTree->GetCheck(item) ? 1 : 0;
    return count;
}

int CSysTreeEventImp::DeleteAllItems()
{
    m_items.clear();
    m_items.shrink_to_fit();
    m_ids.clear();
    m_nFirstId = m_nNextId;
    return m_pTree ? m_pTree->DeleteAllItems() : 0;
}

void CSysTreeEventImp::ClearSearchText()
{
    if (m_pSearch)
        m_pSearch->SetWindowTextW(u"");
}

void CSysTreeEventImp::SetRecorderGroupsEnabled(bool enabled)
{
    if (!m_pTree)
        return;
    for (void* group = m_pTree->GetChildItem(SFTREE_ROOT); group; group = m_pTree->GetNextSiblingItem(group)) {
        const std::u16string name = ItemText(group);
        if (name != u"DVR" && name != u"NVR")
            continue;
        // The tree's value disables when nonzero: it is the negation of the wanted state.
        // Enabled again, they read as the other devices, not in the tree's red.
        auto apply = [&](void* item) {
            m_pTree->SetItemEnable(item, enabled ? 0 : 1);
            if (enabled)
                m_pTree->SetItemHilight(item, 0);
        };
        apply(group);
        for (void* item = m_pTree->GetChildItem(group); item; item = m_pTree->GetNextSiblingItem(item))
            apply(item);
    }
}

void* CSysTreeEventImp::ItemOf(int itemId) const
{
    const long long at = static_cast<long long>(itemId) - m_nFirstId;
    return at >= 0 && at < static_cast<long long>(m_items.size()) ? m_items[static_cast<size_t>(at)] : nullptr;
}

int CSysTreeEventImp::IdOf(void* item) const
{
    const int* id = m_ids.Find(item);
    return id ? *id : 0;
}

std::u16string CSysTreeEventImp::ItemText(void* item) const
{
    char16_t buffer[513] = {};
    if (!m_pTree || m_pTree->GetTreeItemText(item, buffer, 512) < 0)
        return std::u16string();
    return buffer;
}

void CSysTreeEventImp::SetResultIcon(int itemId, int result)
{
    if (void* item = ItemOf(itemId))
        m_pTree->SetItemIconBack(item, result == 1 ? u"/ok.png" : u"/error.png");
}

void CSysTreeEventImp::ClearResultIcon(int itemId)
{
    if (void* item = ItemOf(itemId))
        m_pTree->SetItemIconBack(item, u"");
}

void CSysTreeEventImp::UpdateCount()
{
    if (auto page = m_pPage.lock())
        if (auto tab = page->GetSysTab())
            tab->UpdateSelectedCount(CountCheckedDevices());
}

int CSysTreeEventImp::OnItemClick(void*, unsigned int)
{
    UpdateCount();
    return 0;
}

void CSysTreeEventImp::OnItemCheckStateChanged(void*, int) { UpdateCount(); }

void CSysTreeEventImp::OnItemDbClick(void* item, POINT&)
{
    if (!m_pTree || m_pTree->GetItemData(item) == 0xFFFFFFFFul)
        return;
    if (auto page = m_pPage.lock())
        page->ShowDeviceResult(IdOf(item), ItemText(item));
}

void CSysTreeEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t*)
{
    if (id == ID_SEARCH)
        OnSearch();
}

void CSysTreeEventImp::OnSearch()
{
    auto page = m_pPage.lock();
    if (!page || !m_pSearch)
        return;
    auto logic = page->GetConfigUILogic();
    if (logic && logic->GetConfigStatus() != 0) {
        page->Message(u"Setting,please wait...", 0);
        return;
    }
    if (page->IsFilterBlocked()) {
        m_pSearch->SetWindowTextW(u"");
        return;
    }
    char16_t text[64] = {};
    m_pSearch->GetWindowTextW(text, 64);
    page->SetSearchText(QString::fromStdU16String(std::u16string(text).substr(0, 63)).toStdString());
}
