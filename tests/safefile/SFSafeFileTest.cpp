#include "safefile/SFSafeFile.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace SF_SOFT_BASE;
namespace fs = std::filesystem;

namespace {

class SFSafeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("sfsafefile_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_path = (m_dir / "user.csv").string();
    }
    void TearDown() override { fs::remove_all(m_dir); }
    static std::string Read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Every entry of the folder: a failed replace leaves nothing behind.
    size_t Entries() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }
    fs::path m_dir;
    std::string m_path;
};

TEST_F(SFSafeFileTest, ReplacesAndCreatesKeepingPermissionsAndLinks)
{
    const mode_t umaskBefore = ::umask(027);
    ASSERT_TRUE(ReplaceFileContents(m_path, "first"));
    ::umask(umaskBefore);
    EXPECT_EQ("first", Read(m_path));
    struct stat st {};
    ASSERT_EQ(0, ::stat(m_path.c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 07777) << "a new file gets what the umask leaves";
    // A replaced file keeps its mode, whatever mode a new one would get, and
    // its owner and group where the process may give them.
    ::chmod(m_path.c_str(), 0604);
    const bool root = ::geteuid() == 0;
    const uid_t owner = root ? 4321 : ::geteuid();
    const gid_t group = root ? 5432 : ::getegid();
    ASSERT_EQ(0, ::chown(m_path.c_str(), owner, group));
    ASSERT_TRUE(ReplaceFileContents(m_path, "second, longer", 0600));
    EXPECT_EQ("second, longer", Read(m_path));
    ASSERT_EQ(0, ::stat(m_path.c_str(), &st));
    EXPECT_EQ(0604u, st.st_mode & 07777);
    EXPECT_EQ(owner, st.st_uid);
    EXPECT_EQ(group, st.st_gid);
    EXPECT_EQ(1u, Entries());

    // A link stays a link; the file it names gets the new contents.
    const std::string link = (m_dir / "link.csv").string();
    fs::create_symlink("user.csv", link);
    ASSERT_TRUE(ReplaceFileContents(link, "through the link"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ("through the link", Read(m_path));
}

TEST_F(SFSafeFileTest, FullDiskKeepsOldFileAndLeavesNoTemporary)
{
    const std::string old(100, 'o');
    ASSERT_TRUE(ReplaceFileContents(m_path, old));
    {
        FileSizeLimit full(150);
        CSFReplaceFile file(m_path);
        ASSERT_TRUE(file.Open());
        EXPECT_TRUE(file.Write(std::string(120, 'a')));
        EXPECT_FALSE(file.Write(std::string(120, 'b')));
        EXPECT_FALSE(file.Write("c")); // refused after a failure
        EXPECT_EQ(EFBIG, file.Error());
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(old, Read(m_path));
    EXPECT_EQ(1u, Entries());
}

TEST_F(SFSafeFileTest, AbandonedOrImpossibleReplaceKeepsOldFile)
{
    ASSERT_TRUE(ReplaceFileContents(m_path, "old"));
    {
        CSFReplaceFile file(m_path);
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("half of it"));
        EXPECT_TRUE(fs::exists(file.TempPath()));
    } // destroyed without Commit, as by an exception or an early return
    EXPECT_EQ("old", Read(m_path));
    EXPECT_EQ(1u, Entries());

    // A folder in the way, a missing folder, no name.
    EXPECT_FALSE(ReplaceFileContents(m_dir.string(), "x"));
    EXPECT_FALSE(ReplaceFileContents((m_dir / "none" / "f").string(), "x"));
    EXPECT_FALSE(ReplaceFileContents("", "x"));
    CSFReplaceFile notOpened(m_path);
    EXPECT_FALSE(notOpened.Write("x"));
    EXPECT_FALSE(notOpened.Commit());
    EXPECT_EQ("old", Read(m_path));
    EXPECT_EQ(1u, Entries());
}

TEST_F(SFSafeFileTest, WhatAKilledReplaceLeftGoesAtTheNextOneOrAtStart)
{
    // A process id that no process has any more.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    const std::string alive = std::to_string(::getppid());
    auto make = [&](const std::string &name) { std::ofstream((m_dir / name).string()) << "cut"; };
    make("user.csv.quillon-tmp" + dead + "_0");
    make("user.csv.quillon-tmp" + dead + "_17");
    make("user.csv.quillon-tmp" + alive + "_0"); // a replace still running elsewhere
    make("other.csv.quillon-tmp" + dead + "_0"); // beside another file
    make("user.csv.quillon-tmpX_0");             // not a name a replace gives
    make("user.csv.quillon-tmp" + dead + "_0.keep");
    make("user.csv.tmp" + dead + "_0");          // the user's own, whatever it looks like
    make("thesis.tmp" + dead + "_1");
    ASSERT_TRUE(ReplaceFileContents(m_path, "new"));
    EXPECT_FALSE(fs::exists(m_dir / ("user.csv.quillon-tmp" + dead + "_0")));
    EXPECT_FALSE(fs::exists(m_dir / ("user.csv.quillon-tmp" + dead + "_17")));
    EXPECT_TRUE(fs::exists(m_dir / ("user.csv.quillon-tmp" + alive + "_0")));
    EXPECT_TRUE(fs::exists(m_dir / ("other.csv.quillon-tmp" + dead + "_0")));
    EXPECT_TRUE(fs::exists(m_dir / "user.csv.quillon-tmpX_0"));
    EXPECT_TRUE(fs::exists(m_dir / ("user.csv.quillon-tmp" + dead + "_0.keep")));
    EXPECT_TRUE(fs::exists(m_dir / ("user.csv.tmp" + dead + "_0")));
    // At start the program clears a whole folder of its own.
    EXPECT_EQ(1u, RemoveStaleTemporaries(m_dir.string()));
    EXPECT_FALSE(fs::exists(m_dir / ("other.csv.quillon-tmp" + dead + "_0")));
    EXPECT_TRUE(fs::exists(m_dir / ("user.csv.tmp" + dead + "_0")));
    EXPECT_TRUE(fs::exists(m_dir / ("thesis.tmp" + dead + "_1")));
    EXPECT_EQ(6u, Entries()); // the file, the running one's, the two other names and the user's two
}

// Named like a temporary of a replace that was killed, but no plain file of
// this user: a link (to a file or to a folder), a folder, another user's file.
// The clean-up leaves each of them and what a link points at.
TEST_F(SFSafeFileTest, OnlyPlainFilesOfThisUserAreTakenForTemporaries)
{
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    const fs::path target = m_dir / "keep" / "thesis.csv";
    fs::create_directories(target.parent_path());
    std::ofstream(target.string()) << "the user's";
    const std::string link = "user.csv.quillon-tmp" + dead + "_1";
    const std::string folderLink = "user.csv.quillon-tmp" + dead + "_2";
    const std::string folder = "user.csv.quillon-tmp" + dead + "_3";
    const std::string other = "user.csv.quillon-tmp" + dead + "_4";
    const std::string ours = "user.csv.quillon-tmp" + dead + "_5";
    fs::create_symlink(target, m_dir / link);
    fs::create_directory_symlink(target.parent_path(), m_dir / folderLink);
    fs::create_directory(m_dir / folder);
    std::ofstream((m_dir / ours).string()) << "cut";
    const bool root = ::getuid() == 0; // only root can make another user's file
    if (root) {
        std::ofstream((m_dir / other).string()) << "cut";
        ASSERT_EQ(0, ::chown((m_dir / other).c_str(), 65534, 65534));
    }
    EXPECT_EQ(1u, RemoveStaleTemporaries(m_path));
    EXPECT_FALSE(fs::exists(m_dir / ours));
    for (const std::string &name : {link, folderLink, folder})
        EXPECT_TRUE(fs::exists(fs::symlink_status(m_dir / name))) << name;
    EXPECT_EQ(root, fs::exists(m_dir / other));
    EXPECT_EQ("the user's", Read(target.string()));
    EXPECT_EQ(0u, RemoveStaleTemporaries(m_dir.string()));
}

} // namespace
