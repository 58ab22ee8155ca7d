/*
 * Wraps the OpenSSL calls of the key derivation: PBKDF2 for direct callers and the CMAC step that
 * ECCE runs between mixing and expansion. Both log a failure and return -1. keyCompression works
 * in place on the caller's rows, so its loop has to read each key before that row is overwritten.
 */
#include "security/Kdf/KdfInternal.h"

#include <cstring>

#include <openssl/cmac.h>
#include <openssl/evp.h>

#include "security/SecUnitLog.h"
#include "security/WipeSecret.h"

int SecUnit_PKCS5_PBKDF2_Inner(const unsigned char* pass, int passlen, const unsigned char* salt,
                               int saltlen, int iter, int digest, int keylen, unsigned char* keyBuf)
{
    // The log line gives pointers and lengths, not the contents of password or salt.
    if (!pass || passlen <= 0 || !salt || saltlen <= 0 || iter <= 0 || keylen <= 0 || !keyBuf) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR,
                    "param invalid. pass:%p, passlen:%d(>0), salt:%p, saltlen:%d(>0), iter:%d(>0), keylen:%d(>0), keyBuf:%p\n",
                    static_cast<const void*>(pass), passlen, static_cast<const void*>(salt), saltlen,
                    iter, keylen, static_cast<void*>(keyBuf));
        return -1;
    }
    const EVP_MD* md = nullptr;
    if (digest == 0) md = EVP_sha1();
    else if (digest == 1) md = EVP_sha256();
    else {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the digest not support. digest:%d\n", digest);
        return -1;
    }
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(pass), passlen, salt, saltlen, iter, md,
                          keylen, keyBuf) != 1) {
        SecUnitErrText err;
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "PKCS5 PBKDF2 HMAC failed, errMsg:%s\n", err.c_str());
        return -1;
    }
    return 0;
}

int keyCompression(unsigned char* rows, const SecUnitFactor* factors, int n)
{
    CMAC_CTX* ctx = CMAC_CTX_new();
    if (!ctx) {
        SecUnitErrText err;
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "CMAC_CTX_new failed, errMsg:%s\n", err.c_str());
        return -1;
    }
    unsigned char row0[64];
    // Row 0 receives its MAC in the first pass but is the key of the last one, so its old bytes
    // are kept.
    std::memcpy(row0, rows, 64);
    size_t macLen = 0;
    int ret = 0;
    for (int i = 0; i < n && ret == 0; ++i) {
        // With n = 3, factor 0 goes under row 1, factor 1 under row 2 and factor 2 under the saved
        // row 0. Going upwards keeps row i + 1 unchanged until its turn.
        const unsigned char* key = (i + 1 == n) ? row0 : rows + 64 * (i + 1);
        if (CMAC_Init(ctx, key, 32, EVP_aes_256_cbc(), nullptr) != 1) {
            SecUnitErrText err;
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "CMAC_Init failed, errMsg:%s\n", err.c_str());
            ret = -1;
        } else if (CMAC_Update(ctx, factors[i].data, static_cast<size_t>(factors[i].len)) != 1) {
            SecUnitErrText err;
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "CMAC_Update failed, errMsg:%s\n", err.c_str());
            ret = -1;
        } else {
            unsigned char mac[64];
            macLen = sizeof(mac);
            // A longer MAC would run past the 16 bytes of the row meant for it.
            if (CMAC_Final(ctx, mac, &macLen) != 1 || macLen > 16) {
                SecUnitErrText err;
                SECUNIT_LOG(SECUNIT_LOG_ERROR, "CMAC_Final failed, errMsg:%s\n", err.c_str());
                ret = -1;
            } else {
                std::memcpy(rows + 64 * i, mac, macLen);
            }
            WipeSecret(mac, sizeof(mac));
        }
        // One context serves all factors; it is cleared after each pass, also after a failed one.
        CMAC_CTX_cleanup(ctx);
    }
    CMAC_CTX_free(ctx);
    WipeSecret(row0, sizeof(row0));
    // On failure some rows may already hold their MAC, so the caller must not go on with them.
    return ret == 0 ? static_cast<int>(macLen) : -1;
}
