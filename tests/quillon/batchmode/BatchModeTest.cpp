// Batch operations from a workbook over the default virtual fleet: each row's
// device changes as asked, each outcome lands in its row's result column, the
// user's other cells stay, and the run ends with its message and a clear flag.
#include "../devinit/FleetTestSupport.h"
#include "batchmode/BatchModeLogic.h"
#include "batchmode/BatchModeUILogic.h"
#include "batchmode/BatchPassword.h"
#include "config/UIConfigStore.h"
#include "corvalink/CorvaBatch.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/CorvaUpgrade.h"
#include "excel/SaveBatchToExcel.h"
#include "excel/WorkbookTemplates.h"
#include "helper/BatchBusyFlag.h"
#include "session/DeviceLogin.h"
#include "spreadsheet/Spreadsheet.h"
#include "support/BatchSheetTestSupport.h"
#include "support/FileTestSupport.h"
#include "support/LoopTestSupport.h"

#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <thread>

namespace {

const char* const kPw = "Vader123456";
// The camera at 192.168.2.105 keeps the devices' initial password.
const char* const kInitialPw = "vader";
std::string PasswordOf(const std::string& ip) { return ip == "192.168.2.105" ? kInitialPw : kPw; }

struct RecordingView : IBatchModeView
{
    std::vector<std::u16string> messages;
    void ShowBatchMessage(const std::u16string& text, const std::u16string& title) override
    {
        EXPECT_EQ(title, u"Attention");
        messages.push_back(text);
    }
};

// One sheet row: texts by column (from 1); a number where the text is "#n".
using Row = std::vector<std::string>;

std::string MacOf(const std::string& ip)
{
    auto found = SearchAddresses({ip});
    return found.empty() ? std::string() : std::string(found[0].mac);
}

// Whether the call log holds a call to the device at ip.
bool Reached(const char* ip)
{
    for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
        CorvaCallLogEntry entry{};
        if (CorvaGetCallLogEntry(i, &entry) && std::string(entry.name) == ip)
            return true;
    }
    return false;
}

// The default fleet with the device at ip answering every call after delayMs.
void LoadFleetWithSlowDevice(const char* ip, int delayMs)
{
    Json::Value fleet;
    std::ifstream(QUILLON_DEFAULT_FLEET) >> fleet;
    for (Json::Value& device : fleet["devices"])
        if (device["ip"] == ip)
            device["faults"]["delayMs"] = delayMs;
    ASSERT_EQ(CorvaLoadFleetText(fleet.toStyledString().c_str()), 1);
}

class BatchModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NetCleanup();
        ASSERT_EQ(CorvaLoadFleet(QUILLON_DEFAULT_FLEET), 1);
        NetInit(nullptr, nullptr);
        EndBatch();
        controller = CreateBatchModeUILogic(view);
        path = dir / "batch.xlsx";
        std::string error;
        ASSERT_TRUE(WriteBatchModeTemplate(path, &error)) << error;
    }
    void TearDown() override
    {
        EndBatch();
        NetCleanup();
    }
    // Fills a sheet of the template from row 2, with a note of the user's in column 20.
    void Fill(int sheet, const std::vector<Row>& rows) { batchtest::FillSheet(path, sheet, rows); }
    std::string Cell(int sheet, int row, int column) { return batchtest::SheetCell(path, sheet, row, column); }
    template <class Rows, class Read>
    Rows ReadRows(Read read)
    {
        Rows rows;
        CSaveBatchToExcel book(false);
        EXPECT_TRUE(book.OpenExcel(path));
        read(book, rows);
        book.CloseExcel();
        return rows;
    }
    // The program's exit while run (a whole batch, on a thread of its own)
    // is in the row of the device at ip: once the device has answered a call,
    // the batch is stopped and, when cut, the device library is ended under
    // the row as the main window does when its wait for the batch runs out.
    // The batch's end has run on loop 1 on return.
    void ExitWhileRowRuns(const char* ip, bool cut, const std::function<void()>& run)
    {
        CorvaClearCallLog();
        view->messages.clear();
        ASSERT_TRUE(TryBeginBatch());
        std::thread batch(run);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!Reached(ip) && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        bool ended = false;
        const bool stopping = StopBatchForExit([&ended]() { ended = true; });
        if (cut) {
            CutBatchForExit();
            NetCleanup();
        }
        batch.join();
        loops.RunAll();
        EXPECT_TRUE(stopping);
        EXPECT_TRUE(ended);
        EXPECT_FALSE(IsBatchRunning());
    }
    // The run as the batch tab starts it: flag set, then the end message.
    void ExpectEnded(const std::u16string& message)
    {
        loops.RunAll();
        ASSERT_FALSE(view->messages.empty());
        EXPECT_EQ(view->messages.back(), message);
        EXPECT_FALSE(IsBatchRunning());
    }
    TestLoops loops;
    sectest::TempDir dir;
    std::string path;
    std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
    std::shared_ptr<CBatchModeUILogic> controller;
};

TEST_F(BatchModeTest, ModifyIPMovesTheDevicesAndWritesEachRowsResult)
{
    const std::string offline = MacOf("192.168.2.170");
    ASSERT_FALSE(offline.empty());
    ASSERT_EQ(0, chmod(path.c_str(), 0640));
    Fill(4, {
                {"192.168.1.101", "#37777", "vader", kPw, "192.168.1.201", "255.255.255.0", "192.168.1.1"},
                {"192.168.1.102", "#37777", "vader", kPw, "192.168.1.202", "255.255.255.0", "192.168.1.1"},
                {"192.168.1.110", "#37777", "vader", kPw, "192.168.1.210", "255.255.255.0", "192.168.1.1"},
                {"192.168.1.120", "#37777", "vader", kPw, "192.168.1.220", "255.255.255.0", "192.168.1.1"},
                {"192.168.1.121", "#37777", "vader", kPw, "192.168.1.221", "255.255.255.0", "192.168.1.1"},
                {"192.168.2.105", "#37777", "vader", kInitialPw, "192.168.2.205", "255.255.255.0", "192.168.2.1"},
                {"192.168.2.130", "#37777", "vader", kPw, "192.168.2.230", "255.255.255.0", "192.168.2.1"},
                {"192.168.2.131", "#37777", "vader", kPw, "192.168.2.231", "255.255.255.0", "192.168.2.1"},
                {"192.168.2.140", "#37777", "vader", kPw, "192.168.9.240", "255.255.255.0", "192.168.2.1"},
                {"192.168.2.150", "#37777", "vader", kPw, "192.168.2.300", "255.255.255.0", "192.168.2.1"},
                {"192.168.2.160", "#37777", "vader", "wrong", "192.168.2.250", "255.255.255.0", "192.168.2.1"},
                {"192.168.2.170", "#37777", "vader", kPw, "192.168.2.251", "255.255.255.0", "192.168.2.1"},
                {"192.168.2.171", "#0", "vader", kPw, "192.168.2.252", "255.255.255.0", "192.168.2.1"},
            });
    CorvaSetDeviceOnline(offline.c_str(), 0);
    auto rows = ReadRows<ModifyIpRows>([](CSaveBatchToExcel& b, ModifyIpRows& r) { b.ReadModifyIPSheet(r); });
    ASSERT_EQ(rows.size(), 13u);
    ASSERT_TRUE(TryBeginBatch());
    EXPECT_FALSE(TryBeginBatch()); // a second batch is refused while one runs
    controller->StartModifyIP(rows);
    EXPECT_TRUE(IsBatchRunning()); // until the message on loop 1
    ExpectEnded(u"Batch IP Modify done,please check excel.");

    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(rows[i].bResultOk, 1) << i;
    EXPECT_EQ(rows[8].nResultCode, kBatchGatewayOutsideNet);
    EXPECT_EQ(rows[9].nResultCode, kBatchBadAddress);
    EXPECT_EQ(rows[10].bResultOk, 0);
    EXPECT_NE(rows[10].nResultCode, 0u);
    EXPECT_EQ(rows[11].bResultOk, 0);
    EXPECT_EQ(rows[12].nResultCode, kBatchNoPort);

    EXPECT_FALSE(MacOf("192.168.1.201").empty());
    EXPECT_TRUE(MacOf("192.168.1.101").empty());
    EXPECT_FALSE(MacOf("192.168.2.150").empty()); // refused rows left their device alone
    EXPECT_EQ(Cell(4, 2, 8), "Setting Success");
    EXPECT_EQ(Cell(4, 9, 8), "Setting Success");
    for (int r = 10; r <= 14; ++r)
        EXPECT_NE(Cell(4, r, 8), "Setting Success") << r;
    EXPECT_FALSE(Cell(4, 12, 8).empty());
    EXPECT_EQ(Cell(4, 14, 20), "note 12");
    EXPECT_EQ(Cell(4, 14, 1), "192.168.2.171");
    struct stat st{};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u); // the user's workbook keeps its mode
}

