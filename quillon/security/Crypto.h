// RSA, AES and hexadecimal helpers of the cryptographic wrapper over libcrypto.
#pragma once

#include <openssl/rsa.h>

// Key types of the readers: 0 PEM certificate (its public key), 1 PEM private key
// (optionally password protected), anything else an RSA public key in PEM form.
enum { SECUNIT_KEY_CERT = 0, SECUNIT_KEY_PRIVATE = 1, SECUNIT_KEY_PUBLIC = 2 };
// The only RSA padding accepted (PKCS #1 v1.5).
enum { SECUNIT_RSA_PKCS1 = 1 };
// AES padding modes: 1 zero bytes, 2 pad-length bytes (PKCS #7 style), 3 none.
enum { SECUNIT_PAD_ZERO = 1, SECUNIT_PAD_PKCS7 = 2, SECUNIT_PAD_NONE = 3 };

typedef struct SecUnitPasswd {
    char passwd[64];
    int len;
} SecUnitPasswd;

int SecUnit_RsaKeyRead(const char* path, RSA** rsa, int keyType, const char* passwd, int passwdLen);
int SecUnit_RsaKeyReadBuf(const unsigned char* buf, unsigned int bufLen, RSA** rsa, int keyType,
                          const char* passwd, int passwdLen);
int SecUnit_CipherPasswdCallBack(char* buf, int size, int rwflag, void* userdata);

// Allocate *outData (RSA_size bytes, free with free()) and write the component big-endian.
int SecUnit_RsaGetN(const RSA* rsa, unsigned char** outData);
int SecUnit_RsaGetE(const RSA* rsa, unsigned char** outData);
int SecUnit_RsaGetD(const RSA* rsa, unsigned char** outData);

// Block-wise public-key encryption; *outData grows (pass a pointer to null).
int SecUnit_RsaEncode(RSA* rsa, const unsigned char* from, unsigned int flen, int padding,
                      unsigned char** outData);
int SecUnit_RsaDecodeInner(RSA* rsa, const unsigned char* from, unsigned int flen, int padding,
                           int usePrivateKey, unsigned char** outData);
int SecUnit_RsaDecode(RSA* rsa, const unsigned char* from, unsigned int flen, int padding,
                      unsigned char** outData);
int SecUnit_RsaPublicDecode(RSA* rsa, const unsigned char* from, unsigned int flen, int padding,
                            unsigned char** outData);

// Digest methods 0 (none, raw data) and 1 MD5, 2 SHA-1, 3 SHA-256, 4 SHA-512.
int SecUnit_Rsa_Sign(RSA* rsa, const unsigned char* from, unsigned int flen, int padding, int hash,
                     unsigned char** outData);
int SecUnit_Rsa_Verify(RSA* rsa, const unsigned char* data, unsigned int dataLen,
                       const unsigned char* sig, unsigned int sigLen, int padding, int hash);

int SecUnit_AesECBEncode(const unsigned char* key, int bits, const unsigned char* from,
                         unsigned int flen, int padding, unsigned char* outData,
                         unsigned int outDataLen);
int SecUnit_AesECBDecode(const unsigned char* key, int bits, const unsigned char* from,
                         unsigned int flen, int padding, unsigned char* outData,
                         unsigned int outDataLen);
// The IV buffer is updated in place (it ends holding the last feedback block).
int SecUnit_AesCBCEncode(const unsigned char* key, int bits, const unsigned char* from,
                         unsigned int flen, unsigned char* iv, unsigned int ivLen, int padding,
                         unsigned char* outData, unsigned int outDataLen);
int SecUnit_AesCBCDecode(const unsigned char* key, int bits, const unsigned char* from,
                         unsigned int flen, unsigned char* iv, unsigned int ivLen, int padding,
                         unsigned char* outData, unsigned int outDataLen);
int SecUnit_AesOFBEncode(const unsigned char* key, int bits, const unsigned char* from,
                         unsigned int flen, unsigned char* iv, unsigned int ivLen, int padding,
                         unsigned char* outData, unsigned int outDataLen);
int SecUnit_AesOFBDecode(const unsigned char* key, int bits, const unsigned char* from,
                         unsigned int flen, unsigned char* iv, unsigned int ivLen, int padding,
                         unsigned char* outData, unsigned int outDataLen);

// Hexadecimal and padding helpers.
// upper: 1 letters A-F, 0 letters a-f, other values put a zero byte for every letter digit.
char nibbleToHexChar(unsigned char nibble, int upper);
unsigned char hexCharToNibble(char c);
void byteToHexPair(unsigned char b, int upper, char* out);
unsigned char hexPairToByte(const char* pair);
int bytesToHex(const unsigned char* in, int n, int upper, char* out);
int hexToBytes(const char* hex, int hexLen, unsigned char* out);
unsigned int padLengthTo16(unsigned int len);
unsigned int paddedLength(unsigned int len);
unsigned int trailingZeroCount(const unsigned char* buf, unsigned int len);
unsigned char lastByte(const unsigned char* buf, unsigned int len);
