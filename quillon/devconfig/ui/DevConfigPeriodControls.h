#pragma once
// The FileManage tab's controls: the day period on a 24-hour axis, made with
// the page's frame.
#include "devconfig/ui/DevConfigTabControls.h"

#include <vector>

class CDevConfigPeriodControls : public CDevConfigTabControls {
public:
    // rangeSink: the page, which hears the period slider.
    CDevConfigPeriodControls(CDevConfigControls& ui, CDevConfigWindowLogic& logic, IDevConfigView& page,
                             ISFRangeSliderCtrlEvent* rangeSink)
        : CDevConfigTabControls(ui, logic, page), m_rangeSink(rangeSink)
    {
    }
    void Add() override;
    void Layout() override;
    // Drawn with the frame, while it holds the controls' events.
    void Refresh() override;
    bool Shown() const override;
    bool OnSlider(int id, int position) override;
    bool OnButton(int id) override;

    CSFRangeSliderCtrl* Slider() const { return m_period; }
    CSFPictureCtrl* Legend(int i) const { return m_legend[i]; }

private:
    ISFRangeSliderCtrlEvent* m_rangeSink;
    std::vector<CSFStatic*> m_labels;
    CSFRangeSliderCtrl* m_period = nullptr;
    CSFPictureCtrl* m_legend[2] = {nullptr, nullptr}; // beside "Day" and "Night"
};
