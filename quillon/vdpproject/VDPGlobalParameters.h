#pragma once
// The global door-phone parameters: the values a new parameters dialog
// shows, the ports it proposes, and the checks of its OK button.
#include "vdpproject/VDPProjectTypes.h"

#include <QString>

// A new dialog's values. The user names and passwords are settings
// (section "VDPParameter" of the settings store) whose defaults are those of
// the devices' factory accounts; the program holds none of them itself.
VDP_GLOBAL_PARAM DefaultGlobalParameters();

// The port a SIP server kind proposes: "5060" for kind 1, "5080" for kind 2,
// empty for any other.
QString ProposedSipPort(int kind);
// A port text when editing it ends: above 65535 becomes "65535", "0" becomes
// "1", anything else stays.
QString ClampedPortText(const QString& text);

// The dialog's texts as typed (the kind is the list's index).
struct VDPParameterInput {
    QString centerNumber;
    int kind = 0;
    QString address;
    QString port;
    QString sipUser, sipPassword, sipRealName, registerPassword;
    QString zdoUser, zdoPassword, zdhUser, zdhPassword;
};
// The first failed check's message key, or null; params gets the values when
// every check passes.
const char16_t* CheckGlobalParameters(const VDPParameterInput& input, VDP_GLOBAL_PARAM& params);