TEST_F(BatchModeTest, ModifyIPNeedsTheInterfaceWithTheRowsAddress)
{
    // A device reached at one address whose only interface carries another.
    ASSERT_EQ(CorvaLoadFleetText(R"({"devices":[{"mac":"02:51:4c:00:09:01","ip":"192.168.5.10","deviceType":"IPC",
        "accounts":[{"user":"vader","password":"Vader123456"}],
        "configs":{"Network":{"DefaultInterface":"eth0","eth0":{"IPAddress":"192.168.5.99",
        "SubnetMask":"255.255.255.0","DefaultGateway":"192.168.5.1","DhcpEnable":false}}}}]})"),
              1);
    DEVICE_MODIFYIPTEMPLATE row{};
    row.nPort = 37777;
    CopyFixedUtf8(row.szUserName, "vader");
    CopyFixedUtf8(row.szPassword, kPw);
    CopyFixedUtf8(row.szIP, "192.168.5.10");
    CopyFixedUtf8(row.szNewIP, "192.168.5.20");
    CopyFixedUtf8(row.szNewMask, "255.255.255.0");
    CopyFixedUtf8(row.szNewGateway, "192.168.5.1");
    CopyFixedUtf8(row.szExcelPath, path);
    ModifyIpRows rows{row};
    ASSERT_TRUE(TryBeginBatch());
    controller->StartModifyIP(rows);
    ExpectEnded(u"Batch IP Modify done,please check excel.");
    EXPECT_EQ(rows[0].bResultOk, 0);
    EXPECT_EQ(rows[0].nResultCode, kBatchNoMatchingInterface);
    const Json::Value eth0 = VirtualState("02:51:4c:00:09:01")["configs"]["Network"]["eth0"];
    EXPECT_EQ(eth0["IPAddress"].asString(), "192.168.5.99"); // nothing written
}

// A small fleet for encoding: two-channel cameras with their encode and
// smart-encode settings per channel.
std::string EncodeFleet()
{
    auto camera = [](const std::string& mac, const std::string& ip, bool smart, const std::string& states) {
        const std::string encode =
            R"({"MainFormat":[{"Video":{"Compression":"H.265","BitRate":4096,"FPS":25}}],"ExtraFormat":[]})";
        const std::string s = smart ? "true" : "false";
        return R"({"mac":")" + mac + R"(","ip":")" + ip + R"(","deviceType":"IPC","videoInputs":2,)" +
               R"("accounts":[{"user":"vader","password":"Vader123456"}],"channelStates":)" + states +
               R"(,"channelConfigs":{"Encode":[)" + encode + "," + encode + R"(],"SmartEncode":[{"Enable":)" + s +
               R"(},{"Enable":)" + s + "}]}}";
    };
    return R"({"devices":[)" + camera("02:51:4c:00:0a:01", "192.168.7.1", false, "[2,2]") + "," +
           camera("02:51:4c:00:0a:02", "192.168.7.2", true, "[2,2]") + "," +
           camera("02:51:4c:00:0a:03", "192.168.7.3", false, "[2,3]") + "]}";
}

TEST_F(BatchModeTest, EncodeSetsTheMainStreamAndRestartsOnlyChangedDevices)
{
    ASSERT_EQ(CorvaLoadFleetText(EncodeFleet().c_str()), 1);
    Fill(6, {
                {"192.168.7.1", "#37777", "vader", kPw, "H.264", "true", "#2048"},
                {"192.168.7.2", "#37777", "vader", kPw, "H.264", "true", "#1024"},
                {"192.168.7.3", "#37777", "vader", kPw, "H.264", "true", "#512"},
                {"192.168.7.1", "#37777", "vader", kPw, "H.266", "true", "#2048"},
                {"192.168.7.1", "#37777", "vader", kPw, "H.264", "maybe", "#2048"},
                {"192.168.7.1", "#37777", "vader", kPw, "H.264", "false", "#0"},
                {"192.168.7.2", "#37777", "vader", "wrong", "H.264", "true", "#2048"},
            });
    auto rows = ReadRows<EncodeRows>([](CSaveBatchToExcel& b, EncodeRows& r) { b.ReadEncodeSheet(r); });
    ASSERT_EQ(rows.size(), 7u);
    ASSERT_TRUE(TryBeginBatch());
    controller->ConfigEncode(rows);
    ExpectEnded(u"Batch configure encode done,please check excel.");
    EXPECT_EQ(rows[0].bResultOk, 1);
    EXPECT_EQ(rows[1].bResultOk, 1);
    EXPECT_EQ(rows[2].bResultOk, 1); // the unconnected channel is not configured and not held against it
    EXPECT_EQ(rows[3].nResultCode, kBatchBadCompression);
    EXPECT_EQ(rows[4].nResultCode, kBatchBadSmartEncode);
    EXPECT_EQ(rows[5].nResultCode, kBatchBadBitRate);
    EXPECT_EQ(rows[6].bResultOk, 0);

    Json::Value first = VirtualState("02:51:4c:00:0a:01");
    EXPECT_EQ(first["reboots"].asInt(), 1); // once, after both channels
    for (int ch = 0; ch < 2; ++ch) {
        EXPECT_EQ(first["configs"]["Encode"][ch]["MainFormat"][0]["Video"]["Compression"].asString(), "H.264");
        EXPECT_EQ(first["configs"]["Encode"][ch]["MainFormat"][0]["Video"]["BitRate"].asInt(), 2048);
        EXPECT_EQ(first["configs"]["Encode"][ch]["MainFormat"][0]["Video"]["FPS"].asInt(), 25);
        EXPECT_TRUE(first["configs"]["SmartEncode"][ch]["Enable"].asBool());
    }
    EXPECT_EQ(VirtualState("02:51:4c:00:0a:02")["reboots"].asInt(), 0); // already on
    Json::Value third = VirtualState("02:51:4c:00:0a:03");
    EXPECT_EQ(third["configs"]["Encode"][1]["MainFormat"][0]["Video"]["BitRate"].asInt(), 4096);
    EXPECT_EQ(third["configs"]["Encode"][0]["MainFormat"][0]["Video"]["BitRate"].asInt(), 512);
    EXPECT_EQ(Cell(6, 2, 8), "Setting Success");
    EXPECT_NE(Cell(6, 5, 8), "Setting Success");
    EXPECT_FALSE(Cell(6, 5, 8).empty());
    EXPECT_EQ(Cell(6, 8, 20), "note 6");
}

TEST_F(BatchModeTest, EncodeCountsFailedChannels)
{
    // .9: the second channel has no smart-encode setting to write; .10: the second channel
    // refuses H.264 (the device answers "result": false).
    ASSERT_EQ(CorvaLoadFleetText(R"({"devices":[{"mac":"02:51:4c:00:0b:01","ip":"192.168.7.9","deviceType":"IPC",
        "videoInputs":2,"accounts":[{"user":"vader","password":"Vader123456"}],
        "channelConfigs":{"Encode":[{"MainFormat":[{"Video":{"Compression":"H.265","BitRate":4096}}]},
                                    {"MainFormat":[{"Video":{"Compression":"H.265","BitRate":4096}}]}],
                          "SmartEncode":[{"Enable":false}]}},
        {"mac":"02:51:4c:00:0b:02","ip":"192.168.7.10","deviceType":"IPC",
        "videoInputs":2,"accounts":[{"user":"vader","password":"Vader123456"}],
        "encodeCaps":[{},{"MainFormat":[{"Video":{"CompressionTypes":["H.265"]}}]}],
        "channelConfigs":{"Encode":[{"MainFormat":[{"Video":{"Compression":"H.265","BitRate":4096}}]},
                                    {"MainFormat":[{"Video":{"Compression":"H.265","BitRate":4096}}]}],
                          "SmartEncode":[{"Enable":false},{"Enable":false}]}}]})"),
              1);
    EncodeRows rows;
    for (const char* ip : {"192.168.7.9", "192.168.7.10"}) {
        DEVICE_ENCODETEMPLATE row{};
        row.nPort = 37777;
        CopyFixedUtf8(row.szUserName, "vader");
        CopyFixedUtf8(row.szPassword, kPw);
        CopyFixedUtf8(row.szIP, ip);
        CopyFixedUtf8(row.szCompression, "H.264");
        row.nSmartEncode = 1;
        row.nBitRate = 1024;
        CopyFixedUtf8(row.szExcelPath, path);
        rows.push_back(row);
    }
    ASSERT_TRUE(TryBeginBatch());
    controller->ConfigEncode(rows);
    ExpectEnded(u"Batch configure encode done,please check excel.");
    EXPECT_EQ(rows[0].bResultOk, 0);
    EXPECT_EQ(rows[0].nResultCode, kBatchChannelsFailed | 1u);
    EXPECT_EQ(VirtualState("02:51:4c:00:0b:01")["reboots"].asInt(), 1);
    EXPECT_EQ(rows[1].bResultOk, 0);
    EXPECT_EQ(rows[1].nResultCode, kBatchChannelsFailed | 1000u);
    const Json::Value encode = VirtualState("02:51:4c:00:0b:02")["configs"]["Encode"];
    EXPECT_EQ(encode[0]["MainFormat"][0]["Video"]["Compression"].asString(), "H.264");
    EXPECT_EQ(encode[1]["MainFormat"][0]["Video"]["Compression"].asString(), "H.265");
}

