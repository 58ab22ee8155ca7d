#pragma once
// Qt QVBoxLayout behind the CSFVBoxLayout facade; pages hold the facade.
#include <QVBoxLayout>

#include "widgets/SFQTBoxLayout.h"
#include "widgets/SFVBoxLayout.h"

class CSFQTVBoxLayout : public CSFQTBoxLayoutImpl<QVBoxLayout, CSFVBoxLayout> {
    Q_OBJECT
public:
    explicit CSFQTVBoxLayout(ISFVBoxLayoutEvent* sink);
    ~CSFQTVBoxLayout() override;

    void AddStrut(int size) override { addStrut(size); }
};
