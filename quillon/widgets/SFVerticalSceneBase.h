#pragma once
// What the two vertical scene facades share: the same scene calls, each with
// its own sink type.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

template <class Sink>
class CSFVerticalSceneBase {
public:
    explicit CSFVerticalSceneBase(Sink* sink = nullptr) : m_pEventSink(sink) {}
    CSFVerticalSceneBase(const CSFVerticalSceneBase&) = default;
    CSFVerticalSceneBase& operator=(const CSFVerticalSceneBase&) = default;
    virtual ~CSFVerticalSceneBase() = default;

    virtual int Create(const char16_t* text, DWORD style, const RECT& rect, void* parent, unsigned int id) { return 1; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageVericalStyle* skin) { return 1; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void SetObjectDW(int distance, int width) {}
    virtual void SetRealXY(int x, int y) {}
    virtual void SetVirtualHeight(double height) {}
    virtual void SetRes(int width, int height) {}
    Sink* GetEventSink() const { return m_pEventSink; }

protected:
    Sink* m_pEventSink = nullptr;
};
