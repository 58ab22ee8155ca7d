#pragma once
// The worker's picture jobs (loop 3): picture profiles, channel title, switch
// mode and watermark of a channel.
#include "configsession/DevConfigRecords.h"
#include "configsession/SessionWorkerCore.h"

#include <memory>
#include <string>

class CSessionPicture
{
public:
    explicit CSessionPicture(ISessionWorkerCore& core) : m_core(core) {}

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

private:
    // Posts the picture save's result when asked to; the result.
    int ReportVideoEffect(int result, bool report);

    ISessionWorkerCore& m_core;
};
