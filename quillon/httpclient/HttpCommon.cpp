// What the HTTP client and its module share: the destination check and the
// texts. Built into both, so that the check needs no HTTP library.
#include "httpclient/HttpClientImpl.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <strings.h>

#include <cstdio>

bool IsLoopbackHost(const std::string& host)
{
    if (strcasecmp(host.c_str(), "localhost") == 0 && host.size() == 9) return true;
    // Only an address literal, read as the system reads one (inet_aton also takes
    // "127.1"): a name would need a lookup, which may leave the machine.
    if (host.empty()) return false;
    in_addr v4{};
    if (inet_aton(host.c_str(), &v4)) return (ntohl(v4.s_addr) >> 24) == 127;
    std::string text = host;
    const std::size_t percent = host.find('%');
    if (percent != std::string::npos) {
        // A scope names an interface of this machine, else the text is no address.
        const std::size_t start = host[0] == '[' ? 1 : 0;
        if (if_nametoindex(host.substr(percent + 1, host.size() - start - percent).c_str()) == 0) return false;
        text = host.substr(start, percent - start);
    }
    in6_addr v6{};
    return inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

std::string GetHttpMethodName(int method)
{
    if (method == 0) return "GET";
    if (method == 1) return "POST";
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
