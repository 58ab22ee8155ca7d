// The IMAGE tab: the picture settings and the live preview beside them.
#include "devconfig/DevConfigImageTab.h"
#include "base/SFStreamConvert.h"
#include "devconfig/DevConfigTabCore.h"
#include "devconfig/DevConfigView.h"
#include "devconfig/DevConfigWindowParts.h"

#include "base/SFFixedText.h"
#include "base/SFJsonText.h"
#include "configsession/LoginUILogic.h"
#include "configsession/SessionTasks.h"

#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace devconfigwindow;

CDevConfigImageTab::CDevConfigImageTab(IDevConfigTabCore& core) : m_core(core)
{
    m_model.profile.items = {Tr(u"Day"), Tr(u"Night")};
    m_model.profile.selected = 0;
    m_model.profile.enabled = true;
    m_model.backlight.items = {Tr(u"OFF"), Tr(u"BLC"), Tr(u"WDR"), Tr(u"HLC")};
    m_model.backlight.selected = 0;
    m_model.backlight.enabled = true;
}

void CDevConfigImageTab::Refresh()
{
    if (auto v = m_core.View())
        v->RefreshTab(DevConfigTab::Image);
}

void CDevConfigImageTab::TakeChannels(int channel, const ListModel& list)
{
    m_channel = channel;
    m_model.channel = list;
    // Usable with the tab's other inputs, whatever the encode tab still waits for.
    m_model.channel.enabled = true;
}

bool CDevConfigImageTab::PrepareRun(CLoginUILogic& session)
{
    if (!m_model.color || !m_model.backlightRecord || !m_model.dayNightRecord || !m_model.title)
        return false;
    // The name the run writes is the field's, in the device's code page.
    const std::u16string name = m_model.channelName.substr(0, 63);
    if (RefuseTypedNonLocalText(m_core, u"Channel Name", m_model.sentChannelName, name))
        return false;
    auto color = std::make_shared<tagNET_VIDEOIN_COLOR_INFO>(*m_model.color);
    auto backlight = std::make_shared<tagNET_VIDEOIN_BACKLIGHT_INFO>(*m_model.backlightRecord);
    auto dayNight = std::make_shared<tagNET_VIDEOIN_DAYNIGHT_INFO>(*m_model.dayNightRecord);
    auto title = std::make_shared<AV_CFG_ChannelName>(*m_model.title);
    FillColor(*color);
    FillBacklight(*backlight);
    FillDayNight(*dayNight);
    PutLocalText(title->szName, m_model.sentChannelName, name, 255);
    session.SetBatchChannel(m_channel);
    session.SetPictureTemplate(color, backlight, dayNight, title);
    return true;
}

int CDevConfigImageTab::GetSelectedChannel() const
{
    const ListModel& l = m_model.channel;
    return l.selected >= 0 && l.selected < static_cast<int>(l.keys.size()) ? l.keys[l.selected] : -1;
}

void CDevConfigImageTab::RequestVideoChannelParams(int channel, int profile)
{
    auto session = m_core.Session();
    if (!session || channel < 0 || channel >= session->GetChannelCount())
        return;
    m_channel = channel;
    session->GetVedioChannelParams(channel, profile);
}

