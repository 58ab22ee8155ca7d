#pragma once
// What the door-phone worker reports to the door-phone tabs; called on loop 1.
#include "corvalink/corvalink.h"
#include "vdpconfig/VDPTypes.h"

#include <memory>

class IVDPConfigTab {
public:
    virtual ~IVDPConfigTab() = default;
    // One indoor-monitor section written: check result and library error code.
    virtual void SetZDHDevConfigExRet(ENUM_ZDH_TITLES title, ENUM_COMM_ERR check, unsigned long code) = 0;
    // The device's password rules (the tab keeps the record), or none.
    virtual void SetPwdSpecification(std::shared_ptr<tagNET_OUT_USER_MNG_GETCAPS> caps) = 0;
    virtual void SetPwdSpecification_False() = 0;
    // A read or write that reports as a whole (operations 2, 5 and 6, and
    // operations this worker does not carry out).
    virtual void SetConfig_RetEx(ENUM_VDP_OPR operation, bool ok, unsigned long code, bool forIndoorMonitor) = 0;
};
