#pragma once
// Worker side of the device session (loop 3): every device kind but door
// phones. Each Task_ member calls the device library with the worker's login
// handle and posts one result member of CLoginUILogic to loop 1. Values that
// the interface side keeps travel into the tasks as copies.
#include "configsession/ConfigInfo.h"
#include "configsession/DevConfigRecords.h"
#include "configsession/IEncodeConfig.h"
#include "configsession/SessionWorker.h"

#include "base/SFEvent.h"
#include "play/play.h"

#include <json/json.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CLoginUILogic;

// Access-control values of the session as a save task sees them.
struct ACS_PARAM_VALUES {
    bool bHaveAccessEvent = false; // a good "AccessControl" read is kept
    int32_t nCardNoConvert = 0;
    bool bHaveDVRIP = false;       // a good "DVRIP" read is kept
    int32_t nTcpPort = 0;
    int32_t nPortIndex = 0;
    bool bOSDP = false;
    uint8_t byBaudIndex = 0;
    int32_t nDoor = -1;
};

// The template values of a batch run, copied when the run starts.
struct BATCH_TEMPLATE {
    int32_t nKind = 0;
    int32_t nChannel = -1;
    tagNET_VIDEOIN_SWITCH_MODE_INFO stuSwitchMode{};
    std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> color;
    std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO> backlight;
    std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO> dayNight;
    std::shared_ptr<AV_CFG_ChannelName> channelName;
    ACS_PARAM_VALUES acs;
    AUTO_REGISTER_INFO stuAutoRegister{};
    int32_t nAutoRegisterMode = 0;
    int32_t nAndroidOperation = 0;
    std::string strAndroidConfig;
    int32_t nAndroidDebug = 0;
    std::string strLogFolder;
};

class CLoginLogic : public std::enable_shared_from_this<CLoginLogic> {
public:
    explicit CLoginLogic(const std::weak_ptr<CLoginUILogic>& session);
    ~CLoginLogic();
    CLoginLogic(const CLoginLogic&) = delete;
    CLoginLogic& operator=(const CLoginLogic&) = delete;

    int32_t GetLoginHandle() const { return m_nLoginHandle.load(); }
    int32_t GetChannelCount() const { return m_nChannelCount; }
    void SetBatchKind(int32_t kind) { m_nBatchKind = kind; }
    std::shared_ptr<IEncodeConfig> GetEncodeConfig() const { return m_encodeConfig; }

    // Login and logout.
    void Task_LoginDevice(std::string address, int32_t port, std::string userName, std::string password,
                          bool isConfigDevice, int32_t p2p, int kind);
    void Task_LogoutDev();
    // The connection of this login dropped: it is let go, without a stop report.
    void Task_DropLogin(int32_t handle);
    void Task_ModifyPwd(std::string newPassword, std::string oldPassword, int flag);

    // Reads after login.
    void Task_GetDevDspInfo();
    void Task_GetCodeChannelParams(int32_t channelCount, bool isConfigDevice);
    void Task_GetDVRIPInfo();
    void Task_GetAutoRegisterInfo();
    void Task_GetCommRelatedInfo();
    void Task_GetAccessEventInfo(int door);
    void Task_GetZALDevInfo();
    void QueryCommParams(int& portCount, std::vector<TAG_COM_PARAMS>& ports, bool& osdp);
    bool WriteAutoRegisterConfig(int32_t handle, const AUTO_REGISTER_INFO& info, int& error);
    bool WriteDVRIPTcpPort(int32_t handle, int port);

    // Encode values.
    int Task_QueryConfig(int channel, QUERYCONFIG query, std::string name, bool flag);
    int Task_SetConfig(int channel, int mainFormat, int ntscSizes, int extraFormat, int copyToFormats,
                       std::string name, Json::Value value);
    void Task_SaveEnCodeInFor(int channel, std::map<int, std::shared_ptr<tagCFG_ENCODE_INFO>> records);
    void Task_GetMainSVCLayer(int loginHandle, int channel) { GetSVCLayer(loginHandle, channel, true); }
    void Task_GetSubSVCLayer(int loginHandle, int channel) { GetSVCLayer(loginHandle, channel, false); }

    // Picture, channel title, switch mode, watermark.
    void Task_GetVedioChannelParams(int channel, int profile);
    void Task_SetTempConfig(int profile);
    int Task_SaveVideoInColor(int channel, std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> record, bool report);
    int Task_SaveBlackLightInfo(int channel, std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO> record, bool report);
    int Task_SaveDayNightInfo(int channel, std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO> record, bool report);
    void Task_SaveVedioEffect(int channel, std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> color,
                              std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO> backlight,
                              std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO> dayNight);
    void Task_SaveChannelName(int channel, std::shared_ptr<AV_CFG_ChannelName> record);
    void RewriteTitleOverlays(int channel);
    void Task_GetFileConfigPara(int channel);
    void Task_SaveFileConfig(tagNET_VIDEOIN_SWITCH_MODE_INFO record, int channel);
    void Task_SetComboFileConfig(tagNET_VIDEOIN_SWITCH_MODE_INFO record, int channel);
    void Task_GetWaterMark(int value, int channel);
    int SetWaterMarkText(long loginHandle, int channel, int enable, const std::u16string& text);

