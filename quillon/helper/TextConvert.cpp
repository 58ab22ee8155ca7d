#include "helper/TextConvert.h"
#include "base/SFFixedText.h"

#include "base/SFStreamConvert.h"
#include "helper/DottedIPv4.h"
#include "helper/IPv6Text.h"
#include "helper/ProgramDir.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

using SF_SOFT_BASE::CSFStreamConvert;

namespace {

// A dotted part is read through a 10-byte work area: nine characters at most.
const size_t kMaxPartChars = 9;

// C atoi on a part that fits the work area; false for a longer part.
bool ReadPart(const std::string& part, long long& value)
{
    if (part.size() > kMaxPartChars)
        return false;
    value = std::atoll(part.c_str());
    return true;
}

} // namespace

uint32_t IpStringToUInt(const std::string& text)
{
    uint32_t value = 0;
    std::string rest = text;
    long long n = 0;
    size_t dot;
    while ((dot = rest.find('.')) != std::string::npos && dot > 0) {
        if (!ReadPart(rest.substr(0, dot), n))
            return 0;
        value = value * 256u + static_cast<uint32_t>(n);
        rest = rest.substr(dot + 1);
    }
    if (!ReadPart(rest, n))
        return 0;
    return value * 256u + static_cast<uint32_t>(n);
}

bool IpStringToUIntStrict(const std::string& text, uint32_t& value)
{
    uint32_t result = 0;
    std::string rest = text;
    size_t dot = rest.find('.');
    for (int part = 0; dot != std::string::npos && dot > 0; ++part) {
        long long n = 0;
        if (!ReadPart(rest.substr(0, dot), n))
            return false;
        uint32_t u = static_cast<uint32_t>(n);
        if (part == 0)
            result = u << 24;
        else if (part == 1)
            result |= (u % 256u) << 16;
        else if (part == 2)
            result |= (u % 256u) << 8;
        rest = rest.substr(dot + 1);
        if (part == 2) {
            // The whole rest is the fourth part ("1.2.3.4.5" reads 4).
            if (rest.empty() || !ReadPart(rest, n))
                return false;
            value = result | static_cast<uint32_t>(n);
            return true;
        }
        dot = rest.find('.');
    }
    return false;
}

uint32_t IpStringToUIntStrict(const std::string& text)
{
    uint32_t value = 0;
    return IpStringToUIntStrict(text, value) ? value : 0xFFFFFFFFu;
}

int MakeIPRangeList(const char* start, int count, char* slots)
{
    if (!start || !slots || count < 1)
        return 1;
    uint8_t parts[4];
    if (!ParseDottedIPv4(start, std::strlen(start), dottedipv4::kScanf, parts))
        return 1;
    int a = parts[0], b = parts[1], c = parts[2], d = parts[3];
    for (int i = 0; i < count; ++i) {
        char* slot = slots + static_cast<size_t>(i) * 64;
        if (i == 0) {
            CopyBoundedText(slot, 64, start, FieldCode::Utf8, 16);
            continue;
        }
        ++d;
        if (d > 255) { d = 0; ++c; }
        if (c > 255) { c = 0; ++b; }
        if (b > 255) { b = 0; ++a; }
        if (a > 255)
            break;
        std::memset(slot, 0, 64);
        std::snprintf(slot, 64, "%d.%d.%d.%d", a, b, c, d);
    }
    return 1;
}

int IncreaseIPAddress(const char* address, int offset, char* out, int copyOnly)
{
    if (!out)
        return 1;
    std::memset(out, 0, 64);
    if (!address)
        return 1;
    if (copyOnly) {
        CopyBoundedText(out, 64, address, FieldCode::Utf8);
        return 1;
    }
    uint8_t parts[4];
    if (!ParseDottedIPv4(address, std::strlen(address), dottedipv4::kScanf, parts))
        return 1;
    const int a = parts[0], b = parts[1], c = parts[2], d = parts[3];
    if (offset == 0) {
        CopyBoundedText(out, 64, address, FieldCode::Utf8, 16);
        return 1;
    }
    long long D = static_cast<long long>(d) + offset, C = c, B = b, A = a;
    if (D > 255) { C += D / 256; D %= 256; }
    if (C > 255) { B += C / 256; C %= 256; }
    if (B > 255) { A += B / 256; B %= 256; }
    if (A > 255)
        A = 255;
    std::snprintf(out, 64, "%lld.%lld.%lld.%lld", A, B, C, D);
    return 1;
}

