#pragma once
// Small helpers of the widget tests: a temporary resource folder with plain
// pictures, running a modal dialog with an action taken once it is up, and
// what a user could see of a window.
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "widgets/SFQTStyleHelper.h"

// Installed as an event filter: the paints a widget receives and the region they cover.
struct PaintCounter : QObject {
    int paints = 0;
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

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

// What a user could see of a window: its title, size, every control's kind,
// place, visibility, state and text, and the picture (shown for the grab).
struct WindowLook {
    std::string controls; // a line per control
    QImage picture;
};
inline WindowLook LookOfWindow(QWidget* w)
{
    WindowLook look;
    QStringList controls;
    controls << w->windowTitle() << QString::number(w->width()) + "x" + QString::number(w->height());
    for (QWidget* child : w->findChildren<QWidget*>()) {
        const QRect g = child->geometry();
        controls << QStringLiteral("%1 %2,%3 %4x%5 hidden=%6 enabled=%7 text=%8 checked=%9 index=%10")
                        .arg(child->metaObject()->className())
                        .arg(g.x())
                        .arg(g.y())
                        .arg(g.width())
                        .arg(g.height())
                        .arg(child->isHidden())
                        .arg(child->isEnabled())
                        .arg(child->property("text").toString())
                        .arg(child->property("checked").toString())
                        .arg(child->property("currentIndex").toString());
    }
    look.controls = controls.join('\n').toStdString();
    w->show();
    QApplication::processEvents();
    look.picture = w->grab().toImage();
    w->hide();
    return look;
}
