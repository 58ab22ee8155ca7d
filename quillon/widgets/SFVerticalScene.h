#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFVerticalSceneBase.h"

class ISFVerticalSceneEvent {
public:
};

class CSFVerticalScene : public CSFVerticalSceneBase<ISFVerticalSceneEvent> {
public:
    explicit CSFVerticalScene(ISFVerticalSceneEvent* sink = nullptr) : CSFVerticalSceneBase(sink) {}
    CSFVerticalScene(const CSFVerticalScene&) = default;
    CSFVerticalScene& operator=(const CSFVerticalScene&) = default;
    ~CSFVerticalScene() override = default;
};

