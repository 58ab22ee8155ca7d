// Known-answer tests of the wrapper's digests, HMAC, PBKDF2 and AES, its argument checks,
// and RSA/AES round trips with the openssl command-line tool.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <openssl/rsa.h>

#include "support/FileTestSupport.h"
#include "security/Crypto.h"
#include "security/Hash/Hash.h"
#include "security/HashMac/HashMac.h"
#include "security/Kdf/Kdf.h"

using sectest::FromHex;
using sectest::ToHex;

namespace {

// The pointer borrows the string's own bytes, so it lasts only as long as the string. A temporary,
// as in U(std::string("x")), is fine inside the call that uses it but must not be kept in a
// variable.
const unsigned char* U(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Method numbers 1 to 4 select digests of 16, 20, 32 and 64 bytes. Both ways of hashing must give
// the same bytes: the single call, and the create, update, final, destroy sequence on a handle.
TEST(SecUnitHash, KnownAnswersOneShotAndHandle)
{
    const struct {
        int method;
        const char* digest;
    } cases[] = {
        {1, "900150983cd24fb0d6963f7d28e17f72"},
        {2, "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {3, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {4, "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
            "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
    };
    const std::string abc = "abc";
    for (const auto& c : cases) {
        // 64 bytes hold the longest digest in the table, that of method 4.
        unsigned char out[64] = {0};
        int len = SecUnit_HASH(c.method, U(abc), 3, sizeof(out), out);
        // Two hex digits stand for one byte: method 1 returns 16 and its text has 32 characters.
        // The check is fatal because len is cast to size_t on the next line, where a -1 would
        // become a huge length.
        ASSERT_EQ(len * 2, static_cast<int>(std::strlen(c.digest))) << c.method;
        EXPECT_EQ(ToHex(out, static_cast<size_t>(len)), c.digest);

        SecUnitHASH* h = SecUnit_HASHCreate(c.method);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(SecUnit_HASHUpdate(h, U(abc), 1), 0);
        // Feeding "a" and then "bc" shows that a handle carries its state from one update to the
        // next; hashing the last piece alone would give another digest.
        EXPECT_EQ(SecUnit_HASHUpdate(h, U(abc) + 1, 2), 0);
        unsigned char out2[64] = {0};
        EXPECT_EQ(SecUnit_HASHFinal(h, sizeof(out2), out2), len);
        EXPECT_EQ(ToHex(out2, static_cast<size_t>(len)), c.digest);
        SecUnit_HASHDestroy(h);
    }
}

// Refused calls return -1, or null from the create call, and the log names the offending value.
// The capture has to exist before the calls whose messages are searched for.
TEST(SecUnitHash, RefusalsAreLogged)
{
    sectest::TraceCapture trace;
    unsigned char out[64];
    EXPECT_EQ(SecUnit_HASH(5, U(std::string("x")), 1, sizeof(out), out), -1);
    // Method 3 needs 32 bytes of output, so a stated capacity of 16 is refused, although the real
    // buffer holds 64.
    EXPECT_EQ(SecUnit_HASH(3, U(std::string("x")), 1, 16, out), -1);
    // A capacity exactly equal to the digest length is enough; the limit is not off by one.
    EXPECT_EQ(SecUnit_HASH(4, U(std::string("x")), 1, 64, out), 64);
    EXPECT_EQ(SecUnit_HASHCreate(0), nullptr);
    // Destroying a null handle must be harmless, so callers can clean up after a failed create
    // without a test.
    SecUnit_HASHDestroy(nullptr);
    std::string log = trace.Text();
    EXPECT_NE(log.find("undefined hash method:5."), std::string::npos) << log;
    EXPECT_NE(log.find("out buf len invalid, need:32, cur:16"), std::string::npos) << log;
    EXPECT_NE(log.find("SecurityUnit"), std::string::npos);
}

// The HMAC method numbers differ from the hash ones: here 2 gives a 32-byte MAC and 3 a 64-byte
// one, while SecUnit_HASH gives 20 and 32 bytes for the same numbers.
TEST(SecUnitHmac, Rfc4231KnownAnswers)
{
    const std::string key = "Jefe";
    const std::string data = "what do ya want for nothing?";
    const struct {
        int method;
        const char* mac;
    } cases[] = {
        {2, "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {3, "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea250554"
            "9758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737"},
    };
    for (const auto& c : cases) {
        SecUnitHMAC* h = SecUnit_HMACCreate(c.method, U(key), static_cast<int>(key.size()));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(SecUnit_HMACUpdate(h, U(data), static_cast<unsigned>(data.size())), 0);
        // SecUnit_HMACFinal stores a pointer to a buffer that it allocates. The caller owns that
        // buffer and releases it with free, separately from the handle.
        unsigned char* mac = nullptr;
        int len = SecUnit_HMACFinal(h, &mac);
        ASSERT_GT(len, 0);
        EXPECT_EQ(ToHex(mac, static_cast<size_t>(len)), c.mac);
        std::free(mac);
        SecUnit_HMACDestroy(h);
    }
    // 4 is a valid hash method but no HMAC method, and a null key is refused even when its stated
    // length is 4.
    EXPECT_EQ(SecUnit_HMACCreate(4, U(key), 4), nullptr);
    EXPECT_EQ(SecUnit_HMACCreate(2, nullptr, 4), nullptr);
}

// SecUnit_HMAC has no parameter for the data length or the method. Comparing it with a handle of
// method 3 fed 64 bytes pins both of these fixed choices.
TEST(SecUnitHmac, OneShotIsHmacSha512OfSixtyFourBytes)
{
    std::string data(64, '\0');
    // The values run from 0 to 189 without a repeat, so reading too few bytes or the wrong ones
    // changes the MAC.
    for (int i = 0; i < 64; ++i) data[static_cast<size_t>(i)] = static_cast<char>(i * 3);
    const std::string key = "factor-key";
    unsigned char* one = nullptr;
    ASSERT_EQ(SecUnit_HMAC(U(data), U(key), static_cast<int>(key.size()), &one), 64);
    SecUnitHMAC* h = SecUnit_HMACCreate(3, U(key), static_cast<int>(key.size()));
    ASSERT_NE(h, nullptr);
    SecUnit_HMACUpdate(h, U(data), 64);
    unsigned char* two = nullptr;
    ASSERT_EQ(SecUnit_HMACFinal(h, &two), 64);
    EXPECT_EQ(ToHex(one, 64), ToHex(two, 64));
    std::free(one);
    std::free(two);
    SecUnit_HMACDestroy(h);
}

// Digest code 0 must reproduce the HMAC-SHA1 vectors and code 1 the HMAC-SHA256 one. These codes
// are separate from the method numbers of the hash and HMAC calls.
TEST(SecUnitPbkdf2, PublishedVectors)
{
    const struct {
        const char* pass;
        const char* salt;
        int iter;
        int digest;
        const char* key;
    } cases[] = {
        // RFC 6070
        {"password", "salt", 1, 0, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 4096, 0, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        // RFC 7914, section 11
        {"passwd", "salt", 1, 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    };
    for (const auto& c : cases) {
        std::string expect = c.key;
        // The expected text sets the requested length: 40 hex digits ask for 20 bytes, and 128 ask
        // for 64, which just fills the key buffer.
        int keylen = static_cast<int>(expect.size() / 2);
        unsigned char key[64] = {0};
        ASSERT_EQ(SecUnit_PKCS5_PBKDF2(U(std::string(c.pass)), static_cast<int>(std::strlen(c.pass)),
                                       U(std::string(c.salt)), static_cast<int>(std::strlen(c.salt)),
                                       c.iter, c.digest, keylen, key),
                  0);
        EXPECT_EQ(ToHex(key, static_cast<size_t>(keylen)), expect);
    }
}

TEST(SecUnitPbkdf2, ParameterFileSettingsMatchTheOpensslTool)
{
    // The parameter-file cipher's derivation: a 32-byte digest as password and salt,
    // 20000 rounds of HMAC-SHA256, 32 bytes of key.
    std::string digest(32, '\0');
    // The bytes run from 0xA0 to 0xBF. They are not printable ASCII, so the tool gets them in hex
    // through hexpass and hexsalt.
    for (int i = 0; i < 32; ++i) digest[static_cast<size_t>(i)] = static_cast<char>(0xA0 + i);
    sectest::TempDir dir;
    const std::string hex = ToHex(U(digest), 32);
    // With -binary the tool writes the raw 32 key bytes, which can be compared with the wrapper's
    // buffer without any decoding.
    ASSERT_EQ(sectest::RunTool({"openssl", "kdf", "-keylen", "32", "-kdfopt", "digest:SHA256", "-kdfopt", "hexpass:" + hex,
                                "-kdfopt", "hexsalt:" + hex, "-kdfopt", "iter:20000", "-binary", "-out", dir / "k.bin",
                                "PBKDF2"}),
              0);
    unsigned char key[32] = {0};
    ASSERT_EQ(SecUnit_PKCS5_PBKDF2(U(digest), 32, U(digest), 32, 20000, 1, 32, key), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(key), 32), sectest::ReadFile(dir / "k.bin"));
}

// One argument at a time is made bad: zero rounds, zero key length, a null salt, and digest code
// 2, which is one past the codes used above.
TEST(SecUnitPbkdf2, RefusesBadArguments)
{
    sectest::TraceCapture trace;
    unsigned char key[32] = {0};
    const std::string p = "pw";
    EXPECT_EQ(SecUnit_PKCS5_PBKDF2(U(p), 2, U(p), 2, 0, 1, 32, key), -1);
    EXPECT_EQ(SecUnit_PKCS5_PBKDF2(U(p), 2, U(p), 2, 1, 1, 0, key), -1);
    EXPECT_EQ(SecUnit_PKCS5_PBKDF2(U(p), 2, nullptr, 2, 1, 1, 32, key), -1);
    EXPECT_EQ(SecUnit_PKCS5_PBKDF2(U(p), 2, U(p), 2, 1, 2, 32, key), -1);
    std::string log = trace.Text();
    EXPECT_NE(log.find("param invalid. pass:"), std::string::npos);
    EXPECT_NE(log.find("the digest not support. digest:2"), std::string::npos);
}

// Key sizes are given in bits, but data, IV and buffer lengths in bytes. Known ciphertexts are
// used because a round trip alone would also pass if encoding and decoding shared the same
// mistake.
TEST(SecUnitAes, Fips197AndSp800_38aVectors)
{
    // FIPS-197 C.1 and C.3, ECB without padding.
    const std::string plain = FromHex("00112233445566778899aabbccddeeff");
    const struct {
        int bits;
        const char* key;
        const char* cipher;
    } ecb[] = {
        {128, "000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {256, "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "8ea2b7ca516745bfeafc49904b496089"},
    };
    for (const auto& c : ecb) {
        std::string key = FromHex(c.key);
        unsigned char out[16];
        ASSERT_EQ(SecUnit_AesECBEncode(U(key), c.bits, U(plain), 16, SECUNIT_PAD_NONE, out, 16), 16);
        EXPECT_EQ(ToHex(out, 16), c.cipher);
        unsigned char back[16];
        // Decoding has to return the plaintext as well, which checks the decryption key schedule
        // apart from the encryption one.
        ASSERT_EQ(SecUnit_AesECBDecode(U(key), c.bits, out, 16, SECUNIT_PAD_NONE, back, 16), 16);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(back), 16), plain);
    }
    // SP 800-38A F.2.1 (CBC) and F.4.1 (OFB), first block.
    const std::string key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string p1 = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const std::string iv0 = FromHex("000102030405060708090a0b0c0d0e0f");
    unsigned char iv[16];
    unsigned char out[16];
    // The call writes to the IV buffer, so the test hands over a copy and keeps iv0 for the next
    // start.
    std::memcpy(iv, iv0.data(), 16);
    ASSERT_EQ(SecUnit_AesCBCEncode(U(key), 128, U(p1), 16, iv, 16, SECUNIT_PAD_NONE, out, 16), 16);
    EXPECT_EQ(ToHex(out, 16), "7649abac8119b246cee98e9b12e9197d");
    EXPECT_EQ(ToHex(iv, 16), "7649abac8119b246cee98e9b12e9197d");  // the IV buffer carries on
    // The CBC call left its ciphertext block in iv; without this reset the OFB vector would start
    // from the wrong IV.
    std::memcpy(iv, iv0.data(), 16);
    ASSERT_EQ(SecUnit_AesOFBEncode(U(key), 128, U(p1), 16, iv, 16, 0, out, 16), 16);
    EXPECT_EQ(ToHex(out, 16), "3b3fd92eb72dad20333449f8e83cfb4a");
}

// Encoding with a padding mode and decoding with SECUNIT_PAD_NONE makes the pad bytes themselves
// visible. Decoding again with the matching mode then shows how many bytes are removed.
TEST(SecUnitAes, PaddingModes)
{
    const std::string key(32, 'k');
    unsigned char out[64];
    std::string block(16, 'a');
    // PKCS #7 always adds at least one byte, so a full 16-byte block grows by a whole block to 32.
    ASSERT_EQ(SecUnit_AesECBEncode(U(key), 256, U(block), 16, SECUNIT_PAD_PKCS7, out, sizeof(out)), 32);
    unsigned char plain[64];
    ASSERT_EQ(SecUnit_AesECBDecode(U(key), 256, out, 32, SECUNIT_PAD_NONE, plain, sizeof(plain)), 32);
    // The added block is 16 bytes of value 16 (0x10), since each pad byte holds the pad length.
    // Removing it gives 32 - 16 = 16 on the next line.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(plain) + 16, 16), std::string(16, '\x10'));
    EXPECT_EQ(SecUnit_AesECBDecode(U(key), 256, out, 32, SECUNIT_PAD_PKCS7, plain, sizeof(plain)), 16);

    // Five bytes are filled up with 11 zeros to one block of 16.
    ASSERT_EQ(SecUnit_AesECBEncode(U(key), 256, U(block), 5, SECUNIT_PAD_ZERO, out, sizeof(out)), 16);
    ASSERT_EQ(SecUnit_AesECBDecode(U(key), 256, out, 16, SECUNIT_PAD_NONE, plain, sizeof(plain)), 16);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(plain) + 5, 11), std::string(11, '\0'));
    // Zero padding stores no count, so the length comes from the zeros at the end: 16 - 11 = 5.
    EXPECT_EQ(SecUnit_AesECBDecode(U(key), 256, out, 16, SECUNIT_PAD_ZERO, plain, sizeof(plain)), 5);

