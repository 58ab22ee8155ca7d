#include "support/HttpTestSupport.h"

#include "support/FileTestSupport.h"

#include <openssl/evp.h>

#include <Poco/Net/HTTPAuthenticationParams.h>
#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/StreamCopier.h>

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

} // namespace httptest
