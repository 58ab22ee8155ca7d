#include "template/ui/TemplateApplyDlg.h"
#include "base/SFStreamConvert.h"

#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DialogFrame.h"
#include "template/TemplateConfigUILogic.h"
#include "template/ui/TemplateUsingEventImp.h"
#include "widgets/SFWindowStyles.h"

namespace {
const int kWidth = 550;

RECT Moved(RECT r, int dx, int dy)
{
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    return r;
}
} // namespace

CTemplateApplyDlg::CTemplateApplyDlg(const std::shared_ptr<CTemplateUsingEventImp>& owner) : m_wpOwner(owner) {}

CTemplateApplyDlg::~CTemplateApplyDlg()
{
    // The window reports to this controller: it goes with it.
    if (m_pDlg)
        DestroySFDialog(m_pDlg);
}

std::shared_ptr<CTemplateApplyDlg> CTemplateApplyDlg::Create(const std::shared_ptr<CTemplateUsingEventImp>& owner)
{
    auto dlg = std::make_shared<CTemplateApplyDlg>(owner);
    dlg->CreateDlg();
    return dlg;
}

int CTemplateApplyDlg::CreateDlg()
{
    DialogStyle style;
    SetDialogFrameStyle(&style);
    auto owner = m_wpOwner.lock();
    void* parent = owner ? owner->ISFViewEvent::GetUIWnd() : nullptr;
    m_pDlg = CreateSFDialog(this, parent, 0);
    if (!m_pDlg)
        return 0;
    m_pDlg->SetSkin(&style);
    m_pDlg->Create(u"Apply Template", nullptr);
    m_pDlg->SetWindowTextW(GetLangText(u"Apply Template"));
    m_pDlg->MoveWindow(0, 0, kWidth, 200);
    m_pDlg->CenterWindow(nullptr);
    m_pDlg->SetDrawBackGround(1);
    m_pDlg->ShowWindow(0);
    return 0;
}

int CTemplateApplyDlg::OnInitDialog(int create)
{
    if (!create)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_pStaticText = CreateSFStatic(static_cast<ISFStaticEvent*>(this));
    m_pStaticText->Create(GetLangText(u""), WS_VISIBLE, RECT{130, 50, 430, 60}, wnd, 0);
    m_pStaticText->SetTextAlignFlag(4);
    m_pStaticText->SetWordWrap(1);
    m_pStaticText->SetWrapAnywhere(1);

    m_pProgress = CreateSFProgressCtrl(nullptr);
    m_pProgress->Create(WS_VISIBLE, RECT{0, 0, 300, 20}, wnd, 0, u"");

    m_pPicWait = CreateSFPictureEx(nullptr);
    m_pPicWait->Create(u"", WS_VISIBLE, RECT{0, 0, 30, 30}, wnd, 0);
    m_pPicWait->Load(u"waitting.gif", 1);
    m_pPicWait->ShowWindow(0);

    ImageButtonStyle skin;
    skin.normalImage = u"primary_button_normal.png";
    skin.hoverImage = u"primary_button_hover.png";
    skin.pressedImage = u"primary_button_press.png";
    skin.disabledImage = u"primary_button_disable.png";
    m_pBtnCancel = CreateSFButton(nullptr);
    m_pBtnCancel->Create(GetLangText(u"Cancel"), WS_VISIBLE, RECT{0, 0, 80, 30}, wnd, 506);
    m_pBtnCancel->SetSkin(&skin);
    m_pBtnOK = CreateSFButton(nullptr);
    m_pBtnOK->Create(GetLangText(u"OK"), WS_VISIBLE, RECT{0, 0, 80, 30}, wnd, 505);
    m_pBtnOK->SetSkin(&skin);
    Layout();
    return 1;
}

void CTemplateApplyDlg::Layout()
{
    if (!m_pStaticText || !m_pDlg)
        return;
    const RECT t = m_pStaticText->GetGeometry();
    RECT bar = Moved(RECT{0, 0, 300, 20}, t.left, t.bottom + 20);
    m_pProgress->MoveWindow(&bar);
    RECT wait = Moved(RECT{0, 0, 30, 30}, (t.left + t.right) / 2, t.bottom + 20);
    m_pPicWait->MoveWindow(&wait);
    RECT ok{bar.left + 220, bar.bottom + 40, bar.left + 300, bar.bottom + 70};
    m_pBtnOK->MoveWindow(&ok);
    RECT cancel = Moved(ok, ok.right + 10 - ok.left, 0);
    m_pBtnCancel->MoveWindow(&cancel);
    m_pDlg->MoveWindow(0, 0, kWidth, ok.bottom + 40);
    m_pDlg->CenterWindow(nullptr);
}

std::u16string CTemplateApplyDlg::PathText() const
{
    // Paths are UTF-8 here.
    return SF_SOFT_BASE::Utf8ToWide(m_strTemplatePath);
}

void CTemplateApplyDlg::RefreshPrompt()
{
    if (!m_pStaticText)
        return;
    std::u16string text = GetLangTextString(u"configure ");
    text += QString::number(m_nDeviceCount).toStdU16String();
    text += GetLangTextString(u" device(s) using template ");
    text += PathText();
    text += GetLangTextString(u", continue?");
    m_pStaticText->SetStaticText(text.c_str());
    Layout();
}

void CTemplateApplyDlg::SetDeviceCount(unsigned count)
{
    m_nDeviceCount = count;
    RefreshPrompt();
    if (m_pProgress)
        m_pProgress->SetRange(0, static_cast<int>(count));
}

void CTemplateApplyDlg::SetTemplatePath(std::string path)
{
    m_strTemplatePath = std::move(path);
    RefreshPrompt();
}

void CTemplateApplyDlg::Reset()
{
    RefreshPrompt();
    if (!m_pProgress)
        return;
    m_pProgress->SetPos(0);
    m_pProgress->ShowWindow(0);
    m_pBtnOK->EnableWindow(1);
    m_pBtnCancel->EnableWindow(1);
    m_pPicWait->ShowWindow(0);
    Layout();
}

void CTemplateApplyDlg::SetProgress(int position)
{
    if (m_pProgress)
        m_pProgress->SetPos(position);
}

void CTemplateApplyDlg::OnBtnOK()
{
    std::u16string text = QString::number(m_nDeviceCount).toStdU16String();
    text += GetLangTextString(u" device(s) are configuring template ");
    text += PathText();
    text += GetLangTextString(u", please wait......");
    m_pStaticText->SetStaticText(text.c_str());
    Layout();
    m_pProgress->ShowWindow(1);
    m_pBtnOK->EnableWindow(0);
    auto owner = m_wpOwner.lock();
    std::shared_ptr<CTemplateConfigUILogic> logic = owner ? owner->GetConfigUILogic() : nullptr;
    // An unusable template ends the run (and closes this dialog) at once.
    if (logic)
        logic->StartConfig();
}

void CTemplateApplyDlg::OnBtnCancel()
{
    m_pBtnCancel->EnableWindow(0);
    std::u16string text = GetLangTextString(u"devices are canceled configuration template ");
    text += PathText();
    text += GetLangTextString(u", please wait......");
    m_pStaticText->SetStaticText(text.c_str());
    m_pProgress->ShowWindow(0);
    m_pPicWait->ShowWindow(1);
    Layout();
    auto owner = m_wpOwner.lock();
    std::shared_ptr<CTemplateConfigUILogic> logic = owner ? owner->GetConfigUILogic() : nullptr;
    if (logic)
        logic->Stop();
    if (!logic || !logic->IsRunning())
        m_pDlg->MFCCancel();
}
