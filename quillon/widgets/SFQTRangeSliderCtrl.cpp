/*
 * Draws and drives a slider with a lower and an upper handle, keeping its own limits and values
 * apart from those of the QSlider base. HandlePos turns a value into a pixel and ValueAt turns a
 * pixel back; painting, hovering and pressing share the same handle rectangles, so what is drawn
 * is what can be grabbed. A press picks a handle and notes where it was gripped, moves turn the
 * pointer into a value, and the release ends the drag. Set the limits before the values, since the
 * value setters clamp to the limits in force.
 */
#include "widgets/SFQTRangeSliderCtrl.h"

#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStyleHelper.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

CSFRangeSliderCtrl* CreateSFRangeSliderCtrl(ISFRangeSliderCtrlEvent* sink)
{
    return new (std::nothrow) CSFQTRangeSliderCtrl(sink);
}

void DestroySFRangeSliderCtrl(CSFRangeSliderCtrl* facade)
{
    // Once placed, the Qt parent owns the widget; only an unplaced one is ours to delete.
    auto* widget = dynamic_cast<CSFQTRangeSliderCtrl*>(facade);
    // The cast gives null for a null pointer or for another kind of CSFRangeSliderCtrl, and
    // nothing is deleted then.
    if (widget && !widget->parent())
        delete widget;
}

CSFQTRangeSliderCtrl::CSFQTRangeSliderCtrl(ISFRangeSliderCtrlEvent* sink) : CSFQTPointerSlider(nullptr), CSFRangeSliderCtrl(sink)
{
    // Without tracking, Qt sends moves only while a button is down, and hovering could not light a
    // handle.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, true);
    // The widget filters its own events: hover is worked out here for each move, while
    // mouseMoveEvent returns early unless the left button is down.
    installEventFilter(this);
    setSingleStep(1);
}

CSFQTRangeSliderCtrl::~CSFQTRangeSliderCtrl() = default;

