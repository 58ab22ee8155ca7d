#include "upgrade/UpgradeUILogic.h"

#include "base/SFFixedText.h"
#include "base/SFTraceLog.h"
#include "corvalink/CorvaUpgrade.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/TaskTrace.h"
#include "helper/TextConvert.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "upgrade/UpgradeClock.h"
#include "upgrade/UpgradeAppLogic.h"
#include "upgrade/AcsUpgradeLogic.h"
#include "upgrade/UpgradeLogic.h"
#include "upgrade/VdpUpgradeLogic.h"
#include "session/DeviceLogin.h"

#include <QLoggingCategory>

#include <climits>
#include <cstring>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

// The progress lines come with every percent of every device: off unless
// QT_LOGGING_RULES="quillon.upgrade.debug=true".
Q_LOGGING_CATEGORY(lcUpgrade, "quillon.upgrade", QtInfoMsg)

namespace {
const int kColumnOperate = 7;
const int kColumnNote = 8;
const int kProgressWidget = 1113;

enum ResultCode {
    RESULT_SUCCESS = 0,
    RESULT_START_FAILED = 1,
    RESULT_SEND_FAILED = 2,
    RESULT_UPGRADE_FAILED = 3,
    RESULT_TIMEOUT = 4,
    RESULT_OFFLINE = 5,
    RESULT_CANCELED = 6,
    RESULT_LOGIN_BASE = 7,
};

bool TwoPorts(const CUpgradeTaskInfo& task)
{
    return task.port != 0 && task.aolPort != 0 && task.port != task.aolPort;
}

int GroupOf(const CUpgradeTaskInfo& task)
{
    return GetDevTypeGroup(FixedText(task.deviceType));
}

// Percent of the whole in 32-bit sizes: large totals are divided first so
// that sent * 100 stays within 32 bits.
int32_t Percent32(int32_t total, int32_t sent)
{
    if (total == 0)
        return 0;
    if (total > INT32_MAX / 100)
        return sent / (total / 100);
    return static_cast<int32_t>(int64_t(sent) * 100 / total);
}

int64_t Percent64(int64_t total, int64_t sent)
{
    if (total == 0)
        return 0;
    if (sent > INT64_MAX / 100 || sent < INT64_MIN / 100)
        return total / 100 == 0 ? 0 : sent / (total / 100);
    return sent * 100 / total;
}

// The narrow report counts in 32 bits.
int64_t PercentOf(int64_t total, int64_t sent, bool wide)
{
    return wide ? Percent64(total, sent) : Percent32(int32_t(total), int32_t(sent));
}

// The worker loop of a device at a place of the window.
int LoopOf(int group, int slot)
{
    return group == DEV_PAGE_ANDROID ? TrivaneBase::ML_SDK
                                     : TrivaneBase::ML_SDK + (slot % CUpgradeUILogic::kWindow);
}

template <class T>
void PostTo(int loopId, const std::shared_ptr<T>& owner, std::function<void()> call, const char* target,
            const char* origin, int line)
{
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(loopId);
    if (!loop)
        return;
    auto task = std::make_shared<CSFConcreteTask<T>>(std::move(call), owner);
    SetTaskTraceInfo(task, loopId, "upgrade/upgradeuilogic", line, target, origin, 1);
    loop->PostTask(task);
}
} // namespace

CUpgradeUILogic::CUpgradeUILogic(std::weak_ptr<IUpgradeUIPage> page, std::shared_ptr<IUpgradeTimer> timer)
    : m_page(std::move(page)), m_timer(timer ? std::move(timer) : MakeUpgradeTimer())
{
}

CUpgradeUILogic::~CUpgradeUILogic()
{
    m_tasks.Clear();
    if (m_timer)
        m_timer->Stop();
}

std::shared_ptr<CUpgradeUILogic> CUpgradeUILogic::Create(std::weak_ptr<IUpgradeUIPage> page,
                                                         std::shared_ptr<IUpgradeTimer> timer)
{
    auto logic = std::make_shared<CUpgradeUILogic>(std::move(page), std::move(timer));
    logic->Init();
    return logic;
}

bool CUpgradeUILogic::Init()
{
    std::weak_ptr<IUpgradeHost> self = shared_from_this();
    m_upgradeLogic = std::make_shared<CUpgradeLogic>(self);
    m_acsLogic = std::make_shared<CACSUpgradeLogic>(self);
    m_vdpLogic = std::make_shared<CVDPUpgradeLogic>(self);
    m_appLogic = std::make_shared<CUpgradeAppLogic>(self);
    return true;
}

void CUpgradeUILogic::SetSettingsSource(std::function<Settings()> source)
{
    m_settings = std::move(source);
}

CUpgradeUILogic::Settings CUpgradeUILogic::CurrentSettings() const
{
    Settings s = CurrentUpgradeSettings(m_settings);
    // Settings not read yet would end every device at once.
    if (s.timeoutMinutes <= 0)
        s.timeoutMinutes = Settings().timeoutMinutes;
    return s;
}

int32_t CUpgradeUILogic::NetworkWaitMs() const
{
    return CurrentSettings().networkWaitSec * 1000;
}

void CUpgradeUILogic::PostToMain(std::function<void()> call, const char* target, const char* origin, int line)
{
    PostTo<CUpgradeUILogic>(TrivaneBase::ML_MAIN, shared_from_this(), std::move(call), target, origin, line);
}

void CUpgradeUILogic::SetVdpOption(const UpgradeSetting& setting)
{
    if (setting.deviceKind == DEV_PAGE_VDP && m_vdpLogic)
        m_vdpLogic->SetUpgradeSetting(setting);
}

void CUpgradeUILogic::SetAppZipPackage(bool zip)
{
    if (m_appLogic)
        m_appLogic->SetZipPackage(zip);
}

