// Certificate and key files as the program reads them: the common name of a
// certificate to import (PEM or DER), the certificate and RSA key files of
// the password-reset request and the start-up root check.
#include "security/CertificateFile.h"
#include "sysconfig/CertFileScan.h"

#include "FuzzTempFile.h"

#include <openssl/err.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzTempPath("-certificate.pem");
    if (!WriteFuzzFile(path, data, size))
        return 0;
    std::string name;
    ReadCertificateCommonName(path, &name);
    for (int pem : {1, 0}) {
        if (X509* cert = LoadCertificateFile(path.c_str(), pem)) {
            char buffer[32];
            CheckCertCommonName(cert, buffer, sizeof buffer);
            X509_free(cert);
        }
    }
    if (X509* cert = LoadDerCertificate(data, static_cast<int>(size)))
        X509_free(cert);
    LoadTrustRootCert(path.c_str());
    for (int isPublic : {1, 0}) {
        int error = 0;
        if (RSA* key = LoadRsaKeyFile(path.c_str(), isPublic, &error))
            RSA_free(key);
    }
    ERR_clear_error();
    return 0;
}
