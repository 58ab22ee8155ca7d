// The page's widget-free side: the checks before a binding, a batch binding
// and a run, the results of a run, the filters and the binding state.
#include "helper/DevTypeHelper.h"
#include "support/FileTestSupport.h"
#include "vdpproject/VDPConfigUILogic.h"
#include "vdpproject/VDPGlobalParameters.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The `bound` flag is set without a node, so a test that needs a device at a certain place must
// fill `doorPhone.node` itself. Address and model are the same for all devices made here; only
// type, serial and flag tell them apart.
DeviceInfoPtr Device(const char* type, const char* serial, int bound = 0)
{
    DeviceInfoPtr d = MakeDeviceInfo();
    CopyFixedUtf8(d->searchRecord.deviceType, type);
    CopyFixedUtf8(d->searchRecord.serialNumber, serial);
    CopyFixedUtf8(d->searchRecord.ip, "127.45.0.1");
    CopyFixedUtf8(d->searchRecord.detailType, "ZDO-U20");
    // Status 2 makes the list filter look at the text. The filter test sets a monitor to 1 to show
    // the other path, where the text no longer counts.
    d->searchRecord.initStatus = 2;
    d->doorPhone.bound = bound;
    return d;
}

// A binding row as the batch check receives it. The building is fixed at "1", and the unit, floor
// and extension stay empty. `strcpy` checks no lengths, so the arguments must fit the record's
// fields.
_VDP_NODE_DEVINFO Row(const char* serial, int kind, const char* room)
{
    _VDP_NODE_DEVINFO r;
    // Without the zeroing, the fields not set below would hold whatever was on the stack, and
    // comparisons of places could differ from run to run.
    std::memset(&r, 0, sizeof r);
    r.nNodeKind = kind;
    std::strcpy(r.szDevice, serial);
    std::strcpy(r.szBuilding, "1");
    std::strcpy(r.szRoom, room);
    return r;
}

// The checks answer with a null pointer when they have nothing to object to. Null is caught before
// the conversion, because a UTF-16 string cannot be built from it, and becomes "pass" so that a
// table of cases can name that outcome like the others.
std::string Key(const char16_t* key) { return key ? QString::fromStdU16String(key).toStdString() : "pass"; }

// gtest builds a new fixture for each test, so `logic` starts without devices and without a run. A
// failed load of the device types ends SetUp with a fatal failure, and the test body is then
// skipped.
struct UILogic : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(LoadDevTypeConfigFrom(DEVTYPE_XML)); }
    CVDPConfigUILogic logic;
};

} // namespace

TEST(BindChecks, RefusalsInTheirOrder)
{
    // A kind of -1 stands for a room, and only those rows give `roomState` a value other than -1.
    // The limits count the selection in: for kind 2, 17 children and 2 devices pass with 19, while
    // 18 and 2 are refused. For kind 3, 97 and 2 pass with 99, while 98 and 2 are refused. Kind 1
    // refuses two devices even as a mixed pair, which kind 2 does not.
    struct Case {
        bool searching;
        size_t nodes;
        int kind, children, roomState, devices;
        bool station, other;
        const char* expected;
    } cases[] = {
        {true, 0, -1, 0, 0, 0, false, false, "Searching,please wait..."},
        {false, 0, -1, 0, 0, 1, false, true, "NoselectNodeOrNotAdd"},
        {false, 2, -1, 0, 0, 1, false, true, "AddBindMoreNode"},
        {false, 1, -1, 1, 1, 1, false, true, "NodeHasDev"},        // a room with its monitor
        {false, 1, -1, 2, 0, 1, false, true, "pass"},               // only its confirm and villa stations
        {false, 1, 0, 1, -1, 1, true, false, "NodeHasDev"},        // a taken fence station
        {false, 1, 2, 5, -1, 0, false, false, "NoSelectDevNode"},
        {false, 1, 1, 0, -1, 2, true, false, "NodeNotAllowMoreDev"},
        {false, 1, -1, 0, 0, 1, true, false, "NowCanBind"},        // a door station for a room
        {false, 1, 0, 0, -1, 1, false, true, "NowCanBind"},        // a monitor for a fence station
        {false, 1, 2, 0, -1, 2, true, true, "NowCanBind"},         // both kinds for a sub station
        {false, 1, 1, 0, -1, 2, true, true, "NodeNotAllowMoreDev"},
        {false, 1, 2, 17, -1, 2, true, false, "pass"},
        {false, 1, 2, 18, -1, 2, true, false, "VDPDoorFormNummore"},
        {false, 1, 3, 97, -1, 2, true, false, "pass"}, // its 99th door station
        {false, 1, 3, 98, -1, 2, true, false, "VDPDoorFormNummore"},
    };
    // The cases share one assertion, so the streamed kind, children and device count are what
    // identify a failing row. EXPECT lets the remaining rows run.
    for (const Case& c : cases)
        EXPECT_EQ(Key(CVDPConfigUILogic::BindRefusal(c.searching, c.nodes, c.kind, c.children, c.roomState, c.devices,
                                                     c.station, c.other)),
                  c.expected)
            << c.kind << " " << c.children << " " << c.devices;
}

