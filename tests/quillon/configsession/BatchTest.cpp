// Copying the template device's settings to many devices: three in flight,
// a result per device, failures per device.
#include "SessionFixture.h"

#include "support/WriterFaultTestSupport.h"

#include <filesystem>

namespace {

// The session fleet plus two-channel targets 192.168.3.1 to .count; target 4
// is off line and target 7 takes another password.
std::string BatchFleet(int count, const std::string& extra = std::string())
{
    std::string fleet = ReadFile(SESSION_FIXTURE_DIR "/SessionFleet.json");
    std::string targets;
    for (int i = 1; i <= count; ++i) {
        char mac[18];
        std::snprintf(mac, sizeof(mac), "02:51:4c:30:00:%02x", i);
        targets += std::string(",{\"mac\":\"") + mac + "\",\"ip\":\"192.168.3." + std::to_string(i) +
                   "\",\"deviceType\":\"IPC\",\"videoInputs\":2," + extra + "\"accounts\":[{\"user\":\"admin\","
                   "\"password\":\"" + (i == 7 ? "Other123456" : "Admin123456") + "\"}]" +
                   (i == 4 ? ",\"faults\":{\"offline\":true}" : "") + "}";
    }
    fleet.insert(fleet.rfind(']'), targets);
    return fleet;
}

class BatchTest : public SessionTest {
protected:
    void Start(int count, int kind, const std::string& extra = std::string())
    {
        StartOn(BatchFleet(count, extra), count, kind);
    }
    void StartOn(const std::string& fleet, int count, int kind)
    {
        ASSERT_EQ(1, CorvaLoadFleetText(fleet.c_str()));
        Login("192.168.1.10", DEVSGROUP_CONFIG, 1, "Admin123456", true);
        session->CommitConfigList();
        for (int i = 1; i <= count; ++i) {
            char mac[18];
            std::snprintf(mac, sizeof(mac), "02:51:4c:30:00:%02x", i);
            std::string ip = "192.168.3." + std::to_string(i);
            session->AddConfigDevice(37777, ip.c_str(), "admin", "Admin123456", mac, 0, "IPC", 100 + i, "", "");
        }
        CorvaClearCallLog();
        session->StartBatchConfig(kind);
    }
    // The picture settings copied by kind 2: channel 1, titled "Copied".
    void SetPictureTemplate()
    {
        auto color = std::make_shared<tagNET_VIDEOIN_COLOR_INFO>();
        std::memset(color.get(), 0, sizeof(*color));
        color->dwSize = sizeof(*color);
        auto backlight = std::make_shared<tagNET_VIDEOIN_BACKLIGHT_INFO>();
        std::memset(backlight.get(), 0, sizeof(*backlight));
        backlight->dwSize = sizeof(*backlight);
        auto dayNight = std::make_shared<tagNET_VIDEOIN_DAYNIGHT_INFO>();
        std::memset(dayNight.get(), 0, sizeof(*dayNight));
        dayNight->dwSize = sizeof(*dayNight);
        auto name = std::make_shared<AV_CFG_ChannelName>();
        std::memset(name.get(), 0, sizeof(*name));
        name->nStructSize = sizeof(*name);
        CopyFixedUtf8(name->szName, "Copied");
        session->SetBatchChannel(1);
        session->SetPictureTemplate(color, backlight, dayNight, name);
    }
    std::map<int, int> States() const
    {
        std::map<int, int> states;
        for (const auto& e : session->GetCurrentConfigList())
            states[e->hTreeItem - 100] = e->bFinished ? e->nState : -1;
        return states;
    }
};

// Targets with channel titles to overwrite.
constexpr const char* kTitled = "\"channelConfigs\":{\"ChannelTitle\":[{\"Name\":\"x\"},{\"Name\":\"y\"}]},";

TEST_F(BatchTest, TenDevicesThreeInFlightEachWithItsOwnResult)
{
    tagNET_VIDEOIN_SWITCH_MODE_INFO mode{};
    mode.dwSize = sizeof(mode);
    mode.emSwitchMode = 4;
    ASSERT_EQ(1, CorvaLoadFleetText(BatchFleet(10).c_str()));
    session->SetSwitchModeTemplate(mode, 1);
    Start(10, 3);
    EXPECT_EQ(1, session->IsBatchConfiguring());
    // At most three devices wait on the worker loop at a time.
    int maxQueued = 0;
    while (true) {
        int ran = RunSdk();
        maxQueued = std::max(maxQueued, ran);
        if (ran + RunMain() == 0)
            break;
    }
    EXPECT_EQ(3, maxQueued);
    EXPECT_EQ(0, session->IsBatchConfiguring());
    EXPECT_EQ(1, host->batchEnds) << "the page hears of the end once";
    std::map<int, int> expected;
    for (int i = 1; i <= 10; ++i)
        expected[i] = 1;
    expected[4] = 14; // off line: no connection
    expected[7] = 12; // wrong password
    EXPECT_EQ(expected, States());
    EXPECT_EQ(8, Count("NetSetConfigByCommand"));
    EXPECT_EQ(8, Count("NetLogout"));
    EXPECT_EQ(10u, host->icons.size());
    EXPECT_EQ(12, session->GetConfigResult(107));
    // Each device took the chosen mode on the chosen channel only.
    for (int channel : {0, 1}) {
        int32_t error = 0;
        const int32_t login = NetLogin("192.168.3.10", 37777, "admin", "Admin123456", nullptr, &error);
        ASSERT_NE(0, login);
        tagNET_VIDEOIN_SWITCH_MODE_INFO written{};
        written.dwSize = sizeof(written);
        ASSERT_EQ(1, NetGetConfigByCommand(login, 1300, channel, &written, sizeof(written), 1000, nullptr));
        EXPECT_EQ(channel == 1, written.emSwitchMode == 4) << channel;
        NetLogout(login);
    }
    EXPECT_EQ(1, session->GetConfigResult(999)); // no such entry
}

TEST_F(BatchTest, IdenticalEntriesBothFinish)
{
    // A run without devices is not left open to refuse the next one.
    Start(0, 3);
    EXPECT_EQ(0, session->IsBatchConfiguring());
    EXPECT_EQ(1, host->batchEnds);
    RunAll();
    session->CommitConfigList();
    for (int i = 0; i < 2; ++i)
        session->AddConfigDevice(37777, "192.168.1.40", "admin", "Admin123456", "", 0, "PLIM", 1, "", "");
    session->StartBatchConfig(99); // a kind without a step
    RunAll();
    auto list = session->GetCurrentConfigList();
    ASSERT_EQ(2u, list.size());
    for (const auto& e : list) {
        EXPECT_EQ(1, e->bFinished);
        EXPECT_NE(1, e->nState);
    }
    EXPECT_EQ(0, session->IsBatchConfiguring());
}

TEST_F(BatchTest, EncodingCopySendsThePendingTextsOnEachTargetsHandle)
{
    Start(3, 1);
    RunAll();
    EXPECT_EQ(3u, encode->committedTo.size());
    EXPECT_EQ((std::map<int, int>{{1, 1}, {2, 1}, {3, 1}}), States());
}

TEST_F(BatchTest, PictureCopySucceedsOnlyWhenEveryWriteDoes)
{
    SetPictureTemplate();
    Start(2, 2, kTitled);
    RunAll();
    EXPECT_EQ((std::map<int, int>{{1, 1}, {2, 1}}), States());
    // The chosen channel took the title, the other kept its own.
    const Json::Value titles = DeviceState("02:51:4c:30:00:01")["configs"]["ChannelTitle"];
    EXPECT_EQ("Copied", titles[1]["Name"].asString());
    EXPECT_EQ("x", titles[0]["Name"].asString());

    // Targets without the channel title take the other writes but fail.
    SetPictureTemplate();
    Start(2, 2);
    RunAll();
    EXPECT_EQ((std::map<int, int>{{1, 3}, {2, 3}}), States());
}

TEST_F(BatchTest, AnyPictureWriteTheDeviceRefusesFailsThatDevice)
{
    // Colour, day/night, backlight, both overlays and the title, each refused by target 1 alone.
    for (const char* refused : {"1301", "1316", "1309", "1000", "1001", "ChannelTitle"}) {
        SCOPED_TRACE(refused);
        std::string fleet = BatchFleet(2, kTitled);
        const std::string first = "\"ip\":\"192.168.3.1\",";
        fleet.insert(fleet.find(first) + first.size(),
                     std::string("\"faults\":{\"refuseWrites\":[\"") + refused + "\"]},");
        SetPictureTemplate();
        StartOn(fleet, 2, 2);
        RunAll();
        EXPECT_EQ((std::map<int, int>{{1, 3}, {2, 1}}), States());
    }
}

TEST_F(BatchTest, AndroidLogExportStaysInsideTheChosenFolder)
{
    char pattern[] = "/tmp/session-log-XXXXXX";
    std::string dir = mkdtemp(pattern);
    session->SetAndroidConfig(2, "", 0, dir);
    ASSERT_EQ(1, CorvaLoadFleetText(BatchFleet(0).c_str()));
    Login("192.168.1.40", DEVSGROUP_ANDROID);
    session->CommitConfigList();
    session->AddConfigDevice(37777, "192.168.1.40", "admin", "Admin123456", "m1", 0, "PLIM", 1, "", "");
    session->AddConfigDevice(37777, "192.168.1.40/../../x", "admin", "Admin123456", "m2", 0, "PLIM", 2, "", "");
    session->StartBatchConfig(5);
    RunAll();
    auto list = session->GetCurrentConfigList();
    EXPECT_EQ(1, list[0]->nState);
    EXPECT_EQ("LOGDATA-0123456789", ReadFile(dir + "/log192.168.1.40.tar.gz"));
    EXPECT_EQ(18, list[1]->nState);
    EXPECT_EQ(1, static_cast<int>(std::distance(std::filesystem::directory_iterator(dir),
                                                std::filesystem::directory_iterator())));
    std::filesystem::remove_all(dir);
}

TEST_F(BatchTest, AndroidLogExportKeepsTheOldFileOrWritesAWholeNewOne)
{
    char pattern[] = "/tmp/session-log-XXXXXX";
    std::string dir = mkdtemp(pattern);
    session->SetAndroidConfig(2, "", 0, dir);
    ASSERT_EQ(1, CorvaLoadFleetText(BatchFleet(0).c_str()));
    auto write = [&]() {
        session->CommitConfigList();
        session->AddConfigDevice(37777, "192.168.1.40", "admin", "Admin123456", "m1", 0, "PLIM", 1, "", "");
        session->StartBatchConfig(5);
        RunAll();
        return session->GetCurrentConfigList()[0]->nState == 1;
    };
    writerfault::ExpectOldOrNew(dir + "/log192.168.1.40.tar.gz", "old log", 18, write,
                                [](const std::string& log) { return log == "LOGDATA-0123456789"; });
    std::filesystem::remove_all(dir);
}

TEST_F(BatchTest, AndroidLogExportGivesUpOnADeviceWithoutALog)
{
    char pattern[] = "/tmp/session-log-XXXXXX";
    std::string dir = mkdtemp(pattern);
    std::string fleet = BatchFleet(0);
    fleet.replace(fleet.find("\"LOGDATA-0123456789\""), std::strlen("\"LOGDATA-0123456789\""), "\"\"");
    ASSERT_EQ(1, CorvaLoadFleetText(fleet.c_str()));
    session->SetAndroidConfig(2, "", 0, dir);
    session->AddConfigDevice(37777, "192.168.1.40", "admin", "Admin123456", "m1", 0, "PLIM", 1, "", "");
    CorvaClearCallLog();
    session->StartBatchConfig(5);
    RunAll();
    EXPECT_EQ(18, session->GetCurrentConfigList()[0]->nState);
    // The first request and a bounded number of repeats for a size.
    EXPECT_EQ(1 + CSessionBatch::kMaxLogSizeRetries, Count("NetReadDeviceFile"));
    std::filesystem::remove_all(dir);
}

TEST_F(BatchTest, ALoginWithoutHandleOrErrorIsNoSuccess)
{
    session->AddConfigDevice(37777, "192.168.3.1", "admin", "x", "m", 0, "IPC", 5, "", "");
    auto entry = session->GetCurrentConfigList()[0];
    session->Task_Login_Ret(entry, 0, 0);
    EXPECT_EQ(1, entry->bFinished);
    EXPECT_EQ(13, entry->nState);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{5, 13}}), host->icons);
    // A result for an entry that is no longer listed is dropped.
    session->CommitConfigList();
    session->Task_Config_Ret(entry, 1, COMM_ERR_NONE, 0);
    EXPECT_EQ(13, entry->nState);
}

TEST_F(BatchTest, ExitStopsStartingFurtherDevices)
{
    Start(6, 99);
    session->StopForExit();
    RunAll();
    EXPECT_EQ(3, Count("NetLoginHighSecurity"));
    EXPECT_FALSE(host->stopped.empty());
}

} // namespace
