#pragma once
// Conversions between the text forms the program meets (UTF-16, code page 936,
// UTF-8, IPv4 texts, hex and URL texts, paths, date-time texts) and values.
// None keeps state; every function may run on any thread.
#include <cstdint>
#include <string>

// IPv4 address numbers hold the first octet in the top byte.
// Lenient: parts are not range-checked and carry into the octet before them.
uint32_t IpStringToUInt(const std::string& text);
// Strict form: 0xFFFFFFFF when the text does not have four parts (which
// 255.255.255.255 also gives; use the two-argument form to tell them apart).
uint32_t IpStringToUIntStrict(const std::string& text);
// Same reading; false when the text does not have four parts.
bool IpStringToUIntStrict(const std::string& text, uint32_t& value);

// Writes count consecutive addresses from start into 64-byte slots; always 1.
// A start that is no dotted address writes nothing.
int MakeIPRangeList(const char* start, int count, char* slots);
// out (64 bytes) = address + offset, or a plain copy when copyOnly; always 1.
// Without copyOnly, an address that is no dotted address leaves out empty.
int IncreaseIPAddress(const char* address, int offset, char* out, int copyOnly);

// Code pages as the program names them: 0 is 936, 65001 UTF-8.
std::u16string MultiByteToWString(const char* text, int codePage);
std::u16string MultiByteToWString(const std::string& text, int codePage);
std::string WStringToMultiByte(const char16_t* text, int codePage);
std::string WStringToMultiByte(const std::u16string& text, int codePage);
// The first sourceLength bytes of an ANSI (code page 936) text as UTF-8 into
// destination, terminated. Returns the bytes written, 0 on bad arguments, and
// destinationSize - 1 when the UTF-8 form does not fit (destination then holds
// the whole characters that fit, zero bytes up to that length).
int AnsiToUtf8(const char* source, int sourceLength, char* destination, int destinationSize);

// One byte per two hex digits up to the first zero byte; no terminator.
void HexTextToBytes(const std::string& hex, unsigned char* out);
// Two lower-case hex digits per byte up to the first zero byte, then a zero.
void BytesToHexText(const std::string& text, char* out);
std::string UrlEncode(const std::string& text);
// The text behind the last "?action=", or the whole url.
std::string GetCGIAction(const std::string& url);

std::u16string ReplaceAllW(const std::u16string& text, const std::u16string& from, const std::u16string& to);
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to);
// a..z become A..Z in place; returns the length.
int ToUpperAscii(std::string& text);
// Zero-fills size bytes and copies at most size - 1 bytes of a UTF-8 text, so the copy is always terminated.
void SafeStrCopy(char* destination, unsigned size, const char* source);
// The smaller of size - 1 and length.
int64_t BoundedCopyLength(int64_t size, int64_t length);
inline int64_t CopyLengthLimit(int64_t size, int64_t length) { return BoundedCopyLength(size, length); }
// Leading decimal digits, at most maxChars of them; see the .cpp for the rules.
bool ParseDecimalW(const char16_t* text, uint32_t& value, int maxChars);
// "%d" into a buffer of 64 UTF-16 units.
void IntToText(int value, char16_t* buffer);

std::string GetFileNameFromPath(const std::string& path);
std::u16string GetFileNameFromPathW(const std::u16string& path);
std::string GetFileBaseName(const std::string& path);
std::string GetFileBaseName(const std::string& path, int* found);
std::string GetSiblingResourcesPath(const std::u16string& path);
std::u16string GetSiblingResourcesPathW(const std::u16string& path);
std::u16string GetResourceFilePath(const std::u16string& name);
std::string GetModuleFilePathA();

// 1, 2 or 3 when "YYYY-MM-DDThh:mm:ss" (local time) lies at most that many days back, else -1.
int GetDateTimeAgeInDays(const std::string& text);
