// Worker side of the session: picture profiles, channel title, switch mode
// and watermark of a channel.
#include "configsession/SessionPicture.h"
#include "base/SFFixedText.h"
#include "base/SFJsonText.h"

#include "base/SFStreamConvert.h"
#include "base/SFTraceLog.h"
#include "configsession/LoginUILogic.h"
#include "session/DeviceText.h"
#include "tamblix/tamblix.h"

#include <cstring>

namespace {

constexpr uint32_t kTitleBuffer = 32768;
constexpr uint32_t kModeBuffer = 10240;
// Trace entries of the worker name its source, as the login logic's do.
const char kWorkerSource[] = "devconfig/loginlogic";

template <class R>
std::shared_ptr<R> MakeRecord(int profile = -1)
{
    auto record = std::make_shared<R>();
    std::memset(record.get(), 0, sizeof(R));
    record->dwSize = sizeof(R);
    if (profile >= 0)
        std::memcpy(reinterpret_cast<uint8_t*>(record.get()) + 4, &profile, 4);
    return record;
}

int ProfileOfMode(const tagNET_VIDEOIN_SWITCH_MODE_INFO& mode, int32_t handle)
{
    switch (mode.emSwitchMode) {
    case 2: {
        NET_DEVICE_TIME time;
        std::memset(&time, 0, sizeof(time));
        int32_t length = 0;
        NetGetDevConfig(handle, CORVA_DEVCONFIG_TIME, -1, &time, sizeof(time), &length, 5000);
        int now = time.hour * 3600 + time.minute * 60 + time.second;
        int start = mode.nDayStartHour * 3600 + mode.nDayStartMinute * 60 + mode.nDayStartSecond;
        int end = mode.nDayEndHour * 3600 + mode.nDayEndMinute * 60 + mode.nDayEndSecond;
        return now < start || now > end ? 1 : 0;
    }
    case 3: return 1;
    case 4: return 2;
    default: return 0;
    }
}

} // namespace

void CSessionPicture::Task_GetVedioChannelParams(int channel, int profile)
{
    int32_t handle = m_core.LoginHandle();
    bool modeRead = profile >= 0;
    if (profile < 0) {
        auto mode = MakeRecord<tagNET_VIDEOIN_SWITCH_MODE_INFO>();
        modeRead = NetGetConfigByCommand(handle, CORVA_COMMAND_VIDEOIN_SWITCH_MODE, channel, mode.get(), sizeof(*mode),
                                         5000, nullptr) != 0;
        if (modeRead)
            profile = ProfileOfMode(*mode, handle);
        else {
            NetGetLastError();
            profile = 0;
        }
    }
    auto color = MakeRecord<tagNET_VIDEOIN_COLOR_INFO>(profile);
    bool colorRead = NetGetConfigByCommand(handle, CORVA_COMMAND_VIDEOIN_COLOR, channel, color.get(), sizeof(*color),
                                           5000, nullptr) != 0;
    if (!colorRead)
        NetGetLastError();
    auto backlight = MakeRecord<tagNET_VIDEOIN_BACKLIGHT_INFO>(profile);
    if (!NetGetConfigByCommand(handle, CORVA_COMMAND_VIDEOIN_BACKLIGHT, channel, backlight.get(), sizeof(*backlight),
                               5000, nullptr))
        NetGetLastError();
    auto dayNight = MakeRecord<tagNET_VIDEOIN_DAYNIGHT_INFO>(profile);
    if (!NetGetConfigByCommand(handle, CORVA_COMMAND_VIDEOIN_DAYNIGHT, channel, dayNight.get(), sizeof(*dayNight), 5000,
                               nullptr))
        NetGetLastError();
    auto name = std::make_shared<AV_CFG_ChannelName>();
    std::memset(name.get(), 0, sizeof(*name));
    name->nStructSize = sizeof(*name);
    {
        std::vector<char> buffer(kTitleBuffer, '\0');
        int error = 0;
        if (NetGetNamedConfig(handle, "ChannelTitle", channel, buffer.data(), kTitleBuffer, &error, 5000)) {
            int returned = 0;
            if (!ParseDeviceText("ChannelTitle", buffer.data(), kTitleBuffer, name.get(), sizeof(*name), &returned))
                NetGetLastError();
        } else {
            NetGetLastError();
        }
    }
    int ok = colorRead && modeRead ? 1 : 0;
    Task_SetTempConfig(profile);
    m_core.PostResult("Task_GetVedioChnPar_Ret",
               [=](CLoginUILogic& s) { s.Task_GetVedioChnPar_Ret(color, backlight, dayNight, name, ok); });
}

