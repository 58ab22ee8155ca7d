// The batch CGI run against virtual devices that serve HTTP and HTTPS on
// loopback addresses: each device's own result, the in-flight limit, one
// logout per login, the stop, and what reaches the trace log.
#include "cgitools/CGICommandsUILogic.h"
#include "cgitools/CGIRequest.h"
#include "corvalink/CorvaControl.h"
#include "support/CgiTestSupport.h"
#include "support/FileTestSupport.h"
#include "support/HttpTestSupport.h"
#include "support/LoopTestSupport.h"
#include "httpclient/HttpClient.h"
#include "httpclient/HttpClientImpl.h"
#include "threadtaskbase/TaskBase.h"

#include <gtest/gtest.h>

#include <json/json.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>

namespace {

using cgitest::WebDevice;

std::vector<std::string>& TraceLines()
{
    static std::vector<std::string> lines;
    return lines;
}
void KeepTraceLine(const char* line) { TraceLines().push_back(line); }

class RecordingView : public ICGICommandsView
{
public:
    void SetRowResult(int row, int code) override
    {
        ++resultsPerRow[row];
        results[row] = code;
    }
    void SetRowDetail(int row, const std::u16string& text) override { details[row] = text; }
    void SetRowCancelled(int row) override { cancelled.push_back(row); }
    void SetRowOperateState(int, bool) override {}
    void SetStopFinished(bool finished) override
    {
        if (finished)
            ++stopsFinished;
    }
    void ResetBatchButtonText() override { ++resets; }
    void EnableListSorting(bool on) override { sorting = on; }
    void MarkDeviceOperated(const std::string& ip, const std::string&) override { operated.push_back(ip); }
    void ShowMessage(const std::u16string& text) override { messages.push_back(text); }

    std::map<int, int> results;
    std::map<int, int> resultsPerRow;
    std::map<int, std::u16string> details;
    std::vector<int> cancelled;
    std::vector<std::string> operated;
    std::vector<std::u16string> messages;
    int stopsFinished = 0;
    int resets = 0;
    bool sorting = false;
};

class CgiRunTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir_ = new sectest::TempDir();
        fleet_ = new cgitest::CgiFleet(dir_->path());
    }
    static void TearDownTestSuite()
    {
        CorvaResetFleet();
        delete fleet_;
        delete dir_;
    }
    void SetUp() override
    {
        ASSERT_TRUE(fleet_->Ready());
        CHttpClientImpl::SetCaFile(fleet_->CaFile());
        view_ = std::make_shared<RecordingView>();
        ui_ = CCGICommandsUILogic::Create(view_);
        ui_->Worker()->SetRequestTimeout(1);
    }
    void TearDown() override { CHttpClientImpl::SetCaFile("RootCert.cer"); }

    void Load(const std::vector<WebDevice>& devices)
    {
        std::string error;
        ASSERT_TRUE(fleet_->Load(devices, &error)) << error;
        CorvaClearCallLog();
        CorvaClearWebLog();
    }
    void Add(int device, const std::string& command, bool https, const char* password = cgitest::kPassword)
    {
        ui_->AddDevice(37777, fleet_->Ip(device).c_str(), cgitest::kUser, password, fleet_->Mac(device).c_str(),
                       firstRow_ + device, command, 0, "IPC", https);
    }
    // Runs both loops to the end; the in-flight count never passes the limit.
    void RunToEnd()
    {
        for (;;) {
            EXPECT_LE(ui_->InFlight(), CCGICommandsUILogic::kMaxInFlight);
            const bool worked = loops_.sdk->RunOneTask() | (loops_.RunMain() > 0);
            if (!worked)
                break;
        }
    }
    std::string Port(bool https) const { return std::to_string(https ? fleet_->HttpsPort() : fleet_->HttpPort()); }

    static sectest::TempDir* dir_;
    static cgitest::CgiFleet* fleet_;
    TestLoops loops_;
    int firstRow_ = 0; // device i lies on row firstRow_ + i
    std::shared_ptr<RecordingView> view_;
    std::shared_ptr<CCGICommandsUILogic> ui_;
};

sectest::TempDir* CgiRunTest::dir_ = nullptr;
cgitest::CgiFleet* CgiRunTest::fleet_ = nullptr;