TEST_F(UILogic, BatchRowsAgainstThePagesDevices)
{
    // This must come before the first Intake: the rows are checked against the devices taken in so
    // far, and with none there the refusal is about the missing devices, not about row "A".
    EXPECT_EQ(Key(logic.CheckBatchRows({Row("A", -1, "1")}).refusal), "BatchBindNoDevice");
    int bound = 0;
    logic.Intake(Device("ZDH", "ZDH-1"), bound);
    logic.Intake(Device("ZDO", "ZDO-1"), bound);
    DeviceInfoPtr placed = Device("ZDO", "ZDO-2", 1);
    // The stored node has an empty serial. The row for ZDO-2 is still recognised below as already
    // in place, so the match rests on the device's own serial and on the place, here kind 0 and
    // room 8099.
    placed->doorPhone.node.Edit() = Row("", 0, "8099");
    logic.Intake(placed, bound);

    VDPBatchRowCheck fine = logic.CheckBatchRows({Row("ZDH-1", -1, "1"), Row("ZDO-2", 0, "8099")});
    EXPECT_EQ(fine.refusal, nullptr);
    ASSERT_EQ(fine.rows.size(), 1u); // the device bound there already is dropped
    EXPECT_STREQ(fine.rows[0].szDevice, "ZDH-1");

    // Both rows are unacceptable, ZDH-1 as a monitor on a kind 0 node and ZDO-2 because it is
    // bound elsewhere. The earlier row decides the key and the serial; the next call swaps the two
    // and gets the other key.
    VDPBatchRowCheck unfit = logic.CheckBatchRows({Row("ZDH-1", 0, "8099"), Row("ZDO-2", 1, "8001")});
    EXPECT_EQ(Key(unfit.refusal), "BatchBindNotCanBind");
    EXPECT_EQ(unfit.serial, QStringLiteral("ZDH-1"));
    VDPBatchRowCheck moved = logic.CheckBatchRows({Row("ZDO-2", 1, "8001"), Row("ZDH-1", 0, "8099")});
    EXPECT_EQ(Key(moved.refusal), "BatchBindPosWrong");
    // ZDO-1 is acceptable and ZDO-9 was never taken in. The refusal names ZDO-9 and hands back no
    // rows, so a batch is never half accepted.
    VDPBatchRowCheck unknown = logic.CheckBatchRows({Row("ZDO-1", 1, "8001"), Row("ZDO-9", 1, "8001")});
    EXPECT_EQ(Key(unknown.refusal), "BatchBindNotInSearchList");
    EXPECT_EQ(unknown.serial, QStringLiteral("ZDO-9"));
    EXPECT_TRUE(unknown.rows.empty());
}

