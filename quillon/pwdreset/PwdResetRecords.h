#pragma once
// Records of a password reset.
#include "corvalink/CorvaReset.h"
#include <cstdint>
#include <memory>
#include <string>

// Outcome of one device's reset: 0 success, 1 to 19 failures, -1 unknown.
typedef int32_t PWDRESET_ERROR;

// One device of a reset run.
struct RESET_DEV_INFO
{
    int32_t row = -1;
    int32_t port = 0;
    std::string ip;
    std::string mac;
    std::string userName;
    std::string password;
    std::string localIp;     // the computer's address through which the device was found
    int resetWay4 = 0;
    int resetWay2 = 0;
    std::string serialNumber;
    int done = 0;
    PWDRESET_ERROR result = 0;
};
typedef std::shared_ptr<RESET_DEV_INFO> ResetDevInfoPtr;

// What a reset sets; bound into each reset task and wiped when released.
struct PwdResetInput
{
    std::string newPassword;
    std::string reservedPhone;
    int setAsReservedPhone = 0;
    PwdResetInput() = default;
    PwdResetInput(const PwdResetInput&) = delete;
    PwdResetInput& operator=(const PwdResetInput&) = delete;
    ~PwdResetInput();
};
typedef std::shared_ptr<const PwdResetInput> PwdResetInputPtr;

// The reset outcome of a library failure code; hasBothWays: the device's
// reset ways 4 and 2 are both set.
PWDRESET_ERROR PwdResetErrorOf(uint32_t code, bool hasBothWays);
