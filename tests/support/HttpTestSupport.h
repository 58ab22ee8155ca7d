#pragma once
// HTTP request handlers for servers that tests start on loopback: a Digest or
// Basic challenge, status replies and an echo; every request is recorded.
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServer.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httptest {

extern const char kUser[];
extern const char kPass[];
extern const char kRealm[];

// Reset: the request's head is read, then the connection is reset (the body unread).
// Raw: the request is read, then state.raw is sent as it is (status line, headers
// and body, over TLS too) and the connection closed.
enum class Mode { Digest, BasicAndDigest, Basic, NotFound, Found, Echo, Reset, Raw };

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
    // What Mode::Raw sends.
    std::string raw;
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

// A peer that breaks the rules, on loopback: it takes one connection after
// another and answers each as its kind says, until the client goes, a minute
// has passed or the server is destroyed.
enum class Hostile {
    Endless,       // 200 without a length, then bytes without end
    LongLength,    // 200 naming a length above any device answer (2 MiB), then that body
    TrickleHeader, // the status line and headers, one byte every 100 ms
    TrickleBody,   // 200 naming 100000 bytes, then one byte every 100 ms
    Silent,        // takes the connection and never sends (a TLS handshake waits)
    Reset,         // takes the first bytes of the request, then resets the connection
};

class HostileServer {
public:
    explicit HostileServer(Hostile kind, const std::string& host = "127.0.0.1");
    ~HostileServer();
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;
    unsigned short Port() const { return port_; }
    // Body bytes sent over all connections.
    long long Sent() const { return sent_; }
    int Connections() const { return connections_; }

private:
    void Run();
    void Answer(int fd);

    Hostile kind_;
    int listener_ = -1;
    unsigned short port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<long long> sent_{0};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

} // namespace httptest
