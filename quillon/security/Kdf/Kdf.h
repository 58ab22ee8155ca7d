// Key derivation of the cryptographic wrapper: the ECE derivations and PBKDF2.
#pragma once

typedef struct SecUnitFactor {
    const unsigned char* data;
    int len;
} SecUnitFactor;

// factors: 2..6; salts: saltCount blocks of 64 bytes; hashVersion 1; keyLen in bits
// (256, 512, 1024, 2048; ECE1 serves 256 only). 0 on success, negative codes otherwise.
int SecUnit_getDerivationKeyByECE1(int hashVersion, const SecUnitFactor* factors, int factorsCount,
                                   const unsigned char* salts, int saltCount, int keyLen,
                                   unsigned char* keyBuf);
int SecUnit_getDerivationKeyByECE2(int hashVersion, const SecUnitFactor* factors, int factorsCount,
                                   const unsigned char* salts, int saltCount, int keyLen,
                                   unsigned char* keyBuf);
int SecUnit_getDerivationKeyByECCE(int hashVersion, const SecUnitFactor* factors, int factorsCount,
                                   const unsigned char* salts, int saltCount, int keyLen,
                                   unsigned char* keyBuf);

// PBKDF2-HMAC (RFC 8018); digest 0 SHA-1, 1 SHA-256. Writes keylen bytes; 0 or -1.
int SecUnit_PKCS5_PBKDF2(const unsigned char* pass, int passlen, const unsigned char* salt,
                         int saltlen, int iter, int digest, int keylen, unsigned char* keyBuf);
