#pragma once
// The IMAGE tab: the picture settings of a channel (colour, backlight,
// day/night, name), the camera's defaults, and the live preview with its
// focus assistance beside them.
#include "devconfig/DevConfigModels.h"

#include <array>
#include <memory>
#include <string>

class IDevConfigTabCore;
class CLoginUILogic;

class CDevConfigImageTab {
public:
    explicit CDevConfigImageTab(IDevConfigTabCore& core);
    ImageModel& Model() { return m_model; }
    const ImageModel& Model() const { return m_model; }
    // The channel the tab works on, and the channel list the encode tab read.
    int Channel() const { return m_channel; }
    void TakeChannels(int channel, const ListModel& list);
    int GetSelectedChannel() const;

    void RequestVideoChannelParams(int channel, int profile);
    void OnImageSlider(int which, int position); // 0 brightness, 1 contrast, 2 gamma, 3 saturation, 4 level
    void OnBacklightChanged(int index);
    void OnDayNightChanged(int mode);
    void OnColorModeChanged(int mode); // 1 soft, 2 standard, 3 vivid; only where the device has one
    void OnImageChannelChanged(int index);
    // The channel-name field as the user types (at most 15 characters), and Enter in it.
    void OnChannelNameTyped(const std::u16string& text);
    void OnChannelNameEntered(const std::u16string& text);
    // "Default": asks the device for its default picture values on loop 3,
    // then applies them on loop 1 and writes the three records.
    void OnBtnDefault();
    void SetVideoDefault(const std::array<int, 4>& defaults);
    // The defaults a "configManager.getDefault" reply gives for the profile;
    // values the reply lacks keep the ones passed in.
    static std::array<int, 4> ReadDefaultVideoColor(const std::string& reply, int profile,
                                                    std::array<int, 4> defaults);
    // Hands the picture records to an apply-to run; false when none was read.
    bool PrepareRun(CLoginUILogic& session);

    // The session's results.
    void OnVideoChnPar(const std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO>& color,
                       const std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO>& backlight,
                       const std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO>& dayNight,
                       const std::shared_ptr<AV_CFG_ChannelName>& name, int ok);
    void OnSaveVedioEffect(int result);
    void OnSaveChannelName(int result);

    // Live preview.
    void RestartPreview();
    void StopPreview();
    void OnStartPlay(long previewHandle);
    long PlayHandle() const { return m_playHandle; }
    // Focus assistance: the camera reports sharpness values with its preview.
    void StartFocusAssist();
    void CancelFocusAssist();
    bool FocusAvailable() const { return m_focusOk; }
    void OnVideoInFocus(bool ok);
    void OnFocusAF(int peak);

    void Refresh();

private:
    bool BeginImageSave();
    // The same for a save of one record the device may not have given.
    bool BeginImageSave(bool haveRecord);
    void FillColor(tagNET_VIDEOIN_COLOR_INFO& c) const;
    void FillBacklight(tagNET_VIDEOIN_BACKLIGHT_INFO& b) const;
    void FillDayNight(tagNET_VIDEOIN_DAYNIGHT_INFO& d) const;
    void SaveVideoColor();
    void SaveBacklight();
    void SaveDayNight();
    void SaveImageSettings();

    IDevConfigTabCore& m_core;
    ImageModel m_model;
    int m_channel = 0;
    long m_playHandle = 0;
    bool m_focusOk = false;
};
