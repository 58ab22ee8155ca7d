/*
 * Paints a CSFQTSliderCtrl from the six pictures it supplies and takes its sizes from the same
 * pictures. The widget itself tells where the handle's centre lies for a value, so the style keeps
 * no state of its own. Polishing turns on hover tracking, which the choice of handle picture in
 * drawing depends on. Metrics and hints not answered here come from QCommonStyle.
 */
#include "widgets/QSliderExStyle.h"

#include "widgets/SFQTSliderCtrl.h"

#include <QPainter>
#include <QStyleOptionSlider>

QSliderExStyle::QSliderExStyle() = default;

QSliderExStyle::~QSliderExStyle() = default;

void QSliderExStyle::polish(QWidget* widget)
{
    // With WA_Hover Qt repaints the widget as the mouse enters or leaves; without it the hover
    // picture would not appear or go away in time.
    if (widget)
        widget->setAttribute(Qt::WA_Hover, true);
    QCommonStyle::polish(widget);
}

void QSliderExStyle::unpolish(QWidget* widget)
{
    if (widget)
        widget->setAttribute(Qt::WA_Hover, false);
    QCommonStyle::unpolish(widget);
}

void QSliderExStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    // There is no fallback to QCommonStyle, so other complex controls, and sliders of another
    // class, get nothing painted.
    if (control != CC_Slider)
        return;
    const auto* slider = qobject_cast<const CSFQTSliderCtrl*>(widget);
    const auto* opt = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider || !opt || !painter)
        return;

    const QRect groove = subControlRect(CC_Slider, opt, SC_SliderGroove, widget);
    const QRect handle = subControlRect(CC_Slider, opt, SC_SliderHandle, widget);
    const QPoint centre = slider->GetHandleCenter(opt->sliderValue);
    const QPixmap* done = slider->GetSliderPixmap(0);
    const QPixmap* rest = slider->GetSliderPixmap(1);

    if ((opt->subControls & SC_SliderGroove) && groove.isValid() && handle.isValid() && done && rest) {
        // The two groove pictures meet at the handle's centre: with 200 pixel wide pictures and a
        // centre at 80, the first fills x 0 to 79 and the second 80 to 199.
        const int cx = centre.x();
        painter->drawPixmap(0, 0, *done, 0, 0, cx, done->height());
        if (rest->width() > cx)
            painter->drawPixmap(cx, 0, *rest, cx, 0, rest->width() - cx, rest->height());
    }

    if (opt->subControls & SC_SliderHandle) {
        const QPixmap* pics[4] = {slider->GetSliderPixmap(2), slider->GetSliderPixmap(3), slider->GetSliderPixmap(4),
                                  slider->GetSliderPixmap(5)};
        // One missing handle picture leaves the handle out altogether, whatever the state.
        if (!pics[0] || !pics[1] || !pics[2] || !pics[3])
            return;
        const bool hover = opt->state & State_MouseOver;
        const bool sunken = opt->state & State_Sunken;
        const bool enabled = opt->state & State_Enabled;
        const QPixmap* image = pics[0];
        // Sunken counts only together with hover, so an enabled handle dragged with the mouse off
        // the widget shows the normal picture.
        if (hover && sunken)
            image = pics[2];
        else if (hover && enabled)
            image = pics[1];
        else if (!enabled)
            image = pics[3];
        // Horizontally the picture is centred on centre.x, but centre.y is used as its top edge.
        if (opt->orientation == Qt::Horizontal)
            painter->drawPixmap(centre.x() - image->width() / 2, centre.y(), *image);
        else
            painter->drawPixmap(slider->GetHandleOffset(groove, handle), handle.top(), *image);
    }
}

int QSliderExStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const auto* slider = qobject_cast<const CSFQTSliderCtrl*>(widget);
    if (slider) {
        const bool horizontal = slider->orientation() == Qt::Horizontal;
        const QPixmap* rest = slider->GetSliderPixmap(1);
        const QPixmap* handle = slider->GetSliderPixmap(2);
        switch (metric) {
        case PM_SliderLength:
        case PM_ScrollBarSliderMin:
            // Without the picture the switch is left and the common style's value is used.
            if (rest)
                return horizontal ? rest->width() : rest->height();
            break;
        case PM_SliderThickness:
            if (rest)
                return horizontal ? rest->height() : rest->width();
            break;
        case PM_SliderControlThickness:
            if (handle)
                return horizontal ? handle->width() : handle->height();
            break;
        default:
            break;
        }
    }
    return QCommonStyle::pixelMetric(metric, option, widget);
}

int QSliderExStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const
{
    // Makes a left click on the groove move the handle straight to that point instead of by a page
    // step.
    if (hint == SH_Slider_AbsoluteSetButtons)
        return Qt::LeftButton;
    return QCommonStyle::styleHint(hint, option, widget, returnData);
}
