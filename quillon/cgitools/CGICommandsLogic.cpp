#include "cgitools/CGICommandsLogic.h"

#include "base/SFFixedText.h"
#include "base/SFTraceLog.h"
#include "cgitools/CGICommandsUILogic.h"
#include "cgitools/CGIRequest.h"
#include "config/UIConfigStore.h"
#include "corvalink/corvalink.h"
#include "excel/SaveBatchToExcel.h"
#include "security/WipeSecret.h"
#include "session/DeviceLogin.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/TaskTrace.h"
#include "httpclient/HttpClient.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>

namespace {
// The worker side's name in the trace log and the task traces.
const char* const kTraceSource = "cgicommands/cgicommandslogic";
} // namespace

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {

// The settings' own default network time-out, used until the user sets one.
const int64_t kDefaultNetworkWaitSec = 30;
const int32_t kConnectTimeMs = 7000;


void SetNetworkWait(int64_t waitMs)
{
    NetNetworkParam param;
    std::memset(&param, 0, sizeof param);
    param.waitTime = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(waitMs, 1), INT32_MAX));
    param.connectTime = kConnectTimeMs;
    NetSetNetworkParams(&param);
}

} // namespace

int64_t CgiNetworkWaitMs()
{
    const int64_t seconds = CUIConfigStore::Instance().GetUpdateWaittimeSec();
    return (seconds > 0 ? seconds : kDefaultNetworkWaitSec) * 1000;
}

bool IsWorkbookOpenElsewhere(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string name = file.filename().string();
    if (name.empty())
        return false;
    std::error_code ec;
    // LibreOffice and the Office programs each leave their own lock file.
    std::vector<std::string> locks = {".~lock." + name + "#", "~$" + name};
    if (name.size() > 2)
        locks.push_back("~$" + name.substr(2));
    for (const std::string& lock : locks)
        if (fs::exists(file.parent_path() / lock, ec))
            return true;
    return false;
}

std::string WorkbookResultCopyPath(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path file(path);
    return (file.parent_path() / (file.stem().string() + "-results" + file.extension().string())).string();
}

CCGICommandsLogic::CCGICommandsLogic(const std::weak_ptr<CCGICommandsUILogic>& owner)
    : m_owner(owner), m_timeoutSec(kCgiRequestTimeoutSec)
{
}

void CCGICommandsLogic::Post(const char* target, std::function<void(CCGICommandsUILogic&)> call, const char* origin)
{
    auto owner = m_owner.lock();
    if (!owner)
        return;
    auto task = std::make_shared<CSFConcreteTask<CCGICommandsUILogic>>([owner, call]() { call(*owner); }, owner);
    SetTaskTraceInfo(task, TrivaneBase::ML_MAIN, kTraceSource, __LINE__, target, origin, 1);
    if (auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN))
        loop->PostTask(task);
}

