#pragma once
// How the door-phone project page follows the device list: through the
// list's notice (DeviceListNotice.h), one per turn of the interface loop, so
// the page never refreshes per device. While the page is hidden the notices
// wait, merged, until it is shown. The list skips its per-device calls to a
// page that mirrors it.
#include "devicelist/DeviceListNotice.h"
#include "devicelist/IVDPConfigPage.h"

class CVDPDeviceIntake : public IVDPConfigPage, public CDeviceListMirror
{
public:
    explicit CVDPDeviceIntake(Apply apply, bool shown = false) : CDeviceListMirror(std::move(apply), shown) {}
    bool MirrorsDeviceList() const override { return true; }
};
