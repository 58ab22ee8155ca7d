#pragma once
// The modify-room dialog: the number under which a device bound to a station
// node is configured (a fence, unit or villa station's room number, 8001 to
// 8099, or a confirm station's room extension, 200 to 299). Interface thread only.
// Its window is built by the first call that needs it, not with the page.
#include "helper/ui/DialogFrame.h"
#include "vdpproject/VDPProjectTypes.h"
#include "vdpproject/VDPTreeModel.h"
#include "widgets/SFWidgetFacade.h"

#include <memory>
#include <string>

class IVDPModifyRoomPage
{
public:
    virtual ~IVDPModifyRoomPage() = default;
    virtual void UpdateRoomInfo(VdpItem item, const _VDP_NODE_DEVINFO& node) = 0;
};

enum { VDP_ROOM_BUILDING = 1777, VDP_ROOM_UNIT = 1779, VDP_ROOM_NUMBER = 1784, VDP_ROOM_EXTENSION = 1785 };

class CVDPModifyRoomFileDlg : public ISFDialogEvent,
                              public ISFEditCtrlEvent,
                              public ISFButtonEvent,
                              public std::enable_shared_from_this<CVDPModifyRoomFileDlg>
{
public:
    static std::shared_ptr<CVDPModifyRoomFileDlg> CreateInstance(const std::weak_ptr<IVDPModifyRoomPage>& page,
                                                                 void* parentWindow);
    explicit CVDPModifyRoomFileDlg(const std::weak_ptr<IVDPModifyRoomPage>& page);
    ~CVDPModifyRoomFileDlg() override;

    int OnInitDialog(int created) override;
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;
    void OnBtnClose();
    void OnBtnOK();

    void SetNode(VdpItem item, std::string data);
    CSFDialog* GetSFDialog()
    {
        EnsureBuilt();
        return m_pDialog;
    }
    bool IsBuilt() const { return m_pDialog != nullptr; }
    CSFEditCtrl* Edit(int id);

    SF_BEGIN_MSG_MAP(CVDPModifyRoomFileDlg)
        SF_ON_COMMAND(502, OnBtnClose)
        SF_ON_COMMAND(505, OnBtnOK)
    SF_END_MSG_MAP()

private:
    void EnsureBuilt();
    void Message(const char16_t* key);
    void Commit();

    DeferredDialogParent m_parent;
    CSFDialog* m_pDialog = nullptr;
    std::weak_ptr<IVDPModifyRoomPage> m_page;
    _VDP_NODE_DEVINFO m_node{};
    VdpItem m_item = nullptr;
    CSFButton* m_pClose = nullptr;
    CSFButton* m_pOK = nullptr;
    CSFStatic* m_labels[4] = {};
    CSFEditCtrl* m_pBuilding = nullptr;
    CSFEditCtrl* m_pUnit = nullptr;
    CSFEditCtrl* m_pRoom = nullptr;
    CSFEditCtrl* m_pRoomEx = nullptr;
};
