#include "pwdconfig/ModifyPwdUILogic.h"
#include "base/SFFixedText.h"
#include "helper/DevTypeHelper.h"
#include "helper/ErrorText.h"
#include "helper/TaskTrace.h"
#include "pwdconfig/ModifyPwdLogic.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include <cctype>
#include <cstring>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {
} // namespace

std::shared_ptr<CModifyPwdUILogic> CreateModifyPwdUILogic(const std::weak_ptr<IModifyPwdListView>& list)
{
    auto logic = std::make_shared<CModifyPwdUILogic>(list);
    logic->Init();
    return logic;
}

CModifyPwdUILogic::CModifyPwdUILogic(const std::weak_ptr<IModifyPwdListView>& list)
    : m_list(list), m_pPending(std::make_shared<ModifyPwdCredentials>())
{
}

CModifyPwdUILogic::~CModifyPwdUILogic() = default;

bool CModifyPwdUILogic::Init()
{
    m_pWorker = std::make_shared<CModifyPwdLogic>(weak_from_this());
    return true;
}

void CModifyPwdUILogic::SetPasswords(const std::string& oldPassword, const std::string& newPassword)
{
    m_pPending->oldPassword = oldPassword;
    m_pPending->newPassword = newPassword;
}

void CModifyPwdUILogic::SetLoginUser(const std::string& user) { m_pPending->loginUser = user; }

void CModifyPwdUILogic::ClearDevices()
{
    if (m_bRunning)
        return;
    m_records.clear();
    m_recordAt.clear();
}

std::string CModifyPwdUILogic::RecordKey(const std::string& address, const std::string& mac)
{
    // MACs compare without letter case, over the width of the record's field.
    std::string key = address + '\n' + mac.substr(0, sizeof(SearchDeviceRecord::mac));
    for (size_t i = address.size() + 1; i < key.size(); ++i)
        key[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[i])));
    return key;
}

void CModifyPwdUILogic::MarkDone(MODIFYPWD_INFO& record)
{
    if (record.done)
        return;
    record.done = 1;
    ++m_doneCount;
}

void CModifyPwdUILogic::AddDevice(const DeviceInfoPtr& device, int row)
{
    if (!device || m_bRunning)
        return;
    auto info = std::make_shared<MODIFYPWD_INFO>();
    const SearchDeviceRecord& r = device->searchRecord;
    info->port = r.port;
    info->address = FixedText(r.ip);
    info->mac = FixedText(r.mac);
    info->userName = FixedText(device->userName);
    info->deviceType = FixedText(r.deviceType);
    info->done = 0;
    info->listRow = row;
    info->initialized = IsDeviceUninitialized(r.initStatus) ? 0 : 1;
    info->p2p = device->p2pLogin;
    // The run's credentials travel in its tasks; the shared list record keeps its own.
    m_recordAt.emplace(RecordKey(info->address, info->mac), m_records.size());
    m_records.push_back(info);
}

bool CModifyPwdUILogic::StartPwdConfig()
{
    if (m_bRunning)
        return false;
    m_bRunning = true;
    m_pRun = m_pPending;
    m_pPending = std::make_shared<ModifyPwdCredentials>();
    m_strRunLoginUser = m_pRun->loginUser;
    m_nNextIndex = -1;
    for (auto& record : m_records)
        record->done = record->loggedIn = 0;
    m_doneCount = 0;
    int started = 0;
    for (size_t i = 0; i < m_records.size() && started < kMaxQueued; ++i) {
        const ModifyPwdInfoPtr record = m_records[i];
        ++m_nNextIndex;
        if (record->initialized == 0) {
            Task_Modify_Ret(record->address, record->mac, 0, kNotInitializedError);
            continue;
        }
        ++started;
        StartPwdConfigByGroup(record, record->p2p, 1, record->deviceType);
    }
    if (started == 0)
        EndRunIfDone();
    return true;
}

