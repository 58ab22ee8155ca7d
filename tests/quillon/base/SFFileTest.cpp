#include "base/SFFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace SF_SOFT_BASE;
namespace fs = std::filesystem;

namespace {

class SFFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = (fs::temp_directory_path() / ("sffile_" + std::to_string(getpid()) + ".bin")).string();
        std::ofstream(m_path, std::ios::binary) << "HEADER01payload-bytes";
    }
    void TearDown() override { fs::remove(m_path); }
    bool OpenForReading(CSFFile &file, const std::string &path)
    {
        return file.Open(path.c_str(), SF_GENERIC_READ, SF_FILE_SHARE_READ, SF_OPEN_EXISTING,
                         SF_FILE_ATTRIBUTE_NORMAL);
    }
    std::string m_path;
};

TEST_F(SFFileTest, ReadsHeaderTheWayTheUpgradeDoes)
{
    CSFFile file;
    ASSERT_TRUE(OpenForReading(file, m_path));
    int64_t size = -1;
    ASSERT_TRUE(file.GetFileSize(&size));
    EXPECT_EQ(21, size);
    ASSERT_TRUE(file.Seek(0, CSFFile::SF_SEEK_BEGIN));
    char head[9] = {};
    EXPECT_EQ(8u, file.Read(head, 8));
    EXPECT_STREQ("HEADER01", head);

    ASSERT_TRUE(file.Seek(8, CSFFile::SF_SEEK_END)); // 8 bytes before the end
    char tail[9] = {};
    EXPECT_EQ(8u, file.Read(tail, 8));
    EXPECT_STREQ("ad-bytes", tail);
    EXPECT_EQ(0u, file.Read(tail, 8)); // at the end

    ASSERT_TRUE(file.Seek(2, CSFFile::SF_SEEK_BEGIN));
    ASSERT_TRUE(file.Seek(2, CSFFile::SF_SEEK_CURRENT));
    char mid[3] = {};
    EXPECT_EQ(2u, file.Read(mid, 2));
    EXPECT_STREQ("ER", mid);
}

TEST_F(SFFileTest, FailuresAreReportedNotHidden)
{
    CSFFile missing;
    EXPECT_FALSE(OpenForReading(missing, m_path + ".missing"));
    char buf[4];
    EXPECT_EQ(0u, missing.Read(buf, sizeof buf));
    int64_t size = 99;
    EXPECT_FALSE(missing.GetFileSize(&size));
    EXPECT_EQ(0, size);
    EXPECT_FALSE(missing.Seek(0, CSFFile::SF_SEEK_BEGIN));

    CSFFile folder;
    EXPECT_FALSE(OpenForReading(folder, fs::temp_directory_path().string()));

    CSFFile file;
    ASSERT_TRUE(OpenForReading(file, m_path));
    EXPECT_FALSE(file.Seek(100, CSFFile::SF_SEEK_END)); // before the start
    EXPECT_FALSE(file.Seek(0, 7));
    EXPECT_FALSE(file.Open((m_path + ".missing").c_str(), SF_GENERIC_READ, 0, SF_OPEN_EXISTING, 0));
    EXPECT_TRUE(file.IsOpen()); // a failed open keeps the file that was open
}

TEST_F(SFFileTest, CloseTwiceClosesOnce)
{
    CSFFile file;
    ASSERT_TRUE(OpenForReading(file, m_path));
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    // Another descriptor may now take the old number; closing again must not touch it.
    CSFFile other;
    ASSERT_TRUE(OpenForReading(other, m_path));
    file.Close();
    char c;
    EXPECT_EQ(1u, other.Read(&c, 1));
}

TEST_F(SFFileTest, CreateDispositions)
{
    const std::string path = m_path + ".new";
    CSFFile file;
    EXPECT_FALSE(file.Open(path.c_str(), SF_GENERIC_WRITE, 0, SF_OPEN_EXISTING, 0));
    EXPECT_TRUE(file.Open(path.c_str(), SF_GENERIC_WRITE, 0, SF_CREATE_NEW, 0));
    EXPECT_FALSE(file.Open(path.c_str(), SF_GENERIC_WRITE, 0, SF_CREATE_NEW, 0));
    EXPECT_TRUE(file.Open(m_path.c_str(), SF_GENERIC_READ | SF_GENERIC_WRITE, 0, SF_TRUNCATE_EXISTING, 0));
    int64_t size = -1;
    EXPECT_TRUE(file.GetFileSize(&size));
    EXPECT_EQ(0, size);
    file.Close();
    fs::remove(path);
}

} // namespace
