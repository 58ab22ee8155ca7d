// The content of one configuration template: its name, device kind and the five
// groups of settings a template file stores. Plain records, created zero-filled;
// a plain copy is complete.
#pragma once

#include <cstdint>

// Picture style as the device numbers it (the pages show 1 "Soft", 2 "Standard", 3 "Bright").
enum TemplateColorMode : int32_t { TEMPLATE_COLOR_NONE = 0, TEMPLATE_COLOR_SOFT = 1, TEMPLATE_COLOR_STANDARD = 2,
                                   TEMPLATE_COLOR_BRIGHT = 3 };

// How a device switches between its day, night and normal setting profiles.
enum TemplateFileManage : int32_t { TEMPLATE_FILEMANAGE_DAY = 0, TEMPLATE_FILEMANAGE_BYTIME = 2,
                                    TEMPLATE_FILEMANAGE_NIGHT = 3, TEMPLATE_FILEMANAGE_NORMAL = 4 };

// Backlight and day/night modes as a template file stores them (the pages list
// them in this order).
enum TemplateBacklight : uint8_t { TEMPLATE_BACKLIGHT_OFF = 0, TEMPLATE_BACKLIGHT_BLC = 1, TEMPLATE_BACKLIGHT_WDR = 2,
                                   TEMPLATE_BACKLIGHT_HLC = 3 };
enum TemplateDayNight : uint8_t { TEMPLATE_DAYNIGHT_COLOR = 0, TEMPLATE_DAYNIGHT_AUTO = 1,
                                  TEMPLATE_DAYNIGHT_BLACKWHITE = 2 };

constexpr int TEMPLATE_NAME_LEN = 129;
constexpr int TEMPLATE_KIND_LEN = 129;
constexpr int TEMPLATE_CODE_LEN = 50;

struct TEMPLATE_VIDEOCOLOR_INFO {
    int32_t id;
    int32_t ColorMode;
    int32_t Brightness;
    int32_t Contrast;
    int32_t Hue;  // shown as "Gamma"
    int32_t Saturation;
    int32_t ProfileIndex;  // set by the apply step, never stored
};

struct TEMPLATE_BLC_INFO {
    int32_t id;
    uint8_t Backlight;  // TemplateBacklight
    uint8_t WideDynamicRange;
    uint8_t GlareInhibition;
    int32_t ProfileIndex;
};

struct TEMPLATE_DAYNIGHT_INFO {
    int32_t id;
    uint8_t DayNight;  // TemplateDayNight
    int32_t ProfileIndex;
};

struct TEMPLATE_ENCODE_INFO {
    int32_t MStreamNType;
    int32_t MStreamNHeight;
    int32_t MStreamNWidth;
    int32_t MStreamNFrameRate;
    int32_t MStreamNBitRateControl;
    int32_t MStreamNImageQuality;
    int32_t MStreamNBitRate;
    int32_t MVideoStandard;
    int32_t MAudioEnable;
    int32_t EStreamNType;
    int32_t EStreamNHeight;
    int32_t EStreamNWidth;
    int32_t EStreamNFrameRate;
    int32_t EStreamNBitRateControl;
    int32_t EStreamNImageQuality;
    int32_t EStreamNBitRate;
    int32_t EVideoStandard;
    int32_t EStreamMEnable;
    int32_t EAudioEnable;
    char MStreamNCodeMode[TEMPLATE_CODE_LEN];
    char EStreamNCodeMode[TEMPLATE_CODE_LEN];
    char MAudioEncode[TEMPLATE_CODE_LEN];
    char EAudioEncode[TEMPLATE_CODE_LEN];
};

struct TEMPLATE_FILEMANAGE_INFO {
    int32_t id;
    int32_t FileManage;
    int32_t StartTimeHour;
    int32_t StartTimeMinute;
    int32_t StartTimeSecond;
    int32_t EndTimeHour;
    int32_t EndTimeMinute;
    int32_t EndTimeSecond;
};

struct tagTEMPLATEINFO {
    char16_t TemplateName[TEMPLATE_NAME_LEN];
    char16_t DeviceType[TEMPLATE_KIND_LEN];
    TEMPLATE_VIDEOCOLOR_INFO VideoColor;
    TEMPLATE_BLC_INFO BLCMode;
    TEMPLATE_DAYNIGHT_INFO DayNightMode;
    TEMPLATE_ENCODE_INFO Encode;
    TEMPLATE_FILEMANAGE_INFO FileManageMode;
};

// True when the two records agree in every field a template stores; the by-time
// window counts when both records switch profiles by time (the profile indexes
// are never stored and do not count).
bool IsSameTemplateInfo(const tagTEMPLATEINFO& a, const tagTEMPLATEINFO& b);

// True when the by-time window holds valid times and does not end before it starts.
bool IsValidTemplateWindow(const TEMPLATE_FILEMANAGE_INFO& info);
