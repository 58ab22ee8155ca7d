// The Encode tab: the streams' settings as the device answers for each.
#include "devconfig/DevConfigEncodeTab.h"
#include "base/SFStreamConvert.h"
#include "devconfig/DevConfigTabCore.h"
#include "devconfig/DevConfigView.h"
#include "devconfig/DevConfigWindowParts.h"

#include "base/SFFixedText.h"
#include "base/SFJsonValue.h"
#include "base/SFStreamConvert.h"
#include "configsession/LoginUILogic.h"
#include "helper/ResolutionHelper.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

using namespace devconfigwindow;
using SF_SOFT_BASE::JsonFlag;
using SF_SOFT_BASE::JsonInt;
using SF_SOFT_BASE::JsonMember;
using SF_SOFT_BASE::JsonString;

void CDevConfigEncodeTab::Refresh()
{
    if (auto v = m_core.View())
        v->RefreshTab(DevConfigTab::Encode);
}

bool CDevConfigEncodeTab::PrepareRun(CLoginUILogic& session)
{
    session.SetBatchChannel(m_channel);
    return SubmitEncodeSettings(false);
}

int CDevConfigEncodeTab::VideoStandard() const
{
    auto session = m_core.Session();
    return session ? session->GetVideoStandard(m_channel) : 0;
}

void CDevConfigEncodeTab::ChannelListFromSession(ListModel& list)
{
    list.Clear();
    auto session = m_core.Session();
    if (!session)
        return;
    const auto& states = session->GetChannelStates();
    const int count = std::min(session->GetChannelCount(), 1024);
    for (int n = 1; n <= count; ++n) {
        // The session keys channel states from 1.
        auto it = states.find(n);
        const int state = it == states.end() ? 0 : it->second;
        if (state == 2 || state == 3) {
            list.items.push_back(Decimal(n));
            list.keys.push_back(n - 1);
        }
    }
}

void CDevConfigEncodeTab::OnGetWaterMark(const std::shared_ptr<__NETDEV_WATERMAKE_CFG>& record, int result)
{
    (void)result; // a failed read leaves the record zero: switch off, no text
    if (!record)
        return;
    m_model.watermarkOn = record->nEnable != 0;
    const std::string text = record->nKey == 1 ? BoundedText(record->szLetterData, sizeof(record->szLetterData))
                                               : BoundedText(record->szData, sizeof(record->szData));
    m_model.watermarkText = SF_SOFT_BASE::CSFStreamConvert::ToWide(text, 0).substr(0, 4095);
    Refresh();
}

void CDevConfigEncodeTab::Query(const EncodeQuery& query)
{
    if (auto session = m_core.Session())
        session->QueryConfig(m_channel, query);
}

// The stream's answers come again in this order; the quality range is set
// before its answer arrives.
void CDevConfigEncodeTab::RequeryStream(StreamModel& s, const std::string& prefix, int qualityMaximum)
{
    auto ask = [&](const char* value) { Query(EncodeQuery(prefix + value).Flag(true)); };
    s.compression.Clear();
    ask("EncodeMode");
    s.frame = SliderModel();
    ask("BitRate");
    ask("BitRateControl");
    s.quality = SliderModel();
    s.quality.maximum = qualityMaximum;
    ask("ImageQuality");
    ask("AudioEnable");
    ask("AudioEncode");
}

void CDevConfigEncodeTab::RebuildChannels(int channel)
{
    ChannelListFromSession(m_model.channel);
    m_model.channel.selected = channel < static_cast<int>(m_model.channel.items.size()) ? channel : -1;
}

