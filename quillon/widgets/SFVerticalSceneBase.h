#pragma once
// What the two vertical scene facades share: the same scene calls, each with
// its own sink type.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFSceneFacade.h"

template <class Sink>
class CSFVerticalSceneBase : public CSFSceneFacade<ImageVericalStyle> {
public:
    explicit CSFVerticalSceneBase(Sink* sink = nullptr) : m_pEventSink(sink) {}

    virtual void SetObjectDW(int distance, int width) {}
    virtual void SetRealXY(int x, int y) {}
    virtual void SetVirtualHeight(double height) {}
    virtual void SetRes(int width, int height) {}
    Sink* GetEventSink() const { return m_pEventSink; }

protected:
    Sink* m_pEventSink = nullptr;
};