TEST_F(CgiRunTest, EveryDeviceGetsItsOwnResultOverHttpAndHttps)
{
    // 20 devices: good ones over both schemes and one of every fault.
    std::vector<WebDevice> devices(20);
    devices[2].status = 400;
    devices[3].status = 401;
    devices[4].status = 403;
    devices[5].status = 404;
    devices[6].status = 500;
    devices[7].status = 501;
    devices[8].status = 503;
    devices[9].offline = true;
    devices[10].silent = true;
    devices[11].otherCa = true;
    devices[13].refuseLogin = "busy";
    Load(devices);
    firstRow_ = 30; // each result lands on its device's row, not on its place in the run
    sectest::TraceCapture trace;
    for (int i = 0; i < 20; ++i) {
        const bool https = i != 1 && i != 14;
        const std::string command =
            ":" + Port(https) + "/cgi-bin/config.cgi?action=set&name=General&Name=Row" + std::to_string(i);
        Add(i, command, https, i == 12 ? "WrongPass1" : cgitest::kPassword);
    }
    ui_->StartCGICommands();
    EXPECT_EQ(3, ui_->InFlight());
    RunToEnd();

    const std::map<int, int> byDevice = {
        {0, 0},  {1, 0},  {2, 1},  {3, 2},  {4, 3},  {5, 4},  {6, 5},  {7, 6},  {8, 7},  {9, 17},
        {10, 7}, {11, 32}, {12, 9}, {13, 15}, {14, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 0},
    };
    std::map<int, int> expected;
    for (const auto& d : byDevice)
        expected[firstRow_ + d.first] = d.second;
    EXPECT_EQ(expected, view_->results);
    for (const auto& r : view_->resultsPerRow)
        EXPECT_EQ(1, r.second) << "row " << r.first;
    EXPECT_EQ(0, ui_->IsRunning());
    EXPECT_EQ(1, view_->resets);
    EXPECT_TRUE(view_->sorting);
    EXPECT_EQ(8u, view_->operated.size());

    // The changed devices keep the new value; the others keep theirs.
    EXPECT_EQ("Row0", cgitest::DeviceConfig(fleet_->Mac(0), "General")["Name"].asString());
    EXPECT_EQ("Row1", cgitest::DeviceConfig(fleet_->Mac(1), "General")["Name"].asString());
    EXPECT_EQ("Gate5", cgitest::DeviceConfig(fleet_->Mac(5), "General")["Name"].asString());
    EXPECT_EQ("Gate11", cgitest::DeviceConfig(fleet_->Mac(11), "General")["Name"].asString());

    const cgitest::LoginCount count = cgitest::CountLogins();
    EXPECT_EQ(17, count.logins);
    EXPECT_EQ(count.logins, count.logouts);

    // Nothing more reached the device with the foreign certificate, and no
    // password or query value reached the trace log.
    for (const Json::Value& e : cgitest::WebLog())
        EXPECT_NE(fleet_->Ip(11), e["ip"].asString());
    const std::string log = trace.Text();
    const size_t entry = log.find("GetErrInfo::CGI_Commands");
    ASSERT_NE(std::string::npos, entry);
    EXPECT_NE(std::string::npos, log.rfind("cgicommands/cgicommandslogic", entry)) << log.substr(0, entry + 80);
    for (const char* secret : {cgitest::kPassword, "WrongPass1", "Row5", "General&", "=General"})
        EXPECT_EQ(std::string::npos, log.find(secret)) << secret;
}

