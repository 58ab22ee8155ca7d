#include "helper/InputCheck.h"

#include "base/SFTraceLog.h"
#include "helper/DottedIPv4.h"
#include "helper/TextConvert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QUuid>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

// Locally administered (never a registered vendor); the virtual fleet's devices carry it.
const char* const kMakerMacPrefix = "02:51:4C";

namespace {

bool IsAsciiDigit(unsigned c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(unsigned c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiHex(unsigned c) { return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// ispunct in the "C" locale: the 32 ASCII punctuation characters.
bool IsAsciiPunct(unsigned c) { return c < 127 && c > 32 && !IsAsciiDigit(c) && !IsAsciiLetter(c); }

bool IsPlainIllegal(unsigned c)
{
    return c == '\'' || c == '"' || c == ';' || c == ':' || c == '&' || c == ' ';
}

bool IsStrictIllegal(unsigned c)
{
    static const char extra[] = "-+><?()*_/[]!@#${}%^~.,`";
    return IsAsciiLetter(c) || (c < 128 && c != 0 && std::strchr(extra, static_cast<int>(c)) != nullptr);
}

// Texts longer than this are no addresses; the checks never look further.
const size_t kMaxAddressText = 256;

} // namespace

bool HasNoIllegalChars(const char16_t* text, int n, bool strict)
{
    if (n < 1 || !text)
        return true;
    for (int i = 0; i < n; ++i) {
        unsigned c = text[i];
        if (IsPlainIllegal(c) || (strict && IsStrictIllegal(c)))
            return false;
    }
    return true;
}

bool IsValidPasswordChars(const char16_t* text, int n)
{
    if (n < 1 || !text)
        return false;
    int digits = 0, letters = 0, punct = 0;
    for (int i = 0; i < n; ++i) {
        unsigned c = text[i];
        if (IsPlainIllegal(c))
            return false;
        digits += IsAsciiDigit(c);
        letters += IsAsciiLetter(c);
        punct += IsAsciiPunct(c);
    }
    int kinds = (digits > 0) + (letters > 0) + (punct > 0);
    return digits + letters + punct == n && kinds >= 2;
}

bool IsValidUserName(const char* text, int n)
{
    if (n < 1 || !text)
        return true;
    for (int i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '@' && c != '.' && c != '_')
            return false;
    }
    return true;
}

bool IsAlphaNumericW(const char16_t* text, int n)
{
    if (n < 1 || !text)
        return true;
    for (int i = 0; i < n; ++i)
        if (!IsAsciiLetter(text[i]) && !IsAsciiDigit(text[i]))
            return false;
    return true;
}

bool IsDigitText(const char* text)
{
    for (; text && *text; ++text)
        if (!IsAsciiDigit(static_cast<unsigned char>(*text)))
            return false;
    return true;
}

bool IsLetterText(const char* text)
{
    for (; text && *text; ++text)
        if (!IsAsciiLetter(static_cast<unsigned char>(*text)))
            return false;
    return true;
}

bool IsAllDigitsW(const char16_t* text, unsigned n)
{
    if (!text || n == 0)
        return false;
    for (unsigned i = 0; i < n; ++i)
        if (!IsAsciiDigit(text[i]))
            return false;
    return true;
}

int GetPasswordStrength(const char16_t* text, int n)
{
    if (n <= 0 || !text)
        return 0;
    int score = n <= 4 ? 5 : (n <= 7 ? 10 : 25);
    int lower = 0, upper = 0, digits = 0, punct = 0;
    for (int i = 0; i < n; ++i) {
        unsigned c = text[i];
        lower += (c >= 'a' && c <= 'z');
        upper += (c >= 'A' && c <= 'Z');
        digits += IsAsciiDigit(c);
        punct += IsAsciiPunct(c);
    }
    if (lower && upper)
        score += 20;
    else if (lower || upper)
        score += 10;
    if (digits == 1)
        score += 10;
    else if (digits > 1)
        score += 20;
    if (punct == 1)
        score += 10;
    else if (punct > 1)
        score += 25;
    if (digits > 0) {
        if (punct == 0) {
            if (lower || upper)
                score += 2;
        } else if (lower && upper) {
            score += 5;
        } else if (lower || upper) {
            score += 3;
        }
    }
    return score < 50 ? 1 : (score < 70 ? 2 : 3);
}

int IsValidIPv4(const char* text)
{
    if (!text)
        return 0;
    size_t len = ::strnlen(text, 17);
    if (len > 16 || len == 0)
        return 0;
    return ParseDottedIPv4(text, len, dottedipv4::kPlain) ? 1 : 0;
}

bool IsIPv4WithSuffix(const char* text)
{
    if (!text)
        return false;
    const size_t len = ::strnlen(text, kMaxAddressText);
    return len < kMaxAddressText && ParseDottedIPv4(text, len, dottedipv4::kScanf);
}

bool IsValidHostIPv4(const char* text)
{
    if (!text)
        return false;
    const size_t len = ::strnlen(text, kMaxAddressText);
    return len < kMaxAddressText && ParseDottedIPv4(text, len, dottedipv4::kScanfHost);
}

bool IsValidIPv4Tail(const char* text)
{
    if (!text || !*text)
        return false;
    const size_t len = ::strnlen(text, kMaxAddressText);
    return len < kMaxAddressText && ParseDottedIPv4(text, len, dottedipv4::kAnyDigits);
}

bool IsValidIPv6(const char* text)
{
    if (!text || !*text || ::strnlen(text, kMaxAddressText) >= kMaxAddressText)
        return false;
    const char* p = text;
    if (*p == ':') {
        if (p[1] != ':')
            return false;
        ++p;
    }
    unsigned value = 0;
    bool hasDigit = false;
    int bytes = 0, gap = -1;
    const char* groupStart = p;
    for (; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (IsAsciiHex(c)) {
            value = value * 16 + static_cast<unsigned>(std::isdigit(c) ? c - '0' : (std::tolower(c) - 'a' + 10));
            if (value > 0xFFFF)
                return false;
            hasDigit = true;
        } else if (c == ':') {
            if (hasDigit) {
                if (p[1] == '\0' || bytes + 2 > 16)
                    return false;
                bytes += 2;
                value = 0;
                hasDigit = false;
            } else {
                if (gap >= 0)
                    return false;
                gap = bytes;
            }
            groupStart = p + 1;
        } else {
            break;
        }
    }
    if (*p) {
        if (*p != '.' || bytes + 4 > 16 || !IsValidIPv4Tail(groupStart))
            return false;
        bytes += 4;
    } else if (hasDigit) {
        bytes += 2;
        if (bytes > 16)
            return false;
    }
    return gap < 0 ? bytes == 16 : bytes < 16;
}

int IsValidMacAddress(const char* text)
{
    if (!text || ::strnlen(text, 18) != 17)
        return 0;
    for (int i = 0; i < 17; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (i % 3 == 2 ? c != ':' : !IsAsciiHex(c))
            return 0;
    }
    return 1;
}

int IsMakerMacPrefix(const char* text)
{
    if (!text)
        return 0;
    std::string upper = kMakerMacPrefix, lower = kMakerMacPrefix;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (std::strncmp(text, upper.c_str(), upper.size()) == 0 ||
            std::strncmp(text, lower.c_str(), lower.size()) == 0) ? 1 : 0;
}

bool IsSameNetSegment(std::string address, std::string mask, std::string other)
{
    if (address.find(':') != std::string::npos || other.find(':') != std::string::npos)
        return false;
    uint32_t m = 0, a = 0, o = 0;
    // The two-result conversion keeps 255.255.255.255 a valid mask.
    if (!IpStringToUIntStrict(mask, m) || !IpStringToUIntStrict(address, a) || !IpStringToUIntStrict(other, o))
        return false;
    return (a & m) == (o & m);
}

bool IsIPInSameSegment(std::string address, std::string mask, std::string other)
{
    return IsSameNetSegment(std::move(address), std::move(mask), std::move(other));
}

bool IsDirWritable(const QString& path, bool isFolder)
{
    if (path.isEmpty())
        return false;
    QString folder = isFolder ? path : QFileInfo(path).absolutePath();
    static const QRegularExpression nonAlnum(QStringLiteral("[^0-9a-zA-Z]"));
    QString probe;
    do {
        QString name = QUuid::createUuid().toString().remove(nonAlnum);
        probe = folder + QLatin1Char('/') + name + QStringLiteral(".txt");
    } while (QFile::exists(probe));
    QFile file(probe);
    // Made here, never an existing name (a link put there meanwhile).
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    file.close();
    file.remove();
    return true;
}

int CheckOfficeExist()
{
    // The class registry is read through QSettings' native store.
    QSettings classes(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HKEY_CLASSES_ROOT"));
    if (!classes.childGroups().contains(QStringLiteral("Excel.Application"))) {
        SF_TRACE_LOG(2, "%s", "CheckOfficeExist:Could not get CLSID from ProgID, Make sure ProgID is correct");
        return -1;
    }
    classes.beginGroup(QStringLiteral("Excel.Application"));
    if (!classes.childGroups().contains(QStringLiteral("CurVer"))) {
        SF_TRACE_LOG(2, "%s", "CheckOfficeExist:Excel is registered, but no local server can be found!");
        return -2;
    }
    QVariant value = classes.value(QStringLiteral("CurVer/Default"));
    if (!value.isValid())
        return 0;
    QString text = value.toString();
    int dot = text.lastIndexOf(QLatin1Char('.'));
    int version = std::atoi(text.mid(dot + 1).toUtf8().constData());
    switch (version) {
    case 0: case 1: case 2: case 3: case 5: case 6: case 8: case 9: case 10: case 11:
        SF_TRACE_LOG(2, "CheckOfficeExist:_dwVersionBufferLen %d", version);
        return -3;
    default:
        return 0;
    }
}

namespace {

// The atoi number after the first occurrence of word, with its sign; none when
// nothing follows the word.
std::optional<int> NumberAfter(const std::string& rule, const std::string& word)
{
    size_t pos = rule.find(word);
    std::string rest = rule.substr(pos + word.size());
    if (rest.empty())
        return std::nullopt;
    return std::atoi(rest.c_str());
}

} // namespace

bool ParamValuesBreakRule(const char (*values)[64], int count, const std::vector<std::string>& rules)
{
    if (!values || count <= 0)
        return false;
    bool distinct = false, exemptEmpty = false, digitsOnly = false;
    int length = 0;
    std::vector<int> exempt;
    for (const std::string& rule : rules) {
        if (rule == "diff_each_other") {
            distinct = true;
        } else if (rule == "except_empty") {
            exemptEmpty = true;
        } else if (rule == "digitalnum") {
            digitsOnly = true;
        } else if (rule.find("length") != std::string::npos) {
            if (std::optional<int> n = NumberAfter(rule, "length"))
                length = *n;
        } else if (rule.find("except_index") != std::string::npos) {
            if (std::optional<int> n = NumberAfter(rule, "except_index"))
                exempt.push_back(*n);
        }
    }
    auto isExempt = [&](int j) {
        for (int e : exempt)
            if (e == j)
                return true;
        return false;
    };
    auto len = [&](int j) { return ::strnlen(values[j], 64); };

    for (int j = 0; j < count; ++j) {
        if (exemptEmpty && len(j) == 0)
            continue;
        if (digitsOnly)
            for (size_t i = 0; i < len(j); ++i)
                if (!IsAsciiDigit(static_cast<unsigned char>(values[j][i])))
                    return true;
        if (length != 0 && len(j) != static_cast<size_t>(length))
            return true;
        if (isExempt(j))
            continue;
        if (distinct)
            for (int k = j + 1; k < count; ++k) {
                if ((exemptEmpty && len(k) == 0) || isExempt(k))
                    continue;
                if (std::strncmp(values[j], values[k], 64) == 0)
                    return true;
            }
    }
    return false;
}

bool IsAllowedEmptyValue(const std::string& value, int emptyFlag)
{
    return emptyFlag == 1 && value.empty();
}

bool IsValidDate(const SFDate& date)
{
    if (date.wYear == 0 || date.wMonth < 1 || date.wMonth > 12 || date.wDay < 1)
        return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int y = date.wYear;
    bool leap = (y % 400 == 0) || (y % 4 == 0 && y % 100 != 0);
    int max = days[date.wMonth - 1] + (date.wMonth == 2 && leap ? 1 : 0);
    return date.wDay <= max;
}
