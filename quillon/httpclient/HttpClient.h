// One HTTP or HTTPS request to a device with its user name and password.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

class CHttpClientImpl;

// Status written in place of an HTTP status when the device certificate is refused.
constexpr int HTTP_STATUS_CERT_REFUSED = 14160;
// The error text of a device that offers only Basic authentication over plain
// http (status 401): the password is not sent in the clear.
constexpr char HTTP_BASIC_OVER_HTTP_REFUSED[] = "the device asks for the password unprotected over http; use https";

// The error text of a reply body larger than a device's CGI answer can be
// (kMaxHttpReplyBytes): nothing of it is kept.
constexpr char HTTP_REPLY_TOO_LONG[] = "reply too long: the device sent more than 1 MiB";
constexpr std::size_t kMaxHttpReplyBytes = std::size_t(1) << 20;
// The error texts of a reply that ended before its length or its last chunk,
// and of one whose chunk framing is not HTTP's: neither is taken as a reply.
constexpr char HTTP_REPLY_BROKEN_OFF[] = "The reply broke off before its end.";
constexpr char HTTP_REPLY_MALFORMED[] = "The reply is malformed: its body is not framed as HTTP frames one.";
// The error text of a call that did not end within its time-out.
constexpr char HTTP_REQUEST_TIMED_OUT[] = "Timeout: no whole reply within the time allowed";

class CHttpClient {
public:
    CHttpClient(const std::string& userName, const std::string& password);
    ~CHttpClient();
    CHttpClient(const CHttpClient&) = delete;
    CHttpClient& operator=(const CHttpClient&) = delete;

    // method: 0 GET, 1 POST. True only when a whole reply with status 200 arrived; the response
    // text is then its body. Otherwise the response and error texts hold the reason and
    // the status that of the last reply (HTTP_STATUS_CERT_REFUSED for a refused certificate).
    // The whole call, every exchange of it, ends within timeoutSec (the time a
    // question about a device's certificate waits for the user aside).
    bool Request(std::string url, int method, const std::string* body, std::string* response,
                 std::string* error, int* status, int timeoutSec);

private:
    std::unique_ptr<CHttpClientImpl> m_impl;
};