int CCGICommandsLogic::SendCommand(bool https, const std::string& ip, const std::string& user, std::string password,
                                   const std::string& command, bool pageRun, std::string* detail) const
{
    std::string plain, encoded;
    const int built = BuildCgiUrl(https, ip, command, &plain, &encoded);
    if (built != CGI_ERR_SUCCESS) {
        WipeSecret(password);
        // Without "/cgi-bin/" the page run reports "Other errors".
        return pageRun && built == CGI_ERR_URL_FORMAT && command.find("/cgi-bin/") == std::string::npos
                   ? CGI_ERR_OTHER
                   : built;
    }
    std::string reply, error;
    int status = 0;
    bool ok;
    {
        CHttpClient client(user, password);
        const int timeout = static_cast<int>(std::min<int64_t>(std::max<int64_t>(m_timeoutSec, 1), INT_MAX));
        ok = client.Request(encoded, 0, nullptr, &reply, &error, &status, timeout);
    }
    WipeSecret(password);
    if (!ok) {
        // Only what locates the request: no query value, no reply body.
        const std::string where = RedactCgiUrl(plain);
        TraceLogLocation(kTraceSource, __LINE__, 2);
        if (pageRun)
            TraceLogPrint(0, "GetErrInfo::CGI_Commands %s, response: %s , errinfo: %s,errcode: %d", where.c_str(),
                          RedactCgiReply(reply).c_str(), RedactCgiReply(error).c_str(), status);
        else
            TraceLogPrint(0, "GetErrInfo::CGI_Commands %s, response: %s , errinfo: %s, code: %d", where.c_str(),
                          RedactCgiReply(reply).c_str(), RedactCgiReply(error).c_str(), status);
    }
    if (!ok && status == 0 && detail)
        *detail = CgiNoReplyDetail(https, ip, CgiUrlPort(plain), error);
    // Why nothing was sent or taken: the password in the clear, a certificate
    // not trusted, a reply no device answer can be or one cut short.
    else if (!ok && detail &&
             (error == HTTP_BASIC_OVER_HTTP_REFUSED || status == HTTP_STATUS_CERT_REFUSED ||
              error == HTTP_REPLY_TOO_LONG || error == HTTP_REPLY_BROKEN_OFF || error == HTTP_REPLY_MALFORMED))
        *detail = error;
    return JudgeCgiReply(ok, reply, status);
}

void CCGICommandsLogic::Task_StartCGICommands(CGICommandJob job)
{
    SetNetworkWait(job.networkWaitMs);
    int32_t result[3] = {0, 0, 0};
    const int32_t handle = LoginDeviceWithAccount(job.ip, job.port, job.user, job.password, job.p2p != 0, result);
    const std::string ip = job.ip, mac = job.mac;
    const int index = job.index, error = result[0];
    if (handle == 0) {
        NetGetLastError();
        Post("&CCGICommandsUILogic::Task_Login_Ret",
             [ip, mac, index, error](CCGICommandsUILogic& ui) { ui.Task_Login_Ret(ip, mac, 0, index, error); });
    } else {
        m_live.insert(handle);
        Post("&CCGICommandsUILogic::Task_Login_Ret", [ip, mac, handle, index, error](CCGICommandsUILogic& ui) {
            ui.Task_Login_Ret(ip, mac, handle, index, error);
        });
        std::string detail;
        const int code = SendCommand(job.https, job.ip, job.user, job.password, job.command, true, &detail);
        Post("&CCGICommandsUILogic::Task_StartCGICommands_Ret",
             [ip, mac, code, index, detail](CCGICommandsUILogic& ui) {
                 ui.Task_StartCGICommands_Ret(ip, mac, code == CGI_ERR_SUCCESS, code, index, detail);
             });
    }
    WipeSecret(job.password);
    SetNetworkWait(job.networkWaitMs);
    if (handle != 0) {
        LogoutDevice(handle);
        m_live.erase(handle);
    }
}

void CCGICommandsLogic::Task_StopCGICommands(long loginID, long stopID)
{
    if (loginID != 0 && m_live.erase(loginID))
        LogoutDevice(static_cast<int32_t>(loginID));
    Post("&CCGICommandsUILogic::Task_StopCGICommands_Ret",
         [stopID](CCGICommandsUILogic& ui) { ui.Task_StopCGICommands_Ret(stopID); },
         "CCGICommandsLogic::Task_StopCGICommands");
}

void CCGICommandsLogic::Task_Logout(const std::vector<long>& handles)
{
    for (long h : handles)
        if (m_live.erase(h))
            LogoutDevice(static_cast<int32_t>(h));
}

int CCGICommandsLogic::SendCGIRequest(const DEVICE_CFG_CGICMD_TEMPLATE* row) const
{
    if (!row)
        return CGI_ERR_DATA_FORMAT;
    // The workbook's command is held in the local code page; the device reads UTF-8.
    return SendCommand(row->nProtocol == CGI_PROTOCOL_HTTPS, FixedText(row->szIP), FixedText(row->szUserName),
                       FixedText(row->szPassword), LocalToUtf8(FixedText(row->szCgiCommand)), false);
}

