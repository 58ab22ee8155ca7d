#pragma once
// Screens of a reported device before it may enter the device list.
#include "devicerecord/DeviceInfo.h"

// 0 usable; -2 incomplete or invalid (MAC, ip, type, model, address);
// -3 MAC with the excluded vendor prefix.
int CheckSearchRecord(const SearchDeviceRecord& record);
// Whether a reported device is fit for the list.
bool IsValidSearchRecord(const DEVICE_INFO& device);

// The MAC text begins with the excluded vendor prefix (either letter case).
bool HasExcludedMacPrefix(const char* mac);
extern const char* const kExcludedMacPrefix;
