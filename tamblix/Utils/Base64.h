// Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks) and byte
// data carried in JSON strings.
#pragma once

#include <json/json.h>

// Size of the encoded text of n bytes, terminator included.
int Base64EncodeLen(int n);
// Writes the text and a terminator; returns the characters written + 1.
int Base64Encode(char* out, const unsigned char* data, int n);
// Upper bound of the decoded size + 1, from the alphabet characters at the start.
int Base64DecodeLen(const char* text);
// Decodes up to the first character outside the alphabet; writes a zero byte
// after the data and returns the number of bytes decoded.
int Base64Decode(unsigned char* out, const char* text);

// Names other parts of the library use for the two size functions.
inline int Base64EncodedSize(int n) { return Base64EncodeLen(n); }
inline int Base64DecodedSize(const char* text) { return Base64DecodeLen(text); }

bool SetJsonBase64(Json::Value& target, const unsigned char* data, int len);
bool GetJsonBase64(const Json::Value& value, void* out, int outSize, int* realLen);
