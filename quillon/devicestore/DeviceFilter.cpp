#include "devicestore/DeviceFilter.h"
#include "helper/InputCheck.h"
#include <strings.h>

// The list refuses answers from adapters of this vendor prefix. It is not the
// maker's own prefix (the maker's devices are the ones the list is for).
const char* const kExcludedMacPrefix = "3A:7C:5E";

bool HasExcludedMacPrefix(const char* mac) { return mac && strncasecmp(mac, kExcludedMacPrefix, 8) == 0; }

int CheckSearchRecord(const SearchDeviceRecord& record)
{
    const std::string mac = FixedText(record.mac);
    const std::string ip = FixedText(record.ip);
    const std::string type = FixedText(record.deviceType);
    if (mac.empty() || ip.empty() || !IsValidMacAddress(mac.c_str()) || type == "unknown" || type.empty() ||
        FixedText(record.detailType).empty() || ip == "0.0.0.0")
        return -2;
    if (HasExcludedMacPrefix(mac.c_str()))
        return -3;
    if (record.ipVersion == 6)
        return IsValidIPv6(ip.substr(0, ip.find('/')).c_str()) ? 0 : -2;
    return IsValidIPv4(ip.c_str()) ? 0 : -2;
}

bool IsValidSearchRecord(const DEVICE_INFO& device) { return CheckSearchRecord(device.searchRecord) == 0; }
