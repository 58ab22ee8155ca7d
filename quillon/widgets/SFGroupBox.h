#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFControlFacade.h"

class ISFGroupBoxEvent {
public:
    virtual void GROUPBOX_OnLButtonDown() = 0;
    virtual void GROUPBOX_OnLButtonUp() = 0;
    virtual void GROUPBOX_OnMouseMove() = 0;
};

class CSFGroupBox
    : public CSFControlFacade<ISFGroupBoxEvent, const char16_t*, unsigned long, const RECT&, void*, unsigned int>
{
public:
    explicit CSFGroupBox(ISFGroupBoxEvent* sink) : CSFControlFacade(sink) {}
    CSFGroupBox(const CSFGroupBox&) = default;
    CSFGroupBox& operator=(const CSFGroupBox&) = default;
    ~CSFGroupBox() override = default;

    virtual void SetWindowTextW(const char16_t* text) {}
    virtual int GetWindowTextW(char16_t* buffer, int capacity) { return 0; }
    virtual void EnableWindow(bool enable) {}
};

CSFGroupBox* CreateSFGroupBox(ISFGroupBoxEvent* sink);
void DestroySFGroupBox(CSFGroupBox* facade);
