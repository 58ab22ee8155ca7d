// The FileManage tab: the day period of the switch mode.
#include "devconfig/DevConfigWindowParts.h"

#include "base/SFJsonText.h"

#include "configsession/LoginUILogic.h"
#include "configsession/SessionTasks.h"
#include "base/SFStreamConvert.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <vector>

using namespace devconfigwindow;

// FileManage tab

bool CDevConfigWindowLogic::PeriodRecord(int lower, int upper, tagNET_VIDEOIN_SWITCH_MODE_INFO* record)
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

bool CDevConfigWindowLogic::OnPeriodSlider(int lower, int upper)
{
    if (SliderRefused()) {
        RefreshFrame(); // the handles go back
        return false;
    }
    m_period.lower = lower;
    m_period.upper = upper;
    return true;
}

void CDevConfigWindowLogic::SavePeriod()
{
    tagNET_VIDEOIN_SWITCH_MODE_INFO record;
    if (!PeriodRecord(m_period.lower, m_period.upper, &record)) {
        Message(u"The time is invalid.", u"Error");
        return;
    }
    auto session = Session();
    if (!session)
        return;
    m_frame.tabsEnabled = false;
    RefreshFrame();
    session->SaveFileConfig(record, m_imageChannel);
}

void CDevConfigWindowLogic::OnGetFileConfigPara(const std::shared_ptr<tagNET_VIDEOIN_SWITCH_MODE_INFO>& record, int ok)
{
    m_frame.tabsEnabled = !m_frame.applyTo;
    if (!ok || !record) {
        m_period.enabled = false;
        RefreshFrame();
        Message(u"Failed to get config file information.", u"Error");
        return;
    }
    m_period.enabled = true;
    if (record->emSwitchMode == 2) {
        const int start = PeriodPosition(record->nDayStartHour & 0xFFFF, record->nDayStartMinute & 0xFFFF);
        const int end = PeriodPosition(record->nDayEndHour & 0xFFFF, record->nDayEndMinute & 0xFFFF);
        m_period.lower = std::max(0, std::min(start, 360));
        m_period.upper = std::max(0, std::min(end, 360));
    }
    RefreshFrame();
}

void CDevConfigWindowLogic::OnSaveFileConfig(int result)
{
    m_frame.tabsEnabled = !m_frame.applyTo;
    RefreshFrame();
    if (result)
        Message(u"Save config file succeed.", u"Attention");
    else
        Message(u"Save config file faild.", u"Error");
}
