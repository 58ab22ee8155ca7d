// A CGI workbook run row by row against loopback devices: results land in the
// result column and nowhere else; a workbook held open elsewhere keeps its
// results in a copy beside it.
#include "cgitools/CGICommandsLogic.h"
#include "cgitools/CGICommandsUILogic.h"
#include "corvalink/CorvaControl.h"
#include "excel/SaveBatchToExcel.h"
#include "excel/WorkbookTemplates.h"
#include "support/BatchSheetTestSupport.h"
#include "support/CgiTestSupport.h"
#include "support/FileTestSupport.h"
#include "support/LoopTestSupport.h"
#include "support/SpreadsheetTestSupport.h"
#include "httpclient/HttpClientImpl.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace {

class SilentView : public ICGICommandsView
{
public:
    void SetRowResult(int, int) override {}
    void SetRowCancelled(int) override {}
    void SetRowOperateState(int, bool) override {}
    void SetStopFinished(bool) override {}
    void ResetBatchButtonText() override {}
    void EnableListSorting(bool) override {}
    void MarkDeviceOperated(const std::string&, const std::string&) override {}
    void ShowMessage(const std::u16string& text) override { messages.push_back(text); }
    std::vector<std::u16string> messages;
};

class CgiWorkbookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fleet_.Ready());
        std::string error;
        ASSERT_TRUE(fleet_.Load(std::vector<cgitest::WebDevice>(3), &error)) << error;
        CorvaClearCallLog();
        CHttpClientImpl::SetCaFile(fleet_.CaFile());
        path_ = dir_ / "cgi.xlsx";
        ASSERT_TRUE(WriteBatchCgiTemplate(path_, &error)) << error;
        const std::string https = ":" + std::to_string(fleet_.HttpsPort());
        const std::string http = ":" + std::to_string(fleet_.HttpPort());
        const std::string user = cgitest::kUser, pass = cgitest::kPassword;
        batchtest::FillSheet(
            path_, 1,
            {
                {fleet_.Ip(0), "#37777", user, pass, https + "/cgi-bin/config.cgi?action=set&name=General&Volume=7", "#1"},
                {"300.1.1.1", "#37777", user, pass, https + "/cgi-bin/device.cgi?action=info", "#1"},
                {},
                {"", "", "", "", "", "#0"},
                {fleet_.Ip(1), "", user, pass, https + "/cgi-bin/device.cgi?action=info", "#1"},
                {fleet_.Ip(1), "#0", user, pass, https + "/cgi-bin/device.cgi?action=info", "#1"},
                {fleet_.Ip(2), "#37777", user, "Wrong1234", https + "/cgi-bin/device.cgi?action=info", "#1"},
                {fleet_.Ip(2), "#37777", user, pass, http + "/cgi-bin/config.cgi?action=get&name=Missing", "#0"},
                {fleet_.Ip(1), "#37777", user, pass, http + "/cgi-bin/device.cgi?action=info", "#0"},
            });
    }
    void TearDown() override
    {
        CHttpClientImpl::SetCaFile("RootCert.cer");
        CorvaResetFleet();
    }

    // Reads the rows as the page does and runs them to the end.
    std::shared_ptr<SilentView> Run()
    {
        CgiRows rows;
        CSaveBatchToExcel book(false);
        EXPECT_TRUE(book.OpenExcel(path_));
        book.ReadCgiCommandSheet(rows);
        book.CloseExcel();
        auto view = std::make_shared<SilentView>();
        auto ui = CCGICommandsUILogic::Create(view);
        ui->Task_OperateXlsxCGICmd(rows);
        EXPECT_EQ(1, ui->IsRunning());
        loops_.RunAll();
        EXPECT_EQ(0, ui->IsRunning());
        return view;
    }
    std::string Dump(const std::string& path)
    {
        return sheettest::RunOpenpyxl(dir_.path(), "wb = openpyxl.load_workbook('" + path +
                                                        "')\nws = wb.worksheets[0]\n"
                                                        "for row in ws.iter_rows(min_row=2, values_only=True):\n"
                                                        "    print(row)\n");
    }

    sectest::TempDir dir_;
    cgitest::CgiFleet fleet_{dir_.path()};
    TestLoops loops_;
    std::string path_;
};

