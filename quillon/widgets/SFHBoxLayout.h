#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFBoxLayout.h"
#include <QtCore/qnamespace.h>

class ISFHBoxLayoutEvent : public ISFLayoutEvent {
public:
};

class CSFHBoxLayout : public CSFBoxLayout<false> {
public:
    explicit CSFHBoxLayout(ISFHBoxLayoutEvent* sink = nullptr) : CSFBoxLayout<false>(sink) {}
    CSFHBoxLayout(const CSFHBoxLayout&) = default;
    CSFHBoxLayout& operator=(const CSFHBoxLayout&) = default;
    virtual ~CSFHBoxLayout() = default;
};

CSFHBoxLayout* CreateSFHBoxLayout(ISFHBoxLayoutEvent* sink);
void DestroySFHBoxLayout(CSFHBoxLayout* facade);
