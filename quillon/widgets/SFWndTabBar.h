#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFWndTabBarEvent {
public:

    // The Qt widget that shows this controller.
    void* GetUIWnd() const { return m_pUIWnd; }
    void SetUIWnd(void* window) { m_pUIWnd = window; }

protected:
    void* m_pUIWnd = nullptr;
};

class CSFWndTabBar {
public:
    explicit CSFWndTabBar(ISFWndTabBarEvent* sink) : m_pEventSink(sink) {}
    CSFWndTabBar(const CSFWndTabBar&) = default;
    CSFWndTabBar& operator=(const CSFWndTabBar&) = default;
    virtual ~CSFWndTabBar() = default;

    virtual int Create(void* parent, unsigned int id) { return 0; }
    virtual void Add(void* window) {}
    virtual void Remove(void* window) {}

    // The sink's UI window, or null without a sink.
    void* GetUIWnd() const { return m_pEventSink ? m_pEventSink->GetUIWnd() : nullptr; }
    ISFWndTabBarEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFWndTabBarEvent* m_pEventSink = nullptr;
};

CSFWndTabBar* CreateSFWndTabBar(ISFWndTabBarEvent* sink);
void DestroySFWndTabBar(CSFWndTabBar* facade);
