#pragma once
// The worker side of the door-phone project page. A configuration run turns
// every bound device into a project record (from its node and the global
// parameters), links the records, then logs in to each checked device,
// writes its numbering, call, SIP and relation settings with the writers of
// CProjectConfigLogic, restarts it and reports one result per checked row.
// Every step runs as a task on loop 3; results go to the page on loop 1. The
// run reads no widget: the page hands it copies of its devices, rows and
// parameters when it starts, and each run has its own name counters. It
// also carries the node round trip of a fast add and the device intake.
#include "devicerecord/DeviceInfo.h"
#include "vdpproject/ProjectConfigLogic.h"
#include "vdpproject/VDPProjectDevices.h"
#include "vdpproject/VDPProjectTypes.h"

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Row of the page's device list -> serial number.
typedef std::map<int, QString> VDPRowMap;

// What the logic posts to the page (on loop 1).
class IVDPConfigLogicSink
{
public:
    virtual ~IVDPConfigLogicSink() = default;
    // One result per checked row of a run.
    virtual void Task_ConfigRet(std::string serial, int ok, uint32_t error, PROJECTT_CONFIG_RESULT result) = 0;
    // The records of the run that started, before its first result.
    virtual void Task_RunRecords(std::vector<PROJECT_DEVICE_INFO_EX> records) = 0;
    // A fast add: build a new tree (the tree was empty) or add to it.
    virtual void Task_InitFastNodeTree() = 0;
    virtual void Task_AddFastNodeTree() = 0;
    // A searched door-phone device, to be listed.
    virtual void Task_InsertListCtrl(int filter, DeviceInfoPtr device, bool conflict, int type) = 0;
};

// Everything a run needs, taken on loop 1 when it starts.
struct VDPRunInput {
    VDPRowMap checkedRows;
    VDPRowMap boundRows;
    std::vector<DEVICE_INFO> devices; // the page's devices, in list order
    VDP_GLOBAL_PARAM params;
    VDPLevelChecks levels;
};

class CVDPConfigLogicEventImp : public std::enable_shared_from_this<CVDPConfigLogicEventImp>
{
public:
    explicit CVDPConfigLogicEventImp(const std::weak_ptr<IVDPConfigLogicSink>& page);

    // The writers (their wait and language settings).
    CProjectConfigLogic& Writers() { return *m_pProjectLogic; }
    const CProjectConfigLogic& Writers() const { return *m_pProjectLogic; }

    // Loop 1: forgets the records of the previous run.
    void ClearProjectDevices() { m_vecProjectDevices.clear(); }
    // Loop 1: starts a run (posts it to loop 3).
    void StartVdpConfig(VDPRunInput input);
    // Loop 1: the records of the current (or last) run, with the results so far.
    std::vector<PROJECT_DEVICE_INFO_EX> GetProjectDevices() const { return m_vecProjectDevices; }
    void SetProjectDevices(std::vector<PROJECT_DEVICE_INFO_EX> records) { m_vecProjectDevices = std::move(records); }
    // Loop 1: a result arrived for the record of that serial number.
    PROJECT_DEVICE_INFO_EX* FindProjectDevice(const std::string& serial);

    // Loop 1: after a confirmed fast add; the tree's item count is taken here.
    void AddNodeTree(int treeItemCount);
    // Loop 1: a door station or indoor monitor to list (as a later task).
    void InsertListCtrl(int filter, DeviceInfoPtr device, bool conflict, int type);

    // How many login attempts a device gets when its first fails with a
    // login error worth retrying (3, 8 or 9).
    static constexpr int kLoginAttempts = 5;

    // Loop 3 tasks.
    struct Run;
    void Task_StrartVdpConfig(std::shared_ptr<Run> run);
    void Task_StrartVdpConfigByLocal(std::shared_ptr<Run> run, DEVICE_INFO device);
    void Task_ConfigDevEx(std::shared_ptr<Run> run, std::shared_ptr<PROJECT_DEVICE_INFO_EX> record,
                          std::shared_ptr<DEVICE_NET_INFO_EX> net, std::string localAddress, int32_t login);
    void Task_AddNodeTree(int treeItemCount);

private:
    void PostResult(const std::string& serial, int ok, uint32_t error, PROJECTT_CONFIG_RESULT result);
    template <class F>
    void PostToSdk(F&& task);
    template <class F>
    void PostToPage(F&& call);

    std::vector<PROJECT_DEVICE_INFO_EX> m_vecProjectDevices; // loop 1 only
    std::weak_ptr<IVDPConfigLogicSink> m_wpPage;
    std::shared_ptr<CProjectConfigLogic> m_pProjectLogic;
};
