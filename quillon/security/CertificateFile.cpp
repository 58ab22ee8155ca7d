/*
 * Reads certificates and RSA keys through OpenSSL and plain files into buffers. The functions open
 * their source, take what they need and release the handle before they return; failures are told
 * by the return value, with messages in the trace log or on standard output. Certificates and keys
 * handed out belong to the caller, who frees them with X509_free or RSA_free.
 * RsaPublicEncryptWithKeyFile loads its key through LoadRsaKeyFile on each call.
 */
#include "security/CertificateFile.h"

#include "safefile/SFBoundedRead.h"
#include "security/WipeSecret.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>

#include "base/SFTraceLog.h"

namespace {
// Takes the oldest queued OpenSSL error as text and drops the rest, so that a later failure does
// not report them. The text is empty when nothing was queued.
std::string LastSslError()
{
    char text[512] = {0};
    unsigned long err = ERR_get_error();
    if (err) ERR_error_string_n(err, text, sizeof(text));
    ERR_clear_error();
    return text;
}
}  // namespace

int LoadTrustRootCert(const char* path)
{
    BIO* bio = BIO_new(BIO_s_file());
    if (!bio) {
        SF_TRACE_LOG(2, "%s", "Create BIO failed! \n");
        return -1;
    }
    if (!path || BIO_read_filename(bio, path) <= 0) {
        SF_TRACE_LOG(2, "%s", "Read the certificate file failed!\n");
        BIO_free(bio);
        return -1;
    }
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!cert) {
        SF_TRACE_LOG(2, "Get 1 x509 from certificate file [%s]!!\n", path);
        std::string err = LastSslError();
        if (!err.empty()) SF_TRACE_LOG(2, "%s", err.c_str());
        // Only a file that cannot be opened fails the check; the trace says the rest.
        return 0;
    }
    X509_STORE* store = X509_STORE_new();
    if (store) {
        // The store takes its own reference, so the certificate is still freed below.
        int ret = X509_STORE_add_cert(store, cert);
        if (ret != 1) SF_TRACE_LOG(2, "X509_STORE_add_cert fail, ret = %d\n", ret);
        X509_STORE_free(store);
    }
    X509_free(cert);
    return 0;
}

X509* LoadCertificateFile(const char* path, int pem)
{
    BIO* bio = path ? BIO_new_file(path, "r") : nullptr;
    if (!bio) {
        std::printf("BIO_new_file  failed, the err:%s!\n", LastSslError().c_str());
        return nullptr;
    }
    X509* cert = pem ? PEM_read_bio_X509(bio, nullptr, nullptr, nullptr) : d2i_X509_bio(bio, nullptr);
    BIO_free(bio);
    // Errors of the failed parse would otherwise stay queued and turn up in the message of a later
    // call.
    if (!cert) ERR_clear_error();
    return cert;
}

int CheckCertCommonName(X509* cert, char* buf, int bufSize)
{
    if (!cert) {
        std::printf("the argument x509 is null!\n");
        return -1;
    }
    if (!buf || bufSize <= 0) {
        std::printf("the argument commonNameBuf is null!\n");
        return -1;
    }
    X509_NAME* subject = X509_get_subject_name(cert);
    if (!subject) {
        std::printf("X509_get_subject_name failed!\n");
        return -1;
    }
    char cn[256] = {0};
    // A name longer than 255 characters is cut to fit cn with its terminator.
    int len = X509_NAME_get_text_by_NID(subject, NID_commonName, cn, sizeof(cn));
    if (len <= 0) {
        std::printf("get cn failed!\n");
        return -1;
    }
    // The name "device_01" gives "device"; one that starts with an underscore gives an empty
    // string and still returns 0.
    char* underscore = std::strchr(cn, '_');
    if (!underscore) {
        std::printf("the cert not support the cn:%s\n", cn);
        return -1;
    }
    *underscore = '\0';
    std::snprintf(buf, static_cast<size_t>(bufSize), "%s", cn);
    return 0;
}

X509* LoadDerCertificate(const unsigned char* der, int len)
{
    // d2i_X509 moves the pointer it is given, so it works on a copy.
    const unsigned char* p = der;
    X509* cert = (der && len > 0) ? d2i_X509(nullptr, &p, len) : nullptr;
    if (!cert) SF_TRACE_LOG(2, "d2i_X509 failed,ERR_get_error=%s\n", LastSslError().c_str());
    return cert;
}

