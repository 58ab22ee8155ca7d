/*
 * Wraps OpenSSL for RSA keys, RSA encryption and signatures, and for AES in ECB, CBC and OFB mode,
 * followed by hex and padding helpers. The SecUnit_ calls other than the password callback check
 * their arguments, log a refusal and return -1; on success they give a length, or 0 when reading a
 * key or verifying. RSA results arrive in a heap buffer that the caller frees with free, while AES
 * results go into a buffer the caller supplies. ECB and CBC share two templates that prepare the
 * key, run the cipher passed as a lambda and deal with the padding.
 */
#include "security/Crypto.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

#include <openssl/aes.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "security/SecUnitLog.h"
#include "security/WipeSecret.h"

// The signing steps pick one of several literal messages.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

namespace {

struct HashInfo {
    const EVP_MD* md;
    int nid;
    int len;
};

// Translates the hash number of the interface into OpenSSL's digest. An unknown number is logged
// and leaves info untouched.
bool getHashInfo(int hash, HashInfo* info)
{
    switch (hash) {
    // Hash 0 means that the caller's bytes are signed as they are. md is null here, so signing and
    // verifying must branch off before they use it.
    case 0: *info = {nullptr, 0, 0}; return true;
    case 1: *info = {EVP_md5(), NID_md5, 16}; return true;
    case 2: *info = {EVP_sha1(), NID_sha1, 20}; return true;
    case 3: *info = {EVP_sha256(), NID_sha256, 32}; return true;
    case 4: *info = {EVP_sha512(), NID_sha512, 64}; return true;
    default:
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "hash is not support, hash:%d\n", hash);
        return false;
    }
}

// The key buffer must hold bits / 8 bytes, 32 for a 256-bit key; the callers pass no key length
// that could be compared.
bool ValidAesBits(int bits)
{
    return bits == 128 || bits == 192 || bits == 256;
}

// In bytes, so 1024 bits. Encrypting, decrypting, signing and verifying refuse a smaller key.
const int kMinRsaBytes = 128;

// Copies n (which 0), e (1) or d (other values) as a big-endian number into a new buffer of
// RSA_size bytes. The result is the length of the number, not of the buffer: e = 65537 gives 3,
// with the bytes 01 00 01 at the start.
int RsaComponent(const RSA* rsa, unsigned char** outData, int which)
{
    if (!rsa || !outData) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the argument invalid, rsa:%p, outData:%p\n",
                    static_cast<const void*>(rsa), static_cast<void*>(outData));
        return -1;
    }
    int size = RSA_size(rsa);
    if (size <= 0) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "get RSA size failed. size:%d\n", size);
        return -1;
    }
    *outData = static_cast<unsigned char*>(std::calloc(1, static_cast<size_t>(size)));
    if (!*outData) {
        SECUNIT_LOG(SECUNIT_LOG_ALLOC, "malloc failed, size:%d\n", size);
        return -1;
    }
    const BIGNUM* n = nullptr;
    const BIGNUM* e = nullptr;
    const BIGNUM* d = nullptr;
    // The pointers are lent by rsa and must not be freed. A public key has no d, so asking for it
    // ends in the failure branch below.
    RSA_get0_key(rsa, &n, &e, &d);
    const BIGNUM* bn = which == 0 ? n : (which == 1 ? e : d);
    // BN_bn2bin takes no limit, so the length is compared with the buffer first. A missing number
    // and a zero one both give 0 here and count as failure.
    int written = (bn && BN_num_bytes(bn) <= size) ? BN_bn2bin(bn, *outData) : 0;
    if (written <= 0) {
        SecUnitErrText err;
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "bn to bin buf failed, errMsg:%s\n", err.c_str());
        std::free(*outData);
        *outData = nullptr;
        return -1;
    }
    return written;
}

// Grows *buf to size bytes; false (buffer untouched) when memory runs out.
bool Grow(unsigned char** buf, size_t size)
{
    // With a null *buf realloc works like malloc, which is how the first block is obtained; an
    // uninitialised pointer would break this. The result goes to p first so that a failure does
    // not lose the old block.
    void* p = std::realloc(*buf, size);
    if (!p) return false;
    *buf = static_cast<unsigned char*>(p);
    return true;
}

// Wraps rsa for the EVP calls. The wrapper holds its own reference, so freeing it leaves the
// caller's key alive. failText is set only on failure, to a format that EndDigest fills with the
// OpenSSL error.
EVP_PKEY* PkeyOf(RSA* rsa, const char** failText)
{
    EVP_PKEY* pkey = EVP_PKEY_new();
    if (!pkey) {
        *failText = "new evp key failed, errMsg:%s\n";
        return nullptr;
    }
    if (EVP_PKEY_set1_RSA(pkey, rsa) != 1) {
        *failText = "trans rsa to evp key failed, errMsg:%s\n";
        EVP_PKEY_free(pkey);
        return nullptr;
    }
    return pkey;
}

