/*
 * Turns bytes into base64 text and back, and formats module messages for the trace log. The
 * std::string overloads size a buffer with the length functions and leave the work to the pointer
 * versions, which report failure as -1.
 */
#include "bastrelmd/Bastrelmd.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "log/Log.h"

void Bastrel_logFilter(const char* module, const char* file, const char* func, int line,
                       const char* tag, int level, const char* fmt, ...)
{
    // Longer messages are cut to 2047 characters; a null fmt leaves the text empty.
    char text[2048] = "";
    if (fmt) {
        va_list ap;
        va_start(ap, fmt);
        vsnprintf(text, sizeof(text), fmt, ap);
        va_end(ap);
    }
    // Logs only the file name: "a/b/x.cpp" becomes "x.cpp", and a path without a slash is kept
    // whole.
    const char* base = file ? std::strrchr(file, '/') : nullptr;
    TraceLogLocation(base ? base + 1 : (file ? file : ""), line, level);
    // The finished text goes in as an argument, so a percent sign in it is not read as a format
    // again.
    TraceLogPrint(0, "[%s][%s][%s] %s", module ? module : "", func ? func : "", tag ? tag : "",
                  text);
}

namespace General {
namespace Utils {

namespace {
// The position of a character is its 6-bit value; DecodeChar must stay the exact inverse.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int DecodeChar(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSpace(unsigned char c)
{
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}
}  // namespace

int base64EncodeLen(int len)
{
    if (len < 0) return -1;
    // Each started group of 3 bytes takes 4 characters: 3 bytes give 4, 4 bytes give 8.
    return (len + 2) / 3 * 4;
}

int base64Encode(const unsigned char* in, int len, char* out)
{
    if (!out || len < 0 || (!in && len > 0)) return -1;
    int o = 0;
    int i = 0;
    for (; i + 2 < len; i += 3) {
        unsigned v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        out[o++] = kAlphabet[(v >> 18) & 63];
        out[o++] = kAlphabet[(v >> 12) & 63];
        out[o++] = kAlphabet[(v >> 6) & 63];
        out[o++] = kAlphabet[v & 63];
    }
    // One or two bytes are left over. The byte 0x4D alone gives "TQ==": its upper 6 bits are 19,
    // and its last 2 bits followed by zeros are 16.
    if (i < len) {
        unsigned v = in[i] << 16;
        if (i + 1 < len) v |= in[i + 1] << 8;
        out[o++] = kAlphabet[(v >> 18) & 63];
        out[o++] = kAlphabet[(v >> 12) & 63];
        out[o++] = (i + 1 < len) ? kAlphabet[(v >> 6) & 63] : '=';
        out[o++] = '=';
    }
    out[o] = '\0';
    return o;
}

int base64DecodeLen(const char* in)
{
    if (!in) return 0;
    size_t n = std::strlen(in);
    // Counts spaces and padding too, and rounds up so that unpadded text also fits: 2 characters
    // give 3 although they decode to 1 byte.
    return static_cast<int>((n + 3) / 4 * 3);
}

// On -1 the start of out may already have been written.
int base64Decode(const char* in, unsigned char* out, int outCap)
{
    if (!in || (!out && outCap > 0) || outCap < 0) return -1;
    unsigned acc = 0;
    int bits = 0;
    int o = 0;
    int pad = 0;
    int chars = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(in); *p; ++p) {
        if (IsSpace(*p)) continue;
        if (*p == '=') {
            ++pad;
            ++chars;
            continue;
        }
        if (pad) return -1;  // data after padding
        int v = DecodeChar(*p);
        if (v < 0) return -1;
        ++chars;
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
        // At most 12 bits are pending here, so older bits may drop off the top of acc without
        // harm.
        if (bits >= 8) {
            bits -= 8;
            if (o >= outCap) return -1;
            out[o++] = static_cast<unsigned char>((acc >> bits) & 0xFF);
        }
    }
    // Padding may be left out ("TQ" decodes like "TQ=="), but if present it must complete a group
    // of 4. A single character over holds only 6 bits, too few for a byte.
    if (pad > 2 || (pad && chars % 4 != 0) || chars % 4 == 1) return -1;
    return o;
}

std::string base64Encode(const std::string& data)
{
    // The extra byte takes the terminator, which the resize below cuts off again.
    std::string out(static_cast<size_t>(base64EncodeLen(static_cast<int>(data.size()))) + 1, '\0');
    int n = base64Encode(reinterpret_cast<const unsigned char*>(data.data()),
                         static_cast<int>(data.size()), &out[0]);
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

bool base64Decode(const std::string& text, std::string& out)
{
    // Clearing first keeps the promise of an empty out on failure; text and out must therefore be
    // different strings.
    out.clear();
    std::vector<unsigned char> buf(static_cast<size_t>(base64DecodeLen(text.c_str())) + 1);
    int n = base64Decode(text.c_str(), buf.data(), static_cast<int>(buf.size()));
    if (n < 0) return false;
    out.assign(reinterpret_cast<const char*>(buf.data()), static_cast<size_t>(n));
    return true;
}

}  // namespace Utils
}  // namespace General
