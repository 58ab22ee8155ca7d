// MD5 digest (RFC 1321) given as 32 lower-case hexadecimal characters or 16
// bytes: the one digest object of the program and the configuration library.
#pragma once

struct Md5State;

class CMd5
{
public:
    CMd5();
    ~CMd5();
    CMd5(const CMd5&) = delete;
    CMd5& operator=(const CMd5&) = delete;

    // Ignores null data and length 0; after the digest was finished, starts a
    // new message.
    void Update(const unsigned char* data, unsigned int len);
    // Finishes once; writes 32 characters without a terminator.
    void Final(char* out);
    // Finishes once; copies the 16 digest bytes.
    void GetDigest(unsigned char* out);
    void Reset();

private:
    void Finish();
    Md5State* m_state;
};
