#pragma once
// The key codes the skinned windows report to their controllers: one table for
// the dialogs and the main window, which differ in three keys only.

enum class SFKeyWindow
{
    Dialog,
    MainWindow
};

// Escape 27, Space 32, Left 37, Right 39 and F1 112 in both; Return and Enter
// 13 in a dialog, F4 115 in the main window; any other key 0 in a dialog and
// its own Qt code in the main window.
unsigned int SFWindowKeyCode(int qtKey, SFKeyWindow window);
