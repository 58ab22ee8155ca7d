#include "cgitools/ui/CGICommandsTypeDlg.h"

#include "cgitools/ui/CGICommandsEventImp.h"
#include "base/SFFixedText.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFWindowStyles.h"

namespace {
const unsigned int kProtocolBox = 1714;
} // namespace

std::shared_ptr<CCGICommandsTypeDlg> CCGICommandsTypeDlg::CreateInstance(std::weak_ptr<CCGICommandsEventImp> page)
{
    return Make<CCGICommandsTypeDlg>(std::move(page), u"CGICommands Param");
}

void CCGICommandsTypeDlg::BuildControls(void* wnd)
{
    // Wide enough for "CGICommands Type:".
    RECT label{20, 75, 150, 100};
    m_pTypeLabel = CreateSFStatic(nullptr);
    m_pTypeLabel->Create(GetLangText(u"CGICommands Type:"), WS_VISIBLE, label, wnd, 0);
    m_pTypeLabel->SetTextAlignFlag(2);
    m_pProtocol =
        CreateDialogComboBox(kProtocolBox, RECT{label.right + 10, label.top - 5, label.right + 160, label.top + 23},
                             wnd, this, {u"https_protocol", u"http_protocol"});
    label.top += 60;
    label.bottom += 60;
    m_pUrlLabel = CreateSFStatic(nullptr);
    m_pUrlLabel->Create(GetLangText(u"Url Path:"), WS_VISIBLE, label, wnd, 0);
    m_pUrlLabel->SetTextAlignFlag(2);
    m_pEditUrl = CreateSFEditCtrl(nullptr, 1);
    m_pEditUrl->SetSkin(u"bg_edit.png");
    m_pEditUrl->Create(WS_VISIBLE, RECT{label.right + 10, label.top, label.right + 410, label.top + 25}, wnd, 0, false,
                       0);
    CreateOKButton(wnd);
}

void CCGICommandsTypeDlg::SelectChanged(int id, int index)
{
    if (id != int(kProtocolBox) || index == 0)
        return;
    // The same question as a typed http command: closing it keeps https.
    if (Message(u"Operation via http is not safe.") == 2 && m_pProtocol)
        m_pProtocol->SetCurSel(0);
}

void CCGICommandsTypeDlg::OnBtnOK()
{
    char16_t buffer[4096] = {};
    if (m_pEditUrl)
        m_pEditUrl->GetWindowTextW(buffer, 4095);
    // In the local code page, as typed or not at all.
    std::string text;
    if (!WideToLocalExact(buffer, text)) {
        Message(u"The CGI command holds characters that the device's code page (GBK) cannot hold.");
        return;
    }
    if (text.find("/cgi-bin/") == std::string::npos) {
        Message(u"Url format error.");
        return;
    }
    bool https = true;
    bool seen = false;
    if (text.find("http://") != std::string::npos) {
        https = false;
        seen = true;
    }
    if (text.find("https://") != std::string::npos) {
        https = true;
        seen = true;
    }
    if (!seen || !KeepUrl(text)) {
        Message(u"Url format error.");
        return;
    }
    if (m_pDialog)
        m_pDialog->ShowWindow(0);
    if (auto page = m_page.lock())
        page->SetRowCGICommand(m_lastUrl, https, m_row);
    if (m_pDialog)
        m_pDialog->MFCOK();
}

void CCGICommandsTypeDlg::OnBtnClose()
{
    if (m_pEditUrl)
        m_pEditUrl->SetWindowTextW(u"");
    if (m_pDialog)
        m_pDialog->MFCCancel();
}
