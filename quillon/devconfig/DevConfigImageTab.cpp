// The IMAGE tab: the picture settings and the live preview beside them.
#include "devconfig/DevConfigWindowParts.h"

#include "base/SFJsonText.h"

#include "configsession/LoginUILogic.h"
#include "configsession/SessionTasks.h"
#include "base/SFStreamConvert.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <vector>

using namespace devconfigwindow;

// IMAGE tab

int CDevConfigWindowLogic::GetSelectedChannel() const
{
    const ListModel& l = m_image.channel;
    return l.selected >= 0 && l.selected < static_cast<int>(l.keys.size()) ? l.keys[l.selected] : 0;
}

void CDevConfigWindowLogic::RequestVideoChannelParams(int channel, int profile)
{
    auto session = Session();
    if (!session || channel < 0 || channel >= session->GetChannelCount())
        return;
    m_imageChannel = channel;
    session->GetVedioChannelParams(channel, profile);
}

void CDevConfigWindowLogic::OnVideoChnPar(const std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO>& color,
                                          const std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO>& backlight,
                                          const std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO>& dayNight,
                                          const std::shared_ptr<AV_CFG_ChannelName>& name, int ok)
{
    if (!ok || !color || !backlight || !dayNight || !name) {
        m_image.loaded = false;
        m_image.brightness = m_image.defaults[0];
        m_image.contrast = m_image.defaults[1];
        m_image.gamma = m_image.defaults[2];
        m_image.saturation = m_image.defaults[3];
        RefreshImage();
        Message(u"Failed to get video effect.", u"Error");
        return;
    }
    m_image.color = color;
    m_image.backlightRecord = backlight;
    m_image.dayNightRecord = dayNight;
    m_image.title = name;
    m_image.loaded = true;
    m_image.channel.enabled = true;
    m_image.brightness = color->nBrightness;
    m_image.contrast = color->nContrast;
    m_image.gamma = color->nGamma;
    m_image.saturation = color->nSaturation;
    int32_t colorMode = 0;
    std::memcpy(&colorMode, color->reserved, sizeof colorMode); // offset 24
    m_image.colorModeSupported = colorMode != 0;
    m_image.colorMode = colorMode >= 1 && colorMode <= 3 ? colorMode : 2;
    const int mode = backlight->emBlackMode;
    if (mode >= 1 && mode <= 4)
        m_image.backlight.selected = mode - 1;
    // The level shown is the one of the mode the device reports, as it is.
    if (mode == 3)
        m_image.level = backlight->nWideDynamicRange;
    else if (mode == 4)
        m_image.level = backlight->nGlareInhibition;
    m_image.dayNight = dayNight->emDayNightType >= 0 && dayNight->emDayNightType <= 2 ? dayNight->emDayNightType : 1;
    m_image.channelName = U16(BoundedText(name->szName, sizeof(name->szName)));
    RefreshImage();
    // The records go straight back with the values shown.
    SaveImageSettings();
}

bool CDevConfigWindowLogic::BeginImageSave()
{
    if (WarnIfBusy(m_savePending != 0))
        return false;
    if (!Session() || !m_image.color)
        return false;
    m_savePending = 1;
    return true;
}

bool CDevConfigWindowLogic::BeginImageSave(bool haveRecord)
{
    const bool begun = BeginImageSave();
    if (!haveRecord)
        m_savePending = 0; // nothing to write: no answer will clear it
    return begun && haveRecord;
}

void CDevConfigWindowLogic::FillColor(tagNET_VIDEOIN_COLOR_INFO& c) const
{
    c.emCfgType = m_image.profile.selected < 0 ? 0 : m_image.profile.selected;
    c.nBrightness = m_image.brightness;
    c.nContrast = m_image.contrast;
    c.nGamma = m_image.gamma;
    c.nSaturation = m_image.saturation;
    if (m_image.colorModeSupported) {
        const int32_t mode = m_image.colorMode;
        std::memcpy(c.reserved, &mode, sizeof mode);
    }
}

