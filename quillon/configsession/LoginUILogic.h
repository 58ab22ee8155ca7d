#pragma once
// Interface side of the device session (loop 1): the program's one session
// of the device configuration window. Entry points post worker members to
// loop 3; the worker posts the _Ret members back here, which keep what the
// session needs and hand the rest to the window (ISessionHost).
#include "configsession/ConfigInfo.h"
#include "configsession/DevConfigRecords.h"
#include "configsession/EncodeQuery.h"
#include "configsession/ISessionHost.h"
#include "configsession/LoginLogic.h"

#include <json/json.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CLoginVDPLogic;
class CSFVideoWindow;
struct tagCFG_ALARMIN_INFO;
struct tagCFG_COMMGLOBAL_INFO;
namespace SF_SOFT_BASE {
class SynSmartPtr;
}

class CLoginUILogic : public std::enable_shared_from_this<CLoginUILogic> {
public:
    explicit CLoginUILogic(const std::weak_ptr<ISessionHost>& host);
    ~CLoginUILogic();
    CLoginUILogic(const CLoginUILogic&) = delete;
    CLoginUILogic& operator=(const CLoginUILogic&) = delete;

    int32_t Init();
    // The window that shows the session (the configuration window once it exists).
    void SetHost(const std::weak_ptr<ISessionHost>& host) { m_host = host; }

    // Accessors.
    int32_t GetDevLoginHandle() const;
    int32_t GetLoginResultHandle() const { return m_nLoginHandle; }
    int32_t GetLoginID() const { return m_nLoginHandle; }
    // The disconnect of the session's device: the session is logged out.
    void ClearSessionLoginHandle() { m_nLoginHandle = 0; }
    bool OwnsLoginHandle(int32_t handle) const { return handle != 0 && handle == m_nLoginHandle; }
    // The worker that holds the dropped login lets go of it, so that no later
    // read or write goes out on a dead handle.
    void DropDeadLogin(int32_t handle);
    std::string GetDeviceIP() const { return m_strDeviceIP; }
    std::string GetDeviceMac() const { return m_strDeviceMac; }
    std::shared_ptr<CLoginLogic> GetLoginLogic() const { return m_worker; }
    std::shared_ptr<CLoginVDPLogic> GetVDPLogic() const { return m_vdpWorker; }
    std::shared_ptr<CLoginVDPLogic> GetLoginVDPLogic() const { return m_vdpWorker; }
    int32_t IsBatchConfiguring() const { return m_bBatchRunning; }
    int GetDevKind() const { return m_emDevKind; }
    int GetDeviceGroup() const { return m_nDeviceGroup; }
    int32_t GetSlashFlag() const { return m_nSlashFlag; }
    int32_t GetChannelCount() const { return m_nCodeChannelCount; }
    // The channel count the login reported, as the reads after it took it.
    int32_t GetLoginChannelCount() const { return m_nLoginChannelCount; }
    bool IsAutoRegisterSupported() const { return m_bAutoRegisterSupported; }
    int32_t GetAutoRegisterMode() const { return m_nAutoRegisterMode; }
    bool GetOSDP() const { return m_bOSDP; }
    uint8_t GetBaudIndex() const { return m_byBaudIndex; }
    int32_t GetPortIndex() const { return m_nPortIndex; }
    int32_t GetDoorIndex() const { return m_nDoorIndex; }
    std::string GetExportPath() const { return m_strExportPath; }
    int32_t GetVideoStandard(int channel) const;
    const std::map<int, int>& GetChannelStates() const { return m_channelStates; }
    // Why the last channel read left no channels (None after a good read).
    ChannelReadFailure GetChannelReadFailure() const { return m_channelReadFailure; }
    std::string GetDeviceTypeText() const { return m_strDeviceType; }
    bool IsPlaying() const { return m_bPlaying != 0; }
    std::shared_ptr<tagCFG_DVRIP_INFO> GetDVRIPInfo() const { return m_dvrip; }
    std::shared_ptr<tagCFG_ACCESS_EVENT_INFO> GetAccessEventInfo() const { return m_accessEvent; }
    std::shared_ptr<AUTO_REGISTER_INFO> GetAutoRegisterInfo() const { return m_autoRegister; }
    std::shared_ptr<NETDEV_VERSION_INFO> GetSoftwareVersion() const { return m_software; }
    std::shared_ptr<NETDEV_DSP_ENCODECAP> GetDSPCap() const { return m_dspCap; }
    std::shared_ptr<NET_DEV_ENABLE_INFO> GetEnableInfo() const { return m_enableInfo; }
    // The device keeps one stream format: "Motion" and "Alarm" streams show the normal stream's.
    bool NormalStreamFormatOnly() const { return m_nType20 != 0; }
    // The password a login must not keep (the devices' initial password).
    void SetInitialPassword(const std::string& password) { m_strInitialPassword = password; }

