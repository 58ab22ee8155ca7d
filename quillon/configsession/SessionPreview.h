#pragma once
// The worker's live preview and focus assistance (loop 3), and the
// stream-data and decoded-frame path of the preview.
#include "configsession/SessionWorkerCore.h"

#include "base/SFEvent.h"
#include "play/play.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class CSessionPreview
{
public:
    explicit CSessionPreview(ISessionWorkerCore& core);
    // A preview left running would keep reporting into this object.
    ~CSessionPreview();
    CSessionPreview(const CSessionPreview&) = delete;
    CSessionPreview& operator=(const CSessionPreview&) = delete;

    // A new login: the preview channel and the stream flags start again.
    void ResetForLogin()
    {
        m_nPreviewChannel = 0;
        m_nHeaderSkip = 0;
        m_nEnableUpdate = 1;
    }

    void Task_StartPlay(int channel, uintptr_t window);
    void Task_StopPlay(long previewHandle);
    void Task_VideoInFocus();
    void Task_CancelInFocus();
    void Task_FocusAF(int peak);
    // The player's report callback: report text first, the preview last.
    static void FocusInfoCallBack(const char* report, int32_t type, void* reserved1, int32_t reserved2,
                                  int32_t reserved3, void* user);
    int32_t GetPreviewChannel() const { return m_nPreviewChannel; }
    long GetPreviewHandle() const { return m_nPreviewHandle; }
    int32_t GetHeaderSkipFlag() const { return m_nHeaderSkip; }
    int32_t GetEnableUpdateFlag() const { return m_nEnableUpdate; }

    // The stream-data and decoded-frame path (nothing installs these callbacks
    // yet: the device library draws the preview itself). The device library's
    // stream data, the preview last; on the library's thread.
    static void RealDataCallBack(int32_t previewHandle, uint32_t dataType, const uint8_t* data, uint32_t size,
                                 int32_t param, void* user);
    // Hands the player one block: 0x01, then both parts. 0 for a missing part.
    int InputStreamHeader(const uint8_t* first, int firstLength, const uint8_t* second, int secondLength);
    // The player's decoded frames, the preview as user; on the player's thread.
    static void DecodeCallBack(int32_t port, const uint8_t* data, int32_t size, const PLAY_FRAME_INFO* frame,
                               void* user, int32_t reserved);
    // Converts a YUV 4:2:0 frame into the frame buffer and has loop 1 draw it.
    void OnVisibleDec(const uint8_t* data, int size, int width, int height);
    // The frame buffer of width x height 32-bit pixels, made anew when the size changes.
    uint8_t* GetFrameBuffer(int width, int height);

private:
    ISessionWorkerCore& m_core;
    std::atomic<int32_t> m_nPreviewChannel{0}; // read by the stream-data callback too
    int32_t m_nPreviewPort = 0;
    long m_nPreviewHandle = 0;
    bool m_bPreviewRunning = false;
    bool m_bFocusReports = false; // the player's focus reports come to this object
    std::atomic<int32_t> m_nHeaderSkip{0};
    std::atomic<int32_t> m_nEnableUpdate{1};
    // The decoded-frame path: the event starts signalled and is signalled again
    // when loop 1 has drawn the frame; the buffer goes with the last holder.
    std::shared_ptr<SF_SOFT_BASE::CSFEvent> m_frameEvent;
    std::shared_ptr<std::vector<uint8_t>> m_frameBuffer;
    int32_t m_nFrameWidth = 0;
    int32_t m_nFrameHeight = 0;
};
