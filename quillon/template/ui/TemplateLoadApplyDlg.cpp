#include "template/ui/TemplateLoadApplyDlg.h"

#include "base/SFStreamConvert.h"
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "widgets/SFWindowStyles.h"

using SF_SOFT_BASE::CSFStreamConvert;

CTemplateLoadApplyDlg::CTemplateLoadApplyDlg(std::weak_ptr<ITemplateExportPage> page, void* parentWindow)
    : m_page(std::move(page)), m_pParent(parentWindow)
{
}

CTemplateLoadApplyDlg::~CTemplateLoadApplyDlg()
{
    if (m_pDialog && m_dialogObject) DestroySFDialog(m_pDialog);
}

std::shared_ptr<CTemplateLoadApplyDlg> CTemplateLoadApplyDlg::CreateInstance(std::weak_ptr<ITemplateExportPage> page,
                                                                             void* parentWindow)
{
    auto dlg = std::make_shared<CTemplateLoadApplyDlg>(std::move(page), parentWindow);
    dlg->Init();
    return dlg;
}

int CTemplateLoadApplyDlg::Init()
{
    FramedDialogOptions options;
    options.name = u"Export Template";
    options.made = [this](CSFDialog* made) {
        m_pDialog = made;
        m_dialogObject = dynamic_cast<QObject*>(made);
    };
    CreateFramedDialog(this, m_pParent, u"Export Template", 550, 200, options);
    LayoutControls();
    return 0;
}

int CTemplateLoadApplyDlg::OnInitDialog(int build)
{
    if (!build) return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_pText = CreateSFStatic(this);
    m_pText->Create(GetLangText(u""), WS_VISIBLE, RECT{130, 50, 430, 60}, wnd, 0);
    m_pText->SetTextAlignFlag(4);
    m_pText->SetWordWrap(1);
    m_pText->SetWrapAnywhere(1);
    m_pProgress = CreateSFProgressCtrl(nullptr);
    m_pProgress->Create(WS_VISIBLE, RECT{0, 0, 300, 20}, wnd, 0, u"");
    m_pWait = CreateSFPictureEx(nullptr);
    m_pWait->Create(u"", WS_VISIBLE, RECT{0, 0, 30, 30}, wnd, 0);
    m_pWait->Load(u"waitting.gif", 1);
    m_pWait->ShowWindow(0);
    ImageButtonStyle skin;
    skin.normalImage = u"primary_button_normal.png";
    skin.hoverImage = u"primary_button_hover.png";
    skin.pressedImage = u"primary_button_press.png";
    skin.disabledImage = u"primary_button_disable.png";
    m_pCancel = CreateSFButton(nullptr);
    m_pCancel->Create(GetLangText(u"Cancel"), WS_VISIBLE, RECT{0, 0, 80, 30}, wnd, 506);
    m_pCancel->SetSkin(&skin);
    m_pOK = CreateSFButton(nullptr);
    m_pOK->Create(GetLangText(u"OK"), WS_VISIBLE, RECT{0, 0, 80, 30}, wnd, 505);
    m_pOK->SetSkin(&skin);
    return 1;
}

void CTemplateLoadApplyDlg::SetText(const char16_t* head, const char16_t* tail)
{
    if (!m_pText) return;
    const std::u16string text = GetLangTextString(head) + SF_SOFT_BASE::Utf8ToWide(m_device) + GetLangTextString(tail);
    m_pText->SetStaticText(text.c_str());
    LayoutControls();
}

void CTemplateLoadApplyDlg::UpdateQuestionText()
{
    SetText(u"Export template from ", u", continue?");
}

void CTemplateLoadApplyDlg::SetStepCount(int count)
{
    m_steps = count;
    UpdateQuestionText();
    if (m_pProgress) m_pProgress->SetRange(0, count);
}

void CTemplateLoadApplyDlg::SetDeviceName(const std::string& name)
{
    m_device = name;
    UpdateQuestionText();
}

void CTemplateLoadApplyDlg::PrepareQuestion()
{
    UpdateQuestionText();
    if (!m_pProgress) return;
    m_pProgress->SetPos(0);
    m_pProgress->ShowWindow(0);
    m_pOK->EnableWindow(1);
    m_pCancel->EnableWindow(1);
    m_pWait->ShowWindow(0);
    LayoutControls();
}

void CTemplateLoadApplyDlg::SetProgress(int position)
{
    if (m_pProgress) m_pProgress->SetPos(position);
}

void CTemplateLoadApplyDlg::LayoutControls()
{
    if (!m_pText || !m_pDialog) return;
    // Everything stands below the text, whose height follows its wrapping.
    const RECT s = m_pText->GetGeometry();
    CSFRect progress(0, 0, 300, 20);
    progress.MoveToXY(s.left, s.bottom + 20);
    m_pProgress->MoveWindow(&progress);
    CSFRect wait(0, 0, 30, 30);
    wait.OffsetRect((s.right + s.left) / 2, s.bottom + 20);
    m_pWait->MoveWindow(&wait);
    CSFRect ok(progress.left + 220, progress.bottom + 40, progress.left + 300, progress.bottom + 70);
    m_pOK->MoveWindow(&ok);
    CSFRect cancel(ok);
    cancel.MoveToX(ok.right + 10);
    m_pCancel->MoveWindow(&cancel);
    RECT dialog{0, 0, 550, cancel.bottom + 40};
    m_pDialog->MoveWindow(&dialog);
    m_pDialog->CenterWindow(nullptr);
}

void CTemplateLoadApplyDlg::OnBtnOK()
{
    SetText(u"Export template from ", u", please wait......");
    if (m_pProgress) m_pProgress->ShowWindow(1);
    if (auto page = m_page.lock()) page->Task_StartgetConfig();
    if (m_pOK) m_pOK->EnableWindow(0);
}

void CTemplateLoadApplyDlg::OnBtnCancel()
{
    if (m_pCancel) m_pCancel->EnableWindow(0);
    SetText(u"Device is canceled export template from", u", please wait......");
    if (m_pProgress) m_pProgress->ShowWindow(0);
    if (m_pWait) m_pWait->ShowWindow(1);
    LayoutControls();
    auto page = m_page.lock();
    if (page) page->CancelExport();
    // Cancelled at the question: nothing runs, so nothing will close the dialog later.
    if ((!page || !page->IsExporting()) && m_pDialog) m_pDialog->MFCCancel();
}
