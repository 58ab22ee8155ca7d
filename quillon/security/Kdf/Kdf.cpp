/*
 * Derives keys from two to six factors and 64-byte salt blocks in three ways. DeriveKey runs the
 * shared start, where Prepare checks the arguments and fills H with one HMAC row per factor, and
 * then calls the steps its public caller passed in. ECE1 hashes combinations of the rows, ECE2
 * re-encodes them and hashes a block built from them, and ECCE mixes and compresses them before
 * expansion. ECE2 and ECCE rewrite H in place, so the order of their steps is part of the result:
 * another order gives another key for the same input.
 */
#include "security/Kdf/Kdf.h"

#include <cstdlib>
#include <cstring>

#include "security/Hash/Hash.h"
#include "security/HashMac/HashMac.h"
#include "security/Kdf/KdfInternal.h"
#include "security/SecUnitLog.h"
#include "security/WipeSecret.h"

namespace {

// Row length of H and block length of the salts; it equals the SHA-512 output, and radomExtraction
// refuses a MAC of another length.
const int kRow = 64;
const int kHashSha256 = 3;
const int kHashSha512 = 4;

// Zeroed work buffer that is wiped and freed on every path.
struct WorkBuf {
    unsigned char* p = nullptr;
    size_t n = 0;
    // A failed allocation leaves p null, which the users test before the first access and the
    // destructor skips.
    explicit WorkBuf(size_t size) : p(static_cast<unsigned char*>(std::calloc(1, size))), n(size) {}
    ~WorkBuf()
    {
        if (p) {
            WipeSecret(p, n);
            std::free(p);
        }
    }
    // A copy would wipe and free the same block a second time.
    WorkBuf(const WorkBuf&) = delete;
    WorkBuf& operator=(const WorkBuf&) = delete;
};

// out may be the same buffer as a, since each byte is read before it is written; the key builders
// use this to add up terms. The callers pass 16, 32 or 64 bytes, below the cap of 128.
void strXor(const unsigned char* a, const unsigned char* b, int len, unsigned char* out)
{
    for (int i = 0; i < len && i < 128; ++i) out[i] = a[i] ^ b[i];
}

void invertBytes(const unsigned char* in, int len, unsigned char* out)
{
    for (int i = 0; i < len; ++i) out[i] = static_cast<unsigned char>(~in[i]);
}

// The first fault found decides the code. The count is tested before the loop, which therefore
// reads at most six factors.
int isInvalidArg(int hashVersion, const SecUnitFactor* factors, int n, const unsigned char* salts,
                 int saltCount, int keyLen, const unsigned char* keyBuf)
{
    if (!factors || n < 2 || n > 6) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the factor is invalid, the count:%d.\n", n);
        return -1;
    }
    for (int i = 0; i < n; ++i) {
        if (!factors[i].data || factors[i].len <= 0) {
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "the factor is null. i:%d\n", i);
            return -2;
        }
    }
    if (!salts || saltCount < 1) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the salt is invalid, the count:%d.\n", saltCount);
        return -3;
    }
    if (hashVersion != 1) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the hash version not support. version:%d\n", hashVersion);
        return -4;
    }
    // keyLen counts bits, so keyBuf must hold keyLen / 8 bytes: 32 for 256 and 256 for 2048. The
    // size of the buffer itself cannot be tested here.
    if (!keyBuf || (keyLen != 2048 && keyLen != 1024 && keyLen != 512 && keyLen != 256)) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the keyBuf or key len not support. len:%d\n", keyLen);
        return -5;
    }
    return 0;
}

// Row i = HMAC-SHA512(key = factor i, data = salt block i mod saltCount).
bool radomExtraction(const SecUnitFactor* factors, int n, const unsigned char* salts, int saltCount,
                     unsigned char* H)
{
    for (int i = 0; i < n; ++i) {
        unsigned char* mac = nullptr;
        // The salt blocks are used in turn when there are fewer of them than factors: three
        // factors and two blocks take blocks 0, 1 and 0.
        int len = SecUnit_HMAC(salts + kRow * (i % saltCount), factors[i].data, factors[i].len, &mac);
        if (len == kRow) std::memcpy(H + kRow * i, mac, kRow);
        if (mac) {
            // The MAC buffer is this function's to free. A negative len counts as 0 here, because
            // the cast to size_t would make it a huge length.
            WipeSecret(mac, static_cast<size_t>(len > 0 ? len : 0));
            std::free(mac);
        }
        if (len != kRow) {
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "HMAC failed\n");
            return false;
        }
    }
    return true;
}

