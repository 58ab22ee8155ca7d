#pragma once
// The frame the two upgrade dialogs share: over a page dialog's close and OK
// buttons and keys, a hidden frame and the door-phone options (upgrade type,
// clear config). Interface thread only. The window is built by the first call
// that needs it, not with the page.
#include "helper/ui/DialogFrame.h"
#include "helper/ui/PageDlgBase.h"

#include <memory>

class CUpgradeEventImp;

class CUpgradeDlgBase : public CPageDlgBase
{
public:
    using ISFComboBoxEvent::SelectChanged;
    // Clear config is offered for the main program only.
    void SelectChanged(int id, int index) override;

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

    std::weak_ptr<CUpgradeEventImp> m_page;
    DeferredDialogParent m_parent;
    const unsigned int m_nTypeBoxId;
    CSFStatic* m_pTypeLabel = nullptr;
    CSFComboBox* m_pTypeBox = nullptr;
    CSFStatic* m_pClearLabel = nullptr;
    CSFCheckBox* m_pClearBox = nullptr;
    int m_group = 0;
};

// The dialog made; its frame is built, hidden, by the first call that needs it.
template <class Dlg>
std::shared_ptr<Dlg> MakeUpgradeDlg(std::weak_ptr<CUpgradeEventImp> page, void* parent)
{
    return std::make_shared<Dlg>(std::move(page), parent);
}
