/*
 * Offers pages a calendar control whose selected day and today's date are read and set through
 * _SF_SYSTEMTIME, while a picked date is reported to the sink. The base bodies do nothing and
 * return 0.
 */
#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFMonthCalCtrlEvent {
public:
    // The date comes by value, so a handler may keep or change its copy freely.
    virtual void MONTHCAL_DateSelected(unsigned int id, _SF_SYSTEMTIME date) {}
};

class CSFMonthCalCtrl {
public:
    explicit CSFMonthCalCtrl(ISFMonthCalCtrlEvent* sink) : m_pEventSink(sink) {}
    CSFMonthCalCtrl(const CSFMonthCalCtrl&) = default;
    CSFMonthCalCtrl& operator=(const CSFMonthCalCtrl&) = default;
    virtual ~CSFMonthCalCtrl() = default;

    virtual int Create(DWORD style, const RECT& rect, void* parent, unsigned int id) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageMonthCalStyle* skin) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void GetClientRect(RECT* rect) {}
    // This body leaves the struct unwritten, so fill it beforehand if it is read whatever the
    // result.
    virtual int GetCurSel(_SF_SYSTEMTIME* date) { return 0; }
    virtual int GetToday(_SF_SYSTEMTIME* date) { return 0; }
    // The const binds the pointer, not the date behind it: an override can still write to the
    // caller's struct.
    virtual int SetCurSel(_SF_SYSTEMTIME* const date) { return 0; }
    virtual void SetToday(_SF_SYSTEMTIME* const date) {}
    ISFMonthCalCtrlEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFMonthCalCtrlEvent* m_pEventSink = nullptr;
};

CSFMonthCalCtrl* CreateSFMonthCalCtrl(ISFMonthCalCtrlEvent* sink);
void DestroySFMonthCalCtrl(CSFMonthCalCtrl* facade);
