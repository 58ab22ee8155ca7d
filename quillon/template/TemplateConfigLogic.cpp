#include "template/TemplateConfigLogic.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"

#include <cstring>

#include <json/json.h>

#include "corvalink/corvalink.h"
#include "corvalink/CorvaSession.h"
#include "session/DeviceLogin.h"
#include "helper/TaskTrace.h"
#include "session/DeviceText.h"
#include "template/TemplateXmlFile.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {
constexpr int kConnected = 2;

std::string Styled(const Json::Value& v)
{
    Json::StreamWriterBuilder b;
    b["indentation"] = "\t";
    return Json::writeString(b, v);
}

// A reply the library wrote into a buffer of size bytes, read within them.
bool ParseObject(const char* text, size_t size, Json::Value& out)
{
    return SF_SOFT_BASE::ParseJsonObject(text, DeviceTextLength(text, size), out);
}

bool ReplyOk(const Json::Value& reply)
{
    return SF_SOFT_BASE::JsonBool(SF_SOFT_BASE::JsonMember(reply, "result"), false);
}

int Seconds(int h, int m, int s)
{
    return h * 3600 + m * 60 + s;
}
}  // namespace

CTemplateConfigLogic::CTemplateConfigLogic(const std::weak_ptr<ITemplateConfigResultSink>& owner) : m_owner(owner) {}

void CTemplateConfigLogic::Post(const char* origin, const char* target,
                                std::function<void(ITemplateConfigResultSink&)> call)
{
    std::shared_ptr<ITemplateConfigResultSink> owner = m_owner.lock();
    if (!owner) return;
    auto task =
        std::make_shared<CSFConcreteTask<ITemplateConfigResultSink>>([owner, call]() { call(*owner); }, owner);
    SetTaskTraceInfo(task, TrivaneBase::ML_MAIN, "templateconfiglogic", __LINE__, target, origin, 1);
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (loop) loop->PostTask(task);
}

int CTemplateConfigLogic::ProfileIndexFor(const TEMPLATE_FILEMANAGE_INFO& info, int deviceSeconds)
{
    switch (info.FileManage) {
    case TEMPLATE_FILEMANAGE_NIGHT: return 1;
    case TEMPLATE_FILEMANAGE_NORMAL: return 2;
    case TEMPLATE_FILEMANAGE_BYTIME: {
        if (deviceSeconds < 0) return 0;
        const int start = Seconds(info.StartTimeHour, info.StartTimeMinute, info.StartTimeSecond);
        const int end = Seconds(info.EndTimeHour, info.EndTimeMinute, info.EndTimeSecond);
        return start <= deviceSeconds && deviceSeconds <= end ? 0 : 1;
    }
    default: return 0;
    }
}

bool CTemplateConfigLogic::ChannelWanted(int channel) const
{
    if (!m_haveStates) return true;
    return static_cast<size_t>(channel) < m_channelStates.size() && m_channelStates[channel] == kConnected;
}

void CTemplateConfigLogic::Task_Stop()
{
    Post("CTemplateConfigLogic::Task_Stop", "&CTemplateConfigUILogic::Task_Stop_Ret",
         [](ITemplateConfigResultSink& s) { s.Task_Stop_Ret(); });
}