TEST_F(BatchModeTest, AWriteAnswerOfAnotherTypeFailsTheRow)
{
    const std::string description =
        R"({"method_get":"configManager.getConfig","method_set":"configManager.setConfig",
            "params":{"name":"General","applymode":false,"keyArray":[
            {"key":"params#table#MachineName","type":"string"}]}})";
    for (const char* reply : {R"({"result":"yes"})", R"({"result":[true]})", R"({"result":{}})"}) {
        const std::string fleet =
            R"({"devices":[{"mac":"02:51:4c:00:0c:01","ip":"192.168.7.21","deviceType":"IPC","videoInputs":1,
            "accounts":[{"user":"vader","password":"Vader123456"}],
            "configs":{"General":{"MachineName":"Old","LocalNo":2}},
            "channelConfigs":{"Encode":[{"MainFormat":[{"Video":{"Compression":"H.265","BitRate":4096}}]}],
                              "SmartEncode":[{"Enable":true}]},
            "faults":{"rawReplies":{"configManager.setConfig":)" +
            Json::valueToQuotedString(reply) + "}}}]}";
        ASSERT_EQ(CorvaLoadFleetText(fleet.c_str()), 1) << reply;
        EncodeRows encode(1);
        encode[0].nPort = 37777;
        CopyFixedUtf8(encode[0].szUserName, "vader");
        CopyFixedUtf8(encode[0].szPassword, kPw);
        CopyFixedUtf8(encode[0].szIP, "192.168.7.21");
        CopyFixedUtf8(encode[0].szCompression, "H.264");
        encode[0].nSmartEncode = 1;
        encode[0].nBitRate = 1024;
        CopyFixedUtf8(encode[0].szExcelPath, path);
        ASSERT_TRUE(TryBeginBatch());
        controller->ConfigEncode(encode);
        ExpectEnded(u"Batch configure encode done,please check excel.");
        EXPECT_EQ(encode[0].bResultOk, 0) << reply;
        EXPECT_EQ(encode[0].nResultCode, kBatchChannelsFailed | 1000u) << reply;

        Fill(7, {{"192.168.7.21", "#37777", "vader", kPw, "Cam W"}});
        auto rows = ReadRows<F6ConfigRows>(
            [](CSaveBatchToExcel& b, F6ConfigRows& r) { b.ReadF6ConfigSheet(r, std::vector<std::string>(), 1); });
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_TRUE(TryBeginBatch());
        controller->F6CommonConfig(rows, {}, description);
        ExpectEnded(u"Batch config common F6 done,please check excel.");
        EXPECT_EQ(rows[0]->bResultOk, 0) << reply;
        EXPECT_EQ(rows[0]->nResultCode, static_cast<uint32_t>(CORVA_ERR_RETURN_DATA)) << reply;
    }
}

TEST_F(BatchModeTest, CommonConfigurationWritesEachRowsValues)
{
    const std::string description =
        R"({"method_get":"configManager.getConfig","method_set":"configManager.setConfig",
            "params":{"name":"General","applymode":false,"keyArray":[
            {"key":"params#table#MachineName","type":"string"},
            {"key":"params#table#LocalNo","type":"int","disable":"empty"}]}})";
    Fill(7, {
                {"192.168.1.101", "#37777", "vader", kPw, "Cam A", "#5"},
                {"192.168.1.102", "#37777", "vader", kPw, "Cam B", ""},
                {"192.168.2.160", "#37777", "vader", "wrong", "Cam C", "#7"},
                {"192.168.1.110", "#0", "vader", kPw, "Cam D", "#8"},
            });
    auto rows = ReadRows<F6ConfigRows>(
        [](CSaveBatchToExcel& b, F6ConfigRows& r) { b.ReadF6ConfigSheet(r, std::vector<std::string>(), 2); });
    ASSERT_EQ(rows.size(), 4u);
    ASSERT_TRUE(TryBeginBatch());
    controller->F6CommonConfig(rows, {}, description);
    ExpectEnded(u"Batch config common F6 done,please check excel.");
    EXPECT_EQ(rows[0]->bResultOk, 1);
    EXPECT_EQ(rows[1]->bResultOk, 1);
    EXPECT_STREQ(rows[1]->szParamValue[1], "2"); // the empty cell kept the device's value
    EXPECT_EQ(rows[2]->bResultOk, 0);
    EXPECT_EQ(rows[3]->nResultCode, kBatchNoPort);
    Json::Value general = VirtualState(MacOf("192.168.1.101").c_str())["configs"]["General"];
    EXPECT_EQ(general["MachineName"].asString(), "Cam A");
    EXPECT_EQ(general["LocalNo"].asInt(), 5);
    general = VirtualState(MacOf("192.168.1.102").c_str())["configs"]["General"];
    EXPECT_EQ(general["MachineName"].asString(), "Cam B");
    EXPECT_EQ(general["LocalNo"].asInt(), 2);
    EXPECT_EQ(Cell(7, 5, 20), "note 3");

    // Apply mode: a first row that never read leaves the others with its code.
    std::string apply = description;
    apply.replace(apply.find("false"), 5, "true");
    rows = ReadRows<F6ConfigRows>(
        [](CSaveBatchToExcel& b, F6ConfigRows& r) { b.ReadF6ConfigSheet(r, std::vector<std::string>(), 2); });
    std::swap(rows[0], rows[3]);
    ASSERT_TRUE(TryBeginBatch());
    controller->F6CommonConfig(rows, {}, apply);
    ExpectEnded(u"Batch config common F6 done,please check excel.");
    EXPECT_EQ(rows[1]->nResultCode, kBatchNoPort);
    EXPECT_EQ(rows[3]->nResultCode, kBatchNoPort);

    // A description that does not load: no results, the batch ends quietly.
    sectest::TraceCapture trace;
    const size_t shown = view->messages.size();
    ASSERT_TRUE(TryBeginBatch());
    controller->F6CommonConfig(rows, {}, "not json");
    loops.RunAll();
    EXPECT_EQ(view->messages.size(), shown);
    EXPECT_FALSE(IsBatchRunning());
    EXPECT_NE(trace.Text().find("LoadF6ConfigKeyVector Failed!"), std::string::npos);

    // No first row record: the failure message, the workbook untouched.
    F6ConfigRows empty(1);
    ASSERT_TRUE(TryBeginBatch());
    controller->F6CommonConfig(empty, {}, description);
    ExpectEnded(u"Fail, Unknown Error");
}

// A key whose indexed step the device's configuration cannot take is not
// set: the other keys are written, and the row is not reported a success.
TEST_F(BatchModeTest, CommonConfigurationKeyThatCannotBeTakenFailsTheRow)
{
    const std::string description =
        R"({"method_get":"configManager.getConfig","method_set":"configManager.setConfig",
            "params":{"name":"General","applymode":false,"keyArray":[
            {"key":"params#table#MachineName","type":"string"},
            {"key":"params#table#Lines[5]#LocalNo","type":"int"}]}})";
    const int localNo = VirtualState(MacOf("192.168.1.101").c_str())["configs"]["General"]["LocalNo"].asInt();
    ASSERT_NE(9, localNo);
    Fill(7, {{"192.168.1.101", "#37777", "vader", kPw, "Cam Z", "#9"}});
    auto rows = ReadRows<F6ConfigRows>(
        [](CSaveBatchToExcel& b, F6ConfigRows& r) { b.ReadF6ConfigSheet(r, std::vector<std::string>(), 2); });
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(TryBeginBatch());
    controller->F6CommonConfig(rows, {}, description);
    ExpectEnded(u"Batch config common F6 done,please check excel.");
    EXPECT_EQ(rows[0]->bResultOk, 0);
    EXPECT_EQ(rows[0]->nResultCode, static_cast<uint32_t>(CORVA_ERR_RETURN_DATA));
    const Json::Value general = VirtualState(MacOf("192.168.1.101").c_str())["configs"]["General"];
    EXPECT_EQ(general["MachineName"].asString(), "Cam Z");
    EXPECT_EQ(general["LocalNo"].asInt(), localNo);  // the parent's member of that name is left alone
}

// A configuration larger than the write reply's buffer (about 15 KB) is read
// and parsed whole, and written back with its row's value.
TEST_F(BatchModeTest, CommonConfigurationOfFifteenKilobytesIsParsedWhole)
{
    const std::string ip = "192.168.1.101";
    int32_t error = 0;
    const int32_t login = NetLogin(ip.c_str(), 37777, "vader", kPw, nullptr, &error);
    ASSERT_NE(0, login);
    std::vector<char> buffer(32768, 0);
    ASSERT_NE(0, NetGetNamedConfig(login, "General", -1, buffer.data(), uint32_t(buffer.size()), &error, 3000));
    Json::Value reply;
    ASSERT_TRUE(Json::Reader().parse(buffer.data(), reply));
    Json::Value table = reply["params"]["table"];
    table["Note"] = std::string(15000, 'n');
    const std::string text = Json::FastWriter().write(table);
    ASSERT_NE(0, NetSetNamedConfig(login, "General", -1, text.c_str(), uint32_t(text.size()), &error, nullptr, 3000));
    NetLogout(login);

    const std::string description =
        R"({"method_get":"configManager.getConfig","method_set":"configManager.setConfig",
            "params":{"name":"General","applymode":false,"keyArray":[
            {"key":"params#table#MachineName","type":"string"}]}})";
    Fill(7, {{ip, "#37777", "vader", kPw, "Cam Large"}});
    auto rows = ReadRows<F6ConfigRows>(
        [](CSaveBatchToExcel& b, F6ConfigRows& r) { b.ReadF6ConfigSheet(r, std::vector<std::string>(), 1); });
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(TryBeginBatch());
    controller->F6CommonConfig(rows, {}, description);
    ExpectEnded(u"Batch config common F6 done,please check excel.");
    EXPECT_EQ(rows[0]->nResultCode, 0u);
    EXPECT_EQ(rows[0]->bResultOk, 1);
    const Json::Value general = VirtualState(MacOf(ip).c_str())["configs"]["General"];
    EXPECT_EQ(general["MachineName"].asString(), "Cam Large");
    EXPECT_EQ(general["Note"].asString().size(), 15000u);
}

