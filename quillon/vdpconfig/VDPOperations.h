#pragma once
// The door-phone operations of a session's door-phone worker. Installed on the
// session's CLoginVDPLogic: the session posts an operation code to loop 3, the
// operation talks to the device there and posts its result to the door-phone
// tab on loop 1. Setters run on loop 1 before the operation that reads them is
// posted.
#include "configsession/LoginVDPLogic.h"
#include "vdpconfig/IVDPConfigTab.h"
#include "vdpconfig/SipSettings.h"
#include "vdpconfig/VDPTypes.h"

#include <atomic>
#include <functional>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CVDPOperations : public std::enable_shared_from_this<CVDPOperations> {
public:
    CVDPOperations();
    ~CVDPOperations();
    CVDPOperations(const CVDPOperations&) = delete;
    CVDPOperations& operator=(const CVDPOperations&) = delete;

    // Takes over the worker's operations and configuration-run steps.
    void Attach(const std::shared_ptr<CLoginVDPLogic>& worker);
    // The tab may be set after the worker runs (it is made when first needed).
    void SetConfigTab(const std::weak_ptr<IVDPConfigTab>& tab)
    {
        std::lock_guard<std::mutex> lock(m_tabMutex);
        m_tab = tab;
    }
    // Loop 1 setters.
    // The indoor monitor's new user password; wiped after each write.
    void SetUserPassword(const std::string& password);
    void SetZDHSection(ENUM_ZDH_TITLES section) { m_nZDHSection = section; }
    ENUM_ZDH_TITLES GetZDHSection() const { return static_cast<ENUM_ZDH_TITLES>(m_nZDHSection.load()); }
    void SetZDOSection(int32_t section) { m_nZDOSection = section; }
    int32_t GetZDOSection() const { return m_nZDOSection; }
    // The door station's SIP settings, copied for the next write.
    void SetSipSettings(const VDPSipSettings& settings);
    // The ring tone to upload (local path, "Audio Type" index 0..5) and
    // whether the door-station operation is an upload rather than a save.
    void SetRingTone(const std::string& localPath, int audioType);
    void SetRingUploadMode(bool upload) { m_bRingUpload = upload; }
    bool RingUploadMode() const { return m_bRingUpload.load(); }
    // 0 builds "building#unit#room" SIP numbers, others the padded form; it
    // also picks the numbering results and the reserved contact's kind.
    void SetInterfaceLanguage(int language) { m_nLanguage = language; }
    // The door-station tab's "Restart after configuration" box.
    void SetRestartAfterConfig(bool restart) { m_bRestart = restart; }
    // The management station's SIP server record and door-station table (operation 1).
    void SetVDPConfigData(const std::vector<uint8_t>& sipServer, const tagCFG_ZDO_LIST& list);
    // The indoor-monitor settings (operations 3, 4, 14 and runs).
    void SetPointInfo(const PROJECT_POINT_INFO_EX& point);
    // The indoor-monitor tab's remote cameras (operation 15 and runs).
    void SetRemoteIPCs(const tagCFG_ZDH_REMOTE_IPC_INFO& ipcs);
    // Alarm values of the indoor-monitor tab.
    void SetAlarmZones(const int32_t type[8], const int32_t contact[8], const int32_t mode[8],
                       const int32_t entryDelay[8], const int32_t exitDelay[8]);
    void SetAlarmZonesBasic(const int32_t type[8], const int32_t contact[8], const int32_t mode[8]);
    void SetArmingModeZones(int32_t count, const int32_t flags[8], int32_t scene);
    // At most 6 characters are kept; the copies are wiped after use.
    void SetArmInfo(const std::string& password, int32_t modeIndex);
    void SetDisarmPassword(const std::string& password);
    // Zones the monitor reported at login (the alarm read reads that many).
    void SetZoneCount(int32_t zones) { m_nZoneCount = zones; }
    // Whether the last indoor monitor read is a limited model.
    bool ZdhModelLimited() const { return m_bModelLimited.load(); }

    // Loop 3.
    void RunOperation(int operation, int32_t loginHandle);
    // The device's model text, else the stored device type with the library
    // error in error (left alone on success).
    std::string QueryDeviceType(int32_t loginHandle, unsigned long& error);
    void GetModifyPwdSpe(int32_t loginHandle);
    void ModifyZDHUserPassword(int32_t loginHandle);
    // Writes the user password (command 2300); true on success. A password the
    // device cannot hold is refused with COMM_ERR_CHECK before any call.
    bool WriteZDHUserPassword(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code);
    // Step of the door-station write: registrar, keep-alive and SIP server
    // with the door station's SIP number. 0, or the error of the failing call
    // (a refused keep-alive included). The save posts its one result itself.
    uint32_t Set_Point_SIPInfo(int32_t devType, int32_t loginHandle);
    // The same writes without the SIP number (configuration runs); true when
    // the SIP server record was written, else check and code say why.
    bool WriteSipKeepAlive(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code);

    // Uploads the ring tone into the device's prompt folder under the
    // prompt's file name. A missing or too large file, a path too long or no
    // prompt chosen are refused with COMM_ERR_CHECK before any call. The
    // library's network parameters are restored afterwards.
    bool UploadRingTone(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code);

    // Reads (operations 5, 2 and 0).
    void GetZDODevConfig(int32_t loginHandle);
    void GetZDHDevConfig(int32_t loginHandle);
    void GetZDSDevConfig();
    // Writes (operations 6 and 1).
    void SetZDODevConfig(int32_t loginHandle);
    void SetZDSDevConfig(int32_t loginHandle);
    // Indoor-monitor write steps (operations 3, 4, 14, 15 and runs).
    bool WriteZDHPointInfo(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code, bool skipNumbers);
    bool WriteZDHDoorStations(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code);
    bool WriteZDHReservedInfo(int32_t loginHandle, unsigned long& code);
    bool WriteZDHRemoteIPCs(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code);
    // Alarm (operations 11, 10, 9, 7, 8 and runs).
    void GetAlarmInfo(int32_t loginHandle);
    bool ConfigAlarmZones(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code);
    bool ConfigAlarmModeZones(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code);
    bool ArmAlarm(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code);
    bool DisarmAlarm(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code);

    // One device of a configuration run (batch kind 9: the indoor-monitor
    // section; else the door-station section).
    bool RunBatchStep(int32_t loginHandle, int32_t batchKind, ENUM_COMM_ERR& check, unsigned long& code);

