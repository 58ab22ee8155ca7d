#pragma once
// The door-phone operations of a session's door-phone worker. Installed on the
// session's CLoginVDPLogic: the session posts an operation code to loop 3, the
// operation talks to the device there and posts its result to the door-phone
// tab on loop 1. Setters run on loop 1 before the operation that reads them is
// posted.
#include "devconfig/LoginVDPLogic.h"
#include "vdpconfig/IVDPConfigTab.h"
#include "vdpconfig/SipSettings.h"
#include "vdpconfig/VDPTypes.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class CVDPOperations : public std::enable_shared_from_this<CVDPOperations> {
public:
    CVDPOperations();
    ~CVDPOperations();
    CVDPOperations(const CVDPOperations&) = delete;
    CVDPOperations& operator=(const CVDPOperations&) = delete;

    // Takes over the worker's operations and configuration-run steps.
    void Attach(const std::shared_ptr<CLoginVDPLogic>& worker);
    void SetConfigTab(const std::weak_ptr<IVDPConfigTab>& tab) { m_tab = tab; }
    // Wait of a library call: the network wait setting (seconds) × 1000.
    void SetNetworkWaitTime(int seconds) { m_nWaitMs = seconds > 0 ? seconds * 1000 : 5000; }
    // Device type of the search record, the answer when the device gives none.
    void SetStoredDeviceType(const std::string& type) { m_strStoredType = type; }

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
    // 0 builds "building#unit#room" SIP numbers, others the padded form.
    void SetInterfaceLanguage(int language) { m_nLanguage = language; }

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
    // with the door station's SIP number. 0, or the keep-alive request's error
    // when only that failed, after posting the write's result; else the error
    // of the failing call (nothing posted).
    uint32_t Set_Point_SIPInfo(int32_t devType, int32_t loginHandle);
    // The same writes without the SIP number (configuration runs); true when
    // the SIP server record was written, else check and code say why.
    bool WriteSipKeepAlive(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code);

    // Uploads the ring tone into the device's prompt folder under the
    // prompt's file name. A missing or too large file, a path too long or no
    // prompt chosen are refused with COMM_ERR_CHECK before any call. The
    // library's network parameters are restored afterwards.
    bool UploadRingTone(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code);

    // One device of a configuration run (batch kind 9: the indoor-monitor
    // section; else the door-station section).
    bool RunBatchStep(int32_t loginHandle, int32_t batchKind, ENUM_COMM_ERR& check, unsigned long& code);

private:
    template <class F>
    void PostToTab(const char* origin, const char* target, F call);

    std::weak_ptr<IVDPConfigTab> m_tab;
    std::atomic<int32_t> m_nWaitMs{5000};
    std::string m_strStoredType;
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