    // Without padding the input must be a whole number of blocks, and 5 bytes are not.
    EXPECT_EQ(SecUnit_AesECBEncode(U(key), 256, U(block), 5, SECUNIT_PAD_NONE, out, sizeof(out)), -1);
    EXPECT_EQ(SecUnit_AesECBEncode(U(key), 100, U(block), 16, SECUNIT_PAD_NONE, out, sizeof(out)), -1);
    // The key and input are good here, but the padded result needs 32 bytes and the stated
    // capacity is 16.
    EXPECT_EQ(SecUnit_AesECBEncode(U(key), 256, U(block), 16, SECUNIT_PAD_PKCS7, out, 16), -1);

    // A last plaintext byte of 0x20 is no valid pad: the whole length comes back.
    std::string tail(48, 'b');
    // 0x20 is 32, more than the 16 bytes a PKCS #7 pad can have, yet less than the 48 bytes of
    // input. The block size, not the input length, has to rule it out.
    tail[47] = 0x20;
    ASSERT_EQ(SecUnit_AesECBEncode(U(key), 256, U(tail), 48, SECUNIT_PAD_NONE, out, sizeof(out)), 48);
    EXPECT_EQ(SecUnit_AesECBDecode(U(key), 256, out, 48, SECUNIT_PAD_PKCS7, plain, sizeof(plain)), 48);
    // A pad length reaching the input length is refused.
    tail.resize(16);
    // 16 is a possible pad length, but taking it from a 16-byte input would leave nothing.
    tail[15] = 16;
    ASSERT_EQ(SecUnit_AesECBEncode(U(key), 256, U(tail), 16, SECUNIT_PAD_NONE, out, sizeof(out)), 16);
    sectest::TraceCapture trace;
    EXPECT_EQ(SecUnit_AesECBDecode(U(key), 256, out, 16, SECUNIT_PAD_PKCS7, plain, sizeof(plain)), -1);
    EXPECT_NE(trace.Text().find("decode failed, the dataLen:16, input:16"), std::string::npos);
}

