#include "helper/DottedIPv4.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsScanfSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads one number at text[at]; at moves behind it.
bool ReadNumber(const char* text, size_t length, size_t& at, const DottedIPv4Rules& rules, int& value)
{
    bool negative = false;
    size_t width = 0;
    if (rules.scanfNumbers) {
        while (at < length && IsScanfSpace(text[at]))
            ++at;
        if (at < length && (text[at] == '+' || text[at] == '-')) {
            negative = text[at] == '-';
            ++at;
            ++width;
        }
    }
    const size_t start = at;
    value = 0;
    while (at < length && IsDigit(text[at]) && (rules.maxDigits == 0 || width < static_cast<size_t>(rules.maxDigits))) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++width;
        if (value > 255)
            return false;
    }
    if (at == start)
        return false;
    if (!rules.leadingZeros && text[start] == '0' && at - start > 1)
        return false;
    if (negative && value != 0)
        return false;
    return true;
}

} // namespace

bool ParseDottedIPv4(const char* text, size_t length, const DottedIPv4Rules& rules, uint8_t address[4])
{
    if (!text)
        return false;
    uint8_t bytes[4] = {0, 0, 0, 0};
    size_t at = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0 && (at >= length || text[at++] != '.'))
            return false;
        int value = 0;
        if (!ReadNumber(text, length, at, rules, value))
            return false;
        bytes[part] = static_cast<uint8_t>(value);
    }
    if (at != length || bytes[3] < rules.lastMin || bytes[3] > rules.lastMax)
        return false;
    if (address)
        std::memcpy(address, bytes, sizeof bytes);
    return true;
}

int ScanDottedNumbers(const std::string& text, int numbers[4])
{
    const size_t length = text.size();
    size_t at = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0 && (at >= length || text[at++] != '.'))
            return part;
        while (at < length && IsScanfSpace(text[at]))
            ++at;
        bool negative = false;
        if (at < length && (text[at] == '+' || text[at] == '-'))
            negative = text[at++] == '-';
        if (at >= length || !IsDigit(text[at]))
            return part;
        // A number past int saturates (sscanf leaves that case undefined).
        int64_t value = 0;
        while (at < length && IsDigit(text[at])) {
            value = std::min<int64_t>(value * 10 + (text[at] - '0'), int64_t(INT32_MAX) + 1);
            ++at;
        }
        value = negative ? -value : value;
        numbers[part] = static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, value)));
    }
    return 4;
}

std::string Ipv4SortKey(const std::string& ip)
{
    std::string key;
    size_t start = 0;
    while (true) {
        const size_t dot = ip.find('.', start);
        const size_t end = dot == std::string::npos ? ip.size() : dot;
        if (end - start < 3)
            key.append(3 - (end - start), '0');
        key.append(ip, start, end - start);
        if (dot == std::string::npos)
            return key;
        start = dot + 1;
    }
}
