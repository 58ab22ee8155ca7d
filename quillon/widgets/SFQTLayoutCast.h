#pragma once
// The Qt object behind a facade: every Qt implementation derives from its Qt
// class and its facade, so a cross cast finds it. Null gives null.
#include <QLayout>
#include <QWidget>

#include "widgets/SFLayout.h"

template <class Facade>
QWidget* SFWidgetOf(Facade* facade)
{
    return facade ? dynamic_cast<QWidget*>(facade) : nullptr;
}

inline QLayout* SFLayoutOf(CSFLayout* facade)
{
    return facade ? dynamic_cast<QLayout*>(facade) : nullptr;
}
