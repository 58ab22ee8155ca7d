// Door-station, indoor-monitor and management-station reads against the
// virtual door phones: what the tab receives, in order.
#include "VDPFixture.h"
#include "support/VDPFleetTestSupport.h"

using Events = std::vector<std::string>;

class ReadTest : public VDPTest {};

TEST_F(ReadTest, DoorStationsShowTheirDevicesValues)
{
    struct Case {
        const char* ip;
        int language;
        Events expected;
    } cases[] = {
        {"192.168.4.20", 0,
         {"VideoTalk 1 8001 ZDO-O22", "Registar 1 0", "Building 1 2 1 3", "CallInfoEx 1 888888 0 5", "NetInfo 2",
          "SipServer 0 192.168.4.30 5060 vdp.local Reg12345",
          "SipSvr 192.168.4.30 5060 Reg12345 vdp.local 8001 Sip12345 1", "RetEx 5 1 0 0"}},
        // A villa station reads its call number; registrar type 1 needs no numbering.
        {"192.168.4.21", 1,
         {"VideoTalk 4 9001 ZDO-V10", "Registar 4 1", "BuildingChn 0 0 0 0 0 0", "CallInfoEx 1 888888 0 5",
          "CallInfo 9901", "NetInfo 2", "SipServer 0 192.168.4.30 5060 vdp.local Reg12345",
          "SipSvr 192.168.4.30 5060 Reg12345 vdp.local 9001 Sip12345 1", "RetEx 5 1 0 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ip);
        tab->events.clear();
        SipKeepAlive().keepAliveTime = -7;
        ops->SetInterfaceLanguage(c.language);
        Login(c.ip, DEVSGROUP_VDP, 0x82);
        EXPECT_EQ(c.expected, tab->events);
    }
    // The first station's keep-alive values arrived; the villa station has
    // none and left them alone.
    EXPECT_EQ(-7, SipKeepAlive().keepAliveTime.load());
    tab->events.clear();
    Login("192.168.4.20", DEVSGROUP_VDP, 0x82);
    EXPECT_EQ(60, SipKeepAlive().keepAliveTime.load());
    EXPECT_EQ(3, SipKeepAlive().failTimes.load());
    EXPECT_TRUE(SipKeepAlive().serverEnable.load());
    ASSERT_TRUE(tab->netInfo);
    EXPECT_EQ("Lobby 1", std::string(tab->netInfo->stuZDOInfo[0].szMachineAddress));
    EXPECT_EQ("Door0001", std::string(tab->netInfo->stuZDOInfo[0].szPasswordEx));
    EXPECT_EQ(1, tab->netInfo->stuZDOInfo[127].bLongCredentials);
}

TEST_F(ReadTest, DoorStationReadStopsWithTheFailingRecordsError)
{
    // Without the registrar record the read ends after the basic information.
    int32_t handle = LoginVDP("192.168.4.20", 0x82);
    Json::Value fleet;
    std::ifstream(VDP_FIXTURE_DIR "/VDPFleet.json") >> fleet;
    fleet["devices"][2]["commandRecords"].removeMember("2301");
    ASSERT_EQ(1, CorvaLoadFleetText(fleet.toStyledString().c_str()));
    handle = LoginVDP("192.168.4.20", 0x82);
    ops->GetZDODevConfig(handle);
    RunAll();
    ASSERT_EQ(2u, tab->events.size());
    EXPECT_EQ("VideoTalk 1 8001 ZDO-O22", tab->events[0]);
    EXPECT_EQ("RetEx 5 0 " + RecordingVDPTab::Hex(CORVA_ERR_NOT_SUPPORTED) + " 0", tab->events[1]);
}

TEST_F(ReadTest, IndoorMonitorShowsNumbersDoorStationsSipCamerasAndZones)
{
    Login("192.168.4.10", DEVSGROUP_VDP, 0x81);
    Events expected = {"ResetZDH 0", "ZDHNumber 1001 1001 1", "NetInfo 24", "SSH 1",
                       "SipSvr 192.168.4.30 5060 Reg12345 vdp.local 1001 Sip12345 1", "Ipc 40", "RetEx 2 1 0 1",
                       "CommGlobal 0 2"};
    for (int zone = 0; zone < 8; ++zone)
        expected.push_back("Zone " + std::to_string(zone) + (zone == 7 ? " 1" : " 0"));
    expected.push_back("PwdSpec");
    EXPECT_EQ(expected, tab->events);
    EXPECT_FALSE(ops->ZdhModelLimited());
    ASSERT_EQ(8u, tab->zones.size());
    const tagCFG_ALARMIN_INFO& nc = *tab->zones[1].second;
    EXPECT_EQ(1, nc.nAlarmType);
    EXPECT_EQ(27, nc.emSense);
    EXPECT_EQ(10, nc.nDisDelay);
    EXPECT_EQ(30, nc.stuEventHandler.linkage.delay);
    const tagCFG_ALARMIN_INFO& fullday = *tab->zones[3].second;
    EXPECT_EQ(0, fullday.nAlarmType);
    EXPECT_EQ(1, fullday.emCtrl);
    EXPECT_EQ(3, fullday.emDefenceAreaType);
    ASSERT_TRUE(tab->arming);
    EXPECT_EQ(4, tab->arming->nProfileCount);
    EXPECT_EQ(4, tab->arming->stuProfiles[1].nAlarmInChannels);
    EXPECT_EQ(5, tab->arming->stuProfiles[1].pnAlarmInChannels[3]);
}

// The alarm read hands the session the arming state, then each zone's record
// with the read's two changes (contact index, "Fullday" as always armed); zone
// 7 is the last, whatever follows it.
TEST_F(ReadTest, AlarmReadPostsTheArmingStateAndEveryZonesRecordToTheSession)
{
    Json::Value fleet = Fleet();
    Json::Value& device = fleet["devices"][0];
    device["alarmInputs"] = 10; // zone 9 is not there to read
    const char* const senses[] = {"Infrared", "GasSensor", "SmokingSensor", "UrgencyButton", "DoorMagnetism",
                                  "Steal",    "Perimeter", "DoorBell",      "WaterSensor"};
    const int codes[] = {27, 2, 3, 31, 0, 32, 33, 35, 4};
    const char* const controls[] = {"Normal", "EnableAlways", "DisableOnce", "DisableAlways"};
    Json::Value zones(Json::arrayValue);
    for (int i = 0; i < 9; ++i) {
        Json::Value z;
        z["Name"] = "Zone" + std::to_string(i + 1);
        z["SenseMethod"] = senses[i];
        z["SensorType"] = i % 2 ? "NC" : "NO";
        z["EnableControl"] = controls[i % 4];
        z["DisableDelay"] = 11 + i;
        z["EventHandler"]["Delay"] = 21 + i;
        z["DefenceAreaType"] = i == 6 ? "Fullday" : i == 7 ? "fullday" : "";
        zones.append(z);
    }
    device["channelConfigs"]["Alarm"] = zones;
    Json::Value& arming = device["configs"]["CommGlobal"];
    arming["AlarmEnable"] = true;
    arming["CurrentProfile"] = "Sleeping";
    arming["Profiles"] = Json::Value(Json::arrayValue);
    arming["Profiles"][0]["Name"] = "Outdoor";
    for (int zone : {8, 0, 6})
        arming["Profiles"][0]["AlarmInChannels"].append(zone);
    arming["Profiles"][1]["Name"] = "Custom";
    for (int zone : {1, 9})
        arming["Profiles"][1]["AlarmInChannels"].append(zone);
    LoadFleet(fleet);
    LoginVDP("192.168.4.10", 0x81);
    tab->zones.clear();
    session->SetVDPConfig(VDP_OPR_GET_ALARM_INFO);
    RunAll();

    Events expected = {"CommGlobal 1 7"};
    for (int zone = 0; zone < 9; ++zone)
        expected.push_back("Zone " + std::to_string(zone) + (zone == 7 ? " 1" : " 0"));
    EXPECT_EQ(expected, tab->events);
    ASSERT_TRUE(tab->arming);
    EXPECT_EQ(2, tab->arming->nProfileCount);
    EXPECT_EQ(1, tab->arming->stuProfiles[0].emName);
    ASSERT_EQ(3, tab->arming->stuProfiles[0].nAlarmInChannels);
    EXPECT_EQ(8, tab->arming->stuProfiles[0].pnAlarmInChannels[0]);
    EXPECT_EQ(6, tab->arming->stuProfiles[0].pnAlarmInChannels[2]);
    EXPECT_EQ(8, tab->arming->stuProfiles[1].emName);
    ASSERT_EQ(2, tab->arming->stuProfiles[1].nAlarmInChannels);
    EXPECT_EQ(9, tab->arming->stuProfiles[1].pnAlarmInChannels[1]);
    ASSERT_EQ(9u, tab->zones.size());
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(i, tab->zones[i].first);
        const tagCFG_ALARMIN_INFO& r = *tab->zones[i].second;
        EXPECT_EQ(codes[i], r.emSense);
        EXPECT_EQ(i % 2 ? VDP_ZONE_NORMALLY_CLOSED : VDP_ZONE_NORMALLY_OPEN, r.nAlarmType);
        EXPECT_EQ(i == 6 ? VDP_ZONE_ENABLE_ALWAYS : i % 4, r.emCtrl);
        EXPECT_EQ(i == 6 ? VDP_ZONE_AREA_FULLDAY : VDP_ZONE_AREA_OTHER, r.emDefenceAreaType);
        EXPECT_EQ(11 + i, r.nDisDelay);
        EXPECT_EQ(21 + i, r.stuEventHandler.linkage.delay);
    }
}

// A zone reply that does not convert ends the read after the arming state.
TEST_F(ReadTest, AlarmReadStopsAtAZoneThatDoesNotConvert)
{
    Json::Value fleet = Fleet();
    fleet["devices"][0]["faults"]["rawReplies"]["Alarm"] = "{\"params\": ";
    LoadFleet(fleet);
    LoginVDP("192.168.4.10", 0x81);
    session->SetVDPConfig(VDP_OPR_GET_ALARM_INFO);
    RunAll();
    EXPECT_EQ((Events{"CommGlobal 0 2"}), tab->events);
    EXPECT_EQ(2, Count("NetGetNamedConfig")) << "the arming state and zone 0 only";
}

TEST_F(ReadTest, LimitedMonitorReportsItsZoneCountAndLastZone)
{
    Login("192.168.4.12", DEVSGROUP_VDP, 0x81);
    ASSERT_FALSE(tab->events.empty());
    EXPECT_EQ("ResetZDH 1", tab->events.front());
    EXPECT_TRUE(ops->ZdhModelLimited());
    // Four zones reported at login: the fourth is the last.
    Events zones;
    for (const std::string& e : tab->events)
        if (e.compare(0, 5, "Zone ") == 0)
            zones.push_back(e);
    EXPECT_EQ((Events{"Zone 0 0", "Zone 1 0", "Zone 2 0", "Zone 3 1"}), zones);
}

TEST_F(ReadTest, IndoorMonitorWithoutCamerasStillGetsTheRestAndFails)
{
    Json::Value fleet;
    std::ifstream(VDP_FIXTURE_DIR "/VDPFleet.json") >> fleet;
    fleet["devices"][0]["configs"].removeMember("ZDHRemoteIPCInfo");
    fleet["devices"][0]["configs"].removeMember("ZDHNumberInfo");
    ASSERT_EQ(1, CorvaLoadFleetText(fleet.toStyledString().c_str()));
    int32_t handle = LoginVDP("192.168.4.10", 0x81);
    ops->GetZDHDevConfig(handle);
    RunAll();
    EXPECT_EQ((Events{"ResetZDH 0", "NetInfo 24", "SSH 1",
                      "SipSvr 192.168.4.30 5060 Reg12345 vdp.local 1001 Sip12345 1",
                      "RetEx 2 0 " + RecordingVDPTab::Hex(CORVA_ERR_NOT_SUPPORTED) + " 1"}),
              tab->events);
}

TEST_F(ReadTest, ManagementStationWithItsTable)
{
    Login("192.168.4.30", DEVSGROUP_VDP, 0x83);
    EXPECT_EQ((Events{"ZdsInfo 3"}), tab->events);
    ASSERT_TRUE(tab->zdsSip);
    EXPECT_EQ(2, vdp::GetInt(*tab->zdsSip, SipServerOffsets::kServerKind));
    EXPECT_EQ("Block 1", std::string(tab->netInfo->stuZDOInfo[0].szMachineAddress));
}

TEST_F(ReadTest, ManagementStationWithoutTableCreatesAnEmptyOne)
{
    CorvaClearCallLog();
    Login("192.168.4.31", DEVSGROUP_VDP, 0x83);
    EXPECT_EQ((Events{"ZdsInfo 0"}), tab->events);
    std::vector<std::string> steps;
    for (const std::string& call : Calls()) {
        std::string entry = call.substr(0, call.find(':'));
        if (entry == "NetSendJsonRequestRecord" || entry == "NetLoginHighSecurity" ||
            (entry == "NetGetNamedConfig" && call.find(":ZDOInfo:") != std::string::npos))
            steps.push_back(entry);
    }
    EXPECT_EQ((std::vector<std::string>{"NetLoginHighSecurity", "NetGetNamedConfig", "NetSendJsonRequestRecord",
                                        "NetLoginHighSecurity", "NetGetNamedConfig", "NetSendJsonRequestRecord",
                                        "NetLoginHighSecurity", "NetGetNamedConfig"}),
              steps);
    Json::Value state = DeviceState(vdpfleet::kBareManagement);
    EXPECT_EQ(Json::Value(Json::objectValue), state["configs"]["ZDOInfo"]);
    // The session goes on with the new login.
    EXPECT_NE(0, session->GetVDPLogic()->GetLoginHandle());
}

TEST_F(ReadTest, ManagementStationWithoutSipServerFailsTheRead)
{
    Json::Value fleet;
    std::ifstream(VDP_FIXTURE_DIR "/VDPFleet.json") >> fleet;
    fleet["devices"][5]["commandRecords"].removeMember("2302");
    ASSERT_EQ(1, CorvaLoadFleetText(fleet.toStyledString().c_str()));
    Login("192.168.4.30", DEVSGROUP_VDP, 0x83);
    EXPECT_TRUE(tab->events.empty());
    EXPECT_TRUE(Shown("Attention: Failed to get parameters."));
}
