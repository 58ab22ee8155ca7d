#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFControlFacade.h"

class ISFListBoxEvent {
public:
    virtual void LISTBOX_OnMouseDown() = 0;
    virtual void LISTBOX_OnMouseUp() = 0;
    virtual void LISTBOX_OnMouseMove() = 0;
};

class CSFListBox : public CSFControlFacade<ISFListBoxEvent, unsigned long, const RECT&, void*, unsigned int>
{
public:
    explicit CSFListBox(ISFListBoxEvent* sink) : CSFControlFacade(sink) {}
    CSFListBox(const CSFListBox&) = default;
    CSFListBox& operator=(const CSFListBox&) = default;
    ~CSFListBox() override = default;

    virtual int GetCount() const { return 0; }
    virtual int GetText(int index, char16_t* buffer, int capacity) const { return 0; }
    virtual int GetCurSel() const { return 0; }
    virtual int SetCurSel(int index) { return 0; }
    virtual int AddString(const char16_t* text) { return 0; }
    virtual int DeleteString(unsigned int index) { return 0; }
};

CSFListBox* CreateSFListBox(ISFListBoxEvent* sink);
void DestroySFListBox(CSFListBox* facade);
