// Picture profiles, channel title, switch mode and watermark of a channel,
// and the alarm controller's cellular settings.
#include "SessionFixture.h"

namespace {

const char kIPC[] = "02:51:4c:10:00:01";

class PictureTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        Login("192.168.1.10", DEVSGROUP_CONFIG, 1, "Admin123456", true);
        host->events.clear();
        CorvaClearCallLog();
    }
};

TEST_F(PictureTest, SavedProfileIsReadBackForItsProfileOnly)
{
    auto color = std::make_shared<tagNET_VIDEOIN_COLOR_INFO>();
    std::memset(color.get(), 0, sizeof(*color));
    color->dwSize = sizeof(*color);
    color->emCfgType = 1; // night
    color->nBrightness = 77;
    session->SaveVideoInColor(0, color);
    RunAll();
    EXPECT_TRUE(host->Has("ClearPendingSave"));

    for (int profile : {1, 0}) {
        host->pictureOk = -1;
        session->GetVedioChannelParams(0, profile);
        RunAll();
        EXPECT_EQ(0, host->outstanding);
        ASSERT_TRUE(host->color);
        EXPECT_EQ(1, host->pictureOk);
        EXPECT_EQ(profile, host->color->emCfgType);
        EXPECT_EQ(profile == 1 ? 77 : 50, host->color->nBrightness); // an unsaved profile: the default
        EXPECT_EQ("Gate", FixedText(host->channelName->szName));
    }
    // A given profile skips the switch-mode read; the temporary switch follows every read.
    EXPECT_EQ(0, Count("NetGetConfigByCommand") - 3 * 2);
    EXPECT_EQ(4, Count("NetSendJsonRequest"));
}

TEST_F(PictureTest, SavingThePictureWritesTheChosenChannelAndAnyRefusalFails)
{
    // Colour, backlight and day/night of channel 1, day profile; then each refused in turn.
    struct Written
    {
        uint32_t command, size;
        int32_t value; // the record's third word
    } const written[] = {{1301, 64, 61}, {1309, 40, 3}, {1316, 20, 2}};
    for (const char* refused : {"", "1301", "1309", "1316"}) {
        SCOPED_TRACE(refused);
        std::string fleet = ReadFile(SESSION_FIXTURE_DIR "/SessionFleet.json");
        const std::string at = "\"ip\": \"192.168.1.10\",";
        fleet.insert(fleet.find(at) + at.size(), std::string("\"faults\":{\"refuseWrites\":[\"") + refused + "\"]},");
        ASSERT_EQ(1, CorvaLoadFleetText(fleet.c_str()));
        Login("192.168.1.10", DEVSGROUP_CONFIG, 1, "Admin123456", true);
        auto color = std::make_shared<tagNET_VIDEOIN_COLOR_INFO>();
        std::memset(color.get(), 0, sizeof(*color));
        color->dwSize = sizeof(*color);
        color->nBrightness = 61;
        auto backlight = std::make_shared<tagNET_VIDEOIN_BACKLIGHT_INFO>();
        std::memset(backlight.get(), 0, sizeof(*backlight));
        backlight->dwSize = sizeof(*backlight);
        backlight->emBlackMode = 3;
        auto dayNight = std::make_shared<tagNET_VIDEOIN_DAYNIGHT_INFO>();
        std::memset(dayNight.get(), 0, sizeof(*dayNight));
        dayNight->dwSize = sizeof(*dayNight);
        dayNight->emDayNightType = 2;
        host->events.clear();
        session->SaveVedioEffect(1, color, backlight, dayNight);
        RunAll();
        EXPECT_TRUE(host->Has(std::string("SaveVedioEffect ") + (refused[0] ? "0" : "1")));
        int32_t error = 0;
        const int32_t login = NetLogin("192.168.1.10", 37777, "admin", "Admin123456", nullptr, &error);
        ASSERT_NE(0, login);
        for (const Written& w : written)
            for (int channel : {0, 1}) {
                std::vector<int32_t> words(w.size / 4, 0);
                words[0] = static_cast<int32_t>(w.size);
                ASSERT_EQ(1, NetGetConfigByCommand(login, w.command, channel, words.data(), w.size, 1000, nullptr));
                const bool taken = channel == 1 && std::to_string(w.command) != refused;
                // An unwritten colour record holds the default brightness.
                EXPECT_EQ(taken ? w.value : w.command == 1301 ? 50 : 0, words[2]) << w.command << " channel " << channel;
            }
        NetLogout(login);
    }
}

