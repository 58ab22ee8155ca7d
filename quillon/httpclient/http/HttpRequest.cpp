// The HTTP client's requests over Poco Net/NetSSL: the module that
// CHttpClient loads on its first request (HttpModule.h).
#include "httpclient/HttpModule.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <Poco/Exception.h>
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

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include "base/SFTraceLog.h"
#include "connguard/ConnGuards.h"
#include "httpclient/HttpClient.h"
#include "httpclient/HttpClientImpl.h"

using Poco::Net::HTTPClientSession;
using Poco::Net::HTTPRequest;
using Poco::Net::HTTPResponse;

namespace {

const std::size_t kCopyBuffer = 8192;
const char kCipherList[] = "ALL:!ADH:!LOW:!EXP:!MD5:@STRENGTH";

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

using connguard::BoundedHttpsSession;
using connguard::BrokenPipeBlock;
using connguard::Clock;
using connguard::Deadline;

// A session whose every connection (a reconnect too) is made within what is
// left of the call and then watched by its deadline.
class BoundedHttpSession : public HTTPClientSession {
public:
    BoundedHttpSession(Deadline& deadline, const std::string& host, Poco::UInt16 port)
        : HTTPClientSession(host, port), m_deadline(deadline)
    {
    }

protected:
    void connect(const Poco::Net::SocketAddress& address) override
    {
        setTimeout(m_deadline.Remaining());
        HTTPClientSession::connect(address);
        m_deadline.Watch(socket().impl()->sockfd());
    }

private:
    Deadline& m_deadline;
};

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

std::string Sha256Fingerprint(X509* cert)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (!cert || X509_digest(cert, EVP_sha256(), md, &n) != 1) return std::string();
    static const char hex[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned int i = 0; i < n; ++i) {
        if (i) text += ':';
        text += hex[md[i] >> 4];
        text += hex[md[i] & 15];
    }
    return text;
}

// What the certificate check of one request compares and reports. OpenSSL hands
// it to the check of that request's own context only.
struct PeerCheck {
    std::string pinned;
    std::string host;     // the address connected to, as the URL names it
    std::string refused;  // the fingerprint of a refused leaf certificate
};

// Whether the certificate is made out to the address connected to: an IP
// address in its alternative names (a name there for a host name). A
// certificate our CA issued for another device is no proof of this one.
bool NamesPeer(X509* leaf, const std::string& host)
{
    if (!leaf || host.empty()) return false;
    Poco::Net::IPAddress ip;
    if (Poco::Net::IPAddress::tryParse(host, ip)) return X509_check_ip_asc(leaf, ip.toString().c_str(), 0) == 1;
    return X509_check_host(leaf, host.c_str(), host.size(), X509_CHECK_FLAG_NEVER_CHECK_SUBJECT, nullptr) == 1;
}

// The whole check of the peer's chain: against the CA file, or, for a trusted
// device certificate, the leaf against its fingerprint alone.
int CheckPeerCertificate(X509_STORE_CTX* store, void* arg)
{
    auto* check = static_cast<PeerCheck*>(arg);
    X509* leaf = X509_STORE_CTX_get0_cert(store);
    const std::string fingerprint = Sha256Fingerprint(leaf);
    if (!check->pinned.empty()) {
        if (!fingerprint.empty() && fingerprint == check->pinned) return 1;
        X509_STORE_CTX_set_error(store, X509_V_ERR_CERT_REJECTED);
        check->refused = fingerprint;
        return 0;
    }
    const int ok = X509_verify_cert(store);
    if (ok <= 0) {
        check->refused = fingerprint;
        return ok;
    }
    // Chained to the CA yet made out to another address: not known for this
    // device, so the user is asked about it as about any other.
    if (!NamesPeer(leaf, check->host)) {
        X509_STORE_CTX_set_error(store, X509_V_ERR_IP_ADDRESS_MISMATCH);
        check->refused = fingerprint;
        return 0;
    }
    return ok;
}

// A client context that trusts the authorities of caFile. A CA file that is
// missing or cannot be read trusts none: every device certificate is then the
// user's question, not a failure blamed on the device.
Poco::Net::Context::Ptr MakeClientContext(const std::string& caFile)
{
    auto make = [](const std::string& ca) {
        return Poco::Net::Context::Ptr(new Poco::Net::Context(Poco::Net::Context::CLIENT_USE, "", "", ca,
                                                              Poco::Net::Context::VERIFY_RELAXED, 9, false,
                                                              kCipherList));
    };
    if (!caFile.empty()) {
        try {
            return make(caFile);
        } catch (const Poco::Exception& e) {
            SF_TRACE_LOG(2, "HttpClient: CA file %s not used (%s); no authority is trusted", caFile.c_str(),
                         e.displayText().c_str());
        }
    }
    return make(std::string());
}

void GetHttpExceptionInfo(std::string* error, int* status, const Poco::Exception& e);
bool SendAndReceive(HTTPClientSession& session, HTTPRequest& request, std::string body, HTTPResponse& response,
                    std::string* responseText, int* status, const Deadline& deadline);

