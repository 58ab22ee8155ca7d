// Common style that draws a skinned slider's groove and handle from its pictures.
#pragma once

#include <QCommonStyle>

// Skinned drawing and sizes apply only to CSFQTSliderCtrl widgets. Metrics and hints fall back to
// QCommonStyle, but drawComplexControl has no fallback.
class QSliderExStyle : public QCommonStyle
{
    Q_OBJECT

public:
    QSliderExStyle();
    ~QSliderExStyle() override;

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    // A const call that keeps nothing between paints; the state flags in option choose the handle
    // picture each time.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
