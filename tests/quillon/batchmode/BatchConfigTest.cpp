// The posted batch configurations through the controller: titles, reboot
// plan, platform access and analyse switches change the devices as asked,
// write each row's result into its column and end with their own message.
#include "batchmode/BatchModeLogic.h"
#include "batchmode/BatchModeUILogic.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "devicerecord/DeviceInfo.h"
#include "excel/SaveBatchToExcel.h"
#include "helper/BatchBusyFlag.h"
#include "spreadsheet/Spreadsheet.h"
#include "support/FileTestSupport.h"
#include "support/LoopTestSupport.h"

#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>

namespace {

const char* const kPw = "Vader123456";

struct Messages : IBatchModeView
{
    std::vector<std::u16string> shown;
    void ShowBatchMessage(const std::u16string& text, const std::u16string&) override { shown.push_back(text); }
};

Json::Value Rect(int left, int top, int right, int bottom)
{
    Json::Value rect(Json::arrayValue);
    for (int v : {left, top, right, bottom})
        rect.append(v);
    return rect;
}

Json::Value State(const char* mac)
{
    std::vector<char> buffer(1 << 20);
    CorvaGetDeviceState(mac, buffer.data(), static_cast<uint32_t>(buffer.size()));
    Json::Value value;
    Json::Reader().parse(buffer.data(), value);
    return value;
}

// Writes one channel's configuration as a user of the device would.
bool SetChannelConfig(const char* ip, const char* name, int channel, const Json::Value& value)
{
    int32_t error = 0;
    const int32_t login = NetLogin(ip, 37777, "vader", kPw, nullptr, &error);
    const std::string text = Json::FastWriter().write(value);
    int32_t restart = 0;
    const bool ok = login && NetSetNamedConfig(login, name, channel, text.c_str(), static_cast<uint32_t>(text.size()),
                                               &error, &restart, 3000);
    NetLogout(login);
    return ok;
}

class BatchConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NetCleanup();
        ASSERT_EQ(1, CorvaLoadFleet(QUILLON_DEFAULT_FLEET));
        NetInit(nullptr, nullptr);
        EndBatch();
        controller = CreateBatchModeUILogic(view);
        path = dir / "batch.xlsx";
        // Ten sheets, as the batch workbook has, with a note of the user's beside each row.
        spreadsheet::Workbook book;
        book.NewWorkbook("S1");
        for (int s = 2; s <= 10; ++s)
            book.AddSheet("S" + std::to_string(s));
        for (int s = 1; s <= 10; ++s) {
            book.Sheet(s)->SetText(1, 1, "IP");
            for (int r = 2; r <= 6; ++r)
                book.Sheet(s)->SetText(r, 30, "note " + std::to_string(r));
        }
        ASSERT_TRUE(book.SaveAs(path));
    }
    void TearDown() override
    {
        EndBatch();
        NetCleanup();
    }
    template <class Row>
    Row Account(const char* ip, const char* password = kPw)
    {
        Row row{};
        row.nPort = 37777;
        CopyFixedUtf8(row.szUserName, "vader");
        CopyFixedUtf8(row.szPassword, password);
        CopyFixedUtf8(row.szIP, ip);
        CopyFixedUtf8(row.szExcelPath, path);
        return row;
    }
    std::string Cell(int sheet, int row, int column)
    {
        spreadsheet::Workbook book;
        EXPECT_TRUE(book.OpenExisting(path));
        return book.Sheet(sheet)->CellText(row, column);
    }
    // The run as a batch: flag set, posted, ended on loop 1.
    void Run(const std::function<void()>& start, const std::u16string& done)
    {
        ASSERT_TRUE(TryBeginBatch());
        view->shown.clear();
        start();
        loops.RunAll();
        EXPECT_EQ(std::vector<std::u16string>{done}, view->shown);
        EXPECT_FALSE(IsBatchRunning());
    }
    TestLoops loops;
    sectest::TempDir dir;
    std::string path;
    std::shared_ptr<Messages> view = std::make_shared<Messages>();
    std::shared_ptr<CBatchModeUILogic> controller;
};