UpgradeSetting CUpgradeUILogic::GetVdpOption() const
{
    return m_vdpLogic ? m_vdpLogic->GetUpgradeSetting() : UpgradeSetting();
}

std::string CUpgradeUILogic::WorkerOrigin(const CUpgradeTaskInfo& task, const char* member) const
{
    const char* name = "";
    WorkerOf(GroupOf(task), name);
    return std::string(*name ? name : "CUpgradeLogic") + "::" + member;
}

std::shared_ptr<IUpgradeWorker> CUpgradeUILogic::WorkerOf(int group, const char*& name) const
{
    switch (group) {
    case DEV_PAGE_GENERAL:
    case DEV_PAGE_ZAL:
        name = "CUpgradeLogic";
        return m_upgradeLogic;
    case DEV_PAGE_ACS:
        name = "CACSUpgradeLogic";
        return m_acsLogic;
    case DEV_PAGE_VDP:
        name = "CVDPUpgradeLogic";
        return m_vdpLogic;
    case DEV_PAGE_ANDROID:
        name = "CUpgradeAppLogic";
        return m_appLogic;
    default:
        name = "";
        return nullptr;
    }
}

// ---------------------------------------------------------------------------
// The batch's records
// ---------------------------------------------------------------------------

UpgradeTaskPtr CUpgradeUILogic::AddTask(const SearchDeviceRecord& device, int32_t aolPort,
                                        const std::string& userName, const std::string& password, int32_t row,
                                        const std::string& filePath, int32_t isP2P, int32_t largeFile)
{
    UpgradeTaskPtr task = MakeUpgradeTask(device, aolPort, userName, password, row, filePath, isP2P, largeFile,
                                          m_tasks.Size(), UpgradeTimeGetTime());
    m_tasks.Add(task);
    return task;
}

void CUpgradeUILogic::ClearTasks()
{
    m_tasks.Clear();
    m_lastStarted = -1;
    DropHandles();
}

void CUpgradeUILogic::DropHandles()
{
    // Swapped out, not cleared: the tables of a large batch give back their buckets too.
    std::unordered_map<int32_t, UpgradeTaskPtr> byLogin, byUpgrade;
    {
        std::lock_guard<std::mutex> lock(m_loginMutex);
        byLogin.swap(m_byLogin);
        byUpgrade.swap(m_byUpgrade);
    }
}

size_t CUpgradeUILogic::BoundHandles() const
{
    std::lock_guard<std::mutex> lock(m_loginMutex);
    return m_byLogin.size() + m_byUpgrade.size();
}

void CUpgradeUILogic::Unbind(const UpgradeTaskPtr& task)
{
    // By the handles it holds now (those of earlier attempts go with the batch's end);
    // an entry that passed on to another record stays.
    auto drop = [&task](std::unordered_map<int32_t, UpgradeTaskPtr>& table, int32_t handle) {
        auto it = table.find(handle);
        if (it != table.end() && it->second == task)
            table.erase(it);
    };
    std::lock_guard<std::mutex> lock(m_loginMutex);
    drop(m_byLogin, task->loginHandle);
    drop(m_byUpgrade, task->upgradeHandle);
}

void CUpgradeUILogic::RemoveTask(const std::string& ip, const std::string& mac)
{
    // Only records at or before the last started one move that mark back; a
    // record removed behind it must not make a started one start again.
    int before = 0;
    m_tasks.Remove(ip, mac, m_lastStarted, &before);
    m_lastStarted -= before;
}

void CUpgradeUILogic::LogoutAll()
{
    for (const UpgradeTaskPtr& task : m_tasks.Snapshot()) {
        const int32_t handle = task->loginHandle.exchange(0);
        if (handle != 0)
            LogoutDevice(handle);
        task->ClearSecret();
    }
    ClearTasks();
}

int CUpgradeUILogic::FindTask(const std::string& ip, const std::string& mac, int32_t loginHandle) const
{
    return m_tasks.PositionOf(m_tasks.Find(ip, mac, loginHandle));
}

int CUpgradeUILogic::FindTaskByUpgradeHandle(int32_t upgradeHandle) const
{
    return m_tasks.PositionOf(m_tasks.FindByUpgradeHandle(upgradeHandle));
}

void CUpgradeUILogic::BindLogin(const UpgradeTaskPtr& task, int32_t loginHandle)
{
    task->loginHandle = loginHandle;
    // An ended record is found by no report: it takes no entry (the handle stays, for its stop).
    if (loginHandle <= 0 || task->state == UPGRADE_STATE_ENDED)
        return;
    std::lock_guard<std::mutex> lock(m_loginMutex);
    m_byLogin[loginHandle] = task;
}

void CUpgradeUILogic::BindUpgrade(const UpgradeTaskPtr& task, int32_t upgradeHandle)
{
    task->upgradeHandle = upgradeHandle;
    if (upgradeHandle <= 0 || task->state == UPGRADE_STATE_ENDED)
        return;
    std::lock_guard<std::mutex> lock(m_loginMutex);
    m_byUpgrade[upgradeHandle] = task;
}

