/*
 * Separates pages from the slider widget: a page calls the facade's virtual methods, and a
 * position travels back through the sink given at construction. The base bodies do nothing or
 * return 0, so the behaviour comes from a derived class. CreateSFSliderCtrl gives the object and
 * DestroySFSliderCtrl takes it back.
 */
#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFSliderCtrlEvent {
public:
    virtual void SF_OnSliderPos(int id, int pos) {}
};

class CSFSliderCtrl {
public:
    explicit CSFSliderCtrl(ISFSliderCtrlEvent* sink) : m_pEventSink(sink) {}
    CSFSliderCtrl(const CSFSliderCtrl&) = default;
    CSFSliderCtrl& operator=(const CSFSliderCtrl&) = default;
    virtual ~CSFSliderCtrl() = default;

    virtual int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, SLIDER_RESPONSE_MODE mode) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageSliderStyle* skin) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual int GetPos() const { return 0; }
    // This body writes neither argument, so give min and max values before the call.
    virtual void GetRange(int& min, int& max) const {}
    virtual void SetPos(int pos) {}
    virtual void SetRange(int min, int max, int redraw) {}
    virtual void SetTooltipEnable(int toolTip, int labelMode) {}
    virtual void EnableWindow(int enable) {}
    ISFSliderCtrlEvent* GetEventSink() const { return m_pEventSink; }

protected:
    // Not owned: the destructor leaves it alone and a copied facade shares it, so it must outlive
    // both.
    ISFSliderCtrlEvent* m_pEventSink = nullptr;
};

CSFSliderCtrl* CreateSFSliderCtrl(ISFSliderCtrlEvent* sink);
void DestroySFSliderCtrl(CSFSliderCtrl* facade);