TEST_F(BatchConfigTest, TitlesChangeOnlyTheRowsTitle)
{
    const char* mac = "02:51:4c:00:01:01";
    Json::Value before = State(mac)["configs"]["VideoWidget"][0];
    // A device's own second custom title, which the row replaces, and a third it keeps.
    before["CustomTitle"][1] = before["CustomTitle"][0];
    before["CustomTitle"][1]["Text"] = "old";
    before["CustomTitle"][2] = before["CustomTitle"][0];
    before["CustomTitle"][2]["Text"] = "Site 7";
    ASSERT_TRUE(SetChannelConfig("192.168.1.101", "VideoWidget", 0, before));

    auto row = Account<DEVICE_OSDINFORMATION>("192.168.1.101");
    row.bChannelTitleEnable = 1;
    row.nChannelTitlePos = 3;
    CopyFixedUtf8(row.szChannelTitle, "北门 North gate"); // the row's UTF-8; the device's code page 936
    row.bTimeTitleEnable = 0;
    row.nTimeTitlePos = 5; // no such corner: the device's place stays
    row.bCustomTitleEnable = 1;
    row.nCustomTitlePos = 4;
    row.nCustomTitleOption = 2;
    CopyFixedLocal(row.szCustomTitle, "\xB4\xF3\xC3\xC5 1|Lane 2"); // the reader's 936 bytes of "大门 1|Lane 2"
    auto off = Account<DEVICE_OSDINFORMATION>("192.168.1.102");
    CopyFixedUtf8(off.szChannelTitle, "never");
    off.nCustomTitleOption = 1; // left, as any number but 2
    auto wrong = Account<DEVICE_OSDINFORMATION>("192.168.2.105", "Wrong999999");
    OsdRows rows{row, off, wrong};
    Run([&]() { controller->ConfigOSD(rows); }, u"Batch configure OSD done,please check excel.");

    const Json::Value w = State(mac)["configs"]["VideoWidget"][0];
    EXPECT_EQ(Rect(8000, 8000, 8000, 8000), w["ChannelTitle"]["Rect"]);
    EXPECT_TRUE(w["ChannelTitle"]["EncodeBlend"].asBool());
    EXPECT_EQ(before["TimeTitle"]["Rect"], w["TimeTitle"]["Rect"]);
    EXPECT_FALSE(w["TimeTitle"]["EncodeBlend"].asBool());
    EXPECT_FALSE(w["TimeTitle"]["ShowWeek"].asBool());
    ASSERT_EQ(3u, w["CustomTitle"].size());
    EXPECT_EQ(before["CustomTitle"][0]["Text"], w["CustomTitle"][0]["Text"]);
    EXPECT_EQ("大门 1|Lane 2", w["CustomTitle"][1]["Text"].asString());
    EXPECT_EQ("北门 North gate", w["ChannelTitle"]["ChannelName"].asString());
    EXPECT_EQ(2, w["CustomTitle"][1]["TextAlign"].asInt());
    EXPECT_TRUE(w["CustomTitle"][1]["PreviewBlend"].asBool());
    EXPECT_EQ(Rect(10, 8000, 10, 8000), w["CustomTitle"][1]["Rect"]);
    EXPECT_EQ("Site 7", w["CustomTitle"][2]["Text"].asString());
    EXPECT_EQ("北门 North gate", State(mac)["configs"]["ChannelTitle"][0]["Name"].asString());
    // The channel title switched off: hidden, its name left alone.
    const Json::Value second = State("02:51:4c:00:01:02")["configs"];
    EXPECT_FALSE(second["VideoWidget"][0]["ChannelTitle"]["EncodeBlend"].asBool());
    EXPECT_NE("never", second["ChannelTitle"][0]["Name"].asString());
    EXPECT_EQ(0, second["VideoWidget"][0]["CustomTitle"][1]["TextAlign"].asInt());

    EXPECT_EQ(0, rows[0].bResultOk); // the task ran on its own copy
    EXPECT_EQ("Setting Success", Cell(7, 2, 18));
    EXPECT_EQ("Setting Success", Cell(7, 3, 18));
    EXPECT_NE("Setting Success", Cell(7, 4, 18));
    EXPECT_FALSE(Cell(7, 4, 18).empty());
    EXPECT_EQ("note 4", Cell(7, 4, 30));
}

