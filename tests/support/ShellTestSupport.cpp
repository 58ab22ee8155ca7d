#include "support/ShellTestSupport.h"

#include "threadtaskbase/SFMessageLoopManager.h"
#include "threadtaskbase/SFSystem.h"
#include "widgets/SFQTStyleHelper.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

QApplication* TestApp()
{
    static int argc = 1;
    static char name[] = "quillon_main_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = nullptr;
    if (!app) {
        app = new QApplication(argc, argv);
        app->setQuitOnLastWindowClosed(false);
        SetSFApplication(app);
        const std::u16string resources = QStringLiteral(QUILLON_RUNTIME "/Resource/").toStdU16String();
        SetSFResourcePath(resources.c_str());
        const std::u16string css = QStringLiteral(QUILLON_RUNTIME "/Config/StyleSheet.css").toStdU16String();
        SetSFStyleSheet(css.c_str());
    }
    return app;
}

void EnsureMainLoop()
{
    TestApp();
    auto manager = TrivaneBase::CSFMessageLoopManager::Instance();
    if (manager->GetLoop(TrivaneBase::ML_MAIN))
        return;
    auto loop = TrivaneBase::CSFMessageLoop::Create(TrivaneBase::LOOP_KIND_QT);
    loop->SetThreadId(SF_SOFT_BASE::CSFSystem::GetCurrentThreadId());
    manager->RegisterLoop(loop, TrivaneBase::ML_MAIN);
}

bool PumpUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void OnNextModal(const std::function<void(QWidget*)>& act)
{
    // A newer wait replaces one that is still pending from an earlier step.
    static int generation = 0;
    const int mine = ++generation;
    auto tick = std::make_shared<std::function<void()>>();
    auto tries = std::make_shared<int>(0);
    *tick = [act, tick, tries, mine]() {
        if (mine != generation)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            act(modal);
            return;
        }
        if (++*tries < 200)
            QTimer::singleShot(10, *tick);
    };
    QTimer::singleShot(0, *tick);
}

void PressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}
