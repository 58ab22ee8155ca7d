#pragma once
// How the door-phone project page follows the device list: through the
// list's notice (DeviceListNotice.h), one per turn of the interface loop, so
// the page never refreshes per device. While the page is hidden the notices
// wait, merged, until it is shown.
#include "devicelist/DeviceListNotice.h"
#include "devicelist/IVDPConfigPage.h"

class CVDPDeviceIntake : public IVDPConfigPage, public CDeviceListMirror
{
public:
    explicit CVDPDeviceIntake(Apply apply, bool shown = false) : CDeviceListMirror(std::move(apply), shown) {}
    // Always: the intake is how the page follows the list.
    bool MirrorsDeviceList() const { return true; }
};
