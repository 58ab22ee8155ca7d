/*
 * Draws the recordings time line and turns mouse input into changes of a model shared with the
 * enclosing panel. The mouse handlers write positions, highlight, cut marks, day and zoom into
 * that model, request a repaint and report through signals, while the paint functions just read
 * it. Record mode shows one channel on a percent scale; day mode shows four rows on a 24-hour
 * scale; cut mode makes the mouse move cut marks instead of positions. A press inside the bar in
 * day mode remembers its row, and the moves and the release that follow work on that row. Pointer
 * positions become offsets from the bar's left edge before the model converts them to times.
 */
#include "widgets/SFQTPlayTimeLine.h"

#include "widgets/PlayProgressModel.h"
#include "widgets/SFQTPlayProgressPanel.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTextColours.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
const QColor kRowsColor(50, 50, 50, 255);
const QColor kMarkColor(255, 165, 59, 76);
const QColor kHighlightColor(56, 182, 255, 255);

QString TwoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

QString ClockText(int seconds)
{
    // 3725 gives 01:02:05. Hours are not wrapped, so the end of a day, 86400, reads 24:00:00 and
    // not 00:00:00.
    return QStringLiteral("%1:%2:%3").arg(TwoDigits(seconds / 3600), TwoDigits(seconds % 3600 / 60), TwoDigits(seconds % 60));
}

QColor RecordColor(unsigned int type)
{
    if (type == 4) return QColor(213, 17, 17, 176);
    if (type == 8) return QColor(196, 175, 0, 176);
    // Every type other than 4 and 8 is green. The alpha of 176 lets the ruler lines, drawn
    // earlier, show through the recordings.
    return QColor(66, 208, 23, 176);
}

// One level of the day ruler, chosen by the pixels per hour.
struct RulerLevel {
    double above;     // pixels per hour this level needs (more than)
    int unitSeconds;  // seconds per unit step
    // Where it is not 0, it must divide labelStep: the ruler loop jumps from dot to dot and would
    // otherwise step over labels.
    int dotStep;      // 0: no dots
    int labelStep;
    // Counted in units, so it equals 86400 / unitSeconds: 2880 units of 30 seconds make one day.
    int last;         // index at and past which a label moves left
};

// Sorted by falling threshold, because the first level that fits is taken. The -1 in the last row
// ends the search, so that row must stay last.
const RulerLevel kLevels[] = {
    {3600, 1, 12, 60, 86400}, {2400, 1, 60, 120, 86400}, {800, 10, 6, 30, 8640}, {400, 30, 6, 30, 2880},
    {160, 60, 5, 30, 1440},   {60, 60, 10, 60, 1440},    {-1, 900, 0, 4, 96},
};

QString RulerLabel(int level, int i)
{
    // The cases follow the row order of kLevels, and the divisors are that row's units per hour
    // and per minute. Level 2 counts 10-second units, 360 an hour and 6 a minute, so i = 390 gives
    // 01:05:00.
    switch (level) {
    case 0: return ClockText(i);
    case 1: return QStringLiteral("%1:%2:00").arg(TwoDigits(i / 3600), TwoDigits(i % 3600 / 60));
    case 2: return QStringLiteral("%1:%2:00").arg(TwoDigits(i / 360), TwoDigits(i % 360 / 6));
    case 3: return QStringLiteral("%1:%2:00").arg(TwoDigits(i / 120), TwoDigits(i % 120 / 2));
    case 4: return QStringLiteral("%1:%2:00").arg(TwoDigits(i / 60), TwoDigits(i % 60));
    case 5: return TwoDigits(i / 60);
    default: return QStringLiteral("%1").arg(i / 4, 2, 10, QLatin1Char(' '));
    }
}
}  // namespace

SFQtPlayProgressPanel::SFQtPlayProgressPanel(PlayProgressModel& model, CSFQTPlayProgressPanel& panel)
    : QWidget(&panel), m_model(model), m_panel(panel)
{
    // Without tracking, Qt delivers moves only while a button is held, and MouseOver would not be
    // sent for a hovering pointer.
    setMouseTracking(true);
}

