#include "security/ResetRequestFile.h"
#include "safefile/SFBoundedRead.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <openssl/aes.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include "safefile/SFSafeFile.h"
#include "base/SFTraceLog.h"
#include "security/CertificateFile.h"
#include "security/WipeSecret.h"

namespace {

const size_t kKeyBlock = 48;  // 32-byte AES key + 16-byte zero IV
const size_t kRsaSlot = 256;

// Wipes secret bytes on every path out.
struct Secret {
    std::vector<unsigned char> bytes;
    explicit Secret(size_t n) : bytes(n, 0) {}
    ~Secret() { WipeSecret(bytes.data(), bytes.size()); }
    unsigned char* data() { return bytes.data(); }
};

bool SameFile(const char* a, const char* b)
{
    if (std::strcmp(a, b) == 0) return true;
    std::error_code ec;
    bool same = std::filesystem::equivalent(a, b, ec);
    return !ec && same;
}

}  // namespace

int EncryptResetRequest(const std::string& plainText, const char* keyPath, const char* version, int deviceCount,
                        std::string& out)
{
    out.clear();
    const size_t limit = static_cast<size_t>(deviceCount > 1 ? deviceCount : 1) * RESET_REQUEST_BYTES_PER_DEVICE;
    const size_t got = plainText.size();
    if (got == 0) return RESET_REQUEST_EMPTY;
    if (got >= limit) return RESET_REQUEST_TOO_LARGE;

    int keyErr = 0;
    RSA* rsa = LoadRsaKeyFile(keyPath, 1, &keyErr);
    if (!rsa) {
        SF_TRACE_LOG(2, "WriteResetRequestFile: public key not loaded, error %d\n", keyErr);
        return RESET_REQUEST_KEY_FAILED;
    }
    if (RSA_size(rsa) != static_cast<int>(kRsaSlot)) {
        SF_TRACE_LOG(2, "WriteResetRequestFile: public key of %d bytes does not fit the format\n", RSA_size(rsa));
        RSA_free(rsa);
        return RESET_REQUEST_KEY_FAILED;
    }

    // A fresh AES key per file; the IV is the all-zero tail of the key block.
    Secret keyBlock(kKeyBlock);
    if (RAND_bytes(keyBlock.data(), 32) != 1) {
        RSA_free(rsa);
        SF_TRACE_LOG(2, "%s", "WriteResetRequestFile: no random bytes\n");
        return RESET_REQUEST_KEY_FAILED;
    }
    unsigned char wrapped[kRsaSlot] = {0};
    int wrappedLen = RSA_public_encrypt(static_cast<int>(kKeyBlock), keyBlock.data(), wrapped, rsa, RSA_PKCS1_PADDING);
    RSA_free(rsa);
    if (wrappedLen != static_cast<int>(kRsaSlot)) {
        SF_TRACE_LOG(2, "%s", "WriteResetRequestFile: key block encryption failed\n");
        return RESET_REQUEST_KEY_FAILED;
    }

    const size_t pad = 16 - got % 16;
    const size_t padded = got + pad;
    Secret content(padded);
    std::memcpy(content.data(), plainText.data(), got);
    std::memset(content.data() + got, static_cast<int>(pad), pad);
    std::vector<unsigned char> cipher(padded);
    AES_KEY ks;
    AES_set_encrypt_key(keyBlock.data(), 256, &ks);
    unsigned char iv[16];
    std::memcpy(iv, keyBlock.data() + 32, 16);
    AES_cbc_encrypt(content.data(), cipher.data(), padded, &ks, iv, AES_ENCRYPT);
    WipeSecret(&ks, sizeof(ks));

    out.reserve(16 + kRsaSlot + 4 + padded);
    const char magic[8] = {'X', 'M', 'L', 'A', 0x46, 0x50, 0x52, 0x01};
    out.append(magic, 8);
    const size_t vlen = version ? std::strlen(version) : 0;
    for (size_t i = 0; i < 8; ++i) {
        char c = i < vlen ? version[i] : '0';
        out.push_back(static_cast<char>(c >= '0' && c <= '9' ? c - '0' : 0));
    }
    out.append(reinterpret_cast<const char*>(wrapped), kRsaSlot);
    const uint32_t L = static_cast<uint32_t>(padded);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((L >> shift) & 0xFF));
    out.append(reinterpret_cast<const char*>(cipher.data()), cipher.size());
    return RESET_REQUEST_OK;
}

int WriteResetRequestFile(const char* plainPath, const char* outPath, const char* keyPath, const char* version,
                          int deviceCount)
{
    if (!plainPath || !outPath) return RESET_REQUEST_OPEN_FAILED;
    const size_t limit = static_cast<size_t>(deviceCount > 1 ? deviceCount : 1) * RESET_REQUEST_BYTES_PER_DEVICE;

    FILE* f = SF_SOFT_BASE::RegularFileFault(plainPath) == SF_SOFT_BASE::ReadFault::None ? std::fopen(plainPath, "rb")
                                                                                         : nullptr;
    if (!f) return RESET_REQUEST_OPEN_FAILED;
    Secret plain(limit);
    size_t got = std::fread(plain.data(), 1, limit, f);
    std::fclose(f);
    if (got == 0) return RESET_REQUEST_EMPTY;
    if (got >= limit) return RESET_REQUEST_TOO_LARGE;

    std::string file;
    std::string text(reinterpret_cast<const char*>(plain.data()), got);
    const int result = EncryptResetRequest(text, keyPath, version, deviceCount, file);
    WipeSecret(&text[0], text.size());
    if (result != RESET_REQUEST_OK) return result;

    const bool inPlace = SameFile(plainPath, outPath);
    // Replaces the output only once the whole file is on the disk; a new file is
    // readable by its owner alone, as the request holds the device list.
    if (!SF_SOFT_BASE::ReplaceFileContents(outPath, file, 0600)) {
        SF_TRACE_LOG(2, "%s", "WriteResetRequestFile: output file not written\n");
        // The device list must not stay on the disk in the clear.
        std::remove(plainPath);
        return RESET_REQUEST_WRITE_FAILED;
    }
    if (!inPlace) std::remove(plainPath);
    return RESET_REQUEST_OK;
}
