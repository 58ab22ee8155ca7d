/*
 * Computes message digests through libcrypto's EVP interface, either in one call or in steps over
 * a heap-allocated handle. In the stepwise path a handle is created, fed any number of updates,
 * finalised and then destroyed; finalising does not release it. Both paths choose the algorithm
 * through the same method table and check the output size before any digest byte is written.
 * Failures are logged and reported as null or -1.
 */
#include "security/Hash/Hash.h"

#include <cstdlib>

#include <openssl/evp.h>

#include "security/SecUnitLog.h"

struct SecUnitHASH_st {
    EVP_MD_CTX* ctx;
};

namespace {
// Zero is not a valid method here, and the HMAC functions number the same algorithms from 0, so a
// method value can't be passed between the two: 1 is MD5 here but SHA-1 there.
const EVP_MD* DigestOf(int method)
{
    switch (method) {
    case 1: return EVP_md5();
    case 2: return EVP_sha1();
    case 3: return EVP_sha256();
    case 4: return EVP_sha512();
    default: return nullptr;
    }
}
// The digest size is known and the caller's buffer holds it.
bool DigestFits(int need, unsigned int outLen, const char* caller)
{
    // Must come before the cast below: a negative size turned unsigned would be huge and be
    // reported as a short buffer instead of an inner error.
    if (need < 1) {
        SECUNIT_LOG_FOR(caller, SECUNIT_LOG_ERROR, "inner error.\n");
        return false;
    }
    // A larger buffer is accepted and its tail stays untouched. SHA-256 needs 32, so outLen 20
    // fails and outLen 64 passes with 32 bytes written.
    if (outLen < static_cast<unsigned int>(need)) {
        SECUNIT_LOG_FOR(caller, SECUNIT_LOG_ERROR, "out buf len invalid, need:%d, cur:%d\n", need, static_cast<int>(outLen));
        return false;
    }
    return true;
}

}  // namespace

SecUnitHASH* SecUnit_HASHCreate(int method)
{
    const EVP_MD* md = DigestOf(method);
    if (!md) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "undefined hash method:%d.\n", method);
        return nullptr;
    }
    SecUnitHASH* h = static_cast<SecUnitHASH*>(std::calloc(1, sizeof(SecUnitHASH)));
    if (h) h->ctx = EVP_MD_CTX_new();
    if (!h || !h->ctx) {
        SECUNIT_LOG(SECUNIT_LOG_ALLOC, "malloc failed. size:%d\n", static_cast<int>(sizeof(SecUnitHASH)));
        // Reached with h null or with h->ctx null, so the struct is the only thing to release, and
        // free accepts null.
        std::free(h);
        return nullptr;
    }
    if (EVP_DigestInit_ex(h->ctx, md, nullptr) != 1) {
        SecUnitErrText err;
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "digest init failed, errMsg:%s\n", err.c_str());
        // From here the context exists too, so the full destroy is needed to release both
        // allocations.
        SecUnit_HASHDestroy(h);
        return nullptr;
    }
    return h;
}

void SecUnit_HASHDestroy(SecUnitHASH* handle)
{
    if (!handle) return;
    EVP_MD_CTX_free(handle->ctx);
    std::free(handle);
}

int SecUnit_HASHUpdate(SecUnitHASH* handle, const unsigned char* data, unsigned int len)
{
    // Null data is refused even when len is 0, so a caller with an empty chunk must skip the call
    // or pass a non-null pointer.
    if (!handle || !data) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "param invalid, pSecUnitHASH:%p, data:%p\n",
                    static_cast<void*>(handle), static_cast<const void*>(data));
        return -1;
    }
    if (EVP_DigestUpdate(handle->ctx, data, len) != 1) {
        SecUnitErrText err;
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "hash update failed, errMsg:%s\n", err.c_str());
        return -1;
    }
    return 0;
}

int SecUnit_HASHFinal(SecUnitHASH* handle, unsigned int outLen, unsigned char* outData)
{
    if (!handle || !outData) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "param invalid, pSecUnitHASH:%p, outData:%p\n",
                    static_cast<void*>(handle), static_cast<void*>(outData));
        return -1;
    }
    // The size comes from the algorithm set at creation, so the handle need not store the method
    // number.
    int need = EVP_MD_CTX_get_size(handle->ctx);
    if (!DigestFits(need, outLen, __func__)) return -1;
    unsigned int written = 0;
    // After this call the context takes no more updates until it is initialised again, which
    // nothing here does, so a handle yields one digest.
    if (EVP_DigestFinal_ex(handle->ctx, outData, &written) != 1 ||
        written != static_cast<unsigned int>(need)) {
        SecUnitErrText err;
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "digest final failed, errMsg:%s\n", err.c_str());
        return -1;
    }
    return need;
}

int SecUnit_HASH(int method, const unsigned char* data, unsigned int dataLen, unsigned int outLen,
                 unsigned char* outData)
{
    if (!data || !outData) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "param invalid, data:%p, outData:%p\n",
                    static_cast<const void*>(data), static_cast<void*>(outData));
        return -1;
    }
    const EVP_MD* md = DigestOf(method);
    if (!md) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "undefined hash method:%d.\n", method);
        return -1;
    }
    int need = EVP_MD_get_size(md);
    if (!DigestFits(need, outLen, __func__)) return -1;
    unsigned int written = 0;
    if (EVP_Digest(data, dataLen, outData, &written, md, nullptr) != 1 ||
        written != static_cast<unsigned int>(need)) {
        SecUnitErrText err;
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "evp digest failed, errMsg:%s\n", err.c_str());
        return -1;
    }
    return need;
}
