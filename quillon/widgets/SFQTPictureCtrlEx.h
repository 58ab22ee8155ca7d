// Zoomable picture viewer: wheel zoom in whole steps, drag to pan, point
// markers, full screen on double click.
#pragma once

#include "widgets/SFQTPictureLabel.h"

#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QVector>

// Holds the view state of the zoomable picture: a whole-step zoom, a settled pan plus the offset
// of a running drag, and points in image coordinates. Handlers and setters write this state and
// paintEvent reads it, working out the scaled copy and the pan after a zoom change. The inline
// getters expose it unchanged.
class CSFQTPictureCtrlEx : public CSFQTPictureLabel
{
    Q_OBJECT

public:
    explicit CSFQTPictureCtrlEx(ISFPictureCtrlEvent* sink);
    ~CSFQTPictureCtrlEx() override;

    void SetImage(const char16_t* name, bool isPath) override;
    void SetImageWithPath(const char16_t* path) override;
    void SetDragEnable(int enable) override;
    void ShowFullScreen(bool on) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void setCurrentPos(QPointF p) override;
    void addPos(QPointF p) override;
    void deletePos(QPointF p) override;
    void clearPos() override;
    void setPos(QVector<QPointF> points) override;
    void refresh() override;
    void drawPoint(QPointF p) override;
    void setScaleValue(int step, QPointF centre) override;
    void setMovedXY(int dx, int dy) override;
    void setShowXY(int x, int y) override;

    double Zoom() const { return m_zoom; }
    QPoint PanOffset() const { return QPoint(m_panX, m_panY); }
    QPoint DragOffset() const { return QPoint(m_dx, m_dy); }
    QPointF CurrentPoint() const { return m_current; }
    QPointF DrawnPoint() const { return m_drawn; }
    const QVector<QPointF>& Markers() const { return m_markers; }
    bool IsFullScreenShown() const { return m_fullScreen; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ISFPictureCtrlEvent* Sink() const;
    QPointF ToImage(const QPointF& widgetPos) const;
    QPointF ToWidget(const QPointF& imagePoint) const;
    void DrawMarker(QPainter& painter, const QPointF& imagePoint) const;

    // Copy of the image at the current zoom, kept so that a drag can repaint without scaling
    // again.
    QPixmap m_zoomed;
    // Windowed rectangle, valid only once full screen has been entered.
    QRect m_normalGeometry;
    bool m_fullScreen = false;
    QPointF m_current{-1, -1};
    QPointF m_drawn{-1, -1};
    // Image point that keeps its place on the widget while the zoom changes.
    QPointF m_centre{1, 1};
    QPointF m_wheelPos{0, 0};
    QVector<QPointF> m_markers;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    // Whole steps from 1 to 20 held as a double, so that divisions by it keep their fractions.
    double m_zoom = 1.0;
    // Set by a zoom step; paintEvent clears it after rebuilding m_zoomed and the pan.
    bool m_zoomChanged = false;
    bool m_pressed = false;
    QPointF m_pressPos;
    QPointF m_lastPos;
    bool m_panned = false;
    // Offset of a drag in progress, subtracted from the pan when drawing and zero again after
    // release.
    int m_dx = 0;
    int m_dy = 0;
    int m_panX = 0;
    int m_panY = 0;
};
