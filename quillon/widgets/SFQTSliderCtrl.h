// Skinned horizontal slider: jumps to the pointer, shows its value beside it
// and reports positions live or once on release.
#pragma once

#include "widgets/QSliderExStyle.h"
#include "widgets/SFQTPointerSlider.h"
#include "widgets/SFSliderCtrl.h"

#include <QPointer>
#include <QLabel>

class CSFQTSliderCtrl : public CSFQTPointerSlider, public CSFSliderCtrl
{
    Q_OBJECT

public:
    explicit CSFQTSliderCtrl(ISFSliderCtrlEvent* sink);
    ~CSFQTSliderCtrl() override;

    int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, SLIDER_RESPONSE_MODE mode) override;
    void SetCursor() override;
    int SetSkin(ImageSliderStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int GetPos() const override;
    void GetRange(int& min, int& max) const override;
    void SetPos(int pos) override;
    void SetRange(int min, int max, int redraw) override;
    void SetTooltipEnable(int toolTip, int labelMode) override;
    void EnableWindow(int enable) override;

    // Used by the slider style.
    QPoint GetHandleCenter(int value) const;
    int GetHandleOffset(const QRect& area, const QRect& handle) const;
    const QPixmap* GetSliderPixmap(int index) const;

    QLabel* ValueLabel() const { return m_label; }
    int ValueFromPointer(int x) const;
    QString LabelText() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnValueChanged(int value);

private:
    ISFSliderCtrlEvent* Sink() const;
    void WriteLabel();
    void PlaceLabel();
    void Report(int value);
    // The value under the pointer, reported at once in live mode.
    void JumpToPointer(int x);
    // Pictures 0 and 1 as the skin's pieces stretched over the whole width,
    // so that the handle's place on the track is the value's share of it.
    void FitGroove();

    QPixmap* m_pictures[6] = {};
    QPixmap m_groovePieces[2];
    QPointer<QLabel> m_label;
    QSliderExStyle m_style;
    int m_dragging = 0;
    int m_id = -1;
    bool m_toolTip = true;
    int m_labelMode = 0;
    int m_responseMode = 0;
};
