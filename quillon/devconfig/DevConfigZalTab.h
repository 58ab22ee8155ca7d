#pragma once
// The alarm controller's tab: its capabilities and versions, and its mobile network settings.
#include "devconfig/DevConfigModels.h"

#include <memory>

class IDevConfigTabCore;

class CDevConfigZalTab {
public:
    explicit CDevConfigZalTab(IDevConfigTabCore& core);
    ZalModel& Model() { return m_model; }
    const ZalModel& Model() const { return m_model; }

    static const char* NetTypeName(int number); // nullptr for numbers without a name
    void OnZalSubPage(int subPage);
    void RefreshNetSetting();
    void ApplyNetSetting();
    // The record "Apply" hands over: the fields' texts in the device's local code page.
    std::shared_ptr<ZAL_NETWORK_INFO> NetSettingRecord();
    void StartLoading();
    void OnQueryDevCapsInfo(const std::shared_ptr<tagNET_OUT_GET_ALARMCAPS>& caps,
                            const std::shared_ptr<ZAL_ACTUALCAPS_INFO>& actual);
    void OnQueryDevVerInfo(const std::shared_ptr<ZAL_VERSION_INFO>& versions);
    void OnQueryDevNetInfo(const std::shared_ptr<ZAL_NETWORK_INFO>& info, int flag);

private:
    void Refresh();

    IDevConfigTabCore& m_core;
    ZalModel m_model;
};
