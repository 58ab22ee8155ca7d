#include "cgitools/CGICommandsUILogic.h"
#include "base/SFStreamConvert.h"

#include "base/SFTraceLog.h"
#include "cgitools/CGIRequest.h"
#include "devicerecord/DeviceInfo.h"
#include "helper/ErrorText.h"
#include "helper/LangText.h"
#include "helper/TaskTrace.h"
#include "helper/TextConvert.h"
#include "session/LoginAccount.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

CCGICommandsUILogic::CCGICommandsUILogic(const std::weak_ptr<ICGICommandsView>& view) : m_view(view) {}

std::shared_ptr<CCGICommandsUILogic> CCGICommandsUILogic::Create(const std::weak_ptr<ICGICommandsView>& view)
{
    auto logic = std::make_shared<CCGICommandsUILogic>(view);
    logic->Init();
    return logic;
}

void CCGICommandsUILogic::Init() { m_worker = std::make_shared<CCGICommandsLogic>(weak_from_this()); }

template <class F> void CCGICommandsUILogic::PostToWorker(const char* target, const char* origin, F work)
{
    auto worker = m_worker;
    auto task = std::make_shared<CSFConcreteTask<CCGICommandsLogic>>([worker, work]() { work(*worker); }, worker);
    SetTaskTraceInfo(task, TrivaneBase::ML_SDK, "cgicommands/cgicommandsuilogic", __LINE__, target, origin, 1);
    if (auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK))
        loop->PostTask(task);
}

void CCGICommandsUILogic::ClearGroups()
{
    m_devices.clear();
    m_nCurrent = -1;
}

void CCGICommandsUILogic::LogoutAllAndClear()
{
    // The logins belong to loop 3: it ends those it still holds.
    std::vector<long> handles;
    for (auto& d : m_devices)
        if (d->lLoginID != 0) {
            handles.push_back(d->lLoginID);
            d->lLoginID = 0;
        }
    if (!handles.empty())
        PostToWorker("&CCGICommandsLogic::Task_Logout", "CCGICommandsUILogic::LogoutAllAndClear",
                     [handles](CCGICommandsLogic& w) { w.Task_Logout(handles); });
    ClearGroups();
}

void CCGICommandsUILogic::AddDevice(int port, const char* ip, const char* user, const char* password, const char* mac,
                                    int row, std::string command, int p2p, const char* devType, bool https)
{
    auto d = std::make_shared<CCGICommandsTaskInfo>();
    d->nPort = port;
    d->szIP = ip ? BoundedText(ip, 64) : "";
    d->szUserName = user ? BoundedText(user, 33) : "";
    d->szPassword = password ? BoundedText(password, 64) : "";
    d->szMac = mac ? BoundedText(mac, 40) : "";
    d->szDevType = devType ? BoundedText(devType, 32) : "";
    d->nRow = row;
    d->strCommand = std::move(command);
    d->bP2P = p2p;
    d->bHttps = https;
    d->nIndex = static_cast<int>(m_devices.size());
    d->nStopID = d->nIndex + 1;
    m_devices.push_back(d);
}

void CCGICommandsUILogic::StartCGICommands()
{
    m_bRunning = 1;
    m_bStop = 0;
    m_nInFlight = 0;
    while (m_nInFlight < kMaxInFlight && m_nCurrent + 1 < static_cast<int>(m_devices.size())) {
        auto device = m_devices[++m_nCurrent];
        if (device->nState != CGI_TASK_WAITING)
            continue; // finished or cancelled in an earlier run
        device->nState = CGI_TASK_RUNNING;
        ++m_nInFlight;
        StartCGICommandsByGroup(device);
    }
    if (m_nInFlight == 0)
        StartNextDevice(); // nothing left to start: the run ends at once
}

void CCGICommandsUILogic::StartNextDevice()
{
    if (m_nInFlight >= kMaxInFlight || m_bStop)
        return;
    while (m_nCurrent + 1 < static_cast<int>(m_devices.size())) {
        auto device = m_devices[++m_nCurrent];
        if (device->nState != CGI_TASK_WAITING)
            continue;
        device->nState = CGI_TASK_RUNNING;
        if (device->szMac.empty())
            device->szMac = "NULL";
        ++m_nInFlight;
        StartCGICommandsByGroup(device);
        return;
    }
    if (m_nInFlight > 0)
        return;
    auto view = m_view.lock();
    for (auto& d : m_devices)
        if (d->bSucceeded == 1 && view)
            view->MarkDeviceOperated(d->szIP, d->szMac);
    for (auto& d : m_devices)
        if (d->nState != CGI_TASK_FINISHED)
            return;
    if (view)
        view->ResetBatchButtonText();
    m_bRunning = 0;
    if (view)
        view->EnableListSorting(true);
}

void CCGICommandsUILogic::StartCGICommandsByGroup(const std::shared_ptr<CCGICommandsTaskInfo>& device)
{
    CGICommandJob job;
    job.ip = device->szIP;
    job.user = device->szUserName;
    job.password = device->szPassword;
    job.port = device->nPort;
    job.mac = device->szMac;
    // The page hands the command in code page 936; the request carries UTF-8.
    job.command = SF_SOFT_BASE::WideToUtf8(MultiByteToWString(device->strCommand, 0));
    job.index = device->nIndex;
    job.p2p = device->bP2P;
    job.https = device->bHttps;
    job.networkWaitMs = CgiNetworkWaitMs();
    PostToWorker("&CCGICommandsLogic::Task_StartCGICommands", "CCGICommandsUILogic::StartCGICommandsByGroup",
                 [job](CCGICommandsLogic& w) { w.Task_StartCGICommands(job); });
}

