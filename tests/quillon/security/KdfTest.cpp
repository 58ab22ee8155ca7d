// The ECE derivations: argument checks, and ECCE recomputed from its definition.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <openssl/cmac.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "support/FileTestSupport.h"
#include "security/Hash/Hash.h"
#include "security/Kdf/Kdf.h"
#include "security/Kdf/KdfInternal.h"

namespace {

// The factors point into texts and own nothing. An Inputs must therefore outlive any use of its
// factors, and a copy's factors would still point at the original's strings.
struct Inputs {
    std::vector<std::string> texts;
    std::vector<SecUnitFactor> factors;
    std::vector<unsigned char> salts;
    Inputs(int n, int saltCount)
    {
        // Texts differ in content and in length: "factor-0", "factor-1#", "factor-2##". This loop
        // must finish before factors is filled, because a growing vector can move its strings and
        // leave earlier pointers dangling.
        for (int i = 0; i < n; ++i) texts.push_back("factor-" + std::to_string(i) + std::string(static_cast<size_t>(i), '#'));
        for (const auto& t : texts)
            factors.push_back({reinterpret_cast<const unsigned char*>(t.data()), static_cast<int>(t.size())});
        // One salt block is 64 bytes. 13 is odd, so the byte values do not repeat within 256 steps
        // and the blocks differ from each other.
        for (int i = 0; i < 64 * saltCount; ++i) salts.push_back(static_cast<unsigned char>(i * 13 + 5));
    }
};

using DeriveFn = int (*)(int, const SecUnitFactor*, int, const unsigned char*, int, int, unsigned char*);

// The three derivations share their argument checks and error codes: -1 for a factor count of 1 or
// 7, -2 for an empty factor, -3 for no salt, -4 for a first argument of 2, and -5 for a bad key
// length or a null key.
TEST(SecUnitKdf, ArgumentChecksLeaveTheKeyUntouched)
{
    Inputs in(3, 2);
    // The copied factors still point into in.texts; only the length of the middle one changes.
    std::vector<SecUnitFactor> zeroLen = in.factors;
    zeroLen[1].len = 0;
    for (DeriveFn fn : {SecUnit_getDerivationKeyByECE1, SecUnit_getDerivationKeyByECE2,
                        SecUnit_getDerivationKeyByECCE}) {
        unsigned char key[256];
        // With this fill, a refused call that wrote or cleared part of the key would show up in
        // the loop below.
        std::memset(key, 0xEE, sizeof(key));
        EXPECT_EQ(fn(1, in.factors.data(), 1, in.salts.data(), 2, 256, key), -1);
        EXPECT_EQ(fn(1, in.factors.data(), 7, in.salts.data(), 2, 256, key), -1);
        EXPECT_EQ(fn(1, zeroLen.data(), 3, in.salts.data(), 2, 256, key), -2);
        EXPECT_EQ(fn(1, in.factors.data(), 3, in.salts.data(), 0, 256, key), -3);
        EXPECT_EQ(fn(2, in.factors.data(), 3, in.salts.data(), 2, 256, key), -4);
        EXPECT_EQ(fn(1, in.factors.data(), 3, in.salts.data(), 2, 128, key), -5);
        EXPECT_EQ(fn(1, in.factors.data(), 3, in.salts.data(), 2, 256, nullptr), -5);
        for (unsigned char b : key) ASSERT_EQ(b, 0xEE);
    }
}

// 512 is a length the other two derivations accept. ECE1 refuses it with -1 and a log line, the
// same code as for a bad factor count.
TEST(SecUnitKdf, Ece1ServesOnly256Bits)
{
    Inputs in(4, 1);
    unsigned char key[64] = {0};
    sectest::TraceCapture trace;
    EXPECT_EQ(SecUnit_getDerivationKeyByECE1(1, in.factors.data(), 4, in.salts.data(), 1, 512, key), -1);
    EXPECT_NE(trace.Text().find("keyLen:512 not support."), std::string::npos);
    EXPECT_EQ(SecUnit_getDerivationKeyByECE1(1, in.factors.data(), 4, in.salts.data(), 1, 256, key), 0);
}

// Covers factor counts 2 to 6 with four key lengths. Equal inputs must give equal keys, or a key
// could not be derived again later.
TEST(SecUnitKdf, EveryLengthAndCountIsDeterministic)
{
    for (DeriveFn fn : {SecUnit_getDerivationKeyByECE2, SecUnit_getDerivationKeyByECCE}) {
        for (int n = 2; n <= 6; ++n) {
            Inputs in(n, 1);  // one salt block serves every factor
            for (int bits : {256, 512, 1024, 2048}) {
                // Both buffers hold the largest key, 2048 / 8 = 256 bytes, and start at zero so
                // that a write past a shorter key can be seen.
                unsigned char a[256] = {0};
                unsigned char b[256] = {0};
                ASSERT_EQ(fn(1, in.factors.data(), n, in.salts.data(), 1, bits, a), 0) << n << " " << bits;
                ASSERT_EQ(fn(1, in.factors.data(), n, in.salts.data(), 1, bits, b), 0);
                EXPECT_EQ(std::memcmp(a, b, sizeof(a)), 0);
                // Exactly bits / 8 bytes are written.
                for (int i = bits / 8; i < 256; ++i) ASSERT_EQ(a[i], 0) << n << " " << bits;
            }
        }
    }
}

// AES-256 CMAC: a 32-byte key and a 16-byte tag. Two tags joined make one 256-bit key.
std::string Cmac(const unsigned char* key32, const std::string& data)
{
    CMAC_CTX* ctx = CMAC_CTX_new();
    CMAC_Init(ctx, key32, 32, EVP_aes_256_cbc(), nullptr);
    CMAC_Update(ctx, data.data(), data.size());
    unsigned char mac[16];
    size_t len = 0;
    CMAC_Final(ctx, mac, &len);
    CMAC_CTX_free(ctx);
    return std::string(reinterpret_cast<char*>(mac), len);
}

// Recomputes the key with OpenSSL calls alone, so the result does not depend on the wrapper's own
// HMAC or CMAC code.
TEST(SecUnitKdf, Ecce256WithTwoFactorsFollowsItsDefinition)
{
    Inputs in(2, 2);
    unsigned char H[2][64];
    for (int i = 0; i < 2; ++i) {
        unsigned int len = 0;
        // The factor is the HMAC key and its 64-byte salt block the message, not the other way
        // round.
        HMAC(EVP_sha512(), in.texts[i].data(), static_cast<int>(in.texts[i].size()), in.salts.data() + 64 * i, 64,
             H[i], &len);
    }
    unsigned char first0[32];
    // The next loop overwrites the left half of row 0, but the loop after it needs the old value.
    std::memcpy(first0, H[0], 32);
    for (int k = 0; k < 32; ++k) H[0][k] = H[0][32 + k] ^ H[1][k];
    for (int k = 0; k < 32; ++k) H[1][k] = H[1][32 + k] ^ first0[k];
    // The rows are crossed: factor 0 is authenticated under the key from row 1, and factor 1 under
    // the key from row 0. Cmac reads just the first 32 bytes of a row, the part mixed above.
    std::string expect = Cmac(H[1], in.texts[0]) + Cmac(H[0], in.texts[1]);

    unsigned char key[32];
    ASSERT_EQ(SecUnit_getDerivationKeyByECCE(1, in.factors.data(), 2, in.salts.data(), 2, 256, key), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(key), 32), expect);
}

