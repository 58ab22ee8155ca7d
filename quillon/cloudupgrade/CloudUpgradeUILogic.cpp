#include "cloudupgrade/CloudUpgradeUILogic.h"
#include "base/SFFixedText.h"

#include "helper/LangText.h"
#include "helper/TaskTrace.h"
#include "helper/TextConvert.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "session/DeviceLogin.h"

#include <QFileInfo>

#include <cstring>
#include <set>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {
const unsigned kUpgradeProgress = 1113;
const unsigned kDownloadProgress = 1186;
const int kDownloadButton = 1232;

std::string Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

std::string Upper(std::string s)
{
    ToUpperAscii(s);
    return s;
}

bool SameTextNoCase(const std::string& a, const std::string& b)
{
    return Lower(a) == Lower(b);
}
} // namespace

CCloudUpgradeUILogic::CCloudUpgradeUILogic(std::weak_ptr<ICloudUpgradeUIPage> page,
                                           std::shared_ptr<IUpgradeTimer> timer)
    : m_wpPage(std::move(page)), m_spUpgradeTimer(timer ? std::move(timer) : MakeUpgradeTimer())
{
}

CCloudUpgradeUILogic::~CCloudUpgradeUILogic()
{
    if (m_spUpgradeTimer)
        m_spUpgradeTimer->Stop();
}

std::shared_ptr<CCloudUpgradeUILogic> CCloudUpgradeUILogic::Create(std::weak_ptr<ICloudUpgradeUIPage> page,
                                                                   std::shared_ptr<IUpgradeTimer> timer)
{
    auto logic = std::make_shared<CCloudUpgradeUILogic>(std::move(page), std::move(timer));
    logic->Init();
    return logic;
}

int CCloudUpgradeUILogic::Init()
{
    m_spLogic = std::make_shared<CCloudUpgradeLogic>(shared_from_this());
    return 1;
}

void CCloudUpgradeUILogic::SetSettingsSource(std::function<Settings()> source)
{
    m_settings = std::move(source);
}

CCloudUpgradeUILogic::Settings CCloudUpgradeUILogic::CurrentSettings() const
{
    Settings s = CurrentUpgradeSettings(m_settings);
    if (s.checkWaitMs <= 0)
        s.checkWaitMs = Settings().checkWaitMs;
    return s;
}

template <class F>
void CCloudUpgradeUILogic::PostWorker(int loopId, F call, const char* target, const char* origin)
{
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(loopId);
    if (!loop || !m_spLogic)
        return;
    std::shared_ptr<CCloudUpgradeLogic> worker = m_spLogic;
    auto task = std::make_shared<CSFConcreteTask<CCloudUpgradeLogic>>([worker, call] { call(*worker); }, worker);
    SetTaskTraceInfo(task, loopId, "cloudupgrade/cloudupgradeuilogic", 0, target, origin, 1);
    loop->PostTask(task);
}

// ---- upgrade task list --------------------------------------------------------

void CCloudUpgradeUILogic::AddUpgradeTask(int32_t port, const char* ip, const char* user, const char* password,
                                          const char* mac, const char* serial, int32_t row,
                                          const std::string& packagePath, const CLOUD_REMOTE_CHANNEL* remote)
{
    auto task = std::make_shared<CCloudUpgradeTaskInfo>(ip, user, password, port, mac, row, packagePath);
    task->nIndex = static_cast<int32_t>(m_vecUpgradeTask.size());
    task->nPhase = UPGRADE_PHASE_TRANSFER;
    task->stRemote = remote ? *remote : DirectChannel();
    CopyFixedUtf8(task->szSerialNo, serial);
    task->nSameDeviceLeader = -1;
    task->nSameFileLeader = -1;
    task->bReconnected = 0;
    task->bLogoutOnStop = 0;
    m_vecUpgradeTask.push_back(task);
}