// The cut marks and the synchronised marker span all rows, so they need one common day as their
// zero point; the first row supplies it.
int SFQtPlayProgressPanel::TopRowDayStart() const
{
    return PlayProgressModel::DayStart(m_model.CurrentDay(m_model.rows[0]));
}

void SFQtPlayProgressPanel::MoveCutMark(QPoint point, bool moving)
{
    PlayProgressModel& m = m_model;
    const int x = point.x() - m.barRect.left();
    int t = m.TimeAtX(x);
    // In day mode the model's time counts from midnight, while cut marks are stored with the day's
    // start added. PaintDayMode subtracts the same start again.
    if (!m.recordMode) t += TopRowDayStart();
    // The mark nearer to the click moves. With marks at 100 and 200, a click at 140 moves the left
    // one; at 150 the distances are equal and the right one moves.
    const bool left = std::fabs(static_cast<float>(t) - m.cutLeft) < std::fabs(static_cast<float>(t) - m.cutRight);
    (left ? m.cutLeft : m.cutRight) = t;
    const int channel = m.recordMode ? m.recordChannel : m.rows[0];
    // The mark has already moved by now; without a channel just the signal is left out.
    if (!m.recordMode && !m.GetChannel(channel)) return;
    if (channel < 0) return;
    int recordId = -1;
    float inside = 0;
    if (!m.FindRecordAtPercent(channel, m.PercentAtX(x), recordId, inside)) recordId = -1;
    emit PositionChanged(channel, recordId, t, left, moving);
}

void SFQtPlayProgressPanel::mousePressEvent(QMouseEvent* event)
{
    PlayProgressModel& m = m_model;
    m_dragging = true;
    if (!m.barRect.contains(event->pos())) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int x = event->pos().x() - m.barRect.left(), y = event->pos().y();
    if (!m.recordMode) {
        if (m.cutMode) {
            MoveCutMark(event->pos(), false);
            const int row = m.RowAt(y);
            if (row != -1 && m.GetChannel(m.rows[row])) emit MousePress(m.rows[row]);
            update();
        } else {
            // Kept for the whole drag, so the pressed row goes on being changed even when the
            // pointer strays over another one.
            m_pressedRow = m.RowAt(y);
            const int channel = m.RowChannel(m_pressedRow);
            const int t = m.TimeAtX(x);
            if (m_pressedRow != -1 && m.GetChannel(channel) && t >= 0) {
                // Day rows store the day's start plus the seconds into it: a press at 01:00 stores
                // the start + 3600. Record mode stores the model's time without a day.
                const int position = PlayProgressModel::DayStart(m.DayAtDayIndex(channel)) + t;
                m.positions[channel] = position;
                m.highlight = channel;
                m.syncPosition = position;
                update();
                // Sent once the model is complete, because directly connected slots run inside the
                // emit and may read it.
                emit PropertyChanged();
                emit HighlightChannelChanged(m.highlight);
                emit MousePress(channel);
                update();
            }
        }
    } else if (m.cutMode) {
        MoveCutMark(event->pos(), false);
        update();
        // Record mode has no rows, so -1 takes the place of a channel.
        emit MousePress(-1);
    } else {
        const int t = m.TimeAtX(x);
        if (m.GetChannel(m.recordChannel) && t >= 0) {
            m.positions[m.recordChannel] = t;
            update();
        }
        emit MousePress(-1);
    }
    // The base handler ignores the event, which lets the press travel on to the parent widget.
    QWidget::mousePressEvent(event);
}

