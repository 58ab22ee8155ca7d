#include "cgitools/CGIConfigLogic.h"

#include "base/SFFixedText.h"
#include "base/SFTraceLog.h"
#include "cgitools/CGIRequest.h"
#include "corvalink/corvalink.h"
#include "excel/SaveBatchToExcel.h"
#include "security/WipeSecret.h"
#include "session/DeviceLogin.h"
#include "helper/LangText.h"
#include "helper/TaskTrace.h"
#include "helper/TextConvert.h"
#include "httpclient/HttpClient.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {
// This logic's name in the trace log and the task traces.
const char* const kTraceSource = "cgiconfig/cgiconfiglogic";
} // namespace

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {

const int32_t kConfigNetworkWaitMs = 10000;
const uint32_t kIllegalParam = 0x80000007;
const uint32_t kRequestFailed = 0xFFFFFFFF;


// The login's error word as the result details show it; 0 when it leaves none.
int LoginResult(int error)
{
    if (error == 0)
        return 1;
    if (error >= 1 && error <= 7)
        return error + 51;
    if (error == 8 || error == 9)
        return 59;
    if (error > 9)
        return 2;
    if (error == -1)
        return 101;
    return 0;
}

// The command with the device's web port in front when it names none itself.
std::string WithWebPort(const std::string& command, int webPort)
{
    const size_t at = command.find("/cgi-bin/");
    if (at != std::string::npos && command.rfind(':', at) != std::string::npos)
        return command;
    if (webPort <= 0 || webPort == 80)
        return command;
    return ":" + std::to_string(webPort) + command.substr(at == std::string::npos ? 0 : at);
}

} // namespace

CGIConfigLogic::CGIConfigLogic(const std::weak_ptr<ICGIConfigView>& view)
    : m_view(view), m_timeoutSec(kCgiRequestTimeoutSec)
{
}

void CGIConfigLogic::SetTemplate(const CGI_GUI_SETTING& row) { m_row = row; }

std::vector<std::string> CGIConfigLogic::SplitParameters(const std::string& text)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1)
        pieces.push_back(text.substr(start, end - start));
    return pieces;
}

std::string CGIConfigLogic::FillParameters(const CGI_GUI_SETTING& row)
{
    const std::string url = FixedText(row.szUrl);
    if (row.nParamNum <= 0)
        return url;
    const std::vector<std::string> pieces = SplitParameters(FixedText(row.szParam));
    if (static_cast<int>(pieces.size()) != row.nParamNum)
        return url;
    std::string out;
    size_t start = 0, next = 0;
    for (size_t at; (at = url.find("###", start)) != std::string::npos; start = at + 3) {
        out += url.substr(start, at - start);
        if (next < pieces.size())
            out += EncodeCgiParameter(SF_SOFT_BASE::WideToUtf8(MultiByteToWString(pieces[next++], 0)));
    }
    return out + url.substr(start);
}

bool CGIConfigLogic::StartConfig(const std::vector<CGIConfigDevice>& chosen)
{
    auto view = m_view.lock();
    if (m_running) {
        if (view)
            view->ShowMessage(GetLangTextString(u"Setting,please wait..."));
        return false;
    }
    // The marks of the run before go before the new ones arrive.
    if (view)
        for (const auto& e : m_entries)
            view->ClearResultMark(e->device.ip, e->device.mac);
    m_entries.clear();
    if (chosen.empty()) {
        if (view)
            view->ShowMessage(GetLangTextString(u"Please select one device."));
        return false;
    }
    std::vector<std::shared_ptr<const CGIConfigEntry>> work;
    for (const CGIConfigDevice& d : chosen) {
        auto entry = std::make_shared<CGIConfigEntry>();
        entry->device = d;
        m_entries.push_back(entry);
        // The worker gets its own copy: loop 1 keeps writing the results here.
        work.push_back(std::make_shared<const CGIConfigEntry>(*entry));
    }
    m_running = true;
    const std::string command = SF_SOFT_BASE::WideToUtf8(MultiByteToWString(FillParameters(m_row), 0));
    auto self = shared_from_this();
    auto task = std::make_shared<CSFConcreteTask<CGIConfigLogic>>(
        [self, work, command]() { self->Task_ConfigCGICmd(work, command); }, self);
    SetTaskTraceInfo(task, TrivaneBase::ML_SDK, kTraceSource, __LINE__, "&CGIConfigLogic::Task_ConfigCGICmd_Ret",
                     "CGIConfigLogic::StartConfig", 1);
    if (auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK))
        loop->PostTask(task);
    return true;
}

