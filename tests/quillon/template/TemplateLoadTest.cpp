// The template export against a small virtual fleet: what a device's settings
// become, the order of the reports, failures and stops, and that a device's own
// template applied back changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <json/json.h>

#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "support/LoopTestSupport.h"
#include "template/TemplateConfigLogic.h"
#include "template/TemplateLoadLogic.h"
#include "template/TemplateXmlFile.h"

namespace {
// High profile and CBR are chosen for their translation: they must come out as "H.264H" and rate
// control 0.
const char* kFormat =
    R"({"VideoEnable":true,"AudioEnable":true,"Video":{"Compression":"H.264","Profile":"High","FPS":20,)"
    R"("BitRate":3072,"BitRateControl":"CBR","Quality":4,"Width":1920,"Height":1080},"Audio":{"Compression":"AAC"}})";

std::string Fleet()
{
    // The same format fills all three places, so the exported values do not depend on which entry
    // is read. Two main formats are given because an apply to a device with just one has its
    // encode section refused.
    const std::string encode =
        std::string(R"([{"MainFormat":[)") + kFormat + "," + kFormat + R"(],"ExtraFormat":[)" + kFormat + "]}]";
    return R"({"devices":[
 {"mac":"02:51:4c:00:08:01","ip":"192.168.8.1","deviceType":"IPC","videoInputs":1,
  "accounts":[{"user":"admin","password":"Admin123456"}],
  "channelConfigs":{"Encode":)" +
           encode + R"(}},
 {"mac":"02:51:4c:00:08:02","ip":"192.168.8.2","deviceType":"IPC","videoInputs":1,
  "accounts":[{"user":"admin","password":"Admin123456"}]}
]})";
}

// Keeps one list for the record and the reports, so that their relative order can be checked. The
// last record is held for the tests to inspect.
struct Sink : ITemplateLoadResultSink {
    std::vector<std::string> seen;
    std::shared_ptr<tagTEMPLATEINFO> info;
    void SetTemplateInfo(std::shared_ptr<tagTEMPLATEINFO> i) override
    {
        info = i;
        seen.push_back("record");
    }
    void Task_Login_Ret(std::string, std::string, int32_t h, int error) override
    {
        seen.push_back(h ? "login" : "login 0, error " + std::to_string(error));
    }
    void UpgradeProgress(int step) override { seen.push_back("progress " + std::to_string(step)); }
    void Task_StartConfig_Ret(std::string, std::string, int r) override { seen.push_back("end " + std::to_string(r)); }
};

// Checks each section at the moment it is reported, so a refused write fails the test by itself
// and not only through the later comparison of snapshots.
struct NoApplySink : ITemplateConfigResultSink {
    void Task_Login_Ret(int, std::string, std::string, long, int) override {}
    void Task_SetFileManage_Ret(int, std::string, std::string, int, int ok) override { EXPECT_EQ(1, ok); }
    void Task_SetVideoColor_Ret(int, std::string, std::string, int, int ok) override { EXPECT_EQ(1, ok); }
    void Task_SetBLCMode_Ret(int, std::string, std::string, int, int ok) override { EXPECT_EQ(1, ok); }
    void Task_SetDayNightMode_Ret(int, std::string, std::string, int, int ok) override { EXPECT_EQ(1, ok); }
    void Task_CodeConfig_Ret(int, std::string, std::string, int, int ok) override { EXPECT_EQ(1, ok); }
    void Task_StartConfig_Ret(int, std::string, std::string) override {}
    void Task_Stop_Ret() override {}
};

