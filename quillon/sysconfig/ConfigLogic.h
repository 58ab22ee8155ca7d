#pragma once
// The worker of the system configuration for general devices (cameras,
// recorders, alarm controllers, Android panels), on loop 3: one task per
// device logs in, runs the run's operation, logs out and reports to the
// interface logic on loop 1. It also keeps the operation parameters that the
// page stores before a run, which the access-control and door-phone workers
// read too.
#include "corvalink/corvalink.h"
// After the library's own header, whose records it uses.
#include "configsession/ConfigInfo.h"
#include "corvalink/CorvaVdp.h"
#include "excel/FaceRecords.h"
#include "excel/PackConfigCsvFile.h"
#include "session/DeviceLogin.h"
#include "sysconfig/SysCertRecords.h"
#include "sysconfig/SysConfigRecords.h"
#include "sysconfig/SysConfigTypes.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CConfigUILogic;

// The source that a result posted to the interface logic is traced with,
// from its origin ("CACSConfigLogic::..." is "configacslogic", the door-phone
// worker's "configvdplogic", every other "configlogic").
const char* ResultPostSource(const char* origin);

class CConfigLogic : public std::enable_shared_from_this<CConfigLogic>
{
public:
    explicit CConfigLogic(const std::shared_ptr<CConfigUILogic>& uiLogic);

    std::shared_ptr<CConfigUILogic> GetUILogic() const { return m_pUILogic.lock(); }

    // Parameters (stored on loop 1 before a run, read on loop 3).
    void SetConfigType(int32_t type) { m_nConfigType = type; }
    int32_t GetConfigType() const { return m_nConfigType; }
    // Stores the time when the year lies in 2000..2099; 1 when stored.
    int SetTimeParams(const MANUAL_TIME_PARAM& time);
    const MANUAL_TIME_PARAM& GetManualTime() const { return m_manualTime; }
    void SetAutoRebootParams(int32_t enable, int32_t day, int32_t hour, int32_t minute);
    const AUTO_REBOOT_PARAM& GetAutoRebootParams() const { return m_autoReboot; }
    void SetDSTParams(const CFG_LOCALES_RECORD& record) { m_dst = record; }
    void SetNTPParams(const CFG_NTP_RECORD& record) { m_ntp = record; }
    void SetPasswordParams(const std::string& oldPassword, const std::string& newPassword);
    const char* GetOldPassword() const { return m_szOldPassword; }
    const char* GetNewPassword() const { return m_szNewPassword; }
    void SetServerInfoParam(const std::string& address, int32_t port);
    void SetVideoStandard(uint8_t standard) { m_bVideoStandard = standard != 0; }
    void SetPackConfigExportPath(const std::string& path) { m_strPackListPath = path; }
    void SetPackConfigImportList(const std::vector<PackConfigItemPtr>& items) { m_vecImportList = items; }
    void SetRestoreMode(int32_t mode) { m_nRestoreMode = mode; }
    int32_t GetRestoreMode() const { return m_nRestoreMode; }
    // Shared per-login values (loop 3).
    void SetLoginValues(int32_t channels)
    {
        m_nChannelCount = channels;
        m_nVersionNumber = -1;
    }
    int32_t GetChannelCount() const { return m_nChannelCount; }
    int32_t GetVersionNumber() const { return m_nVersionNumber; }

    // The device's password rules are read once per run that logs in: the
    // first query after a reset asks the device, later ones return false at
    // once. The rules read last stay here (loop 3).
    void ResetPwdRuleQuery() { m_nPwdRuleQueries = 0; }
    bool Task_GetModifyPwdSpe(int32_t login);
    tagNET_OUT_USER_MNG_GETCAPS GetPwdRules() const;

