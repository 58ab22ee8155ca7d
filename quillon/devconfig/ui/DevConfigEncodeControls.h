#pragma once
// The Encode tab's controls: the channel, then the main stream's settings on
// the left and the sub stream's on the right.
#include "devconfig/ui/DevConfigTabControls.h"

#include <vector>

class CDevConfigEncodeControls : public CDevConfigTabControls {
public:
    using CDevConfigTabControls::CDevConfigTabControls;
    void Add() override;
    void Layout() override;
    void Refresh() override;
    bool Shown() const override;
    bool OnSelect(int id, int index) override;
    bool OnSlider(int id, int position) override;
    bool OnRadio(int id, int checked) override;
    bool OnButton(int id) override;
    bool OnEnter(int id, const char16_t* text) override;

private:
    std::vector<CSFStatic*> m_labels;
    CDevConfigControls::Section m_mainSection, m_subSection;
};