// Holds a login for the object's lifetime. A temporary such as DeviceState(ip).Snapshot() logs out
// at the end of its statement, before the next export or apply begins.
class DeviceState {
public:
    explicit DeviceState(const char* ip)
    {
        int32_t err = 0;
        m_handle = NetLogin(ip, 37777, "admin", "Admin123456", nullptr, &err);
        EXPECT_NE(0, m_handle);
    }
    ~DeviceState() { NetLogout(m_handle); }
    // Word 0 is overwritten with the size in bytes, so callers pass 0 there; five words become 20.
    // The vector is taken by value and must not be empty.
    void Set(uint32_t command, std::vector<int32_t> words)
    {
        words[0] = static_cast<int32_t>(words.size() * 4);
        EXPECT_NE(0, NetSetConfigByCommand(m_handle, command, 0, words.data(), uint32_t(words.size() * 4), 1000,
                                           nullptr, nullptr));
    }
    // The profile goes into word 1 of the request, so count must be at least 2.
    std::vector<int32_t> Get(uint32_t command, int profile, size_t count)
    {
        std::vector<int32_t> w(count, 0);
        w[0] = static_cast<int32_t>(count * 4);
        w[1] = profile;
        NetGetConfigByCommand(m_handle, command, 0, w.data(), uint32_t(count * 4), 1000, nullptr);
        return w;
    }
    std::string Named(const char* name)
    {
        std::vector<char> buf(32768, '\0');
        int32_t err = 0;
        // One byte less than the buffer is offered, so the last zero stays in place and ends the
        // string.
        NetGetNamedConfig(m_handle, name, 0, buf.data(), uint32_t(buf.size() - 1), &err, 1000);
        return buf.data();
    }
    // Turns the settings into one comparable text: 31 words for each of three profiles, the 8
    // words of the switching record, which is not kept per profile, and the encode reply. All
    // three profiles are included so that a write to the wrong one shows up.
    std::string Snapshot()
    {
        std::string s;
        for (int p = 0; p < 3; ++p)
            for (auto c : {std::make_pair(1301u, 16), std::make_pair(1309u, 10), std::make_pair(1316u, 5)})
                for (int32_t w : Get(c.first, p, size_t(c.second))) s += std::to_string(w) + ",";
        for (int32_t w : Get(1300, 0, 8)) s += std::to_string(w) + ",";
        return s + Named("Encode");
    }

private:
    int32_t m_handle = 0;
};

class TemplateLoadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(1, CorvaLoadFleetText(Fleet().c_str())); }
    void TearDown() override { CorvaResetFleet(); }
    // The day profile of 192.168.8.1, in force all day long.
    static void Picture(std::vector<int32_t> backlight, int32_t dayNight)
    {
        DeviceState dev("192.168.8.1");
        // Mode 2 with a window from 0:00:00 to 23:59:59 picks profile 0 at every second of the
        // day, so the tests do not depend on the device's clock.
        dev.Set(1300, {0, 2, 0, 0, 0, 23, 59, 59});
        dev.Set(1301, {0, 0, 61, 52, 58, 47, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        dev.Set(1309, std::move(backlight));
        dev.Set(1316, {0, 0, dayNight, 0, 0});
    }
    // Returns after the loops are drained, so the reports and the record can be checked at once.
    void Export(const char* ip, const char* password = "Admin123456")
    {
        logic->Task_StartConfig(ip, "admin", password, "mac", 37777, 0);
        loops.RunAll();
    }
    TestLoops loops;
    std::shared_ptr<Sink> sink = std::make_shared<Sink>();
    std::shared_ptr<CTemplateLoadLogic> logic = std::make_shared<CTemplateLoadLogic>(sink);
};
}  // namespace

