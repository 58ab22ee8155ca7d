#pragma once
// The interface side of the batch firmware upgrade: the batch's records, the
// window of five devices in flight on loops 3 to 7, the one-second scan for
// time-outs and online probes, the workers' results and the stop. Runs on
// loop 1 except where a member says otherwise.
#include "config/UpgradeWaitSettings.h"
#include "corvalink/corvalink.h"
#include "upgrade/IUpgradeHost.h"
#include "upgrade/IUpgradeTimer.h"
#include "upgrade/IUpgradeUIPage.h"
#include "upgrade/UpgradeSetting.h"
#include "upgrade/UpgradeTaskList.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

class CACSUpgradeLogic;
class CUpgradeLogic;
class CVDPUpgradeLogic;
class CUpgradeAppLogic;
class IUpgradeWorker;

class CUpgradeUILogic : public IUpgradeHost, public std::enable_shared_from_this<CUpgradeUILogic>
{
public:
    using Settings = UpgradeWaitSettings;
    static constexpr int kWindow = 5;
    static constexpr int kTimerMs = 1000;

    // A null timer makes the program's Qt timer.
    CUpgradeUILogic(std::weak_ptr<IUpgradeUIPage> page, std::shared_ptr<IUpgradeTimer> timer);
    ~CUpgradeUILogic() override;
    static std::shared_ptr<CUpgradeUILogic> Create(std::weak_ptr<IUpgradeUIPage> page,
                                                   std::shared_ptr<IUpgradeTimer> timer = nullptr);
    bool Init();
    // Where the time-out and the network wait are read (the user settings by default).
    void SetSettingsSource(std::function<Settings()> source);

    UpgradeTaskPtr AddTask(const SearchDeviceRecord& device, int32_t aolPort, const std::string& userName,
                           const std::string& password, int32_t row, const std::string& filePath, int32_t isP2P,
                           int32_t largeFile);
    void ClearTasks();
    void RemoveTask(const std::string& ip, const std::string& mac);
    void LogoutAll();
    int FindTask(const std::string& ip, const std::string& mac, int32_t loginHandle) const;
    int FindTaskByUpgradeHandle(int32_t upgradeHandle) const;
    int GetUpgradeStatus() const { return m_upgradeStatus; }
    bool IsAnyTaskSending() const { return m_tasks.IsAnyTaskSending(); }
    // Any thread.
    bool IsStopping() const override { return m_stopping.load() != 0; }
    void SetAppZipPackage(bool zip);
    void SetVdpOption(const UpgradeSetting& setting);
    UpgradeSetting GetVdpOption() const;

    // retry 0: fills the window from the records behind the last one started;
    // otherwise restarts the first unfinished record holding loginHandle.
    void StartUpgrade(int32_t loginHandle, int32_t retry);
    // While a page adds a batch's records in parts, the batch does not end
    // for want of records; EndAdding fills the free places of the window.
    void BeginAdding() { m_adding = true; }
    void EndAdding();
    // Starts waiting records while the window has room.
    void FillWindow();
    // The stop of the program's exit: the batch stops as StopUpgrade stops it
    // (the stop report included), but no row is drawn any more.
    void StopForExit();
    // The row of a record that never started reads as cancelled, as a stop
    // leaves every waiting record.
    void CancelWaiting(const UpgradeTaskPtr& task);
    void StartUpgradeByGroup(const UpgradeTaskPtr& task, int slot);
    void DetectDeviceOnline(const UpgradeTaskPtr& task);
    static void OnTimer(int timerId, void* context);
    void SetTime();
    void RetryUpgrade(const UpgradeTaskPtr& task);
    // A waiting device refused the probe's account: it ends with that refusal.
    void ProbeRefused(const UpgradeTaskPtr& task, int32_t error);
    void SetUpgradeText(int row, int column, int controlId, const std::u16string& text);
    void MarkDeviceOffline(int index);
    void FinishTask(const UpgradeTaskPtr& task);

    // Results of the workers.
    void Task_Login_Ret(const UpgradeTaskPtr& task, int32_t loginHandle, int32_t error);
    void Task_StartUpgrade_Ret(const UpgradeTaskPtr& task, int32_t upgradeHandle);
    void Task_SendFile_Ret(const UpgradeTaskPtr& task, int32_t result);
    void Task_UpgradeCallBackAfterCheck_Ret(const UpgradeTaskPtr& task, int32_t total, int32_t sent);
    void Task_UpgradeCallBackAfterCheck64_Ret(const UpgradeTaskPtr& task, int64_t total, int64_t sent);
    void Task_UpgradeAndroidCallBackEx_Ret(int32_t loginHandle, int32_t total, int32_t sent);
    // Any thread: true when the shown percent moved (or the report ends the upgrade).
    bool CheckUpgradeProgress32(int32_t loginHandle, int32_t total, int32_t sent, UpgradeTaskPtr& task);
    bool CheckUpgradeProgress64(int32_t loginHandle, int64_t total, int64_t sent, UpgradeTaskPtr& task);
    bool CheckAndroidProgress(int32_t loginHandle, int32_t total, int32_t sent);

    // Stop, window and end of the batch.
    void StopUpgradeByGroup(const UpgradeTaskPtr& task, bool afterResult, int slot);
    void StopUpgrade();
    void Task_StopUpgrade_Ret(const UpgradeTaskPtr& task, int32_t upgradeHandle, int32_t result, bool afterResult);
    void StartNextTask();