private:
    void PostToTab(const char* origin, const char* target, std::function<void(IVDPConfigTab&)> call);

    std::mutex m_tabMutex; // guards m_tab
    std::weak_ptr<IVDPConfigTab> m_tab;
    std::weak_ptr<CLoginVDPLogic> m_worker;
    std::atomic<bool> m_bRestart{false};
    std::atomic<bool> m_bModelLimited{false};
    std::atomic<int32_t> m_nZoneCount{0};
    // Handed over on loop 1, copied by the step that uses them (m_valuesMutex).
    std::vector<uint8_t> m_zdsSipServer;
    std::shared_ptr<tagCFG_ZDO_LIST> m_zdsList;
    std::shared_ptr<PROJECT_POINT_INFO_EX> m_point;
    std::shared_ptr<tagCFG_ZDH_REMOTE_IPC_INFO> m_ipcs;
    struct AlarmValues {
        int32_t type[8], contact[8], mode[8], entryDelay[8], exitDelay[8];
        int32_t modeCount, modeFlags[8], modeScene;
        int32_t armMode;
        char armPassword[7], disarmPassword[7];
    };
    AlarmValues m_alarm;
    AlarmValues AlarmCopy();
    // Checks the typed arming (or disarming) password against the monitor's;
    // wipes both copies in values. A mismatch sets check.
    bool PasswordAccepted(int32_t loginHandle, AlarmValues& values, bool arming, ENUM_COMM_ERR mismatch,
                          ENUM_COMM_ERR& check, unsigned long& code);
    std::shared_ptr<PROJECT_POINT_INFO_EX> PointCopy();
    void PostOperateRetFinish(const char* origin, bool ok, bool isSet);
    void PostZDHResult(const char* origin, ENUM_ZDH_TITLES title, ENUM_COMM_ERR check, unsigned long code);
    // Step writers of the door-station save; non-zero on success.
    int32_t WriteZDOBasicInfo(const VDPSipSettings& s, int32_t loginHandle);
    int32_t WriteZDOCall(const VDPSipSettings& s, int32_t loginHandle);
    int32_t WriteDialRuleAndBuilding(const VDPSipSettings& s, int32_t loginHandle);
    uint32_t WriteZDOCallInfo(const VDPSipSettings& s, int32_t loginHandle);
    // Wait of a library call: the network wait setting (seconds) × 1000, read
    // at each call so a change in the settings reaches the next call.
    static int32_t WaitMs();
    // Zones of the logged-in monitor: the login's count, or the eight zones
    // of an indoor monitor when that count is negative or more than any has.
    int32_t ZoneCount() const;
    std::atomic<int32_t> m_nZDHSection{ZDH_TITLE_SINGLE_POINT};
    std::atomic<int32_t> m_nZDOSection{ZDO_TITLE_SIP_KEEPALIVE};
    // The values the tabs hand over: set on loop 1, copied by the loop 3 step
    // that uses them, so a later setter never changes them under a running step.
    std::mutex m_valuesMutex;
    char m_szUserPassword[64];
    VDPSipSettings m_sip;
    std::atomic<int> m_nLanguage{0};
    std::string m_strRingPath;
    int m_nRingType = -1;
    std::atomic<bool> m_bRingUpload{false};

    VDPSipSettings SipCopy();
    bool WriteRegistrar(const VDPSipSettings& sip, int32_t loginHandle, uint32_t& code);
    // Sends the keep-alive values; 0, or why the device did not take them.
    uint32_t SendKeepAlive(int32_t loginHandle);
    bool WriteSipServer(const VDPSipSettings& sip, int32_t loginHandle, bool withNumber, uint32_t& code);
};
