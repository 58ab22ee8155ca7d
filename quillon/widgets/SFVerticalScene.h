#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFVerticalSceneEvent {
public:
};

class CSFVerticalScene {
public:
    explicit CSFVerticalScene(ISFVerticalSceneEvent* sink = nullptr) : m_pEventSink(sink) {}
    CSFVerticalScene(const CSFVerticalScene&) = default;
    CSFVerticalScene& operator=(const CSFVerticalScene&) = default;
    virtual ~CSFVerticalScene() = default;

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
    ISFVerticalSceneEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFVerticalSceneEvent* m_pEventSink = nullptr;
};

