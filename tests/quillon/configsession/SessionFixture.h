#pragma once
// Shared helpers of the session tests: driverless loops 1 and 3 that the test
// pumps, a window that records what the session hands it, a recording
// encoding object and the device library's call log.
#include "corvalink/CorvaControl.h"
#include "configsession/LoginUILogic.h"
#include "configsession/LoginVDPLogic.h"
#include "support/LoopTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifndef SESSION_FIXTURE_DIR
#define SESSION_FIXTURE_DIR "."
#endif

struct RecordingHost : ISessionHost {
    int outstanding = 0;
    int pageCode = 0;
    bool endLoadOnInitialPassword = false;
    bool loading = true;
    std::vector<std::string> events;
    std::vector<std::string> messages; // "title: text"
    std::vector<int> stopped;
    std::vector<std::pair<int, int>> icons;
    std::vector<std::pair<std::string, Json::Value>> answers;
    std::vector<int> peaks;
    std::string storedUser, storedPassword;
    int loginError = -100;
    long previewHandle = -1;
    int focusOk = -1;
    std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> color;
    std::shared_ptr<AV_CFG_ChannelName> channelName;
    int pictureOk = -1;
    int batchEnds = 0;

    static std::string N(const std::u16string& t) { return std::string(t.begin(), t.end()); }
    void NotifyModuleStopped(int key) override { stopped.push_back(key); }
    void ShowMessage(const std::u16string& text, const std::u16string& title) override
    {
        messages.push_back(N(title) + ": " + N(text));
    }
    void AddOutstanding(int delta) override { outstanding += delta; }
    void OnBatchConfigEnd() override { ++batchEnds; }
    void SetLoading(bool on) override { loading = on; }
    int GetPageCode() override { return pageCode; }
    void ShowLoginError(bool show, int code) override
    {
        if (show)
            loginError = code;
    }
    void ShowACSTab(bool show) override { events.push_back(std::string("ShowACSTab ") + (show ? "1" : "0")); }
    void ShowZALTab(bool show) override { events.push_back(std::string("ShowZALTab ") + (show ? "1" : "0")); }
    void ShowAndroidTab(bool show, bool refresh) override
    {
        events.push_back(std::string("ShowAndroidTab ") + (show ? "1" : "0") + (refresh ? "1" : "0"));
    }
    void ShowNoDeviceHint(bool show) override { events.push_back(std::string("ShowNoDeviceHint ") + (show ? "1" : "0")); }
    bool OnLoginDevice(bool config) override
    {
        events.push_back(std::string("OnLoginDevice ") + (config ? "1" : "0"));
        return endLoadOnInitialPassword;
    }
    void StoreDeviceLogin(const std::string& u, const std::string& p) override
    {
        storedUser = u;
        storedPassword = p;
    }
    void FillEncodePage() override { events.push_back("FillEncodePage"); }
    void OnGetMainSVCLayer(const std::shared_ptr<tagNET_OUT_VIDEO_ENCODE_CAPS>& rec, int) override
    {
        events.push_back("MainSVCLayer " + std::to_string(rec ? rec->dwSize : 0));
    }
    void OnGetSubSVCLayer(const std::shared_ptr<tagNET_OUT_VIDEO_ENCODE_CAPS>& rec, int) override
    {
        events.push_back("SubSVCLayer " + std::to_string(rec ? rec->dwSize : 0));
    }
    void OnChannelReadFailed(ChannelReadFailure why) override
    {
        events.push_back("ChannelReadFailed " + std::to_string(static_cast<int>(why)));
    }
    void SetSamplingUnsupported(bool unsupported) override
    {
        events.push_back(std::string("SamplingUnsupported ") + (unsupported ? "1" : "0"));
    }
    void OnVideoChnPar(const std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO>& c,
                       const std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO>&,
                       const std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO>&,
                       const std::shared_ptr<AV_CFG_ChannelName>& n, int ok) override
    {
        color = c;
        channelName = n;
        pictureOk = ok;
    }
    void OnEncodeQuery(const std::string& name, const Json::Value& answer, int extra, bool flag) override
    {
        answers.emplace_back(name, answer);
        events.push_back("Query " + name + " " + std::to_string(extra) + (flag ? " 1" : " 0"));
    }
    void OnQueryAudioEncodeEx2(const std::shared_ptr<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO>& r) override
    {
        events.push_back("AudioSF " + std::to_string(r->nValidNum));
    }
    void OnSaveEncodeInfo(bool ok) override { events.push_back(std::string("SaveEncode ") + (ok ? "1" : "0")); }
    void OnQueryAccessInfo(int kind, int channels, int channel) override
    {
        events.push_back("AccessInfo " + std::to_string(kind) + " " + std::to_string(channels) + " " +
                         std::to_string(channel));
    }
    void OnGetCommRelatedInfo(const std::vector<TAG_COM_PARAMS>& ports, bool osdp) override
    {
        std::string e = std::string("Comm ") + (osdp ? "osdp" : "-");
        for (const auto& p : ports)
            e += " " + std::to_string(p.nBaudIndex) + (p.bOSDP ? "o" : "");
        events.push_back(e);
    }
    void OnSaveACSParam(int kind, bool ok) override
    {
        events.push_back("SaveACS " + std::to_string(kind) + (ok ? " 1" : " 0"));
    }
    void OnSaveACSParamError() override { events.push_back("SaveACSError"); }
    void OnQueryDevCapsInfo(const std::shared_ptr<tagNET_OUT_GET_ALARMCAPS>& caps,
                            const std::shared_ptr<ZAL_ACTUALCAPS_INFO>& actual) override
    {
        events.push_back("ZALCaps " + std::to_string(actual->values[1]) + "/" + std::to_string(caps->nMaxAlarmIn) +
                         " " + std::to_string(actual->values[2]) + "/" + std::to_string(caps->nMaxAlarmOut));
    }
    void OnQueryDevVerInfo(const std::shared_ptr<ZAL_VERSION_INFO>& v) override
    {
        events.push_back("ZALVer " + FixedText(v->szHardwareVer) + "|" + FixedText(v->szMCUVer) + "|" +
                         FixedText(v->szMBusVer) + "|" + FixedText(v->szWebVer) + "|" +
                         FixedText(v->szSecurityBaseLineVer));
    }
    std::shared_ptr<ZAL_NETWORK_INFO> netInfo;
    void OnQueryDevNetInfo(const std::shared_ptr<ZAL_NETWORK_INFO>& info, int flag) override
    {
        netInfo = info;
        events.push_back("NetInfo " + std::to_string(flag));
    }
    void OnSaveChannelName(int result) override { events.push_back("SaveChannelName " + std::to_string(result)); }
    void ClearPendingSave() override { events.push_back("ClearPendingSave"); }
    void OnGetFileConfigPara(const std::shared_ptr<tagNET_VIDEOIN_SWITCH_MODE_INFO>& r, int ok) override
    {
        events.push_back("FileConfig " + std::to_string(r->emSwitchMode) + " " + std::to_string(ok != 0));
    }
    void OnSaveVedioEffect(int result) override { events.push_back("SaveVedioEffect " + std::to_string(result != 0)); }
    void OnSaveFileConfig(int result) override { events.push_back("SaveFileConfig " + std::to_string(result != 0)); }
    void OnStartPlay(long handle) override { previewHandle = handle; }
    void OnVideoInFocus(bool ok) override { focusOk = ok ? 1 : 0; }
    void OnFocusAF(int peak) override { peaks.push_back(peak); }
    void SetItemResultIcon(int item, int state) override { icons.emplace_back(item, state); }
    bool Has(const std::string& event) const
    {
        for (const auto& e : events)
            if (e == event)
                return true;
        return false;
    }
};

