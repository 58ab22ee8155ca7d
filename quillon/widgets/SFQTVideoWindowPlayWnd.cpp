/*
 * Shows the picture of one pane and zooms it in two separate ways. ZoomToRect and ZoomStep resize
 * the widget inside its pane, starting from m_displayRect, which is the base rectangle fitted to
 * the proportion. ZoomPicture and dragging instead change m_sourceRect, the part of the frame that
 * paintEvent stretches over the whole widget. Frames come in through SetFrame, and SetVideoOn
 * decides whether paintEvent shows them or the no-video image. Zoom limits and modes are read from
 * the video window, two parents up, when they are needed.
 */
#include "widgets/SFQTVideoWindowPlayWnd.h"

#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFQTVideoWindow.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cstdint>

namespace {
int Trunc(double v) { return static_cast<int>(v); }
// Gives the nearest whole number for values from 0 up, with halves going up: 2.5 gives 3.
int Round(double v) { return static_cast<int>(v + 0.5); }
}  // namespace

// The parameter hides QWidget::rect(), hence this->rect(): the frame size and source start from
// the widget's own initial rectangle, not from the one passed in. Mouse tracking makes moves
// arrive with no button held.
CSFQTVideoWindowPlayWnd::CSFQTVideoWindowPlayWnd(QRect rect, int proportionWidth, int proportionHeight)
    : QWidget(nullptr, Qt::WindowFlags()),
      m_baseRect(rect),
      m_proportion(proportionWidth, proportionHeight),
      m_displayRect(rect)
{
    m_frameWidth = this->rect().width();
    m_frameHeight = this->rect().height();
    m_sourceRect = this->rect();
    setMouseTracking(true);
}

// Uses whole multiples of the proportion only. For 400x200 and 16:9, the width allows k = 25 and a
// height of 225, which is too tall, so k becomes 200 / 9 = 22 and the width 352, placed from x =
// 24. A proportion with a side of 0 or less returns the rectangle as it is, which also avoids
// dividing by zero.
QRect CSFQTVideoWindowPlayWnd::FitByMultiples(QRect r, QSize p)
{
    if (p.width() <= 0 || p.height() <= 0) return r;
    int k = r.width() / p.width();
    const int h = p.height() * k;
    if (h <= r.height()) {
        r.setTop(r.top() + (r.height() - h) / 2);
        r.setBottom(r.top() + h);
    } else {
        k = r.height() / p.height();
        const int w = p.width() * k;
        r.setLeft(r.left() + (r.width() - w) / 2);
        r.setRight(r.left() + w);
    }
    return r;
}

// Scales freely instead of in whole multiples, so it fills more: 400x200 with 16:9 gives a width
// of 16 * 200 / 9 = 355 placed from x = 22, against 352 from FitByMultiples. Multiplying before
// dividing keeps the precision in integer arithmetic.
QRect CSFQTVideoWindowPlayWnd::FitProportional(QRect r, QSize p)
{
    if (p.width() <= 0 || p.height() <= 0) return r;
    const int h = p.height() * r.width() / p.width();
    if (h <= r.height()) {
        r.setTop(r.top() + (r.height() - h) / 2);
        r.setBottom(r.top() + h);
    } else {
        const int w = p.width() * r.height() / p.height();
        r.setLeft(r.left() + (r.width() - w) / 2);
        r.setRight(r.left() + w);
    }
    return r;
}

// Shifts g and never resizes it, so g has to be at least as large as d. The right and bottom tests
// come last and decide if both sides of an axis ask for a move.
QRect CSFQTVideoWindowPlayWnd::CoverRect(QRect g, const QRect& d)
{
    if (g.left() > d.left()) g.moveLeft(d.left());
    if (g.right() < d.right()) g.moveLeft(d.right() - g.width());
    if (g.top() > d.top()) g.moveTop(d.top());
    if (g.bottom() < d.bottom()) g.moveTop(d.bottom() - g.height());
    return g;
}

// Null while the widget has no pane or the pane's parent is not a video window. Callers then work
// with zoom limits of 0 and no image.
CSFQTVideoWindow* CSFQTVideoWindowPlayWnd::Window() const
{
    QWidget* pane = parentWidget();
    return pane ? qobject_cast<CSFQTVideoWindow*>(pane->parentWidget()) : nullptr;
}