void CDevConfigWindowLogic::FillBacklight(tagNET_VIDEOIN_BACKLIGHT_INFO& b) const
{
    b.emCfgType = m_image.profile.selected < 0 ? 0 : m_image.profile.selected;
    b.emBlackMode = m_image.backlight.selected + 1;
    b.emBlackLightMode = 1;
    // The level belongs to the mode chosen; the other mode keeps its own.
    if (b.emBlackMode == 3)
        b.nWideDynamicRange = m_image.level & 0xff;
    else if (b.emBlackMode == 4)
        b.nGlareInhibition = m_image.level & 0xff;
}

void CDevConfigWindowLogic::FillDayNight(tagNET_VIDEOIN_DAYNIGHT_INFO& d) const
{
    d.emCfgType = m_image.profile.selected < 0 ? 0 : m_image.profile.selected;
    d.emDayNightType = m_image.dayNight;
}

// Every save hands the worker copies, so later edits here cannot race the write.
void CDevConfigWindowLogic::SaveVideoColor()
{
    if (!BeginImageSave())
        return;
    FillColor(*m_image.color);
    Session()->SaveVideoInColor(m_imageChannel, std::make_shared<tagNET_VIDEOIN_COLOR_INFO>(*m_image.color));
}

void CDevConfigWindowLogic::SaveBacklight()
{
    if (m_savePending != 0 && m_image.backlightRecord) {
        // Refused: the list shows the stored mode again.
        WarnIfBusy(true);
        const int stored = m_image.backlightRecord->emBlackMode;
        if (stored >= 1 && stored <= 4)
            m_image.backlight.selected = stored - 1;
        RefreshImage();
        return;
    }
    if (!BeginImageSave(m_image.backlightRecord != nullptr))
        return;
    FillBacklight(*m_image.backlightRecord);
    Session()->SaveBlackLightInfo(m_imageChannel,
                                  std::make_shared<tagNET_VIDEOIN_BACKLIGHT_INFO>(*m_image.backlightRecord));
}

void CDevConfigWindowLogic::SaveDayNight()
{
    if (m_savePending != 0 && m_image.dayNightRecord) {
        // Refused: the radios show the stored mode again.
        WarnIfBusy(true);
        const int stored = m_image.dayNightRecord->emDayNightType;
        if (stored >= 0 && stored <= 2)
            m_image.dayNight = stored;
        RefreshImage();
        return;
    }
    if (!BeginImageSave(m_image.dayNightRecord != nullptr))
        return;
    FillDayNight(*m_image.dayNightRecord);
    Session()->SaveDayNightInfo(m_imageChannel,
                                std::make_shared<tagNET_VIDEOIN_DAYNIGHT_INFO>(*m_image.dayNightRecord));
}

void CDevConfigWindowLogic::SaveImageSettings()
{
    if (!m_image.backlightRecord || !m_image.dayNightRecord || !BeginImageSave())
        return;
    FillColor(*m_image.color);
    FillBacklight(*m_image.backlightRecord);
    FillDayNight(*m_image.dayNightRecord);
    Session()->SaveVedioEffect(m_imageChannel, std::make_shared<tagNET_VIDEOIN_COLOR_INFO>(*m_image.color),
                               std::make_shared<tagNET_VIDEOIN_BACKLIGHT_INFO>(*m_image.backlightRecord),
                               std::make_shared<tagNET_VIDEOIN_DAYNIGHT_INFO>(*m_image.dayNightRecord));
}

