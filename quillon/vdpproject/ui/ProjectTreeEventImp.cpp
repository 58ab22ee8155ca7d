#include "vdpproject/ui/ProjectTreeEventImp.h"

#include "config/UIConfigStore.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/ui/DeviceTreeSkin.h"
#include "helper/ui/MessageBox.h"
#include "widgets/SFWindowStyles.h"

#include <QTreeWidgetItem>
#include <QWidget>

#include <cstring>

namespace {

QString Tr(const char16_t* key) { return QString::fromStdU16String(GetLangTextString(key)); }
std::u16string W(const QString& text) { return text.toStdU16String(); }

template <size_t N>
QString Field(const char (&field)[N])
{
    return QString::fromUtf8(field, static_cast<int>(strnlen(field, N)));
}

// "Building" for "/" (or no number), else "Building %ls" with the number.
QString LevelText(const char16_t* plain, const char16_t* numbered, const QString& number)
{
    if (number.isEmpty() || number == QLatin1String("/"))
        return Tr(plain);
    QString text = Tr(numbered);
    text.replace(QLatin1String("%ls"), number);
    return text;
}

} // namespace

std::shared_ptr<CProjectTreeEventImp> CProjectTreeEventImp::CreateInstance(const std::weak_ptr<IProjectTreePage>& page,
                                                                           void* parentWindow)
{
    auto tree = std::make_shared<CProjectTreeEventImp>(page);
    tree->m_pView = CreateSFView(tree.get());
    tree->m_pView->SetBGClr(0xFFFFFF);
    tree->m_pView->SetFrameClr(0xFFFFFF, 1);
    tree->m_pView->Create(nullptr, u"SysTree", kStyleChildVisible, RECT{100, 0, 1000, 62}, parentWindow,
                          PROJECT_TREE_ID_VIEW);
    return tree;
}

CProjectTreeEventImp::CProjectTreeEventImp(const std::weak_ptr<IProjectTreePage>& page) : m_page(page) {}

CProjectTreeEventImp::~CProjectTreeEventImp() { delete static_cast<QWidget*>(GetUIWnd()); }

int CProjectTreeEventImp::OnCreate()
{
    void* wnd = GetUIWnd();
    m_row = CreateSearchTreeRow(this, wnd, PROJECT_TREE_ID_SEARCH_EDIT, kStyleVisibleBorderTabStop, PROJECT_TREE_ID_SEARCH);
    m_pTree = CreateSFTreeCtrl(this);
    m_pTree->Create(kStyleVisibleRootLinesTree, RECT{0, 0, 100, 100}, wnd, PROJECT_TREE_ID_TREE, 1, 1);
    UITreeCtrlStyle treeSkin;
    FillDeviceTreeSkin(treeSkin, 24);
    m_pTree->SetSkin(&treeSkin);
    return 1;
}

void CProjectTreeEventImp::OnSize(unsigned int, int width, int height)
{
    if (!m_row.search)
        return;
    LayoutSearchTreeRow(m_row, width, 6, 1);
    m_pTree->MoveWindow(0, 34, width - 1, height - 35);
}

int32_t CProjectTreeEventImp::Number(void* item)
{
    auto known = m_numbers.find(item);
    if (known != m_numbers.end())
        return known->second;
    const int32_t number = m_nextNumber++;
    m_items[number] = item;
    m_numbers[item] = number;
    return number;
}

void* CProjectTreeEventImp::Item(int32_t number) const
{
    auto it = m_items.find(number);
    return it == m_items.end() ? nullptr : it->second;
}

int32_t CProjectTreeEventImp::NumberOf(void* item) const
{
    auto it = m_numbers.find(item);
    return it == m_numbers.end() ? 0 : it->second;
}

// The items below a parent are those this panel made: a text is found by
// look-up, as the tree's search below the parent would find it in the trees
// this panel builds (no text stands at two of their levels).
void* CProjectTreeEventImp::FindOrInsert(const QString& text, void* parent)
{
    auto found = m_children.constFind(qMakePair(reinterpret_cast<quintptr>(parent), text));
    return found != m_children.constEnd() ? found.value() : Insert(text, parent);
}

void* CProjectTreeEventImp::Insert(const QString& text, void* parent)
{
    void* item = m_pTree->InsertItem(W(text).c_str(), parent, SFTREE_LAST);
    if (!item)
        return nullptr;
    m_children.insert(qMakePair(reinterpret_cast<quintptr>(parent), text), item);
    if (text.isEmpty()) {
        m_emptyTextBelow.insert(parent);
        if (parent != SFTREE_ROOT)
            if (void* grandparent = static_cast<QTreeWidgetItem*>(parent)->parent())
                m_emptyTextBelow.insert(grandparent);
    }
    return item;
}

