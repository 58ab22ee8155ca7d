/*
 * Shows a picture that can be zoomed, dragged, marked and taken to full screen. The wheel, the
 * drag and the programmatic setters change view state (zoom, pan, drag offset, points) and ask for
 * a repaint; paintEvent then scales the image and turns a zoom centre into a pan. Points are kept
 * in image coordinates and converted by ToImage and ToWidget, which have to stay the inverse of
 * each other. The user's wheel, drag and drawing actions also go to the event sink, while the
 * setters report nothing.
 */
#include "widgets/SFQTPictureCtrlEx.h"

#include "widgets/SFQTControlHelper.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

CSFPictureCtrl* CreateSFPictureCtrlEx(ISFPictureCtrlEvent* sink)
{
    return new (std::nothrow) CSFQTPictureCtrlEx(sink);
}

CSFQTPictureCtrlEx::CSFQTPictureCtrlEx(ISFPictureCtrlEvent* sink) : CSFQTPictureLabel(sink)
{
    // Moves now arrive with no button held as well; mouseMoveEvent drops those by testing
    // m_pressed.
    setMouseTracking(true);
}

CSFQTPictureCtrlEx::~CSFQTPictureCtrlEx() = default;

ISFPictureCtrlEvent* CSFQTPictureCtrlEx::Sink() const
{
    return m_pEventSink;
}

void CSFQTPictureCtrlEx::SetImage(const char16_t* name, bool isPath)
{
    if (isPath) {
        SetImageWithPath(name);
        return;
    }
    m_image = SFLoadResourceImage(name ? std::u16string(name) : std::u16string());
    m_imageWidth = m_image.width();
    m_imageHeight = m_image.height();
    update();
}

