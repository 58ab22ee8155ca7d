#pragma once
// Records of the manual add's configuration reads, as the configuration
// library fills them. "Network" and "DVRIP" are the library's own records;
// the HTTPS record is carried as bytes.
#include <cstdint>

#include "tamblix/NetworkRecords.h"

struct tagCFG_HTTPS_INFO
{
    uint8_t data[916];
};
static_assert(sizeof(tagCFG_HTTPS_INFO) == 916, "HTTPS record size");