TEST_F(UILogic, ARunStartsOnlyWhenItsChecksPassAndEndsAfterOneResultPerRow)
{
    int bound = 0;
    logic.Intake(Device("ZDO", "ZDO-1", 1), bound);
    logic.Intake(Device("ZDH", "ZDH-1", 0), bound);
    // The map goes from list row to serial. It holds ZDH-1, which is unbound and would be refused
    // by itself, so the refusals expected before that one also show that their checks come
    // earlier.
    const VDPRowMap rows = {{0, "ZDO-1"}, {1, "ZDH-1"}};
    EXPECT_EQ(Key(logic.StartRefusal(true, true, false, false, rows)), "Searching,please wait...");
    EXPECT_EQ(Key(logic.StartRefusal(false, false, false, false, rows)), "VDPParameterNotReady");
    EXPECT_EQ(Key(logic.StartRefusal(false, true, true, false, rows)), "ZDOAsServerOpenEnable");
    EXPECT_EQ(Key(logic.StartRefusal(false, true, false, false, {})), "VDPConfigNoSelectDevices");
    EXPECT_EQ(Key(logic.StartRefusal(false, true, false, false, rows)), "SelectDevicesContainNOBind");
    // ZDO-7 is not among the devices taken in and yet does not stop the run; the refusal above
    // came from a known device that is unbound. The fourth flag lifts the refusal that the third
    // one caused before.
    const VDPRowMap one = {{0, "ZDO-1"}, {4, "ZDO-7"}};
    EXPECT_EQ(logic.StartRefusal(false, true, true, true, one), nullptr);

    // An empty weak pointer locks to null, so this worker has no sink to report to. The test hands
    // over the results itself.
    CVDPConfigLogicEventImp worker{std::weak_ptr<IVDPConfigLogicSink>()};
    PROJECT_DEVICE_INFO_EX record;
    record.Clear();
    CopyFixedUtf8(record.szSN, "ZDO-1");
    // Only ZDO-1 gets a record. The later result for ZDO-7 must still find its row without one.
    worker.SetProjectDevices({record});
    // BeginRun has to precede TakeResult: the results carry only a serial, and both the row number
    // and the end of the run come from the map given here.
    logic.BeginRun(one);
    EXPECT_TRUE(logic.IsConfiguring());
    // The arguments are those that passed a moment ago, so the refusal can only come from the run
    // in progress.
    EXPECT_EQ(Key(logic.StartRefusal(false, true, true, true, one)), "Now operating,please wait...");
    // A reboot failure after writing everything shows as a failure.
    CVDPConfigUILogic::Result r = logic.TakeResult(worker, "ZDO-1", 1, 0x80000002u, PROJECT_CONFIG_REBOOT_FAILED);
    // The error passed in is the one that turns a failed login into a time-out, but a failed
    // reboot keeps its own code.
    EXPECT_EQ(r.row, 0);
    EXPECT_EQ(r.code, PROJECT_CONFIG_REBOOT_FAILED);
    EXPECT_FALSE(r.finished);
    // The result is also stored in the worker's project record, together with the merge state of
    // 1, so the return value and the record must agree.
    EXPECT_EQ(worker.GetProjectDevices()[0].nConfigResult, PROJECT_CONFIG_REBOOT_FAILED);
    EXPECT_EQ(worker.GetProjectDevices()[0].nMergeState, 1);
    r = logic.TakeResult(worker, "ZDO-7", 0, 4, PROJECT_CONFIG_OFFLINE);
    EXPECT_EQ(r.row, 4);
    // The run began with two rows, so the second result ends it, although both results were
    // failures.
    EXPECT_TRUE(r.finished);
    EXPECT_FALSE(logic.IsConfiguring());
}

