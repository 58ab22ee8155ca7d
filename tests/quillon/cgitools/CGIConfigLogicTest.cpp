// The CGI configuration logic from a harness: a "###" command of the shipped
// command rows reaches the chosen devices with its parameters encoded, each
// device is marked by its MAC and address, a failed login keeps its details.
#include "cgitools/CGIConfigLogic.h"
#include "corvalink/CorvaControl.h"
#include "security/CgiRowLoader.h"
#include "support/CgiTestSupport.h"
#include "support/BatchSheetTestSupport.h"
#include "support/FileTestSupport.h"
#include "support/HttpTestSupport.h"
#include "support/SpreadsheetTestSupport.h"
#include "excel/SaveBatchToExcel.h"
#include "httpclient/HttpClient.h"
#include "support/LoopTestSupport.h"
#include "httpclient/HttpClientImpl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>

namespace {

class MarkingView : public ICGIConfigView
{
public:
    void SetResultMark(const std::string& ip, const std::string& mac, int code) override { marks[ip + "/" + mac] = code; }
    void ClearResultMark(const std::string& ip, const std::string& mac) override { marks.erase(ip + "/" + mac); }
    void ShowMessage(const std::u16string& text) override { messages.push_back(text); }
    std::map<std::string, int> marks;
    std::vector<std::u16string> messages;
};

CGI_GUI_SETTING Row(const char* url, const char* params)
{
    CGI_GUI_SETTING row;
    std::memset(&row, 0, sizeof row);
    std::snprintf(row.szUrl, sizeof row.szUrl, "%s", url);
    std::snprintf(row.szParam, sizeof row.szParam, "%s", params);
    row.nParamNum = CountParamPlaces(url);
    return row;
}

TEST(CgiConfigParameters, FillEachPlaceWithItsEncodedPiece)
{
    EXPECT_EQ("/cgi-bin/a.cgi?x=1&y=2", CGIConfigLogic::FillParameters(Row("/cgi-bin/a.cgi?x=###&y=###", "1;2;")));
    // A parameter cannot add pairs of its own.
    EXPECT_EQ("/cgi-bin/a.cgi?x=1%26admin%3Dtrue&y=%23",
              CGIConfigLogic::FillParameters(Row("/cgi-bin/a.cgi?x=###&y=###", "1&admin=true;#;")));
    // Pieces that do not match the places leave the command as it is.
    EXPECT_EQ("/cgi-bin/a.cgi?x=###&y=###", CGIConfigLogic::FillParameters(Row("/cgi-bin/a.cgi?x=###&y=###", "1;2")));
    CGI_GUI_SETTING none = Row("/cgi-bin/a.cgi?x=###", "1;");
    none.nParamNum = 0;
    EXPECT_EQ("/cgi-bin/a.cgi?x=###", CGIConfigLogic::FillParameters(none));
    EXPECT_EQ((std::vector<std::string>{"a", "", "b"}), CGIConfigLogic::SplitParameters("a;;b;c"));
}

class CgiConfigRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fleet_.Ready());
        std::string error;
        ASSERT_TRUE(fleet_.Load(std::vector<cgitest::WebDevice>(3), &error)) << error;
        CorvaClearCallLog();
        CHttpClientImpl::SetCaFile(fleet_.CaFile());
        view_ = std::make_shared<MarkingView>();
        logic_ = std::make_shared<CGIConfigLogic>(view_);
        logic_->SetRequestTimeout(1);
    }
    void TearDown() override
    {
        CHttpClientImpl::SetCaFile("RootCert.cer");
        CorvaResetFleet();
    }
    CGIConfigDevice Device(int i, const char* password = cgitest::kPassword)
    {
        CGIConfigDevice d;
        d.ip = fleet_.Ip(i);
        d.mac = fleet_.Mac(i);
        d.port = 37777;
        d.webPort = fleet_.HttpPort();
        d.user = cgitest::kUser;
        d.password = password;
        d.devType = "IPC";
        return d;
    }
    std::string Key(int i) const { return fleet_.Ip(i) + "/" + fleet_.Mac(i); }

    sectest::TempDir dir_;
    cgitest::CgiFleet fleet_{dir_.path()};
    TestLoops loops_;
    std::shared_ptr<MarkingView> view_;
    std::shared_ptr<CGIConfigLogic> logic_;
};

