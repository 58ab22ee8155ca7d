#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFComboBoxEvent {
public:
    virtual void SelectChanged(int id, int index, void* sender) {}
    virtual void SelectChanged(int id, int index) {}
};

class CSFComboBox {
public:
    explicit CSFComboBox(ISFComboBoxEvent* sink) : m_pEventSink(sink) {}
    CSFComboBox(const CSFComboBox&) = default;
    CSFComboBox& operator=(const CSFComboBox&) = default;
    virtual ~CSFComboBox() = default;

    virtual int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageComboBoxStyle* skin) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual int AddString(const char16_t* text) { return 0; }
    virtual int DeleteString(unsigned int index) { return 0; }
    virtual int GetLBText(int index, char16_t* buffer, int capacity) const { return 0; }
    virtual int GetCurSel() const { return -1; }
    virtual int SetCurSel(int index) { return 0; }
    virtual int SetCurSelNegative(int index) { return 0; }
    virtual int GetCount() const { return 0; }
    virtual void EnableWindow(int enable) {}
    virtual void SetOriginStyle(int value) {}
    virtual void Clear() {}
    virtual void ResetContent() {}
    virtual void SetItemData(int index, unsigned int data) {}
    virtual unsigned int GetItemData(int index) { return 0; }
    virtual void SetTextAlign(unsigned int flags) {}
    ISFComboBoxEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFComboBoxEvent* m_pEventSink = nullptr;
};

CSFComboBox* CreateSFComboBox(ISFComboBoxEvent* sink);
void DestroySFComboBox(CSFComboBox* facade);
// Style rules after the box's own; cheapest before the box is created.
void SFAddComboSheetRules(CSFComboBox* box, const char* rules);
