#include "helper/ErrorText.h"

#include "helper/LangText.h"

#include <cstdio>
#include <cstring>

namespace {

struct CodeText
{
    uint32_t code;
    const char16_t* text;
};

const CodeText kDeviceErrors[] = {
    {0, u"Success"},
    {100, u"Allocate memory failed"},
    {101, u"Device network card ip not match"},
    {102, u"Not initialized"},
    {103, u"Reset password mode not match"},
    {104, u"Password rules not match"},
    {105, u"Get password rules failed"},
    {0x80000001, u"System error"},
    {0x80000002, u"network error, maybe timeout"},
    {0x80000007, u"Illegal parameter"},
    {0x80000015, u"return data error"},
    {0x80000019, u"not authorized"},
    {0x80000038, u"set network config failed"},
    {0x8000004F, u"Device not support this operation"},
    {0x80000056, u"password error,it has exceeded the limit number of times"},
    {0x80000064, u"password error"},
    {0x80000065, u"user not exist"},
    {0x80000066, u"login time out"},
    {0x80000067, u"account logged"},
    {0x80000068, u"acount locked"},
    {0x80000069, u"acount is blocklisted"},
    {0x8000006A, u"insufficient resources,the system is busy"},
    {0x8000006B, u"login time out"},
    {0x8000006C, u"network error, maybe timeout"},
    {0x8000006E, u"exceed the maximum number of connections"},
    {0x8000006F, u"only supports the third generation protocol"},
    {0x80000075, u"Incorrect username or password"},
    {0x80000093, u"user not exist"},
    {0x80000094, u"user permissions beyond group permissions"},
    {0x80000096, u"password error"},
    {0x80000097, u"password error"},
    {0x80000098, u"account is being used"},
    {0x800003F2, u"Serialize error"},
    {0x800003F3, u"Deserialize error"},
    {0x800003F7, u"Failed to load data"},
    {0x800003F8, u"New password format incorrect"},
    {0x800003F9, u"Device initialized"},
    {0x800003FA, u"Security code error"},
    {0x80000400, u"Device not support this operation"},
    {0x80000458, u"This contact information is not supported"},
    {0x80000481, u"Operate With High Level Security Error"},
    {0x90002002, u"Connect Host error"},
};

const CodeText kSdkErrors[] = {
    {0, u"Operation Successfully."},
    {0x80000001, u"System Error."},
    {0x80000002, u"network error, maybe timeout."},
    {0x80000003, u"Device protocol no match."},
    {0x80000004, u"Handle invalid."},
    {0x80000005, u"Open channel failed."},
    {0x80000006, u"Close channel failed."},
    {0x80000007, u"Input invalid."},
    {0x80000008, u"SDK init failed."},
    {0x80000009, u"SDK cleanup failed."},
    {0x8000000A, u"Render Error."},
    {0x80000013, u"Open file failed."},
    {0x80000015, u"Return Data check failed."},
    {0x80000017, u"SDK not support."},
    {0x80000019, u"No authority."},
    {0x8000001F, u"Result is empty."},
    {0x8000004E, u"Data length too long."},
    {0x8000004F, u"Device not support."},
    {0x80000050, u"Device is busy."},
    {0x80000053, u"SerialNo is incorrect."},
    {0x80000056, u"Password retry out of time."},
    {0x80000064, u"Password incorrect."},
    {0x80000065, u"User not exist."},
    {0x80000066, u"Login timeout."},
    {0x80000067, u"Re Login."},
    {0x80000068, u"The count was locked."},
    {0x80000069, u"In block list."},
    {0x8000006A, u"System busy."},
    {0x8000006B, u"Login time out please retry."},
    {0x8000006C, u"Network connect failed."},
    {0x8000006E, u"Exceed the maximum number of connections."},
    {0x80000075, u"User or password incorrect."},
    {0x80000096, u"Password incorrect."},
    {0x80000097, u"Password not match."},
    {0x80000098, u"The count is using."},
    {0x80000190, u"Device not support."},
    {0x80000400, u"Invalid RPC request."},
};

const char16_t* const kHttpErrors[] = {
    u"Success",                                  // 0
    u"Bad Request",                              // 1
    u"Unauthorized",                             // 2
    u"Forbidden",                                // 3
    u"Not Found",                                // 4
    u"Internal Server Error",                    // 5
    u"Not Implemented",                          // 6
    u"Other errors",                             // 7
    u"Operate With High Level Security Error",   // 8
    u"Incorrect username or password.",          // 9
    u"Account doesn't exist.",                   // 10
    u"Login over time.",                         // 11
    u"Account has been registered.",             // 12
    u"Account has been locked.",                 // 13
    u"Account is in the blocklist.",             // 14
    u"System is busy.",                          // 15
    u"Sub Connection failed.",                   // 16
    u"Connection failed.",                       // 17
    u"Exceeded the maximum connections.",        // 18
    u"Login failed.", u"Login failed.", u"Login failed.", u"Login failed.", // 19-22
    u"Login failed.", u"Login failed.", u"Login failed.",                   // 23-25
    u"Other errors",                             // 26
    u"User name length more than 31 characters", // 27
    u"Password length more than 32 characters",  // 28
    u"Allocate memory failed",                   // 29
    u"Url format error.",                        // 30
    u"Data format error.",                       // 31
    u"RootCertNotMatch",                         // 32
};

template <size_t N> const char16_t* FindText(const CodeText (&table)[N], uint32_t code)
{
    for (const CodeText& entry : table)
        if (entry.code == code)
            return entry.text;
    return nullptr;
}

} // namespace

