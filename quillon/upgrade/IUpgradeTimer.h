#pragma once
// The coordinator's one-second timer; the program's is a Qt timer on the
// interface thread, tests tick by hand.
#include <memory>

typedef void (*UpgradeTimerCallback)(int timerId, void* context);

class IUpgradeTimer
{
public:
    virtual ~IUpgradeTimer() = default;
    virtual void Start(int intervalMs, UpgradeTimerCallback callback, void* context) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
};

// The program's timer (a repeating Qt timer); made on the interface thread.
std::shared_ptr<IUpgradeTimer> MakeUpgradeTimer();