std::u16string MultiByteToWString(const char* text, int codePage)
{
    if (!text)
        return std::u16string();
    return CSFStreamConvert::ToWide(std::string(text), static_cast<unsigned>(codePage));
}

std::u16string MultiByteToWString(const std::string& text, int codePage)
{
    return MultiByteToWString(text.c_str(), codePage);
}

std::string WStringToMultiByte(const char16_t* text, int codePage)
{
    if (!text)
        return std::string();
    return CSFStreamConvert::ToMultiByte(std::u16string(text), static_cast<unsigned>(codePage));
}

std::string WStringToMultiByte(const std::u16string& text, int codePage)
{
    return WStringToMultiByte(text.c_str(), codePage);
}

int AnsiToUtf8(const char* source, int sourceLength, char* destination, int destinationSize)
{
    if (!source || !destination || destinationSize <= 0 || sourceLength <= 0)
        return 0;
    size_t n = ::strnlen(source, static_cast<size_t>(sourceLength));
    std::u16string wide = CSFStreamConvert::ToWide(std::string(source, n), 0);
    std::string utf8 = SF_SOFT_BASE::WideToUtf8(wide);
    const size_t room = static_cast<size_t>(destinationSize - 1);
    if (utf8.size() > room) {
        // Callers learn of the cut from the full length; keep only whole characters
        // in front of it so no split character reaches them.
        size_t whole = room;
        while (whole > 0 && (static_cast<unsigned char>(utf8[whole]) & 0xC0) == 0x80)
            --whole;
        std::memcpy(destination, utf8.data(), whole);
        std::memset(destination + whole, 0, room - whole + 1);
        return static_cast<int>(room);
    }
    std::memcpy(destination, utf8.data(), utf8.size());
    destination[utf8.size()] = '\0';
    return static_cast<int>(utf8.size());
}

namespace {
// A character that is no hex digit counts as 0.
int HexValue(char c)
{
    const int value = HexDigitValue(c);
    return value < 0 ? 0 : value;
}
} // namespace

void HexTextToBytes(const std::string& hex, unsigned char* out)
{
    if (!out)
        return;
    size_t len = std::strlen(hex.c_str());
    for (size_t i = 0; i < len / 2; ++i)
        out[i] = static_cast<unsigned char>(HexValue(hex[2 * i]) * 16 + HexValue(hex[2 * i + 1]));
}

void BytesToHexText(const std::string& text, char* out)
{
    if (!out)
        return;
    static const char digits[] = "0123456789abcdef";
    size_t len = std::strlen(text.c_str());
    for (size_t i = 0; i < len; ++i) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        out[2 * i] = digits[b >> 4];
        out[2 * i + 1] = digits[b & 0x0F];
    }
    out[2 * len] = '\0';
}

std::string UrlEncode(const std::string& text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        bool keep = (c < 128 && std::isalnum(c)) || c == '/' || c == '.' || c == ':';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 0x0F];
        }
    }
    return out;
}

std::string GetCGIAction(const std::string& url)
{
    static const std::string marker = "?action=";
    size_t pos = url.rfind(marker);
    if (pos == std::string::npos)
        return url;
    return url.substr(pos + marker.size());
}

namespace {
template <class S> S ReplaceAllT(const S& text, const S& from, const S& to)
{
    if (from.empty())
        return text;
    S result;
    size_t start = 0, pos;
    while ((pos = text.find(from, start)) != S::npos) {
        result.append(text, start, pos - start);
        result += to;
        start = pos + from.size();
    }
    result.append(text, start, S::npos);
    return result;
}
} // namespace

std::u16string ReplaceAllW(const std::u16string& text, const std::u16string& from, const std::u16string& to)
{
    return ReplaceAllT(text, from, to);
}

std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    return ReplaceAllT(text, from, to);
}

int ToUpperAscii(std::string& text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return static_cast<int>(text.size());
}

void SafeStrCopy(char* destination, unsigned size, const char* source)
{
    CopyBoundedText(destination, size, source, FieldCode::Utf8);
}

int64_t BoundedCopyLength(int64_t size, int64_t length)
{
    return size - 1 < length ? size - 1 : length;
}

