/*
 * Gives pages a slider with a single position as well as a lower and an upper value, all reached
 * through virtual methods that do nothing or return 0 until an implementation overrides them.
 * Position changes are reported to the sink passed at construction, which the facade does not own.
 */
#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFRangeSliderCtrlEvent {
public:
    // The call carries one position and does not say which value moved; a sink that needs both can
    // ask GetLowerValue and GetUpperValue.
    virtual void SF_OnSliderPos(int id, int pos) {}
};

class CSFRangeSliderCtrl {
public:
    explicit CSFRangeSliderCtrl(ISFRangeSliderCtrlEvent* sink) : m_pEventSink(sink) {}
    CSFRangeSliderCtrl(const CSFRangeSliderCtrl&) = default;
    CSFRangeSliderCtrl& operator=(const CSFRangeSliderCtrl&) = default;
    virtual ~CSFRangeSliderCtrl() = default;

    virtual int Create(DWORD style, const RECT& rect, void* parent, unsigned int id, SLIDER_RESPONSE_MODE mode) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageSliderStyle* skin) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual int GetPos() { return 0; }
    // The default leaves min and max as they were, so initialise both before the call.
    virtual void GetRange(int& min, int& max) {}
    virtual void SetPos(int pos) {}
    virtual void SetRange(int min, int max, int redraw) {}
    virtual void SetTooltipEnable(int toolTip, int labelMode) {}
    virtual void EnableWindow(int enable) {}
    virtual int GetLowerValue() { return 0; }
    // Nothing at this level keeps the lower value below the upper one.
    virtual void SetLowerValue(int value) {}
    virtual int GetUpperValue() { return 0; }
    virtual void SetUpperValue(int value) {}
    ISFRangeSliderCtrlEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFRangeSliderCtrlEvent* m_pEventSink = nullptr;
};

CSFRangeSliderCtrl* CreateSFRangeSliderCtrl(ISFRangeSliderCtrlEvent* sink);
void DestroySFRangeSliderCtrl(CSFRangeSliderCtrl* facade);