void CDevConfigEncodeTab::QueryChannel()
{
    const int pos = m_model.channel.selected;
    // Without a channel that carries encode settings nothing is asked of the device.
    if (pos < 0 || pos >= static_cast<int>(m_model.channel.keys.size())) {
        m_model.channel.enabled = false;
        Refresh();
        return;
    }
    m_channel = m_model.channel.keys[pos];
    std::fill(std::begin(m_model.received), std::end(m_model.received), false);
    m_model.channel.enabled = false;
    StreamModel& s = m_model.main;
    s.streamType.Clear();
    s.streamType.items.push_back(Tr(u"NormalType"));
    s.streamType.keys.push_back(0);
    // The device function list's word at byte 116: bit value 4 motion stream, 2 alarm stream.
    // The index sent with later queries is the list position.
    auto session = m_core.Session();
    const auto functions = session ? session->GetEnableInfo() : nullptr;
    const uint32_t streams = functions ? functions->IsFucEnable[116 / 4] : 0;
    if (streams & 4) {
        s.streamType.items.push_back(Tr(u"Motion"));
        s.streamType.keys.push_back(static_cast<int>(s.streamType.keys.size()));
    }
    if (streams & 2) {
        s.streamType.items.push_back(Tr(u"Alarm"));
        s.streamType.keys.push_back(static_cast<int>(s.streamType.keys.size()));
    }
    s.streamType.selected = 0;
    s.streamType.enabled = true;
    // The sub stream is of the normal kind only.
    ListModel& subType = m_model.sub.streamType;
    subType.Clear();
    subType.items.push_back(Tr(u"NormalType"));
    subType.keys.push_back(0);
    subType.selected = 0;
    subType.enabled = true;
    m_streamTypeChanged = false;
    RequeryStream(s, "", SliderModel().maximum);
    Query(EncodeQuery("Sub1Ability").Flag(true));
    Refresh();
}

void CDevConfigEncodeTab::SetReceived(int flag)
{
    m_model.received[flag] = true;
    if (std::all_of(std::begin(m_model.received), std::end(m_model.received), [](bool b) { return b; }))
        m_model.channel.enabled = true;
}

void CDevConfigEncodeTab::ApplyListAnswer(ListModel& list, const Json::Value& a, bool resolution)
{
    // Resolution names are shown as people write them ("1_3M" as "1.3M").
    auto shown = [resolution](const std::string& name) { return resolution ? FormatResolutionName(name) : name; };
    list.enabled = true;
    list.Clear();
    const int size = std::max(0, std::min(JsonInt(JsonMember(a, "Size"), 0), 256));
    for (int i = 0; i < size; ++i) {
        const Json::Value& e = JsonMember(a, std::to_string(i).c_str());
        list.items.push_back(SF_SOFT_BASE::Utf8ToWide(shown(JsonString(JsonMember(e, "value")))));
        list.keys.push_back(JsonInt(JsonMember(e, "key"), 0));
    }
    const int key = JsonInt(JsonMember(JsonMember(a, "Select"), "key"), 0);
    const std::string value = shown(JsonString(JsonMember(JsonMember(a, "Select"), "value")));
    if (size == 0) {
        list.items.push_back(SF_SOFT_BASE::Utf8ToWide(value));
        list.keys.push_back(key);
        list.selected = 0;
        list.enabled = false;
        return;
    }
    int pos = PositionIn(list.keys, key);
    if (resolution && key < 0) {
        auto it = std::find(list.items.begin(), list.items.end(), SF_SOFT_BASE::Utf8ToWide(value));
        pos = it == list.items.end() ? -1 : static_cast<int>(it - list.items.begin());
    }
    list.selected = pos < 0 ? 0 : pos;
}

void CDevConfigEncodeTab::ApplyMjpgRule(StreamModel& s)
{
    if (s.compressionKey == 5) {
        s.bitRateControl = BITRATE_CBR;
        s.controlEnabled = false;
        s.quality.enabled = false;
    } else {
        s.controlEnabled = true;
    }
}

void CDevConfigEncodeTab::OnFrameAnswer(StreamModel& s, const Json::Value& v)
{
    int maximum = JsonInt(JsonMember(v, "Max"), 0);
    const int rate = JsonInt(JsonMember(v, "nFrameRate"), 0);
    if (maximum <= 0)
        maximum = VideoStandard() == 0 ? 25 : 30;
    s.frame.minimum = 1;
    s.frame.maximum = maximum;
    s.frame.enabled = JsonFlag(JsonMember(v, "abFrameRate"), false);
    if (rate == 0) {
        s.frame = SliderModel();
        return;
    }
    const int declared = JsonInt(JsonMember(v, "Max"), 0);
    s.frame.position = declared > 0 && declared < rate ? declared : rate;
    s.frame.held = false;
    if (&s == &m_model.main)
        m_model.iFrameRange = u" (" + Decimal(s.frame.position) + u"~150)";
}

