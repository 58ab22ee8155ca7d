#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFControlFacade.h"

class ISFIPAddressCtrlEvent {
public:
    virtual void BTN_OnLButtonDown() {}
    virtual void BTN_OnLButtonUp() {}
    virtual void BTN_OnMouseMove() {}
    virtual void EDIT_OnIPTextChange(unsigned int id, char16_t* text, unsigned int field) {}
};

class CSFIPAddressCtrl : public CSFControlFacade<ISFIPAddressCtrlEvent, DWORD, const RECT&, void*, unsigned int, bool>
{
public:
    explicit CSFIPAddressCtrl(ISFIPAddressCtrlEvent* sink) : CSFControlFacade(sink) {}
    CSFIPAddressCtrl(const CSFIPAddressCtrl&) = default;
    CSFIPAddressCtrl& operator=(const CSFIPAddressCtrl&) = default;
    ~CSFIPAddressCtrl() override = default;

    virtual void SetAddress(DWORD address) {}
    virtual void SetAddress(BYTE f0, BYTE f1, BYTE f2, BYTE f3) {}
    virtual void SetAddressOnline(DWORD address, unsigned int id, int notify) {}
    virtual int GetAddress(DWORD& address) { return 0; }
    virtual int GetAddress(BYTE& f0, BYTE& f1, BYTE& f2, BYTE& f3) { return 0; }
    virtual void ClearAddress() {}
    virtual void EnableWindow(int enable) {}
};

CSFIPAddressCtrl* CreateSFIPAddressCtrl(ISFIPAddressCtrlEvent* sink);
void DestroySFIPAddressCtrl(CSFIPAddressCtrl* facade);