// Prepares padded input for ECB/CBC encryption. Returns the length to encrypt, or 0 on
// allocation failure; *owned receives a buffer the caller frees (null for mode 3).
unsigned int PadInput(const unsigned char* from, unsigned int flen, int padding,
                      unsigned char** owned)
{
    *owned = nullptr;
    // The caller's bytes are encrypted in place of a copy. The encoders refuse an flen of 0, which
    // leaves 0 free to mean failure.
    if (padding == SECUNIT_PAD_NONE) return flen;
    unsigned int len = paddedLength(flen);
    *owned = static_cast<unsigned char*>(std::calloc(1, len));
    if (!*owned) return 0;
    std::memcpy(*owned, from, flen);
    // Each pad byte holds the pad length: 5 bytes of data are followed by eleven bytes of value
    // 11. For zero padding calloc has already set the tail.
    if (padding == SECUNIT_PAD_PKCS7) std::memset(*owned + flen, static_cast<int>(len - flen), len - flen);
    return len;
}

// Pad length of a decrypted buffer under the given mode; the caller checks it.
unsigned int PadOf(const unsigned char* plain, unsigned int len, int padding)
{
    // Zero bytes at the end of the data itself are counted too, so this mode suits only data that
    // does not end in a zero byte.
    if (padding == SECUNIT_PAD_ZERO) return trailingZeroCount(plain, len);
    if (padding == SECUNIT_PAD_PKCS7) return lastByte(plain, len);
    return 0;
}

// Takes the RSA key out of a key read from PEM; pkey is freed either way.
int RsaFromPkey(EVP_PKEY* pkey, RSA** rsa, const char* notRsaText, const char* noKeyText, const char* doneText,
                const char* caller)
{
    // A failed read and a key of another type share this path, as EVP_PKEY_free accepts null. *rsa
    // keeps its old value.
    if (!pkey || EVP_PKEY_get_base_id(pkey) != EVP_PKEY_RSA) {
        SecUnitErrText err;
        SECUNIT_LOG_FOR(caller, SECUNIT_LOG_ERROR, notRsaText, err.c_str());
        EVP_PKEY_free(pkey);
        return -1;
    }
    *rsa = EVP_PKEY_get1_RSA(pkey);
    // The RSA key taken out above has its own reference and outlives pkey.
    EVP_PKEY_free(pkey);
    if (!*rsa) {
        SecUnitErrText err;
        SECUNIT_LOG_FOR(caller, SECUNIT_LOG_ERROR, noKeyText, err.c_str());
        return -1;
    }
    SECUNIT_LOG_FOR(caller, SECUNIT_LOG_INFO, "%s", doneText);
    return 0;
}

// Argument check of block-wise RSA encryption and decryption.
bool RsaCipherArgsValid(RSA* rsa, const unsigned char* from, unsigned int flen, int padding,
                        unsigned char** outData, const char* caller)
{
    // SecUnit_RsaEncode sizes its blocks for PKCS #1 padding, so no other mode may pass.
    if (rsa && from && outData && flen != 0 && padding == SECUNIT_RSA_PKCS1) return true;
    SECUNIT_LOG_FOR(caller, SECUNIT_LOG_ERROR,
                    "the argument invalid. rsa:%p, from:%p, outData:%p, flen:%u, padding:%d(==%d)\n",
                    static_cast<void*>(rsa), static_cast<const void*>(from), static_cast<void*>(outData),
                    flen, padding, SECUNIT_RSA_PKCS1);
    return false;
}

// Frees a partly written output of the block-wise RSA calls; always -1.
int DropOutput(unsigned char** outData)
{
    // Blocks already finished go too, so the caller never gets part of a result. With the pointer
    // cleared, a free by the caller does no harm.
    std::free(*outData);
    *outData = nullptr;
    return -1;
}

// The key size for signing and verifying with the given digest; -1 when either is refused.
int SignatureKeySize(RSA* rsa, int hash, HashInfo* info, const char* caller)
{
    // The digest is looked up first, so info is filled whenever a key size is returned.
    if (!getHashInfo(hash, info)) {
        SECUNIT_LOG_FOR(caller, SECUNIT_LOG_ERROR, "get hash info fail, hash:%d\n", hash);
        return -1;
    }
    int k = RSA_size(rsa);
    if (k < kMinRsaBytes) {
        SECUNIT_LOG_FOR(caller, SECUNIT_LOG_ERROR, "the public key rsaSize is not safe, rsaSize:%d\n", k);
        return -1;
    }
    return k;
}

// Ends a digest sign or verify: logs the failed step, frees the contexts.
void EndDigest(const char* failText, EVP_MD_CTX* ctx, EVP_PKEY* pkey, const char* caller)
{
    // Success comes through here as well, with a null failText. Both frees accept null, so the
    // sequence may have stopped at its first step.
    if (failText) {
        SecUnitErrText err;
        SECUNIT_LOG_FOR(caller, SECUNIT_LOG_ERROR, failText, err.c_str());
    }
    // The EVP_PKEY_CTX from the init call belongs to ctx and is released with it.
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(pkey);
}

bool SetAesKey(const unsigned char* key, int bits, AES_KEY* ks, bool encrypt, const char* caller)
{
    // ECB and CBC need a different key schedule for each direction. OFB uses the encryption
    // schedule both ways.
    if ((encrypt ? AES_set_encrypt_key(key, bits, ks) : AES_set_decrypt_key(key, bits, ks)) == 0) return true;
    SecUnitErrText err;
    SECUNIT_LOG_FOR(caller, SECUNIT_LOG_ERROR,
                    encrypt ? "AES set encrypt key failed, errMsg:%s\n" : "AES set decrypt key failed, errMsg:%s\n",
                    err.c_str());
    return false;
}

