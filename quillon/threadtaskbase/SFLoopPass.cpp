#include "threadtaskbase/SFLoopPass.h"

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace TrivaneBase {

namespace {
// Less work than this makes no pass of its own (the stretch between the
// dispatcher's two signals, a wake that found nothing).
constexpr long long kWorkedPassNs = 100000;
// Per thread: the dispatcher whose passes are counted, the processor time at
// which its current pass began, where the last step of a pass ended, and the
// work that followed the steps in the passes that had any (the drawing of
// what they changed, mostly).
// The same on the clock: a thread held off the processor takes longer for
// the same work, and its pass ends sooner.
// Besides, the last passes that had work: a timer that fires every few
// milliseconds sees the end of one pass and the start of the next as one
// wait, and a short pass between them as well.
struct DonePass {
    long long workNs = 0, wallNs = 0, queuedNs = 0;
    long long endWallNs = 0, endQueuedNs = 0;
};
constexpr int kDonePasses = 8;
struct PassClock {
    QPointer<QAbstractEventDispatcher> dispatcher;
    long long startNs = 0, startWallNs = 0, startQueuedNs = 0;
    long long stepEndNs = -1, stepEndWallNs = -1;
    long long tailNs = 0, tailWallNs = 0;
    DonePass done[kDonePasses];
    int doneCount = 0, newest = -1;
    // Passes that had work, counted; and the last of them whose steps wait for a drawing.
    long long worked = 0, drawingUntil = -1;
};
thread_local PassClock t_pass;

// The thread's scheduler figures, opened on first use (-1: there are none).
struct SchedStat {
    int fd = -2;
    ~SchedStat()
    {
        if (fd >= 0)
            close(fd);
    }
};
thread_local SchedStat t_schedstat;

// The time the calling thread has waited, ready, for a processor: held off
// by other work it was not idle (0 where the system does not tell).
long long QueuedNs();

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
        t_pass.tailNs = Tail(t_pass.tailNs, now, t_pass.stepEndNs, CSFLoopPass::kPassMs * 1000000LL);
        t_pass.tailWallNs = Tail(t_pass.tailWallNs, wall, t_pass.stepEndWallNs, CSFLoopPass::kPassWallMs * 1000000LL / 2);
    }
    // The dispatchers tell both before they wait and as they wake: the
    // stretch between the two holds no work and is not a pass of its own.
    // Its time held off the processor (a read of the system's figures) goes
    // to the next pass, so that the loop reads them once a pass that worked.
    if (now - t_pass.startNs >= kWorkedPassNs) {
        const long long queued = QueuedNs();
        t_pass.newest = (t_pass.newest + 1) % kDonePasses;
        t_pass.done[t_pass.newest] =
            DonePass{now - t_pass.startNs, wall - t_pass.startWallNs, queued - t_pass.startQueuedNs, wall, queued};
        t_pass.doneCount = std::min(t_pass.doneCount + 1, kDonePasses);
        t_pass.startQueuedNs = queued;
        ++t_pass.worked;
    }
    t_pass.startNs = now;
    t_pass.startWallNs = wall;
}

// A pass that waited for events (time neither at work nor held off the
// processor) or lasted kIdleBetweenMs: a timer due before it was served in it.
bool ServedTimers(long long workNs, long long wallNs, long long queuedNs)
{
    const long long bound = CSFLoopPass::kIdleBetweenMs * 1000000LL;
    return wallNs - queuedNs >= bound || wallNs - workNs - queuedNs >= bound;
}

// The work of the passes this one follows since a timer due among them was
// last served: the newest passes that ended less than kIdleBetweenMs before
// this one began (not counting time held off the processor), back to the
// first long one.
long long WorkBeforeNs(long long now, long long wall)
{
    const long long bound = CSFLoopPass::kIdleBetweenMs * 1000000LL;
    const long long waited = (wall - t_pass.startWallNs) - (now - t_pass.startNs) - (QueuedNs() - t_pass.startQueuedNs);
    if (waited >= bound)
        return 0; // this pass waited for events
    long long work = 0;
    for (int i = 0; i < t_pass.doneCount; ++i) {
        const DonePass& pass = t_pass.done[(t_pass.newest - i + kDonePasses) % kDonePasses];
        if ((t_pass.startWallNs - pass.endWallNs) - (t_pass.startQueuedNs - pass.endQueuedNs) >= bound)
            break;
        work += pass.workNs; // a pass that waited did its work after the wait
        if (ServedTimers(pass.workNs, pass.wallNs, pass.queuedNs))
            break;
    }
    return work;
}
long long QueuedNs()
{
    if (t_schedstat.fd == -2)
        t_schedstat.fd = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    if (t_schedstat.fd < 0)
        return 0;
    // "<on the processor> <waiting to run> <slices>", in nanoseconds.
    char text[96];
    const ssize_t got = pread(t_schedstat.fd, text, sizeof text - 1, 0);
    if (got <= 0)
        return 0;
    text[got] = '\0';
    char* end = nullptr;
    std::strtoll(text, &end, 10);
    const long long queued = std::strtoll(end, nullptr, 10);
    return queued > 0 ? queued : 0;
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
        t_pass.startQueuedNs = QueuedNs();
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
    const long long now = ThreadCpuNs();
    const long long nowWall = WallNs();
    const double work = (now - pass->startNs + pass->tailNs) / 1e6;
    const double wall = (nowWall - pass->startWallNs + pass->tailWallNs) / 1e6;
    const double withLast = work + WorkBeforeNs(now, nowWall) / 1e6;
    return std::min({kPassMs - work, kTwoPassesMs - withLast, kPassWallMs - wall});
}

double CSFLoopPass::WorkWithinMs(int ms)
{
    if (!RunningPass())
        return 0;
    const long long wall = WallNs();
    const long long queued = QueuedNs();
    long long work = ThreadCpuNs() - t_pass.startNs;
    for (int i = 0; i < t_pass.doneCount; ++i) {
        const DonePass& pass = t_pass.done[(t_pass.newest - i + kDonePasses) % kDonePasses];
        if ((wall - pass.endWallNs) - (queued - pass.endQueuedNs) >= ms * 1000000LL)
            break;
        work += pass.workNs;
    }
    return work / 1e6;
}

double CSFLoopPass::WorkBeforeMs()
{
    if (!RunningPass())
        return 0;
    return WorkBeforeNs(ThreadCpuNs(), WallNs()) / 1e6;
}

void CSFLoopPass::DrawingDue()
{
    if (PassClock* pass = RunningPass())
        pass->drawingUntil = pass->worked + 1;
}

bool CSFLoopPass::WaitsForNextPass()
{
    // After other work, once; while the pass is spent, for a few passes: a
    // step that waited never waits for good behind the others.
    const bool otherWork = m_cpuAfterStep >= 0 && ThreadCpuNs() - m_cpuAfterStep >= kOtherWorkMs * 1000000LL;
    const bool spent = PassLeftMs() < kOtherWorkMs;
    // A due drawing holds the step twice at most, beside the waits above:
    // a drawing that never comes holds it no longer.
    const PassClock* pass = RunningPass();
    if (pass && pass->worked <= pass->drawingUntil) {
        if (m_drawingFor != pass->drawingUntil) {
            m_drawingFor = pass->drawingUntil;
            m_drawingWaits = 0;
        }
        if (m_drawingWaits < kDrawingWaits) {
            ++m_drawingWaits;
            return true;
        }
    }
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
