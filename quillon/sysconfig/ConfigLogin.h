#pragma once
// The login of one device of a configuration run: the library's wait times
// first, then the high-security login with the run record's account.
#include "configsession/ConfigInfo.h"

#include <cstdint>
#include <string>

struct ConfigLoginResult
{
    int32_t handle = 0;   // 0: failed
    int32_t error = 0;    // login error after a failure
    int32_t channels = 0; // channel count after a success
};

ConfigLoginResult LoginConfigDevice(const _CONFIG_INFO& device, const std::string& password, int32_t p2p);