    // Access controller.
    void SaveACSIntParam(int kind, ACS_PARAM_VALUES values);
    void SaveACSStrParam(int kind, std::string exportPath);
    int Task_ACSRegInfoConfig(std::shared_ptr<AUTO_REGISTER_INFO> info);
    int Task_GetACSAutoRegCaps();
    bool WriteCardNoConvert(int32_t handle, int door, int value);
    bool WriteCommParams(int32_t handle, int port, bool osdpOn, int baudIndex, int kind);
    bool ExportSystemLog(int32_t handle, const std::string& exportPath);

    // Alarm controller.
    void Task_GetZALNetWorkInfo();
    void Task_NetWorkInfoConfig(std::shared_ptr<ZAL_NETWORK_INFO> info);
    void Task_GetZALMoudleInfo(int type) { (void)type; }
    void Task_InsertMoudle(std::list<std::shared_ptr<ZAL_MOUDLE_INFO>> modules, int value);

    // Live preview and focus assistance.
    void Task_StartPlay(int channel, uintptr_t window);
    void Task_StopPlay(long previewHandle);
    void Task_VideoInFocus();
    void Task_CancelInFocus();
    void Task_FocusAF(int peak);
    // The player's report callback: report text first, the worker last.
    static void FocusInfoCallBack(const char* report, int32_t type, void* reserved1, int32_t reserved2,
                                  int32_t reserved3, void* user);
    int32_t GetPreviewChannel() const { return m_nPreviewChannel; }
    long GetPreviewHandle() const { return m_nPreviewHandle; }
    int32_t GetHeaderSkipFlag() const { return m_nHeaderSkip; }
    int32_t GetEnableUpdateFlag() const { return m_nEnableUpdate; }

    // The stream-data and decoded-frame path (nothing installs these callbacks
    // yet: the device library draws the preview itself). The device library's
    // stream data, the worker last; on the library's thread.
    static void RealDataCallBack(int32_t previewHandle, uint32_t dataType, const uint8_t* data, uint32_t size,
                                 int32_t param, void* user);
    // Hands the player one block: 0x01, then both parts. 0 for a missing part.
    int InputStreamHeader(const uint8_t* first, int firstLength, const uint8_t* second, int secondLength);
    // The player's decoded frames, the worker as user; on the player's thread.
    static void DecodeCallBack(int32_t port, const uint8_t* data, int32_t size, const PLAY_FRAME_INFO* frame,
                               void* user, int32_t reserved);
    // Converts a YUV 4:2:0 frame into the frame buffer and has loop 1 draw it.
    void OnVisibleDec(const uint8_t* data, int size, int width, int height);
    // The frame buffer of width x height 32-bit pixels, made anew when the size changes.
    uint8_t* GetFrameBuffer(int width, int height);

    // Batch configuration of one device.
    void Task_StartConfig(ConfigInfoPtr info, int32_t bySerialNo, int32_t reserved,
                          std::shared_ptr<const BATCH_TEMPLATE> batch);
    int32_t ConfigAccessTemplate(int32_t handle, int door, const BATCH_TEMPLATE& batch);
    int32_t ConfigPortTemplate(int32_t handle, const BATCH_TEMPLATE& batch);
    bool CheckAutoRegisterSupport(int32_t handle);
    bool ConfigAndroidTemplate(int32_t handle, const std::string& address, const BATCH_TEMPLATE& batch);
    bool ConfigPictureTemplate(int32_t handle, const BATCH_TEMPLATE& batch);

    // Bounds of the Android log export.
    static constexpr int kMaxLogSizeRetries = 10;
    static constexpr int64_t kMaxLogFileBytes = 512ll * 1024 * 1024;

private:
    void GetSVCLayer(int loginHandle, int channel, bool mainStream);
    // Posts a result member of the session to loop 1.
    void PostResult(const char* target, std::function<void(CLoginUILogic&)> call);
    SessionResultPost ResultPost();
    // Posts the picture save's result when asked to; the result.
    int ReportVideoEffect(int result, bool report);
    // Reads a named configuration into a record; false on a failed read or conversion.
    bool ReadNamed(int32_t handle, const char* name, int channel, void* record, uint32_t size, uint32_t bufferSize,
                   int waitMs, int* errorOut = nullptr);
    bool WriteNamed(int32_t handle, const char* name, int channel, const void* record, uint32_t size,
                    uint32_t bufferSize, int waitMs, int* errorOut = nullptr);
    bool ExportAndroidLog(int32_t handle, const std::string& address, const std::string& folder);

    std::weak_ptr<CLoginUILogic> m_session;
    std::atomic<int32_t> m_nPreviewChannel{0}; // read by the stream-data callback too
    int32_t m_nPreviewPort = 0;
    std::atomic<int32_t> m_nLoginHandle{0};
    long m_nPreviewHandle = 0;
    bool m_bPreviewRunning = false;
    bool m_bFocusReports = false; // the player's focus reports come to this object
    int32_t m_nChannelCount = 0;
    std::string m_strUserName;
    int32_t m_nWaitTime = 1000;
    int32_t m_nCodeChannelCount = 1;
    int32_t m_nSlashFlag = 0;
    std::shared_ptr<IEncodeConfig> m_encodeConfig;
    int32_t m_nBatchKind = 0;
    std::atomic<int32_t> m_nHeaderSkip{0};
    std::atomic<int32_t> m_nEnableUpdate{1};
    // The decoded-frame path: the event starts signalled and is signalled again
    // when loop 1 has drawn the frame; the buffer goes with the last holder.
    std::shared_ptr<SF_SOFT_BASE::CSFEvent> m_frameEvent;
    std::shared_ptr<std::vector<uint8_t>> m_frameBuffer;
    int32_t m_nFrameWidth = 0;
    int32_t m_nFrameHeight = 0;
};