TEST(BatchAddressChecks, AddressTextsAndRanges)
{
    struct Case
    {
        const char* text;
        int maxLast;
        bool ok;
    } cases[] = {{"10.0.0.1", 255, true},      {"255.255.255.255", 255, true}, {"10.0.0.255", 254, false},
                 {"10.0.0.254", 254, true},    {"10.0.0", 255, false},         {"10.0.0.1.5", 255, false},
                 {"10.0.0.256", 255, false},   {"10.0..1", 255, false},        {"a.b.c.d", 255, false},
                 {"10.0.0.1 ", 255, false},    {"", 255, false},               {"0010.0.0.1", 255, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CBatchModeLogic::CheckAddressText(c.text, c.maxLast), c.ok) << c.text;

    struct RangeCase
    {
        int k;
        const char* start;
        const char* end;
        uint32_t code;
    } ranges[] = {{0, "10.0.0.1", "10.0.0.9", 0},
                  {2, "10.0.0.9", "10.0.0.9", 0}, // end equal to start
                  {1, "10.0.0.1", "", kBatchBadRangeEnd + 2},
                  {3, "", "10.0.0.9", kBatchBadRangeStart + 6},
                  {4, "10.0.0.1", "10.0.0.255", kBatchBadRangeEnd + 8},
                  {5, "10.0.1.1", "10.0.0.200", kBatchRangeReversed + 5},
                  {0, "10.x.0.1", "10.0.0.2", kBatchBadRangeStart}};
    for (const RangeCase& c : ranges) {
        DEVICE_IPFILTERTEMPLATE row{};
        CopyFixedUtf8(row.szSectionIP[2 * c.k], c.start);
        CopyFixedUtf8(row.szSectionIP[2 * c.k + 1], c.end);
        EXPECT_EQ(CBatchModeLogic::CheckAllowRanges(row), c.code) << c.start << " " << c.end;
    }
    IpFilterRows rows(2);
    CopyFixedUtf8(rows[0].szSectionIP[3], "10.0.0.1");
    EXPECT_TRUE(HasRowWithoutRanges(rows));
    CopyFixedUtf8(rows[1].szSectionIP[0], "10.0.0.1");
    EXPECT_FALSE(HasRowWithoutRanges(rows));
}

TEST_F(BatchModeTest, AllowAndBlockListsReplaceTheDevicesList)
{
    auto filter = [](const std::string& ip) {
        DevLoginParam login{};
        login.dwSize = sizeof(login);
        CopyFixedUtf8(login.ip, ip);
        login.port = 37777;
        CopyFixedUtf8(login.userName, "vader");
        CopyFixedUtf8(login.password, kPw);
        auto record = std::make_shared<tagNET_CFG_IP_TABLE_FILTER_INFO>();
        record->dwSize = sizeof(*record);
        int32_t result[3] = {0, 0, 0};
        const int32_t handle = LoginDeviceHighSecurity(&login, result, 0, false);
        EXPECT_NE(handle, 0);
        EXPECT_NE(NetGetConfigByCommand(handle, CORVA_COMMAND_IP_FILTER, -1, record.get(), sizeof(*record), 1000,
                                        nullptr),
                  0);
        NetLogout(handle);
        return record;
    };
    Fill(2, {
                {"192.168.1.101", "#37777", "vader", kPw, "10.0.0.1", "10.0.0.20", "", "", "10.1.0.1", "10.1.0.1"},
                {"192.168.1.102", "#37777", "vader", kPw},
                {"192.168.1.110", "#37777", "vader", kPw, "10.0.0.1", "10.0.0.255"},
                {"192.168.2.160", "#37777", "vader", "wrong", "10.0.0.1", "10.0.0.2"},
            });
    Fill(3, {{"192.168.1.120", "#37777", "vader", kPw, "10.9.0.1", "10.9.0.2"}});
    auto allow = ReadRows<IpFilterRows>([](CSaveBatchToExcel& b, IpFilterRows& r) { b.ReadAllowListSheet(r); });
    ASSERT_EQ(allow.size(), 4u);
    // The filter is read and written with the user's device wait, 30 s when it is not set.
    const UIConfigValues saved = CUIConfigStore::Instance().GetValues();
    auto filterWaits = []() {
        std::set<int32_t> waits;
        for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
            CorvaCallLogEntry entry{};
            CorvaGetCallLogEntry(i, &entry);
            if (entry.command == CORVA_COMMAND_IP_FILTER)
                waits.insert(entry.waitMs);
        }
        return waits;
    };
    UIConfigValues values = saved;
    values.nUpdateWaittime_Sec = 17;
    CUIConfigStore::Instance().SetValues(values);
    CorvaClearCallLog();
    ASSERT_TRUE(TryBeginBatch());
    controller->SetAddWhiteList(allow);
    ExpectEnded(u"Add Allow List done,please check excel.");
    EXPECT_EQ(std::set<int32_t>{17000}, filterWaits());
    EXPECT_EQ(allow[0].bResultOk, 1);
    EXPECT_EQ(allow[1].bResultOk, 1);
    EXPECT_EQ(allow[2].nResultCode, kBatchBadRangeEnd);
    EXPECT_EQ(allow[3].bResultOk, 0);

    auto first = filter("192.168.1.101");
    EXPECT_EQ(first->nMode, 1);
    EXPECT_EQ(first->nAllowCount, 2);
    EXPECT_STREQ(first->allow[0].szStart, "10.0.0.1");
    EXPECT_STREQ(first->allow[0].szEnd, "10.0.0.20");
    EXPECT_STREQ(first->allow[1].szStart, "10.1.0.1"); // the empty range is left out
    EXPECT_STREQ(first->allow[1].szMac, "0:0:0:0:0:0");
    EXPECT_EQ(first->nBlockCount, 0);
    auto off = filter("192.168.1.102"); // no ranges switch the filter off
    EXPECT_EQ(off->nMode, 0);
    EXPECT_EQ(off->nAllowCount, 0);
    EXPECT_EQ(Cell(2, 2, 17), "Setting Success");
    EXPECT_NE(Cell(2, 4, 17), "Setting Success");
    EXPECT_FALSE(Cell(2, 5, 17).empty());
    EXPECT_EQ(Cell(2, 5, 20), "note 3");

    auto block = ReadRows<IpFilterRows>([](CSaveBatchToExcel& b, IpFilterRows& r) { b.ReadBlockListSheet(r); });
    values.nUpdateWaittime_Sec = 0;
    CUIConfigStore::Instance().SetValues(values);
    CorvaClearCallLog();
    ASSERT_TRUE(TryBeginBatch());
    controller->SetAddBlackList(block);
    ExpectEnded(u"Add Block List done,please check excel.");
    EXPECT_EQ(std::set<int32_t>{30000}, filterWaits());
    CUIConfigStore::Instance().SetValues(saved);
    auto blocked = filter("192.168.1.120");
    EXPECT_EQ(blocked->nMode, 2);
    EXPECT_EQ(blocked->nBlockCount, 1);
    EXPECT_STREQ(blocked->block[0].szEnd, "10.9.0.2");
    EXPECT_EQ(Cell(3, 2, 17), "Setting Success");
    EXPECT_EQ(Cell(2, 2, 17), "Setting Success"); // the other sheet's results stay
}

TEST_F(BatchModeTest, PasswordRowsChangeTheAccounts)
{
    Fill(5, {
                {"192.168.1.101", "#37777", "vader", kPw, "TRUE", "NewAdmin#1", "FALSE"},
                {"192.168.1.102", "#37777", "vader", kPw, "FALSE", "", "TRUE", "operator", "Operator123", "NewOper#22"},
                {"192.168.1.110", "#37777", "vader", kPw, "FALSE", "", "FALSE"},
                // The second account's password must have 8 characters: 7 is refused.
                {"192.168.1.120", "#37777", "vader", kPw, "TRUE", "", "TRUE", "operator", "Operator123", "Short12"},
                {"192.168.1.121", "#37777", "vader", "wrong", "TRUE", "NewAdmin#1", "FALSE"},
                {"192.168.2.105", "#37777", "vader", std::string(33, 'p'), "TRUE", "NewAdmin#1", "FALSE"},
                {"192.168.2.130", "#37777", "vader", kPw, "FALSE", "", "TRUE", "operator", "Wrong-old1", "NewOper#22"},
                // A switch that is neither 0 nor 1 refuses its row: "N" is no "no".
                {"192.168.1.110", "#37777", "vader", kPw, "N", "NewAdmin#1", "FALSE"},
                {"192.168.1.110", "#37777", "vader", kPw, "FALSE", "", "yes", "operator", "Operator123", "NewOper#22"},
            });
    auto rows = ReadRows<PasswordRows>([](CSaveBatchToExcel& b, PasswordRows& r) { b.ReadPasswordSheet(r); });
    ASSERT_EQ(rows.size(), 9u);
    CorvaClearCallLog();
    ASSERT_TRUE(TryBeginBatch());
    controller->StartModifyPwd(rows);
    ExpectEnded(u"Batch Modify Password done,please check excel.");

    EXPECT_EQ(rows[0].bResultOk, 1);
    EXPECT_EQ(rows[0].nSecondResultCode, kBatchChangeNotRequested);
    EXPECT_TRUE(CanLogin("192.168.1.101", "vader", "NewAdmin#1"));
    EXPECT_EQ(rows[1].bSecondResultOk, 1);
    EXPECT_TRUE(CanLogin("192.168.1.102", "operator", "NewOper#22"));
    EXPECT_TRUE(CanLogin("192.168.1.102", "vader", kPw));
    EXPECT_EQ(rows[2].nResultCode, kBatchChangeNotRequested); // both off: nothing sent
    EXPECT_EQ(rows[2].bSecondResultOk, 1);
    EXPECT_EQ(rows[3].nResultCode, kBatchBadNewPassword);
    EXPECT_EQ(rows[3].nSecondResultCode, kBatchBadNewPassword);
    EXPECT_TRUE(CanLogin("192.168.1.120", "operator", "Operator123")); // nothing sent
    EXPECT_EQ(rows[4].bResultOk, 0);
    EXPECT_NE(rows[4].nResultCode, 0u);
    EXPECT_EQ(rows[5].nResultCode, kBatchPasswordTooLong); // marked by the reader, never sent
    EXPECT_TRUE(CanLogin("192.168.2.105", "vader", kInitialPw));
    EXPECT_EQ(rows[6].bSecondResultOk, 0); // the second account's old password is wrong
    EXPECT_EQ(rows[6].nSecondResultCode, CORVA_ERR_PASSWORD);
    EXPECT_TRUE(CanLogin("192.168.2.130", "operator", "Operator123"));
    for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
        CorvaCallLogEntry entry{};
        ASSERT_EQ(CorvaGetCallLogEntry(i, &entry), 1);
        EXPECT_STRNE(entry.name, "192.168.1.110"); // both switches off, or a refused switch: no login
    }
    EXPECT_EQ(Cell(5, 9, 11), "The cell E9 must hold 0 or 1.");
    EXPECT_EQ(Cell(5, 10, 11), "The cell G10 must hold 0 or 1.");
    EXPECT_EQ(Cell(5, 10, 12), "The cell G10 must hold 0 or 1.");
    EXPECT_EQ(Cell(5, 2, 11), "Setting Success");
    EXPECT_EQ(Cell(5, 2, 12), "");
    EXPECT_EQ(Cell(5, 3, 12), "Setting Success");
    EXPECT_FALSE(Cell(5, 6, 11).empty());
    EXPECT_EQ(Cell(5, 7, 20), "note 5");
    EXPECT_EQ(Cell(5, 8, 12), "password error");
}

