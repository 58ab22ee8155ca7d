#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class CSFHorizontalScene {
public:
    CSFHorizontalScene() = default;
    CSFHorizontalScene(const CSFHorizontalScene&) = default;
    CSFHorizontalScene& operator=(const CSFHorizontalScene&) = default;
    virtual ~CSFHorizontalScene() = default;

    virtual int Create(const char16_t* text, DWORD style, const RECT& rect, void* parent, unsigned int id) { return 1; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageHorizontalStyle* skin) { return 1; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void ChangeAngle(double angle) {}
    virtual void ChangeDis(double a, double b, double c, double d, int mode) {}
};

CSFHorizontalScene* CreateSFHorizontalScene();
void DestroySFHorizontalScene(CSFHorizontalScene* facade);
