// The relation writers: an indoor monitor's door-station list (record and
// JSON forms), a door station's contacts and call address list, and the
// lists' bounds.
#include "VdpProjectFixture.h"

#include "vdpproject/VDPProjectTypes.h"

using namespace vdptest;

namespace {

PROJECT_ROOMZDO_INFO Station(int main, const char* ip, const char* name, int kind = 1)
{
    PROJECT_ROOMZDO_INFO z;
    std::memset(&z, 0, sizeof z);
    z.bMain = main;
    z.nKind = kind;
    z.bEnable = 1;
    CopyFixedUtf8(z.szIP, ip);
    CopyFixedUtf8(z.szMachineAddr, name);
    CopyFixedUtf8(z.szMiddleNumber, std::string("1#1#") + ip);
    CopyFixedUtf8(z.szUserName, "admin");
    CopyFixedUtf8(z.szPassword, "Door1234");
    return z;
}

PROJECT_UNITPEER_INFO Point(int kind, const std::string& room, const std::string& ext = "")
{
    PROJECT_UNITPEER_INFO p;
    std::memset(&p, 0, sizeof p);
    p.nKind = kind;
    CopyFixedUtf8(p.szNumber, room);
    CopyFixedUtf8(p.szSecondNumber, ext);
    CopyFixedUtf8(p.szIP, "127.43.9." + room.substr(0, 2));
    CopyFixedUtf8(p.szUserName, "admin");
    CopyFixedUtf8(p.szPassword, "Door1234");
    CopyFixedUtf8(p.szSipTextA, "Reg1");
    return p;
}

// The ZDOInfo entries by name, in the device's order.
std::vector<Json::Value> Entries(const std::string& ip)
{
    std::vector<Json::Value> entries;
    const Json::Value list = Config(ip, "ZDOInfo");
    for (const std::string& name : list.getMemberNames())
        entries.push_back(list[name]);
    return entries;
}

} // namespace

TEST_F(FleetTest, AMonitorListsItsMainDoorStationFirstAndTheOthersFromTheEnd)
{
    const int32_t login = Login(kMonitor, kMonitorPassword);
    ASSERT_NE(login, 0);
    PROJECT_DEVICE_INFO_EX d = ProjectDevice(PROJECT_DEVICE_MONITOR, "1", "1", "101");
    d.lstRoomZDO = {Station(0, "127.43.0.11", ""), Station(1, "127.43.0.12", "Main"), Station(0, "127.43.0.13", "")};
    for (int json = 0; json < 2; ++json) {
        uint32_t err = 0;
        ASSERT_EQ(json ? writers.WriteRelationsJson(login, &d, &err) : writers.WriteRelations(login, &d, &err), 1);
        const std::vector<Json::Value> e = Entries(kMonitor);
        ASSERT_EQ(e.size(), 8u);
        EXPECT_EQ(e[0]["Address"].asString(), "127.43.0.12");
        EXPECT_EQ(e[0]["MachineAddress"].asString(), "Main");
        EXPECT_EQ(e[2]["Address"].asString(), "127.43.0.11");
        EXPECT_EQ(e[2]["MachineAddress"].asString(), "Sub ZDO 2");
        EXPECT_EQ(e[1]["Address"].asString(), "127.43.0.13");
        EXPECT_EQ(e[1]["MachineAddress"].asString(), "Sub ZDO 1");
        EXPECT_TRUE(e[1]["Enable"].asBool());
        EXPECT_EQ(e[1]["Username"].asString(), "admin");
        // The places beyond the project's door stations are switched off.
        for (size_t i = 3; i < e.size(); ++i) {
            EXPECT_FALSE(e[i]["Enable"].asBool()) << i;
            EXPECT_EQ(e[i]["Address"].asString(), "0.0.0.0") << i;
        }
    }
    EXPECT_EQ(Entries(kMonitor)[0]["MiddleNumber"].asString(), "1#1#127.43.0.12");
}

