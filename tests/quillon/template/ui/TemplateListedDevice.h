#pragma once
// A device record as a search and a login leave it in the device list.
#include "devicestore/DeviceListUILogic.h"

#include <string>

inline void ListTemplateDevice(CDeviceListUILogic& list, const std::string& ip, const std::string& type,
                               const std::string& mac, const std::string& password = "Admin123456")
{
    DeviceInfoPtr device = MakeDeviceInfo();
    SearchDeviceRecord& r = device->searchRecord;
    r.ipVersion = 4;
    CopyFixedUtf8(r.ip, ip);
    r.port = 37777;
    CopyFixedUtf8(r.mac, mac);
    CopyFixedUtf8(r.deviceType, type);
    CopyFixedUtf8(r.detailType, type + "-M");
    CopyFixedUtf8(r.detailTypeLong, type + "-M");
    CopyFixedUtf8(r.serialNumber, "SN" + mac);
    CopyFixedUtf8(r.version, "2.800.0.1");
    r.initStatus = 2;
    device->foundBy = 1;
    device->searchSequence = list.GetSearchSequence();
    list.Task_InsertDevice(device);
    // The list keeps its own record of a device it already held: set the login there.
    for (const auto& listed : list.GetDeviceList())
        if (FixedText(listed->searchRecord.ip) == ip) {
            CopyFixedUtf8(listed->userName, "admin");
            CopyFixedUtf8(listed->password, password);
        }
}
