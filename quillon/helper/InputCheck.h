#pragma once
// Checks of what a user typed, imported or configured. Pure predicates unless
// noted; the checks that show messages are in ui/PathCheck.h.
#include <QString>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// Character and text checks; n is the number of characters to examine.
bool HasNoIllegalChars(const char16_t* text, int n, bool strict);
bool IsValidPasswordChars(const char16_t* text, int n);
bool IsValidUserName(const char* text, int n);
bool IsAlphaNumericW(const char16_t* text, int n);
bool IsDigitText(const char* text);
bool IsLetterText(const char* text);
bool IsAllDigitsW(const char16_t* text, unsigned n);
// 0 no password, 1 weak, 2 middle, 3 strong.
int GetPasswordStrength(const char16_t* text, int n);

// Four dot-separated decimal numbers 0..255 (1 to 3 digits each, nothing else).
int IsValidIPv4(const char* text);
bool IsIPv4WithSuffix(const char* text);
bool IsValidHostIPv4(const char* text);
bool IsValidIPv6(const char* text);
bool IsValidIPv4Tail(const char* text);
// "xx:xx:xx:xx:xx:xx" with hexadecimal pairs.
int IsValidMacAddress(const char* text);
// The MAC text begins with the maker's vendor prefix (kMakerMacPrefix).
int IsMakerMacPrefix(const char* text);
extern const char* const kMakerMacPrefix;
bool IsSameNetSegment(std::string address, std::string mask, std::string other);
bool IsIPInSameSegment(std::string address, std::string mask, std::string other);

// A test file can be created where the path points (the folder itself, or the
// folder of the named file when isFolder is false).
bool IsDirWritable(const QString& path, bool isFolder);
// 0 when a usable spreadsheet program is registered, -1, -2 or -3 otherwise.
int CheckOfficeExist();

// Error code of a batch row whose value breaks a rule ("Form parameter error!").
const uint32_t ParamRuleError = 0x8000049D;
// True when the values break one of the rule words ("diff_each_other",
// "except_empty", "digitalnum", "length<N>", "except_index<I>").
bool ParamValuesBreakRule(const char (*values)[64], int count, const std::vector<std::string>& rules);

// Checks a batch row (szParamValue, nParamCount, bResultOk, nResultCode) and
// marks it failed at the first broken rule; a row that passes is left as it was.
// A count beyond the row's value slots is limited to the slots.
template <class Row> void CheckParamRule(Row& row, const std::vector<std::string>& rules)
{
    const int slotCount = static_cast<int>(std::extent<decltype(row.szParamValue)>::value);
    int count = row.nParamCount < 0 ? 0 : (row.nParamCount > slotCount ? slotCount : row.nParamCount);
    if (ParamValuesBreakRule(row.szParamValue, count, rules)) {
        row.bResultOk = 0;
        row.nResultCode = ParamRuleError;
    }
}

bool IsAllowedEmptyValue(const std::string& value, int emptyFlag);

// Year, month and day of a system-time record.
struct SFDate
{
    uint16_t wYear;
    uint16_t wMonth;
    uint16_t wDayOfWeek;
    uint16_t wDay;
};
bool IsValidDate(const SFDate& date);
