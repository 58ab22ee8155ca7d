// SIP numbering and keep-alive values of door stations.
#include "vdpconfig/SipSettings.h"

SipKeepAliveValues& SipKeepAlive()
{
    static SipKeepAliveValues values;
    return values;
}

std::string PadLeftWithZeros(const std::string& text, size_t width)
{
    if (text.size() >= width)
        return text;
    return std::string(width - text.size(), '0') + text;
}

std::string BuildSipNumber(const VDPSipSettings& s, int interfaceLanguage)
{
    std::string number;
    if (interfaceLanguage == 0) {
        if (s.buildingEnable)
            number += s.buildingNo + "#";
        if (s.unitEnable)
            number += s.unitNo + "#";
        return number + s.roomNo;
    }
    if (s.issueEnable) {
        number += PadLeftWithZeros(s.issueNo, 2);
        if (s.buildingEnable)
            number += PadLeftWithZeros(s.buildingNo, 3);
    } else if (s.buildingEnable) {
        number += PadLeftWithZeros(s.buildingNo, 2);
    }
    if (s.unitEnable)
        number += PadLeftWithZeros(s.unitNo, 2);
    return number + s.roomNo;
}
