#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFFrameEvent {
public:
    virtual void OnFrameCreate() = 0;
    virtual void OnDistroy() {}

    // The Qt widget that shows this controller.
    void* GetUIWnd() const { return m_pUIWnd; }
    void SetUIWnd(void* window) { m_pUIWnd = window; }

protected:
    void* m_pUIWnd = nullptr;
};

class CSFFrameWnd {
public:
    explicit CSFFrameWnd(ISFFrameEvent* sink) : m_pEventSink(sink) {}
    CSFFrameWnd(const CSFFrameWnd&) = default;
    CSFFrameWnd& operator=(const CSFFrameWnd&) = default;
    virtual ~CSFFrameWnd() = default;

    virtual int Create(const char16_t* className, const char16_t* windowName, unsigned long style, const RECT& rect, void* parent, const char16_t* menuName, unsigned long exStyle, void* context) { return 0; }
    virtual void* CreateChildWnd(void* context) { return nullptr; }
    virtual void ShowWindow(int show) {}
    virtual void DockControlBar(void* bar) {}
    virtual void UIEnableDocking(unsigned long dockStyle) {}
    virtual int SetSkin(DialogStyle* skin) { return 0; }

    // The sink's UI window, or null without a sink.
    void* GetUIWnd() const { return m_pEventSink ? m_pEventSink->GetUIWnd() : nullptr; }
    ISFFrameEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFFrameEvent* m_pEventSink = nullptr;
};

CSFFrameWnd* CreateSFFrameWnd(ISFFrameEvent* sink);
void DestroySFFrameWnd(CSFFrameWnd* facade);
