#pragma once
// The building organisation tree's panel on the door-phone project page: a
// title strip and the tree control, the context menus of its items, and the
// tree's operations (CVDPNodeTree) on that control. Interface thread only.
#include "vdpproject/VDPNodeTree.h"
#include "vdpproject/ui/VDPTreeCtrlModel.h"
#include "widgets/SFWidgetFacade.h"

#include <map>
#include <memory>

// What the tree asks of its page from the context menu.
class IVDPNodeTreePage
{
public:
    virtual ~IVDPNodeTreePage() = default;
    virtual void OnMenuFastAddNode(VdpItem item) = 0;
    virtual void OnMenuDeleteNode(VdpItem item) = 0;
    virtual void OnMenuModifyRoom(VdpItem item) = 0;
};

enum {
    VDP_MENU_SELECT_ALL = 0x702,
    VDP_MENU_SELECT_NONE = 0x703,
    VDP_MENU_FAST_ADD = 0x704,
    VDP_MENU_DELETE = 0x705,
    VDP_MENU_MODIFY_ROOM = 0x706,
};

class CVDPNodeTreeEventImp : public ISFViewEvent,
                             public ISFTreeCtrlEvent,
                             public ISFEditCtrlEvent,
                             public ISFMenuEvent,
                             public std::enable_shared_from_this<CVDPNodeTreeEventImp>
{
public:
    static std::shared_ptr<CVDPNodeTreeEventImp> CreateInstance(const std::weak_ptr<IVDPNodeTreePage>& page,
                                                                void* parentWindow);
    explicit CVDPNodeTreeEventImp(const std::weak_ptr<IVDPNodeTreePage>& page);
    ~CVDPNodeTreeEventImp() override;

    CSFView* GetWnd() const { return m_pView; }
    CSFTreeCtrl* GetTreeCtrl() const { return m_pTree; }
    CVDPNodeTree& Logic() { return *m_logic; }
    IVDPTreeModel& Model() { return *m_model; }

    int OnCreate() override;
    void OnSize(unsigned int type, int width, int height) override;
    // A tick the user gives a node goes to every node and device below it.
    void OnItemCheckBoxClick(void* item, unsigned int userCheckable) override;
    int OnItemClick(void* item, unsigned int) override;
    void OnRightItemCheckBoxClick(void* item, void* menu) override;
    void Menu_OnAction(int id) override;

    // Shorthands for the page.
    QString GetNodeData(VdpItem item) const { return m_logic->GetNodeData(item); }
    int GetNodeCount(VdpItem item) const { return m_logic->GetNodeCount(item); }

private:
    void CheckNodeBranch(bool checked);

    CSFView* m_pView = nullptr;
    std::weak_ptr<IVDPNodeTreePage> m_page;
    CSFPictureCtrl* m_pTitle = nullptr;
    CSFTreeCtrl* m_pTree = nullptr;
    std::unique_ptr<CVDPTreeCtrlModel> m_model;
    std::unique_ptr<CVDPNodeTree> m_logic;
    std::map<QString, void*> m_menus;
    void* m_tickedItem = nullptr; // whose box the last release was on
};
