#pragma once
// Result codes to the texts that result lists, message boxes and workbooks show.
#include <cstdint>
#include <string>

// Device network library codes, translated; unknown codes read
// "unknow error, code: 0x8000000A".
std::u16string GetDeviceErrorText(uint32_t code);
// The same codes as fixed English texts into buffer (size in UTF-16 units,
// always terminated, at most 1023 units written).
void GetSdkErrorText(char16_t* buffer, int size, uint32_t code);
// Why a login failed, from the login's error number (CORVA_LOGIN_ERR_*),
// translated; an unknown number reads "Login failed.".
std::u16string GetLoginErrorText(int32_t loginError);
// A login refused for its account (wrong password, no such user): the user
// changes the account, not the network.
inline bool IsAccountRefusedLogin(int32_t loginError) { return loginError == 1 || loginError == 2; }
// The library's codes of the same refusals ("password error", "user not exist").
inline bool IsAccountRefusedCode(uint32_t code) { return code == 0x80000064u || code == 0x80000065u; }
// Result codes of the CGI requests, translated.
std::u16string GetHttpErrorText(uint32_t code);

// A text with a note after it (such as the account tried): the note is a
// sentence of its own on the next line, so the text ends with its full stop.
// An empty note leaves the text as it is.
std::u16string WithNote(const std::u16string& text, const std::u16string& note);