// A custom title that fills its 255 bytes in the device's code page reaches it
// whole: "门" (C3 C5) ends it with a byte a UTF-8 reading would take for a start.
TEST_F(BatchConfigTest, ACustomTitleThatFillsItsFieldArrivesWhole)
{
    std::string local = "a", typed = "a";
    for (int i = 0; i < 127; ++i) {
        local += "\xC3\xC5";
        typed += "门";
    }
    auto row = Account<DEVICE_OSDINFORMATION>("192.168.1.101");
    row.bCustomTitleEnable = 1;
    CopyFixedLocal(row.szCustomTitle, local);
    ASSERT_EQ(255u, FixedText(row.szCustomTitle).size());
    OsdRows rows{row};
    Run([&]() { controller->ConfigOSD(rows); }, u"Batch configure OSD done,please check excel.");
    EXPECT_EQ(typed, State("02:51:4c:00:01:01")["configs"]["VideoWidget"][0]["CustomTitle"][1]["Text"].asString());
}

// Channel names from the OSD sheet: a long one reaches the device cut between
// characters, one the device's code page cannot hold refuses its row at its
// cell and changes nothing.
TEST_F(BatchConfigTest, ChannelNamesFromTheSheetArriveWholeOrNotAtAll)
{
    std::string long30 = "a";
    for (int i = 0; i < 30; ++i)
        long30 += "大";
    const Json::Value untouched = State("02:51:4c:00:01:02")["configs"]["ChannelTitle"];
    path = dir / "osd.xlsx"; // the OSD rows alone, without the notes below them
    {
        spreadsheet::Workbook book;
        book.NewWorkbook("S1");
        for (int s = 2; s <= 10; ++s)
            book.AddSheet("S" + std::to_string(s));
        spreadsheet::Worksheet* sheet = book.Sheet(7);
        sheet->SetText(1, 1, "IP");
        const std::pair<const char*, std::string> rows[] = {{"192.168.1.101", long30},
                                                            {"192.168.1.102", "门\U0001F6AA"}};
        int r = 2;
        for (const auto& row : rows) {
            sheet->SetText(r, 1, row.first);
            sheet->SetNumber(r, 2, 37777);
            sheet->SetText(r, 3, "vader");
            sheet->SetText(r, 4, kPw);
            sheet->SetNumber(r, 5, 1);
            sheet->SetNumber(r, 6, 1);
            sheet->SetText(r, 7, row.second);
            ++r;
        }
        ASSERT_TRUE(book.SaveAs(path));
    }
    OsdRows rows;
    {
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        book.ReadOSDSheet(rows);
    }
    ASSERT_EQ(2u, rows.size());
    CorvaClearCallLog();
    Run([&]() { controller->ConfigOSD(rows); }, u"Batch configure OSD done,please check excel.");

    // 63 bytes of UTF-8 hold "a" and 20 whole characters.
    EXPECT_EQ(long30.substr(0, 61), State("02:51:4c:00:01:01")["configs"]["ChannelTitle"][0]["Name"].asString());
    EXPECT_EQ("Setting Success", Cell(7, 2, 18));
    EXPECT_EQ("The text of the cell G3 cannot be written in the device's code page (GBK).", Cell(7, 3, 18));
    EXPECT_EQ(untouched, State("02:51:4c:00:01:02")["configs"]["ChannelTitle"]);
    for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
        CorvaCallLogEntry entry{};
        ASSERT_EQ(CorvaGetCallLogEntry(i, &entry), 1);
        EXPECT_STRNE(entry.name, "192.168.1.102");
    }
}

TEST_F(BatchConfigTest, OsdCornersAndTheirAbsence)
{
    struct Case
    {
        int corner;
        int32_t rect[4];
    } cases[] = {{0, {10, 351, 10, 351}},   {1, {8000, 351, 8000, 351}}, {2, {8000, 8000, 8000, 8000}},
                 {3, {10, 8000, 10, 8000}}, {-1, {1, 2, 3, 4}},          {4, {1, 2, 3, 4}}};
    for (const Case& c : cases) {
        int32_t r[4] = {1, 2, 3, 4};
        EXPECT_EQ(0, CBatchModeLogic::OsdCornerToRect(r[0], r[1], r[2], r[3], c.corner));
        EXPECT_EQ(std::vector<int32_t>(c.rect, c.rect + 4), std::vector<int32_t>(r, r + 4)) << c.corner;
    }
}