// Only "H.264" in exactly that spelling gets a suffix: High adds H, Baseline adds B and Main adds
// nothing. Rate control is 0 for CBR and 1 for everything else here, a missing value included. A
// frame rate given as a string or an array reads as 0.
TEST(TemplateExportEncode, CompressionRateControlAndKindsOfMembers)
{
    struct Case {
        const char* video;
        const char* code;
        int32_t control;
        int32_t fps;
    } cases[] = {
        {R"({"Compression":"H.264","Profile":"High","BitRateControl":"CBR","FPS":25})", "H.264H", 0, 25},
        {R"({"Compression":"H.264","Profile":"Baseline","BitRateControl":"VBR"})", "H.264B", 1, 0},
        {R"({"Compression":"H.264","Profile":"Main"})", "H.264", 1, 0},
        {R"({"Compression":"H.265","Profile":"High","FPS":"25"})", "H.265", 1, 0},
        {R"({"Compression":"h.264","Profile":"High","FPS":[1]})", "h.264", 1, 0},
        {R"([1,2])", "", 1, 0},
    };
    for (const Case& c : cases) {
        Json::Value reply;
        Json::Reader().parse(std::string(R"({"params":{"table":{"MainFormat":[{"Video":)") + c.video +
                                 R"(,"AudioEnable":true}],"ExtraFormat":{"x":1}}}})",
                             reply);
        // Zeroed first, so a value that is skipped reads as 0 or an empty string. AudioEnable
        // stands beside Video and is still read when Video is an array.
        TEMPLATE_ENCODE_INFO e{};
        FillTemplateEncode(reply, 1, e);
        EXPECT_STREQ(c.code, e.MStreamNCodeMode) << c.video;
        EXPECT_EQ(c.control, e.MStreamNBitRateControl) << c.video;
        EXPECT_EQ(c.fps, e.MStreamNFrameRate) << c.video;
        EXPECT_EQ(1, e.MAudioEnable);
        EXPECT_EQ(1, e.MVideoStandard);
        EXPECT_EQ(0, e.EStreamMEnable);  // an extra list that is no array reads as missing
    }
}