void CDevConfigImageTab::OnVideoChnPar(const std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO>& color,
                                          const std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO>& backlight,
                                          const std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO>& dayNight,
                                          const std::shared_ptr<AV_CFG_ChannelName>& name, int ok)
{
    if (color && backlight && dayNight && name) {
        m_model.color = color;
        m_model.backlightRecord = backlight;
        m_model.dayNightRecord = dayNight;
        m_model.title = name;
        // The list shows the profile the records belong to, so that every
        // save writes that profile. A camera that always uses its normal
        // profile gets an entry for it, and the list stays on it: day and
        // night are not in use there.
        if (color->emCfgType == 0 || color->emCfgType == 1) {
            m_model.profile.items = {Tr(u"Day"), Tr(u"Night")};
            m_model.profile.selected = color->emCfgType;
            m_model.profile.enabled = true;
        } else if (color->emCfgType == 2) {
            m_model.profile.items = {Tr(u"Day"), Tr(u"Night"), Tr(u"Normal")};
            m_model.profile.selected = 2;
            m_model.profile.enabled = false;
        }
        const int dayNightMode = dayNight->emDayNightType;
        if (dayNightMode >= IMAGE_DAYNIGHT_COLOR && dayNightMode <= IMAGE_DAYNIGHT_BLACKWHITE)
            m_model.dayNight = static_cast<IMAGE_DAYNIGHT>(dayNightMode);
        const int mode = backlight->emBlackMode;
        if (mode >= 1 && mode <= 4)
            m_model.backlight.selected = mode - 1;
        // The level shown is the one of the mode the device reports, as it is.
        if (mode == 3)
            m_model.level = backlight->nWideDynamicRange;
        else if (mode == 4)
            m_model.level = backlight->nGlareInhibition;
        m_model.channelName = TakeLocalText(m_model.sentChannelName, name->szName);
        int32_t colorMode = 0;
        std::memcpy(&colorMode, color->reserved, sizeof colorMode); // offset 24
        m_model.colorModeSupported = colorMode != 0;
        m_model.colorMode = colorMode >= IMAGE_COLOR_SOFT && colorMode <= IMAGE_COLOR_VIVID
                                ? static_cast<IMAGE_COLOR_MODE>(colorMode)
                                : IMAGE_COLOR_STANDARD;
    }
    if (!ok || !color || !backlight || !dayNight || !name) {
        m_model.loaded = false;
        m_model.brightness = m_model.defaults[0];
        m_model.contrast = m_model.defaults[1];
        m_model.gamma = m_model.defaults[2];
        m_model.saturation = m_model.defaults[3];
        m_model.slidersHeld = true;
        Refresh();
        m_core.Message(u"Failed to get video effect.", u"Error");
        return;
    }
    m_model.loaded = true;
    m_model.slidersHeld = false;
    m_model.brightness = color->nBrightness;
    m_model.contrast = color->nContrast;
    m_model.gamma = color->nGamma;
    m_model.saturation = color->nSaturation;
    Refresh();
    // The records go straight back with the values shown.
    SaveImageSettings();
}

bool CDevConfigImageTab::BeginImageSave()
{
    if (m_core.WarnIfBusy(m_core.IsSavePending()))
        return false;
    if (!m_core.Session() || !m_model.color)
        return false;
    m_core.SetSavePending(true);
    return true;
}

bool CDevConfigImageTab::BeginImageSave(bool haveRecord)
{
    const bool begun = BeginImageSave();
    if (!haveRecord)
        m_core.SetSavePending(false); // nothing to write: no answer will clear it
    return begun && haveRecord;
}

void CDevConfigImageTab::FillColor(tagNET_VIDEOIN_COLOR_INFO& c) const
{
    c.emCfgType = m_model.profile.selected < 0 ? 0 : m_model.profile.selected;
    c.nBrightness = m_model.brightness;
    c.nContrast = m_model.contrast;
    c.nGamma = m_model.gamma;
    c.nSaturation = m_model.saturation;
    if (m_model.colorModeSupported) {
        const int32_t mode = m_model.colorMode;
        std::memcpy(c.reserved, &mode, sizeof mode);
    }
}

void CDevConfigImageTab::FillBacklight(tagNET_VIDEOIN_BACKLIGHT_INFO& b) const
{
    b.emCfgType = m_model.profile.selected < 0 ? 0 : m_model.profile.selected;
    b.emBlackMode = m_model.backlight.selected + 1;
    b.emBlackLightMode = 1;
    // The level belongs to the mode chosen; the other mode keeps its own.
    if (b.emBlackMode == 3)
        b.nWideDynamicRange = m_model.level & 0xff;
    else if (b.emBlackMode == 4)
        b.nGlareInhibition = m_model.level & 0xff;
}

void CDevConfigImageTab::FillDayNight(tagNET_VIDEOIN_DAYNIGHT_INFO& d) const
{
    d.emCfgType = m_model.profile.selected < 0 ? 0 : m_model.profile.selected;
    d.emDayNightType = m_model.dayNight;
}

