/*
 * Holds one play widget inside a pane and passes colour, proportion, focus and video state on to
 * it. Create has to come first, as it makes the play widget; until then the forwarding calls only
 * record what the pane itself keeps. m_rect is the full cell, while the pane's geometry is that
 * cell without its margin.
 */
#include "widgets/SFQTVideoWindowSubWnd.h"

#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFQTVideoWindowPlayWnd.h"

#include <QPainter>

namespace {
// Takes 2 pixels off each side: a cell of 100x80 at (10,10) gives 96x76 at (12,12).
QRect Inset(const QRect& rect) { return rect.adjusted(2, 2, -2, -2); }
}  // namespace

CSFQTVideoWindowSubWnd::CSFQTVideoWindowSubWnd() : QWidget(nullptr, Qt::WindowFlags())
{
    setMouseTracking(true);
}

CSFQTVideoWindowSubWnd::~CSFQTVideoWindowSubWnd()
{
    // Deleting a child removes it from its Qt parent, so QWidget's destructor does not delete it
    // again.
    delete m_playWnd;
    m_playWnd = nullptr;
}

int CSFQTVideoWindowSubWnd::Create(const char16_t* title, QRect rect, QWidget* parent, int index,
                                   int proportionWidth, int proportionHeight)
{
    m_rect = rect;
    const QRect inner = Inset(rect);
    setParent(parent);
    setWindowTitle(QStringFromSF(title));
    setGeometry(inner);
    m_index = index;
    // Shifted to start at (0,0), because the play widget is placed in the pane's coordinates.
    m_playWnd = new CSFQTVideoWindowPlayWnd(inner.translated(-inner.topLeft()), proportionWidth, proportionHeight);
    m_playWnd->Create(u"VideoWindow_PlayWnd", this, 200);
    m_playWnd->show();
    return 1;
}

void CSFQTVideoWindowSubWnd::MoveTo(QRect rect)
{
    m_rect = rect;
    const QRect inner = Inset(rect);
    setGeometry(inner);
    if (m_playWnd) m_playWnd->SetBaseRect(inner.translated(-inner.topLeft()));
}

void CSFQTVideoWindowSubWnd::SetBkColor(QColor color)
{
    m_bkColor = color;
    if (m_playWnd) m_playWnd->SetBkColor(color);
}

void CSFQTVideoWindowSubWnd::SetVideoOn(int on)
{
    m_videoOn = on;
    if (m_playWnd) m_playWnd->SetVideoOn(on);
    update();
}

void CSFQTVideoWindowSubWnd::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
    if (m_playWnd) m_playWnd->TakeFocus();
}

void CSFQTVideoWindowSubWnd::SetProportion(int width, int height)
{
    if (m_playWnd) m_playWnd->SetProportion(width, height);
}

QSize CSFQTVideoWindowSubWnd::GetProportion() const { return m_playWnd ? m_playWnd->GetProportion() : QSize(); }

void CSFQTVideoWindowSubWnd::SetPlayUpdatesEnabled(bool enable)
{
    if (m_playWnd) m_playWnd->setUpdatesEnabled(enable);
}

void CSFQTVideoWindowSubWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Black shows around a playing picture that does not fill the pane.
    painter.fillRect(rect(), m_videoOn ? QColor(0, 0, 0, 255) : m_bkColor);
}