TEST_F(CgiWorkbookTest, RowsRunInOrderAndOnlyTheResultColumnChanges)
{
    const std::string before = Dump(path_);
    ASSERT_EQ(std::string::npos, before.find("ERROR")) << before;
    ASSERT_EQ(0, ::chmod(path_.c_str(), 0644));
    auto view = Run();
    ASSERT_EQ(1u, view->messages.size());
    EXPECT_EQ(u"Batch execute cgi commands done,please check excel.", view->messages[0]);
    struct stat st
    {};
    ASSERT_EQ(0, ::stat(path_.c_str(), &st));
    EXPECT_EQ(0644u, st.st_mode & 07777) << "the written-back workbook keeps its mode";

    // A row without address, port, account and command is blank, whatever its
    // protocol: its result cell is left alone.
    const std::vector<std::string> results = {"Setting Success", "Data format error.", "", "",
                                              "Data format error.",
                                              "Connection failed.", "Incorrect username or password.",
                                              "Bad Request", "Setting Success"};
    for (size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i], batchtest::SheetCell(path_, 1, static_cast<int>(i) + 2, 7)) << "row " << i + 2;
    // Every other cell is as the user left it; openpyxl opens the file.
    const std::string after = Dump(path_);
    ASSERT_EQ(std::string::npos, after.find("ERROR")) << after;
    std::string stripped = after;
    for (const std::string& r : results)
        if (!r.empty())
            for (size_t at; (at = stripped.find("'" + r + "'")) != std::string::npos;)
                stripped.replace(at, r.size() + 2, "None");
    EXPECT_EQ(before, stripped);
    EXPECT_EQ(7, cgitest::DeviceConfig(fleet_.Mac(0), "General")["Volume"].asInt());
    const cgitest::LoginCount count = cgitest::CountLogins();
    EXPECT_EQ(3, count.logins);
    EXPECT_EQ(3, count.logouts);
}

TEST_F(CgiWorkbookTest, AWorkbookOpenElsewhereKeepsItsResultsInACopy)
{
    namespace fs = std::filesystem;
    sectest::WriteFile(dir_ / ".~lock.cgi.xlsx#", "someone,host,...");
    EXPECT_TRUE(IsWorkbookOpenElsewhere(path_));
    const std::string before = Dump(path_);
    auto view = Run();
    const std::string copy = WorkbookResultCopyPath(path_);
    ASSERT_EQ(1u, view->messages.size());
    EXPECT_NE(std::u16string::npos, view->messages[0].find(u"This excel file has been opened"));
    EXPECT_NE(std::u16string::npos, view->messages[0].find(u"cgi-results.xlsx"));
    EXPECT_EQ(before, Dump(path_));
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_EQ("Setting Success", batchtest::SheetCell(copy, 1, 2, 7));
    EXPECT_EQ("Connection failed.", batchtest::SheetCell(copy, 1, 7, 7));
}

// A device whose account is Chinese: the workbook's UTF-8 cells reach the
// login in the device's code page and the command arrives as typed; a
// password the code page cannot hold is refused at its cell and logs in nowhere.
TEST_F(CgiWorkbookTest, ALocalCodePageAccountLogsInAndItsCommandArrivesAsTyped)
{
    Json::Value fleet = fleet_.FleetJson(std::vector<cgitest::WebDevice>(1));
    Json::Value account(Json::objectValue);
    account["user"] = "@USER@";
    account["password"] = "@PASSWORD@";
    fleet["devices"][0]["accounts"].append(account);
    std::string text = Json::writeString(Json::StreamWriterBuilder(), fleet);
    // The device keeps the account in its code page: 管理员 and 密码Ab12.
    text.replace(text.find("@USER@"), 6, "\xB9\xDC\xC0\xED\xD4\xB1");
    text.replace(text.find("@PASSWORD@"), 10, "\xC3\xDC\xC2\xEB" "Ab12");
    ASSERT_EQ(1, CorvaLoadFleetText(text.c_str()));
    CorvaClearCallLog();
    ASSERT_TRUE(WriteBatchCgiTemplate(path_, nullptr));
    const std::string https = ":" + std::to_string(fleet_.HttpsPort());
    batchtest::FillSheet(path_, 1,
                         {
                             {fleet_.Ip(0), "#37777", "管理员", "密码Ab12",
                              https + "/cgi-bin/config.cgi?action=set&name=General&Name=大门", "#1"},
                             {fleet_.Ip(0), "#37777", "管理员", "\U0001F600\U0001F600\U0001F600\U0001F600",
                              https + "/cgi-bin/config.cgi?action=set&name=General&Volume=9", "#1"},
                         });
    Run();
    EXPECT_EQ("Setting Success", batchtest::SheetCell(path_, 1, 2, 7));
    EXPECT_EQ("The text of the cell D3 cannot be written in the device's code page (GBK).",
              batchtest::SheetCell(path_, 1, 3, 7));
    const Json::Value general = cgitest::DeviceConfig(fleet_.Mac(0), "General");
    EXPECT_EQ("大门", general["Name"].asString());
    EXPECT_EQ(3, general["Volume"].asInt());
    EXPECT_EQ(1, cgitest::CountLogins().logins);
}

TEST(CgiWorkbookLock, EachOfficeLockFileCounts)
{
    sectest::TempDir dir;
    const std::string path = dir / "plan.xlsx";
    EXPECT_FALSE(IsWorkbookOpenElsewhere(path));
    for (const char* lock : {".~lock.plan.xlsx#", "~$plan.xlsx", "~$an.xlsx"}) {
        sectest::WriteFile(dir / lock, "x");
        EXPECT_TRUE(IsWorkbookOpenElsewhere(path)) << lock;
        std::filesystem::remove(dir / lock);
    }
}

} // namespace
