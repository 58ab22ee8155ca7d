#include "sysconfig/HttpClientImpl.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

#include <Poco/Exception.h>
#include <Poco/NullStream.h>
#include <Poco/StreamCopier.h>
#include <Poco/Timespan.h>
#include <Poco/URI.h>
#include <Poco/Net/Context.h>
#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPCredentials.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/HTTPSClientSession.h>
#include <Poco/Net/IPAddress.h>
#include <Poco/Net/RejectCertificateHandler.h>
#include <Poco/Net/SSLManager.h>

#include "base/SFTraceLog.h"
#include "sysconfig/HttpClient.h"

using Poco::Net::HTTPClientSession;
using Poco::Net::HTTPRequest;
using Poco::Net::HTTPResponse;

namespace {

const std::size_t kCopyBuffer = 8192;
const char kCipherList[] = "ALL:!ADH:!LOW:!EXP:!MD5:@STRENGTH";

std::mutex g_caMutex;
std::string g_caFile = "RootCert.cer";

// SSL is set up once per process. A refused certificate is always refused: the handler
// never asks on the console and never accepts.
void InitSslOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Poco::Net::initializeSSL();
        Poco::Net::SSLManager::InvalidCertificateHandlerPtr reject(new Poco::Net::RejectCertificateHandler(false));
        Poco::Net::SSLManager::instance().initializeClient(nullptr, reject, nullptr);
    });
}

// Chooses the challenge to answer: Digest when offered; Basic only over HTTPS, so that a
// password never crosses plain HTTP in the clear. False when nothing may be sent.
bool AddAuthorization(Poco::Net::HTTPCredentials& credentials, HTTPRequest& request,
                      const HTTPResponse& response, bool secure)
{
    std::string digest;
    std::string basic;
    for (auto it = response.find("WWW-Authenticate");
         it != response.end() && Poco::icompare(it->first, "WWW-Authenticate") == 0; ++it) {
        if (digest.empty() && Poco::Net::HTTPCredentials::isDigestCredentials(it->second)) digest = it->second;
        else if (basic.empty() && Poco::Net::HTTPCredentials::isBasicCredentials(it->second)) basic = it->second;
    }
    if (digest.empty() && basic.empty()) return true;  // no challenge we answer: resend as it is
    if (digest.empty() && !secure) {
        SF_TRACE_LOG(2, "%s", "HttpClient: Basic authentication over http refused, no password sent");
        return false;
    }
    HTTPResponse chosen(response.getStatus());
    chosen.add("WWW-Authenticate", digest.empty() ? basic : digest);
    credentials.authenticate(request, chosen);
    return true;
}

}  // namespace

bool IsLoopbackHost(const std::string& host)
{
    if (Poco::icompare(host, "localhost") == 0) return true;
    Poco::Net::IPAddress address;
    // Only an address literal: a name would need a lookup, which may leave the machine.
    return Poco::Net::IPAddress::tryParse(host, address) && address.isLoopback();
}

CHttpClientImpl::CHttpClientImpl(const std::string& userName, const std::string& password)
    : m_userName(userName), m_password(password)
{
}

CHttpClientImpl::~CHttpClientImpl()
{
    std::fill(m_password.begin(), m_password.end(), '\0');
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
    const std::string sendBody = body ? *body : std::string();
    try {
        Poco::URI uri(url);
        // The devices are virtual and their web service listens on loopback only:
        // no request, and no name lookup, goes beyond it.
        if (!IsLoopbackHost(uri.getHost())) {
            *error = "Connection refused: the address is not on this machine.";
            SF_TRACE_LOG(2, "HttpClient: %s refused, not a loopback address", uri.getHost().c_str());
            return false;
        }
        std::string path = uri.getPathAndQuery();
        if (path.empty()) path = "/";
        Poco::Net::HTTPCredentials credentials(m_userName, m_password);
        const std::string methodName = GetHttpMethodName(method);

        std::unique_ptr<HTTPClientSession> session;
        bool secure = false;
        if (uri.getScheme() == "http") {
            session.reset(new HTTPClientSession(uri.getHost(), uri.getPort()));
        } else if (uri.getScheme() == "https") {
            InitSslOnce();
            // One context per request; the peer must chain to the configured CA.
            Poco::Net::Context::Ptr context(new Poco::Net::Context(
                Poco::Net::Context::CLIENT_USE, "", "", CaFile(), Poco::Net::Context::VERIFY_RELAXED, 9,
                false, kCipherList));
            session.reset(new Poco::Net::HTTPSClientSession(uri.getHost(), uri.getPort(), context));
            secure = true;
        } else {
            *error = "Url format error.";
            return false;
        }
        session->setTimeout(Poco::Timespan(static_cast<long>(timeoutSec), 0));

        HTTPRequest request(methodName, path, Poco::Net::HTTPMessage::HTTP_1_1);
        HTTPResponse reply;
        if (SendAndReceive(*session, request, sendBody, reply, response, status)) return true;
        if (AddAuthorization(credentials, request, reply, secure)) {
            HTTPResponse second;
            if (SendAndReceive(*session, request, sendBody, second, response, status)) return true;
        }
        *error = *response;
        return false;
    } catch (const Poco::Exception& e) {
        GetHttpExceptionInfo(error, status, e);
        return false;
    } catch (const std::exception& e) {
        // Nothing may escape into the worker task that called us.
        *error = e.what();
        SF_TRACE_LOG(2, "GetErrInfo::CGI_Commands, strExcept %s, errinfo: %s,errcode: %d", "std::exception",
                     error->c_str(), *status);
        return false;
    }
}

bool CHttpClientImpl::SendAndReceive(HTTPClientSession& session, HTTPRequest& request, std::string body,
                                     HTTPResponse& response, std::string* responseText, int* status)
{
    if (body.empty()) {
        session.sendRequest(request);
    } else {
        request.setContentLength(static_cast<std::streamsize>(body.size()));
        std::ostream& out = session.sendRequest(request);
        out << body;
    }
    std::istream& in = session.receiveResponse(response);
    *status = static_cast<int>(response.getStatus());
    if (*status == HTTPResponse::HTTP_UNAUTHORIZED) {
        Poco::NullOutputStream discard;
        Poco::StreamCopier::copyStream(in, discard, kCopyBuffer);
        *responseText = GetHttpStatusText(*status);
        return false;
    }
    std::string text;
    Poco::StreamCopier::copyToString(in, text, kCopyBuffer);
    if (*status == HTTPResponse::HTTP_OK) {
        *responseText = std::move(text);
        return true;
    }
    *responseText = GetHttpStatusText(*status);
    return false;
}

std::string GetHttpMethodName(int method)
{
    if (method == 0) return HTTPRequest::HTTP_GET;
    if (method == 1) return HTTPRequest::HTTP_POST;
    return std::string();
}

std::string GetHttpStatusText(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    default: {
        char buf[32];
        std::snprintf(buf, sizeof(buf), "%d", status);
        return std::string("Unkown error, code: ") + buf;
    }
    }
}

void GetHttpExceptionInfo(std::string* error, int* status, const Poco::Exception& e)
{
    *error = e.message().empty() ? e.displayText() : e.message();
    const std::string name = e.name();
    if (name.find("Certificate validation error") != std::string::npos ||
        e.message().find("certificate verify failed") != std::string::npos)
        *status = HTTP_STATUS_CERT_REFUSED;
    SF_TRACE_LOG(2, "GetErrInfo::CGI_Commands, strExcept %s, errinfo: %s,errcode: %d", name.c_str(), error->c_str(),
                 *status);
}