void CSessionPicture::Task_SetTempConfig(int profile)
{
    int32_t handle = m_core.LoginHandle();
    std::unique_ptr<char[]> buffer = ZeroedReplyBuffer(kModeBuffer);
    if (!buffer) {
        TraceLogLocation(kWorkerSource, __LINE__, 2);
        TraceLogPrint(0, "%s", "CLoginLogic::Task_SetTempConfig  error: new char");
        return;
    }
    Json::Value get;
    get["method"] = "configManager.getConfig";
    get["params"]["name"] = "VideoInMode";
    std::string text = Json::StyledWriter().write(get);
    if (!NetSendJsonRequest(handle, text.c_str(), static_cast<uint32_t>(text.size()), buffer.get(), kModeBuffer, 0,
                            7000))
        return;
    Json::Value reply;
    SF_SOFT_BASE::ParseJsonReply(buffer.get(), kModeBuffer, reply);
    Json::Value set;
    set["method"] = "configManager.setTemporaryConfig";
    set["params"]["name"] = "VideoInMode";
    Json::Value table;
    if (reply.isObject() && reply["params"].isObject() && reply["params"]["table"].isArray() &&
        !reply["params"]["table"].empty() && reply["params"]["table"][0].isObject())
        table = reply["params"]["table"];
    else
        table[0]["Config"] = Json::Value(Json::arrayValue);
    if (!table[0]["Config"].isArray())
        table[0]["Config"] = Json::Value(Json::arrayValue);
    table[0]["Config"][0] = profile;
    set["params"]["table"] = table;
    text = Json::StyledWriter().write(set);
    std::fill(buffer.get(), buffer.get() + kModeBuffer, '\0');
    NetSendJsonRequest(handle, text.c_str(), static_cast<uint32_t>(text.size()), buffer.get(), kModeBuffer, 0, 7000);
}

namespace {

template <class R>
int SaveCommand(int32_t handle, uint32_t command, int channel, const std::shared_ptr<R>& record)
{
    if (!record)
        return 0;
    int result = NetSetConfigByCommand(handle, command, channel, record.get(), sizeof(R), 5000, nullptr, nullptr);
    if (!result)
        NetGetLastError();
    return result;
}

} // namespace

int CSessionPicture::ReportVideoEffect(int result, bool report)
{
    if (report)
        m_core.PostResult("Task_SaveVedioEffect_Ret", [=](CLoginUILogic& s) { s.Task_SaveVedioEffect_Ret(result); });
    return result;
}

int CSessionPicture::Task_SaveVideoInColor(int channel, std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> record, bool report)
{
    return ReportVideoEffect(SaveCommand(m_core.LoginHandle(), CORVA_COMMAND_VIDEOIN_COLOR, channel, record), report);
}

int CSessionPicture::Task_SaveBlackLightInfo(int channel, std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO> record,
                                         bool report)
{
    return ReportVideoEffect(SaveCommand(m_core.LoginHandle(), CORVA_COMMAND_VIDEOIN_BACKLIGHT, channel, record), report);
}

int CSessionPicture::Task_SaveDayNightInfo(int channel, std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO> record, bool report)
{
    return ReportVideoEffect(SaveCommand(m_core.LoginHandle(), CORVA_COMMAND_VIDEOIN_DAYNIGHT, channel, record), report);
}

void CSessionPicture::Task_SaveVedioEffect(int channel, std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> color,
                                       std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO> backlight,
                                       std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO> dayNight)
{
    // One result for the three writes: success only when each of them succeeded.
    int result = Task_SaveVideoInColor(channel, color, false) ? 1 : 0;
    result = Task_SaveBlackLightInfo(channel, backlight, false) && result ? 1 : 0;
    result = Task_SaveDayNightInfo(channel, dayNight, false) && result ? 1 : 0;
    ReportVideoEffect(result, true);
}

void CSessionPicture::RewriteTitleOverlays(int channel)
{
    int32_t handle = m_core.LoginHandle();
    struct Overlay {
        uint32_t command;
        uint32_t size;
        bool blend;
    };
    const Overlay overlays[] = {{CORVA_COMMAND_OSD_CHANNEL_TITLE, 60, true},
                                {CORVA_COMMAND_OSD_TIME_TITLE, 64, true},
                                {CORVA_COMMAND_OSD_GPS_TITLE, 8, false}};
    for (const Overlay& o : overlays) {
        std::vector<uint8_t> record(o.size, 0);
        std::memcpy(record.data(), &o.size, 4);
        int32_t one = 1;
        if (o.blend)
            std::memcpy(record.data() + 4, &one, 4);
        if (!NetGetConfigByCommand(handle, o.command, channel, record.data(), o.size, 5000, nullptr)) {
            NetGetLastError();
            continue;
        }
        if (o.blend)
            std::memcpy(record.data() + 4, &one, 4);
        if (!NetSetConfigByCommand(handle, o.command, channel, record.data(), o.size, 5000, nullptr, nullptr))
            NetGetLastError();
    }
}