    // Setters of the pages.
    void SetDevType(int deviceGroup, ENUM_DEVSGROUP_TYPE kind);
    void SetVideoWindow(CSFVideoWindow* window) { m_pVideoWindow = window; }
    void SetACSIntParam(ENUM_ACS_EVENTS kind, int32_t value, int32_t unused);
    void SetACSStrParam(ENUM_ACS_EVENTS kind, const std::string& text);
    void SetAndroidConfig(int32_t subKind, const std::string& config, int32_t debug, const std::string& logFolder);

    // Login and logout.
    void LoginDevice(std::string address, int32_t port, std::string userName, std::string password, int32_t reserved,
                     std::string mac, bool isConfigDevice, int32_t p2p);
    void LoginDeviceEx(const SearchDeviceRecord* record, std::string userName, std::string password,
                       int32_t reserved, bool isConfigDevice, int32_t p2p);
    void LogoutDev();
    // The orderly exit: logs out whatever the pages hold and reports the module stopped.
    void StopForExit();
    void ModifyPwd(std::string oldPassword, std::string newPassword, int flag);
    void GetDevInformation(int32_t channelCount, bool isConfigDevice);
    void UpdateConfigPages(int32_t ok, int32_t code);
    void OperateRetFinish(bool ok, bool isSet);
    // "Failed to get parameters." for a read whose result already lowered its count.
    void ReportReadFailed();

    // Encode values.
    bool QueryConfig(int channel, const EncodeQuery& query);
    // The same, its fields in the order of the request record; the fourth is not read.
    bool QueryConfig(int channel, int mainFormat, std::string mainCompression, int unused, int mainReserved,
                     int extraFormat, std::string extraCompression, int extraReserved, std::string name, bool flag);
    void SetConfig(int channel, int mainFormat, int ntscSizes, int extraFormat, int copyToFormats, std::string name,
                   Json::Value value);
    void SaveEnCodeInFor(int channel, std::map<int, std::shared_ptr<tagCFG_ENCODE_INFO>> records);
    void GetMainSVCLayer(int loginHandle, int channel);
    void GetSubSVCLayer(int loginHandle, int channel);

    // Picture, channel title, switch mode, watermark.
    void GetVedioChannelParams(int channel, int profile);
    void SaveVideoInColor(int channel, std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> record);
    void SaveBlackLightInfo(int channel, std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO> record);
    void SaveDayNightInfo(int channel, std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO> record);
    void SaveVedioEffect(int channel, std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> color,
                         std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO> backlight,
                         std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO> dayNight);
    void SaveChannelName(int channel, std::shared_ptr<AV_CFG_ChannelName> record);
    void GetFileConfigPara(int channel);
    void SaveFileConfig(const tagNET_VIDEOIN_SWITCH_MODE_INFO& record, int channel);
    void SetComboFileConfig(const tagNET_VIDEOIN_SWITCH_MODE_INFO& record, int channel);
    void GetWaterMark(int value, int channel);

    // Access controller.
    void GetACSIntParam(ENUM_ACS_EVENTS kind);
    void GetACSAutoRegCaps();
    void SaveACSIntParam(ENUM_ACS_EVENTS kind);
    void SaveACSStrParam(ENUM_ACS_EVENTS kind);
    void SaveACSAutoRegister(std::shared_ptr<AUTO_REGISTER_INFO> info);

    // Alarm controller.
    void NetWorkInforRefresh();
    void NetWorkInfoConfig(std::shared_ptr<ZAL_NETWORK_INFO> info);
    void GetZALMoudleInfo(ENUM_ZAL_MOUDLE_TYPE type);

    // Door phones.
    void SetVDPConfig(int32_t operation);

    // Live preview and focus assistance.
    void StartRealPlay(int32_t channel, uintptr_t window);
    void StopRealPlay(long previewHandle);
    void VideoInFocus();
    void CancelVideoInFocus();

