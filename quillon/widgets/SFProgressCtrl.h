#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFProgressCtrlEvent {
public:
    virtual void PROGRESS_OnLButtonDown() = 0;
    virtual void PROGRESS_OnLButtonUp() = 0;
    virtual void PROGRESS_OnMouseMove() = 0;
};

class CSFProgressCtrl {
public:
    explicit CSFProgressCtrl(ISFProgressCtrlEvent* sink) : m_pEventSink(sink) {}
    CSFProgressCtrl(const CSFProgressCtrl&) = default;
    CSFProgressCtrl& operator=(const CSFProgressCtrl&) = default;
    virtual ~CSFProgressCtrl() = default;

    virtual int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, const char16_t* text) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageProgressCtrlStyle* skin) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual int ModifyStyleEx(unsigned long remove, unsigned long add, unsigned int flags) { return 0; }
    virtual int GetPos() { return 0; }
    virtual void GetRange(int& min, int& max) {}
    virtual void SetPos(int pos) {}
    virtual void SetRange(int min, int max) {}
    virtual int SetStep(int step) { return 0; }
    virtual int StepIt() { return 0; }
    virtual void SetTextVisible(int visible) {}
    virtual void SetUpgadingText(const char16_t* text) {}
    ISFProgressCtrlEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFProgressCtrlEvent* m_pEventSink = nullptr;
};

CSFProgressCtrl* CreateSFProgressCtrl(ISFProgressCtrlEvent* sink);
void DestroySFProgressCtrl(CSFProgressCtrl* facade);
