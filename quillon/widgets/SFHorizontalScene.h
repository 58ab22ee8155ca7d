#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFSceneFacade.h"

class CSFHorizontalScene : public CSFSceneFacade<ImageHorizontalStyle> {
public:
    CSFHorizontalScene() = default;
    CSFHorizontalScene(const CSFHorizontalScene&) = default;
    CSFHorizontalScene& operator=(const CSFHorizontalScene&) = default;
    ~CSFHorizontalScene() override = default;

    virtual void ChangeAngle(double angle) {}
    virtual void ChangeDis(double a, double b, double c, double d, int mode) {}
};

CSFHorizontalScene* CreateSFHorizontalScene();
void DestroySFHorizontalScene(CSFHorizontalScene* facade);