void CCloudUpgradeUILogic::GroupUpgradeTasks()
{
    const int n = static_cast<int>(m_vecUpgradeTask.size());
    for (int i = 0; i < n; ++i) {
        CCloudUpgradeTaskInfo& t = *m_vecUpgradeTask[i];
        if (t.nState != UPGRADE_TASK_WAITING)
            continue;
        for (int j = 0; j < i; ++j) {
            const CCloudUpgradeTaskInfo& e = *m_vecUpgradeTask[j];
            if (e.nState != UPGRADE_TASK_FINISHED && SameTextNoCase(e.szSerialNo, t.szSerialNo)) {
                t.nSameDeviceLeader = j;
                break;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        CCloudUpgradeTaskInfo& t = *m_vecUpgradeTask[i];
        if (t.nState != UPGRADE_TASK_WAITING || t.nSameDeviceLeader != -1)
            continue;
        for (int j = 0; j < i; ++j) {
            const CCloudUpgradeTaskInfo& e = *m_vecUpgradeTask[j];
            if (e.nState != UPGRADE_TASK_FINISHED && SameTextNoCase(e.strFilePath, t.strFilePath)) {
                // A follower waits for the group's leader, not for another follower.
                t.nSameFileLeader = e.nSameFileLeader >= 0 ? e.nSameFileLeader : j;
                break;
            }
        }
    }
}

void CCloudUpgradeUILogic::PostRelease(int32_t loginHandle, int32_t upgradeHandle)
{
    if (loginHandle <= 0 && upgradeHandle <= 0)
        return;
    PostWorker(TrivaneBase::ML_SDK, [loginHandle, upgradeHandle](CCloudUpgradeLogic& w) {
        w.Task_Release(loginHandle, upgradeHandle);
    }, "&CCloudUpgradeLogic::Task_Release", "CCloudUpgradeUILogic::PostRelease");
}

void CCloudUpgradeUILogic::ClearGroups()
{
    // Logins still held (a device that never came back) end with the list.
    for (const CloudTaskPtr& t : m_vecUpgradeTask)
        if (t->lLoginID > 0)
            PostRelease(t->lLoginID, 0);
    m_vecUpgradeTask.clear();
    ++m_runGeneration;
}

void CCloudUpgradeUILogic::ResetTasks()
{
    for (const CloudTaskPtr& t : m_vecUpgradeTask) {
        if (t->lLoginID != 0) {
            LogoutDevice(t->lLoginID);
            t->lLoginID = 0;
        }
    }
    m_vecUpgradeTask.clear();
    ++m_runGeneration;
    for (DOWNLOADTASK& d : m_vecDownTask)
        if (!d.bStartPending)
            d.lDownloadID = 0;
    ClearDownVecTask();
}

std::vector<int> CCloudUpgradeUILogic::Group(int index) const
{
    std::vector<int> group;
    if (!ValidTask(index))
        return group;
    group.push_back(index);
    for (size_t i = 0; i < m_vecUpgradeTask.size(); ++i)
        if (m_vecUpgradeTask[i]->nSameDeviceLeader == index)
            group.push_back(static_cast<int>(i));
    return group;
}

bool CCloudUpgradeUILogic::IsUpgradeSlotsFull() const
{
    // A running task holds a slot while its start is on its way or it has a
    // handle; a same-device follower rides on its leader's slot.
    int count = 0;
    for (const CloudTaskPtr& t : m_vecUpgradeTask) {
        if (t->nState == UPGRADE_TASK_RUNNING && !t->IsChannel() && t->nSameDeviceLeader < 0 &&
            (t->lUpgradeID > 0 || t->bStartPending))
            ++count;
        if (count >= kSlots)
            return true;
    }
    return false;
}

void CCloudUpgradeUILogic::PostStart(const CloudTaskPtr& task)
{
    task->nState = UPGRADE_TASK_RUNNING;
    task->lUpgradeID = 1;
    task->bStartPending = true;
    if (auto page = Page())
        page->MarkRowUpgrading(task->nRow);
    CloudStartOrder order;
    order.ip = task->szIP;
    order.user = task->szUserName;
    order.password = task->szPassword;
    order.mac = task->szMac;
    order.filePath = task->strFilePath;
    order.port = task->nPort;
    order.index = task->nIndex;
    order.generation = m_runGeneration;
    order.networkWaitSec = CurrentSettings().networkWaitSec;
    PostWorker(TrivaneBase::ML_SDK, [order](CCloudUpgradeLogic& w) { w.Task_StartUpgrade(order); },
               "&CCloudUpgradeLogic::Task_StartUpgrade", "CCloudUpgradeUILogic::StartUpgrade_FirstFive");
}

void CCloudUpgradeUILogic::StartUpgrade(long, int)
{
    m_bUpgrading = 1;
    m_bStopAll = 0;
    m_spUpgradeTimer->Stop();
    m_spUpgradeTimer->Start(kTimerMs, &CCloudUpgradeUILogic::OnTimer, this);
    // A channel task whose recorder is not in the run has nothing to wait for.
    for (const CloudTaskPtr& t : m_vecUpgradeTask) {
        if (t->nState == UPGRADE_TASK_WAITING && t->IsChannel()) {
            const int parent = t->stRemote.nParentTask;
            if (!ValidTask(parent) || m_vecUpgradeTask[parent]->IsChannel())
                SetUpgradeResult(t->nIndex, UPGRADE_ERR_START_FAILED);
        }
    }
    StartUpgrade_FirstFive();
}

int CCloudUpgradeUILogic::StartUpgrade_FirstFive()
{
    m_bAbort = 0;
    int started = 0;
    for (const CloudTaskPtr& t : m_vecUpgradeTask) {
        if (t->nState != UPGRADE_TASK_WAITING || t->IsChannel() || t->nSameDeviceLeader != -1 ||
            t->nSameFileLeader != -1)
            continue;
        if (IsUpgradeSlotsFull())
            break;
        PostStart(t);
        ++started;
    }
    return started;
}

int CCloudUpgradeUILogic::StartUpgrade_SameFile(int index, int leader)
{
    m_bAbort = 0;
    if (!ValidTask(leader) || !ValidTask(index))
        return 0;
    const CCloudUpgradeTaskInfo& l = *m_vecUpgradeTask[leader];
    const bool released = l.bReconnected != 0 ||
                          (l.nPhase == UPGRADE_PHASE_TRANSFER && l.nState == UPGRADE_TASK_FINISHED) ||
                          (l.IsChannel() && l.nState == UPGRADE_TASK_FINISHED && l.bSucceeded != 0);
    if (!released)
        return 0;
    const CloudTaskPtr& f = m_vecUpgradeTask[index];
    if (f->nState != UPGRADE_TASK_WAITING)
        return 0;
    if (f->IsChannel()) {
        f->nState = UPGRADE_TASK_RUNNING;
        if (auto page = Page())
            page->MarkRowUpgrading(f->nRow);
        return 1;
    }
    // Followers count against the five slots like any start.
    PostStart(f);
    return 1;
}

int CCloudUpgradeUILogic::StartUpgrade_SameFileAll()
{
    if (IsUpgradeSlotsFull())
        return 0;
    int count = 0;
    for (size_t i = 0; i < m_vecUpgradeTask.size(); ++i) {
        if (StartUpgrade_SameFile(static_cast<int>(i), m_vecUpgradeTask[i]->nSameFileLeader) == 1) {
            ++count;
            if (IsUpgradeSlotsFull())
                break;
        }
    }
    return count;
}

void CCloudUpgradeUILogic::ChannelWalk(int recorder)
{
    const CCloudUpgradeTaskInfo& r = *m_vecUpgradeTask[recorder];
    for (size_t j = static_cast<size_t>(recorder) + 1; j < m_vecUpgradeTask.size(); ++j) {
        const CloudTaskPtr& c = m_vecUpgradeTask[j];
        if (!c->IsChannel() || std::strcmp(c->szMac, r.szMac) != 0)
            break;
        if (c->nState == UPGRADE_TASK_WAITING && c->nSameFileLeader == -1) {
            c->nState = UPGRADE_TASK_RUNNING;
            if (auto page = Page())
                page->MarkRowUpgrading(c->nRow);
        }
        if (IsUpgradeSlotsFull())
            break;
    }
}

void CCloudUpgradeUILogic::EndOrphans()
{
    for (const CloudTaskPtr& t : m_vecUpgradeTask) {
        if (t->nState != UPGRADE_TASK_WAITING || !ValidTask(t->nSameFileLeader))
            continue;
        const CCloudUpgradeTaskInfo& l = *m_vecUpgradeTask[t->nSameFileLeader];
        // A leader that failed after its transfer never releases its followers.
        if (l.nState == UPGRADE_TASK_FINISHED && l.bSucceeded == 0 && l.nPhase != UPGRADE_PHASE_TRANSFER)
            SetUpgradeResult(t->nIndex, l.nResult >= 0 ? l.nResult : UPGRADE_ERR_UPGRADE_FAILED);
    }
}

void CCloudUpgradeUILogic::UpgradeNext(int)
{
    if (m_bStopAll)
        return;
    EndOrphans();
    if (IsUpgradeSlotsFull())
        return;
    m_bAbort = 0;
    StartUpgrade_FirstFive();
    if (!IsUpgradeSlotsFull()) {
        for (size_t i = 0; i < m_vecUpgradeTask.size(); ++i) {
            const CCloudUpgradeTaskInfo& r = *m_vecUpgradeTask[i];
            if (r.nState == UPGRADE_TASK_FINISHED && !r.IsChannel() &&
                (r.bReconnected != 0 || r.nPhase == UPGRADE_PHASE_TRANSFER))
                ChannelWalk(static_cast<int>(i));
            if (IsUpgradeSlotsFull())
                break;
        }
    }
    StartUpgrade_SameFileAll();
}

void CCloudUpgradeUILogic::CheckUpgradeEnd()
{
    if (m_holdEndCheck)
        return;
    for (const CloudTaskPtr& t : m_vecUpgradeTask) {
        if (t->nState != UPGRADE_TASK_FINISHED) {
            UpgradeNext(0);
            return;
        }
    }
    m_spUpgradeTimer->Stop();
    const bool wasRunning = m_bUpgrading != 0;
    m_bUpgrading = 0;
    if (auto page = Page()) {
        page->EnableUpgradeButton(true);
        page->SetHeaderSortEnable(1);
    }
    (void)wasRunning;
}

void CCloudUpgradeUILogic::SetUpgradeResult(int index, int error)
{
    if (!ValidTask(index))
        return;
    CCloudUpgradeTaskInfo& t = *m_vecUpgradeTask[index];
    t.nState = UPGRADE_TASK_FINISHED;
    t.bSucceeded = error == UPGRADE_ERR_SUCCESS ? 1 : 0;
    t.lUpgradeID = 0;
    t.bStartPending = false;
    t.nResult = error;
    if (error == UPGRADE_ERR_SUCCESS)
        t.nPhase = UPGRADE_PHASE_SUCCEEDED;
    if (auto page = Page()) {
        page->ResetRowOperation(t.nRow, 0);
        page->ShowUpgradeResult(t.nRow, error, true);
        page->SetRowButtonsEnable(t.nRow, true, false);
    }
    CheckUpgradeEnd();
}

void CCloudUpgradeUILogic::SetTaskGroupResult(int index, int error)
{
    if (!ValidTask(index))
        return;
    std::vector<int> a, b, c;
    const CCloudUpgradeTaskInfo& t = *m_vecUpgradeTask[index];
    a.push_back(index);
    for (size_t i = 0; i < m_vecUpgradeTask.size(); ++i) {
        const CCloudUpgradeTaskInfo& e = *m_vecUpgradeTask[i];
        if (e.nState == UPGRADE_TASK_FINISHED)
            continue;
        if (e.nSameDeviceLeader == index)
            a.push_back(static_cast<int>(i));
        if (e.nSameFileLeader == index)
            b.push_back(static_cast<int>(i));
        if (t.nPhase != UPGRADE_PHASE_TRANSFER && e.IsChannel() && e.stRemote.nParentTask == index)
            c.push_back(static_cast<int>(i));
    }
    for (int i : a)
        SetUpgradeResult(i, error);
    if (error == UPGRADE_ERR_SUCCESS)
        return;
    for (int i : b)
        if (m_vecUpgradeTask[i]->nState != UPGRADE_TASK_FINISHED)
            SetUpgradeResult(i, error);
    for (int i : c)
        if (m_vecUpgradeTask[i]->nState != UPGRADE_TASK_FINISHED)
            SetUpgradeResult(i, error);
}

void CCloudUpgradeUILogic::PostStop(const CloudTaskPtr& task, int error, bool stopAll)
{
    m_bStopPending = 1;
    CloudStopOrder order;
    order.loginHandle = task->lLoginID;
    order.upgradeHandle = task->lUpgradeID > 1 || !task->bStartPending ? task->lUpgradeID : 0;
    order.index = task->nIndex;
    order.error = error;
    order.generation = m_runGeneration;
    // A device that succeeded keeps its login until it comes back after its
    // restart; every other ending gives it up.
    // That holds whether or not its transfer reported 100 percent first.
    order.logout = error != UPGRADE_ERR_SUCCESS || task->IsChannel() || stopAll || task->bLogoutOnStop != 0;
    if (order.logout)
        task->lLoginID = 0;
    task->lUpgradeID = order.upgradeHandle > 0 ? order.upgradeHandle : task->lUpgradeID;
    if (error != UPGRADE_ERR_SUCCESS) {
        for (const CloudTaskPtr& f : m_vecUpgradeTask) {
            if (f->nState != UPGRADE_TASK_FINISHED && f->nSameFileLeader == task->nIndex && f->lLoginID > 0 &&
                (stopAll || task->bLogoutOnStop)) {
                order.followerLogins.push_back(f->lLoginID);
                f->lLoginID = 0;
            }
        }
    }
    PostWorker(TrivaneBase::ML_SDK, [order](CCloudUpgradeLogic& w) { w.Task_StopUpgrade(order); },
               "&CCloudUpgradeLogic::Task_StopUpgrade", "CCloudUpgradeUILogic::PostStop");
}

// ---- worker results -----------------------------------------------------------

void CCloudUpgradeUILogic::Task_Login_Ret(const std::string&, const std::string&, long loginHandle, int index,
                                          int error, uint32_t generation)
{
    if (generation != m_runGeneration || !ValidTask(index) ||
        m_vecUpgradeTask[index]->nState == UPGRADE_TASK_FINISHED) {
        // The run moved on: the login is nobody's.
        PostRelease(static_cast<int32_t>(loginHandle), 0);
        return;
    }
    CCloudUpgradeTaskInfo& t = *m_vecUpgradeTask[index];
    t.lLoginID = static_cast<int32_t>(loginHandle);
    t.lUpgradeID = 1;
    if (loginHandle > 0) {
        for (int i : Group(index)) {
            m_vecUpgradeTask[i]->nProgress = 0;
            if (auto page = Page())
                page->SetProgress(m_vecUpgradeTask[i]->nRow, 0, kUpgradeProgress);
        }
        return;
    }
    t.bStartPending = false;
    const int code = UPGRADE_ERR_LOGIN_BASE + (error == -1 ? 0 : (error < 0 ? 0 : error));
    for (int i : Group(index))
        if (m_vecUpgradeTask[i]->nState != UPGRADE_TASK_FINISHED)
            SetUpgradeResult(i, code);
    UpgradeNext(0);
}

void CCloudUpgradeUILogic::Task_StartUpgrade_Ret(const std::string&, const std::string&, long upgradeHandle,
                                                 int index, uint32_t generation)
{
    if (generation != m_runGeneration || !ValidTask(index) ||
        m_vecUpgradeTask[index]->nState == UPGRADE_TASK_FINISHED) {
        // Its login was ended with the start failure, or is ended now.
        if (upgradeHandle > 0)
            PostRelease(0, static_cast<int32_t>(upgradeHandle));
        return;
    }
    CCloudUpgradeTaskInfo& t = *m_vecUpgradeTask[index];
    t.lUpgradeID = static_cast<int32_t>(upgradeHandle);
    t.bStartPending = false;
    if (upgradeHandle > 0) {
        for (int i : Group(index)) {
            if (auto page = Page())
                page->SetRowButtonsEnable(m_vecUpgradeTask[i]->nRow, true, false);
            m_vecUpgradeTask[i]->nState = UPGRADE_TASK_RUNNING;
        }
        return;
    }
    t.lLoginID = 0; // the worker ended it
    for (int i : Group(index))
        if (m_vecUpgradeTask[i]->nState != UPGRADE_TASK_FINISHED)
            SetUpgradeResult(i, UPGRADE_ERR_START_FAILED);
    UpgradeNext(0);
}

void CCloudUpgradeUILogic::Task_SendFile_Ret(const std::string&, const std::string&, int result, int index,
                                             uint32_t generation)
{
    if (generation != m_runGeneration || !ValidTask(index))
        return;
    CCloudUpgradeTaskInfo& t = *m_vecUpgradeTask[index];
    if (t.nState == UPGRADE_TASK_FINISHED) {
        // Stopped while the send ran: whatever it opened goes.
        if (result > 0)
            PostRelease(t.lLoginID, t.lUpgradeID);
        return;
    }
    if (result > 0) {
        for (int i : Group(index))
            m_vecUpgradeTask[i]->nSendState = std::max<int32_t>(m_vecUpgradeTask[i]->nSendState, UPGRADE_SEND_ACCEPTED);
        return;
    }
    t.lLoginID = 0; // the worker ended it
    for (int i : Group(index))
        if (m_vecUpgradeTask[i]->nState != UPGRADE_TASK_FINISHED)
            SetUpgradeResult(i, UPGRADE_ERR_SEND_FAILED);
    UpgradeNext(0);
}

void CCloudUpgradeUILogic::Task_UpgradeCallBack_Ret(long loginHandle, long upgradeHandle, int64_t total, int64_t sent)
{
    if (m_bStopAll)
        return;
    int index = -1;
    for (size_t i = 0; i < m_vecUpgradeTask.size(); ++i) {
        const CCloudUpgradeTaskInfo& t = *m_vecUpgradeTask[i];
        if (t.lLoginID == loginHandle && t.lUpgradeID == upgradeHandle && t.nState != UPGRADE_TASK_FINISHED) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0)
        return;
    const CloudTaskPtr task = m_vecUpgradeTask[index];
    auto page = Page();
    if (total == 0 && sent == -1) {
        PostStop(task, UPGRADE_ERR_SUCCESS, false);
        // The device said it succeeded: the restart that follows is no lost connection.
        task->nPhase = UPGRADE_PHASE_SUCCEEDED;
        if (page)
            page->MarkDeviceUpgraded(task->szIP, task->szMac);
        UpgradeNext(0);
    } else if (total == 0 && (sent == -2 || sent == -3 || sent == -4)) {
        PostStop(task, UPGRADE_ERR_UPGRADE_FAILED, false);
        UpgradeNext(0);
    } else if (total == 0) {
    } else if (total == -1) {
        if (sent != static_cast<int64_t>(task->nProgress)) {
            const int v = static_cast<int>(static_cast<double>(sent) * 0.5 + 50);
            for (int i : Group(index)) {
                m_vecUpgradeTask[i]->nProgress = static_cast<int32_t>(sent);
                if (page)
                    page->SetProgress(m_vecUpgradeTask[i]->nRow, v, kUpgradeProgress);
            }
        }
    } else {
        const int32_t p = static_cast<int32_t>(sent * 100 / total);
        for (int i : Group(index)) {
            CCloudUpgradeTaskInfo& m = *m_vecUpgradeTask[i];
            m.nState = UPGRADE_TASK_RUNNING;
            if (p != m.nProgress) {
                m.nProgress = p;
                if (page)
                    page->SetProgress(m.nRow, static_cast<int>(p * 0.5), kUpgradeProgress);
            }
            if (p == 100) {
                m.nSendState = UPGRADE_SEND_COMPLETE;
                m.nPhase = UPGRADE_PHASE_SENT;
            }
        }
    }
}

void CCloudUpgradeUILogic::Task_StopUpgrade_Ret(int index, int error, uint32_t generation)
{
    if (generation == m_runGeneration && !m_vecUpgradeTask.empty() && ValidTask(index)) {
        if (error != UPGRADE_ERR_SUCCESS) {
            for (const CloudTaskPtr& f : m_vecUpgradeTask) {
                if (f->nState != UPGRADE_TASK_FINISHED && f->nSameFileLeader == index) {
                    f->lUpgradeID = 0;
                    f->nState = UPGRADE_TASK_RUNNING;
                }
            }
        }
        SetTaskGroupResult(index, error);
        CheckUpgradeEnd();
    }
    m_bStopPending = 0;
}

// ---- time-out, stop, disconnection ----------------------------------------------

void CCloudUpgradeUILogic::OnTimer(int, void* context)
{
    auto* self = static_cast<CCloudUpgradeUILogic*>(context);
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (!self || !loop)
        return;
    std::shared_ptr<CCloudUpgradeUILogic> owner = self->shared_from_this();
    auto task = std::make_shared<CSFConcreteTask<CCloudUpgradeUILogic>>([self] { self->SetTime(); }, owner);
    SetTaskTraceInfo(task, TrivaneBase::ML_MAIN, "cloudupgrade/cloudupgradeuilogic", 0,
                     "&CCloudUpgradeUILogic::SetTime", "CCloudUpgradeUILogic::OnTimer", 1);
    loop->PostTask(task);
}

void CCloudUpgradeUILogic::SetTime()
{
    const unsigned limit = static_cast<unsigned>(CurrentSettings().timeoutMinutes);
    for (size_t i = 0; i < m_vecUpgradeTask.size(); ++i) {
        const CloudTaskPtr t = m_vecUpgradeTask[i];
        const bool waitingFollower =
            t->nState == UPGRADE_TASK_WAITING && m_bUpgrading &&
            (ValidTask(t->nSameFileLeader) && m_vecUpgradeTask[t->nSameFileLeader]->nState == UPGRADE_TASK_FINISHED);
        if (t->nState != UPGRADE_TASK_RUNNING && !waitingFollower)
            continue;
        t->nElapsedMinutes += 1;
        if (static_cast<unsigned>(t->nElapsedMinutes) < limit)
            continue;
        t->nElapsedMinutes = 0;
        if (waitingFollower) {
            // Its leader's device never came back: it would wait for ever.
            SetUpgradeResult(static_cast<int>(i), UPGRADE_ERR_TIMEOUT);
        } else if (t->IsChannel() || t->nSameDeviceLeader >= 0 || (t->lUpgradeID <= 1 && t->lLoginID == 0)) {
            // Nothing of its own to stop on the device.
            SetUpgradeResult(static_cast<int>(i), UPGRADE_ERR_TIMEOUT);
        } else {
            PostStop(t, UPGRADE_ERR_TIMEOUT, false);
        }
        UpgradeNext(0);
    }
}

void CCloudUpgradeUILogic::StopUpgrade()
{
    m_bStopAll = 1;
    m_spUpgradeTimer->Stop();
    m_bAbort = 1;
    if (auto page = Page())
        page->EnableUpgradeButton(false);
    // One check for the end once every row has its stop: a check per row
    // walks the rows each time, which at thousands of rows held the window.
    m_holdEndCheck = true;
    for (size_t i = 0; i < m_vecUpgradeTask.size(); ++i) {
        const CloudTaskPtr t = m_vecUpgradeTask[i];
        const int idx = static_cast<int>(i);
        if (t->nState == UPGRADE_TASK_RUNNING && !t->IsChannel()) {
            if (t->bStartPending) {
                // The start on loop 3 sees the abort; a login it already made comes back and is released.
                t->lUpgradeID = 0;
                SetUpgradeResult(idx, UPGRADE_ERR_CANCELED);
            } else if (t->lUpgradeID > 0 && t->nSameDeviceLeader < 0) {
                PostStop(t, UPGRADE_ERR_CANCELED, true);
            } else {
                if (t->lLoginID > 0 && t->nSameDeviceLeader < 0) {
                    PostRelease(t->lLoginID, 0);
                    t->lLoginID = 0;
                }
                SetUpgradeResult(idx, UPGRADE_ERR_CANCELED);
            }
        } else if (t->nState == UPGRADE_TASK_RUNNING && t->IsChannel()) {
            SetUpgradeResult(idx, UPGRADE_ERR_CANCELED);
        }
        if (t->nState == UPGRADE_TASK_RUNNING && t->nSendState != UPGRADE_NOTHING_SENT)
            SetUpgradeResult(idx, UPGRADE_ERR_CANCELED);
        else if (t->nState == UPGRADE_TASK_WAITING)
            SetUpgradeResult(idx, UPGRADE_ERR_CANCELED);
        t->nSendState = UPGRADE_NOTHING_SENT;
    }
    m_holdEndCheck = false;
    CheckUpgradeEnd();
}

void CCloudUpgradeUILogic::StopUpgradeSingle(int row)
{
    for (const CloudTaskPtr& t : m_vecUpgradeTask) {
        if (t->lUpgradeID == 0 || t->nState != UPGRADE_TASK_RUNNING || t->nRow != row)
            continue;
        t->bLogoutOnStop = 1;
        if (auto page = Page())
            page->SetRowButtonsEnable(row, false, false);
        if (t->IsChannel()) {
            SetUpgradeResult(t->nIndex, UPGRADE_ERR_CANCELED);
            return;
        }
        if (t->bStartPending) {
            // Its handle is not known yet: it ends now, and what the start opens is released when it comes back.
            SetTaskGroupResult(t->nIndex, UPGRADE_ERR_CANCELED);
            return;
        }
        PostStop(t, UPGRADE_ERR_CANCELED, false);
        return;
    }
}

bool CCloudUpgradeUILogic::OnDeviceDisconnected(int32_t loginHandle)
{
    for (const CloudTaskPtr& t : m_vecUpgradeTask) {
        if (t->lLoginID != loginHandle || loginHandle == 0)
            continue;
        // A device that reported success restarts: that is no lost device,
        // even before the stop's answer marks the task succeeded.
        if (t->bSucceeded != 0 || t->nPhase == UPGRADE_PHASE_SUCCEEDED)
            return false;
        if (t->nState != UPGRADE_TASK_FINISHED)
            DisConnect(t->nIndex);
        return true;
    }
    return false;
}

void CCloudUpgradeUILogic::OnDeviceReconnected(int32_t loginHandle, const std::string& ip)
{
    for (const CloudTaskPtr& t : m_vecUpgradeTask) {
        if (t->lLoginID != loginHandle || loginHandle == 0 || t->nState != UPGRADE_TASK_FINISHED || t->bSucceeded == 0)
            continue;
        t->bReconnected = 1;
        bool post = !t->IsChannel();
        if (!post && t->nSameFileLeader == -1) {
            for (const CloudTaskPtr& f : m_vecUpgradeTask)
                if (f->nIndex > t->nIndex && f->nState == UPGRADE_TASK_WAITING && f->nSameFileLeader == t->nIndex)
                    post = true;
        }
        if (post)
            UpgradeNext_Reboot(loginHandle, ip);
        return;
    }
}

void CCloudUpgradeUILogic::DisConnect(int index)
{
    if (!ValidTask(index))
        return;
    CCloudUpgradeTaskInfo& t = *m_vecUpgradeTask[index];
    if (t.nState == UPGRADE_TASK_FINISHED)
        return;
    auto page = Page();
    if (page) {
        page->ShowUpgradeResult(t.nRow, UPGRADE_ERR_OFFLINE, false);
        page->SetRowButtonsEnable(t.nRow, true, false);
    }
    t.nState = UPGRADE_TASK_FINISHED;
    t.bSucceeded = 0;
    t.bLogoutOnStop = 1;
    t.nResult = UPGRADE_ERR_OFFLINE;
    if (page)
        page->SetRowButtonsEnable(t.nRow, false, false);
    const int32_t login = t.lLoginID, upgrade = t.bStartPending ? 0 : t.lUpgradeID;
    const bool channel = t.IsChannel();
    const uint32_t gen = m_runGeneration;
    PostWorker(TrivaneBase::ML_SDK, [login, upgrade, channel, index, gen](CCloudUpgradeLogic& w) {
        w.Task_DisconnectStopUpgrade(login, upgrade, channel, index, gen);
    }, "&CCloudUpgradeLogic::Task_DisconnectStopUpgrade", "CCloudUpgradeUILogic::DisConnect");
    // Its same-device followers end with it.
    for (int i : Group(index))
        if (i != index && m_vecUpgradeTask[i]->nState != UPGRADE_TASK_FINISHED)
            SetUpgradeResult(i, UPGRADE_ERR_OFFLINE);
    UpgradeNext(0);
}

void CCloudUpgradeUILogic::Task_DisconnectStopUpgrade_Ret(int index, uint32_t generation)
{
    if (generation != m_runGeneration || !ValidTask(index))
        return;
    CCloudUpgradeTaskInfo& t = *m_vecUpgradeTask[index];
    if (auto page = Page()) {
        page->ResetRowOperation(t.nRow, 0);
        page->SetRowButtonsEnable(t.nRow, true, false);
    }
    t.lUpgradeID = 0;
    t.lLoginID = 0;
    t.nState = UPGRADE_TASK_FINISHED;
    CheckUpgradeEnd();
}

void CCloudUpgradeUILogic::UpgradeNext_Reboot(long loginHandle, const std::string& ip)
{
    LogoutDevice(static_cast<int32_t>(loginHandle));
    for (const CloudTaskPtr& t : m_vecUpgradeTask) {
        if (ip == t->szIP && t->lLoginID == loginHandle) {
            t->lLoginID = 0;
            if (!IsUpgradeSlotsFull())
                ChannelWalk(t->nIndex);
            break;
        }
    }
    if (m_bStopAll)
        return;
    StartUpgrade_SameFileAll();
    CheckUpgradeEnd();
}

// ---- downloads ------------------------------------------------------------------

void CCloudUpgradeUILogic::AddDownloadTask(const char* ip, const char* mac, int row, const std::string& localPath,
                                           const std::string& source)
{
    DOWNLOADTASK task;
    task.strIP = ip ? ip : "";
    task.strMac = mac ? mac : "";
    task.nRow = row;
    task.strLocalPath = localPath;
    task.strSource = source;
    task.nState = DOWNLOAD_TASK_WAITING;
    task.nLeader = -1;
    task.nIndex = static_cast<int32_t>(m_vecDownTask.size());
    m_vecDownTask.push_back(task);
}

void CCloudUpgradeUILogic::AssignDownloadLeaders()
{
    for (size_t i = 0; i < m_vecDownTask.size(); ++i) {
        DOWNLOADTASK& t = m_vecDownTask[i];
        if (t.nState != DOWNLOAD_TASK_WAITING)
            continue;
        for (size_t j = 0; j < i; ++j) {
            const DOWNLOADTASK& e = m_vecDownTask[j];
            if (e.nState != DOWNLOAD_TASK_ENDED && SameTextNoCase(e.strLocalPath, t.strLocalPath)) {
                t.nLeader = e.nLeader >= 0 ? e.nLeader : static_cast<int32_t>(j);
                break;
            }
        }
    }
}

bool CCloudUpgradeUILogic::IsDownloadSlotsFull() const
{
    int count = 0;
    for (const DOWNLOADTASK& t : m_vecDownTask) {
        if (t.lDownloadID > 0 && t.nLeader == -1 &&
            (t.nState == DOWNLOAD_TASK_RECEIVING || t.nState == DOWNLOAD_TASK_STARTED))
            ++count;
        if (count >= kSlots)
            return true;
    }
    return false;
}

void CCloudUpgradeUILogic::StartNextDownloads()
{
    if (IsDownloadSlotsFull() || m_bStopDownload)
        return;
    bool started = false;
    for (size_t i = 0; i < m_vecDownTask.size(); ++i) {
        if (IsDownloadSlotsFull())
            break;
        if (m_vecDownTask[i].nState == DOWNLOAD_TASK_WAITING) {
            m_vecDownTask[i].nState = DOWNLOAD_TASK_STARTED;
            m_vecDownTask[i].lDownloadID = 1;
            started = true;
            StartDownloadFile(static_cast<int>(i));
        }
    }
    if (!started)
        CheckDownloadsEnded();
}

void CCloudUpgradeUILogic::StartAllDownloads()
{
    m_bDownloading = 1;
    m_bStopDownload = 0;
    for (size_t i = 0; i < m_vecDownTask.size(); ++i) {
        if (IsDownloadSlotsFull())
            break;
        if (m_vecDownTask[i].nState == DOWNLOAD_TASK_WAITING) {
            m_vecDownTask[i].nState = DOWNLOAD_TASK_STARTED;
            m_vecDownTask[i].lDownloadID = 1;
            StartDownloadFile(static_cast<int>(i));
        }
    }
    CheckDownloadsEnded();
}

void CCloudUpgradeUILogic::StartSingleDownload(int row)
{
    if (IsDownloadSlotsFull())
        return;
    m_bStopDownload = 0;
    m_bDownloading = 1;
    for (size_t i = 0; i < m_vecDownTask.size(); ++i) {
        if (m_vecDownTask[i].nState == DOWNLOAD_TASK_WAITING && m_vecDownTask[i].nRow == row) {
            m_vecDownTask[i].nState = DOWNLOAD_TASK_STARTED;
            m_vecDownTask[i].lDownloadID = 1;
            StartDownloadFile(static_cast<int>(i));
            break;
        }
    }
    CheckDownloadsEnded();
}

void CCloudUpgradeUILogic::StartDownloadFile(int position)
{
    if (position < 0 || position >= static_cast<int>(m_vecDownTask.size()))
        return;
    DOWNLOADTASK& t = m_vecDownTask[position];
    if (QFileInfo(QString::fromStdString(t.strLocalPath)).isFile()) {
        SetDownloadResult(position, 1, DOWNLOAD_TASK_ENDED, 0);
        return;
    }
    if (t.nLeader == -1) {
        t.bStartPending = true;
        const std::string source = t.strSource, path = t.strLocalPath, mac = t.strMac;
        const int32_t index = t.nIndex;
        const uint32_t gen = m_downGeneration;
        PostWorker(TrivaneBase::ML_SDK, [source, path, mac, index, gen](CCloudUpgradeLogic& w) {
            w.Task_StartDownloadFile(source, path, mac, index, gen);
        }, "&CCloudUpgradeLogic::Task_StartDownloadFile", "CCloudUpgradeUILogic::StartDownloadFile");
        return;
    }
    // A follower: its leader's transfer carries it. The follower holds no slot.
    t.lDownloadID = 0;
    const DOWNLOADTASK& l = m_vecDownTask[t.nLeader];
    auto page = Page();
    if (l.nState == DOWNLOAD_TASK_ENDED && l.bSucceeded) {
        t.nState = DOWNLOAD_TASK_ENDED;
        t.bSucceeded = 1;
        if (page)
            page->ShowDownloadResult(RowOf(t), true);
    } else if (l.nState == DOWNLOAD_TASK_RECEIVING) {
        t.nState = DOWNLOAD_TASK_RECEIVING;
        t.nProgress = l.nProgress;
        if (page) {
            const int row = RowOf(t);
            page->SetBtnEnable(row, kDownloadButton, 0);
            page->SetProgress(row, t.nProgress, kDownloadProgress);
        }
    } else if (l.nState == DOWNLOAD_TASK_ENDED) {
        // Its leader already failed: so does it.
        SetDownloadResult(position, 0, DOWNLOAD_TASK_ENDED, 0);
    }
}

void CCloudUpgradeUILogic::PostDownloadStop(int position, int reason)
{
    DOWNLOADTASK& t = m_vecDownTask[position];
    const int32_t handle = t.lDownloadID;
    const uint32_t gen = m_downGeneration;
    PostWorker(TrivaneBase::ML_SDK, [handle, position, reason, gen](CCloudUpgradeLogic& w) {
        w.Task_StopDownloadFile(handle, position, reason, gen);
    }, "&CCloudUpgradeLogic::Task_StopDownloadFile", "CCloudUpgradeUILogic::PostDownloadStop");
}

void CCloudUpgradeUILogic::Task_StartDownloadFile_Ret(const std::string&, long handle, int position,
                                                      uint32_t generation)
{
    if (generation != m_downGeneration || position < 0 || position >= static_cast<int>(m_vecDownTask.size())) {
        // The list was cleared meanwhile: the transfer is nobody's.
        if (handle > 0) {
            const int32_t h = static_cast<int32_t>(handle);
            PostWorker(TrivaneBase::ML_SDK, [h](CCloudUpgradeLogic& w) { w.Task_StopDownloadFile(h, -1, 0, 0); },
                       "&CCloudUpgradeLogic::Task_StopDownloadFile", "CCloudUpgradeUILogic::Task_StartDownloadFile_Ret");
        }
        return;
    }
    DOWNLOADTASK& t = m_vecDownTask[position];
    t.bStartPending = false;
    t.lDownloadID = static_cast<int32_t>(handle);
    if (handle == 0) {
        // No transfer will report: the entry ends as failed now, and a stop
        // that waited for it has nothing left to wait for.
        const bool stopHeld = t.bStopHeld;
        SetDownloadResult(position, 0, DOWNLOAD_TASK_ENDED, 0);
        CheckDownloadsEnded();
        StartNextDownloads();
        if (stopHeld)
            if (auto page = Page())
                page->CloseWaitDialog();
        return;
    }
    if (t.bStopHeld || m_bStopDownload) {
        t.bStopHeld = false;
        PostDownloadStop(position, 0);
        return;
    }
    if (auto page = Page())
        page->SetBtnEnable(RowOf(t), kDownloadButton, 1);
}

int CCloudUpgradeUILogic::RowOf(const DOWNLOADTASK& task) const
{
    // The rows may have moved since the task was made: its device says where it is.
    auto page = Page();
    return page ? page->FindTaskRow(task.nRow, task.strIP, task.strMac) : -1;
}

std::vector<int> CCloudUpgradeUILogic::DownloadGroup(int position) const
{
    std::vector<int> group{position};
    for (size_t i = 0; i < m_vecDownTask.size(); ++i)
        if (m_vecDownTask[i].nLeader == position && m_vecDownTask[i].nState != DOWNLOAD_TASK_ENDED)
            group.push_back(static_cast<int>(i));
    return group;
}

void CCloudUpgradeUILogic::Task_DownLoadCallBack_Ret(long handle, int state, unsigned long progress, int position,
                                                     uint32_t generation)
{
    if (m_bStopDownload || generation != m_downGeneration || position < 0 ||
        position >= static_cast<int>(m_vecDownTask.size()))
        return;
    DOWNLOADTASK& t = m_vecDownTask[position];
    if (t.nState == DOWNLOAD_TASK_ENDED)
        return; // already ended; its stop is on its way
    auto page = Page();
    if (state == CLOUD_DOWNLOAD_FINISHED) {
        PostDownloadStop(position, 1);
        StartNextDownloads();
    } else if (state == 2) {
    } else if (state == CLOUD_DOWNLOAD_DOWNLOADING) {
        if (page)
            page->SetBtnEnable(RowOf(t), kDownloadButton, 1);
        for (int i : DownloadGroup(position)) {
            DOWNLOADTASK& m = m_vecDownTask[i];
            m.nState = DOWNLOAD_TASK_RECEIVING;
            m.lDownloadID = static_cast<int32_t>(handle);
            if (page)
                page->MarkRowDownloading(RowOf(m));
            if (static_cast<int32_t>(progress) != m.nProgress) {
                m.nProgress = static_cast<int32_t>(progress);
                if (page)
                    page->SetProgress(RowOf(m), m.nProgress, kDownloadProgress);
            }
        }
    } else if (state == CLOUD_DOWNLOAD_NO_DISK_SPACE) {
        PostDownloadStop(position, 0);
        if (page)
            page->ShowMessage(GetLangText(u"insufficient download path diskspace."), GetLangText(u"Attention"));
    } else {
        // An unknown state is a failure, never a finished package.
        PostDownloadStop(position, 0);
    }
}

void CCloudUpgradeUILogic::Task_StopDownloadFile_Ret(int stopResult, long, int position, int reason,
                                                     uint32_t generation)
{
    if (generation == m_downGeneration && position >= 0 && position < static_cast<int>(m_vecDownTask.size())) {
        if (stopResult != 0)
            m_vecDownTask[position].lDownloadID = 0;
        // A finished transfer counts only when its file is really there.
        const bool ok = reason != 0 && QFileInfo(QString::fromStdString(m_vecDownTask[position].strLocalPath)).isFile();
        SetDownloadResult(position, ok ? 1 : 0, DOWNLOAD_TASK_ENDED, 0);
        CheckDownloadsEnded();
        StartNextDownloads();
    }
    if (auto page = Page())
        page->CloseWaitDialog();
}

void CCloudUpgradeUILogic::SetDownloadResult(int position, int succeeded, int state, long handle)
{
    if (position < 0 || position >= static_cast<int>(m_vecDownTask.size()))
        return;
    auto page = Page();
    for (int i : DownloadGroup(position)) {
        DOWNLOADTASK& m = m_vecDownTask[i];
        m.bSucceeded = succeeded;
        m.nState = state;
        m.lDownloadID = static_cast<int32_t>(handle);
        if (page)
            page->ShowDownloadResult(RowOf(m), succeeded != 0);
    }
}

void CCloudUpgradeUILogic::CheckDownloadsEnded()
{
    for (const DOWNLOADTASK& t : m_vecDownTask)
        if (t.nState != DOWNLOAD_TASK_ENDED)
            return;
    m_bDownloading = 0;
    m_bStopDownload = 0;
    if (auto page = Page()) {
        page->EnableDownloadButton(true);
        page->SetHeaderSortEnable(1);
    }
}

bool CCloudUpgradeUILogic::StopSingleDownload(const char*, const char* mac)
{
    const std::string key = Upper(mac ? mac : "");
    bool underWay = false;
    bool ended = false;
    std::set<int> stopped;
    for (size_t i = 0; i < m_vecDownTask.size(); ++i) {
        DOWNLOADTASK& t = m_vecDownTask[i];
        if (Upper(t.strMac) != key || t.nState == DOWNLOAD_TASK_ENDED)
            continue;
        if (t.bStartPending) {
            t.bStopHeld = true; // sent once its handle is known
            underWay = true;
        } else if (t.lDownloadID != 0) {
            // A follower holds its leader's transfer: the stop ends it for
            // every device on it, so it goes to the leader, whose result ends them all.
            const int owner = t.nLeader >= 0 ? t.nLeader : static_cast<int>(i);
            if (stopped.insert(owner).second)
                PostDownloadStop(owner, 0);
            underWay = true;
        } else if (t.nState == DOWNLOAD_TASK_WAITING) {
            // Not started yet: nothing to wait for.
            SetDownloadResult(static_cast<int>(i), 0, DOWNLOAD_TASK_ENDED, 0);
            ended = true;
        }
    }
    if (ended) {
        CheckDownloadsEnded();
        StartNextDownloads();
    }
    return underWay;
}

void CCloudUpgradeUILogic::BatchStopDownload()
{
    m_bStopDownload = 1;
    auto page = Page();
    if (page)
        page->EnableDownloadButton(false);
    for (size_t i = 0; i < m_vecDownTask.size(); ++i) {
        DOWNLOADTASK& t = m_vecDownTask[i];
        if ((t.nState == DOWNLOAD_TASK_RECEIVING || t.nState == DOWNLOAD_TASK_STARTED) && t.bStartPending) {
            t.bStopHeld = true;
        } else if ((t.nState == DOWNLOAD_TASK_RECEIVING || t.nState == DOWNLOAD_TASK_STARTED) && t.lDownloadID > 0 &&
                   t.nLeader == -1) {
            PostDownloadStop(static_cast<int>(i), 0);
        } else if (t.nState == DOWNLOAD_TASK_WAITING ||
                   ((t.nState == DOWNLOAD_TASK_RECEIVING || t.nState == DOWNLOAD_TASK_STARTED) && t.nLeader != -1 &&
                    m_vecDownTask[t.nLeader].nState == DOWNLOAD_TASK_ENDED)) {
            t.nState = DOWNLOAD_TASK_ENDED;
            t.bSucceeded = 0;
            if (page)
                page->ShowDownloadResult(RowOf(t), false);
        }
    }
    CheckDownloadsEnded();
}

void CCloudUpgradeUILogic::ClearDownVecTask()
{
    for (size_t i = 0; i < m_vecDownTask.size(); ++i) {
        const DOWNLOADTASK& t = m_vecDownTask[i];
        if (t.lDownloadID > 0 && !t.bStartPending && t.nLeader == -1 && t.nState != DOWNLOAD_TASK_ENDED)
            PostDownloadStop(static_cast<int>(i), 1);
    }
    m_vecDownTask.clear();
    ++m_downGeneration;
}

// ---- version checks -------------------------------------------------------------

void CCloudUpgradeUILogic::CloudUpgradeCheck(const std::string& ip, int port, const std::string& user,
                                             const std::string& password, const std::string& mac,
                                             const CLOUDCHECK* check, const std::string& serial, uint8_t resetWays)
{
    auto order = std::make_shared<CloudCheckOrder>();
    order->ip = ip;
    order->port = port;
    order->user = user;
    order->password = password;
    order->mac = mac;
    order->serial = serial;
    order->resetWays = resetWays;
    order->check = check ? *check : EmptyCloudCheck();
    order->checkId = m_nextCheckId++;
    order->waitMs = CurrentSettings().checkWaitMs;
    m_pendingChecks[order->checkId] = {ip, mac};
    PostWorker(TrivaneBase::ML_HELPER, [order](CCloudUpgradeLogic& w) { w.Task_CloudUpgradeCheck(order); },
               "&CCloudUpgradeLogic::Task_CloudUpgradeCheck", "CCloudUpgradeUILogic::CloudUpgradeCheck");
}

void CCloudUpgradeUILogic::SetStopCheck(int value)
{
    m_bStopCheck = value;
    if (value != 0)
        CancelPendingChecks();
}

void CCloudUpgradeUILogic::RequestStopCheck()
{
    m_bStopCheck = 1;
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (!loop) {
        CancelPendingChecks();
        return;
    }
    std::weak_ptr<CCloudUpgradeUILogic> weak = shared_from_this();
    auto task = std::make_shared<CSFConcreteTask<CCloudUpgradeUILogic>>([weak] {
        if (auto self = weak.lock())
            self->CancelPendingChecks();
    }, shared_from_this());
    SetTaskTraceInfo(task, TrivaneBase::ML_MAIN, "cloudupgrade/cloudupgradeuilogic", 0,
                     "&CCloudUpgradeUILogic::CancelPendingChecks", "CCloudUpgradeUILogic::RequestStopCheck", 1);
    loop->PostTask(task);
}

void CCloudUpgradeUILogic::CancelPendingChecks()
{
    // Every check still out ends now, as canceled; its late answer is dropped.
    std::map<uint32_t, std::pair<std::string, std::string>> pending;
    pending.swap(m_pendingChecks);
    auto page = Page();
    for (const auto& p : pending) {
        CloudCheckResult result;
        result.strIP = p.second.first;
        result.strMac = p.second.second;
        result.nStatus = CLOUD_CHECK_CANCELED;
        result.stCheck = EmptyCloudCheck();
        if (page)
            page->ApplyDeviceCheckResult(result);
    }
}

void CCloudUpgradeUILogic::Task_CloudUpgradeCheck_Ret(const std::shared_ptr<CloudCheckResult>& result,
                                                      uint32_t checkId)
{
    if (!m_pendingChecks.erase(checkId))
        return;
    if (auto page = Page())
        page->ApplyDeviceCheckResult(*result);
}