bool ParseDecimalW(const char16_t* text, uint32_t& value, int maxChars)
{
    if (!text || text[0] < u'0' || text[0] > u'9')
        return false;
    value = 0;
    int i = 0;
    for (; i < maxChars && text[i] != 0; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
        value = value * 10u + static_cast<uint32_t>(text[i] - u'0');
    }
    return true;
}

void IntToText(int value, char16_t* buffer)
{
    if (!buffer)
        return;
    char narrow[64] = {0};
    std::snprintf(narrow, sizeof(narrow), "%d", value);
    size_t i = 0;
    for (; narrow[i] && i < 63; ++i)
        buffer[i] = static_cast<char16_t>(narrow[i]);
    buffer[i] = 0;
}

std::string GetFileNameFromPath(const std::string& path)
{
    size_t pos = path.rfind('/');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::u16string GetFileNameFromPathW(const std::u16string& path)
{
    size_t pos = path.rfind(u'/');
    if (pos == std::u16string::npos)
        pos = path.rfind(u'\\');
    return pos == std::u16string::npos ? path : path.substr(pos + 1);
}

std::string GetFileBaseName(const std::string& path)
{
    size_t slash = path.rfind('/');
    size_t begin = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = path.rfind('.');
    size_t end = (dot == std::string::npos || dot < begin) ? path.size() : dot;
    return path.substr(begin, end - begin);
}

std::string GetFileBaseName(const std::string& path, int* found)
{
    if (found)
        *found = 1;
    return GetFileBaseName(path);
}

std::string GetSiblingResourcesPath(const std::u16string& path)
{
    std::string utf8 = SF_SOFT_BASE::WideToUtf8(path);
    size_t slash = utf8.rfind('/');
    utf8 = slash == std::string::npos ? std::string() : utf8.substr(0, slash + 1);
    return utf8 + "Resources";
}

std::u16string GetSiblingResourcesPathW(const std::u16string& path)
{
    return SF_SOFT_BASE::Utf8ToWide(GetSiblingResourcesPath(path));
}

std::u16string GetResourceFilePath(const std::u16string& name)
{
    return SF_SOFT_BASE::Utf8ToWide(GetProgramDirUtf8() + "/Resource") + name;
}

std::string GetModuleFilePathA()
{
    char buf[PATH_MAX] = {0};
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

int GetDateTimeAgeInDays(const std::string& text)
{
    size_t t = text.find('T');
    std::string date = text.substr(0, t);
    std::string time = t == std::string::npos ? std::string() : text.substr(t + 1);
    auto split3 = [](const std::string& s, char sep, int out[3]) {
        size_t p1 = s.find(sep);
        size_t p2 = p1 == std::string::npos ? std::string::npos : s.find(sep, p1 + 1);
        out[0] = std::atoi(s.substr(0, p1).c_str());
        out[1] = p1 == std::string::npos ? 0 : std::atoi(s.substr(p1 + 1, p2 - p1 - 1).c_str());
        out[2] = p2 == std::string::npos ? 0 : std::atoi(s.substr(p2 + 1).c_str());
    };
    int ymd[3], hms[3];
    split3(date, '-', ymd);
    split3(time, ':', hms);

    long long then = 0;
    bool valid = ymd[0] >= 1900 && ymd[0] <= 3000 && ymd[1] >= 1 && ymd[1] <= 12 && ymd[2] >= 0 &&
                 hms[0] >= 0 && hms[1] >= 0 && hms[2] >= 0;
    if (valid) {
        std::tm tm{};
        tm.tm_year = ymd[0] - 1900;
        tm.tm_mon = ymd[1] - 1;
        tm.tm_mday = ymd[2];
        tm.tm_hour = hms[0];
        tm.tm_min = hms[1];
        tm.tm_sec = hms[2];
        tm.tm_isdst = -1;
        time_t tt = std::mktime(&tm);
        then = tt == static_cast<time_t>(-1) ? 0 : static_cast<long long>(tt);
    }
    long long now = static_cast<long long>(std::time(nullptr));
    // A time in the future wraps to a huge age, as the callers expect.
    uint32_t d = static_cast<uint32_t>(now - then);
    if (d <= 86400u)
        return 1;
    if (d <= 172800u)
        return 2;
    if (d <= 259200u)
        return 3;
    return -1;
}
