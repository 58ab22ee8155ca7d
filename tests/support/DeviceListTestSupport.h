#pragma once
// Shared helpers of the device list tests: driverless loops 1 and 3 that the
// test pumps itself, answer records; the recording main window is a fake.
#include "config/UIConfigStore.h"
#include "devicelist/DeviceListFilter.h"
#include "devicestore/DeviceListUILogic.h"
#include "devicestore/SearchAccount.h"
#include "support/LoopTestSupport.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fakes/RecordingDeviceListHost.h"

inline DeviceInfoPtr MakeAnswer(const std::string& mac, const std::string& ip, uint8_t sequence,
                                const std::string& type = "IPC", const std::string& model = "IPC-A240",
                                uint8_t initStatus = 2, int foundBy = 1, const std::string& method = "Broadcast")
{
    DeviceInfoPtr device = MakeDeviceInfo();
    SearchDeviceRecord& r = device->searchRecord;
    r.ipVersion = 4;
    CopyFixedUtf8(r.ip, ip);
    r.port = 37777;
    CopyFixedUtf8(r.subnetMask, "255.255.255.0");
    CopyFixedUtf8(r.gateway, "192.168.1.1");
    CopyFixedUtf8(r.mac, mac);
    CopyFixedUtf8(r.deviceType, type);
    CopyFixedUtf8(r.detailType, model);
    CopyFixedUtf8(r.detailTypeLong, model);
    CopyFixedUtf8(r.searchMethod, method);
    CopyFixedUtf8(r.serialNumber, "SN" + mac);
    CopyFixedUtf8(r.version, "2.800.0000000.1");
    r.initStatus = initStatus;
    device->foundBy = foundBy;
    device->searchSequence = sequence;
    return device;
}

// The configured login account of the search settings.
inline void SetSearchAccount(const std::u16string& user, const std::u16string& password)
{
    CUIConfigStore::Instance().Update([&](UIConfigValues& v) {
        v.User = user;
        v.Password = password;
    });
}
