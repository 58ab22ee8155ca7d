#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFBoxLayout.h"
#include <QtCore/qnamespace.h>

class ISFVBoxLayoutEvent : public ISFLayoutEvent {
public:
};

class CSFVBoxLayout : public CSFBoxLayout<true> {
public:
    explicit CSFVBoxLayout(ISFVBoxLayoutEvent* sink = nullptr) : CSFBoxLayout<true>(sink) {}
    CSFVBoxLayout(const CSFVBoxLayout&) = default;
    CSFVBoxLayout& operator=(const CSFVBoxLayout&) = default;
    virtual ~CSFVBoxLayout() = default;
};

CSFVBoxLayout* CreateSFVBoxLayout(ISFVBoxLayoutEvent* sink);
void DestroySFVBoxLayout(CSFVBoxLayout* facade);