void CCGICommandsLogic::Task_OperateXlsxCGICmd(CgiRows rows)
{
    for (DEVICE_CFG_CGICMD_TEMPLATE& row : rows) {
        if (row.bEmptyRow)
            continue;
        if (row.nPort == 0) {
            row.nResultCode = 11;
            row.nCgiResult = CGI_ERR_CONNECT_FAILED;
            row.bResultOk = 0;
            continue;
        }
        // An empty port cell names no port to log in on.
        if (row.nPort < 0 && row.nCgiResult == 0)
            row.nCgiResult = CGI_ERR_DATA_FORMAT;
        if (row.nCgiResult != 0) {
            row.bResultOk = 0;
            continue;
        }
        int32_t result[3] = {0, 0, 0};
        const int32_t handle = LoginDeviceWithAccount(FixedText(row.szIP), row.nPort, FixedText(row.szUserName),
                                                      FixedText(row.szPassword), false, result);
        if (handle == 0) {
            row.bResultOk = 0;
            row.nCgiResult = CgiLoginErrorCode(result[0]);
            continue;
        }
        row.nCgiResult = SendCGIRequest(&row);
        row.bResultOk = row.nCgiResult == CGI_ERR_SUCCESS ? 1 : 0;
        LogoutDevice(handle);
    }
    CGIWorkbookOutcome outcome = WriteCgiWorkbook(rows, &CSaveBatchToExcel::WriteCgiCommandResult);
    for (auto& row : rows)
        WipeSecret(row.szPassword, sizeof row.szPassword);
    auto owner = m_owner.lock();
    if (!owner)
        return;
    auto task = std::make_shared<CSFConcreteTask<CCGICommandsUILogic>>(
        [owner, outcome]() { owner->OperateExcelThreadRet(outcome); }, owner);
    SetTaskTraceInfo(task, TrivaneBase::ML_MAIN, kTraceSource, __LINE__, "&CCGICommandsUILogic::OperateExcelThreadRet",
                     "CCGICommandsUILogic::Task_OperateXlsxCGICmd_Ret", 1);
    if (auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN))
        loop->PostTask(task);
}

CGIWorkbookOutcome WriteCgiWorkbook(CgiRows& rows, void (CSaveBatchToExcel::*write)(CgiRows&))
{
    CGIWorkbookOutcome outcome;
    if (rows.empty())
        return outcome;
    const std::string path = FixedText(rows.front().szExcelPath);
    CSaveBatchToExcel workbook(false);
    if (!workbook.OpenExcel(path)) {
        outcome.state = CGI_WORKBOOK_NOT_OPENED;
        return outcome;
    }
    (workbook.*write)(rows);
    if (!IsWorkbookOpenElsewhere(path) && workbook.SaveAs(path)) {
        workbook.CloseExcel();
        return outcome;
    }
    // The results are not lost: they go into a copy beside the workbook.
    outcome.state = CGI_WORKBOOK_NOT_SAVED;
    const std::string copy = WorkbookResultCopyPath(path);
    if (workbook.SaveAs(copy))
        outcome.copy = copy;
    workbook.CloseExcel();
    return outcome;
}

std::u16string CgiWorkbookMessage(const CGIWorkbookOutcome& outcome)
{
    if (outcome.state == CGI_WORKBOOK_SAVED)
        return GetLangTextString(u"Batch execute cgi commands done,please check excel.");
    if (outcome.state == CGI_WORKBOOK_NOT_SAVED) {
        std::u16string text = GetLangTextString(u"This excel file has been opened,please save as another file.");
        if (!outcome.copy.empty())
            text += u"\n" + SF_SOFT_BASE::Utf8ToWide(outcome.copy);
        return text;
    }
    return GetLangTextString(u"Fail, Unknown Error");
}