TEST_F(CgiConfigRunTest, ShippedRowReachesTheChosenDevicesWithEncodedParameters)
{
    std::filesystem::create_directories("Config");
    std::filesystem::copy_file(QUILLON_SHIPPED_CONFIG "/Interface.json", "Config/Interface.json",
                               std::filesystem::copy_options::overwrite_existing);
    std::vector<CGI_GUI_SETTING> rows;
    ASSERT_GE(LoadGuiSettingsJson(rows), 3);
    CGI_GUI_SETTING row = rows[2];
    ASSERT_EQ(2, row.nParamNum);
    std::snprintf(row.szParam, sizeof row.szParam, "%s", "Hall & Gate#2;7;");
    logic_->SetTemplate(row);
    ASSERT_TRUE(logic_->StartConfig({Device(0), Device(2, "Wrong1234")}));
    EXPECT_FALSE(logic_->StartConfig({Device(1)}));
    loops_.RunAll();
    EXPECT_FALSE(logic_->IsRunning());

    const Json::Value general = cgitest::DeviceConfig(fleet_.Mac(0), "General");
    EXPECT_EQ("Hall & Gate#2", general["Name"].asString());
    EXPECT_EQ(7, general["Volume"].asInt());
    EXPECT_EQ("Gate1", cgitest::DeviceConfig(fleet_.Mac(1), "General")["Name"].asString());
    EXPECT_EQ("Gate2", cgitest::DeviceConfig(fleet_.Mac(2), "General")["Name"].asString());

    EXPECT_EQ(1, view_->marks[Key(0)]);
    EXPECT_EQ(52, view_->marks[Key(2)]);
    EXPECT_EQ(0, logic_->GetConfigResult(fleet_.Ip(0), fleet_.Mac(0)));
    EXPECT_EQ(52, logic_->GetConfigResult(fleet_.Ip(2), fleet_.Mac(2)));
    EXPECT_EQ(std::vector<int>{52}, logic_->GetConfigErrorList(fleet_.Ip(2), fleet_.Mac(2)));
    const cgitest::LoginCount count = cgitest::CountLogins();
    EXPECT_EQ(1, count.logins);
    EXPECT_EQ(1, count.logouts);
}

TEST_F(CgiConfigRunTest, NoChosenDeviceAndRepliesWithoutMarkers)
{
    logic_->SetTemplate(Row("/cgi-bin/config.cgi?action=get&name=###", "Missing;"));
    EXPECT_FALSE(logic_->StartConfig({}));
    ASSERT_EQ(1u, view_->messages.size());
    EXPECT_EQ(u"Please select one device.", view_->messages[0]);
    ASSERT_TRUE(logic_->StartConfig({Device(1)}));
    loops_.RunAll();
    EXPECT_EQ(106, view_->marks[Key(1)]);
    // A new run clears the marks of the one before.
    logic_->SetTemplate(Row("/cgi-bin/device.cgi?action=info", ""));
    ASSERT_TRUE(logic_->StartConfig({Device(0)}));
    EXPECT_EQ(0u, view_->marks.count(Key(1)));
    loops_.RunAll();
    EXPECT_EQ(1, view_->marks[Key(0)]);
}

