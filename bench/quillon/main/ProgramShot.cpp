// The program itself, started as Quillon starts, with pictures of its main
// window taken while it runs: QUILLON_SHOT_DIR names the folder, QUILLON_SHOT_PLAN
// the steps, e.g. "3000:list,6000:@Configure:config,9000:quit" (at 3 s a
// picture list.png; at 6 s a click on the button whose text is "Configure",
// then config.png; at 9 s the window closes; "@435x105" clicks at that point
// of the window; "&435x105" double-clicks there (a tree item that opens on a
// double click); "#10" switches the main window to the page of that index, as
// its navigation bar would; "~text" types text into the first empty field of
// the open dialog, or of the window; "=435x105=text" puts text into the field
// at that point of the open dialog or window, replacing what it holds; a picture named "!name" holds the whole
// screen, dialogs included, and "^name" the open modal dialog alone, where the
// screen cannot be grabbed (offscreen); clicks go to the open dialog first). Each picture's line on standard
// error tells how many rows every device view of the window holds.
#include "main/MainFrameEventImp.h"
#include "main/MainFramePage.h"
#include "main/ProgramStart.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
#include <cstdio>

namespace {

QElapsedTimer g_clock;
std::weak_ptr<CMainFrameEventImp> g_frame;

// Makes no page: it only keeps the main window for the "#" steps.
QUILLON_REGISTER_MAIN_FRAME_PAGE(-1, 1000, [](const std::weak_ptr<CMainFrameEventImp>& frame) {
    g_frame = frame;
    return std::shared_ptr<IMainFramePage>();
});

QWidget* MainWindow()
{
    QWidget* best = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (!best || w->width() * w->height() > best->width() * best->height()))
            best = w;
    return best;
}

int Leaves(QAbstractItemView* view)
{
    QAbstractItemModel* model = view->model();
    if (!model)
        return 0;
    int leaves = 0;
    bool tree = false;
    for (int row = 0; row < model->rowCount() && row < 64; ++row) {
        const int children = model->rowCount(model->index(row, 0));
        tree = tree || children > 0;
        leaves += children;
    }
    return tree ? leaves : model->rowCount();
}

// The open modal dialog, else the main window.
QWidget* InputWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : MainWindow();
}

void Type(const QString& text)
{
    QWidget* window = InputWindow();
    if (!window)
        return;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->isEnabled() && edit->text().isEmpty()) {
            edit->setFocus();
            edit->setText(text);
            return;
        }
    std::fprintf(stderr, "no empty field for typing\n");
}

// "435x105=text": the field at that point takes the text in place of its own.
void Replace(const QString& step)
{
    QWidget* window = InputWindow();
    const int at = step.indexOf('=');
    const QStringList xy = step.left(at).split('x');
    if (!window || at < 0 || xy.size() != 2)
        return;
    QWidget* target = window->childAt(QPoint(xy[0].toInt(), xy[1].toInt()));
    QLineEdit* edit = nullptr;
    for (QWidget* w = target; w && !edit; w = w->parentWidget())
        edit = qobject_cast<QLineEdit*>(w);
    if (!edit) {
        std::fprintf(stderr, "no field at %s\n", qPrintable(step.left(at)));
        return;
    }
    edit->setFocus();
    edit->setText(step.mid(at + 1));
}

void Picture(QString name)
{
    const bool dialog = name.startsWith('^');
    QWidget* window = dialog ? QApplication::activeModalWidget() : MainWindow();
    if (!window) {
        std::fprintf(stderr, "no window for %s\n", qPrintable(name));
        return;
    }
    const bool screen = name.startsWith('!');
    if (screen || dialog)
        name = name.mid(1);
    const QString path = QDir(qEnvironmentVariable("QUILLON_SHOT_DIR")).filePath(name + ".png");
    const bool saved = screen ? QGuiApplication::primaryScreen()->grabWindow(0).save(path) : window->grab().save(path);
    std::fprintf(stderr, "shot %s at %lld ms (%s):", qPrintable(path), g_clock.elapsed(), saved ? "saved" : "FAILED");
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        if (view->isVisible() && view->model() && view->model()->rowCount() > 0)
            std::fprintf(stderr, " %s=%d", view->metaObject()->className(), Leaves(view));
    std::fprintf(stderr, "\n");
}

// A press and release at a point of the window ("435x105"); twice, with the
// double-click event between, for a double click.
bool ClickAt(QWidget* window, const QString& where, bool twice = false)
{
    const QStringList xy = where.split('x');
    if (xy.size() != 2)
        return false;
    const QPoint at(xy[0].toInt(), xy[1].toInt());
    QWidget* target = window->childAt(at);
    if (!target)
        target = window;
    const QPoint local = target->mapFrom(window, at);
    QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, target->mapToGlobal(local), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    if (twice) {
        QMouseEvent again(QEvent::MouseButtonDblClick, local, target->mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &again);
        QApplication::sendEvent(target, &release);
    }
    return true;
}

void Click(const QString& text)
{
    QWidget* window = InputWindow();
    if (!window || ClickAt(window, text))
        return;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && (button->text() == text || button->toolTip() == text)) {
            button->click();
            return;
        }
    std::fprintf(stderr, "no button \"%s\"; buttons:", qPrintable(text));
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty())
            std::fprintf(stderr, " \"%s\"", qPrintable(button->text()));
    std::fprintf(stderr, "\n");
}

void PlanShots()
{
    g_clock.start();
    const QStringList steps = qEnvironmentVariable("QUILLON_SHOT_PLAN").split(',', Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        const QStringList parts = step.split(':');
        const int at = parts.value(0).toInt();
        QTimer::singleShot(at, qApp, [parts] {
            for (int i = 1; i < parts.size(); ++i) {
                if (parts[i] == "quit") {
                    if (QWidget* window = MainWindow())
                        window->close();
                } else if (parts[i].startsWith('~')) {
                    Type(parts[i].mid(1));
                    QApplication::processEvents();
                } else if (parts[i].startsWith('=')) {
                    Replace(parts[i].mid(1));
                    QApplication::processEvents();
                } else if (parts[i].startsWith('#')) {
                    if (auto frame = g_frame.lock())
                        frame->SwitchPage(parts[i].mid(1).toInt());
                    QApplication::processEvents();
                } else if (parts[i].startsWith('&')) {
                    if (QWidget* window = InputWindow())
                        ClickAt(window, parts[i].mid(1), true);
                    QApplication::processEvents();
                } else if (parts[i].startsWith('@')) {
                    Click(parts[i].mid(1));
                    QApplication::processEvents();
                } else {
                    Picture(parts[i]);
                }
            }
        });
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(PlanShots)

int main(int argc, char** argv)
{
    return QuillonMain(argc, argv) == 0 ? 0 : 1;
}