// OFB turns the cipher into a key stream, so 5 bytes give 5 bytes and the buffers need no room for
// padding.
TEST(SecUnitAes, OfbRoundTripOfOddLength)
{
    const std::string key(32, 'k');
    const std::string iv0(16, 'i');
    unsigned char iv[16];
    std::memcpy(iv, iv0.data(), 16);
    unsigned char enc[5];
    ASSERT_EQ(SecUnit_AesOFBEncode(U(key), 256, U(std::string("hello")), 5, iv, 16, 0, enc, 5), 5);
    // Decoding must start from the IV that encoding started from, so the buffer is filled again
    // and not used as the first call left it.
    std::memcpy(iv, iv0.data(), 16);
    unsigned char dec[5];
    ASSERT_EQ(SecUnit_AesOFBDecode(U(key), 256, enc, 5, iv, 16, 0, dec, 5), 5);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(dec), 5), "hello");
}

// These helpers report sizes, not bad input, so their results for odd lengths and foreign
// characters are pinned here.
TEST(SecUnitHex, Helpers)
{
    unsigned char out[4] = {0};
    // Two digits make one byte: "4a" becomes 0x4A, and the leftover "6" is dropped.
    EXPECT_EQ(hexToBytes("4a6", 3, out), 1);
    EXPECT_EQ(out[0], 0x4A);
    // Characters that are no hex digits count as zero and the return value is still 1, so a caller
    // can't detect them from the count.
    EXPECT_EQ(hexToBytes("zz", 2, out), 1);
    EXPECT_EQ(out[0], 0x00);
    EXPECT_EQ(hexToBytes("", 0, out), 0);
    // There is room for two digits and no terminator, hence the explicit length wherever a string
    // is built from it.
    char hex[2];
    const unsigned char ab = 0xAB;
    EXPECT_EQ(bytesToHex(&ab, 1, 0, hex), 2);
    EXPECT_EQ(std::string(hex, 2), "ab");
    bytesToHex(&ab, 1, 1, hex);
    EXPECT_EQ(std::string(hex, 2), "AB");
    // For a case flag of 7, neither 0 (lower) nor 1 (upper), both characters become NUL. The
    // buffer held "AB" before, so the zeros were really written.
    bytesToHex(&ab, 1, 7, hex);
    EXPECT_EQ(std::string(hex, 2), std::string(2, '\0'));
    // The two helpers differ at a block boundary: padLengthTo16 adds nothing to 16, while
    // paddedLength adds a whole block and gives 32. For 5 they agree, as 5 + 11 = 16.
    EXPECT_EQ(padLengthTo16(16), 0u);
    EXPECT_EQ(padLengthTo16(5), 11u);
    EXPECT_EQ(paddedLength(16), 32u);
    EXPECT_EQ(paddedLength(5), 16u);
    const unsigned char zeros[3] = {0, 0, 0};
    // Three zero bytes count as 2, because the first byte is left out of the count.
    EXPECT_EQ(trailingZeroCount(zeros, 3), 2u);
    EXPECT_EQ(lastByte(zeros, 0), 0);
}