void CTemplateConfigLogic::Task_StartConfig(int device, std::string ip, std::string user, std::string password,
                                            int port, std::string mac, int p2p, TemplateApplyDataPtr data)
{
    int32_t result[3] = {0, 0, 0};
    const int32_t handle = LoginDeviceWithAccount(ip, port, user, password, p2p != 0, result);

    Post("CTemplateConfigLogic::Task_StartConfig", "&CTemplateConfigUILogic::Task_Login_Ret",
         [=](ITemplateConfigResultSink& s) { s.Task_Login_Ret(device, ip, mac, handle, handle > 0 ? 0 : result[0]); });

    if (handle > 0 && data) {
        const Device d {device, ip, mac, handle};
        NETDEV_SYSTEM_ATTR_CFG attr;
        std::memset(&attr, 0, sizeof(attr));
        int32_t length = 0;
        m_channelCount = 1;
        if (NetGetDevConfig(handle, CORVA_COMMAND_SYSTEM_ATTR, 0, &attr, sizeof(attr), &length, kAttrWaitMs) &&
            length == static_cast<int32_t>(sizeof(attr)) && attr.byVideoCaptureNum > 0)
            m_channelCount = attr.byVideoCaptureNum;

        std::vector<tagNET_CAMERA_STATE_INFO> states(static_cast<size_t>(m_channelCount));
        std::memset(states.data(), 0, states.size() * sizeof(tagNET_CAMERA_STATE_INFO));
        tagNET_IN_GET_CAMERA_STATEINFO in;
        std::memset(&in, 0, sizeof(in));
        in.dwSize = sizeof(in);
        in.bGetAllFlag = 1;
        tagNET_OUT_GET_CAMERA_STATEINFO out;
        std::memset(&out, 0, sizeof(out));
        out.dwSize = sizeof(out);
        out.nMaxNum = m_channelCount;
        out.pCameraStateInfo = states.data();
        m_channelStates.clear();
        m_haveStates = NetQueryRecordByType(handle, CORVA_RECORD_CAMERA_STATE, &in, &out, nullptr, kStateWaitMs) != 0;
        if (m_haveStates) {
            for (const auto& s : states) m_channelStates.push_back(s.emConnectionState);
        } else {
            NetGetLastError();
        }

        CTemplateXmlFile file(*data);
        int profile = 0;
        TEMPLATE_FILEMANAGE_INFO fm {};
        if (file.IsSectionEnabled(u"FileManageMode") && file.ReadFileManage(u"FileManageMode", u"Channel", fm)) {
            int deviceSeconds = 0;
            if (fm.FileManage == TEMPLATE_FILEMANAGE_BYTIME) {
                NET_DEVICE_TIME now;
                std::memset(&now, 0, sizeof(now));
                int32_t got = 0;
                const bool read = NetGetDevConfig(handle, CORVA_DEVCONFIG_TIME, -1, &now, sizeof(now), &got,
                                                  kTimeWaitMs) != 0 &&
                                  got == static_cast<int32_t>(sizeof(now));
                // An unread clock takes the day profile and is reported, not taken for midnight.
                deviceSeconds = read ? Seconds(now.hour, now.minute, now.second) : -1;
                if (!read)
                    Post("CTemplateConfigLogic::SetFileManage", "&CTemplateConfigUILogic::Task_SetFileManage_Ret",
                         [=](ITemplateConfigResultSink& s) { s.Task_SetFileManage_Ret(device, ip, mac, -1, 0); });
            }
            profile = ProfileIndexFor(fm, deviceSeconds);
            SetFileManage(d, fm);
        }

        TEMPLATE_VIDEOCOLOR_INFO color {};
        if (file.IsSectionEnabled(u"VideoColor") && file.ReadVideoColor(u"VideoColor", u"Channel", color)) {
            color.ProfileIndex = profile;
            SetVideoColor(d, color);
        }
        TEMPLATE_BLC_INFO blc {};
        if (file.IsSectionEnabled(u"BLCMode") && file.ReadBLCMode(u"BLCMode", u"Channel", blc)) {
            blc.ProfileIndex = profile;
            SetBLCMode(d, blc);
        }
        TEMPLATE_DAYNIGHT_INFO dn {};
        if (file.IsSectionEnabled(u"DayNightMode") && file.ReadDayNightMode(u"DayNightMode", u"Channel", dn)) {
            dn.ProfileIndex = profile;
            SetDayNightMode(d, dn);
        }
        Code_Config(d, file);
        LogoutDevice(handle);
    } else if (handle > 0) {
        LogoutDevice(handle);
    }

    Post("CTemplateConfigLogic::Task_StartConfig", "&CTemplateConfigUILogic::Task_StartConfig_Ret",
         [=](ITemplateConfigResultSink& s) { s.Task_StartConfig_Ret(device, ip, mac); });
}