void CGIConfigLogic::PostToMain(const char* target, const char* origin, std::function<void(CGIConfigLogic&)> call)
{
    auto self = shared_from_this();
    auto task = std::make_shared<CSFConcreteTask<CGIConfigLogic>>([self, call]() { call(*self); }, self);
    SetTaskTraceInfo(task, TrivaneBase::ML_MAIN, kTraceSource, __LINE__, target, origin, 1);
    if (auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN))
        loop->PostTask(task);
}

void CGIConfigLogic::Task_ConfigCGICmd(std::vector<std::shared_ptr<const CGIConfigEntry>> entries, std::string command)
{
    for (const auto& entry : entries) {
        const CGIConfigDevice& d = entry->device;
        NetNetworkParam param;
        std::memset(&param, 0, sizeof param);
        param.waitTime = kConfigNetworkWaitMs;
        NetSetNetworkParams(&param);
        int32_t result[3] = {0, 0, 0};
        const int32_t handle = LoginDeviceWithAccount(d.ip, d.port, d.user, d.password, d.p2p != 0, result);
        const std::string ip = d.ip, mac = d.mac;
        if (handle == 0) {
            const int error = result[0];
            PostToMain("&CGIConfigLogic::Task_Login_Ret", "CGIConfigLogic::Task_ConfigCGICmd_Ret",
                       [ip, mac, error](CGIConfigLogic& l) { l.Task_Login_Ret(ip, mac, 0, error); });
            continue;
        }
        PostToMain("&CGIConfigLogic::Task_Login_Ret", "CGIConfigLogic::Task_ConfigCGICmd_Ret",
                   [ip, mac, handle](CGIConfigLogic& l) { l.Task_Login_Ret(ip, mac, handle, 0); });
        if (!d.ip.empty() && !d.user.empty() && !d.password.empty()) {
            std::string why;
            const bool ok = RequestCommand(d, command, &why);
            PostToMain("&CGIConfigLogic::Task_Config_Ret", "CGIConfigLogic::Task_StartCGIConfig",
                       [ip, mac, ok, why](CGIConfigLogic& l) { l.Task_Config_Ret(ip, mac, ok, why); });
        }
        LogoutDevice(handle);
    }
    PostToMain("&CGIConfigLogic::Task_RunEnded", "CGIConfigLogic::Task_ConfigCGICmd_Ret",
               [](CGIConfigLogic& l) { l.Task_RunEnded(); });
}

bool CGIConfigLogic::RequestCommand(const CGIConfigDevice& device, const std::string& command, std::string* why) const
{
    std::string plain, encoded;
    if (BuildCgiUrl(false, device.ip, WithWebPort(command, device.webPort), &plain, &encoded) != CGI_ERR_SUCCESS)
        return false;
    std::string reply, error, password = device.password;
    int status = 0;
    bool ok;
    {
        CHttpClient client(device.user, password);
        ok = client.Request(encoded, 0, nullptr, &reply, &error, &status,
                            static_cast<int>(std::min<int64_t>(std::max<int64_t>(m_timeoutSec, 1), INT_MAX)));
    }
    WipeSecret(&password[0], password.size());
    if (!ok) {
        TraceLogLocation(kTraceSource, __LINE__, 2);
        TraceLogPrint(0, "GetErrInfo::CGI_Commands response: %s , errinfo: %s", RedactCgiReply(reply).c_str(),
                      RedactCgiReply(error).c_str());
    }
    // Why nothing was sent: the device asks for the password in the clear.
    if (!ok && why && error == HTTP_BASIC_OVER_HTTP_REFUSED)
        *why = error;
    return JudgeCgiReply(ok, reply, status) == CGI_ERR_SUCCESS;
}

int CGIConfigLogic::FindConfigIndex(const std::string& ip, const std::string& mac) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->device.ip == ip && m_entries[i]->device.mac == mac)
            return static_cast<int>(i);
    return -1;
}

void CGIConfigLogic::Task_Login_Ret(const std::string& ip, const std::string& mac, long loginID, int error)
{
    const int index = FindConfigIndex(ip, mac);
    if (index < 0)
        return;
    CGIConfigEntry& e = *m_entries[index];
    e.lLoginID = loginID;
    if (loginID > 0)
        return;
    e.bLoginFailed = 1;
    const int code = LoginResult(error);
    if (code != 0) {
        e.nResult = code;
        if (error != 0)
            e.vecErrCode.push_back(code);
    }
    if (auto view = m_view.lock())
        view->SetResultMark(ip, mac, e.nResult);
}