std::shared_ptr<CCGICommandsTaskInfo> CCGICommandsUILogic::DeviceAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_devices.size()))
        return nullptr;
    return m_devices[index];
}

void CCGICommandsUILogic::FinishDevice(CCGICommandsTaskInfo& device, int code, const std::string& detail)
{
    auto view = m_view.lock();
    if (view) {
        view->SetRowResult(device.nRow, code);
        if (!detail.empty())
            view->SetRowDetail(device.nRow, SF_SOFT_BASE::Utf8ToWide(detail));
    }
    // Its task has ended the login: nothing may end it a second time.
    device.lLoginID = 0;
    device.nState = CGI_TASK_FINISHED;
    device.bSucceeded = code == CGI_ERR_SUCCESS ? 1 : 0;
    if (m_nInFlight > 0)
        --m_nInFlight;
    if (view)
        view->SetRowOperateState(device.nRow, true);
    StartNextDevice();
}

void CCGICommandsUILogic::Task_Login_Ret(std::string, std::string, long loginID, int index, int error)
{
    auto device = DeviceAt(index);
    if (!device || device->nState == CGI_TASK_FINISHED)
        return;
    if (loginID > 0) {
        device->lLoginID = loginID;
        device->nState = CGI_TASK_RUNNING;
        return;
    }
    device->lLoginID = 0;
    // A refused account: its details name the account tried, never the password.
    FinishDevice(*device, CgiLoginErrorCode(error),
                 IsAccountRefusedLogin(error)
                     ? SF_SOFT_BASE::WideToUtf8(RefusedAccountNote(device->szUserName, device->szPassword))
                     : std::string());
}

void CCGICommandsUILogic::Task_StartCGICommands_Ret(std::string, std::string, bool success, int code, int index,
                                                    std::string detail)
{
    auto device = DeviceAt(index);
    if (!device || device->nState == CGI_TASK_FINISHED)
        return;
    // The command's own refusal of the account names it as the login's does.
    const std::string why = code == CGI_ERR_UNAUTHORIZED && detail.empty()
                                ? SF_SOFT_BASE::WideToUtf8(RefusedAccountNote(device->szUserName, device->szPassword))
                                : detail;
    FinishDevice(*device, success ? CGI_ERR_SUCCESS : code, success ? std::string() : why);
}

void CCGICommandsUILogic::StopCGICommands()
{
    if (!m_bRunning || m_bStop)
        return;
    m_bStop = 1;
    auto view = m_view.lock();
    if (view)
        view->SetStopFinished(false);
    m_nStopsOutstanding = 0;
    for (auto& d : m_devices) {
        if (d->nState == CGI_TASK_RUNNING) {
            ++m_nStopsOutstanding;
            StopCGICommandsByGroup(d);
        } else if (d->nState == CGI_TASK_WAITING) {
            d->bCancelled = true;
            d->nState = CGI_TASK_FINISHED;
            if (view) {
                view->SetRowOperateState(d->nRow, true);
                view->SetRowCancelled(d->nRow);
            }
        }
    }
    if (m_nStopsOutstanding == 0)
        EndStoppedRun();
}

void CCGICommandsUILogic::StopCGICommandsByGroup(const std::shared_ptr<CCGICommandsTaskInfo>& device)
{
    // Decided here: the worker gets the handle and the device's own identifier.
    const long login = device->lLoginID;
    const long stopId = device->nStopID;
    PostToWorker("&CCGICommandsLogic::Task_StopCGICommands", "CCGICommandsUILogic::StopCGICommandsByGroup",
                 [login, stopId](CCGICommandsLogic& w) { w.Task_StopCGICommands(login, stopId); });
}

void CCGICommandsUILogic::Task_StopCGICommands_Ret(long stopID)
{
    if (!m_bStop || m_nStopsOutstanding <= 0)
        return;
    for (auto& d : m_devices)
        if (d->nStopID == stopID && d->nState != CGI_TASK_FINISHED) {
            auto view = m_view.lock();
            if (view)
                view->SetRowOperateState(d->nRow, true);
            d->nState = CGI_TASK_FINISHED;
            d->lLoginID = 0;
            break;
        }
    // One report per posted stop, whether its device had finished or not.
    if (--m_nStopsOutstanding == 0)
        EndStoppedRun();
}

void CCGICommandsUILogic::EndStoppedRun()
{
    m_bRunning = 0;
    m_nInFlight = 0;
    auto view = m_view.lock();
    if (view) {
        view->SetStopFinished(true);
        view->EnableListSorting(true);
    }
}

void CCGICommandsUILogic::Task_OperateXlsxCGICmd(CgiRows& rows)
{
    m_bRunning = 1;
    CgiRows copy = rows;
    PostToWorker("&CCGICommandsLogic::Task_OperateXlsxCGICmd", "CCGICommandsUILogic::Task_OperateXlsxCGICmd",
                 [copy](CCGICommandsLogic& w) { w.Task_OperateXlsxCGICmd(copy); });
}

void CCGICommandsUILogic::OperateExcelThreadRet(CGIWorkbookOutcome outcome)
{
    if (outcome.state != CGI_WORKBOOK_SAVED && outcome.state != CGI_WORKBOOK_NOT_SAVED)
        SF_TRACE_LOG(2, "OperateExcelThreadRet fail  %d", outcome.state);
    if (auto view = m_view.lock())
        view->ShowMessage(CgiWorkbookMessage(outcome));
    m_bRunning = 0;
}