    // Batch configuration.
    void AddConfigDevice(int32_t port, const char* address, std::string userName, std::string password,
                         const char* mac, int32_t bySerialNo, std::string devType, int32_t treeItem,
                         std::string localIP, std::string serialNo);
    void CommitConfigList();
    std::vector<ConfigInfoPtr> GetConfigList() const { return m_prevConfigList; }
    std::vector<ConfigInfoPtr> GetCurrentConfigList() const { return m_configList; }
    void StartBatchConfig(int32_t kind);
    void ConfigNext(int32_t reserved);
    // The run has no device left: the page hears of it once.
    void EndBatchConfig();
    int32_t FindConfigDevice(const std::string& ip, const std::string& mac) const;
    int32_t GetConfigResult(int32_t treeItem) const;
    int32_t GetConfigLibError(int32_t treeItem) const;
    int32_t GetConfigCommError(int32_t treeItem) const;
    // For a device of the run that refused its account: which account was tried.
    std::u16string GetConfigAccountNote(int32_t treeItem) const;
    void SetSwitchModeTemplate(const tagNET_VIDEOIN_SWITCH_MODE_INFO& record, int channel);
    void SetPictureTemplate(std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> color,
                            std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO> backlight,
                            std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO> dayNight,
                            std::shared_ptr<AV_CFG_ChannelName> name);
    void SetBatchChannel(int channel) { m_nBatchChannel = channel; }
    void SetAccessPortTemplate(int cardNoConvert, int tcpPort, int door);
    void SetAutoRegisterTemplate(const AUTO_REGISTER_INFO& info);

