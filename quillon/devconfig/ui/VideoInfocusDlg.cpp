#include "devconfig/ui/VideoInfocusDlg.h"
#include "helper/LangText.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFQTVideoInFocus.h"

#include <QKeyEvent>
#include <QLabel>

namespace {
const int kWidth = 750;
const int kHeight = 400;

QLabel* StepLabel(QWidget* parent, const char16_t* text, bool title, int top, int height)
{
    auto* label = new QLabel(QString::fromStdU16String(GetLangTextString(text)), parent);
    if (title)
        label->setStyleSheet(QStringLiteral("color: rgb(150, 108, 59);"));
    else
        label->setWordWrap(true);
    label->setGeometry(kWidth - 170, top, 150, height);
    return label;
}
} // namespace

CVideoInfocus::CVideoInfocus(QWidget* parent, std::function<void()> cancelReports)
    : QDialog(parent), m_cancelReports(std::move(cancelReports))
{
    setObjectName(QStringLiteral("Focus Assistant"));
    setWindowTitle(QString::fromStdU16String(GetLangTextString(u"Focus Assistant")));
    setFixedSize(kWidth, kHeight);
    setModal(true);

    m_graph = new CSFQTVideoInFocus(this);
    m_graph->setObjectName(QStringLiteral("VideoInFocus"));
    m_graph->MoveWindow(20, 57, kWidth - 190, kHeight - 110);

    StepLabel(this, u"1.Minimum the focal length", true, 57, 24);
    StepLabel(this,
              u"Minimum the focal length before adjust focus,and make sure no moving object before the camera.",
              false, 81, 80);
    StepLabel(this, u"2.Magnify the focus length", true, 167, 24);
    StepLabel(this, u"Click the Sample button,and adjust focus length to the max manully.", false, 191, 60);
    StepLabel(this, u"3. Tune the focus", true, 257, 24);
    StepLabel(this, u"Click the Adjust button,and make the instruction line into the best area by adjust camera focus.",
              false, 281, 60);

    m_close = CreateCloseButton(ID_CLOSE, static_cast<QWidget*>(this), this, kWidth);
    m_sample = CreateStyledButton(u"Sample", ID_SAMPLE, static_cast<QWidget*>(this), this, 0);
    m_adjust = CreateStyledButton(u"Adjust", ID_ADJUST, static_cast<QWidget*>(this), this, 0);
    m_stop = CreateStyledButton(u"Stop", ID_STOP, static_cast<QWidget*>(this), this, 0);
    const int top = 57 + kHeight - 110 + 14;
    m_sample->MoveWindow(20, top, 72, 25);
    m_adjust->MoveWindow(20 + 72 + 20, top, 72, 25);
    m_stop->MoveWindow(20 + 2 * (72 + 20), top, 72, 25);
    SetButtons(true, false, false, Idle);
}

CVideoInfocus::~CVideoInfocus() = default;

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
    m_graph->SetString(text.c_str(), flag);
}

void CVideoInfocus::AddFocusValue(int value)
{
    if (m_state == Sampling || m_state == Adjusting)
        m_graph->AddPointY(value);
}

void CVideoInfocus::SetButtons(bool sample, bool adjust, bool stop, int state)
{
    m_sample->EnableWindow(sample);
    m_adjust->EnableWindow(adjust);
    m_stop->EnableWindow(stop);
    m_state = state;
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
    m_graph->ClearPointY();
}

void CVideoInfocus::OnBtnClose()
{
    if (m_closing)
        return;
    m_closing = true;
    OnBtnStop();
    if (m_cancelReports)
        m_cancelReports();
    QDialog::reject();
    m_closing = false;
}

void CVideoInfocus::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        OnBtnClose();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OnBtnSample();
    else
        event->ignore();
}