int CSFQTRangeSliderCtrl::Create(DWORD style, const RECT& rect, void* parent, unsigned int, SLIDER_RESPONSE_MODE)
{
    setParent(static_cast<QWidget*>(parent));
    SFSetGeometryExclusive(this, rect);
    // Comes after setParent, which hides the widget.
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CSFQTRangeSliderCtrl::SetCursor() {}

int CSFQTRangeSliderCtrl::SetSkin(ImageSliderStyle*)
{
    return 1;
}

void CSFQTRangeSliderCtrl::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTRangeSliderCtrl::MoveWindow(RECT* rect)
{
    if (rect)
        SFSetGeometryInclusive(this, *rect);
}

void CSFQTRangeSliderCtrl::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

int CSFQTRangeSliderCtrl::GetPos()
{
    // This and GetRange read the QSlider base; the two handles are read through GetLowerValue and
    // GetUpperValue.
    return sliderPosition();
}

void CSFQTRangeSliderCtrl::GetRange(int& min, int& max)
{
    min = minimum();
    max = maximum();
}

void CSFQTRangeSliderCtrl::SetPos(int) {}

void CSFQTRangeSliderCtrl::SetTooltipEnable(int, int) {}

void CSFQTRangeSliderCtrl::EnableWindow(int enable)
{
    setEnabled(enable != 0);
}

int CSFQTRangeSliderCtrl::GetLowerValue()
{
    return m_lower;
}

int CSFQTRangeSliderCtrl::GetUpperValue()
{
    return m_upper;
}

int CSFQTRangeSliderCtrl::Clamp(int value) const
{
    // Relies on m_min not exceeding m_max, which the limit setters keep true. With 0 to 360, 400
    // becomes 360 and -5 becomes 0.
    return std::max(m_min, std::min(value, m_max));
}

void CSFQTRangeSliderCtrl::SetLowerValue(int value)
{
    // Limited to the range only; keeping lower at or below upper is the caller's part.
    m_lower = Clamp(value);
    update();
}

void CSFQTRangeSliderCtrl::SetUpperValue(int value)
{
    m_upper = Clamp(value);
    update();
}

void CSFQTRangeSliderCtrl::OnSetLowerValue(int value)
{
    SetLowerValue(value);
}

void CSFQTRangeSliderCtrl::OnSetUpperValue(int value)
{
    SetUpperValue(value);
}

void CSFQTRangeSliderCtrl::OnSetMinimum(int aMinimum)
{
    // A minimum above the maximum swaps roles with it, so the limits stay in order: 0 to 360 with
    // a new minimum of 400 becomes 360 to 400.
    if (aMinimum > m_max) {
        m_min = m_max;
        m_max = aMinimum;
    } else {
        m_min = aMinimum;
    }
    // HandlePos and ValueAt scale by this stored span, so it has to be renewed whenever a limit
    // changes.
    m_span = m_max - m_min;
    update();
}

void CSFQTRangeSliderCtrl::OnSetMaximum(int aMaximum)
{
    // The mirror case: 100 to 360 with a new maximum of 50 becomes 50 to 100.
    if (aMaximum < m_min) {
        m_max = m_min;
        m_min = aMaximum;
    } else {
        m_max = aMaximum;
    }
    m_span = m_max - m_min;
    update();
}

QSize CSFQTRangeSliderCtrl::minimumSizeHint() const
{
    return QSize(32, 8);
}

QString CSFQTRangeSliderCtrl::TimeText(int value)
{
    // One unit is four minutes: 100 gives 400 minutes, shown as 06:40, and 360 gives 24:00.
    const int minutes = value * 4;
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

double CSFQTRangeSliderCtrl::TrackLength() const
{
    // The distance a handle can travel: 8 pixels are kept free at each end and 8 for the handle,
    // plus 8 more when a second handle sits beside it. A width of 232 with both handles leaves
    // 200.
    return (Horizontal() ? width() : height()) - (Both() ? 32 : 24);
}

float CSFQTRangeSliderCtrl::HandlePos(int value, bool upper) const
{
    // An empty range puts both handles at the start instead of dividing by zero.
    const float r = m_span != 0 ? static_cast<float>(static_cast<double>(value - m_min) / m_span) : 0.0f;
    float p = static_cast<float>(std::trunc(static_cast<float>(TrackLength()) * r + 8.0f));
    // Shifts the upper handle by one handle width, so equal values stand side by side instead of
    // overlapping. With a length of 200 and a range of 0 to 360, 180 puts the lower handle at 108
    // and the upper at 116.
    if (upper && HasLower())
        p += 8.0f;
    return p;
}

QRectF CSFQTRangeSliderCtrl::HandleRect(float p) const
{
    if (Horizontal())
        return QRectF(p, (height() - 11) / 2 + 8, 8, 11);
    return QRectF((width() - 11) / 2, p, 11, 11);
}

QRectF CSFQTRangeSliderCtrl::LowerHandleRect() const
{
    return HandleRect(HandlePos(m_lower, false));
}

QRectF CSFQTRangeSliderCtrl::UpperHandleRect() const
{
    return HandleRect(HandlePos(m_upper, true));
}

QRectF CSFQTRangeSliderCtrl::TrackRect() const
{
    if (Horizontal())
        return QRectF(16, (height() - 5) / 2 + 8, width() - 32, 5);
    return QRectF((width() - 5) / 2, 8, 5, height() - 16);
}

int CSFQTRangeSliderCtrl::ValueAt(double offset) const
{
    // A widget no longer than the handle margins has no track to map onto.
    const double L = TrackLength();
    if (L <= 0)
        return m_min;
    // The offset is a distance along the travel, margins already removed: 50 of 200 over 0 to 360
    // gives 90. The product is computed in double, the fraction is cut off, and Clamp holds
    // offsets beyond either end.
    return Clamp(static_cast<int>(m_span * offset / L + m_min));
}

void CSFQTRangeSliderCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen trackPen(Qt::gray, 0.8, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(trackPen);
    painter.setBrush(QColor(186, 213, 229));
    const QRectF track = TrackRect();
    painter.drawRoundedRect(track, 1, 1);

    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(QColor(111, 164, 198));
    const QRectF lower = LowerHandleRect();
    const QRectF upper = UpperHandleRect();
    if (HasLower()) {
        painter.drawRoundedRect(lower, 2, 2);
        if (m_lowerHovered)
            painter.drawText(QRect(static_cast<int>(lower.left()) - 4, static_cast<int>(lower.top()) - 15, 36, 12),
                             Qt::AlignLeft | Qt::AlignVCenter, TimeText(m_lower));
    }
    if (HasUpper()) {
        painter.drawRoundedRect(upper, 2, 2);
        if (m_upperHovered)
            painter.drawText(QRect(static_cast<int>(upper.left()) - 18, static_cast<int>(upper.top()) - 15, 36, 12),
                             Qt::AlignLeft | Qt::AlignVCenter, TimeText(m_upper));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The selected stretch runs between the facing edges of the handles, or from the far edge of a
    // lone one, half a pixel clear of each.
    QRectF selected = track;
    if (Horizontal()) {
        selected.setLeft((HasLower() ? lower.right() : lower.left()) + 0.5);
        selected.setRight((HasUpper() ? upper.left() : upper.right()) - 0.5);
    } else {
        selected.setTop((HasLower() ? lower.bottom() : lower.top()) + 0.5);
        selected.setBottom((HasUpper() ? upper.top() : upper.bottom()) - 0.5);
    }
    // Equal values leave no gap between the handles, so the rectangle has a negative width and
    // nothing is filled.
    if (selected.isValid())
        painter.fillRect(selected, m_currentColour);
}

static bool Inside(const QRectF& r, const QPointF& p)
{
    return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}

bool CSFQTRangeSliderCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        switch (event->type()) {
        case QEvent::HoverMove:
        case QEvent::MouseMove: {
            // The two events are different classes, so the position must be read through the
            // matching cast.
            const QPointF pos = event->type() == QEvent::HoverMove ? QPointF(static_cast<QHoverEvent*>(event)->pos())
                                                                   : static_cast<QMouseEvent*>(event)->localPos();
            const bool lower = Inside(LowerHandleRect(), pos);
            const bool upper = Inside(UpperHandleRect(), pos);
            // Repaints only when a handle gains or loses the hover, not on each move.
            if (lower != m_lowerHovered || upper != m_upperHovered) {
                m_lowerHovered = lower;
                m_upperHovered = upper;
                update();
            }
            break;
        }
        case QEvent::Leave:
        case QEvent::HoverLeave:
            if (m_lowerHovered || m_upperHovered) {
                m_lowerHovered = m_upperHovered = false;
                update();
            }
            break;
        default:
            break;
        }
    }
    // The filter only watches; the event goes on to the ordinary handlers.
    return QSlider::eventFilter(watched, event);
}

void CSFQTRangeSliderCtrl::mousePressEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPointF pos = event->localPos();
    const int p = static_cast<int>(Horizontal() ? pos.x() : pos.y());
    const QRectF upper = UpperHandleRect();
    const QRectF lower = LowerHandleRect();
    // The upper handle is tested first, so it wins on an edge the two share. The base class is not
    // called, so QSlider starts no drag of its own.
    if (HasUpper() && Inside(upper, pos)) {
        m_dragUpper = true;
        m_upperHovered = true;
        // The grip is measured from the handle's middle, so it does not jump to the pointer: a
        // handle at 116 pressed at 120 gives 0, pressed at 118 gives -2.
        m_dragOffset = p - static_cast<int>(Horizontal() ? upper.left() : upper.top()) - 4;
    } else if (HasLower() && Inside(lower, pos)) {
        m_dragLower = true;
        m_lowerHovered = true;
        m_dragOffset = p - static_cast<int>(Horizontal() ? lower.left() : lower.top()) - 4;
    }
}

void CSFQTRangeSliderCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPointF pos = event->localPos();
    if (pos.x() < 0 || pos.x() > width())
        return;
    const int p = static_cast<int>(Horizontal() ? pos.x() : pos.y());
    // Where the middle of the dragged handle now belongs.
    const int d = p - m_dragOffset;
    if (m_dragLower && HasLower()) {
        // Once the lower handle's right edge passes the upper handle's left, it takes the upper
        // value, so the handles cannot cross.
        if (d + 4 > static_cast<int>(HandlePos(m_upper, true)))
            m_lower = m_upper;
        else
            m_lower = ValueAt(d - 12);
    } else if (m_dragUpper && HasUpper()) {
        if (d >= static_cast<int>(HandlePos(m_lower, false)) + (Both() ? 12 : 4))
            m_upper = ValueAt(d - (Both() ? 8 : 0) - 12);
        else
            m_upper = m_lower;
    }
    update();
    QSlider::mouseMoveEvent(event);
}

void CSFQTRangeSliderCtrl::mouseReleaseEvent(QMouseEvent*)
{
    if (m_dragLower)
        m_lower = Clamp(m_lower);
    if (m_dragUpper)
        m_upper = Clamp(m_upper);
    // Hover is dropped even if the pointer is still on the handle; the next move finds it again.
    m_lowerHovered = m_upperHovered = false;
    m_dragLower = m_dragUpper = false;
    update();
}

void CSFQTRangeSliderCtrl::leaveEvent(QEvent* event)
{
    m_lowerHovered = m_upperHovered = false;
    update();
    QSlider::leaveEvent(event);
}

void CSFQTRangeSliderCtrl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // paintEvent fills with m_currentColour alone, so the enabling has to be turned into a
        // colour here.
        m_currentColour = isEnabled() ? m_selection : m_disabledSelection;
        update();
    }
    QSlider::changeEvent(event);
}
