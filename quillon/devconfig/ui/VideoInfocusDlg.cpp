// In this file: CVideoInfocus.
#include "devconfig/ui/VideoInfocusDlg.h"
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFQTVideoInFocus.h"

#include <QLabel>

#include <algorithm>

namespace {
const int kWidth = 750;
const int kHeight = 400;
// Below the frame's title band.
const int kTop = 57;
const int kColumnLeft = kWidth - 160;
const int kColumnWidth = 150;

QLabel* StepLabel(QWidget* parent, const char16_t* text, bool title)
{
    auto* label = new QLabel(QString::fromStdU16String(GetLangTextString(text)), parent);
    // The program's text size, whatever the surroundings: the column is laid out by it.
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    if (title)
        label->setStyleSheet(QStringLiteral("color: rgb(150, 108, 59);"));
    // Titles wrap too: a heading longer than the column is never cut.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
} // namespace

CVideoInfocus::CVideoInfocus(void* parent, std::function<void()> cancelReports)
    : m_cancelReports(std::move(cancelReports))
{
    m_dialog = CreateFramedDialog(this, parent, u"Focus Assistant", kWidth, kHeight, {u"Focus Assistant", nullptr});
    m_window = dynamic_cast<QWidget*>(m_dialog);
}

CVideoInfocus::~CVideoInfocus()
{
    // The page's window may have taken the dialog down already.
    if (m_window)
        delete m_dialog;
}

int CVideoInfocus::OnInitDialog(int fromCreate)
{
    if (!fromCreate)
        return 1;
    auto* wnd = static_cast<QWidget*>(GetUIWnd());
    m_graph = static_cast<CSFQTVideoInFocus*>(CreateSFVideoInFocus());
    m_graph->setObjectName(QStringLiteral("VideoInFocus"));
    // Create takes its rectangle with the right and bottom edges inside.
    m_graph->Create(GetLangText(u"Focus Assistant"), WS_VISIBLE,
                    RectLTRB(20, kTop, 20 + kWidth - 190 - 1, kTop + kHeight - 110 - 1), wnd, 1111);

    // The steps one under another in the column right of the graph: the
    // descriptions 80, 60 and 60 high, the titles as high as their wrapped
    // text needs; a translation longer than its place makes it higher.
    const std::pair<const char16_t*, bool> steps[] = {
        {u"1.Minimum the focal length", true},
        {u"Minimum the focal length before adjust focus,and make sure no moving object before the camera.", false},
        {u"2.Magnify the focus length", true},
        {u"Click the Sample button,and adjust focus length to the max manully.", false},
        {u"3. Tune the focus", true},
        {u"Click the Adjust button,and make the instruction line into the best area by adjust camera focus.", false},
    };
    const int textHeights[] = {80, 60, 60};
    int top = kTop;
    for (const auto& step : steps) {
        QLabel* label = StepLabel(wnd, step.first, step.second);
        int height = label->heightForWidth(kColumnWidth);
        if (!step.second)
            height = std::max(height, textHeights[m_steps.size() / 2]);
        label->setGeometry(kColumnLeft, top, kColumnWidth, height);
        top += height + (step.second ? 4 : 14);
        m_steps.push_back(label);
    }

    m_close = CreateCloseButton(ID_CLOSE, wnd, this, kWidth);
    m_sample = CreateStyledButton(GetLangText(u"Sample"), ID_SAMPLE, wnd, this, 0);
    m_adjust = CreateStyledButton(GetLangText(u"Adjust"), ID_ADJUST, wnd, this, 0);
    m_stop = CreateStyledButton(GetLangText(u"Stop"), ID_STOP, wnd, this, 0);
    const int buttons = kTop + kHeight - 110 + 14;
    m_sample->MoveWindow(20, buttons, 72, 25);
    m_adjust->MoveWindow(20 + 72 + 20, buttons, 72, 25);
    m_stop->MoveWindow(20 + 2 * (72 + 20), buttons, 72, 25);
    SetButtons(true, false, false, Idle);
    return 1;
}

void CVideoInfocus::Run()
{
    CSFDialog* dialog = GetDialog();
    if (!dialog)
        return;
    dialog->CenterWindow(nullptr);
    dialog->DoModalDlg();
}

CSFButton* CVideoInfocus::Button(int id) const
{
    switch (id) {
    case ID_CLOSE: return m_close;
    case ID_SAMPLE: return m_sample;
    case ID_ADJUST: return m_adjust;
    case ID_STOP: return m_stop;
    default: return nullptr;
    }
}

void CVideoInfocus::SetTipText(const std::u16string& text, int flag)
{
    if (m_graph)
        m_graph->SetString(text.c_str(), flag);
}

void CVideoInfocus::AddFocusValue(int value)
{
    if (m_graph && (m_state == Sampling || m_state == Adjusting))
        m_graph->AddPointY(value);
}

void CVideoInfocus::SetButtons(bool sample, bool adjust, bool stop, int state)
{
    m_state = state;
    if (!m_graph)
        return;
    m_sample->EnableWindow(sample);
    m_adjust->EnableWindow(adjust);
    m_stop->EnableWindow(stop);
    m_graph->SetMode(state);
}

void CVideoInfocus::BTN_OnClicked(int id)
{
    switch (id) {
    case ID_CLOSE: OnBtnClose(); break;
    case ID_SAMPLE: OnBtnSample(); break;
    case ID_ADJUST: OnBtnAdjust(); break;
    case ID_STOP: OnBtnStop(); break;
    default: break;
    }
}

void CVideoInfocus::OnBtnSample() { SetButtons(false, true, true, Sampling); }

void CVideoInfocus::OnBtnAdjust() { SetButtons(false, false, true, Adjusting); }

void CVideoInfocus::OnBtnStop()
{
    SetButtons(true, false, false, Idle);
    if (m_graph)
        m_graph->ClearPointY();
}

// Close and Esc end the dialog; every way it ends stops the reports (Dlg_OnCancel).
void CVideoInfocus::OnBtnClose()
{
    if (CSFDialog* dialog = GetDialog())
        dialog->MFCCancel();
    else
        Dlg_OnCancel();
}

void CVideoInfocus::Dlg_OnCancel()
{
    if (m_closing)
        return;
    m_closing = true;
    OnBtnStop();
    if (m_cancelReports)
        m_cancelReports();
    m_closing = false;
}

void CVideoInfocus::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 27)
        OnBtnClose();
    else if (key == 13)
        OnBtnSample();
}
