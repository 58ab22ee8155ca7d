#include "vdpproject/VDPDeviceIntake.h"

#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"

void CVDPDeviceIntake::ClearSearchResult()
{
    // What came before the list was emptied is gone with it.
    m_pending = VDPDeviceChanges();
    m_pending.reset = true;
    Schedule();
}

void CVDPDeviceIntake::InsertSearchedDevice(const DeviceInfoPtr& device, bool, int page)
{
    if (!device || page != 10)
        return;
    m_pending.added.push_back(device);
    Schedule();
}

void CVDPDeviceIntake::Schedule()
{
    if (m_scheduled)
        return;
    auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (!loop) {
        Flush();
        return;
    }
    m_scheduled = true;
    std::weak_ptr<CVDPDeviceIntake> weak = shared_from_this();
    loop->PostTask(std::make_shared<TrivaneBase::CSFConcreteTask<CVDPDeviceIntake>>([weak]() {
        if (auto self = weak.lock())
            self->Flush();
    }));
}

void CVDPDeviceIntake::Flush()
{
    m_scheduled = false;
    if (m_pending.Empty())
        return;
    VDPDeviceChanges changes;
    std::swap(changes, m_pending);
    m_apply(changes);
}
