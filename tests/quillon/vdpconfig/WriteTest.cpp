// Door-station, management-station and indoor-monitor writes: each change
// reaches the device, nothing else changes, and every failure reads as one.
#include "VDPFixture.h"
#include "support/VDPFleetTestSupport.h"

using Events = std::vector<std::string>;

namespace {
using namespace vdpfleet;

std::string Hex(unsigned long code) { return RecordingVDPTab::Hex(code); }
} // namespace

class WriteTest : public VDPTest {
protected:
    VDPSipSettings Station()
    {
        VDPSipSettings s;
        s.devType = VT_CONFIRM_STATION;
        s.roomNo = "8005";
        s.extNumber = "9905";
        s.centerNumber = "777777";
        s.groupCall = 1;
        s.initMode = 1;
        s.buildingEnable = 1;
        s.buildingNo = "5";
        s.unitEnable = 0;
        s.issueNo = "/";
        s.serverIp = "192.168.4.31";
        s.serverPort = 5070;
        s.registerPassword = "Reg9";
        s.domainName = "vdp.test";
        return s;
    }
    std::shared_ptr<PROJECT_POINT_INFO_EX> Point()
    {
        auto p = std::make_shared<PROJECT_POINT_INFO_EX>();
        std::memset(p.get(), 0, sizeof(*p));
        CopyFixedUtf8(p->roomNo, "1-2");
        CopyFixedUtf8(p->mainIp, "192.168.4.9");
        p->mainSubKind = 2;
        CopyFixedUtf8(p->mainUser, "main12");
        CopyFixedUtf8(p->mainPassword, "Main9");
        p->sshEnable = 0;
        CopyFixedUtf8(p->sipServerIp, "192.168.4.31");
        p->sipServerPort = 5070;
        CopyFixedUtf8(p->sipRegisterPassword, "Reg9");
        CopyFixedUtf8(p->sipRealm, "vdp.test");
        CopyFixedUtf8(p->loginUser, "sip12"); // not the room number: a swap shows
        CopyFixedUtf8(p->loginPassword, "Sip9");
        p->initMode = 1;
        for (int i = 0; i < kZDHTabSlots; ++i) {
            PointTerminalSlot& slot = p->terminals[i];
            CopyFixedUtf8(slot.name, "Door " + std::to_string(i));
            CopyFixedUtf8(slot.ip, "192.168.5." + std::to_string(i + 1));
            CopyFixedUtf8(slot.user, "user" + std::to_string(i));
            CopyFixedUtf8(slot.password, "pass" + std::to_string(i));
            slot.initMode = i % 2;
        }
        return p;
    }
    void Write(int operation)
    {
        tab->events.clear();
        session->SetVDPConfig(operation);
        RunAll();
    }
};

