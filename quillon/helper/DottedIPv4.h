#pragma once
// The one reader of dotted IPv4 texts ("192.168.1.2"). Its callers accept
// different texts on purpose (a search record's key, a typed field, the tail of
// an IPv6 text, a "%3d" reading); each names its rules below.
#include <cstddef>
#include <cstdint>
#include <string>

struct DottedIPv4Rules {
    // Most digits in one number; 0: any number of digits, as long as the
    // value stays within 0..255 ("0000010" is 10).
    int maxDigits;
    // "010" reads 10; false: only the one text of each address ("10").
    bool leadingZeros;
    // Each number read as "%3d" reads it: white space before it is skipped, a
    // sign counts among its three characters ("-0" is 0, "-1" fails).
    bool scanfNumbers;
    // The fourth number's range.
    int lastMin;
    int lastMax;
};

namespace dottedipv4 {
// Four numbers of one to three digits, each 0..255, nothing else.
constexpr DottedIPv4Rules kPlain{3, true, false, 0, 255};
// Only the one text of each address: as kPlain, without leading zeros.
constexpr DottedIPv4Rules kCanonical{3, false, false, 0, 255};
// Numbers of any length whose value is 0..255.
constexpr DottedIPv4Rules kAnyDigits{0, true, false, 0, 255};
// Four numbers read like "%3d" separated by ".", each 0..255.
constexpr DottedIPv4Rules kScanf{3, true, true, 0, 255};
// kScanf with a host's fourth number, 1..254.
constexpr DottedIPv4Rules kScanfHost{3, true, true, 1, 254};
} // namespace dottedipv4

// The whole text (length bytes, embedded NULs fail) is one address under the
// rules; the four numbers land in address when it is given.
bool ParseDottedIPv4(const char* text, size_t length, const DottedIPv4Rules& rules, uint8_t address[4] = nullptr);
inline bool ParseDottedIPv4(const std::string& text, const DottedIPv4Rules& rules, uint8_t address[4] = nullptr)
{
    return ParseDottedIPv4(text.data(), text.size(), rules, address);
}

// Reads the text as sscanf's "%d.%d.%d.%d" does: each number after optional
// white space and sign, of any size, the dots exact. Stops at the first part
// that does not match and leaves that number and the rest as they were; gives
// how many numbers it read. An IPv6 text "2001:db8::1" reads one number.
int ScanDottedNumbers(const std::string& text, int numbers[4]);

// A key that orders IPv4 texts by number ("10.0.0.9" before "10.0.0.10"):
// each dot-separated part left-padded with "0" to three characters. Any text
// gets a key; a longer part goes in unpadded.
std::string Ipv4SortKey(const std::string& ip);