// Argument check plus extraction shared by the three derivations; 0 or the result code.
int Prepare(int hashVersion, const SecUnitFactor* factors, int n, const unsigned char* salts,
            int saltCount, int keyLen, unsigned char* keyBuf, WorkBuf& H)
{
    // Must come before H is touched: for a factor count outside 2..6 the caller has made H one
    // byte long.
    int code = isInvalidArg(hashVersion, factors, n, salts, saltCount, keyLen, keyBuf);
    if (code != 0) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the input argument is wrong, the error:%d.\n", code);
        return code;
    }
    if (!H.p) {
        SECUNIT_LOG(SECUNIT_LOG_ALLOC, "malloc hashSalt:%u failed.\n", static_cast<unsigned>(n * kRow));
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "radomExtraction failed.\n");
        return -6;
    }
    if (!radomExtraction(factors, n, salts, saltCount, H.p)) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "radomExtraction failed.\n");
        return -6;
    }
    return 0;
}

// ---- ECCE ----

void mixHashSalt(unsigned char* H, int n)
{
    // The loop overwrites the start of row 0 first, yet the last row still needs the old bytes, so
    // they are kept aside. Other rows read a successor that is not yet changed.
    unsigned char first0[32];
    std::memcpy(first0, H, 32);
    for (int i = 0; i < n; ++i) {
        int next = (i + 1) % n;
        const unsigned char* src = next == 0 ? first0 : H + kRow * next;
        // The first half of row i becomes its own second half XOR the first half of the next row.
        // With n = 3 the partners are rows 1, 2 and 0; the second halves stay as they were.
        strXor(H + kRow * i + 32, src, 32, H + kRow * i);
    }
    WipeSecret(first0, sizeof(first0));
}

// Row indices whose first 16 bytes form the two halves of the 256/512/1024-bit keys.
const int kHalfTerms[7][2][3] = {
    {}, {},
    {{0, -1, -1}, {1, -1, -1}},
    {{0, 1, -1}, {1, 2, -1}},
    {{0, 2, -1}, {1, 3, -1}},
    {{0, 2, 4}, {1, 3, 4}},
    {{0, 2, 4}, {1, 3, 5}},
};

// XORs row prefixes into each 16-byte half, with n choosing the row of kHalfTerms. For n = 5 the
// first half is h0 ^ h2 ^ h4 and the second h1 ^ h3 ^ h4, so the odd row out serves both.
bool get256Key(const unsigned char* H, int n, unsigned char* key)
{
    for (int half = 0; half < 2; ++half) {
        unsigned char* out = key + 16 * half;
        std::memset(out, 0, 16);
        // A list ends at -1 or after three terms, and t < 3 must be tested first to stay inside
        // the table.
        for (int t = 0; t < 3 && kHalfTerms[n][half][t] >= 0; ++t)
            strXor(out, H + kRow * kHalfTerms[n][half][t], 16, out);
    }
    return true;
}

// Uses the same row choice as get256Key but joins the prefixes and hashes them, one digest per
// half: two of 32 bytes for 512 bits, two of 64 bytes for 1024.
bool get512or1024Key(const unsigned char* H, int n, int keyLen, unsigned char* key)
{
    int method = keyLen == 512 ? kHashSha256 : kHashSha512;
    unsigned int dlen = keyLen == 512 ? 32 : 64;
    for (int half = 0; half < 2; ++half) {
        // Room for the longest list, three prefixes of 16 bytes. With n = 2 a half has one term
        // and 16 bytes are hashed.
        unsigned char cat[48];
        int len = 0;
        for (int t = 0; t < 3 && kHalfTerms[n][half][t] >= 0; ++t, len += 16)
            std::memcpy(cat + len, H + kRow * kHalfTerms[n][half][t], 16);
        int r = SecUnit_HASH(method, cat, static_cast<unsigned int>(len), dlen, key + dlen * half);
        // Wiped before the result is looked at, so that the failing exit leaves no copy behind
        // either.
        WipeSecret(cat, sizeof(cat));
        if (r != static_cast<int>(dlen)) {
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "hash fail\n");
            return false;
        }
    }
    return true;
}

