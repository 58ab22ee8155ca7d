#pragma once
// What the configuration window's logic asks of the door-phone tab's widgets:
// showing the tab, checking and handing over what a run applies, its results.
#include <cstdint>
#include <memory>
#include <string>

struct tagCFG_ALARMIN_INFO;
struct tagCFG_COMMGLOBAL_INFO;

class IDevConfigDoorPhoneView
{
public:
    virtual ~IDevConfigDoorPhoneView() = default;
    // The tab: placed and switched by device group, or hidden.
    virtual void ShowVDPTab(int deviceGroup, bool show)
    {
        (void)deviceGroup;
        (void)show;
    }
    // A door phone of the group is about to be read: the tab that takes its
    // reads must exist.
    virtual void PrepareVDPTab(int deviceGroup) { (void)deviceGroup; }
    // Its inputs enabled unless a save runs.
    virtual void EnableVDPControls(bool enable) { (void)enable; }
    // The indoor monitor's inputs before "Apply to...": false (after saying why) refuses.
    virtual bool CheckVDPInput() { return true; }
    // Before a run of kind 9 (indoor monitor) or 8 (door station): the tab
    // checks and hands over what the run applies; false stops it.
    virtual bool PrepareVDPRun(int kind)
    {
        (void)kind;
        return false;
    }
    // The door-phone section the last run of that kind applied (-1: none).
    virtual int VDPRunSection(int kind)
    {
        (void)kind;
        return -1;
    }
    // The result of one door phone of the last run.
    virtual void ShowVDPResultDetails(const std::string& address, int kind, int section, int failDetail,
                                      uint32_t deviceError, int code, const std::u16string& note)
    {
        (void)address;
        (void)kind;
        (void)section;
        (void)failDetail;
        (void)deviceError;
        (void)code;
        (void)note;
    }
    // The indoor-monitor tab as an indoor monitor's load begins.
    virtual void ResetZDHTab(int kind) { (void)kind; }
    virtual void ResetZDHFields() {}
    // An indoor monitor's alarm read, for the indoor-monitor tab.
    virtual void SetCommGlobal(const std::shared_ptr<tagCFG_COMMGLOBAL_INFO>& record) { (void)record; }
    virtual void SetAlarmZone(const std::shared_ptr<tagCFG_ALARMIN_INFO>& record, int zone, int last)
    {
        (void)record;
        (void)zone;
        (void)last;
    }
};
