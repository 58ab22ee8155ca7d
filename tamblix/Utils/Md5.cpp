#include "Utils/Md5.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>

namespace {
inline uint32_t Rotl(uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }

const uint32_t kK[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
const int kS[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
}  // namespace

CMd5::CMd5() { Reset(); }

void CMd5::Reset() {
  state_[0] = 0x67452301;
  state_[1] = 0xefcdab89;
  state_[2] = 0x98badcfe;
  state_[3] = 0x10325476;
  bytes_ = 0;
  std::memset(buffer_, 0, sizeof buffer_);
  std::memset(digest_, 0, sizeof digest_);
  finished_ = false;
}

void CMd5::Transform(const unsigned char block[64]) {
  uint32_t m[16];
  for (int i = 0; i < 16; ++i)
    m[i] = static_cast<uint32_t>(block[i * 4]) | static_cast<uint32_t>(block[i * 4 + 1]) << 8 |
           static_cast<uint32_t>(block[i * 4 + 2]) << 16 | static_cast<uint32_t>(block[i * 4 + 3]) << 24;
  uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
  for (int i = 0; i < 64; ++i) {
    uint32_t f;
    int g;
    if (i < 16) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (i < 32) {
      f = (d & b) | (~d & c);
      g = (5 * i + 1) % 16;
    } else if (i < 48) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    uint32_t t = d;
    d = c;
    c = b;
    b = b + Rotl(a + f + kK[i] + m[g], kS[i]);
    a = t;
  }
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
}

void CMd5::Update(const void* data, size_t len) {
  if (finished_) Reset();
  const auto* p = static_cast<const unsigned char*>(data);
  size_t used = bytes_ % 64;
  bytes_ += len;
  if (used) {
    size_t take = 64 - used < len ? 64 - used : len;
    std::memcpy(buffer_ + used, p, take);
    p += take;
    len -= take;
    if (used + take < 64) return;
    Transform(buffer_);
  }
  for (; len >= 64; len -= 64, p += 64) Transform(p);
  std::memcpy(buffer_, p, len);
}

void CMd5::Final(char* hex32) {
  if (!finished_) {
    uint64_t bits = bytes_ * 8;
    unsigned char pad[72] = {0x80};
    size_t used = bytes_ % 64;
    size_t padLen = used < 56 ? 56 - used : 120 - used;
    unsigned char len8[8];
    for (int i = 0; i < 8; ++i) len8[i] = static_cast<unsigned char>(bits >> (8 * i));
    Update(pad, padLen);
    Update(len8, 8);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) digest_[i * 4 + j] = static_cast<unsigned char>(state_[i] >> (8 * j));
    finished_ = true;
  }
  static const char kHex[] = "0123456789abcdef";
  if (hex32 != nullptr)
    for (int i = 0; i < 16; ++i) {
      hex32[i * 2] = kHex[digest_[i] >> 4];
      hex32[i * 2 + 1] = kHex[digest_[i] & 0xF];
    }
}

void Md5Hex(const char* data, int len, char* out) {
  CMd5 md5;
  if (data != nullptr && len > 0) md5.Update(data, static_cast<size_t>(len));
  md5.Final(out);
}

void Md5HexUpper(const char* data, int len, char* out) {
  Md5Hex(data, len, out);
  for (int i = 0; i < 32; ++i) out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[i])));
}

bool Md5FileHexUpper(const char* path, char* out) {
  if (path == nullptr || out == nullptr) return false;
  FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  unsigned char* chunk = new (std::nothrow) unsigned char[4096];
  if (chunk == nullptr) {
    std::fclose(f);
    return false;
  }
  CMd5 md5;
  size_t n;
  while ((n = std::fread(chunk, 1, 4096, f)) > 0) md5.Update(chunk, n);
  std::fclose(f);
  delete[] chunk;
  md5.Final(out);
  for (int i = 0; i < 32; ++i) out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[i])));
  return true;
}

void Md5ShortCode(char* out, const char* text) {
  if (out == nullptr || text == nullptr) return;
  CMd5 md5;
  md5.Reset();
  md5.Update(text, std::strlen(text));
  md5.Final(nullptr);
  const unsigned char* d = md5.GetDigest();
  for (int i = 0; i < 8; ++i) {
    int v = (d[2 * i] + d[2 * i + 1]) % 62;
    out[i] = static_cast<char>(v < 10 ? '0' + v : v < 36 ? 'A' + (v - 10) : 'a' + (v - 36));
  }
  out[8] = '\0';
}