void SFQtPlayProgressPanel::mouseMoveEvent(QMouseEvent* event)
{
    PlayProgressModel& m = m_model;
    event->accept();
    // Hover reports stop between press and release, when moves belong to the drag.
    if (!m_dragging) {
        const int row = m.RowAt(event->pos().y());
        const int channel = m.RowChannel(row);
        if (row != -1 && m.GetChannel(channel))
            emit MouseOver(channel, event->globalPos(), m.TimeAtX(event->pos().x() - m.barRect.left()));
        return;
    }
    // A drag may leave the bar, so the offset is held inside it. For a bar from 100 with width
    // 400, a pointer at 90 gives 0 and one at 520 gives 399.
    int x = event->pos().x() - m.barRect.left();
    if (event->pos().x() < m.barRect.left()) x = 0;
    if (event->pos().x() > m.barRect.right()) x = m.barRect.width() - 1;
    if (m.cutMode) {
        MoveCutMark(event->pos(), true);
        update();
    } else if (!m.recordMode) {
        const int channel = m.RowChannel(m_pressedRow);
        const int t = m.TimeAtX(x);
        if (m_pressedRow != -1 && m.GetChannel(channel) && t > 0) {
            const int position = PlayProgressModel::DayStart(m.DayAtDayIndex(channel)) + t;
            m.positions[channel] = position;
            m.syncPosition = position;
            update();
            emit PropertyChanged();
        }
    } else if (m.GetChannel(m.recordChannel)) {
        m.positions[m.recordChannel] = m.TimeAtX(x);
        emit PropertyChanged();
        update();
    }
}

// The place of the release decides first: day buttons, then channel names, then the drag. A drag
// that ends on a button or a name therefore sends no PositionChanged.
void SFQtPlayProgressPanel::mouseReleaseEvent(QMouseEvent* event)
{
    PlayProgressModel& m = m_model;
    const QPoint point = event->pos();
    if (m.previousRect.contains(point)) {
        // Nested rather than joined to the test above, so a click on an unavailable button ends
        // here instead of falling through to the drag branch.
        if (m.hasPreviousDay) {
            m.CommonPreviousDay();
            emit PropertyChanged();
            update();
        }
    } else if (m.nextRect.contains(point)) {
        if (m.hasNextDay) {
            m.CommonNextDay();
            emit PropertyChanged();
            update();
        }
    } else if (m.labelRect.contains(point)) {
        if (!m.recordMode) {
            // The same integer division as the drawing code uses, so the click bands match the
            // names. A height of 103 gives bands of 25, and the last 3 pixels belong to no row.
            const int height = m.labelRect.height() / 4;
            for (int row = 0; row < 4; ++row) {
                const QRect band(m.labelRect.left(), m.labelRect.top() + row * height, m.labelRect.width(), height);
                if (band.contains(point) && m.rows[row] != -1) {
                    m.highlight = m.rows[row];
                    m.FocusChannel(m.highlight);
                    emit PropertyChanged();
                    emit HighlightChannelChanged(m.highlight);
                    update();
                    break;
                }
            }
        }
    } else if (m_dragging) {
        int x = point.x() - m.barRect.left();
        // Held at 1 here, where the move handler uses 0; the day branch below accepts only times
        // from 1 up.
        if (point.x() < m.barRect.left()) x = 1;
        if (point.x() > m.barRect.right()) x = m.barRect.width() - 1;
        if (!m.recordMode && m.cutMode) {
            MoveCutMark(point, false);
            const int row = m.RowAt(point.y());
            // Reports the row under the pointer at release, which may differ from the pressed one;
            // -1 means no row or an empty one.
            emit MouseRelease(row != -1 && m.GetChannel(m.rows[row]) ? m.rows[row] : -1);
            update();
        } else if (!m.recordMode) {
            const int channel = m.RowChannel(m_pressedRow);
            const int t = m.TimeAtX(x);
            if (m_pressedRow != -1 && m.GetChannel(channel) && t >= 1) {
                const int position = PlayProgressModel::DayStart(m.CurrentDay(channel)) + t;
                m.positions[channel] = position;
                // No recording is looked up for a day row, so the record id is a fixed -1.
                emit PositionChanged(channel, -1, position, false, false);
                emit PropertyChanged();
                emit MouseRelease(channel);
                update();
            }
        } else if (m.cutMode) {
            MoveCutMark(point, false);
            update();
            emit MouseRelease(-1);
        } else {
            if (m.GetChannel(m.recordChannel)) {
                m.positions[m.recordChannel] = m.TimeAtX(x);
                int recordId = -1;
                float inside = 0;
                const float percent = m.PercentAtX(x);
                if (!m.FindRecordAtPercent(m.recordChannel, percent, recordId, inside)) recordId = -1;
                // Sends the percent cut to a whole number, 42.7 as 42, while the model keeps the
                // time.
                emit PositionChanged(m.recordChannel, recordId, static_cast<int>(percent), false, false);
                emit PropertyChanged();
                update();
            }
            emit MouseRelease(-1);
        }
    }
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void SFQtPlayProgressPanel::wheelEvent(QWheelEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_model.barRect.contains(pos)) {
        const int x = static_cast<int>(event->position().x()) - m_model.barRect.left();
        if (event->angleDelta().y() > 0)
            m_model.ZoomInStep(x);
        else
            m_model.ZoomOutStep(x);
        update();
        emit PropertyChanged();
    }
    // The base handler ignores the event, so the parent sees the wheel turn too, even after a
    // zoom.
    QWidget::wheelEvent(event);
}

