// One row's CGI command sent to its device over HTTP.
#include "batchmode/BatchModeLogic.h"

#include "base/SFFixedText.h"
#include "base/SFTraceLog.h"
#include "httpclient/HttpClient.h"
#include "httpclient/HttpModule.h"
#include "security/WipeSecret.h"

#include <atomic>
#include <cstring>

namespace {

const int kCgiTimeoutSec = 8;
std::atomic<int> g_httpPort{0};

} // namespace

void CBatchModeLogic::SetCgiHttpPort(int port) { g_httpPort = port; }

int32_t CBatchModeLogic::SendCgiCommand(const DEVICE_CFG_CGICMD_TEMPLATE* row, std::string* reason)
{
    if (!row)
        return -1;
    const std::string ip = FixedText(row->szIP);
    std::string user = FixedText(row->szUserName);
    std::string password = FixedText(row->szPassword);
    const std::string command = FixedText(row->szCgiCommand);
    if (ip.empty() || user.empty() || password.empty() || command.empty())
        return -1;
    // The address names the device and nothing else: a host text or a
    // command that reads as one cannot send the account elsewhere.
    if (!CheckAddressText(ip.c_str()))
        return -1;
    // The row holds the command in the local code page; the device reads UTF-8.
    std::string pathEtc = LocalToUtf8(command);
    if (pathEtc.empty())
        return -1;
    if (pathEtc[0] != '/')
        pathEtc.insert(0, 1, '/');
    // The URL is made by the HTTP module, which sends it next.
    std::string why;
    const HttpModule* http = LoadHttpModule(&why);
    if (!http) {
        SF_TRACE_LOG(2, "GetErrInfo::CGI_Commands errinfo: %s", why.c_str());
        return -3;
    }
    std::string url;
    if (!http->composeUrl(ip, g_httpPort.load(), pathEtc, &url))
        return -1;
    std::string reply;
    std::string error;
    int status = 0;
    bool ok;
    {
        // Over plain HTTP the client answers a Digest challenge only.
        CHttpClient client(user, password);
        ok = client.Request(url, 0, nullptr, &reply, &error, &status, kCgiTimeoutSec);
    }
    WipeSecret(&password[0], password.size());
    if (!ok) {
        SF_TRACE_LOG(2, "GetErrInfo::CGI_Commands response: %s , errinfo: %s", reply.c_str(), error.c_str());
        // Why nothing was sent: the device asks for the password in the clear.
        if (reason && error == HTTP_BASIC_OVER_HTTP_REFUSED)
            *reason = error;
        return -3;
    }
    for (const char* mark : {"OK", "=", "Body:"})
        if (reply.find(mark) != std::string::npos)
            return 0;
    return -3;
}
