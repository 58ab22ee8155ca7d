#pragma once
// The question whether to trust a device's certificate that does not chain to
// our CA: asked on the interface thread for the HTTP client's workers, the
// answers kept in the user's settings folder.
#include <memory>
#include <string>

#include "httpclient/HttpClientImpl.h"

class CMainFrameEventImp;

// The question's text: why the certificate is asked about, the device's
// address and the certificate's SHA-256 fingerprint.
std::u16string DeviceCertificateQuestionText(const std::string& address, const std::string& fingerprint,
                                             CertificateDoubt doubt = CertificateDoubt::Untrusted);

// "RootCert.cer" in the program's folder: the CA the HTTPS client trusts.
std::string ProgramRootCertFile();

// Hands the question and the program's CA file to the HTTP client; a worker that asks waits for the
// answer, and without the main window (or its loop) the answer is no.
void InstallDeviceCertificateQuestion(const std::weak_ptr<CMainFrameEventImp>& frame);