namespace {
// Writes a marker's time beside it: right of the marker near the left end,
// left of it otherwise.
void DrawMarkerLabel(QPainter& painter, const QString& text, int x, int top, int height, int x0, const QColor& fill)
{
    const int w = painter.fontMetrics().horizontalAdvance(text);
    // With a 48-pixel text, a marker at 30 gets its label from 30 to 78, since on the left it
    // would start outside the bar. A marker at 200 gets it from 152 to 200.
    QRect r = x < w ? QRect(x, top, w, height) : QRect(x - w, top, w, height);
    const int flags = (x < w ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    // Up to here x is an offset within the bar; the side had to be chosen before the bar's own
    // position is added.
    r.translate(x0, 0);
    painter.fillRect(r, fill);
    painter.setPen(Qt::white);
    painter.drawText(r, flags, text);
}

// The cut range between bar offsets a and b (either order) over the label rows,
// where it meets the bar: filled, with a 2-pixel edge each side.
void DrawCutRange(QPainter& painter, int x0, int a, int b, const QRect& L, const QRect& B, const QColor& edgeColor)
{
    if (a > b) std::swap(a, b);
    const QRect range(x0 + a, L.top(), b - a, L.height());
    if (!range.intersects(B)) return;
    painter.fillRect(range, kMarkColor);
    QRect edge = range;
    // QRect::right() is the last pixel inside, so left + 1 makes the edge two pixels wide. A range
    // from 100 with width 50 gets edges at 100 to 101 and 148 to 149.
    edge.setRight(range.left() + 1);
    painter.fillRect(edge, edgeColor);
    edge = range;
    edge.setLeft(range.right() - 1);
    painter.fillRect(edge, edgeColor);
}
}  // namespace

void SFQtPlayProgressPanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QRect rowsArea = m_model.barRect;
    rowsArea.setTop(m_model.labelRect.top());
    painter.fillRect(rowsArea, kRowsColor);
    if (m_model.recordMode)
        PaintRecordMode(painter);
    else
        PaintDayMode(painter);
    // Ended by hand, so that no painter is active on the widget when the base handler runs.
    painter.end();
    QWidget::paintEvent(event);
}

