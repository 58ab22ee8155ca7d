// A configuration run over the door-phone fleet: every checked bound device
// then holds what its node and the parameters give and has restarted; every
// checked row gets one result, also for an off-line device, a wrong password
// and a row without a device.
#include "VdpProjectFixture.h"

#include "support/LoopTestSupport.h"
#include "vdpproject/VDPConfigLogicEventImp.h"
#include "vdpproject/VDPConfigUILogic.h"

#include <map>

using namespace vdptest;

namespace {

struct Sink : IVDPConfigLogicSink {
    struct Result {
        int ok;
        uint32_t error;
        PROJECTT_CONFIG_RESULT result;
    };
    std::map<std::string, Result> results;
    int count = 0;
    std::vector<PROJECT_DEVICE_INFO_EX> records;
    int init = 0, add = 0;
    void Task_ConfigRet(std::string serial, int ok, uint32_t error, PROJECTT_CONFIG_RESULT result) override
    {
        results[serial] = {ok, error, result};
        ++count;
    }
    void Task_RunRecords(std::vector<PROJECT_DEVICE_INFO_EX> r) override { records = std::move(r); }
    void Task_InitFastNodeTree() override { ++init; }
    void Task_AddFastNodeTree() override { ++add; }
    void Task_InsertListCtrl(int, DeviceInfoPtr, bool, int) override {}
};

DEVICE_INFO Bound(const char* ip, const char* type, const char* serial, int kind, const char* building,
                  const char* unit, const char* floor, const char* room)
{
    DEVICE_INFO d{};
    CopyFixedUtf8(d.searchRecord.ip, ip);
    d.searchRecord.ipVersion = 4;
    d.searchRecord.port = 37777;
    CopyFixedUtf8(d.searchRecord.deviceType, type);
    CopyFixedUtf8(d.searchRecord.serialNumber, serial);
    CopyFixedUtf8(d.searchRecord.localAddress, "127.0.0.1");
    d.doorPhone.bound = 1;
    DoorPhoneLocation& n = d.doorPhone.node.Edit();
    n.nNodeKind = kind;
    CopyFixedUtf8(n.szBuilding, building);
    CopyFixedUtf8(n.szUnit, unit);
    CopyFixedUtf8(n.szFloor, floor);
    CopyFixedUtf8(n.szRoom, room);
    return d;
}

class RunTest : public FleetTest
{
protected:
    void SetUp() override
    {
        FleetTest::SetUp();
        devices = {Bound(kFence, "ZDO", "ZDO-FENCE", 0, "99", "99", "", "8099"),
                   Bound(kUnit1, "ZDO", "ZDO-UNIT1", 1, "1", "1", "", "8001"),
                   Bound(kUnit2, "ZDO", "ZDO-UNIT2", 1, "2", "1", "", "8001"),
                   Bound(kVilla, "ZDO", "ZDO-VILLA", 4, "1", "1", "1", "8021#1")};
        for (int b = 1; b <= 2; ++b)
            for (int k = 1; k <= 6; ++k) {
                const std::string ip = "127.43." + std::to_string(b) + "." + std::to_string(9 + k);
                const std::string serial = "ZDH-B" + std::to_string(b) + "-0" + std::to_string(k);
                devices.push_back(Bound(ip.c_str(), "ZDH", serial.c_str(), -1, std::to_string(b).c_str(), "1", "1",
                                        std::to_string(k).c_str()));
            }
        params.centerNumber = "888888";
        params.sipServerKind = 1;
        params.sipServerAddress = kUnit1;
        params.sipPort = 5060;
        params.sipUser = "sipuser";
        params.sipPassword = "sippass";
        params.sipRealName = "VDP";
        params.registerPassword = "Reg1";
        params.zdoUser = "admin";
        params.zdoPassword = kStationPassword;
        params.zdhUser = "admin";
        params.zdhPassword = kMonitorPassword;
        sink = std::make_shared<Sink>();
        worker = std::make_shared<CVDPConfigLogicEventImp>(sink);
        worker->Writers().SetWaitMs(2000);
        worker->Writers().SetLanguage(0);
    }

    void Run(const VDPRowMap& checked)
    {
        VDPRunInput input;
        input.checkedRows = checked;
        for (size_t i = 0; i < devices.size(); ++i)
            input.boundRows[static_cast<int>(i)] = CVDPConfigUILogic::Serial(devices[i]);
        input.devices = devices;
        input.params = params;
        worker->StartVdpConfig(input);
        loops.RunAll();
    }
    VDPRowMap AllRows() const
    {
        VDPRowMap rows;
        for (size_t i = 0; i < devices.size(); ++i)
            rows[static_cast<int>(i)] = CVDPConfigUILogic::Serial(devices[i]);
        return rows;
    }