void CModifyPwdUILogic::StartPwdConfigByGroup(const ModifyPwdInfoPtr& info, int p2p, int flag,
                                              const std::string& deviceType)
{
    const int group = GetDevTypeGroup(deviceType);
    if (group < 1 || group > 5)
        return;
    auto worker = m_pWorker;
    ModifyPwdCredentialsPtr credentials = m_pRun;
    auto task = std::make_shared<CSFConcreteTask<CModifyPwdLogic>>(
        [worker, info, credentials, p2p, flag, deviceType]() {
            worker->Task_StartModifyPwd(info, credentials, p2p, flag, deviceType);
        },
        worker);
    SetTaskTraceInfo(task, TrivaneBase::ML_SDK, "modifypwduilogic", __LINE__, "&CModifyPwdLogic::Task_StartModifyPwd",
                     "CModifyPwdUILogic::StartPwdConfigByGroup", 1);
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK);
    if (loop)
        loop->PostTask(task);
}

void CModifyPwdUILogic::StartNext()
{
    if (m_nNextIndex + 1 < kMaxQueued)
        return;
    for (;;) {
        const int n = m_nNextIndex + 1;
        if (n >= static_cast<int>(m_records.size()))
            return;
        m_nNextIndex = n;
        const ModifyPwdInfoPtr record = m_records[n];
        if (record->initialized == 1) {
            StartPwdConfigByGroup(record, record->p2p, 1, record->deviceType);
            return;
        }
        Task_Modify_Ret(record->address, record->mac, 0, kNotInitializedError);
    }
}

int CModifyPwdUILogic::FindDevice(const std::string& address, const std::string& mac) const
{
    const auto it = m_recordAt.find(RecordKey(address, mac));
    return it == m_recordAt.end() ? -1 : static_cast<int>(it->second);
}

void CModifyPwdUILogic::Task_Login_Ret(const std::string& address, const std::string& mac, long loginHandle, int)
{
    const int i = FindDevice(address, mac);
    if (i >= 0 && loginHandle >= 1)
        m_records[i]->loggedIn = 1;
    if (i < 0 || loginHandle >= 1)
        return;
    MarkDone(*m_records[i]);
    if (auto list = m_list.lock())
        list->ShowLoginFailed(m_records[i]->listRow);
}

void CModifyPwdUILogic::Task_Modify_Ret(const std::string& address, const std::string& mac, int result,
                                       unsigned long error)
{
    const int i = FindDevice(address, mac);
    if (i < 0)
        return;
    MODIFYPWD_INFO& record = *m_records[i];
    auto list = m_list.lock();
    if (list && !list->MatchRow(record.listRow, mac, address))
        record.listRow = -1;
    MarkDone(record);
    if (list && record.listRow >= 0)
        list->ShowResult(record.listRow, result >= 1, result >= 1 ? 0 : error);
    EndRunIfDone();
}

bool CModifyPwdUILogic::RefusedLoginUser(const std::string& address, const std::string& mac,
                                         unsigned long error) const
{
    const int i = FindDevice(address, mac);
    // A device that let the login user in refused something else (its own
    // account missing, a new password it did not take).
    return i >= 0 && m_records[size_t(i)]->done && !m_records[size_t(i)]->loggedIn &&
           IsAccountRefusedCode(static_cast<uint32_t>(error));
}

void CModifyPwdUILogic::Task_StartConfig_Ret(const std::string&, const std::string&) { StartNext(); }

void CModifyPwdUILogic::EndRunIfDone()
{
    if (!m_bRunning || m_doneCount < m_records.size())
        return;
    m_bRunning = false;
    m_pRun.reset();
    if (auto list = m_list.lock())
        list->SetHeaderSortEnable(true);
}

void CModifyPwdUILogic::Task_Stop_Ret()
{
    if (auto list = m_list.lock()) {
        list->SetHeaderSortEnable(true);
        list->ReportStopped();
    }
}
