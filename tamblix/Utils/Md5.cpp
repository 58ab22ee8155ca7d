#include "Utils/Md5.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>

namespace {
const unsigned char* Bytes(const void* data) { return static_cast<const unsigned char*>(data); }
}  // namespace

void Md5Hex(const char* data, int len, char* out) {
  CMd5 md5;
  if (data != nullptr && len > 0) md5.Update(Bytes(data), static_cast<unsigned>(len));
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
  while ((n = std::fread(chunk, 1, 4096, f)) > 0) md5.Update(chunk, static_cast<unsigned>(n));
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
  const unsigned char* p = Bytes(text);
  for (size_t left = std::strlen(text); left > 0;) {
    const unsigned n = static_cast<unsigned>(std::min<size_t>(left, 1u << 30));
    md5.Update(p, n);
    p += n;
    left -= n;
  }
  unsigned char d[16];
  md5.GetDigest(d);
  for (int i = 0; i < 8; ++i) {
    int v = (d[2 * i] + d[2 * i + 1]) % 62;
    out[i] = static_cast<char>(v < 10 ? '0' + v : v < 36 ? 'A' + (v - 10) : 'a' + (v - 36));
  }
  out[8] = '\0';
}
