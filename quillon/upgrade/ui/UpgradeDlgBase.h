#pragma once
// The frame the two upgrade dialogs share: a hidden dialog with the close
// button at its top right and OK at its bottom right, the door-phone
// options (upgrade type, clear config) and the keys Esc and Enter.
// Interface thread only. The window is built by the first call that needs
// it, not with the page.
#include "helper/ui/DialogFrame.h"
#include "widgets/SFWidgetFacade.h"

#include <memory>

class CUpgradeEventImp;

class CUpgradeDlgBase : public ISFDialogEvent,
                        public ISFEditCtrlEvent,
                        public ISFRadioBoxEvent,
                        public ISFComboBoxEvent,
                        public ISFCheckBoxEvent,
                        public ISFButtonEvent
{
public:
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    using ISFComboBoxEvent::SelectChanged;
    // Clear config is offered for the main program only.
    void SelectChanged(int id, int index) override;

    virtual void OnBtnClose() = 0;
    virtual void OnBtnOK() = 0;
    // Builds the frame; its controls come with OnInitDialog.
    virtual void InitDlg() = 0;

    CSFDialog* GetDialog()
    {
        EnsureBuilt();
        return m_pDialog;
    }
    bool IsBuilt() const { return m_pDialog != nullptr; }
    CSFComboBox* GetTypeBox()
    {
        EnsureBuilt();
        return m_pTypeBox;
    }
    CSFCheckBox* GetClearBox()
    {
        EnsureBuilt();
        return m_pClearBox;
    }

protected:
    CUpgradeDlgBase(std::weak_ptr<CUpgradeEventImp> page, void* parent, int width, int height, unsigned int typeBoxId);
    void EnsureBuilt();
    // Called first thing by the destructors.
    void DestroyDialog();
    void CreateFrame(const char16_t* title);
    // The close button; returns the window the controls go in.
    void* CreateCloseButtonInFrame();
    void CreateOKButton(void* wnd);

    std::weak_ptr<CUpgradeEventImp> m_page;
    DeferredDialogParent m_parent;
    const int m_nWidth;
    const int m_nHeight;
    const unsigned int m_nTypeBoxId;
    CSFDialog* m_pDialog = nullptr;
    CSFButton* m_pBtnClose = nullptr;
    CSFButton* m_pBtnOK = nullptr;
    CSFStatic* m_pTypeLabel = nullptr;
    CSFComboBox* m_pTypeBox = nullptr;
    CSFStatic* m_pClearLabel = nullptr;
    CSFCheckBox* m_pClearBox = nullptr;
    int m_group = 0;

private:
    // The dialog's client size, known once its controls are built.
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
};

// The dialog made; its frame is built, hidden, by the first call that needs it.
template <class Dlg>
std::shared_ptr<Dlg> MakeUpgradeDlg(std::weak_ptr<CUpgradeEventImp> page, void* parent)
{
    return std::make_shared<Dlg>(std::move(page), parent);
}