void SFQtPlayProgressPanel::PaintRecordMode(QPainter& painter)
{
    const PlayProgressModel& m = m_model;
    const QRect& L = m.labelRect;
    const QRect& B = m.barRect;
    const int x0 = B.left();
    const PlayChannelInfo* channel = m.GetChannel(m.recordChannel);
    // Without a channel these and total stay 0, which switches off the marker and the cut range
    // below; the percent ruler is still drawn.
    int spanStart = 0, spanEnd = 0;
    int64_t total = 0;
    if (channel) {
        QRect name = L;
        name.setLeft(m_panel.OverlayRect().left());
        // The painter's own pen: the time line's text colour (only the day rows' names are white).
        painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdU16String(channel->name));
        // Adds up recorded time without the gaps: 0 to 600 and 3600 to 4200 make 1200.
        for (const PlayRecordSegment& record : channel->records) total += record.endTime - record.startTime;
        m.SegmentSpan(channel, m.GetPosition(m.recordChannel), spanStart, spanEnd);
    }
    // Set after the name is drawn, since the name starts at the overlay's left edge and not at the
    // bar.
    painter.setClipRect(B);
    painter.fillRect(B, QColor(171, 173, 178, 1));

    const QFont saved = painter.font();
    QFont font = saved;
    font.setPointSize(12);
    // The later call wins in QFont, so the text is 12 pixels high at any screen resolution.
    font.setPixelSize(12);
    painter.setFont(font);
    // Kept fractional and cut to pixels only per tick, so errors do not add up. At 550 pixels the
    // step is 5.5 and tick 99 lands at 544; a step of 5 would put it at 495.
    const double step = m.visibleWidth / 100.0;
    const QFontMetrics metrics(font);
    for (int i = 0; i < 100; ++i) {
        const double x = x0 + i * step;
        QRect tick(static_cast<int>(x), L.top(), 1, 3);
        QString label;
        double labelX = 0;
        if (i % 10 == 0) {
            tick.setHeight(14);
            label = QStringLiteral("%1%").arg(i);
            const int w = metrics.horizontalAdvance(label);
            // Labels are centred on their tick, except the first, which would lose its left half
            // to the clip.
            labelX = i == 0 ? x0 + 2 : x - w / 2;
        } else {
            tick.setHeight(6);
            // The loop ends at 99, so this last tick carries the 100% label, moved 8 pixels left
            // to keep more of it inside the bar.
            if (i == 99) {
                label = QStringLiteral("%1%").arg(100);
                labelX = x - metrics.horizontalAdvance(label) / 2 - 8.0;
            }
        }
        painter.fillRect(tick, Qt::darkGray);
        if (!label.isEmpty()) {
            painter.setPen(Qt::darkGray);
            painter.drawText(QRect(static_cast<int>(labelX), L.top() + 14, metrics.horizontalAdvance(label), 15),
                             Qt::AlignLeft | Qt::AlignTop, label);
        }
    }
    painter.setFont(saved);

    const int spanLength = spanEnd - spanStart;
    // A span of zero length would divide by zero below.
    if (channel && m.HasPosition(m.recordChannel) && spanLength > 0) {
        // A position before the span counts as its start. In a span from 600 to 1800, position 900
        // gives e = 300, a quarter of the way, or 137 pixels at a step of 5.5.
        const int e = std::max(m.GetPosition(m.recordChannel), spanStart) - spanStart;
        const int px = static_cast<int>(static_cast<double>(e) / spanLength * 100.0 * step);
        painter.fillRect(QRect(x0 + px, L.top(), 2, B.height()), Qt::darkGray);
        const int h = painter.fontMetrics().height();
        DrawMarkerLabel(painter, ClockText(e), px, L.center().y() - h / 2, h, x0, QColor(171, 173, 178, 50));
    }

    if (m.cutMode && total > 0) {
        // Widened before multiplying, because 86400 seconds times a width of 50000 no longer fits
        // 32 bits. A mark 300 seconds in, with width 2000, total 1200 and scroll 100, lands at 500
        // - 100 = 400.
        const int a = static_cast<int>((static_cast<int64_t>(m.cutLeft) - spanStart) * m.recordWidth / total - m.recordScroll);
        const int b = static_cast<int>((static_cast<int64_t>(m.cutRight) - spanStart) * m.recordWidth / total - m.recordScroll);
        DrawCutRange(painter, x0, a, b, L, B, Qt::darkGray);
    }
}