UpgradeTaskPtr CUpgradeUILogic::TaskOfLogin(int32_t loginHandle) const
{
    if (loginHandle == 0)
        return nullptr;
    {
        std::lock_guard<std::mutex> lock(m_loginMutex);
        auto it = m_byLogin.find(loginHandle);
        if (it != m_byLogin.end() && it->second->loginHandle == loginHandle &&
            it->second->state != UPGRADE_STATE_ENDED)
            return it->second;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Start, window and supervision
// ---------------------------------------------------------------------------

void CUpgradeUILogic::StartUpgrade(int32_t loginHandle, int32_t retry)
{
    m_upgradeStatus = 1;
    m_stopping = 0;
    if (m_timer && !m_timer->IsRunning())
        m_timer->Start(kTimerMs, &CUpgradeUILogic::OnTimer, this);

    const std::vector<UpgradeTaskPtr> tasks = m_tasks.Snapshot();
    if (retry == 0) {
        // The window starts empty: no place an earlier run held counts any more.
        m_running = 0;
        for (const UpgradeTaskPtr& task : tasks)
            task->counted = false;
        for (int position = m_lastStarted + 1; position < int(tasks.size()) && m_running < kWindow; ++position) {
            ++m_running;
            ++m_lastStarted;
            tasks[position]->counted = true;
            StartUpgradeByGroup(tasks[position], position % kWindow);
        }
        return;
    }
    if (m_running > kWindow)
        return;
    for (const UpgradeTaskPtr& task : tasks) {
        if (task->state != UPGRADE_STATE_ENDED && task->loginHandle == loginHandle) {
            Restart(task);
            return;
        }
    }
}

// Closes the record's handles and starts it again on the loop it had; its
// place in the window stays.
void CUpgradeUILogic::Restart(const UpgradeTaskPtr& task)
{
    m_upgradeStatus = 1;
    m_stopping = 0;
    const int32_t row = task->row;
    if (std::shared_ptr<IUpgradeUIPage> page = Page())
        PostToMain([page, row]() { page->ResetUpgradeResult(row); }, "&CUpgradeEventImp::ResetUpgradeResult",
                   "CUpgradeUILogic::StartUpgrade", __LINE__);
    const int32_t upgrade = task->upgradeHandle.exchange(0);
    const int32_t login = task->loginHandle.exchange(0);
    const int position = m_tasks.PositionOf(task);
    const int slot = position < 0 ? task->index : position % kWindow;
    if (upgrade != 0 || login != 0)
        // Device calls: on the loop the device starts again on, ahead of that start.
        PostTo<CUpgradeUILogic>(LoopOf(GroupOf(*task), slot), nullptr,
                                [upgrade, login]() {
                                    if (upgrade != 0)
                                        NetStopUpgrade(upgrade);
                                    if (login != 0)
                                        LogoutDevice(login);
                                },
                                "NetStopUpgrade", "CUpgradeUILogic::Restart", __LINE__);
    StartUpgradeByGroup(task, slot);
}

void CUpgradeUILogic::StartUpgradeByGroup(const UpgradeTaskPtr& task, int slot)
{
    task->state = UPGRADE_STATE_WAITING;
    if (!task->started) {
        // The time-out runs from the device's start, not from its adding.
        task->started = true;
        task->startTime = UpgradeTimeGetTime();
    }
    const bool bReLogin = TwoPorts(*task);
    const int group = GroupOf(*task);
    const int loop = LoopOf(group, slot);
    task->loop = loop;

    const char* name = "";
    std::shared_ptr<IUpgradeWorker> worker = WorkerOf(group, name);
    const std::string target = std::string("&") + name + "::Task_StartUpgrade";
    if (!worker) {
        // No worker for this kind: the device ends as refused to start rather
        // than holding a place of the window for ever.
        SF_TRACE_LOG(2, "StartUpgradeByGroup: no worker for group %d", group);
        PostToMain([this, task]() { Task_StartUpgrade_Ret(task, 0); }, "&CUpgradeUILogic::Task_StartUpgrade_Ret",
                   "CUpgradeUILogic::StartUpgradeByGroup", __LINE__);
        return;
    }
    PostTo<IUpgradeWorker>(loop, worker, [worker, task, bReLogin]() { worker->Task_StartUpgrade(task, bReLogin); },
                           target.c_str(), "CUpgradeUILogic::StartUpgradeByGroup", __LINE__);
}

void CUpgradeUILogic::DetectDeviceOnline(const UpgradeTaskPtr& task)
{
    const int group = GroupOf(*task);
    if (group < DEV_PAGE_GENERAL || group > DEV_PAGE_ZAL)
        return;
    std::shared_ptr<CUpgradeLogic> worker = m_upgradeLogic;
    PostTo<CUpgradeLogic>(TrivaneBase::ML_SDK, worker, [worker, task]() { worker->DetectOnline(task); },
                          "&CUpgradeLogic::DetectOnline", "CUpgradeUILogic::DetectDeviceOnline", __LINE__);
}

void CUpgradeUILogic::OnTimer(int, void* context)
{
    auto* self = static_cast<CUpgradeUILogic*>(context);
    if (!self)
        return;
    self->PostToMain([self]() { self->SetTime(); }, "&CUpgradeUILogic::SetTime", "CUpgradeUILogic::OnTimer",
                     __LINE__);
}

void CUpgradeUILogic::SetTime()
{
    const Settings settings = CurrentSettings();
    const std::vector<UpgradeTaskPtr> tasks = m_tasks.Snapshot();
    for (size_t position = 0; position < tasks.size(); ++position) {
        const UpgradeTaskPtr& task = tasks[position];
        const uint32_t now = UpgradeTimeGetTime();
        const int32_t seconds = ++task->seconds;
        // A record never given a place has no clock running yet.
        if (task->started && IsUpgradeTimedOut(*task, now, settings.timeoutMinutes)) {
            RowCheck(task);
            SF_TRACE_LOG(2, "SetTimeout:%d, %d, %d", task->failMode.load(), task->loginTries.load(),
                         int(UpgradeElapsed(now, task->startTime)));
            task->state = UPGRADE_STATE_ENDED;
            StopUpgradeByGroup(task, true, int(position) % kWindow);
            task->failMode = FAIL_MODE_NONE;
            task->loginTries = 0;
            task->transferState = 0;
            SetNote(task, u"Upgrade timeout");
            ShowResult(task, false, RESULT_TIMEOUT);
            task->succeeded = 0;
            Finish(task);
            continue;
        }
        if (seconds % 60 != 1 || task->state != UPGRADE_STATE_WAITING)
            continue;
        if (GroupOf(*task) == DEV_PAGE_ANDROID)
            continue;
        SF_TRACE_LOG(2, "SetTime:%d, %d, %d", task->failMode.load(), task->loginTries.load(),
                     int(task->onlineCount.load()));
        if (task->failMode == FAIL_MODE_OTHER_PORT || task->failMode == FAIL_MODE_WAIT) {
            RowCheck(task);
            DetectDeviceOnline(task);
        }
    }
}

void CUpgradeUILogic::RetryUpgrade(const UpgradeTaskPtr& task)
{
    if (task->failMode != FAIL_MODE_OTHER_PORT && task->failMode != FAIL_MODE_WAIT)
        return;
    // A record ended meanwhile (time-out, stop) is not brought back.
    if (task->state == UPGRADE_STATE_ENDED || m_stopping)
        return;
    // One that has had all its attempts ends with its failure instead of a
    // further one: nothing restarts a device without end.
    if (task->loginTries >= kUpgradeAttempts) {
        RowCheck(task);
        StopUpgradeByGroup(task, true, task->index % kWindow);
        ShowResult(task, false, RESULT_UPGRADE_FAILED);
        FinishTask(task);
        Finish(task);
        return;
    }
    SetBtnState(task, false);
    if (std::shared_ptr<IUpgradeUIPage> page = Page())
        page->SetStartState(true);
    SF_TRACE_LOG(2, "RetryUpgrade, port %d, aolPort %d", task->port, task->aolPort);
    // The record itself restarts: a failed login left no handle to find it by.
    Restart(task);
}

void CUpgradeUILogic::ProbeRefused(const UpgradeTaskPtr& task, int32_t error)
{
    if (task->state == UPGRADE_STATE_ENDED || m_stopping)
        return;
    RowCheck(task);
    // The failed attempt's upgrade and login close with the device's end.
    StopUpgradeByGroup(task, true, task->index % kWindow);
    EndFailed(task, RESULT_LOGIN_BASE + error);
}

void CUpgradeUILogic::SetUpgradeText(int row, int column, int controlId, const std::u16string& text)
{
    if (std::shared_ptr<IUpgradeUIPage> page = RowsPage())
        page->SetProgressText(row, column, controlId, text);
}

void CUpgradeUILogic::MarkDeviceOffline(int index)
{
    UpgradeTaskPtr task = m_tasks.At(index);
    if (!task)
        return;
    RowCheck(task);
    StopUpgradeByGroup(task, true, index % kWindow);
    SetNote(task, u"Device is offline");
    SetBtnState(task, true);
    ShowResult(task, false, RESULT_OFFLINE);
    FinishTask(task);
    Finish(task);
}

void CUpgradeUILogic::FinishTask(const UpgradeTaskPtr& task)
{
    task->succeeded = 0;
    task->state = UPGRADE_STATE_ENDED;
    task->portSwitch = 0;
    task->failMode = FAIL_MODE_NONE;
    task->loginTries = 0;
    task->transferState = 0;
    task->onlineCount = 0;
}

void CUpgradeUILogic::LoginChangeFailMode(int32_t loginHandle, int32_t error, int32_t step,
                                          const UpgradeTaskPtr& task)
{
    const UpgradeProgressText shown = ChangeFailMode(*task, loginHandle, error, step, UpgradeTimeGetTime());
    std::u16string text;
    if (shown == UpgradeProgressText::DeviceUpgrading)
        text = GetLangTextString(u"Device Upgrading");
    else if (shown == UpgradeProgressText::WaitForRetry)
        text = GetLangTextString(u"Wait for retry.");
    PostToMain([this, task, text]() { SetUpgradeText(task->row, kColumnOperate, kProgressWidget, text); },
               "&CUpgradeUILogic::SetUpgradeText", "CUpgradeUILogic::LoginChangeFailMode", __LINE__);
}

// ---------------------------------------------------------------------------
// Rows
// ---------------------------------------------------------------------------

void CUpgradeUILogic::RowCheck(const UpgradeTaskPtr& task, const std::string& mac, const std::string& ip)
{
    std::shared_ptr<IUpgradeUIPage> page = RowsPage();
    if (page && task->row >= 0 && !page->IsDeviceRow(task->row, mac, ip))
        task->row = -1;
}

void CUpgradeUILogic::RowCheck(const UpgradeTaskPtr& task)
{
    RowCheck(task, FixedText(task->mac), FixedText(task->ip));
}

void CUpgradeUILogic::ShowResult(const UpgradeTaskPtr& task, bool success, int code)
{
    if (std::shared_ptr<IUpgradeUIPage> page = RowsPage())
        page->ShowResult(task->row, success, code);
}

void CUpgradeUILogic::SetNote(const UpgradeTaskPtr& task, const char16_t* key)
{
    if (std::shared_ptr<IUpgradeUIPage> page = RowsPage())
        page->SetNoteText(task->row, GetLangTextString(key));
}

void CUpgradeUILogic::SetBtnState(const UpgradeTaskPtr& task, bool idle)
{
    if (std::shared_ptr<IUpgradeUIPage> page = RowsPage())
        page->SetBtnState(task->row, idle);
}

void CUpgradeUILogic::Finish(const UpgradeTaskPtr& task)
{
    // Its row has its result: no report finds the record by a handle any more.
    Unbind(task);
    // Only a record holding a place gives one back, and only once.
    if (task->counted) {
        task->counted = false;
        if (m_running > 0)
            --m_running;
    }
    SetBtnState(task, true);
    StartNextTask();
}

// ---------------------------------------------------------------------------
// Results of the workers
// ---------------------------------------------------------------------------

void CUpgradeUILogic::OnLoginRet(const UpgradeTaskPtr& task, int32_t loginHandle, int32_t error)
{
    // The handle is known at once, so progress that outruns loop 1 finds it.
    if (loginHandle > 0)
        BindLogin(task, loginHandle);
    PostToMain([this, task, loginHandle, error]() { Task_Login_Ret(task, loginHandle, error); },
               "&CUpgradeUILogic::Task_Login_Ret", WorkerOrigin(*task, "Task_StartUpgrade").c_str(), __LINE__);
}

void CUpgradeUILogic::OnStartUpgradeRet(const UpgradeTaskPtr& task, int32_t upgradeHandle)
{
    // Known at once, so that an upload's reports find their record.
    if (upgradeHandle > 0)
        BindUpgrade(task, upgradeHandle);
    PostToMain([this, task, upgradeHandle]() { Task_StartUpgrade_Ret(task, upgradeHandle); },
               "&CUpgradeUILogic::Task_StartUpgrade_Ret", WorkerOrigin(*task, "Task_StartUpgrade").c_str(), __LINE__);
}

void CUpgradeUILogic::OnSendFileRet(const UpgradeTaskPtr& task, bool sent)
{
    PostToMain([this, task, sent]() { Task_SendFile_Ret(task, sent ? 1 : 0); },
               "&CUpgradeUILogic::Task_SendFile_Ret", WorkerOrigin(*task, "Task_StartUpgrade").c_str(), __LINE__);
}

void CUpgradeUILogic::OnProgress(const UpgradeTaskPtr& task, int64_t total, int64_t sent, bool wide)
{
    // The library's callback that reported it, by the device's kind.
    const int group = GroupOf(*task);
    const char* callback = group == DEV_PAGE_ACS   ? "BatchUpgradeCallBackFunc"
                           : group == DEV_PAGE_VDP ? "BatchVDPUpgradeCallBackFunc"
                           : wide                  ? "BatchUpgradeCallBackFuncEx2"
                                                   : "BatchUpgradeCallBackFuncEx";
    if (wide)
        PostToMain([this, task, total, sent]() { Task_UpgradeCallBackAfterCheck64_Ret(task, total, sent); },
                   "&CUpgradeUILogic::Task_UpgradeCallBackAfterCheck64_Ret", callback, __LINE__);
    else
        PostToMain([this, task, total, sent]() { Task_UpgradeCallBackAfterCheck_Ret(task, int32_t(total),
                                                                                   int32_t(sent)); },
                   "&CUpgradeUILogic::Task_UpgradeCallBackAfterCheck_Ret", callback, __LINE__);
}

void CUpgradeUILogic::OnStopUpgradeRet(const UpgradeTaskPtr& task, int32_t upgradeHandle, int32_t result, bool flag)
{
    PostToMain([this, task, upgradeHandle, result, flag]() { Task_StopUpgrade_Ret(task, upgradeHandle, result, flag); },
               "&CUpgradeUILogic::Task_StopUpgrade_Ret", WorkerOrigin(*task, "Task_StopUpgrade").c_str(), __LINE__);
}

bool CUpgradeUILogic::CheckUploadProgress(int32_t uploadHandle, int32_t total, int32_t sent, int32_t& loginHandle)
{
    UpgradeTaskPtr task;
    {
        std::lock_guard<std::mutex> lock(m_loginMutex);
        auto it = m_byUpgrade.find(uploadHandle);
        if (uploadHandle == 0 || it == m_byUpgrade.end() || it->second->upgradeHandle != uploadHandle)
            return false;
        task = it->second;
    }
    loginHandle = task->loginHandle;
    if (loginHandle == 0)
        return false;
    return CheckAndroidProgress(loginHandle, total, sent);
}

void CUpgradeUILogic::OnAndroidProgress(int32_t loginHandle, int32_t, int32_t total, int32_t sent)
{
    PostToMain([this, loginHandle, total, sent]() { Task_UpgradeAndroidCallBackEx_Ret(loginHandle, total, sent); },
               "&CUpgradeUILogic::Task_UpgradeAndroidCallBackEx_Ret", "fUploadAIOFileCallBackEx", __LINE__);
}

void CUpgradeUILogic::OnRetryUpgrade(const UpgradeTaskPtr& task)
{
    PostToMain([this, task]() { RetryUpgrade(task); }, "&CUpgradeUILogic::RetryUpgrade",
               "CUpgradeLogic::DetectOnline", __LINE__);
}

void CUpgradeUILogic::OnProbeRefused(const UpgradeTaskPtr& task, int32_t error)
{
    PostToMain([this, task, error]() { ProbeRefused(task, error); }, "&CUpgradeUILogic::ProbeRefused",
               "CUpgradeLogic::DetectOnline", __LINE__);
}

void CUpgradeUILogic::Task_Login_Ret(const UpgradeTaskPtr& task, int32_t loginHandle, int32_t error)
{
    RowCheck(task);
    BindLogin(task, loginHandle);
    task->upgradeHandle = 0;
    // A result that a time-out or a stop overtook: the row keeps that outcome;
    // the handle is kept so that the stop closes it.
    if (task->state == UPGRADE_STATE_ENDED)
        return;
    if (loginHandle > 0) {
        task->state = UPGRADE_STATE_RUNNING;
        return;
    }
    EndFailed(task, RESULT_LOGIN_BASE + (error == -1 ? 0 : error));
}

void CUpgradeUILogic::Task_StartUpgrade_Ret(const UpgradeTaskPtr& task, int32_t upgradeHandle)
{
    BindUpgrade(task, upgradeHandle);
    RowCheck(task);
    if (upgradeHandle > 0) {
        // A start that a time-out or the user's stop overtook: its upload
        // and its login end here.
        if (m_stopping || task->state == UPGRADE_STATE_ENDED) {
            task->state = UPGRADE_STATE_ENDED;
            StopUpgradeByGroup(task, true, task->index % kWindow);
        }
        return;
    }
    if (task->state == UPGRADE_STATE_ENDED)
        return;
    EndFailed(task, RESULT_START_FAILED);
}

void CUpgradeUILogic::Task_SendFile_Ret(const UpgradeTaskPtr& task, int32_t result)
{
    RowCheck(task);
    if (task->state == UPGRADE_STATE_ENDED)
        return;
    if (result > 0) {
        task->transferState = 1;
        SetNote(task, u"Upgrading");
        return;
    }
    EndFailed(task, RESULT_SEND_FAILED);
}

bool CUpgradeUILogic::CheckUpgradeProgress(int32_t loginHandle, int64_t total, int64_t sent, bool wide,
                                           UpgradeTaskPtr& task)
{
    return wide ? CheckUpgradeProgress64(loginHandle, total, sent, task)
                : CheckUpgradeProgress32(loginHandle, int32_t(total), int32_t(sent), task);
}

bool CUpgradeUILogic::CheckUpgradeProgress32(int32_t loginHandle, int32_t total, int32_t sent, UpgradeTaskPtr& task)
{
    return CheckProgress(loginHandle, total, sent, false, task);
}

bool CUpgradeUILogic::CheckUpgradeProgress64(int32_t loginHandle, int64_t total, int64_t sent, UpgradeTaskPtr& task)
{
    return CheckProgress(loginHandle, total, sent, true, task);
}

// Only the wide report knows the ends -3 and -4.
bool CUpgradeUILogic::CheckProgress(int32_t loginHandle, int64_t total, int64_t sent, bool wide, UpgradeTaskPtr& task)
{
    if (m_stopping)
        return false;
    task = TaskOfLogin(loginHandle);
    if (!task)
        return false;
    if (total == 0)
        return sent == -1 || sent == -2 || (wide && (sent == -3 || sent == -4));
    int32_t shown;
    bool second = total == -1;
    if (second)
        shown = static_cast<int32_t>(sent * 0.5 + 50);
    else
        shown = static_cast<int32_t>(PercentOf(total, sent, wide) / 2);
    if (task->percent.exchange(shown) == shown)
        return false;
    qCDebug(lcUpgrade, "%s %d", second ? "upgrade percent2" : "upgrade percent", shown);
    return true;
}

bool CUpgradeUILogic::CheckAndroidProgress(int32_t loginHandle, int32_t total, int32_t sent)
{
    if (m_stopping)
        return false;
    UpgradeTaskPtr task = TaskOfLogin(loginHandle);
    if (!task)
        return false;
    if (sent == total || (total == 0 && sent == -2))
        return true;
    if (total == 0)
        return false;
    const int32_t shown = Percent32(total, sent);
    return task->percent.exchange(shown) != shown;
}

void CUpgradeUILogic::ShowProgress(const UpgradeTaskPtr& task, int64_t total, int64_t sent, bool wide)
{
    std::shared_ptr<IUpgradeUIPage> page = RowsPage();
    const long long sentValue = sent, totalValue = total;
    if (total == -1) {
        const int32_t shown = wide ? int32_t(sent * 0.5 + 50) : int32_t(sent) / 2 + 50;
        if (page)
            page->SetRowProgress(task->row, shown);
        if (wide)
            qCDebug(lcUpgrade, "percent_upgrade %d,  %lld", shown, sentValue);
        else
            qCDebug(lcUpgrade, "percent_upgrade row %d, %d,  %lld", task->row.load(), shown, sentValue);
        return;
    }
    task->state = UPGRADE_STATE_RUNNING;
    const int64_t p = PercentOf(total, sent, wide);
    const int32_t shown = int32_t(p / 2);
    if (page)
        page->SetRowProgress(task->row, shown);
    if (wide)
        qCDebug(lcUpgrade, "percent_upgrade %d, %lld, %lld", shown, sentValue, totalValue);
    else
        qCDebug(lcUpgrade, "percent_upgrade %d, %d, %lld", task->row.load(), shown, sentValue);
    if (p == 100) {
        // The package is in the device; from here it cannot be stopped.
        task->transferState = 2;
        task->portSwitch = 1;
    }
}

void CUpgradeUILogic::Task_UpgradeCallBackAfterCheck_Ret(const UpgradeTaskPtr& task, int32_t total, int32_t sent)
{
    AfterCheck(task, total, sent, false);
}

void CUpgradeUILogic::Task_UpgradeCallBackAfterCheck64_Ret(const UpgradeTaskPtr& task, int64_t total, int64_t sent)
{
    AfterCheck(task, total, sent, true);
}

void CUpgradeUILogic::AfterCheck(const UpgradeTaskPtr& task, int64_t total, int64_t sent, bool wide)
{
    if (!wide)
        qCDebug(lcUpgrade, "upgrading ...");
    if (m_stopping || !task)
        return;
    if (total == 0) {
        if (sent == -1) {
            if (!wide)
                qCDebug(lcUpgrade, "percent_upgrade upgrade success");
            UpgradeSucceeded(task);
        } else if (sent == -2) {
            UpgradeFailed(task, wide);
        } else if (wide && (sent == -3 || sent == -4)) {
            RowCheck(task);
            task->state = UPGRADE_STATE_ENDED;
            StopUpgradeByGroup(task, true, task->index % kWindow);
            EndFailed(task, RESULT_UPGRADE_FAILED);
            SF_TRACE_LOG(2, "Upgrade failed, row: %d, error code: %d!", task->row.load(), int(sent));
        }
        return;
    }
    ShowProgress(task, total, sent, wide);
}

void CUpgradeUILogic::EndFailed(const UpgradeTaskPtr& task, int code)
{
    ShowResult(task, false, code);
    task->state = UPGRADE_STATE_ENDED;
    task->succeeded = 0;
    task->failMode = FAIL_MODE_NONE;
    task->loginTries = 0;
    task->transferState = 0;
    Finish(task);
}

void CUpgradeUILogic::UpgradeSucceeded(const UpgradeTaskPtr& task)
{
    RowCheck(task);
    StopUpgradeByGroup(task, true, task->index % kWindow);
    ShowResult(task, true, RESULT_SUCCESS);
    task->succeeded = 1;
    // The list learns at once that the device holds new firmware.
    if (std::shared_ptr<IUpgradeUIPage> page = Page()) {
        page->MarkDeviceUpgraded(FixedText(task->ip), FixedText(task->mac));
        page->ShowUpgradedVersion(FixedText(task->ip), FixedText(task->mac));
    }
    task->state = UPGRADE_STATE_ENDED;
    task->portSwitch = 1;
    task->failMode = FAIL_MODE_NONE;
    task->loginTries = 0;
    Finish(task);
}

void CUpgradeUILogic::UpgradeFailed(const UpgradeTaskPtr& task, bool wide)
{
    RowCheck(task);
    if (task->state == UPGRADE_STATE_ENDED || task->upgradeHandle == 0) {
        if (wide)
            SF_TRACE_LOG(2, "ResetTryTime, error");
        else
            SF_TRACE_LOG(2, "ResetTryTime1, error");
        return;
    }
    SF_TRACE_LOG(2, "TryAgainTimes  UpgradeFail! %d", task->loginTries.load());
    const int32_t before = task->failMode;
    bool wait = false;
    if (task->loginTries >= kUpgradeAttempts) {
        task->failMode = FAIL_MODE_GIVE_UP;
        task->loginTries = 0;
    } else if (TwoPorts(*task)) {
        if (task->portSwitch == 1) {
            if (before == FAIL_MODE_NONE) {
                task->failMode = FAIL_MODE_OTHER_PORT;
                task->portSwitch = 0;
                task->level = task->level == 0 ? 1 : 0;
            } else if (before == FAIL_MODE_OTHER_PORT) {
                task->failMode = FAIL_MODE_GIVE_UP;
            }
        } else {
            task->failMode = FAIL_MODE_WAIT;
            task->level = task->level == 0 ? 1 : 0;
        }
    } else {
        if (before == FAIL_MODE_NONE)
            task->failMode = task->portSwitch == 1 ? FAIL_MODE_OTHER_PORT : FAIL_MODE_WAIT;
        else if (before == FAIL_MODE_OTHER_PORT && task->portSwitch == 1)
            task->failMode = FAIL_MODE_GIVE_UP;
        wait = task->failMode == FAIL_MODE_OTHER_PORT || task->failMode == FAIL_MODE_WAIT;
    }
    // The 64-bit report names the state change only where two ports take part.
    if (!wide || TwoPorts(*task))
        SF_TRACE_LOG(2, "upgrade  State! %d:%d, level:%d", before, task->failMode.load(), task->level.load());

    if (task->failMode == FAIL_MODE_GIVE_UP) {
        StopUpgradeByGroup(task, true, task->index % kWindow);
        ShowResult(task, false, RESULT_UPGRADE_FAILED);
        FinishTask(task);
        Finish(task);
        return;
    }
    if (wait) {
        task->state = UPGRADE_STATE_WAITING;
        task->onlineCount = 0;
        task->portSwitch = 0;
        task->transferState = 0;
        SetUpgradeText(task->row, kColumnOperate, kProgressWidget, GetLangTextString(u"Wait for retry."));
        return;
    }
    task->state = UPGRADE_STATE_WAITING;
    SetBtnState(task, false);
    if (std::shared_ptr<IUpgradeUIPage> page = Page())
        page->SetStartState(true);
    Restart(task);
}

void CUpgradeUILogic::Task_UpgradeAndroidCallBackEx_Ret(int32_t loginHandle, int32_t total, int32_t sent)
{
    if (m_stopping)
        return;
    UpgradeTaskPtr task = TaskOfLogin(loginHandle);
    if (!task)
        return;
    // An upload ends well only when something was sent, all of it.
    if (sent == total && total > 0) {
        RowCheck(task);
        task->transferState = 0;
        task->percent = 100;
        if (std::shared_ptr<IUpgradeUIPage> page = RowsPage())
            page->SetRowProgress(task->row, 100);
        UpgradeSucceeded(task);
        return;
    }
    if ((total == 0 && sent == -2) || sent == total) {
        RowCheck(task);
        task->transferState = 0;
        task->state = UPGRADE_STATE_ENDED;
        task->failMode = FAIL_MODE_NONE;
        task->loginTries = 0;
        task->portSwitch = 1;
        StopUpgradeByGroup(task, true, task->index % kWindow);
        ShowResult(task, false, RESULT_UPGRADE_FAILED);
        task->succeeded = 0;
        Finish(task);
        return;
    }
    if (total == 0)
        return;
    task->state = UPGRADE_STATE_RUNNING;
    if (std::shared_ptr<IUpgradeUIPage> page = RowsPage())
        page->SetRowProgress(task->row, Percent32(total, sent));
}

// ---------------------------------------------------------------------------
// Stop, window and end of the batch
// ---------------------------------------------------------------------------

void CUpgradeUILogic::StopUpgradeByGroup(const UpgradeTaskPtr& task, bool afterResult, int slot)
{
    const int group = GroupOf(*task);
    int loop = task->loop;
    if (loop == 0)
        loop = LoopOf(group, slot);
    const char* name = "";
    std::shared_ptr<IUpgradeWorker> worker = WorkerOf(group, name);
    const std::string target = std::string("&") + name + "::Task_StopUpgrade";
    const int32_t login = task->loginHandle;
    const int32_t upgrade = task->upgradeHandle;
    if (!worker) {
        // Nothing was started for this kind; the stop is answered all the same.
        PostToMain([this, task, upgrade, afterResult]() { Task_StopUpgrade_Ret(task, upgrade, 0, afterResult); },
                   "&CUpgradeUILogic::Task_StopUpgrade_Ret", "CUpgradeUILogic::StopUpgradeByGroup", __LINE__);
        return;
    }
    PostTo<IUpgradeWorker>(loop, worker,
                           [worker, task, login, upgrade, afterResult]() {
                               worker->Task_StopUpgrade(task, login, upgrade, afterResult);
                           },
                           target.c_str(), "CUpgradeUILogic::StopUpgradeByGroup", __LINE__);
}

void CUpgradeUILogic::StopUpgrade()
{
    m_stopping = 1;
    if (m_timer)
        m_timer->Stop();
    std::shared_ptr<IUpgradeUIPage> page = Page();
    if (page)
        page->SetStopState(false);
    m_pendingStops = 0;
    const std::vector<UpgradeTaskPtr> tasks = m_tasks.Snapshot();
    for (const UpgradeTaskPtr& task : tasks) {
        RowCheck(task);
        if (task->state == UPGRADE_STATE_RUNNING) {
            if (task->upgradeHandle > 0) {
                ++m_pendingStops;
                StopUpgradeByGroup(task, false, task->index % kWindow);
            } else {
                SetBtnState(task, true);
                ShowResult(task, false, RESULT_CANCELED);
            }
            if (task->transferState == 1 && task->percent != 100) {
                SetNote(task, u"Stop upgrading");
                ShowResult(task, false, RESULT_CANCELED);
            } else if (task->transferState != 0) {
                SetNote(task, u"Can't stop upgrading");
                ShowResult(task, false, RESULT_CANCELED);
            }
        } else if (task->state == UPGRADE_STATE_WAITING) {
            CancelWaiting(task);
        }
        task->transferState = 0;
    }
    if (m_pendingStops == 0)
        StopDone();
}

void CUpgradeUILogic::StopForExit()
{
    // The rows go with the window: ten thousand cancelled rows redrawn on
    // the way out only kept the program from ending.
    m_rowsShown = false;
    StopUpgrade();
}

void CUpgradeUILogic::CancelWaiting(const UpgradeTaskPtr& task)
{
    SetBtnState(task, true);
    ShowResult(task, false, RESULT_CANCELED);
    SetNote(task, u"Cancel Operation");
}

void CUpgradeUILogic::StopDone()
{
    m_upgradeStatus = 0;
    // No password outlives the batch, nor a look-up of its handles.
    for (const UpgradeTaskPtr& task : m_tasks.Snapshot())
        task->ClearSecret();
    DropHandles();
    if (std::shared_ptr<IUpgradeUIPage> page = Page()) {
        page->SetStopState(true);
        page->SetListSortEnable(true);
    }
}

void CUpgradeUILogic::Task_StopUpgrade_Ret(const UpgradeTaskPtr& task, int32_t upgradeHandle, int32_t,
                                           bool afterResult)
{
    if (afterResult) {
        // The stop ran on the loop of the record's start, after it: no worker
        // reads the record's package path any more, and an ended record never starts again.
        if (task && task->state == UPGRADE_STATE_ENDED)
            std::string().swap(task->filePath);
        if (!m_tasks.AllEnded())
            return;
        m_upgradeStatus = 0;
        if (std::shared_ptr<IUpgradeUIPage> page = Page()) {
            page->SetStopState(true);
            page->SetListSortEnable(true);
        }
        return;
    }
    if (m_stopping && m_pendingStops == 0) {
        StopDone();
        return;
    }
    // The answer carries its record: a record that ended meanwhile (a send
    // failure) is still counted down, so the stop always completes.
    if (task && task->state != UPGRADE_STATE_ENDED) {
        SetBtnState(task, true);
        task->state = UPGRADE_STATE_ENDED;
        task->upgradeHandle = 0;
        task->failMode = FAIL_MODE_NONE;
        task->loginTries = 0;
    }
    if (m_stopping && m_pendingStops > 0 && --m_pendingStops == 0)
        StopDone();
}

void CUpgradeUILogic::EndAdding()
{
    m_adding = false;
    FillWindow();
}

void CUpgradeUILogic::FillWindow()
{
    for (int32_t before = m_lastStarted - 1; before != m_lastStarted;) {
        before = m_lastStarted;
        StartNextTask();
    }
}

void CUpgradeUILogic::StartNextTask()
{
    if (m_running >= kWindow || m_stopping)
        return;
    // The next record is found by its place: a finish costs the same early and late in a batch.
    const int next = m_lastStarted + 1;
    if (UpgradeTaskPtr task = m_tasks.At(next)) {
        m_lastStarted = next;
        task->state = UPGRADE_STATE_WAITING;
        if (task->mac[0] == 0)
            CopyFixedUtf8(task->mac, "NULL");
        ++m_running;
        task->counted = true;
        StartUpgradeByGroup(task, next % kWindow);
        return;
    }
    if (m_adding)
        return;
    const std::vector<UpgradeTaskPtr> tasks = m_tasks.Snapshot();
    std::shared_ptr<IUpgradeUIPage> page = Page();
    bool allEnded = true;
    for (const UpgradeTaskPtr& task : tasks) {
        if (task->succeeded == 1 && page)
            page->MarkDeviceUpgraded(FixedText(task->ip), FixedText(task->mac));
        if (task->state != UPGRADE_STATE_ENDED)
            allEnded = false;
    }
    if (!allEnded)
        return;
    if (m_timer)
        m_timer->Stop();
    for (const UpgradeTaskPtr& task : tasks)
        task->ClearSecret();
    DropHandles();
    if (page)
        page->ResetUpgradeButtonText();
    m_upgradeStatus = 0;
    if (page)
        page->SetListSortEnable(true);
}
