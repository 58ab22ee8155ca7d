#pragma once
// The test program's QApplication dressed as the program: the shipped pictures
// and style sheet of the runtime folder QUILLON_RUNTIME names.
#include "widgets/AutoCleanupHandler.h"
#include "widgets/SFQTStyleHelper.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include <string>

// The windows left to the program's clean-up (the message pop-up, say) go
// while the application lives, as its end lets them go in the program. This
// application is never deleted: at the exit they would go after parts of Qt.
struct ClearWindowsAtTestProgramEnd : ::testing::EmptyTestEventListener
{
    void OnTestProgramEnd(const ::testing::UnitTest&) override
    {
        if (CAutoCleanupHandler* handler = CAutoCleanupHandler::Instance())
            handler->clear();
    }
};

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
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearWindowsAtTestProgramEnd);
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
