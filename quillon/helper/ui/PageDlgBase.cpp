/*
 * Places the close and OK buttons by the client area and maps Esc and Enter to the derived
 * dialog's handlers.
 */
#include "helper/ui/PageDlgBase.h"

#include "helper/LangText.h"
#include "helper/ui/SkinnedControls.h"

CPageDlgBase::CPageDlgBase(int width, int height) : m_nWidth(width), m_nHeight(height) {}

void* CPageDlgBase::CreateCloseButtonInFrame()
{
    // The dialog may still be in the making, its controller not yet holding it.
    m_client = RECT{0, 0, m_nWidth - 1, m_nHeight - 1};
    if (m_pDialog)
        m_pDialog->GetDlgClientRect(&m_client);
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_pBtnClose = CreateCloseButton(502, wnd, this, m_client.right);
    return wnd;
}

void CPageDlgBase::CreateOKButton(void* wnd)
{
    // Needs CreateCloseButtonInFrame to have run: before it both edges are 0 and OK would land at
    // -100, -35.
    const int R = m_client.right;
    const int B = m_client.bottom;
    m_pBtnOK = CreateStyledButton(GetLangText(u"OK"), 505, wnd, this, 0);
    m_pBtnOK->MoveWindow(R - 100, B - 35, 72, 25);
}

void CPageDlgBase::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 27)
        OnBtnClose();
    else if (key == 13)
        OnBtnOK();
}