// Every save hands the worker copies, so later edits here cannot race the write.
void CDevConfigImageTab::SaveVideoColor()
{
    if (!BeginImageSave())
        return;
    FillColor(*m_model.color);
    m_core.Session()->SaveVideoInColor(m_channel, std::make_shared<tagNET_VIDEOIN_COLOR_INFO>(*m_model.color));
}

void CDevConfigImageTab::SaveBacklight()
{
    if (m_core.IsSavePending() && m_model.backlightRecord) {
        // Refused: the list shows the stored mode again.
        m_core.WarnIfBusy(true);
        const int stored = m_model.backlightRecord->emBlackMode;
        if (stored >= 1 && stored <= 4)
            m_model.backlight.selected = stored - 1;
        Refresh();
        return;
    }
    if (!BeginImageSave(m_model.backlightRecord != nullptr))
        return;
    FillBacklight(*m_model.backlightRecord);
    m_core.Session()->SaveBlackLightInfo(m_channel,
                                  std::make_shared<tagNET_VIDEOIN_BACKLIGHT_INFO>(*m_model.backlightRecord));
}

void CDevConfigImageTab::SaveDayNight()
{
    if (m_core.IsSavePending() && m_model.dayNightRecord) {
        // Refused: the radios show the stored mode again.
        m_core.WarnIfBusy(true);
        const int stored = m_model.dayNightRecord->emDayNightType;
        if (stored >= IMAGE_DAYNIGHT_COLOR && stored <= IMAGE_DAYNIGHT_BLACKWHITE)
            m_model.dayNight = static_cast<IMAGE_DAYNIGHT>(stored);
        Refresh();
        return;
    }
    if (!BeginImageSave(m_model.dayNightRecord != nullptr))
        return;
    FillDayNight(*m_model.dayNightRecord);
    m_core.Session()->SaveDayNightInfo(m_channel,
                                std::make_shared<tagNET_VIDEOIN_DAYNIGHT_INFO>(*m_model.dayNightRecord));
}

void CDevConfigImageTab::SaveImageSettings()
{
    if (!m_model.backlightRecord || !m_model.dayNightRecord || !BeginImageSave())
        return;
    FillColor(*m_model.color);
    FillBacklight(*m_model.backlightRecord);
    FillDayNight(*m_model.dayNightRecord);
    m_core.Session()->SaveVedioEffect(m_channel, std::make_shared<tagNET_VIDEOIN_COLOR_INFO>(*m_model.color),
                               std::make_shared<tagNET_VIDEOIN_BACKLIGHT_INFO>(*m_model.backlightRecord),
                               std::make_shared<tagNET_VIDEOIN_DAYNIGHT_INFO>(*m_model.dayNightRecord));
}

void CDevConfigImageTab::OnBtnDefault()
{
    auto session = m_core.Session();
    if (!session)
        return;
    const int32_t login = session->GetDevLoginHandle();
    const int channel = GetSelectedChannel();
    const int profile = m_model.profile.selected;
    const std::array<int, 4> inForce = m_model.defaults;
    // The tasks hold the window, and so this tab, until they ran.
    auto core = m_core.SharedCore();
    CDevConfigImageTab* self = this;
    // The request waits up to 5 s on the device loop; the values travel back
    // with the task, so nothing is shared between the two loops.
    PostSessionTask<IDevConfigTabCore>(
        TrivaneBase::ML_SDK, core,
        [core, self, login, channel, profile, inForce]() {
            Json::Value request;
            request["method"] = "configManager.getDefault";
            request["params"]["channel"] = channel;
            request["params"]["name"] = "VideoColor";
            const std::string text = Json::StyledWriter().write(request);
            std::vector<char> reply(32768, '\0');
            std::array<int, 4> values = inForce;
            if (NetSendJsonRequest(login, text.c_str(), static_cast<uint32_t>(text.size()), reply.data(),
                                   static_cast<uint32_t>(reply.size()), 0, 5000)) {
                reply.back() = '\0';
                values = ReadDefaultVideoColor(reply.data(), profile, inForce);
            }
            PostSessionTask<IDevConfigTabCore>(
                TrivaneBase::ML_MAIN, core, [core, self, values]() { self->SetVideoDefault(values); }, __FILE__,
                "CCodeVideoCfgEventImp::GetDefaultVideoColor", "&CCodeVideoCfgEventImp::SetVideoDefault");
        },
        __FILE__, "CCodeVideoCfgEventImp::OnBtnDefault", "&CCodeVideoCfgEventImp::GetDefaultVideoColor");
}

