// Side view of a camera's horizontal coverage: the view wedge, the widths at
// a near and a far distance, and a slider that reads off the covered width
// and the ground distance between them.
#pragma once

#include "widgets/SFHorizontalScene.h"

#include <QPixmap>
#include <QWidget>

// Being both a QWidget and the scene facade, one object can be handed out as either, and a
// dynamic_cast finds the other side. There is no Q_OBJECT, so the class can't declare signals or
// slots of its own.
class CSFQTHorizontalScene : public QWidget, public CSFHorizontalScene
{
public:
    explicit CSFQTHorizontalScene(QWidget* parent);
    ~CSFQTHorizontalScene() override = default;

    int Create(const char16_t* text, DWORD style, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override;
    int SetSkin(ImageHorizontalStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void ChangeAngle(double angle) override;
    void ChangeDis(double angle, double nearDistance, double farDistance, double height, int repaint) override;

    // These hand back the stored numbers without recomputing anything, so they are as old as the
    // last update of the fields.
    double Angle() const { return m_angle; }
    double CameraHeight() const { return m_height; }
    double NearWidth() const { return m_nearWidth; }
    double FarWidth() const { return m_farWidth; }
    double NearSlant() const { return m_nearSlant; }
    double FarSlant() const { return m_farSlant; }
    double SliderX() const { return m_sliderX; }
    double SliderWidth() const { return m_sliderWidth; }
    bool Dragging() const { return m_dragging; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Qt 5 signature: Qt 6 passes a QEnterEvent, and this override would not compile there.
    void enterEvent(QEvent*) override {}
    void leaveEvent(QEvent*) override {}
    void resizeEvent(QResizeEvent*) override {}
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateWidths();

    double m_height = 7.0;
    double m_angle = 23.149;
    double m_nearSlant;
    double m_nearWidth;
    double m_farSlant;
    double m_farWidth;
    double m_sliderSlant = 0;
    double m_sliderWidth = 0;
    double m_halfSpan = 0;
    // 300 lies outside the 0 to 0 that the two limits start with; clamping to them before they are
    // set would pull the slider to 0.
    double m_sliderX = 300;
    bool m_dragging = false;
    double m_sliderMaxX = 0;
    double m_sliderMinX = 0;
    // QPixmap needs a QGuiApplication, so a scene can't be built before the application object.
    QPixmap m_camera;
    QPixmap m_handle;
    QPixmap m_handleDragging;
};
