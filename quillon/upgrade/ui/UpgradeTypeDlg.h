#pragma once
// The "Upgrade Setting" dialog of one door-phone row: its upgrade type and
// whether its configuration is cleared first. Modeless, hidden between uses.
#include "widgets/SFWidgetFacade.h"

#include <memory>

class CUpgradeEventImp;

class CUpgradeTypeDlg : public ISFDialogEvent,
                        public ISFEditCtrlEvent,
                        public ISFRadioBoxEvent,
                        public ISFComboBoxEvent,
                        public ISFCheckBoxEvent,
                        public ISFButtonEvent
{
public:
    CUpgradeTypeDlg(std::weak_ptr<CUpgradeEventImp> page, void* parent);
    ~CUpgradeTypeDlg() override;

    static std::shared_ptr<CUpgradeTypeDlg> Create(std::weak_ptr<CUpgradeEventImp> page, void* parent);
    void InitDlg();
    int OnInitDialog(int build) override;
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    using ISFComboBoxEvent::SelectChanged;
    void SelectChanged(int id, int index) override;
    void EDIT_OnTextChange(unsigned int, char16_t*) override {}
    void Check_OnCheckStateChanged(int, int, POINT) override {}

    void SetDeviceGroup(int group);
    CSFDialog* GetDialog() const { return m_pDialog; }

    void OnBtnClose();
    void OnBtnOK();

    SF_BEGIN_MSG_MAP(CUpgradeTypeDlg)
        SF_ON_COMMAND(502, OnBtnClose)
        SF_ON_COMMAND(505, OnBtnOK)
    SF_END_MSG_MAP()

    CSFComboBox* GetTypeBox() const { return m_pTypeBox; }
    CSFCheckBox* GetClearBox() const { return m_pClearBox; }
    CSFStatic* GetClearLabel() const { return m_pClearLabel; }

private:
    std::weak_ptr<CUpgradeEventImp> m_page;
    void* m_pParent = nullptr;
    CSFDialog* m_pDialog = nullptr;
    CSFButton* m_pBtnClose = nullptr;
    CSFButton* m_pBtnOK = nullptr;
    CSFStatic* m_pTypeLabel = nullptr;
    CSFComboBox* m_pTypeBox = nullptr;
    CSFStatic* m_pClearLabel = nullptr;
    CSFCheckBox* m_pClearBox = nullptr;
    int m_group = 0;
};
