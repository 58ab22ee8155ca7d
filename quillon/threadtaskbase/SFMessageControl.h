// A loop driver: runs a loop's tasks on one thread and is woken by posts.
#pragma once

namespace TrivaneBase {

class CSFMessageControl {
public:
    // How a driver reaches its loop.
    class CDelegate {
    public:
        virtual int RunOneTask() = 0;
        virtual int RunOneNonNestableTask() = 0; // not used by either driver
        virtual int RunOneTaskOfSecondQueue() = 0;
        virtual int IsIdle() = 0;

    protected:
        ~CDelegate() = default;
    };

    virtual ~CSFMessageControl() = default;
    // Worker driver: runs until stopped. Interface driver: one step.
    virtual void Run() = 0;
    // Wakes the driver; from any thread.
    virtual void Notify() = 0;
    // Ends the driver for good: Run returns (worker) or no further task
    // runs (interface thread).
    virtual void Stop() = 0;
    virtual void Wake() {}
    // Whether the driver's thread may be running a task. Read after Stop, a
    // false answer holds for good: no task runs on it any more.
    virtual bool MayBeInTask() const { return true; }
};

} // namespace TrivaneBase
