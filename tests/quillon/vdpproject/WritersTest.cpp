// The configuration writers against virtual door stations and indoor
// monitors: what each writes, what it keeps, and failures that read as such.
#include "VdpProjectFixture.h"

#include "vdpproject/VDPNumbering.h"
#include "vdpproject/VDPProjectTypes.h"

using namespace vdptest;

namespace {

// Reads the number from the raw SIP record and not through the writers' own GetSipLocalNumber, so
// a mistake in the writers cannot hide itself.
std::string LocalNumber(int32_t login)
{
    return RecordText(Record(login, kCommandSipServer, -1, kSipServerRecordSize), SipServerOffsets::kNumber, 64);
}

} // namespace

TEST_F(FleetTest, AnIndoorMonitorGetsItsShortNumberTypeAndLocalNumberFromRoomAndExtension)
{
    // `mode` goes into `bExtNumPresent` and decides whether the extension joins the number. Room
    // 101 with extension 2 gives 101#2 with it and 101 without, and is a sub monitor either way.
    // "0", "/" and no extension give a main monitor; "/" adds #0 to the local number but not to
    // the short one.
    struct Case {
        const char* ext;
        int mode;
        const char* shortNumber;
        const char* type;
        const char* main;
        const char* sub;
        const char* local;
    } cases[] = {
        {"0", 1, "101#0", "Main", "", "", "1#2#101#0"},
        {"2", 1, "101#2", "Sub", "101", "2", "1#2#101#2"},
        {"2", 0, "101", "Sub", "101", "2", "1#2#101"},
        {"", 0, "101", "Main", "", "", "1#2#101"},
        {"/", 1, "101", "Main", "", "", "1#2#101#0"},
    };
    const int32_t login = Login(kMonitor, kMonitorPassword);
    ASSERT_NE(login, 0);
    // The cases run on one monitor under one login, so each write has to replace what the case
    // before it left.
    for (const Case& c : cases) {
        PROJECT_DEVICE_INFO_EX d = ProjectDevice(PROJECT_DEVICE_MONITOR, "1", "2", "101", c.ext);
        d.bExtNumPresent = c.mode;
        uint32_t err = 0;
        ASSERT_EQ(writers.WriteRoomNumbers(login, &d, &err), 1) << c.ext;
        const Json::Value numbers = Config(kMonitor, "ZDHNumberInfo");
        EXPECT_EQ(numbers["ShortNumber"].asString(), c.shortNumber) << c.ext << c.mode;
        EXPECT_EQ(numbers["Type"].asString(), c.type) << c.ext << c.mode;
        // An empty `main` in the table means that nothing is expected of the two numbers, not that
        // they must be empty.
        if (c.main[0]) {
            EXPECT_EQ(numbers["MainNumber"].asString(), c.main);
            EXPECT_EQ(numbers["SubNumber"].asString(), c.sub);
        }
        EXPECT_EQ(LocalNumber(login), c.local) << c.ext << c.mode;
    }
}

TEST_F(FleetTest, AnExtensionMonitorGetsItsMainMonitorsAddressAndAccount)
{
    const int32_t login = Login(kMonitor, kMonitorPassword);
    ASSERT_NE(login, 0);
    PROJECT_DEVICE_INFO_EX d = ProjectDevice(PROJECT_DEVICE_MONITOR, "1", "2", "101", "3");
    // The main monitor's data travels with the project record. Its address belongs to no device of
    // the fleet, so the value found on the device can only have come from here.
    d.pMasterZDH = std::make_shared<PROJECT_MASTZDHINFO>();
    *d.pMasterZDH = {};
    d.pMasterZDH->bFound = 1;
    CopyFixedUtf8(d.pMasterZDH->szIP, "127.43.1.31");
    CopyFixedUtf8(d.pMasterZDH->szNumber, "101");
    CopyFixedUtf8(d.pMasterZDH->szUserName, "mainuser");
    CopyFixedUtf8(d.pMasterZDH->szPassword, "mainpass");
    uint32_t err = 0;
    ASSERT_EQ(writers.WriteRoomNumbers(login, &d, &err), 1);
    const Json::Value numbers = Config(kMonitor, "ZDHNumberInfo");
    EXPECT_EQ(numbers["MainDeviceIP"].asString(), "127.43.1.31");
    EXPECT_EQ(numbers["Username"].asString(), "mainuser");
    EXPECT_EQ(numbers["Password"].asString(), "mainpass");
    // Main and sub number are written although this test never sets `bExtNumPresent`; they follow
    // from room and extension.
    EXPECT_EQ(numbers["MainNumber"].asString(), "101");
    EXPECT_EQ(numbers["SubNumber"].asString(), "3");
}