// Encrypts encLen bytes of the input, padded per mode in a copy; the key schedule
// and the copy are wiped afterwards. cipher(in, &ks) writes the output.
template <class Cipher>
int AesEncodePadded(const unsigned char* key, int bits, const unsigned char* from, unsigned int flen,
                    int padding, unsigned int encLen, const char* caller, Cipher cipher)
{
    AES_KEY ks;
    if (!SetAesKey(key, bits, &ks, true, caller)) return -1;
    unsigned char* owned = nullptr;
    // PadInput works out the padded length again. encLen must follow the same rule, because the
    // cipher reads encLen bytes from the copy.
    if (PadInput(from, flen, padding, &owned) == 0) {
        SECUNIT_LOG_FOR(caller, SECUNIT_LOG_ALLOC, "allocate memory failed. size:%u\n", encLen);
        WipeSecret(&ks, sizeof(ks));
        return -1;
    }
    cipher(owned ? owned : from, &ks);
    if (owned) {
        WipeSecret(owned, encLen);
        std::free(owned);
    }
    WipeSecret(&ks, sizeof(ks));
    return static_cast<int>(encLen);
}

// Decrypts flen bytes into outData with cipher(&ks) and returns the length without
// the padding of the mode; a pad as long as the data is refused.
template <class Cipher>
int AesDecodeUnpadded(const unsigned char* key, int bits, unsigned int flen, int padding,
                      const unsigned char* outData, const char* badPadText, const char* caller, Cipher cipher)
{
    AES_KEY ks;
    if (!SetAesKey(key, bits, &ks, false, caller)) return -1;
    // The decrypted bytes, padding included, are in outData from here on, even if the pad is
    // refused below; only the return value tells the caller.
    cipher(&ks);
    WipeSecret(&ks, sizeof(ks));
    unsigned int p = PadOf(outData, flen, padding);
    // A single PKCS #7 block with a pad of 16 would be an empty text, which the encoders do not
    // produce, and is refused here. In zero mode the count ends at flen - 1 at the latest, so this
    // test lets it through.
    if (p >= flen) {
        SECUNIT_LOG_FOR(caller, SECUNIT_LOG_ERROR, badPadText, p, flen);
        return -1;
    }
    // Of 32 bytes with a pad of 11, 21 remain.
    return static_cast<int>(p <= 16 ? flen - p : flen);
}

}  // namespace

// Password callback for OpenSSL's PEM reader. userdata is the SecUnitPasswd prepared by
// SecUnit_RsaKeyReadBuf, and size is the room in buf. The result is the number of bytes copied, or
// 0 when there is no password or it does not fit; it is never cut, since a shortened password
// would be a different one.
int SecUnit_CipherPasswdCallBack(char* buf, int size, int rwflag, void* userdata)
{
    const SecUnitPasswd* pw = static_cast<const SecUnitPasswd*>(userdata);
    if (!pw || pw->len <= 0) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the argument is invailed, pirvkey:%p, len:%d\n", userdata,
                    pw ? pw->len : 0);
        return 0;
    }
    if (pw->len > size) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the size too long, inlen:%d, maxlen:%d\n", pw->len, size);
        return 0;
    }
    // No terminator is written; the returned length alone marks the end.
    std::memcpy(buf, pw->passwd, static_cast<size_t>(pw->len));
    return pw->len;
}

// Loads the file into memory and leaves parsing to SecUnit_RsaKeyReadBuf, so both accept the same
// key types. On success it returns 0 and the caller frees the key with RSA_free.
int SecUnit_RsaKeyRead(const char* path, RSA** rsa, int keyType, const char* passwd, int passwdLen)
{
    if (!path || !rsa) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the argument invalid, path:%p, rsa:%p\n",
                    static_cast<const void*>(path), static_cast<void*>(rsa));
        return -1;
    }
    struct stat st {};
    if (stat(path, &st) != 0 || st.st_size <= 0) {
        int e = errno;
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "stat fail, file size:%d, errno:%d, errmsg:%s\n",
                    static_cast<int>(st.st_size), e, std::strerror(e));
        return -1;
    }
    size_t size = static_cast<size_t>(st.st_size);
    unsigned char* buf = static_cast<unsigned char*>(std::calloc(1, size));
    if (!buf) {
        SECUNIT_LOG(SECUNIT_LOG_ALLOC, "malloc fail, size:%d\n", static_cast<int>(size));
        return -1;
    }
    int ret = -1;
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        int e = errno;
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "open file fail, errno:%d, errmsg:%s\n", e, std::strerror(e));
    } else {
        size_t got = std::fread(buf, 1, size, f);
        // fclose may change errno, so the value is saved for the message.
        int e = errno;
        std::fclose(f);
        // Fewer bytes than stat reported means a read error or a file that has shrunk; a partial
        // key is not parsed.
        if (got != size) {
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "read file fail, errno:%d, errmsg:%s\n", e, std::strerror(e));
        } else if (SecUnit_RsaKeyReadBuf(buf, static_cast<unsigned int>(size), rsa, keyType, passwd,
                                         passwdLen) != 0) {
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "get rsa key from buf fail\n");
        } else {
            ret = 0;
        }
    }
    // Reached by success and failure alike once the buffer exists, because it may hold a private
    // key.
    WipeSecret(buf, size);
    std::free(buf);
    return ret;
}

