// The HTTP client's Poco side lives in a module of its own, libquillon_http.so
// beside the program, loaded on the first request: a start that never speaks
// HTTP does not load Poco or the TLS library. Both sides are built from this
// tree; the table passes C++ types freely.
#pragma once

#include <chrono>
#include <string>

// The HTTPS peer of a call: "host:port" and the SHA-256 fingerprint of its
// certificate ("AB:CD:…"), filled when the certificate was refused, and
// whether it was refused only for being made out to another address.
struct HttpPeer {
    std::string address;
    std::string fingerprint;
    bool otherAddress = false;
};

struct HttpCall {
    const std::string* userName;
    const std::string* password;
    std::string caFile;
    std::string url;
    int method;
    const std::string* body;
    int timeoutSec;
    // The whole call ends by this moment, whatever the peer sends or withholds;
    // unset: timeoutSec from the call's start.
    std::chrono::steady_clock::time_point deadline{};
    // When set, the HTTPS peer must show exactly this certificate (a device
    // certificate the user trusted) instead of one that chains to caFile.
    std::string pinnedFingerprint{};
    // Receives the peer of a refused certificate; may be null.
    HttpPeer* refusedPeer = nullptr;
};

struct HttpModule {
    // As CHttpClient::Request; response, error and status are never null.
    bool (*request)(const HttpCall& call, std::string* response, std::string* error, int* status);
    // "http://ip[:port]/path?query" from a path with its query; false when they make no URL.
    bool (*composeUrl)(const std::string& host, int port, const std::string& pathEtc, std::string* url);
};

// The module's one exported symbol.
#define QUILLON_HTTP_ENTRY "quillon_http_open"
extern "C" typedef const HttpModule* (*HttpOpenFunction)();

// The module, loaded on the first call; null when it cannot be, with the reason in why.
const HttpModule* LoadHttpModule(std::string* why = nullptr);

// A module named file, beside the program (the real file, whatever link started
// it), else beside the program's own libraries (libLog.so), else wherever the
// dynamic loader finds it; null with the reason in why.
void* OpenModuleBesideProgram(const char* file, std::string* why);
