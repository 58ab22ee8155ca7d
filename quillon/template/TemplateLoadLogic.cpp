#include "template/TemplateLoadLogic.h"
#include "base/SFFixedText.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"

#include <cstring>
#include <vector>

#include <json/json.h>
#include "tamblix/tamblix.h"

#include "corvalink/corvalink.h"
#include "session/DeviceLogin.h"
#include "helper/TaskTrace.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {
constexpr uint32_t kReplySize = 10240;
constexpr uint32_t kColorTextSize = 32768;

const Json::Value& Member(const Json::Value& v, const char* name) { return SF_SOFT_BASE::JsonMember(v, name); }

const Json::Value& First(const Json::Value& v) { return SF_SOFT_BASE::JsonElement(v, 0); }

int32_t Int(const Json::Value& v) { return SF_SOFT_BASE::JsonInt(v, 0); }

int32_t Bool(const Json::Value& v) { return SF_SOFT_BASE::JsonBool(v, false) ? 1 : 0; }

std::string Text(const Json::Value& v) { return SF_SOFT_BASE::JsonString(v); }

// "H.264" carries its profile as a letter: "H.264H" high, "H.264B" baseline.
std::string CodeMode(const Json::Value& video)
{
    const std::string compression = Text(Member(video, "Compression"));
    if (compression != "H.264") return compression;
    const std::string profile = Text(Member(video, "Profile"));
    if (profile == "High") return compression + "H";
    if (profile == "Baseline") return compression + "B";
    return compression;
}

struct Stream {
    int32_t *bitRate, *control, *fps, *height, *width, *quality;
    char* code;
    char* audioCode;
};

void FillStream(const Json::Value& format, const Stream& s)
{
    const Json::Value& video = Member(format, "Video");
    *s.bitRate = Int(Member(video, "BitRate"));
    *s.control = Text(Member(video, "BitRateControl")) == "CBR" ? 0 : 1;
    *s.fps = Int(Member(video, "FPS"));
    *s.height = Int(Member(video, "Height"));
    *s.width = Int(Member(video, "Width"));
    *s.quality = Int(Member(video, "Quality"));
    CopyBoundedText(s.code, TEMPLATE_CODE_LEN, CodeMode(video).c_str(), FieldCode::Utf8);
    CopyBoundedText(s.audioCode, TEMPLATE_CODE_LEN, Text(Member(Member(format, "Audio"), "Compression")).c_str(),
                    FieldCode::Utf8);
}

int Seconds(int32_t h, int32_t m, int32_t s)
{
    return h * 3600 + m * 60 + s;
}
}  // namespace

void FillTemplateEncode(const Json::Value& reply, int32_t videoStandard, TEMPLATE_ENCODE_INFO& e)
{
    const Json::Value& table = Member(Member(reply, "params"), "table");
    const Json::Value& main = First(Member(table, "MainFormat"));
    const Json::Value& extra = First(Member(table, "ExtraFormat"));
    e.MStreamNType = 0;
    FillStream(main, {&e.MStreamNBitRate, &e.MStreamNBitRateControl, &e.MStreamNFrameRate, &e.MStreamNHeight,
                      &e.MStreamNWidth, &e.MStreamNImageQuality, e.MStreamNCodeMode, e.MAudioEncode});
    e.MAudioEnable = Bool(Member(main, "AudioEnable"));
    e.MVideoStandard = videoStandard;
    e.EStreamNType = 0;
    FillStream(extra, {&e.EStreamNBitRate, &e.EStreamNBitRateControl, &e.EStreamNFrameRate, &e.EStreamNHeight,
                       &e.EStreamNWidth, &e.EStreamNImageQuality, e.EStreamNCodeMode, e.EAudioEncode});
    e.EAudioEnable = Bool(Member(extra, "AudioEnable"));
    e.EStreamMEnable = Bool(Member(extra, "VideoEnable"));
    e.EVideoStandard = videoStandard;
}

int TemplateColourProfile(bool switchRead, const TemplateSwitchModeRecord& r, int nowSeconds)
{
    if (!switchRead) return 0;
    switch (r.mode) {
    case TEMPLATE_FILEMANAGE_NIGHT: return 1;
    case TEMPLATE_FILEMANAGE_NORMAL: return 2;
    case TEMPLATE_FILEMANAGE_BYTIME: {
        const int start = Seconds(r.startHour, r.startMinute, r.startSecond);
        const int end = Seconds(r.endHour, r.endMinute, r.endSecond);
        return start <= nowSeconds && nowSeconds <= end ? 0 : 1;
    }
    default: return 0;
    }
}