void CDevConfigEncodeTab::OnBitRateAnswer(StreamModel& s, const Json::Value& v)
{
    BitRateList list = BuildBitRateList(JsonInt(JsonMember(v, "nMinBitRate"), 0), JsonInt(JsonMember(v, "nMaxBitRate"), 0),
                                        JsonInt(JsonMember(v, "nBitRate"), 0),
                                        s.bitRateState, Tr(u"Customized"));
    s.bitRate.Clear();
    s.bitRate.items = list.entries;
    s.bitRate.selected = list.selected;
    s.bitRate.enabled = JsonFlag(JsonMember(v, "abBitRate"), false);
    s.customShown = list.customShown;
    s.customBitRate = list.customText;
}

void CDevConfigEncodeTab::OnEncodeQuery(const std::string& name, const Json::Value& answer, int extra, bool flag)
{
    StreamModel& m = m_model.main;
    StreamModel& s = m_model.sub;
    const Json::Value& v = JsonMember(answer, name.c_str());
    const int size = JsonInt(JsonMember(v, "Size"), 0);
    if (name == "EncodeMode" || name == "Sub1EncodeMode") {
        StreamModel& st = name == "EncodeMode" ? m : s;
        ApplyListAnswer(st.compression, v, false);
        if (size > 0 && !JsonFlag(JsonMember(v, "Enable"), false))
            st.compression.enabled = false;
        if (&st == &m && size == 0)
            m.streamType.enabled = false;
        st.compressionKey = st.compression.selected >= 0 && st.compression.selected < (int)st.compression.keys.size()
                                ? st.compression.keys[st.compression.selected]
                                : 0;
        ApplyMjpgRule(st);
        if (&st == &m && size > 0 && NormalStreamFormatOnly() && m.streamType.selected > 0)
            m.compression.enabled = false; // the normal stream's compression holds
        const std::string text = SF_SOFT_BASE::WideToUtf8(st.compression.SelectedText());
        if (&st == &m) {
            m.resolution.Clear();
            Query(EncodeQuery("Resolution").MainFormat(std::max(0, m.streamType.selected)).MainCompression(text));
            SetReceived(0);
        } else {
            s.resolution.Clear();
            Query(EncodeQuery("Sub1Resolution").MainReserved(VideoStandard()).ExtraCompression(text).Flag(true));
            SetReceived(12);
        }
    } else if (name == "Resolution" || name == "Sub1Resolution") {
        const bool main = name == "Resolution";
        StreamModel& st = main ? m : s;
        ApplyListAnswer(st.resolution, v, true);
        const int key = JsonInt(JsonMember(JsonMember(v, "Select"), "key"), 0);
        if (main && !flag && size > 0 && NormalStreamFormatOnly()) {
            // The other stream types show the normal stream's resolutions.
            if (m_streamTypeChanged && extra != 0) {
                m.resolution.Clear();
                Query(
                    EncodeQuery("Resolution").MainCompression(SF_SOFT_BASE::WideToUtf8(m.compression.SelectedText())));
                m_streamTypeChanged = false;
            } else if (!m_streamTypeChanged && m.streamType.selected > 0) {
                m.resolution.enabled = false;
                Refresh();
                return;
            }
        }
        if (main)
            Query(EncodeQuery("Frame").MainFormat(extra).MainReserved(key).Flag(true));
        else
            Query(EncodeQuery("Sub1Frame").ExtraReserved(key).Flag(true));
        SetReceived(main ? 1 : 13);
    } else if (name == "Frame" || name == "Sub1Frame") {
        OnFrameAnswer(name == "Frame" ? m : s, v);
        SetReceived(name == "Frame" ? 2 : 14);
    } else if (name == "BitRate" || name == "Sub1BitRate") {
        OnBitRateAnswer(name == "BitRate" ? m : s, v);
        SetReceived(name == "BitRate" ? 3 : 15);
    } else if (name == "BitRateControl" || name == "Sub1BitRateControl") {
        StreamModel& st = name == "BitRateControl" ? m : s;
        st.bitRateControl = JsonInt(JsonMember(v, "emBitRateControl"), 0) == 0 ? BITRATE_CBR : BITRATE_VBR;
        SetReceived(name == "BitRateControl" ? 4 : 16);
    } else if (name == "ImageQuality" || name == "Sub1ImageQuality") {
        const bool main = name == "ImageQuality";
        StreamModel& st = main ? m : s;
        st.quality.enabled = true;
        if (flag || !main) {
            st.quality.minimum = 1;
            st.quality.maximum = 6;
        }
        st.quality.position = JsonInt(JsonMember(v, "emImageQuality"), 0);
        st.quality.held = false;
        st.quality.enabled = st.bitRateControl != BITRATE_CBR;
        ApplyMjpgRule(st);
        SetReceived(main ? 5 : 17);
    } else if (name == "Sub1Ability") {
        Query(EncodeQuery("Sub1VideoEnable").Flag(true));
        s.streamType.Clear();
        s.streamType.items.push_back(Tr(u"NormalType"));
        s.streamType.keys.push_back(0);
        s.streamType.selected = 0;
        s.streamType.enabled = true;
        RequeryStream(s, "Sub1", 6);
        SetReceived(6);
    } else if (name == "Sub1VideoEnable") {
        s.videoEnable = JsonFlag(JsonMember(JsonMember(answer, "Sub1Stream"), "bVideoEnable"), false);
        s.audioEnableEnabled = s.videoEnable;
        SetReceived(11);
    } else if (name == "AudioEnable") {
        m.audioEnable = JsonFlag(JsonMember(JsonMember(answer, "MainStream"), "AudioEnable"), false);
        m.audioEnableEnabled = true;
        SetReceived(7);
    } else if (name == "Sub1AudioEnable") {
        s.audioEnable = JsonFlag(JsonMember(JsonMember(answer, "Sub1Stream"), "Sub1AudioEnable"), false);
        SetReceived(8);
    } else if (name == "AudioEncode" || name == "Sub1AudioEncode") {
        const bool main = name == "AudioEncode";
        StreamModel& st = main ? m : s;
        ListModel& list = st.audioEncode;
        list.enabled = true;
        st.selectedFrequency = JsonInt(
            JsonMember(JsonMember(JsonMember(answer, main ? "AudioFrequency" : "Sub1AudioFrequency"), "Select"), "value"),
            0);
        const int selectKey = JsonInt(JsonMember(JsonMember(v, "Select"), "key"), 0);
        const std::string selectValue = JsonString(JsonMember(JsonMember(v, "Select"), "value"));
        const int listed = std::max(0, std::min(size, 256));
        list.Clear();
        int selected = -1;
        int left = 0;
        for (int i = 0; i < listed; ++i) {
            const Json::Value& e = JsonMember(v, std::to_string(i).c_str());
            const int key = JsonInt(JsonMember(e, "key"), 0);
            const std::string value = JsonString(JsonMember(e, "value"));
            // PCM is offered only for recorders; a device that names it as its
            // current encoding then shows no selection rather than another one.
            const bool skip = !m_core.RecorderClass() && value.find("PCM") != std::string::npos;
            if (key == selectKey && !skip)
                selected = i - left;
            if (skip) {
                ++left;
                continue;
            }
            list.items.push_back(SF_SOFT_BASE::Utf8ToWide(value));
            list.keys.push_back(key);
        }
        if (listed == 0) {
            list.items.push_back(SF_SOFT_BASE::Utf8ToWide(selectValue));
            list.keys.push_back(selectKey);
            list.selected = 0;
            list.enabled = false;
        } else {
            if (selectKey < 0) {
                auto it = std::find(list.items.begin(), list.items.end(), SF_SOFT_BASE::Utf8ToWide(selectValue));
                selected = it == list.items.end() ? 0 : static_cast<int>(it - list.items.begin());
            }
            list.selected = selected;
        }
        SetReceived(main ? 9 : 10);
        Query(EncodeQuery("AudioSF").ExtraReserved(selectKey).Flag(true));
    }
    Refresh();
}

