// Text between JSON values (UTF-8) and the fixed character arrays of records
// (ANSI code page). Every converter moves its texts through these functions,
// so their buffer rules are exact: what is cleared, how much is copied and
// where the terminator goes.
#pragma once

#include <json/json.h>

#include <string>

// Clears `size` bytes of `buffer`, then copies a string value into it (at most
// size - 1 bytes, converted to ANSI when `toAnsi`). False, buffer cleared, for
// any value that is not a string.
bool GetJsonString(const Json::Value& value, char* buffer, int size, bool toAnsi);
// Does nothing for a null buffer or a null (absent) value; else GetJsonString
// with conversion, so a present non-string value leaves the buffer cleared.
void GetJsonStringAnsi(const Json::Value& value, char* buffer, int size);

// Sets `target` to the text (converted ANSI -> UTF-8 when `toUtf8`, at most
// len * 3 / 2 bytes). False, target unchanged, for a null text.
bool SetJsonString(Json::Value& target, const char* text, bool toUtf8);
bool SetJsonStringUtf8(Json::Value& target, const char* text);
// Sets `target` to the first `length` bytes of an ANSI text, converted to
// UTF-8 in a work buffer of 2 * length + 2 bytes (a result that does not fit
// is cut, always terminated). Target unchanged for a null text, a negative
// length or a work buffer that cannot be had.
void SetJsonStringFromAnsi(Json::Value& target, const char* text, int length);

// Code-page converters. The *N forms write at most size - 1 bytes and a
// terminator and return the bytes written; an empty or failed source writes an
// empty text and returns 0; a result that does not fit is cut at a character
// boundary. Null pointers or sizes below 1 return 0 and write nothing.
void Utf8ToAnsi(const char* utf8, char* out, int size);
void AnsiToUtf8Raw(const char* ansi, int len, char* out, int outSize);
int Utf8ToAnsiN(const char* utf8, int len, char* out, int size);
int AnsiToUtf8N(const char* ansi, int len, char* out, int size);
void Utf8ToAnsiBuffer(const std::string& utf8, char* out, int size);
std::string Utf8ToAnsiString(const std::string& utf8);
std::string AnsiToUtf8String(const std::string& ansi);

// The first object of a JSON text (or of its top-level array) in compact form;
// empty when the text does not parse.
std::string NormalizeJsonText(const std::string& text);
// Cuts an incomplete UTF-8 sequence from the end of a text; see the .cpp.
int TrimUtf8Tail(char* text, int len);