std::array<int, 4> CDevConfigImageTab::ReadDefaultVideoColor(const std::string& reply, int profile,
                                                                std::array<int, 4> defaults)
{
    Json::Value root;
    if (SF_SOFT_BASE::ParseJsonText(reply, root) != SF_SOFT_BASE::JsonFault::None || !root.isObject())
        return defaults;
    const Json::Value& params = root["params"];
    if (!params.isObject() || !params.isMember("table"))
        return defaults;
    const Json::Value& table = params["table"];
    const Json::Value* entry = nullptr;
    if (!table.isArray())
        entry = &table;
    else if (profile >= 0 && profile < static_cast<int>(table.size()))
        entry = &table[profile];
    if (!entry || !entry->isObject())
        return defaults;
    static const char* const kNames[4] = {"Brightness", "Contrast", "Gamma", "Saturation"};
    for (int i = 0; i < 4; ++i) {
        const Json::Value& v = (*entry)[kNames[i]];
        if (v.isNumeric()) // a number out of range is held at the range's end
            defaults[i] = static_cast<int>(std::max(-2147483648.0, std::min(2147483647.0, v.asDouble())));
    }
    return defaults;
}

void CDevConfigImageTab::SetVideoDefault(const std::array<int, 4>& defaults)
{
    m_model.defaults = defaults;
    const bool atDefaults = m_model.brightness == defaults[0] && m_model.contrast == defaults[1] &&
                            m_model.gamma == defaults[2] && m_model.saturation == defaults[3];
    if (atDefaults && m_model.backlight.selected == 0 && m_model.colorMode == IMAGE_COLOR_STANDARD &&
        m_model.dayNight == IMAGE_DAYNIGHT_AUTO)
        return;
    m_model.slidersHeld = false;
    m_model.brightness = defaults[0];
    m_model.contrast = defaults[1];
    m_model.gamma = defaults[2];
    m_model.saturation = defaults[3];
    m_model.colorMode = IMAGE_COLOR_STANDARD; // written only where the device has a colour mode
    m_model.dayNight = IMAGE_DAYNIGHT_AUTO;
    m_model.backlight.selected = 0;
    Refresh();
    SaveImageSettings();
}

void CDevConfigImageTab::OnImageSlider(int which, int position)
{
    int* values[] = {&m_model.brightness, &m_model.contrast, &m_model.gamma, &m_model.saturation, &m_model.level};
    if (which < 0 || which > 4)
        return;
    if (m_core.SliderRefused()) {
        Refresh(); // a refused move puts the slider back
        return;
    }
    if (!m_model.loaded) {
        Refresh();
        return;
    }
    position = std::max(which == 4 ? 1 : 0, std::min(position, 100));
    if (*values[which] == position)
        return;
    *values[which] = position;
    if (which == 4)
        SaveBacklight();
    else
        SaveVideoColor();
    Refresh();
}

void CDevConfigImageTab::OnBacklightChanged(int index)
{
    if (index < 0 || index > 3)
        return;
    m_model.backlight.selected = index;
    if ((index == 2 || index == 3) && m_model.backlightRecord) {
        const int stored = index == 2 ? m_model.backlightRecord->nWideDynamicRange
                                      : m_model.backlightRecord->nGlareInhibition;
        m_model.level = stored == 0 ? 50 : stored;
    }
    SaveBacklight();
    Refresh();
}

void CDevConfigImageTab::OnDayNightChanged(int mode)
{
    if (mode < IMAGE_DAYNIGHT_COLOR || mode > IMAGE_DAYNIGHT_BLACKWHITE)
        return;
    m_model.dayNight = static_cast<IMAGE_DAYNIGHT>(mode);
    SaveDayNight();
    Refresh();
}

