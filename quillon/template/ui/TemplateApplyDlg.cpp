/*
 * Runs the dialog that asks for, starts and cancels the configuring of devices with a template.
 * The setters store the count and path and rebuild the prompt once the controls exist; the buttons
 * reach the run through the owner's CTemplateConfigUILogic. The owner is held weakly, so each use
 * locks it and copes with its absence.
 */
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
} // namespace

CTemplateApplyDlg::CTemplateApplyDlg(const std::shared_ptr<CTemplateUsingEventImp>& owner) : m_wpOwner(owner) {}

CTemplateApplyDlg::~CTemplateApplyDlg()
{
    // The window reports to this controller: it goes with it.
    if (m_pDlg)
        DestroySFDialog(m_pDlg);
}

// The controller is returned even when no window could be made; GetDialog then gives null.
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
    // The window starts hidden; showing it is left to the user of GetDialog.
    m_pDlg->ShowWindow(0);
    return 0;
}

int CTemplateApplyDlg::OnInitDialog(int create)
{
    if (!create)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_run = CreateTemplateRunControls(static_cast<ISFStaticEvent*>(this), wnd);
    Layout();
    return 1;
}

// Every change of text comes through here, as the window's height follows its controls: a layout
// result of 160 gives a height of 200. Centering comes last because the move puts the window at 0,
// 0.
void CTemplateApplyDlg::Layout()
{
    if (!m_run.text || !m_pDlg)
        return;
    m_pDlg->MoveWindow(0, 0, kWidth, LayoutTemplateRunControls(m_run) + 40);
    m_pDlg->CenterWindow(nullptr);
}

std::u16string CTemplateApplyDlg::PathText() const
{
    // Paths are UTF-8 here.
    return SF_SOFT_BASE::Utf8ToWide(m_strTemplatePath);
}

// With 3 devices and untranslated texts this reads "configure 3 device(s) using template
// /t/day.xml, continue?". Before the controls exist it does nothing, and the stored values wait
// for a later refresh.
void CTemplateApplyDlg::RefreshPrompt()
{
    if (!m_run.text)
        return;
    std::u16string text = GetLangTextString(u"configure ");
    text += QString::number(m_nDeviceCount).toStdU16String();
    text += GetLangTextString(u" device(s) using template ");
    text += PathText();
    text += GetLangTextString(u", continue?");
    m_run.text->SetStaticText(text.c_str());
    Layout();
}

void CTemplateApplyDlg::SetDeviceCount(unsigned count)
{
    m_nDeviceCount = count;
    RefreshPrompt();
    // One step for each device, so SetProgress can take the number of finished devices as it is.
    if (m_run.progress)
        m_run.progress->SetRange(0, static_cast<int>(count));
}

void CTemplateApplyDlg::SetTemplatePath(std::string path)
{
    m_strTemplatePath = std::move(path);
    RefreshPrompt();
}

void CTemplateApplyDlg::Reset()
{
    RefreshPrompt();
    if (!m_run.progress)
        return;
    ResetTemplateRunControls(m_run);
    Layout();
}

void CTemplateApplyDlg::SetProgress(int position)
{
    if (m_run.progress)
        m_run.progress->SetPos(position);
}

void CTemplateApplyDlg::OnBtnOK()
{
    std::u16string text = QString::number(m_nDeviceCount).toStdU16String();
    text += GetLangTextString(u" device(s) are configuring template ");
    text += PathText();
    text += GetLangTextString(u", please wait......");
    m_run.text->SetStaticText(text.c_str());
    Layout();
    m_run.progress->ShowWindow(1);
    // Disabled before the run starts, so that a second press cannot start another.
    m_run.ok->EnableWindow(0);
    auto owner = m_wpOwner.lock();
    std::shared_ptr<CTemplateConfigUILogic> logic = owner ? owner->GetConfigUILogic() : nullptr;
    // An unusable template ends the run (and closes this dialog) at once.
    if (logic)
        logic->StartConfig();
}

void CTemplateApplyDlg::OnBtnCancel()
{
    // One press is enough: the button stays disabled while the started devices finish.
    m_run.cancel->EnableWindow(0);
    std::u16string text = GetLangTextString(u"devices are canceled configuration template ");
    text += PathText();
    text += GetLangTextString(u", please wait......");
    m_run.text->SetStaticText(text.c_str());
    m_run.progress->ShowWindow(0);
    m_run.wait->ShowWindow(1);
    Layout();
    auto owner = m_wpOwner.lock();
    std::shared_ptr<CTemplateConfigUILogic> logic = owner ? owner->GetConfigUILogic() : nullptr;
    if (logic)
        logic->Stop();
    // With no run under way, as when the user declines the prompt, nothing else would close the
    // dialog, so it closes here. Otherwise it stays open, showing the wait picture.
    if (!logic || !logic->IsRunning())
        m_pDlg->MFCCancel();
}
