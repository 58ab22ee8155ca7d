#include "upgrade/IUpgradeTimer.h"

#include "security/BaseApp/SFTimer.h"

namespace {
class CQtUpgradeTimer : public IUpgradeTimer
{
public:
    void Start(int intervalMs, UpgradeTimerCallback callback, void* context) override
    {
        m_timer.Start(intervalMs, callback, context);
    }
    void Stop() override { m_timer.Stop(); }
    bool IsRunning() const override { return m_timer.GetTimerId() != 0; }

private:
    CSFTimer m_timer;
};
} // namespace

std::shared_ptr<IUpgradeTimer> MakeUpgradeTimer()
{
    return std::make_shared<CQtUpgradeTimer>();
}
