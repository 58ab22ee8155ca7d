#include "safefile/SFBoundedRead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace SF_SOFT_BASE;
namespace fs = std::filesystem;

TEST(SFBoundedRead, ReadsFilesWithinTheBoundAndRefusesTheRestUnread)
{
    const fs::path dir = fs::temp_directory_path() / ("sfbounded_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = (dir / "file").string();
    std::ofstream(file, std::ios::binary) << "0123456789";
    const std::string big = (dir / "big").string();
    std::ofstream(big, std::ios::binary) << "x";
    ASSERT_EQ(0, truncate(big.c_str(), 1ll << 40)); // a terabyte that takes no disk
    const std::string pipe = (dir / "pipe").string();
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
    struct Case
    {
        std::string path;
        size_t bound;
        ReadFault fault;
        const char *text;
    };
    const Case cases[] = {
        {file, 10, ReadFault::None, ""},
        {file, 9, ReadFault::TooLarge, "is larger than 0 KB"},
        {big, 2u << 20, ReadFault::TooLarge, "is larger than 2 MB"},
        {"/dev/zero", 1u << 20, ReadFault::NotRegular, "is not a file"},
        {pipe, 1u << 20, ReadFault::NotRegular, "is not a file"}, // never waits for a writer
        {dir.string(), 1u << 20, ReadFault::NotRegular, "is not a file"},
        {(dir / "none").string(), 1u << 20, ReadFault::Missing, "does not exist"},
    };
    for (const Case &c : cases) {
        std::string out = "stale";
        EXPECT_EQ(ReadBoundedFile(c.path, c.bound, out), c.fault) << c.path;
        EXPECT_EQ(ReadFaultText(c.fault, c.bound), c.text);
        EXPECT_EQ(out, c.fault == ReadFault::None ? "0123456789" : "") << c.path;
        // The streaming readers' check sees the same, the size aside.
        EXPECT_EQ(RegularFileFault(c.path), c.fault == ReadFault::TooLarge ? ReadFault::None : c.fault) << c.path;
    }
    fs::remove_all(dir);
}

TEST(SFBoundedRead, TagsAreCountedUpToTheBound)
{
    EXPECT_TRUE(TagsWithin("<a><b/></a>", 3));
    EXPECT_FALSE(TagsWithin("<a><b/></a>", 2));
    EXPECT_TRUE(TagsWithin("", 0));
}
