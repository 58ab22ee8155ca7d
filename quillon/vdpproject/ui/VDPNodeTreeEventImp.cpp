#include "vdpproject/ui/VDPNodeTreeEventImp.h"

#include "helper/LangText.h"
#include "helper/ui/DeviceTreeSkin.h"
#include "helper/ui/MessageBox.h"
#include "widgets/SFWindowStyles.h"

#include <QDebug>
#include <QWidget>

std::shared_ptr<CVDPNodeTreeEventImp> CVDPNodeTreeEventImp::CreateInstance(const std::weak_ptr<IVDPNodeTreePage>& page,
                                                                           void* parentWindow)
{
    auto tree = std::make_shared<CVDPNodeTreeEventImp>(page);
    tree->m_pView = CreateSFView(tree.get());
    tree->m_pView->SetBGClr(0xFFFFFF);
    tree->m_pView->SetFrameClr(0xFFFFFF, 1);
    tree->m_pView->Create(nullptr, u"VDPNodeTree", kStyleChildVisible, RECT{100, 0, 1000, 62}, parentWindow, 1729);
    return tree;
}

CVDPNodeTreeEventImp::CVDPNodeTreeEventImp(const std::weak_ptr<IVDPNodeTreePage>& page) : m_page(page) {}

CVDPNodeTreeEventImp::~CVDPNodeTreeEventImp()
{
    m_logic.reset();
    // The view calls back into its sink while it goes; it must not outlive it.
    delete static_cast<QWidget*>(GetUIWnd());
}

int CVDPNodeTreeEventImp::OnCreate()
{
    void* wnd = GetUIWnd();
    m_pTitle = CreateSFPictureCtrl(nullptr);
    m_pTitle->Create(u"", kStyleHidden, RECT{0, 0, 1, 34}, wnd, static_cast<unsigned int>(-1));
    m_pTitle->SetImage(u"tittle.png", false);

    m_pTree = CreateSFTreeCtrl(this);
    m_pTree->Create(kStyleVisibleRootLinesTree, RECT{0, 0, 100, 100}, wnd, 1064, 0, 1);
    UITreeCtrlStyle skin;
    FillDeviceTreeSkin(skin);
    m_pTree->SetSkin(&skin);
    m_pTree->SetCheckedAuto(0);
    m_pTree->SetMenuEnable(1);
    m_pTree->ChangeHeadModel(0);

    struct Entry {
        const char16_t* text;
        int id;
    };
    const std::vector<std::pair<QString, std::vector<Entry>>> menus = {
        {"0",
         {{u"VDPNodeSelectAll", VDP_MENU_SELECT_ALL},
          {u"VDPNodeNoSelect", VDP_MENU_SELECT_NONE},
          {u"Fast Add Node", VDP_MENU_FAST_ADD},
          {u"DeleteNode", VDP_MENU_DELETE}}},
        {"1", {{u"VDPNodeMDRoom", VDP_MENU_MODIFY_ROOM}, {u"DeleteNode", VDP_MENU_DELETE}}},
        {"2", {{u"DeleteNode", VDP_MENU_DELETE}}},
        {"3",
         {{u"VDPNodeSelectAll", VDP_MENU_SELECT_ALL},
          {u"VDPNodeNoSelect", VDP_MENU_SELECT_NONE},
          {u"DeleteNode", VDP_MENU_DELETE}}},
    };
    for (const auto& m : menus) {
        CSFMenu* menu = CreateSFMenu(this);
        for (size_t i = 0; i < m.second.size(); ++i) {
            if (i > 0)
                menu->AddSeparator();
            menu->AddAction(GetLangText(m.second[i].text), m.second[i].id);
        }
        m_menus[m.first] = menu;
    }
    m_pTree->SetMenuEx(m_menus);
    m_model = std::make_unique<CVDPTreeCtrlModel>(m_pTree);
    m_logic = std::make_unique<CVDPNodeTree>(*m_model);
    return 1;
}

void CVDPNodeTreeEventImp::OnSize(unsigned int, int width, int height)
{
    if (!m_pTitle)
        return;
    m_pTitle->MoveWindow(1, 1, width - 3, 33);
    m_pTree->MoveWindow(0, 40, width - 1, height - 41);
}

void CVDPNodeTreeEventImp::OnItemCheckBoxClick(void* item, unsigned int userCheckable)
{
    m_tickedItem = userCheckable ? item : nullptr;
}

int CVDPNodeTreeEventImp::OnItemClick(void* item, unsigned int)
{
    // The click that follows the release confirms the box's new state.
    void* ticked = m_tickedItem;
    m_tickedItem = nullptr;
    if (item && item == ticked && m_model)
        m_model->SetDescendantsChecked(item, m_model->CheckState(item) == 2);
    return 0;
}

void CVDPNodeTreeEventImp::OnRightItemCheckBoxClick(void* item, void* menu)
{
    m_logic->SetMenuNode(item);
    qDebug() << "OnRightItemCheckBoxClick:" << item << menu;
}

void CVDPNodeTreeEventImp::CheckNodeBranch(bool checked)
{
    VdpItem target = m_logic->GetMenuNode() ? m_logic->GetMenuNode() : m_logic->Root();
    if (!target) {
        // No node picked and no root: the tree is empty, nothing to (un)check.
        ShowMessageBox(GetLangText(u"VDPNodeNoNode"), GetLangTextString(u"Attention").c_str(), GetUIWnd(), 0, 0);
        return;
    }
    m_model->SetBranchChecked(target, checked);
}

void CVDPNodeTreeEventImp::Menu_OnAction(int id)
{
    auto page = m_page.lock();
    switch (id) {
    case VDP_MENU_SELECT_ALL:
        CheckNodeBranch(true);
        break;
    case VDP_MENU_SELECT_NONE:
        CheckNodeBranch(false);
        break;
    case VDP_MENU_FAST_ADD: {
        VdpItem target = m_logic->GetMenuNode() ? m_logic->GetMenuNode() : m_logic->Root();
        m_logic->SetMenuNode(target);
        m_logic->SetMenuPending(true);
        if (page)
            page->OnMenuFastAddNode(target);
        break;
    }
    case VDP_MENU_DELETE:
        if (!m_logic->GetMenuNode()) {
            ShowMessageBox(GetLangText(u"VDPNodeNoNode"), GetLangTextString(u"Attention").c_str(), GetUIWnd(), 0, 0);
            break;
        }
        if (page)
            page->OnMenuDeleteNode(m_logic->GetMenuNode());
        break;
    case VDP_MENU_MODIFY_ROOM:
        if (page)
            page->OnMenuModifyRoom(m_logic->GetMenuNode());
        break;
    default:
        break;
    }
}