// The program's exit while a password batch runs. Within the exit's wait the
// row in progress ends with its own outcome; when the wait runs out first and
// the device library ends under the row, the row says the exit cut it off, not
// that the device failed. The rows after it are not run: each change they
// asked for reads "Cancel Operation", one they did not ask for what a row that
// ran gets. The workbook gets every row's result without a message.
TEST_F(BatchModeTest, AnExitStopsTheRunBeforeItsNextRowAndWritesWhatRan)
{
    struct Case
    {
        const char* name;
        bool cut; // the exit's wait runs out while the second row's device calls run
    };
    for (const Case c : {Case{"row ends within the wait", false}, Case{"wait runs out", true}}) {
        SCOPED_TRACE(c.name);
        // The second device answers slowly, so that the exit comes while its row runs.
        LoadFleetWithSlowDevice("192.168.1.102", c.cut ? 900 : 400); // below the user query's wait of 1000 ms
        ASSERT_TRUE(WriteBatchModeTemplate(path, nullptr));
        Fill(5,
             {
                 {"192.168.1.101", "#37777", "vader", kPw, "TRUE", "NewAdmin#1", "FALSE"},
                 {"192.168.1.102", "#37777", "vader", kPw, "TRUE", "NewAdmin#2", "FALSE"},
                 {"192.168.1.120", "#37777", "vader", kPw, "TRUE", "NewAdmin#3", "FALSE"},
                 {"192.168.1.121", "#37777", "vader", kPw, "FALSE", "", "TRUE", "operator", "Operator123", "NewOper#4"},
                 {"192.168.1.110", "#37777", "vader", kPw, "FALSE", "", "FALSE"},
                 {"192.168.2.130", "#37777", "vader", kPw, "TRUE", "NewAdmin#6", "TRUE", "operator", "Operator123",
                  "NewOper#6"},
             });
        auto rows = ReadRows<PasswordRows>([](CSaveBatchToExcel& b, PasswordRows& r) { b.ReadPasswordSheet(r); });
        ASSERT_EQ(rows.size(), 6u);
        ExitWhileRowRuns("192.168.1.102", c.cut, [&]() { controller->StartModifyPwd(rows); });
        EXPECT_TRUE(view->messages.empty());
        EXPECT_FALSE(Reached("192.168.1.120")); // the rows after the stop never log in

        EXPECT_EQ(rows[2].nSecondResultCode, kBatchChangeNotRequested);
        EXPECT_EQ(rows[3].nResultCode, kBatchChangeNotRequested);
        EXPECT_EQ(Cell(5, 2, 11), "Setting Success");
        EXPECT_EQ(Cell(5, 3, 11), c.cut ? "Stopped by the program's exit while the device was being set; whether "
                                          "the device took the change is not known."
                                        : "Setting Success");
        // Rows not reached: the stop only where a change was asked.
        const std::map<std::pair<int, int>, std::string> notReached = {
            {{4, 11}, "Cancel Operation"},
            {{4, 12}, ""},
            {{5, 11}, ""},
            {{5, 12}, "Cancel Operation"},
            {{6, 11}, ""},
            {{6, 12}, ""},
            {{7, 11}, "Cancel Operation"},
            {{7, 12}, "Cancel Operation"},
        };
        for (const auto& cell : notReached)
            EXPECT_EQ(Cell(5, cell.first.first, cell.first.second), cell.second)
                << cell.first.first << "," << cell.first.second;
        EXPECT_EQ(Cell(5, 5, 20), "note 3");
        if (!c.cut) {
            EXPECT_TRUE(CanLogin("192.168.1.101", "vader", "NewAdmin#1"));
            EXPECT_TRUE(CanLogin("192.168.1.102", "vader", "NewAdmin#2"));
            EXPECT_TRUE(CanLogin("192.168.1.120", "vader", kPw));
            EXPECT_TRUE(CanLogin("192.168.1.121", "operator", "Operator123"));
        }

        // The next batch runs its rows again.
        ASSERT_TRUE(TryBeginBatch());
        EXPECT_FALSE(BatchStoppedForExit());
        EXPECT_FALSE(BatchCutByExit());
        EndBatch();
        NetCleanup();
        NetInit(nullptr, nullptr);
    }
}

