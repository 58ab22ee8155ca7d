// In this file: CSFTaskRunMark and RunAtTaskEnd.
// Work held back until the task that the calling thread runs has ended, so
// that what one task changes reaches its readers in one step (the device
// list's notice to the pages that mirror it). Outside a task it runs at once.
#pragma once

#include <functional>

namespace TrivaneBase {

// Runs call when the calling thread's current loop task ends, or when a task
// run inside it (by a modal dialog's loop) ends first; at once when the
// thread runs no task.
void RunAtTaskEnd(std::function<void()> call);

// True while the calling thread runs a loop task.
bool IsRunningTask();

// Marks a task run on the calling thread; the calls held back run when the
// mark goes. The task queues set it around each task.
class CSFTaskRunMark {
public:
    CSFTaskRunMark();
    ~CSFTaskRunMark();
    CSFTaskRunMark(const CSFTaskRunMark &) = delete;
    CSFTaskRunMark &operator=(const CSFTaskRunMark &) = delete;
};

} // namespace TrivaneBase
