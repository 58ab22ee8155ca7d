/*
 * Pairs a sink for the two notices of a date and time field with the facade a page calls to place
 * the field and to read or set its value. Base operations do nothing, and those with a result
 * return 0. Date and time have separate calls that share one record type.
 */
#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFDateTimeCtrlEvent {
public:
    virtual void DTN_DropDownMonthCal(unsigned int id) {}
    // The record comes by value, so a handler may change its copy without touching the sender's.
    virtual void DTN_DateTimeChange(unsigned int id, _SF_SYSTEMTIME time) {}
};

class CSFDateTimeCtrl {
public:
    explicit CSFDateTimeCtrl(ISFDateTimeCtrlEvent* sink) : m_pEventSink(sink) {}
    CSFDateTimeCtrl(const CSFDateTimeCtrl&) = default;
    CSFDateTimeCtrl& operator=(const CSFDateTimeCtrl&) = default;
    virtual ~CSFDateTimeCtrl() = default;

    virtual int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageDateTimeStyle* skin) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    // A subclass that overrides one MoveWindow hides the other overload by name unless it
    // overrides both or adds a using declaration.
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void EnableWindow(int enable) {}
    virtual void GetWindowRect(RECT* out) {}
    // The base returns 0 and leaves the record unwritten.
    virtual int GetTime(_SF_SYSTEMTIME* time) const { return 0; }
    virtual int GetDate(_SF_SYSTEMTIME* date) const { return 0; }
    virtual int SetTime(_SF_SYSTEMTIME* time) { return 0; }
    virtual int SetDate(_SF_SYSTEMTIME* date) { return 0; }
    virtual void SetOriginStyle(int value) {}
    virtual void SetDateRange(_SF_SYSTEMTIME* const& minDate, _SF_SYSTEMTIME* const& maxDate) {}
    ISFDateTimeCtrlEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFDateTimeCtrlEvent* m_pEventSink = nullptr;
};

CSFDateTimeCtrl* CreateSFDateTimeCtrl(ISFDateTimeCtrlEvent* sink, int displayKind);
void DestroySFDateTimeCtrl(CSFDateTimeCtrl* facade);