void CSessionPicture::Task_SaveChannelName(int channel, std::shared_ptr<AV_CFG_ChannelName> record)
{
    RewriteTitleOverlays(channel);
    int result = 0;
    if (record) {
        std::vector<char> buffer(kTitleBuffer, '\0');
        if (CORVA_PacketData("ChannelTitle", record.get(), sizeof(*record), buffer.data(), kTitleBuffer)) {
            int error = 0;
            int restart = 0;
            result = NetSetNamedConfig(m_core.LoginHandle(), "ChannelTitle", channel, buffer.data(), kTitleBuffer,
                                       &error, &restart, 10000);
        }
    }
    m_core.PostResult("Task_SaveChannelName_Ret", [=](CLoginUILogic& s) { s.Task_SaveChannelName_Ret(result); });
}

void CSessionPicture::Task_GetFileConfigPara(int channel)
{
    auto record = MakeRecord<tagNET_VIDEOIN_SWITCH_MODE_INFO>();
    int result =
        NetGetConfigByCommand(m_core.LoginHandle(), CORVA_COMMAND_VIDEOIN_SWITCH_MODE, channel, record.get(), sizeof(*record), 5000, nullptr);
    if (!result)
        NetGetLastError();
    m_core.PostResult("Task_GetFileConfigPara_Ret", [=](CLoginUILogic& s) { s.Task_GetFileConfigPara_Ret(record, result); });
}

void CSessionPicture::Task_SaveFileConfig(tagNET_VIDEOIN_SWITCH_MODE_INFO record, int channel)
{
    int result =
        NetSetConfigByCommand(m_core.LoginHandle(), CORVA_COMMAND_VIDEOIN_SWITCH_MODE, channel, &record, sizeof(record), 5000, nullptr, nullptr);
    if (!result)
        NetGetLastError();
    m_core.PostResult("Task_SaveFileConfig_Ret", [=](CLoginUILogic& s) { s.Task_SaveFileConfig_Ret(result); });
}

void CSessionPicture::Task_SetComboFileConfig(tagNET_VIDEOIN_SWITCH_MODE_INFO record, int channel)
{
    if (!NetSetConfigByCommand(m_core.LoginHandle(), CORVA_COMMAND_VIDEOIN_SWITCH_MODE, channel, &record, sizeof(record), 5000, nullptr, nullptr))
        NetGetLastError();
}

void CSessionPicture::Task_GetWaterMark(int value, int channel)
{
    (void)value;
    auto record = MakeRecord<__NETDEV_WATERMAKE_CFG>();
    int32_t length = 0;
    int result = NetGetDevConfig(m_core.LoginHandle(), CORVA_DEVCONFIG_WATERMARK, channel, record.get(),
                                 sizeof(*record), &length, 5000);
    if (!result)
        NetGetLastError();
    m_core.PostResult("Task_GetWaterMark_Ret", [=](CLoginUILogic& s) { s.Task_GetWaterMark_Ret(record, result); });
}

int CSessionPicture::SetWaterMarkText(long loginHandle, int channel, int enable, const std::u16string& text)
{
    std::string local = SF_SOFT_BASE::CSFStreamConvert::ToMultiByte(text, 936);
    auto record = std::make_shared<__NETDEV_WATERMAKE_CFG>();
    std::memset(record.get(), 0, sizeof(*record));
    int32_t length = 0;
    int result = NetGetDevConfig(static_cast<int32_t>(loginHandle), CORVA_DEVCONFIG_WATERMARK, channel, record.get(),
                                 sizeof(*record), &length, 5000);
    if (result <= 0)
        return result;
    record->nEnable = enable ? 1 : 0;
    if (enable) {
        if (record->nKey == 1) {
            std::memset(record->szLetterData, 0, 127);
            const std::string cut = CutLocal(local, 127);
            std::memcpy(record->szLetterData, cut.data(), cut.size());
        } else {
            std::memset(record->szData, 0, 4095);
            const std::string cut = CutLocal(local, 4095);
            std::memcpy(record->szData, cut.data(), cut.size());
        }
    }
    result = NetSetDevConfig(static_cast<int32_t>(loginHandle), CORVA_DEVCONFIG_WATERMARK, channel, record.get(),
                             sizeof(*record), 5000);
    if (!result)
        NetGetLastError();
    return result;
}
