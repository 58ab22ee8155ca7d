/*
 * Runs SFWindowKeyCode over a table of Qt keys, checking the code expected for a dialog and for
 * the main window.
 */
#include <gtest/gtest.h>

#include <Qt>

#include "widgets/SFQTKeyCode.h"

namespace {

TEST(KeyCode, TheTwoWindowsDifferInReturnF4AndUnknownKeys)
{
    // A marker used in the mainWindow column and swapped for r.key before comparing: Return
    // expects 13 in a dialog but its own Qt value in the main window.
    const unsigned int own = ~0u; // the key's own Qt code
    struct Row
    {
        int key;
        unsigned int dialog, mainWindow;
    } rows[] = {{Qt::Key_Escape, 27, 27}, {Qt::Key_Space, 32, 32},   {Qt::Key_Left, 37, 37},   {Qt::Key_Right, 39, 39},
                {Qt::Key_F1, 112, 112},   {Qt::Key_Return, 13, own}, {Qt::Key_Enter, 13, own}, {Qt::Key_F4, 0, 115},
                {Qt::Key_F3, 0, own},     {Qt::Key_Up, 0, own},      {Qt::Key_A, 0, own},      {Qt::Key_Tab, 0, own}};
    for (const Row& r : rows) {
        const unsigned int mainWindow = r.mainWindow == own ? static_cast<unsigned int>(r.key) : r.mainWindow;
        EXPECT_EQ(r.dialog, SFWindowKeyCode(r.key, SFKeyWindow::Dialog)) << r.key;
        EXPECT_EQ(mainWindow, SFWindowKeyCode(r.key, SFKeyWindow::MainWindow)) << r.key;
    }
}

} // namespace
