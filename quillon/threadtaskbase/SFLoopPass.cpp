#include "threadtaskbase/SFLoopPass.h"

#include <ctime>

namespace TrivaneBase {

long long CSFLoopPass::ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

bool CSFLoopPass::WaitsForNextPass()
{
    if (!m_waited && m_cpuAfterStep >= 0 && ThreadCpuNs() - m_cpuAfterStep >= kOtherWorkMs * 1000000LL) {
        m_waited = true;
        return true;
    }
    m_waited = false;
    return false;
}

void CSFLoopPass::StepEnded() { m_cpuAfterStep = ThreadCpuNs(); }

} // namespace TrivaneBase
