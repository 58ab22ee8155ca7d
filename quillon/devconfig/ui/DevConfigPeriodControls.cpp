// The FileManage tab's controls.
#include "devconfig/ui/DevConfigPeriodControls.h"
#include "devconfig/ui/DevConfigIds.h"

#include "devconfig/DevConfigWindowLogic.h"
#include "widgets/SFWindowStyles.h"

bool CDevConfigPeriodControls::Shown() const { return m_logic.Frame().periodPage; }

void CDevConfigPeriodControls::Add()
{
    for (const char16_t* text : {u"Period Settings", u"Day", u"Night", u"00:00", u"04:00", u"08:00", u"12:00", u"16:00",
                                 u"20:00", u"24:00"})
        m_labels.push_back(m_ui.AddLabel(text));
    for (int i = 0; i < 2; ++i) {
        m_legend[i] = CreateSFPictureCtrl(nullptr);
        m_legend[i]->SetImage(i == 0 ? u"img_profile1.png" : u"img_profile2.png", false);
        m_legend[i]->Create(u"", WS_VISIBLE, RectXYWH(0, 0, 12, 12), m_ui.Window(), 0);
    }
    m_period = CreateSFRangeSliderCtrl(m_rangeSink);
    m_period->Create(WS_VISIBLE, RectXYWH(0, 0, 391, 30), m_ui.Window(), DC_PERIOD, SLIDER_RESPONSE_RELEASE);
    m_period->SetRange(0, 360, 1);
    m_ui.AddButton(u"Save", DC_PERIOD_SAVE);
}

void CDevConfigPeriodControls::Layout()
{
    const int x = kDevConfigPageLeft;
    m_labels[0]->MoveWindow(x + 20, 60, 200, 24);
    m_legend[0]->MoveWindow(x + 20, 96, 12, 12);
    m_labels[1]->MoveWindow(x + 36, 90, 60, 24);
    m_legend[1]->MoveWindow(x + 100, 96, 12, 12);
    m_labels[2]->MoveWindow(x + 116, 90, 60, 24);
    m_period->MoveWindow(x + 20, 124, 391, 30);
    for (int i = 0; i < 7; ++i)
        m_labels[3 + i]->MoveWindow(x + 20 + i * 391 / 6 - 20, 158, 44, 20);
    m_ui.buttons[DC_PERIOD_SAVE]->MoveWindow(x + 20, 196, 82, 24);
}

void CDevConfigPeriodControls::Refresh()
{
    const FrameModel& f = m_logic.Frame();
    const PeriodModel& p = m_logic.PeriodTab().Model();
    // Title, legend and axis go grey with the slider while applying to other devices.
    for (CSFStatic* l : m_labels) {
        l->ShowWindow(f.periodPage);
        l->EnableWindow(!f.applyTo);
    }
    m_period->ShowWindow(f.periodPage);
    for (CSFPictureCtrl* legend : m_legend) // hidden while applying to other devices
        legend->ShowWindow(f.periodPage && !f.applyTo);
    m_period->SetLowerValue(p.lower);
    m_period->SetUpperValue(p.upper);
    m_period->EnableWindow(p.enabled && !f.applyTo);
    m_ui.buttons[DC_PERIOD_SAVE]->ShowWindow(f.periodPage);
    m_ui.buttons[DC_PERIOD_SAVE]->EnableWindow(p.enabled && !f.applyTo);
}

bool CDevConfigPeriodControls::OnSlider(int id, int)
{
    if (id != DC_PERIOD)
        return false;
    // The handles change nothing until "Save".
    m_logic.PeriodTab().OnPeriodSlider(m_period->GetLowerValue(), m_period->GetUpperValue());
    return true;
}

bool CDevConfigPeriodControls::OnButton(int id)
{
    if (id != DC_PERIOD_SAVE)
        return false;
    m_logic.PeriodTab().Model().lower = m_period->GetLowerValue();
    m_logic.PeriodTab().Model().upper = m_period->GetUpperValue();
    m_logic.PeriodTab().SavePeriod();
    return true;
}
