// Export path and CGI command checks and the messages they show.
#include "fakes/RecordingWidgets.h"

#include "helper/ui/PathCheck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// Runs the export path and CGI command checks, the former against a real temporary folder, and
// reads back the messages they show. The recording widgets put each box into g_boxes as
// "text|title|type" and answer it with g_boxAnswer, where 1 stands for OK. Both are globals shared
// by the tests, so SetUp resets them, and a test clears g_boxes before a step whose boxes it
// counts.
class PathCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_boxes.clear();
        g_boxAnswer = 1;
        ASSERT_TRUE(dir.isValid());
    }
    QTemporaryDir dir;
};
const char kIllegal[] = "File Name contains illegal symbols.|Attention|0";
} // namespace

TEST_F(PathCheckTest, ExportPaths)
{
    // An empty path is refused silently, unlike the other refused paths below, which each show one
    // box.
    EXPECT_FALSE(CheckExportPath(QString(), nullptr, true));
    EXPECT_TRUE(g_boxes.empty());

    EXPECT_TRUE(CheckExportPath(dir.path() + "/list.xlsx", nullptr, true));
    EXPECT_TRUE(CheckExportPath(dir.path(), nullptr, true)); // an existing folder skips the name tests
    EXPECT_TRUE(g_boxes.empty());

    // An empty base name, a leading space, three forbidden characters and a folder that does not
    // exist all give the same message.
    for (const char* name : {"/.xlsx", "/ list.xlsx", "/a:b.xlsx", "/a*b.xlsx", "/a|b.xlsx", "/missing/list.xlsx"}) {
        g_boxes.clear();
        EXPECT_FALSE(CheckExportPath(dir.path() + name, nullptr, false)) << name;
        ASSERT_EQ(1u, g_boxes.size()) << name;
        EXPECT_EQ(kIllegal, g_boxes[0]);
    }
    g_boxes.clear();
    // The name alone has 220 + 5 = 225 characters, before the folder's own length is added.
    EXPECT_FALSE(CheckExportPath(dir.path() + "/" + QString(220, 'a') + ".xlsx", nullptr, false));
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("Path Length too Long.|Attention|0", g_boxes[0]);
}

TEST_F(PathCheckTest, ExportNeedsWritableFolder)
{
    QString sub = dir.path() + "/ro";
    ASSERT_TRUE(QDir().mkpath(sub));
    // The owner may list and enter the folder but not create files in it.
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
    // A superuser can write regardless of these bits, so a trial file decides whether the test
    // means anything.
    if (QFile(sub + "/probe").open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_TRUE(CheckExportPath(sub + "/x.xlsx", nullptr, false)); // imports do not need to write
    EXPECT_FALSE(CheckExportPath(sub + "/x.xlsx", nullptr, true));
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("Export failed, Dir no write permission|Attention|0", g_boxes[0]);
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(PathCheckTest, CgiCommands)
{
    bool https = false;
    std::string text;
    EXPECT_TRUE(CheckCGIUrl(u"https://10.0.0.2/cgi-bin/magicBox.cgi?action=getSystemInfo", nullptr, &https, &text));
    EXPECT_TRUE(https);
    EXPECT_EQ("https://10.0.0.2/cgi-bin/magicBox.cgi?action=getSystemInfo", text);
    EXPECT_TRUE(g_boxes.empty());

    // The empty command has a message of its own; a missing scheme and a path outside /cgi-bin/
    // share the format message.
    EXPECT_FALSE(CheckCGIUrl(u"", nullptr, &https, &text));
    EXPECT_FALSE(CheckCGIUrl(u"10.0.0.2/cgi-bin/a.cgi", nullptr, &https, &text));
    EXPECT_FALSE(CheckCGIUrl(u"https://10.0.0.2/api/a", nullptr, &https, &text));
    ASSERT_EQ(3u, g_boxes.size());
    EXPECT_EQ("Please fill in the specific content of CGI command.|Attention|0", g_boxes[0]);
    EXPECT_EQ("Url format error.|Attention|0", g_boxes[1]);
    EXPECT_EQ("Url format error.|Attention|0", g_boxes[2]);

    // Plain http: warned with OK alone; closing the box without OK keeps the
    // flag as it was.
    g_boxes.clear();
    g_boxAnswer = 2;
    // Set to true first, so that a refused call writing false would be noticed.
    https = true;
    // Scheme and folder are matched without regard to case: this command gets as far as the http
    // warning instead of failing as a format error.
    EXPECT_FALSE(CheckCGIUrl(u"HTTP://10.0.0.2/CGI-BIN/a.cgi", nullptr, &https, &text));
    EXPECT_TRUE(https);
    EXPECT_EQ("Operation via http is not safe.|Attention|0", g_boxes[0]);
    g_boxAnswer = 1;
    EXPECT_TRUE(CheckCGIUrl(u"http://10.0.0.2/cgi-bin/a.cgi", nullptr, &https, &text));
    EXPECT_FALSE(https);

    // The command is handed on in the local code page: a character it lacks is
    // refused, never turned into '?'; one it holds arrives in its bytes.
    g_boxes.clear();
    // A marker: a refused command must leave the caller's text untouched.
    text = "kept";
    EXPECT_FALSE(CheckCGIUrl(u"https://10.0.0.2/cgi-bin/a.cgi?name=\U0001F600", nullptr, &https, &text));
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("The CGI command holds characters that the device's code page (GBK) cannot hold.|Attention|0",
              g_boxes[0]);
    EXPECT_EQ("kept", text);
    EXPECT_TRUE(CheckCGIUrl(u"https://10.0.0.2/cgi-bin/a.cgi?name=\u5927\u95e8", nullptr, &https, &text));
    // In GBK U+5927 is the bytes B4 F3 and U+95E8 is C3 C5, so two characters arrive as four
    // bytes.
    EXPECT_EQ("https://10.0.0.2/cgi-bin/a.cgi?name=\xB4\xF3\xC3\xC5", text);
}