// Parses one PEM key according to keyType: a private key, the public key inside a certificate, or
// for other values a bare public key. Callers must go by the return value and not by *rsa, which
// some failures leave unchanged.
int SecUnit_RsaKeyReadBuf(const unsigned char* buf, unsigned int bufLen, RSA** rsa, int keyType,
                          const char* passwd, int passwdLen)
{
    if (!buf || bufLen == 0 || !rsa) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the argument invalid, buf:%p, bufLen:%d, rsa:%p\n",
                    static_cast<const void*>(buf), static_cast<int>(bufLen), static_cast<void*>(rsa));
        return -1;
    }
    // The BIO reads straight from buf without copying it, so buf must stay valid until the BIO is
    // freed.
    BIO* bio = BIO_new_mem_buf(buf, static_cast<int>(bufLen));
    if (!bio) {
        SecUnitErrText err;
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "bio read memory failed, errMsg:%s\n", err.c_str());
        return -1;
    }
    if (keyType == SECUNIT_KEY_PRIVATE) {
        SecUnitPasswd pw;
        std::memset(&pw, 0, sizeof(pw));
        // A password that is too long leaves pw.len at 0, and the callback then supplies none. A
        // key that is not encrypted can still be read, because OpenSSL does not ask for a
        // password.
        if (passwd && passwdLen > 0 && passwdLen <= static_cast<int>(sizeof(pw.passwd))) {
            std::memcpy(pw.passwd, passwd, static_cast<size_t>(passwdLen));
            pw.len = passwdLen;
        }
        EVP_PKEY* pkey = PEM_read_bio_PrivateKey(bio, nullptr, SecUnit_CipherPasswdCallBack, &pw);
        WipeSecret(&pw, sizeof(pw));
        BIO_free(bio);
        return RsaFromPkey(pkey, rsa, "read pri evp key failed, errMsg:%s\n", "read pri rsa key failed, errMsg:%s\n",
                           "get pri rsa key success\n", __func__);
    }
    if (keyType == SECUNIT_KEY_CERT) {
        X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        if (!cert) {
            SecUnitErrText err;
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "read x509 key failed, errMsg:%s\n", err.c_str());
            return -1;
        }
        // X509_get_pubkey returns a reference of its own, so the certificate can be freed at once.
        EVP_PKEY* pkey = X509_get_pubkey(cert);
        X509_free(cert);
        return RsaFromPkey(pkey, rsa, "read pub evp key from x509 failed, errMsg:%s\n",
                           "read pub rsa key from evp key failed, errMsg:%s\n", "get pub key success\n", __func__);
    }
    *rsa = PEM_read_bio_RSAPublicKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!*rsa) {
        SecUnitErrText err;
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "get rsa pub key by pkcs1 failed, errMsg:%s\n", err.c_str());
        // The first parse has consumed the BIO, so the SubjectPublicKeyInfo form is tried on a
        // fresh one. A key in that form therefore logs an error before it is read successfully.
        bio = BIO_new_mem_buf(buf, static_cast<int>(bufLen));
        if (!bio) {
            SecUnitErrText err2;
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "bio read memory failed, errMsg:%s\n", err2.c_str());
            return -1;
        }
        *rsa = PEM_read_bio_RSA_PUBKEY(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        if (!*rsa) {
            SecUnitErrText err2;
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "get rsa pub key by pkcs8 failed, errMsg:%s\n", err2.c_str());
            return -1;
        }
    }
    SECUNIT_LOG(SECUNIT_LOG_INFO, "get pub key success\n");
    return 0;
}

// The return value of these three calls is the number of bytes that count in the new buffer, or
// -1. The old value of *outData is overwritten, not freed.
int SecUnit_RsaGetN(const RSA* rsa, unsigned char** outData) { return RsaComponent(rsa, outData, 0); }
int SecUnit_RsaGetE(const RSA* rsa, unsigned char** outData) { return RsaComponent(rsa, outData, 1); }
int SecUnit_RsaGetD(const RSA* rsa, unsigned char** outData) { return RsaComponent(rsa, outData, 2); }

