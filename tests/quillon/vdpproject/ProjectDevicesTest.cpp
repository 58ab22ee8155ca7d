// Project records of bound devices: types, names, numbers and links.
#include "excel/ProjectRelationIndex.h"
#include "excel/ProjectWorkbook.h"
#include "excel/SaveToExcel.h"
#include "excel/WorkbookTemplates.h"
#include "helper/DevTypeHelper.h"
#include "support/FileTestSupport.h"
#include "vdpproject/ProjectConfigLogic.h"
#include "vdpproject/VDPProjectDevices.h"
#include "vdpproject/VDPWorkbooks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

DEVICE_INFO Device(const char* type, const char* serial, int kind, const char* floor, const char* room,
                   const char* roomEx = "", const char* building = "1", const char* unit = "1")
{
    DEVICE_INFO d{};
    CopyFixedUtf8(d.searchRecord.deviceType, type);
    CopyFixedUtf8(d.searchRecord.serialNumber, serial);
    CopyFixedUtf8(d.searchRecord.ip, std::string("127.44.0.") + std::to_string(std::strlen(serial) + serial[4]));
    d.doorPhone.bound = 1;
    d.doorPhone.node.Edit().nNodeKind = kind;
    CopyFixedUtf8(d.doorPhone.node.Edit().szBuilding, building);
    CopyFixedUtf8(d.doorPhone.node.Edit().szUnit, unit);
    CopyFixedUtf8(d.doorPhone.node.Edit().szFloor, floor);
    CopyFixedUtf8(d.doorPhone.node.Edit().szRoom, room);
    CopyFixedUtf8(d.doorPhone.node.Edit().szRoomEx, roomEx);
    return d;
}

struct Devices : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(LoadDevTypeConfigFrom(DEVTYPE_XML)); }
    PROJECT_DEVICE_INFO_EX Fill(const DEVICE_INFO& d)
    {
        PROJECT_DEVICE_INFO_EX r;
        FillProjectDevice(r, d, VDPLevelChecks(), params, names);
        return r;
    }
    VDP_GLOBAL_PARAM params;
    VDPNameCounters names;
};

} // namespace

TEST_F(Devices, NamesFollowTheFillingOrderPerKind)
{
    std::vector<std::string> got;
    for (const char* type : {"ZDO", "ZDH", "ZDO", "ZDO", "ZDH"})
        got.push_back(FixedText(Fill(Device(type, "SN-1", 1, "1", "8001")).szMachineAddr));
    EXPECT_EQ(got, (std::vector<std::string>{"ZDO1", "ZDH1", "ZDO2", "ZDO3", "ZDH2"}));
    // A device of another kind keeps its node's type and gets no name.
    PROJECT_DEVICE_INFO_EX camera = Fill(Device("IPC", "SN-2", VDP_NODE_CONFIRM_STATION, "1", "101"));
    EXPECT_EQ(camera.nDevType, PROJECT_DEVICE_CONFIRM);
    EXPECT_STREQ(camera.szMachineAddr, "");
}

