#pragma once
// The interface side of the cloud upgrade, on loop 1: the upgrade task list
// with at most five upgrades at a time, the download list with at most five
// transfers, the one-minute time-out, stops, disconnections and the version
// checks. The worker's results come back as the _Ret members; results of a run
// or list that has since been cleared (older generation) only release what
// they hold.
#include "cloudupgrade/CloudUpgradeLogic.h"
#include "cloudupgrade/CloudUpgradeRecords.h"
#include "cloudupgrade/ICloudUpgradeUIPage.h"
#include "config/UpgradeWaitSettings.h"
#include "upgrade/IUpgradeTimer.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CCloudUpgradeUILogic : public std::enable_shared_from_this<CCloudUpgradeUILogic>
{
public:
    struct Settings : UpgradeWaitSettings {
        int checkWaitMs = 10000;
    };
    static constexpr int kSlots = 5;
    static constexpr int kTimerMs = 60000;

    // A null timer makes the program's Qt timer.
    CCloudUpgradeUILogic(std::weak_ptr<ICloudUpgradeUIPage> page, std::shared_ptr<IUpgradeTimer> timer);
    ~CCloudUpgradeUILogic();
    static std::shared_ptr<CCloudUpgradeUILogic> Create(std::weak_ptr<ICloudUpgradeUIPage> page,
                                                        std::shared_ptr<IUpgradeTimer> timer = nullptr);
    int Init();
    void SetSettingsSource(std::function<Settings()> source);
    Settings CurrentSettings() const;

    // ---- upgrades --------------------------------------------------------
    void AddUpgradeTask(int32_t port, const char* ip, const char* user, const char* password, const char* mac,
                        const char* serial, int32_t row, const std::string& packagePath,
                        const CLOUD_REMOTE_CHANNEL* remote);
    // The page's grouping before a run: same serial number, then same package.
    void GroupUpgradeTasks();
    void ClearGroups();
    void ResetTasks();
    void StartUpgrade(long unused1, int unused2);
    void UpgradeNext(int unused);
    int StartUpgrade_FirstFive();
    int StartUpgrade_SameFileAll();
    int StartUpgrade_SameFile(int index, int leader);
    bool IsUpgradeSlotsFull() const;
    void CheckUpgradeEnd();
    void SetUpgradeResult(int index, int error);
    void SetTaskGroupResult(int index, int error);
    static void OnTimer(int timerId, void* context);
    void SetTime();
    void StopUpgrade();
    void StopUpgradeSingle(int row);
    // The shell's hand-over: a login of the run lost its device, or a device
    // came back (after its restart). True when the user is to hear that the
    // device is offline: its upgrade has not succeeded.
    bool OnDeviceDisconnected(int32_t loginHandle);
    void OnDeviceReconnected(int32_t loginHandle, const std::string& ip);
    void DisConnect(int index);
    void UpgradeNext_Reboot(long loginHandle, const std::string& ip);

    void Task_Login_Ret(const std::string& ip, const std::string& mac, long loginHandle, int index, int error,
                        uint32_t generation);
    void Task_StartUpgrade_Ret(const std::string& ip, const std::string& mac, long upgradeHandle, int index,
                               uint32_t generation);
    void Task_SendFile_Ret(const std::string& ip, const std::string& mac, int result, int index, uint32_t generation);
    void Task_UpgradeCallBack_Ret(long loginHandle, long upgradeHandle, int64_t total, int64_t sent);
    void Task_StopUpgrade_Ret(int index, int error, uint32_t generation);
    void Task_DisconnectStopUpgrade_Ret(int index, uint32_t generation);

    int IsUpgrading() const { return m_bUpgrading; }
    int IsUpgradeStopping() const { return m_bStopAll.load(); }
    int IsStopPending() const { return m_bStopPending; }
    int IsAborted() const { return m_bAbort.load(); }
    void SetUpgradeStopRequest(int value) { m_bAbort = value; }
    const std::vector<CloudTaskPtr>& UpgradeTasks() const { return m_vecUpgradeTask; }

    // ---- downloads -------------------------------------------------------
    void AddDownloadTask(const char* ip, const char* mac, int row, const std::string& localPath,
                         const std::string& source);
    // The page's grouping: entries that write the same file share one transfer.
    void AssignDownloadLeaders();
    void StartAllDownloads();
    void StartSingleDownload(int row);
    void StartNextDownloads();
    // Stops the device's download; a queued one ends as failed at once. True
    // while a stop is under way (its result comes later).
    bool StopSingleDownload(const char* ip, const char* mac);
    void BatchStopDownload();
    void ClearDownVecTask();
    void StartDownloadFile(int position);
    bool IsDownloadSlotsFull() const;
    void SetDownloadResult(int position, int succeeded, int state, long handle);
    void CheckDownloadsEnded();
    void Task_StartDownloadFile_Ret(const std::string& mac, long handle, int position, uint32_t generation);
    void Task_DownLoadCallBack_Ret(long handle, int state, unsigned long progress, int position,
                                   uint32_t generation);
    void Task_StopDownloadFile_Ret(int stopResult, long handle, int position, int reason, uint32_t generation);
    int IsDownloading() const { return m_bDownloading; }
    int IsDownloadStopping() const { return m_bStopDownload; }
    const std::vector<DOWNLOADTASK>& DownloadTasks() const { return m_vecDownTask; }

    // ---- version checks --------------------------------------------------
    // Posts the check of one device to loop 2; check may be null (all zero).
    void CloudUpgradeCheck(const std::string& ip, int port, const std::string& user, const std::string& password,
                           const std::string& mac, const CLOUDCHECK* check, const std::string& serial,
                           uint8_t resetWays);
    // 1: the user stopped the checks: every check still out ends as canceled now.
    void SetStopCheck(int value);
    // The same stop, with the cancellations delivered as a loop-1 task, so the
    // page can show its wait box first.
    void RequestStopCheck();
    void CancelPendingChecks();
    int IsStopCheck() const { return m_bStopCheck.load(); }
    int PendingChecks() const { return static_cast<int>(m_pendingChecks.size()); }
    void Task_CloudUpgradeCheck_Ret(const std::shared_ptr<CloudCheckResult>& result, uint32_t checkId);

    // For the worker and tests.
    std::shared_ptr<CCloudUpgradeLogic> Worker() const { return m_spLogic; }
    uint32_t RunGeneration() const { return m_runGeneration; }
    uint32_t DownloadGeneration() const { return m_downGeneration; }

private:
    std::shared_ptr<ICloudUpgradeUIPage> Page() const { return m_wpPage.lock(); }
    bool ValidTask(int index) const { return index >= 0 && index < static_cast<int>(m_vecUpgradeTask.size()); }
    std::vector<int> Group(int index) const;
    void PostStart(const CloudTaskPtr& task);
    void PostStop(const CloudTaskPtr& task, int error, bool followersToo);
    void PostRelease(int32_t loginHandle, int32_t upgradeHandle);
    void ChannelWalk(int recorder);
    // Waiting tasks whose leader can no longer release them end with its result.
    void EndOrphans();
    std::vector<int> DownloadGroup(int position) const;
    // The row that shows a download's device now (-1: none).
    int RowOf(const DOWNLOADTASK& task) const;
    void PostDownloadStop(int position, int reason);
    template <class F>
    void PostWorker(int loop, F call, const char* target, const char* origin);

    std::weak_ptr<ICloudUpgradeUIPage> m_wpPage;
    std::shared_ptr<CCloudUpgradeLogic> m_spLogic;
    std::atomic<int> m_bStopAll{0};
    bool m_holdEndCheck = false;
    std::shared_ptr<IUpgradeTimer> m_spUpgradeTimer;
    int m_bUpgrading = 0;
    int m_bDownloading = 0;
    int m_bStopDownload = 0;
    std::vector<CloudTaskPtr> m_vecUpgradeTask;
    std::vector<DOWNLOADTASK> m_vecDownTask;
    std::atomic<int> m_bStopCheck{0};
    std::atomic<int> m_bAbort{0};
    int m_bStopPending = 0;
    uint32_t m_runGeneration = 1;
    uint32_t m_downGeneration = 1;
    uint32_t m_nextCheckId = 1;
    std::map<uint32_t, std::pair<std::string, std::string>> m_pendingChecks; // id: ip, mac
    std::function<Settings()> m_settings;
};
