// The widget inside a video pane on which the picture is shown: keeps the
// picture proportion, shows handed RGB frames or the no-video image, and
// zooms its geometry or the drawn part of the picture.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QWidget>

class CSFQTVideoWindow;

class CSFQTVideoWindowPlayWnd : public QWidget
{
public:
    CSFQTVideoWindowPlayWnd(QRect rect, int proportionWidth, int proportionHeight);
    ~CSFQTVideoWindowPlayWnd() override = default;

    int Create(const char16_t* title, QWidget* parent, int id);
    void SetBaseRect(QRect rect);
    void SetProportion(int width, int height);
    QSize GetProportion() const { return m_proportion; }
    void SetBkColor(QColor color) { m_bkColor = color; }
    void SetVideoOn(int on);
    void SetUpdatesFlag(bool on);
    void TakeFocus();
    void ResetZoom();
    // Frames are 32-bit RGB words (0xffRRGGBB), width x 4 bytes a row; data
    // shorter than that is refused.
    int SetFrame(const unsigned char* data, int length, int type, int width, int height);
    void ZoomToRect(QRect selection);
    void ZoomStep(int zoomIn, int globalX, int globalY, int step);
    void ZoomPicture(int direction, int x, int y);
    QRect GetBaseRect() const { return m_baseRect; }
    QRect GetDisplayRect() const { return m_displayRect; }

    // State read by the video window and by tests.
    int IsZoomed() const { return m_zoomed; }
    int IsVideoOn() const { return m_videoOn; }
    int RenderType() const { return m_renderType; }
    QRect SourceRect() const { return m_sourceRect; }
    const QPixmap& FramePixmap() const { return m_framePixmap; }
    int UpdatesFlag() const { return m_updatesFlag; }

    // The two ways of fitting a rectangle to a proportion.
    static QRect FitByMultiples(QRect rect, QSize proportion);
    static QRect FitProportional(QRect rect, QSize proportion);
    // Moves g so that it leaves no gap over display.
    static QRect CoverRect(QRect g, const QRect& display);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CSFQTVideoWindow* Window() const;
    // Proportion, or the fallback size when none is set.
    QSize ProportionOr(QSize fallback) const;
    QPoint PicturePointAt(QPoint point) const;
    void KeepSourceOnPicture(QRect& source) const;

    QRect m_baseRect;
    QSize m_proportion;
    QColor m_bkColor{92, 101, 118, 255};
    int m_videoOn = 0;
    int m_zoomed = 0;
    int m_dragging = 0;
    QRect m_displayRect;
    QPoint m_dragAnchor;
    int m_renderType = 0;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    int m_frameSizeKnown = 0;
    QRect m_sourceRect;
    QPixmap m_framePixmap;
    int m_id = 0;
    int m_updatesFlag = 0;
};