RSA* LoadRsaKeyFile(const char* path, int isPublic, int* err)
{
    int localErr = 0;
    if (!err) err = &localErr;
    *err = 0;
    FILE* f =
        path && SF_SOFT_BASE::RegularFileFault(path) == SF_SOFT_BASE::ReadFault::None ? std::fopen(path, "r") : nullptr;
    if (!f) {
        *err = RSA_KEYFILE_OPEN_FAILED;
        return nullptr;
    }
    // One byte more than is read, so the text stays zero-terminated: length -1 makes
    // BIO_new_mem_buf measure it as a string. Of a longer file only the first 4098 bytes are
    // parsed.
    char text[4099] = {0};
    size_t got = std::fread(text, 1, 4098, f);
    std::fclose(f);
    if (got == 0) {
        *err = RSA_KEYFILE_EMPTY;
        return nullptr;
    }
    BIO* bio = BIO_new_mem_buf(text, -1);
    if (!bio) {
        *err = RSA_KEYFILE_BIO_FAILED;
        return nullptr;
    }
    RSA* rsa = nullptr;
    if (isPublic) {
        rsa = PEM_read_bio_RSA_PUBKEY(bio, nullptr, nullptr, nullptr);
        if (!rsa) {
            BIO_free(bio);
            // The first attempt has consumed the BIO, so the other key form needs a new one over
            // the same text.
            bio = BIO_new_mem_buf(text, -1);
            if (bio) rsa = PEM_read_bio_RSAPublicKey(bio, nullptr, nullptr, nullptr);
        }
    } else {
        rsa = PEM_read_bio_RSAPrivateKey(bio, nullptr, nullptr, nullptr);
    }
    BIO_free(bio);
    // The text may be a private key, so it does not stay on the stack.
    WipeSecret(text, sizeof(text));
    if (!rsa) {
        ERR_clear_error();
        std::printf("Failed to create RSA\n");
        *err = RSA_KEYFILE_NO_KEY;
    }
    return rsa;
}

int RsaPublicEncryptWithKeyFile(const unsigned char* data, int len, const char* keyPath, unsigned char* out)
{
    int err = 0;
    RSA* rsa = LoadRsaKeyFile(keyPath, 1, &err);
    if (!rsa) return err;
    // out needs room for RSA_size bytes. The padding takes 11 of them, so a 256-byte key accepts
    // at most 245 bytes of data.
    int ret = RSA_public_encrypt(len, data, out, rsa, RSA_PKCS1_PADDING);
    RSA_free(rsa);
    return ret;
}

bool ReadWholeFile(const char* path, unsigned char** buf, std::size_t* size)
{
    if (!path || !buf || !size) return false;
    std::string bytes;
    if (SF_SOFT_BASE::ReadBoundedFile(path, kMaxWholeFileBytes, bytes) != SF_SOFT_BASE::ReadFault::None) return false;
    // At least one byte is requested, so an empty file also gives a non-null buffer that the
    // caller frees as usual.
    unsigned char* p = static_cast<unsigned char*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
    if (!p) {
        WipeSecret(&bytes[0], bytes.size());
        return false;
    }
    std::memcpy(p, bytes.data(), bytes.size());
    // The string is a second copy of the file, which may hold a key, so it is wiped before its
    // memory is released.
    WipeSecret(&bytes[0], bytes.size());
    *buf = p;
    *size = bytes.size();
    return true;
}

int ReadFileToBuffer(unsigned char* buf, int* len, const char* path, int capacity)
{
    FILE* f = path && SF_SOFT_BASE::RegularFileFault(path) == SF_SOFT_BASE::ReadFault::None ? std::fopen(path, "rb")
                                                                                            : nullptr;
    if (!f) {
        SF_TRACE_LOG(2, "%s", "fopen fail\n");
        return -1;
    }
    // A null buf or a capacity of 0 or less reads nothing and still succeeds with length 0. A file
    // longer than capacity is cut without notice, and no terminator is added.
    size_t got = (buf && capacity > 0) ? std::fread(buf, 1, static_cast<size_t>(capacity), f) : 0;
    std::fclose(f);
    if (len) *len = static_cast<int>(got);
    return 0;
}

char NibbleToHexDigit(int value)
{
    // Only the low four bits count: 0x1B gives 'B'.
    value &= 0x0F;
    return static_cast<char>(value < 10 ? '0' + value : 'A' + value - 10);
}
