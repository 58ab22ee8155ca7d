#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class CSFVideoInFocus {
public:
    CSFVideoInFocus() = default;
    CSFVideoInFocus(const CSFVideoInFocus&) = default;
    CSFVideoInFocus& operator=(const CSFVideoInFocus&) = default;
    virtual ~CSFVideoInFocus() = default;

    virtual int Create(const char16_t* text, DWORD style, const RECT& rect, void* parent, unsigned int id) { return 1; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageButtonStyle* skin) { return 1; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual int AddPointY(int y) { return 0; }
    virtual void SetMode(int mode) {}
    virtual void ClearPointY() {}
    virtual void SetString(const char16_t* text, int index) {}
};

CSFVideoInFocus* CreateSFVideoInFocus();
void DestroySFVideoInFocus(CSFVideoInFocus* facade);
