#pragma once
// The one wipe of a secret (a password, a key, a security code, a record or
// buffer that held one): zeros that the compiler keeps, where a plain fill of
// memory about to be freed may be dropped as a dead store.
#include <cstddef>
#include <string>

void WipeSecret(void* data, size_t size);
// Zeros the text's characters, then empties it.
void WipeSecret(std::string& text);
void WipeSecret(std::u16string& text);
