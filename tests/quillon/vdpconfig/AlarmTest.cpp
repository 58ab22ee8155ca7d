// Alarm zones, arming modes, arming and disarming of an indoor monitor.
#include "VDPFixture.h"
#include "support/VDPFleetTestSupport.h"

using Events = std::vector<std::string>;

namespace {
using namespace vdpfleet;
} // namespace

class AlarmTest : public VDPTest {
protected:
    void SetUp() override
    {
        VDPTest::SetUp();
        LoginVDP("192.168.4.10", 0x81);
    }
    static Json::Value Zones() { return DeviceState(kMonitor)["configs"]["Alarm"]; }
    static Json::Value Arming() { return DeviceState(kMonitor)["configs"]["CommGlobal"]; }
    void Run(int operation)
    {
        tab->events.clear();
        session->SetVDPConfig(operation);
        RunAll();
    }
};

TEST_F(AlarmTest, ArmingWithTheRightPasswordEnablesTheModesNormalZones)
{
    Json::Value before = Zones();
    ops->SetArmInfo("123456", 1); // "Outdoor": zones 0 to 5
    Run(VDP_OPR_ARM);
    EXPECT_EQ((Events{"ZDHRet 5 0 0"}), tab->events);
    Json::Value arming = Arming();
    EXPECT_TRUE(arming["AlarmEnable"].asBool());
    EXPECT_EQ("Outdoor", arming["CurrentProfile"].asString());
    Json::Value after = Zones();
    // Normal zones of the list on; bypassed, removed and always-on zones off.
    const bool enabled[8] = {true, true, false, true, false, false, false, false};
    for (int zone = 0; zone < 8; ++zone) {
        EXPECT_EQ(enabled[zone], after[zone]["Enable"].asBool()) << zone;
        Json::Value rest = after[zone];
        rest["Enable"] = before[zone]["Enable"];
        EXPECT_EQ(before[zone], rest) << zone;
    }
}

