#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class CSFSimulationScene {
public:
    CSFSimulationScene() = default;
    CSFSimulationScene(const CSFSimulationScene&) = default;
    CSFSimulationScene& operator=(const CSFSimulationScene&) = default;
    virtual ~CSFSimulationScene() = default;

    virtual int Create(const char16_t* text, DWORD style, const RECT& rect, void* parent, unsigned int id) { return 1; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageSimulationlStyle* skin) { return 1; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void ChangeScale(double a, double b, double c, double d) {}
};

CSFSimulationScene* CreateSFSimulationScene();
void DestroySFSimulationScene(CSFSimulationScene* facade);
