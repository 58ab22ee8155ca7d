#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFMenuEvent {
public:
    virtual void Menu_OnAction(int id) {}
};

class CSFMenu {
public:
    explicit CSFMenu(ISFMenuEvent* sink) : m_pEventSink(sink) {}
    CSFMenu(const CSFMenu&) = default;
    CSFMenu& operator=(const CSFMenu&) = default;
    virtual ~CSFMenu() = default;

    virtual int Create(DWORD style, const RECT& rect, void* parent, unsigned int id) { return 0; }
    virtual int SetSkin(const char16_t* image) { return 0; }
    virtual void* AddMenu(const char16_t* text) { return nullptr; }
    virtual void Popup(int x, int y) {}
    virtual void* AddAction(const char16_t* text, int id) { return nullptr; }
    virtual void AddSeparator() {}
    ISFMenuEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFMenuEvent* m_pEventSink = nullptr;
};

CSFMenu* CreateSFMenu(ISFMenuEvent* sink);
void DestroySFMenu(CSFMenu* facade);