void CSFQTPictureCtrlEx::SetImageWithPath(const char16_t* path)
{
    const QString file = QStringFromSF(path);
    m_image = QPixmap(file);
    m_zoomed = m_image;
    m_strImgPath = file;
    m_imageWidth = m_image.width();
    m_imageHeight = m_image.height();
    // Zoom and pan survive a change of image, so from the second load on the new picture is scaled
    // at once: at zoom 3, 200 by 100 pixels become 600 by 300.
    if (m_bHaveImg) {
        const int k = static_cast<int>(m_zoom);
        m_zoomed = m_image.scaled(m_imageWidth * k, m_imageHeight * k, Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    m_bHaveImg = true;
    update();
}

void CSFQTPictureCtrlEx::SetDragEnable(int enable)
{
    // Before an image has been loaded by path the request is dropped, not remembered, so it has to
    // be made after the load.
    if (!m_bHaveImg)
        return;
    m_bDragEnable = enable != 0;
    setCursor(m_bDragEnable ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void CSFQTPictureCtrlEx::ShowFullScreen(bool on)
{
    if (!m_bFullScreenEnable)
        return;
    if (on) {
        m_fullScreen = true;
        // Taken before the window flags change, while the widget still has its windowed place;
        // leaving full screen restores exactly this rectangle.
        m_normalGeometry = geometry();
        // Changing the window flags hides the widget, so a show call has to follow, here and on
        // the way back.
        setWindowFlags(Qt::Window);
        showFullScreen();
    } else {
        m_fullScreen = false;
        setWindowFlags(Qt::SubWindow);
        showNormal();
        setGeometry(m_normalGeometry);
    }
}

QPointF CSFQTPictureCtrlEx::ToImage(const QPointF& pos) const
{
    if (m_fullScreen) {
        const QRect screen = SFPrimaryScreenGeometry();
        if (screen.width() <= 0 || screen.height() <= 0)
            return QPointF(0, 0);
        // Full screen stretches the whole image, so zoom and pan play no part: with a 400 pixel
        // wide image on a 1600 pixel wide screen, x 800 is image x 200.
        return QPointF(m_imageWidth * pos.x() / screen.width(), m_imageHeight * pos.y() / screen.height());
    }
    // The view starts at pan minus drag offset in zoomed pixels. At zoom 4 with pan 100 and no
    // drag, widget x 60 gives (100 + 60) / 4 = 40, and ToWidget leads back with 4 * 40 - 100 = 60.
    return QPointF((m_panX - m_dx + pos.x()) / m_zoom, (m_panY - m_dy + pos.y()) / m_zoom);
}

QPointF CSFQTPictureCtrlEx::ToWidget(const QPointF& p) const
{
    if (m_fullScreen) {
        const QRect screen = SFPrimaryScreenGeometry();
        if (m_imageWidth <= 0 || m_imageHeight <= 0)
            return QPointF(0, 0);
        return QPointF(screen.width() * p.x() / m_imageWidth, screen.height() * p.y() / m_imageHeight);
    }
    const double W = width(), H = height();
    // The offset is held between 0 and zoom * W - W, much as paintEvent limits its source
    // rectangle, so markers stay on their image point when a drag runs past an edge.
    double ox = std::max(0, m_panX - m_dx);
    if (W + ox > m_zoom * W)
        ox = m_zoom * W - W;
    double oy = std::max(0, m_panY - m_dy);
    if (H + oy > m_zoom * H)
        oy = m_zoom * H - H;
    return QPointF(m_zoom * p.x() - ox, m_zoom * p.y() - oy);
}

void CSFQTPictureCtrlEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && m_fullScreen) {
        ShowFullScreen(false);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_pressPos = m_lastPos = event->localPos();
    if (!m_bDragEnable) {
        m_current = ToImage(event->localPos());
        if (m_bDrawEnable) {
            m_drawn = m_current;
            if (auto* s = Sink())
                s->PICTRL_SendPos(static_cast<unsigned int>(m_id), 0, m_current);
            update();
        }
    }
}

void CSFQTPictureCtrlEx::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || m_fullScreen || m_zoom <= 1.0 || !m_bHaveImg || !m_bDragEnable)
        return;
    const QPointF pos = event->localPos();
    if (pos.x() < 0 || pos.y() < 0 || pos.x() > width() || pos.y() > height())
        return;
    m_lastPos = pos;
    // The offset is the whole way since the press, not the step since the last move. The pan
    // itself stays as it was until release: pan 100 and a drag of 30 to the right show the image
    // from 70.
    m_dx = static_cast<int>(m_lastPos.x() - m_pressPos.x());
    m_dy = static_cast<int>(m_lastPos.y() - m_pressPos.y());
    if (auto* s = Sink())
        s->PICTRL_DragEvent(static_cast<unsigned int>(m_id), 0, m_dx, m_dy);
    update();
}

void CSFQTPictureCtrlEx::mouseReleaseEvent(QMouseEvent* event)
{
    // m_lastPos differs from m_pressPos only after an accepted drag move, so a plain click or a
    // press in drawing mode leaves the pan alone.
    if (m_pressed && !m_fullScreen && m_lastPos != m_pressPos) {
        m_panned = true;
        const double W = width(), H = height();
        m_panX -= static_cast<int>(m_lastPos.x() - m_pressPos.x());
        m_panY -= static_cast<int>(m_lastPos.y() - m_pressPos.y());
        // The pan is held to what the zoomed picture can show: for a width of 400 at zoom 3 it
        // ends at 1200 - 400 = 800.
        if (m_panX < 0)
            m_panX = 0;
        if (m_panX + W > m_zoom * W)
            m_panX = static_cast<int>(m_zoom * W - W);
        if (m_panY < 0)
            m_panY = 0;
        if (m_panY + H > m_zoom * H)
            m_panY = static_cast<int>(m_zoom * H - H);
        // The drag is now part of the pan; leaving the offset in place would count it twice at the
        // next paint.
        m_dx = m_dy = 0;
        if (auto* s = Sink())
            s->PICTRL_SetShowXY(static_cast<unsigned int>(m_id), 0, m_panX, m_panY);
        m_pressPos = m_lastPos = event->localPos();
    }
    m_pressed = false;
}

void CSFQTPictureCtrlEx::wheelEvent(QWheelEvent* event)
{
    if (m_fullScreen || !m_bHaveImg)
        return;
    const QPointF pos = event->position();
    // At zoom 1 widget and image positions coincide, so the pointer gives the centre directly.
    // Later steps keep that centre, and the zoom goes on around the same image point even if the
    // pointer drifts.
    if (m_zoom == 1.0) {
        m_wheelPos = pos;
        m_centre = pos;
    }
    // A finished drag has moved another part of the image under the pointer, so the old centre no
    // longer fits and is worked out again, using the zoom before this step.
    if (m_panned) {
        m_panned = false;
        m_wheelPos = pos;
        m_centre = ToImage(pos);
    }
    const int k = static_cast<int>(m_zoom);
    const int next = event->angleDelta().y() > 0 ? k + 1 : k - 1;
    if (next < 1 || next > 20)
        return;
    m_zoom = next;
    if (auto* s = Sink())
        s->PICTRL_WheelEvent(static_cast<unsigned int>(m_id), 0, next, m_centre);
    // Scaling is left to paintEvent, so several wheel steps before one repaint cost a single
    // scaling.
    m_zoomChanged = true;
    update();
}

void CSFQTPictureCtrlEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_fullScreen)
        ShowFullScreen(true);
}

void CSFQTPictureCtrlEx::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_fullScreen)
        ShowFullScreen(false);
}

void CSFQTPictureCtrlEx::setCurrentPos(QPointF p)
{
    m_drawn = p;
    m_current = p;
    update();
}

void CSFQTPictureCtrlEx::addPos(QPointF p)
{
    m_markers.append(p);
    update();
}

