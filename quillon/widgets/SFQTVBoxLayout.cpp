/*
 * Creates the Qt vertical layout behind its facade; a failed allocation gives null instead of
 * throwing.
 */
#include "widgets/SFQTVBoxLayout.h"

CSFVBoxLayout* CreateSFVBoxLayout(ISFVBoxLayoutEvent* sink)
{
    return new (std::nothrow) CSFQTVBoxLayout(sink);
}

void DestroySFVBoxLayout(CSFVBoxLayout*) {}

CSFQTVBoxLayout::CSFQTVBoxLayout(ISFVBoxLayoutEvent* sink) : CSFQTBoxLayoutImpl(sink) {}

CSFQTVBoxLayout::~CSFQTVBoxLayout() = default;
