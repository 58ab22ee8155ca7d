#include "template/TemplateInfo.h"

#include <cstring>

namespace {
bool SameWide(const char16_t* a, const char16_t* b, int capacity)
{
    for (int i = 0; i < capacity; ++i) {
        if (a[i] != b[i]) return false;
        if (a[i] == u'\0') return true;
    }
    return true;
}

bool SameText(const char* a, const char* b)
{
    return std::strncmp(a, b, TEMPLATE_CODE_LEN) == 0;
}

int Seconds(int32_t h, int32_t m, int32_t s)
{
    return h * 3600 + m * 60 + s;
}

bool ValidTime(int32_t h, int32_t m, int32_t s)
{
    return h >= 0 && h <= 23 && m >= 0 && m <= 59 && s >= 0 && s <= 59;
}
}  // namespace

bool IsValidTemplateWindow(const TEMPLATE_FILEMANAGE_INFO& f)
{
    if (!ValidTime(f.StartTimeHour, f.StartTimeMinute, f.StartTimeSecond) ||
        !ValidTime(f.EndTimeHour, f.EndTimeMinute, f.EndTimeSecond))
        return false;
    return Seconds(f.EndTimeHour, f.EndTimeMinute, f.EndTimeSecond) >=
           Seconds(f.StartTimeHour, f.StartTimeMinute, f.StartTimeSecond);
}

bool IsSameTemplateInfo(const tagTEMPLATEINFO& a, const tagTEMPLATEINFO& b)
{
    if (!SameWide(a.TemplateName, b.TemplateName, TEMPLATE_NAME_LEN) ||
        !SameWide(a.DeviceType, b.DeviceType, TEMPLATE_KIND_LEN))
        return false;
    const TEMPLATE_VIDEOCOLOR_INFO &va = a.VideoColor, &vb = b.VideoColor;
    if (va.id != vb.id || va.ColorMode != vb.ColorMode || va.Brightness != vb.Brightness ||
        va.Contrast != vb.Contrast || va.Hue != vb.Hue || va.Saturation != vb.Saturation)
        return false;
    const TEMPLATE_BLC_INFO &ba = a.BLCMode, &bb = b.BLCMode;
    if (ba.id != bb.id || ba.Backlight != bb.Backlight || ba.WideDynamicRange != bb.WideDynamicRange ||
        ba.GlareInhibition != bb.GlareInhibition)
        return false;
    if (a.DayNightMode.id != b.DayNightMode.id || a.DayNightMode.DayNight != b.DayNightMode.DayNight) return false;
    const TEMPLATE_FILEMANAGE_INFO &fa = a.FileManageMode, &fb = b.FileManageMode;
    if (fa.id != fb.id || fa.FileManage != fb.FileManage) return false;
    if (fa.FileManage == TEMPLATE_FILEMANAGE_BYTIME &&
        (fa.StartTimeHour != fb.StartTimeHour || fa.StartTimeMinute != fb.StartTimeMinute ||
         fa.StartTimeSecond != fb.StartTimeSecond || fa.EndTimeHour != fb.EndTimeHour ||
         fa.EndTimeMinute != fb.EndTimeMinute || fa.EndTimeSecond != fb.EndTimeSecond))
        return false;
    const TEMPLATE_ENCODE_INFO &ea = a.Encode, &eb = b.Encode;
    using E = TEMPLATE_ENCODE_INFO;
    static constexpr int32_t E::*kNumbers[] = {
        &E::MStreamNType,   &E::MStreamNHeight,        &E::MStreamNWidth,         &E::MStreamNFrameRate,
        &E::MStreamNBitRateControl, &E::MStreamNImageQuality, &E::MStreamNBitRate, &E::MVideoStandard,
        &E::MAudioEnable,   &E::EStreamNType,          &E::EStreamNHeight,        &E::EStreamNWidth,
        &E::EStreamNFrameRate, &E::EStreamNBitRateControl, &E::EStreamNImageQuality, &E::EStreamNBitRate,
        &E::EVideoStandard, &E::EStreamMEnable,        &E::EAudioEnable};
    for (auto field : kNumbers)
        if (ea.*field != eb.*field) return false;
    return SameText(ea.MStreamNCodeMode, eb.MStreamNCodeMode) && SameText(ea.EStreamNCodeMode, eb.EStreamNCodeMode) &&
           SameText(ea.MAudioEncode, eb.MAudioEncode) && SameText(ea.EAudioEncode, eb.EAudioEncode);
}
