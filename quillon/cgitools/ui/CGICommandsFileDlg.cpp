#include "cgitools/ui/CGICommandsFileDlg.h"
#include "base/SFStreamConvert.h"

#include "cgitools/CGIRequest.h"
#include "cgitools/ui/CGICommandsEventImp.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/PathCheck.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QString>

namespace {
const unsigned int kUrlEdit = 1715;
} // namespace

std::shared_ptr<CCGICommandsFileDlg> CCGICommandsFileDlg::CreateInstance(std::weak_ptr<CCGICommandsEventImp> page)
{
    return Make<CCGICommandsFileDlg>(std::move(page), u"Batch CGICommands");
}

void CCGICommandsFileDlg::BuildControls(void* wnd)
{
    const int B = ClientBottom();
    m_pCountLabel = CreateSFStatic(nullptr);
    m_pCountLabel->Create(u"", WS_VISIBLE, RECT{15, B - 30, 250, B}, wnd, 0);
    m_pCountLabel->SetTextAlignFlag(0);
    m_pCountLabel->SetTextSize(14);
    m_pCountLabel->SetTextColor(kTextGrey33);
    m_pCountLabel->SetTextBold(1);
    m_pUrlLabel = CreateSFStatic(nullptr);
    m_pUrlLabel->Create(GetLangText(u"Url Path:"), WS_VISIBLE, RECT{0, 57, 100, 82}, wnd, 0);
    m_pUrlLabel->SetTextAlignFlag(2);
    m_pEditUrl = CreateSFEditCtrl(this, 0);
    m_pEditUrl->SetSkin(u"bg_edit.png");
    m_pEditUrl->Create(WS_VISIBLE, RECT{110, 57, 510, 132}, wnd, kUrlEdit, false, 0);
    m_pHintLabel = CreateSFStatic(nullptr);
    m_pHintLabel->Create(GetLangText(u"The whole URL, e.g. https://device/cgi-bin/device.cgi?action=info (or http://). "
                                     u"Each device gets it at its own address."),
                         WS_VISIBLE, RECT{110, 136, 580, 176}, wnd, 0);
    m_pHintLabel->SetTextAlignFlag(0);
    m_pHintLabel->SetWordWrap(1);
    m_pHintLabel->SetTextSize(12);
    m_pHintLabel->SetTextColor(kTextGrey66);
    // Made on one line, the label grew to the text's width: back into its two lines.
    RECT hint{110, 136, 580, 176};
    m_pHintLabel->MoveWindow(&hint);
    CreateOKButton(wnd);
    InitDialog(0);
}

void CCGICommandsFileDlg::InitDialog(int count)
{
    if (m_pCountLabel)
        m_pCountLabel->SetStaticText(QString::fromStdU16String(GetLangTextString(u"Selected number of devices:%1"))
                                          .arg(count)
                                          .toStdU16String()
                                          .c_str());
    if (m_pEditUrl)
        m_pEditUrl->SetWindowTextW(u"");
    if (m_pBtnOK)
        m_pBtnOK->EnableWindow(0);
    m_bOKEnabled = false;
}

void CCGICommandsFileDlg::Dlg_OnCancel()
{
    if (m_pEditUrl)
        m_pEditUrl->SetWindowTextW(u"");
}

void CCGICommandsFileDlg::EDIT_OnTextChange(unsigned int id, char16_t* text)
{
    if (id != kUrlEdit)
        return;
    const std::string utf8 = SF_SOFT_BASE::WideToUtf8(text ? text : u"").substr(0, kCgiMaxCommandBytes);
    const bool found = utf8.find("/cgi-bin/") != std::string::npos;
    if (found != m_bOKEnabled && m_pBtnOK)
        m_pBtnOK->EnableWindow(found ? 1 : 0);
    m_bOKEnabled = found;
}

void CCGICommandsFileDlg::OnBtnOK()
{
    char16_t buffer[4096] = {};
    if (m_pEditUrl)
        m_pEditUrl->GetWindowTextW(buffer, 4095);
    bool https = true;
    std::string command;
    if (!CheckCGIUrl(buffer, ISFDialogEvent::GetUIWnd(), &https, &command))
        return;
    if (!KeepUrl(command)) {
        Message(u"Url format error.");
        return;
    }
    if (m_pDialog)
        m_pDialog->ShowWindow(0);
    if (auto page = m_page.lock())
        page->StartCGICommandsByUrl(m_lastUrl, https);
}

void CCGICommandsFileDlg::OnBtnClose()
{
    if (m_pDialog)
        m_pDialog->MFCCancel();
}