// The reply texts after a body that could not be taken whole: too long, past
// the call's end, or broken off.
struct ReplyFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool Request(const HttpCall& call, std::string* response, std::string* error, int* status)
{
    const BrokenPipeBlock quietPipe;
    const std::string sendBody = call.body ? *call.body : std::string();
    PeerCheck check;
    check.pinned = call.pinnedFingerprint;
    std::string peerAddress;
    Deadline deadline(call.deadline != Clock::time_point()
                          ? call.deadline
                          : Clock::now() + std::chrono::seconds(std::max(call.timeoutSec, 1)));
    try {
        Poco::URI uri(call.url);
        // The devices are virtual and their web service listens on loopback only:
        // no request, and no name lookup, goes beyond it.
        if (!IsLoopbackHost(uri.getHost())) {
            *error = "Connection refused: the address is not on this machine.";
            SF_TRACE_LOG(2, "HttpClient: %s refused, not a loopback address", uri.getHost().c_str());
            return false;
        }
        std::string path = uri.getPathAndQuery();
        if (path.empty()) path = "/";
        Poco::Net::HTTPCredentials credentials(*call.userName, *call.password);
        const std::string methodName = GetHttpMethodName(call.method);

        std::unique_ptr<HTTPClientSession> session;
        bool secure = false;
        if (uri.getScheme() == "http") {
            session.reset(new BoundedHttpSession(deadline, uri.getHost(), uri.getPort()));
        } else if (uri.getScheme() == "https") {
            InitSslOnce();
            // One context per request; the peer must chain to the configured CA, or
            // show the very certificate the user trusted for this device.
            const bool pinned = !check.pinned.empty();
            Poco::Net::Context::Ptr context = MakeClientContext(pinned ? std::string() : call.caFile);
            // The address is checked with the chain (CheckPeerCertificate), never by a
            // name lookup; a trusted device certificate names whatever the device was made with.
            context->enableExtendedCertificateVerification(false);
            check.host = uri.getHost();
            SSL_CTX_set_cert_verify_callback(context->sslContext(), CheckPeerCertificate, &check);
            peerAddress = uri.getHost() + ":" + std::to_string(uri.getPort());
            session.reset(new BoundedHttpsSession(deadline, uri.getHost(), uri.getPort(), context));
            secure = true;
        } else {
            *error = "Url format error.";
            return false;
        }
        session->setTimeout(deadline.Remaining());

        HTTPRequest request(methodName, path, Poco::Net::HTTPMessage::HTTP_1_1);
        HTTPResponse reply;
        if (SendAndReceive(*session, request, sendBody, reply, response, status, deadline)) return true;
        if (!AddAuthorization(credentials, request, reply, secure)) {
            *error = HTTP_BASIC_OVER_HTTP_REFUSED;
            return false;
        }
        HTTPResponse second;
        if (SendAndReceive(*session, request, sendBody, second, response, status, deadline)) return true;
        *error = *response;
        return false;
    } catch (const ReplyFault& e) {
        *response = e.what();
        *error = e.what();
        SF_TRACE_LOG(2, "GetErrInfo::CGI_Commands, errinfo: %s,errcode: %d", error->c_str(), *status);
        return false;
    } catch (const Poco::Exception& e) {
        GetHttpExceptionInfo(error, status, e);
        // Whatever broke when the watchdog shut the connection, the call ran out of time.
        if (deadline.Passed() && *status != HTTP_STATUS_CERT_REFUSED) {
            *error = HTTP_REQUEST_TIMED_OUT;
            return false;
        }
        if (*status == HTTP_STATUS_CERT_REFUSED && call.refusedPeer && !check.refused.empty())
            *call.refusedPeer = HttpPeer{peerAddress, check.refused};
        return false;
    } catch (const std::exception& e) {
        // Nothing may escape into the worker task that called us.
        *error = e.what();
        SF_TRACE_LOG(2, "GetErrInfo::CGI_Commands, strExcept %s, errinfo: %s,errcode: %d", "std::exception",
                     error->c_str(), *status);
        return false;
    }
}

// Reads the reply body to its end into text (or nowhere, when null), at most
// kMaxHttpReplyBytes: a device's CGI answer is small, and an endless one
// would take the program's memory.
void ReadBody(std::istream& in, const HTTPResponse& response, std::string* text, const Deadline& deadline)
{
    if (response.hasContentLength() && response.getContentLength64() > static_cast<Poco::Int64>(kMaxHttpReplyBytes))
        throw ReplyFault(HTTP_REPLY_TOO_LONG);
    char buffer[kCopyBuffer];
    std::size_t total = 0;
    for (;;) {
        in.read(buffer, sizeof buffer);
        const std::size_t n = static_cast<std::size_t>(in.gcount());
        if (n == 0) break;
        total += n;
        if (total > kMaxHttpReplyBytes) throw ReplyFault(HTTP_REPLY_TOO_LONG);
        if (text) text->append(buffer, n);
    }
    // The stream ends quietly when the watchdog shuts the connection or a read
    // fails: such a body is no whole reply.
    if (deadline.Passed()) throw ReplyFault(HTTP_REQUEST_TIMED_OUT);
    if (in.bad()) throw ReplyFault("The reply broke off before its end.");
}

bool SendAndReceive(HTTPClientSession& session, HTTPRequest& request, std::string body, HTTPResponse& response,
                    std::string* responseText, int* status, const Deadline& deadline)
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
        ReadBody(in, response, nullptr, deadline);
        *responseText = GetHttpStatusText(*status);
        return false;
    }
    std::string text;
    ReadBody(in, response, &text, deadline);
    if (*status == HTTPResponse::HTTP_OK) {
        *responseText = std::move(text);
        return true;
    }
    *responseText = GetHttpStatusText(*status);
    return false;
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

// The URL of a device's CGI command over plain HTTP.
bool ComposeUrl(const std::string& host, int port, const std::string& pathEtc, std::string* url)
{
    try {
        Poco::URI uri;
        uri.setScheme("http");
        uri.setHost(host);
        if (port > 0) uri.setPort(static_cast<unsigned short>(port));
        uri.setPathEtc(pathEtc);
        *url = uri.toString();
        return true;
    } catch (const Poco::Exception&) {
        return false;
    }
}

const HttpModule kModule = {Request, ComposeUrl};

}  // namespace

extern "C" __attribute__((visibility("default"))) const HttpModule* quillon_http_open()
{
    return &kModule;
}
