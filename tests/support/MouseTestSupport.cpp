#include "support/MouseTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void Press(QWidget* target, QPoint pos, Qt::MouseButton button)
{
    SendMouse(target, QEvent::MouseButtonPress, pos, button, button);
}

void Move(QWidget* target, QPoint pos, Qt::MouseButtons buttons)
{
    SendMouse(target, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

void Release(QWidget* target, QPoint pos, Qt::MouseButton button)
{
    SendMouse(target, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

void Wheel(QWidget* target, QPoint pos, int delta)
{
    QWheelEvent event(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}
