#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFControlFacade.h"

class ISFTabCtrlEvent {
public:
    virtual void TAB_OnSelChange() = 0;
    virtual void TAB_OnLButtonDown() = 0;
    virtual void TAB_OnLButtonUp() = 0;
};

class CSFTabCtrl : public CSFControlFacade<ISFTabCtrlEvent, DWORD, const RECT&, void*, unsigned int>
{
public:
    explicit CSFTabCtrl(ISFTabCtrlEvent* sink) : CSFControlFacade(sink) {}
    CSFTabCtrl(const CSFTabCtrl&) = default;
    CSFTabCtrl& operator=(const CSFTabCtrl&) = default;
    ~CSFTabCtrl() override = default;

    virtual int GetCurSel() { return 0; }
    virtual DWORD GetExtendedStyle() { return 0; }
    virtual int GetItemCount() { return 0; }
    virtual int SetCurSel(int index) { return 0; }
    virtual DWORD SetExtendedStyle(DWORD mask, DWORD style) { return 0; }
    virtual int DeleteAllItems() { return 0; }
    virtual int DeleteItem(int index) { return 0; }
    virtual long InsertItem(int index, const char16_t* text) { return 0; }
};

CSFTabCtrl* CreateSFTabCtrl(ISFTabCtrlEvent* sink);
void DestroySFTabCtrl(CSFTabCtrl* facade);
