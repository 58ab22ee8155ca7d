#include "security/WipeSecret.h"

#include <openssl/crypto.h>

void WipeSecret(void* data, size_t size)
{
    if (data && size)
        OPENSSL_cleanse(data, size);
}

void WipeSecret(std::string& text)
{
    WipeSecret(&text[0], text.size());
    text.clear();
}

void WipeSecret(std::u16string& text)
{
    WipeSecret(&text[0], text.size() * sizeof(char16_t));
    text.clear();
}