// Encrypts input of any length with the public key, block by block, and returns the output size, a
// multiple of RSA_size. *outData must be null or a malloc block on entry, because it is enlarged
// with realloc.
int SecUnit_RsaEncode(RSA* rsa, const unsigned char* from, unsigned int flen, int padding,
                      unsigned char** outData)
{
    if (!RsaCipherArgsValid(rsa, from, flen, padding, outData, __func__)) return -1;
    int k = RSA_size(rsa);
    if (k < kMinRsaBytes) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "get RSA size failed. size:%d\n", k);
        return -1;
    }
    // The padding takes at least 11 bytes of each block. With a 1024-bit key k is 128 and chunk
    // 117, so 300 bytes are split into 117, 117 and 66 and give 384 bytes of output.
    const unsigned int chunk = static_cast<unsigned int>(k - 11);
    size_t total = 0;
    for (unsigned int off = 0; off < flen; off += chunk) {
        unsigned int n = (flen - off < chunk) ? flen - off : chunk;
        // The block may move when it grows, so the write position is worked out from *outData each
        // time.
        if (!Grow(outData, total + static_cast<size_t>(k))) {
            SECUNIT_LOG(SECUNIT_LOG_ALLOC, "malloc failed. size:%d\n", static_cast<int>(total + k));
            return DropOutput(outData);
        }
        int r = RSA_public_encrypt(static_cast<int>(n), from + off, *outData + total, rsa, RSA_PKCS1_PADDING);
        // A block fills k bytes however short its input is. The decoder depends on this to find
        // the block borders.
        if (r != k) {
            SecUnitErrText err;
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "RSA public encrypt failed, errMsg:%s\n", err.c_str());
            return DropOutput(outData);
        }
        total += static_cast<size_t>(k);
    }
    return static_cast<int>(total);
}

// Common body of the two decoders. A non-zero usePrivateKey undoes SecUnit_RsaEncode; zero
// recovers data processed with the private key, such as the result of SecUnit_Rsa_Sign with hash
// 0. *outData must be null or a malloc block, as for encoding.
int SecUnit_RsaDecodeInner(RSA* rsa, const unsigned char* from, unsigned int flen, int padding,
                           int usePrivateKey, unsigned char** outData)
{
    if (!RsaCipherArgsValid(rsa, from, flen, padding, outData, __func__)) return -1;
    int k = RSA_size(rsa);
    // The blocks carry no length, so the input must consist of whole blocks of k bytes.
    if (k < kMinRsaBytes || flen % static_cast<unsigned int>(k) != 0) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the rsa is invalid or flen is invalid, flen:%u, rsaSize:%d.\n", flen, k);
        return -1;
    }
    size_t plain = 0;
    size_t capacity = 0;
    for (unsigned int off = 0; off < flen; off += static_cast<unsigned int>(k)) {
        // Room grows by a full block although a block yields at most k - 11 bytes, so k bytes are
        // free behind plain in each pass. With k = 128 the second block is written at 117 or
        // earlier in a buffer of 256.
        capacity += static_cast<size_t>(k);
        if (!Grow(outData, capacity)) {
            SECUNIT_LOG(SECUNIT_LOG_ALLOC, "realloc failed, size:%d\n", static_cast<int>(capacity));
            return DropOutput(outData);
        }
        int r = usePrivateKey
                    ? RSA_private_decrypt(k, from + off, *outData + plain, rsa, RSA_PKCS1_PADDING)
                    : RSA_public_decrypt(k, from + off, *outData + plain, rsa, RSA_PKCS1_PADDING);
        // A result of 0 is no error: the block held an empty text.
        if (r < 0) {
            SecUnitErrText err;
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "rsa decrypt failed, errMsg:%s\n", err.c_str());
            return DropOutput(outData);
        }
        plain += static_cast<size_t>(r);
    }
    return static_cast<int>(plain);
}

int SecUnit_RsaDecode(RSA* rsa, const unsigned char* from, unsigned int flen, int padding,
                      unsigned char** outData)
{
    return SecUnit_RsaDecodeInner(rsa, from, flen, padding, 1, outData);
}

int SecUnit_RsaPublicDecode(RSA* rsa, const unsigned char* from, unsigned int flen, int padding,
                            unsigned char** outData)
{
    return SecUnit_RsaDecodeInner(rsa, from, flen, padding, 0, outData);
}

// Signs with the private key and returns the signature length. Hashes 1 to 4 digest the data here,
// while 0 uses it as given. *outData must be null or a malloc block on entry; unlike the
// encryption calls, a failure leaves the buffer with the caller to free.
int SecUnit_Rsa_Sign(RSA* rsa, const unsigned char* from, unsigned int flen, int padding, int hash,
                     unsigned char** outData)
{
    if (!rsa || !from || !outData || flen == 0 || padding != SECUNIT_RSA_PKCS1) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR,
                    "the argument is invalid, rsa:%p, from:%p, flen:%u, outData:%p, padding:%d(==%d)\n",
                    static_cast<void*>(rsa), static_cast<const void*>(from), flen,
                    static_cast<void*>(outData), padding, SECUNIT_RSA_PKCS1);
        return -1;
    }
    HashInfo info;
    int k = SignatureKeySize(rsa, hash, &info, __func__);
    if (k < 0) return -1;
    // An RSA signature is as long as the key, so k bytes are enough for both branches below.
    if (!Grow(outData, static_cast<size_t>(k))) {
        SECUNIT_LOG(SECUNIT_LOG_ALLOC, "malloc failed, size:%d\n", k);
        return -1;
    }
    // The data itself goes into the padded block, so it can be at most k - 11 bytes long, 117 for
    // a 1024-bit key.
    if (hash == 0) {
        int r = RSA_private_encrypt(static_cast<int>(flen), from, *outData, rsa, RSA_PKCS1_PADDING);
        if (r <= 0) {
            SecUnitErrText err;
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "RSA_sign NID_undef failed, errMsg:%s\n", err.c_str());
            return -1;
        }
        return r;
    }
    int ret = -1;
    const char* fail = nullptr;
    EVP_PKEY* pkey = nullptr;
    EVP_PKEY_CTX* pctx = nullptr;
    // EVP_DigestSignFinal reads this as the room in the buffer and replaces it with the length
    // written.
    size_t sigLen = static_cast<size_t>(k);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // Each step runs only when those before it succeeded, and the first failure picks the message.
    // The empty branch is right for PkeyOf, which has already set fail.
    if (!ctx) fail = "create evp md ctx failed, errMsg:%s\n";
    else if (!(pkey = PkeyOf(rsa, &fail))) {}
    else if (EVP_DigestSignInit(ctx, &pctx, info.md, nullptr, pkey) != 1) fail = "sign init failed, errMsg:%s\n";
    else if (EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) <= 0) fail = "sign set padding failed, errMsg:%s\n";
    else if (EVP_DigestSignUpdate(ctx, from, flen) != 1) fail = "sign update failed, errMsg:%s\n";
    else if (EVP_DigestSignFinal(ctx, *outData, &sigLen) != 1) fail = "sign final failed, errMsg:%s\n";
    else ret = static_cast<int>(sigLen);
    EndDigest(fail, ctx, pkey, __func__);
    return ret;
}