// RSA against the openssl tool: keys, encryption and signatures cross both ways.
class SecUnitRsa : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so the tests share one 2048-bit key. It
    // writes that key in the forms the reader must accept: plain and encrypted private key, two
    // public key encodings, and a self-signed certificate.
    static void SetUpTestSuite()
    {
        dir_ = new sectest::TempDir();
        // The chain stops at the first command that fails and leaves ok_ false. The key pair has
        // to come first because the other commands read key.pem.
        ok_ = sectest::MakeRsaKey(*dir_ / "key.pem", *dir_ / "pub.pem") &&
              sectest::RunTool({"openssl", "rsa", "-in", *dir_ / "key.pem", "-RSAPublicKey_out", "-out",
                                *dir_ / "pub1.pem"}) == 0 &&
              sectest::RunTool({"openssl", "req", "-x509", "-new", "-key", *dir_ / "key.pem", "-subj",
                                "/CN=Device_2048", "-days", "2", "-out", *dir_ / "cert.pem"}) == 0 &&
              sectest::RunTool({"openssl", "pkey", "-in", *dir_ / "key.pem", "-aes256", "-passout",
                                "pass:secret-pass", "-out", *dir_ / "enc.pem"}) == 0;
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    // A fatal failure here makes gtest skip the test body, so no test runs with key files that are
    // missing.
    void SetUp() override { ASSERT_TRUE(ok_) << "openssl could not make the test keys"; }

    // Loads a file from the shared folder and turns any error code into null. The caller owns the
    // returned key and releases it with RSA_free. Without a password, null and length 0 are passed
    // on.
    static RSA* Read(const std::string& name, int type, const char* pw = nullptr)
    {
        RSA* rsa = nullptr;
        int r = SecUnit_RsaKeyRead((*dir_ / name).c_str(), &rsa, type, pw, pw ? static_cast<int>(std::strlen(pw)) : 0);
        return r == 0 ? rsa : nullptr;
    }

    // Shared by the whole suite. Tests add their own files here, so a new test must not reuse the
    // name of a key file.
    static sectest::TempDir* dir_;
    static bool ok_;
};
sectest::TempDir* SecUnitRsa::dir_ = nullptr;
bool SecUnitRsa::ok_ = false;

