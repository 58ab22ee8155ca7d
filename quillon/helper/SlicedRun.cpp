#include "helper/SlicedRun.h"

#include "helper/TaskTrace.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFLoopPass.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <QThread>
#include <algorithm>
#include <atomic>

CSlicedRun::CSlicedRun(size_t count, Step step, Call afterSlice, Call done, int sliceMs)
    : m_count(count), m_step(std::move(step)), m_afterSlice(std::move(afterSlice)), m_done(std::move(done)),
      m_slice(sliceMs)
{
}

namespace {
std::atomic<int> g_defaultSliceMs{CSlicedRun::kSliceMs};
}

void CSlicedRun::SetDefaultSliceMs(int ms) { g_defaultSliceMs = ms < 0 ? kSliceMs : ms; }

std::shared_ptr<CSlicedRun> CSlicedRun::Start(size_t count, Step step, Call afterSlice, Call done, int sliceMs)
{
    if (sliceMs < 0)
        sliceMs = g_defaultSliceMs;
    auto run = std::make_shared<CSlicedRun>(count, std::move(step), std::move(afterSlice), std::move(done), sliceMs);
    run->RunSlice();
    return run;
}

void CSlicedRun::RunSlice()
{
    if (m_cancelled || m_ended)
        return;
    auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    const auto start = std::chrono::steady_clock::now();
    // In a running event loop, no more than its pass has left (the click
    // that started the run, an arrival batch or a catch-up turn before it).
    std::chrono::duration<double, std::milli> slice = m_slice;
    if (m_slice.count() > 0 && QThread::currentThread()->loopLevel() > 0)
        slice = std::min(slice, std::chrono::duration<double, std::milli>(
                                    std::max(kLeastSliceMs, TrivaneBase::CSFLoopPass::PassLeftMs())));
    // At least one step a slice, so a run always moves on.
    while (m_next < m_count) {
        m_step(m_next++);
        if (m_cancelled)
            return;
        if (loop && std::chrono::steady_clock::now() - start >= slice)
            break;
    }
    if (m_afterSlice)
        m_afterSlice();
    if (m_cancelled)
        return;
    if (m_next >= m_count) {
        m_ended = true;
        if (m_done)
            m_done();
        return;
    }
    auto self = shared_from_this();
    auto task = std::make_shared<TrivaneBase::CSFConcreteTask<CSlicedRun>>([self]() { self->RunSlice(); }, self);
    SetTaskTraceInfo(task, TrivaneBase::ML_MAIN, "helper/slicedrun", __LINE__, "&CSlicedRun::RunSlice",
                     "CSlicedRun::RunSlice", 1);
    loop->PostTask(task);
}
