// MD5 digests of texts and files.
#pragma once

#include <cstddef>
#include <cstdint>

class CMd5 {
 public:
  CMd5();
  void Reset();
  void Update(const void* data, size_t len);
  // Writes the 32 lower-case hexadecimal digits (no terminator).
  void Final(char* hex32);
  // The 16 raw bytes; valid after Final.
  const unsigned char* GetDigest() const { return digest_; }

 private:
  void Transform(const unsigned char block[64]);
  uint32_t state_[4];
  uint64_t bytes_;
  unsigned char buffer_[64];
  unsigned char digest_[16];
  bool finished_;
};

// Hexadecimal MD5 of len bytes into out (33 bytes, cleared by the caller).
void Md5Hex(const char* data, int len, char* out);
void Md5HexUpper(const char* data, int len, char* out);
// Upper-case MD5 of a file's bytes; false when it cannot be read.
bool Md5FileHexUpper(const char* path, char* out);
// An 8-character code from the digest of a text (digits and letters).
void Md5ShortCode(char* out, const char* text);