// Returns 0 when the signature matches and -1 otherwise, for a mismatch as well as for an error.
// hash must be the number that was used for signing.
int SecUnit_Rsa_Verify(RSA* rsa, const unsigned char* data, unsigned int dataLen,
                       const unsigned char* sig, unsigned int sigLen, int padding, int hash)
{
    if (!rsa || !data || !sig || dataLen == 0 || sigLen == 0 || padding != SECUNIT_RSA_PKCS1) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR,
                    "the argument is invalid, rsa:%p, data:%p, dataLen:%u, sig:%p, sigLen:%u, padding:%d(==%d)\n",
                    static_cast<void*>(rsa), static_cast<const void*>(data), dataLen,
                    static_cast<const void*>(sig), sigLen, padding, SECUNIT_RSA_PKCS1);
        return -1;
    }
    HashInfo info;
    int k = SignatureKeySize(rsa, hash, &info, __func__);
    if (k < 0) return -1;
    if (hash == 0) {
        unsigned char* buf = static_cast<unsigned char*>(std::calloc(1, static_cast<size_t>(k)));
        if (!buf) {
            SECUNIT_LOG(SECUNIT_LOG_ALLOC, "malloc failed, size:%d\n", k);
            return -1;
        }
        int ret = -1;
        // A raw signature has to be exactly k bytes long. What it yields then fits into buf, which
        // has that size.
        int r = sigLen == static_cast<unsigned int>(k)
                    ? RSA_public_decrypt(static_cast<int>(sigLen), sig, buf, rsa, RSA_PKCS1_PADDING)
                    : -1;
        // The next test compares the lengths before the bytes, so memcmp stays within the
        // recovered data and a matching beginning alone does not pass.
        if (r <= 0) {
            SecUnitErrText err;
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "RSA verify NID_undef failed, errMsg:%s\n", err.c_str());
        } else if (static_cast<unsigned int>(r) != dataLen || std::memcmp(buf, data, dataLen) != 0) {
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "compare failed, outDataLen:%d, dataLen:%d\n", r, static_cast<int>(dataLen));
        } else {
            ret = 0;
        }
        std::free(buf);
        return ret;
    }
    int ret = -1;
    const char* fail = nullptr;
    EVP_PKEY* pkey = nullptr;
    EVP_PKEY_CTX* pctx = nullptr;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // The same chain as for signing. EVP_DigestVerifyFinal gives 0 for a wrong signature and can
    // give a negative value for an error, so only 1 counts as a match.
    if (!ctx) fail = "create evp md ctx failed, errMsg:%s\n";
    else if (!(pkey = PkeyOf(rsa, &fail))) {}
    else if (EVP_DigestVerifyInit(ctx, &pctx, info.md, nullptr, pkey) != 1) fail = "verify init failed, errMsg:%s\n";
    else if (EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) <= 0) fail = "verify set padding failed, errMsg:%s\n";
    else if (EVP_DigestVerifyUpdate(ctx, data, dataLen) != 1) fail = "verify update failed, errMsg:%s\n";
    else if (EVP_DigestVerifyFinal(ctx, sig, sigLen) != 1) fail = "verify final failed, errMsg:%s\n";
    else ret = 0;
    EndDigest(fail, ctx, pkey, __func__);
    return ret;
}

