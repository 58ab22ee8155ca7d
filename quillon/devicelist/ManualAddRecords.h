#pragma once
// Records of the manual add's configuration reads, as the configuration
// library fills them. "Network" and "DVRIP" are the library's own records.
#include <cstdint>

#include "tamblix/NetworkRecords.h"

// "Https": the device's HTTPS service; the manual add uses its port.
struct tagCFG_HTTPS_INFO
{
    int32_t bEnable;
    int32_t nPort; // low 16 bits used
    uint8_t reserved[908];
};
static_assert(sizeof(tagCFG_HTTPS_INFO) == 916, "HTTPS record size");
