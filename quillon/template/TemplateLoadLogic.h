#pragma once
// Turns the current settings of a device's first channel into a template: the
// export's one task runs on loop 3 and reports to its page on loop 1.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "template/ITemplateLoadResultSink.h"
#include "template/TemplateInfo.h"

namespace Json {
class Value;
}

// The colour profiles of a channel and its video-input options, laid out as the
// configuration library fills them.
struct TemplateTimeSection {
    int32_t dwSize;  // 32
    int32_t words[7];
};
struct TemplateVideoColorSection {
    uint32_t dwSize;  // 64
    TemplateTimeSection stuTimeSection;
    int32_t nBrightness, nContrast, nSaturation, nHue, nGamma, nChromaSuppress;
    int32_t emStyle;  // 0 none, 1 "Gentle", 2 "Standard", 3 "Flamboyant"
};
struct AV_CFG_ChannelVideoColor {
    uint32_t dwSize;  // 1544
    int32_t nColorNum;
    TemplateVideoColorSection stuColor[24];
};
static_assert(sizeof(TemplateVideoColorSection) == 64, "colour section layout");
static_assert(sizeof(AV_CFG_ChannelVideoColor) == 1544, "video colour layout");

// Only the four bytes the export reads are named.
struct tagCFG_VIDEO_IN_OPTIONS {
    uint8_t bytes[652];
    uint8_t Backlight() const { return bytes[0]; }
    uint8_t DayNightColor() const { return bytes[1]; }
    uint8_t WideDynamicRange() const { return bytes[31]; }
    uint8_t GlareInhibition() const { return bytes[509]; }
};
static_assert(sizeof(tagCFG_VIDEO_IN_OPTIONS) == 652, "video-in options layout");

// The profile-switching record (CORVA_COMMAND_VIDEOIN_SWITCH_MODE).
struct TemplateSwitchModeRecord {
    int32_t dwSize;  // 32
    int32_t mode;
    int32_t startHour, startMinute, startSecond, endHour, endMinute, endSecond;
};

// The Encode group from a device's "Encode" reply (params.table, element 0 of
// "MainFormat" and "ExtraFormat"); every member's kind is checked, a missing or
// other one reads as 0, false or empty.
void FillTemplateEncode(const Json::Value& reply, int32_t videoStandard, TEMPLATE_ENCODE_INFO& encode);
// Colour profile (0 day, 1 night, 2 normal) of a device by its switching record;
// nowSeconds is the device's time of day.
int TemplateColourProfile(bool switchRead, const TemplateSwitchModeRecord& mode, int nowSeconds);

class CTemplateLoadLogic {
public:
    explicit CTemplateLoadLogic(std::weak_ptr<ITemplateLoadResultSink> page);

    void Task_StartConfig(std::string ip, std::string userName, std::string password, std::string mac, int port,
                          int p2p);
    void SetStop(int flag) { m_stop.store(flag); }

    bool GetEncodeConfig(int32_t handle, int channel, char* reply);
    bool GetVideoColor(int32_t handle, int channel, const std::shared_ptr<AV_CFG_ChannelVideoColor>& record);
    bool GetVideoInOptions(int32_t handle, int channel, const std::shared_ptr<tagCFG_VIDEO_IN_OPTIONS>& record);

private:
    template <class Call>
    void Post(const char* target, Call call);

    std::atomic<int> m_stop{0};
    std::weak_ptr<ITemplateLoadResultSink> m_page;
};