// Every kind of batch row that the exit's wait runs out on: the device
// library ends under the row, and its result reads the exit's own text, not
// the failure of the broken call.
TEST_F(BatchModeTest, ARowOfAnyKindCutByTheExitSaysSo)
{
    const char* const ip = "192.168.1.102";
    // A row of the configuration sheets, made as their readers make it.
    auto account = [this, ip](auto& row) {
        row.nPort = 37777;
        CopyFixedUtf8(row.szUserName, "vader");
        CopyFixedUtf8(row.szPassword, kPw);
        CopyFixedUtf8(row.szIP, ip);
        CopyFixedUtf8(row.szExcelPath, path);
    };
    const std::string description =
        R"({"method_get":"configManager.getConfig","method_set":"configManager.setConfig",
            "params":{"name":"General","applymode":false,"keyArray":[
            {"key":"params#table#MachineName","type":"string"}]}})";
    struct Case
    {
        const char* kind;
        int sheet, column; // the row's result cell, in row 2
        std::function<void()> run; // the batch of the one row, to its end
    };
    const Case cases[] = {
        {"IP filter", 2, 17,
         [&]() {
             Fill(2, {{ip, "#37777", "vader", kPw, "10.9.0.1", "10.9.0.2"}});
             auto rows = ReadRows<IpFilterRows>([](CSaveBatchToExcel& b, IpFilterRows& r) { b.ReadAllowListSheet(r); });
             controller->SetAddWhiteList(rows);
         }},
        {"Modify IP", 4, 8,
         [&]() {
             Fill(4, {{ip, "#37777", "vader", kPw, "192.168.1.202", "255.255.255.0", "192.168.1.1"}});
             auto rows = ReadRows<ModifyIpRows>([](CSaveBatchToExcel& b, ModifyIpRows& r) { b.ReadModifyIPSheet(r); });
             controller->StartModifyIP(rows);
         }},
        {"password", 5, 11,
         [&]() {
             Fill(5, {{ip, "#37777", "vader", kPw, "TRUE", "NewAdmin#2", "FALSE"}});
             auto rows = ReadRows<PasswordRows>([](CSaveBatchToExcel& b, PasswordRows& r) { b.ReadPasswordSheet(r); });
             controller->StartModifyPwd(rows);
         }},
        {"Encode", 6, 8,
         [&]() {
             Fill(6, {{ip, "#37777", "vader", kPw, "H.264", "true", "#2048"}});
             auto rows = ReadRows<EncodeRows>([](CSaveBatchToExcel& b, EncodeRows& r) { b.ReadEncodeSheet(r); });
             controller->ConfigEncode(rows);
         }},
        {"common configuration", 7, 6,
         [&]() {
             Fill(7, {{ip, "#37777", "vader", kPw, "Cam Cut"}});
             auto rows = ReadRows<F6ConfigRows>(
                 [](CSaveBatchToExcel& b, F6ConfigRows& r) { b.ReadF6ConfigSheet(r, std::vector<std::string>(), 1); });
             controller->F6CommonConfig(rows, {}, description);
         }},
        {"titles", 7, 18,
         [&]() {
             OsdRows rows(1);
             account(rows[0]);
             rows[0].bChannelTitleEnable = 1;
             CopyFixedUtf8(rows[0].szChannelTitle, "Cut gate");
             controller->ConfigOSD(rows);
             loops.RunSdk();
         }},
        {"reboot plan", 8, 10,
         [&]() {
             RebootRows rows(1);
             account(rows[0]);
             rows[0].bAutoRebootEnable = 1;
             rows[0].nAutoRebootDay = 2;
             rows[0].nAutoRebootHour = 3;
             controller->ConfigReboot(rows);
             loops.RunSdk();
         }},
        {"platform access", 9, 14,
         [&]() {
             VspGaysRows rows(1);
             account(rows[0]);
             rows[0].Enable = 1;
             rows[0].nResultColumn = 14;
             controller->ConfigVSP_GAYS(rows);
             loops.RunSdk();
         }},
        {"analyse switches", 10, 12,
         [&]() {
             BATCH_ANALYSE_OPTIONS options{};
             options.nSelectCount = 1;
             options.bQxrsConfig = 1;
             controller->SetAnalyseRuleOptions(options);
             AnalyseRuleRows rows(1);
             account(rows[0]);
             rows[0].nQxrsMode = 2;
             rows[0].nChannelCount = 1;
             rows[0].nResultColumn = 12;
             controller->Task_Config_AnalyseRule_Enable(rows);
             loops.RunSdk();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        LoadFleetWithSlowDevice(ip, 900); // below the shortest wait of a row's calls, 1000 ms
        ASSERT_TRUE(WriteBatchModeTemplate(path, nullptr));
        ExitWhileRowRuns(ip, true, c.run);
        EXPECT_EQ(Cell(c.sheet, 2, c.column), "Stopped by the program's exit while the device was being set; whether "
                                              "the device took the change is not known.");
        NetCleanup();
        NetInit(nullptr, nullptr);
    }
}

// A credential cell holding a NUL or another control character (a crafted
// workbook carries it as an escape) is refused at its cell, as one the code
// page cannot hold: no device gets the text cut at the NUL.
TEST_F(BatchModeTest, ControlCharactersInCredentialCellsAreRefusedAtTheirCell)
{
    Fill(5, {
                {"192.168.1.101", "#37777", "vader", kPw, "TRUE", std::string("Nul#Pw2468\0tail", 15), "FALSE"},
                {"192.168.1.102", "#37777", "vader", std::string(kPw) + "\t", "TRUE", "NewAdmin#2", "FALSE"},
                {"192.168.1.120", "#37777", "vader", kPw, "FALSE", "", "TRUE", "operator", "Operator123",
                 "NewOper#\x7F" "44"},
                {"192.168.1.121", "#37777", "vader\xC2\x85", kPw, "TRUE", "NewAdmin#5", "FALSE"},
                {"192.168.2.131", "#37777", "vader", kPw, "TRUE", "Fine#Pw135", "FALSE"},
            });
    auto rows = ReadRows<PasswordRows>([](CSaveBatchToExcel& b, PasswordRows& r) { b.ReadPasswordSheet(r); });
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_TRUE(TryBeginBatch());
    controller->StartModifyPwd(rows);
    ExpectEnded(u"Batch Modify Password done,please check excel.");
    const std::string tail = " cannot be written in the device's code page (GBK).";
    const std::map<std::pair<int, int>, std::string> results = {
        {{2, 11}, "The text of the cell F2" + tail}, {{2, 12}, ""},
        {{3, 11}, "The text of the cell D3" + tail}, {{4, 11}, ""},
        {{4, 12}, "The text of the cell J4" + tail}, {{5, 11}, "The text of the cell C5" + tail},
        {{6, 11}, "Setting Success"},
    };
    for (const auto& r : results)
        EXPECT_EQ(Cell(5, r.first.first, r.first.second), r.second) << r.first.first << "," << r.first.second;
    EXPECT_TRUE(CanLogin("192.168.1.101", "vader", kPw));
    EXPECT_FALSE(CanLogin("192.168.1.101", "vader", "Nul#Pw2468"));
    EXPECT_TRUE(CanLogin("192.168.1.102", "vader", kPw));
    EXPECT_TRUE(CanLogin("192.168.1.120", "operator", "Operator123"));
    EXPECT_TRUE(CanLogin("192.168.1.121", "vader", kPw));
    EXPECT_TRUE(CanLogin("192.168.2.131", "vader", "Fine#Pw135"));

    // The same rule for the account of every other sheet.
    Fill(4, {{"192.168.1.110", "#37777", "vader", std::string("Vader\0" "123456", 12), "192.168.1.210",
              "255.255.255.0", "192.168.1.1"}});
    auto moves = ReadRows<ModifyIpRows>([](CSaveBatchToExcel& b, ModifyIpRows& r) { b.ReadModifyIPSheet(r); });
    ASSERT_EQ(moves.size(), 1u);
    ASSERT_TRUE(TryBeginBatch());
    controller->StartModifyIP(moves);
    ExpectEnded(u"Batch IP Modify done,please check excel.");
    EXPECT_EQ(Cell(4, 2, 8), "The text of the cell D2" + tail);
}

// A password change never sets anything but what the user typed: a cell the
// device's code page cannot hold refuses its row at that cell and reaches no
// device. The device counts password characters, not bytes: seven Chinese
// characters are too few, eight are enough; twenty, or 32 characters with two
// of them Chinese, are within the 32 allowed, 33 are not. A new password must
// also fit the 63 bytes a login sends: 32 Chinese characters are refused, 31
// and a letter are set.
TEST_F(BatchModeTest, PasswordCellsAreTakenAsTypedOrNotAtAll)
{
    const std::string emoji8 = "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600";
    std::string mima10;
    for (int i = 0; i < 10; ++i)
        mima10 += "密码";
    const std::string mima32 = std::string(30, 'a') + "密码", mima33 = "b" + mima32;
    // 32 Chinese characters take 64 bytes in the code page, one more than a login sends.
    const std::string zh32 = mima10 + "密码密码密码密码密码密码", zh31a = mima10 + "密码密码密码密码密码密a";
    std::string men32 = "a", localMen32 = "a";
    for (int i = 0; i < 31; ++i) {
        men32 += "门";
        localMen32 += "\xC3\xC5";
    }
    Fill(5, {
                {"192.168.1.101", "#37777", "vader", kPw, "TRUE", emoji8, "FALSE"},
                {"192.168.1.102", "#37777", "vader", kPw, "FALSE", "", "TRUE", "operator", "Operator123",
                 "密码密码密码密"},
                {"192.168.1.120", "#37777", "vader", kPw, "FALSE", "", "TRUE", "operator", "Operator123", mima10},
                {"192.168.1.110", "#37777", "vader\U0001F600", kPw, "TRUE", "NewAdmin#1", "FALSE"},
                {"192.168.1.121", "#37777", "vader", kPw, "FALSE", "", "TRUE", "operator", "Operator123",
                 "密码密码密码密码"},
                {"192.168.2.131", "#37777", "vader", kPw, "FALSE", "", "TRUE", "operator", "Operator123", mima32},
                {"192.168.2.135", "#37777", "vader", kPw, "FALSE", "", "TRUE", "operator", "Operator123", mima33},
                {"192.168.2.150", "#37777", "vader", kPw, "FALSE", "", "TRUE", "operator", "Operator123", zh32},
                {"192.168.2.160", "#37777", "vader", kPw, "FALSE", "", "TRUE", "operator", "Operator123", zh31a},
                {"192.168.2.170", "#37777", "vader", kPw, "TRUE", zh32, "FALSE"},
                {"192.168.2.130", "#37777", "vader", kPw, "TRUE", zh31a, "FALSE"},
                // 63 bytes that end in a trail byte of 0xC5 ("门" is C3 C5): the field holds them whole.
                {"192.168.2.140", "#37777", "vader", kPw, "TRUE", men32, "TRUE", "operator", "Operator123", men32},
            });
    auto rows = ReadRows<PasswordRows>([](CSaveBatchToExcel& b, PasswordRows& r) { b.ReadPasswordSheet(r); });
    ASSERT_EQ(rows.size(), 12u);
    CorvaClearCallLog();
    ASSERT_TRUE(TryBeginBatch());
    controller->StartModifyPwd(rows);
    ExpectEnded(u"Batch Modify Password done,please check excel.");
    // The refused rows log in nowhere.
    for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
        CorvaCallLogEntry entry{};
        ASSERT_EQ(CorvaGetCallLogEntry(i, &entry), 1);
        EXPECT_STRNE(entry.name, "192.168.1.101");
        EXPECT_STRNE(entry.name, "192.168.1.110");
    }

    const std::string tail = " cannot be written in the device's code page (GBK).";
    EXPECT_EQ(Cell(5, 2, 11), "The text of the cell F2" + tail);
    EXPECT_EQ(Cell(5, 2, 12), ""); // no second change was asked: nothing refused there
    EXPECT_TRUE(CanLogin("192.168.1.101", "vader", kPw));
    EXPECT_FALSE(CanLogin("192.168.1.101", "vader", "????????"));
    EXPECT_EQ(rows[1].nSecondResultCode, kBatchBadNewPassword);
    EXPECT_TRUE(CanLogin("192.168.1.102", "operator", "Operator123"));
    EXPECT_EQ(rows[2].bSecondResultOk, 1);
    std::string local10;
    for (int i = 0; i < 10; ++i)
        local10 += "\xC3\xDC\xC2\xEB";
    EXPECT_TRUE(CanLogin("192.168.1.120", "operator", local10));
    EXPECT_EQ(rows[4].bSecondResultOk, 1);
    EXPECT_TRUE(CanLogin("192.168.1.121", "operator", local10.substr(0, 16)));
    EXPECT_EQ(rows[5].bSecondResultOk, 1);
    EXPECT_TRUE(CanLogin("192.168.2.131", "operator", std::string(30, 'a') + local10.substr(0, 4)));
    EXPECT_EQ(rows[6].nSecondResultCode, kBatchBadNewPassword);
    EXPECT_TRUE(CanLogin("192.168.2.135", "operator", "Operator123"));
    EXPECT_EQ(Cell(5, 5, 11), "The text of the cell C5" + tail);
    EXPECT_EQ(Cell(5, 5, 12), "");

    // What the program's login can send again is set; a longer one is refused at its cell.
    auto programLogin = [](const char* ip, const char* user, const std::string& password) {
        const DeviceLoginReply reply = LoginAccount(DeviceAccount{ip, 37777, user, password, {}, {}}, false);
        if (reply.handle)
            LogoutDevice(reply.handle);
        return reply.handle != 0;
    };
    const std::string local63 = local10 + local10.substr(0, 20) + "\xC3\xDC" + "a";
    ASSERT_EQ(local63.size(), 63u);
    EXPECT_EQ(rows[7].bSecondResultOk, 0);
    EXPECT_EQ(rows[7].nSecondResultCode, kBatchBadNewPassword);
    EXPECT_TRUE(programLogin("192.168.2.150", "operator", "Operator123"));
    EXPECT_EQ(rows[8].bSecondResultOk, 1);
    EXPECT_TRUE(programLogin("192.168.2.160", "operator", local63));
    EXPECT_EQ(rows[9].bResultOk, 0);
    EXPECT_EQ(rows[9].nResultCode, kBatchBadNewPassword);
    EXPECT_TRUE(programLogin("192.168.2.170", "vader", kPw));
    EXPECT_EQ(rows[10].bResultOk, 1);
    EXPECT_TRUE(programLogin("192.168.2.130", "vader", local63));
    EXPECT_EQ(rows[11].bResultOk, 1);
    EXPECT_EQ(rows[11].bSecondResultOk, 1);
    EXPECT_TRUE(programLogin("192.168.2.140", "vader", localMen32));
    EXPECT_TRUE(programLogin("192.168.2.140", "operator", localMen32));
    EXPECT_FALSE(programLogin("192.168.2.140", "vader", localMen32.substr(0, 62)));
    EXPECT_EQ(Cell(5, 9, 12), "New Password length more than 32 characters or less than 8 characters");
    EXPECT_EQ(Cell(5, 11, 11), "New Password length more than 32 characters or less than 8 characters");
}

