#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFVerticalSceneBase.h"

class ISFVerticalSceneCEvent {
public:
};

class CSFVerticalSceneC : public CSFVerticalSceneBase<ISFVerticalSceneCEvent> {
public:
    explicit CSFVerticalSceneC(ISFVerticalSceneCEvent* sink = nullptr) : CSFVerticalSceneBase(sink) {}
    CSFVerticalSceneC(const CSFVerticalSceneC&) = default;
    CSFVerticalSceneC& operator=(const CSFVerticalSceneC&) = default;
    ~CSFVerticalSceneC() override = default;

    virtual void SetParam(double a, double b, double c) {}
};

