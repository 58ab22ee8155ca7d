/*
 * Shows one reusable notice dialog whose text and buttons change with each use. CreateNoticeDlg
 * makes the controller and then its dialog, and OnInitDialog builds the controls once. Callers
 * then set the text and the kind, which relabels and moves the same two buttons, and can read the
 * "Never notify" check.
 */
#include "main/NoticeDlgEventImp.h"

#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/SkinnedControls.h"
#include "main/MainFrameEventImp.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

namespace {

const int kWidth = 400;
const int kHeight = 250;

} // namespace

CNoticeDlgEventImp::CNoticeDlgEventImp(const std::weak_ptr<CMainFrameEventImp>& mainFrame)
    : m_mainFrame(mainFrame)
{
}

CNoticeDlgEventImp::~CNoticeDlgEventImp()
{
    CSFDialog* dialog = m_pDialog;
    // Cleared before the deletion, so a key event or GetDialog call arriving while the dialog goes
    // finds null and not a half-destroyed object.
    m_pDialog = nullptr;
    delete dialog;
}

void CNoticeDlgEventImp::CreateDlg()
{
    void* parent = nullptr;
    // With the main window gone the parent stays null and the dialog is made without one.
    if (auto frame = m_mainFrame.lock())
        parent = frame->GetMainWnd();
    m_pDialog = CreateFramedDialog(this, parent, u"Attention", kWidth, kHeight, {u"NoticeDlg", nullptr});
}

void CNoticeDlgEventImp::SetNoticeText(const char16_t* text)
{
    if (m_pText)
        m_pText->SetStaticText(text ? text : u"");
}

void CNoticeDlgEventImp::SetNoticeKind(int kind)
{
    m_nKind = kind;
    // Until OnInitDialog has made the buttons, only the kind is stored.
    if (!m_pFirst || !m_pSecond)
        return;
    const int top = kHeight - 25 - 20;
    // In the 400 x 250 dialog the first button spans x 110 to 190 and the second 240 to 320, both
    // at y 205. Captions and visibility are set again each time because an earlier kind 2 may have
    // changed them.
    if (kind == 0 || kind == 1) {
        m_pFirst->SetWindowTextW(GetLangText(u"Agree"));
        m_pFirst->MoveWindow((kWidth - 80) / 2 - 50, top, 80, 25);
        m_pSecond->SetWindowTextW(GetLangText(u"Disagree"));
        m_pSecond->MoveWindow((kWidth - 80) / 2 - 50 + 80 + 50, top, 80, 25);
        m_pSecond->ShowWindow(1);
    } else if (kind == 2) {
        // A single button, at x 300 to 380, with the second hidden. For a kind other than 0, 1 or
        // 2 the buttons stay as they were.
        m_pFirst->SetWindowTextW(GetLangText(u"OK"));
        m_pFirst->MoveWindow(kWidth - 80 - 20, top, 80, 25);
        m_pSecond->ShowWindow(0);
    }
}

int CNoticeDlgEventImp::IsNeverNotify() const
{
    return m_pNeverNotify && m_pNeverNotify->GetCheck() ? 1 : 0;
}

int CNoticeDlgEventImp::OnInitDialog(int fromCreate)
{
    // Later calls keep the controls and only clear the check, so an earlier tick is not carried
    // over.
    if (!fromCreate) {
        if (m_pNeverNotify)
            m_pNeverNotify->SetCheck(0);
        return 1;
    }
    void* wnd = GetUIWnd();
    m_pText = CreateSFStatic(nullptr);
    m_pText->Create(u"", kStyleVisibleTabStop, RectLTRB(20, 57, 20 + 380, 57 + 80), wnd, static_cast<unsigned int>(-1));
    m_pText->SetTextAlignFlag(0x2014);
    m_pText->SetWordWrap(1);
    m_pText->SetTextColor(kTextGrey44);
    m_pText->SetTextSize(14);

    m_pNeverNotify = CreateSFRadioBox(this);
    ImageRadioBox skin;
    GetCheckBoxImages(&skin);
    m_pNeverNotify->SetSkin(&skin);
    m_pNeverNotify->Create(GetLangText(u"Never notify"), kStyleVisibleTabStop, RectLTRB(20, 157, 20 + 150, 157 + 20), wnd,
                           0);
    m_pNeverNotify->SetTextOffset(10);
    m_pNeverNotify->SetTextAlign(0);
    m_pNeverNotify->SetTextSize(10);

    m_pFirst = CreateStyledButton(GetLangText(u"Agree"), 1, wnd, this, 0);
    // A starting layout of 78 x 34 buttons, at x 111 and 239; SetNoticeKind replaces position and
    // size.
    m_pFirst->MoveWindow((kWidth - 78) / 2 - 50, kHeight - 34 - 20, 78, 34);
    m_pSecond = CreateStyledButton(GetLangText(u"Disagree"), 2, wnd, this, 1);
    m_pSecond->MoveWindow((kWidth - 78) / 2 - 50 + 78 + 50, kHeight - 34 - 20, 78, 34);

    m_pClose = CreateCloseButton(2, wnd, this, kWidth);
    return 1;
}

void CNoticeDlgEventImp::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (!m_pDialog)
        return;
    // Enter and Escape end the dialog as accepted and rejected, also for kind 2, where the second
    // button is hidden.
    if (key == 13)
        m_pDialog->MFCOK();
    else if (key == 27)
        m_pDialog->MFCCancel();
}

std::shared_ptr<CNoticeDlgEventImp> CreateNoticeDlg(const std::weak_ptr<CMainFrameEventImp>& mainFrame)
{
    auto notice = std::make_shared<CNoticeDlgEventImp>(mainFrame);
    // Called once the shared pointer owns the object, so shared_from_this already works for
    // whatever the dialog calls back.
    notice->CreateDlg();
    return notice;
}