TEST_F(BatchModeTest, APasswordRowFailsWhenAnyAccountOfTheNameRefuses)
{
    // Two accounts named admin: the first keeps another password and refuses the change.
    ASSERT_EQ(CorvaLoadFleetText(R"({"devices":[{"mac":"02:51:4c:00:01:01","ip":"192.168.1.101","deviceType":"IPC",
        "accounts":[{"user":"vader","password":"Other#123"},{"user":"vader","password":"Vader123456"}]}]})"),
              1);
    Fill(5, {{"192.168.1.101", "#37777", "vader", kPw, "TRUE", "NewAdmin#1", "FALSE"}});
    auto rows = ReadRows<PasswordRows>([](CSaveBatchToExcel& b, PasswordRows& r) { b.ReadPasswordSheet(r); });
    ASSERT_TRUE(TryBeginBatch());
    controller->StartModifyPwd(rows);
    ExpectEnded(u"Batch Modify Password done,please check excel.");
    EXPECT_EQ(rows[0].bResultOk, 0);
    EXPECT_EQ(rows[0].nResultCode, CORVA_ERR_PASSWORD);
    EXPECT_EQ(Cell(5, 2, 11), "password error");
}

TEST_F(BatchModeTest, GeneratedPasswordsLandInTheSheet)
{
    ASSERT_EQ(0, chmod(path.c_str(), 0604));
    Fill(5, {{"192.168.1.101", "#37777", "vader", kPw}, {"192.168.1.102", "#37777", "vader", kPw},
             {"192.168.1.110", "#37777", "vader", kPw}});
    auto rows = ReadRows<PasswordRows>([](CSaveBatchToExcel& b, PasswordRows& r) { b.ReadPasswordSheet(r); });
    ASSERT_TRUE(TryBeginBatch());
    controller->StartCreatPwd(rows, 8, 1, 1, 1, 1);
    EXPECT_EQ(loops.RunMain(), 0); // the generator runs on loop 3
    ExpectEnded(u"Batch Creat Password done,please check excel.");
    std::set<std::string> seen;
    for (int r = 2; r <= 4; ++r) {
        const std::string pw = Cell(5, r, 6);
        ASSERT_EQ(pw.size(), 8u) << pw;
        seen.insert(pw);
        EXPECT_EQ(Cell(5, r, 20), "note " + std::to_string(r - 2));
    }
    EXPECT_EQ(seen.size(), 3u);
    struct stat st{};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0604u); // as the user left it, passwords written in or not

    // Lengths over 32 are refused; the run still ends with a message and leaves the sheet.
    ASSERT_TRUE(TryBeginBatch());
    controller->StartCreatPwd(rows, 33, 1, 1, 1, 1);
    ExpectEnded(u"Fail, Unknown Error");
    for (int r = 2; r <= 4; ++r)
        EXPECT_EQ(seen.count(Cell(5, r, 6)), 1u);
}

TEST(BatchPassword, LengthClassesAndRefusals)
{
    BatchPasswordClasses all;
    all.capital = all.small = all.special = all.digits = true;
    std::map<char, int> firstChar;
    for (int i = 0; i < 200; ++i) {
        std::string pw;
        ASSERT_TRUE(GenerateBatchPassword(8, all, pw));
        ASSERT_EQ(pw.size(), 8u);
        bool upper = false, lower = false, digit = false, special = false;
        for (char c : pw) {
            upper |= std::isupper(static_cast<unsigned char>(c)) != 0;
            lower |= std::islower(static_cast<unsigned char>(c)) != 0;
            digit |= std::isdigit(static_cast<unsigned char>(c)) != 0;
            special |= std::string("!@#$%^*").find(c) != std::string::npos;
        }
        EXPECT_TRUE(upper && lower && digit && special) << pw;
        ++firstChar[std::isupper(static_cast<unsigned char>(pw[0])) ? 'A' : 'x'];
    }
    // Shuffled: the first character is not always the capital one.
    EXPECT_GT(firstChar['x'], 50);
    EXPECT_GT(firstChar['A'], 10);

    BatchPasswordClasses digits;
    digits.digits = true;
    std::string pw;
    EXPECT_TRUE(GenerateBatchPassword(32, digits, pw));
    EXPECT_EQ(pw.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_FALSE(GenerateBatchPassword(33, all, pw));
    EXPECT_TRUE(pw.empty());
    EXPECT_FALSE(GenerateBatchPassword(3, all, pw)); // shorter than the chosen classes
    EXPECT_FALSE(GenerateBatchPassword(8, BatchPasswordClasses(), pw));
}

TEST_F(BatchModeTest, EndsOfARunWithoutResultsInTheWorkbook)
{
    // No rows: the done message without touching any workbook.
    ModifyIpRows none;
    ASSERT_TRUE(TryBeginBatch());
    controller->StartModifyIP(none);
    ExpectEnded(u"Batch IP Modify done,please check excel.");

    // A workbook that cannot be saved: only the save message.
    Fill(4, {{"192.168.1.101", "#0", "vader", kPw, "192.168.1.201", "255.255.255.0", "192.168.1.1"}});
    auto rows = ReadRows<ModifyIpRows>([](CSaveBatchToExcel& b, ModifyIpRows& r) { b.ReadModifyIPSheet(r); });
    ASSERT_EQ(std::remove(path.c_str()), 0);
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    ASSERT_TRUE(TryBeginBatch());
    controller->StartModifyIP(rows);
    ExpectEnded(u"This excel file has been opened,please save as another file.");
    EXPECT_EQ(view->messages.size(), 2u);

    // Any other state: the failure text and a trace entry with both numbers.
    sectest::TraceCapture trace;
    ASSERT_TRUE(TryBeginBatch());
    controller->OperateExcelThreadRet(4, 3);
    EXPECT_EQ(view->messages.back(), u"Fail, Unknown Error");
    EXPECT_FALSE(IsBatchRunning());
    EXPECT_NE(trace.Text().find("OperateExcelThread fail 4 3"), std::string::npos);

    // Reports reaching a controller that is gone are dropped.
    std::weak_ptr<CBatchModeUILogic> gone = controller;
    PasswordRows pw(1);
    controller->StartCreatPwd(pw, 8, 1, 1, 1, 1);
    controller.reset();
    loops.RunAll();
    EXPECT_TRUE(gone.expired());
}

// The batch firmware upgrade drives the virtual devices' uploads step by step
// and its one-minute tick by hand.
class BatchUpgradeTest : public BatchModeTest
{
protected:
    void SetUp() override
    {
        // The controller's timer needs an application object on its thread.
        static int argc = 1;
        static char name[] = "batchmode_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        BatchModeTest::SetUp();
        CorvaSetUpgradeManual(1);
        package = dir / "fw.bin";
        std::ofstream(package) << "PK" << std::string(998, 'x');
    }
    UpgradeRows Sheet(const std::vector<std::string>& ips, const std::vector<std::string>& ports = {})
    {
        std::vector<Row> rows;
        for (size_t i = 0; i < ips.size(); ++i)
            rows.push_back({ips[i], i < ports.size() ? ports[i] : "#37777", "vader", PasswordOf(ips[i]), package});
        Fill(1, rows);
        return ReadRows<UpgradeRows>([](CSaveBatchToExcel& b, UpgradeRows& r) { b.ReadUpgradeSheet(r); });
    }
    void Tick()
    {
        CBatchModeUILogic::OnTimer(0, controller.get());
        loops.RunAll();
    }
    // Every upload's reports until none is left; never more than three at once.
    void RunUploads()
    {
        do {
            loops.RunAll();
            EXPECT_LE(CorvaGetUpgradeCount(), 3);
        } while (CorvaUpgradeStepAll() > 0);
        loops.RunAll();
    }
    std::string package;
};

TEST_F(BatchUpgradeTest, SixRowsEachEndWithTheirOwnResult)
{
    const std::vector<std::string> ips = {"192.168.1.101", "192.168.1.102", "192.168.1.110",
                                          "192.168.1.120", "192.168.1.121", "192.168.2.105"};
    ASSERT_EQ(CorvaSetUpgradeFaults(MacOf(ips[2]).c_str(), R"({"failAtPercent":40})"), 1);
    ASSERT_EQ(CorvaSetUpgradeFaults(MacOf(ips[3]).c_str(), R"({"finalFailure":-3})"), 1);
    ASSERT_EQ(CorvaSetUpgradeFaults(MacOf(ips[4]).c_str(), R"({"stallAtPercent":30})"), 1);
    UpgradeRows rows = Sheet(ips);
    ASSERT_EQ(rows.size(), 6u);

    ASSERT_TRUE(TryBeginBatch());
    ASSERT_TRUE(controller->StartUpgrade(rows));
    loops.RunAll();
    EXPECT_EQ(CorvaGetUpgradeCount(), 3);
    EXPECT_TRUE(controller->IsUpgradeTimerRunning());
    // A second batch is refused while this one runs.
    EXPECT_FALSE(TryBeginBatch());
    EXPECT_FALSE(controller->StartUpgrade(rows));

    // Two ticks pass before rows 3 to 5 start: their time starts with them.
    Tick();
    Tick();
    RunUploads();
    Tick();
    EXPECT_TRUE(controller->IsUpgradeRunning());
    EXPECT_EQ(controller->GetUpgradeRows()[4]->bFinished, 0);
    // A report for a row that has its result changes nothing.
    controller->Task_UpgradeCallBack_Ret(1, 2, 0, 0, 0, -1);
    EXPECT_EQ(controller->GetUpgradeRows()[2]->bResultOk, 0);
    Tick();
    Tick();
    ExpectEnded(u"upgrade done,please check excel.");
    EXPECT_FALSE(controller->IsUpgradeTimerRunning());
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);

    const std::vector<std::string> expected = {"Success",
                                               "Success",
                                               "File send failed",
                                               "File send completed,upgrade failed",
                                               "File send Timeout,Please check the network",
                                               "Success"};
    for (size_t i = 0; i < ips.size(); ++i) {
        EXPECT_EQ(Cell(1, int(i) + 2, 6), expected[i]) << ips[i];
        EXPECT_EQ(Cell(1, int(i) + 2, 20), "note " + std::to_string(i));
        EXPECT_EQ(CorvaGetUpgradesDone(MacOf(ips[i]).c_str()), expected[i] == "Success" ? 1 : 0) << ips[i];
    }
    EXPECT_EQ(view->messages.size(), 1u);
    EXPECT_TRUE(TryBeginBatch());
}