TEST_F(FleetTest, LocalNumbersFollowTheLanguageAndTheLevelsThatAreUsed)
{
    // A section goes first, then building, unit and room, in either language.
    struct Case {
        // Language 1 pads the levels to two digits and joins them: 1, 2 and 101 give 0102101.
        // Language 0 puts "#" between them, but with a section in use it joins without it, so 3,
        // 1, 2 and 101 give 312101. A level that is switched off is left out, and "/" counts as 0.
        int language;
        int sectionFlag;
        const char* section;
        int buildingFlag;
        const char* building;
        int unitFlag;
        const char* unit;
        const char* expected;
    } cases[] = {
        {1, 0, "", 1, "1", 1, "2", "0102101"},    {0, 0, "", 1, "1", 1, "2", "1#2#101"},
        {0, 0, "", 1, "/", 1, "2", "0#2#101"},    {0, 0, "", 0, "1", 1, "2", "2#101"},
        {0, 0, "", 0, "", 0, "", "101"},          {0, 0, "", 1, "1", 0, "2", "1#101"},
        {1, 1, "3", 1, "1", 1, "2", "030102101"}, {0, 1, "3", 1, "1", 1, "2", "312101"},
        {0, 1, "3", 0, "1", 1, "2", "32101"},
    };
    const int32_t login = Login(kUnit1, kStationPassword);
    ASSERT_NE(login, 0);
    for (const Case& c : cases) {
        // The language is a setting of the writers and lasts until it is set again, so it must be
        // set before the write in each round. SetUp returns it to 0 for the next test.
        writers.SetLanguage(c.language);
        PROJECT_DEVICE_INFO_EX d = ProjectDevice(PROJECT_DEVICE_UNIT, c.building, c.unit, "101");
        d.bAreaEnable = c.sectionFlag;
        CopyFixedUtf8(d.szAreaNum, c.section);
        // ProjectDevice has derived the flags from the texts. They are set again here because some
        // cases have a text with its level off: building "1" without its flag must give 2#101.
        d.bBuildingEnable = c.buildingFlag;
        d.bUnitEnable = c.unitFlag;
        uint32_t err = 0;
        ASSERT_EQ(writers.WriteRoomNumbers(login, &d, &err), 1);
        EXPECT_EQ(LocalNumber(login), c.expected) << c.building << "/" << c.unit << " language " << c.language;
        // The record holds the number twice, the second time in a field of 128 bytes, and both
        // must be the same.
        EXPECT_EQ(RecordText(Record(login, kCommandSipServer, -1, kSipServerRecordSize), SipServerOffsets::kSecondNumber,
                             128),
                  c.expected);
    }
}

TEST_F(FleetTest, DoorStationsGetTheirOwnNumbersByKind)
{
    const int32_t login = Login(kVilla, kStationPassword);
    ASSERT_NE(login, 0);
    // `villaCall` is the monitor number that the station calls. For a confirm station this is its
    // room, 101, since 201 is already part of its own number; for the villa and fence types it is
    // the extension, 201. A null pointer means the value is not checked.
    struct Case {
        int32_t type;
        const char* basic;
        const char* shortNumber;
        const char* villaCall;
    } cases[] = {
        {PROJECT_DEVICE_CONFIRM, "101#201", "101#201", "101"},
        {PROJECT_DEVICE_VILLA, "8021", "8021", "201"},
        {PROJECT_DEVICE_UNIT, "8001", "8001", nullptr},
        {PROJECT_DEVICE_FENCE, "8099", "8099", "201"},
    };
    for (const Case& c : cases) {
        // A confirm station's number is built from room and extension, 101 and 201 giving 101#201.
        // The other types have a number of their own, which is passed as the room.
        const char* room = c.type == PROJECT_DEVICE_CONFIRM ? "101" : c.basic;
        PROJECT_DEVICE_INFO_EX d = ProjectDevice(c.type, "1", "1", room, "201");
        uint32_t err = 0;
        ASSERT_EQ(writers.WriteRoomNumbers(login, &d, &err), 1);
        EXPECT_EQ(Config(kVilla, "ZDOBasicInfo")["Number"].asString(), c.basic) << c.type;
        const Json::Value call = Config(kVilla, "ZDOCall");
        EXPECT_EQ(call["ZDOShortNumber"].asString(), c.shortNumber) << c.type;
        if (c.villaCall) {
            EXPECT_EQ(call["VillaCallZDHNum"].asString(), c.villaCall) << c.type;
        }
    }
    // A device of no door-phone type is left alone.
    CorvaClearCallLog();
    // Type 5 is reported as success without a single library call, so a caller cannot tell from
    // the result that nothing was written. The missing error pointer is accepted.
    PROJECT_DEVICE_INFO_EX other = ProjectDevice(5, "1", "1", "101");
    EXPECT_EQ(writers.WriteRoomNumbers(login, &other, nullptr), 1);
    EXPECT_EQ(CorvaGetCallLogCount(), 0);
}