// A refused hash gives an empty string, so it appears as a mismatch in the comparison.
std::string Digest(int method, const std::string& data)
{
    unsigned char out[64];
    int n = SecUnit_HASH(method, reinterpret_cast<const unsigned char*>(data.data()),
                         static_cast<unsigned>(data.size()), sizeof(out), out);
    return std::string(reinterpret_cast<char*>(out), n > 0 ? static_cast<size_t>(n) : 0);
}

// The result has the length of a, so b must be at least as long.
std::string Xor(const std::string& a, const std::string& b)
{
    std::string out(a);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ b[i]);
    return out;
}

TEST(SecUnitKdf, EcceLongerKeysExpandTheSameRows)
{
    // With two factors the 256-bit key is h0 | h1; the longer keys are digests of them.
    Inputs in(2, 1);
    unsigned char k256[32], k512[64], k1024[128], k2048[256];
    ASSERT_EQ(SecUnit_getDerivationKeyByECCE(1, in.factors.data(), 2, in.salts.data(), 1, 256, k256), 0);
    ASSERT_EQ(SecUnit_getDerivationKeyByECCE(1, in.factors.data(), 2, in.salts.data(), 1, 512, k512), 0);
    ASSERT_EQ(SecUnit_getDerivationKeyByECCE(1, in.factors.data(), 2, in.salts.data(), 1, 1024, k1024), 0);
    ASSERT_EQ(SecUnit_getDerivationKeyByECCE(1, in.factors.data(), 2, in.salts.data(), 1, 2048, k2048), 0);
    const std::string h0(reinterpret_cast<char*>(k256), 16);
    const std::string h1(reinterpret_cast<char*>(k256) + 16, 16);
    // Bytes 48 to 63, the last quarter of the salt block. With a single block, both factors use
    // the same s0.
    const std::string s0(reinterpret_cast<const char*>(in.salts.data()) + 48, 16);  // every s_k: one block
    // The sizes add up as 2 x 32 = 64 bytes, then 2 x 64 = 128, then 4 x 64 = 256. The longest key
    // gets its two extra digests by mixing the salt part into h0 and h1.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(k512), 64), Digest(3, h0) + Digest(3, h1));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(k1024), 128), Digest(4, h0) + Digest(4, h1));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(k2048), 256),
              Digest(4, h0) + Digest(4, Xor(h0, s0)) + Digest(4, h1) + Digest(4, Xor(h1, s0)));
}