// The fleet beside the program: its loopback cameras serve their page and the
// CGI commands over HTTP and HTTPS, with the build's device certificate beside
// the fleet file that RootCert.cer trusts, to the fleet's own account. Moved,
// with its certificate, into a folder and to ports of this test's own, so that
// programs running the fleet side by side do not meet.
TEST_F(CgiRunTest, TheShippedFleetsLoopbackCamerasAnswerOverHttpAndHttps)
{
    std::ifstream shipped(QUILLON_RUNTIME "/DeviceFleet.json");
    Json::Value fleet;
    ASSERT_TRUE(Json::Reader().parse(shipped, fleet));
    const int http = 20000 + static_cast<int>(getpid() % 20000), https = http + 1;
    struct Camera
    {
        std::string ip, mac, serial;
    };
    std::vector<Camera> cameras;
    for (Json::Value& d : fleet["devices"]) {
        if (d["ip"].asString().compare(0, 4, "127.") != 0)
            continue;
        EXPECT_EQ(8080, d["webPort"].asInt());
        EXPECT_EQ(8443, d["httpsPort"].asInt());
        for (const char* member : {"cert", "key"}) {
            const std::string name = d["tls"][member].asString();
            std::ifstream file(QUILLON_RUNTIME "/" + name, std::ios::binary);
            ASSERT_TRUE(file.good()) << name;
            std::ofstream(dir_->path() + "/" + name, std::ios::binary) << file.rdbuf();
        }
        d["webPort"] = http;
        d["httpsPort"] = https;
        cameras.push_back({d["ip"].asString(), d["mac"].asString(), d["serialNumber"].asString()});
    }
    ASSERT_EQ(3u, cameras.size());
    std::ofstream(dir_->path() + "/DeviceFleet.json") << Json::FastWriter().write(fleet);
    ASSERT_EQ(1, CorvaLoadFleet((dir_->path() + "/DeviceFleet.json").c_str()));
    CHttpClientImpl::SetCaFile(QUILLON_RUNTIME "/RootCert.cer");

    // The page a browser opens, over both schemes.
    for (bool secure : {false, true}) {
        CHttpClient client("vader", "Vader123456");
        std::string reply, error;
        int code = 0;
        const std::string url = std::string(secure ? "https://" : "http://") + cameras[0].ip + ":" +
                                std::to_string(secure ? https : http) + "/";
        EXPECT_TRUE(client.Request(url, 0, nullptr, &reply, &error, &code, 5)) << url << " " << error;
        EXPECT_EQ(0u, reply.find("name=Bench camera 1\r\n")) << reply;
        EXPECT_NE(std::string::npos, reply.find("serial=" + cameras[0].serial)) << reply;
    }
    // A CGI run: one camera over HTTP, two over HTTPS, each keeps its new name.
    CorvaClearWebLog();
    for (size_t i = 0; i < cameras.size(); ++i) {
        const bool secure = i > 0;
        const std::string command = ":" + std::to_string(secure ? https : http) +
                                    "/cgi-bin/config.cgi?action=set&name=General&MachineName=Bench" + std::to_string(i);
        ui_->AddDevice(37777, cameras[i].ip.c_str(), "vader", "Vader123456", cameras[i].mac.c_str(),
                       static_cast<int>(i), command, 0, "IPC", secure);
    }
    ui_->StartCGICommands();
    RunToEnd();
    for (size_t i = 0; i < cameras.size(); ++i) {
        EXPECT_EQ(0, view_->results[static_cast<int>(i)]) << cameras[i].ip;
        EXPECT_EQ("Bench" + std::to_string(i), cgitest::DeviceConfig(cameras[i].mac, "General")["MachineName"].asString());
    }
    std::set<std::string> schemes;
    for (const Json::Value& e : cgitest::WebLog())
        schemes.insert(e["scheme"].asString());
    EXPECT_EQ((std::set<std::string>{"http", "https"}), schemes);
}

TEST_F(CgiRunTest, DigestOverHttpAndBasicOnlyOverHttps)
{
    Load(std::vector<WebDevice>(2));
    Add(0, ":" + Port(false) + "/cgi-bin/config.cgi?action=get&name=General", false);
    Add(1, ":" + Port(true) + "/cgi-bin/device.cgi?action=info", true);
    ui_->StartCGICommands();
    RunToEnd();
    EXPECT_EQ(0, view_->results[0]);
    EXPECT_EQ(0, view_->results[1]);
    int authorised = 0;
    for (const Json::Value& e : cgitest::WebLog()) {
        if (e["status"].asInt() == 401)
            continue;
        ++authorised;
        EXPECT_EQ("digest", e["auth"].asString());
        EXPECT_EQ(cgitest::kUser, e["user"].asString());
    }
    EXPECT_EQ(2, authorised);
}

