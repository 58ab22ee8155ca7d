/*
 * Draws random bytes from the kernel through getrandom, after a one-byte probe in the constructor
 * has decided whether GenRandom may be used at all.
 */
#include "security/BaseApp/CryptRandom.h"

#include <cerrno>

#include <sys/random.h>

#include <QDebug>

CCryptRandom::CCryptRandom() : m_hProv(0)
{
    unsigned char probe = 0;
    ssize_t r;
    do {
        // With GRND_NONBLOCK a generator that is not yet seeded fails at once instead of stalling
        // the constructor; the object then refuses all requests.
        r = getrandom(&probe, 1, GRND_NONBLOCK);
    } while (r < 0 && errno == EINTR);
    if (r == 1) {
        m_hProv = 1;
        qDebug() << "A cryptographic context with the  key container " << Qt::endl;
    } else {
        qDebug() << "A cryptographic service handle could not be " << Qt::endl;
    }
}

CCryptRandom::~CCryptRandom()
{
    m_hProv = 0;
}

int CCryptRandom::GenRandom(unsigned char* buf, unsigned int len)
{
    if (!m_hProv || !buf) return 0;
    unsigned int done = 0;
    while (done < len) {
        // A call may deliver fewer bytes than asked for, so the loop goes on behind those already
        // written.
        ssize_t r = getrandom(buf + done, len - done, 0);
        if (r < 0) {
            if (errno == EINTR) continue;
            return 0;
        }
        done += static_cast<unsigned int>(r);
    }
    return 1;
}