// QSize::isNull() is true only when both sides are 0. A size such as 0x9 is returned unchanged,
// which is why callers test the sides before dividing.
QSize CSFQTVideoWindowPlayWnd::ProportionOr(QSize fallback) const
{
    return m_proportion.isNull() ? fallback : m_proportion;
}

// The first placing fits by whole multiples; later ones through SetBaseRect and SetProportion
// scale freely.
int CSFQTVideoWindowPlayWnd::Create(const char16_t* title, QWidget* parent, int id)
{
    m_displayRect = FitByMultiples(m_baseRect, m_proportion);
    setWindowTitle(QStringFromSF(title));
    setParent(parent);
    setGeometry(m_displayRect);
    m_id = id;
    return 1;
}

void CSFQTVideoWindowPlayWnd::SetBaseRect(QRect r)
{
    const QRect d = FitProportional(r, m_proportion);
    m_displayRect = d;
    QRect g = geometry();
    // A zoom survives a resized pane only while the widget is still wider than the new fitted
    // rectangle. At 600 wide it is kept for a new width of 400 and dropped for 640.
    if (!(m_zoomed && g.width() > d.width())) {
        m_zoomed = 0;
        g = d;
    }
    setGeometry(CoverRect(g, d));
    m_baseRect = r;
}

// A proportion of 0x0 means none, and the picture then fills the base rectangle.
void CSFQTVideoWindowPlayWnd::SetProportion(int width, int height)
{
    m_proportion = QSize(width, height);
    m_displayRect = m_proportion.isNull() ? m_baseRect : FitProportional(m_baseRect, m_proportion);
    setGeometry(m_displayRect);
}

void CSFQTVideoWindowPlayWnd::SetVideoOn(int on)
{
    m_videoOn = on;
    if (on == 0) {
        m_renderType = 0;
        m_sourceRect = rect();
    } else {
        m_renderType = 1;
    }
    // Makes the next frame reset m_sourceRect even if it has the same size as the last one.
    m_frameSizeKnown = 0;
    update();
}

// Stores the state as well as applying it, because ZoomStep applies it again later.
void CSFQTVideoWindowPlayWnd::SetUpdatesFlag(bool on)
{
    setUpdatesEnabled(on);
    m_updatesFlag = on ? 1 : 0;
}

void CSFQTVideoWindowPlayWnd::TakeFocus() { setFocus(Qt::OtherFocusReason); }

// Undoes the widget's enlargement only; the part of the picture chosen by ZoomPicture stays.
void CSFQTVideoWindowPlayWnd::ResetZoom()
{
    m_zoomed = 0;
    setGeometry(m_displayRect);
}

int CSFQTVideoWindowPlayWnd::SetFrame(const unsigned char* data, int length, int type, int width, int height)
{
    if (!data || width <= 0 || height <= 0) return 0;
    // The caller names the buffer's size: a frame that does not fill
    // width x height RGB words is refused instead of read past its end.
    const int64_t needed = static_cast<int64_t>(width) * height * 4;
    // The product is taken in 64 bits because 40000 x 20000 x 4 already exceeds an int. The limit
    // on width keeps the row length width * 4, an int below, from overflowing.
    if (length < 0 || static_cast<int64_t>(length) < needed || width > INT32_MAX / 4) return 0;
    // The shown part goes back to the full picture only when the frame size changes, so a picture
    // zoom lasts from frame to frame.
    if (!(m_frameSizeKnown && width == m_frameWidth && height == m_frameHeight)) {
        m_sourceRect = QRect(0, 0, width, height);
        m_frameSizeKnown = 1;
    }
    m_frameWidth = width;
    m_frameHeight = height;
    m_renderType = type;
    const QImage image(data, width, height, width * 4, QImage::Format_RGB32);
    // QImage only wraps the caller's buffer. The deep copy lets the caller reuse or free it as
    // soon as this returns.
    m_framePixmap = QPixmap::fromImage(image.copy());
    // Type 2 frames are stored without asking for a repaint, and paintEvent draws type 1 only.
    if (type != 2) update();
    return 1;
}

