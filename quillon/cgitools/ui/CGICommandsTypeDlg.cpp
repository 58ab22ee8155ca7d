#include "cgitools/ui/CGICommandsTypeDlg.h"

#include "cgitools/ui/CGICommandsEventImp.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFWindowStyles.h"

namespace {
const unsigned int kProtocolBox = 1714;
} // namespace

CCGICommandsTypeDlg::CCGICommandsTypeDlg(std::weak_ptr<CCGICommandsEventImp> page)
    : CCGICommandsDlgBase(std::move(page))
{
}

std::shared_ptr<CCGICommandsTypeDlg> CCGICommandsTypeDlg::CreateInstance(std::weak_ptr<CCGICommandsEventImp> page)
{
    auto dlg = std::make_shared<CCGICommandsTypeDlg>(std::move(page));
    dlg->Init(u"CGICommands Param");
    return dlg;
}

int CCGICommandsTypeDlg::OnInitDialog(int build)
{
    if (!build)
        return 1;
    int R = 0, B = 0;
    CreateCloseAndReadClient(R, B);
    void* wnd = ISFDialogEvent::GetUIWnd();
    // Wide enough for "CGICommands Type:".
    RECT label{20, 75, 150, 100};
    m_pTypeLabel = CreateSFStatic(nullptr);
    m_pTypeLabel->Create(GetLangText(u"CGICommands Type:"), WS_VISIBLE, label, wnd, 0);
    m_pTypeLabel->SetTextAlignFlag(2);
    m_pProtocol = CreateSFComboBox(this);
    ImageComboBoxStyle skin;
    skin.comboImage = u"ComboBox.png";
    skin.comboNormalRect = u"0,0,150,27";
    skin.comboHoverRect = u"0,0,150,27";
    skin.comboOpenBelowRect = u"0,84,150,28";
    skin.comboOpenAboveRect = u"0,28,150,28";
    skin.comboDisabledRect = u"0,28,150,27";
    skin.comboRect6 = u"0,0,150,27";
    skin.comboRect7 = u"0,28,150,27";
    m_pProtocol->SetSkin(&skin);
    m_pProtocol->Create(kStyleChildVisibleTabStop,
                        RECT{label.right + 10, label.top - 5, label.right + 160, label.top + 23}, wnd, kProtocolBox);
    m_pProtocol->AddString(GetLangText(u"https_protocol"));
    m_pProtocol->AddString(GetLangText(u"http_protocol"));
    m_pProtocol->SetCurSel(0);
    label.top += 60;
    label.bottom += 60;
    m_pUrlLabel = CreateSFStatic(nullptr);
    m_pUrlLabel->Create(GetLangText(u"Url Path:"), WS_VISIBLE, label, wnd, 0);
    m_pUrlLabel->SetTextAlignFlag(2);
    m_pEditUrl = CreateSFEditCtrl(nullptr, 1);
    m_pEditUrl->SetSkin(u"bg_edit.png");
    m_pEditUrl->Create(WS_VISIBLE, RECT{label.right + 10, label.top, label.right + 410, label.top + 25}, wnd, 0, false,
                       0);
    m_pBtnOK = CreateStyledButton(GetLangText(u"OK"), 505, wnd, this, 0);
    RECT ok{R - 100, B - 35, R - 28, B - 10};
    m_pBtnOK->MoveWindow(&ok);
    return 1;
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
    const std::string text = WStringToMultiByte(buffer, 0);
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
