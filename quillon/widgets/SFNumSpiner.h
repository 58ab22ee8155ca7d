#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFNumSpinerEvent {
public:
    virtual void OnCurrentNumChanged(unsigned int id, int value) {}
};

class CSFNumSpiner {
public:
    explicit CSFNumSpiner(ISFNumSpinerEvent* sink = nullptr) : m_pEventSink(sink) {}
    CSFNumSpiner(const CSFNumSpiner&) = default;
    CSFNumSpiner& operator=(const CSFNumSpiner&) = default;
    virtual ~CSFNumSpiner() = default;

    virtual int Create(const char16_t* text, const RECT& rect, void* parent, unsigned int id) { return 0; }
    virtual void SetRange(int min, int max) {}
    virtual void GetRange(int& min, int& max) {}
    virtual void SetStep(int step) {}
    virtual int GetStep() { return 0; }
    virtual void SetCurrentNum(int value) {}
    virtual int GetCurrentNum() { return 0; }
    virtual void StepUp() {}
    virtual void StepDown() {}
    virtual int SetSkin(ImageNumSpinerStyle* skin) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void EnableWindow(int enable) {}
    virtual void SetCircleStep(int on) {}
    virtual void SetOriginStyle(int value) {}
    ISFNumSpinerEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFNumSpinerEvent* m_pEventSink = nullptr;
};

CSFNumSpiner* CreateSFNumSpiner(ISFNumSpinerEvent* sink);
void DestroySFNumSpiner(CSFNumSpiner* facade);