void CDevConfigEncodeTab::OnEncodeChannelChanged(int index)
{
    if (index < 0 || index >= static_cast<int>(m_model.channel.items.size()))
        return;
    SubmitEncodeSettings(false);
    m_model.channel.selected = index;
    QueryChannel();
}

bool CDevConfigEncodeTab::NormalStreamFormatOnly() const
{
    auto session = m_core.Session();
    return session && session->NormalStreamFormatOnly();
}

void CDevConfigEncodeTab::OnStreamTypeChanged(int index)
{
    StreamModel& m = m_model.main;
    if (index < 0 || index >= static_cast<int>(m.streamType.items.size()))
        return;
    m.streamType.selected = index;
    m_streamTypeChanged = true;
    m.compression.Clear();
    m.compression.enabled = false;
    Query(EncodeQuery("EncodeMode").MainFormat(index));
    if (NormalStreamFormatOnly() && index != 0) {
        m.compression.Clear();
        Query(EncodeQuery("EncodeMode"));
    }
    for (const char* name : {"BitRateControl", "ImageQuality", "BitRate", "AudioEnable", "AudioEncode", "AudioSF"})
        Query(EncodeQuery(name).MainFormat(index));
    Refresh();
}

StreamModel* CDevConfigEncodeTab::SelectInStream(bool sub, ListModel StreamModel::*list, int index)
{
    StreamModel& st = sub ? m_model.sub : m_model.main;
    ListModel& l = st.*list;
    if (index < 0 || index >= static_cast<int>(l.items.size()))
        return nullptr;
    l.selected = index;
    return &st;
}

