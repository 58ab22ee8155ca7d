#include "cgitools/CGIRequest.h"

#include "helper/DottedIPv4.h"
#include "helper/ErrorText.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "httpclient/HttpClient.h"
#include "httpclient/HttpClientImpl.h"

#include <QString>

#include <algorithm>
#include <cctype>

namespace {

const char kCgiBin[] = "/cgi-bin/";

bool AllDigits(const std::string& text)
{
    if (text.empty())
        return false;
    for (unsigned char c : text)
        if (!std::isdigit(c))
            return false;
    return true;
}

} // namespace

int BuildCgiUrl(bool https, const std::string& address, const std::string& command, std::string* plain,
                std::string* encoded)
{
    if (!ParseDottedIPv4(address, dottedipv4::kPlain))
        return CGI_ERR_DATA_FORMAT;
    const size_t at = command.find(kCgiBin);
    if (at == std::string::npos)
        return CGI_ERR_URL_FORMAT;
    std::string port;
    const size_t colon = command.rfind(':', at);
    if (colon != std::string::npos && colon < at) {
        const std::string digits = command.substr(colon + 1, at - colon - 1);
        // Only digits make a port: "12ab" is dropped rather than sent on, as a
        // port that is no number would make the URL name something else.
        if (digits.size() >= 1 && digits.size() <= 5 && AllDigits(digits)) {
            const long number = std::stol(digits);
            if (number >= 1 && number <= 65535)
                port = std::to_string(number);
        }
    }
    const std::string tail = command.substr(at);
    // Nothing in the path may name another host or break the request line.
    if (tail.find_first_of("@\\\r\n") != std::string::npos || tail.find("//") != std::string::npos)
        return CGI_ERR_URL_FORMAT;
    std::string url = https ? "https://" : "http://";
    url += address;
    if (!port.empty())
        url += ":" + port;
    url += tail;
    if (plain)
        *plain = url;
    if (encoded)
        *encoded = UrlEncode(url);
    return CGI_ERR_SUCCESS;
}

int CgiUrlPort(const std::string& url)
{
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return 0;
    const bool https = url.compare(0, scheme, "https") == 0;
    const size_t hostStart = scheme + 3;
    const size_t pathStart = std::min(url.find('/', hostStart), url.size());
    const size_t colon = url.find(':', hostStart);
    if (colon != std::string::npos && colon < pathStart) {
        const std::string digits = url.substr(colon + 1, pathStart - colon - 1);
        if (AllDigits(digits) && digits.size() <= 5)
            return std::stoi(digits);
    }
    return https ? 443 : 80;
}

std::string CgiNoReplyDetail(bool https, const std::string& address, int port, const std::string& error)
{
    // The client refuses every address but loopback ones: its own text says so.
    if (!IsLoopbackHost(address))
        return error;
    const QString text = QString::fromStdU16String(GetLangTextString(
        https ? u"No HTTPS answer on port %1 (%2): the device may not offer HTTPS. Turn it on there, or use http://."
              : u"No answer on port %1 (%2): check that the device is on line and that the command names its web "
                u"port."));
    return text.arg(port).arg(QString::fromStdString(error.empty() ? std::string("no reply") : error))
        .toStdString();
}

int GetCGIErrCode(int status)
{
    switch (status) {
    case 400: return CGI_ERR_BAD_REQUEST;
    case 401: return CGI_ERR_UNAUTHORIZED;
    case 403: return CGI_ERR_FORBIDDEN;
    case 404: return CGI_ERR_NOT_FOUND;
    case 500: return CGI_ERR_SERVER_ERROR;
    case 501: return CGI_ERR_NOT_IMPLEMENTED;
    case HTTP_STATUS_CERT_REFUSED: return CGI_ERR_ROOT_CERT;
    default: return CGI_ERR_OTHER;
    }
}

int JudgeCgiReply(bool clientOk, const std::string& reply, int status)
{
    if (clientOk)
        for (const char* mark : {"OK", "=", "Body:"})
            if (reply.find(mark) != std::string::npos)
                return CGI_ERR_SUCCESS;
    return GetCGIErrCode(status);
}

int CgiLoginErrorCode(int loginError)
{
    if (loginError == -1)
        loginError = 0;
    if (loginError >= 0 && loginError <= 17)
        return CGI_ERR_LOGIN_FIRST + loginError;
    return CGI_ERR_LOGIN_OTHER;
}

std::u16string GetCgiResultText(int code)
{
    if (code < 0 || (code >= CGI_ERR_LOGIN_OTHER && code <= CGI_ERR_DATA_FORMAT) || code > CGI_ERR_ROOT_CERT)
        return GetLangTextString(u"Other errors");
    return GetHttpErrorText(static_cast<uint32_t>(code));
}

std::string RedactCgiUrl(const std::string& url)
{
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return "(no url)";
    const size_t hostStart = scheme + 3;
    size_t pathStart = url.find_first_of("/?", hostStart);
    if (pathStart == std::string::npos)
        pathStart = url.size();
    std::string host = url.substr(hostStart, pathStart - hostStart);
    const size_t account = host.rfind('@');
    if (account != std::string::npos)
        host = host.substr(account + 1);
    std::string out = url.substr(0, hostStart) + host;
    const size_t queryStart = url.find('?', pathStart);
    out += url.substr(pathStart, (queryStart == std::string::npos ? url.size() : queryStart) - pathStart);
    if (queryStart == std::string::npos)
        return out;
    const std::string query = url.substr(queryStart + 1);
    out += '?';
    size_t start = 0;
    bool first = true;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        const std::string pair = query.substr(start, end - start);
        const size_t eq = pair.find('=');
        if (!first)
            out += '&';
        out += (eq == std::string::npos ? pair : pair.substr(0, eq)) + "=***";
        first = false;
        start = end + 1;
    }
    return out;
}

std::string RedactCgiReply(const std::string& text)
{
    const size_t kMax = 48;
    std::string out = text.substr(0, kMax);
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    if (text.size() > kMax)
        out += "...";
    return out;
}

std::string EncodeCgiParameter(const std::string& value)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if ((c < 128 && std::isalnum(c)) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}
