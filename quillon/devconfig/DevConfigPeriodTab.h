#pragma once
// The FileManage tab: the day period of the camera's day/night switch.
#include "devconfig/DevConfigModels.h"

#include <memory>

class IDevConfigTabCore;
class CLoginUILogic;

class CDevConfigPeriodTab {
public:
    explicit CDevConfigPeriodTab(IDevConfigTabCore& core) : m_core(core) {}
    PeriodModel& Model() { return m_model; }
    const PeriodModel& Model() const { return m_model; }

    static int PeriodPosition(int hour, int minute) { return (hour * 60 + minute) / 4; }
    // The record for a period; false when the end lies before the start.
    static bool PeriodRecord(int lower, int upper, tagNET_VIDEOIN_SWITCH_MODE_INFO* record);
    void SavePeriod();
    // The period slider's handles moved; false when the move is refused.
    bool OnPeriodSlider(int lower, int upper);
    void OnGetFileConfigPara(const std::shared_ptr<tagNET_VIDEOIN_SWITCH_MODE_INFO>& record, int ok);
    void OnSaveFileConfig(int result);
    // Hands the period to an apply-to run; false (with a message) when it is invalid.
    bool PrepareRun(CLoginUILogic& session);

private:
    IDevConfigTabCore& m_core;
    PeriodModel m_model;
};
