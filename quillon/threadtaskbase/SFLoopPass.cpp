#include "threadtaskbase/SFLoopPass.h"

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <ctime>

namespace TrivaneBase {

namespace {
// Per thread: the dispatcher whose passes are counted, the processor time at
// which its current pass began, where the last step of a pass ended, and the
// work that followed the steps in the passes that had any (the drawing of
// what they changed, mostly).
// The same on the clock: a thread held off the processor takes longer for
// the same work, and its pass ends sooner.
struct PassClock {
    QPointer<QAbstractEventDispatcher> dispatcher;
    long long startNs = 0, startWallNs = 0;
    long long stepEndNs = -1, stepEndWallNs = -1;
    long long tailNs = 0, tailWallNs = 0;
};
thread_local PassClock t_pass;

long long WallNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The drawing after the steps differs from pass to pass (a page that grew,
// a page that did not): the largest of late is kept, fading.
long long Tail(long long last, long long now, long long stepEnd, long long most)
{
    return std::min(std::max(now - stepEnd, last / 2), most);
}

void BeginPass()
{
    const long long now = CSFLoopPass::ThreadCpuNs();
    const long long wall = WallNs();
    if (t_pass.stepEndNs >= t_pass.startNs) {
        t_pass.tailNs = Tail(t_pass.tailNs, now, t_pass.stepEndNs, CSFLoopPass::kPassMs * 1000000LL / 2);
        t_pass.tailWallNs = Tail(t_pass.tailWallNs, wall, t_pass.stepEndWallNs, CSFLoopPass::kPassWallMs * 1000000LL / 2);
    }
    t_pass.startNs = now;
    t_pass.startWallNs = wall;
}
} // namespace

long long CSFLoopPass::ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

namespace {
// The pass clock of the calling thread's running event loop, or null.
PassClock *RunningPass()
{
    QThread *thread = QThread::currentThread();
    if (!thread || thread->loopLevel() == 0)
        return nullptr;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread);
    if (!dispatcher)
        return nullptr;
    if (t_pass.dispatcher != dispatcher) {
        // A pass begins where the loop goes to look for events (the
        // dispatchers tell it before they wait, or as they wake).
        t_pass = PassClock{};
        t_pass.dispatcher = dispatcher;
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &BeginPass);
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &BeginPass);
        t_pass.startNs = CSFLoopPass::ThreadCpuNs();
        t_pass.startWallNs = WallNs();
    }
    return &t_pass;
}
} // namespace

long long CSFLoopPass::PassWorkNs()
{
    const PassClock *pass = RunningPass();
    return pass ? ThreadCpuNs() - pass->startNs : 0;
}

double CSFLoopPass::PassLeftMs()
{
    const PassClock *pass = RunningPass();
    if (!pass)
        return kPassMs;
    // The steps leave room for what followed them in the passes before.
    const double work = (ThreadCpuNs() - pass->startNs + pass->tailNs) / 1e6;
    const double wall = (WallNs() - pass->startWallNs + pass->tailWallNs) / 1e6;
    return std::min(kPassMs - work, kPassWallMs - wall);
}

bool CSFLoopPass::WaitsForNextPass()
{
    // After other work, once; while the pass is spent, for a few passes: a
    // step that waited never waits for good behind the others.
    const bool otherWork = m_cpuAfterStep >= 0 && ThreadCpuNs() - m_cpuAfterStep >= kOtherWorkMs * 1000000LL;
    const bool spent = PassLeftMs() < kOtherWorkMs;
    if ((m_waits == 0 && otherWork) || (spent && m_waits < kMostWaits)) {
        ++m_waits;
        return true;
    }
    m_waits = 0;
    return false;
}

void CSFLoopPass::StepEnded()
{
    m_cpuAfterStep = ThreadCpuNs();
    t_pass.stepEndNs = m_cpuAfterStep;
    t_pass.stepEndWallNs = WallNs();
}

} // namespace TrivaneBase
