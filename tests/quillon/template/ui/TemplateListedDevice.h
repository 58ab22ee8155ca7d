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
    CopyFixedText(r.ip, ip);
    r.port = 37777;
    CopyFixedText(r.mac, mac);
    CopyFixedText(r.deviceType, type);
    CopyFixedText(r.detailType, type + "-M");
    CopyFixedText(r.detailTypeLong, type + "-M");
    CopyFixedText(r.serialNumber, "SN" + mac);
    CopyFixedText(r.version, "2.800.0.1");
    r.initStatus = 2;
    device->foundBy = 1;
    device->searchSequence = list.GetSearchSequence();
    list.Task_InsertDevice(device);
    // The list keeps its own record of a device it already held: set the login there.
    for (const auto& listed : list.GetDeviceList())
        if (FixedText(listed->searchRecord.ip) == ip) {
            CopyFixedText(listed->userName, "admin");
            CopyFixedText(listed->password, password);
        }
}
