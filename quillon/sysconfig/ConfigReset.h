#pragma once
// Result codes of a password-reset run of the system configuration.
#include "sysconfig/SysConfigTypes.h"

#include <cstdint>

const int32_t SYSCONFIG_ERR_FAILED = 10;
const int32_t SYSCONFIG_ERR_CODE_INVALID = 12;
const int32_t SYSCONFIG_ERR_NO_SN = 13;
const int32_t SYSCONFIG_ERR_ENCRYPT = 14;
const int32_t SYSCONFIG_ERR_NEW_PASSWORD = 15;
const int32_t SYSCONFIG_ERR_SECURITY_CODE = 16;
const int32_t SYSCONFIG_ERR_RESET_DISABLED = 49;
const int32_t SYSCONFIG_ERR_NO_MEMORY = 50;