TEST_F(Devices, RoomAndExtensionNumbersByKind)
{
    struct Case {
        const char* type;
        int kind;
        const char* floor;
        const char* room;
        const char* roomEx;
        int32_t devType;
        const char* number;
        const char* ext;
        int extMode;
    } cases[] = {
        {"ZDH", -1, "3", "5", "", PROJECT_DEVICE_MONITOR, "305", "", 0},
        {"ZDH", -1, "3", "12", "1", PROJECT_DEVICE_MONITOR, "312", "1", 1},
        {"ZDH", -1, "3", "A1", "", PROJECT_DEVICE_MONITOR, "3A1", "", 0},
        {"ZDH", -1, "3", "123", "", PROJECT_DEVICE_MONITOR, "3123", "", 0},
        {"ZDH", VDP_NODE_VILLA_STATION, "1", "2", "", PROJECT_DEVICE_MONITOR, "102", "", 0},
        {"ZDO", VDP_NODE_VILLA_STATION, "1", "8021#2", "", PROJECT_DEVICE_VILLA, "8021", "102", 1},
        {"ZDO", VDP_NODE_VILLA_STATION, "1", "8021", "", PROJECT_DEVICE_VILLA, "", "1", 1},
        {"ZDO", VDP_NODE_UNIT_MAIN_STATION, "", "8001", "", PROJECT_DEVICE_UNIT, "8001", "", 1},
    };
    for (const Case& c : cases) {
        const PROJECT_DEVICE_INFO_EX r = Fill(Device(c.type, "SN-1", c.kind, c.floor, c.room, c.roomEx));
        EXPECT_EQ(r.nDevType, c.devType) << c.room;
        EXPECT_STREQ(r.szNumber, c.number) << c.room;
        EXPECT_STREQ(r.szSecondNumber, c.ext) << c.room;
        EXPECT_EQ(r.bExtNumPresent, c.extMode) << c.room;
    }
    EXPECT_EQ(Fill(Device("ZDO", "SN-1", VDP_NODE_UNIT_MAIN_STATION, "", "8001")).bMainZDO, 1);
    EXPECT_EQ(Fill(Device("ZDO", "SN-1", VDP_NODE_UNIT_SUB_STATION, "", "8002")).bMainZDO, 0);
}

TEST_F(Devices, LoginSipAndLevelsComeFromTheParametersAndThePlan)
{
    params.zdoUser = "admin";
    params.zdoPassword = "Door1234";
    params.centerNumber = "888888";
    params.sipServerAddress = "127.44.0.14";
    params.sipPort = 5060;
    params.registerPassword = "Reg1";
    DEVICE_INFO d = Device("ZDO", "SN-1", 1, "", "8001");
    CopyFixedUtf8(d.searchRecord.ip, "127.44.0.14");
    PROJECT_DEVICE_INFO_EX r = Fill(d);
    EXPECT_STREQ(r.szUserName, "admin");
    EXPECT_STREQ(r.szPassword, "Door1234");
    EXPECT_STREQ(r.szCallText, "888888");
    EXPECT_EQ(r.bSipServer, 1);
    EXPECT_EQ(r.nSipSvrPort, 5060);
    EXPECT_STREQ(r.szSipTextA, "Reg1");
    EXPECT_EQ(r.bAreaEnable, 0);
    EXPECT_EQ(r.bBuildingEnable, 1);
    EXPECT_STREQ(r.szBuildingNum, "1");
}

