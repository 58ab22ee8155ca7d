// The request file of the request-file way: encrypted in memory, written once,
// nothing left behind on failure; the answer file read back.
#include "pwdreset/PwdResetRequest.h"
#include "support/FileTestSupport.h"
#include "support/WriterFaultTestSupport.h"
#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
class ResetRequestExportTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir_ = new sectest::TempDir();
        ok_ = sectest::MakeRsaKey(*dir_ / "key.pem", *dir_ / "Encrypt.cer");
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(ok_); }
    std::vector<std::string> Entries(const std::string& folder)
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    sectest::TempDir out;
    static sectest::TempDir* dir_;
    static bool ok_;
};
sectest::TempDir* ResetRequestExportTest::dir_ = nullptr;
bool ResetRequestExportTest::ok_ = false;
} // namespace

TEST_F(ResetRequestExportTest, RequestOpensWithThePrivateKeyAndIsTheOwnersAlone)
{
    const std::string path = out / "ExportFile.xml";
    ASSERT_EQ(0, ExportResetRequest({"RST:SN1", std::string(1200, 'D')}, path, *dir_ / "Encrypt.cer", "10.1.1.2",
                                    "aa:bb:cc:dd:ee:ff"));
    const std::string plain = sectest::OpenResetRequest(path, *dir_ / "key.pem", dir_->path());
    EXPECT_NE(std::string::npos, plain.find("<device>RST:SN1</device>"));
    EXPECT_NE(std::string::npos, plain.find("<ip>10.1.1.2</ip>"));
    // A description is cut to what a record holds.
    EXPECT_NE(std::string::npos, plain.find("<device>" + std::string(999, 'D') + "</device>"));
    EXPECT_EQ(std::string::npos, plain.find(std::string(1000, 'D')));
    EXPECT_EQ(std::string::npos, sectest::ReadFile(path).find("RST:SN1"));
    struct stat st;
    ASSERT_EQ(0, stat(path.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);
    EXPECT_EQ(std::vector<std::string>{"ExportFile.xml"}, Entries(out.path()));
}

TEST_F(ResetRequestExportTest, FailuresLeaveNothingBehind)
{
    const std::string path = out / "ExportFile.xml";
    struct Case { std::vector<std::string> texts; std::string cert; int result; };
    const Case cases[] = {
        {{"RST:SN1"}, *dir_ / "missing.cer", 5},
        {std::vector<std::string>(257, "RST"), *dir_ / "Encrypt.cer", kResetRequestTooMany},
        {{}, *dir_ / "Encrypt.cer", 2},
    };
    for (const Case& c : cases) {
        const int result = ExportResetRequest(c.texts, path, c.cert, "", "");
        EXPECT_EQ(c.result, result);
        EXPECT_TRUE(Entries(out.path()).empty()) << result;
    }
    // A file already there stays as it was.
    sectest::WriteFile(path, "earlier");
    EXPECT_NE(0, ExportResetRequest({"RST:SN1"}, path, *dir_ / "missing.cer", "", ""));
    EXPECT_EQ("earlier", sectest::ReadFile(path));
    EXPECT_EQ(std::vector<std::string>{"ExportFile.xml"}, Entries(out.path()));
    // Beside a folder that cannot be written to, nothing is written.
    EXPECT_NE(0, ExportResetRequest({"RST:SN1"}, out / "no/such/folder/x.xml", *dir_ / "Encrypt.cer", "", ""));
}

TEST_F(ResetRequestExportTest, RequestKeepsTheOldFileOrWritesAWholeNewOne)
{
    const std::string path = out / "ExportFile.xml";
    auto write = [&]() {
        return ExportResetRequest({"RST:SN1"}, path, *dir_ / "Encrypt.cer", "10.1.1.2", "aa:bb:cc:dd:ee:ff") == 0;
    };
    writerfault::ExpectOldOrNew(path, "earlier", 600, write, [&](const std::string& bytes) {
        sectest::WriteFile(out / "check.xml", bytes);
        return sectest::OpenResetRequest(out / "check.xml", *dir_ / "key.pem", dir_->path()).find("RST:SN1") !=
               std::string::npos;
    });
}

TEST_F(ResetRequestExportTest, AnswerFileImport)
{
    struct Case { const char* xml; ResetImportResult result; size_t codes; };
    const Case cases[] = {
        {"<rstinfo><version>2</version><create>2026-12-14T10:00:00</create><devicelist>"
         "<device SN=\"SN1\"><code>111</code><code>222</code></device><device SN=\"SN2\"><code>3</code></device>"
         "</devicelist></rstinfo>",
         RESET_IMPORT_OK, 2},
        {"<rstinfo><create>x</create><devicelist><device SN=\"SN1\"><code>1</code></device></devicelist></rstinfo>",
         RESET_IMPORT_READ_FAILED, 0},
        {"<rstinfo><version>2</version></rstinfo>", RESET_IMPORT_BAD_FORMAT, 0},
        {"not xml at all", RESET_IMPORT_BAD_FORMAT, 0},
    };
    for (const Case& c : cases) {
        sectest::WriteFile(out / "result.xml", c.xml);
        ResetCodeMap codes;
        std::string created;
        EXPECT_EQ(c.result, ImportResetResult(out / "result.xml", codes, created)) << c.xml;
        EXPECT_EQ(c.codes, codes.size());
        if (c.result == RESET_IMPORT_OK) {
            EXPECT_EQ((std::vector<std::string>{"111", "222"}), codes["SN1"]);
            EXPECT_EQ("2026-12-14T10:00:00", created);
        }
    }
    ResetCodeMap codes;
    std::string created;
    EXPECT_EQ(RESET_IMPORT_BAD_FORMAT, ImportResetResult(out / "missing.xml", codes, created));
    // What no answer is gets its own message and is never read: a device that
    // never ends, a file past any answer (sparse, no disk), one of only tags.
    const std::string big = out / "big.xml";
    ASSERT_EQ(0, truncate((sectest::WriteFile(big, "<rstinfo>"), big.c_str()), (1 << 20) + 1));
    std::string tags = "<rstinfo>";
    for (int i = 0; i < 60000; ++i)
        tags += "<a/>";
    sectest::WriteFile(out / "tags.xml", tags + "</rstinfo>");
    for (const std::string& path : {std::string("/dev/zero"), big, out / "tags.xml"})
        EXPECT_EQ(RESET_IMPORT_TOO_LARGE, ImportResetResult(path, codes, created)) << path;
    EXPECT_TRUE(codes.empty());
}

TEST(ResetResultTextTest, EveryOutcomeHasItsText)
{
    EXPECT_EQ(std::u16string(u"PwdReset Success"), PwdResetResultKey(0));
    EXPECT_EQ(std::u16string(u"Security code does not match cell phone number"), PwdResetResultKey(19));
    EXPECT_EQ(std::u16string(u"Unknown error"), PwdResetResultKey(-1));
    for (int code : {20, -2})
        EXPECT_EQ(std::u16string(u"Login failed."), PwdResetResultKey(code));
}