void SFQtPlayProgressPanel::PaintRuler(QPainter& painter)
{
    const PlayProgressModel& m = m_model;
    const QRect& B = m.barRect;
    const double pixelsPerHour = m.dayWidth / 24.0;
    // Before the skin gives the bar a width there is no scale to draw.
    if (pixelsPerHour <= 0) return;
    // Walks down to the first threshold the scale exceeds. 500 pixels per hour fails 800 and
    // passes 400, giving 30-second units, a dot every 3 minutes and a label every 15.
    int level = 0;
    while (kLevels[level].above >= 0 && !(pixelsPerHour > kLevels[level].above)) ++level;
    const RulerLevel& L = kLevels[level];
    const double u = pixelsPerHour * L.unitSeconds / 3600.0;
    const int x0 = B.left();
    const int W = m.visibleWidth;

    painter.setClipRect(B);
    const QFont saved = painter.font();
    QFont font = saved;
    font.setPointSize(9);
    font.setPixelSize(9);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // Starts at the unit on or just left of the visible edge. With 500 pixels per hour in
    // 30-second units, u is about 4.17; a scroll of 1010 gives i = 242 and o of about -1.7.
    int i = static_cast<int>(m.dayScroll / u);
    double o = i * u - m.dayScroll;
    // Runs one unit past the right edge, as a label centred there can still reach into the bar.
    while (o < W + u) {
        const double x = x0 + o;
        const bool labelled = i % L.labelStep == 0;
        if (labelled) {
            painter.fillRect(QRect(static_cast<int>(x), B.top() + 8, 1, m.labelRect.height() + 2), Qt::darkGray);
            const QString text = RulerLabel(level, i);
            const int w = metrics.horizontalAdvance(text);
            QRect r(static_cast<int>(x - w / 2), B.top() - 1, w, 20);
            // The labels at both ends of the day are nudged inwards, because centring puts half of
            // their text outside the day.
            if (i <= 0) r.translate(5, 0);
            if (i >= L.last) r.translate(-5, 0);
            painter.setPen(Qt::white);
            painter.drawText(r, Qt::AlignLeft | Qt::AlignTop, text);
        }
        if (L.dotStep > 0) {
            // Goes unit by unit to the first multiple of dotStep, then dot by dot: from 242 with a
            // step of 6 it tries 243 to 245, draws at 246 and jumps to 252.
            if (i % L.dotStep == 0) {
                painter.fillRect(QRect(static_cast<int>(x), B.top() + 9, 1, 1), Qt::black);
                i += L.dotStep;
                o += L.dotStep * u;
            } else {
                ++i;
                o += u;
            }
        } else {
            // The 4 is the labelStep of the one level without dots; after the first label the loop
            // goes from label to label. Change both together.
            const int advance = labelled ? 4 : 1;
            i += advance;
            o += advance * u;
        }
    }
    painter.setFont(saved);
}

