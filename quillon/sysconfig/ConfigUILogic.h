#pragma once
// The interface side of the system configuration page (loop 1): the devices
// of a run, the operation's parameters, the run itself (five devices at a
// time, each on the worker of its type group) and the results the workers
// post back.
#include "configsession/ConfigInfo.h"
#include "corvalink/CorvaReset.h"
#include "excel/FaceRecords.h"
#include "excel/Gb28181Records.h"
#include "excel/PackConfigCsvFile.h"
#include "sysconfig/ISysConfigView.h"
#include "sysconfig/SysConfigRecords.h"
#include "sysconfig/SysConfigTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CConfigLogic;
class CSysConfigWorker;

class CConfigUILogic : public std::enable_shared_from_this<CConfigUILogic>
{
public:
    static constexpr int kWindow = 5;

    explicit CConfigUILogic(const std::weak_ptr<ISysConfigView>& page);
    int Init();

    // Devices of a run.
    void ResetConfigList();
    void AddConfigDevice(int32_t port, const char* ip, const std::string& user, const std::string& password,
                         const char* mac, int32_t p2p, const std::string& type, int32_t treeItem,
                         const std::string& localIp, const std::string& serial);
    std::vector<ConfigInfoPtr> GetPreviousConfigList() const { return m_vecLastConfigInfo; }
    const std::vector<ConfigInfoPtr>& GetConfigList() const { return m_vecConfigInfo; }
    int FindConfigDevice(const std::string& ip, const std::string& mac) const;
    int32_t GetDeviceResult(int32_t treeItem) const;
    std::vector<int32_t> GetDeviceErrors(int32_t treeItem) const;
    // What a finished device's result adds when it refused the run's account:
    // the user name tried (never the password) and, for the search account,
    // where it is typed; for a CGI command not sent, why; else empty.
    std::u16string GetDeviceAccountNote(int32_t treeItem) const;

    int32_t GetConfigStatus() const { return m_nConfigStatus; }
    void SetConfigStatus(int32_t status) { m_nConfigStatus = status; }

