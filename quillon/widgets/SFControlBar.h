#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFControlBarEvent {
public:
    virtual void CTRLBAR_OnCommand() = 0;

    // The Qt widget that shows this controller.
    void* GetUIWnd() const { return m_pUIWnd; }
    void SetUIWnd(void* window) { m_pUIWnd = window; }

protected:
    void* m_pUIWnd = nullptr;
};

class CSFControlBar {
public:
    explicit CSFControlBar(ISFControlBarEvent* sink) : m_pEventSink(sink) {}
    CSFControlBar(const CSFControlBar&) = default;
    CSFControlBar& operator=(const CSFControlBar&) = default;
    virtual ~CSFControlBar() = default;

    virtual int Create(void* parent, unsigned int id, DWORD style, const char16_t* title) { return 0; }

    // The sink's UI window, or null without a sink.
    void* GetUIWnd() const { return m_pEventSink ? m_pEventSink->GetUIWnd() : nullptr; }
    ISFControlBarEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFControlBarEvent* m_pEventSink = nullptr;
};

CSFControlBar* CreateSFControlBar(ISFControlBarEvent* sink);
void DestroySFControlBar(CSFControlBar* facade);
