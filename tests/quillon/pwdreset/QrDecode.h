#pragma once
// Reading a QR image back with zbarimg (zbar-tools), for the reset tests.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace resettest {

inline bool HaveZbar() { return std::system("command -v zbarimg >/dev/null 2>&1") == 0; }

// The text zbarimg reads from an image file; empty when it reads nothing.
inline std::string DecodeQr(const std::string& path)
{
    std::string out;
    FILE* pipe = popen(("zbarimg --raw -q '" + path + "' 2>/dev/null").c_str(), "r");
    if (!pipe)
        return out;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof(buffer), pipe))
        out.append(buffer, n);
    pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

} // namespace resettest
