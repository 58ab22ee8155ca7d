#include "helper/IPv6Text.h"
#include "helper/DottedIPv4.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
const size_t kMaxText = 256;
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return HexDigitValue(c) >= 0; }
int DecimalDigitValue(char c) { return IsDecimalDigit(c) ? c - '0' : -1; }

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ParseIPv4Dotted(const char* text, uint8_t address[4])
{
    if (!text || !address || !*text)
        return false;
    const size_t length = ::strnlen(text, kMaxText + 1);
    return length <= kMaxText && ParseDottedIPv4(text, length, dottedipv4::kAnyDigits, address);
}

bool ParseIPv6(const char* text, uint8_t address[16])
{
    if (!address)
        return false;
    std::memset(address, 0, 16);
    if (!text || ::strnlen(text, kMaxText + 1) > kMaxText)
        return false;
    const char* p = text;
    if (*p == ':') {
        if (p[1] != ':')
            return false;
        ++p; // the second ':' of the leading "::" is read below
    }
    uint8_t out[16] = {0};
    unsigned value = 0;
    bool hasDigits = false;
    int pos = 0, gap = -1;
    const char* groupStart = p;
    for (; *p; ++p) {
        int h = HexDigitValue(*p);
        if (h >= 0) {
            value = value * 16 + static_cast<unsigned>(h);
            if (value > 0xFFFF)
                return false;
            hasDigits = true;
        } else if (*p == ':') {
            if (!hasDigits) {
                if (gap >= 0)
                    return false;
                gap = pos;
            } else {
                if (p[1] == '\0' || pos + 2 > 16)
                    return false;
                out[pos++] = static_cast<uint8_t>(value >> 8);
                out[pos++] = static_cast<uint8_t>(value & 0xFF);
                value = 0;
                hasDigits = false;
            }
            groupStart = p + 1;
        } else if (*p == '.') {
            uint8_t v4[4];
            if (pos + 4 > 16 || !ParseIPv4Dotted(groupStart, v4))
                return false;
            std::memcpy(out + pos, v4, 4);
            pos += 4;
            hasDigits = false;
            break;
        } else {
            return false;
        }
    }
    if (hasDigits) {
        if (pos + 2 > 16)
            return false;
        out[pos++] = static_cast<uint8_t>(value >> 8);
        out[pos++] = static_cast<uint8_t>(value & 0xFF);
    }
    if (gap >= 0) {
        if (pos == 16)
            return false;
        int tail = pos - gap;
        std::memmove(out + 16 - tail, out + gap, static_cast<size_t>(tail));
        std::memset(out + gap, 0, static_cast<size_t>(16 - tail - gap));
    } else if (pos < 16) {
        return false;
    }
    std::memcpy(address, out, 16);
    return true;
}

namespace {

// Colon-separated groups of 1 to 4 hex digits; an empty text has no groups.
bool ReadGroups(const std::string& text, std::vector<unsigned>& groups)
{
    if (text.empty())
        return true;
    size_t start = 0;
    while (true) {
        size_t colon = text.find(':', start);
        std::string g = text.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (g.empty() || g.size() > 4)
            return false;
        unsigned v = 0;
        for (char c : g) {
            int h = HexDigitValue(c);
            if (h < 0)
                return false;
            v = v * 16 + static_cast<unsigned>(h);
        }
        groups.push_back(v);
        if (groups.size() > 8)
            return false;
        if (colon == std::string::npos)
            return true;
        start = colon + 1;
    }
}

void MaskFromPrefix(unsigned n, uint8_t mask[16])
{
    std::memset(mask, 0, 16);
    for (unsigned i = 0; i < n / 8; ++i)
        mask[i] = 0xFF;
    if (n % 8)
        mask[n / 8] = static_cast<uint8_t>(0xFF00u >> (n % 8));
}

} // namespace

bool ParseIPv6WithPrefix(const char* text, uint8_t address[16], uint8_t mask[16])
{
    if (!text || !address)
        return false;
    std::memset(address, 0, 16);
    if (::strnlen(text, kMaxText + 1) > kMaxText)
        return false;
    std::string s(text);
    size_t slash = s.find('/');
    if (slash != std::string::npos) {
        if (mask) {
            // The number the text after "/" starts with ("0064" and "64x" read 64); held
            // at 129 once past 128, whatever the count of digits.
            unsigned n = 0;
            for (size_t i = slash + 1; i < s.size() && IsDecimalDigit(s[i]); ++i)
                n = std::min(129u, n * 10 + static_cast<unsigned>(s[i] - '0'));
            if (n > 128)
                return false;
            MaskFromPrefix(n, mask);
        }
        s.resize(slash);
    }
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');

    std::vector<unsigned> head, tail;
    size_t gap = s.find("::");
    if (gap == std::string::npos) {
        if (!ReadGroups(s, head) || head.size() != 8)
            return false;
    } else {
        if (s.find("::", gap + 1) != std::string::npos)
            return false;
        if (!ReadGroups(s.substr(0, gap), head) || !ReadGroups(s.substr(gap + 2), tail))
            return false;
        if (head.size() + tail.size() > 7)
            return false;
    }
    for (size_t i = 0; i < head.size(); ++i) {
        address[2 * i] = static_cast<uint8_t>(head[i] >> 8);
        address[2 * i + 1] = static_cast<uint8_t>(head[i] & 0xFF);
    }
    size_t first = 8 - tail.size();
    for (size_t i = 0; i < tail.size(); ++i) {
        address[2 * (first + i)] = static_cast<uint8_t>(tail[i] >> 8);
        address[2 * (first + i) + 1] = static_cast<uint8_t>(tail[i] & 0xFF);
    }
    return true;
}

bool FormatIPv6(const uint8_t address[16], const uint8_t mask[16], char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return false;
    std::memset(buffer, 0, size);
    if (!address)
        return false;
    unsigned g[8];
    for (int i = 0; i < 8; ++i)
        g[i] = static_cast<unsigned>(address[2 * i] << 8 | address[2 * i + 1]);
    auto join = [&](int from, int to) {
        std::string out;
        char part[8];
        for (int i = from; i < to; ++i) {
            std::snprintf(part, sizeof(part), "%04x", g[i]);
            if (i > from)
                out += ':';
            out += part;
        }
        return out;
    };
    std::string text;
    int first = -1;
    for (int i = 0; i < 7; ++i)
        if (g[i] == 0) {
            first = i;
            break;
        }
    if (first < 0) {
        text = join(0, 8);
    } else {
        int end = first;
        while (end < 8 && g[end] == 0)
            ++end;
        text = join(0, first) + "::" + join(end, 8);
    }
    if (mask) {
        int bits = 0;
        for (int i = 0; i < 16 && mask[i] == 0xFF; ++i)
            bits += 8;
        if (bits < 128)
            for (uint8_t b = mask[bits / 8]; b & 0x80; b = static_cast<uint8_t>(b << 1))
                ++bits;
        text += "/" + std::to_string(bits);
    }
    if (text.size() >= size)
        return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

bool IsIPv4Mapped(const uint8_t address[16])
{
    if (!address)
        return false;
    for (int i = 0; i < 10; ++i)
        if (address[i] != 0)
            return false;
    return address[10] == 0xFF && address[11] == 0xFF;
}

bool GetMappedIPv4(const uint8_t address[16], uint32_t& value)
{
    if (!IsIPv4Mapped(address))
        return false;
    std::memcpy(&value, address + 12, 4);
    return true;
}