TEST_F(BatchUpgradeTest, StopEndsTheUploadsAndWritesWhatTheRunHas)
{
    const std::vector<std::string> ips = {"192.168.1.101", "192.168.1.102", "192.168.1.110", "192.168.1.120",
                                          "192.168.1.121"};
    UpgradeRows rows = Sheet(ips);
    ASSERT_TRUE(TryBeginBatch());
    ASSERT_TRUE(controller->StartUpgrade(rows));
    loops.RunAll();
    // The first device finishes; the others are under way or waiting.
    const auto first = controller->GetUpgradeRows()[0];
    const int32_t handle = int32_t(first->lUpgradeHandle);
    ASSERT_NE(handle, 0);
    while (first->bFinished == 0 && CorvaUpgradeStep(handle) > 0)
        loops.RunAll();
    ASSERT_EQ(first->bResultOk, 1);
    CorvaUpgradeStepAll(); // the others partly sent
    loops.RunAll();
    EXPECT_EQ(CorvaGetUpgradeCount(), 3);

    controller->Stop();
    ExpectEnded(u"upgrade done,please check excel.");
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
    EXPECT_EQ(CorvaUpgradeStepAll(), 0);
    EXPECT_FALSE(controller->IsUpgradeTimerRunning());
    EXPECT_EQ(Cell(1, 2, 6), "Success");
    for (int row = 3; row <= 6; ++row)
        EXPECT_EQ(Cell(1, row, 6), "Cancel Operation") << row;
    EXPECT_EQ(view->messages.size(), 1u);

    // The next run counts from nothing.
    rows = Sheet({"192.168.1.101"});
    ASSERT_TRUE(TryBeginBatch());
    ASSERT_TRUE(controller->StartUpgrade(rows));
    RunUploads();
    ExpectEnded(u"upgrade done,please check excel.");
    EXPECT_EQ(Cell(1, 2, 6), "Success");
}

TEST_F(BatchUpgradeTest, ALoginResultIsKeptByItsRowOnly)
{
    // Three rows upload, the fourth waits: it takes the login result.
    UpgradeRows rows = Sheet({"192.168.1.101", "192.168.1.102", "192.168.1.110", "192.168.1.120"});
    ASSERT_TRUE(TryBeginBatch());
    ASSERT_TRUE(controller->StartUpgrade(rows));
    loops.RunAll();
    std::vector<int64_t> uploads;
    for (int row = 0; row < 3; ++row)
        uploads.push_back(controller->GetUpgradeRows()[size_t(row)]->lUpgradeHandle);
    controller->SetUpgradeLoginResult("ignored", 77, 3);
    EXPECT_EQ(77, controller->GetUpgradeLoginHandle(3));
    EXPECT_EQ(0, controller->GetUpgradeRows()[3]->lUpgradeHandle);
    // Rows outside the run: nothing changes.
    for (int row : {-1, 4})
        controller->SetUpgradeLoginResult("", 55, row);
    EXPECT_EQ(77, controller->GetUpgradeLoginHandle(3));
    for (int row = 0; row < 3; ++row) {
        EXPECT_NE(0, uploads[size_t(row)]) << row;
        EXPECT_EQ(uploads[size_t(row)], controller->GetUpgradeRows()[size_t(row)]->lUpgradeHandle) << row;
        EXPECT_NE(55, controller->GetUpgradeLoginHandle(row)) << row;
    }
    controller->Stop();
    ExpectEnded(u"upgrade done,please check excel.");
}

TEST_F(BatchUpgradeTest, RowsThatCannotStartAndWorkbooksThatCannotBeSaved)
{
    // No rows: done at once, no workbook touched.
    UpgradeRows none;
    ASSERT_TRUE(TryBeginBatch());
    ASSERT_TRUE(controller->StartUpgrade(none));
    ExpectEnded(u"upgrade done,please check excel.");

    // Port 0 and an account the reader marked too long never reach a device.
    UpgradeRows rows = Sheet({"192.168.1.101", "192.168.1.102"}, {"#0", "#37777"});
    std::memset(rows[1]->szUserName, 'u', 40);
    rows[1]->nRowError = kBatchUserNameTooLong;
    ASSERT_TRUE(TryBeginBatch());
    ASSERT_TRUE(controller->StartUpgrade(rows));
    ExpectEnded(u"upgrade done,please check excel.");
    EXPECT_EQ(Cell(1, 2, 6), "Connection failed.");
    EXPECT_EQ(Cell(1, 3, 6), "User name length more than 31 characters");
    EXPECT_EQ(CorvaGetUpgradesDone(MacOf("192.168.1.102").c_str()), 0);

    EXPECT_FALSE(controller->IsUpgradeTimerRunning());

    // The results cannot be saved: the save message, not the done message;
    // the run has ended all the same, and so has its timer.
    ASSERT_EQ(std::remove(path.c_str()), 0);
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    ASSERT_TRUE(TryBeginBatch());
    ASSERT_TRUE(controller->StartUpgrade(rows));
    EXPECT_TRUE(controller->IsUpgradeTimerRunning());
    ExpectEnded(u"This excel file has been opened,please save as another file.");
    EXPECT_FALSE(controller->IsUpgradeTimerRunning());
}

// A password the device's code page cannot hold: the row is refused at its
// cell and its device is never upgraded.
TEST_F(BatchUpgradeTest, APasswordTheCodePageCannotHoldIsRefusedAtItsCell)
{
    Fill(1, {{"192.168.1.110", "#37777", "vader", "Vader\U0001F600", package}});
    UpgradeRows rows = ReadRows<UpgradeRows>([](CSaveBatchToExcel& b, UpgradeRows& r) { b.ReadUpgradeSheet(r); });
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(TryBeginBatch());
    ASSERT_TRUE(controller->StartUpgrade(rows));
    ExpectEnded(u"upgrade done,please check excel.");
    EXPECT_EQ(Cell(1, 2, 6), "The text of the cell D2 cannot be written in the device's code page (GBK).");
    EXPECT_EQ(CorvaGetUpgradesDone(MacOf("192.168.1.110").c_str()), 0);
    controller->Stop();
}

// Which progress reports an upgrade asks for: by the package's size and the
// upgrade mode, and the 32-bit ones for a package that does not open for reading.
TEST(BatchUpgradeReports, BySizeModeAndWhetherThePackageOpens)
{
    sectest::TempDir dir;
    // A folder others may pass, so that an account without rights finds the files.
    ASSERT_EQ(chmod(dir.path().c_str(), 0711), 0);
    const std::string folder = dir / "open";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    const std::string small = folder + "/small.bin", large = folder + "/large.bin", locked = folder + "/locked.bin";
    std::ofstream(small) << "PK firmware";
    std::ofstream(locked) << "PK firmware";
    ASSERT_EQ(chmod(locked.c_str(), 0644), 0);
    {
        std::ofstream big(large);
        ASSERT_TRUE(big.good());
    }
    ASSERT_EQ(truncate(large.c_str(), off_t(INT32_MAX) + 1), 0); // sparse
    struct Case {
        std::string path;
        bool slow;
        bool wide;
    } cases[] = {
        {small, false, true},           {small, true, false},   {large, true, true},  {large, false, true},
        {folder + "/gone.bin", false, false}, {folder, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.wide, BatchUpgradeUsesWideReports(c.path, c.slow)) << c.path << " slow " << c.slow;

    // A package that is there but does not open for reading: as an account
    // without the right to read it (a child process, when this one may read anything).
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    auto asOthers = [&](bool slow) {
        if (geteuid() != 0)
            return BatchUpgradeUsesWideReports(locked, slow) ? 1 : 0;
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(2);
            _exit(BatchUpgradeUsesWideReports(locked, slow) ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
    };
    EXPECT_EQ(0, asOthers(false));
    EXPECT_EQ(0, asOthers(true));
}

} // namespace