void CDevConfigEncodeTab::OnCompressionChanged(bool sub, int index)
{
    StreamModel* chosen = SelectInStream(sub, &StreamModel::compression, index);
    if (!chosen)
        return;
    StreamModel& st = *chosen;
    SubmitEncodeSettings(false);
    st.compressionKey = st.compression.keys[index];
    const std::string text = SF_SOFT_BASE::WideToUtf8(st.compression.SelectedText());
    const int mainType = std::max(0, m_model.main.streamType.selected);
    const int subType = std::max(0, m_model.sub.streamType.selected);
    // The value of the stream whose compression changed, read from that stream's format.
    auto ofStream = [&](const char* mainName, const char* subName) {
        return sub ? EncodeQuery(subName).ExtraFormat(subType) : EncodeQuery(mainName).MainFormat(mainType);
    };
    st.resolution.Clear();
    if (sub)
        Query(ofStream("Resolution", "Sub1Resolution").MainReserved(VideoStandard()).ExtraCompression(text).Flag(true));
    else
        Query(ofStream("Resolution", "Sub1Resolution").MainCompression(text));
    // MJPG has one bit-rate type: CBR, without a quality.
    st.bitRateLock = st.compressionKey == 5;
    if (st.bitRateLock) {
        st.bitRateControl = BITRATE_CBR;
        st.quality.enabled = false;
        st.controlEnabled = !sub; // the main stream's radios stay usable, the lock holds them
    } else {
        st.controlEnabled = true;
        Query(ofStream("BitRateControl", "Sub1BitRateControl"));
        Query(ofStream("ImageQuality", "Sub1ImageQuality"));
    }
    Query(ofStream("BitRate", "Sub1BitRate"));
    Refresh();
}

void CDevConfigEncodeTab::OnResolutionChanged(bool sub, int index)
{
    StreamModel* chosen = SelectInStream(sub, &StreamModel::resolution, index);
    if (!chosen)
        return;
    StreamModel& st = *chosen;
    SubmitEncodeSettings(false);
    const int key = st.resolution.keys[index];
    // Each stream's values are those of the stream type it shows.
    if (sub) {
        const int subType = std::max(0, st.streamType.selected);
        Query(EncodeQuery("Sub1Frame").ExtraFormat(subType).ExtraReserved(key));
        Query(EncodeQuery("Sub1BitRate").ExtraFormat(subType));
    } else {
        const int mainType = std::max(0, st.streamType.selected);
        Query(EncodeQuery("Frame").MainFormat(mainType).MainReserved(key));
        Query(EncodeQuery("BitRate").MainFormat(mainType));
    }
    Refresh();
}