TEST(RunResults, TimeOutsAndWrongAccountsReadAsSuch)
{
    // Result and error decide together. Error 0x80000002 makes a time-out of a failed login or IP
    // step, but leaves a failed relation as it is. A login that fails with 0x8000006C also stays a
    // plain failure.
    struct Case {
        PROJECTT_CONFIG_RESULT in;
        uint32_t error;
        PROJECTT_CONFIG_RESULT out;
    } cases[] = {
        {PROJECT_CONFIG_LOGIN_FAILED, 0x80000002u, PROJECT_CONFIG_LOGIN_TIMEOUT},
        {PROJECT_CONFIG_LOGIN_FAILED, 0x80000064u, PROJECT_CONFIG_LOGIN_AUTH_FAILED},
        {PROJECT_CONFIG_LOGIN_FAILED, 0x80000097u, PROJECT_CONFIG_LOGIN_AUTH_FAILED},
        {PROJECT_CONFIG_LOGIN_FAILED, 0x8000006Cu, PROJECT_CONFIG_LOGIN_FAILED},
        {PROJECT_CONFIG_IP_FAILED, 0x80000097u, PROJECT_CONFIG_IP_AUTH_FAILED},
        {PROJECT_CONFIG_IP_FAILED, 0x80000002u, PROJECT_CONFIG_IP_TIMEOUT},
        {PROJECT_CONFIG_RELATION_FAILED, 0x80000002u, PROJECT_CONFIG_RELATION_FAILED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVDPConfigUILogic::RefineResult(c.in, c.error), c.out) << c.in << " " << c.error;
}

TEST_F(UILogic, FiltersOfTheTreeAndTheList)
{
    int bound = 0;
    DeviceInfoPtr station = Device("ZDO", "ZDO-1", 1);
    DeviceInfoPtr monitor = Device("ZDH", "ZDH-1", 0);
    // With nothing but the building filled in, the node path reads "7-0"; the list filter below
    // finds the station by that text.
    CopyFixedUtf8(station->doorPhone.node.Edit().szBuilding, "7");
    logic.Intake(station, bound);
    logic.Intake(monitor, bound);
    // Matching ignores case, as "zdo" finds ZDO-1. "DevNoBindNode" finds the unbound monitor by
    // its state. "u20" finds nothing here although both devices have that model, because only the
    // list filter searches the model.
    struct Case {
        const char* text;
        bool station, monitor;
    } tree[] = {{"", true, true}, {"zdo", true, false}, {"IPC", false, false}, {"DevNoBindNode", false, true},
                {"u20", false, false}};
    for (const Case& c : tree) {
        logic.SetSearchText(c.text);
        EXPECT_EQ(logic.MatchTreeFilter(*station), c.station) << c.text;
        EXPECT_EQ(logic.MatchTreeFilter(*monitor), c.monitor) << c.text;
    }
    // Choice 1 lets bound devices through and choice 2 takes both sorts. The empty text excludes
    // nothing, so these lines test the choice alone.
    EXPECT_TRUE(logic.MatchListFilter(*station, 1, ""));
    EXPECT_FALSE(logic.MatchListFilter(*monitor, 1, ""));
    EXPECT_TRUE(logic.MatchListFilter(*monitor, 2, ""));
    EXPECT_TRUE(logic.MatchListFilter(*station, 2, "7-0")); // the node path
    EXPECT_TRUE(logic.MatchListFilter(*station, 2, "u20")); // the model
    EXPECT_FALSE(logic.MatchListFilter(*station, 2, "nothing"));
    monitor->searchRecord.initStatus = 1;
    EXPECT_TRUE(logic.MatchListFilter(*monitor, 0, "nothing")); // an uninitialised device passes
}

TEST_F(UILogic, IntakeKeepsOneEntryPerSerialAndBindingStateFollowsTheTree)
{
    int bound = 0;
    DeviceInfoPtr first = Device("ZDO", "ZDO-1");
    EXPECT_EQ(logic.Intake(first, bound), first);
    // The second object with the same serial is dropped and the first pointer comes back, so
    // pointers held elsewhere go on naming the listed device.
    EXPECT_EQ(logic.Intake(Device("ZDO", "ZDO-1"), bound), first);
    logic.Intake(Device("ZDH", "ZDH-1"), bound);

    _VDP_NODE_DEVINFO node = Row("", 1, "8001");
    // The node is looked up by serial in the map and ends up in the device, which the test sees
    // through its own pointer `first`.
    logic.UpdateBinding({"ZDO-1"}, 1, {{"ZDO-1", node}}, 1);
    EXPECT_EQ(first->doorPhone.bound, 1);
    EXPECT_STREQ(first->doorPhone.node.Get().szRoom, "8001");
    // ZDH-1 was never bound and goes; ZDO-1 survives because the update above bound it.
    logic.DropUnbound();
    EXPECT_EQ(logic.Devices().size(), 1u);
    // Unbinding forgets the node as well.
    logic.UpdateBinding({"ZDO-1"}, 0, {}, 1);
    EXPECT_EQ(first->doorPhone.bound, 0);
    EXPECT_STREQ(first->doorPhone.node.Get().szRoom, "");
}

// A device without a record of its binding is traced only when the change
// matches what the list shows: bound devices for any choice but the first.
TEST_F(UILogic, AMissingBindingRecordIsTracedWhenTheChangeMatchesTheList)
{
    int bound = 0;
    logic.Intake(Device("ZDO", "ZDO-7"), bound);
    const struct
    {
        int bound, choice;
        bool recorded, traced;
    } cases[] = {
        {1, 1, false, true}, {1, 2, false, true},  {1, 0, false, false},
        {0, 0, false, true}, {0, 1, false, false}, {1, 1, true, false},
    };
    for (const auto& c : cases) {
        // The map is new in each round, so the one recorded case does not supply a record to the
        // others.
        std::map<QString, _VDP_NODE_DEVINFO> lastBound;
        if (c.recorded)
            lastBound["ZDO-7"] = Row("", 1, "8007");
        // The capture has to exist before the update, since it is the update that writes the line
        // searched for.
        sectest::TraceCapture trace;
        logic.UpdateBinding({"ZDO-7"}, c.bound, lastBound, c.choice);
        EXPECT_EQ(c.traced, trace.Text().find("GetDevDataInfo,Not find Devices : ZDO-7") != std::string::npos)
            << c.bound << " " << c.choice << " " << c.recorded;
    }
}

TEST(GlobalParameters, ChecksPortsAndDefaults)
{
    const VDP_GLOBAL_PARAM defaults = DefaultGlobalParameters();
    EXPECT_EQ(defaults.centerNumber, QStringLiteral("888888"));
    // Kind 2 and port 5080 belong together: ProposedSipPort(2) below gives the same port, so a
    // change to one default needs the other.
    EXPECT_EQ(defaults.sipServerKind, 2);
    EXPECT_EQ(defaults.sipPort, 5080);
    EXPECT_EQ(defaults.sipRealName, QStringLiteral("VDP"));
    EXPECT_FALSE(defaults.zdoPassword.isEmpty());

    EXPECT_EQ(ProposedSipPort(1), QStringLiteral("5060"));
    EXPECT_EQ(ProposedSipPort(2), QStringLiteral("5080"));
    EXPECT_TRUE(ProposedSipPort(3).isEmpty());
    // The limits are 1 and 65535. "00" is left as typed, and the full check further down then
    // refuses it as a missing port.
    EXPECT_EQ(ClampedPortText("70000"), QStringLiteral("65535"));
    EXPECT_EQ(ClampedPortText("0"), QStringLiteral("1"));
    EXPECT_EQ(ClampedPortText("00"), QStringLiteral("00"));

    // The initialiser goes by position, so a new field in the struct shifts these values. Number
    // and address both start empty, which shows that the number is checked first.
    VDPParameterInput in{"", 1, "", "5060", "u", "p", "VDP", "r", "zu", "zp", "hu", "hp"};
    VDP_GLOBAL_PARAM out;
    EXPECT_EQ(Key(CheckGlobalParameters(in, out)), "CenterNumberNotEmpty");
    in.centerNumber = "1";
    EXPECT_EQ(Key(CheckGlobalParameters(in, out)), "ServerAddressNotEmpty");
    // A part above 255, too few parts, an empty part and a trailing dot: text that is present but
    // malformed gets another message than an empty address.
    for (const char* bad : {"256.1.1.1", "1.1.1", "1..1.1", "1.1.1.1."}) {
        in.address = bad;
        EXPECT_EQ(Key(CheckGlobalParameters(in, out)), "Invalid server address.") << bad;
    }
    in.address = "127.45.0.1";
    in.port = "00";
    EXPECT_EQ(Key(CheckGlobalParameters(in, out)), "ServerPortNotEmpty");
    in.port = "5060";
    in.zdhPassword.clear();
    EXPECT_EQ(Key(CheckGlobalParameters(in, out)), "ZDHPwdNotEmpty");
    in.zdhPassword = "hp";
    // `out` is read only after the check has returned null; the port text "5060" has become a
    // number by then.
    ASSERT_EQ(CheckGlobalParameters(in, out), nullptr);
    EXPECT_EQ(out.sipPort, 5060);
    EXPECT_EQ(out.sipServerKind, 1);
    EXPECT_EQ(out.zdhPassword, QStringLiteral("hp"));
}
