// In this file: CSFTaskRunMark and RunAtTaskEnd.
#include "threadtaskbase/SFTaskEnd.h"

#include <utility>
#include <vector>

namespace TrivaneBase {

namespace {
thread_local int t_taskDepth = 0;
thread_local std::vector<std::function<void()>> t_heldBack;

void RunHeldBack()
{
    // A held call may run tasks itself (a modal dialog) or hold back more.
    while (!t_heldBack.empty()) {
        std::vector<std::function<void()>> calls;
        calls.swap(t_heldBack);
        for (auto &call : calls)
            call();
    }
}
} // namespace

void RunAtTaskEnd(std::function<void()> call)
{
    if (!call)
        return;
    if (t_taskDepth == 0) {
        call();
        return;
    }
    t_heldBack.push_back(std::move(call));
}

bool IsRunningTask() { return t_taskDepth > 0; }

CSFTaskRunMark::CSFTaskRunMark() { ++t_taskDepth; }

// Also at the end of a task run inside another (a modal dialog's loop): what
// was held back is whole, and the pages follow while the dialog is open.
CSFTaskRunMark::~CSFTaskRunMark()
{
    --t_taskDepth;
    RunHeldBack();
}

} // namespace TrivaneBase