// Each door station with an address, name, kind, number and credentials of its
// own lands in its own place, in both forms; one without long credentials
// sends its short ones in the JSON form.
TEST_F(FleetTest, EachDoorStationOfAMonitorKeepsItsOwnMembers)
{
    const int32_t login = Login(kMonitor, kMonitorPassword);
    ASSERT_NE(login, 0);
    PROJECT_DEVICE_INFO_EX d = ProjectDevice(PROJECT_DEVICE_MONITOR, "1", "1", "101");
    const struct {
        int main, kind, longForm;
        const char *ip, *name, *type, *user, *password, *shortUser, *shortPassword;
    } stations[] = {
        // Texts beyond ASCII reach the device as they were given, in both forms.
        {1, 1, 1, "127.43.0.31", "门口 A", "Zdo", "userA", "passA", "sua", "spa"},
        {0, 2, 1, "127.43.0.32", "Café 大门", "Wall", "userB", "密码B", "sub", "spb"},
        {0, 1, 0, "127.43.0.33", "Gate C", "Zdo", "用户C", "passC", "suc", "spc"},
    };
    for (const auto& s : stations) {
        PROJECT_ROOMZDO_INFO z = Station(s.main, s.ip, s.name, s.kind);
        z.bEnable = s.longForm;
        CopyFixedUtf8(z.szUserName, s.user);
        CopyFixedUtf8(z.szPassword, s.password);
        CopyFixedUtf8(z.szShortUserName, s.shortUser);
        CopyFixedUtf8(z.szShortPassword, s.shortPassword);
        d.lstRoomZDO.push_back(z);
    }
    // The main one first, the others from the end of the three places.
    const size_t places[] = {0, 2, 1};
    for (int json = 0; json < 2; ++json) {
        uint32_t err = 0;
        ASSERT_EQ(json ? writers.WriteRelationsJson(login, &d, &err) : writers.WriteRelations(login, &d, &err), 1);
        const std::vector<Json::Value> e = Entries(kMonitor);
        ASSERT_GE(e.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const auto& s = stations[i];
            const Json::Value& entry = e[places[i]];
            SCOPED_TRACE(std::string(s.name) + (json ? " JSON" : " record"));
            EXPECT_TRUE(entry["Enable"].asBool());
            EXPECT_EQ(entry["Address"].asString(), s.ip);
            EXPECT_EQ(entry["MachineAddress"].asString(), s.name);
            EXPECT_EQ(entry["Type"].asString(), s.type);
            // The record form always sends the long credentials.
            const bool longForm = s.longForm || !json;
            EXPECT_EQ(entry["Username"].asString(), longForm ? s.user : s.shortUser);
            EXPECT_EQ(entry["Password"].asString(), longForm ? s.password : s.shortPassword);
            if (json) {
                EXPECT_EQ(entry["MiddleNumber"].asString(), std::string("1#1#") + s.ip);
            }
        }
    }
}

TEST_F(FleetTest, AnExtensionMonitorKeepsItsListInTheRecordFormButNotInTheJsonForm)
{
    const int32_t login = Login(kMonitor, kMonitorPassword);
    PROJECT_DEVICE_INFO_EX d = ProjectDevice(PROJECT_DEVICE_MONITOR, "1", "1", "101", "1");
    d.lstRoomZDO = {Station(1, "127.43.0.20", "Gate")};
    ASSERT_EQ(writers.WriteRelations(login, &d, nullptr), 1);
    EXPECT_EQ(Entries(kMonitor)[0]["Address"].asString(), "0.0.0.0");
    ASSERT_EQ(writers.WriteRelationsJson(login, &d, nullptr), 1);
    EXPECT_EQ(Entries(kMonitor)[0]["Address"].asString(), "127.43.0.20");
}