// Encrypts each block of 16 bytes on its own, so equal blocks give equal output. The result is the
// number of bytes written.
int SecUnit_AesECBEncode(const unsigned char* key, int bits, const unsigned char* from,
                         unsigned int flen, int padding, unsigned char* outData,
                         unsigned int outDataLen)
{
    // Without padding the input must already consist of whole blocks, since nothing fills up the
    // last one.
    if (!key || !from || !outData || !ValidAesBits(bits) || flen == 0 || padding < 1 || padding > 3 ||
        (padding == SECUNIT_PAD_NONE && flen % 16 != 0)) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR,
                    "the argument invalid, key:%p, from:%p, outData:%p, bits:%d, flen:%u, padding:%d\n",
                    static_cast<const void*>(key), static_cast<const void*>(from),
                    static_cast<void*>(outData), bits, flen, padding);
        return -1;
    }
    // In the padding modes the output is 1 to 16 bytes longer than the input: 16 bytes of data
    // need room for 32.
    unsigned int encLen = padding == SECUNIT_PAD_NONE ? flen : paddedLength(flen);
    if (outDataLen < encLen) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the input buf is too short, the outDataLen:%u, encLen:%u.\n", outDataLen, encLen);
        return -1;
    }
    return AesEncodePadded(key, bits, from, flen, padding, encLen, __func__, [&](const unsigned char* in, const AES_KEY* ks) {
        // AES_ecb_encrypt handles one block per call.
        for (unsigned int off = 0; off < encLen; off += 16) AES_ecb_encrypt(in + off, outData + off, ks, AES_ENCRYPT);
    });
}

int SecUnit_AesECBDecode(const unsigned char* key, int bits, const unsigned char* from,
                         unsigned int flen, int padding, unsigned char* outData,
                         unsigned int outDataLen)
{
    // outData must have room for all flen bytes, not just for the text, because the padding is
    // decrypted into it too and merely left out of the returned length.
    if (!key || !from || !outData || !ValidAesBits(bits) || flen == 0 || padding < 1 || padding > 3 ||
        flen % 16 != 0 || outDataLen < flen) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR,
                    "the argument invalid, key:%p, from:%p, outData:%p, bits:%d, padding:%d, flen:%u, outDataLen:%u\n",
                    static_cast<const void*>(key), static_cast<const void*>(from),
                    static_cast<void*>(outData), bits, padding, flen, outDataLen);
        return -1;
    }
    return AesDecodeUnpadded(key, bits, flen, padding, outData, "decode failed, the dataLen:%u, input:%u\n", __func__,
                             [&](const AES_KEY* ks) {
                                 for (unsigned int off = 0; off < flen; off += 16)
                                     AES_ecb_encrypt(from + off, outData + off, ks, AES_DECRYPT);
                             });
}

// Chains the blocks, starting from the 16 bytes in iv. AES_cbc_encrypt replaces iv with the last
// encrypted block, so a caller who needs the starting value for decryption must keep a copy.
int SecUnit_AesCBCEncode(const unsigned char* key, int bits, const unsigned char* from,
                         unsigned int flen, unsigned char* iv, unsigned int ivLen, int padding,
                         unsigned char* outData, unsigned int outDataLen)
{
    if (!key || !from || !iv || !outData || !ValidAesBits(bits) || flen == 0 || ivLen != 16 ||
        padding < 1 || padding > 3 || (padding == SECUNIT_PAD_NONE && flen % 16 != 0)) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR,
                    "the argument invalid, key:%p, from:%p, iv:%p, outData:%p, bits:%d, flen:%u, len:%u, padding:%d\n",
                    static_cast<const void*>(key), static_cast<const void*>(from), static_cast<void*>(iv),
                    static_cast<void*>(outData), bits, flen, ivLen, padding);
        return -1;
    }
    unsigned int encLen = padding == SECUNIT_PAD_NONE ? flen : paddedLength(flen);
    if (outDataLen < encLen) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the encode out buf is too short, the outDataLen:%u, encLen:%u\n", outDataLen, encLen);
        return -1;
    }
    // encLen is a multiple of 16 here, so one call covers the whole input.
    return AesEncodePadded(key, bits, from, flen, padding, encLen, __func__, [&](const unsigned char* in, const AES_KEY* ks) {
        AES_cbc_encrypt(in, outData, encLen, ks, iv, AES_ENCRYPT);
    });
}

// iv must hold the value encryption started with; a different one spoils the first block and
// leaves the later ones intact. It is overwritten here as well, with the last encrypted block.
int SecUnit_AesCBCDecode(const unsigned char* key, int bits, const unsigned char* from,
                         unsigned int flen, unsigned char* iv, unsigned int ivLen, int padding,
                         unsigned char* outData, unsigned int outDataLen)
{
    if (!key || !from || !iv || !outData || !ValidAesBits(bits) || flen == 0 || ivLen != 16 ||
        padding < 1 || padding > 3 || flen % 16 != 0 || outDataLen < flen) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR,
                    "the argument invalid, key:%p, from:%p, iv:%p, outData:%p, bits:%d, flen:%u, padding:%d, ivLen:%u, outDataLen:%u\n",
                    static_cast<const void*>(key), static_cast<const void*>(from), static_cast<void*>(iv),
                    static_cast<void*>(outData), bits, flen, padding, ivLen, outDataLen);
        return -1;
    }
    return AesDecodeUnpadded(key, bits, flen, padding, outData, "decode failed, the calculate padding:%u, input:%u.\n", __func__,
                             [&](const AES_KEY* ks) { AES_cbc_encrypt(from, outData, flen, ks, iv, AES_DECRYPT); });
}