void CDevConfigEncodeTab::OnFrameRateChanged(bool sub, int position)
{
    StreamModel& st = sub ? m_model.sub : m_model.main;
    if (m_core.SliderRefused()) {
        st.frame.Hold(position); // neither remembered nor sent now; a save writes it
        Refresh();
        return;
    }
    position = std::max(st.frame.minimum, std::min(position, st.frame.maximum));
    st.frame.held = false;
    if (position == st.frame.position)
        return;
    st.frame.position = position;
    if (!sub) {
        SubmitEncodeSettings(false);
        // The device answers for the positions in the lists, not their keys.
        const int type = std::max(0, m_model.main.streamType.selected);
        const int mainResolution = m_model.main.resolution.selected;
        Query(EncodeQuery("BitRate").MainFormat(type).MainReserved(mainResolution).Flag(true));
        Query(EncodeQuery("Sub1Frame")
                  .MainFormat(type)
                  .MainReserved(mainResolution)
                  .ExtraReserved(m_model.sub.resolution.selected)
                  .Flag(true));
    }
    Refresh();
}

void CDevConfigEncodeTab::OnBitRateChanged(bool sub, int index, const std::u16string& custom)
{
    StreamModel* chosen = SelectInStream(sub, &StreamModel::bitRate, index);
    if (!chosen)
        return;
    StreamModel& st = *chosen;
    const bool isCustom = index == static_cast<int>(st.bitRate.items.size()) - 1;
    st.bitRateState.custom = isCustom ? 1 : 0;
    st.customShown = isCustom;
    // The field holds a number of at most 15 characters.
    st.customBitRate = custom.substr(0, 15);
    Refresh();
}

void CDevConfigEncodeTab::OnCustomBitRateEntered(bool sub, const std::u16string& text)
{
    StreamModel& st = sub ? m_model.sub : m_model.main;
    if (text.empty())
        return;
    if (std::any_of(text.begin(), text.end(), [](char16_t c) { return c < u'0' || c > u'9'; })) {
        m_core.Message(u"Your input shall only contain numbers.", u"Error");
        st.customBitRate.clear();
        Refresh();
        return;
    }
    // Digits only: a value past the range is held at its end, however long it is.
    int64_t value = 0;
    for (char16_t c : text)
        value = std::min<int64_t>(value * 10 + (c - u'0'), int64_t(1) << 40);
    const int64_t low = st.bitRateState.minimum;
    const int64_t high = std::max<int64_t>(low, st.bitRateState.maximum);
    st.customBitRate = Decimal(static_cast<int>(std::max(low, std::min(value, high))));
    Refresh();
}

void CDevConfigEncodeTab::OnSubVideoChanged(bool checked)
{
    StreamModel& s = m_model.sub;
    s.videoEnable = checked;
    // Sub audio goes with sub video: off with it, and offered again unchecked.
    s.audioEnable = false;
    s.audioEnableEnabled = checked;
    Refresh();
}

void CDevConfigEncodeTab::OnAudioEncodeChanged(bool sub, int index)
{
    StreamModel* chosen = SelectInStream(sub, &StreamModel::audioEncode, index);
    if (!chosen)
        return;
    if (!m_model.samplingUnsupported) {
        // The frequencies the device gave for the chosen encoding; none is selected.
        ListModel& rates = chosen->samplingRate;
        const std::string name = SF_SOFT_BASE::WideToUtf8(chosen->audioEncode.SelectedText().substr(0, 20));
        std::vector<std::u16string> entries;
        int selected = -1;
        rates.Clear();
        if (m_sampling.Entries(name, 0, m_core.RecorderClass() ? 0 : 1, &entries, &selected))
            rates.items = entries;
    }
    Refresh();
}

void CDevConfigEncodeTab::OnSamplingRateChanged(bool sub, int index)
{
    if (SelectInStream(sub, &StreamModel::samplingRate, index))
        Refresh();
}

void CDevConfigEncodeTab::OnBitRateControlChanged(bool sub, int control)
{
    StreamModel& st = sub ? m_model.sub : m_model.main;
    if (st.bitRateLock) {
        Refresh(); // the radios go back as they were
        return;
    }
    st.bitRateControl = control ? BITRATE_VBR : BITRATE_CBR;
    st.quality.enabled = st.bitRateControl != BITRATE_CBR && st.compressionKey != 5;
    Refresh();
}

