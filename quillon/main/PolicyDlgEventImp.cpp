/*
 * Shows a policy document in a modal dialog and reports whether the user accepted it. The
 * constructor makes the dialog, and OnInitDialog lays out the controls and loads the text from the
 * program's folder. Ticking the check enables the accept button, whose click sets the result and
 * ends the dialog; RunModal then returns that result. Reading the document is a free function that
 * needs no dialog.
 */
#include "main/PolicyDlgEventImp.h"
#include "safefile/SFBoundedRead.h"

#include "base/SFStreamConvert.h"
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/SkinnedControls.h"
#include "main/UserDocument.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QFile>

namespace {

} // namespace

std::u16string ReadPolicyDocument(const QString& programDir, const std::u16string& documentFile)
{
    // An empty path means the name was not accepted. Each failure below likewise returns an empty
    // string, so the caller cannot tell the causes apart.
    const QString path = ResolveUserDocumentPath(programDir, QString::fromStdU16String(documentFile));
    if (path.isEmpty())
        return {};
    QFile file(path);
    // The order matters: a path with a reported fault is never opened. Text mode turns CRLF line
    // ends into single line feeds.
    if (SF_SOFT_BASE::RegularFileFault(QFile::encodeName(path).toStdString()) != SF_SOFT_BASE::ReadFault::None ||
        !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return {};
    // The length is passed along, so a zero byte in the file does not cut the input to the
    // conversion short.
    return SF_SOFT_BASE::CSFStreamConvert::ToWide(std::string(bytes.constData(), bytes.size()), 936);
}

PolicyDlgEventImp::PolicyDlgEventImp(const std::u16string& title, const std::u16string& documentFile)
    : m_strTitle(title), m_strDocument(documentFile)
{
    // Runs after the members are initialised: CreateDlg needs the title and OnInitDialog the
    // document name. Virtual calls made from here reach this class's versions, not those of a
    // derived class.
    CreateDlg();
}

PolicyDlgEventImp::~PolicyDlgEventImp()
{
    // The dialog goes with its controller, before the application's own clean-up.
    CSFDialog* dialog = m_pDialog;
    // Cleared first so that a button event during the deletion returns at the null test in
    // BTN_OnClicked.
    m_pDialog = nullptr;
    delete dialog;
}

void PolicyDlgEventImp::CreateDlg()
{
    m_pDialog = CreateFramedDialog(this, nullptr, m_strTitle.c_str(), 660, 700, {u"PolicyDlg", nullptr});
    if (!m_pDialog)
        return;
    AddToAutoCleanup(m_pDialog);
    m_pDialog->SetDlgIcon(u"main.ico");
}

bool PolicyDlgEventImp::RunModal()
{
    // Without a dialog nobody could agree, so the answer is no.
    if (!m_pDialog)
        return false;
    m_pDialog->CenterWindow(nullptr);
    m_pDialog->DoModalDlg();
    // The flag starts false and only the accept button sets it, so closing a first run by other
    // means counts as a refusal.
    return m_bAccepted;
}

int PolicyDlgEventImp::OnInitDialog(int fromCreate)
{
    if (!fromCreate)
        return 1;
    void* wnd = GetUIWnd();
    // Stands in for the 660 x 700 dialog's client area if this runs before CreateFramedDialog has
    // returned, when m_pDialog is still null.
    RECT client{0, 0, 659, 699};
    if (m_pDialog)
        m_pDialog->GetDlgClientRect(&client);
    // Below the frame's 46-pixel title bar.
    const int viewLeft = client.left + 30;
    const int viewTop = client.top + 56;
    const int viewRight = viewLeft + 600;
    const int viewBottom = viewTop + 550;
    m_pDocument = CreateSFTextBrowser(nullptr);
    m_pDocument->Create(u"", WS_VISIBLE, RectLTRB(viewLeft, viewTop, viewRight, viewBottom), wnd, 0);
    m_pDocument->SetTextColor(kTextGrey66);
    m_pDocument->ShowScrollBar();
    m_pDocument->SetScrollTopFlag(1);

    // With a client area starting at 0,0 the view covers x 30 to 630 and y 56 to 606, so this row
    // is at y 636. The check then spans x 30 to 310, accept 320 to 490 and refuse 500 to 630.
    const int rowTop = viewBottom + 30;
    m_pCheck = CreateCheckBox(GetLangText(u"I have read and accepted"), 0, wnd, this, true);
    ImageRadioBox skin = TwoStateSkin<ImageRadioBox>(u"Select_Check.png", u"Select_unCheck.png", u"Select_Unable.png",
                                                     u"Select_Unable.png");
    m_pCheck->SetSkin(&skin);
    // Ends before the accept button, which starts 310 pixels left of the view's edge.
    m_pCheck->MoveWindow(viewLeft, rowTop, 280, 34);
    m_pCheck->SetTextOffset(10);
    m_pCheck->SetTextAlign(0);
    m_pCheck->SetCheck(0);

    const std::u16string accept = GetLangTextString(u"Agree and continue to use");
    m_pAccept = CreateStyledButton(accept.c_str(), BTN_ACCEPT, wnd, this, 0);
    m_pAccept->MoveWindow(viewRight - 310, rowTop, 170, 30);
    m_pAccept->SetToolTipText(accept.c_str());
    // Matches the cleared check above; from here RADIO_OnClicked keeps the two in step.
    m_pAccept->EnableWindow(0);

    const std::u16string refuse = GetLangTextString(u"Disagree and quit");
    m_pRefuse = CreateStyledButton(refuse.c_str(), BTN_REFUSE, wnd, this, 0);
    m_pRefuse->MoveWindow(viewRight - 130, rowTop, 130, 30);
    m_pRefuse->SetToolTipText(refuse.c_str());

    // Read once, when the controls are made; running the dialog again shows the same text.
    const std::u16string text =
        ReadPolicyDocument(QString::fromStdU16String(GetAppDirPath()), m_strDocument);
    m_pDocument->SetStaticText(text.c_str());
    return 1;
}

void PolicyDlgEventImp::BTN_OnClicked(int id)
{
    if (!m_pDialog)
        return;
    // The flag is set before the dialog ends because RunModal reads it as soon as the modal loop
    // returns. Any id other than BTN_ACCEPT counts as a refusal and also takes back an earlier
    // acceptance.
    if (id == BTN_ACCEPT) {
        m_bAccepted = true;
        m_pDialog->MFCOK();
    } else {
        m_bAccepted = false;
        m_pDialog->MFCCancel();
    }
}

void PolicyDlgEventImp::RADIO_OnClicked(int checked, int, POINT)
{
    // The check is made before the accept button, so a report arriving in between finds no button
    // and is ignored.
    if (m_pAccept)
        m_pAccept->EnableWindow(checked ? 1 : 0);
}
