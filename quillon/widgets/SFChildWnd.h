#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFChildWndEvent {
public:
    virtual void Dlg_OnCommand(unsigned int id) {}
    virtual int OnCreate() { return 0; }
    virtual void OnDestroy() {}

    // The Qt widget that shows this controller.
    void* GetUIWnd() const { return m_pUIWnd; }
    void SetUIWnd(void* window) { m_pUIWnd = window; }

protected:
    void* m_pUIWnd = nullptr;
};

class CSFChildWnd {
public:
    explicit CSFChildWnd(ISFChildWndEvent* sink) : m_pEventSink(sink) {}
    CSFChildWnd(const CSFChildWnd&) = default;
    CSFChildWnd& operator=(const CSFChildWnd&) = default;
    virtual ~CSFChildWnd() = default;

    virtual int Create(unsigned int, const char* textUtf8, int show) { return 0; }
    virtual void ShowWindow(int show) {}

    // The sink's UI window, or null without a sink.
    void* GetUIWnd() const { return m_pEventSink ? m_pEventSink->GetUIWnd() : nullptr; }
    ISFChildWndEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFChildWndEvent* m_pEventSink = nullptr;
};

CSFChildWnd* CreateSFChildWnd(ISFChildWndEvent* sink);
void DestroySFChildWnd(CSFChildWnd* facade);
