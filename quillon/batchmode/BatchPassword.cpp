#include "batchmode/BatchPassword.h"
#include "security/WipeSecret.h"

#include <openssl/rand.h>

#include <vector>

namespace {

// A uniform draw below n (n <= 256): bytes that would bias the modulo are drawn again.
bool Uniform(unsigned n, unsigned& value)
{
    const unsigned limit = 256 - 256 % n;
    for (;;) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1)
            return false;
        if (byte < limit) {
            value = byte % n;
            return true;
        }
    }
}

} // namespace

bool GenerateBatchPassword(int length, const BatchPasswordClasses& classes, std::string& out)
{
    out.clear();
    std::vector<std::string> alphabets;
    if (classes.capital)
        alphabets.emplace_back("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (classes.small)
        alphabets.emplace_back("abcdefghijklmnopqrstuvwxyz");
    if (classes.digits)
        alphabets.emplace_back("0123456789");
    if (classes.special)
        alphabets.emplace_back("!@#$%^*");
    if (alphabets.empty() || length < static_cast<int>(alphabets.size()) || length > kBatchPasswordMaxLength)
        return false;
    std::string all;
    for (const auto& a : alphabets)
        all += a;
    std::string password;
    unsigned pick = 0;
    // One of each chosen class, the rest from all of them, then shuffled so
    // that no position tells the class.
    for (const auto& a : alphabets) {
        if (!Uniform(static_cast<unsigned>(a.size()), pick))
            return false;
        password += a[pick];
    }
    while (static_cast<int>(password.size()) < length) {
        if (!Uniform(static_cast<unsigned>(all.size()), pick))
            return false;
        password += all[pick];
    }
    for (size_t i = password.size() - 1; i > 0; --i) {
        if (!Uniform(static_cast<unsigned>(i + 1), pick)) {
            WipeSecret(&password[0], password.size());
            return false;
        }
        std::swap(password[i], password[pick]);
    }
    out = password;
    WipeSecret(&password[0], password.size());
    return true;
}
