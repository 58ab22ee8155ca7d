// The HTTP client's requests over Poco Net/NetSSL: the module that
// CHttpClient loads on its first request (HttpModule.h).
#include "httpclient/HttpModule.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <Poco/Exception.h>
#include <Poco/Net/Context.h>
#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPCredentials.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/HTTPSClientSession.h>
#include <Poco/Net/IPAddress.h>
#include <Poco/Net/RejectCertificateHandler.h>
#include <Poco/Net/SSLManager.h>
#include <Poco/String.h>
#include <Poco/StringTokenizer.h>
#include <Poco/URI.h>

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
    bool otherAddress = false; // refused as made out to another address only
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
        check->otherAddress = true;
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

// The session's bytes as they come. Poco's body streams end quietly where a
// reply breaks off or a chunk header is not valid, so the body is read here,
// where its end can be told from a cut.
class RawReply {
public:
    // The next byte, or -1 at the end of the connection.
    virtual int Get() = 0;
    // At most n bytes; 0 at the end of the connection.
    virtual int Read(char* buffer, std::streamsize n) = 0;

protected:
    ~RawReply() = default;
};

template <class Session>
class ReplySession : public Session, public RawReply {
public:
    using Session::Session;
    int Get() override { return this->get(); }
    int Read(char* buffer, std::streamsize n) override { return this->read(buffer, n); }
};

void GetHttpExceptionInfo(std::string* error, int* status, const Poco::Exception& e);
bool SendAndReceive(HTTPClientSession& session, RawReply& raw, HTTPRequest& request, std::string body,
                    HTTPResponse& response, std::string* responseText, int* status, const Deadline& deadline);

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
        RawReply* raw = nullptr;
        bool secure = false;
        if (uri.getScheme() == "http") {
            auto* plain = new ReplySession<BoundedHttpSession>(deadline, uri.getHost(), uri.getPort());
            session.reset(plain);
            raw = plain;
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
            auto* tls = new ReplySession<BoundedHttpsSession>(deadline, uri.getHost(), uri.getPort(), context);
            session.reset(tls);
            raw = tls;
            secure = true;
        } else {
            *error = "Url format error.";
            return false;
        }
        session->setTimeout(deadline.Remaining());

        HTTPRequest request(methodName, path, Poco::Net::HTTPMessage::HTTP_1_1);
        HTTPResponse reply;
        if (SendAndReceive(*session, *raw, request, sendBody, reply, response, status, deadline)) return true;
        if (!AddAuthorization(credentials, request, reply, secure)) {
            *error = HTTP_BASIC_OVER_HTTP_REFUSED;
            return false;
        }
        HTTPResponse second;
        if (SendAndReceive(*session, *raw, request, sendBody, second, response, status, deadline)) return true;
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
            *call.refusedPeer = HttpPeer{peerAddress, check.refused, check.otherAddress};
        return false;
    } catch (const std::exception& e) {
        // Nothing may escape into the worker task that called us.
        *error = e.what();
        SF_TRACE_LOG(2, "GetErrInfo::CGI_Commands, strExcept %s, errinfo: %s,errcode: %d", "std::exception",
                     error->c_str(), *status);
        return false;
    }
}

// Reads one reply body, framed as its headers say, into text (or nowhere,
// when null), at most kMaxHttpReplyBytes: a device's CGI answer is small, and
// an endless one would take the program's memory. A body that ends before its
// length or its last chunk, or whose chunk framing is not HTTP's, is no reply.
class BodyReader {
public:
    BodyReader(RawReply& raw, std::string* text) : m_raw(raw), m_text(text) {}

    void Read(const HTTPResponse& response)
    {
        const int status = static_cast<int>(response.getStatus());
        // As Poco frames them: these replies have no body.
        if (status < 200 || status == HTTPResponse::HTTP_NO_CONTENT || status == HTTPResponse::HTTP_NOT_MODIFIED)
            return;
        RefuseBlankFramingNames(response);
        if (Chunked(response)) {
            ReadChunks();
        } else if (response.hasContentLength()) {
            const Poco::Int64 length = response.getContentLength64();
            if (length < 0) throw ReplyFault(HTTP_REPLY_MALFORMED);
            if (length > static_cast<Poco::Int64>(kMaxHttpReplyBytes)) throw ReplyFault(HTTP_REPLY_TOO_LONG);
            Take(static_cast<std::size_t>(length));
        } else {
            // Neither: the body ends with the connection.
            char buffer[kCopyBuffer];
            for (int n; (n = m_raw.Read(buffer, sizeof buffer)) > 0;) Keep(buffer, static_cast<std::size_t>(n));
        }
    }

private:
    // A framing header with a blank beside its name ("Transfer-Encoding :")
    // is no header of that name to Poco, so the body would be read as it came,
    // its framing inside; HTTP allows no blank there, and peers that differ on
    // it differ on where the reply ends.
    static void RefuseBlankFramingNames(const HTTPResponse& response)
    {
        for (const auto& field : response) {
            const std::string& name = field.first;
            if (name.find_first_of(" \t") == std::string::npos)
                continue;
            const std::string bare = Poco::trim(name);
            if (Poco::icompare(bare, HTTPResponse::TRANSFER_ENCODING) == 0 ||
                Poco::icompare(bare, HTTPResponse::CONTENT_LENGTH) == 0)
                throw ReplyFault(HTTP_REPLY_MALFORMED);
        }
    }