TEST_F(FleetTest, BuildingDialRuleCallInfoAndSipServerReachTheDeviceAndKeepTheRest)
{
    const int32_t login = Login(kUnit1, kStationPassword);
    ASSERT_NE(login, 0);
    uint32_t err = 0;
    // An empty section and a building of "/" are both stored as "0", whether the level's flag is
    // off or on.
    ASSERT_EQ(writers.WriteBuildingAndDialRule(login, 0, "", 1, "/", 1, "12", &err), 1);
    const Json::Value building = Config(kUnit1, "Building");
    EXPECT_EQ(building["BuildingNumber"].asString(), "0");
    EXPECT_EQ(building["BuildingUnitNumber"].asString(), "12");
    EXPECT_EQ(building["SectionNumber"].asString(), "0");
    EXPECT_EQ(building["BuildingNumBit"].asInt(), 2); // kept
    EXPECT_TRUE(Config(kUnit1, "DialRule")["BuildingModeEnable"].asBool());

    // Group call on and off, each write with its own manager number.
    ASSERT_EQ(writers.WriteZdoCallInfo(login, 1, 7, "888801", &err), 1);
    EXPECT_TRUE(Config(kUnit1, "ZDOCallInfo")["GroupCallEnable"].asBool());
    EXPECT_EQ(Config(kUnit1, "ZDOCallInfo")["ManagerNumber"].asString(), "888801");
    EXPECT_EQ(Config(kUnit1, "ZDOCallInfo")["MaxExtensionIndex"].asInt(), 7);
    ASSERT_EQ(writers.WriteZdoCallInfo(login, 0, 3, "888802", &err), 1);
    EXPECT_FALSE(Config(kUnit1, "ZDOCallInfo")["GroupCallEnable"].asBool());
    EXPECT_EQ(Config(kUnit1, "ZDOCallInfo")["ManagerNumber"].asString(), "888802");
    EXPECT_EQ(Config(kUnit1, "ZDOCallInfo")["MaxExtensionIndex"].asInt(), 7); // kept without group call
    ASSERT_EQ(writers.WriteZdoCallInfo(login, 1, -1, "888803", &err), 1);
    EXPECT_EQ(Config(kUnit1, "ZDOCallInfo")["MaxExtensionIndex"].asInt(), 7); // kept without an index

    // The second argument says whether this station is the server; it is not the kind that gets
    // stored. 1 is stored as kind 2 and 0 as kind 0.
    ASSERT_EQ(writers.WriteSipServer(login, 1, "127.43.0.2", 5060, "Reg1", "VDP", &err, "sipuser", "sippass"), 1);
    const std::vector<uint8_t> sip = Record(login, kCommandSipServer, -1, kSipServerRecordSize);
    EXPECT_EQ(RecordText(sip, SipServerOffsets::kAddress, 128), "127.43.0.2");
    // Address and port go into the record's second pair as well, so both pairs must be changed
    // together.
    EXPECT_EQ(RecordText(sip, SipServerOffsets::kSecondAddress, 128), "127.43.0.2");
    EXPECT_EQ(RecordInt(sip, SipServerOffsets::kPort), 5060);
    EXPECT_EQ(RecordInt(sip, SipServerOffsets::kSecondPort), 5060);
    EXPECT_EQ(RecordInt(sip, SipServerOffsets::kServerKind), 2);
    EXPECT_EQ(RecordText(sip, SipServerOffsets::kLocalAddress, 64), "0.0.0.0");
    EXPECT_EQ(RecordText(sip, SipServerOffsets::kRegisterPassword, 64), "Reg1");
    EXPECT_EQ(RecordText(sip, SipServerOffsets::kDomain, 64), "VDP");
    EXPECT_EQ(RecordText(sip, SipServerOffsets::kUserName, 64), "sipuser");
    EXPECT_EQ(RecordText(sip, SipServerOffsets::kPassword, 64), "sippass");

    // Not the server: a plain SIP server kind, every text in its own place.
    ASSERT_EQ(writers.WriteSipServer(login, 0, "127.43.0.9", 5071, "Reg2", "Dom2", &err, "user2", "pass2"), 1);
    const std::vector<uint8_t> plain = Record(login, kCommandSipServer, -1, kSipServerRecordSize);
    // None of the address, port and text values is repeated from the first write, so a field that
    // was not rewritten would still show the old one.
    EXPECT_EQ(RecordText(plain, SipServerOffsets::kAddress, 128), "127.43.0.9");
    EXPECT_EQ(RecordText(plain, SipServerOffsets::kSecondAddress, 128), "127.43.0.9");
    EXPECT_EQ(RecordInt(plain, SipServerOffsets::kPort), 5071);
    EXPECT_EQ(RecordInt(plain, SipServerOffsets::kSecondPort), 5071);
    EXPECT_EQ(RecordInt(plain, SipServerOffsets::kServerKind), 0);
    EXPECT_EQ(RecordText(plain, SipServerOffsets::kRegisterPassword, 64), "Reg2");
    EXPECT_EQ(RecordText(plain, SipServerOffsets::kDomain, 64), "Dom2");
    EXPECT_EQ(RecordText(plain, SipServerOffsets::kUserName, 64), "user2");
    EXPECT_EQ(RecordText(plain, SipServerOffsets::kPassword, 64), "pass2");

    ASSERT_EQ(writers.ResetDialRuleModes(login), 1);
    EXPECT_FALSE(Config(kUnit1, "DialRule")["BuildingModeEnable"].asBool());
}

