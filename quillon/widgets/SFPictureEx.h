#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFPictureExEvent {
public:
};

class CSFPictureEx {
public:
    explicit CSFPictureEx(ISFPictureExEvent* sink = nullptr) : m_pEventSink(sink) {}
    CSFPictureEx(const CSFPictureEx&) = default;
    CSFPictureEx& operator=(const CSFPictureEx&) = default;
    virtual ~CSFPictureEx() = default;

    virtual int Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin() { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual int Draw() { return 0; }
    virtual int Load(const char16_t* name, int flag) { return 0; }
    virtual int SetAnimation(int on) { return 0; }
    ISFPictureExEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFPictureExEvent* m_pEventSink = nullptr;
};

CSFPictureEx* CreateSFPictureEx(ISFPictureExEvent* sink);
void DestroySFPictureEx(CSFPictureEx* facade);
