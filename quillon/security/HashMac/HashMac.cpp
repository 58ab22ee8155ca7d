/*
 * Computes HMACs with libcrypto, either stepwise through a heap-allocated handle keyed at creation
 * or in one call fixed to SHA-512. Both paths return the MAC in a newly allocated buffer that
 * passes to the caller on success and is freed and nulled if the computation fails. A handle goes
 * through create, updates, final and destroy, and the last step is still required after the MAC
 * has been produced.
 */
#include "security/HashMac/HashMac.h"

#include <cstdlib>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "security/SecUnitLog.h"

struct SecUnitHMAC_st {
    HMAC_CTX* ctx;
};

namespace {
// Numbering starts at 0, so 0 is a real choice (MD5) and not a "none" value; 4 and above, like
// negatives, give null and make creation fail.
const EVP_MD* DigestOf(int method)
{
    switch (method) {
    case 0: return EVP_md5();
    case 1: return EVP_sha1();
    case 2: return EVP_sha256();
    case 3: return EVP_sha512();
    default: return nullptr;
    }
}
// A zeroed output of the MAC size for the caller to free.
bool AllocMac(int len, unsigned char** outData, const char* caller)
{
    // Rejecting sizes below 1 first keeps a negative length from becoming an enormous size_t in
    // calloc. On this path *outData is left as the caller had it, while a failed allocation leaves
    // it null.
    if (len < 1) {
        SECUNIT_LOG_FOR(caller, SECUNIT_LOG_ERROR, "inner error.\n");
        return false;
    }
    *outData = static_cast<unsigned char*>(std::calloc(1, static_cast<size_t>(len)));
    if (!*outData) {
        SECUNIT_LOG_FOR(caller, SECUNIT_LOG_ALLOC, "malloc failed. size:%d\n", len);
        return false;
    }
    return true;
}

}  // namespace

SecUnitHMAC* SecUnit_HMACCreate(int method, const unsigned char* key, int keyLen)
{
    if (!key) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the argument is null.\n");
        return nullptr;
    }
    const EVP_MD* md = DigestOf(method);
    if (!md) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "undefined hash method:%d.\n", method);
        return nullptr;
    }
    SecUnitHMAC* h = static_cast<SecUnitHMAC*>(std::calloc(1, sizeof(SecUnitHMAC)));
    if (h) h->ctx = HMAC_CTX_new();
    if (!h || !h->ctx) {
        SECUNIT_LOG(SECUNIT_LOG_ALLOC, "malloc failed. size:%d\n", static_cast<int>(sizeof(SecUnitHMAC)));
        // Either the struct or its context could not be allocated, so there is no context to
        // release; free does nothing if h itself is null.
        std::free(h);
        return nullptr;
    }
    // The key is absorbed into the context here, so later updates take only message data and the
    // handle keeps no key pointer of its own.
    if (HMAC_Init_ex(h->ctx, key, keyLen, md, nullptr) != 1) {
        SecUnitErrText err;
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "HMAC Init failed, errMsg:%s\n", err.c_str());
        SecUnit_HMACDestroy(h);
        return nullptr;
    }
    return h;
}

void SecUnit_HMACDestroy(SecUnitHMAC* handle)
{
    if (!handle) return;
    HMAC_CTX_free(handle->ctx);
    std::free(handle);
}

int SecUnit_HMACUpdate(SecUnitHMAC* handle, const unsigned char* data, unsigned int len)
{
    if (!handle || !data) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "param invalid. pSecUnitHMAC:%p, data:%p\n",
                    static_cast<void*>(handle), static_cast<const void*>(data));
        return -1;
    }
    if (HMAC_Update(handle->ctx, data, len) != 1) {
        SecUnitErrText err;
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "HMAC update failed, errMsg:%s\n", err.c_str());
        return -1;
    }
    return 0;
}

int SecUnit_HMACFinal(SecUnitHMAC* handle, unsigned char** outData)
{
    // Only the outer pointer is tested. Whatever *outData held before is overwritten without being
    // freed, so the caller must release an earlier buffer first.
    if (!handle || !outData) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "param invalid. pSecUnitHMAC:%p, outData:%p\n",
                    static_cast<void*>(handle), static_cast<void*>(outData));
        return -1;
    }
    // Taken from the context's digest, for example 32 for method 2, so the caller passes no buffer
    // length.
    int len = static_cast<int>(HMAC_size(handle->ctx));
    if (!AllocMac(len, outData, __func__)) return -1;
    unsigned int written = 0;
    if (HMAC_Final(handle->ctx, *outData, &written) != 1) {
        SecUnitErrText err;
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "HMAC final failed, errMsg:%s\n", err.c_str());
        // Nulling the pointer after the free keeps a caller that frees *outData on every path from
        // freeing it twice.
        std::free(*outData);
        *outData = nullptr;
        return -1;
    }
    return static_cast<int>(written);
}

int SecUnit_HMAC(const unsigned char* data, const unsigned char* key, int keyLen,
                 unsigned char** outData)
{
    if (!data || !key || !outData) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "param invalid. data:%p, key:%p, outData:%p\n",
                    static_cast<const void*>(data), static_cast<const void*>(key),
                    static_cast<void*>(outData));
        return -1;
    }
    const EVP_MD* md = EVP_sha512();
    int len = EVP_MD_get_size(md);
    if (!AllocMac(len, outData, __func__)) return -1;
    unsigned int written = 0;
    // HMAC returns a pointer, null on failure, unlike the handle calls that return 1 on success;
    // hence the different test. The length is the constant 64, so longer input contributes only
    // its first 64 bytes to the MAC.
    if (!HMAC(md, key, keyLen, data, 64, *outData, &written)) {
        SecUnitErrText err;
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "hmac failed, errMsg:%s\n", err.c_str());
        std::free(*outData);
        *outData = nullptr;
        return -1;
    }
    return static_cast<int>(written);
}
