/*
 * Applies a settings template to a virtual fleet and checks both the reports and what the devices
 * hold afterwards. One fixture drives CTemplateConfigLogic directly; the other drives
 * CTemplateConfigUILogic with its device list, queue and result masks. Both write a template file,
 * let a test queue work, drain the loops, and then read settings back through a fresh login.
 * Device work waits until the loops are run, so a test can stop a run or delete the template
 * between start and work. The fleet and its call log are global, so both fixtures clear the log in
 * SetUp and reset the fleet in TearDown.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

#include <json/json.h>

#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "template/TemplateResultMask.h"
#include "quillon/template/TemplateTestRecords.h"
#include "support/LoopTestSupport.h"
#include "template/TemplateConfigLogic.h"
#include "template/TemplateConfigUILogic.h"
#include "template/TemplateXmlFile.h"

namespace {
// Builds a JSON array with one identical entry per channel; the comma goes before each entry but
// the first. Extra formats are fixed at three, so only the main formats vary: Encode(4, 3) gives
// four channels with three main formats each.
std::string Encode(int channels, int mainFormats)
{
    std::string one =
        R"({"MainFormat":)" + TemplateTestFormats(mainFormats) + R"(,"ExtraFormat":)" + TemplateTestFormats(3) + "}";
    std::string s = "[";
    for (int i = 0; i < channels; ++i) s += (i ? "," : "") + one;
    return s + "]";
}

// Tests pick a device by its shape or fault: .1 takes the whole template, .2 has four channels of
// which 0 and 2 are connected, .3 has a single main format and a clock record that counts as
// unreadable, .4 is off line, and .5 caps both streams at 10 frames. The expected reports and
// masks below depend on these differences.
std::string Fleet()
{
    return std::string(R"({"devices":[
 {"mac":"02:51:4c:00:07:01","ip":"192.168.7.1","deviceType":"IPC","videoInputs":1,
  "accounts":[{"user":"admin","password":"Admin123456"}],
  "devConfigRecords":{"8":")") +
           kTemplateTestClock + R"("},
  "channelConfigs":{"Encode":)" +
           Encode(1, 3) + R"(}},
 {"mac":"02:51:4c:00:07:02","ip":"192.168.7.2","deviceType":"NVR","videoInputs":4,"channelStates":[2,3,2,0],
  "accounts":[{"user":"admin","password":"Admin123456"}],
  "channelConfigs":{"Encode":)" +
           Encode(4, 3) + R"(}},
 {"mac":"02:51:4c:00:07:03","ip":"192.168.7.3","deviceType":"IPC","videoInputs":1,
  "accounts":[{"user":"admin","password":"Admin123456"}],
  "devConfigRecords":{"8":"01000000"},
  "channelConfigs":{"Encode":)" +
           Encode(1, 1) + R"(}},
 {"mac":"02:51:4c:00:07:04","ip":"192.168.7.4","deviceType":"IPC","videoInputs":1,
  "accounts":[{"user":"admin","password":"Admin123456"}],"faults":{"offline":true}},
 {"mac":"02:51:4c:00:07:05","ip":"192.168.7.5","deviceType":"IPC","videoInputs":1,
  "accounts":[{"user":"admin","password":"Admin123456"}],
  "devConfigRecords":{"8":")" + kTemplateTestClock + R"("},
  "encodeCaps":{"MainFormat":[{"Video":{"FPSMax":10}}],"ExtraFormat":[{"Video":{"FPSMax":10}}]},
  "channelConfigs":{"Encode":)" + Encode(1, 3) + R"(}}
]})";
}

tagTEMPLATEINFO Template() { return TemplateTestRecord(); }

// Flattens each report to one string, name device/channel ok, so one vector comparison checks
// content and order together. "enc 3/2 1" is a successful encode write on channel 2 of device 3.
struct Sink : ITemplateConfigResultSink {
    std::vector<std::string> seen;
    void Add(const char* what, int device, int channel, int ok)
    {
        seen.push_back(std::string(what) + " " + std::to_string(device) + "/" + std::to_string(channel) + " " +
                       std::to_string(ok));
    }
    // A failed login reports its error number where a section reports its channel.
    void Task_Login_Ret(int device, std::string, std::string, long id, int error) override
    {
        // An id above 0 is a success and prints channel 0. Otherwise the error takes that place,
        // so error 9 on device 1 reads "login 1/9 0".
        Add("login", device, id > 0 ? 0 : error, id > 0);
    }
    void Task_SetFileManage_Ret(int d, std::string, std::string, int c, int ok) override { Add("fm", d, c, ok); }
    void Task_SetVideoColor_Ret(int d, std::string, std::string, int c, int ok) override { Add("vc", d, c, ok); }
    void Task_SetBLCMode_Ret(int d, std::string, std::string, int c, int ok) override { Add("blc", d, c, ok); }
    void Task_SetDayNightMode_Ret(int d, std::string, std::string, int c, int ok) override { Add("dn", d, c, ok); }
    void Task_CodeConfig_Ret(int d, std::string, std::string, int c, int ok) override { Add("enc", d, c, ok); }
    void Task_StartConfig_Ret(int d, std::string, std::string) override { Add("end", d, 0, 1); }
    // None of the expected lists contains "stop", so a stop report in one of those runs breaks the
    // comparison.
    void Task_Stop_Ret() override { seen.push_back("stop"); }
};

struct Host : ITemplateApplyHost {
    // A list of pairs and not a map, so that a device reported twice shows up in the size checks.
    std::vector<std::pair<intptr_t, TemplateResultMask>> results;
    std::vector<int> progress;
    int finished = 0, closed = 0;
    void SetDeviceResult(intptr_t item, TemplateResultMask mask) override { results.emplace_back(item, mask); }
    void OnApplyFinished() override { ++finished; }
    void SetApplyProgress(int p) override { progress.push_back(p); }
    void CloseApplyDialog() override { ++closed; }
};

// Reads a record over a login of its own, apart from the session that wrote it. Word 0 carries the
// size in bytes and word 1 selects the profile, so words must be at least 2; 16 words announce 64
// bytes. Failures are EXPECTs: the test is marked as failed, but the caller still gets a vector of
// the requested length to index.
std::vector<int32_t> ReadCommand(const char* ip, uint32_t command, int channel, int profile, size_t words)
{
    int32_t err = 0;
    int32_t h = NetLogin(ip, 37777, "admin", "Admin123456", nullptr, &err);
    std::vector<int32_t> w(words, 0);
    w[0] = static_cast<int32_t>(words * 4);
    w[1] = profile;
    EXPECT_NE(h, 0);
    EXPECT_NE(NetGetConfigByCommand(h, command, channel, w.data(), static_cast<uint32_t>(words * 4), 1000, nullptr), 0);
    NetLogout(h);
    return w;
}

// Returns the reply text for one channel, still wrapped in params and table. The buffer starts
// zeroed and becomes a string up to its first zero byte, so the unused tail is dropped.
std::string EncodeOf(const char* ip, int channel)
{
    int32_t err = 0;
    int32_t h = NetLogin(ip, 37777, "admin", "Admin123456", nullptr, &err);
    std::vector<char> buf(TEMPLATE_ENCODE_JSON_LEN, '\0');
    NetGetNamedConfig(h, "Encode", channel, buf.data(), static_cast<uint32_t>(buf.size()), &err, 1000);
    NetLogout(h);
    return buf.data();
}

// Compares eight characters only, so longer entry names that begin with NetLogin count too.
// ReadCommand and EncodeOf log in themselves and would raise the count if called first.
int Logins()
{
    int n = 0;
    for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
        CorvaCallLogEntry e;
        if (CorvaGetCallLogEntry(i, &e) && std::strncmp(e.entry, "NetLogin", 8) == 0) ++n;
    }
    return n;
}

class TemplateApplyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp skips the test body, so no test runs on a missing fleet or
        // template.
        ASSERT_EQ(1, CorvaLoadFleetText(Fleet().c_str()));
        ASSERT_EQ(WriteTemplateFile("apply.xml", Template()), TEMPLATE_SAVE_OK);
        data = LoadTemplateApplyData("apply.xml");
        ASSERT_TRUE(data);
        // Cleared last, so that the log holds just the calls made after the setup.
        CorvaClearCallLog();
    }
    void TearDown() override { CorvaResetFleet(); }
    // Declared first and therefore destroyed last: members go in reverse order, so the loops
    // outlive the logic and the sink that their tasks may refer to.
    TestLoops loops;
    TemplateApplyDataPtr data;
    std::shared_ptr<Sink> sink = std::make_shared<Sink>();
    std::shared_ptr<CTemplateConfigLogic> logic = std::make_shared<CTemplateConfigLogic>(sink);
};
} // namespace

// The result is 0 for the day profile, 1 for night, and 2 for mode 4. Modes 3 and 4 fix the
// answer, modes 0 and 7 give 0, and mode 2 alone looks at the time.
TEST(TemplateProfile, IndexFollowsTheModeAndTheDayWindow)
{
    const int t20 = 20 * 3600, t8 = 8 * 3600;
    struct Case {
        // After the leading 1 come the mode, then the start and end of the day as hour, minute and
        // second. Both ends belong to the day: with 8:00 to 20:00, second 72000 gives 0 and 72001
        // gives 1. A window from 22:00 to 6:00 does not wrap past midnight, so 23:00 gives 1.
        TEMPLATE_FILEMANAGE_INFO fm;
        int now;
        int index;
    } cases[] = {
        {{1, 0, 0, 0, 0, 0, 0, 0}, t20, 0},
        {{1, 3, 0, 0, 0, 0, 0, 0}, t20, 1},
        {{1, 4, 0, 0, 0, 0, 0, 0}, t20, 2},
        {{1, 7, 0, 0, 0, 0, 0, 0}, t20, 0},
        {{1, 2, 8, 0, 0, 20, 0, 0}, t20, 0},
        {{1, 2, 8, 0, 0, 20, 0, 0}, t20 + 1, 1},
        {{1, 2, 8, 0, 0, 20, 0, 0}, t8, 0},
        {{1, 2, 22, 0, 0, 6, 0, 0}, 23 * 3600, 1},
        {{1, 2, 8, 0, 0, 20, 0, 0}, -1, 0},  // clock not read
    };
    for (const Case& c : cases) EXPECT_EQ(CTemplateConfigLogic::ProfileIndexFor(c.fm, c.now), c.index) << c.now;
}

TEST_F(TemplateApplyTest, OneDeviceGetsEverySectionInOrderAndKeepsTheValues)
{
    logic->Task_StartConfig(0, "192.168.7.1", "admin", "Admin123456", 37777, "02:51:4c:00:07:01", 0, data);
    loops.RunAll();
    EXPECT_EQ(sink->seen, (std::vector<std::string> {"login 0/0 1", "fm 0/0 1", "vc 0/0 1", "blc 0/0 1", "dn 0/0 1",
                                                     "enc 0/0 1", "end 0/0 1"}));
    // The clock (20:00:01) lies after the day window: the night profile takes the values.
    std::vector<int32_t> color = ReadCommand("192.168.7.1", 1301, 0, 1, 16);
    // Words 1 to 6 are profile, brightness, contrast, saturation, hue and colour mode. Saturation
    // (58) comes before hue (47), the reverse of the template's order.
    EXPECT_EQ((std::vector<int32_t>(color.begin() + 1, color.begin() + 7)),
              (std::vector<int32_t> {1, 61, 52, 58, 47, TEMPLATE_COLOR_SOFT}));
    EXPECT_EQ(ReadCommand("192.168.7.1", 1301, 0, 0, 16)[2], 50);  // day profile untouched (the device's default)
    // Mode 3 in word 2 is wide dynamic range, and its level of 70 belongs in word 8.
    std::vector<int32_t> blc = ReadCommand("192.168.7.1", 1309, 0, 1, 10);
    EXPECT_EQ(blc[2], 3);
    EXPECT_EQ(blc[8], 70);
    EXPECT_EQ(ReadCommand("192.168.7.1", 1316, 0, 1, 5)[2], 2);
    // This record is not kept per profile: word 1 comes back as the mode, followed by the window,
    // here mode 2 from 8:00:00 to 20:00:00.
    std::vector<int32_t> fm = ReadCommand("192.168.7.1", 1300, 0, 0, 8);
    EXPECT_EQ((std::vector<int32_t>(fm.begin() + 1, fm.end())), (std::vector<int32_t> {2, 8, 0, 0, 20, 0, 0}));

    Json::Value enc;
    Json::Reader().parse(EncodeOf("192.168.7.1", 0), enc);
    // The template's 12 frames belong in MainFormat[1], while MainFormat[0] must hold 25. Checking
    // both catches a write to the wrong index.
    const Json::Value& m = enc["params"]["table"]["MainFormat"];
    EXPECT_EQ(m[1]["Video"]["Compression"], "H.264");
    EXPECT_EQ(m[1]["Video"]["Profile"], "High");
    EXPECT_EQ(m[1]["Video"]["FPS"], 12);
    EXPECT_EQ(m[0]["Video"]["FPS"], 25);
    EXPECT_EQ(enc["params"]["table"]["ExtraFormat"][0]["Video"]["FPS"], 10);
}

TEST_F(TemplateApplyTest, HighlightCompensationTakesTheGlareLevel)
{
    tagTEMPLATEINFO t = Template();
    // Backlight 3 in the template is highlight compensation, which the device numbers 4. Its level
    // of 40 goes to word 9, not to word 8 where the wide dynamic range level lies.
    t.BLCMode = {1, 3, 0, 40, 0};
    ASSERT_EQ(WriteTemplateFile("glare.xml", t), TEMPLATE_SAVE_OK);
    logic->Task_StartConfig(0, "192.168.7.1", "admin", "Admin123456", 37777, "a", 0, LoadTemplateApplyData("glare.xml"));
    loops.RunAll();
    std::vector<int32_t> blc = ReadCommand("192.168.7.1", 1309, 0, 1, 10);
    EXPECT_EQ(blc[2], 4);
    EXPECT_EQ(blc[9], 40);
}

// The channel states are 2, 3, 2, 0, and the two channels with state 2 are the ones written. A
// section finishes on both before the next begins: fm 3/0, fm 3/2, vc 3/0 and so on, ten section
// reports between login and end.
TEST_F(TemplateApplyTest, OnlyConnectedChannelsAreWritten)
{
    logic->Task_StartConfig(3, "192.168.7.2", "admin", "Admin123456", 37777, "m", 0, data);
    loops.RunAll();
    std::vector<std::string> want {"login 3/0 1"};
    for (const char* step : {"fm", "vc", "blc", "dn", "enc"})
        for (int c : {0, 2}) want.push_back(std::string(step) + " 3/" + std::to_string(c) + " 1");
    want.push_back("end 3/0 1");
    EXPECT_EQ(sink->seen, want);
    // Channel 1 lies between two written channels. Its day/night value must still be 0, where a
    // write would have left 2.
    EXPECT_EQ(ReadCommand("192.168.7.2", 1316, 1, 0, 5)[2], 0);
}

TEST_F(TemplateApplyTest, FailuresAreReportedPerDeviceAndSection)
{
    // Wrong password, off line, and a device with one main format and an unreadable clock.
    logic->Task_StartConfig(0, "192.168.7.1", "admin", "wrong", 37777, "a", 0, data);
    logic->Task_StartConfig(1, "192.168.7.4", "admin", "Admin123456", 37777, "b", 0, data);
    logic->Task_StartConfig(2, "192.168.7.3", "admin", "Admin123456", 37777, "c", 0, data);
    loops.RunAll();
    // The tasks are queued together but their reports do not mix. Error 1 is the wrong password
    // and 9 the device that is off line; both still send "end". Channel -1 marks the failed clock
    // read, which concerns the whole device, and the channel's own fm write then succeeds.
    EXPECT_EQ(sink->seen, (std::vector<std::string>{"login 0/1 0", "end 0/0 1", "login 1/9 0", "end 1/0 1",
                                                    "login 2/0 1", "fm 2/-1 0", "fm 2/0 1", "vc 2/0 1", "blc 2/0 1",
                                                    "dn 2/0 1", "enc 2/0 0", "end 2/0 1"}));
    // The unread clock took the day profile; the refused encode left the device as it was.
    EXPECT_EQ(ReadCommand("192.168.7.3", 1316, 0, 0, 5)[2], 2);
    Json::Value enc;
    Json::Reader().parse(EncodeOf("192.168.7.3", 0), enc);
    // This device has no MainFormat[1], the entry that takes the template's rate on the first
    // device. The list must neither grow nor change.
    EXPECT_EQ(enc["params"]["table"]["MainFormat"].size(), 1u);
    EXPECT_EQ(enc["params"]["table"]["MainFormat"][0]["Video"]["FPS"], 25);
}

TEST_F(TemplateApplyTest, ASectionTheDeviceAnswersWithResultFalseIsNotApplied)
{
    // The device's encode capabilities refuse the template's formats: it answers "result": false.
    logic->Task_StartConfig(4, "192.168.7.5", "admin", "Admin123456", 37777, "02:51:4c:00:07:05", 0, data);
    loops.RunAll();
    EXPECT_EQ(sink->seen, (std::vector<std::string> {"login 4/0 1", "fm 4/0 1", "vc 4/0 1", "blc 4/0 1", "dn 4/0 1",
                                                     "enc 4/0 0", "end 4/0 1"}));
    Json::Value enc;
    Json::Reader().parse(EncodeOf("192.168.7.5", 0), enc);
    // The template wants 12 frames here against a limit of 10. The rate stays at 25 after the
    // refusal, although the four sections before it report success.
    EXPECT_EQ(enc["params"]["table"]["MainFormat"][1]["Video"]["FPS"], 25);
}

TEST_F(TemplateApplyTest, DisabledSectionsAreNotTouched)
{
    std::string text = data->text;
    for (const char* s : {"<Encode enable=\"1\"", "<FileManageMode enable=\"1\""}) {
        size_t at = text.find(s);
        ASSERT_NE(at, std::string::npos);
        // Overwrites the first quoted 1 after the tag, which is the enable value because the
        // search string includes it. Both strings have three characters, so the rest of the text
        // keeps its place.
        text.replace(text.find("\"1\"", at), 3, "\"0\"");
    }
    auto changed = std::make_shared<TemplateApplyData>(TemplateApplyData {"x.xml", text});
    logic->Task_StartConfig(0, "192.168.7.1", "admin", "Admin123456", 37777, "a", 0, changed);
    loops.RunAll();
    EXPECT_EQ(sink->seen, (std::vector<std::string> {"login 0/0 1", "vc 0/0 1", "blc 0/0 1", "dn 0/0 1", "end 0/0 1"}));
    EXPECT_EQ(ReadCommand("192.168.7.1", 1316, 0, 0, 5)[2], 2);  // day profile without the switching section
    // The check relies on encode settings going out as a JSON request. ReadCommand above uses a
    // different call, so its own log entries do no harm.
    for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
        CorvaCallLogEntry e;
        ASSERT_TRUE(CorvaGetCallLogEntry(i, &e));
        EXPECT_STRNE(e.entry, "NetSendJsonRequest");
    }
}

namespace {
class TemplateRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, CorvaLoadFleetText(Fleet().c_str()));
        ASSERT_EQ(WriteTemplateFile("run.xml", Template()), TEMPLATE_SAVE_OK);
        run = CTemplateConfigUILogic::Create(host);
        run->SetTemplatePath("run.xml");
        CorvaClearCallLog();
    }
    void TearDown() override { CorvaResetFleet(); }
    // The item is the key under which results are stored. It keeps two rows apart when ip and mac
    // are equal, and the mac may be empty.
    void Add(const char* ip, const char* password, const char* mac, intptr_t item)
    {
        run->AddDevice(37777, ip, "admin", password, mac, item, 0);
    }
    bool Has(intptr_t item, unsigned entry) { return TestMaskBit(run->GetResultMask(item).bytes, entry); }
    TestLoops loops;
    std::shared_ptr<Host> host = std::make_shared<Host>();
    std::shared_ptr<CTemplateConfigUILogic> run;
};
}  // namespace

TEST_F(TemplateRunTest, SevenDevicesFiveQueuedEachWithItsOwnMark)
{
    Add("192.168.7.1", "Admin123456", "02:51:4c:00:07:01", 101);
    Add("192.168.7.1", "wrong", "02:51:4c:00:07:01", 102);  // the same device listed twice
    Add("192.168.7.4", "Admin123456", "02:51:4c:00:07:04", 103);
    Add("192.168.7.3", "Admin123456", "02:51:4c:00:07:03", 104);
    Add("192.168.7.2", "Admin123456", "02:51:4c:00:07:02", 105);
    Add("192.168.7.2", "Admin123456", "", 106);
    Add("192.168.7.1", "Admin123456", "", 107);
    ASSERT_EQ(run->StartConfig(), 1);
    EXPECT_EQ(run->IsRunning(), 1);
    // Marks are set as soon as the run starts, before a task has run: the fifth device counts as
    // started and the sixth waits. RunSdk then finds exactly five tasks, and RunAll brings in the
    // last two.
    EXPECT_TRUE(Has(105, TEMPLATE_RESULT_STARTED));
    EXPECT_TRUE(Has(106, TEMPLATE_RESULT_WAITING));
    EXPECT_EQ(loops.RunSdk(), 5);
    loops.RunAll();

    EXPECT_EQ(run->IsRunning(), 0);
    EXPECT_EQ(host->closed, 1);
    EXPECT_EQ(host->finished, 1);
    ASSERT_EQ(host->results.size(), 7u);
    // Seven devices but eight calls, because the full count is sent once more at the end.
    EXPECT_EQ(host->progress, (std::vector<int> {1, 2, 3, 4, 5, 6, 7, 7}));
    // Among the entries checked, a device must hold exactly those listed. A failed login leaves 2
    // without 1. Device 104, with its clock and encode failures, holds 6 and 14 and also lacks 1.
    struct Want {
        intptr_t item;
        std::vector<unsigned> set;
    } wants[] = {{101, {1}}, {102, {2}}, {103, {2}}, {104, {6, 14}}, {105, {1}}, {106, {1}}, {107, {1}}};
    for (const Want& w : wants)
        for (unsigned e : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 14u}) {
            bool expected = std::find(w.set.begin(), w.set.end(), e) != w.set.end();
            EXPECT_EQ(Has(w.item, e), expected) << w.item << " entry " << e;
        }
    // An item that was not added reads as waiting too, so that mark alone does not prove a device
    // is in the list.
    EXPECT_TRUE(Has(999, TEMPLATE_RESULT_WAITING));
}

TEST_F(TemplateRunTest, StopLetsQueuedDevicesFinishAndClosesTheDialog)
{
    for (intptr_t i = 0; i < 7; ++i) Add("192.168.7.1", "Admin123456", "02:51:4c:00:07:01", 200 + i);
    ASSERT_EQ(run->StartConfig(), 1);
    loops.sdk->RunOneTask();  // one device done, its results not yet back
    run->Stop();
    loops.RunAll();
    EXPECT_EQ(run->IsRunning(), 0);
    EXPECT_EQ(host->closed, 1);
    // Items 200 to 204 were queued before the stop and all report. Items 205 and 206 get no result
    // and keep waiting, yet progress still ends on the full count of 7.
    EXPECT_EQ(host->results.size(), 5u);
    EXPECT_EQ(host->progress.back(), 7);
    EXPECT_TRUE(Has(204, TEMPLATE_RESULT_STARTED));
    EXPECT_TRUE(Has(205, TEMPLATE_RESULT_WAITING));
    EXPECT_TRUE(Has(206, TEMPLATE_RESULT_WAITING));
}

TEST_F(TemplateRunTest, UnusableTemplateFailsEveryDeviceWithoutALogin)
{
    const std::string allOff = R"(<IPC><VideoColor enable="0"><Channel/></VideoColor><BLCMode enable="0"><Channel/></BLCMode>)"
                               R"(<DayNightMode enable="0"><Channel/></DayNightMode><Encode enable="0"><Channel/></Encode><PcSyn/></IPC>)";
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // run opens it.
    std::ofstream("off.xml") << allOff;
    std::ofstream("bad.xml") << "<ACS/>";
    for (const char* path : {"missing.xml", "off.xml", "bad.xml"}) {
        // Host and list outlive each round. Without these resets the second path would see four
        // results and not two.
        host->results.clear();
        run->ClearDevices();
        Add("192.168.7.1", "Admin123456", "a", 1);
        Add("192.168.7.2", "Admin123456", "b", 2);
        run->SetTemplatePath(path);
        EXPECT_EQ(run->StartConfig(), 0) << path;
        loops.RunAll();
        EXPECT_EQ(run->IsRunning(), 0);
        ASSERT_EQ(host->results.size(), 2u);
        for (intptr_t item : {1, 2}) {
            EXPECT_TRUE(Has(item, TEMPLATE_RESULT_TEMPLATE));
            EXPECT_FALSE(Has(item, TEMPLATE_RESULT_STARTED));
            EXPECT_FALSE(Has(item, TEMPLATE_RESULT_WAITING));
        }
    }
    // Covers all three rounds, as the log was last cleared in SetUp.
    EXPECT_EQ(Logins(), 0);
}

TEST_F(TemplateRunTest, TheRunKeepsTheTemplateItStartedWith)
{
    Add("192.168.7.1", "Admin123456", "a", 1);
    ASSERT_EQ(run->StartConfig(), 1);
    std::remove("run.xml");  // deleted mid-run: the devices still get the copy
    loops.RunAll();
    EXPECT_TRUE(Has(1, TEMPLATE_RESULT_STARTED));
    // The copy outlives the run, and it must still parse as a template although its file is gone.
    ASSERT_TRUE(run->GetRunTemplate());
    CTemplateXmlFile copy(*run->GetRunTemplate());
    EXPECT_EQ(copy.IsValidTemplate(), 1);
    EXPECT_EQ(ReadCommand("192.168.7.1", 1316, 0, 1, 5)[2], 2);
}

TEST_F(TemplateApplyTest, AnUnreadableEncodeReplyFailsTheSectionAndWritesNothing)
{
    // The device answers the read of its encode settings with text nested far
    // past any reason, or broken: the section fails and the run goes on.
    const std::string deep =
        R"({"result":true,"params":{"table":{"MainFormat":)" + std::string(1500, '[') + std::string(1500, ']') + "}}}";
    // The first reply is balanced but 1500 arrays deep, past JsonCpp's default nesting limit of
    // 1000; the second breaks off inside an object. Both sit in the fleet as plain strings, so the
    // fleet text itself still parses.
    for (const std::string& reply : {deep, std::string(R"({"result":true,"params":{"table":{"MainFormat":[{)")}) {
        Json::Value fleet;
        Json::Reader().parse(Fleet(), fleet);
        Json::Value device = fleet["devices"][0];
        device["mac"] = "02:51:4c:00:07:06";
        device["ip"] = "192.168.7.6";
        device["faults"]["rawReplies"]["Encode"] = reply;
        fleet["devices"].append(device);
        ASSERT_EQ(1, CorvaLoadFleetText(Json::FastWriter().write(fleet).c_str()));
        sink->seen.clear();
        logic->Task_StartConfig(5, "192.168.7.6", "admin", "Admin123456", 37777, "02:51:4c:00:07:06", 0, data);
        loops.RunAll();
        EXPECT_EQ(sink->seen, (std::vector<std::string> {"login 5/0 1", "fm 5/0 1", "vc 5/0 1", "blc 5/0 1",
                                                         "dn 5/0 1", "enc 5/0 0", "end 5/0 1"}))
            << reply.substr(0, 60);
        // Takes the stored settings from the fleet's own state, because a read over the network
        // would get the raw reply instead.
        std::vector<char> state(1 << 20, '\0');
        CorvaGetDeviceState("02:51:4c:00:07:06", state.data(), static_cast<uint32_t>(state.size()));
        Json::Value written;
        Json::Reader().parse(state.data(), written);
        EXPECT_EQ(written["configs"]["Encode"], device["channelConfigs"]["Encode"]) << reply.substr(0, 60);
    }
}
