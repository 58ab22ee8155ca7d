// Two-handle slider over a track (values 0 to 360 by default, four minutes to a
// unit); a hovered handle shows its value as a time of day.
#pragma once

#include "widgets/SFQTPointerSlider.h"
#include "widgets/SFRangeSliderCtrl.h"

#include <QColor>
#include <QRectF>

// The CSFRangeSliderCtrl interface and Qt's slider in one widget. Two rules hold the pixel and
// value conversions together: m_min never exceeds m_max, and m_span equals their difference. Code
// that changes a limit must keep both.
class CSFQTRangeSliderCtrl : public CSFQTPointerSlider, public CSFRangeSliderCtrl
{
    Q_OBJECT

public:
    explicit CSFQTRangeSliderCtrl(ISFRangeSliderCtrlEvent* sink);
    ~CSFQTRangeSliderCtrl() override;

    int Create(DWORD style, const RECT& rect, void* parent, unsigned int id, SLIDER_RESPONSE_MODE mode) override;
    void SetCursor() override;
    int SetSkin(ImageSliderStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int GetPos() override;
    void GetRange(int& min, int& max) override;
    void SetPos(int pos) override;
    void SetTooltipEnable(int, int) override;
    void EnableWindow(int enable) override;
    int GetLowerValue() override;
    void SetLowerValue(int value) override;
    int GetUpperValue() override;
    void SetUpperValue(int value) override;

    QSize minimumSizeHint() const override;

    // Static because it depends on the value alone, not on the limits or the handles.
    static QString TimeText(int value);
    // In widget coordinates and worked out afresh on each call, so it follows any change of size,
    // limits or value.
    QRectF LowerHandleRect() const;
    QRectF UpperHandleRect() const;
    int Minimum() const { return m_min; }
    int Maximum() const { return m_max; }
    bool LowerHovered() const { return m_lowerHovered; }
    bool UpperHovered() const { return m_upperHovered; }
    QColor SelectionColour() const { return m_currentColour; }

signals:
    void signalLowerValueChanged(int aLowerValue);
    void signalUpperValueChanged(int aUpperValue);
    void signalRangeChanged(int aMin, int aMax);

public slots:
    void OnValueChanged(int) {}
    void OnSetLowerValue(int value);
    void OnSetUpperValue(int value);
    void OnSetMinimum(int aMinimum);
    void OnSetMaximum(int aMaximum);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // m_handles is a bit mask, 1 for the lower handle and 2 for the upper. Having both also
    // changes the travel length and shifts the upper handle.
    bool Both() const { return (m_handles & 3) == 3; }
    bool HasLower() const { return (m_handles & 1) != 0; }
    bool HasUpper() const { return (m_handles & 2) != 0; }
    // 1 is the value of Qt::Horizontal; anything else is laid out vertically.
    bool Horizontal() const { return m_orientation == 1; }
    double TrackLength() const;
    // Gives the handle's leading edge along the slider's axis; ValueAt goes the other way, but
    // from an offset with the margins already taken off.
    float HandlePos(int value, bool upper) const;
    QRectF HandleRect(float position) const;
    QRectF TrackRect() const;
    int Clamp(int value) const;
    int ValueAt(double offset) const;

    bool m_lowerHovered = false;
    bool m_upperHovered = false;
    int m_min = 0;
    int m_max = 360;
    int m_lower = 0;
    // 360 units of four minutes make 24 hours, so the defaults select the whole day.
    int m_upper = 360;
    bool m_dragLower = false;
    bool m_dragUpper = false;
    int m_span = 360;
    // Pointer position less the handle's middle at the press; it stays fixed during a drag.
    int m_dragOffset = 0;
    QColor m_selection{8, 97, 155};
    QColor m_disabledSelection{186, 213, 229};
    // Holds m_selection or m_disabledSelection, switched in changeEvent. It starts as the enabled
    // colour because a widget starts enabled.
    QColor m_currentColour{8, 97, 155};
    int m_orientation = 1;
    int m_handles = 3;
};