int32_t CProjectTreeEventImp::AddProjectDevice(const std::string& projectName, const PROJECT_DEVICE_INFO_EX* device,
                                               int)
{
    if (!m_pTree || !device)
        return 0;
    const PROJECT_DEVICE_INFO_EX& d = *device;
    void* project = FindOrInsert(QString::fromUtf8(projectName.c_str()), SFTREE_ROOT);
    const QString tooltip = QStringLiteral("SN:") + Field(d.szSN);
    if (d.nDevType == 0 && !m_emptyTextBelow.contains(project)) {
        // Placed without a look-up: the same device added twice has two items.
        void* item = Insert(Field(d.szIP), project);
        if (!item)
            return 0;
        m_pTree->SetItemData(item, 2);
        m_pTree->SetToolTipText(item, W(tooltip).c_str());
        return Number(item);
    }
    void* parent = project;
    if (CUIConfigStore::Instance().GetValues().nLanguage == 1)
        parent = FindOrInsert(LevelText(u"Issue", u"Issue %ls", Field(d.szAreaNum)), parent);
    void* building = FindOrInsert(LevelText(u"Building", u"Building %ls", Field(d.szBuildingNum)), parent);
    void* unit = FindOrInsert(LevelText(u"Unit", u"Unit %ls", Field(d.szUnitNum)), building);
    parent = unit;
    const std::string kind = GetIntercomDeviceTypeName(std::string(d.szDevName, strnlen(d.szDevName, 64)));
    for (const char* name : {"IPC", "ZDO", "ZDH"})
        if (kind.find(name) != std::string::npos) {
            parent = FindOrInsert(QString::fromLatin1(name), unit);
            break;
        }
    void* item = FindOrInsert(Field(d.szIP), parent);
    if (!item)
        return 0;
    m_pTree->SetToolTipText(item, W(tooltip).c_str());
    return Number(item);
}

std::vector<void*> CProjectTreeEventImp::DeviceItems(int32_t language) const
{
    std::vector<void*> devices;
    if (!m_pTree)
        return devices;
    const int depth = language == 1 ? 4 : 3;
    auto children = [this](void* parent) {
        std::vector<void*> items;
        for (void* c = m_pTree->GetChildItem(parent); c; c = m_pTree->GetNextSiblingItem(c))
            items.push_back(c);
        return items;
    };
    for (void* project : children(SFTREE_ROOT))
        for (void* child : children(project)) {
            if (m_pTree->GetItemData(child) == 2) {
                devices.push_back(child);
                continue;
            }
            std::vector<void*> level{child};
            for (int d = 0; d < depth; ++d) {
                std::vector<void*> next;
                for (void* item : level)
                    for (void* c : children(item))
                        next.push_back(c);
                level.swap(next);
            }
            devices.insert(devices.end(), level.begin(), level.end());
        }
    return devices;
}

void CProjectTreeEventImp::ClearTree()
{
    if (m_pTree)
        m_pTree->DeleteAllItems();
    m_items.clear();
    m_numbers.clear();
    m_children.clear();
    m_emptyTextBelow.clear();
}

void CProjectTreeEventImp::ClearSearchText()
{
    if (m_row.search)
        m_row.search->SetWindowTextW(u"");
}

void CProjectTreeEventImp::OnSearch()
{
    auto page = m_page.lock();
    if (!page || !m_row.search)
        return;
    if (page->IsOperating()) {
        ShowMessageBox(GetLangText(u"Setting,please wait..."), GetLangTextString(u"Attention").c_str(), GetUIWnd(), 0,
                       0);
        return;
    }
    char16_t text[64] = {};
    m_row.search->GetWindowTextW(text, 64);
    page->FilterProjectTree(QString::fromStdU16String(text).toUtf8().toStdString());
}

void CProjectTreeEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t*)
{
    if (id == PROJECT_TREE_ID_SEARCH_EDIT)
        OnSearch();
}

void CProjectTreeEventImp::OnItemDbClick(void* item, POINT&)
{
    if (!m_pTree || !item || m_pTree->GetItemData(item) == 0xFFFFFFFFul)
        return;
    char16_t text[513] = {};
    m_pTree->GetTreeItemText(item, text, 512);
    if (auto page = m_page.lock())
        page->ShowDeviceResultDetails(NumberOf(item), text);
}