// Removes the first match and stops, so a point added twice needs two calls.
void CSFQTPictureCtrlEx::deletePos(QPointF p)
{
    for (int i = 0; i < m_markers.size(); ++i) {
        if (m_markers[i] == p) {
            m_markers.remove(i);
            update();
            return;
        }
    }
}

void CSFQTPictureCtrlEx::clearPos()
{
    // (-1, -1) stands for no point; paintEvent tests m_drawn against it.
    m_current = m_drawn = QPointF(-1, -1);
    m_markers.clear();
    update();
}

// Replaces the whole list without asking for a repaint; refresh() does that.
void CSFQTPictureCtrlEx::setPos(QVector<QPointF> points)
{
    m_markers = points;
}

void CSFQTPictureCtrlEx::refresh()
{
    update();
}

void CSFQTPictureCtrlEx::drawPoint(QPointF p)
{
    m_drawn = p;
    update();
}

void CSFQTPictureCtrlEx::setScaleValue(int step, QPointF centre)
{
    if (!isHaveImg())
        return;
    m_zoomChanged = true;
    // The centre is in image coordinates, as PICTRL_WheelEvent reports it; the pan follows from it
    // at the next paint.
    m_centre = centre;
    // The zoom lives in whole steps from 1 to 20; a step outside would divide by zero.
    m_zoom = std::max(1, std::min(step, 20));
    update();
}

void CSFQTPictureCtrlEx::setMovedXY(int dx, int dy)
{
    if (!isHaveImg())
        return;
    m_dx = dx;
    m_dy = dy;
    update();
}

void CSFQTPictureCtrlEx::setShowXY(int x, int y)
{
    if (!isHaveImg())
        return;
    m_panX = x;
    m_panY = y;
    // Makes the next wheel step take a new centre from the pointer, just as after a drag by hand.
    m_panned = true;
    m_dx = m_dy = 0;
    update();
}

void CSFQTPictureCtrlEx::DrawMarker(QPainter& painter, const QPointF& imagePoint) const
{
    // Only the centre is converted, so the square stays 10 pixels wide at every zoom.
    const QPointF w = ToWidget(imagePoint);
    painter.drawRect(static_cast<int>(w.x() - 5), static_cast<int>(w.y() - 5), 10, 10);
}

void CSFQTPictureCtrlEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_image.isNull()) {
        // Here the whole image is stretched over the widget, and a pending zoom change stays
        // pending until the zoomed branch runs.
        if (!m_bWheelEnable || m_fullScreen) {
            painter.drawPixmap(rect(), m_image);
        } else {
            const int vw = m_imageWidth, vh = m_imageHeight;
            if (m_zoomChanged) {
                m_zoomChanged = false;
                const int k = static_cast<int>(m_zoom);
                m_zoomed = m_image.scaled(k * vw, k * vh, Qt::KeepAspectRatio, Qt::FastTransformation);
                if (vw > 0 && vh > 0) {
                    // Chooses the pan that keeps the centre where it is. For a 400 pixel wide
                    // image at zoom 3 and centre x 100, 1200 * 100 / 400 - 100 = 200, and image x
                    // 100 is drawn at 300 - 200 = 100 again.
                    m_panX = std::max(0, static_cast<int>(m_zoomed.width() * m_centre.x() / vw - m_centre.x()));
                    m_panY = std::max(0, static_cast<int>(m_zoomed.height() * m_centre.y() / vh - m_centre.y()));
                }
            }
            int x = std::max(0, m_panX - m_dx);
            int y = std::max(0, m_panY - m_dy);
            // Keeps the source rectangle inside the scaled image: 400 wide at x 900 of 1200 would
            // end at 1300, so x becomes 800.
            if (x + vw > m_zoomed.width())
                x = std::max(0, m_zoomed.width() - vw);
            if (y + vh > m_zoomed.height())
                y = std::max(0, m_zoomed.height() - vh);
            painter.drawPixmap(rect(), m_zoomed, QRect(x, y, vw, vh));
        }
    }

    painter.setPen(QColor(0, 0, 255));
    // Markers are blue, except that the last one turns red while drawing is off; with drawing on,
    // red is left to the current point below.
    for (int i = 0; i < m_markers.size(); ++i) {
        if (i == m_markers.size() - 1 && !m_bDrawEnable)
            painter.setPen(QColor(255, 0, 0));
        if (m_bHaveImg)
            DrawMarker(painter, m_markers[i]);
    }
    if (m_bDrawEnable && m_bHaveImg) {
        painter.setPen(QColor(255, 0, 0));
        DrawMarker(painter, m_current);
    }
    if (m_bHaveImg && m_drawn != QPointF(-1, -1)) {
        painter.setPen(QPen(QColor(255, 0, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        DrawMarker(painter, m_drawn);
    }
    painter.drawText(rect(), Qt::AlignCenter, text());
}
