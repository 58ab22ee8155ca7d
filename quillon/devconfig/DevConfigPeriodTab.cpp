// The FileManage tab: the day period of the switch mode.
#include "devconfig/DevConfigPeriodTab.h"
#include "devconfig/DevConfigTabCore.h"

#include "configsession/LoginUILogic.h"

#include <algorithm>
#include <cstring>

bool CDevConfigPeriodTab::PeriodRecord(int lower, int upper, tagNET_VIDEOIN_SWITCH_MODE_INFO* record)
{
    lower = std::max(0, std::min(lower, 360));
    upper = std::max(0, std::min(upper, 360));
    if (upper < lower)
        return false;
    std::memset(record, 0, sizeof(*record));
    record->dwSize = sizeof(*record);
    record->emSwitchMode = 2;
    record->nDayStartHour = lower * 4 / 60;
    record->nDayStartMinute = lower * 4 % 60;
    record->nDayEndHour = upper * 4 / 60;
    record->nDayEndMinute = upper * 4 % 60;
    return true;
}

bool CDevConfigPeriodTab::OnPeriodSlider(int lower, int upper)
{
    if (m_core.SliderRefused()) {
        m_core.RefreshFrame(); // the handles go back
        return false;
    }
    m_model.lower = lower;
    m_model.upper = upper;
    return true;
}

void CDevConfigPeriodTab::SavePeriod()
{
    tagNET_VIDEOIN_SWITCH_MODE_INFO record;
    if (!PeriodRecord(m_model.lower, m_model.upper, &record)) {
        m_core.Message(u"The time is invalid.", u"Error");
        return;
    }
    auto session = m_core.Session();
    if (!session)
        return;
    m_core.FrameState().tabsEnabled = false;
    m_core.RefreshFrame();
    session->SaveFileConfig(record, m_core.PictureChannel());
}

void CDevConfigPeriodTab::OnGetFileConfigPara(const std::shared_ptr<tagNET_VIDEOIN_SWITCH_MODE_INFO>& record, int ok)
{
    FrameModel& frame = m_core.FrameState();
    frame.tabsEnabled = !frame.applyTo;
    if (!ok || !record) {
        m_model.enabled = false;
        m_core.RefreshFrame();
        m_core.Message(u"Failed to get config file information.", u"Error");
        return;
    }
    m_model.enabled = true;
    if (record->emSwitchMode == 2) {
        const int start = PeriodPosition(record->nDayStartHour & 0xFFFF, record->nDayStartMinute & 0xFFFF);
        const int end = PeriodPosition(record->nDayEndHour & 0xFFFF, record->nDayEndMinute & 0xFFFF);
        m_model.lower = std::max(0, std::min(start, 360));
        m_model.upper = std::max(0, std::min(end, 360));
    }
    m_core.RefreshFrame();
}

void CDevConfigPeriodTab::OnSaveFileConfig(int result)
{
    FrameModel& frame = m_core.FrameState();
    frame.tabsEnabled = !frame.applyTo;
    m_core.RefreshFrame();
    if (result)
        m_core.Message(u"Save config file succeed.", u"Attention");
    else
        m_core.Message(u"Save config file faild.", u"Error");
}

bool CDevConfigPeriodTab::PrepareRun(CLoginUILogic& session)
{
    tagNET_VIDEOIN_SWITCH_MODE_INFO record;
    if (!PeriodRecord(m_model.lower, m_model.upper, &record)) {
        m_core.Message(u"The time is invalid.", u"Error");
        return false;
    }
    session.SetSwitchModeTemplate(record, m_core.PictureChannel());
    return true;
}