TEST_F(FleetTest, TheDialRuleModesAndBuildingNumbersFollowTheirOwnLevels)
{
    // Each level has its own flag and number, so a level written from another shows.
    struct Case {
        // The number of a level is stored even when its flag is off. The flag decides the padding
        // in language 1: unit 4 becomes 04 when on and stays 4 when off. Language 0 stores the
        // numbers as given, and an empty one as 0.
        int language;
        int sectionFlag;
        const char* section;
        int buildingFlag;
        const char* building;
        int unitFlag;
        const char* unit;
        const char* sectionOut;
        const char* buildingOut;
        const char* unitOut;
    } cases[] = {
        {0, 0, "3", 1, "7", 0, "12", "3", "7", "12"},
        {0, 0, "", 0, "5", 1, "12", "0", "5", "12"},
        {1, 1, "3", 1, "7", 0, "4", "03", "07", "4"},
        {1, 0, "3", 0, "7", 1, "4", "3", "7", "04"},
        {0, 1, "3", 1, "7", 1, "12", "3", "7", "12"},
    };
    const int32_t login = Login(kUnit1, kStationPassword);
    ASSERT_NE(login, 0);
    for (const Case& c : cases) {
        writers.SetLanguage(c.language);
        uint32_t err = 0;
        ASSERT_EQ(writers.WriteBuildingAndDialRule(login, c.sectionFlag, c.section, c.buildingFlag, c.building,
                                                   c.unitFlag, c.unit, &err),
                  1);
        // A label such as "1:110" for language 1 with section and building on and the unit off;
        // several cases share the same numbers, so these would not identify a failure.
        const std::string what = std::to_string(c.language) + ":" + std::to_string(c.sectionFlag) +
                                 std::to_string(c.buildingFlag) + std::to_string(c.unitFlag);
        const Json::Value rule = Config(kUnit1, "DialRule");
        // The two modes follow their own flags only, and the numbers play no part: the second case
        // has building 5 with its mode off.
        EXPECT_EQ(rule["BuildingModeEnable"].asBool(), c.buildingFlag == 1) << what;
        EXPECT_EQ(rule["UnitModeEnable"].asBool(), c.unitFlag == 1) << what;
        const Json::Value building = Config(kUnit1, "Building");
        EXPECT_EQ(building["SectionNumber"].asString(), c.sectionOut) << what;
        EXPECT_EQ(building["BuildingNumber"].asString(), c.buildingOut) << what;
        EXPECT_EQ(building["BuildingUnitNumber"].asString(), c.unitOut) << what;
        // The section switch is an expectation for language 1 only, so language 0 makes no
        // statement about it.
        if (c.language == 1) {
            EXPECT_EQ(building["EnableSection"].asBool(), c.sectionFlag == 1) << what;
        }
    }
    // The last case left both modes on: the reset turns both off.
    ASSERT_EQ(writers.ResetDialRuleModes(login), 1);
    EXPECT_FALSE(Config(kUnit1, "DialRule")["BuildingModeEnable"].asBool());
    EXPECT_FALSE(Config(kUnit1, "DialRule")["UnitModeEnable"].asBool());
}