    // Loop 3: one device of a run.
    void Task_StartConfig(ConfigInfoPtr device, int32_t p2p, int32_t runValue);
    // The page's CGI command (the part of the URL after the address), sent by
    // Task_StartCGIConfig to a device with its account over HTTP; one result.
    void SetCGICommand(const std::string& command) { m_strCgiCommand = command; }
    void Task_StartCGIConfig(const _CONFIG_INFO& device, int32_t runValue);
    // Loop 3: one device of a pack-configuration run.
    void Task_ExportPackConfig(ConfigInfoPtr device, int32_t p2p, int32_t index, int32_t count);
    void Task_ImportPackConfig(ConfigInfoPtr device, int32_t p2p, int32_t index, int32_t count);
    static bool GetPackConfigErrCode(uint32_t libraryError, int32_t* result);
    // Loop 1, at the end of a run.
    void ClearFaceErrors() {}

    // Operations on a logged-in device; each posts one Task_Config_Ret.
    void PcSync_Config(int32_t login, const std::string& ip, const std::string& mac);
    void ManualSync_Config(int32_t login, const std::string& ip, const std::string& mac, int32_t runValue);
    void AutoReboot(int32_t login, const std::string& ip, const std::string& mac);
    void ManualReboot(int32_t login, const std::string& ip, const std::string& mac);
    void Restore(int32_t login, const std::string& ip, const std::string& mac, const std::string& type);
    void Restore_Except(int32_t login, const std::string& ip, const std::string& mac, const std::string& type);
    void Config_DST(int32_t login, const std::string& ip, const std::string& mac);
    void Config_NTP(int32_t login, const std::string& ip, const std::string& mac);
    void SaveServerInfo(int32_t login, const std::string& ip, const std::string& mac, const std::string& user,
                        const std::string& serial);
    void SaveVideoPN(int32_t login, const std::string& ip, const std::string& mac);
    // The daylight-saving part of "Locales"; false when any step failed.
    bool WriteLocalesDst(int32_t login, const std::string& ip, const std::string& mac);
    // The whole "NTP" configuration, once the device's own could be read.
    bool SaveNTP(int32_t login, const std::string& ip, const std::string& mac);

    // Password reset (operation 9, ConfigLogicReset.cpp). The new password and
    // the security code are set on loop 1 before a run and wiped at its end.
    void SetResetCodeParam(const char* newPassword, const char* securityCode);
    void SetResetPassword(const char* newPassword);
    void ClearResetParams();
    bool HasResetParams() const { return m_szResetPassword[0] != 0 || m_szSecurityCode[0] != 0; }
    void Task_GetPwdDescription(std::string mac, std::string localIp, std::string ip, std::string user,
                                std::string password, int port);
    void Task_CheckSecurityCode(std::string ip, std::string mac, std::string localIp, std::string securityCode);
    void Task_StartConfigReset(std::string ip, std::string user, std::string mac, std::string localIp);
    void Task_GetPwdDescriptionXML(std::string ip, std::string mac, std::string localIp, std::string user,
                                   std::string password, int port);
    void Task_StartConfigResetXml(ConfigInfoPtr device, std::string code1, std::string code2, std::string code3);
    // The result code of a failed reset by the library's last error.
    static int32_t ResetResultCode(uint32_t libraryError);

    // Face-picture import (operation 35, ConfigLogicFace.cpp). The result path
    // holds at most 259 bytes: a longer one is refused (false), never cut.
    void SetFacePics(const std::vector<PersonFaceInfoPtr>& persons) { m_vecFaceList = persons; }
    void ClearFacePics()
    {
        if (m_nConfigType == SYSCONFIG_FACE_OPERATOR)
            m_vecFaceList.clear();
    }
    bool SetExceptionPath(const std::string& path);
    bool DeleteAndNewExceptinFile();
    void PrintExceptionInfo(const std::vector<ERROR_FACE_INFO>& errors);
    void ConfigFacePics(int32_t login, const std::string& ip, const std::string& mac);
    // The readable text of one refusal (UTF-8, at most 519 bytes and a terminator).
    static void GetFaceErrInfo(uint32_t error, const char* picturePath, char output[520], int pictureState);

