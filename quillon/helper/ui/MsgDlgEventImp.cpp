/*
 * Builds the message box from top to bottom: the title band, the message, then the buttons, whose
 * place and the window's height follow from the measured message. The controller has to be given
 * its dialog before OnInitDialog runs, because only then can it set the title and size the window.
 * The close button and Esc cancel the dialog, and Enter confirms it.
 */
#include "helper/ui/MsgDlgEventImp.h"

#include "helper/LangText.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QLabel>

namespace {

const int kWidth = 384;
const int kHeight = 260;
const int kBtnW = 72;
const int kBtnH = 25;
const int kBandH = 47;
const int kMessageTop = 57;

// The extent of the wrapped text in the control's own font, at most maxWidth wide.
void MeasureText(CSFStatic* control, int maxWidth, int& w, int& h)
{
    // Only a label can be measured with wrapping; for any other control its own text size is taken
    // and maxWidth has no effect.
    auto* label = dynamic_cast<QLabel*>(control);
    if (!label) {
        control->GetTextSize(w, h);
        return;
    }
    // Applies the style sheet's font first, or the text would be measured in a different font from
    // the one it is drawn in.
    label->ensurePolished();
    const QRect extent =
        label->fontMetrics().boundingRect(QRect(0, 0, maxWidth, 100000), Qt::TextWordWrap, label->text());
    w = extent.width();
    h = extent.height();
}

} // namespace

CMsgDlgEventImp::CMsgDlgEventImp(const char16_t* message, const char16_t* title, int type, int flag)
    : m_strMessage(message ? message : u""), m_strTitle(title ? title : u""), m_nType(type), m_nFlag(flag)
{
}

CMsgDlgEventImp::~CMsgDlgEventImp() = default;

void CMsgDlgEventImp::SetMessageText(const char16_t* text)
{
    m_strMessage = text ? text : u"";
    // Before the layout and after Dlg_Destroy there is no control, so the text is only stored;
    // OnInitDialog shows a text stored before it runs.
    if (m_pMessage)
        m_pMessage->SetStaticText(m_strMessage.c_str());
}

int CMsgDlgEventImp::OnInitDialog(int fromCreate)
{
    // Controls are made only in the call that comes from Create.
    if (!fromCreate)
        return 1;
    void* wnd = GetUIWnd();

    // The band carries the title; the frame's own caption stays under it.
    m_pTitleBand = CreateSFPictureCtrl(nullptr);
    m_pTitleBand->Create(u"", kStyleChildVisible, RectLTRB(0, 0, kWidth, kBandH), wnd, static_cast<unsigned int>(-1));
    m_pTitleBand->SetImage(u"border3.png", false);

    // Centres the 26 high title in the band: (47 - 26) / 2 gives 10.
    const int titleTop = (kBandH - 26) / 2;
    m_pTitleText = CreateSFStatic(nullptr);
    // This text stays only when no dialog was set; otherwise the caller's title replaces it at the
    // end.
    m_pTitleText->Create(GetLangText(u"Attention"), kStyleVisibleTabStop, RectLTRB(20, titleTop, 120, titleTop + 26),
                         wnd, static_cast<unsigned int>(-1));
    m_pTitleText->SetTextAlignFlag(4);
    m_pTitleText->SetTextColor(kTextWhite);
    m_pTitleText->SetTextSize(14);

    // The rectangle given here is provisional: the control is moved once its text has been
    // measured.
    m_pMessage = CreateSFStatic(nullptr);
    m_pMessage->Create(m_strMessage.c_str(), kStyleVisibleTabStop,
                       RectLTRB(20, kMessageTop, kWidth - 20, kHeight - 30 - kBtnH), wnd, 0);
    m_pMessage->SetTextAlignFlag(0x2015);
    m_pMessage->SetTextColor(kTextGrey66);
    m_pMessage->SetTextSize(20);
    m_pMessage->SetWordWrap(1);
    // Measuring comes after the text size and word wrap are set, since both decide the extent.
    int w = 0;
    int h = 0;
    MeasureText(m_pMessage, kWidth - 40, w, h);
    // A message 24 high would end at 57 + 24 + 10 = 91, which is less than 50 below its top, so
    // bottom becomes 107.
    int bottom = kMessageTop + h + 10;
    if (bottom - kMessageTop < 50)
        bottom = kMessageTop + 50;
    m_pMessage->MoveWindow(20, kMessageTop, w, bottom - kMessageTop);

    // Both buttons start hidden, and the type decides below which of them are placed and shown.
    m_pOK = CreateStyledButton(GetLangText(u"OK"), 1, wnd, this, 0);
    m_pOK->SetToolTipText(GetLangText(u"OK"));
    m_pOK->ShowWindow(0);
    m_pCancel = CreateStyledButton(GetLangText(u"Cancel"), 2, wnd, this, 1);
    m_pCancel->SetToolTipText(GetLangText(u"Cancel"));
    m_pCancel->ShowWindow(0);

    m_pClose = CreateSFButton(nullptr);
    ImageButtonStyle skin = CloseButtonSkin();
    m_pClose->SetSkin(&skin);
    // The id 502 is what leads a click to OnBtnClose through the message map.
    m_pClose->Create(u"", WS_VISIBLE, RectLTRB(kWidth - 25, titleTop, kWidth - 1, titleTop + 26), wnd, 502);
    m_pClose->SetToolTipText(GetLangText(u"Close"));

    // With bottom at 107 the buttons span 137 to 162 and the window is 192 high, which leaves 30
    // below them.
    const int buttonTop = bottom + 30;
    if (m_nType == 0) {
        m_pOK->MoveWindow((kWidth - kBtnW) / 2, buttonTop, kBtnW, kBtnH);
        m_pOK->ShowWindow(1);
        m_nWindowHeight = bottom + 85;
    } else if (m_nType == 1) {
        // The pair is centred with a gap of 20: (384 - 144 - 20) / 2 puts OK at 110 and Cancel at
        // 202, with 110 left over on the right.
        const int left = (kWidth - 2 * kBtnW - 20) / 2;
        m_pOK->MoveWindow(left, buttonTop, kBtnW, kBtnH);
        m_pCancel->MoveWindow(left + kBtnW + 20, buttonTop, kBtnW, kBtnH);
        m_pOK->ShowWindow(1);
        m_pCancel->ShowWindow(1);
        m_nWindowHeight = bottom + 85;
    } else if (m_nType == 5) {
        m_pClose->ShowWindow(0);
        m_nWindowHeight = bottom + 25;
    } else {
        m_nWindowHeight = bottom + 85;
    }

    if (m_pDialog) {
        m_pTitleText->SetStaticText(m_strTitle.c_str());
        m_pDialog->MoveWindow(0, 0, kWidth, m_nWindowHeight);
        m_pDialog->CenterWindow(nullptr);
    }
    return 1;
}

void CMsgDlgEventImp::Dlg_Destroy()
{
    // The pointers are cleared after the controls are destroyed, so a second call finds nothing to
    // destroy.
    for (CSFButton** button : {&m_pOK, &m_pCancel, &m_pClose}) {
        if (*button)
            DestroySFButton(*button);
        *button = nullptr;
    }
    if (m_pMessage)
        DestroySFStatic(m_pMessage);
    m_pMessage = nullptr;
}

void CMsgDlgEventImp::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (!m_pDialog)
        return;
    if (key == 13)
        m_pDialog->MFCOK();
    else if (key == 27)
        m_pDialog->MFCCancel();
}

void CMsgDlgEventImp::OnBtnClose()
{
    if (m_pDialog)
        m_pDialog->MFCCancel();
}
