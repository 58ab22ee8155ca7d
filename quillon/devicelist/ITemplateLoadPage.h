#pragma once
// What the device list asks of the template manager's device choice (rebuild of page 5).
#include "devicelist/DeviceInfo.h"
#include <string>

class ITemplateLoadPage
{
public:
    virtual ~ITemplateLoadPage() = default;
    virtual void ClearDeviceTree() {}
    virtual bool IsDeviceInFilter(const std::string& ip, int ipVersion, const std::string& type)
    {
        (void)ip; (void)ipVersion; (void)type;
        return false;
    }
    virtual void InsertDevice(const DeviceInfoPtr& device) { (void)device; }
    virtual void ExpandDeviceTree() {}
    // A device search has ended: what it found can be listed now.
    virtual void DeviceSearchEnded() {}
};