void SFQtPlayProgressPanel::PaintDayMode(QPainter& painter)
{
    const PlayProgressModel& m = m_model;
    const QRect& L = m.labelRect;
    const QRect& B = m.barRect;
    const int x0 = B.left();
    const double H = m.dayWidth / 24.0;

    // Labels and separators.
    const int rowHeight = L.height() / 4;
    QRect label = L;
    label.setLeft(m_panel.OverlayRect().left());
    label.setHeight(rowHeight);
    QRect separator(B.left(), L.top(), B.width(), 1);
    for (int row = 0; row < 4; ++row) {
        painter.fillRect(separator, Qt::darkGray);
        separator.translate(0, rowHeight);
    }
    for (int row = 0; row < 4; ++row) {
        if (const PlayChannelInfo* channel = m.GetChannel(m.rows[row])) {
            if (m.rows[row] == m.highlight) {
                QRect outline = label;
                // With a one-pixel pen, drawRect puts the right line one pixel beyond
                // QRect::right(), so right() - 1 lands it on the bar's last pixel.
                outline.setLeft(B.left() + 1);
                outline.setRight(B.right() - 1);
                painter.setPen(QPen(kHighlightColor, 1));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(outline);
            }
            painter.setPen(QPen(ColorFromCOLORREF(kTextWhite)));
            painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdU16String(channel->name));
        }
        label.translate(0, rowHeight);
    }

    // Day buttons.
    if (m.hasPreviousDay || m.hasNextDay) {
        painter.drawPixmap(m.previousRect, m_images[m.hasPreviousDay ? 3 : 2]);
        painter.drawPixmap(m.nextRect, m_images[m.hasNextDay ? 5 : 4]);
    }

    // Leaves the painter clipped to the bar, which also bounds the recordings, markers and cut
    // range below. The names lie outside that clip and so are drawn earlier.
    PaintRuler(painter);

    // Recordings and position markers.
    QRect barRow = B;
    barRow.setTop(L.top());
    barRow.setHeight(barRow.height() / 4);
    for (int row = 0; row < 4; ++row, barRow.translate(0, barRow.height())) {
        const int id = m.rows[row];
        const PlayChannelInfo* channel = m.GetChannel(id);
        if (!channel) continue;
        auto shift = m.dayShifts.find(id);
        // A channel without an entry counts as 0. With dayIndex 2 and a shift of 1, the row keeps
        // its name but gets no recordings and no marker.
        if ((shift == m.dayShifts.end() ? 0 : shift->second) < m.dayIndex) continue;
        const PlayDate day = m.CurrentDay(id);
        auto index = m.dayIndexes.find(id);
        if (index != m.dayIndexes.end()) {
            auto records = index->second.days.find(day);
            if (records != index->second.days.end()) {
                for (const PlayRecordSegment* record : records->second) {
                    // A recording across midnight is cut at the day's edge. One from 23:50 to
                    // 00:20 is drawn from 85800 to 86400 on the first day and from 0 to 1200 on
                    // the next.
                    const int s = PlayProgressModel::DayOf(record->startTime) == day ? PlayProgressModel::SecondsOfDay(record->startTime) : 0;
                    const int e = PlayProgressModel::DayOf(record->endTime) == day ? PlayProgressModel::SecondsOfDay(record->endTime) : 86400;
                    QRect r = barRow;
                    r.setLeft(x0 + static_cast<int>(s * m.dayWidth / 86400.0 - m.dayScroll));
                    r.setRight(x0 + static_cast<int>(e * m.dayWidth / 86400.0 - m.dayScroll));
                    if (!r.intersects(B)) continue;
                    // Leaves the row's top pixel free for the separator line.
                    r.setTop(r.top() + 1);
                    // Every bit of the type must be in the mask, not just one of them; a type of 0
                    // passes under any mask.
                    if ((m.recordTypeMask & record->recordType) == record->recordType)
                        painter.fillRect(r, RecordColor(record->recordType));
                }
            }
        }
        if (!m.syncMode && m.HasPosition(id)) {
            const int d = m.GetPosition(id) - PlayProgressModel::DayStart(day);
            const int x = static_cast<int>(d * H / 3600.0 - m.dayScroll);
            // A position on another day is not drawn: 01:00 on the following day gives 90000.
            if (0 <= d && d <= 86400) {
                painter.fillRect(QRect(x0 + x, barRow.top(), 1, barRow.height()), Qt::white);
                DrawMarkerLabel(painter, ClockText(d), x, barRow.top(), barRow.height(), x0, kMarkColor);
            }
        }
    }

    // Replaces the markers of the single rows by one across all of them; a syncPosition of 0
    // counts as not set.
    if (m.syncMode && m.syncPosition > 0) {
        const int d = m.syncPosition - TopRowDayStart();
        const int x = static_cast<int>(d * H / 3600.0 - m.dayScroll);
        const QRect marker(x0 + x, L.top(), 1, L.height());
        painter.fillRect(marker, Qt::white);
        const int h = painter.fontMetrics().height();
        DrawMarkerLabel(painter, ClockText(d), x, marker.center().y() - h / 2, h, x0, kMarkColor);
    }

    if (m.cutMode) {
        const int t0 = TopRowDayStart();
        // A mark two hours into the day, on a day 2400 pixels wide, lies at 7200 * 2400 / 86400 =
        // 200 before the scroll is taken off.
        const int a = static_cast<int>((static_cast<double>(m.cutLeft) - t0) * m.dayWidth / 86400.0 - m.dayScroll);
        const int b = static_cast<int>((static_cast<double>(m.cutRight) - t0) * m.dayWidth / 86400.0 - m.dayScroll);
        DrawCutRange(painter, x0, a, b, L, B, Qt::white);
    }
}
