#pragma once
// The Android panel's tab: the app address, the debug bridge and the log
// export, run by the panel's worker (CAndroidConfigLogic), whose results it takes.
#include "devconfig/AndroidConfigLogic.h"
#include "devconfig/DevConfigModels.h"

#include <memory>
#include <string>

class IDevConfigTabCore;
class CLoginUILogic;

class CDevConfigAndroidTab : public IAndroidConfigResultSink {
public:
    explicit CDevConfigAndroidTab(IDevConfigTabCore& core) : m_core(core) {}
    AndroidModel& Model() { return m_model; }
    const AndroidModel& Model() const { return m_model; }

    // An IPv4 address the panel can take (not the broadcast address).
    static bool IsValidAppAddress(const std::string& address);
    static const char* AndroidDebugText(int result);
    std::shared_ptr<CAndroidConfigLogic> AndroidLogic();
    void OnAndroidTab(int mode);
    void OnAndroidModify(const std::string& address);
    void OnAndroidCommission(AdbChoice adbChoice, const std::u16string& timeoutText);
    // The folder the user picked; false (with a message) when it cannot take the file.
    bool OnAndroidSelectFolder(const std::string& folder);
    void OnAndroidExport();
    void OnAndroidCancel();
    // The panel's page goes (a logout, a search, another device): a running
    // export ends, and nothing of it shows on the next panel's page.
    void LeavePanel();
    // Shows the wait message while an operation runs; true then.
    bool AndroidBusy();
    // What "Apply to..." would apply is checked before the devices are chosen; false (with a message) refuses.
    bool CheckApply();
    // Hands the settings to an apply-to run; false (with a message) when they are refused.
    bool PrepareRun(CLoginUILogic& session);
    // The panel's results.
    void Task_ModifyConfig_Ret(int ok) override;
    void Task_AppDebug_Ret(int result, int switchState) override;
    void Task_SetMac(std::string mac) override;
    void Task_ExportLog_Ret(int ok, int percent, bool finished) override;

private:
    void Refresh();

    IDevConfigTabCore& m_core;
    AndroidModel m_model;
    std::shared_ptr<CAndroidConfigLogic> m_androidLogic;
    bool m_exportLeft = false; // the running export belongs to a panel no longer shown
};
