#include "threadtaskbase/SFThreadEx_Qt.h"

#include "base/SFTraceLog.h"
#include "threadtaskbase/SFMessageControl.h"
#include "threadtaskbase/SFSystem.h"

namespace TrivaneBase {

std::shared_ptr<CSFThreadEx_Qt> CSFThreadEx_Qt::Create(const ThreadParams &params)
{
    auto thread = std::make_shared<CSFThreadEx_Qt>();
    thread->m_handle = std::make_shared<CThreadHandle>();
    thread->m_data = std::make_shared<CSFThreadData>();
    thread->m_data->params = params;
    thread->m_loop = CSFMessageLoop::Create(params.loopKind);
    return thread;
}

CSFThreadEx_Qt::~CSFThreadEx_Qt() = default;

int CSFThreadEx_Qt::Start()
{
    m_data->startEvent.Create(1, 1);
    m_data->startEvent.Reset();

    // The thread takes over this reference first thing; until then it lives
    // in `self` on the heap.
    auto *self = new std::shared_ptr<CSFThreadEx_Qt>(shared_from_this());
    if (!m_thread.BeginThread(0, &CSFThreadEx_Qt::ThreadEntry, self, 0, nullptr)) {
        delete self;
        m_data->startEvent.Close();
        SF_TRACE_LOG(2, "%s", "worker thread could not be started");
        return -1;
    }
    m_handle->SetHandle(m_thread.GetThreadRecord()->handle);

    m_data->startEvent.Wait(SF_SOFT_BASE::SF_INFINITE);
    m_data->startEvent.Close();
    m_loop->SetThreadHandle(m_handle->GetHandle());
    return 0;
}

unsigned int CSFThreadEx_Qt::ThreadEntry(void *arg)
{
    auto *passed = static_cast<std::shared_ptr<CSFThreadEx_Qt> *>(arg);
    std::shared_ptr<CSFThreadEx_Qt> self = std::move(*passed);
    delete passed;
    self->ThreadProc();
    self.reset();
    return 0;
}

void CSFThreadEx_Qt::ThreadProc()
{
    // Keep the loop for the thread's whole run, also if the object's owner
    // lets go of it meanwhile.
    std::shared_ptr<CSFMessageLoop> loop = m_loop;
    m_data->startEvent.Set();
    loop->SetThreadId(SF_SOFT_BASE::CSFSystem::GetCurrentThreadId());
    if (std::shared_ptr<CSFMessageControl> control = loop->GetControl())
        control->Run();
}

} // namespace TrivaneBase