// Enlarges the widget so that the selection, given in the pane's coordinates, fills the view. The
// selection is first widened to the proportion, then the new size is worked out and limited, and
// last the selection's centre is brought to the middle of the base rectangle. A selection under 10
// pixels on either side is ignored.
void CSFQTVideoWindowPlayWnd::ZoomToRect(QRect selection)
{
    if (selection.width() < 10 || selection.height() < 10) return;
    const QRect r = rect();
    const QSize p = ProportionOr(m_baseRect.size());
    const double pw = p.width(), ph = p.height();
    if (r.width() <= 0 || r.height() <= 0 || pw <= 0 || ph <= 0) return;
    const CSFQTVideoWindow* window = Window();
    const int maxW = window ? window->MaxZoomWidth() : 0;
    const int maxH = window ? window->MaxZoomHeight() : 0;

    const QPoint tl = mapFromParent(selection.topLeft());
    QRect s;
    s.setCoords(tl.x(), tl.y(), tl.x() + selection.width(), tl.y() + selection.height());
    const QPoint c = s.center();
    const double fx = double(c.x()) / r.width(), fy = double(c.y()) / r.height();

    // Extends the side that is too short, so nothing selected is cut off. With 4:3, a selection of
    // 100 by 50 gives t = 75, and the bottom goes 75 below the top.
    const int t = Trunc(ph * s.width() / pw);
    if (t > s.height()) {
        s.setTop(c.y() - Trunc(ph * s.width() / pw * 0.5));
        s.setBottom(s.top() + Trunc(ph * s.width() / pw));
    } else {
        s.setLeft(c.x() - Trunc(pw * s.height() / ph * 0.5));
        s.setRight(s.left() + Trunc(pw * s.height() / ph));
    }
    if (s.width() <= 0 || s.height() <= 0) return;

    // Uses the widget's present size, so zooms add up: a 200 wide selection in an 800 wide widget
    // with a display width of 400 gives 1600.
    const int newW = Trunc(double(m_displayRect.width()) * r.width() / s.width() + 0.5);
    const int newH = Trunc(double(m_displayRect.height()) * r.height() / s.height() + 0.5);
    QRect z(0, 0, newW, newH);
    if (z.width() > maxW || z.height() > maxH) {
        int dx, dy;
        // Finds the limit reached first. With 4:3 and limits of 1000 x 900, full height would need
        // a width of 1200, so the width binds: 2000 x 1500 loses 500 and 375 on each side and
        // becomes 1000 x 750.
        if (Trunc(pw * maxH / ph) > maxW) {
            // The bound side halves its excess in whole pixels, so an odd
            // excess leaves it one pixel over the limit.
            dx = Round((z.width() - maxW) / 2);
            dy = Round((z.height() - ph * maxW / pw) * 0.5);
        } else {
            dy = Round((z.height() - maxH) / 2);
            dx = Round((z.width() - pw * maxH / ph) * 0.5);
        }
        z.setLeft(z.left() + dx);
        z.setRight(z.right() - dx);
        z.setTop(z.top() + dy);
        z.setBottom(z.bottom() - dy);
    }
    const QPoint bc = m_baseRect.center();
    z.moveTo(0, 0);
    z.translate(bc.x() - Trunc(z.width() * fx), bc.y() - Trunc(z.height() * fy));
    m_zoomed = 1;
    setGeometry(CoverRect(z, m_displayRect));
}