// A 16-byte value: XOR of two terms, each a row prefix h_i ('h'), a salt tail s_k ('s') or nothing.
struct Term {
    char kind;
    int index;
};
// Indexed by factor count, then by quarter of the key. A kind of 0 adds nothing: for n = 2 the
// first quarter is h0 alone and the second h0 ^ s1.
const Term kTerms2048[7][4][2] = {
    {}, {},
    {{{'h', 0}, {0, 0}}, {{'h', 0}, {'s', 1}}, {{'h', 1}, {0, 0}}, {{'h', 1}, {'s', 0}}},
    {{{'h', 0}, {0, 0}}, {{'h', 0}, {'s', 1}}, {{'h', 1}, {'s', 2}}, {{'h', 1}, {'h', 2}}},
    {{{'h', 0}, {'s', 1}}, {{'h', 1}, {'s', 2}}, {{'h', 2}, {'s', 3}}, {{'h', 3}, {'s', 0}}},
    {{{'h', 0}, {'s', 1}}, {{'h', 1}, {'s', 2}}, {{'h', 2}, {'s', 3}}, {{'h', 3}, {'h', 4}}},
    {{{'h', 0}, {'s', 1}}, {{'h', 1}, {'s', 2}}, {{'h', 2}, {'h', 3}}, {{'h', 4}, {'h', 5}}},
};

bool get2048Key(const unsigned char* H, int n, const unsigned char* salts, int saltCount,
                unsigned char* key)
{
    for (int d = 0; d < 4; ++d) {
        unsigned char v[16] = {0};
        for (int t = 0; t < 2; ++t) {
            const Term& term = kTerms2048[n][d][t];
            // A salt tail is bytes 48 to 63 of its block. The index wraps at saltCount, so with a
            // single block s1, s2 and s3 all mean the tail of block 0.
            if (term.kind == 'h') strXor(v, H + kRow * term.index, 16, v);
            else if (term.kind == 's') strXor(v, salts + kRow * (term.index % saltCount) + 48, 16, v);
        }
        // Each quarter is the SHA-512 of its 16-byte value; four times 64 bytes make the 256 bytes
        // of a 2048-bit key.
        int r = SecUnit_HASH(kHashSha512, v, 16, 64, key + 64 * d);
        WipeSecret(v, sizeof(v));
        if (r != 64) {
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "hash fail\n");
            return false;
        }
    }
    return true;
}

bool keyExpansionECCE(const unsigned char* H, int n, const unsigned char* salts, int saltCount,
                      int keyLen, unsigned char* key)
{
    // n indexes the term tables, whose entries for 0 and 1 are empty and which end at 6.
    if (n < 2 || n > 6) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the count:%d not support.\n", n);
        return false;
    }
    switch (keyLen) {
    case 256:
        if (!get256Key(H, n, key)) {
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "get 256 Key failed.\n");
            return false;
        }
        return true;
    case 512:
    case 1024:
        if (!get512or1024Key(H, n, keyLen, key)) {
            if (keyLen == 512) SECUNIT_LOG(SECUNIT_LOG_ERROR, "get 512 Key failed.\n");
            else SECUNIT_LOG(SECUNIT_LOG_ERROR, "get 1024 Key failed.\n");
            return false;
        }
        return true;
    case 2048:
        if (!get2048Key(H, n, salts, saltCount, key)) {
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "get 2048 Key failed.\n");
            return false;
        }
        return true;
    default:
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "the key len not support.\n");
        return false;
    }
}

// ---- ECE2 ----

bool sortHashSalt(const unsigned char* H, int n, WorkBuf& S)
{
    if (!S.p) {
        SECUNIT_LOG(SECUNIT_LOG_ALLOC, "malloc hashSalt:%u failed.\n", static_cast<unsigned>(n * kRow));
        return false;
    }
    sortHashSaltRows(H, n, S.p);
    return true;
}

bool keyExpand(const unsigned char* seed, unsigned char* out)
{
    keyExpandSeed(seed, out);
    return true;
}