    // IUpgradeHost: called by the workers on their loops and the library's threads.
    void LoginChangeFailMode(int32_t loginHandle, int32_t error, int32_t step, const UpgradeTaskPtr& task) override;
    int32_t NetworkWaitMs() const override;
    bool CheckUpgradeProgress(int32_t loginHandle, int64_t total, int64_t sent, bool wide,
                              UpgradeTaskPtr& task) override;
    void OnLoginRet(const UpgradeTaskPtr& task, int32_t loginHandle, int32_t error) override;
    void OnStartUpgradeRet(const UpgradeTaskPtr& task, int32_t upgradeHandle) override;
    void OnSendFileRet(const UpgradeTaskPtr& task, bool sent) override;
    void OnProgress(const UpgradeTaskPtr& task, int64_t total, int64_t sent, bool wide) override;
    void OnStopUpgradeRet(const UpgradeTaskPtr& task, int32_t upgradeHandle, int32_t result, bool flag) override;
    void OnRetryUpgrade(const UpgradeTaskPtr& task) override;
    void OnProbeRefused(const UpgradeTaskPtr& task, int32_t error) override;
    bool CheckUploadProgress(int32_t uploadHandle, int32_t total, int32_t sent, int32_t& loginHandle) override;
    void OnAndroidProgress(int32_t loginHandle, int32_t uploadHandle, int32_t total, int32_t sent) override;

    // For the page and tests.
    // The time-out and the network wait a run goes by now.
    Settings CurrentSettings() const;
    const CUpgradeTaskList& Tasks() const { return m_tasks; }
    int RunningCount() const { return m_running; }
    int PendingStops() const { return m_pendingStops; }
    int LastStarted() const { return m_lastStarted; }
    // Handles by which reports find running records (none once the batch has ended).
    size_t BoundHandles() const;

private:
    std::shared_ptr<IUpgradeUIPage> Page() const { return m_page.lock(); }
    // The page while its rows are still drawn; null once the exit stopped the batch.
    std::shared_ptr<IUpgradeUIPage> RowsPage() const { return m_rowsShown ? m_page.lock() : nullptr; }
    void PostToMain(std::function<void()> call, const char* target, const char* origin, int line);
    void RowCheck(const UpgradeTaskPtr& task, const std::string& mac, const std::string& ip);
    void RowCheck(const UpgradeTaskPtr& task);
    void ShowResult(const UpgradeTaskPtr& task, bool success, int code);
    void SetNote(const UpgradeTaskPtr& task, const char16_t* key);
    void SetBtnState(const UpgradeTaskPtr& task, bool idle);
    // The device's place in the window is free: the next device starts.
    void Finish(const UpgradeTaskPtr& task);
    void Restart(const UpgradeTaskPtr& task);
    void UpgradeSucceeded(const UpgradeTaskPtr& task);
    // The device ended with a failure: its result code, and its place freed.
    void EndFailed(const UpgradeTaskPtr& task, int code);
    void UpgradeFailed(const UpgradeTaskPtr& task, bool wide);
    void StopDone();
    void BindLogin(const UpgradeTaskPtr& task, int32_t loginHandle);
    void BindUpgrade(const UpgradeTaskPtr& task, int32_t upgradeHandle);
    // The record has ended: reports no longer find it by its handles.
    void Unbind(const UpgradeTaskPtr& task);
    void DropHandles();
    UpgradeTaskPtr TaskOfLogin(int32_t loginHandle) const;
    void ShowProgress(const UpgradeTaskPtr& task, int64_t total, int64_t sent, bool wide);
    bool CheckProgress(int32_t loginHandle, int64_t total, int64_t sent, bool wide, UpgradeTaskPtr& task);
    void AfterCheck(const UpgradeTaskPtr& task, int64_t total, int64_t sent, bool wide);
    // The worker of the device's group, with its trace name; null for none.
    std::shared_ptr<IUpgradeWorker> WorkerOf(int group, const char*& name) const;
    // "<worker class>::<member>" of the worker that posts a device's results.
    std::string WorkerOrigin(const CUpgradeTaskInfo& task, const char* member) const;

    std::weak_ptr<IUpgradeUIPage> m_page;
    std::shared_ptr<CUpgradeLogic> m_upgradeLogic;
    std::shared_ptr<CACSUpgradeLogic> m_acsLogic;
    std::shared_ptr<CVDPUpgradeLogic> m_vdpLogic;
    std::shared_ptr<CUpgradeAppLogic> m_appLogic;
    std::atomic<int32_t> m_stopping{0};
    int32_t m_lastStarted = -1;
    int32_t m_pendingStops = 0;
    std::shared_ptr<IUpgradeTimer> m_timer;
    int32_t m_upgradeStatus = 0;
    int32_t m_running = 0;
    bool m_adding = false;
    bool m_rowsShown = true;
    CUpgradeTaskList m_tasks;
    std::function<Settings()> m_settings;

    // Login handle to record, so a progress check costs the same for any
    // batch size and walks no list loop 1 is changing.
    mutable std::mutex m_loginMutex;
    std::unordered_map<int32_t, UpgradeTaskPtr> m_byLogin;
    std::unordered_map<int32_t, UpgradeTaskPtr> m_byUpgrade;
};
