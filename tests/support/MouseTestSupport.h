// Synthetic mouse and wheel events sent straight to a widget.
#pragma once

#include <QEvent>
#include <QPoint>

class QWidget;

void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons);
void Press(QWidget* target, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void Move(QWidget* target, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton);
void Release(QWidget* target, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void Wheel(QWidget* target, QPoint pos, int delta);