void CDevConfigEncodeTab::OnQualityChanged(bool sub, int position)
{
    StreamModel& st = sub ? m_model.sub : m_model.main;
    if (m_core.SliderRefused()) {
        st.quality.Hold(position);
        Refresh();
        return;
    }
    st.quality.position = std::max(st.quality.minimum, std::min(position, st.quality.maximum));
    st.quality.held = false;
    Refresh();
}

void CDevConfigEncodeTab::SubmitStream(bool sub, bool validate, bool* refused)
{
    auto session = m_core.Session();
    if (!session)
        return;
    const StreamModel& st = sub ? m_model.sub : m_model.main;
    const int channel = m_channel;
    const int mainKind = m_model.main.streamType.selected;
    const int subKind = m_model.sub.streamType.selected;
    const int standard = VideoStandard();
    const std::string p = sub ? "Sub1" : "";
    auto keyAt = [](const ListModel& l) {
        return l.selected >= 0 && l.selected < static_cast<int>(l.keys.size()) ? l.keys[l.selected] : -1;
    };
    // The rows of the compression, frame rate and resolution carry the format flag.
    const int formatFlag = NormalStreamFormatOnly() ? 1 : 0;
    auto set = [&](const std::string& name, const Json::Value& value, int kindMain, int ntsc, int kindSub,
                   int flag = 0) { session->SetConfig(channel, kindMain, ntsc, kindSub, flag, name, value); };
    const int mk = sub ? 0 : mainKind;
    const int sk = sub ? subKind : 0;
    Json::Value v;
    v[p + "EncodeMode"]["Select"]["key"] = keyAt(st.compression);
    set(p + "EncodeMode", v, mk, 0, sk, formatFlag);
    v = Json::Value();
    // The sliders' positions as the user sees them (a refused move included).
    v[p + "Frame"]["nFrameRate"] = st.frame.Shown();
    set(p + "Frame", v, mk, 0, sk, formatFlag);
    const int control = st.bitRateControl;
    v = Json::Value();
    v[p + "BitRateControl"]["emBitRateControl"] = control;
    set(p + "BitRateControl", v, mk, 0, sk);
    v = Json::Value();
    v[p + "ImageQuality"]["emImageQuality"] = control == 1 ? st.quality.Shown() : -1;
    set(p + "ImageQuality", v, mk, 0, sk);
    v = Json::Value();
    v[p + "Resolution"]["Select"]["key"] = keyAt(st.resolution);
    v[p + "Resolution"]["Select"]["value"] = SF_SOFT_BASE::WideToUtf8(st.resolution.SelectedText());
    set(p + "Resolution", v, mk, standard, sk, formatFlag);
    int bitRate = 0;
    if (st.bitRateState.custom) {
        if (validate && st.customBitRate.empty()) {
            m_core.Message(sub ? u"Extra Defined Bitrate" : u"Main Defined Bitrate", u"Attention");
            *refused = true;
            return;
        }
        bitRate = LeadingNumber(st.customBitRate, 15);
    } else {
        bitRate = LeadingNumber(st.bitRate.SelectedText());
    }
    v = Json::Value();
    v[p + "BitRate"]["nBitRate"] = bitRate;
    set(p + "BitRate", v, mk, 0, sk);
}