// Must agree with the profile choice made on apply, or an exported picture would return to another
// profile. The end second counts as day: 64800 gives 0 and 64801 gives 1. A window from 22:00 to
// 6:00 gives night at both 3:00 and 23:00. When the record was not read, mode 4 gives 0 and not 2.
TEST(TemplateExportProfile, ModeAndDayWindowChooseTheColourProfile)
{
    const int t18 = 18 * 3600;
    struct Case {
        bool read;
        TemplateSwitchModeRecord r;
        int now;
        int profile;
    } cases[] = {
        {true, {32, 2, 6, 0, 0, 18, 0, 0}, t18, 0},      {true, {32, 2, 6, 0, 0, 18, 0, 0}, t18 + 1, 1},
        {true, {32, 2, 22, 0, 0, 6, 0, 0}, 3 * 3600, 1}, {true, {32, 2, 22, 0, 0, 6, 0, 0}, 23 * 3600, 1},
        {true, {32, 1, 0, 0, 0, 0, 0, 0}, 0, 0},         {true, {32, 3, 0, 0, 0, 0, 0, 0}, 0, 1},
        {true, {32, 4, 0, 0, 0, 0, 0, 0}, 0, 2},         {false, {32, 4, 0, 0, 0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.profile, TemplateColourProfile(c.read, c.r, c.now)) << c.r.mode;
}

TEST_F(TemplateLoadTest, AnExportReadsTheDevicesPictureAndEncodeState)
{
    Picture({0, 0, 4, 0, 0, 0, 0, 0, 0, 35}, 2);  // HLC at 35
    Export("192.168.8.1");
    // The record is handed over on the worker, before loop 1 runs the posted reports.
    EXPECT_EQ((std::vector<std::string>{"record", "login", "progress 1", "progress 2", "progress 3", "end 1"}),
              sink->seen);
    ASSERT_TRUE(sink->info);
    const tagTEMPLATEINFO& t = *sink->info;
    EXPECT_EQ(1, t.VideoColor.id);
    // The device stores saturation (58) before hue (47) and the template the other way round, so
    // two different values are needed to reveal a swap.
    EXPECT_EQ((std::vector<int32_t>{1, 61, 52, 47, 58}),
              (std::vector<int32_t>{t.VideoColor.ColorMode, t.VideoColor.Brightness, t.VideoColor.Contrast,
                                    t.VideoColor.Hue, t.VideoColor.Saturation}));
    // Device mode 4 becomes template value 3, and the level comes from word 9.
    EXPECT_EQ(3, t.BLCMode.Backlight);
    EXPECT_EQ(35, t.BLCMode.GlareInhibition);
    EXPECT_EQ(2, t.DayNightMode.DayNight);
    EXPECT_EQ(2, t.FileManageMode.FileManage);
    EXPECT_EQ(23, t.FileManageMode.EndTimeHour);  // the device's window is kept
    EXPECT_STREQ("H.264H", t.Encode.MStreamNCodeMode);
    EXPECT_EQ(3072, t.Encode.EStreamNBitRate);
    EXPECT_EQ(0, t.Encode.MStreamNBitRateControl);
    // The export leaves name and device type empty for its caller to fill in.
    EXPECT_EQ(0, t.TemplateName[0]);
    EXPECT_EQ(0, t.DeviceType[0]);
}

TEST_F(TemplateLoadTest, ADevicesOwnTemplateAppliedBackChangesNothing)
{
    Picture({0, 0, 3, 0, 0, 0, 0, 0, 70, 0}, 1);  // WDR at 70
    // Taken before the export, so the comparison at the end covers reading as well as applying.
    const std::string before = DeviceState("192.168.8.1").Snapshot();
    Export("192.168.8.1");
    ASSERT_TRUE(sink->info);
    tagTEMPLATEINFO t = *sink->info;
    // The export left this field empty. The copy includes the terminator: four UTF-16 units, 8
    // bytes.
    std::memcpy(t.DeviceType, u"IPC", sizeof(u"IPC"));
    ASSERT_EQ(TEMPLATE_SAVE_OK, WriteTemplateFile("own.xml", t));
    auto applied = std::make_shared<NoApplySink>();
    auto apply = std::make_shared<CTemplateConfigLogic>(applied);
    apply->Task_StartConfig(0, "192.168.8.1", "admin", "Admin123456", 37777, "mac", 0, LoadTemplateApplyData("own.xml"));
    loops.RunAll();
    EXPECT_EQ(before, DeviceState("192.168.8.1").Snapshot());
}

TEST_F(TemplateLoadTest, FailuresAndStops)
{
    Export("192.168.8.1", "wrong");
    EXPECT_EQ((std::vector<std::string>{"login 0, error 1", "end 0"}), sink->seen);

    // The device refuses "Encode": a record of what was read, and result 0.
    sink->seen.clear();
    Export("192.168.8.2");
    EXPECT_EQ((std::vector<std::string>{"record", "login", "progress 1", "progress 2", "progress 3", "end 0"}),
              sink->seen);
    ASSERT_TRUE(sink->info);
    // With no encode reply the rate control takes its fallback of 1, as for a missing member.
    EXPECT_EQ(1, sink->info->Encode.MStreamNBitRateControl);
    // Dropped so that the stop case below cannot pass or fail on this older record.
    sink->info.reset();

    // A stop seen at the first check after a good colour read.
    sink->seen.clear();
    // Set before the start, so the flag must survive it. The task ends with result 1 but sends
    // neither record nor progress.
    logic->SetStop(1);
    Export("192.168.8.1");
    EXPECT_EQ((std::vector<std::string>{"login", "end 1"}), sink->seen);
    EXPECT_FALSE(sink->info);
    // The flag stays set until it is cleared here.
    logic->SetStop(0);

    // A page that is gone gets nothing, and the login still ends.
    auto gone = std::make_shared<Sink>();
    auto orphan = std::make_shared<CTemplateLoadLogic>(gone);
    // Gives up the test's only reference before the start, so the logic must cope with a sink that
    // no longer exists.
    gone.reset();
    orphan->Task_StartConfig("192.168.8.1", "admin", "Admin123456", "mac", 37777, 0);
    EXPECT_EQ(0, loops.RunMain());
}