// The five files come from one key, so parts read from one form can be checked against another.
TEST_F(SecUnitRsa, ReadsEveryKeyForm)
{
    sectest::TraceCapture trace;
    RSA* pri = Read("key.pem", SECUNIT_KEY_PRIVATE);
    RSA* spki = Read("pub.pem", SECUNIT_KEY_PUBLIC);
    RSA* pkcs1 = Read("pub1.pem", SECUNIT_KEY_PUBLIC);
    RSA* cert = Read("cert.pem", SECUNIT_KEY_CERT);
    RSA* enc = Read("enc.pem", SECUNIT_KEY_PRIVATE, "secret-pass");
    ASSERT_TRUE(pri && spki && pkcs1 && cert && enc);
    // A public key is first tried as PKCS #1. pub.pem has the other encoding, so that attempt
    // leaves this message although the read succeeds.
    EXPECT_NE(trace.Text().find("get rsa pub key by pkcs1 failed"), std::string::npos);
    unsigned char* n1 = nullptr;
    unsigned char* n2 = nullptr;
    // A 2048-bit modulus takes 2048 / 8 = 256 bytes. The getters allocate the buffer and the test
    // frees it.
    ASSERT_EQ(SecUnit_RsaGetN(pri, &n1), 256);
    ASSERT_EQ(SecUnit_RsaGetN(cert, &n2), 256);
    EXPECT_EQ(std::memcmp(n1, n2, 256), 0);
    unsigned char* e = nullptr;
    ASSERT_EQ(SecUnit_RsaGetE(spki, &e), 3);
    // 0x010001 is 65537, the usual public exponent, stored big-endian in three bytes.
    EXPECT_EQ(ToHex(e, 3), "010001");
    unsigned char* d = nullptr;
    EXPECT_EQ(SecUnit_RsaGetD(spki, &d), -1);  // a public key has no private exponent
    EXPECT_EQ(d, nullptr);
    std::free(n1);
    std::free(n2);
    std::free(e);
    // A password longer than 64 bytes never reaches the reader.
    EXPECT_EQ(Read("enc.pem", SECUNIT_KEY_PRIVATE, std::string(65, 'p').c_str()), nullptr);
    EXPECT_EQ(Read("enc.pem", SECUNIT_KEY_PRIVATE, "wrong"), nullptr);
    EXPECT_EQ(Read("missing.pem", SECUNIT_KEY_PUBLIC), nullptr);
    for (RSA* k : {pri, spki, pkcs1, cert, enc}) RSA_free(k);
}