TEST_F(FleetTest, ZdoTypeAndServerTypeFollowTheProjectTypeUnlessTheFamilyDiffers)
{
    const int32_t login = Login(kUnit1, kStationPassword);
    ASSERT_NE(login, 0);
    uint32_t err = 0;
    // The station reports DeviceType 2 (a unit station): a villa type changes nothing.
    ASSERT_EQ(writers.WriteZdoType(login, PROJECT_DEVICE_VILLA, &err), 1);
    EXPECT_EQ(Config(kUnit1, "ZDOBasicInfo")["DeviceType"].asInt(), 2);
    // A fence station belongs to the same family as a unit station, so the type is accepted here
    // and the kind becomes 2.
    ASSERT_EQ(writers.WriteZdoType(login, PROJECT_DEVICE_FENCE, &err), 1);
    EXPECT_EQ(Config(kUnit1, "ZDOBasicInfo")["Type"].asInt(), 2);

    // The whole record is taken before the write, so that type 0 can be shown to change no byte. A
    // type of 3 is then stored at its offset.
    std::vector<uint8_t> before = Record(login, kCommandRegistrar, 0, kRegistrarRecordSize);
    ASSERT_EQ(writers.WriteSipServerType(login, 0, &err), 1);
    EXPECT_EQ(Record(login, kCommandRegistrar, 0, kRegistrarRecordSize), before);
    ASSERT_EQ(writers.WriteSipServerType(login, 3, &err), 1);
    EXPECT_EQ(RecordInt(Record(login, kCommandRegistrar, 0, kRegistrarRecordSize), kRegistrarTypeOffset), 3);
}

TEST_F(FleetTest, EachProjectTypeWritesItsOwnDeviceTypeAndKind)
{
    // A villa-family station (device type 1) beside the unit-family one
    // (type 2), each starting from a kind (7) that no case writes.
    Json::Value fleet = ParseJson([] {
        std::ifstream in(VDP_PROJECT_FLEET);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }());
    // The fleet is changed in memory and loaded as text, so the file that the other tests use
    // stays as it is.
    for (Json::Value& d : fleet["devices"]) {
        // Asking a JSON value for a missing member through a writable reference creates it.
        // Without this test, devices that have no such configuration would be given one.
        if (!d["configs"].isMember("ZDOBasicInfo"))
            continue;
        Json::Value& basic = d["configs"]["ZDOBasicInfo"];
        basic["Type"] = 7;
        if (d["ip"].asString() == kVilla)
            basic["DeviceType"] = 1;
    }
    const std::string text = Json::writeString(Json::StreamWriterBuilder(), fleet);
    // `deviceType` and `kind` are the values after the write. The villa station starts with 1 and
    // 7: a confirm type makes it 5 and 1, while a unit type leaves both untouched.
    struct Case {
        const char* ip;
        int32_t projectType;
        int deviceType;
        int kind;
    } cases[] = {
        {kUnit1, PROJECT_DEVICE_FENCE, 2, 2},   {kUnit2, PROJECT_DEVICE_UNIT, 2, 1},
        {kVilla, PROJECT_DEVICE_CONFIRM, 5, 1}, {kVilla, PROJECT_DEVICE_VILLA, 1, 1},
        {kUnit1, PROJECT_DEVICE_VILLA, 2, 7},   {kVilla, PROJECT_DEVICE_UNIT, 1, 7}, // the other family: kept
    };
    for (const Case& c : cases) {
        ASSERT_EQ(CorvaLoadFleetText(text.c_str()), 1); // each case from the fleet as it starts
        // The login is taken after the reload, since it has to belong to the fleet just loaded.
        const int32_t login = Login(c.ip, kStationPassword);
        ASSERT_NE(login, 0) << c.ip;
        uint32_t err = 0;
        // The write returns 1 for the cases of the other family too: leaving the station as it is
        // counts as success, not as an error.
        ASSERT_EQ(writers.WriteZdoType(login, c.projectType, &err), 1) << c.projectType;
        const Json::Value basic = Config(c.ip, "ZDOBasicInfo");
        EXPECT_EQ(basic["DeviceType"].asInt(), c.deviceType) << c.ip << " " << c.projectType;
        EXPECT_EQ(basic["Type"].asInt(), c.kind) << c.ip << " " << c.projectType;
    }
}

