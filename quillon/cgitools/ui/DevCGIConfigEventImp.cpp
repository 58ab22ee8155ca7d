#include "cgitools/ui/DevCGIConfigEventImp.h"
#include "base/SFStreamConvert.h"

#include "cgitools/ui/CGIConfigEventImp.h"
#include "helper/DevTypeHelper.h"
#include "helper/TextConvert.h"
#include "helper/ui/DeviceTreeSkin.h"
#include "widgets/SFWindowStyles.h"

#include <QString>
#include <QWidget>

namespace {
const unsigned long kGroupData = 0xFFFFFFFF;

const char16_t* const kRecorderGroups[] = {u"DVR", u"NVR"};

QString DeviceKey(const std::string& ip, const std::string& mac)
{
    return QString::fromStdString(LowerAscii(mac) + "\n" + ip);
}
} // namespace

CDevCGIConfigEventImp::CDevCGIConfigEventImp(std::weak_ptr<CCGIConfigEventImp> page) : m_page(std::move(page)) {}

CDevCGIConfigEventImp::~CDevCGIConfigEventImp() { delete static_cast<QWidget*>(ISFViewEvent::GetUIWnd()); }

std::shared_ptr<CDevCGIConfigEventImp> CDevCGIConfigEventImp::CreateInstance(std::weak_ptr<CCGIConfigEventImp> page,
                                                                             void* parent)
{
    auto tree = std::make_shared<CDevCGIConfigEventImp>(std::move(page));
    tree->Init(parent);
    return tree;
}

int CDevCGIConfigEventImp::Init(void* parent)
{
    m_pView = CreateSFView(this);
    m_pView->SetBGClr(0xffffff);
    m_pView->SetFrameClr(0xffffff, 1);
    m_pView->Create(nullptr, u"DevCGITree", kStyleChildVisible, RECT{100, 0, 1000, 62}, parent, 1655);
    return 0;
}

int CDevCGIConfigEventImp::OnCreate()
{
    void* wnd = ISFViewEvent::GetUIWnd();
    m_pTitle = CreateSFPictureCtrl(nullptr);
    m_pTitle->SetImage(u"tittle.png", false);
    m_pTitle->Create(u"", kStyleHidden, RECT{0, 0, 1, 34}, wnd, 0xFFFFFFFF);
    m_pSearch = CreateSFEditCtrl(this, 1);
    m_pSearch->SetSkin(u"bg_edit.png");
    m_pSearch->Create(kStyleVisibleBorderTabStop, RECT{0, 0, 150, 24}, wnd, 1062, false, 0);
    m_pSearch->SetWindowTextW(u"");
    m_pSearchButton = CreateSFButton(nullptr);
    ImageButtonStyle icon = ButtonSkin(u"icon_search.png");
    m_pSearchButton->SetSkin(&icon);
    m_pSearchButton->Create(u"", kStyleVisibleTabStop, RECT{0, 0, 80, 28}, wnd, 1063);
    m_pTree = CreateSFTreeCtrl(this);
    UITreeCtrlStyle skin;
    FillDeviceTreeSkin(skin, 24);
    m_pTree->SetSkin(&skin);
    m_pTree->Create(kStyleVisibleRootLinesTree, RECT{0, 0, 100, 100}, wnd, 1064, 0, 1);
    return 1;
}

void CDevCGIConfigEventImp::OnSize(unsigned int, int cx, int cy)
{
    if (!m_pSearch)
        return;
    // By size: the controls' rectangle form would count right and bottom as
    // last pixels (a 21 x 21 search button).
    m_pTitle->MoveWindow(1, 2, cx - 3, 32);
    m_pSearchButton->MoveWindow(cx - 22, 10, 20, 20);
    m_pSearch->MoveWindow(2, 10, cx - 24, 20);
    m_pTree->MoveWindow(0, 40, cx - 1, cy - 41);
}

void CDevCGIConfigEventImp::InsertDevice(const std::u16string& group, const std::string& ip, const std::string& mac)
{
    if (!m_pTree)
        return;
    void* groupItem = m_pTree->FindChildItem(group.c_str(), SFTREE_ROOT);
    if (!groupItem) {
        // The new group goes after the nearest group that comes before it, else last.
        void* after = nullptr;
        for (std::u16string name = GetDeviceCategory(group); !name.empty() && !after; name = GetDeviceCategory(name))
            after = m_pTree->FindChildItem(name.c_str(), SFTREE_ROOT);
        groupItem = m_pTree->InsertItem(group.c_str(), SFTREE_ROOT, after ? after : SFTREE_LAST);
        m_pTree->SetItemData(groupItem, kGroupData);
    }
    void* item = m_pTree->InsertItem(SF_SOFT_BASE::Utf8ToWide(ip).c_str(), groupItem, SFTREE_LAST);
    m_pTree->SetItemData(item, 0);
    m_pTree->SetItemDataEx(item, DeviceKey(ip, mac));
}