    // The login of one device of a run (any worker): sets the per-login values
    // and reports the login; 0 after a failed login.
    int32_t LoginForRun(const char* origin, const _CONFIG_INFO& device, const std::string& password, int32_t p2p);
    // One device of a run, for any worker: logs in with the password, runs the
    // operation (those every worker serves here, any other by `own`), logs out
    // and reports the device's end under the origin.
    template <class Worker, class Own>
    void RunDevice(Worker& worker, int32_t type, const char* origin, const _CONFIG_INFO& device,
                   const std::string& password, int32_t p2p, int32_t runValue, Own own);

    // Posting to the interface logic (also used by the other workers); each
    // result task is traced with its poster's source (ResultPostSource).
    void PostLoginRet(const char* origin, const std::string& ip, const std::string& mac, int32_t handle, int32_t error);
    void PostConfigRet(const char* origin, const std::string& ip, const std::string& mac, int32_t success,
                       int32_t proposed, uint32_t detail);
    void PostStartConfigRet(const char* origin, const std::string& ip, const std::string& mac, int32_t runValue);

    // Certificates and GB28181 (ConfigLogicCert.cpp).
    void SetExportCertRequestParam(int32_t choice, int32_t isPrivate, const std::string& folder, bool replaceExisting);
    void SetCACertPath(const std::string& path) { m_cert.strCACertPath = path; }
    void SetCRLCertPath(const std::string& path) { m_cert.strCRLPath = path; }
    void SetUserCertPath(const std::string& path) { m_cert.strUserCertPath = path; }
    void SetCertFileMap(const std::map<std::string, std::string>& files) { m_cert.mapDeviceCerts = files; }
    void SetRemoteCertFiles(const std::vector<std::string>& files, int32_t operation);
    const SYSCERT_PARAMS& GetCertParams() const { return m_cert; }
    // Runs operations 14 to 22 on a logged-in device (any worker); false for
    // an operation it does not serve (21 among them: nothing is done).
    bool RunCertificateOperation(int32_t login, const _CONFIG_INFO& device);
    void QueryVersionNumber(int32_t login);
    bool ReadGB28181DeviceId(int32_t login);
    bool ReadGB28181DeviceIdEx(int32_t login);
    const std::string& GetGB28181DeviceId() const { return m_strDeviceId; }
    static void MapCertificateError(uint32_t libraryError, int32_t* result);
    void ExportCertRequest(int32_t login, const std::string& ip, const std::string& mac, const std::string& user,
                           const std::string& serial);
    void ExportCertRequestEx(int32_t login, const std::string& ip, const std::string& mac, const std::string& user,
                             const std::string& serial);
    void ImportCACert(int32_t login, const std::string& ip, const std::string& mac, const std::string& user,
                      const std::string& serial);
    void ImportCRLCert(int32_t login, const std::string& ip, const std::string& mac, const std::string& user,
                       const std::string& serial);
    void ImportUserCert(int32_t login, const std::string& ip, const std::string& mac, const std::string& user,
                        const std::string& serial);
    void ImportIdentificationCert(int32_t login, const std::string& ip, const std::string& mac, const std::string& user,
                                  const std::string& serial);
    void ImportEncrytionCert(int32_t login, const std::string& ip, const std::string& mac, const std::string& user,
                             const std::string& serial);
    void ImportRemoteCert(int32_t login, const std::string& ip, const std::string& mac, const std::string& user,
                          const std::string& serial);
    void ImportGB28181(int32_t login, const std::string& ip, const std::string& mac, const std::string& user,
                       const std::string& serial);
    void ImportGB28181Ex(int32_t login, const std::string& ip, const std::string& mac, const std::string& user,
                         const std::string& serial);

    // Package file of an export: "DeviceConfig" + address + ".backup" beside
    // the list; empty when the address is not an IPv4 address.
    static std::string PackageFilePath(const std::string& listPath, const std::string& ip);

private:
    void PostPackConfigRet(const char* origin, const std::string& ip, const std::string& mac, int32_t index,
                           int32_t count, bool listWritten);
    bool WriteExportList();
    void ExportRequestWithId(const char* origin, bool idRead, int32_t login, const std::string& ip,
                             const std::string& mac);
    void ImportDeviceCert(const char* origin, int32_t kind, int32_t failure, int32_t login, const std::string& ip,
                          const std::string& mac);

