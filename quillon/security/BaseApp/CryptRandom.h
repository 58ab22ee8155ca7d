// Cryptographic random bytes from the operating system's generator.
#pragma once

class CCryptRandom {
public:
    CCryptRandom();
    virtual ~CCryptRandom();
    // Nonzero when the buffer was filled; 0 when no generator is available or it failed.
    int GenRandom(unsigned char* buf, unsigned int len);

protected:
    int m_hProv;  // 0 when no generator could be reached
};
