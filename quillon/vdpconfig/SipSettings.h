#pragma once
// The settings of a door station that the door-station tab hands to the
// worker (numbering, calling and SIP), and the keep-alive values shared by the door-station read, the tab
// and the writes.
#include <atomic>
#include <cstdint>
#include <string>

struct VDPSipSettings {
    int32_t registarType = 0; // 0 keeps the device's registrar type
    int32_t initMode = 0;     // non-zero: the door station is its own SIP server
    std::string serverIp;
    int32_t serverPort = -1;
    std::string registerPassword;
    std::string domainName;
    // Numbering of the door station: its SIP number is built from these.
    int32_t issueEnable = 0;
    std::string issueNo;
    int32_t buildingEnable = 0;
    std::string buildingNo;
    int32_t unitEnable = 0;
    std::string unitNo;
    std::string roomNo;
    // Numbering and calling written by the door-station save.
    int32_t devType = 0; // VideoTalkDeviceType
    std::string extNumber;
    std::string centerNumber;
    int32_t groupCall = 0;
};

// Written on loop 1 (tab) and loop 3 (read), read on loop 3: atomics.
struct SipKeepAliveValues {
    std::atomic<int32_t> keepAliveTime{0}; // -1 when the input is empty
    std::atomic<int32_t> failTimes{0};
    std::atomic<bool> serverEnable{false};
};
SipKeepAliveValues& SipKeepAlive();

// Left-pads text with "0" up to width; never shortens it.
std::string PadLeftWithZeros(const std::string& text, size_t width);
// The SIP number of a door station: "building#unit#room" (language 0) or the
// zero-padded parts joined (any other language).
std::string BuildSipNumber(const VDPSipSettings& s, int interfaceLanguage);
