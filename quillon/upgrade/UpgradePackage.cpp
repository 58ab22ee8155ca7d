#include "upgrade/UpgradePackage.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {
const int64_t kLargeAlways = 0x7fffffffLL;
const int64_t kLargeInFastMode = 0x6400000LL; // 100 MiB

PackageCheck Refuse(const char16_t* message, const char16_t* title)
{
    return PackageCheck{false, message, title};
}

bool RegularFileSize(const std::string& path, int64_t& size)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    size = st.st_size;
    return true;
}
} // namespace

bool IsFirmwareHeader(const unsigned char b[8])
{
    // Two-letter keys where the second byte is one of the known ones.
    const bool second = b[1] == 'X' || b[1] == 'K' || b[1] == 0x80;
    if (b[0] == 'Q' && b[1] == 'X')
        return true;
    if (b[0] == 'P' && b[1] == 'K')
        return true;
    if (b[0] == 'U' && !second)
        return true;
    if (b[0] == 0xC0 && b[1] == 0x80)
        return true;
    return std::memcmp(b + 4, "RFID", 4) == 0;
}

PackageCheck CheckUpgradePackage(const std::string& path)
{
    if (path.empty())
        return Refuse(u"Failed to open file.", u"Error");
    if (path.size() > kMaxPackagePathBytes)
        return Refuse(u"Path Length too Long.", u"Attention");
    int64_t size = 0;
    FILE* file = RegularFileSize(path, size) ? std::fopen(path.c_str(), "rb") : nullptr;
    if (!file)
        return Refuse(u"Failed to open file.", u"Error");
    unsigned char header[8] = {};
    const size_t got = size >= 8 ? std::fread(header, 1, sizeof(header), file) : 0;
    std::fclose(file);
    if (size < 8 || got != sizeof(header))
        return Refuse(u"Not BIOS upgrade file.", u"Error");
    // A file no device knows as firmware is refused rather than sent.
    if (!IsFirmwareHeader(header))
        return Refuse(u"Not BIOS upgrade file.", u"Error");
    return PackageCheck{true, nullptr, nullptr};
}

PackageCheck CheckAppPackage(const std::string& path, bool application)
{
    if (path.size() > kMaxPackagePathBytes)
        return Refuse(u"Path Length too Long.", u"Attention");
    int64_t size = 0;
    if (path.empty() || !RegularFileSize(path, size))
        return Refuse(u"Failed to find file.", u"Error");
    const size_t dot = path.rfind('.');
    const std::string extension = dot == std::string::npos ? path : path.substr(dot + 1);
    if (extension != (application ? "apk" : "zip"))
        return Refuse(u"Type of the file is incorrect.", u"Error");
    return PackageCheck{true, nullptr, nullptr};
}

int32_t UpgradeLargeFileFlag(const std::string& path, bool fastMode)
{
    int64_t size = 0;
    if (!RegularFileSize(path, size))
        return 0;
    if (size > kLargeAlways)
        return 1;
    if (size >= kLargeInFastMode)
        return fastMode ? 1 : 0;
    return 0;
}
