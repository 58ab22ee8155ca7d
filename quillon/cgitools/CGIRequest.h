#pragma once
// What every CGI run shares: the result codes, the URL rule that puts a
// command on a device's own address, the judgement of a reply, the texts of
// the results and the redaction that trace entries go through.
// None keeps state; every function may run on any thread.
#include <cstdint>
#include <string>

enum ENUM_CGI_ERRCODE : int32_t
{
    CGI_ERR_SUCCESS = 0,
    CGI_ERR_BAD_REQUEST = 1,   // 400
    CGI_ERR_UNAUTHORIZED = 2,  // 401
    CGI_ERR_FORBIDDEN = 3,     // 403
    CGI_ERR_NOT_FOUND = 4,     // 404
    CGI_ERR_SERVER_ERROR = 5,  // 500
    CGI_ERR_NOT_IMPLEMENTED = 6, // 501; a device cancelled before it started
    CGI_ERR_OTHER = 7,         // any other status, no reply, a reply not accepted
    CGI_ERR_LOGIN_FIRST = 8,   // login error 0 (and -1); 8 + error up to 17
    CGI_ERR_CONNECT_FAILED = 17,
    CGI_ERR_LOGIN_OTHER = 26,
    CGI_ERR_USER_TOO_LONG = 27,
    CGI_ERR_PASSWORD_TOO_LONG = 28,
    CGI_ERR_NO_MEMORY = 29,
    CGI_ERR_URL_FORMAT = 30,
    CGI_ERR_DATA_FORMAT = 31,
    CGI_ERR_ROOT_CERT = 32, // the device's certificate does not chain to our CA
};

// Every CGI request waits this long for its reply.
constexpr int64_t kCgiRequestTimeoutSec = 8;
// Commands longer than this (bytes in code page 936) are refused.
constexpr size_t kCgiMaxCommandBytes = 4095;

// The request URL of a command (UTF-8) for the device at address (an IPv4
// text): "https://" or "http://", the address, ":port" when the command
// carries one (1 to 5 digits, 1 to 65535) right before its first "/cgi-bin/",
// then the command from that "/cgi-bin/" on. Whatever stands before it (a
// scheme, a host, an account) is dropped: the host is always the device's.
// plain is the URL as trace entries show it (before redaction), encoded the
// one the client is given (percent-encoded but for letters, digits, "/", "."
// and ":"). Returns 0, CGI_ERR_URL_FORMAT (no "/cgi-bin/", or a path with "@",
// "\", CR, LF or "//") or CGI_ERR_DATA_FORMAT (not an IPv4 address).
int BuildCgiUrl(bool https, const std::string& address, const std::string& command, std::string* plain,
                std::string* encoded);

// An HTTP status as a result code: 400 1, 401 2, 403 3, 404 4, 500 5, 501 6,
// the certificate refusal 32, anything else (200 and 0 included) 7.
int GetCGIErrCode(int status);

// The result of a request: accepted (0) when the client reported success and
// the reply holds "OK", "=" or "Body:"; otherwise the status's code.
int JudgeCgiReply(bool clientOk, const std::string& reply, int status);

// A login's error word as a result code: 8 + error for 0 to 17 (-1 counts as
// 0), 26 for any other value.
int CgiLoginErrorCode(int loginError);

// The text of a result code as the page shows it (26 to 31 and unknown codes
// read "Other errors"), translated.
std::u16string GetCgiResultText(int code);

// The port a URL that BuildCgiUrl made goes to: the one it names, else 443
// for https and 80 for http.
int CgiUrlPort(const std::string& url);

// Why a request to the device at address got no HTTP reply, for the row's
// result details (UTF-8): the port tried and the client's error, and what the
// user can do (over HTTPS: the device may not offer it).
std::string CgiNoReplyDetail(bool https, const std::string& address, int port, const std::string& error);

// A URL for the trace log: scheme, host, port and path kept, every query value
// replaced by "***", any account before the host dropped.
std::string RedactCgiUrl(const std::string& url);
// A reply or error text for the trace log: one line, at most 48 bytes.
std::string RedactCgiReply(const std::string& text);

// A parameter value made safe to stand in a query: every byte but letters,
// digits, "-", "_", "." and "~" percent-encoded.
std::string EncodeCgiParameter(const std::string& value);
