// Worker side of the session: live preview and focus assistance.
#include "configsession/LoginLogic.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"

#include "base/SFTraceLog.h"
#include "configsession/LoginUILogic.h"
#include "play/play.h"
#include "tamblix/tamblix.h"

#include <cstring>

namespace {

constexpr uint32_t kOptionsBuffer = 1048576;

// A report fit for the trace log: at most a few hundred bytes, control
// characters escaped.
std::string TraceSafe(const char* text)
{
    std::string out;
    size_t n = strnlen(text, 300);
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\x%02X", c);
            out += escaped;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    if (text[n] != '\0')
        out += "...";
    return out;
}

} // namespace

void CLoginLogic::Task_StartPlay(int channel, uintptr_t window)
{
    long handle = NetStartRealPlay(m_nLoginHandle.load(), channel, window);
    if (handle == 0)
        NetGetLastError();
    m_nPreviewHandle = handle;
    m_bPreviewRunning = handle > 0;
    m_nPreviewChannel = channel;
    PostResult("Task_StartPlay_Ret", [=](CLoginUILogic& s) { s.Task_StartPlay_Ret(handle); });
    m_nHeaderSkip = 1;
    m_nEnableUpdate = 1;
}

void CLoginLogic::Task_StopPlay(long previewHandle)
{
    if (previewHandle > 0) {
        NetStopRealPlay(static_cast<int32_t>(m_nPreviewHandle));
        NetSetRealDataCallBack(static_cast<int32_t>(m_nPreviewHandle), nullptr, this, 0x1f);
        m_bPreviewRunning = false;
    }
    if (m_nPreviewPort != 0) {
        PlaySetInfoCallback(m_nPreviewPort, nullptr, this);
        PlaySetAuxCallback(m_nPreviewPort, nullptr, this);
        PlayStop(m_nPreviewPort);
        PlayCloseStream(m_nPreviewPort);
        PlayFreePort(m_nPreviewPort);
        m_nPreviewPort = 0;
    }
}

void CLoginLogic::Task_VideoInFocus()
{
    int32_t handle = m_nLoginHandle.load();
    auto fail = [this]() {
        PostResult("Task_VideoInFocus_Ret", [](CLoginUILogic& s) { s.Task_VideoInFocus_Ret(0); });
    };
    std::vector<char> buffer(kOptionsBuffer, '\0');
    int error = 0;
    if (!NetGetNamedConfig(handle, "VideoInOptions", m_nPreviewChannel, buffer.data(), kOptionsBuffer, &error,
                           3000)) {
        fail();
        return;
    }
    auto options = std::make_shared<tagCFG_VIDEO_IN_OPTIONS>();
    if (!CORVA_ParseData("VideoInOptions", buffer.data(), options.get(), sizeof(*options), nullptr)) {
        fail();
        return;
    }
    if (options->byFocusMode != 1) {
        options->byFocusMode = 1;
        std::fill(buffer.begin(), buffer.end(), '\0');
        if (!CORVA_PacketData("VideoInOptions", options.get(), sizeof(*options), buffer.data(), kOptionsBuffer)) {
            fail();
            return;
        }
        int restart = 0;
        if (!NetSetNamedConfig(handle, "VideoInOptions", m_nPreviewChannel, buffer.data(), kOptionsBuffer, &restart,
                               &error, 3000)) {
            fail();
            return;
        }
    }
    PlaySetInfoCallback(m_nPreviewPort, &CLoginLogic::FocusInfoCallBack, this);
    m_bFocusReports = true;
    m_nHeaderSkip = 0;
    PostResult("Task_VideoInFocus_Ret", [](CLoginUILogic& s) { s.Task_VideoInFocus_Ret(1); });
}

void CLoginLogic::Task_CancelInFocus()
{
    PlaySetInfoCallback(m_nPreviewPort, nullptr, this);
    m_bFocusReports = false;
}

void CLoginLogic::Task_FocusAF(int peak)
{
    PostResult("Task_FocusAF_Ret", [=](CLoginUILogic& s) { s.Task_FocusAF_Ret(peak); });
}

void CLoginLogic::FocusInfoCallBack(const char* report, int32_t type, void* reserved1, int32_t reserved2,
                                    int32_t reserved3, void* user)
{
    (void)type;
    (void)reserved1;
    (void)reserved2;
    (void)reserved3;
    if (!report || !user)
        return;
    Json::Value root;
    // The player's text has no buffer of ours: bounded as a reply is.
    if (SF_SOFT_BASE::ParseJsonReply(report, SF_SOFT_BASE::kJsonReplyBytes + 1, root) != SF_SOFT_BASE::JsonFault::None)
        return;
    if (!root.isObject() || root.empty()) {
        SF_TRACE_LOG(0, "Json String is Error, buf:%s", TraceSafe(report).c_str());
        return;
    }
    const Json::Value& status = root["FocusStatus"];
    if (status.isNull())
        return;
    const int peak = SF_SOFT_BASE::JsonInt(SF_SOFT_BASE::JsonMember(status, "AutofocusPeak"), 0);
    static_cast<CLoginLogic*>(user)->Task_FocusAF(peak);
}