    // Parameters.
    void SetConfigType(int32_t type);
    int32_t GetConfigType() const { return m_nConfigType; }
    int SetManualTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);
    void SetAutoRebootParam(int32_t enable, int32_t day, int32_t hour, int32_t minute);
    void SetDSTParam(const CFG_LOCALES_RECORD& record);
    void SetNTPParam(const CFG_NTP_RECORD& record);
    void SetPasswordParams(const std::string& oldPassword, const std::string& newPassword);
    void SetServerInfoParam(const std::string& address, int32_t port);
    void SetVideoStandard(uint8_t standard);
    void SetPackConfigExportPath(const std::string& path);
    void SetPackConfigImportList(const std::vector<PackConfigItemPtr>& items);
    // Certificates and GB28181 (ConfigUILogicCert.cpp). The GB28181 rows hold
    // passwords: they are wiped at the end of the run.
    void SetGB28181Settings(const Gb28181TemplateMap& rows);
    bool GetGB28181Row(const std::string& ip, GB28181_TEMPLATE_INFO* row) const;
    void ClearGB28181Settings();
    size_t GetGB28181RowCount() const { return m_mapGB28181.size(); }
    void SetExportCertRequestParam(int32_t choice, int32_t isPrivate, const std::string& folder, bool replaceExisting);
    void SetCACertPath(const std::string& path);
    void SetCRLCertPath(const std::string& path);
    void SetUserCertPath(const std::string& path);
    void SetCertFileMap(const std::map<std::string, std::string>& files);
    void SetRemoteCertFiles(const std::vector<std::string>& files, int32_t operation);

    // Runs. StartConfig refuses (0) a run without devices and leaves the page idle.
    int StartConfig(int32_t param, int32_t type);
    // A run that logs in to its devices: the password rules are asked again
    // for its first device.
    int StartConfigLogin(int32_t param, int32_t type);
    void StartConfigByGroup(const ConfigInfoPtr& device, int32_t p2p, int32_t param, const std::string& type);
    void ConfigNext(int32_t param);
    void ExportPackConfig();
    void ImportPackConfig();

    // Results from the workers (loop 1).
    void Task_Login_Ret(const std::string& ip, const std::string& mac, int32_t handle, int32_t error);
    void Task_Config_Ret(const std::string& ip, const std::string& mac, int32_t success, int32_t error,
                         uint32_t detail);
    void Task_StartConfig_Ret(const std::string& ip, const std::string& mac, int32_t param, int32_t next);
    void Task_PackConfig_Ret(const std::string& ip, const std::string& mac, int32_t index, int32_t count,
                             bool listWritten);
    void FinishConfig();

    std::shared_ptr<CConfigLogic> GetConfigLogic() const { return m_pConfigLogic; }

    // Face import (operation 35): false when the result path is refused.
    bool SetExceptionPath(const std::string& path);
    void SetFaceList(const std::vector<PersonFaceInfoPtr>& persons);

    // Password reset (operation 9, ConfigUILogicReset.cpp): mode 0 by a typed
    // security code, mode 1 by the codes of an authorisation file.
    void SetResetMode(int32_t mode) { m_nResetMode = mode; }
    int32_t GetResetMode() const { return m_nResetMode; }
    void SetResetCodeParam(const char* newPassword, const char* securityCode);
    void SetResetFileParam(const char* newPassword, const std::string& createTime,
                           const std::map<std::string, std::vector<std::string>>& entries);
    void GetPwdDescription();
    void CheckSecurityCode(const std::string& securityCode);
    void StartGet2CodeInfo();
    void GetInfoNext();
    void ConfigNextEx();
    void ConfigNextExXml();
    void Task_GetPwdDescription_Ret(tagNET_OUT_DESCRIPTION_FOR_RESET_PWD record, const std::string& text, int ok,
                                    unsigned long error);
    void Task_CheckSecurityCode_Ret(const std::string& ip, const std::string& mac, int ok, unsigned long error);
    void Task_StartConfigReset_Ret(const std::string& ip, const std::string& mac, bool ok, int32_t code);
    void Task_GetPwdDescriptionXML_Ret(const std::string& ip, const std::string& mac,
                                       tagNET_OUT_DESCRIPTION_FOR_RESET_PWD record, const std::string& text, int ok,
                                       unsigned long error);
    void Task_StartConfigResetXml_Ret(const std::string& ip, const std::string& mac, bool ok, int32_t code);

private:
    void MarkTree(const ConfigInfoPtr& device);
    // The run's next device (an empty MAC text becomes "NULL"), none when the
    // run is stopped or has started every device.
    ConfigInfoPtr NextDevice();
    // The device at place i now has another MAC text than oldMac: found by the new one.
    void MacChanged(size_t i, const std::string& oldMac);
    bool AllFinished() const;
    void StartConfigReset();
    void PostResetCode(const ConfigInfoPtr& device);
    void PostResetXml(const ConfigInfoPtr& device);
    void PostDescriptionXml(const ConfigInfoPtr& device);
    void EndResetRun();
    void FinishResetDevice(const std::string& ip, const std::string& mac, bool ok, int32_t code, bool fileWay);

    std::weak_ptr<ISysConfigView> m_pSysConfigPage;
    std::shared_ptr<CConfigLogic> m_pConfigLogic;
    std::shared_ptr<CSysConfigWorker> m_pACSConfigLogic;
    std::shared_ptr<CSysConfigWorker> m_pVDPConfigLogic;
    int32_t m_bStop = 1;
    int32_t m_nCurIndex = -1;
    std::vector<ConfigInfoPtr> m_vecConfigInfo;
    // Each device's first place in m_vecConfigInfo by address and MAC: a
    // result finds its device at the same cost in a run of any size.
    std::unordered_map<std::string, size_t> m_configAt;
    std::vector<ConfigInfoPtr> m_vecLastConfigInfo;
    int32_t m_nConfigStatus = 0;
    int32_t m_nConfigType = 0;
    int32_t m_nResetMode = 0;
    std::vector<std::string> m_vecPwdDescription;
    std::map<std::string, std::vector<std::string>> m_mapResetAuth;
    std::string m_strResetAuthTime;
    Gb28181TemplateMap m_mapGB28181;
};

std::shared_ptr<CConfigUILogic> CreateConfigUILogic(const std::weak_ptr<ISysConfigView>& page);
