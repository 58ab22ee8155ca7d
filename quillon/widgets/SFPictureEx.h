#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFControlFacade.h"

class ISFPictureExEvent {
public:
};

class CSFPictureEx
    : public CSFControlFacade<ISFPictureExEvent, const char16_t*, unsigned long, const RECT&, void*, unsigned int>
{
public:
    explicit CSFPictureEx(ISFPictureExEvent* sink = nullptr) : CSFControlFacade(sink) {}
    CSFPictureEx(const CSFPictureEx&) = default;
    CSFPictureEx& operator=(const CSFPictureEx&) = default;
    ~CSFPictureEx() override = default;

    virtual int Draw() { return 0; }
    virtual int Load(const char16_t* name, int flag) { return 0; }
    virtual int SetAnimation(int on) { return 0; }
};

CSFPictureEx* CreateSFPictureEx(ISFPictureExEvent* sink);
void DestroySFPictureEx(CSFPictureEx* facade);
