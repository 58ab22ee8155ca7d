/*
 * Wraps one content widget in an area that scrolls vertically. All movement goes through the
 * vertical scroll bar, so dragging, stepping, jumps and animation frames reach the sink by one
 * path, the bar's valueChanged signal. SetValue jumps at once or animates the CurValue property,
 * which writes to the same bar. An event filter can shut out the mouse wheel.
 */
#include "widgets/SFQTScrollArea.h"

#include <QDebug>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QWheelEvent>

#include "widgets/SFQTStyleHelper.h"

CSFScrollArea* CreateSFScrollArea(ISFScrollAreaEvent* sink, void* parent)
{
    return new (std::nothrow) CSFQTScrollArea(sink, static_cast<QWidget*>(parent));
}

void DestroySFScrollArea(CSFScrollArea*) {}

CSFQTScrollArea::CSFQTScrollArea(ISFScrollAreaEvent* sink, QWidget* parent)
    : QScrollArea(parent), CSFScrollArea(sink), m_pContent(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // Not setWindowFlags: on a widget not placed yet that moves the area and all
    // its parts to a window of their own, and Create moves them again.
    overrideWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CSFQTScrollArea::OnVerPosBarChanged);
    installEventFilter(this);
    // Both need the filter: wheel events over the content reach the viewport, not just the area
    // itself.
    viewport()->installEventFilter(this);
    setWidget(m_pContent);  // the area owns the content widget from here
}

CSFQTScrollArea::~CSFQTScrollArea() = default;

int CSFQTScrollArea::Create(DWORD style, const RECT& rect, unsigned int width, unsigned int height, void* parent,
                            unsigned int id)
{
    // Right and bottom are exclusive here, unlike in MoveWindow(RECT*): 10 to 110 is 100 wide,
    // where MoveWindow would make it 101.
    setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    ResizeScrollArea(width, height);
    horizontalScrollBar()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_nID = id;
    if (parentWidget() != parent || !parent)
        setParent(static_cast<QWidget*>(parent));
    // Comes last because setParent hides the widget.
    setVisible((style & WS_VISIBLE) != 0);
    setAttribute(Qt::WA_TranslucentBackground);
    return 1;
}

void CSFQTScrollArea::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTScrollArea::MoveWindow(RECT* rect)
{
    if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left + 1, rect->bottom - rect->top + 1);
}

void CSFQTScrollArea::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

void CSFQTScrollArea::SetToolTipText(const char16_t* text)
{
    setToolTip(QStringFromSF(text));
}

void CSFQTScrollArea::SetSkin(ScrollAreaStyle* skin)
{
    if (!skin) return;
    m_strBackground = SFResourceFile(skin->backgroundImage.c_str());
    // A copy of the area's palette with only the background brush replaced; it is given to the
    // content widget, so the area keeps its own.
    QPalette pal = palette();
    pal.setBrush(backgroundRole(), SFTileBrush(QPixmap(m_strBackground)));
    m_pContent->setPalette(pal);
}

void CSFQTScrollArea::SetEnableScrollBar(int on)
{
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void CSFQTScrollArea::ResizeScrollArea(unsigned int width, unsigned int height)
{
    m_pContent->setGeometry(0, 0, static_cast<int>(width), static_cast<int>(height));
    // The minimum size is what makes scrolling possible: a resizable content widget is fitted to
    // the viewport but never below its minimum. A height of 900 in a viewport of 300 leaves 600 to
    // scroll.
    m_pContent->setMinimumSize(static_cast<int>(width), static_cast<int>(height));
}

void CSFQTScrollArea::SetRange(int min, int max, int step)
{
    verticalScrollBar()->setRange(min, max);
    verticalScrollBar()->setSingleStep(step);
    // Kept separately because OnVerPosBarChanged overwrites the bar's own single step; the two
    // step methods use this one.
    m_nStep = step;
}

void CSFQTScrollArea::SetUPNextValue()
{
    QScrollBar* bar = verticalScrollBar();
    // The bar limits the result itself: a value of 30 with a step of 50 ends at 0.
    if (bar->value() > 0) bar->setValue(bar->value() - m_nStep);
}

void CSFQTScrollArea::SetDownNextValue()
{
    QScrollBar* bar = verticalScrollBar();
    if (bar->value() < bar->maximum()) bar->setValue(bar->value() + m_nStep);
}

void CSFQTScrollArea::SrollToTop(int)
{
    verticalScrollBar()->setValue(0);
}

void CSFQTScrollArea::SetValue(int value, bool animate)
{
    QScrollBar* bar = verticalScrollBar();
    if (!animate) {
        bar->setValue(value);
        return;
    }
    // While the area is disabled, a running animation is left to finish and the new request is
    // dropped.
    if (m_pAnimation && m_pAnimation->state() == QAbstractAnimation::Running && !isEnabled()) return;
    // The previous animation goes with the new one, so none is left behind.
    if (m_pAnimation) {
        m_pAnimation->stop();
        m_pAnimation->deleteLater();
    }
    // Capped before the duration is chosen, so a target far past the end does not count as a
    // longer way.
    int target = qMin(value, bar->maximum());
    int current = bar->value();
    // The property is found by name at run time, so the string must match the declared property.
    // The area is the parent and deletes the animation with itself.
    auto* animation = new QPropertyAnimation(this, "CurValue", this);
    // More than 400 away takes 1000 milliseconds, anything nearer 800: 0 to 500 is slow, 0 to 300
    // quick.
    animation->setDuration(qAbs(target - current) > 400 ? 1000 : 800);
    animation->setKeyValueAt(0.0, current);
    animation->setKeyValueAt(1.0, target);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    m_pAnimation = animation;
    // A finished animation is kept, not deleted, so the pointer still serves the clean-up in the
    // next call.
    animation->start();
}

int CSFQTScrollArea::GetCurValue() const
{
    return verticalScrollBar()->value();
}

void CSFQTScrollArea::SetCurValue(int value)
{
    QScrollBar* bar = verticalScrollBar();
    // Runs for each animation step; the bar limits the value and signals the change, which
    // notifies the sink.
    bar->setValue(value);
    qDebug("CSFQTScrollArea::SetCurValue Pos min %d max %d cur %d\n", bar->minimum(), bar->maximum(), bar->value());
}

void CSFQTScrollArea::OnVerPosBarChanged(int nPos)
{
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(88);
    if (m_pEventSink) {
        // Sends the maximum with the position, so the sink can tell when the end is reached.
        m_pEventSink->OnChange(static_cast<int>(m_nID), static_cast<unsigned int>(nPos),
                               static_cast<unsigned int>(bar->maximum()));
        qDebug("OnVerPosBarChanged %d %d\n", nPos, bar->maximum());
    }
}

bool CSFQTScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the event, so the wheel moves nothing while m_nWheelEnabled is 0;
    // the scroll bar and the step methods still work.
    if (event->type() == QEvent::Wheel && m_nWheelEnabled == 0 && (watched == this || watched == viewport()))
        return true;
    return QScrollArea::eventFilter(watched, event);
}
