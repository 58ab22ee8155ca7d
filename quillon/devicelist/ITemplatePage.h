#pragma once
// What the device list asks of the apply-template page (rebuild of page 4).
#include "devicelist/DeviceInfo.h"

class ITemplatePage
{
public:
    virtual ~ITemplatePage() = default;
    virtual bool FilterDevice(const SearchDeviceRecord& record) { (void)record; return false; }
    virtual void InsertDevice(const SearchDeviceRecord& record, bool conflict, int position)
    {
        (void)record; (void)conflict; (void)position;
    }
};
