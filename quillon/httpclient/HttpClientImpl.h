// Request logic of CHttpClient. The requests themselves are made by the HTTP
// module (HttpModule.h), loaded on the first one.
#pragma once

#include <string>

class CHttpClientImpl {
public:
    CHttpClientImpl(const std::string& userName, const std::string& password);
    ~CHttpClientImpl();

    bool Request(std::string url, int method, const std::string* body, std::string* response,
                 std::string* error, int* status, int timeoutSec);

    // The CA file the HTTPS peer must chain to (default "RootCert.cer", relative to the
    // working folder, which is the program's folder).
    static void SetCaFile(const std::string& path);
    static std::string CaFile();

private:
    std::string m_userName;
    std::string m_password;
};

// True for "localhost" and loopback address literals (127.0.0.0/8, ::1), the only
// hosts a request goes to.
bool IsLoopbackHost(const std::string& host);
std::string GetHttpMethodName(int method);
std::string GetHttpStatusText(int status);