// Every text of the run's parameters reaches its field whole or cut before a
// character: a field exactly full keeps it, one byte over loses the last
// character, never a part of it.
TEST_F(Devices, ParameterTextsAreCutAtWholeCharacters)
{
    struct Field
    {
        const char* name;
        const char* type;
        QString VDP_GLOBAL_PARAM::*text;
        size_t bytes;
        char filler;
        std::string (*stored)(const PROJECT_DEVICE_INFO_EX&);
    } const fields[] = {
        {"station user", "ZDO", &VDP_GLOBAL_PARAM::zdoUser, 32, 'u',
         [](const PROJECT_DEVICE_INFO_EX& r) { return FixedText(r.szUserName); }},
        {"station password", "ZDO", &VDP_GLOBAL_PARAM::zdoPassword, 32, 'p',
         [](const PROJECT_DEVICE_INFO_EX& r) { return FixedText(r.szPassword); }},
        {"monitor user", "ZDH", &VDP_GLOBAL_PARAM::zdhUser, 32, 'm',
         [](const PROJECT_DEVICE_INFO_EX& r) { return FixedText(r.szUserName); }},
        {"monitor password", "ZDH", &VDP_GLOBAL_PARAM::zdhPassword, 32, 'w',
         [](const PROJECT_DEVICE_INFO_EX& r) { return FixedText(r.szPassword); }},
        {"centre number", "ZDO", &VDP_GLOBAL_PARAM::centerNumber, 31, 'c',
         [](const PROJECT_DEVICE_INFO_EX& r) { return FixedText(r.szCallText); }},
        {"SIP server", "ZDO", &VDP_GLOBAL_PARAM::sipServerAddress, 63, 's',
         [](const PROJECT_DEVICE_INFO_EX& r) { return FixedText(r.szSipSvrIP); }},
        {"register password", "ZDH", &VDP_GLOBAL_PARAM::registerPassword, 63, 'r',
         [](const PROJECT_DEVICE_INFO_EX& r) { return FixedText(r.szSipTextA); }},
        {"SIP display name", "ZDO", &VDP_GLOBAL_PARAM::sipRealName, 63, 'n',
         [](const PROJECT_DEVICE_INFO_EX& r) { return FixedText(r.szSipTextB); }},
        {"SIP user", "ZDH", &VDP_GLOBAL_PARAM::sipUser, 63, 'e',
         [](const PROJECT_DEVICE_INFO_EX& r) { return FixedText(r.szSipTextC); }},
        {"SIP password", "ZDO", &VDP_GLOBAL_PARAM::sipPassword, 63, 'd',
         [](const PROJECT_DEVICE_INFO_EX& r) { return FixedText(r.szSipTextD); }},
    };
    const std::string acute = "\xC3\xA9", kana = "\xE3\x82\xAB", emoji = "\xF0\x9F\x98\x80";
    for (const Field& f : fields) {
        const std::string a(f.bytes, f.filler);
        struct Case
        {
            const char* name;
            std::string text, stored;
        } const cases[] = {
            {"exactly full", a.substr(2) + acute, a.substr(2) + acute},
            {"one over", a.substr(1) + acute, a.substr(1)},
            {"kana one over", a.substr(2) + kana, a.substr(2)},
            {"four bytes exactly full", a.substr(4) + emoji, a.substr(4) + emoji},
            {"four bytes one over", a.substr(3) + emoji, a.substr(3)},
        };
        for (const Case& c : cases) {
            params = VDP_GLOBAL_PARAM();
            params.*f.text = QString::fromStdString(c.text);
            EXPECT_EQ(c.stored, f.stored(Fill(Device(f.type, "SN-1", 1, "", "8001")))) << f.name << ", " << c.name;
        }
    }
}

TEST_F(Devices, LinksBetweenTheRecordsOfARun)
{
    std::vector<PROJECT_DEVICE_INFO_EX> records = {
        Fill(Device("ZDO", "ZDO-F", VDP_NODE_FENCE_STATION, "", "8099", "", "99", "99")),
        Fill(Device("ZDO", "ZDO-U", VDP_NODE_UNIT_MAIN_STATION, "", "8001")),
        Fill(Device("ZDO", "ZDO-L", VDP_NODE_UNIT_MAIN_STATION, "", "8001", "", "2", "1")),
        Fill(Device("ZDO", "ZDO-V", VDP_NODE_VILLA_STATION, "1", "8021#1")),
        Fill(Device("ZDH", "ZDH-M", -1, "1", "1", "0")),
        Fill(Device("ZDH", "ZDH-E", -1, "1", "1", "1")),
        Fill(Device("ZDH", "ZDH-O", -1, "1", "2", "")),
    };
    CProjectConfigLogic writers;
    writers.SetLanguage(0);
    LinkProjectDevices(records, writers);
    const PROJECT_DEVICE_INFO_EX &fence = records[0], &unit = records[1], &lonely = records[2],
                                 &main = records[4], &extension = records[5], &other = records[6];
    // A door station alone in its unit knows itself only.
    ASSERT_EQ(lonely.lstUnitPeer.size(), 1u);
    EXPECT_EQ(lonely.lstUnitPeer.front().nKind, 2);
    EXPECT_STREQ(lonely.lstUnitPeer.front().szNumber, "8001");
    // The unit station: three monitors, the villa station, itself last.
    ASSERT_EQ(unit.lstUnitPeer.size(), 5u);
    EXPECT_STREQ(unit.lstUnitPeer.back().szNumber, "8001");
    // The fence takes the full number of the first monitor of its section.
    EXPECT_STREQ(fence.szSecondNumber, "1#1#101");
    // A monitor knows its unit's main station (main), the villa station of
    // its room and every fence station of the project.
    std::vector<std::string> stations;
    for (const PROJECT_ROOMZDO_INFO& z : main.lstRoomZDO)
        stations.push_back(FixedText(z.szMachineAddr) + ":" + std::to_string(z.nKind) + ":" + std::to_string(z.bMain));
    EXPECT_EQ(stations, (std::vector<std::string>{"ZDO1:2:0", "ZDO2:1:1", "ZDO4:1:0"}));
    EXPECT_STREQ(main.lstRoomZDO.front().szMiddleNumber, "99#99#8099");
    EXPECT_EQ(other.lstRoomZDO.size(), 2u); // no villa station for room 102
    // The extension monitor of room 101 has the main monitor as its master.
    EXPECT_EQ(extension.pMasterZDH->bFound, 1);
    EXPECT_STREQ(extension.pMasterZDH->szNumber, "101");
    EXPECT_EQ(main.pMasterZDH->bFound, 0);
}

