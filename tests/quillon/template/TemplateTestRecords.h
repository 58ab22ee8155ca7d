#pragma once
// What the template tests share: a device's encode format list as the fleet
// file writes it, a device clock, and a template with every section set.
#include "template/TemplateInfo.h"

#include <algorithm>
#include <cstring>
#include <string>

inline std::string TemplateTestFormats(int n)
{
    std::string s = "[";
    for (int i = 0; i < n; ++i)
        s +=
            std::string(i ? "," : "") +
            R"({"VideoEnable":true,"AudioEnable":false,"Video":{"Compression":"H.265","FPS":25,"BitRate":4096,"Width":1920,"Height":1080},"Audio":{"Compression":"G.711A"}})";
    return s + "]";
}

// Device clock at 20:00:01 (year, month, day, hour, minute, second as words):
// the night profile takes a by-time template's values.
constexpr const char* kTemplateTestClock = "ea070000 0c000000 0e000000 14000000 00000000 01000000";

inline tagTEMPLATEINFO TemplateTestRecord()
{
    tagTEMPLATEINFO t{};
    std::u16string kind = u"IPC";
    std::copy(kind.begin(), kind.end(), t.DeviceType);
    t.VideoColor = {1, TEMPLATE_COLOR_SOFT, 61, 52, 47, 58, 0};
    t.BLCMode = {1, 2, 70, 0, 0};
    t.DayNightMode = {1, 2, 0};
    t.FileManageMode = {1, TEMPLATE_FILEMANAGE_BYTIME, 8, 0, 0, 20, 0, 0};
    t.Encode.MStreamNType = 1;
    t.Encode.MStreamNFrameRate = 12;
    t.Encode.MStreamNBitRate = 2048;
    t.Encode.MStreamNWidth = 1280;
    t.Encode.MStreamNHeight = 720;
    t.Encode.EStreamMEnable = 1;
    t.Encode.EStreamNFrameRate = 10;
    std::strcpy(t.Encode.MStreamNCodeMode, "H.264H");
    std::strcpy(t.Encode.EStreamNCodeMode, "H.264");
    std::strcpy(t.Encode.MAudioEncode, "G.711A");
    return t;
}
