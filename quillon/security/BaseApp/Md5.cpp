/*
 * Computes an MD5 digest over data fed in pieces. Finish closes the sum once and keeps the digest,
 * so Final and GetDigest can be called repeatedly and in either order. The next non-empty Update
 * starts a new sum.
 */
#include "security/BaseApp/Md5.h"
#include "security/WipeSecret.h"

#include <cstring>

#include <openssl/md5.h>

struct Md5State {
    MD5_CTX ctx;
    unsigned char digest[16];
    bool finished;
};

CMd5::CMd5() : m_state(new Md5State)
{
    Reset();
}

CMd5::~CMd5()
{
    WipeSecret(m_state, sizeof(Md5State));
    delete m_state;
}

void CMd5::Reset()
{
    // This also clears finished, without which Update would reset before each piece.
    std::memset(m_state, 0, sizeof(Md5State));
    MD5_Init(&m_state->ctx);
}

void CMd5::Update(const unsigned char* data, unsigned int len)
{
    if (!data || len == 0) return;
    if (m_state->finished) Reset();
    MD5_Update(&m_state->ctx, data, len);
}

void CMd5::Finish()
{
    if (m_state->finished) return;
    MD5_Final(m_state->digest, &m_state->ctx);
    WipeSecret(&m_state->ctx, sizeof(m_state->ctx));
    m_state->finished = true;
}

// Writes 32 lowercase hex digits without a terminator.
void CMd5::Final(char* out)
{
    static const char digits[] = "0123456789abcdef";
    Finish();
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
