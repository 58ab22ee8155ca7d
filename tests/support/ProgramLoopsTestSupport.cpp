#include "support/ProgramLoopsTestSupport.h"

#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFSystem.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace TrivaneBase;

ProgramLoops::ProgramLoops()
{
    auto manager = CSFMessageLoopManager::Instance();
    m_main = CSFMessageLoop::Create(LOOP_KIND_QT);
    m_main->SetThreadId(SF_SOFT_BASE::CSFSystem::GetCurrentThreadId());
    manager->RegisterLoop(m_main, ML_MAIN);
    for (int id = 2; id <= 8; ++id) {
        ThreadParams params;
        params.loopKind = LOOP_KIND_DEFAULT;
        auto worker = CSFThreadEx_Qt::Create(params);
        worker->Start();
        manager->RegisterLoop(worker->GetMessageLoop(), id);
        m_workers.push_back(worker);
    }
}

ProgramLoops::~ProgramLoops()
{
    CSFMessageLoopManager::Instance()->StopAll();
    m_workers.clear();
    m_main.reset();
}

void ProgramLoops::Post(int loop, std::function<void()> task)
{
    CSFMessageLoopManager::Instance()->GetLoop(loop)->PostTask(
        std::make_shared<CSFConcreteTask<int>>(std::move(task)));
}

bool ProgramLoops::PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