std::vector<std::pair<std::string, std::string>> CDevCGIConfigEventImp::CheckedDevices() const
{
    std::vector<std::pair<std::string, std::string>> devices;
    if (!m_pTree)
        return devices;
    for (void* group = m_pTree->GetChildItem(SFTREE_ROOT); group; group = m_pTree->GetNextSiblingItem(group))
        for (void* item = m_pTree->GetChildItem(group); item; item = m_pTree->GetNextSiblingItem(item)) {
            if (!m_pTree->GetCheck(item))
                continue;
            const QStringList key = m_pTree->GetItemDataEx(item).split('\n');
            if (key.size() == 2)
                devices.emplace_back(key[1].toStdString(), key[0].toStdString());
        }
    return devices;
}

void* CDevCGIConfigEventImp::FindDeviceItem(const std::string& ip, const std::string& mac) const
{
    if (!m_pTree)
        return nullptr;
    const QString wanted = DeviceKey(ip, mac);
    for (void* group = m_pTree->GetChildItem(SFTREE_ROOT); group; group = m_pTree->GetNextSiblingItem(group))
        for (void* item = m_pTree->GetChildItem(group); item; item = m_pTree->GetNextSiblingItem(item))
            if (m_pTree->GetItemDataEx(item) == wanted)
                return item;
    return nullptr;
}

void CDevCGIConfigEventImp::RemoveDevice(const std::string& ip, const std::string& mac)
{
    void* item = FindDeviceItem(ip, mac);
    if (!item)
        return;
    void* group = m_pTree->GetParentItem(item);
    m_pTree->DeleteItem(item, nullptr);
    if (group && group != SFTREE_ROOT && !m_pTree->GetChildItem(group))
        m_pTree->DeleteItem(group, nullptr);
}

void CDevCGIConfigEventImp::SetResultMark(const std::string& ip, const std::string& mac, int code)
{
    if (void* item = FindDeviceItem(ip, mac))
        m_pTree->SetItemIconBack(item, code == 1 ? u"/ok.png" : u"/error.png");
}

void CDevCGIConfigEventImp::ClearResultMark(const std::string& ip, const std::string& mac)
{
    if (void* item = FindDeviceItem(ip, mac))
        m_pTree->SetItemIconBack(item, u"");
}

void CDevCGIConfigEventImp::OnItemDbClick(void* item, POINT&)
{
    if (!item || m_pTree->GetItemData(item) == kGroupData)
        return;
    const QStringList key = m_pTree->GetItemDataEx(item).split('\n');
    char16_t text[513] = {};
    m_pTree->GetTreeItemText(item, text, 512);
    if (key.size() == 2)
        if (auto page = m_page.lock())
            page->ShowResultDetails(key[1].toStdString(), key[0].toStdString(), text);
}

void CDevCGIConfigEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t*)
{
    if (id == 1062)
        OnSearch();
}

void CDevCGIConfigEventImp::OnSearch()
{
    char16_t text[64] = {};
    if (m_pSearch)
        m_pSearch->GetWindowTextW(text, 64);
    if (auto page = m_page.lock())
        page->FilterDevices(SF_SOFT_BASE::WideToUtf8(text));
}

void CDevCGIConfigEventImp::ClearSearchText()
{
    if (m_pSearch)
        m_pSearch->SetWindowTextW(u"");
}

void CDevCGIConfigEventImp::ClearTree()
{
    if (m_pTree)
        m_pTree->DeleteAllItems();
}

template <typename Visit>
void CDevCGIConfigEventImp::ForEachRecorderGroup(Visit visit) const
{
    if (!m_pTree)
        return;
    for (const char16_t* name : kRecorderGroups)
        if (void* group = m_pTree->FindChildItem(name, SFTREE_ROOT))
            visit(group);
}

void CDevCGIConfigEventImp::SetDvrNvrChecked(bool checked)
{
    ForEachRecorderGroup([&](void* group) {
        for (void* item = m_pTree->GetChildItem(group); item; item = m_pTree->GetNextSiblingItem(item))
            m_pTree->SetCheck(item, checked ? 1 : 0);
        m_pTree->SetCheck(group, checked ? 1 : 0);
    });
}

void CDevCGIConfigEventImp::SetDvrNvrEnable(bool disable)
{
    ForEachRecorderGroup([&](void* group) {
        for (void* item = m_pTree->GetChildItem(group); item; item = m_pTree->GetNextSiblingItem(item))
            m_pTree->SetItemEnable(item, disable ? 1 : 0);
        m_pTree->SetItemEnable(group, disable ? 1 : 0);
    });
}

bool CDevCGIConfigEventImp::HasCheckedDvrNvr() const
{
    bool checked = false;
    ForEachRecorderGroup([&](void* group) {
        for (void* item = m_pTree->GetChildItem(group); item && !checked; item = m_pTree->GetNextSiblingItem(item))
            checked = m_pTree->GetCheck(item) != 0;
    });
    return checked;
}

int CDevCGIConfigEventImp::GetCheckedCount() const
{
    int count = 0;
    if (!m_pTree)
        return count;
    for (void* group = m_pTree->GetChildItem(SFTREE_ROOT); group; group = m_pTree->GetNextSiblingItem(group))
        for (void* item = m_pTree->GetChildItem(group); item; item = m_pTree->GetNextSiblingItem(item))
            if (m_pTree->GetCheck(item))
                ++count;
    return count;
}
