/*
 * Takes one export dialog through question, progress and cancelling. Init makes the dialog and
 * OnInitDialog its controls, kept together in m_run; the two buttons then drive the export page,
 * which is held weakly and may be gone. PrepareQuestion belongs before each further run, because
 * the buttons leave controls disabled and others shown or hidden.
 */
#include "template/ui/TemplateLoadApplyDlg.h"

#include "base/SFStreamConvert.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DialogFrame.h"
#include "widgets/SFWindowStyles.h"

using SF_SOFT_BASE::CSFStreamConvert;

CTemplateLoadApplyDlg::CTemplateLoadApplyDlg(std::weak_ptr<ITemplateExportPage> page, void* parentWindow)
    : m_page(std::move(page)), m_pParent(parentWindow)
{
}

CTemplateLoadApplyDlg::~CTemplateLoadApplyDlg()
{
    // m_dialogObject turns null once Qt has destroyed the dialog, and m_pDialog must then not be
    // used.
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
    // Without build no controls are made and m_run keeps what it holds.
    if (!build) return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_run = CreateTemplateRunControls(this, wnd);
    return 1;
}

void CTemplateLoadApplyDlg::SetText(const char16_t* head, const char16_t* tail)
{
    if (!m_run.text) return;
    // The device's name is a text of code page 936.
    const std::u16string text = GetLangTextString(head) + MultiByteToWString(m_device, 0) + GetLangTextString(tail);
    m_run.text->SetStaticText(text.c_str());
    // A new text can need another height, so the dialog is fitted again.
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
    if (m_run.progress) m_run.progress->SetRange(0, count);
}

void CTemplateLoadApplyDlg::SetDeviceName(const std::string& name)
{
    m_device = name;
    UpdateQuestionText();
}

void CTemplateLoadApplyDlg::PrepareQuestion()
{
    UpdateQuestionText();
    if (!m_run.progress) return;
    // The last run may have left the buttons disabled. The layout follows once more, since the one
    // for the question text came before this reset.
    ResetTemplateRunControls(m_run);
    LayoutControls();
}

void CTemplateLoadApplyDlg::SetProgress(int position)
{
    if (m_run.progress) m_run.progress->SetPos(position);
}

void CTemplateLoadApplyDlg::LayoutControls()
{
    if (!m_run.text || !m_pDialog) return;
    // The height follows the controls: a result of 160 gives a dialog 550 wide and 200 high.
    RECT dialog{0, 0, 550, LayoutTemplateRunControls(m_run) + 40};
    m_pDialog->MoveWindow(&dialog);
    m_pDialog->CenterWindow(nullptr);
}

void CTemplateLoadApplyDlg::OnBtnOK()
{
    SetText(u"Export template from ", u", please wait......");
    if (m_run.progress) m_run.progress->ShowWindow(1);
    if (auto page = m_page.lock()) page->Task_StartgetConfig();
    // Keeps a second click from starting the export again while it runs.
    if (m_run.ok) m_run.ok->EnableWindow(0);
}

void CTemplateLoadApplyDlg::OnBtnCancel()
{
    if (m_run.cancel) m_run.cancel->EnableWindow(0);
    SetText(u"Device is canceled export template from", u", please wait......");
    if (m_run.progress) m_run.progress->ShowWindow(0);
    if (m_run.wait) m_run.wait->ShowWindow(1);
    // SetText fitted the dialog before the progress bar gave way to the wait animation.
    LayoutControls();
    // CancelExport comes before IsExporting is asked, so a page that stops at once lets the dialog
    // close here, while one still busy leaves it open with the animation.
    auto page = m_page.lock();
    if (page) page->CancelExport();
    // Cancelled at the question: nothing runs, so nothing will close the dialog later.
    if ((!page || !page->IsExporting()) && m_pDialog) m_pDialog->MFCCancel();
}