// Resizes the widget by one step around the pointer, whose place is kept as the fractions fx and
// fy of the old size.
void CSFQTVideoWindowPlayWnd::ZoomStep(int zoomIn, int globalX, int globalY, int step)
{
    const QPoint p = mapFromGlobal(QPoint(globalX, globalY));
    const QPoint q = mapToParent(p);
    QRect g = geometry();
    const QSize prop = ProportionOr(m_baseRect.size());
    const double pw = prop.width(), ph = prop.height();
    if (g.width() <= 0 || g.height() <= 0 || pw <= 0 || ph <= 0) return;
    const double fx = double(p.x()) / g.width(), fy = double(p.y()) / g.height();

    int stepW, stepH;
    // The shorter side of the proportion changes by step and the other by more: with 4:3 and a
    // step of 40, t is 30, so the height changes by 40 and the width by 53.
    const int t = Trunc(ph * (step / pw));
    if (t >= step) {
        stepW = step;
        stepH = t;
    } else {
        stepH = step;
        stepW = Trunc(pw * (step / ph));
    }
    if (zoomIn) {
        g.setLeft(Trunc(g.left() - stepW * fx));
        g.setRight(Trunc(g.right() + (stepW - stepW * fx)));
        g.setTop(Trunc(g.top() - stepH * fy));
        g.setBottom(Trunc(g.bottom() + (stepH - stepH * fy)));
        m_zoomed = 1;
        const CSFQTVideoWindow* window = Window();
        const int maxW = window ? window->MaxZoomWidth() : 0;
        const int maxH = window ? window->MaxZoomHeight() : 0;
        // A step that would pass a limit is dropped whole, leaving the geometry as it was.
        if (g.width() > maxW || g.height() > maxH) return;
    } else {
        g.setLeft(Trunc(g.left() + stepW * fx));
        g.setRight(Trunc(g.right() - (stepW - stepW * fx)));
        g.setTop(Trunc(g.top() + stepH * fy));
        g.setBottom(Trunc(g.bottom() - (stepH - stepH * fy)));
        // Once either side is down to the display size, the widget snaps back to the fitted
        // rectangle and the zoom ends.
        if (!(g.width() > m_displayRect.width() && g.height() > m_displayRect.height())) {
            g = m_displayRect;
            m_zoomed = 0;
        }
    }
    // The edges moved above count only for the size. The position is worked out anew from the
    // pointer, then CoverRect closes gaps at the edges.
    g.moveTo(0, 0);
    g.translate(q.x() - Round(g.width() * fx) + 15, q.y() - Round(g.height() * fy) + 20);
    g = CoverRect(g, m_displayRect);
    // Presses and releases clear the flag, so updates stay off here until SetUpdatesFlag(true) has
    // been called again.
    setUpdatesEnabled(m_updatesFlag != 0);
    setGeometry(g);
}

// Moves the part without resizing it, so it must not be larger than the frame.
void CSFQTVideoWindowPlayWnd::KeepSourceOnPicture(QRect& t) const
{
    if (t.left() < 0) t.moveLeft(0);
    if (t.right() > m_frameWidth) t.moveRight(m_frameWidth);
    if (t.top() < 0) t.moveTop(0);
    if (t.bottom() > m_frameHeight) t.moveBottom(m_frameHeight);
}

// Zooms by changing the drawn part of the frame: direction 1 takes in more of the picture, any
// other value less. For a 640x480 frame with no proportion set, a step is 20 by 15; with the
// pointer in the middle, 10 comes off left and right, 7 off the top and 8 off the bottom.
// Splitting by pointer position keeps the point under it roughly in place.
void CSFQTVideoWindowPlayWnd::ZoomPicture(int direction, int x, int y)
{
    if (m_sourceRect.width() < 10 || m_sourceRect.height() < 10 || m_videoOn == 0) return;
    const QRect old = m_sourceRect;
    QRect t = m_sourceRect;
    if (width() <= 0 || height() <= 0) return;
    const double px = double(t.width()) * x / width();
    const double py = double(t.height()) * y / height();
    const QSize stepProp = ProportionOr(QSize(m_frameWidth, m_frameHeight));
    if (stepProp.width() <= 0) return;
    const int stepY = Trunc(20.0 * stepProp.height() / stepProp.width());
    const int left = Trunc(20.0 * px / t.width()), right = 20 - left;
    const int top = Trunc(stepY * py / t.height()), bottom = stepY - top;
    if (direction == 1) {
        t.setLeft(t.left() - left);
        t.setTop(t.top() - top);
        t.setRight(t.right() + right);
        t.setBottom(t.bottom() + bottom);
    } else {
        t.setLeft(t.left() + left);
        t.setTop(t.top() + top);
        t.setRight(t.right() - right);
        t.setBottom(t.bottom() - bottom);
    }
    if (t.width() < 10 || t.height() < 10) return;
    // Zooming out past the frame on either side ends the zoom and shows the full picture.
    if (t.width() > m_frameWidth || t.height() > m_frameHeight) {
        m_zoomed = 0;
        m_sourceRect = QRect(0, 0, m_frameWidth, m_frameHeight);
        update();
        return;
    }
    const QSize trim = ProportionOr(old.size());
    const double w = trim.width(), h = trim.height();
    if (w > 0 && h > 0) {
        // Trims the longer side equally at both ends: with 4:3, a part of 640 by 400 loses 53 left
        // and 53 right.
        if (Trunc(h * t.width() / w) > t.height()) {
            const int d = Trunc((t.width() - w * t.height() / h) * 0.5);
            t.setLeft(t.left() + d);
            t.setRight(t.right() - d);
        } else {
            const int d = Trunc((t.height() - h * t.width() / w) * 0.5);
            t.setTop(t.top() + d);
            t.setBottom(t.bottom() - d);
        }
    }
    KeepSourceOnPicture(t);
    m_zoomed = 1;
    m_sourceRect = t;
    update();
}

