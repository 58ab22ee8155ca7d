#pragma once
// Qt QHBoxLayout behind the CSFHBoxLayout facade; pages hold the facade.
#include <QHBoxLayout>

#include "widgets/SFHBoxLayout.h"
#include "widgets/SFQTBoxLayout.h"

class CSFQTHBoxLayout : public CSFQTBoxLayoutImpl<QHBoxLayout, CSFHBoxLayout> {
    Q_OBJECT
public:
    explicit CSFQTHBoxLayout(ISFHBoxLayoutEvent* sink);
    ~CSFQTHBoxLayout() override;
};