TEST_F(BatchConfigTest, RebootPlanAndRebootNow)
{
    // The third device has no reboot plan to write.
    ASSERT_EQ(1, CorvaLoadFleetText(R"({"devices":[
        {"mac":"02:51:4c:00:0c:01","ip":"192.168.8.1","deviceType":"IPC","faults":{"rebootMs":0},
         "accounts":[{"user":"vader","password":"Vader123456"}],
         "configs":{"AutoMaintain":{"AutoRebootDay":2,"AutoRebootHour":3,"AutoRebootMinute":0,"AutoShutdownDay":-1,
           "AutoShutdownHour":0,"AutoShutdownMinute":0,"AutoStartUpDay":-1,"AutoStartUpHour":0,
           "AutoStartUpMinute":0,"AutoRebootEnable":true}}},
        {"mac":"02:51:4c:00:0c:02","ip":"192.168.8.2","deviceType":"IPC","faults":{"rebootMs":0},
         "accounts":[{"user":"vader","password":"Vader123456"}],
         "configs":{"AutoMaintain":{"AutoRebootDay":2,"AutoRebootHour":3,"AutoRebootMinute":0,"AutoShutdownDay":-1,
           "AutoShutdownHour":0,"AutoShutdownMinute":0,"AutoStartUpDay":-1,"AutoStartUpHour":0,
           "AutoStartUpMinute":0,"AutoRebootEnable":true}}},
        {"mac":"02:51:4c:00:0c:03","ip":"192.168.8.3","deviceType":"IPC","faults":{"rebootMs":0},
         "accounts":[{"user":"vader","password":"Vader123456"}]}]})"));
    struct Case
    {
        const char* ip;
        int rebootNow, enable, day, hour, minute;
        int ok;
        int reboots;
    } cases[] = {
        {"192.168.8.1", 0, 1, 5, 4, 30, 1, 0},
        {"192.168.8.2", 1, 0, 5, 23, 59, 1, 1},
        {"192.168.8.3", 1, 1, 1, 1, 1, 0, 1}, // restarted, but its plan was not written
    };
    RebootRows rows;
    for (const Case& c : cases) {
        auto row = Account<DEVICE_CFGREBOOTTEMPLATE>(c.ip);
        row.bRebootNow = c.rebootNow;
        row.bAutoRebootEnable = c.enable;
        row.nAutoRebootDay = c.day;
        row.nAutoRebootHour = c.hour;
        row.nAutoRebootMinute = c.minute;
        rows.push_back(row);
    }
    Run([&]() { controller->ConfigReboot(rows); }, u"Batch configure Reboot parame done,please check excel.");
    for (size_t i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        const std::string mac = "02:51:4c:00:0c:0" + std::to_string(i + 1);
        const Json::Value state = State(mac.c_str());
        EXPECT_EQ(c.reboots, state["reboots"].asInt()) << c.ip;
        const std::string result = Cell(8, 2 + static_cast<int>(i), 10);
        EXPECT_EQ(c.ok == 1, result == "Setting Success") << c.ip << ": " << result;
        EXPECT_FALSE(result.empty()) << c.ip;
        if (!c.ok)
            continue;
        const Json::Value plan = state["configs"]["AutoMaintain"];
        EXPECT_EQ(c.enable != 0, plan["AutoRebootEnable"].asBool()) << c.ip;
        EXPECT_EQ(c.enable ? c.day : -1, plan["AutoRebootDay"].asInt()) << c.ip;
        EXPECT_EQ(c.hour, plan["AutoRebootHour"].asInt()) << c.ip;
        EXPECT_EQ(c.minute, plan["AutoRebootMinute"].asInt()) << c.ip;
        EXPECT_EQ(-1, plan["AutoShutdownDay"].asInt()) << c.ip;
    }
}

