#pragma once
// Shared pieces of the reset page tests: typing into fields, scripted modal
// runs, screenshots and decoding QR images.
#include "../QrDecode.h"
#include "widgets/SFEditCtrl.h"
#include "widgets/SFQTStyleHelper.h"
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace resettest {

inline void Type(CSFEditCtrl* edit, const std::string& text)
{
    auto* line = dynamic_cast<QLineEdit*>(edit);
    if (line)
        line->setText(QString::fromStdString(text));
}

// Runs step once the next modal loop has started; a dialog still open after
// it is cancelled, so that a failed step never hangs the test.
inline void WhenModal(std::function<void()> step)
{
    QTimer::singleShot(0, [step]() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        step();
        if (dialog && dialog->isVisible() && dialog->result() == 0)
            dialog->reject();
    });
}

inline void UseShippedPictures()
{
    if (std::getenv("QUILLON_SCREENSHOTS")) {
        SetSFResourcePath(QStringLiteral(QUILLON_RUNTIME "/Resource/").toStdU16String().c_str());
        SetSFStyleSheet(QStringLiteral(QUILLON_RUNTIME "/Config/StyleSheet.css").toStdU16String().c_str());
    }
}

// Saves a picture of a window when QUILLON_SCREENSHOTS names a folder.
inline void Screenshot(void* window, const char* name)
{
    const char* dir = std::getenv("QUILLON_SCREENSHOTS");
    auto* widget = static_cast<QWidget*>(window);
    if (!dir || !widget)
        return;
    widget->window()->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    widget->window()->grab().save(QDir(dir).filePath(name));
}

} // namespace resettest