void CTemplateConfigLogic::SetFileManage(const Device& d, const TEMPLATE_FILEMANAGE_INFO& info)
{
    int32_t words[8] = {};
    words[0] = sizeof(words);
    words[1] = info.FileManage;
    if (info.FileManage == TEMPLATE_FILEMANAGE_BYTIME) {
        words[2] = info.StartTimeHour;
        words[3] = info.StartTimeMinute;
        words[4] = info.StartTimeSecond;
        words[5] = info.EndTimeHour;
        words[6] = info.EndTimeMinute;
        words[7] = info.EndTimeSecond;
    }
    for (int c = 0; c < m_channelCount; ++c) {
        if (!ChannelWanted(c)) continue;
        const int ok = NetSetConfigByCommand(d.handle, CORVA_COMMAND_VIDEOIN_SWITCH_MODE, c, words, sizeof(words),
                                             kCommandWaitMs, nullptr, nullptr) != 0;
        if (!ok) NetGetLastError();
        Post("CTemplateConfigLogic::SetFileManage", "&CTemplateConfigUILogic::Task_SetFileManage_Ret",
             [=](ITemplateConfigResultSink& s) { s.Task_SetFileManage_Ret(d.index, d.ip, d.mac, c, ok); });
    }
}

int CTemplateConfigLogic::ReadChangeWrite(const Device& d, uint32_t command, int channel, std::vector<int32_t>& words,
                                          const std::function<void(std::vector<int32_t>&)>& change)
{
    const int32_t profile = words[1];
    std::fill(words.begin(), words.end(), 0);
    words[0] = static_cast<int32_t>(words.size() * sizeof(int32_t));
    words[1] = profile;
    const uint32_t size = static_cast<uint32_t>(words.size() * sizeof(int32_t));
    if (!NetGetConfigByCommand(d.handle, command, channel, words.data(), size, kCommandWaitMs, nullptr)) {
        NetGetLastError();
        words[1] = profile;
        return 0;
    }
    change(words);
    const int ok = NetSetConfigByCommand(d.handle, command, channel, words.data(), size, kCommandWaitMs, nullptr,
                                         nullptr) != 0;
    if (!ok) NetGetLastError();
    words[1] = profile;
    return ok;
}

void CTemplateConfigLogic::SetVideoColor(const Device& d, const TEMPLATE_VIDEOCOLOR_INFO& info)
{
    std::vector<int32_t> words(16, 0);
    words[1] = info.ProfileIndex;
    for (int c = 0; c < m_channelCount; ++c) {
        if (!ChannelWanted(c)) continue;
        const int ok = ReadChangeWrite(d, CORVA_COMMAND_VIDEOIN_COLOR, c, words, [&](std::vector<int32_t>& w) {
            w[1] = info.ProfileIndex;
            w[2] = info.Brightness;
            w[3] = info.Contrast;
            w[4] = info.Saturation;
            w[5] = info.Hue;
            w[6] = info.ColorMode;
        });
        Post("CTemplateConfigLogic::SetVideoColor", "&CTemplateConfigUILogic::Task_SetVideoColor_Ret",
             [=](ITemplateConfigResultSink& s) { s.Task_SetVideoColor_Ret(d.index, d.ip, d.mac, c, ok); });
    }
}

void CTemplateConfigLogic::SetBLCMode(const Device& d, const TEMPLATE_BLC_INFO& info)
{
    std::vector<int32_t> words(10, 0);
    words[1] = info.ProfileIndex;
    for (int c = 0; c < m_channelCount; ++c) {
        if (!ChannelWanted(c)) continue;
        const int ok = ReadChangeWrite(d, CORVA_COMMAND_VIDEOIN_BACKLIGHT, c, words, [&](std::vector<int32_t>& w) {
            if (info.Backlight == TEMPLATE_BACKLIGHT_WDR) w[8] = info.WideDynamicRange;
            if (info.Backlight == TEMPLATE_BACKLIGHT_HLC) w[9] = info.GlareInhibition;
            w[1] = info.ProfileIndex;
            w[2] = info.Backlight + 1;
        });
        Post("CTemplateConfigLogic::SetBLCMode", "&CTemplateConfigUILogic::Task_SetBLCMode_Ret",
             [=](ITemplateConfigResultSink& s) { s.Task_SetBLCMode_Ret(d.index, d.ip, d.mac, c, ok); });
    }
}

