// Sky-coloured scene with a picture scaled to a fraction of its height,
// standing on the bottom edge.
#pragma once

#include "widgets/SFSimulationScene.h"

#include <QPixmap>
#include <QWidget>

// Painting derives its layout from the stored values and the current size, so a resize needs no
// handling beyond Qt's repaint.
class CSFQTSimulationScene : public QWidget, public CSFSimulationScene
{
public:
    explicit CSFQTSimulationScene(QWidget* parent);
    // The override shows that the interface's destructor is virtual, which lets
    // DestroySFSimulationScene delete through the facade pointer.
    ~CSFQTSimulationScene() override = default;

    int Create(const char16_t* text, DWORD style, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override;
    int SetSkin(ImageSimulationlStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void ChangeScale(double first, double second, double third, double fourth) override;

    double HeightShare() const { return m_thirdValue; }

protected:
    // An empty body leaves the event accepted, whereas QWidget's own handler would ignore it and
    // pass it to the parent.
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void enterEvent(QEvent*) override {}
    void leaveEvent(QEvent*) override {}
    void resizeEvent(QResizeEvent*) override {}
    void paintEvent(QPaintEvent* event) override;

private:
    double m_firstValue = 0.7767;
    QPixmap m_firstPicture;
    QPixmap m_secondPicture;
    double m_secondValue = 1.0;
    // Share of the widget's height given to the picture until ChangeScale replaces it.
    double m_thirdValue = 0.538;
    double m_fourthValue = 0.7767;
};
