#include "upgrade/ui/UpgradeDlgBase.h"

#include "helper/LangText.h"
#include "helper/ui/SkinnedControls.h"
#include "upgrade/ui/UpgradeDialogControls.h"

CUpgradeDlgBase::CUpgradeDlgBase(std::weak_ptr<CUpgradeEventImp> page, void* parent, int width, int height,
                                 unsigned int typeBoxId)
    : m_page(std::move(page)), m_parent(parent), m_nWidth(width),
      m_nHeight(height), m_nTypeBoxId(typeBoxId)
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

void* CUpgradeDlgBase::CreateCloseButtonInFrame()
{
    RECT client{0, 0, m_nWidth, m_nHeight};
    if (m_pDialog)
        m_pDialog->GetDlgClientRect(&client);
    m_nClientWidth = client.right - client.left;
    m_nClientHeight = client.bottom - client.top;
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_pBtnClose = CreateCloseButton(502, wnd, this, m_nClientWidth);
    return wnd;
}

void CUpgradeDlgBase::CreateOKButton(void* wnd)
{
    const int W = m_nClientWidth;
    const int H = m_nClientHeight;
    m_pBtnOK = CreateStyledButton(GetLangText(u"OK"), 505, wnd, this, 0);
    RECT ok{W - 100, H - 35, W - 28, H - 10};
    m_pBtnOK->MoveWindow(&ok);
}

void CUpgradeDlgBase::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 27)
        OnBtnClose();
    else if (key == 13)
        OnBtnOK();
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