// A workbook row whose device offers only Basic over plain http gets no
// password, and its result cell says why; the row beside it succeeds.
TEST_F(CgiConfigRunTest, WorkbookRowOfABasicOnlyDeviceSaysWhyInItsResult)
{
    httptest::LoopbackServer basic(httptest::Mode::Basic, fleet_.Ip(0));
    const std::string path = dir_ / "config.xlsx";
    const std::string get = "/cgi-bin/config.cgi?action=get&name=General";
    const std::string account = "', 37777, '" + std::string(cgitest::kUser) + "', '" + cgitest::kPassword + "', ':";
    ASSERT_EQ("ok\n", sheettest::RunOpenpyxl(dir_.path(), "wb = openpyxl.Workbook()\n"
                                                         "for n in range(2, 7): wb.create_sheet('S%d' % n)\n"
                                                         "cfg = wb.create_sheet('Config')\n"
                                                         "cfg.append(['IP','Port','User','Password','Command'])\n"
                                                         "cfg.append(['" +
                                                             fleet_.Ip(0) + account + std::to_string(basic.Port()) +
                                                             get + "'])\ncfg.append(['" + fleet_.Ip(1) + account +
                                                             std::to_string(fleet_.HttpPort()) + get +
                                                             "'])\nwb.save('" + path + "')\nprint('ok')\n"));
    CgiRows rows;
    {
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        book.ReadCgiConfigSheet(rows);
    }
    ASSERT_EQ(2u, rows.size());
    for (auto& row : rows)
        std::snprintf(row.szExcelPath, sizeof row.szExcelPath, "%s", path.c_str());
    logic_->StartConfigCGICmd(rows);
    loops_.RunAll();
    EXPECT_EQ(HTTP_BASIC_OVER_HTTP_REFUSED, batchtest::SheetCell(path, 7, 2, 6));
    EXPECT_EQ("Setting Success", batchtest::SheetCell(path, 7, 3, 6));
    const std::vector<httptest::Seen> seen = basic.state.Requests();
    ASSERT_EQ(1u, seen.size());
    EXPECT_TRUE(seen[0].authorization.empty());
}

} // namespace

// What a run posts names each result task after itself and its poster, with
// this logic's trace source; a failed request is traced with the reply and
// the error only.
TEST_F(CgiConfigRunTest, TasksAndTheFailureEntryCarryTheirOwnNames)
{
    sectest::TraceCapture trace;
    auto tasks = std::make_unique<TaskTraceCapture>();
    logic_->SetTemplate(Row("/cgi-bin/config.cgi?action=get&name=###", "General;"));
    CGIConfigDevice unreachable = Device(1);
    unreachable.webPort = 1; // nothing listens there: the client reports failure
    ASSERT_TRUE(logic_->StartConfig({Device(0), unreachable}));
    loops_.RunAll();
    const std::vector<std::string> lines = tasks->Traced();
    tasks.reset();
    std::map<std::string, std::string> origins;
    for (const std::string& line : lines) {
        const size_t target = line.find("<&CGIConfigLogic::");
        const size_t by = line.find("> called by <");
        if (target == std::string::npos || by == std::string::npos)
            continue;
        origins[line.substr(target + 1, by - target - 1)] = line.substr(by + 13, line.find('>', by + 13) - by - 13);
        EXPECT_NE(std::string::npos, line.find("at file cgiconfig/cgiconfiglogic")) << line;
    }
    EXPECT_EQ((std::map<std::string, std::string>{
                  {"&CGIConfigLogic::Task_ConfigCGICmd_Ret", "CGIConfigLogic::StartConfig"},
                  {"&CGIConfigLogic::Task_Login_Ret", "CGIConfigLogic::Task_ConfigCGICmd_Ret"},
                  {"&CGIConfigLogic::Task_Config_Ret", "CGIConfigLogic::Task_StartCGIConfig"},
                  {"&CGIConfigLogic::Task_RunEnded", "CGIConfigLogic::Task_ConfigCGICmd_Ret"},
              }),
              origins);
    const std::string log = trace.Text();
    const size_t entry = log.find("GetErrInfo::CGI_Commands response: ");
    ASSERT_NE(std::string::npos, entry) << log;
    EXPECT_NE(std::string::npos, log.rfind("cgiconfig/cgiconfiglogic", entry)) << log;
    EXPECT_EQ(std::string::npos, log.find("GetErrInfo::CGI_Commands http")) << log;
}
