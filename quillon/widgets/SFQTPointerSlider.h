// The slider both skinned slider controls build on: the arrow keys leave the
// value alone (the page moves the focus with them) and the pointer over it is
// the hand picture of the resource folder.
#pragma once

#include <QSlider>

class CSFQTPointerSlider : public QSlider
{
public:
    using QSlider::QSlider;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
};
