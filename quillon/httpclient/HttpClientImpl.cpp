#include "httpclient/HttpClientImpl.h"

#include <algorithm>
#include <mutex>

#include "httpclient/HttpModule.h"
#include "security/WipeSecret.h"

namespace {

std::mutex g_caMutex;
std::string g_caFile = "RootCert.cer";

}  // namespace

CHttpClientImpl::CHttpClientImpl(const std::string& userName, const std::string& password)
    : m_userName(userName), m_password(password)
{
}

CHttpClientImpl::~CHttpClientImpl()
{
    WipeSecret(m_password);
}

void CHttpClientImpl::SetCaFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_caMutex);
    g_caFile = path;
}

std::string CHttpClientImpl::CaFile()
{
    std::lock_guard<std::mutex> lock(g_caMutex);
    return g_caFile;
}

bool CHttpClientImpl::Request(std::string url, int method, const std::string* body, std::string* response,
                              std::string* error, int* status, int timeoutSec)
{
    std::string localResponse;
    std::string localError;
    int localStatus = 0;
    if (!response) response = &localResponse;
    if (!error) error = &localError;
    if (!status) status = &localStatus;
    std::string why;
    const HttpModule* module = LoadHttpModule(&why);
    if (!module) {
        *error = why;
        return false;
    }
    const HttpCall call{&m_userName, &m_password, CaFile(), std::move(url), method, body, timeoutSec};
    return module->request(call, response, error, status);
}
