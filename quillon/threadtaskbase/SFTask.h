// A task: one call that a message loop runs once on its own thread.
#pragma once

#include "threadtaskbase/TaskBase.h"

namespace TrivaneBase {

class CSFTask : public CTaskBase {
public:
    CSFTask() = default;
    ~CSFTask() override;

    // Returns 1 when the task ran. Tasks must not throw.
    virtual int Run() = 0;
};

} // namespace TrivaneBase