// A device that offers only Basic over plain http gets no password, and its
// row says why instead of blaming the account.
TEST_F(CgiRunTest, BasicOnlyOverHttpSendsNoPasswordAndTheRowSaysWhy)
{
    Load(std::vector<WebDevice>(2));
    httptest::LoopbackServer basic(httptest::Mode::Basic, fleet_->Ip(0));
    Add(0, ":" + std::to_string(basic.Port()) + "/cgi-bin/magicBox.cgi?action=reboot", false);
    Add(1, ":" + Port(false) + "/cgi-bin/config.cgi?action=get&name=General", false);
    ui_->StartCGICommands();
    RunToEnd();
    EXPECT_NE(0, view_->results[0]);
    const std::string why = HTTP_BASIC_OVER_HTTP_REFUSED;
    EXPECT_EQ(std::u16string(why.begin(), why.end()), view_->details[0]);
    const std::vector<httptest::Seen> seen = basic.state.Requests();
    ASSERT_EQ(1u, seen.size());
    EXPECT_TRUE(seen[0].authorization.empty());
    // The Digest device beside it succeeds and has nothing to explain.
    EXPECT_EQ(0, view_->results[1]);
    EXPECT_EQ(0u, view_->details.count(1));
}

// A device whose reply has no end fails its row with the reason, and the run
// goes on to the next device; the reply is not read to its end.
TEST_F(CgiRunTest, AnEndlessReplyFailsItsRowAsTooLong)
{
    Load(std::vector<WebDevice>(2));
    httptest::HostileServer endless(httptest::Hostile::Endless, fleet_->Ip(0));
    ASSERT_NE(0, endless.Port());
    Add(0, ":" + std::to_string(endless.Port()) + "/cgi-bin/magicBox.cgi?action=getSystemInfo", false);
    Add(1, ":" + Port(false) + "/cgi-bin/config.cgi?action=get&name=General", false);
    ui_->StartCGICommands();
    RunToEnd();
    EXPECT_NE(0, view_->results[0]);
    const std::string why = HTTP_REPLY_TOO_LONG;
    EXPECT_EQ(std::u16string(why.begin(), why.end()), view_->details[0]);
    EXPECT_LT(endless.Sent(), 64LL << 20);
    EXPECT_EQ(0, view_->results[1]);
}