TEST_F(AlarmTest, WrongPasswordsChangeNothing)
{
    Json::Value zones = Zones(), arming = Arming();
    const struct {
        int operation;
        const char* password;
        const char* result;
    } cases[] = {
        {VDP_OPR_ARM, "654321", "ZDHRet 5 2 0"},
        {VDP_OPR_ARM, "12345", "ZDHRet 5 2 0"},   // a prefix is not the password
        {VDP_OPR_ARM, "", "ZDHRet 5 2 0"},
        {VDP_OPR_DISARM, "123457", "ZDHRet 6 3 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        ops->SetArmInfo(c.password, 0);
        ops->SetDisarmPassword(c.password);
        Run(c.operation);
        EXPECT_EQ((Events{c.result}), tab->events);
        EXPECT_EQ(zones, Zones());
        EXPECT_EQ(arming, Arming());
    }
    EXPECT_STREQ("Alarmd Password error.", VDPResultText(ZDH_TITLE_ARM, COMM_ERR_CHECK, 0));
    EXPECT_STREQ("Disarm password error.", VDPResultText(ZDH_TITLE_DISARM, COMM_ERR_PASSWORD, 0));
}

TEST_F(AlarmTest, DisarmingEndsBypassesAndNeedsAnArmedMonitor)
{
    ops->SetDisarmPassword("123456");
    Run(VDP_OPR_DISARM);
    EXPECT_EQ((Events{"ZDHRet 6 2 0"}), tab->events); // not armed
    EXPECT_STREQ("Current state is disarmed.", VDPResultText(ZDH_TITLE_DISARM, COMM_ERR_CHECK, 0));

    ops->SetArmInfo("123456", 0); // "AtHome": zones 0, 1, 2 and 5
    Run(VDP_OPR_ARM);
    ASSERT_EQ((Events{"ZDHRet 5 0 0"}), tab->events);
    Run(VDP_OPR_DISARM);
    EXPECT_EQ((Events{"ZDHRet 6 0 0"}), tab->events);
    EXPECT_FALSE(Arming()["AlarmEnable"].asBool());
    EXPECT_EQ("AtHome", Arming()["CurrentProfile"].asString());
    Json::Value after = Zones();
    EXPECT_EQ("Normal", after[2]["EnableControl"].asString()); // the bypass lasted one arming
    EXPECT_EQ("EnableAlways", after[5]["EnableControl"].asString());
    EXPECT_EQ("DisableAlways", after[4]["EnableControl"].asString());
    for (int zone : {0, 1, 2})
        EXPECT_FALSE(after[zone]["Enable"].asBool()) << zone;
}

TEST_F(AlarmTest, DisarmingWithoutAReadableArmingStateSaysItCouldNotParseIt)
{
    const struct {
        const char* name;
        bool missing; // else the device answers a broken text
    } cases[] = {{"missing", true}, {"broken", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value fleet = Fleet();
        for (Json::Value& device : fleet["devices"]) {
            if (device["mac"].asString() != kMonitor)
                continue;
            if (c.missing)
                device["configs"].removeMember("CommGlobal");
            else
                device["faults"]["rawReplies"]["CommGlobal"] = "{\"AlarmEnable\": ";
        }
        LoadFleet(fleet);
        LoginVDP("192.168.4.10", 0x81);
        Json::Value zones = Zones();
        ops->SetDisarmPassword("123456");
        Run(VDP_OPR_DISARM);
        ASSERT_EQ(1u, tab->events.size());
        EXPECT_EQ("ZDHRet 6 5 ", tab->events[0].substr(0, 11));
        EXPECT_EQ(zones, Zones());
    }
    EXPECT_STREQ("Failed to parse content!", VDPResultText(ZDH_TITLE_DISARM, COMM_ERR_PARSE, 0));
}

TEST_F(AlarmTest, ZonesAreWrittenAsTheTabSetThem)
{
    Json::Value before = Zones();
    int32_t type[8] = {4, 0, 2, 1, 3, 5, 6, 7};
    int32_t contact[8] = {0, 1, 0, 0, 0, 0, 1, 0};
    int32_t mode[8] = {1, 0, 2, 4, 3, 0, 0, 0};
    int32_t entry[8] = {2, 1, 0, 0, 0, 0, 0, 0};
    int32_t exit[8] = {3, 2, 0, 0, 0, 0, 0, 0};
    ops->SetAlarmZones(type, contact, mode, entry, exit);
    Run(VDP_OPR_SET_ALARM_INFO);
    EXPECT_EQ((Events{"ZDHRet 3 0 0"}), tab->events);
    Json::Value after = Zones();
    EXPECT_EQ("Normal", after[0]["EnableControl"].asString());
    EXPECT_EQ(30, after[0]["DisableDelay"].asInt());
    EXPECT_EQ(60, after[0]["EventHandler"]["Delay"].asInt());
    EXPECT_EQ("NC", after[1]["SensorType"].asString());
    EXPECT_EQ("DisableOnce", after[2]["EnableControl"].asString());
    EXPECT_EQ("Fullday", after[3]["DefenceAreaType"].asString());
    EXPECT_EQ("GasSensor", after[3]["SenseMethod"].asString());
    EXPECT_EQ(0, after[3]["DisableDelay"].asInt());
    EXPECT_EQ("DisableAlways", after[4]["EnableControl"].asString());
    EXPECT_EQ("", after[5]["DefenceAreaType"].asString());
    // Members the tab does not own stay.
    for (int zone = 0; zone < 8; ++zone) {
        EXPECT_EQ(before[zone]["Name"], after[zone]["Name"]);
        EXPECT_EQ(before[zone]["EventHandler"]["AlarmOutEnable"], after[zone]["EventHandler"]["AlarmOutEnable"]);
    }
    // Read back, the zones show what was written.
    tab->events.clear();
    tab->zones.clear();
    Run(VDP_OPR_GET_ALARM_INFO);
    ASSERT_EQ(8u, tab->zones.size()) << ::testing::PrintToString(tab->events);
    EXPECT_EQ(2, tab->zones[3].second->emSense); // "GasSensor"
    EXPECT_EQ(1, tab->zones[1].second->nAlarmType);
    EXPECT_EQ(3, tab->zones[3].second->emDefenceAreaType);
}

TEST_F(AlarmTest, ZonesAndModesAreNotWrittenWhileArmedOrWithoutAZoneTable)
{
    int32_t none[8] = {};
    ops->SetAlarmZones(none, none, none, none, none);
    ops->SetArmInfo("123456", 1);
    Run(VDP_OPR_ARM);
    Json::Value zones = Zones();
    Run(VDP_OPR_SET_ALARM_INFO);
    EXPECT_EQ((Events{"ZDHRet 3 2 0"}), tab->events);
    Run(VDP_OPR_SET_ALARM_MODE);
    EXPECT_EQ((Events{"ZDHRet 4 2 0"}), tab->events);
    EXPECT_EQ(zones, Zones());
    EXPECT_STREQ("Please disarm first.", VDPResultText(ZDH_TITLE_WIRE_ZONE, COMM_ERR_CHECK, 0));

    // A device whose zone table does not come back as one: nothing is sent.
    Json::Value fleet = Fleet();
    fleet["devices"][0]["channelConfigs"].removeMember("Alarm");
    LoadFleet(fleet);
    LoginVDP("192.168.4.10", 0x81);
    Run(VDP_OPR_SET_ALARM_INFO);
    EXPECT_EQ((Events{"ZDHRet 3 5 0"}), tab->events);
    EXPECT_EQ(1, Count("NetSendJsonRequest")); // the read only

    // A zone whose handler is of another type: no zone table either.
    fleet = Fleet();
    fleet["devices"][0]["channelConfigs"]["Alarm"][0]["EventHandler"] = "yes";
    LoadFleet(fleet);
    LoginVDP("192.168.4.10", 0x81);
    tab->events.clear();
    ops->SetAlarmZones(none, none, none, none, none);
    Run(VDP_OPR_SET_ALARM_INFO);
    EXPECT_EQ((Events{"ZDHRet 3 5 0"}), tab->events);
    EXPECT_EQ(1, Count("NetSendJsonRequest"));
}

TEST_F(AlarmTest, ModeZonesReplaceOneModesList)
{
    Json::Value before = Arming();
    int32_t flags[8] = {0, 1, 0, 1, 0, 0, 0, 1};
    ops->SetArmingModeZones(3, flags, 2); // "AtHome"
    Run(VDP_OPR_SET_ALARM_MODE);
    EXPECT_EQ((Events{"ZDHRet 4 0 0"}), tab->events);
    Json::Value expected = before;
    expected["Profiles"][1]["AlarmInChannels"] = Json::Value(Json::arrayValue);
    for (int zone : {1, 3, 7})
        expected["Profiles"][1]["AlarmInChannels"].append(zone);
    EXPECT_EQ(expected, Arming());
    // A mode the monitor does not have is not reported as written.
    ops->SetArmingModeZones(1, flags, 6);
    Run(VDP_OPR_SET_ALARM_MODE);
    EXPECT_EQ((Events{"ZDHRet 4 4 0"}), tab->events);
}

// Monitors write the contact in either case: "nc" is as closed as "NC", and a
// save of what was read writes it back closed.
TEST_F(AlarmTest, ANormallyClosedZoneReadsClosedInAnyCase)
{
    const struct
    {
        const char* sensor;
        int contact;
    } cases[] = {{"NC", 1}, {"nc", 1}, {"Nc", 1}, {"nC", 1}, {"NO", 0}, {"no", 0}, {"NCC", 0}, {"N", 0}, {"", 0}};
    for (const auto& c : cases) {
        Json::Value fleet = Fleet();
        fleet["devices"][0]["channelConfigs"]["Alarm"][2]["SensorType"] = c.sensor;
        LoadFleet(fleet);
        LoginVDP("192.168.4.10", 0x81);
        tab->zones.clear();
        Run(VDP_OPR_GET_ALARM_INFO);
        ASSERT_EQ(8u, tab->zones.size()) << c.sensor;
        ASSERT_EQ(2, tab->zones[2].first);
        EXPECT_EQ(c.contact, tab->zones[2].second->nAlarmType) << c.sensor;
    }
    // The zone read as "nc" is saved unchanged: it stays normally closed.
    Json::Value fleet = Fleet();
    fleet["devices"][0]["channelConfigs"]["Alarm"][2]["SensorType"] = "nc";
    LoadFleet(fleet);
    LoginVDP("192.168.4.10", 0x81);
    tab->zones.clear();
    Run(VDP_OPR_GET_ALARM_INFO);
    ASSERT_EQ(8u, tab->zones.size());
    int32_t type[8] = {}, contact[8] = {}, mode[8] = {}, entry[8] = {}, exit[8] = {};
    for (int zone = 0; zone < 8; ++zone)
        contact[zone] = tab->zones[static_cast<size_t>(zone)].second->nAlarmType;
    ops->SetAlarmZones(type, contact, mode, entry, exit);
    Run(VDP_OPR_SET_ALARM_INFO);
    EXPECT_EQ("NC", Zones()[2]["SensorType"].asString());
    EXPECT_EQ("NO", Zones()[0]["SensorType"].asString());
}