TEST_F(FleetTest, AMonitorListThatDoesNotFitOrAReplyWithoutTableIsAFailure)
{
    const int32_t login = Login(kMonitor, kMonitorPassword);
    PROJECT_DEVICE_INFO_EX d = ProjectDevice(PROJECT_DEVICE_MONITOR, "1", "1", "101");
    for (int i = 0; i < 9; ++i)
        d.lstRoomZDO.push_back(Station(i == 0, ("127.43.0." + std::to_string(30 + i)).c_str(), "Gate"));
    uint32_t err = 0;
    // Nine door stations, eight places: nothing is written.
    EXPECT_EQ(writers.WriteRelationsJson(login, &d, &err), 0);
    EXPECT_EQ(err, CORVA_ERR_ILLEGAL_PARAM);
    EXPECT_EQ(Entries(kMonitor)[0]["Address"].asString(), "0.0.0.0");
    // The record form adds places for them.
    EXPECT_EQ(writers.WriteRelations(login, &d, &err), 1);
    EXPECT_EQ(Entries(kMonitor).size(), 9u);

    // More door stations than a device keeps: the first 128 are written, the
    // call reports the failure.
    d.lstRoomZDO.clear();
    for (int i = 0; i < 130; ++i)
        d.lstRoomZDO.push_back(Station(0, "127.43.0.50", ""));
    err = 0;
    EXPECT_EQ(writers.WriteRelations(login, &d, &err), 0);
    EXPECT_EQ(err, CORVA_ERR_ILLEGAL_PARAM);
    EXPECT_EQ(Entries(kMonitor).size(), 128u);

    // A monitor without a door-station list answers the request with an error.
    CorvaLoadFleetText(R"({"devices": [{"mac": "02:51:4c:43:00:05", "ip": "127.43.1.10", "deviceType": "ZDT",
        "accounts": [{"user": "admin", "password": "246810"}], "configs": {"ZDHNumberInfo": {}}},
        {"mac": "02:51:4c:43:00:06", "ip": "127.43.1.11", "deviceType": "ZDT",
        "accounts": [{"user": "admin", "password": "246810"}], "configs": {"ZDOInfo": []}}]})");
    d.lstRoomZDO = {Station(1, "127.43.0.20", "Gate")};
    for (const char* ip : {"127.43.1.10", "127.43.1.11"}) {
        const int32_t other = Login(ip, kMonitorPassword);
        ASSERT_NE(other, 0);
        err = 0;
        EXPECT_EQ(writers.WriteRelationsJson(other, &d, &err), 0) << ip;
        EXPECT_EQ(err, CORVA_ERR_RETURN_DATA) << ip;
    }
}

TEST_F(FleetTest, ADoorStationGetsOneContactPerCallPointInBatchesOfAHundred)
{
    const int32_t login = Login(kUnit1, kStationPassword);
    ASSERT_NE(login, 0);
    PROJECT_DEVICE_INFO_EX d = ProjectDevice(PROJECT_DEVICE_UNIT, "1", "12", "8001");
    d.bExtNumPresent = 1;
    for (int i = 0; i < 249; ++i)
        d.lstUnitPeer.push_back(Point(1, std::to_string(101 + i), i == 0 ? "1" : ""));
    d.lstUnitPeer.push_back(Point(2, "8002"));
    uint32_t err = 0;
    ASSERT_EQ(writers.WriteRelationsJson(login, &d, &err), 1);
    EXPECT_EQ(CallsOf("NetInsertRecordsBatch"), 3);
    const Json::Value contacts = Contacts(kUnit1);
    ASSERT_EQ(contacts.size(), 250u);
    const Json::Value& first = contacts[0];
    EXPECT_EQ(first["kind"].asInt(), 1);
    EXPECT_EQ(first["shortNumber"].asString(), "101#1");
    EXPECT_EQ(first["middleNumber"].asString(), "12#101#1");
    EXPECT_EQ(first["buildingUnit"].asString(), "1#12");
    EXPECT_EQ(first["longNumber"].asString(), "1#12#101#1");
    EXPECT_EQ(first["extension"].asString(), "101");
    EXPECT_EQ(first["registerPassword"].asString(), "Reg1");
    EXPECT_EQ(contacts[1]["shortNumber"].asString(), "102");
    const Json::Value& station = contacts[249];
    EXPECT_EQ(station["kind"].asInt(), 2);
    EXPECT_EQ(station["longNumber"].asString(), "8002");
    // The station point also lands in the call address list, with its address.
    const std::vector<uint8_t> list = Record(login, CORVA_COMMAND_CALL_ADDRESS_LIST, 0, sizeof(ZDO_ADDRESS_LIST));
    EXPECT_EQ(RecordInt(list, 4), 1);
    EXPECT_EQ(RecordText(list, 8, 128), "127.43.9.80");
    EXPECT_EQ(RecordText(list, 8 + 128, 16), "8002");
}

