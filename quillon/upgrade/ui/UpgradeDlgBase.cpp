#include "upgrade/ui/UpgradeDlgBase.h"

#include "upgrade/ui/UpgradeDialogControls.h"

CUpgradeDlgBase::CUpgradeDlgBase(std::weak_ptr<CUpgradeEventImp> page, void* parent, int width, int height,
                                 unsigned int typeBoxId)
    : CPageDlgBase(width, height)
    , m_page(std::move(page))
    , m_parent(parent)
    , m_nTypeBoxId(typeBoxId)
{
}

void CUpgradeDlgBase::EnsureBuilt()
{
    if (m_pDialog || m_parent.Gone())
        return;
    InitDlg();
}

void CUpgradeDlgBase::DestroyDialog()
{
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
    m_pDialog = nullptr;
}

void CUpgradeDlgBase::CreateFrame(const char16_t* title)
{
    CreateUpgradeDialog(this, m_parent.Window(), m_nWidth, m_nHeight, title, m_pDialog);
}

void CUpgradeDlgBase::SelectChanged(int id, int index)
{
    if (id != int(m_nTypeBoxId))
        return;
    EnsureBuilt();
    if (m_pClearLabel)
        m_pClearLabel->ShowWindow(index == 0 ? 1 : 0);
    if (m_pClearBox)
        m_pClearBox->ShowWindow(index == 0 ? 1 : 0);
}
