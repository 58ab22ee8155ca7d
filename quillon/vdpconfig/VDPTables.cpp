// Tables shared by the door-phone worker and its tabs.
#include "vdpconfig/VDPTypes.h"

#include <cstring>

// Maps between the device's numeric codes and the rows and kinds the door-phone tabs work with. A
// table's index is the row of the matching list and its value is the device's code, so a reordered
// row changes what is written. DoorStationKind and DoorStationCodes are two directions of one
// mapping, VDPArmingState ties a zeroed record to storage for its channel lists, and VDPResultText
// words a section's outcome.
const char* const kSenseMethodTexts[kSensorTypeCount] = {"Infrared",      "GasSensor", "SmokingSensor", "UrgencyButton",
                                                         "DoorMagnetism", "Steal",     "Perimeter",     "DoorBell"};
const int32_t kSenseMethodCodes[kSensorTypeCount] = {27, 2, 3, 31, 0, 32, 33, 35};
const int32_t kDelaySeconds[kDelayCount] = {0, 10, 30, 60, 90, 120};
const int32_t kArmingModeScenes[kArmingModeCount] = {2, 1, 7, 8};

int32_t DoorStationKind(int32_t deviceType, int32_t type)
{
    switch (deviceType) {
    case 2:
        return type == 1 ? VT_UNIT_STATION : type == 2 ? VT_WALL_STATION : VT_OTHER;
    case 5:
        return VT_CONFIRM_STATION;
    case 1:
        return VT_VILLA_STATION;
    case 4:
        return VT_SMALL_APARTMENT;
    default:
        return VT_OTHER;
    }
}

void DoorStationCodes(int32_t kind, int32_t& type, int32_t& deviceType)
{
    // Kinds without a case of their own, VT_INDOOR_MONITOR and VT_OTHER among them, get the unit
    // station's pair, type 1 and device type 2. Reading that pair back gives VT_UNIT_STATION.
    switch (kind) {
    case VT_WALL_STATION:
        type = 2, deviceType = 2;
        break;
    case VT_CONFIRM_STATION:
        type = 1, deviceType = 5;
        break;
    case VT_VILLA_STATION:
        type = 1, deviceType = 1;
        break;
    case VT_SMALL_APARTMENT:
        type = 1, deviceType = 4;
        break;
    default:
        type = 1, deviceType = 2;
        break;
    }
}

VDPArmingState::VDPArmingState(int capacity)
{
    std::memset(&record, 0, sizeof(record));
    // The record holds bare pointers into these vectors, so a list must not be resized later
    // without setting its pointer again. A capacity of 0 or less gives a count of 0 and a null
    // pointer.
    for (int i = 0; i < 8; ++i) {
        channels[i].assign(static_cast<size_t>(capacity > 0 ? capacity : 0), 0);
        record.stuProfiles[i].nAlarmInChannels = static_cast<int32_t>(channels[i].size());
        record.stuProfiles[i].pnAlarmInChannels = channels[i].empty() ? nullptr : channels[i].data();
    }
}

const char* VDPResultText(ENUM_ZDH_TITLES title, ENUM_COMM_ERR check, unsigned long code)
{
    const char* text = nullptr;
    switch (static_cast<int>(check)) {
    case 0:
        return code == 0 ? "Config successfully." : "";
    case 1:
        text = "Allocate memory failed";
        break;
    case 2:
        // The same check number means different things by title. Check 2 under ZDH_TITLE_IPC_INFO
        // matches no branch, leaves text null and ends as the general failure text.
        if (title == ZDH_TITLE_WIRE_ZONE || title == ZDH_TITLE_ALARM_MODE)
            text = "Please disarm first.";
        else if (title == ZDH_TITLE_ARM)
            text = "Alarmd Password error.";
        else if (title == ZDH_TITLE_DISARM)
            text = "Current state is disarmed.";
        break;
    case 3:
        if (title == ZDH_TITLE_DISARM)
            text = "Disarm password error.";
        break;
    case 5:
        text = "Failed to parse content!";
        break;
    default:
        break;
    }
    // A check without a text of its own still reads as a failure.
    return text && *text ? text : "Config unsuccessfully.";
}
