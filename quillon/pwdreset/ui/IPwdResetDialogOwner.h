#pragma once
// What the reset dialogs ask of the page that owns them.
#include "pwdreset/PwdResetRequest.h"
#include <string>

class IPwdResetDialogOwner
{
public:
    virtual ~IPwdResetDialogOwner() = default;
    // The QR dialog's OK: check the typed code on the device.
    virtual void CheckSecurityCode(const std::string& securityCode, const std::string& phone) = 0;
    // Request-file dialog, step 1: collect the descriptions of the run's devices.
    virtual void StartGetPwdDescriptionXML() = 0;
    // Step 2: read the authorisation file at the dialog's path.
    virtual bool ImportResetResult(ResetCodeMap& codes, std::string& createTime) = 0;
    virtual bool MatchSerialNumbers(const ResetCodeMap& codes) = 0;
    virtual void RestoreResetDevices() = 0;
};
