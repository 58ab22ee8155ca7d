#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFListBoxEvent {
public:
    virtual void LISTBOX_OnMouseDown() = 0;
    virtual void LISTBOX_OnMouseUp() = 0;
    virtual void LISTBOX_OnMouseMove() = 0;
};

class CSFListBox {
public:
    explicit CSFListBox(ISFListBoxEvent* sink) : m_pEventSink(sink) {}
    CSFListBox(const CSFListBox&) = default;
    CSFListBox& operator=(const CSFListBox&) = default;
    virtual ~CSFListBox() = default;

    virtual int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin() { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual int GetCount() const { return 0; }
    virtual int GetText(int index, char16_t* buffer, int capacity) const { return 0; }
    virtual int GetCurSel() const { return 0; }
    virtual int SetCurSel(int index) { return 0; }
    virtual int AddString(const char16_t* text) { return 0; }
    virtual int DeleteString(unsigned int index) { return 0; }
    ISFListBoxEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFListBoxEvent* m_pEventSink = nullptr;
};

CSFListBox* CreateSFListBox(ISFListBoxEvent* sink);
void DestroySFListBox(CSFListBox* facade);
