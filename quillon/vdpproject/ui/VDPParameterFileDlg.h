#pragma once
// The global parameters dialog of the door-phone project page: the centre
// number, the SIP server (kind, address, port), the SIP account, the register
// password and the logins of the door stations and indoor monitors. The page
// keeps its operations disabled until these are confirmed once. The
// passwords are shown masked. Interface thread only. Its window is built by
// the first call that needs it, not with the page.
#include "helper/ui/DialogFrame.h"
#include "vdpproject/VDPProjectTypes.h"
#include "widgets/SFWidgetFacade.h"

#include <memory>

class IVDPParameterPage
{
public:
    virtual ~IVDPParameterPage() = default;
    virtual void EnableOperateButtons(bool enable) = 0;
};

enum VDP_PARAMETER_ID {
    VDP_PARAM_CENTER = 1760,
    VDP_PARAM_KIND = 1761,
    VDP_PARAM_ADDRESS = 1762,
    VDP_PARAM_PORT = 1763,
    VDP_PARAM_SIP_USER = 1764,
    VDP_PARAM_SIP_PASSWORD = 1765,
    VDP_PARAM_REAL_NAME = 1766,
    VDP_PARAM_REGISTER_PASSWORD = 1767,
    VDP_PARAM_ZDO_USER = 1768,
    VDP_PARAM_ZDO_PASSWORD = 1769,
    VDP_PARAM_ZDH_USER = 1770,
    VDP_PARAM_ZDH_PASSWORD = 1771,
};

class CVDPParameterFileDlg : public ISFDialogEvent,
                             public ISFEditCtrlEvent,
                             public ISFRadioBoxEvent,
                             public ISFButtonEvent,
                             public ISFComboBoxEvent,
                             public std::enable_shared_from_this<CVDPParameterFileDlg>
{
public:
    static std::shared_ptr<CVDPParameterFileDlg> CreateInstance(const std::weak_ptr<IVDPParameterPage>& page,
                                                                void* parentWindow);
    explicit CVDPParameterFileDlg(const std::weak_ptr<IVDPParameterPage>& page);
    ~CVDPParameterFileDlg() override;

    int OnInitDialog(int created) override;
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;
    void SelectChanged(int id, int index) override;
    void OnBtnClose();
    void OnBtnOK();

    void LoadParameters();
    CSFDialog* GetDialog()
    {
        EnsureBuilt();
        return m_pDialog;
    }
    bool IsBuilt() const { return m_pDialog != nullptr; }
    VDP_GLOBAL_PARAM GetParameters() const { return m_params; }
    bool IsParameterReady() const { return m_ready; }
    CSFEditCtrl* Edit(int id);
    CSFComboBox* KindBox()
    {
        EnsureBuilt();
        return m_pKind;
    }

    SF_BEGIN_MSG_MAP(CVDPParameterFileDlg)
        SF_ON_COMMAND(502, OnBtnClose)
        SF_ON_COMMAND(505, OnBtnOK)
    SF_END_MSG_MAP()

private:
    void EnsureBuilt();

    DeferredDialogParent m_parent;
    CSFDialog* m_pDialog = nullptr;
    std::weak_ptr<IVDPParameterPage> m_page;
    VDP_GLOBAL_PARAM m_params;
    bool m_ready = false;
    CSFButton* m_pClose = nullptr;
    CSFButton* m_pOK = nullptr;
    CSFComboBox* m_pKind = nullptr;
    CSFStatic* m_labels[12] = {};
    CSFEditCtrl* m_edits[12] = {}; // by id - VDP_PARAM_CENTER; the kind's place stays empty
};