TEST_F(BatchConfigTest, PlatformAccessIsClampedToTheRowsArrays)
{
    // A recorder that reports more channels than its list holds, and no civil code.
    ASSERT_EQ(1, CorvaLoadFleetText(R"({"devices":[
        {"mac":"02:51:4c:00:0d:01","ip":"192.168.9.1","deviceType":"NVR",
         "accounts":[{"user":"vader","password":"Vader123456"}],
         "configs":{"VSP_GAYS":{"Enable":false,"deviceId":"1","localSipPort":5060,"sipRegExpires":3600,
           "regInterval":60,"keepAliveCircle":60,"maxTimeoutTimes":3,"intervideoID":"",
           "channelSum":40,"channelInfo":[{"id":"a","alarmLevel":1},{"id":"b","alarmLevel":1}],
           "alarmInSum":1,"alarmInfo":[{"id":"x","alarmLevel":1},{"id":"y","alarmLevel":1}],
           "serverInfo":[{"enable":false,"IsOnLine":false,"domain":"d","password":"","sipSvrId":"s",
             "sipSvrIp":"192.168.9.250","sipSvrPort":5060,"streamType":0}]}}},
        {"mac":"02:51:4c:00:0d:02","ip":"192.168.9.2","deviceType":"NVR",
         "accounts":[{"user":"vader","password":"Vader123456"}],
         "configs":{"VSP_GAYS":{"Enable":false,"channelSum":40,"channelInfo":[],"serverInfo":{"odd":true}}}}]})"));
    VspGaysRows rows;
    for (const char* ip : {"192.168.9.1", "192.168.9.2", "192.168.9.3"}) {
        auto row = Account<VSP_GAYS_INFO>(ip);
        row.Enable = 1;
        CopyFixedUtf8(row.deviceId, "34020000001320000099");
        CopyFixedUtf8(row.civilCode, "340200");
        row.localSipPort = 5070;
        for (int i = 0; i < 32; ++i) {
            CopyFixedUtf8(row.channelInfo[i].id, "ch" + std::to_string(i));
            row.channelInfo[i].alarmLevel = 1 + i % 4; // each entry's level its own beside its neighbours
            CopyFixedUtf8(row.alarmInfo[i].id, "al" + std::to_string(i));
            row.alarmInfo[i].alarmLevel = 4 - i % 4;
        }
        row.serverInfo[0].enable = 1;
        CopyFixedUtf8(row.serverInfo[0].sipSvrIp, "192.168.9.200");
        row.serverInfo[0].sipSvrPort = 5061;
        row.nResultColumn = 14;
        rows.push_back(row);
    }
    Run([&]() { controller->ConfigVSP_GAYS(rows); }, u"Batch configure VSP_GAYS done,please check excel.");

    const Json::Value t = State("02:51:4c:00:0d:01")["configs"]["VSP_GAYS"];
    EXPECT_TRUE(t["Enable"].asBool());
    EXPECT_EQ("34020000001320000099", t["deviceId"].asString());
    EXPECT_EQ(5070, t["localSipPort"].asInt());
    EXPECT_FALSE(t.isMember("civilCode")) << "only members the device has";
    EXPECT_EQ(40, t["channelSum"].asInt());
    ASSERT_EQ(2u, t["channelInfo"].size());
    EXPECT_EQ("ch0", t["channelInfo"][0]["id"].asString());
    EXPECT_EQ(1, t["channelInfo"][0]["alarmLevel"].asInt());
    EXPECT_EQ("ch1", t["channelInfo"][1]["id"].asString());
    EXPECT_EQ(2, t["channelInfo"][1]["alarmLevel"].asInt());
    EXPECT_EQ("al0", t["alarmInfo"][0]["id"].asString());
    EXPECT_EQ(4, t["alarmInfo"][0]["alarmLevel"].asInt());
    EXPECT_EQ("y", t["alarmInfo"][1]["id"].asString()); // beyond the device's count
    EXPECT_TRUE(t["serverInfo"][0]["enable"].asBool());
    EXPECT_EQ("192.168.9.200", t["serverInfo"][0]["sipSvrIp"].asString());
    EXPECT_EQ(5061, t["serverInfo"][0]["sipSvrPort"].asInt());
    const Json::Value odd = State("02:51:4c:00:0d:02")["configs"]["VSP_GAYS"];
    EXPECT_EQ(0u, odd["channelInfo"].size());
    EXPECT_TRUE(odd["serverInfo"]["odd"].asBool());
    EXPECT_EQ("Setting Success", Cell(9, 2, 14));
    EXPECT_EQ("Setting Success", Cell(9, 3, 14));
    EXPECT_FALSE(Cell(9, 4, 14).empty());
    EXPECT_NE("Setting Success", Cell(9, 4, 14)); // no such device
}