void CTemplateConfigLogic::SetDayNightMode(const Device& d, const TEMPLATE_DAYNIGHT_INFO& info)
{
    std::vector<int32_t> words(5, 0);
    words[1] = info.ProfileIndex;
    for (int c = 0; c < m_channelCount; ++c) {
        if (!ChannelWanted(c)) continue;
        const int ok = ReadChangeWrite(d, CORVA_COMMAND_VIDEOIN_DAYNIGHT, c, words, [&](std::vector<int32_t>& w) {
            w[1] = info.ProfileIndex;
            w[2] = info.DayNight;
        });
        Post("CTemplateConfigLogic::SetDayNightMode", "&CTemplateConfigUILogic::Task_SetDayNightMode_Ret",
             [=](ITemplateConfigResultSink& s) { s.Task_SetDayNightMode_Ret(d.index, d.ip, d.mac, c, ok); });
    }
}

void CTemplateConfigLogic::Code_Config(const Device& d, CTemplateXmlFile& file)
{
    // A section without its settings is skipped like a disabled one: nothing is
    // written back and nothing is reported as applied.
    TEMPLATE_ENCODE_INFO probe {};
    if (!file.IsSectionEnabled(u"Encode") || !file.ReadEncode(u"Encode", u"Channel", probe)) return;
    std::vector<char> buffer(TEMPLATE_ENCODE_JSON_LEN, '\0');
    std::vector<char> reply(TEMPLATE_ENCODE_JSON_LEN, '\0');
    for (int c = 0; c < m_channelCount; ++c) {
        if (!ChannelWanted(c)) continue;
        std::fill(buffer.begin(), buffer.end(), '\0');
        Json::Value read;
        read["method"] = "configManager.getConfig";
        read["params"]["channel"] = c;
        read["params"]["name"] = "Encode";
        read["params"]["onlyLocal"] = true;
        const std::string readText = Styled(read);
        int ok = 0;
        if (!NetSendJsonRequest(d.handle, readText.c_str(), static_cast<uint32_t>(readText.size()), buffer.data(),
                                static_cast<uint32_t>(buffer.size()), 0, kJsonReadWaitMs)) {
            NetGetLastError();
        } else if (file.BuildEncodeConfigJson(u"Encode", u"Channel", buffer.data(), buffer.size(), 1)) {
            // Only a reply that held the device's formats and took the template's values is written.
            Json::Value changed;
            if (ParseObject(buffer.data(), buffer.size(), changed)) {
                Json::Value write;
                write["method"] = "configManager.setConfig";
                write["params"]["channel"] = c;
                write["params"]["name"] = "Encode";
                write["params"]["table"] = changed["params"]["table"];
                const std::string writeText = Styled(write);
                std::fill(reply.begin(), reply.end(), '\0');
                if (NetSendJsonRequest(d.handle, writeText.c_str(), static_cast<uint32_t>(writeText.size()),
                                       reply.data(), static_cast<uint32_t>(reply.size()), 0, kJsonWriteWaitMs)) {
                    // A device that refused the values has not taken the template.
                    Json::Value answer;
                    ok = ParseObject(reply.data(), reply.size(), answer) && ReplyOk(answer) ? 1 : 0;
                } else {
                    NetGetLastError();
                }
            }
        }
        Post("CTemplateConfigLogic::Code_Config", "&CTemplateConfigUILogic::Task_CodeConfig_Ret",
             [=](ITemplateConfigResultSink& s) { s.Task_CodeConfig_Ret(d.index, d.ip, d.mac, c, ok); });
    }
}
