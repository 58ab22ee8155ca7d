// Utility library: base64 and a module log filter that writes through the trace log.
#pragma once

#include <string>

#ifdef __cplusplus
extern "C" {
#endif

// Writes one trace-log entry tagged with a module name, function and tag.
// level: 2 allocation failures, 3 other failures, 4 information.
void Bastrel_logFilter(const char* module, const char* file, const char* func, int line,
                       const char* tag, int level, const char* fmt, ...)
    __attribute__((format(printf, 7, 8)));

#ifdef __cplusplus
}
#endif

namespace General {
namespace Utils {

// Length of the base64 text (without terminator) for len input bytes.
int base64EncodeLen(int len);
// Encodes len bytes into out, which must hold base64EncodeLen(len) + 1 bytes; writes a
// terminator and returns the text length, or -1 on bad arguments.
int base64Encode(const unsigned char* in, int len, char* out);
// Upper bound of the decoded size of a zero-terminated base64 text.
int base64DecodeLen(const char* in);
// Decodes a zero-terminated base64 text into out (capacity outCap bytes); returns the
// decoded length, or -1 when the text is not base64 or does not fit.
int base64Decode(const char* in, unsigned char* out, int outCap);

std::string base64Encode(const std::string& data);
// False when the text is not valid base64; out is then left empty.
bool base64Decode(const std::string& text, std::string& out);

}  // namespace Utils
}  // namespace General
