/*
 * Shows devices as rows under one root row for each kind and tells which device is selected.
 * AddDevice maps a row's handle to its device in m_devices, OnItemClick keeps the clicked handle
 * in m_selected, and GetSelectedDevice joins the two. OnSearch hands the typed text to the page,
 * which refills the tree through ClearDevices and AddDevice. The page is held weakly, so the tree
 * does not keep it alive.
 */
#include "template/ui/TemplateTreeEventImp.h"

#include "base/SFStreamConvert.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"
#include "template/ui/TemplateTreeSkin.h"
#include "widgets/SFWindowStyles.h"

using SF_SOFT_BASE::CSFStreamConvert;

namespace {
const unsigned int kSearchField = 1062;
} // namespace

CTemplateTreeEventImp::CTemplateTreeEventImp(std::weak_ptr<ITemplateExportPage> page, void* parentWindow)
    : m_page(std::move(page)), m_pParent(parentWindow)
{
}

// The QPointer is null if the widget has already gone with its parent, so it is not deleted twice.
CTemplateTreeEventImp::~CTemplateTreeEventImp()
{
    m_devices.clear();
    m_pView = nullptr;
    delete m_viewWidget.data();
}

std::shared_ptr<CTemplateTreeEventImp> CTemplateTreeEventImp::CreateInstance(std::weak_ptr<ITemplateExportPage> page,
                                                                             void* parentWindow)
{
    auto tree = std::make_shared<CTemplateTreeEventImp>(std::move(page), parentWindow);
    tree->CreateView();
    return tree;
}

int CTemplateTreeEventImp::CreateView()
{
    m_pView = CreateSFView(this);
    if (!m_pView) return 0;
    m_viewWidget = dynamic_cast<QWidget*>(m_pView);
    m_pView->SetBGClr(0xFFFFFF);
    m_pView->SetFrameClr(0xFFFFFF, 1);
    m_pView->Create(nullptr, u"TemplateTree", kStyleChildVisible, RECT{100, 0, 1000, 62}, m_pParent, 112);
    return 0;
}

int CTemplateTreeEventImp::OnCreate()
{
    void* wnd = GetUIWnd();
    m_pTitle = CreateSFPictureCtrl(nullptr);
    m_pTitle->SetImage(u"tittle.png", false);
    m_pTitle->Create(u"", kStyleHidden, RECT{0, 0, 1, 34}, wnd, unsigned(-1));
    m_pSearch = CreateSFEditCtrl(this, 1);
    m_pSearch->SetSkin(u"bg_edit.png");
    m_pSearch->Create(WS_VISIBLE, RECT{0, 0, 150, 24}, wnd, kSearchField, false, 0);
    m_pSearch->SetWindowTextW(u"");
    ImageButtonStyle search = ButtonSkin(u"icon_search.png");
    m_pSearchButton = CreateSFButton(nullptr);
    m_pSearchButton->SetSkin(&search);
    m_pSearchButton->Create(u"", WS_VISIBLE, RECT{0, 0, 80, 28}, wnd, 1063);
    m_pTree = CreateSFTreeCtrl(this);
    m_pTree->Create(WS_VISIBLE, RECT{0, 0, 100, 100}, wnd, 1061, 0, 0);
    UITreeCtrlStyle skin;
    FillTemplateTreeSkin(skin, u"00FF00");
    m_pTree->SetSkin(&skin);
    return 1;
}

// OnCreate makes the controls together, so testing one tells whether there is anything to place.
void CTemplateTreeEventImp::OnSize(unsigned int, int width, int height)
{
    if (!m_pSearch) return;
    // By size: the controls' rectangle form would count right and bottom as
    // last pixels (a 21 x 21 search button).
    m_pTitle->MoveWindow(1, 1, width - 3, 33);
    m_pSearchButton->MoveWindow(width - 22, 6, 20, 20);
    m_pSearch->MoveWindow(1, 6, width - 23, 20);
    // Starts where the title strip ends (1 + 33); a view of 250 by 480 gives the tree 249 by 445.
    m_pTree->MoveWindow(0, 34, width - 1, height - 35);
}

// Map, rows and selection go together: a handle left in m_selected could otherwise match a row
// added later.
void CTemplateTreeEventImp::ClearDevices()
{
    m_devices.clear();
    if (m_pTree) m_pTree->DeleteAllItems();
    m_selected = nullptr;
}

// A group row is found by its text, so it is made once and then shared, and it never enters
// m_devices. Duplicates are not checked: adding a device twice gives two rows.
void CTemplateTreeEventImp::AddDevice(const std::u16string& group, const DeviceInfoPtr& device)
{
    if (!device || !m_pTree) return;
    const std::u16string ip = SF_SOFT_BASE::Utf8ToWide(device->searchRecord.ip);
    void* groupItem = m_pTree->FindChildItem(group.c_str(), SFTREE_ROOT);
    if (!groupItem) {
        // The group goes right after the nearest group that precedes it in the
        // program's order of kinds, or first when none of those is there.
        void* after = nullptr;
        for (std::u16string name = GetDeviceCategory(group); !name.empty() && !after; name = GetDeviceCategory(name))
            after = m_pTree->FindChildItem(name.c_str(), SFTREE_ROOT);
        groupItem = m_pTree->InsertItem(group.c_str(), SFTREE_ROOT, after ? after : SFTREE_LAST);
        m_pTree->SetItemData(groupItem, 0xFFFFFFFFul);
    }
    void* item = m_pTree->InsertItem(ip.c_str(), groupItem, SFTREE_LAST);
    m_devices[item] = device;
}

// Null when no device row is selected, because m_selected is then no key of the map.
DeviceInfoPtr CTemplateTreeEventImp::GetSelectedDevice() const
{
    auto it = m_devices.find(m_selected);
    return it == m_devices.end() ? DeviceInfoPtr() : it->second;
}

// A row without a parent is a group, and clicking it drops the earlier selection.
int CTemplateTreeEventImp::OnItemClick(void* item, unsigned int)
{
    m_selected = m_pTree && m_pTree->GetParentItem(item) ? item : nullptr;
    return 1;
}

void CTemplateTreeEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t*)
{
    if (id == kSearchField) OnSearch();
}

void CTemplateTreeEventImp::OnSearch()
{
    auto page = m_page.lock();
    if (!page) return;
    // Refused while an export runs, since a search would clear the rows and the selection.
    if (page->IsExporting()) {
        const std::u16string body = GetLangTextString(u"Getting,please wait...");
        const std::u16string head = GetLangTextString(u"Attention");
        ShowMessageBox(body.c_str(), head.c_str(), GetUIWnd(), 0, 0);
        return;
    }
    // Zero-filled, so without a search field the page is given an empty text.
    char16_t text[64] = {};
    if (m_pSearch)
        m_pSearch->GetWindowTextW(text, 64);
    page->SearchDevice(SF_SOFT_BASE::WideToUtf8(text));
}
