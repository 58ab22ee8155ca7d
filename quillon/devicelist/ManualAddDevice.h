#pragma once
// The record of a device added by hand, built from what the manual add read
// from it. The dialog decides whether the reads suffice; this builds the record.
#include "corvalink/corvalink.h"
#include "devicelist/ManualAddRecords.h"
#include "devicerecord/DeviceInfo.h"
#include <string>

struct ManualAddFacts
{
    const CFG_NETWORK_INTERFACE* entry = nullptr; // the interface that carries the address (required)
    const tagCFG_DVRIP_INFO* dvrip = nullptr;     // each may be missing
    const tagCFG_HTTPS_INFO* https = nullptr;
    const NETDEV_SYSTEM_ATTR_CFG* system = nullptr;
    const NETDEV_VERSION_INFO* version = nullptr;
    std::string type;       // device type, at most 31 characters used
    std::string detailType; // detailed type
    std::string user;       // the account the add logged in with
    std::string password;
};

// A record marked as added by hand; null without an interface entry.
DeviceInfoPtr BuildManualAddDevice(const ManualAddFacts& facts);