CTemplateLoadLogic::CTemplateLoadLogic(std::weak_ptr<ITemplateLoadResultSink> page) : m_page(std::move(page)) {}

template <class Call>
void CTemplateLoadLogic::Post(const char* target, Call call)
{
    // Nothing reaches a page that is gone.
    std::shared_ptr<ITemplateLoadResultSink> page = m_page.lock();
    if (!page) return;
    auto task = std::make_shared<CSFConcreteTask<ITemplateLoadResultSink>>([page, call]() { call(*page); }, page);
    SetTaskTraceInfo(task, TrivaneBase::ML_MAIN, "templateloadlogic", __LINE__, target,
                     "CTemplateLoadLogic::Task_StartConfig", 1);
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (loop) loop->PostTask(task);
}

bool CTemplateLoadLogic::GetEncodeConfig(int32_t handle, int channel, char* reply)
{
    if (!reply) return false;
    std::memset(reply, 0, kReplySize);
    Json::Value request;
    request["method"] = "configManager.getConfig";
    request["params"]["channel"] = channel;
    request["params"]["name"] = "Encode";
    request["params"]["onlyLocal"] = true;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "\t";
    const std::string text = Json::writeString(builder, request);
    // One byte stays free so that the reply is always terminated.
    return NetSendJsonRequest(handle, text.c_str(), static_cast<uint32_t>(text.size()), reply, kReplySize - 1, 0,
                              3000) != 0;
}

namespace {
// A named configuration of the channel converted into the caller's record.
bool ReadNamedRecord(int32_t handle, const char* name, int channel, int32_t waitMs, void* record, uint32_t size,
                     void (*presetSizes)(void*))
{
    std::vector<char> text(kColorTextSize, '\0');
    std::memset(record, 0, size);
    int32_t error = 0;
    if (!NetGetNamedConfig(handle, name, channel, text.data(), kColorTextSize - 1, &error, waitMs)) {
        NetGetLastError();
        return false;
    }
    if (presetSizes) presetSizes(record);
    int length = 0;
    return CORVA_ParseData(name, text.data(), record, size, &length) != 0;
}

// The converter copies only as far as the caller's size words reach.
void PresetVideoColorSizes(void* record)
{
    auto* r = static_cast<AV_CFG_ChannelVideoColor*>(record);
    r->dwSize = sizeof(AV_CFG_ChannelVideoColor);
    for (TemplateVideoColorSection& s : r->stuColor) {
        s.dwSize = sizeof(TemplateVideoColorSection);
        s.stuTimeSection.dwSize = sizeof(TemplateTimeSection);
    }
}
}  // namespace

bool CTemplateLoadLogic::GetVideoColor(int32_t handle, int channel,
                                       const std::shared_ptr<AV_CFG_ChannelVideoColor>& record)
{
    return record && ReadNamedRecord(handle, "VideoColor", channel, 6000, record.get(),
                                     sizeof(AV_CFG_ChannelVideoColor), PresetVideoColorSizes);
}

bool CTemplateLoadLogic::GetVideoInOptions(int32_t handle, int channel,
                                           const std::shared_ptr<tagCFG_VIDEO_IN_OPTIONS>& record)
{
    return record && ReadNamedRecord(handle, "VideoInOptions", channel, 3000, record.get(),
                                     sizeof(tagCFG_VIDEO_IN_OPTIONS), nullptr);
}

