#include "widgets/SFQTHBoxLayout.h"

CSFHBoxLayout* CreateSFHBoxLayout(ISFHBoxLayoutEvent* sink)
{
    return new (std::nothrow) CSFQTHBoxLayout(sink);
}

void DestroySFHBoxLayout(CSFHBoxLayout*) {}

CSFQTHBoxLayout::CSFQTHBoxLayout(ISFHBoxLayoutEvent* sink) : CSFQTBoxLayoutImpl(sink) {}

CSFQTHBoxLayout::~CSFQTHBoxLayout() = default;