// Long input is cut into blocks and the encrypted blocks are joined. The tool opens one of ours
// and we open one of its own, so the layout is checked in both directions.
TEST_F(SecUnitRsa, EncryptionCrossesWithOpenssl)
{
    RSA* pub = Read("pub.pem", SECUNIT_KEY_PUBLIC);
    RSA* pri = Read("key.pem", SECUNIT_KEY_PRIVATE);
    ASSERT_TRUE(pub && pri);
    // PKCS #1 v1.5 padding takes at least 11 bytes, which leaves 256 - 11 = 245 for data in a
    // block. 491 = 245 + 245 + 1 therefore needs three blocks, or 768 bytes, the last with a
    // single byte.
    std::string plain(491, 'x');
    // The pattern contains zero bytes, the first at index 0, so code that treated the data as a C
    // string would fail.
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(i * 7);
    unsigned char* enc = nullptr;
    ASSERT_EQ(SecUnit_RsaEncode(pub, U(plain), static_cast<unsigned>(plain.size()), 1, &enc), 768);
    // The first block (245 bytes) is an ordinary PKCS #1 v1.5 block that openssl opens.
    sectest::WriteFile(*dir_ / "block.bin", std::string(reinterpret_cast<char*>(enc), 256));
    ASSERT_EQ(sectest::RunTool({"openssl", "pkeyutl", "-decrypt", "-inkey", *dir_ / "key.pem", "-pkeyopt",
                                "rsa_padding_mode:pkcs1", "-in", *dir_ / "block.bin", "-out", *dir_ / "block.out"}),
              0);
    EXPECT_EQ(sectest::ReadFile(*dir_ / "block.out"), plain.substr(0, 245));
    unsigned char* dec = nullptr;
    // The result is shorter than the input because the padding of all three blocks is dropped: 245
    // + 245 + 1 = 491.
    ASSERT_EQ(SecUnit_RsaDecode(pri, enc, 768, 1, &dec), 491);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(dec), 491), plain);
    std::free(enc);
    std::free(dec);

    // Theirs to ours.
    sectest::WriteFile(*dir_ / "msg.txt", "from the openssl tool");
    ASSERT_EQ(sectest::RunTool({"openssl", "pkeyutl", "-encrypt", "-pubin", "-inkey", *dir_ / "pub.pem", "-pkeyopt",
                                "rsa_padding_mode:pkcs1", "-in", *dir_ / "msg.txt", "-out", *dir_ / "msg.enc"}),
              0);
    std::string theirs = sectest::ReadFile(*dir_ / "msg.enc");
    dec = nullptr;
    ASSERT_EQ(SecUnit_RsaDecode(pri, U(theirs), static_cast<unsigned>(theirs.size()), 1, &dec), 21);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(dec), 21), "from the openssl tool");
    std::free(dec);

    sectest::TraceCapture trace;
    dec = nullptr;
    // The input must consist of whole 256-byte blocks, and 300 does not. The pointer is still
    // valid, since plain has 491 bytes.
    EXPECT_EQ(SecUnit_RsaDecode(pri, U(plain), 300, 1, &dec), -1);
    EXPECT_NE(trace.Text().find("the rsa is invalid or flen is invalid, flen:300, rsaSize:256."), std::string::npos);
    RSA_free(pub);
    RSA_free(pri);
}

