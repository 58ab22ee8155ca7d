/*
 * Computes an MD5 digest over a message that arrives in pieces. Update passes bytes to Add, which
 * counts them, keeps an incomplete block of up to 63 bytes in the state and runs Transform on each
 * full 64 bytes. Final and GetDigest both go through Finish, which pads the message once and
 * stores the digest, so they may be called in either order and repeatedly. The next Update with
 * data then starts a new message through Reset.
 */
#include "digest/Md5.h"

#include <cstdint>
#include <cstring>

// The state block: the chaining values, the message length in bits as two
// 32-bit halves, the block being filled, the digest and whether it is done.
struct Md5State
{
    uint32_t chain[4];
    uint32_t bits[2]; // low half, high half
    unsigned char block[64];
    unsigned char digest[16];
    bool finished;
};

namespace {

// c must lie between 1 and 31, because a shift by 32 is undefined; the counts in kS run from 4 to
// 23.
inline uint32_t Rotl(uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }

// One constant for each of the 64 steps, picked by step number, so the order matters.
const uint32_t kK[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// Rotation counts, also by step number: each 16 steps repeat their own group of four.
const int kS[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                    14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                    4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

void Transform(uint32_t chain[4], const unsigned char block[64])
{
    uint32_t m[16];
    // Words are put together byte by byte, lowest byte first, so the result depends neither on the
    // byte order of the machine nor on the alignment of block. Add relies on this when it passes
    // the caller's pointer straight in.
    for (int i = 0; i < 16; ++i)
        m[i] = static_cast<uint32_t>(block[i * 4]) | static_cast<uint32_t>(block[i * 4 + 1]) << 8 |
               static_cast<uint32_t>(block[i * 4 + 2]) << 16 | static_cast<uint32_t>(block[i * 4 + 3]) << 24;
    uint32_t a = chain[0], b = chain[1], c = chain[2], d = chain[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // The word order changes with each group of 16 steps: here step 16 reads word 1 and
            // step 17 reads word 6.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // The four values move along one place. The old d is saved before c overwrites it, and b
        // still holds its old value when the new one is computed from it.
        const uint32_t t = d;
        d = c;
        c = b;
        b = b + Rotl(a + f + kK[i] + m[g], kS[i]);
        a = t;
    }
    chain[0] += a;
    chain[1] += b;
    chain[2] += c;
    chain[3] += d;
}

// Adds bytes to the message (no restart, no test of the pointer).
void Add(Md5State& s, const unsigned char* p, size_t len)
{
    // Bytes already waiting in block, taken from the bit count before it grows: 480 bits are 60
    // bytes.
    size_t used = (s.bits[0] >> 3) & 63;
    const uint64_t bits = (static_cast<uint64_t>(s.bits[1]) << 32 | s.bits[0]) + static_cast<uint64_t>(len) * 8;
    s.bits[0] = static_cast<uint32_t>(bits);
    s.bits[1] = static_cast<uint32_t>(bits >> 32);
    if (used != 0) {
        // With 60 bytes waiting and 10 new ones, 4 fill the block and the other 6 are stored at
        // its start below.
        const size_t take = 64 - used < len ? 64 - used : len;
        std::memcpy(s.block + used, p, take);
        p += take;
        len -= take;
        if (used + take < 64)
            return;
        Transform(s.chain, s.block);
    }
    for (; len >= 64; len -= 64, p += 64)
        Transform(s.chain, p);
    if (len != 0)
        std::memcpy(s.block, p, len);
}

} // namespace

CMd5::CMd5() : m_state(new Md5State) { Reset(); }

CMd5::~CMd5()
{
    // The state may come from a password; the C library's wipe is one the
    // compiler keeps.
    explicit_bzero(m_state, sizeof(Md5State));
    delete m_state;
}

void CMd5::Reset()
{
    // Clears finished, the bit count and the old digest along with the block, so only the chaining
    // values need setting.
    std::memset(m_state, 0, sizeof(Md5State));
    m_state->chain[0] = 0x67452301;
    m_state->chain[1] = 0xefcdab89;
    m_state->chain[2] = 0x98badcfe;
    m_state->chain[3] = 0x10325476;
}

void CMd5::Update(const unsigned char* data, unsigned int len)
{
    // Because this returns before the restart, an empty Update leaves a finished digest in place.
    if (!data || len == 0)
        return;
    if (m_state->finished)
        Reset();
    Add(*m_state, data, len);
}

void CMd5::Finish()
{
    // A second run would work on the wiped chaining values and overwrite the digest.
    if (m_state->finished)
        return;
    Md5State& s = *m_state;
    // The length is saved before padding, since Add also counts the padding bytes.
    unsigned char length[8];
    for (int i = 0; i < 4; ++i) {
        length[i] = static_cast<unsigned char>(s.bits[0] >> (8 * i));
        length[4 + i] = static_cast<unsigned char>(s.bits[1] >> (8 * i));
    }
    const size_t used = (s.bits[0] >> 3) & 63;
    static const unsigned char kPad[64] = {0x80};
    // Pads to 56 bytes past a block boundary, leaving 8 for the length. A 3-byte message gets 53
    // bytes; with 60 bytes waiting, 60 more run into a second block. The most needed is 64, the
    // size of kPad.
    Add(s, kPad, used < 56 ? 56 - used : 120 - used);
    Add(s, length, sizeof length);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            s.digest[i * 4 + j] = static_cast<unsigned char>(s.chain[i] >> (8 * j));
    // The working part goes; the digest stays for later calls.
    explicit_bzero(s.chain, sizeof s.chain);
    explicit_bzero(s.bits, sizeof s.bits);
    explicit_bzero(s.block, sizeof s.block);
    s.finished = true;
}

void CMd5::Final(char* out)
{
    static const char digits[] = "0123456789abcdef";
    Finish();
    // The high half of each byte comes first, so 0x0a gives "0a".
    for (int i = 0; i < 16; ++i) {
        out[2 * i] = digits[m_state->digest[i] >> 4];
        out[2 * i + 1] = digits[m_state->digest[i] & 0x0F];
    }
}

void CMd5::GetDigest(unsigned char* out)
{
    Finish();
    std::memcpy(out, m_state->digest, 16);
}
