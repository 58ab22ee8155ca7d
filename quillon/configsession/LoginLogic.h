#pragma once
// Worker side of the device session (loop 3): every device kind but door
// phones. Each Task_ member calls the device library with the worker's login
// handle and posts one result member of CLoginUILogic to loop 1. Values that
// the interface side keeps travel into the tasks as copies. The worker itself
// logs in and out and reads what follows a login and the encode values; its
// jobs (preview, picture, access, batch) are classes of their own over it.
#include "configsession/ConfigInfo.h"
#include "configsession/DevConfigRecords.h"
#include "configsession/IEncodeConfig.h"
#include "configsession/SessionAccess.h"
#include "configsession/SessionBatch.h"
#include "configsession/SessionPicture.h"
#include "configsession/SessionPreview.h"
#include "configsession/SessionWorkerCore.h"
#include "session/VideoWidgetRecord.h"

#include <json/json.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CLoginUILogic;

class CLoginLogic : public std::enable_shared_from_this<CLoginLogic>, public ISessionWorkerCore {
public:
    explicit CLoginLogic(const std::weak_ptr<CLoginUILogic>& session);
    ~CLoginLogic() override;
    CLoginLogic(const CLoginLogic&) = delete;
    CLoginLogic& operator=(const CLoginLogic&) = delete;

    int32_t GetLoginHandle() const { return m_nLoginHandle.load(); }
    // Sets the size words of a "VideoWidget" record before it is converted:
    // the record's own and those of its overlays and titles with their
    // colours and rectangles; nothing else of the record changes.
    static void InitVideoWidgetInfo(VIDEOWIDGET_INFO& record) { SizeVideoWidgetTitles(record); }
    int32_t GetChannelCount() const { return m_nChannelCount; }
    std::shared_ptr<IEncodeConfig> GetEncodeConfig() const { return m_encodeConfig; }

    CSessionPreview& Preview() { return m_preview; }
    CSessionPicture& Picture() { return m_picture; }
    CSessionAccess& Access() { return m_access; }
    CSessionBatch& Batch() { return m_batch; }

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

    // Encode values.
    int Task_QueryConfig(int channel, QUERYCONFIG query, std::string name, bool flag);
    int Task_SetConfig(int channel, int mainFormat, int ntscSizes, int extraFormat, int copyToFormats,
                       std::string name, Json::Value value);
    void Task_SaveEnCodeInFor(int channel, std::map<int, std::shared_ptr<tagCFG_ENCODE_INFO>> records);
    void Task_GetMainSVCLayer(int loginHandle, int channel) { GetSVCLayer(loginHandle, channel, true); }
    void Task_GetSubSVCLayer(int loginHandle, int channel) { GetSVCLayer(loginHandle, channel, false); }

    // What the jobs use of the worker.
    int32_t LoginHandle() const override { return m_nLoginHandle.load(); }
    int32_t ChannelCount() const override { return m_nChannelCount; }
    void SetChannelCount(int32_t count) override { m_nChannelCount = count; }
    std::shared_ptr<IEncodeConfig> EncodeConfig() const override { return m_encodeConfig; }
    const std::weak_ptr<CLoginUILogic>& Session() const override { return m_session; }
    void PostResult(const char* target, std::function<void(CLoginUILogic&)> call) override;
    SessionResultPost ResultPost() override;
    bool ReadNamed(int32_t handle, const char* name, int channel, void* record, uint32_t size, uint32_t bufferSize,
                   int waitMs, int* errorOut = nullptr) override;
    bool WriteNamed(int32_t handle, const char* name, int channel, const void* record, uint32_t size,
                    uint32_t bufferSize, int waitMs, int* errorOut = nullptr) override;

private:
    void GetSVCLayer(int loginHandle, int channel, bool mainStream);

    std::weak_ptr<CLoginUILogic> m_session;
    std::atomic<int32_t> m_nLoginHandle{0};
    int32_t m_nChannelCount = 0;
    std::string m_strUserName;
    int32_t m_nWaitTime = 1000;
    int32_t m_nCodeChannelCount = 1;
    int32_t m_nSlashFlag = 0;
    std::shared_ptr<IEncodeConfig> m_encodeConfig;
    CSessionPreview m_preview{*this};
    CSessionPicture m_picture{*this};
    CSessionAccess m_access{*this};
    CSessionBatch m_batch{*this, m_access};
};
