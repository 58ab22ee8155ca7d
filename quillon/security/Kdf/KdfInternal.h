// Library-backed steps of the key derivation unit.
#pragma once

#include "security/Kdf/Kdf.h"

int SecUnit_PKCS5_PBKDF2_Inner(const unsigned char* pass, int passlen, const unsigned char* salt,
                               int saltlen, int iter, int digest, int keylen, unsigned char* keyBuf);

// CMAC-AES-256 compression of the extraction rows: row i's first 16 bytes become the MAC of
// factor i under the first 32 bytes of row (i+1) mod n. Returns the last MAC length or -1.
int keyCompression(unsigned char* rows, const SecUnitFactor* factors, int n);