void CGIConfigLogic::Task_Config_Ret(const std::string& ip, const std::string& mac, bool success, const std::string& why)
{
    const int index = FindConfigIndex(ip, mac);
    if (index < 0)
        return;
    CGIConfigEntry& e = *m_entries[index];
    e.lLoginID = 0;
    e.nResult = success ? 1 : 106;
    e.strReason = success ? std::string() : why;
    if (success)
        e.vecErrCode.clear();
    if (auto view = m_view.lock())
        view->SetResultMark(ip, mac, e.nResult);
}

void CGIConfigLogic::Task_RunEnded() { m_running = false; }

int CGIConfigLogic::GetConfigResult(const std::string& ip, const std::string& mac) const
{
    const int index = FindConfigIndex(ip, mac);
    if (index < 0)
        return 0;
    const CGIConfigEntry& e = *m_entries[index];
    // A command not sent for a reason the user can act on has details too.
    return e.bLoginFailed || !e.strReason.empty() ? e.nResult : 0;
}

std::string CGIConfigLogic::GetConfigReason(const std::string& ip, const std::string& mac) const
{
    const int index = FindConfigIndex(ip, mac);
    return index >= 0 ? m_entries[index]->strReason : std::string();
}

std::vector<int> CGIConfigLogic::GetConfigErrorList(const std::string& ip, const std::string& mac) const
{
    const int index = FindConfigIndex(ip, mac);
    return index >= 0 && m_entries[index]->bLoginFailed ? m_entries[index]->vecErrCode : std::vector<int>();
}

void CGIConfigLogic::StartConfigCGICmd(const CgiRows& rows)
{
    auto self = shared_from_this();
    CgiRows copy = rows;
    auto task =
        std::make_shared<CSFConcreteTask<CGIConfigLogic>>([self, copy]() { self->Task_OperateCGICmd(copy); }, self);
    SetTaskTraceInfo(task, TrivaneBase::ML_SDK, kTraceSource, __LINE__, "&CGIConfigLogic::Task_OperateCGICmd",
                     "CGIConfigLogic::StartConfigCGICmd", 1);
    if (auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK))
        loop->PostTask(task);
}

void CGIConfigLogic::Task_OperateCGICmd(CgiRows rows)
{
    for (DEVICE_CFG_CGICMD_TEMPLATE& row : rows) {
        row.bResultOk = 0;
        if (row.bEmptyRow)
            continue;
        if (row.nPort == 0) {
            row.nResultCode = 11;
            continue;
        }
        if (row.nPort < 0 || row.nResultCode != 0) {
            // No port to log in on, or the reader refused the account texts.
            if (row.nResultCode == 0)
                row.nResultCode = kIllegalParam;
            continue;
        }
        int32_t result[3] = {0, 0, 0};
        const int32_t handle = LoginDeviceWithAccount(FixedText(row.szIP), row.nPort, FixedText(row.szUserName),
                                                      FixedText(row.szPassword), false, result);
        if (handle == 0) {
            row.nResultCode = static_cast<uint32_t>(result[0] + 2);
            continue;
        }
        CGIConfigDevice device;
        device.ip = FixedText(row.szIP);
        device.user = FixedText(row.szUserName);
        device.password = FixedText(row.szPassword);
        const std::string command = FixedText(row.szCgiCommand);
        if (device.ip.empty() || device.user.empty() || device.password.empty() || command.empty()) {
            row.nResultCode = kIllegalParam;
        } else {
            std::string why;
            if (RequestCommand(device, command, &why))
                row.bResultOk = 1;
            else
                row.nResultCode = why.empty() ? kRequestFailed : kBatchCgiPasswordWithheld;
        }
        WipeSecret(&device.password[0], device.password.size());
        LogoutDevice(handle);
    }
    CGIWorkbookOutcome outcome = WriteCgiWorkbook(rows, &CSaveBatchToExcel::WriteCgiConfigResult);
    for (auto& row : rows)
        WipeSecret(row.szPassword, sizeof row.szPassword);
    PostToMain("&CGIConfigLogic::Task_BatchConfigCGICmd_Ret", "CGIConfigLogic::Task_OperateCGICmd",
               [outcome](CGIConfigLogic& l) { l.Task_WorkbookEnded(outcome); });
}

void CGIConfigLogic::Task_WorkbookEnded(CGIWorkbookOutcome outcome)
{
    if (auto view = m_view.lock())
        view->ShowMessage(CgiWorkbookMessage(outcome));
}