TEST(SecUnitKdf, Ece1WithTwoFactorsFollowsItsDefinition)
{
    Inputs in(2, 2);
    std::string H[2];
    for (int i = 0; i < 2; ++i) {
        unsigned char mac[64];
        unsigned int len = 0;
        HMAC(EVP_sha512(), in.texts[i].data(), static_cast<int>(in.texts[i].size()), in.salts.data() + 64 * i, 64,
             mac, &len);
        H[i].assign(reinterpret_cast<char*>(mac), 64);
    }
    // Takes its argument by value, so the rows in H stay unchanged for the second use.
    auto invert = [](std::string s) {
        for (char& c : s) c = static_cast<char>(~c);
        return s;
    };
    // Each row's partner (the other one) enters complemented.
    const std::string c0 = Digest(3, invert(H[1]));
    const std::string c1 = Digest(3, invert(H[0]));
    // Halves are crossed before the last hash: the first 16 bytes of one digest are combined with
    // the last 16 of the other. The 32 joined bytes hash to the 32-byte key.
    const std::string expect =
        Digest(3, Xor(c0.substr(0, 16), c1.substr(16, 16)) + Xor(c1.substr(0, 16), c0.substr(16, 16)));
    unsigned char key[32];
    ASSERT_EQ(SecUnit_getDerivationKeyByECE1(1, in.factors.data(), 2, in.salts.data(), 2, 256, key), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(key), 32), expect);
}

TEST(SecUnitKdf, Ece2SortPassAndSeedExpansion)
{
    // Builds 64-byte rows that differ in their first byte alone, so that byte decides the order.
    auto rows = [](std::initializer_list<int> firsts) {
        std::vector<unsigned char> v;
        for (int f : firsts) {
            std::vector<unsigned char> row(64, 0x11);
            row[0] = static_cast<unsigned char>(f);
            v.insert(v.end(), row.begin(), row.end());
        }
        return v;
    };
    const struct {
        std::vector<unsigned char> in;
        std::vector<unsigned char> out;
    } cases[] = {
        {rows({1, 2, 3}), rows({3, 3, 3})},  // ascending: the greatest overwrites the rest
        {rows({3, 2, 1}), rows({3, 2, 1})},  // already descending: unchanged
        {rows({5, 5, 1}), rows({5, 5, 1})},  // equal neighbours stay
    };
    for (const auto& c : cases) {
        std::vector<unsigned char> sorted(c.in.size());
        // The pass copies rows and does not swap them, so {1, 2, 3} becomes {3, 3, 3}. A sort that
        // kept every row would give {3, 2, 1} and fail the first case.
        sortHashSaltRows(c.in.data(), 3, sorted.data());
        EXPECT_EQ(sorted, c.out);
    }

    const unsigned char seed[4] = {0x01, 0x02, 0x03, 0x04};
    unsigned char out[64];
    // Four seed bytes grow to 64: the first 32 hold 0 or 1, and the other 32 are their
    // complements, so 0 pairs with 0xFF and 1 with 0xFE.
    keyExpandSeed(seed, out);
    // First round: low bits 1,0,1,0 reversed -> 0,1,0,1.
    for (int i = 0; i < 32; ++i) {
        EXPECT_LE(out[i], 1) << i;
        EXPECT_EQ(out[32 + i], static_cast<unsigned char>(~out[i])) << i;
    }
}

}  // namespace
