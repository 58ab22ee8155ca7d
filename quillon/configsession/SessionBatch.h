#pragma once
// The worker's batch job (loop 3): one device of a batch run, logged in, given
// the template device's settings of the run's kind, and logged out.
#include "configsession/ConfigInfo.h"
#include "configsession/DevConfigRecords.h"
#include "configsession/SessionAccess.h"
#include "configsession/SessionWorkerCore.h"

#include <cstdint>
#include <memory>
#include <string>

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

class CSessionBatch
{
public:
    // The access job writes the access and port templates.
    CSessionBatch(ISessionWorkerCore& core, CSessionAccess& access) : m_core(core), m_access(access) {}

    void SetBatchKind(int32_t kind) { m_nBatchKind = kind; }

    void Task_StartConfig(ConfigInfoPtr info, int32_t bySerialNo, int32_t reserved,
                          std::shared_ptr<const BATCH_TEMPLATE> batch);
    int32_t ConfigAccessTemplate(int32_t handle, int door, const BATCH_TEMPLATE& batch);
    int32_t ConfigPortTemplate(int32_t handle, const BATCH_TEMPLATE& batch);
    bool ConfigAndroidTemplate(int32_t handle, const std::string& address, const BATCH_TEMPLATE& batch);
    bool ConfigPictureTemplate(int32_t handle, const BATCH_TEMPLATE& batch);

    // Bounds of the Android log export.
    static constexpr int kMaxLogSizeRetries = 10;
    static constexpr int64_t kMaxLogFileBytes = 512ll * 1024 * 1024;

private:
    bool ExportAndroidLog(int32_t handle, const std::string& address, const std::string& folder);

    ISessionWorkerCore& m_core;
    CSessionAccess& m_access;
    int32_t m_nBatchKind = 0;
};
