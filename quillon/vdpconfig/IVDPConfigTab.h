#pragma once
// What the door-phone worker reports to the door-phone tabs; called on loop 1.
// Records arrive as shared pointers the tab may keep.
#include "corvalink/corvalink.h"
#include "vdpconfig/VDPTypes.h"

#include <memory>
#include <string>

class IVDPConfigTab {
public:
    virtual ~IVDPConfigTab() = default;
    // One indoor-monitor section written: check result and library error code.
    virtual void SetZDHDevConfigExRet(ENUM_ZDH_TITLES title, ENUM_COMM_ERR check, unsigned long code) = 0;
    // The device's password rules (the tab keeps the record), or none.
    virtual void SetPwdSpecification(std::shared_ptr<tagNET_OUT_USER_MNG_GETCAPS> caps) = 0;
    virtual void SetPwdSpecification_False() = 0;
    // A read or write that reports as a whole: the indoor-monitor read (2),
    // the door-station read (5) and the door-station write or ring upload (6).
    virtual void SetConfig_RetEx(ENUM_VDP_OPR operation, bool ok, unsigned long code, bool forIndoorMonitor) = 0;

    // Door-station read, in posting order.
    virtual void SetVideoTalkInfo(VideoTalkDeviceType kind, std::string number, std::string deviceType) = 0;
    virtual void SetRegistarInfo(VideoTalkDeviceType kind, int32_t registrarType) = 0;
    virtual void SetBuildingInfo(int buildingEnable, std::string building, int unitEnable, std::string unit) = 0;
    virtual void SetBuildingInfoChn(int sectionEnable, std::string section, int buildingEnable, std::string building,
                                    int unitEnable, std::string unit) = 0;
    virtual void SetZDOCallInfoEx(int32_t roomRule, std::string managerNumber, int groupCallEnable,
                                  int maxExtensionIndex) = 0;
    virtual void SetZDOCallInfo(std::string villaCallNumber) = 0;
    // The door stations a door station or indoor monitor knows (trimmed copy).
    virtual void SetNetInfo(std::shared_ptr<tagCFG_ZDO_LIST> list) = 0;
    virtual void SetSipServerInfo(int serverKind, std::string address, int port, std::string domain,
                                  std::string registerPassword) = 0;
    virtual void SetSipSvrInfo(std::string address, int port, std::string registerPassword, std::string domain,
                               std::string userName, std::string password, int enable) = 0;

    // Indoor-monitor read, in posting order (SetNetInfo and SetSipSvrInfo as above).
    virtual void ResetZDHSection(bool modelLimited) = 0;
    virtual void SetZDHNumberInfo(std::string shortNumber, std::string mainNumber, int32_t type,
                                  std::shared_ptr<tagCFG_ZDH_NUMBER_INFO> record) = 0;
    virtual void SetSSHInfo(int enable) = 0;
    virtual void SetZDHIpcInfo(std::shared_ptr<tagCFG_ZDH_REMOTE_IPC_INFO> record) = 0;

    // Management-station read: the SIP server record and the door-station table.
    virtual void SetZdsInfo(std::shared_ptr<std::vector<uint8_t>> sipServer, std::shared_ptr<tagCFG_ZDO_LIST> list) = 0;
};