// A room and a door station, every member with a value no other has: each
// lands in its own member of the contact, and the door station's address,
// number and account in their own places of the call address list.
TEST_F(FleetTest, EveryMemberOfAContactAndOfACallAddressKeepsItsOwnPlace)
{
    const int32_t login = Login(kUnit1, kStationPassword);
    ASSERT_NE(login, 0);
    PROJECT_DEVICE_INFO_EX d = ProjectDevice(PROJECT_DEVICE_UNIT, "3", "14", "8001");
    PROJECT_UNITPEER_INFO room = Point(1, "205");
    CopyFixedUtf8(room.szRelationA, "first-205");
    CopyFixedUtf8(room.szRelationB, "second-205");
    CopyFixedUtf8(room.szIP, "127.43.9.25");
    CopyFixedUtf8(room.szSipTextA, "Reg205");
    PROJECT_UNITPEER_INFO station = Point(2, "8007");
    CopyFixedUtf8(station.szRelationA, "first-8007");
    CopyFixedUtf8(station.szRelationB, "second-8007");
    CopyFixedUtf8(station.szIP, "127.43.9.87");
    CopyFixedUtf8(station.szSipTextA, "Reg8007");
    CopyFixedUtf8(station.szUserName, "gate7");
    CopyFixedUtf8(station.szPassword, "Gate7pw");
    d.lstUnitPeer = {room, station};
    uint32_t err = 0;
    ASSERT_EQ(writers.WriteRelationsJson(login, &d, &err), 1);
    const Json::Value contacts = Contacts(kUnit1);
    ASSERT_EQ(contacts.size(), 2u);
    const Json::Value& r = contacts[0];
    EXPECT_EQ(r["kind"].asInt(), 1);
    EXPECT_EQ(r["firstText"].asString(), "first-205");
    EXPECT_EQ(r["secondText"].asString(), "second-205");
    EXPECT_EQ(r["shortNumber"].asString(), "205");
    EXPECT_EQ(r["middleNumber"].asString(), "14#205");
    EXPECT_EQ(r["longNumber"].asString(), "3#14#205");
    EXPECT_EQ(r["address"].asString(), "127.43.9.25");
    EXPECT_EQ(r["buildingUnit"].asString(), "3#14");
    EXPECT_EQ(r["registerPassword"].asString(), "Reg205");
    EXPECT_EQ(r["building"].asString(), "3");
    EXPECT_EQ(r["unit"].asString(), "14");
    EXPECT_EQ(r["extension"].asString(), "-1");
    const Json::Value& s = contacts[1];
    EXPECT_EQ(s["kind"].asInt(), 2);
    EXPECT_EQ(s["firstText"].asString(), "first-8007");
    EXPECT_EQ(s["secondText"].asString(), "second-8007");
    EXPECT_EQ(s["address"].asString(), "127.43.9.87");
    EXPECT_EQ(s["registerPassword"].asString(), "Reg8007");
    const std::vector<uint8_t> list = Record(login, CORVA_COMMAND_CALL_ADDRESS_LIST, 0, sizeof(ZDO_ADDRESS_LIST));
    ASSERT_EQ(RecordInt(list, 4), 1);
    EXPECT_EQ(RecordText(list, 8, 128), "127.43.9.87");
    EXPECT_EQ(RecordText(list, 8 + 128, 16), "8007");
    EXPECT_EQ(RecordText(list, 8 + 144, 16), "gate7");
    EXPECT_EQ(RecordText(list, 8 + 160, 16), "Gate7pw");
}

