#pragma once
// The cloud and automatic-check step of an initialisation: two independent
// options with their notes; OK starts the run with the activation dialog's
// record. The run's dialogs do not open it. Interface thread only.
#include "devinit/DevInitUILogic.h"
#include "widgets/SFWidgetFacade.h"

#include <memory>

class CInitDevEventImp;

class CInitDevCloudEventImp
    : public ISFDialogEvent
    , public ISFButtonEvent
    , public ISFEditCtrlEvent
    , public ISFCheckBoxEvent
    , public ISFRadioBoxEvent
{
public:
    // Makes the hidden window; activation supplies the record OK starts the run with.
    static std::shared_ptr<CInitDevCloudEventImp>
    CreateInstance(std::weak_ptr<CDevInitUILogic> logic, std::weak_ptr<CInitDevEventImp> activation, void* parent);
    CInitDevCloudEventImp(std::weak_ptr<CDevInitUILogic> logic, std::weak_ptr<CInitDevEventImp> activation,
                          void* parent);
    ~CInitDevCloudEventImp() override;
    CInitDevCloudEventImp(const CInitDevCloudEventImp&) = delete;
    CInitDevCloudEventImp& operator=(const CInitDevCloudEventImp&) = delete;
    void Initialize();
    CSFDialog* GetDialog() const { return m_pDialog; }
    void GetCloudSettings(bool& p2p, bool& autoCheck) const;
    // Fits the step to the run's device group: door phones have no P2P option.
    void UpdateView();
    void OnBtnOK();

    int OnInitDialog(int create) override;
    void Dlg_OnOK() override;
    void Dlg_OnCancel() override {}
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}

    SF_BEGIN_MSG_MAP(CInitDevCloudEventImp)
    SF_ON_COMMAND(505, OnBtnOK)
    SF_END_MSG_MAP()

    // Test access.
    CSFRadioBox* GetP2PBox() const { return m_pRadioP2P; }
    CSFRadioBox* GetAutoCheckBox() const { return m_pRadioAutoCheck; }
    CSFStatic* GetP2PNote() const { return m_pP2PNote; }

private:
    std::weak_ptr<CDevInitUILogic> m_wpLogic;
    std::weak_ptr<CInitDevEventImp> m_activation;
    void* m_parent;
    CSFDialog* m_pDialog = nullptr;
    CSFButton* m_pBtnClose = nullptr;
    CSFRadioBox* m_pRadioP2P = nullptr;
    CSFStatic* m_pP2PNote = nullptr;
    CSFRadioBox* m_pRadioAutoCheck = nullptr;
    CSFStatic* m_pAutoCheckNote1 = nullptr;
    CSFStatic* m_pAutoCheckNote2 = nullptr;
    CSFButton* m_pBtnOK = nullptr;
};
