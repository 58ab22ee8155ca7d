#pragma once
// A QApplication for the whole test program, loop 1 on it, the shipped
// pictures, and a way to answer the next modal dialog.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <functional>

QApplication* TestApp();
// Registers loop 1 on the interface thread (once).
void EnsureMainLoop();
// Runs events until done() or the limit has passed: a limit only bounds a
// failure, so it is generous enough for a loaded machine.
bool PumpUntil(const std::function<bool()>& done, int limitMs = 30000);
// Registers loop 3 without a thread of its own (once); PumpWithWorkerUntil runs it.
void EnsureWorkerLoop();
// PumpUntil that also runs loop 3's tasks on this thread (the main window's
// orderly exit waits for modules that report from there).
bool PumpWithWorkerUntil(const std::function<bool()>& done, int limitMs = 30000);
// When the next modal dialog is up, calls act with it (once). A later call
// replaces a wait that has not been answered yet.
void OnNextModal(const std::function<void(QWidget*)>& act);
// Sends a key press to a widget.
void PressKey(QWidget* widget, int key);
