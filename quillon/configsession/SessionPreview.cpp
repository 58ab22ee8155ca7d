// Worker side of the session: live preview and focus assistance.
#include "configsession/SessionPreview.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"

#include "base/SFTraceLog.h"
#include "base/SynSmartPtr.h"
#include "configsession/LoginUILogic.h"
#include "configsession/SessionTasks.h"
#include "configsession/SessionWorker.h"
#include "play/play.h"
#include "security/BaseApp/YuvToRgb.h"
#include "session/DeviceText.h"
#include "tamblix/tamblix.h"

#include <cstring>
#include <new>

namespace {

constexpr uint32_t kOptionsBuffer = 1048576;
const char kPreviewSource[] = "devconfig/loginlogic";
// The largest decoded frame drawn: past it a frame is taken as a bad report.
constexpr int kMaxFrameSide = 8192;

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

CSessionPreview::CSessionPreview(ISessionWorkerCore& core)
    : m_core(core)
    , m_frameEvent(std::make_shared<SF_SOFT_BASE::CSFEvent>())
{
    m_frameEvent->Create(1, 0);
}

CSessionPreview::~CSessionPreview()
{
    if (m_bPreviewRunning || m_nPreviewPort != 0)
        Task_StopPlay(m_nPreviewHandle);
    // Focus reports of a later preview must not reach this object once it is gone.
    if (m_bFocusReports)
        PlaySetInfoCallback(m_nPreviewPort, nullptr, nullptr);
}

void CSessionPreview::Task_StartPlay(int channel, uintptr_t window)
{
    long handle = NetStartRealPlay(m_core.LoginHandle(), channel, window);
    if (handle == 0)
        NetGetLastError();
    m_nPreviewHandle = handle;
    m_bPreviewRunning = handle > 0;
    m_nPreviewChannel = channel;
    m_core.PostResult("Task_StartPlay_Ret", [=](CLoginUILogic& s) { s.Task_StartPlay_Ret(handle); });
    m_nHeaderSkip = 1;
    m_nEnableUpdate = 1;
}

void CSessionPreview::Task_StopPlay(long previewHandle)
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

void CSessionPreview::Task_VideoInFocus()
{
    int32_t handle = m_core.LoginHandle();
    auto fail = [this]() {
        m_core.PostResult("Task_VideoInFocus_Ret", [](CLoginUILogic& s) { s.Task_VideoInFocus_Ret(0); });
    };
    std::unique_ptr<char[]> buffer = ZeroedReplyBuffer(kOptionsBuffer);
    if (!buffer) {
        fail();
        return;
    }
    int error = 0;
    if (!NetGetNamedConfig(handle, "VideoInOptions", m_nPreviewChannel, buffer.get(), kOptionsBuffer, &error, 3000)) {
        fail();
        return;
    }
    auto options = std::make_shared<tagCFG_VIDEO_IN_OPTIONS>();
    if (!ParseDeviceText("VideoInOptions", buffer.get(), kOptionsBuffer, options.get(), sizeof(*options), nullptr)) {
        fail();
        return;
    }
    if (options->byFocusMode != 1) {
        options->byFocusMode = 1;
        std::fill(buffer.get(), buffer.get() + kOptionsBuffer, '\0');
        if (!CORVA_PacketData("VideoInOptions", options.get(), sizeof(*options), buffer.get(), kOptionsBuffer)) {
            fail();
            return;
        }
        int restart = 0;
        if (!NetSetNamedConfig(handle, "VideoInOptions", m_nPreviewChannel, buffer.get(), kOptionsBuffer, &error,
                               &restart, 3000)) {
            fail();
            return;
        }
    }
    PlaySetInfoCallback(m_nPreviewPort, &CSessionPreview::FocusInfoCallBack, this);
    m_bFocusReports = true;
    m_nHeaderSkip = 0;
    m_core.PostResult("Task_VideoInFocus_Ret", [](CLoginUILogic& s) { s.Task_VideoInFocus_Ret(1); });
}

void CSessionPreview::Task_CancelInFocus()
{
    PlaySetInfoCallback(m_nPreviewPort, nullptr, this);
    m_bFocusReports = false;
}

void CSessionPreview::Task_FocusAF(int peak)
{
    // Called on the library's thread, not as a task of the loop.
    WorkerTaskScope scope("CLoginLogic::Task_FocusAF");
    m_core.PostResult("Task_FocusAF_Ret", [=](CLoginUILogic& s) { s.Task_FocusAF_Ret(peak); });
}

void CSessionPreview::FocusInfoCallBack(const char* report, int32_t type, void* reserved1, int32_t reserved2,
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
    static_cast<CSessionPreview*>(user)->Task_FocusAF(peak);
}

// ---------------------------------------------------------------------------
// Stream data and decoded frames

void CSessionPreview::RealDataCallBack(int32_t previewHandle, uint32_t dataType, const uint8_t* data, uint32_t size,
                                   int32_t param, void* user)
{
    (void)previewHandle;
    (void)dataType;
    (void)data;
    (void)size;
    (void)param;
    if (!user)
        return;
    CSessionPreview* self = static_cast<CSessionPreview*>(user);
    if (self->m_nHeaderSkip == 0) {
        NET_IN_CHANNEL_STREAM_INFO in;
        std::memset(&in, 0, sizeof(in));
        in.dwSize = sizeof(in);
        in.nChannel = self->m_nPreviewChannel;
        NET_OUT_CHANNEL_STREAM_INFO out;
        std::memset(&out, 0, sizeof(out));
        out.dwSize = sizeof(out);
        NetGetChannelStreamInfo(self->m_core.LoginHandle(), &in, &out, 5000);
        self->InputStreamHeader(out.byHeader, sizeof(out.byHeader), out.byExtra, sizeof(out.byExtra));
        return;
    }
    if (self->m_nEnableUpdate != 0) {
        PostSessionResult(self->m_core.Session(), kPreviewSource, "RealDataCallBack", "UpdateEnable",
                          [](CLoginUILogic& s) { s.UpdateEnable(); });
        self->m_nEnableUpdate = 0;
    }
    self->m_nHeaderSkip = 0;
}

int CSessionPreview::InputStreamHeader(const uint8_t* first, int firstLength, const uint8_t* second, int secondLength)
{
    if (!first || !second || firstLength <= 0 || secondLength <= 0)
        return 0;
    std::vector<uint8_t> block;
    block.reserve(1 + static_cast<size_t>(firstLength) + static_cast<size_t>(secondLength));
    block.push_back(0x01);
    block.insert(block.end(), first, first + firstLength);
    block.insert(block.end(), second, second + secondLength);
    return PlayInputData(m_nPreviewPort, block.data(), static_cast<uint32_t>(block.size()));
}

void CSessionPreview::DecodeCallBack(int32_t port, const uint8_t* data, int32_t size, const PLAY_FRAME_INFO* frame,
                                 void* user, int32_t reserved)
{
    (void)reserved;
    if (!frame || frame->nType != 3 || !user)
        return;
    PlayQueryPortValue(port);
    static_cast<CSessionPreview*>(user)->OnVisibleDec(data, size, frame->nWidth, frame->nHeight);
}

uint8_t* CSessionPreview::GetFrameBuffer(int width, int height)
{
    if (width != m_nFrameWidth || height != m_nFrameHeight || !m_frameBuffer) {
        m_nFrameWidth = width;
        m_nFrameHeight = height;
        // A frame still being drawn keeps the old buffer alive through its task.
        m_frameBuffer.reset();
        if (width <= 0 || height <= 0)
            return nullptr;
        try {
            m_frameBuffer = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width) * height * 4, 0);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    return m_frameBuffer ? m_frameBuffer->data() : nullptr;
}

void CSessionPreview::OnVisibleDec(const uint8_t* data, int size, int width, int height)
{
    auto session = m_core.Session().lock();
    if (!session)
        return;
    // The player's report is checked before it is read: even sides within
    // bounds, and the whole 4:2:0 picture in the data.
    if (!data || width <= 0 || height <= 0 || width > kMaxFrameSide || height > kMaxFrameSide || width % 2 != 0 ||
        height % 2 != 0 || size < 0 || static_cast<int64_t>(size) < static_cast<int64_t>(width) * height * 3 / 2)
        return;
    // The previous frame must have been drawn before its buffer is written
    // again (the event starts signalled, so the first frame goes at once).
    m_frameEvent->Wait(SF_SOFT_BASE::SF_INFINITE);
    uint8_t* buffer = GetFrameBuffer(width, height);
    if (!buffer) {
        m_frameEvent->Set(); // nothing was handed over: the next frame may go
        return;
    }
    const size_t luma = static_cast<size_t>(width) * height;
    ConvertYuv420ToRgb32(buffer, width, data, data + luma, data + luma * 5 / 4, width, width / 2, width, height);
    auto guard = std::make_shared<SF_SOFT_BASE::SynSmartPtr>(m_frameEvent);
    std::shared_ptr<std::vector<uint8_t>> keep = m_frameBuffer;
    CLoginUILogic* raw = session.get();
    auto task = std::make_shared<TrivaneBase::CSFConcreteTask<CLoginUILogic>>(
        [raw, keep, width, height, guard]() { raw->OnQTRenderSubWin(keep->data(), width, height, guard); }, session);
    SetTaskTraceInfo(task, TrivaneBase::ML_MAIN, kPreviewSource, __LINE__, "&CLoginUILogic::OnQTRenderSubWin",
                     "CSessionPreview::OnVisibleDec", 3);
    if (auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN))
        loop->PostTask(task);
}