bool CDevConfigEncodeTab::SubmitEncodeSettings(bool validate)
{
    auto session = m_core.Session();
    if (!session)
        return false;
    // Only a channel the device listed is written.
    const int pos = m_model.channel.selected;
    if (pos < 0 || pos >= static_cast<int>(m_model.channel.keys.size()) || m_channel < 0 ||
        m_channel >= session->GetChannelCount())
        return false;
    // The watermark row is never shown, so a watermark switched on without a
    // text cannot refuse the save: the user could neither see nor mend it.
    bool refused = false;
    SubmitStream(false, validate, &refused);
    if (refused)
        return false;
    SubmitStream(true, validate, &refused);
    if (refused)
        return false;
    const int channel = m_channel;
    const int mainKind = m_model.main.streamType.selected;
    const int subKind = m_model.sub.streamType.selected;
    Json::Value v;
    v["MainStream"]["AudioEnable"] = m_model.main.audioEnable ? 1 : 0;
    session->SetConfig(channel, mainKind, 0, 0, 0, "AudioEnable", v);
    v = Json::Value();
    v["Sub1Stream"]["bVideoEnable"] = m_model.sub.videoEnable ? 1 : 0;
    session->SetConfig(channel, 0, 0, subKind, 0, "Sub1VideoEnable", v);
    v = Json::Value();
    v["Sub1Stream"]["Sub1AudioEnable"] = m_model.sub.audioEnable ? 1 : 0;
    session->SetConfig(channel, 0, 0, subKind, 0, "Sub1AudioEnable", v);
    for (bool sub : {false, true}) {
        const StreamModel& st = sub ? m_model.sub : m_model.main;
        // Nothing selected (an encoding the list does not offer): the device keeps its own.
        if (st.audioEncode.selected < 0 || st.audioEncode.selected >= static_cast<int>(st.audioEncode.items.size()))
            continue;
        const std::string name = sub ? "Sub1AudioEncode" : "AudioEncode";
        v = Json::Value();
        v[name]["Select"]["key"] = st.audioEncode.selected >= 0 && st.audioEncode.selected < (int)st.audioEncode.keys.size()
                                       ? st.audioEncode.keys[st.audioEncode.selected]
                                       : -1;
        v[name]["Select"]["value"] = SF_SOFT_BASE::WideToUtf8(st.audioEncode.SelectedText());
        session->SetConfig(channel, sub ? 0 : mainKind, VideoStandard(), sub ? subKind : 0,
                           NormalStreamFormatOnly() ? 1 : 0, name, v);
    }
    if (!m_model.samplingUnsupported) {
        // A stream whose list selects nothing keeps the frequency the device named:
        // 0 Hz would stop its audio.
        auto frequency = [](const StreamModel& st) {
            const ListModel& l = st.samplingRate;
            return l.selected >= 0 && l.selected < static_cast<int>(l.items.size()) ? LeadingNumber(l.SelectedText())
                                                                                     : st.selectedFrequency;
        };
        v = Json::Value();
        v["AudioFrequency"]["Select"]["value"] = frequency(m_model.main);
        v["Sub1AudioFrequency"]["Select"]["value"] = frequency(m_model.sub);
        session->SetConfig(channel, mainKind, VideoStandard(), subKind, NormalStreamFormatOnly() ? 1 : 0, "AudioSF", v);
    }
    return true;
}

void CDevConfigEncodeTab::SaveEncodeSettings()
{
    if (m_core.WarnIfBusy(m_model.saveRunning))
        return;
    if (!SubmitEncodeSettings(true))
        return;
    auto session = m_core.Session();
    if (!session)
        return;
    m_model.saveRunning = true;
    session->SaveEnCodeInFor(m_channel, {});
}

void CDevConfigEncodeTab::OnSaveEncodeInfo(bool ok)
{
    if (ok)
        m_core.Message(u"Save successfully.", u"Success");
    else
        m_core.Message(u"Failed to save.", u"Error");
    // Once its box is closed: "OK" pressed meanwhile still waits.
    m_model.saveRunning = false;
}

void CDevConfigEncodeTab::OnQueryAudioEncodeEx2(
    const std::shared_ptr<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO>& rec)
{
    StreamModel* streams[] = {&m_model.main, &m_model.sub};
    if (m_model.samplingUnsupported) {
        Refresh(); // the rows stay hidden, the lists as they are
        return;
    }
    for (StreamModel* st : streams)
        st->samplingRate.Clear();
    // Each answer replaces the device's frequencies, an answer without any too.
    m_sampling = SamplingRateTable();
    if (!rec)
        return;
    const int count = std::max(0, std::min<int>(rec->nValidNum, 64));
    if (count == 1 && rec->stuEncode[0].emCompression == 0) {
        for (StreamModel* st : streams)
            st->samplingRate.enabled = false;
        Refresh();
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
        if (m_sampling.Entries(SF_SOFT_BASE::WideToUtf8(st->audioEncode.SelectedText()), st->selectedFrequency,
                               m_core.RecorderClass() ? 0 : 1, &entries, &selected)) {
            st->samplingRate.items = entries;
            st->samplingRate.selected = selected;
        }
    }
    Refresh();
}
