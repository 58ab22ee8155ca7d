#pragma once
// Devices of a search put on the batch upgrade page as the device list feeds
// it: port 37777, account "admin" / "good-pass" unless given.
#include "devicerecord/DeviceInfo.h"
#include "upgrade/ui/UpgradeEventImp.h"

#include <cstring>
#include <string>

inline void ShowOnUpgradePage(CUpgradeEventImp& page, const std::string& ip, const std::string& mac,
                              const std::string& type, const std::string& version, int ipVersion = 4,
                              const char* password = "good-pass", int32_t alternatePort = 0,
                              const char* user = "admin")
{
    DeviceInfoPtr info = MakeDeviceInfo();
    SearchDeviceRecord& r = info->searchRecord;
    r.ipVersion = ipVersion;
    std::strncpy(r.ip, ip.c_str(), sizeof(r.ip) - 1);
    std::strncpy(r.mac, mac.c_str(), sizeof(r.mac) - 1);
    std::strncpy(r.deviceType, type.c_str(), sizeof(r.deviceType) - 1);
    std::strncpy(r.detailType, (type + "-model").c_str(), sizeof(r.detailType) - 1);
    std::strncpy(r.version, version.c_str(), sizeof(r.version) - 1);
    r.port = 37777;
    std::strcpy(info->userName, user);
    std::strncpy(info->password, password, sizeof(info->password) - 1);
    info->alternatePort = alternatePort;
    page.AddDeviceRecord(info);
    if (page.InsertDevice(r))
        page.InsertDeviceRow(*info, false, 0);
}