// A device that breaks its reply off after a first "=" (before its length or
// its last chunk), or frames its chunks wrongly, has not answered: its row
// fails with the reason, not as done.
TEST_F(CgiRunTest, AReplyCutShortFailsItsRowWithTheReason)
{
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n";
    const struct {
        const char* what;
        std::string raw;
        const char* why;
    } cases[] = {
        {"before its length", head + "Content-Length: 64\r\n\r\nOK\r\nName=", HTTP_REPLY_BROKEN_OFF},
        {"before its last chunk", head + "Transfer-Encoding: chunked\r\n\r\n9\r\nOK\r\nName=\r\n",
         HTTP_REPLY_BROKEN_OFF},
        {"a chunk size that is no number", head + "Transfer-Encoding: chunked\r\n\r\n9\r\nOK\r\nName=\r\nzz\r\n",
         HTTP_REPLY_MALFORMED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(std::vector<WebDevice>(2));
        view_ = std::make_shared<RecordingView>();
        ui_ = CCGICommandsUILogic::Create(view_);
        ui_->Worker()->SetRequestTimeout(1);
        httptest::LoopbackServer cut(httptest::Mode::Raw, fleet_->Ip(0));
        cut.state.raw = c.raw;
        Add(0, ":" + std::to_string(cut.Port()) + "/cgi-bin/config.cgi?action=get&name=General", false);
        Add(1, ":" + Port(false) + "/cgi-bin/config.cgi?action=get&name=General", false);
        ui_->StartCGICommands();
        RunToEnd();
        EXPECT_EQ(CGI_ERR_OTHER, view_->results[0]);
        const std::string why = c.why;
        EXPECT_EQ(std::u16string(why.begin(), why.end()), view_->details[0]);
        EXPECT_EQ(1u, cut.state.Requests().size());
        EXPECT_EQ(0, view_->results[1]);
    }
}

TEST_F(CgiRunTest, CommandWithoutCgiBinStillLogsOut)
{
    Load(std::vector<WebDevice>(2));
    Add(0, "/cgi/a.cgi", true);
    Add(1, "/cgi-bin//x", true);
    ui_->StartCGICommands();
    RunToEnd();
    EXPECT_EQ(7, view_->results[0]);
    EXPECT_EQ(30, view_->results[1]);
    const cgitest::LoginCount count = cgitest::CountLogins();
    EXPECT_EQ(2, count.logins);
    EXPECT_EQ(2, count.logouts);
    EXPECT_EQ(0u, cgitest::WebLog().size());
}

TEST_F(CgiRunTest, StopCancelsTheWaitingDevicesAndReportsOnce)
{
    Load(std::vector<WebDevice>(6));
    for (int i = 0; i < 6; ++i)
        Add(i, ":" + Port(true) + "/cgi-bin/device.cgi?action=info", true);
    ui_->StartCGICommands();
    // The first device has finished on loop 3, its result not yet seen on loop 1.
    loops_.sdk->RunOneTask();
    TraceLines().clear();
    TrivaneBase::SetTaskTraceOutput(&KeepTraceLine);
    TrivaneBase::TaskTraceSwitch = 1;
    TrivaneBase::SetTaskTraceLevel(1);
    ui_->StopCGICommands();
    EXPECT_EQ(1, ui_->IsStopping());
    EXPECT_EQ((std::vector<int>{3, 4, 5}), view_->cancelled);
    RunToEnd();
    TrivaneBase::TaskTraceSwitch = 0;
    TrivaneBase::SetTaskTraceOutput(nullptr);
    // Each stop report is the stop task's own.
    // The worker side's tasks and the interface side's carry their own sources.
    int stopReports = 0, stopTasks = 0;
    for (const std::string& line : TraceLines()) {
        if (line.find("<&CCGICommandsUILogic::Task_StopCGICommands_Ret> called by") != std::string::npos) {
            ++stopReports;
            EXPECT_NE(std::string::npos, line.find("called by <CCGICommandsLogic::Task_StopCGICommands>")) << line;
            EXPECT_NE(std::string::npos, line.find("at file cgicommands/cgicommandslogic,")) << line;
        }
        if (line.find("<&CCGICommandsLogic::Task_StopCGICommands> called by") != std::string::npos) {
            ++stopTasks;
            EXPECT_NE(std::string::npos, line.find("at file cgicommands/cgicommandsuilogic,")) << line;
        }
    }
    EXPECT_LT(0, stopReports);
    EXPECT_LT(0, stopTasks);
    EXPECT_EQ(1, view_->stopsFinished);
    EXPECT_EQ(0, ui_->IsRunning());
    EXPECT_EQ(0, ui_->OutstandingStops());
    EXPECT_TRUE(view_->sorting);
    const cgitest::LoginCount count = cgitest::CountLogins();
    EXPECT_EQ(3, count.logins);
    EXPECT_EQ(3, count.logouts);
    // The cancelled devices are never started, also not by the next run.
    Add(0, ":" + Port(true) + "/cgi-bin/device.cgi?action=info", true);
    ui_->StartCGICommands();
    RunToEnd();
    EXPECT_EQ(4, cgitest::CountLogins().logins);
    EXPECT_EQ(0, ui_->IsRunning());
}

TEST_F(CgiRunTest, StopWithNothingRunningEndsAtOnce)
{
    Load(std::vector<WebDevice>(1));
    Add(0, ":" + Port(true) + "/cgi-bin/device.cgi?action=info", true);
    ui_->StartCGICommands();
    RunToEnd();
    // A run that ended is not stopped again; a new one with only finished devices ends at once.
    ui_->StopCGICommands();
    EXPECT_EQ(0, view_->stopsFinished);
    ui_->StartCGICommands();
    EXPECT_EQ(0, ui_->IsRunning());
}

TEST_F(CgiRunTest, LogoutAllEndsOnlyLiveLogins)
{
    Load(std::vector<WebDevice>(2));
    Add(0, ":" + Port(true) + "/cgi-bin/device.cgi?action=info", true);
    Add(1, ":" + Port(true) + "/cgi-bin/device.cgi?action=info", true);
    ui_->StartCGICommands();
    RunToEnd();
    ui_->LogoutAllAndClear();
    RunToEnd();
    EXPECT_TRUE(ui_->Devices().empty());
    const cgitest::LoginCount count = cgitest::CountLogins();
    EXPECT_EQ(2, count.logins);
    EXPECT_EQ(2, count.logouts);
}

} // namespace