// OFB makes a key stream from key and iv and XORs it with the input, so 5 bytes give 5 bytes and
// the padding argument has no effect. iv is changed by the call, and decryption needs its starting
// value.
int SecUnit_AesOFBEncode(const unsigned char* key, int bits, const unsigned char* from,
                         unsigned int flen, unsigned char* iv, unsigned int ivLen, int padding,
                         unsigned char* outData, unsigned int outDataLen)
{
    if (!key || !from || !iv || !outData || !ValidAesBits(bits) || ivLen != 16 || flen == 0 ||
        outDataLen < flen) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR,
                    "the argument invalid, key:%p, from:%p, iv:%p, outData:%p, bits:%d, ivLen:%u, flen:%u, outDataLen:%u\n",
                    static_cast<const void*>(key), static_cast<const void*>(from), static_cast<void*>(iv),
                    static_cast<void*>(outData), bits, ivLen, flen, outDataLen);
        return -1;
    }
    AES_KEY ks;
    if (!SetAesKey(key, bits, &ks, true, __func__)) return -1;
    // Position within the current key-stream block. It starts at 0 in each call, so passing the
    // changed iv on continues the stream correctly only after a multiple of 16 bytes.
    int num = 0;
    AES_ofb128_encrypt(from, outData, flen, &ks, iv, &num);
    WipeSecret(&ks, sizeof(ks));
    return static_cast<int>(flen);
}

// XOR with the same key stream undoes itself, so decoding is the encoding call with the same key
// and starting iv.
int SecUnit_AesOFBDecode(const unsigned char* key, int bits, const unsigned char* from,
                         unsigned int flen, unsigned char* iv, unsigned int ivLen, int padding,
                         unsigned char* outData, unsigned int outDataLen)
{
    return SecUnit_AesOFBEncode(key, bits, from, flen, iv, ivLen, padding, outData, outDataLen);
}

// upper 1 gives capital letters and 0 small ones: 11 becomes 'B' or 'b'. Other values give a zero
// character for nibbles from 10 on.
char nibbleToHexChar(unsigned char nibble, int upper)
{
    nibble &= 0x0F;
    if (nibble < 10) return static_cast<char>('0' + nibble);
    if (upper == 1) return static_cast<char>('A' + nibble - 10);
    if (upper == 0) return static_cast<char>('a' + nibble - 10);
    return '\0';
}

// A character that is not a hex digit reads as 0, just like '0', so a caller that must refuse bad
// text has to check it beforehand.
unsigned char hexCharToNibble(char c)
{
    if (c >= '0' && c <= '9') return static_cast<unsigned char>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned char>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned char>(c - 'A' + 10);
    return 0;
}

// Writes two characters, high nibble first, and no terminator: 0x3F with upper 1 gives "3F".
void byteToHexPair(unsigned char b, int upper, char* out)
{
    out[0] = nibbleToHexChar(static_cast<unsigned char>(b >> 4), upper);
    out[1] = nibbleToHexChar(static_cast<unsigned char>(b & 0x0F), upper);
}

// For "3F" this is 3 << 4 | 15 = 63.
unsigned char hexPairToByte(const char* pair)
{
    return static_cast<unsigned char>((hexCharToNibble(pair[0]) << 4) | hexCharToNibble(pair[1]));
}

// out needs 2 * n characters, and one more if the caller wants to terminate the text. A null
// pointer or an n of 0 or less writes nothing and returns 0.
int bytesToHex(const unsigned char* in, int n, int upper, char* out)
{
    if (!in || !out || n <= 0) return 0;
    for (int i = 0; i < n; ++i) byteToHexPair(in[i], upper, out + 2 * i);
    return 2 * n;
}

// Returns the number of bytes written. Two digits make a byte, so an odd last digit is ignored:
// hexLen 5 gives 2 bytes.
int hexToBytes(const char* hex, int hexLen, unsigned char* out)
{
    if (!hex || !out || hexLen <= 0) return 0;
    int n = hexLen / 2;
    for (int i = 0; i < n; ++i) out[i] = hexPairToByte(hex + 2 * i);
    return n;
}

// Bytes missing up to a multiple of 16: 5 gives 11. The outer remainder turns the 16 that a full
// block would give into 0.
unsigned int padLengthTo16(unsigned int len)
{
    return (16 - len % 16) % 16;
}

// Unlike padLengthTo16 this adds a whole block to a length that is already a multiple of 16: 5
// gives 16 and 16 gives 32. The decoder thus finds a pad byte at the end whatever the data length
// was.
unsigned int paddedLength(unsigned int len)
{
    return len + 16 - len % 16;
}

// Counting stops before the first byte, so 16 zero bytes give 15 and the decoder keeps at least
// one byte. An empty buffer gives 0.
unsigned int trailingZeroCount(const unsigned char* buf, unsigned int len)
{
    unsigned int n = 0;
    while (n + 1 < len && buf[len - 1 - n] == 0) ++n;
    return n;
}

// In PKCS #7 padded data this byte is the pad length. An empty buffer gives 0 instead of a read in
// front of it.
unsigned char lastByte(const unsigned char* buf, unsigned int len)
{
    return len ? buf[len - 1] : 0;
}
