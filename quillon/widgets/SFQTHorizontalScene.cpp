#include "widgets/SFQTHorizontalScene.h"

#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStyleHelper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <new>

namespace {
const double kPi = 3.1415926535;
double Radians(double degrees) { return degrees * kPi / 180; }
}  // namespace

CSFHorizontalScene* CreateSFHorizontalScene() { return new (std::nothrow) CSFQTHorizontalScene(nullptr); }

void DestroySFHorizontalScene(CSFHorizontalScene* facade) { delete facade; }

CSFQTHorizontalScene::CSFQTHorizontalScene(QWidget* parent)
    : QWidget(parent), m_nearSlant(std::sqrt(98.0)), m_farSlant(std::sqrt(228.56))
{
    UpdateWidths();
}

void CSFQTHorizontalScene::UpdateWidths()
{
    const double t = std::tan(Radians(m_angle) / 2);
    m_nearWidth = m_nearSlant * 2 * t;
    m_farWidth = m_farSlant * 2 * t;
}

int CSFQTHorizontalScene::Create(const char16_t* text, DWORD style, const RECT& rect, void* parent, unsigned int)
{
    SFCreateScene(this, text, style, rect, parent);
    return 1;
}

void CSFQTHorizontalScene::SetCursor() {}
void CSFQTHorizontalScene::ShowWindow(int) {}

// Scene pictures are named as the caller gives them, relative to the working folder.
int CSFQTHorizontalScene::SetSkin(ImageHorizontalStyle* skin)
{
    if (!skin) return 1;
    m_camera = QPixmap(QStringFromSF(skin->cameraImage.c_str()));
    m_handle = QPixmap(QStringFromSF(skin->handleImage.c_str()));
    m_handleDragging = QPixmap(QStringFromSF(skin->handleDragImage.c_str()));
    return 1;
}

void CSFQTHorizontalScene::MoveWindow(RECT* rect)
{
    if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left + 1, rect->bottom - rect->top + 1);
}

void CSFQTHorizontalScene::MoveWindow(int x, int y, int width, int height)
{
    // Keep the slider on the width it showed; equal near and far widths give
    // no scale to place it on.
    if (m_sliderWidth != 0 && m_farWidth != m_nearWidth) {
        m_halfSpan = (width - 80) / 2;
        m_sliderX = (m_sliderWidth - m_nearWidth) * m_halfSpan / (m_farWidth - m_nearWidth) + m_halfSpan + 40;
    }
    setGeometry(x, y, width, height);
}

void CSFQTHorizontalScene::ChangeAngle(double angle)
{
    m_angle = angle;
    UpdateWidths();
    update();
}

void CSFQTHorizontalScene::ChangeDis(double angle, double nearDistance, double farDistance, double height, int repaint)
{
    if (angle != -1) m_angle = angle;
    if (height != -1) {
        // The near ground distance stays; a negative square means a near line
        // closer than the old height allowed, which keeps the old slant.
        const double square = m_nearSlant * m_nearSlant - m_height * m_height + height * height;
        if (square >= 0) m_nearSlant = std::sqrt(square);
        m_height = height;
    }
    if (nearDistance != -1) m_nearSlant = std::sqrt(m_height * m_height + nearDistance * nearDistance);
    if (farDistance != -1) m_farSlant = std::sqrt(m_height * m_height + farDistance * farDistance);
    UpdateWidths();
    if (repaint) update();
}

void CSFQTHorizontalScene::mousePressEvent(QMouseEvent* event)
{
    m_dragging = false;
    if (event->button() == Qt::RightButton) return;
    const int dx = static_cast<int>(event->pos().x() - m_sliderX);
    if (std::abs(dx) <= 22.5 && std::abs(event->pos().y() - (height() - 25)) <= 9) {
        m_dragging = true;
        update();
    }
}

void CSFQTHorizontalScene::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) return;
    const int x = event->pos().x();
    if (x >= m_sliderMinX && x <= m_sliderMaxX) {
        m_sliderX = x;
        update();
    }
}

void CSFQTHorizontalScene::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
    update();
}

void CSFQTHorizontalScene::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int W = width(), H = height();
    const int x0 = rect().left() + 40;
    const int span = W - 80;
    const int midY = H / 2;
    const int x1 = x0 + span, xm = x0 + span / 2;
    const double t = std::tan(Radians(12.5));
    const int yTop = static_cast<int>(midY - span * t), yBot = static_cast<int>(midY + span * t);
    const int ymTop = static_cast<int>(midY - (span / 2) * t), ymBot = static_cast<int>(midY + (span / 2) * t);

    painter.fillRect(rect(), QColor(141, 149, 160));
    painter.drawPixmap(x0 - 35, midY - 12, m_camera);

    painter.setPen(Qt::black);
    painter.drawPolyline(QPolygon({QPoint(x0, midY), QPoint(x1, yBot), QPoint(x1, yTop), QPoint(x0, midY)}));
    m_sliderMaxX = x1;
    m_halfSpan = span / 2;
    painter.drawLine(xm, ymBot, xm, ymTop);
    m_sliderMinX = xm;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(127, 133, 143));
    painter.drawPolygon(QPolygon({QPoint(x0, midY), QPoint(xm, ymBot), QPoint(xm, ymTop)}));
    painter.setBrush(QColor(75, 79, 87));
    painter.drawPolygon(QPolygon({QPoint(xm, ymTop), QPoint(xm, ymBot), QPoint(x1, yBot), QPoint(x1, yTop)}));

    painter.setPen(Qt::black);
    painter.drawText(x0 + 40, midY, QString::asprintf("%0.2f", m_angle));
    painter.drawText(xm - 25, midY, QString::asprintf("%0.2f", m_nearWidth));
    painter.drawText(x1 + 10, midY, QString::asprintf("%0.2f", m_farWidth));

    const QColor sliderColour = m_dragging ? Qt::red : Qt::white;
    painter.setPen(sliderColour);
    painter.drawPixmap(QPointF(m_sliderX - 22.5, H - 25), m_dragging ? m_handleDragging : m_handle);
    painter.drawLine(QPointF(m_sliderX, 20), QPointF(m_sliderX, H - 20));

    // A scene narrower than its margins has no span to read values off.
    const bool hasSpan = m_halfSpan > 0;
    if (hasSpan) {
        m_sliderWidth = (m_sliderX - xm) * (m_farWidth - m_nearWidth) / m_halfSpan + m_nearWidth;
        painter.drawText(QPointF(m_sliderX + 10, H / 2), QString::asprintf("%0.1f", m_sliderWidth));
    }

    painter.setPen(Qt::white);
    painter.drawLine(x0, midY, x0, H - 20);
    painter.drawLine(QPointF(x0, H - 20), QPointF(m_sliderX, H - 20));
    if (!hasSpan) return;
    m_sliderSlant = (m_sliderX - xm) / m_halfSpan * (m_farSlant - m_nearSlant) + m_nearSlant;
    const double groundSquare = m_sliderSlant * m_sliderSlant - m_height * m_height;
    if (groundSquare >= 0)
        painter.drawText(QPointF((m_sliderX - x0) / 2, H - 25), QString::asprintf("%0.1f", std::sqrt(groundSquare)));
}