bool keyEncode(unsigned char* H, int n)
{
    // E and S are both completed from the unchanged H; the last loop then overwrites H, so it
    // cannot be merged with the one that picks the seeds.
    WorkBuf E(static_cast<size_t>(n * kRow));
    if (!E.p) {
        SECUNIT_LOG(SECUNIT_LOG_ALLOC, "malloc hashSalt:%u failed.\n", static_cast<unsigned>(n * kRow));
        return false;
    }
    WorkBuf S(static_cast<size_t>(n * kRow));
    if (!sortHashSalt(H, n, S)) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "malloc hashSalt:%u failed.\n", static_cast<unsigned>(n * kRow));
        return false;
    }
    for (int b = 0; b < n; ++b) {
        unsigned char t[4];
        // Even rows take their 4-byte seed from the end of one row counted from the back, odd rows
        // 2 bytes each from two rows. With n = 4, row 0 uses row 3, row 1 uses rows 1 and 3, row 2
        // uses row 1, and row 3 uses rows 3 and 1.
        if (b % 2 == 0) {
            std::memcpy(t, H + kRow * (n - 1 - b) + 60, 4);
        } else {
            std::memcpy(t, H + kRow * b + 62, 2);
            std::memcpy(t + 2, H + kRow * ((b + 2) % n) + 62, 2);
        }
        if (!keyExpand(t, E.p + kRow * b)) {
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "keyExpandfailed.\n");
            return false;
        }
    }
    for (int i = 0; i < n; ++i) {
        unsigned char* row = H + kRow * i;
        strXor(S.p + kRow * i, E.p + kRow * i, kRow, row);
        unsigned char d[32];
        // The digest covers all 64 bytes of the XOR result but replaces just the first 32; the
        // last 32 keep the XOR. initECE2Block reads 16 bytes from each of these parts.
        if (SecUnit_HASH(kHashSha256, row, kRow, sizeof(d), d) != 32) {
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "hash fail\n");
            return false;
        }
        std::memcpy(row, d, 32);
        WipeSecret(d, sizeof(d));
    }
    return true;
}

// Fills the 64 * n bytes of W with 16-byte pieces, each plain piece followed by an inverted one
// from the mirrored row. For n = 2 the first half is the start of row 0, the inverted end of row
// 1, the start of row 1 and the inverted end of row 0; the second half swaps starts and ends.
void initECE2Block(const unsigned char* H, int n, unsigned char* W)
{
    for (int i = 0; i < n; ++i) {
        std::memcpy(W + 32 * i, H + kRow * i, 16);
        invertBytes(H + kRow * (n - 1 - i) + 48, 16, W + 32 * i + 16);
    }
    for (int i = 0; i < n; ++i) {
        std::memcpy(W + 32 * n + 32 * i, H + kRow * i + 48, 16);
        invertBytes(H + kRow * (n - 1 - i), 16, W + 32 * n + 32 * i + 16);
    }
}

bool getTheECE2Key(const unsigned char* H, int n, int rounds, unsigned char* W)
{
    // W is rebuilt on each call, so the rounds of one key block do not carry over into the next.
    initECE2Block(H, n, W);
    for (int r = 0; r < rounds; ++r) {
        unsigned char d[32];
        if (SecUnit_HASH(kHashSha256, W, static_cast<unsigned int>(kRow * n), sizeof(d), d) != 32) {
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "hash fail\n");
            return false;
        }
        // Feeds the second half of the digest back into bytes 16 to 31 of W, the first inverted
        // piece; the rest of W stays the same through the rounds.
        std::memcpy(W + 16, d + 16, 16);
        WipeSecret(d, sizeof(d));
    }
    return true;
}

bool keyExpansionECE2(const unsigned char* H, int n, int keyLen, unsigned char* key)
{
    WorkBuf W(static_cast<size_t>(kRow * n));
    if (!W.p) {
        SECUNIT_LOG(SECUNIT_LOG_ALLOC, "malloc size failed. size:%d\n", kRow * n);
        return false;
    }
    // Each pass makes 16 bytes of key, and block j is taken after j feedback rounds: a 256-bit key
    // has blocks 0 and 1, a 2048-bit key blocks 0 to 15. keyLen sets nothing but the number of
    // blocks, so for equal input a shorter key is the start of a longer one.
    for (int j = 0; j < keyLen / 128; ++j) {
        if (!getTheECE2Key(H, n, j, W.p)) return false;
        unsigned char d[32];
        if (SecUnit_HASH(kHashSha256, W.p, static_cast<unsigned int>(kRow * n), sizeof(d), d) != 32) {
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "hash fail\n");
            return false;
        }
        // The key gets the first half of the digest, while the rounds feed back the second half.
        std::memcpy(key + 16 * j, d, 16);
        WipeSecret(d, sizeof(d));
    }
    return true;
}

// ---- ECE1 ----

