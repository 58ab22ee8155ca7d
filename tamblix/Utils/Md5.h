// MD5 digests of texts and files, through the one digest object (CMd5) that
// the program shares.
#pragma once

#include "digest/Md5.h"

// Hexadecimal MD5 of len bytes into out (33 bytes, cleared by the caller).
void Md5Hex(const char* data, int len, char* out);
void Md5HexUpper(const char* data, int len, char* out);
// Upper-case MD5 of a file's bytes; false when it cannot be read.
bool Md5FileHexUpper(const char* path, char* out);
// An 8-character code from the digest of a text (digits and letters).
void Md5ShortCode(char* out, const char* text);
