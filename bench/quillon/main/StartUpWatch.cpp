// Linked into the children of quillon_startup_bench. When QUILLON_STARTUP_FD
// names an open descriptor, it watches for the first main window (a
// QMainWindow, or any top-level window of at least 800x500) to be shown and
// painted; on the first zero-timer after that, when the event loop has gone
// idle, it writes "<shown> <idle> <class> <width>x<height>\n" (the times in ns
// of CLOCK_MONOTONIC; the window's class and size) to that descriptor and ends
// the process at once. Without the variable it does nothing.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <ctime>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

long long MonotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

bool IsMainWindow(QWidget* w)
{
    return w->isWindow() && (qobject_cast<QMainWindow*>(w) || (w->width() >= 800 && w->height() >= 500));
}

class StartUpWatch : public QObject {
public:
    explicit StartUpWatch(int fd) : QObject(qApp), m_fd(fd) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (m_painted || !object->isWidgetType())
            return false;
        QWidget* widget = static_cast<QWidget*>(object);
        if (!m_window && event->type() == QEvent::Show && IsMainWindow(widget)) {
            m_window = widget;
            m_shownNs = MonotonicNs();
        } else if (m_window && event->type() == QEvent::Paint && widget->window() == m_window) {
            // A window covered by its children may get no paint of its own.
            m_painted = true;
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return false;
    }

private:
    [[noreturn]] void Report()
    {
        const long long idleNs = MonotonicNs();
        char line[256];
        const int size = std::snprintf(line, sizeof line, "%lld %lld %s %dx%d\n", m_shownNs, idleNs,
                                       m_window ? m_window->metaObject()->className() : "(gone)",
                                       m_window ? m_window->width() : 0, m_window ? m_window->height() : 0);
        ssize_t written = write(m_fd, line, static_cast<size_t>(std::min<int>(size, sizeof line - 1)));
        (void)written;
        std::_Exit(0);
    }

    const int m_fd;
    QPointer<QWidget> m_window;
    long long m_shownNs = 0;
    bool m_painted = false;
};

void WatchStartUp()
{
    const QByteArray fd = qgetenv("QUILLON_STARTUP_FD");
    bool ok = false;
    const int number = fd.toInt(&ok);
    if (!ok || number < 0)
        return;
    // A bench that dies leaves no program behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    qApp->installEventFilter(new StartUpWatch(number));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchStartUp)
