#include "Utils/Base64.h"

#include <cstring>
#include <new>

#include "Utils/JsonString.h"
#include "Utils/Log.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// 64 marks a character outside the alphabet ("=" included).
struct DecodeTable {
  unsigned char v[256];
  DecodeTable() {
    std::memset(v, 64, sizeof v);
    for (int i = 0; i < 64; ++i) v[static_cast<unsigned char>(kAlphabet[i])] = static_cast<unsigned char>(i);
  }
};
const DecodeTable kDecode;

int AlphabetRun(const char* text) {
  int c = 0;
  while (kDecode.v[static_cast<unsigned char>(text[c])] < 64) ++c;
  return c;
}

}  // namespace

int Base64EncodeLen(int n) { return (n + 2) / 3 * 4 + 1; }

int Base64Encode(char* out, const unsigned char* data, int n) {
  char* p = out;
  int i = 0;
  for (; i + 2 < n; i += 3) {
    *p++ = kAlphabet[data[i] >> 2];
    *p++ = kAlphabet[((data[i] & 0x3) << 4) | (data[i + 1] >> 4)];
    *p++ = kAlphabet[((data[i + 1] & 0xF) << 2) | (data[i + 2] >> 6)];
    *p++ = kAlphabet[data[i + 2] & 0x3F];
  }
  if (i < n) {
    *p++ = kAlphabet[data[i] >> 2];
    if (i + 1 == n) {
      *p++ = kAlphabet[(data[i] & 0x3) << 4];
      *p++ = '=';
    } else {
      *p++ = kAlphabet[((data[i] & 0x3) << 4) | (data[i + 1] >> 4)];
      *p++ = kAlphabet[(data[i + 1] & 0xF) << 2];
    }
    *p++ = '=';
  }
  *p++ = '\0';
  return static_cast<int>(p - out);
}

int Base64DecodeLen(const char* text) { return (AlphabetRun(text) + 3) / 4 * 3 + 1; }

int Base64Decode(unsigned char* out, const char* text) {
  int c = AlphabetRun(text);
  const auto* in = reinterpret_cast<const unsigned char*>(text);
  unsigned char* p = out;
  int i = 0;
  for (; i + 3 < c; i += 4) {
    *p++ = static_cast<unsigned char>(kDecode.v[in[i]] << 2 | kDecode.v[in[i + 1]] >> 4);
    *p++ = static_cast<unsigned char>(kDecode.v[in[i + 1]] << 4 | kDecode.v[in[i + 2]] >> 2);
    *p++ = static_cast<unsigned char>(kDecode.v[in[i + 2]] << 6 | kDecode.v[in[i + 3]]);
  }
  int left = c - i;
  if (left >= 2) *p++ = static_cast<unsigned char>(kDecode.v[in[i]] << 2 | kDecode.v[in[i + 1]] >> 4);
  if (left >= 3) *p++ = static_cast<unsigned char>(kDecode.v[in[i + 1]] << 4 | kDecode.v[in[i + 2]] >> 2);
  *p = '\0';
  return static_cast<int>(p - out);
}

bool SetJsonBase64(Json::Value& target, const unsigned char* data, int len) {
  if (data == nullptr) {
    LogSetSource("Utils", __LINE__, 0);
    LogPrintf("szInBuf is NULL.");
    return false;
  }
  if (len <= 0) {
    LogSetSource("Utils", __LINE__, 0);
    LogPrintf("nBufLen is invalid, nBufLen = %d.", len);
    return false;
  }
  int size = Base64EncodeLen(len);
  char* text = new (std::nothrow) char[static_cast<size_t>(size)]();
  if (text == nullptr) {
    LogSetSource("Utils", __LINE__, 0);
    LogPrintf("Failed to new buffer for data, size:%d", size);
    return false;
  }
  Base64Encode(text, data, len);
  bool ok = SetJsonString(target, text, true);
  delete[] text;
  return ok;
}

bool GetJsonBase64(const Json::Value& value, void* out, int outSize, int* realLen) {
  if (out == nullptr) {
    LogSetSource("Utils", __LINE__, 0);
    LogPrintf("szInBuf is NULL.");
    return false;
  }
  if (outSize <= 0) {
    LogSetSource("Utils", __LINE__, 0);
    LogPrintf("nBufLen is invalid, nBufLen = %d.", outSize);
    return false;
  }
  if (!value.isString()) {
    LogSetSource("Utils", __LINE__, 0);
    LogPrintf("pfaceData is NULL.");
    return false;
  }
  std::string text = value.asString();
  int size = Base64DecodeLen(text.c_str());
  unsigned char* data = new (std::nothrow) unsigned char[static_cast<size_t>(size)]();
  if (data == nullptr) {
    LogSetSource("Utils", __LINE__, 0);
    LogPrintf("Failed to new buffer for data, size:%d", size);
    return false;
  }
  int n = Base64Decode(data, text.c_str());
  if (n > outSize) {
    LogSetSource("Utils", __LINE__, 0);
    LogPrintf("Real length is greater than ,nRealLen:%d, nBufLen:%d", n, outSize);
    delete[] data;
    return false;
  }
  std::memcpy(out, data, static_cast<size_t>(n));
  if (realLen != nullptr) *realLen = n;
  delete[] data;
  return true;
}