void CDevConfigWindowLogic::OnBtnDefault()
{
    auto session = Session();
    if (!session)
        return;
    const int32_t login = session->GetDevLoginHandle();
    const int channel = GetSelectedChannel();
    const int profile = m_image.profile.selected;
    const std::array<int, 4> inForce = m_image.defaults;
    auto self = shared_from_this();
    // The request waits up to 5 s on the device loop; the values travel back
    // with the task, so nothing is shared between the two loops.
    PostSessionTask<CDevConfigWindowLogic>(
        TrivaneBase::ML_SDK, self,
        [self, login, channel, profile, inForce]() {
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
            PostSessionTask<CDevConfigWindowLogic>(
                TrivaneBase::ML_MAIN, self, [self, values]() { self->SetVideoDefault(values); }, __FILE__,
                "CCodeVideoCfgEventImp::GetDefaultVideoColor", "&CCodeVideoCfgEventImp::SetVideoDefault");
        },
        __FILE__, "CCodeVideoCfgEventImp::OnBtnDefault", "&CCodeVideoCfgEventImp::GetDefaultVideoColor");
}

std::array<int, 4> CDevConfigWindowLogic::ReadDefaultVideoColor(const std::string& reply, int profile,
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

void CDevConfigWindowLogic::SetVideoDefault(const std::array<int, 4>& defaults)
{
    m_image.defaults = defaults;
    const bool atDefaults = m_image.brightness == defaults[0] && m_image.contrast == defaults[1] &&
                            m_image.gamma == defaults[2] && m_image.saturation == defaults[3];
    if (atDefaults && m_image.backlight.selected == 0 && m_image.colorMode == 2 && m_image.dayNight == 1)
        return;
    m_image.brightness = defaults[0];
    m_image.contrast = defaults[1];
    m_image.gamma = defaults[2];
    m_image.saturation = defaults[3];
    m_image.colorMode = 2; // written only where the device has a colour mode
    m_image.dayNight = 1;
    m_image.backlight.selected = 0;
    RefreshImage();
    SaveImageSettings();
}

bool CDevConfigWindowLogic::SliderRefused()
{
    if (m_pageCode == 1 && !m_image.loaded) {
        Message(u"Video effect setting is not supported.", u"Attention");
        return true;
    }
    return WarnIfBusy(m_savePending != 0);
}

void CDevConfigWindowLogic::OnImageSlider(int which, int position)
{
    int* values[] = {&m_image.brightness, &m_image.contrast, &m_image.gamma, &m_image.saturation, &m_image.level};
    if (which < 0 || which > 4)
        return;
    if (SliderRefused()) {
        RefreshImage(); // a refused move puts the slider back
        return;
    }
    if (!m_image.loaded) {
        RefreshImage();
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
    RefreshImage();
}

void CDevConfigWindowLogic::OnBacklightChanged(int index)
{
    if (index < 0 || index > 3)
        return;
    m_image.backlight.selected = index;
    if ((index == 2 || index == 3) && m_image.backlightRecord) {
        const int stored = index == 2 ? m_image.backlightRecord->nWideDynamicRange
                                      : m_image.backlightRecord->nGlareInhibition;
        m_image.level = stored == 0 ? 50 : stored;
    }
    SaveBacklight();
    RefreshImage();
}

void CDevConfigWindowLogic::OnDayNightChanged(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    m_image.dayNight = mode;
    SaveDayNight();
    RefreshImage();
}

void CDevConfigWindowLogic::OnColorModeChanged(int mode)
{
    if (mode < 1 || mode > 3 || !m_image.colorModeSupported || !m_image.loaded)
        return;
    if (WarnIfBusy(m_savePending != 0)) {
        RefreshImage();
        return;
    }
    m_image.colorMode = mode;
    SaveVideoColor();
    RefreshImage();
}

void CDevConfigWindowLogic::OnImageChannelChanged(int index)
{
    if (index < 0 || index >= static_cast<int>(m_image.channel.items.size()))
        return;
    WarnIfBusy(m_savePending != 0);
    m_image.channel.selected = index;
    RequestVideoChannelParams(GetSelectedChannel(), -1);
}

void CDevConfigWindowLogic::OnChannelNameEntered(const std::u16string& text)
{
    if (!m_image.title)
        return;
    if (text.empty()) {
        Message(u"Channel name can't be empty.", u"Attention");
        m_image.channelName = FieldU16(m_image.title->szName);
        RefreshImage();
        return;
    }
    if (WarnIfBusy(m_savePending != 0))
        return;
    auto session = Session();
    if (!session)
        return;
    m_savePending = 1;
    auto title = std::make_shared<AV_CFG_ChannelName>(*m_image.title);
    // At most 63 characters, cut again to the record width.
    PutField(title->szName, text, 63);
    *m_image.title = *title;
    m_image.channelName = FieldU16(title->szName);
    session->SaveChannelName(m_imageChannel, title);
}

void CDevConfigWindowLogic::OnSaveVedioEffect(int result)
{
    if (!result)
        Message(u"Failed to save.", u"Error");
}

void CDevConfigWindowLogic::OnSaveChannelName(int result)
{
    if (!result)
        Message(u"Failed to save.", u"Error");
    RefreshImage();
}

// ---------------------------------------------------------------------------
// Live preview

void CDevConfigWindowLogic::RestartPreview()
{
    auto session = Session();
    auto view = View();
    if (!session || !view || !m_frame.imagePage)
        return;
    StopPreview();
    session->StartRealPlay(m_imageChannel, view->PreviewWindow());
}

void CDevConfigWindowLogic::StopPreview()
{
    auto session = Session();
    if (session && m_playHandle > 0)
        session->StopRealPlay(m_playHandle);
    m_playHandle = 0;
}

void CDevConfigWindowLogic::StartFocusAssist()
{
    if (auto session = Session())
        session->VideoInFocus();
}

void CDevConfigWindowLogic::CancelFocusAssist()
{
    if (auto session = Session())
        session->CancelVideoInFocus();
}

void CDevConfigWindowLogic::OnVideoInFocus(bool ok)
{
    m_focusOk = ok;
    Redraw(&IDevConfigView::RefreshImage);
}

void CDevConfigWindowLogic::OnFocusAF(int peak)
{
    if (auto view = View())
        view->OnFocusValue(peak);
}

void CDevConfigWindowLogic::OnStartPlay(long previewHandle)
{
    if (previewHandle != 0)
        m_playHandle = previewHandle;
    // A preview that started after the user left the tab is stopped again.
    if (!m_frame.imagePage)
        StopPreview();
}

void CDevConfigWindowLogic::OnQueryAudioEncodeEx2(
    const std::shared_ptr<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO>& rec)
{
    StreamModel* streams[] = {&m_encode.main, &m_encode.sub};
    if (m_encode.samplingUnsupported) {
        RefreshEncode(); // the rows stay hidden, the lists as they are
        return;
    }
    for (StreamModel* st : streams)
        st->samplingRate.Clear();
    if (!rec)
        return;
    const int count = std::max(0, std::min<int>(rec->nValidNum, 64));
    if (count == 1 && rec->stuEncode[0].emCompression == 0) {
        for (StreamModel* st : streams)
            st->samplingRate.enabled = false;
        RefreshEncode();
        return;
    }
    std::vector<std::pair<int32_t, int32_t>> formats;
    for (int i = 0; i < count; ++i)
        formats.emplace_back(rec->stuEncode[i].emCompression, rec->stuEncode[i].nFrequency);
    m_sampling.Fill(formats);
    for (StreamModel* st : streams) {
        st->samplingRate.enabled = true;
        std::vector<std::u16string> entries;
        int selected = -1;
        if (m_sampling.Entries(Utf8(st->audioEncode.SelectedText()), st->selectedFrequency, m_recorderClass ? 0 : 1,
                               &entries, &selected)) {
            st->samplingRate.items = entries;
            st->samplingRate.selected = selected;
        }
    }
    RefreshEncode();
}
