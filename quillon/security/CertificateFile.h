// Certificate and key-file helpers: the start-up root certificate check, PEM/DER readers,
// the common-name check and whole-file readers.
#pragma once

#include <cstddef>

#include <openssl/rsa.h>
#include <openssl/x509.h>

// The start-up check: -1 when the file cannot be opened, else 0 (a file without a
// PEM certificate too; the trace log says so). Nothing is kept.
int LoadTrustRootCert(const char* path);

// One certificate, PEM when pem is non-zero, DER otherwise; null when none.
X509* LoadCertificateFile(const char* path, int pem);

// The subject common name cut at its first underscore; 0, or -1 when there is none.
int CheckCertCommonName(X509* cert, char* buf, int bufSize);

X509* LoadDerCertificate(const unsigned char* der, int len);

// Error codes of LoadRsaKeyFile.
enum {
    RSA_KEYFILE_OPEN_FAILED = 1,
    RSA_KEYFILE_EMPTY = 2,
    RSA_KEYFILE_BIO_FAILED = 5,
    RSA_KEYFILE_NO_KEY = 6,
};

// A PEM RSA public key (isPublic 1; PKCS #1 or SubjectPublicKeyInfo) or private key (0).
RSA* LoadRsaKeyFile(const char* path, int isPublic, int* err);

// RSA public encryption with PKCS #1 v1.5 padding under the key in keyPath: the output
// length, a negative value when encryption fails, or the loader's error code.
int RsaPublicEncryptWithKeyFile(const unsigned char* data, int len, const char* keyPath, unsigned char* out);

// Reads a whole regular file of at most kMaxWholeFileBytes into a new buffer
// (free with free()); false for anything else.
constexpr std::size_t kMaxWholeFileBytes = 16u << 20;
bool ReadWholeFile(const char* path, unsigned char** buf, std::size_t* size);

// Reads at most capacity bytes; 0, or -1 when the file cannot be opened.
int ReadFileToBuffer(unsigned char* buf, int* len, const char* path, int capacity);

char NibbleToHexDigit(int value);