bool keyComposeECE1(const unsigned char* H, int n, unsigned char* C)
{
    for (int i = 0; i < n; ++i) {
        // Picks the one row that goes in inverted; adding n keeps the remainder from being
        // negative at i = 0. With n = 4 the partners of 0, 1, 2 and 3 are 3, 2, 1 and 0; with n =
        // 3 those of 0, 1 and 2 are 2, 2 and 1.
        int partner = (i % 2 == 0) ? (i - 1 + n) % n : (i + 1) % n;
        SecUnitHASH* h = SecUnit_HASHCreate(kHashSha256);
        if (!h) {
            SECUNIT_LOG(SECUNIT_LOG_ERROR, "create hash handle fail\n");
            return false;
        }
        for (int j = 0; j < n; ++j) {
            // Combination i leaves out its own row and hashes the others in ascending order, which
            // the result depends on.
            if (j == i) continue;
            unsigned char row[kRow];
            if (j == partner) invertBytes(H + kRow * j, kRow, row);
            else std::memcpy(row, H + kRow * j, kRow);
            if (SecUnit_HASHUpdate(h, row, kRow) != 0) SECUNIT_LOG(SECUNIT_LOG_ERROR, "hash update fail\n");
            WipeSecret(row, sizeof(row));
        }
        if (SecUnit_HASHFinal(h, 32, C + 32 * i) != 32) SECUNIT_LOG(SECUNIT_LOG_ERROR, "hash final fail\n");
        SecUnit_HASHDestroy(h);
    }
    return true;
}

bool getECE1Key256(const unsigned char* C, int n, unsigned char* key)
{
    if (n < 2 || n > 6) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "factorsCount:%d not support.\n", n);
        return false;
    }
    SecUnitHASH* h = SecUnit_HASHCreate(kHashSha256);
    if (!h) {
        SECUNIT_LOG(SECUNIT_LOG_ERROR, "create hash handle fail\n");
        return false;
    }
    for (int j = 1; j <= n; ++j) {
        unsigned char v[16];
        // Joins the first half of one combination with the second half of the next, wrapping at
        // the end: for n = 3 and j = 3 these are combinations 2 and 0.
        strXor(C + 32 * (j - 1), C + 32 * (j % n) + 16, 16, v);
        if (SecUnit_HASHUpdate(h, v, sizeof(v)) != 0) SECUNIT_LOG(SECUNIT_LOG_ERROR, "hash update fail\n");
        WipeSecret(v, sizeof(v));
    }
    bool ok = SecUnit_HASHFinal(h, 32, key) == 32;
    if (!ok) SECUNIT_LOG(SECUNIT_LOG_ERROR, "hash final fail\n");
    SecUnit_HASHDestroy(h);
    return ok;
}

bool keyExpansionECE1(const unsigned char* C, int n, int keyLen, unsigned char* key)
{
    bool ok = false;
    // The shared argument check lets 512, 1024 and 2048 through for all derivations, so the limit
    // of ECE1 is applied here and shows up as -1.
    if (keyLen != 256) SECUNIT_LOG(SECUNIT_LOG_ERROR, "keyLen:%d not support.\n", keyLen);
    else ok = getECE1Key256(C, n, key);
    if (!ok) SECUNIT_LOG(SECUNIT_LOG_ERROR, "keyExpansionECE1 failed\n");
    return ok;
}

// A failed step is logged under the derivation it belongs to and ends it.
bool Step(const char* caller, bool ok, const char* what)
{
    if (!ok) SECUNIT_LOG_FOR(caller, SECUNIT_LOG_ERROR, "%s failed.\n", what);
    return ok;
}

// The derivations share their start (argument check, extraction into H); `steps`
// gets H and the factor count and tells whether the key was made.
template <typename Steps>
int DeriveKey(int hashVersion, const SecUnitFactor* factors, int n, const unsigned char* salts,
              int saltCount, int keyLen, unsigned char* keyBuf, Steps steps)
{
    // H is sized before the arguments are checked, so a count outside 2..6 gets one byte instead
    // of an invalid size; Prepare then refuses the count before H is used.
    WorkBuf H(n >= 2 && n <= 6 ? static_cast<size_t>(n * kRow) : 1);
    int code = Prepare(hashVersion, factors, n, salts, saltCount, keyLen, keyBuf, H);
    if (code != 0) return code;
    // A failed step gives -1, the same code as a bad factor count; -2 to -6 come from Prepare
    // alone.
    return steps(H.p, n) ? 0 : -1;
}

}  // namespace

