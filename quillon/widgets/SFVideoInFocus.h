#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFSceneFacade.h"

class CSFVideoInFocus : public CSFSceneFacade<ImageButtonStyle> {
public:
    CSFVideoInFocus() = default;
    CSFVideoInFocus(const CSFVideoInFocus&) = default;
    CSFVideoInFocus& operator=(const CSFVideoInFocus&) = default;
    ~CSFVideoInFocus() override = default;

    virtual int AddPointY(int y) { return 0; }
    virtual void SetMode(int mode) {}
    virtual void ClearPointY() {}
    virtual void SetString(const char16_t* text, int index) {}
};

CSFVideoInFocus* CreateSFVideoInFocus();
void DestroySFVideoInFocus(CSFVideoInFocus* facade);