std::u16string GetDeviceErrorText(uint32_t code)
{
    if (const char16_t* text = FindText(kDeviceErrors, code))
        return GetLangTextString(text);
    char number[100] = {0};
    std::snprintf(number, sizeof(number), " 0x%08X", code);
    std::u16string out = GetLangTextString(u"unknow error, code:");
    for (const char* p = number; *p; ++p)
        out += static_cast<char16_t>(*p);
    return out;
}

void GetSdkErrorText(char16_t* buffer, int size, uint32_t code)
{
    if (!buffer || size <= 0)
        return;
    const char16_t* text = FindText(kSdkErrors, code);
    if (!text)
        text = u"Unknown Error.";
    size_t limit = static_cast<size_t>(size - 1);
    if (limit > 1023)
        limit = 1023;
    size_t n = 0;
    for (; n < limit && text[n]; ++n)
        buffer[n] = text[n];
    buffer[n] = 0;
}

std::u16string GetLoginErrorText(int32_t loginError)
{
    static const char16_t* const kTexts[] = {
        u"Login failed.",                     // 0: no reason given
        u"Incorrect username or password.",   // 1
        u"Account doesn't exist.",            // 2
        u"Login over time.",                  // 3
        u"Account has been registered.",      // 4
        u"Account has been locked.",          // 5
        u"Account is in the blocklist.",      // 6
        u"System is busy.",                   // 7
        u"Sub Connection failed.",            // 8
        u"Connection failed.",                // 9
        u"Exceeded the maximum connections.", // 10
    };
    if (loginError == -1)
        return GetLangTextString(u"Operate With High Level Security Error");
    const int count = static_cast<int>(sizeof(kTexts) / sizeof(kTexts[0]));
    return GetLangTextString(loginError > 0 && loginError < count ? kTexts[loginError] : kTexts[0]);
}

std::u16string GetHttpErrorText(uint32_t code)
{
    const size_t count = sizeof(kHttpErrors) / sizeof(kHttpErrors[0]);
    return GetLangTextString(code < count ? kHttpErrors[code] : u"Other errors");
}

std::u16string WithNote(const std::u16string& text, const std::u16string& note)
{
    if (note.empty())
        return text;
    std::u16string joined = text;
    while (!joined.empty() && (joined.back() == u'\r' || joined.back() == u'\n' || joined.back() == u' '))
        joined.pop_back();
    if (joined.empty())
        return note;
    static const std::u16string kEnds = u".!?\u3002\uFF01\uFF1F";
    if (kEnds.find(joined.back()) == std::u16string::npos)
        joined += u'.';
    return joined + u"\n" + note;
}