// The encoding object as the session drives it.
struct RecordingEncodeConfig : IEncodeConfig {
    std::vector<std::string> calls;
    Json::Value answer;
    bool commitResult = true;
    std::vector<long> committedTo;
    bool QueryConfig(int channel, const QUERYCONFIG& q, const std::string& name, Json::Value& out) override
    {
        calls.push_back("Query " + name + " " + std::to_string(channel) + " " + std::to_string(q.nMainFormat) + " " +
                        FixedText(q.szMainCompression) + " " + std::to_string(q.nVideoStandard) + " " +
                        std::to_string(q.nExtraFormat) + " " + FixedText(q.szExtraCompression));
        out = answer;
        return true;
    }
    // The stream kinds and the video standard say which stream a value lands in.
    bool SetConfig(int channel, int mainFormat, int ntsc, int extraFormat, int copyTo, std::string& name,
                   Json::Value) override
    {
        calls.push_back("Set " + name + " " + std::to_string(channel) + " " + std::to_string(mainFormat) + "/" +
                        std::to_string(ntsc) + "/" + std::to_string(extraFormat) + "/" + std::to_string(copyTo));
        return true;
    }
    bool CommitConfig() override
    {
        calls.push_back("Commit");
        return commitResult;
    }
    bool CommitConfigByLoginID(long handle) override
    {
        committedTo.push_back(handle);
        return commitResult;
    }
};

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The factory the program registered (the encode library's), taken before any
// test's teardown clears it.
inline EncodeConfigFactory ProgramEncodeConfigFactory()
{
    static const EncodeConfigFactory factory = GetEncodeConfigFactory();
    return factory;
}

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        loops = std::make_unique<TestLoops>();
        main = loops->main;
        sdk = loops->sdk;
        ASSERT_EQ(1, CorvaLoadFleet(SESSION_FIXTURE_DIR "/SessionFleet.json"));
        NetInit(nullptr, nullptr);
        CorvaClearCallLog();
        encode = std::make_shared<RecordingEncodeConfig>();
        auto e = encode;
        SetEncodeConfigFactory([e](long) { return e; });
        host = std::make_shared<RecordingHost>();
        session = CreateLoginUILogic(host);
    }
    void TearDown() override
    {
        SetEncodeConfigFactory(nullptr);
        RunAll();
        NetCleanup();
        CorvaResetFleet();
    }
    int RunMain() { return loops->RunMain(); }
    int RunSdk() { return loops->RunSdk(); }
    void RunAll() { loops->RunAll(); }
    // Pumps the loops until the condition holds or ten seconds pass.
    template <class F>
    bool RunUntil(F done)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            RunAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    void Login(const std::string& ip, ENUM_DEVSGROUP_TYPE kind, int group = 1,
               const std::string& password = "Admin123456", bool isConfig = false, const std::string& user = "admin")
    {
        session->SetDevType(group, kind);
        session->LoginDevice(ip, 37777, user, password, 1, "", isConfig, 0);
        RunAll();
    }
    // Entry points of the call log, in order, as "entry:name:command:channel".
    static std::vector<std::string> Calls(const std::string& only = std::string())
    {
        std::vector<std::string> out;
        for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
            CorvaCallLogEntry e;
            CorvaGetCallLogEntry(i, &e);
            std::string entry = e.entry;
            if (!only.empty() && entry != only)
                continue;
            out.push_back(entry + ":" + e.name + ":" + std::to_string(e.command) + ":" + std::to_string(e.channel));
        }
        return out;
    }
    static int Count(const std::string& entry)
    {
        return static_cast<int>(Calls(entry).size());
    }
    static Json::Value DeviceState(const char* mac)
    {
        std::vector<char> buffer(1 << 20);
        CorvaGetDeviceState(mac, buffer.data(), static_cast<uint32_t>(buffer.size()));
        Json::Value v;
        Json::Reader().parse(buffer.data(), v);
        return v;
    }

    std::unique_ptr<TestLoops> loops;
    std::shared_ptr<TrivaneBase::CSFMessageLoop> main, sdk;
    std::shared_ptr<RecordingEncodeConfig> encode;
    std::shared_ptr<RecordingHost> host;
    std::shared_ptr<CLoginUILogic> session;
};