// The page's export fills its records as the run does: the door station's
// kind column holds its model and its machine address the name the run gives
// it, so a monitor of the project imported again lists the door station by
// that name, not by its model.
TEST_F(Devices, AnExportedProjectListsTheDoorStationsByTheirRunNames)
{
    DEVICE_INFO station = Device("ZDO", "ZDO-S-41", VDP_NODE_UNIT_MAIN_STATION, "", "8001");
    DEVICE_INFO monitor = Device("ZDH", "ZDH-M-52", -1, "1", "101");
    CopyFixedUtf8(station.searchRecord.detailTypeLong, "ZDO-O22");
    CopyFixedUtf8(monitor.searchRecord.detailTypeLong, "ZDH-H54");
    for (DEVICE_INFO* d : {&station, &monitor}) {
        CopyFixedUtf8(d->searchRecord.subnetMask, "255.255.255.0");
        CopyFixedUtf8(d->searchRecord.gateway, "127.44.0.1");
        d->searchRecord.port = 37777;
    }
    params.zdoUser = params.zdhUser = "admin";
    params.zdoPassword = "Door1234";
    params.zdhPassword = "Home1234";
    params.centerNumber = "888888";
    params.sipServerAddress = "127.44.0.9";
    params.sipPort = 5060;
    params.sipUser = "8001";
    params.sipPassword = "Sip12345";
    params.registerPassword = "Reg1";
    ProjectDeviceList records = {Fill(station), Fill(monitor)};
    sectest::TempDir dir;
    ASSERT_TRUE(WriteProjectTemplate(dir / "ExportTemplate.xlsx", false, nullptr));
    const QString target = QString::fromStdString(dir / "devices.xlsx");
    ASSERT_EQ(WriteProjectDevices(QString::fromStdString(dir / "ExportTemplate.xlsx"), target, records, 0),
              XLSX_OP_SUCCESS);

    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(target.toStdString()));
    spreadsheet::Worksheet* sheet = book.Book()->Sheet(2);
    ASSERT_NE(sheet, nullptr);
    // Row 12 the door station (its kind in D), row 13 the monitor (E); G the machine address.
    EXPECT_EQ(sheet->CellText(12, 4), "ZDO-O22");
    EXPECT_EQ(sheet->CellText(12, 7), "ZDO1");
    EXPECT_EQ(sheet->CellText(13, 5), "ZDH-H54");
    EXPECT_EQ(sheet->CellText(13, 7), "ZDH1");
    ProjectDeviceList back;
    int32_t row = 0, column = 0;
    ASSERT_EQ(CProjectWorkbook(book).ReadExcelForProject_SIP(back, row, column, "devices", 0), 1)
        << row << "," << column;
    book.CloseExcel();
    ASSERT_EQ(back.size(), 2u);
    PROJECT_DEVICE_INFO_EX imported = std::strcmp(back[0].szSN, "ZDH-M-52") == 0 ? back[0] : back[1];
    ASSERT_EQ(imported.nDevType, PROJECT_INDOOR_MONITOR);
    CProjectRelationIndex(back, false).FillRelations(imported);
    ASSERT_EQ(imported.lstRoomZDO.size(), 1u);
    EXPECT_STREQ(imported.lstRoomZDO.front().szMachineAddr, "ZDO1");
}
