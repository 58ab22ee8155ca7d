#pragma once
// Project device records of the door-phone page: one record per bound device
// from its node and the global parameters (type, name, numbers, login, SIP
// data), the network part of its search record, and the links between the
// records of one run (a door station's call points, an indoor monitor's door
// stations and main monitor).
//
// Fields of PROJECT_DEVICE_INFO_EX as this page uses them: szDevName the
// model (the kind column of the project workbook), szMachineAddr the name
// (ZDO1, ZDH1, ...; the workbook's machine address, which the indoor
// monitors' door-station lists show), szNumber the room number,
// szSecondNumber the extension, szCallText the management centre number,
// bExtNumPresent the extension mode, szSipTextA..D register password, display
// name, SIP user and SIP password, nMergeState the done flag; lstUnitPeer the
// call points, lstRoomZDO the door stations, pMasterZDH the main monitor.
#include "devicerecord/DeviceInfo.h"
#include "vdpproject/VDPProjectTypes.h"

#include <vector>

class CProjectConfigLogic;

// The numbers the next door-station and indoor-monitor names get. Each run
// and each export has its own.
struct VDPNameCounters {
    int zdo = 1;
    int zdh = 1;
};

// Which levels the fast-add plan numbers.
struct VDPLevelChecks {
    bool area = false;
    bool building = true;
    bool unit = true;
};

// Fills a project record from a bound device (the record is zeroed first).
void FillProjectDevice(PROJECT_DEVICE_INFO_EX& record, const DEVICE_INFO& device, const VDPLevelChecks& levels,
                       const VDP_GLOBAL_PARAM& params, VDPNameCounters& counters);

// The network part of a device's search record.
DEVICE_NET_INFO_EX FillNetInfo(const DEVICE_INFO& device);

// What a device's result adds when the device refused the record's account
// (for its address change or its login): the user name tried, never the
// password, then the text of `whereTyped` (a language key); empty for any
// other result.
std::u16string RefusedAccountOfRecord(const PROJECT_DEVICE_INFO_EX& record, const char16_t* whereTyped);

// Links the records of one run to each other; numbers use the writers'
// language.
void LinkProjectDevices(std::vector<PROJECT_DEVICE_INFO_EX>& devices, const CProjectConfigLogic& writers);