    // Result members (loop 1).
    void Task_LoginDevice_Ret(long handle, int32_t errorCode, int32_t slashFlag, std::string password,
                              std::string userName, int32_t channelCount, bool isConfigDevice);
    void Task_LogoutDev_Ret();
    void Task_ModifyPwd_Ret(int channelCount, std::string userName, std::string newPassword, int result, int flag);
    // An indoor monitor's alarm read, for its tab.
    void Task_GetCommGlobal_Ret(std::shared_ptr<tagCFG_COMMGLOBAL_INFO> record);
    void Task_GetAlarmInfo_Ret(std::shared_ptr<tagCFG_ALARMIN_INFO> record, int zone, int last);
    void Task_GetDevSoftware_Ret(std::shared_ptr<NETDEV_VERSION_INFO> record, int ok, int length);
    void Task_GetDevDSPCap_Ret(std::shared_ptr<NETDEV_DSP_ENCODECAP> record, int ok, int length);
    void Task_QueryDevEnable_Ret(std::shared_ptr<NET_DEV_ENABLE_INFO> record, int ok, int length);
    void Task_QueryDevChnNum_Ret(int channelCount, int type20, std::map<int, int> states);
    void Task_ChannelReadFailed_Ret(ChannelReadFailure why);
    void Task_QueryDevType_Ret(std::shared_ptr<std::string> type);
    void Task_QueryVedioStandard_Ret(std::shared_ptr<std::vector<int32_t>> table);
    void Task_QueryEncodeInfo_Ret(std::shared_ptr<tagCFG_ENCODE_INFO> record, int unused1, int unused2,
                                  bool isConfigDevice);
    void Task_QueryDVRIPInfo_Ret(std::shared_ptr<tagCFG_DVRIP_INFO> record, int ok);
    void Task_GetAutoRegisterInfo_Ret(std::shared_ptr<AUTO_REGISTER_INFO> record);
    void Task_GetCommRelatedInfo_Ret(std::vector<TAG_COM_PARAMS> ports, bool osdp);
    void Task_QueryAccessEventInfo_Ret(std::shared_ptr<tagCFG_ACCESS_EVENT_INFO> record, int channelCount, int door,
                                       int ok);
    void Task_GetACSAutoRegCaps_Ret(bool supported);
    void Task_QueryDevCapsInfo_Ret(std::shared_ptr<tagNET_OUT_GET_ALARMCAPS> caps,
                                   std::shared_ptr<ZAL_ACTUALCAPS_INFO> actual);
    void Task_QueryDevVerInfo_Ret(std::shared_ptr<ZAL_VERSION_INFO> versions);
    void Task_QueryDevNetInfo_Ret(std::shared_ptr<ZAL_NETWORK_INFO> info, int flag);
    void Task_InsertMoudle_Ret(std::list<std::shared_ptr<ZAL_MOUDLE_INFO>> modules, int value);
    void IsModelInstalled(bool installed);
    // The answers of the encode query, one member a name; those the page
    // reads further get the request's main format index or video standard,
    // and the caller's flag.
    void Task_QueryEncodeMode_Ret(Json::Value answer, bool flag);
    void Task_QueryResolution_Ret(Json::Value answer, int mainFormat, bool flag);
    void Task_QueryFrame_Ret(Json::Value answer, int videoStandard, bool flag);
    void Task_QueryBitRate_Ret(Json::Value answer);
    void Task_QueryBitRateControl_Ret(Json::Value answer);
    void Task_QueryImageQuality_Ret(Json::Value answer, bool flag);
    void Task_QuerySub1Ability_Ret(Json::Value answer);
    void Task_QuerySub1VideoEnable_Ret(Json::Value answer);
    void Task_QuerySub1EncodeMode_Ret(Json::Value answer);
    void Task_QuerySub1Resolution_Ret(Json::Value answer);
    void Task_QuerySub1Frame_Ret(Json::Value answer, bool flag);
    void Task_QuerySub1BitRate_Ret(Json::Value answer);
    void Task_QuerySub1BitRateControl_Ret(Json::Value answer);
    void Task_QuerySub1ImageQuality_Ret(Json::Value answer);
    void Task_QuerySub1AudioEnable_Ret(Json::Value answer);
    void Task_QueryAudioEnable_Ret(Json::Value answer);
    void Task_QuerySub1AudioEncode_Ret(Json::Value answer);
    void Task_QueryAudioEncode_Ret(Json::Value answer);
    void Task_QueryAudioEncode_RetEx2(std::shared_ptr<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO> record);
    void Task_GetMainSVCLayer_Ret(std::shared_ptr<tagNET_OUT_VIDEO_ENCODE_CAPS> record, int result);
    void Task_GetSubSVCLayer_Ret(std::shared_ptr<tagNET_OUT_VIDEO_ENCODE_CAPS> record, int result);
    void Task_SaveEncodeInFo_Ret(bool ok);
    void Task_GetVedioChnPar_Ret(std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> color,
                                 std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO> backlight,
                                 std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO> dayNight,
                                 std::shared_ptr<AV_CFG_ChannelName> name, int ok);
    void Task_SaveVedioEffect_Ret(int result);
    void Task_SaveChannelName_Ret(int result);
    void Task_GetFileConfigPara_Ret(std::shared_ptr<tagNET_VIDEOIN_SWITCH_MODE_INFO> record, int result);
    void Task_SaveFileConfig_Ret(int result);
    void Task_GetWaterMark_Ret(std::shared_ptr<__NETDEV_WATERMAKE_CFG> record, int result);
    void Task_SaveACSParam_Ret(int kind, int ok);
    void Task_SaveACSParamError_Ret();
    void Task_StartPlay_Ret(long previewHandle);
    void Task_VideoInFocus_Ret(int ok);
    void Task_FocusAF_Ret(int peak);
    void UpdateEnable() {}
    // Draws a decoded frame (width x height 32-bit pixels) into pane 0 of the
    // video window; 0 without a window. The guard goes with the task.
    int OnQTRenderSubWin(uint8_t* frame, int width, int height, std::shared_ptr<SF_SOFT_BASE::SynSmartPtr> guard);
    void Task_Login_Ret(ConfigInfoPtr info, long handle, int32_t loginError);
    void Task_Config_Ret(ConfigInfoPtr info, int32_t success, ENUM_COMM_ERR kind, unsigned long error);
    void Task_StartConfig_Ret(ConfigInfoPtr info, int32_t reserved, int32_t next);

    // Posts a worker call to loop 3 with its trace texts.
    template <class W>
    void PostWorker(const std::shared_ptr<W>& worker, const char* origin, const char* target,
                    std::function<void(W&)> call);

private:
    // Hands an encode answer to the page and counts its query done.
    void ForwardEncodeAnswer(const char* name, const Json::Value& answer, int extra, bool flag);
    std::shared_ptr<ISessionHost> Host() const { return m_host.lock(); }
    void ResetDeviceState();
    void AddOutstanding(int delta);
    void ShowMessage(const char16_t* text, const char16_t* title);
    void MarkItem(const ConfigInfoPtr& info);
    void PostStartConfig(const ConfigInfoPtr& info, int32_t reserved, const char* origin);
    ACS_PARAM_VALUES AcsValues() const;

