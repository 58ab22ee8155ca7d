/*
 * Gives pages a scrollable region whose size, range and position are set through virtual methods;
 * the bodies here do nothing and return 0 or null. Changes are reported to the sink given at
 * construction, and CreateSFScrollArea is paired with DestroySFScrollArea.
 */
#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFScrollAreaEvent {
public:
    // Position and maximum are unsigned while SetRange and SetValue take signed numbers, so a
    // negative value converted for this call would arrive as a huge one.
    virtual void OnChange(int id, unsigned int position, unsigned int maximum) {}
};

class CSFScrollArea {
public:
    // The sink is borrowed: copies of the facade share the same pointer, and none of them deletes
    // it.
    explicit CSFScrollArea(ISFScrollAreaEvent* sink) : m_pEventSink(sink) {}
    CSFScrollArea(const CSFScrollArea&) = default;
    CSFScrollArea& operator=(const CSFScrollArea&) = default;

    virtual int Create(DWORD style, const RECT& rect, unsigned int width, unsigned int height, void* parent, unsigned int id) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void SetTooltipEnable(int enable) {}
    virtual void SetToolTipText(const char16_t* text) {}
    virtual int IsWindowVisible() { return 0; }
    virtual int IsWindow() { return 0; }
    virtual void SetEnabled(int enable) {}
    // The pointer is untyped and null by default, so test it and cast it to the type the
    // implementation really returns.
    virtual void* GetUIWnd() { return nullptr; }
    virtual void SetSkin(ScrollAreaStyle* skin) {}
    virtual void SetEnableScrollBar(int on) {}
    virtual void ResizeScrollArea(unsigned int width, unsigned int height) {}
    virtual void SetRange(int min, int max, int step) {}
    virtual void SetUPNextValue() {}
    virtual void SetDownNextValue() {}
    virtual void SrollToTop(int unused) {}
    virtual void SetValue(int value, bool animate) {}
    virtual void SetEnableWheel(int on) {}
    ISFScrollAreaEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFScrollAreaEvent* m_pEventSink = nullptr;
};

CSFScrollArea* CreateSFScrollArea(ISFScrollAreaEvent* sink, void* parent = nullptr);
void DestroySFScrollArea(CSFScrollArea* facade);
