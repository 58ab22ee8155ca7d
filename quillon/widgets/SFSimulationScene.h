#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFSceneFacade.h"

class CSFSimulationScene : public CSFSceneFacade<ImageSimulationlStyle> {
public:
    CSFSimulationScene() = default;
    CSFSimulationScene(const CSFSimulationScene&) = default;
    CSFSimulationScene& operator=(const CSFSimulationScene&) = default;
    ~CSFSimulationScene() override = default;

    virtual void ChangeScale(double a, double b, double c, double d) {}
};

CSFSimulationScene* CreateSFSimulationScene();
void DestroySFSimulationScene(CSFSimulationScene* facade);
