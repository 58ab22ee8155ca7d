/*
 * Splits a check box into a sink, whose empty handlers a page overrides for the notices it wants,
 * and a facade, whose base operations do nothing. The facade stores the sink passed to its
 * constructor and gives it back through GetEventSink.
 */
#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFCheckBoxEvent {
public:
    virtual void BTN_OnLButtonDown() {}
    virtual void BTN_OnLButtonUp() {}
    virtual void BTN_OnMouseMove() {}
    virtual void Check_OnCheckStateChanged(int check, int id, POINT point) {}
};

class CSFCheckBox {
public:
    explicit CSFCheckBox(ISFCheckBoxEvent* sink) : m_pEventSink(sink) {}
    CSFCheckBox(const CSFCheckBox&) = default;
    CSFCheckBox& operator=(const CSFCheckBox&) = default;
    virtual ~CSFCheckBox() = default;

    virtual int Create(const char* textUtf8, unsigned long style, const RECT& rect, void* parent, unsigned int id) { return 0; }
    virtual void SetCursor() {}
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void SetCheck(int check) {}
    // This base version returns 0 without writing *check, so set the variable before the call.
    virtual int GetCheck(int* check) { return 0; }
    virtual int GetWindowTextW(char16_t* buffer, int capacity) { return 0; }
    virtual void SetWindowTextW(const char16_t* text) {}
    virtual int SetSkin(ImageCheckBox* skin) { return 0; }
    virtual void EnableWindow(int enable) {}
    ISFCheckBoxEvent* GetEventSink() const { return m_pEventSink; }

protected:
    // Not owned: the destructor leaves the sink alone, and a copied facade points to the same one.
    ISFCheckBoxEvent* m_pEventSink = nullptr;
};

CSFCheckBox* CreateSFCheckBox(ISFCheckBoxEvent* sink);
void DestroySFCheckBox(CSFCheckBox* facade);
