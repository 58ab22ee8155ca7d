#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFControlFacade.h"

class ISFStaticEvent {
public:
    virtual void STATIC_OnLButtonDown(unsigned int id, unsigned int flags, POINT point) {}
    virtual void STATIC_OnLButtonUp(unsigned int id, unsigned int flags, POINT point) {}
    virtual void STATIC_OnMouseMove(unsigned int id, unsigned int flags, POINT point) {}
};

class CSFStatic
    : public CSFControlFacade<ISFStaticEvent, const char16_t*, unsigned long, const RECT&, void*, unsigned int>
{
public:
    explicit CSFStatic(ISFStaticEvent* sink = nullptr) : CSFControlFacade(sink) {}
    CSFStatic(const CSFStatic&) = default;
    CSFStatic& operator=(const CSFStatic&) = default;
    ~CSFStatic() override = default;

    virtual int GetStaticText(char16_t* buffer, int capacity) { return 0; }
    virtual void SetStaticText(const char16_t* text) {}
    virtual void SetTextAlignFlag(unsigned int flags) {}
    virtual unsigned int GetTextAlignFlag() { return 0; }
    virtual void SetTextColor(unsigned int colour) {}
    virtual void SetTextBold(int bold) {}
    virtual void GetTextSize(int& width, int& height) {}
    virtual void SetBgColor(unsigned int colour, int enable) {}
    virtual void SetTextSize(int pixelSize) {}
    virtual void GetStaticCtrolPos(RECT& out) {}
    virtual void SetTextOffset(int offset) {}
    virtual void SetWordWrap(int wrap) {}
    virtual int GetWordWrap() { return 0; }
    virtual void SetWrapAnywhere(int wrap) {}
    virtual int GetWrapAnywher() { return 0; }
    virtual void SetToolTipText(const char16_t* text) {}
    virtual void SetTooltipEnable(int enable) {}
    virtual RECT GetGeometry() { return RECT{0, 0, 0, 0}; }
    virtual void EnableWindow(int enable) {}
    virtual void SetContextMenu(int on) {}
    virtual void ShowScrollBar() {}
    virtual void SetScrollTopFlag(int flag) {}
    // Behind the exported operations: the width a text takes in the font the
    // control draws with.
    virtual int GetTextWidth(const char16_t* text) { return 0; }
};

CSFStatic* CreateSFStatic(ISFStaticEvent* sink);
void DestroySFStatic(CSFStatic* facade);
// Before Create: the label takes the sheet SetTextSize(pixelSize) will set, so
// it is styled once when shown instead of again at SetTextSize. The pixel size
// itself still comes with SetTextSize.
void SFPresetStaticTextSize(CSFStatic* label, int pixelSize);
// A text browser behind the static-text facade (long rich texts such as policies).
CSFStatic* CreateSFTextBrowser(ISFStaticEvent* sink);