TEST_F(FleetTest, BuildingUnitCodesByLanguage)
{
    writers.SetLanguage(1);
    EXPECT_EQ(writers.BuildingUnitCode("1", "12"), "0112");
    EXPECT_EQ(writers.BuildingUnitCode("11", "2"), "1102");
    EXPECT_EQ(writers.BuildingUnitCode("3", "4"), "0304");
    EXPECT_EQ(writers.BuildingUnitCode("11", "12"), "1112");
    EXPECT_EQ(writers.BuildingUnitCode("", "12"), "12");
    writers.SetLanguage(0);
    EXPECT_EQ(writers.BuildingUnitCode("1", "12"), "1#12");
    EXPECT_EQ(writers.BuildingUnitCode("", ""), "");
}

TEST_F(FleetTest, AddressListsAndContactInsertionsThatFailAreFailures)
{
    const int32_t login = Login(kUnit1, kStationPassword);
    PROJECT_DEVICE_INFO_EX d = ProjectDevice(PROJECT_DEVICE_UNIT, "1", "1", "8001");
    // Rooms only: no address list is written.
    d.lstUnitPeer = {Point(1, "101"), Point(1, "102")};
    ASSERT_EQ(writers.WriteRelations(login, &d, nullptr), 1);
    EXPECT_EQ(CallsOf("NetSetConfigByCommand"), 0);

    // 33 door stations: the list keeps 32 and the call fails.
    d.lstUnitPeer.clear();
    for (int i = 0; i < 33; ++i)
        d.lstUnitPeer.push_back(Point(2, std::to_string(8001 + i)));
    uint32_t err = 0;
    EXPECT_EQ(writers.WriteRelationsJson(login, &d, &err), 0);
    EXPECT_EQ(err, CORVA_ERR_ILLEGAL_PARAM);
    EXPECT_EQ(RecordInt(Record(login, CORVA_COMMAND_CALL_ADDRESS_LIST, 0, sizeof(ZDO_ADDRESS_LIST)), 4), 32);

    // An indoor monitor has no contact record set: the insertion fails.
    const int32_t monitor = Login(kMonitor, kMonitorPassword);
    d.lstUnitPeer = {Point(1, "101")};
    err = 0;
    EXPECT_EQ(writers.WriteRelations(monitor, &d, &err), 0);
    EXPECT_EQ(err, CORVA_ERR_NOT_SUPPORTED);

    // The address list's write fails when the device drops.
    CorvaLoadFleetText(R"({"devices": [{"mac": "02:51:4c:43:00:02", "ip": "127.43.0.2", "deviceType": "ZDO",
        "accounts": [{"user": "admin", "password": "Door1234"}], "faults": {"dropAfterCalls": 1}}]})");
    const int32_t dropping = Login(kUnit1, kStationPassword);
    d.lstUnitPeer = {Point(2, "8002")};
    err = 0;
    EXPECT_EQ(writers.WriteRelationsJson(dropping, &d, &err), 0);
    EXPECT_EQ(err, CORVA_ERR_TIMEOUT);

    PROJECT_DEVICE_INFO_EX none = ProjectDevice(PROJECT_DEVICE_NONE, "1", "1", "1");
    EXPECT_EQ(writers.WriteRelations(login, &none, nullptr), 0);
}
