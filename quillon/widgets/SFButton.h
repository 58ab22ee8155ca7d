/*
 * Gives pages a button interface whose methods do nothing until an implementation overrides them,
 * and a sink interface for what the button reports. The facade holds only the sink pointer given
 * at construction. Objects are made and destroyed through the two free functions at the end, so
 * users need no implementation header.
 */
#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

// Every callback has an empty body, so a page overrides just those it needs. There is no virtual
// destructor: destroy a sink through its own type, not through this one.
class ISFButtonEvent {
public:
    virtual void BTN_OnLButtonDown(int id, unsigned int flags, POINT point) {}
    virtual void BTN_OnLButtonUp(int id, unsigned int flags, POINT point) {}
    virtual void BTN_OnMouseMove(int id, unsigned int flags, POINT point) {}
    virtual void BTN_OnMouseLeave(int id, unsigned int flags, long extra) {}
    virtual void BTN_OnClicked(int id) {}
    virtual void BTN_OnCustomerClicked() {}
};

class CSFButton {
public:
    explicit CSFButton(ISFButtonEvent* sink = nullptr) : m_pEventSink(sink) {}
    CSFButton(const CSFButton&) = default;
    CSFButton& operator=(const CSFButton&) = default;
    virtual ~CSFButton() = default;

    // The default results differ: 0 here, but 1 from CreateEx and GetCheck and true from
    // IsEnabled.
    virtual int Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageButtonStyle* skin) { return 0; }
    virtual void ShowWindow(int show) {}
    // A derived class that overrides just one of the two MoveWindow forms hides the other unless
    // it adds a using declaration.
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void EnableWindow(int enable) {}
    virtual void SetTextColor(COLORREF colour) {}
    virtual void TextAdjust(int, int) {}
    virtual void SetTextOffset(int, int) {}
    virtual void SetTextAlign(unsigned int flags) {}
    virtual void SetTooltipEnable(int enable) {}
    virtual void SetToolTipText(const char16_t* text) {}
    // The default leaves the buffer untouched, so a caller should not read it after a result of 0
    // unless it was set beforehand.
    virtual int GetWindowTextW(char16_t* buffer, int capacity) { return 0; }
    virtual void SetWindowTextW(const char16_t* text) {}
    virtual void GetBTNWindowRect(RECT* out) {}
    virtual void EnableAnimation(int enable) {}
    virtual bool IsEnabled() { return true; }
    virtual void SetBtnState(int state) {}
    virtual void SetIconPos(ICON_POS pos) {}
    virtual void SetBoldHeavy(int bold) {}
    virtual void SetTextStyle(int pointSize, int bold) {}
    virtual void SetTextSize(int pixelSize) {}
    virtual int CreateEx(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id) { return 1; }
    virtual void MoveWindowEx(RECT* iconRect, RECT* textRect) {}
    virtual void SetBtnIco(ImageButtonStyle* icons) {}
    virtual void SetAutoChange() {}
    virtual void SetCheck(int check) {}
    virtual void SetTextColorEx(COLORREF normal, COLORREF pressed) {}
    virtual int GetCheck() { return 1; }
    ISFButtonEvent* GetEventSink() const { return m_pEventSink; }

protected:
    // Not owned: the destructor leaves it alone, and a copied facade shares it. It is null when no
    // sink was given, so test it before use.
    ISFButtonEvent* m_pEventSink = nullptr;
};

CSFButton* CreateSFButton(ISFButtonEvent* sink);
void DestroySFButton(CSFButton* facade);
