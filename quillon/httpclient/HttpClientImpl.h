// Request logic of CHttpClient. The requests themselves are made by the HTTP
// module (HttpModule.h), loaded on the first one.
#pragma once

#include <functional>
#include <string>

struct HttpCall;
struct HttpModule;
struct HttpPeer;

// Why the user is asked whether to trust a device's certificate.
enum class CertificateDoubt {
    Untrusted,    // it does not chain to the CA
    OtherAddress, // the CA issued it, but for another address (or names the address only as a host name or CN)
    Changed,      // it is another than the one the user trusted for the device
};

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

    // A device whose certificate does not chain to the CA for its address: the
    // user is asked once, with the certificate's SHA-256 fingerprint and why,
    // whether to trust it for that device ("host:port"); the answer is kept in
    // the file. A trusted certificate that changes is asked about again: trusted,
    // the new one takes the old one's place; declined, the old one stays and
    // nothing is sent. Without a file or a question such a device is refused.
    typedef std::function<bool(const std::string& address, const std::string& fingerprint, CertificateDoubt doubt)>
        CertificateQuestion;
    static void SetDeviceCertificateFile(const std::string& path);
    static void SetCertificateQuestion(CertificateQuestion question);

private:
    bool RequestTrusted(const HttpModule& module, HttpCall call, const HttpPeer& peer, std::string* response,
                        std::string* error, int* status);

    std::string m_userName;
    std::string m_password;
};

// True for "localhost" and loopback address literals (127.0.0.0/8, ::1), the only
// hosts a request goes to.
bool IsLoopbackHost(const std::string& host);
std::string GetHttpMethodName(int method);
std::string GetHttpStatusText(int status);

// The error texts of a refused device certificate.
std::string ChangedCertificateText(const std::string& fingerprint);
extern const char kDeclinedCertificateText[];
extern const char kOtherAddressCertificateText[];
