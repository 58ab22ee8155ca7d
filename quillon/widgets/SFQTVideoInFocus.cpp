/*
 * Paints a curve of integer samples in three modes: 0 shows centred message text, 1 the newest
 * samples, and 2 the stretch around the peak with a red level line. Samples must be added in mode
 * 1; in other modes AddPointY stores a single result, which becomes the level in mode 2.
 * paintEvent redraws everything from this shared state, scaled by the peak value.
 */
#include "widgets/SFQTVideoInFocus.h"

#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTextColours.h"

#include <QFontMetrics>
#include <QPainter>
#include <new>

namespace {
const int kMaxPoints = 1000;
const int kCurveSegments = 100;
const int kBand = 50;
}  // namespace

CSFVideoInFocus* CreateSFVideoInFocus() { return new (std::nothrow) CSFQTVideoInFocus(nullptr); }

void DestroySFVideoInFocus(CSFVideoInFocus* facade) { delete facade; }

CSFQTVideoInFocus::CSFQTVideoInFocus(QWidget* parent) : QWidget(parent) {}

int CSFQTVideoInFocus::Create(const char16_t* text, DWORD style, const RECT& rect, void* parent, unsigned int)
{
    SFCreateScene(this, text, style, rect, parent);
    return 1;
}

void CSFQTVideoInFocus::SetCursor() {}
int CSFQTVideoInFocus::SetSkin(ImageButtonStyle*) { return 1; }
void CSFQTVideoInFocus::ShowWindow(int) {}
// The graph keeps the place Create gave it: the dialog never moves it.
void CSFQTVideoInFocus::MoveWindow(RECT*) {}
void CSFQTVideoInFocus::MoveWindow(int, int, int, int) {}

int CSFQTVideoInFocus::AddPointY(int y)
{
    if (m_mode != 1) {
        m_resultValue = y;
        update();
        return 1;
    }
    if (m_points.size() > kMaxPoints) return 0;
    // A repeat of the last sample counts as accepted but adds no point, so a steady value does not
    // stretch the curve.
    if (!m_points.isEmpty() && m_points.last() == y) return 1;
    // The strict comparison keeps the first of equal peaks. The size is read before the append, so
    // it is the index y will get.
    if (y > m_maxValue) {
        m_maxValue = y;
        m_maxIndex = m_points.size();
    }
    m_points.append(y);
    update();
    return 1;
}

void CSFQTVideoInFocus::SetMode(int mode)
{
    if (mode == 0) m_maxValue = 0;
    m_mode = mode;
    update();
}

void CSFQTVideoInFocus::ClearPointY()
{
    // m_maxIndex can stay: with the peak at 0, the next sample above 0 sets it again.
    m_maxValue = 0;
    m_points.clear();
}

void CSFQTVideoInFocus::SetString(const char16_t* text, int which)
{
    (which != 0 ? m_messageText : m_captionText) = QStringFromSF(text);
    update();
}

// Picks the first sample of a 100-sample window. Of 300 samples, mode 1 starts at 200; otherwise a
// peak at 120 starts at 70, one at 20 is held at 0, and one at 280 starts at 200 so the window
// does not run past the end.
int CSFQTVideoInFocus::CurveStart(int count, int mode, int maxIndex)
{
    if (count < kCurveSegments) return 0;
    if (mode == 1) return count - kCurveSegments;
    int first = maxIndex - kCurveSegments / 2;
    if (first < 0) first = 0;
    if (maxIndex + kCurveSegments / 2 > count - 1) first = count - kCurveSegments;
    return first;
}

void CSFQTVideoInFocus::DrawCurve(QPainter& painter, double scale)
{
    const int count = m_points.size();
    if (count < 2) return;
    const int left = rect().left(), bottom = rect().bottom();
    // Whole pixels per segment: a width of 450 gives 4, and the remainder stays blank on the
    // right.
    const int step = width() / kCurveSegments;
    const int first = CurveStart(count, m_mode, m_maxIndex);
    const int shift = count < kCurveSegments ? 0 : 1;  // long curves sit one step right
    auto yOf = [&](int v) { return static_cast<int>(bottom - v * scale); };
    for (int i = 0; i < kCurveSegments && first + i + 1 < count; ++i) {
        painter.drawLine(left + (i + shift) * step, yOf(m_points[first + i]), left + (i + 1 + shift) * step,
                         yOf(m_points[first + i + 1]));
    }
}

void CSFQTVideoInFocus::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int W = width(), H = height();
    painter.fillRect(rect(), Qt::black);
    painter.setPen(ColorFromCOLORREF(kTextGreen));
    if (m_mode == 0) {
        const QFontMetrics metrics(font());
        painter.drawText((W - metrics.horizontalAdvance(m_messageText)) / 2, (H - metrics.height()) / 2, m_messageText);
        return;
    }
    // No value above 0 yet: there is no scale, so no curve and no level.
    const bool scaled = m_maxValue > 0;
    // Leaves kBand rows above the peak: with a height of 250 and a peak of 400 the scale is 0.5,
    // putting the peak at row 249 - 200 = 49.
    const double scale = scaled ? static_cast<double>(H - kBand) / m_maxValue : 0.0;
    if (m_mode == 1) {
        if (scaled) DrawCurve(painter, scale);
        return;
    }
    if (m_mode == 2) {
        const QRect band(0, 0, W, kBand + 1);
        painter.fillRect(band, QColor(128, 128, 128));
        painter.drawText(band.right() - 100, band.bottom() - 20, m_captionText);
        if (!scaled) return;
        DrawCurve(painter, scale);
        painter.setPen(Qt::red);
        // Shares the curve's scale, so the level can be read against it; a result above the peak
        // lands higher than the curve.
        const int y = static_cast<int>(rect().bottom() - m_resultValue * scale);
        painter.drawLine(0, y, W - 1, y);
    }
}