// Converts a widget position to frame coordinates. With a part starting at 100 and 320 wide in a
// 640 wide widget, x = 200 gives 100 + 320 * 200 / 640 = 200.
QPoint CSFQTVideoWindowPlayWnd::PicturePointAt(QPoint point) const
{
    if (width() <= 0 || height() <= 0) return m_sourceRect.topLeft();
    return QPoint(Trunc(m_sourceRect.left() + double(m_sourceRect.width()) * point.x() / width()),
                  Trunc(m_sourceRect.top() + double(m_sourceRect.height()) * point.y() / height()));
}

void CSFQTVideoWindowPlayWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = 1;
        m_dragAnchor = PicturePointAt(event->pos());
    } else if (event->button() == Qt::RightButton) {
        m_zoomed = 0;
        m_sourceRect = QRect(0, 0, m_frameWidth, m_frameHeight);
        update();
    }
    // The external player owns the surface while the user works on it.
    setUpdatesEnabled(false);
    m_updatesFlag = 0;
    QWidget::mousePressEvent(event);
}

void CSFQTVideoWindowPlayWnd::mouseMoveEvent(QMouseEvent* event)
{
    const CSFQTVideoWindow* window = Window();
    if ((event->buttons() & Qt::LeftButton) && m_dragging && window && window->FrameZoomMode() != 1 &&
        window->DragMode() == 1) {
        const QPoint now = PicturePointAt(event->pos());
        // Moves the part so that the frame point grabbed at the press lies under the pointer
        // again. The anchor needs no renewal, since PicturePointAt measures from the part already
        // moved.
        m_sourceRect.translate(m_dragAnchor.x() - now.x(), m_dragAnchor.y() - now.y());
        KeepSourceOnPicture(m_sourceRect);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void CSFQTVideoWindowPlayWnd::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = 0;
    setUpdatesEnabled(false);
    m_updatesFlag = 0;
    QWidget::mouseReleaseEvent(event);
}

void CSFQTVideoWindowPlayWnd::wheelEvent(QWheelEvent* event)
{
    if (m_videoOn == 1) ZoomPicture(event->angleDelta().y() < 1 ? 1 : 0, event->position().toPoint().x(),
                                   event->position().toPoint().y());
    QWidget::wheelEvent(event);
}

// Nothing to adjust: painting and PicturePointAt read the widget's size when they run.
void CSFQTVideoWindowPlayWnd::resizeEvent(QResizeEvent*) {}

void CSFQTVideoWindowPlayWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_videoOn == 0) {
        painter.fillRect(rect(), m_bkColor);
        const CSFQTVideoWindow* window = Window();
        const QPixmap* image = window ? window->NoVideoImage() : nullptr;
        if (image && !image->isNull())
            painter.drawPixmap((width() - image->width()) / 2, (height() - image->height()) / 2, *image);
        return;
    }
    if (m_renderType != 1 || m_framePixmap.isNull() || m_frameWidth <= 0 || m_frameHeight <= 0) return;
    const QRect p = m_framePixmap.rect();
    QRect source;
    // Scales from frame to pixmap coordinates; after SetFrame both have the same size and the
    // values stay as they are.
    source.setLeft(m_sourceRect.left() * p.width() / m_frameWidth);
    source.setRight(m_sourceRect.right() * p.width() / m_frameWidth);
    source.setTop(m_sourceRect.top() * p.height() / m_frameHeight);
    source.setBottom(m_sourceRect.bottom() * p.height() / m_frameHeight);
    painter.drawPixmap(rect(), m_framePixmap, source);
}
