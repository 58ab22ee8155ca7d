#pragma once
// Widget tests of pages built on the widget facade: a QApplication the fixture
// owns, and the facade's controls read as the user sees them.
#include "widgets/SFWidgetFacade.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>

// A QApplication for the fixture to own while none runs yet (null when one does).
inline std::unique_ptr<QApplication> AppIfNone(const char* name)
{
    if (QApplication::instance())
        return nullptr;
    static int argc = 1;
    static std::string arg0;
    static char* argv[] = {nullptr, nullptr};
    arg0 = name;
    argv[0] = &arg0[0];
    return std::make_unique<QApplication>(argc, argv);
}

inline std::string N(const std::u16string& t)
{
    return QString::fromStdU16String(t).toStdString();
}

inline std::string Text(CSFEditCtrl* edit)
{
    char16_t buffer[260] = {};
    edit->GetWindowTextW(buffer, 260);
    return N(buffer);
}

template <class Control> bool Visible(Control* control)
{
    QWidget* widget = dynamic_cast<QWidget*>(control);
    return widget && widget->isVisible();
}

template <class Control> bool Enabled(Control* control)
{
    QWidget* widget = dynamic_cast<QWidget*>(control);
    return widget && widget->isEnabled();
}
