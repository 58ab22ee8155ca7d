#include "httpclient/HttpClient.h"

#include <new>

#include "httpclient/HttpClientImpl.h"

CHttpClient::CHttpClient(const std::string& userName, const std::string& password)
    : m_impl(new (std::nothrow) CHttpClientImpl(userName, password))
{
}

CHttpClient::~CHttpClient()
{
    m_impl.reset();
}

bool CHttpClient::Request(std::string url, int method, const std::string* body, std::string* response,
                          std::string* error, int* status, int timeoutSec)
{
    if (!m_impl) return false;
    return m_impl->Request(std::move(url), method, body, response, error, status, timeoutSec);
}