// The last argument picks the digest: 3 must match the tool's -sha256, the same number
// SecUnit_HASH uses for its 32-byte digest.
TEST_F(SecUnitRsa, SignaturesMatchOpensslByteForByte)
{
    RSA* pub = Read("pub.pem", SECUNIT_KEY_PUBLIC);
    RSA* pri = Read("key.pem", SECUNIT_KEY_PRIVATE);
    ASSERT_TRUE(pub && pri);
    const std::string msg = "sign me, please";
    sectest::WriteFile(*dir_ / "data.txt", msg);
    ASSERT_EQ(sectest::RunTool({"openssl", "dgst", "-sha256", "-sign", *dir_ / "key.pem", "-out", *dir_ / "sig.bin",
                                *dir_ / "data.txt"}),
              0);
    std::string theirs = sectest::ReadFile(*dir_ / "sig.bin");
    unsigned char* sig = nullptr;
    int len = SecUnit_Rsa_Sign(pri, U(msg), static_cast<unsigned>(msg.size()), 1, 3, &sig);
    ASSERT_EQ(len, 256);
    // PKCS #1 v1.5 signatures are deterministic: ours must equal openssl's.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(sig), 256), theirs);
    // Verification returns 0 for a match and -1 otherwise. It needs only the public key, and here
    // it accepts a signature the wrapper did not make.
    EXPECT_EQ(SecUnit_Rsa_Verify(pub, U(msg), static_cast<unsigned>(msg.size()), U(theirs), 256, 1, 3), 0);
    EXPECT_EQ(SecUnit_Rsa_Verify(pub, U(std::string("other")), 5, U(theirs), 256, 1, 3), -1);
    std::free(sig);

    sig = nullptr;
    // Digest argument 0 is checked by signing and verifying with the wrapper itself, not against
    // the tool.
    ASSERT_EQ(SecUnit_Rsa_Sign(pri, U(msg), static_cast<unsigned>(msg.size()), 1, 0, &sig), 256);
    EXPECT_EQ(SecUnit_Rsa_Verify(pub, U(msg), static_cast<unsigned>(msg.size()), sig, 256, 1, 0), 0);
    std::free(sig);
    RSA_free(pub);
    RSA_free(pri);
}

