#pragma once
// IPv6 address texts to 16-byte addresses (network order) and back, with an
// optional prefix length, and IPv4-mapped addresses.
#include <cstddef>
#include <cstdint>

bool ParseIPv6(const char* text, uint8_t address[16]);
// Text optionally followed by "/" and a prefix length 0..128; mask may be null.
bool ParseIPv6WithPrefix(const char* text, uint8_t address[16], uint8_t mask[16]);
// Lower-case groups of four digits, the first run of zero groups as "::", and
// "/n" when a mask is given. Fails (empty buffer) when the text does not fit.
bool FormatIPv6(const uint8_t address[16], const uint8_t mask[16], char* buffer, size_t size);
bool ParseIPv4Dotted(const char* text, uint8_t address[4]);
bool IsIPv4Mapped(const uint8_t address[16]);
// Bytes 12 to 15 as stored; true only for an IPv4-mapped address.
bool GetMappedIPv4(const uint8_t address[16], uint32_t& value);
bool IsDecimalDigit(char c);
bool IsHexDigit(char c);
int DecimalDigitValue(char c);
int HexDigitValue(char c);
