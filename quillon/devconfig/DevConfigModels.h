#pragma once
// The state of the configuration window's frame and of each of its tabs, as
// the logic keeps it and the widgets draw it.
#include "configsession/DevConfigRecords.h"
#include "devconfig/AndroidConfigLogic.h"
#include "devconfig/EncodeValueTables.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

// A device's text as it sent it and as the tab shows it: a save that did not
// touch the field gives the device its own bytes back, readable or not.
struct SentText
{
    std::string bytes;
    std::u16string shown;
};

struct ListModel {
    std::vector<std::u16string> items;
    std::vector<int> keys;
    int selected = -1;
    bool enabled = false;
    std::u16string SelectedText() const
    {
        return selected >= 0 && selected < static_cast<int>(items.size()) ? items[selected] : std::u16string();
    }
    void Clear()
    {
        items.clear();
        keys.clear();
        selected = -1;
    }
};

struct SliderModel {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    bool enabled = false;
    // A move was refused: the control stays where the user left it
    // (heldPosition) until position changes, while its value label shows position.
    bool held = false;
    int heldPosition = 0;
    // What the control shows, and so what a save writes.
    int Shown() const { return held ? heldPosition : position; }
    void Hold(int at)
    {
        held = true;
        heldPosition = std::max(minimum, std::min(at, maximum));
    }
};

// A stream's bit-rate control as the device numbers it ("emBitRateControl").
enum STREAM_BITRATE_CONTROL : int
{
    BITRATE_CBR = 0,
    BITRATE_VBR = 1
};

struct StreamModel {
    ListModel streamType, compression, resolution, bitRate, audioEncode, samplingRate;
    SliderModel frame, quality;
    BitRateListState bitRateState;
    bool customShown = false;
    std::u16string customBitRate;
    STREAM_BITRATE_CONTROL bitRateControl = BITRATE_CBR;
    bool controlEnabled = false;
    int compressionKey = 0;
    bool videoEnable = false;
    bool audioEnable = false;
    bool audioEnableEnabled = false;
    int selectedFrequency = 0; // named by the audio-encode answer
    // Set while the user's compression is MJPG: the bit-rate type stays CBR.
    bool bitRateLock = false;
};

struct EncodeModel {
    ListModel channel;
    StreamModel main, sub;
    // Rows the tab creates but never shows: the device's watermark (read
    // only) and the main stream's I-frame range text.
    bool watermarkOn = false;
    std::u16string watermarkText;
    std::u16string iFrameRange = u" (1~150)";
    bool received[18] = {};
    bool inputsEnabled = true;
    bool saveRunning = false;
    // The device's sampling frequencies are neither shown nor written.
    bool samplingUnsupported = false;
};

// A picture's day/night mode and colour mode as the device numbers them.
enum IMAGE_DAYNIGHT : int
{
    IMAGE_DAYNIGHT_COLOR = 0,
    IMAGE_DAYNIGHT_AUTO = 1,
    IMAGE_DAYNIGHT_BLACKWHITE = 2
};
enum IMAGE_COLOR_MODE : int
{
    IMAGE_COLOR_SOFT = 1,
    IMAGE_COLOR_STANDARD = 2,
    IMAGE_COLOR_VIVID = 3
};

struct ImageModel {
    ListModel channel;
    ListModel profile;   // "Day", "Night", and "Normal" while the records carry profile 2
    ListModel backlight; // "OFF", "BLC", "WDR", "HLC"
    int brightness = 50, contrast = 50, gamma = 50, saturation = 50;
    int level = 50;
    IMAGE_DAYNIGHT dayNight = IMAGE_DAYNIGHT_AUTO;
    IMAGE_COLOR_MODE colorMode = IMAGE_COLOR_STANDARD;
    bool colorModeSupported = false;
    // Brightness, contrast, gamma, saturation of the "Default" button; also
    // shown after a failed read.
    std::array<int, 4> defaults{{50, 50, 50, 50}};
    std::u16string channelName;
    SentText sentChannelName;
    bool loaded = false;
    // After a failed read the sliders stay where they stood.
    bool slidersHeld = false;
    bool inputsEnabled = true;
    // A channel-name save runs: the name field waits for its end.
    bool nameSaving = false;
    std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> color;
    std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO> backlightRecord;
    std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO> dayNightRecord;
    std::shared_ptr<AV_CFG_ChannelName> title;
};

// What the Android tab's apply does; the session takes the number.
enum ANDROID_APPLY_MODE : int
{
    ANDROID_APPLY_ADDRESS = 0,
    ANDROID_APPLY_DEBUG = 1,
    ANDROID_APPLY_LOG_EXPORT = 2
};
// The debug-bridge switch the user chose.
enum class AdbChoice
{
    None,
    On,
    Off
};

struct AndroidModel {
    ANDROID_APPLY_MODE applyMode = ANDROID_APPLY_ADDRESS;
    std::string appAddress;
    AdbChoice adbChoice = AdbChoice::None;
    ADB_SWITCH_STATE switchState = ADB_SWITCH_UNKNOWN; // as the panel last confirmed
    int timeoutSeconds = 30;
    std::string exportFolder;
    std::u16string status;      // "Packing", "Success", "Fail" or empty
    int percent = 0;
    bool cancelShown = false;
    std::string mac;
    bool busy = false;
};

enum class AcsSubPage
{
    Config,
    Network
}; // "ACS Config", "Network"

struct AcsModel {
    AcsSubPage subPage = AcsSubPage::Config;
    ListModel channel, conversion, port, bitRate;
    bool osdp = false;
    bool osdpSupported = false;
    std::vector<TAG_COM_PARAMS> ports;
    std::u16string tcpPort = u"80";
    int lastTcpPort = 80;
    std::string exportFolder;
    bool busy = false;
    std::u16string hostIP, hostPort, deviceId;
    SentText sentDeviceId;
    bool autoEnable = false;
};

enum class ZalSubPage
{
    DevInfo,
    NetSetting
}; // "DevInfo", "NetSetting"

struct ZalModel {
    ZalSubPage subPage = ZalSubPage::DevInfo;
    std::u16string inputs, outputs, hardware, mcu, web, security;
    ListModel netType, authMode;
    bool enable = false, dial = false;
    std::u16string apn, dialNumber, user, password;
    SentText sentApn, sentDialNumber, sentUser, sentPassword;
    bool applyEnabled = false;
    bool netInfoRequested = false;
    int lastNetType = 0;
};

// The day period of the switch-mode record on a 0..360 axis (4 minutes a step).
struct PeriodModel {
    int lower = 0;
    int upper = 360;
    bool enabled = false;
};

struct FrameModel {
    bool noDeviceHint = true;   // empty-page picture and the selection hint
    bool loading = false;
    bool loginError = false;    // the failure picture and the error text
    std::u16string errorText;
    // The high-security refusal's text reads from the top left, wrapped; the
    // others are centred on their line.
    bool errorTopLeft = false;
    // The account dialog was cancelled: the selection hint in place of the
    // error text, over the failure picture.
    bool doubleClickHint = false;
    bool tabButtons = false;
    bool tabsEnabled = true;
    bool encodePage = false, imagePage = false, periodPage = false;
    bool acsTab = false, zalTab = false, androidTab = false, vdpTab = false;
    bool vdpBusy = false; // a door-phone save runs
    bool vdpApply = false; // the door phone shown offers "Apply to..."
    bool applyTo = false;
    bool androidReady = false;
    std::u16string chosenText;
};