    std::weak_ptr<CConfigUILogic> m_pUILogic;
    int32_t m_nConfigType = 0;
    MANUAL_TIME_PARAM m_manualTime;
    AUTO_REBOOT_PARAM m_autoReboot;
    CFG_LOCALES_RECORD m_dst{};
    CFG_NTP_RECORD m_ntp{};
    int32_t m_nRestoreMode = 0;
    char m_szOldPassword[64] = {};
    char m_szNewPassword[64] = {};
    int32_t m_nChannelCount = 0;
    int32_t m_nVersionNumber = -1;
    std::string m_strServerAddress;
    int32_t m_nServerPort = 0;
    bool m_bVideoStandard = false;
    std::string m_strPackListPath;
    std::vector<PackConfigItemPtr> m_vecExportList;
    std::vector<PackConfigItemPtr> m_vecImportList;
    std::vector<PersonFaceInfoPtr> m_vecFaceList;
    char m_szExceptionPath[260] = {};
    char m_szResetPassword[64] = {};
    char m_szSecurityCode[16] = {};
    SYSCERT_PARAMS m_cert;
    std::string m_strDeviceId;
    std::string m_strCgiCommand;
    std::atomic<int32_t> m_nPwdRuleQueries{0};
    mutable std::mutex m_pwdRulesMutex;
    tagNET_OUT_USER_MNG_GETCAPS m_pwdRules{};
};

template <class Worker, class Own>
void CConfigLogic::RunDevice(Worker& worker, int32_t type, const char* origin, const _CONFIG_INFO& device,
                             const std::string& password, int32_t p2p, int32_t runValue, Own own)
{
    const std::string ip = device.strIP, mac = device.strMac;
    if (const int32_t h = LoginForRun(origin, device, password, p2p)) {
        switch (type) {
        // The clock and the reboots each worker serves in its own way.
        case SYSCONFIG_SYNC_PC:
            worker.PcSync_Config(h, ip, mac);
            break;
        case SYSCONFIG_MANUAL_SYNC:
            worker.ManualSync_Config(h, ip, mac, runValue);
            break;
        case SYSCONFIG_AUTO_REBOOT:
            worker.AutoReboot(h, ip, mac);
            break;
        case SYSCONFIG_MANUAL_REBOOT:
            worker.ManualReboot(h, ip, mac);
            break;
        // These, the same for every worker, here.
        case SYSCONFIG_DST_SAVE:
            Config_DST(h, ip, mac);
            break;
        case SYSCONFIG_SERVER_INFO:
            SaveServerInfo(h, ip, mac, device.strUserName, device.strSerialNo);
            break;
        case SYSCONFIG_VIDEO_STANDARD:
            SaveVideoPN(h, ip, mac);
            break;
        default:
            own(h, ip, mac);
            break;
        }
        LogoutDevice(h);
    }
    PostStartConfigRet(origin, ip, mac, runValue);
}

// The device time now, and the manual time, as the time record of the library.
NET_DEVICE_TIME DeviceTimeNow();
NET_DEVICE_TIME DeviceTimeOf(const MANUAL_TIME_PARAM& time);
// Restores every configuration (records {4}/{4}), or all but the network
// settings (records {8, 1}/{4}); the library's result.
int32_t RestoreAllDefaults(int32_t login, int32_t waitMs);
int32_t RestoreKeepingNetwork(int32_t login, int32_t waitMs);

// The automatic-reboot plan written into a device's "AutoMaintain" (the
// shutdown and start-up times kept as read). Returns the write's result, 0
// when a step failed (a reply without a configuration table among them); a
// buffer that cannot be had is a failure too.
int32_t WriteAutoMaintain(int32_t login, const AUTO_REBOOT_PARAM& plan);
