// Package checks: header rules, lengths, Android extensions and the size
// rule, on small files and sparse ones of 100 MiB and 2 GiB.
#include "upgrade/UpgradePackage.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file of the size without its blocks.
bool Sparse(const std::string& path, off_t size)
{
    int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, "PK", 2) == 2 && ::ftruncate(fd, size) == 0;
    ::close(fd);
    return ok;
}

TEST(UpgradePackageTest, FirmwareHeadersAndLengths)
{
    struct Case {
        std::string bytes;
        bool ok;
    } cases[] = {
        {std::string("PK\0\0\0\0\0\0", 8), true},
        {std::string("PK\0\0\0\0\0", 7), false},
        {std::string("QX......", 8), true},
        {std::string("UA......", 8), true},
        {std::string("UX......", 8), false},
        {std::string("UK......", 8), false},
        {std::string("\xC0\x80......", 8), true},
        {std::string("\xC0\x81..RFID", 8), true},
        {std::string("MZ......", 8), false},
        {std::string(), false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const std::string path = "fw" + std::to_string(n++) + ".bin";
        Write(path, c.bytes);
        const PackageCheck check = CheckUpgradePackage(path);
        EXPECT_EQ(check.ok, c.ok);
        if (!c.ok) {
            EXPECT_EQ(std::u16string(check.message), u"Not BIOS upgrade file.");
        }
    }
    EXPECT_EQ(std::u16string(CheckUpgradePackage("missing.bin").message), u"Failed to open file.");
    EXPECT_FALSE(CheckUpgradePackage("").ok); // an empty path starts nothing
    EXPECT_FALSE(CheckUpgradePackage(".").ok);  // a folder is no package
}

TEST(UpgradePackageTest, PathLengthCountsBytes)
{
    // Letters of two bytes each: 100 of them in a folder name are 200 bytes.
    std::string folder = "d/";
    for (int i = 0; i < 100; ++i)
        folder += "\xC3\xA9";
    for (const std::string& dir : {std::string("d"), folder})
        ASSERT_TRUE(::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST) << dir;
    const std::string exact = folder + "/" + std::string(52, 'a') + ".bin"; // 202 + 1 + 52 + 4 = 259
    const std::string tooLong = folder + "/" + std::string(53, 'a') + ".bin";
    Write(exact, "PK......");
    Write(tooLong, "PK......");
    EXPECT_EQ(std::u16string(CheckUpgradePackage(tooLong).message), u"Path Length too Long.");
    EXPECT_TRUE(CheckUpgradePackage(exact).ok);
}

TEST(UpgradePackageTest, AndroidPackagesByExtension)
{
    Write("app.apk", "x");
    Write("app.APK", "x");
    Write("system.zip", "x");
    Write("noext", "x");
    EXPECT_TRUE(CheckAppPackage("app.apk", true).ok);
    EXPECT_EQ(std::u16string(CheckAppPackage("app.APK", true).message), u"Type of the file is incorrect.");
    EXPECT_FALSE(CheckAppPackage("app.apk", false).ok);
    EXPECT_TRUE(CheckAppPackage("system.zip", false).ok);
    EXPECT_FALSE(CheckAppPackage("noext", true).ok);
    EXPECT_EQ(std::u16string(CheckAppPackage("gone.apk", true).message), u"Failed to find file.");
}

TEST(UpgradePackageTest, SizeRuleAtOneHundredMiBAndTwoGiB)
{
    ASSERT_TRUE(Sparse("small.bin", 104857599));
    ASSERT_TRUE(Sparse("mid.bin", 104857600));
    ASSERT_TRUE(Sparse("edge.bin", 2147483647));
    ASSERT_TRUE(Sparse("huge.bin", 2147483648LL));
    struct Case {
        const char* path;
        int fast, slow;
    } cases[] = {{"small.bin", 0, 0}, {"mid.bin", 1, 0}, {"edge.bin", 1, 0}, {"huge.bin", 1, 1}, {"gone.bin", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(UpgradeLargeFileFlag(c.path, true), c.fast);
        EXPECT_EQ(UpgradeLargeFileFlag(c.path, false), c.slow);
    }
    EXPECT_TRUE(CheckUpgradePackage("huge.bin").ok);
}

} // namespace
