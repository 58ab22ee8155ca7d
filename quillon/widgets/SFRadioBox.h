/*
 * Splits a radio box into a class that pages call and a sink that hears back from it. Calls go
 * through virtual methods whose bodies here do nothing or return 0, so an implementation overrides
 * what it supports and the rest stays harmless. The sink is fixed at construction, and a facade
 * obtained from CreateSFRadioBox is given back to DestroySFRadioBox.
 */
#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

// The handlers have empty bodies, so a sink overrides just the events it wants.
class ISFRadioBoxEvent {
public:
    virtual void RADIO_OnClicked(int checked, int id, POINT point) {}
    virtual void RADIO_OnShowWindow(int show, unsigned int status, int id) {}
};

class CSFRadioBox {
public:
    // Keeps the pointer without testing or owning it: the sink must outlive the facade, and null
    // is stored as it is.
    explicit CSFRadioBox(ISFRadioBoxEvent* sink) : m_pEventSink(sink) {}
    CSFRadioBox(const CSFRadioBox&) = default;
    CSFRadioBox& operator=(const CSFRadioBox&) = default;
    virtual ~CSFRadioBox() = default;

    virtual int Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageRadioBox* skin) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    // Override both MoveWindow forms together, since overriding one hides the other for calls made
    // through the derived type.
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void SetCheck(int check) {}
    virtual int GetCheck() { return 0; }
    // This default leaves the buffer untouched, without even a terminator, so go by the returned
    // length of 0.
    virtual int GetWindowTextW(char16_t* buffer, int capacity) { return 0; }
    virtual void SetWindowTextW(const char16_t* text) {}
    virtual void SetBoldHeavy(int bold) {}
    virtual void SetTextColor(COLORREF colour) {}
    // Both arguments have the same type, so swapping checked and unchecked compiles without
    // complaint.
    virtual void SetTextColorEx(COLORREF checked, COLORREF unchecked) {}
    virtual void SetTextOffset(int offset) {}
    virtual void SetTextSize(int pointSize) {}
    virtual void SetTextAlign(unsigned long flags) {}
    virtual void GetRadioClientRect(RECT* out) {}
    virtual void GetRadioWindowRect(RECT* out) {}
    virtual void SetImageInfo(void* info1, void* info2) {}
    virtual void SetBkColor(COLORREF checked, COLORREF unchecked) {}
    virtual void SetBkRect(bool whole) {}
    virtual void SetTooltipEnable(int enable) {}
    virtual void SetToolTipText(const char16_t* text) {}
    virtual int IsWindowVisible() { return 0; }
    virtual int IsWindow() { return 0; }
    virtual int IsEnabled() { return 0; }
    virtual void Invalidate(int erase) {}
    virtual void SetEnabled(int enable) {}
    virtual void EnableAnimation(int enable) {}
    virtual void SetExpendBGImge(int tile) {}
    virtual void SetIconAlign(unsigned long align) {}
    virtual void EnableWindow(int enable) {}
    virtual void SetTextMove(int x, int y) {}
    ISFRadioBoxEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFRadioBoxEvent* m_pEventSink = nullptr;
};

CSFRadioBox* CreateSFRadioBox(ISFRadioBoxEvent* sink);
void DestroySFRadioBox(CSFRadioBox* facade);