int SecUnit_getDerivationKeyByECE1(int hashVersion, const SecUnitFactor* factors, int factorsCount,
                                   const unsigned char* salts, int saltCount, int keyLen,
                                   unsigned char* keyBuf)
{
    // Taken outside the lambda, where __func__ still names the public function; inside it would
    // name the lambda's call operator.
    const char* caller = __func__;
    return DeriveKey(hashVersion, factors, factorsCount, salts, saltCount, keyLen, keyBuf,
                     [&](unsigned char* H, int n) {
                         // One SHA-256 digest of 32 bytes per factor.
                         WorkBuf C(static_cast<size_t>(n * 32));
                         if (!C.p) {
                             SECUNIT_LOG_FOR(caller, SECUNIT_LOG_ALLOC, "malloc keyCombination:%u failed.\n",
                                             static_cast<unsigned>(n * 32));
                             return false;
                         }
                         return Step(caller, keyComposeECE1(H, n, C.p), "keyComposeECE1") &&
                                Step(caller, keyExpansionECE1(C.p, n, keyLen, keyBuf), "keyExpansionECE1");
                     });
}

int SecUnit_getDerivationKeyByECE2(int hashVersion, const SecUnitFactor* factors, int factorsCount,
                                   const unsigned char* salts, int saltCount, int keyLen,
                                   unsigned char* keyBuf)
{
    const char* caller = __func__;
    return DeriveKey(hashVersion, factors, factorsCount, salts, saltCount, keyLen, keyBuf,
                     [&](unsigned char* H, int n) {
                         // keyEncode must be done first, as the expansion reads the rows it has
                         // rewritten; && leaves the expansion out when it fails.
                         return Step(caller, keyEncode(H, n), "keyEncode") &&
                                Step(caller, keyExpansionECE2(H, n, keyLen, keyBuf), "keyExpansionECE2");
                     });
}

int SecUnit_getDerivationKeyByECCE(int hashVersion, const SecUnitFactor* factors, int factorsCount,
                                   const unsigned char* salts, int saltCount, int keyLen,
                                   unsigned char* keyBuf)
{
    const char* caller = __func__;
    return DeriveKey(hashVersion, factors, factorsCount, salts, saltCount, keyLen, keyBuf,
                     [&](unsigned char* H, int n) {
                         // Runs before the compression, which takes its CMAC keys from the 32
                         // bytes per row written here.
                         mixHashSalt(H, n);
                         // 16 is the full CMAC length. The expansion reads exactly these 16 bytes
                         // of each row, so a shorter MAC would leave old row bytes in the key.
                         return Step(caller, keyCompression(H, factors, n) == 16, "keyCompression") &&
                                Step(caller, keyExpansionECCE(H, n, salts, saltCount, keyLen, keyBuf),
                                     "keyExpansion");
                     });
}

int SecUnit_PKCS5_PBKDF2(const unsigned char* pass, int passlen, const unsigned char* salt,
                         int saltlen, int iter, int digest, int keylen, unsigned char* keyBuf)
{
    return SecUnit_PKCS5_PBKDF2_Inner(pass, passlen, salt, saltlen, iter, digest, keylen, keyBuf);
}

void sortHashSaltRows(const unsigned char* rows, int n, unsigned char* sorted)
{
    std::memcpy(sorted, rows, static_cast<size_t>(n * kRow));
    for (int i = n - 1; i >= 1; --i) {
        for (int j = i; j >= 1; --j) {
            unsigned char* cur = sorted + kRow * j;
            unsigned char* prev = sorted + kRow * (j - 1);
            if (std::memcmp(cur, prev, kRow) > 0) std::memcpy(prev, cur, kRow);
        }
    }
}

void keyExpandSeed(const unsigned char* seed, unsigned char* out)
{
    // Doubles the length per pass: 4, 8, 16, 32, 64. A pass writes the lowest bit of each byte in
    // reverse order and then the inverse of that. The seed 01 02 03 04 gives 00 01 00 01 FF FE FF
    // FE after the first pass.
    unsigned char src[64];
    unsigned char low[32];
    std::memcpy(src, seed, 4);
    for (int len = 4; len < 64; len *= 2) {
        // reverseLowBits, then invertBytes into the second half
        for (int k = 0; k < len; ++k) low[len - 1 - k] = src[k] & 1;
        std::memcpy(out, low, static_cast<size_t>(len));
        invertBytes(low, len, out + len);
        // The next pass reads what this one wrote. The copy is needed because the pass overwrites
        // out.
        std::memcpy(src, out, static_cast<size_t>(2 * len));
    }
    WipeSecret(src, sizeof(src));
    WipeSecret(low, sizeof(low));
}
