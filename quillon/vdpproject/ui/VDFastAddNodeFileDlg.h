#pragma once
// The fast-add-node dialog: a regular block of nodes (buildings, units per
// building, floors per unit, rooms per floor, room extensions per room, each
// with its first number) and the door-station nodes to go with them. It
// checks the input, keeps it as the fast-add plan and asks the page to add
// the nodes. Interface thread only. Its window is built by the first call
// that needs it, not with the page.
#include "helper/ui/DialogFrame.h"
#include "vdpproject/VDPProjectTypes.h"
#include "widgets/SFWidgetFacade.h"

#include <memory>

class IVDPFastAddPage
{
public:
    virtual ~IVDPFastAddPage() = default;
    // The plan was confirmed: the page adds its nodes.
    virtual void AddNodeTree() = 0;
};

enum VDP_FAST_ADD_ID {
    VDP_FAST_BUILDING_BOX = 1773,
    VDP_FAST_UNIT_BOX = 1774,
    VDP_FAST_BUILDING_START = 1777,
    VDP_FAST_BUILDING_COUNT = 1778,
    VDP_FAST_UNIT_START = 1779,
    VDP_FAST_UNIT_COUNT = 1780,
    VDP_FAST_FLOOR_START = 1781,
    VDP_FAST_FLOOR_COUNT = 1782,
    VDP_FAST_ROOM_START = 1783,
    VDP_FAST_ROOM_COUNT = 1784,
    VDP_FAST_ROOMEX_START = 1785,
    VDP_FAST_ROOMEX_COUNT = 1786,
    VDP_FAST_FENCE = 1787,
    VDP_FAST_UNIT_MAIN = 1788,
    VDP_FAST_UNIT_SUB = 1789,
    VDP_FAST_CONFIRM = 1790,
    VDP_FAST_VILLA = 1791,
};

class CVDFastAddNodeFileDlg : public ISFDialogEvent,
                              public ISFEditCtrlEvent,
                              public ISFRadioBoxEvent,
                              public ISFButtonEvent,
                              public std::enable_shared_from_this<CVDFastAddNodeFileDlg>
{
public:
    static std::shared_ptr<CVDFastAddNodeFileDlg> CreateInstance(const std::weak_ptr<IVDPFastAddPage>& page,
                                                                 void* parentWindow);
    explicit CVDFastAddNodeFileDlg(const std::weak_ptr<IVDPFastAddPage>& page);
    ~CVDFastAddNodeFileDlg() override;

    int OnInitDialog(int created) override;
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void OnBtnClose();
    void OnBtnOK();

    void SetNodeContext(int level, bool structureOpen, bool roomExLocked);
    void SetZdoServerMode(bool on);
    bool IsZdoServerMode() const { return m_zdoServerMode; }
    void SetHasNum(int count);
    CSFDialog* GetSFDialog()
    {
        EnsureBuilt();
        return m_pDialog;
    }
    bool IsBuilt() const { return m_pDialog != nullptr; }
    VDP_FAST_NODE_INFO GetPlan() const { return m_plan; }
    void GetLevelChecks(bool& area, bool& building, bool& unit) const;
    // Nodes able to take a device that the controls would add.
    int CalcNodeNum();

    // Test access.
    CSFEditCtrl* Edit(int id);
    CSFRadioBox* Box(int id);

    SF_BEGIN_MSG_MAP(CVDFastAddNodeFileDlg)
        SF_ON_COMMAND(502, OnBtnClose)
        SF_ON_COMMAND(505, OnBtnOK)
    SF_END_MSG_MAP()

private:
    struct Row {
        CSFStatic* labels[3] = {nullptr, nullptr, nullptr};
        CSFEditCtrl* start = nullptr;
        CSFEditCtrl* count = nullptr;
    };
    void EnsureBuilt();
    void EnableRow(Row& row, bool enable, bool startToo = true);
    void InitEditRules();
    int Message(const char16_t* key);
    QString Text(const CSFEditCtrl* edit) const;

    DeferredDialogParent m_parent;
    CSFDialog* m_pDialog = nullptr;
    std::weak_ptr<IVDPFastAddPage> m_page;
    VDP_FAST_NODE_INFO m_plan;
    bool m_zdoServerMode = false;
    int m_hasNum = 0;
    CSFButton* m_pClose = nullptr;
    CSFButton* m_pOK = nullptr;
    CSFRadioBox* m_pBuildingBox = nullptr;
    CSFRadioBox* m_pUnitBox = nullptr;
    Row m_building, m_unit, m_floor, m_room, m_roomEx;
    CSFRadioBox* m_pFence = nullptr;
    CSFRadioBox* m_pUnitMain = nullptr;
    CSFRadioBox* m_pUnitSub = nullptr;
    CSFRadioBox* m_pConfirm = nullptr;
    CSFRadioBox* m_pVilla = nullptr;
    CSFStatic* m_pTips[2] = {nullptr, nullptr};
};