void CDevConfigImageTab::OnColorModeChanged(int mode)
{
    if (mode < IMAGE_COLOR_SOFT || mode > IMAGE_COLOR_VIVID || !m_model.colorModeSupported)
        return;
    if (m_core.WarnIfBusy(m_core.IsSavePending())) {
        Refresh();
        return;
    }
    m_model.colorMode = static_cast<IMAGE_COLOR_MODE>(mode);
    m_model.slidersHeld = false; // the sliders show the values the save writes
    SaveVideoColor();
    Refresh();
}

void CDevConfigImageTab::OnImageChannelChanged(int index)
{
    if (index < 0 || index >= static_cast<int>(m_model.channel.items.size()))
        return;
    m_core.WarnIfBusy(m_core.IsSavePending());
    m_model.channel.selected = index;
    RequestVideoChannelParams(GetSelectedChannel(), -1);
}

void CDevConfigImageTab::OnChannelNameTyped(const std::u16string& text) { m_model.channelName = text.substr(0, 15); }

void CDevConfigImageTab::OnChannelNameEntered(const std::u16string& text)
{
    if (!m_model.title)
        return;
    if (text.empty()) {
        m_core.Message(u"Channel name can't be empty.", u"Attention");
        m_model.channelName = FixedTextLocal(m_model.title->szName);
        Refresh();
        return;
    }
    if (m_core.WarnIfBusy(m_core.IsSavePending()))
        return;
    auto session = m_core.Session();
    if (!session)
        return;
    // The device keeps the name in the local code page: what it cannot hold
    // is refused here rather than stored as '?'.
    const std::u16string typed = text.substr(0, 63);
    m_model.channelName = typed;
    if (RefuseTypedNonLocalText(m_core, u"Channel Name", m_model.sentChannelName, typed))
        return;
    m_core.SetSavePending(true);
    m_model.nameSaving = true;
    auto title = std::make_shared<AV_CFG_ChannelName>(*m_model.title);
    PutLocalText(title->szName, m_model.sentChannelName, typed, 255);
    *m_model.title = *title;
    m_model.channelName = TakeLocalText(m_model.sentChannelName, title->szName);
    session->SaveChannelName(m_channel, title);
    Refresh();
}

void CDevConfigImageTab::OnSaveVedioEffect(int result)
{
    if (!result)
        m_core.Message(u"Failed to save.", u"Error");
}

void CDevConfigImageTab::OnSaveChannelName(int result)
{
    m_model.nameSaving = false;
    if (!result)
        m_core.Message(u"Failed to save.", u"Error");
    Refresh();
}

// ---------------------------------------------------------------------------
// Live preview

void CDevConfigImageTab::RestartPreview()
{
    auto session = m_core.Session();
    auto view = m_core.View();
    if (!session || !view || !m_core.FrameState().imagePage)
        return;
    StopPreview();
    session->StartRealPlay(m_channel, view->PreviewWindow());
}

void CDevConfigImageTab::StopPreview()
{
    auto session = m_core.Session();
    if (session && m_playHandle > 0)
        session->StopRealPlay(m_playHandle);
    m_playHandle = 0;
}

void CDevConfigImageTab::StartFocusAssist()
{
    if (auto session = m_core.Session())
        session->VideoInFocus();
}

void CDevConfigImageTab::CancelFocusAssist()
{
    if (auto session = m_core.Session())
        session->CancelVideoInFocus();
}

void CDevConfigImageTab::OnVideoInFocus(bool ok)
{
    m_focusOk = ok;
    Refresh();
}

void CDevConfigImageTab::OnFocusAF(int peak)
{
    if (auto view = m_core.View())
        view->OnFocusValue(peak);
}

void CDevConfigImageTab::OnStartPlay(long previewHandle)
{
    if (previewHandle != 0)
        m_playHandle = previewHandle;
    if (auto view = m_core.View())
        view->OnPreviewStarted();
    // A preview that started after the user left the tab is stopped again.
    if (!m_core.FrameState().imagePage)
        StopPreview();
}