// A 512-bit key loads without error; the size limit applies when the key is used. Both calls must
// fail, and the log gives the size in bytes: 512 / 8 = 64.
TEST_F(SecUnitRsa, SmallKeysAreRefused)
{
    ASSERT_TRUE(sectest::MakeRsaKey(*dir_ / "small.pem", "", 512));
    RSA* small = Read("small.pem", SECUNIT_KEY_PRIVATE);
    ASSERT_NE(small, nullptr);
    sectest::TraceCapture trace;
    unsigned char* out = nullptr;
    EXPECT_EQ(SecUnit_RsaEncode(small, U(std::string("x")), 1, 1, &out), -1);
    EXPECT_EQ(SecUnit_Rsa_Sign(small, U(std::string("x")), 1, 1, 3, &out), -1);
    std::string log = trace.Text();
    EXPECT_NE(log.find("get RSA size failed. size:64"), std::string::npos);
    EXPECT_NE(log.find("the public key rsaSize is not safe, rsaSize:64"), std::string::npos);
    // Both calls failed, and free accepts a null pointer, so this line is right whether or not out
    // was set.
    std::free(out);
    RSA_free(small);
}

// No RSA key is used here; the fixture supplies the shared folder. Files go both ways between the
// wrapper and the tool.
TEST_F(SecUnitRsa, AesCrossesWithOpensslEnc)
{
    const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv0 = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = "a file written by us, read by them";
    unsigned char iv[16];
    std::memcpy(iv, iv0.data(), 16);
    unsigned char enc[64];
    // The text has 34 bytes, so PKCS #7 adds 14 and the result is 48.
    int n = SecUnit_AesCBCEncode(U(key), 256, U(plain), static_cast<unsigned>(plain.size()), iv, 16,
                                 SECUNIT_PAD_PKCS7, enc, sizeof(enc));
    ASSERT_EQ(n, 48);
    sectest::WriteFile(*dir_ / "ours.enc", std::string(reinterpret_cast<char*>(enc), static_cast<size_t>(n)));
    // Given -K and -iv, the tool derives nothing from a password and expects no salt header, so
    // the file is bare ciphertext.
    ASSERT_EQ(sectest::RunTool({"openssl", "enc", "-d", "-aes-256-cbc", "-K", ToHex(U(key), 32), "-iv",
                                ToHex(U(iv0), 16), "-in", *dir_ / "ours.enc", "-out", *dir_ / "ours.dec"}),
              0);
    EXPECT_EQ(sectest::ReadFile(*dir_ / "ours.dec"), plain);

    const std::string theirsPlain(100, 'T');
    sectest::WriteFile(*dir_ / "theirs.txt", theirsPlain);
    ASSERT_EQ(sectest::RunTool({"openssl", "enc", "-e", "-aes-256-cbc", "-K", ToHex(U(key), 32), "-iv",
                                ToHex(U(iv0), 16), "-in", *dir_ / "theirs.txt", "-out", *dir_ / "theirs.enc"}),
              0);
    std::string theirs = sectest::ReadFile(*dir_ / "theirs.enc");
    // Encoding changed the buffer, so the starting IV must be put back before decoding the tool's
    // file.
    std::memcpy(iv, iv0.data(), 16);
    unsigned char dec[128];
    // The tool pads 100 bytes to 112, which fits in dec; the return value counts the 100 bytes
    // left once the pad is gone.
    EXPECT_EQ(SecUnit_AesCBCDecode(U(key), 256, U(theirs), static_cast<unsigned>(theirs.size()), iv, 16,
                                   SECUNIT_PAD_PKCS7, dec, sizeof(dec)),
              100);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(dec), 100), theirsPlain);

    // OFB as well.
    std::memcpy(iv, iv0.data(), 16);
    n = SecUnit_AesOFBEncode(U(key), 256, U(plain), static_cast<unsigned>(plain.size()), iv, 16, 0, enc, sizeof(enc));
    sectest::WriteFile(*dir_ / "ofb.enc", std::string(reinterpret_cast<char*>(enc), static_cast<size_t>(n)));
    ASSERT_EQ(sectest::RunTool({"openssl", "enc", "-d", "-aes-256-ofb", "-K", ToHex(U(key), 32), "-iv",
                                ToHex(U(iv0), 16), "-in", *dir_ / "ofb.enc", "-out", *dir_ / "ofb.dec"}),
              0);
    EXPECT_EQ(sectest::ReadFile(*dir_ / "ofb.dec"), plain);
}

}  // namespace