    TestLoops loops;
    std::vector<DEVICE_INFO> devices;
    VDP_GLOBAL_PARAM params;
    std::shared_ptr<Sink> sink;
    std::shared_ptr<CVDPConfigLogicEventImp> worker;
};

std::vector<std::string> Addresses(const Json::Value& list)
{
    std::vector<std::string> a;
    for (const std::string& name : list.getMemberNames())
        a.push_back(list[name]["Enable"].asBool() ? list[name]["Address"].asString() : "-");
    return a;
}

} // namespace

TEST_F(RunTest, EveryCheckedDeviceHoldsWhatItsNodeAndTheParametersGiveAndRestarts)
{
    // The first login of unit 2 times out twice: it is tried again.
    ASSERT_EQ(CorvaFailNextLogins(MacOf(kUnit2).c_str(), 2, 3), 1);
    VDPRowMap rows = AllRows();
    rows.erase(15); // the monitor with another password stays out
    Run(rows);
    ASSERT_EQ(sink->count, 15);
    for (const auto& r : sink->results) {
        EXPECT_EQ(r.second.result, PROJECT_CONFIG_SUCCESS) << r.first << " error " << std::hex << r.second.error;
        EXPECT_EQ(r.second.ok, 1) << r.first;
    }
    ASSERT_EQ(sink->records.size(), devices.size());
    EXPECT_STREQ(sink->records[0].szMachineAddr, "ZDO1");
    EXPECT_STREQ(sink->records[4].szMachineAddr, "ZDH1");

    for (size_t i = 0; i < 15; ++i)
        EXPECT_EQ(CorvaGetRebootCount(MacOf(FixedText(devices[i].searchRecord.ip)).c_str()), 1) << i;
    EXPECT_EQ(CorvaGetRebootCount(MacOf("127.43.2.15").c_str()), 0);

    // A monitor: its numbers and its door stations (main unit station first,
    // then from the end the villa station of its room and the fence).
    const Json::Value numbers = Config(kMonitor, "ZDHNumberInfo");
    EXPECT_EQ(numbers["ShortNumber"].asString(), "101");
    EXPECT_EQ(Addresses(Config(kMonitor, "ZDOInfo")),
              (std::vector<std::string>{kUnit1, kVilla, kFence, "-", "-", "-", "-", "-"}));
    EXPECT_EQ(Addresses(Config("127.43.1.11", "ZDOInfo"))[1], kFence); // room 102 has no villa station

    // The unit station is the SIP server: its numbering, building, server
    // records, contacts (the management centre, then the villa station, six
    // monitors and itself) and address list.
    EXPECT_EQ(Config(kUnit1, "Building")["BuildingNumber"].asString(), "1");
    EXPECT_FALSE(Config(kUnit1, "DialRule")["BuildingModeEnable"].asBool()); // reset for the server
    EXPECT_EQ(Config(kUnit1, "ZDOCallInfo")["ManagerNumber"].asString(), "888888");
    EXPECT_EQ(Config(kUnit1, "ZDOBasicInfo")["Number"].asString(), "8001");
    const Json::Value contacts = Contacts(kUnit1);
    ASSERT_EQ(contacts.size(), 9u);
    EXPECT_EQ(contacts[0]["shortNumber"].asString(), "1#1#8001"); // the management centre
    EXPECT_EQ(contacts[0]["address"].asString(), kUnit1);
    EXPECT_EQ(contacts[1]["shortNumber"].asString(), "8021"); // the villa station, in list order
    EXPECT_EQ(contacts[2]["longNumber"].asString(), "1#1#101");
    EXPECT_EQ(contacts[8]["shortNumber"].asString(), "8001");
    EXPECT_EQ(Contacts(kUnit2).size(), 7u);
    EXPECT_EQ(Contacts(kVilla).size(), 8u);
    EXPECT_EQ(Contacts(kFence).size(), 1u);
    EXPECT_EQ(Config(kVilla, "ZDOCall")["VillaCallZDHNum"].asString(), "101");
    EXPECT_EQ(Config(kFence, "ZDOCall")["VillaCallZDHNum"].asString(), "1#1#101");

    // The station came back from its restart; its records hold the SIP data.
    CorvaSetDeviceOnline(MacOf(kUnit1).c_str(), 1);
    const int32_t login = Login(kUnit1, kStationPassword);
    ASSERT_NE(login, 0);
    const std::vector<uint8_t> sip = Record(login, kCommandSipServer, -1, kSipServerRecordSize);
    EXPECT_EQ(RecordText(sip, SipServerOffsets::kNumber, 64), "1#1#8001");
    EXPECT_EQ(RecordInt(sip, SipServerOffsets::kServerKind), 2);
    EXPECT_EQ(RecordText(sip, SipServerOffsets::kUserName, 64), "sipuser");
    EXPECT_EQ(RecordInt(Record(login, kCommandRegistrar, 0, kRegistrarRecordSize), kRegistrarTypeOffset), 1);
    const std::vector<uint8_t> list = Record(login, CORVA_COMMAND_CALL_ADDRESS_LIST, 0, sizeof(ZDO_ADDRESS_LIST));
    EXPECT_EQ(RecordInt(list, 4), 2);
}

