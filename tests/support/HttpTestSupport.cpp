#include "support/HttpTestSupport.h"

#include "support/FileTestSupport.h"

#include <openssl/evp.h>

#include <Poco/Net/HTTPAuthenticationParams.h>
#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerRequestImpl.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/StreamCopier.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

using namespace Poco::Net;

namespace httptest {

const char kUser[] = "admin";
const char kPass[] = "s3cret!";
const char kRealm[] = "quillon-test";

namespace {

const char kNonce[] = "dcd98b7102dd2f0e8b11d0f600bfb0c093";

std::string Md5Hex(const std::string& s)
{
    unsigned char d[16];
    unsigned int n = 0;
    EVP_Digest(s.data(), s.size(), d, &n, EVP_md5(), nullptr);
    return sectest::ToHex(d, n);
}

class Handler : public HTTPRequestHandler {
public:
    explicit Handler(ServerState& s) : state_(s) {}
    void handleRequest(HTTPServerRequest& req, HTTPServerResponse& resp) override
    {
        Seen seen;
        seen.uri = req.getURI();
        seen.method = req.getMethod();
        seen.authorization = req.get("Authorization", "");
        seen.contentLength = req.get("Content-Length", "");
        if (state_.mode == Mode::Reset) {
            StreamSocket& socket = static_cast<HTTPServerRequestImpl&>(req).socket();
            socket.setLinger(true, 0);
            socket.close();
            return;
        }
        Poco::StreamCopier::copyToString(req.stream(), seen.body);
        {
            std::lock_guard<std::mutex> lock(state_.mutex);
            state_.seen.push_back(seen);
        }
        switch (state_.mode) {
        case Mode::Digest:
        case Mode::BasicAndDigest:
            if (DigestOk(req, seen.authorization)) return Reply(resp, HTTPResponse::HTTP_OK, state_.digestBody);
            if (state_.mode == Mode::BasicAndDigest)
                resp.add("WWW-Authenticate", std::string("Basic realm=\"") + kRealm + "\"");
            resp.add("WWW-Authenticate", std::string("Digest realm=\"") + kRealm + "\", qop=\"auth\", nonce=\"" +
                                             kNonce + "\", opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"");
            return Reply(resp, HTTPResponse::HTTP_UNAUTHORIZED, "denied");
        case Mode::Basic:
            if (!seen.authorization.empty()) return Reply(resp, HTTPResponse::HTTP_OK, "basic-body");
            resp.set("WWW-Authenticate", std::string("Basic realm=\"") + kRealm + "\"");
            return Reply(resp, HTTPResponse::HTTP_UNAUTHORIZED, "denied");
        case Mode::NotFound: return Reply(resp, HTTPResponse::HTTP_NOT_FOUND, "nothing here");
        case Mode::Found: return Reply(resp, HTTPResponse::HTTP_FOUND, "moved");
        case Mode::Echo: return Reply(resp, HTTPResponse::HTTP_OK, "echo:" + seen.body);
        case Mode::Raw: {
            StreamSocket& socket = static_cast<HTTPServerRequestImpl&>(req).socket();
            for (size_t at = 0; at < state_.raw.size();) {
                const int sent = socket.sendBytes(state_.raw.data() + at, static_cast<int>(state_.raw.size() - at));
                if (sent <= 0) break;
                at += static_cast<size_t>(sent);
            }
            socket.close();
            return;
        }
        case Mode::Reset: return;
        }
    }

private:
    static void Reply(HTTPServerResponse& resp, HTTPResponse::HTTPStatus status, const std::string& body)
    {
        resp.setStatus(status);
        resp.setContentLength(static_cast<std::streamsize>(body.size()));
        resp.send() << body;
    }

    static bool DigestOk(const HTTPServerRequest& req, const std::string& header)
    {
        if (header.compare(0, 7, "Digest ") != 0) return false;
        HTTPAuthenticationParams p(header.substr(7));
        std::string ha1 = Md5Hex(std::string(kUser) + ":" + kRealm + ":" + kPass);
        std::string ha2 = Md5Hex(req.getMethod() + ":" + p.get("uri", ""));
        std::string expect = Md5Hex(ha1 + ":" + kNonce + ":" + p.get("nc", "") + ":" + p.get("cnonce", "") + ":" +
                                    p.get("qop", "") + ":" + ha2);
        return p.get("username", "") == kUser && p.get("response", "") == expect && p.get("uri", "") == req.getURI();
    }

    ServerState& state_;
};

} // namespace

HTTPRequestHandler* Factory::createRequestHandler(const HTTPServerRequest&)
{
    return new Handler(state_);
}

LoopbackServer::LoopbackServer(Mode mode, const std::string& host)
{
    state.mode = mode;
    ServerSocket socket(SocketAddress(host, 0));
    port_ = socket.address().port();
    server_.reset(new HTTPServer(new Factory(state), socket, new HTTPServerParams));
    server_->start();
}

LoopbackServer::~LoopbackServer()
{
    server_->stop();
}

HostileServer::HostileServer(Hostile kind, const std::string& host) : kind_(kind)
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    socklen_t size = sizeof address;
    // Loopback only: an address outside 127.0.0.0/8 is never bound.
    if (listener_ < 0 || inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1 ||
        (ntohl(address.sin_addr.s_addr) >> 24) != 127 ||
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
}

HostileServer::~HostileServer()
{
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

void HostileServer::Run()
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!stop_ && std::chrono::steady_clock::now() < end) {
        pollfd wait{listener_, POLLIN, 0};
        if (::poll(&wait, 1, 50) != 1) continue;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        ++connections_;
        Answer(fd);
        ::close(fd);
    }
}

void HostileServer::Answer(int fd)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    auto alive = [&] { return !stop_ && std::chrono::steady_clock::now() < end; };
    // Whatever the client sends is taken and ignored (a TLS hello too).
    auto drain = [&] {
        char in[4096];
        pollfd wait{fd, POLLIN, 0};
        while (::poll(&wait, 1, 0) == 1 && (wait.revents & POLLIN) && ::recv(fd, in, sizeof in, MSG_DONTWAIT) > 0) {
        }
    };
    auto send = [&](const char* data, size_t n, bool body) {
        while (n > 0 && alive()) {
            drain();
            pollfd wait{fd, POLLOUT, 0};
            if (::poll(&wait, 1, 50) != 1) continue;
            if (wait.revents & (POLLERR | POLLHUP)) return false;
            const ssize_t put = ::send(fd, data, n, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (put < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (put <= 0) return false;
            data += put;
            n -= static_cast<size_t>(put);
            if (body) sent_ += put;
        }
        return n == 0;
    };
    auto trickle = [&](const std::string& text, bool body) {
        for (const char c : text) {
            if (!send(&c, 1, body)) return false;
            for (int i = 0; i < 10 && alive(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    };
    // Let the request arrive first.
    pollfd first{fd, POLLIN, 0};
    for (int i = 0; i < 100 && alive() && ::poll(&first, 1, 50) != 1; ++i) {
    }
    switch (kind_) {
    case Hostile::Endless: {
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";
        if (!send(head.data(), head.size(), false)) return;
        const std::string block(64 * 1024, 'x');
        while (alive() && sent_ < (1LL << 30) && send(block.data(), block.size(), true)) {
        }
        return;
    }
    case Hostile::LongLength: {
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 2097152\r\n\r\n";
        const std::string body(2097152, 'y');
        if (send(head.data(), head.size(), false)) send(body.data(), body.size(), true);
        return;
    }
    case Hostile::TrickleHeader:
        trickle("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Slow: " + std::string(4000, 'z') + "\r\n\r\nOK", false);
        return;
    case Hostile::TrickleBody: {
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n";
        if (send(head.data(), head.size(), false)) trickle(std::string(100000, 'w'), true);
        return;
    }
    case Hostile::Reset: {
        char in[4096];
        (void)::recv(fd, in, sizeof in, MSG_DONTWAIT);
        const linger now{1, 0}; // the close sends a reset
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        return;
    }
    case Hostile::Silent:
        while (alive()) {
            drain();
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, 50) == 1 && (wait.revents & (POLLERR | POLLHUP))) return;
            char probe;
            if (wait.revents & POLLIN && ::recv(fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT) == 0) return;
        }
        return;
    }
}

} // namespace httptest
