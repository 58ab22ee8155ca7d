#pragma once
// The Encode tab: the main and sub streams' settings of a channel, asked of
// the device one value at a time as each answer narrows the next, and written
// back as a whole.
#include "configsession/EncodeQuery.h"
#include "devconfig/DevConfigModels.h"
#include "devconfig/EncodeValueTables.h"

#include <json/json.h>

#include <memory>
#include <string>

class IDevConfigTabCore;
class CLoginUILogic;

class CDevConfigEncodeTab {
public:
    explicit CDevConfigEncodeTab(IDevConfigTabCore& core) : m_core(core) {}
    EncodeModel& Model() { return m_model; }
    const EncodeModel& Model() const { return m_model; }
    int Channel() const { return m_channel; }

    // The channel list anew from the session, the channel at the index selected.
    void RebuildChannels(int channel);
    // Asks the device for the selected channel's settings.
    void QueryChannel();
    void OnEncodeChannelChanged(int index);
    // The main "Code-Stream Type" list: 0 "NormalType", then "Motion" and "Alarm" where the device has them.
    void OnStreamTypeChanged(int index);
    void OnCompressionChanged(bool sub, int index);
    void OnResolutionChanged(bool sub, int index);
    void OnFrameRateChanged(bool sub, int position);
    void OnBitRateChanged(bool sub, int index, const std::u16string& custom);
    // Enter in a stream's custom bit-rate field.
    void OnCustomBitRateEntered(bool sub, const std::u16string& text);
    void OnBitRateControlChanged(bool sub, int control);
    void OnQualityChanged(bool sub, int position);
    void OnSubVideoChanged(bool checked);
    void OnAudioEncodeChanged(bool sub, int index);
    void OnSamplingRateChanged(bool sub, int index);
    bool SubmitEncodeSettings(bool validate);
    void SaveEncodeSettings();
    // Hands the settings to an apply-to run; false when the channel or a value is refused.
    bool PrepareRun(CLoginUILogic& session);

    // The session's results.
    void OnGetWaterMark(const std::shared_ptr<__NETDEV_WATERMAKE_CFG>& record, int result);
    void OnEncodeQuery(const std::string& name, const Json::Value& answer, int extra, bool flag);
    void OnSaveEncodeInfo(bool ok);
    void OnQueryAudioEncodeEx2(const std::shared_ptr<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO>& rec);

    void Refresh();

private:
    // Selects an entry of one stream's list; the stream, or null for an index out of the list.
    StreamModel* SelectInStream(bool sub, ListModel StreamModel::*list, int index);
    void RequeryStream(StreamModel& s, const std::string& prefix, int qualityMaximum);
    void Query(const EncodeQuery& query);
    void SetReceived(int flag);
    void ApplyListAnswer(ListModel& list, const Json::Value& answer, bool resolution);
    void OnFrameAnswer(StreamModel& s, const Json::Value& v);
    void OnBitRateAnswer(StreamModel& s, const Json::Value& v);
    void ApplyMjpgRule(StreamModel& s);
    int VideoStandard() const;
    bool NormalStreamFormatOnly() const;
    void SubmitStream(bool sub, bool validate, bool* refused);
    void ChannelListFromSession(ListModel& list);

    IDevConfigTabCore& m_core;
    EncodeModel m_model;
    int m_channel = 0;
    bool m_streamTypeChanged = false; // until the first resolution answer after a stream-type pick
    SamplingRateTable m_sampling;
};