    std::weak_ptr<ISessionHost> m_host;
    std::shared_ptr<CLoginLogic> m_worker;
    std::shared_ptr<CLoginVDPLogic> m_vdpWorker;

    // Kept read results.
    std::shared_ptr<NETDEV_VERSION_INFO> m_software;
    std::shared_ptr<NETDEV_DSP_ENCODECAP> m_dspCap;
    std::shared_ptr<NET_DEV_ENABLE_INFO> m_enableInfo;
    std::shared_ptr<tagCFG_ENCODE_INFO> m_encodeInfo;
    std::shared_ptr<tagCFG_DVRIP_INFO> m_dvrip;
    std::shared_ptr<tagCFG_ACCESS_EVENT_INFO> m_accessEvent;
    std::shared_ptr<AUTO_REGISTER_INFO> m_autoRegister;
    std::shared_ptr<std::vector<int32_t>> m_videoStandards;
    std::map<int, int> m_channelStates;
    std::string m_strDeviceType;
    bool m_bDvripGood = false;
    bool m_bAccessEventGood = false;
    bool m_bAutoRegisterSupported = false;
    int32_t m_nAutoRegisterMode = 0;
    int32_t m_nPortIndex = 0;
    uint8_t m_byBaudIndex = 0;
    bool m_bOSDP = false;

    // Which reads after the login have answered, by these indices of m_flags;
    // REPLY_FIRST_PICTURE_LOAD is set until the first picture settings arrive.
    enum ReplyFlag
    {
        REPLY_SOFTWARE = 1, // a good read
        REPLY_DSP_CAPABILITY = 2,
        REPLY_FUNCTION_LIST = 3,
        REPLY_ENCODE_INFO = 4,
        REPLY_ACCESS_EVENT = 6,
        REPLY_DVRIP = 7,
        REPLY_FIRST_PICTURE_LOAD = 8,
    };
    int32_t m_flags[10] = {};
    int32_t m_nCodeChannelCount = 0;
    int32_t m_nLoginChannelCount = 0;
    ChannelReadFailure m_channelReadFailure = ChannelReadFailure::None;
    int32_t m_nType20 = 0;
    int32_t m_nSlashFlag = 0;
    int32_t m_bPlaying = 0;

    int32_t m_nLoginHandle = 0;
    std::string m_strDeviceIP;
    std::string m_strDeviceMac;
    std::string m_strDeviceModel;
    std::string m_strUserName;
    std::string m_strPassword;
    int32_t m_nDevicePort = 0;
    bool m_bP2P = false;
    char m_szAddress[64] = {};
    std::string m_strInitialPassword = "vader";

    // Batch.
    std::vector<ConfigInfoPtr> m_configList;
    std::vector<ConfigInfoPtr> m_prevConfigList;
    int32_t m_bBatchNotStarted = 1;
    int32_t m_bBatchRunning = 0;
    int32_t m_nBatchIndex = -1;
    int32_t m_nBatchKind = 0;
    int32_t m_nBatchChannel = -1;
    tagNET_VIDEOIN_SWITCH_MODE_INFO m_switchMode{};
    std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> m_batchColor;
    std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO> m_batchBacklight;
    std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO> m_batchDayNight;
    std::shared_ptr<AV_CFG_ChannelName> m_batchChannelName;
    std::shared_ptr<const BATCH_TEMPLATE> m_batchTemplate;

    int32_t m_nDoorIndex = -1;
    CSFVideoWindow* m_pVideoWindow = nullptr;
    ENUM_DEVSGROUP_TYPE m_emDevKind = DEVSGROUP_NONE;
    int m_nDeviceGroup = 0;
    std::string m_strExportPath;
    int32_t m_nAndroidSubKind = 0;
    std::string m_strAndroidConfig;
    int32_t m_nAndroidDebug = 0;
    std::string m_strAndroidLogFolder;
};

// Makes the session for the main window and initialises it.
std::shared_ptr<CLoginUILogic> CreateLoginUILogic(const std::weak_ptr<ISessionHost>& host);
