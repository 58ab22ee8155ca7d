#pragma once
// The alarm controller tab's controls: "DevInfo" (capabilities, versions) and
// "NetSetting" (the mobile network).
#include "devconfig/ui/DevConfigTabControls.h"

#include <vector>

class CDevConfigZalControls : public CDevConfigTabControls {
public:
    using CDevConfigTabControls::CDevConfigTabControls;
    void Add() override;
    void Layout() override;
    void Refresh() override;
    bool Shown() const override;
    bool OnSelect(int id, int index) override;
    bool OnRadio(int id, int checked) override;
    bool OnButton(int id) override;
    bool OnTextChange(int id, const char16_t* text) override;
    bool Complete() const override;
    void AddRest() override;

private:
    enum Part { kInfo, kNet };
    void MakePart(Part part);
    void LayoutPart(Part part);

    bool m_made[2] = {};
    std::vector<CSFStatic*> m_zalInfoLabels, m_zalNetLabels;
    CDevConfigControls::Section m_zalCapsSection, m_zalVersionSection, m_zalNetSection;
};
