#pragma once
// The state of the configuration window's frame and of each of its tabs, as
// the logic keeps it and the widgets draw it.
#include "devconfig/EncodeValueTables.h"
#include "configsession/DevConfigRecords.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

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
    // A move was refused: the control stays where the user left it until
    // position changes, while its value label shows position.
    bool held = false;
};

struct StreamModel {
    ListModel streamType, compression, resolution, bitRate, audioEncode, samplingRate;
    SliderModel frame, quality;
    BitRateListState bitRateState;
    bool customShown = false;
    std::u16string customBitRate;
    int bitRateControl = 0; // 0 CBR, else VBR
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

struct ImageModel {
    ListModel channel;
    ListModel profile;   // "Day", "Night", and "Normal" while the records carry profile 2
    ListModel backlight; // "OFF", "BLC", "WDR", "HLC"
    int brightness = 50, contrast = 50, gamma = 50, saturation = 50;
    int level = 50;
    int dayNight = 1;  // 0 colour, 1 auto, 2 black and white
    int colorMode = 2; // 1 soft, 2 standard, 3 vivid
    bool colorModeSupported = false;
    // Brightness, contrast, gamma, saturation of the "Default" button; also
    // shown after a failed read.
    std::array<int, 4> defaults{{50, 50, 50, 50}};
    std::u16string channelName;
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

struct AndroidModel {
    int applyMode = 0;          // 0 app address, 1 debug switch, 2 log export
    std::string appAddress;
    int adbChoice = 0;          // 0 none, 1 "On", 2 "Off"
    int switchState = 0;        // as the panel last confirmed: 0 unknown, 1 off, 2 on
    int timeoutSeconds = 30;
    std::string exportFolder;
    std::u16string status;      // "Packing", "Success", "Fail" or empty
    int percent = 0;
    bool cancelShown = false;
    std::string mac;
    bool busy = false;
};

struct AcsModel {
    int subPage = 0; // 0 "ACS Config", 1 "Network"
    ListModel channel, conversion, port, bitRate;
    bool osdp = false;
    bool osdpSupported = false;
    std::vector<TAG_COM_PARAMS> ports;
    std::u16string tcpPort = u"80";
    int lastTcpPort = 80;
    std::string exportFolder;
    bool busy = false;
    std::u16string hostIP, hostPort, deviceId;
    bool autoEnable = false;
};

struct ZalModel {
    int subPage = 0; // 0 "DevInfo", 1 "NetSetting"
    std::u16string inputs, outputs, hardware, mcu, web, security;
    ListModel netType, authMode;
    bool enable = false, dial = false;
    std::u16string apn, dialNumber, user, password;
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
