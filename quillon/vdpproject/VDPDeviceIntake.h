#pragma once
// How the door-phone project page follows the device list: the changes of
// one turn of the interface loop (the list was emptied, devices left,
// changed or were added) reach the page in one step.
//
// The device list hands the page its devices one call at a time
// (IVDPConfigPage); this adapter gathers those calls and gives the page one
// batch per loop turn, so the page never refreshes per device. When the list
// delivers such batches itself, the page takes them directly instead.
#include "devicelist/IVDPConfigPage.h"

#include <functional>
#include <memory>

struct VDPDeviceChanges {
    bool reset = false;
    DeviceInfoList removed;
    DeviceInfoList changed;
    DeviceInfoList added;
    bool Empty() const { return !reset && removed.empty() && changed.empty() && added.empty(); }
};

class CVDPDeviceIntake : public IVDPConfigPage, public std::enable_shared_from_this<CVDPDeviceIntake>
{
public:
    typedef std::function<void(const VDPDeviceChanges&)> Apply;
    explicit CVDPDeviceIntake(Apply apply) : m_apply(std::move(apply)) {}

    void ClearSearchResult() override;
    void InsertSearchedDevice(const DeviceInfoPtr& device, bool conflict, int page) override;
    // Hands over what is gathered now (the posted turn-end does this).
    void Flush();

private:
    void Schedule();

    Apply m_apply;
    VDPDeviceChanges m_pending;
    bool m_scheduled = false;
};