void CTemplateLoadLogic::Task_StartConfig(std::string ip, std::string userName, std::string password,
                                          std::string mac, int port, int p2p)
{
    int32_t loginResult[3] = {0, 0, 0};
    const int32_t handle = LoginDeviceWithAccount(ip, port, userName, password, p2p != 0, loginResult);
    if (handle == 0) {
        const int error = loginResult[0];
        Post("&CTemplateLoadEventImp::Task_Login_Ret",
             [=](ITemplateLoadResultSink& p) { p.Task_Login_Ret(ip, mac, 0, error); });
        Post("&CTemplateLoadEventImp::Task_StartConfig_Ret",
             [=](ITemplateLoadResultSink& p) { p.Task_StartConfig_Ret(ip, mac, 0); });
        return;
    }
    Post("&CTemplateLoadEventImp::Task_Login_Ret",
         [=](ITemplateLoadResultSink& p) { p.Task_Login_Ret(ip, mac, handle, 0); });
    auto progress = [this](int step) {
        Post("&CTemplateLoadEventImp::UpgradeProgress", [=](ITemplateLoadResultSink& p) { p.UpgradeProgress(step); });
    };
    int r = 0;
    auto finish = [&]() {
        LogoutDevice(handle);
        Post("&CTemplateLoadEventImp::Task_StartConfig_Ret",
             [=](ITemplateLoadResultSink& p) { p.Task_StartConfig_Ret(ip, mac, r); });
    };

    NETDEV_SYSTEM_ATTR_CFG attr;
    std::memset(&attr, 0, sizeof(attr));
    int32_t length = 0;
    r = NetGetDevConfig(handle, CORVA_COMMAND_SYSTEM_ATTR, 0, &attr, sizeof(attr), &length, 15000) ? 1 : 0;
    std::vector<char> reply(kReplySize, '\0');
    auto colour = std::make_shared<AV_CFG_ChannelVideoColor>();
    auto options = std::make_shared<tagCFG_VIDEO_IN_OPTIONS>();
    std::memset(colour.get(), 0, sizeof(*colour));
    std::memset(options.get(), 0, sizeof(*options));

    if (r > 0) r = GetVideoColor(handle, 0, colour) ? 1 : 0;
    if (m_stop.load()) return finish();
    progress(1);
    if (r > 0) r = GetEncodeConfig(handle, 0, reply.data()) ? 1 : 0;
    if (m_stop.load()) return finish();
    if (r <= 0) {
        progress(2);
        return finish();
    }

    Json::Value parsed;
    {
        // A refusal ({"result":false}) is no reading of the device's settings.
        r = SF_SOFT_BASE::ParseJsonReply(reply.data(), reply.size(), parsed) == SF_SOFT_BASE::JsonFault::None &&
                    Bool(Member(parsed, "result"))
                ? 1
                : 0;
    }
    auto info = std::make_shared<tagTEMPLATEINFO>();
    std::memset(info.get(), 0, sizeof(*info));
    FillTemplateEncode(parsed, attr.byVideoStandard, info->Encode);
    if (r != 0) r = GetVideoInOptions(handle, 0, options) ? 1 : 0;
    if (m_stop.load()) return finish();
    progress(2);

    TemplateSwitchModeRecord mode;
    std::memset(&mode, 0, sizeof(mode));
    mode.dwSize = sizeof(mode);
    const bool modeRead =
        NetGetConfigByCommand(handle, CORVA_COMMAND_VIDEOIN_SWITCH_MODE, 0, &mode, sizeof(mode), 5000, nullptr) != 0;
    int now = 0;
    if (modeRead && mode.mode == TEMPLATE_FILEMANAGE_BYTIME) {
        int32_t clock[6] = {0, 0, 0, 0, 0, 0};
        int32_t clockLength = 0;
        NetGetDevConfig(handle, CORVA_DEVCONFIG_TIME, -1, clock, sizeof(clock), &clockLength, 5000);
        now = Seconds(clock[3], clock[4], clock[5]);
    }
    const int profile = TemplateColourProfile(modeRead, mode, now);

    TEMPLATE_VIDEOCOLOR_INFO& vc = info->VideoColor;
    vc.id = 1;
    if (profile < colour->nColorNum) {
        const TemplateVideoColorSection& s = colour->stuColor[profile];
        vc.ColorMode = s.emStyle;
        vc.Brightness = s.nBrightness;
        vc.Contrast = s.nContrast;
        // The template's "Hue" is the device's hue word, so a device's own template applied back changes nothing.
        vc.Hue = s.nHue;
        vc.Saturation = s.nSaturation;
    }
    info->BLCMode.id = 1;
    info->BLCMode.Backlight = options->Backlight();
    info->BLCMode.WideDynamicRange = options->WideDynamicRange();
    info->BLCMode.GlareInhibition = options->GlareInhibition();
    info->DayNightMode.id = 1;
    info->DayNightMode.DayNight = options->DayNightColor();
    TEMPLATE_FILEMANAGE_INFO& fm = info->FileManageMode;
    fm.FileManage = mode.mode;
    if (mode.mode == TEMPLATE_FILEMANAGE_BYTIME) {
        // The device's own window, so that saving and applying keep it.
        fm.StartTimeHour = mode.startHour;
        fm.StartTimeMinute = mode.startMinute;
        fm.StartTimeSecond = mode.startSecond;
        fm.EndTimeHour = mode.endHour;
        fm.EndTimeMinute = mode.endMinute;
        fm.EndTimeSecond = mode.endSecond;
    }
    if (auto page = m_page.lock()) page->SetTemplateInfo(info);
    progress(3);
    finish();
}
