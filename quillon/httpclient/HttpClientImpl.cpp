#include "httpclient/HttpClientImpl.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include "base/SFTraceLog.h"
#include "httpclient/DeviceCertificates.h"
#include "httpclient/HttpClient.h"
#include "httpclient/HttpModule.h"
#include "security/WipeSecret.h"

namespace {

std::mutex g_caMutex;
std::string g_caFile = "RootCert.cer";
std::string g_certificateFile;
CHttpClientImpl::CertificateQuestion g_question;
// One question at a time: requests to one device from several threads find the
// first answer in the file.
std::mutex g_questionMutex;

}  // namespace

CHttpClientImpl::CHttpClientImpl(const std::string& userName, const std::string& password)
    : m_userName(userName), m_password(password)
{
}

CHttpClientImpl::~CHttpClientImpl()
{
    WipeSecret(m_password);
}

void CHttpClientImpl::SetCaFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_caMutex);
    g_caFile = path;
}

std::string CHttpClientImpl::CaFile()
{
    std::lock_guard<std::mutex> lock(g_caMutex);
    return g_caFile;
}

void CHttpClientImpl::SetDeviceCertificateFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_caMutex);
    g_certificateFile = path;
}

void CHttpClientImpl::SetCertificateQuestion(CertificateQuestion question)
{
    std::lock_guard<std::mutex> lock(g_caMutex);
    g_question = std::move(question);
}

const char kDeclinedCertificateText[] =
    "The device's certificate is not issued by a trusted authority and was not trusted for this device; "
    "nothing was sent to it.";

const char kOtherAddressCertificateText[] =
    "The device's certificate is issued for another address and was not trusted for this device; "
    "nothing was sent to it.";

std::string ChangedCertificateText(const std::string& fingerprint)
{
    return "The device's certificate has changed since it was trusted; nothing was sent to it. "
           "SHA-256 fingerprint of the new certificate: " +
           fingerprint;
}

bool CHttpClientImpl::Request(std::string url, int method, const std::string* body, std::string* response,
                              std::string* error, int* status, int timeoutSec)
{
    std::string localResponse;
    std::string localError;
    int localStatus = 0;
    if (!response) response = &localResponse;
    if (!error) error = &localError;
    if (!status) status = &localStatus;
    std::string why;
    const HttpModule* module = LoadHttpModule(&why);
    if (!module) {
        *error = why;
        return false;
    }
    HttpPeer refused;
    HttpCall call{&m_userName, &m_password, CaFile(), std::move(url), method, body, timeoutSec};
    call.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::max(timeoutSec, 1));
    call.refusedPeer = &refused;
    const bool ok = module->request(call, response, error, status);
    if (ok || *status != HTTP_STATUS_CERT_REFUSED || refused.fingerprint.empty())
        return ok;
    return RequestTrusted(*module, call, refused, response, error, status);
}

namespace {

// The file is the user's to edit: whatever it holds, the worker that asks goes
// on (an entry that cannot be read asks the user again).
CDeviceCertificates::Verdict JudgeSafely(const CDeviceCertificates& store, const std::string& address,
                                         const std::string& fingerprint)
{
    try {
        return store.Judge(address, fingerprint);
    } catch (const std::exception& e) {
        SF_TRACE_LOG(2, "HttpClient: the kept answer for %s cannot be read (%s)", address.c_str(), e.what());
        return CDeviceCertificates::UNKNOWN;
    }
}

} // namespace

bool CHttpClientImpl::RequestTrusted(const HttpModule& module, HttpCall call, const HttpPeer& peer,
                                     std::string* response, std::string* error, int* status)
{
    const std::string& address = peer.address;
    const std::string& fingerprint = peer.fingerprint;
    std::string path;
    CertificateQuestion question;
    {
        std::lock_guard<std::mutex> lock(g_caMutex);
        path = g_certificateFile;
        question = g_question;
    }
    if (path.empty())
        return false;
    {
        std::lock_guard<std::mutex> asking(g_questionMutex);
        const CDeviceCertificates store(path);
        const CDeviceCertificates::Verdict verdict = JudgeSafely(store, address, fingerprint);
        if (verdict != CDeviceCertificates::TRUSTED) {
            const CertificateDoubt doubt = verdict == CDeviceCertificates::CHANGED ? CertificateDoubt::Changed
                                           : peer.otherAddress                     ? CertificateDoubt::OtherAddress
                                                                                   : CertificateDoubt::Untrusted;
            if (doubt == CertificateDoubt::Changed)
                SF_TRACE_LOG(2, "HttpClient: the certificate of %s changed (%s)", address.c_str(), fingerprint.c_str());
            if (!question) {
                if (doubt == CertificateDoubt::Changed)
                    *error = ChangedCertificateText(fingerprint);
                return false;
            }
            // The user's think time is not the device's: the call's bound waits for it.
            const auto asked = std::chrono::steady_clock::now();
            const bool trusted = question(address, fingerprint, doubt);
            call.deadline += std::chrono::steady_clock::now() - asked;
            SF_TRACE_LOG(2, "HttpClient: the certificate of %s (%s) %s", address.c_str(), fingerprint.c_str(),
                         trusted ? "trusted" : "declined");
            // A declined change keeps the certificate trusted before it.
            std::string why;
            if ((trusted || doubt != CertificateDoubt::Changed) && !store.Remember(address, fingerprint, trusted, &why))
                SF_TRACE_LOG(2, "HttpClient: the answer for %s is not kept: %s", address.c_str(), why.c_str());
            if (!trusted) {
                *error = doubt == CertificateDoubt::Changed        ? ChangedCertificateText(fingerprint)
                         : doubt == CertificateDoubt::OtherAddress ? kOtherAddressCertificateText
                                                                   : kDeclinedCertificateText;
                return false;
            }
        }
    }
    HttpPeer refused;
    call.pinnedFingerprint = fingerprint;
    call.refusedPeer = &refused;
    *status = 0;
    // What the refused first attempt said is no part of this one's answer.
    error->clear();
    const bool ok = module.request(call, response, error, status);
    // Shown another certificate than a moment ago: not the one trusted.
    if (!ok && *status == HTTP_STATUS_CERT_REFUSED && !refused.fingerprint.empty())
        *error = ChangedCertificateText(refused.fingerprint);
    return ok;
}
