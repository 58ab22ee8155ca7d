#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class IPlayControlEvent {
public:
    virtual void OnControlCommand(ControlIdentifier control, ControlStatus status) {}
    virtual void OnCBVolumeSlip(int value) {}
    virtual void OnCBPlayModeSlip(int value) {}
};

class CSFPlayControlPanel {
public:
    explicit CSFPlayControlPanel(IPlayControlEvent* sink) : m_pEventSink(sink) {}
    CSFPlayControlPanel(const CSFPlayControlPanel&) = default;
    CSFPlayControlPanel& operator=(const CSFPlayControlPanel&) = default;
    virtual ~CSFPlayControlPanel() = default;

    virtual void SetBackground(const char* image) {}
    virtual void SetAnchor(ControlIdentifier control, RECT& rect) {}
    virtual void SetBtnAnchorSkin(ControlIdentifier control, ControlStatus status, ImageRadioBox& skin) {}
    virtual void SetControlStatus(ControlIdentifier control, ControlStatus status) {}
    virtual int Create(void* parent) { return 0; }
    virtual void DoPaint() {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void ShowWindow(int show) {}
    virtual void SetThumbPosition(int position, ControlIdentifier control) {}

    ControlStatus GetControlStatus(ControlIdentifier) { return CONTROL_STATUS_NORMAL; }
    void SetSlipPosition(ControlIdentifier, float) {}
    IPlayControlEvent* GetEventSink() const { return m_pEventSink; }

protected:
    IPlayControlEvent* m_pEventSink = nullptr;
};

CSFPlayControlPanel* CreateSFPlayControlPanel(IPlayControlEvent* sink);
void DestroySFPlayControlPanel(CSFPlayControlPanel* facade);
