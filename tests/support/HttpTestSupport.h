#pragma once
// HTTP request handlers for servers that tests start on loopback: a Digest or
// Basic challenge, status replies and an echo; every request is recorded.
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServer.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace httptest {

extern const char kUser[];
extern const char kPass[];
extern const char kRealm[];

enum class Mode { Digest, BasicAndDigest, Basic, NotFound, Found, Echo };

struct Seen {
    std::string uri;
    std::string method;
    std::string authorization;
    std::string body;
    std::string contentLength;
};

struct ServerState {
    Mode mode = Mode::Echo;
    // The body of an accepted Digest request.
    std::string digestBody = "digest-body";
    std::mutex mutex;
    std::vector<Seen> seen;
    std::vector<Seen> Requests()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }
};

// Handlers answering as state.mode says; the state outlives the server.
class Factory : public Poco::Net::HTTPRequestHandlerFactory {
public:
    explicit Factory(ServerState& state) : state_(state) {}
    Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest&) override;

private:
    ServerState& state_;
};

// A plain HTTP server on 127.0.0.1 at a port the system picks.
class LoopbackServer {
public:
    // host: any address of 127.0.0.0/8, where a virtual device may live.
    explicit LoopbackServer(Mode mode, const std::string& host = "127.0.0.1");
    ~LoopbackServer();
    unsigned short Port() const { return port_; }
    ServerState state;

private:
    std::unique_ptr<Poco::Net::HTTPServer> server_;
    unsigned short port_ = 0;
};

} // namespace httptest