TEST_F(BatchConfigTest, AnalyseSwitchesOnTheRecorder)
{
    const char* nvr = "02:51:4c:00:01:05";
    struct Case
    {
        uint8_t qxrs, analyse;
        int32_t count;
        int mode;
        std::u16string done;
        const char* autoMode;
        const char* dayMode;
        bool rulesOn;
        int ok;
    } cases[] = {
        {1, 0, 1, 2, u"Batch configure QXRS Config done,please check excel.", "Brightness", "Close", false, 1},
        {1, 1, 2, 4, u"Batch configure Multi Config Settings done,please check excel.", "Timing", "Auto", true, 1},
        {0, 1, 1, 1, u"Batch configure AnalyseRule Enable done,please check excel.", "Timing", "Auto", false, 1},
        // Expects two parts but only one is chosen: the row fails.
        {1, 0, 2, 1, u"Batch configure QXRS Config done,please check excel.", "Timing", "Open", false, 0},
        {0, 0, 0, 1, u"", "Timing", "Open", false, 1},
        // Automatic by brightness turns the timing one back.
        {1, 0, 1, 3, u"Batch configure QXRS Config done,please check excel.", "Brightness", "Auto", false, 1},
    };
    for (const Case& c : cases) {
        BATCH_ANALYSE_OPTIONS options{};
        options.nSelectCount = c.count;
        options.bQxrsConfig = c.qxrs;
        options.bAnalyseRuleEnable = c.analyse;
        controller->SetAnalyseRuleOptions(options);
        auto row = Account<VIDEO_ANALYSE_FEATURE_ENABLE>("192.168.1.120");
        row.nQxrsMode = c.mode;
        row.nChannelCount = 8;
        // Each object-detection channel (the even ones; odd channels analyse faces) turns on one
        // switch of its own, so a rule switched by another rule's member shows.
        auto on = [&c](int ch, int which) { return c.rulesOn && ch < 8 && ch % 2 == 0 && ch / 2 == which; };
        for (int ch = 0; ch < static_cast<int>(sizeof row.stuChannel / sizeof row.stuChannel[0]); ++ch) {
            row.stuChannel[ch].bVehicleDetect = on(ch, 0);
            row.stuChannel[ch].bNonMotorDetect = on(ch, 1);
            row.stuChannel[ch].bHumanTrait = on(ch, 2);
            row.stuChannel[ch].bHumanTraitFeature = on(ch, 3);
        }
        row.nResultColumn = 12;
        AnalyseRuleRows rows{row};
        Run([&]() { controller->Task_Config_AnalyseRule_Enable(rows); }, c.done);
        const Json::Value configs = State(nvr)["configs"];
        for (int ch = 0; ch < 8; ++ch) {
            const Json::Value& day = configs["QXRS"][ch][0]["Config"];
            EXPECT_EQ(c.autoMode, day["AutoMode"].asString()) << ch;
            EXPECT_EQ(c.dayMode, day["Mode"].asString()) << ch;
            const Json::Value& rules = configs["VideoAnalyseRule"][ch];
            ASSERT_EQ(3u, rules.size()) << ch;
            for (const Json::Value& rule : rules) {
                const std::string type = rule["Type"].asString();
                const int which = type == "VehicleDetect" ? 0 : type == "NonMotorDetect" ? 1 : 2;
                EXPECT_EQ(on(ch, which), rule["Enable"].asBool()) << ch << " " << type;
            }
            EXPECT_EQ("HumanTrait", rules[2]["Type"].asString());
            EXPECT_EQ(on(ch, 3), rules[2]["Config"]["FeatureEnable"].asBool()) << ch;
        }
        const std::string result = Cell(10, 2, 12);
        EXPECT_EQ(c.ok == 1, result == "Setting Success") << result;
        EXPECT_FALSE(result.empty());
    }
}

} // namespace