// With the language setting 1 the numbers are zero-padded to two digits (and
// the SIP number joins them without separators); the section counts only then.
TEST_F(WriteTest, DoorStationSaveChangesOnlyWhatTheTabOwns)
{
    const struct
    {
        const char* name;
        int language;
        int issueEnable, unitEnable;
        const char *section, *building, *unit, *sipNumber;
        bool sectionEnable;
    } cases[] = {
        {"standard numbers", 0, 0, 0, "0", "5", "0", "5#8005", false},
        {"standard numbers, unit and section given", 0, 1, 1, "2", "5", "3", "5#3#8005", false},
        {"padded numbers", 1, 0, 1, "0", "05", "03", "05038005", false},
        {"padded numbers with a section", 1, 1, 1, "02", "05", "03", "02005038005", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadFleet(Fleet());
        LoginVDP("192.168.4.20", 0x82);
        Json::Value before = DeviceState(kStation);
        VDPSipSettings settings = Station();
        settings.issueEnable = c.issueEnable;
        settings.issueNo = c.issueEnable ? "2" : "/";
        settings.unitEnable = c.unitEnable;
        settings.unitNo = c.unitEnable ? "3" : "";
        ops->SetInterfaceLanguage(c.language);
        ops->SetSipSettings(settings);
        ops->SetRestartAfterConfig(true);
        Write(VDP_OPR_SET_ZDO_CONFIG);
        // One result, after the last step.
        EXPECT_EQ((Events{"RetEx 6 1 0 0"}), tab->events);
        Json::Value after = DeviceState(kStation);
        EXPECT_EQ(1, after["reboots"].asInt());

        Json::Value expected = before["configs"];
        expected["ZDOBasicInfo"]["Number"] = "8005";
        expected["ZDOBasicInfo"]["DeviceType"] = 5;
        expected["ZDOBasicInfo"]["Type"] = 1;
        expected["ZDOCall"]["ZDOShortNumber"] = "8005";
        expected["ZDOCall"]["VillaCallZDHNum"] = "9905";
        expected["DialRule"]["UnitModeEnable"] = c.unitEnable != 0;
        expected["Building"]["SectionNumber"] = c.section;
        expected["Building"]["BuildingNumber"] = c.building;
        expected["Building"]["BuildingUnitNumber"] = c.unit;
        expected["Building"]["EnableSection"] = c.sectionEnable;
        expected["ZDOCallInfo"]["ManagerNumber"] = "777777";
        expected["ZDOCallInfo"]["GroupCallEnable"] = true;
        for (const std::string& name : expected.getMemberNames())
            EXPECT_EQ(expected[name], after["configs"][name]) << name;
        EXPECT_EQ(before["commandRecords"]["2301"], after["commandRecords"]["2301"]);
        std::vector<uint8_t> sip = CommandRecord(kStation, "2302");
        ASSERT_EQ(kSipServerRecordSize, sip.size());
        EXPECT_EQ("192.168.4.31", vdp::GetText(sip, SipServerOffsets::kAddress, 64));
        EXPECT_EQ(c.sipNumber, vdp::GetText(sip, SipServerOffsets::kNumber, 64));
    }
}

TEST_F(WriteTest, DoorStationSaveFailsAtEachStepWithOneResultAndNoRestart)
{
    const struct {
        const char* where;
        const char* name;
        unsigned long code;
        const char* untouched; // a later step's configuration that must keep its value
    } cases[] = {
        {"configs", "ZDOBasicInfo", CORVA_ERR_NOT_SUPPORTED, "ZDOCall"},
        {"configs", "ZDOCall", CORVA_ERR_NOT_SUPPORTED, "DialRule"},
        {"configs", "DialRule", CORVA_ERR_NOT_SUPPORTED, "Building"},
        {"configs", "Building", CORVA_ERR_NOT_SUPPORTED, "ZDOCallInfo"},
        {"commandRecords", "2301", CORVA_ERR_NOT_SUPPORTED, "ZDOCallInfo"},
        {"configs", "SIPKeepAlive", CORVA_ERR_RETURN_DATA, "ZDOCallInfo"},
        {"commandRecords", "2302", CORVA_ERR_NOT_SUPPORTED, "ZDOCallInfo"},
        {"configs", "ZDOCallInfo", CORVA_ERR_NOT_SUPPORTED, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value fleet = Fleet();
        fleet["devices"][2][c.where].removeMember(c.name);
        LoadFleet(fleet);
        LoginVDP("192.168.4.20", 0x82);
        Json::Value before = DeviceState(kStation);
        ops->SetSipSettings(Station());
        ops->SetRestartAfterConfig(true);
        Write(VDP_OPR_SET_ZDO_CONFIG);
        EXPECT_EQ((Events{"RetEx 6 0 " + Hex(c.code) + " 0"}), tab->events);
        Json::Value after = DeviceState(kStation);
        EXPECT_EQ(0, after["reboots"].asInt());
        if (c.untouched) {
            EXPECT_EQ(before["configs"][c.untouched], after["configs"][c.untouched]);
        }
    }
}

TEST_F(WriteTest, ManagementStationSaveWritesTableAndSipServer)
{
    Login("192.168.4.30", DEVSGROUP_VDP, 0x83);
    ASSERT_TRUE(tab->zdsSip && tab->netInfo);
    std::vector<uint8_t> sip = *tab->zdsSip;
    vdp::PutText(sip, SipServerOffsets::kAddress, 128, "192.168.4.99");
    tagCFG_ZDO_LIST list = *tab->netInfo;
    CopyFixedUtf8(list.stuZDOInfo[0].szMachineAddress, "Block 9");
    ops->SetVDPConfigData(sip, list);
    Write(VDP_OPR_SET_ZDS_CONFIG);
    EXPECT_TRUE(Shown("Attention: Config successfully."));
    Json::Value after = DeviceState(kManagement);
    EXPECT_EQ("Block 9", after["configs"]["ZDOInfo"]["Zdo000"]["MachineAddress"].asString());
    EXPECT_EQ("Block 2", after["configs"]["ZDOInfo"]["Zdo001"]["MachineAddress"].asString());
    EXPECT_EQ(1, after["reboots"].asInt());
    EXPECT_NE(std::string::npos,
              after["commandRecords"]["2302"].asString().find("3139322e3136382e342e3939")); // "192.168.4.99"
}

TEST_F(WriteTest, ManagementStationSaveFailsWhenTheSipServerIsRefused)
{
    Login("192.168.4.30", DEVSGROUP_VDP, 0x83);
    ASSERT_TRUE(tab->zdsSip && tab->netInfo);
    tagCFG_ZDO_LIST list = *tab->netInfo;
    CopyFixedUtf8(list.stuZDOInfo[0].szMachineAddress, "Block 9");
    // A record of the wrong kind: the device refuses it.
    std::vector<uint8_t> sip = *tab->zdsSip;
    Json::Value fleet = Fleet();
    fleet["devices"][5]["commandRecords"].removeMember("2302");
    LoadFleet(fleet);
    Login("192.168.4.30", DEVSGROUP_VDP, 0x83);
    host->messages.clear();
    ops->SetVDPConfigData(sip, list);
    Write(VDP_OPR_SET_ZDS_CONFIG);
    EXPECT_TRUE(Shown("Attention: Failed to config."));
    Json::Value after = DeviceState(kManagement);
    EXPECT_EQ("Block 1", after["configs"]["ZDOInfo"]["Zdo000"]["MachineAddress"].asString());
    EXPECT_EQ(0, after["reboots"].asInt());
}

TEST_F(WriteTest, IndoorMonitorNumbersSshAndSipServer)
{
    LoginVDP("192.168.4.10", 0x81);
    Json::Value before = DeviceState(kMonitor);
    ops->SetPointInfo(*Point());
    Write(VDP_OPR_SET_ZDH_CONFIG);
    EXPECT_EQ((Events{"ZDHRet 0 0 0"}), tab->events);
    Json::Value after = DeviceState(kMonitor);
    Json::Value numbers = before["configs"]["ZDHNumberInfo"];
    numbers["ShortNumber"] = "1-2";
    numbers["MainNumber"] = "1";
    numbers["SubNumber"] = "2";
    numbers["MainDeviceIP"] = "192.168.4.9";
    numbers["Type"] = "Sub";
    numbers["Username"] = "main12";
    numbers["Password"] = "Main9";
    EXPECT_EQ(numbers, after["configs"]["ZDHNumberInfo"]);
    EXPECT_EQ("0800000000000000", after["commandRecords"]["1901"].asString());
    for (const std::string& name : before["configs"].getMemberNames())
        if (name != "ZDHNumberInfo") {
            EXPECT_EQ(before["configs"][name], after["configs"][name]) << name;
        }
    std::vector<uint8_t> sip = CommandRecord(kMonitor, "2302");
    ASSERT_EQ(kSipServerRecordSize, sip.size());
    // Every field of the record that the tab owns holds the value chosen.
    using O = SipServerOffsets;
    const std::pair<size_t, const char*> texts[] = {
        {O::kAddress, "192.168.4.31"}, {O::kSecondAddress, "192.168.4.31"}, {O::kRegisterPassword, "Reg9"},
        {O::kDomain, "vdp.test"},      {O::kUserName, "sip12"},              {O::kPassword, "Sip9"},
        {O::kNumber, "1-2"},           {O::kSecondNumber, "1-2"},
    };
    for (const auto& field : texts)
        EXPECT_EQ(field.second, vdp::GetText(sip, field.first, 64)) << field.first;
    for (size_t port : {O::kPort, O::kSecondPort})
        EXPECT_EQ(5070, vdp::GetInt(sip, port)) << port;
    EXPECT_EQ(1, vdp::GetInt(sip, O::kEnable));
    // The main door station is not the SIP server: the local address stays.
    EXPECT_EQ("192.168.4.10", vdp::GetText(sip, SipServerOffsets::kLocalAddress, 64));
}

TEST_F(WriteTest, IndoorMonitorDoorStationsWriteTheTabsSlotsOnly)
{
    LoginVDP("192.168.4.10", 0x81);
    Json::Value before = DeviceState(kMonitor)["configs"]["ZDOInfo"];
    ops->SetPointInfo(*Point());
    Write(VDP_OPR_SET_ZDH_ZDO_INFO);
    EXPECT_EQ((Events{"ZDHRet 1 0 0"}), tab->events);
    Json::Value after = DeviceState(kMonitor)["configs"]["ZDOInfo"];
    ASSERT_EQ(24u, after.size());
    EXPECT_EQ("Door 19", after["Zdo019"]["MachineAddress"].asString());
    EXPECT_EQ("192.168.5.20", after["Zdo019"]["Address"].asString());
    EXPECT_EQ("user19", after["Zdo019"]["Username"].asString());
    EXPECT_EQ("pass19", after["Zdo019"]["Password"].asString());
    EXPECT_TRUE(after["Zdo019"]["Enable"].asBool());
    EXPECT_FALSE(after["Zdo018"]["Enable"].asBool());
    EXPECT_EQ(before["Zdo000"]["MiddleNumber"], after["Zdo000"]["MiddleNumber"]);
    // Entries past the tab's slots keep what the device had.
    for (const char* key : {"Zdo020", "Zdo021", "Zdo022", "Zdo023"})
        EXPECT_EQ(before[key], after[key]) << key;
}

TEST_F(WriteTest, DoorStationsTheDeviceCannotTakeAreReportedUnwritten)
{
    LoginVDP("192.168.4.12", 0x81);
    auto point = Point(); // twenty slots for a monitor that holds four
    ops->SetPointInfo(*point);
    Write(VDP_OPR_SET_ZDH_ZDO_INFO);
    EXPECT_EQ((Events{"ZDHRet 1 4 0"}), tab->events);
    EXPECT_STREQ("Config unsuccessfully.", VDPResultText(ZDH_TITLE_NETWORK_TERMINAL, COMM_ERR_FAILED, 0));
    Json::Value after = DeviceState(kSmallMonitor)["configs"]["ZDOInfo"];
    ASSERT_EQ(4u, after.size());
    EXPECT_EQ("Door 3", after["Zdo003"]["MachineAddress"].asString());
    // Four slots for four entries: written.
    for (int i = 4; i < kZDHTabSlots; ++i)
        std::memset(&point->terminals[i], 0, sizeof(point->terminals[i]));
    ops->SetPointInfo(*point);
    Write(VDP_OPR_SET_ZDH_ZDO_INFO);
    EXPECT_EQ((Events{"ZDHRet 1 0 0"}), tab->events);
}

TEST_F(WriteTest, ReservedContactKindFollowsTheLanguage)
{
    LoginVDP("192.168.4.10", 0x81);
    auto point = Point();
    CopyFixedUtf8(point->reservedContact, "0123456789012345678901234567890123");
    ops->SetPointInfo(*point);
    ops->SetInterfaceLanguage(1);
    Write(VDP_OPR_SET_ZDH_RESERVED_INFO);
    EXPECT_EQ((Events{"ZDHRet 7 0 0"}), tab->events);
    EXPECT_EQ("0123456789012345678901234567890", DeviceState(kMonitor)["reservedPhone"].asString());
    CopyFixedUtf8(point->reservedContact, "home@example.org");
    ops->SetPointInfo(*point);
    ops->SetInterfaceLanguage(0);
    Write(VDP_OPR_SET_ZDH_RESERVED_INFO);
    EXPECT_EQ("home@example.org", DeviceState(kMonitor)["reservedEmail"].asString());
}

TEST_F(WriteTest, RemoteCamerasWriteTheTabsEntries)
{
    // Cameras the tab does not show keep their names and accounts, non-ASCII
    // ones too, through a save of other cameras.
    Json::Value fleet = Fleet();
    ASSERT_EQ("192.168.4.10", fleet["devices"][0]["ip"].asString());
    Json::Value& cameras = fleet["devices"][0]["configs"]["ZDHRemoteIPCInfo"];
    cameras["Ipc00"]["MachineAddress"] = "东门 Cam";
    cameras["Ipc01"]["UserName"] = "管理员";
    cameras["Ipc02"]["Password"] = "密码Cam3";
    LoadFleet(fleet);
    Login("192.168.4.10", DEVSGROUP_VDP, 0x81);
    ASSERT_TRUE(tab->ipcs);
    Json::Value before = DeviceState(kMonitor)["configs"]["ZDHRemoteIPCInfo"];
    tagCFG_ZDH_REMOTE_IPC_INFO ipcs = *tab->ipcs;
    CopyFixedUtf8(ipcs.stuRemoteIPC[32].szAddress, "192.168.6.32");
    ipcs.stuRemoteIPC[32].nPort = 0;
    ipcs.stuRemoteIPC[32].emStreamType = 0;
    ipcs.stuRemoteIPC[33].nPort = 8554;
    ipcs.stuRemoteIPC[33].emStreamType = 2;
    ops->SetRemoteIPCs(ipcs);
    Write(VDP_OPR_SET_ZDH_IPC_INFO);
    EXPECT_EQ((Events{"ZDHRet 8 0 0"}), tab->events);
    Json::Value after = DeviceState(kMonitor)["configs"]["ZDHRemoteIPCInfo"];
    EXPECT_EQ("192.168.6.32", after["Ipc32"]["Address"].asString());
    EXPECT_EQ(554, after["Ipc32"]["Port"].asInt());
    EXPECT_EQ("Main", after["Ipc32"]["StreamType"].asString());
    EXPECT_EQ(8554, after["Ipc33"]["Port"].asInt());
    EXPECT_EQ("Extra1", after["Ipc33"]["StreamType"].asString());
    for (int i = 0; i < 32; ++i) {
        char key[8];
        std::snprintf(key, sizeof(key), "Ipc%02d", i);
        EXPECT_EQ(before[key], after[key]) << key;
    }
    EXPECT_EQ("管理员", after["Ipc01"]["UserName"].asString());
}

TEST_F(WriteTest, RemoteCamerasTheDeviceCannotTakeAreReportedUnwritten)
{
    Login("192.168.4.10", DEVSGROUP_VDP, 0x81);
    ASSERT_TRUE(tab->ipcs);
    tagCFG_ZDH_REMOTE_IPC_INFO ipcs = *tab->ipcs; // the monitor holds 40 entries
    CopyFixedUtf8(ipcs.stuRemoteIPC[39].szAddress, "192.168.6.39");
    CopyFixedUtf8(ipcs.stuRemoteIPC[40].szMachineAddress, "Garage");
    ops->SetRemoteIPCs(ipcs);
    Write(VDP_OPR_SET_ZDH_IPC_INFO);
    EXPECT_EQ((Events{"ZDHRet 8 4 0"}), tab->events);
    Json::Value after = DeviceState(kMonitor)["configs"]["ZDHRemoteIPCInfo"];
    EXPECT_EQ(40u, after.size());
    EXPECT_EQ("192.168.6.39", after["Ipc39"]["Address"].asString());
    // Nothing beyond the last entry the device holds: written.
    std::memset(&ipcs.stuRemoteIPC[40], 0, sizeof(ipcs.stuRemoteIPC[40]));
    ops->SetRemoteIPCs(ipcs);
    Write(VDP_OPR_SET_ZDH_IPC_INFO);
    EXPECT_EQ((Events{"ZDHRet 8 0 0"}), tab->events);
}

TEST_F(WriteTest, RemoteCamerasOfAMonitorWithoutCamerasAreNotWritten)
{
    // The monitor holds no camera: the list cannot be packed, so nothing (no
    // "null" list) reaches the device and the page reads a parse failure.
    Json::Value fleet = Fleet();
    fleet["devices"][0]["configs"]["ZDHRemoteIPCInfo"] = Json::Value(Json::objectValue);
    LoadFleet(fleet);
    LoginVDP("192.168.4.10", 0x81);
    auto ipcs = std::make_unique<tagCFG_ZDH_REMOTE_IPC_INFO>();
    std::memset(ipcs.get(), 0, sizeof(*ipcs));
    CopyFixedUtf8(ipcs->stuRemoteIPC[32].szAddress, "192.168.6.32");
    ops->SetRemoteIPCs(*ipcs);
    Write(VDP_OPR_SET_ZDH_IPC_INFO);
    EXPECT_EQ((Events{"ZDHRet 8 5 0"}), tab->events);
    EXPECT_STREQ("Failed to parse content!", VDPResultText(ZDH_TITLE_IPC_INFO, COMM_ERR_PARSE, 0));
    EXPECT_EQ(Json::Value(Json::objectValue), DeviceState(kMonitor)["configs"]["ZDHRemoteIPCInfo"]);
}

TEST_F(WriteTest, IndoorMonitorSectionFailuresReadAsFailures)
{
    const struct {
        int operation;
        const char* where;
        const char* name;
        const char* result;
    } cases[] = {
        {VDP_OPR_SET_ZDH_CONFIG, "commandRecords", "2302", "ZDHRet 0 0 8000004f"},
        {VDP_OPR_SET_ZDH_ZDO_INFO, "configs", "ZDOInfo", "ZDHRet 1 0 8000004f"},
        {VDP_OPR_SET_ZDH_IPC_INFO, "configs", "ZDHRemoteIPCInfo", "ZDHRet 8 0 8000004f"},
        {VDP_OPR_SET_ALARM_INFO, "configs", "CommGlobal", "ZDHRet 3 0 8000004f"},
        {VDP_OPR_SET_ALARM_MODE, "configs", "CommGlobal", "ZDHRet 4 0 8000004f"},
        {VDP_OPR_ARM, "commandRecords", "2300", "ZDHRet 5 0 8000004f"},
        {VDP_OPR_DISARM, "commandRecords", "2300", "ZDHRet 6 0 8000004f"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        Json::Value fleet = Fleet();
        fleet["devices"][0][c.where].removeMember(c.name);
        LoadFleet(fleet);
        LoginVDP("192.168.4.10", 0x81);
        ops->SetPointInfo(*Point());
        ops->SetArmInfo("123456", 1);
        ops->SetDisarmPassword("123456");
        Write(c.operation);
        EXPECT_EQ((Events{c.result}), tab->events);
    }
    // A monitor that went off line: every section fails with the library's error.
    LoadFleet(Fleet());
    LoginVDP("192.168.4.10", 0x81);
    CorvaSetDeviceOnline(kMonitor, 0);
    for (int op : {3, 4, 7, 8, 9, 10, 12, 14, 15}) {
        Write(op);
        ASSERT_EQ(1u, tab->events.size()) << op;
        EXPECT_EQ(0u, tab->events[0].find("ZDHRet ")) << tab->events[0];
        EXPECT_EQ(std::string::npos, tab->events[0].find(" 0 0", tab->events[0].size() - 4)) << tab->events[0];
    }
}