TEST_F(FleetTest, TheLocalNumberIsReadWhole)
{
    // A number longer than nine characters comes back whole, not cut or overrun.
    const int32_t login = Login(kUnit1, kStationPassword);
    ASSERT_NE(login, 0);
    // Three, two and five digits with two separators make twelve characters, 123#45#80010.
    PROJECT_DEVICE_INFO_EX d = ProjectDevice(PROJECT_DEVICE_UNIT, "123", "45", "80010");
    ASSERT_EQ(writers.WriteRoomNumbers(login, &d, nullptr), 1);
    std::string number;
    ASSERT_EQ(writers.GetSipLocalNumber(login, number), 1);
    EXPECT_EQ(number, "123#45#80010");
    // The copy reads the number and writes it back, so a cut on either way would show in the
    // record afterwards.
    ASSERT_EQ(writers.CopySipLocalNumber(login), 1);
    EXPECT_EQ(LocalNumber(login), "123#45#80010");
}

TEST_F(FleetTest, FailedWritesAreFailuresWithTheLibraryError)
{
    const int32_t login = Login(kUnit1, kStationPassword);
    ASSERT_NE(login, 0);
    PROJECT_DEVICE_INFO_EX d = ProjectDevice(PROJECT_DEVICE_UNIT, "1", "1", "8001");
    // Off line after the two configurations: the local number fails.
    ASSERT_EQ(writers.WriteZdoType(login, PROJECT_DEVICE_UNIT, nullptr), 1);
    // Replaces the fleet with the first unit station alone, which is the device with the MAC
    // ending in 02, set to drop off after four calls. The earlier login belongs to the old fleet,
    // so a new one follows.
    CorvaLoadFleetText(OneDeviceFleet("02:51:4c:43:00:02", R"({"dropAfterCalls": 4})").c_str());
    const int32_t again = Login(kUnit1, kStationPassword);
    ASSERT_NE(again, 0);
    uint32_t err = 0;
    // A write that fails part of the way must return 0 and pass on the library's error. The
    // numbers already written before the drop do not make it a success.
    EXPECT_EQ(writers.WriteRoomNumbers(again, &d, &err), 0);
    EXPECT_EQ(err, CORVA_ERR_TIMEOUT);
    // Reset, so that the next check cannot pass on the error left by the first failure.
    err = 0;
    EXPECT_EQ(writers.WriteBuildingAndDialRule(again, 0, "", 1, "1", 1, "1", &err), 0);
    EXPECT_EQ(err, CORVA_ERR_TIMEOUT);
}

TEST(Numbering, FullNumbersOfADeviceAndItsLevels)
{
    // Language 1 with a section splits 0500102101 into 05, 001, 02 and 101: the building takes
    // three digits there and two without a section. Language 0 drops the "#" when a section is in
    // use, giving 512101. The building 9 with its level off does not appear.
    struct Case {
        int language, sectionOn;
        const char* section;
        int buildingOn;
        const char* building;
        const char* unit;
        const char* room;
        const char* expected;
    } cases[] = {
        {0, 0, "", 1, "1", "2", "8001", "1#2#8001"},   {1, 0, "", 1, "1", "2", "8001", "01028001"},
        {0, 0, "", 1, "/", "2", "8001", "0#2#8001"},   {0, 1, "5", 1, "1", "2", "101", "512101"},
        {1, 1, "5", 1, "1", "2", "101", "0500102101"}, {0, 0, "", 0, "9", "2", "101", "2#101"},
    };
    // The unit level is on in each call, as the constant 1 before the unit shows, so the table
    // needs no column for it.
    for (const Case& c : cases)
        EXPECT_EQ(MakeRoomNumber(c.language, c.sectionOn, c.section, c.buildingOn, c.building, 1, c.unit, c.room),
                  c.expected)
            << c.building << " " << c.language;
    // The width is a minimum: a shorter number is filled up from the left, and a longer one is
    // kept whole and not cut.
    EXPECT_EQ(PadWithZeros("7", 3), "007");
    EXPECT_EQ(PadWithZeros("1234", 3), "1234");
}
