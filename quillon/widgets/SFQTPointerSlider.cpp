/*
 * Passes arrow keys up to the parent widget and sets a picture cursor on entry; everything else
 * stays with QSlider.
 */
#include "widgets/SFQTPointerSlider.h"

#include "widgets/SFQTStyleHelper.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPixmap>

void CSFQTPointerSlider::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // An accepted event would end here and not reach the parent.
        event->ignore();
        return;
    default:
        QSlider::keyPressEvent(event);
    }
}

void CSFQTPointerSlider::enterEvent(QEvent* event)
{
    QPixmap pointer(GetSFResourcePath() + QStringLiteral("hand_pointing.png"));
    // Without the picture the current cursor stays.
    if (!pointer.isNull())
        setCursor(QCursor(pointer, 13, 7));
    QSlider::enterEvent(event);
}
