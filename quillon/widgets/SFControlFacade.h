#pragma once
// The sink and the operations a plain control facade starts with (static
// text, pictures, group, list and tab boxes, IP address edit), in their
// exported order: Create (with the kind's arguments), then the window calls.
// Each facade adds its own calls behind them and keeps its sink type.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"

template <class Sink, class... CreateArgs>
class CSFControlFacade
{
public:
    explicit CSFControlFacade(Sink* sink) : m_pEventSink(sink) {}
    CSFControlFacade(const CSFControlFacade&) = default;
    CSFControlFacade& operator=(const CSFControlFacade&) = default;
    virtual ~CSFControlFacade() = default;

    virtual int Create(CreateArgs...) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin() { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    Sink* GetEventSink() const { return m_pEventSink; }

protected:
    Sink* m_pEventSink = nullptr;
};
