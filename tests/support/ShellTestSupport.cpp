#include "support/ShellTestSupport.h"

#include "support/ProgramAppTestSupport.h"

#include "threadtaskbase/SFMessageLoopManager.h"
#include "threadtaskbase/SFSystem.h"
#include "widgets/SFQTStyleHelper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

QApplication* TestApp()
{
    static QApplication* app = nullptr;
    if (!app) {
        app = ProgramStyledApp("quillon_main_test");
        app->setQuitOnLastWindowClosed(false);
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

void EnsureWorkerLoop()
{
    auto manager = TrivaneBase::CSFMessageLoopManager::Instance();
    if (!manager->GetLoop(TrivaneBase::ML_SDK))
        manager->RegisterLoop(TrivaneBase::CSFMessageLoop::Create(9), TrivaneBase::ML_SDK);
}

bool PumpWithWorkerUntil(const std::function<bool()>& done, int limitMs)
{
    EnsureWorkerLoop();
    auto worker = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK);
    return PumpUntil(
        [&]() {
            while (worker->RunOneTask()) {
            }
            return done();
        },
        limitMs);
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
    // The wait holds itself only through its next timer, so it (and what the
    // action holds, a main window perhaps) goes when the waiting ends.
    auto tick = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> self = tick;
    auto tries = std::make_shared<int>(0);
    *tick = [act, self, tries, mine]() {
        if (mine != generation)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            act(modal);
            return;
        }
        if (++*tries < 200) {
            if (auto next = self.lock())
                QTimer::singleShot(10, [next]() { (*next)(); });
        }
    };
    QTimer::singleShot(0, [tick]() { (*tick)(); });
}

void PressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}
