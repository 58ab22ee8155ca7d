// Digests of the cryptographic wrapper: one-shot and through a handle.
#pragma once

// Method numbers: 1 MD5, 2 SHA-1, 3 SHA-256, 4 SHA-512.
typedef struct SecUnitHASH_st SecUnitHASH;

SecUnitHASH* SecUnit_HASHCreate(int method);
void SecUnit_HASHDestroy(SecUnitHASH* handle);
int SecUnit_HASHUpdate(SecUnitHASH* handle, const unsigned char* data, unsigned int len);
// Writes the digest and returns its length, or -1.
int SecUnit_HASHFinal(SecUnitHASH* handle, unsigned int outLen, unsigned char* outData);
// One-shot digest; its length, or -1.
int SecUnit_HASH(int method, const unsigned char* data, unsigned int dataLen, unsigned int outLen,
                 unsigned char* outData);