TEST_F(RunTest, OffLineDevicesWrongPasswordsAndRowsWithoutADeviceEachGetTheirResult)
{
    ASSERT_EQ(CorvaSetDeviceOnline(MacOf(kUnit2).c_str(), 0), 1);
    ASSERT_EQ(CorvaFailNextLogins(MacOf(kFence).c_str(), 3, 1), 1); // a wrong password is not retried
    VDPRowMap rows = {{0, "ZDO-FENCE"}, {2, "ZDO-UNIT2"}, {4, "ZDH-B1-01"}, {15, "ZDH-B2-06"}, {20, "ZDH-GONE"}};
    Run(rows);
    ASSERT_EQ(sink->count, 5);
    EXPECT_EQ(sink->results["ZDO-UNIT2"].result, PROJECT_CONFIG_LOGIN_FAILED);
    EXPECT_EQ(sink->results["ZDO-UNIT2"].error, CORVA_ERR_TIMEOUT);
    EXPECT_EQ(sink->results["ZDH-B2-06"].result, PROJECT_CONFIG_LOGIN_FAILED);
    EXPECT_EQ(sink->results["ZDH-B2-06"].error, CORVA_ERR_PASSWORD);
    EXPECT_EQ(sink->results["ZDO-FENCE"].result, PROJECT_CONFIG_LOGIN_FAILED);
    EXPECT_EQ(sink->results["ZDH-GONE"].result, PROJECT_CONFIG_OFFLINE);
    EXPECT_EQ(sink->results["ZDH-B1-01"].result, PROJECT_CONFIG_SUCCESS);
    // A wrong password is tried once; an off-line device (connection failed) five times.
    EXPECT_EQ(CallsOf("NetLoginHighSecurity"), 1 + 5 + 1 + 1);

    // Refined on the page's side: time-out and wrong account.
    EXPECT_EQ(CVDPConfigUILogic::RefineResult(sink->results["ZDO-UNIT2"].result, sink->results["ZDO-UNIT2"].error),
              PROJECT_CONFIG_LOGIN_TIMEOUT);
    EXPECT_EQ(CVDPConfigUILogic::RefineResult(sink->results["ZDH-B2-06"].result, sink->results["ZDH-B2-06"].error),
              PROJECT_CONFIG_LOGIN_AUTH_FAILED);
}

TEST_F(RunTest, WrongKindsAndFailedServerStepsReadAsFailures)
{
    // A door station bound where a monitor goes, a monitor whose model says
    // door station, and a device of another kind: none is written to.
    devices[3].doorPhone.node.Edit().nNodeKind = -1;
    CopyFixedUtf8(devices[4].searchRecord.detailTypeLong, "ZDO-X1");
    CopyFixedUtf8(devices[2].searchRecord.deviceType, "IPC");
    Run({{1, "ZDO-UNIT1"}, {2, "ZDO-UNIT2"}, {3, "ZDO-VILLA"}, {4, "ZDH-B1-01"}});
    ASSERT_EQ(sink->count, 4);
    EXPECT_EQ(sink->results["ZDO-UNIT1"].result, PROJECT_CONFIG_SUCCESS);
    EXPECT_EQ(sink->results["ZDO-UNIT2"].result, PROJECT_CONFIG_DEVICE_KIND_FAILED);
    EXPECT_EQ(sink->results["ZDO-VILLA"].result, PROJECT_CONFIG_TYPE_FAILED);
    EXPECT_EQ(sink->results["ZDH-B1-01"].result, PROJECT_CONFIG_TYPE_FAILED);
    EXPECT_EQ(CorvaGetRebootCount(MacOf(kVilla).c_str()), 0);
    EXPECT_EQ(CorvaGetRebootCount(MacOf(kMonitor).c_str()), 0);
    EXPECT_EQ(Config(kMonitor, "ZDHNumberInfo")["ShortNumber"].asString(), "");

    // A server step that fails reports its own code, never a success: the
    // station drops after 19 calls, in the middle of its server steps.
    CorvaLoadFleetText(OneDeviceFleet("02:51:4c:43:00:02", R"({"dropAfterCalls": 19})").c_str());
    sink->results.clear();
    Run({{1, "ZDO-UNIT1"}});
    EXPECT_EQ(sink->results["ZDO-UNIT1"].result, PROJECT_CONFIG_SIP_SERVER_FAILED);
    EXPECT_EQ(sink->results["ZDO-UNIT1"].ok, 0);
    EXPECT_EQ(sink->results["ZDO-UNIT1"].error, CORVA_ERR_TIMEOUT);
}

TEST_F(RunTest, AFastAddAsksForANewTreeOnlyWhenTheTreeIsEmpty)
{
    worker->AddNodeTree(0);
    worker->AddNodeTree(5);
    loops.RunAll();
    EXPECT_EQ(sink->init, 1);
    EXPECT_EQ(sink->add, 1);
}
