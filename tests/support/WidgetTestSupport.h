#pragma once
// Small helpers of the widget tests: a temporary resource folder with plain
// pictures, and running a modal dialog with an action taken once it is up.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "widgets/SFQTStyleHelper.h"

class TestResources {
public:
    TestResources()
    {
        SetSFResourcePath((dir_.path() + QStringLiteral("/")).toStdU16String().c_str());
    }
    ~TestResources() { SetSFResourcePath(u""); }

    void Picture(const QString& name, int w, int h, QColor colour = QColor(40, 90, 200))
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(dir_.path() + QLatin1Char('/') + name, "PNG");
    }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Calls action once the next modal widget is shown (polled on the event loop).
inline void WhenModalShown(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}
