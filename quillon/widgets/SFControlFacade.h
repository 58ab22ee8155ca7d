#pragma once
// The sink and the window calls a plain control facade starts with (static
// text, pictures, group, list and tab boxes, IP address edit); each facade
// adds its own Create and calls and keeps its sink type.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"

template <class Sink>
class CSFControlFacade {
public:
    explicit CSFControlFacade(Sink* sink) : m_pEventSink(sink) {}
    CSFControlFacade(const CSFControlFacade&) = default;
    CSFControlFacade& operator=(const CSFControlFacade&) = default;
    virtual ~CSFControlFacade() = default;

    virtual void SetCursor() {}
    virtual int SetSkin() { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    Sink* GetEventSink() const { return m_pEventSink; }

protected:
    Sink* m_pEventSink = nullptr;
};