TEST_F(PictureTest, ProfileInForceFollowsTheSwitchMode)
{
    // Switch by time from 06:00:00 to 18:00:00 at a device time of the test's choosing.
    struct Case {
        int mode;
        int hour, minute, second;
        int profile;
    };
    const Case cases[] = {{2, 6, 0, 0, 0},  {2, 18, 0, 0, 0}, {2, 18, 0, 1, 1}, {2, 5, 59, 59, 1},
                          {3, 12, 0, 0, 1}, {4, 12, 0, 0, 2}, {9, 12, 0, 0, 0}};
    for (const Case& c : cases) {
        char time[80];
        // NET_DEVICE_TIME: six int32, hour, minute and second last.
        std::snprintf(time, sizeof(time), "EA070000 01000000 01000000 %02X000000 %02X000000 %02X000000", c.hour,
                      c.minute, c.second);
        std::string fleet = ReadFile(SESSION_FIXTURE_DIR "/SessionFleet.json");
        fleet.replace(fleet.find("\"channelStates\""), 0,
                      std::string("\"devConfigRecords\": {\"8\": \"") + time + "\"},\n      ");
        ASSERT_EQ(1, CorvaLoadFleetText(fleet.c_str()));
        Login("192.168.1.10", DEVSGROUP_CONFIG, 1, "Admin123456", true);
        tagNET_VIDEOIN_SWITCH_MODE_INFO mode{};
        mode.dwSize = sizeof(mode);
        mode.emSwitchMode = c.mode;
        mode.nDayStartHour = 6;
        mode.nDayEndHour = 18;
        session->SaveFileConfig(mode, 0);
        session->GetVedioChannelParams(0, -1);
        RunAll();
        ASSERT_TRUE(host->color);
        EXPECT_EQ(c.profile, host->color->emCfgType) << c.mode << " " << c.hour << ":" << c.minute << ":" << c.second;
    }
}

TEST_F(PictureTest, SwitchModeAndChannelTitleAreSaved)
{
    tagNET_VIDEOIN_SWITCH_MODE_INFO mode{};
    mode.dwSize = sizeof(mode);
    mode.emSwitchMode = 3;
    session->SaveFileConfig(mode, 1);
    mode.emSwitchMode = 4; // changed after the call: the task keeps its copy
    session->GetFileConfigPara(1);
    EXPECT_EQ(1, host->outstanding);
    RunAll();
    EXPECT_EQ(0, host->outstanding);
    EXPECT_EQ((std::vector<std::string>{"SaveFileConfig 1", "FileConfig 3 1"}), host->events);

    auto name = std::make_shared<AV_CFG_ChannelName>();
    std::memset(name.get(), 0, sizeof(*name));
    name->nStructSize = sizeof(*name);
    CopyFixedUtf8(name->szName, "Back door");
    session->SaveChannelName(1, name);
    RunAll();
    EXPECT_TRUE(host->Has("SaveChannelName 1"));
    EXPECT_EQ("Back door", DeviceState(kIPC)["configs"]["ChannelTitle"][1]["Name"].asString());
    // The three title overlays are read and written back before the title.
    EXPECT_EQ((std::vector<std::string>{"NetSetConfigByCommand::1300:1", "NetSetConfigByCommand::1000:1",
                                        "NetSetConfigByCommand::1001:1", "NetSetConfigByCommand::1006:1"}),
              Calls("NetSetConfigByCommand"));
}

TEST_F(PictureTest, AlarmControllerCellularSettingsAreReadAndApplied)
{
    Login("192.168.1.30", DEVSGROUP_ZAL);
    session->NetWorkInforRefresh();
    RunAll();
    ASSERT_TRUE(host->netInfo);
    EXPECT_EQ("internet", FixedText(host->netInfo->stuCellular.szAPN));
    EXPECT_EQ(7, host->netInfo->stuCellular.emNetType);
    EXPECT_EQ(5, host->netInfo->nNetTypeCount);
    EXPECT_EQ("FDD-LTE", FixedText(host->netInfo->szNetTypes[3]));

    auto apply = std::make_shared<ZAL_NETWORK_INFO>(*host->netInfo);
    CopyFixedUtf8(apply->stuCellular.szAPN, std::string(40, 'a'));
    apply->stuCellular.nReserved16 = 0;
    host->messages.clear();
    session->NetWorkInfoConfig(apply);
    session->NetWorkInforRefresh();
    RunAll();
    EXPECT_EQ(std::vector<std::string>{"Attention: Config successfully."}, host->messages);
    EXPECT_EQ(std::string(31, 'a'), FixedText(host->netInfo->stuCellular.szAPN));

    // A controller without the module: the empty record, then the module message.
    Login("192.168.1.10", DEVSGROUP_ZAL);
    host->messages.clear();
    host->events.clear();
    session->NetWorkInforRefresh();
    RunAll();
    EXPECT_TRUE(host->Has("NetInfo 0"));
    EXPECT_EQ(std::vector<std::string>{"Attention: No2G4GMoudle"}, host->messages);
}

} // namespace
