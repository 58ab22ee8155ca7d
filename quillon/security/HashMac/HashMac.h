// HMAC of the cryptographic wrapper: one-shot and through a handle.
#pragma once

// Method numbers: 0 MD5, 1 SHA-1, 2 SHA-256, 3 SHA-512.
typedef struct SecUnitHMAC_st SecUnitHMAC;

SecUnitHMAC* SecUnit_HMACCreate(int method, const unsigned char* key, int keyLen);
void SecUnit_HMACDestroy(SecUnitHMAC* handle);
int SecUnit_HMACUpdate(SecUnitHMAC* handle, const unsigned char* data, unsigned int len);
// Allocates *outData (free with free()) and returns the MAC length, or -1.
int SecUnit_HMACFinal(SecUnitHMAC* handle, unsigned char** outData);
// HMAC-SHA512 over exactly 64 data bytes into an allocated 64-byte buffer; 64 or -1.
int SecUnit_HMAC(const unsigned char* data, const unsigned char* key, int keyLen,
                 unsigned char** outData);