    // Whether the body comes in chunks. The only coding read here is chunked,
    // last and once; a list that names another (gzip, chunked) would hand its
    // coded bytes over as the reply, and one that does not end with chunked
    // has no end but the connection's.
    static bool Chunked(const HTTPResponse& response)
    {
        if (!response.has(HTTPResponse::TRANSFER_ENCODING))
            return false;
        std::vector<std::string> codings;
        for (auto it = response.find(HTTPResponse::TRANSFER_ENCODING);
             it != response.end() && Poco::icompare(it->first, HTTPResponse::TRANSFER_ENCODING) == 0; ++it) {
            Poco::StringTokenizer items(it->second, ",",
                                        Poco::StringTokenizer::TOK_TRIM | Poco::StringTokenizer::TOK_IGNORE_EMPTY);
            codings.insert(codings.end(), items.begin(), items.end());
        }
        if (codings.size() != 1 || Poco::icompare(codings.back(), HTTPResponse::CHUNKED_TRANSFER_ENCODING) != 0)
            throw ReplyFault(HTTP_REPLY_MALFORMED);
        return true;
    }

    void Keep(const char* data, std::size_t n)
    {
        m_total += n;
        if (m_total > kMaxHttpReplyBytes) throw ReplyFault(HTTP_REPLY_TOO_LONG);
        if (m_text) m_text->append(data, n);
    }

    // Exactly n bytes of the body.
    void Take(std::size_t n)
    {
        char buffer[kCopyBuffer];
        while (n > 0) {
            const int got = m_raw.Read(buffer, static_cast<std::streamsize>(std::min(n, sizeof buffer)));
            if (got <= 0) throw ReplyFault(HTTP_REPLY_BROKEN_OFF);
            Keep(buffer, static_cast<std::size_t>(got));
            n -= static_cast<std::size_t>(got);
        }
    }

    // One line of the framing, without its CR LF (a bare LF ends it too).
    std::string Line()
    {
        std::string line;
        for (;;) {
            const int c = m_raw.Get();
            if (c < 0) throw ReplyFault(HTTP_REPLY_BROKEN_OFF);
            if (c == '\n') break;
            if (line.size() >= kMaxLine) throw ReplyFault(HTTP_REPLY_MALFORMED);
            line += static_cast<char>(c);
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }

    // A chunk's size: hex digits, then nothing but blanks or an extension.
    static Poco::Int64 ChunkSize(const std::string& line)
    {
        std::size_t at = line.find_first_not_of(" \t");
        Poco::Int64 size = 0;
        const std::size_t first = at;
        for (; at < line.size() && std::isxdigit(static_cast<unsigned char>(line[at])); ++at) {
            // Past what a 64-bit length holds is no size (sixteen f's).
            if (size > (std::numeric_limits<Poco::Int64>::max() >> 4)) throw ReplyFault(HTTP_REPLY_MALFORMED);
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(line[at])));
            size = size * 16 + (c <= '9' ? c - '0' : c - 'a' + 10);
        }
        if (first == std::string::npos || at == first) throw ReplyFault(HTTP_REPLY_MALFORMED);
        const std::size_t rest = line.find_first_not_of(" \t", at);
        if (rest != std::string::npos && line[rest] != ';') throw ReplyFault(HTTP_REPLY_MALFORMED);
        return size;
    }

    void ReadChunks()
    {
        for (;;) {
            const Poco::Int64 size = ChunkSize(Line());
            if (size == 0) break;
            if (size > static_cast<Poco::Int64>(kMaxHttpReplyBytes - m_total)) throw ReplyFault(HTTP_REPLY_TOO_LONG);
            Take(static_cast<std::size_t>(size));
            if (!Line().empty()) throw ReplyFault(HTTP_REPLY_MALFORMED);
        }
        // The trailer: header lines up to an empty one.
        for (int lines = 0; !Line().empty();)
            if (++lines > kMaxTrailerLines) throw ReplyFault(HTTP_REPLY_MALFORMED);
    }

    static constexpr std::size_t kMaxLine = 8192;
    static constexpr int kMaxTrailerLines = 100;
    RawReply& m_raw;
    std::string* m_text;
    std::size_t m_total = 0;
};

void ReadBody(RawReply& raw, const HTTPResponse& response, std::string* text, const Deadline& deadline)
{
    try {
        BodyReader(raw, text).Read(response);
    } catch (const ReplyFault&) {
        // What the watchdog cut at the call's end ran out of time.
        if (deadline.Passed()) throw ReplyFault(HTTP_REQUEST_TIMED_OUT);
        throw;
    } catch (const Poco::Exception&) {
        // A reset, or a TLS peer gone without its close: cut short all the same.
        if (deadline.Passed()) throw ReplyFault(HTTP_REQUEST_TIMED_OUT);
        throw ReplyFault(HTTP_REPLY_BROKEN_OFF);
    }
    // A body that ends with the connection ends quietly at the watchdog's shutdown too.
    if (deadline.Passed()) throw ReplyFault(HTTP_REQUEST_TIMED_OUT);
}

bool SendAndReceive(HTTPClientSession& session, RawReply& raw, HTTPRequest& request, std::string body,
                    HTTPResponse& response, std::string* responseText, int* status, const Deadline& deadline)
{
    if (body.empty()) {
        session.sendRequest(request);
    } else {
        request.setContentLength(static_cast<std::streamsize>(body.size()));
        std::ostream& out = session.sendRequest(request);
        out << body;
    }
    // Its body is read from the session itself (RawReply), not from this stream.
    session.receiveResponse(response);
    *status = static_cast<int>(response.getStatus());
    if (*status == HTTPResponse::HTTP_UNAUTHORIZED) {
        ReadBody(raw, response, nullptr, deadline);
        *responseText = GetHttpStatusText(*status);
        return false;
    }
    std::string text;
    ReadBody(raw, response, &text, deadline);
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
