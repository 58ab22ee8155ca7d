#pragma once
// The test program's QApplication dressed as the program: the shipped pictures
// and style sheet of the runtime folder QUILLON_RUNTIME names.
#include "widgets/SFQTStyleHelper.h"

#include <QApplication>
#include <QDir>

#include <string>

// Made on the first call, under `name`; later calls return it.
inline QApplication* ProgramStyledApp(const char* name)
{
    static int argc = 1;
    static std::string arg0;
    static char* argv[] = {nullptr, nullptr};
    static QApplication* app = nullptr;
    if (app)
        return app;
    arg0 = name;
    argv[0] = &arg0[0];
    app = new QApplication(argc, argv);
    // The widget layer moves to the program's folder; the test stays in its own.
    const QString own = QDir::currentPath();
    SetSFApplication(app);
    QDir::setCurrent(own);
    const std::u16string resources = QStringLiteral(QUILLON_RUNTIME "/Resource/").toStdU16String();
    SetSFResourcePath(resources.c_str());
    const std::u16string css = QStringLiteral(QUILLON_RUNTIME "/Config/StyleSheet.css").toStdU16String();
    SetSFStyleSheet(css.c_str());
    return app;
}
