/*
 * Connects a page's controller, which is the event sink, with the window that shows it. The sink
 * holds the window pointer and the view only reads it through the sink, so SetUIWnd must have run
 * before GetUIWnd gives a window. Creation, size and mouse events go to the sink's virtual
 * methods, while the page drives the window through the view.
 */
#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFEventBase.h"

// Declarations are enough because the view only passes pointers to these layouts. Code that calls
// into a layout includes its own header.
class CSFGridLayout;
class CSFHBoxLayout;
class CSFVBoxLayout;

class ISFViewEvent : public CSFEventBase {
public:
    ISFViewEvent() = default;
    ISFViewEvent(const ISFViewEvent&) = default;
    ISFViewEvent& operator=(const ISFViewEvent&) = default;
    ~ISFViewEvent() override = default;
    // A plain sink has no message map, so whoever reads the map must accept null.
    const SF_MSGMAP* GetSFMessageMap() const override { return nullptr; }
    virtual int OnCreate() { return 0; }
    virtual void OnDestroy() {}
    virtual void OnSize(unsigned int type, int width, int height) {}
    virtual void OnLButtonDown(unsigned int flags, POINT point) {}
    virtual void OnLButtonDblClk(unsigned int flags, POINT point) {}

    // The Qt widget that shows this controller.
    void* GetUIWnd() const { return m_pUIWnd; }
    // The type is lost in void*, so pass a QWidget pointer: in a class with several bases, the
    // QWidget part can lie at another address than the object.
    void SetUIWnd(void* window) { m_pUIWnd = window; }

protected:
    // A plain pointer that does not notice when the window is destroyed; call SetUIWnd(nullptr)
    // then. Copying the sink copies it too.
    void* m_pUIWnd = nullptr;
};

class CSFView {
public:
    explicit CSFView(ISFViewEvent* sink) : m_pEventSink(sink) {}
    CSFView(const CSFView&) = default;
    CSFView& operator=(const CSFView&) = default;
    virtual ~CSFView() = default;

    virtual int Create(const char16_t* className, const char16_t* windowName, unsigned long style, const RECT& rect, void* parent, unsigned int id) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void SetBackground(const char16_t* image) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void GetViewClientRect(RECT* rect) {}
    virtual void GetViewWindowRect(RECT* rect) {}
    virtual void Screen2Client(POINT* point) {}
    virtual void Screen2Client(RECT* rect) {}
    virtual int isShow() { return 0; }
    virtual int isWindow() { return 0; }
    virtual int SubclassWindow() { return 0; }
    virtual void* UnsubclassWindow() { return nullptr; }
    virtual void SetRoundCornerRadius(unsigned int radius) {}
    virtual void SetBGClr(int colour) {}
    virtual void SetParentWindow(void* parent) {}
    virtual void SetFrameClr(unsigned int colour, int width) {}
    virtual void SetGridLayout(CSFGridLayout* layout) {}
    virtual void SetHBoxLayout(CSFHBoxLayout* layout) {}
    virtual void SetVBoxLayout(CSFVBoxLayout* layout) {}

    // The sink's UI window, or null without a sink.
    void* GetUIWnd() const { return m_pEventSink ? m_pEventSink->GetUIWnd() : nullptr; }
    ISFViewEvent* GetEventSink() const { return m_pEventSink; }

protected:
    // May be null, which GetUIWnd checks. A sink destroyed earlier is not detected, so it must
    // outlive the view.
    ISFViewEvent* m_pEventSink = nullptr;
};

CSFView* CreateSFView(ISFViewEvent* sink);
void DestroySFView(CSFView* facade);
