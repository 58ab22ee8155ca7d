/*
 * Drives the import and export of project plans and batch binding sheets through real workbooks,
 * most of them built by openpyxl scripts. The usual path is to write a workbook, open it with
 * CSaveToExcel, hand that to CProjectWorkbook, and check the result code, the reported cell and
 * the device list. A refused project import has to leave the caller's list as it was, so many
 * tests put an old device in first and look for it afterwards. The relations between devices are
 * checked apart from the files, by comparing CProjectRelationIndex with a plain walk over the
 * list.
 */
#include "base/SFFixedText.h"
#include "excel/ProjectRelationIndex.h"
#include "excel/ProjectWorkbook.h"
#include "excel/SaveToExcel.h"
#include "excel/WorkbookTemplates.h"

#include "support/FileTestSupport.h"
#include "support/SpreadsheetTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>

namespace {

// Columns C.. of one standard-layout device row, as a Python list literal.
std::string Row(const std::string& cells) { return "ws.append([None, None, " + cells + "])\n"; }

// A standard-layout project workbook written by openpyxl: building and unit
// numbered, a fence station, a unit door station, a room-bound door station,
// a villa door station, a master monitor and its extension in unit 1-1, and a
// monitor of another unit.
const char* const kDevices[] = {
    // C..F names by kind (fence, unit, monitor, villa), address, SN, IP, mask, gateway, port, user, password,
    // building, unit, number, second number, call text, main, SIP server IP, SIP A, SIP port, SIP B, SIP C,
    // SIP kind, SIP D, relation A, relation B
    "'FZDO1', None, None, None, 'gate', 'SN0', '10.0.0.10', '255.255.255.0', '10.0.0.1', None, 'admin', 'pw0', '1', "
    "'1', '9001', '/', '/', 'NA', '10.0.0.10', 'a', 5060, 'b', 'c', 'ZYC00', 'd', 'r1', 'r2'",
    "None, 'UZDO1', None, None, 'hall', 'SN1', '10.0.0.11', '255.255.255.0', '10.0.0.1', 8080, 'admin', 'pw1', '1', "
    "'1', '8001', '/', 'call', 'Y', '10.0.0.10', 'a', '5060', 'b', 'c', 'ZDO', 'd', 'r1', 'r2'",
    "None, 'UZDO2', None, None, 'door', 'SN2', '10.0.0.12', '255.255.255.0', '10.0.0.1', None, 'admin', 'pw2', '1', "
    "'1', "
    "'8002#101', '/', '/', 'N', '10.0.0.10', 'a', 5060, 'b', 'c', 'Express/Zemlo', 'd', '', ''",
    "None, None, None, 'VZDO1', 'villa', 'SN3', '10.0.0.13', '255.255.255.0', '10.0.0.1', 80, 'admin', 'pw3', '1', "
    "'1', '101', '/', '/', '/', '10.0.0.10', 'a', 5060, 'b', 'c', 'Other', 'd', '', ''",
    "None, None, 'ZDH-A', None, 'room', 'SN4', '10.0.0.14', '255.255.255.0', '10.0.0.1', 80, 'admin', 'pw4', '1', '1', "
    "'101', '0', '/', '/', '10.0.0.10', 'a', 5060, 'b', 'c', 'ZDO', 'd', '', ''",
    "None, None, 'ZDH-B', None, 'room', 'SN5', '10.0.0.15', '255.255.255.0', '10.0.0.1', 80, 'admin', 'pw5', '1', '1', "
    "'101', '1', '/', '/', '10.0.0.10', 'a', 5060, 'b', 'c', 'ZDO', 'd', '', ''",
    "None, None, 'ZDH-C', None, 'room', 'SN6', '10.0.0.16', '255.255.255.0', '10.0.0.1', 80, 'admin', 'pw6', '1', '2', "
    "'102', '/', '/', '/', '10.0.0.99', 'a', 5060, 'b', 'c', 'ZDO', 'd', '', ''",
};

// Python that writes the project workbook to path; extra runs after the rows
// are in (to spoil a cell).
std::string ProjectBookScript(const std::string& path, const std::string& extra)
{
    // The plan stands on the second sheet, behind Notes. The title in C11 is the last cell set
    // before the rows, and append continues below the lowest row used, so the first device lands
    // in row 12 and the seventh in row 18. The rows and columns expected by the tests rest on
    // this.
    std::string script = "wb = openpyxl.Workbook()\n"
                         "wb.active.title = 'Notes'\n"
                         "ws = wb.create_sheet('Project')\n"
                         "ws['A1'] = 'Project'\n"
                         "ws['C3'] = 'Y'\n"
                         "ws['C4'] = 'Y'\n"
                         "ws['C11'] = 'Fence Station'\n";
    for (const char* row : kDevices)
        script += Row(row);
    // Because extra runs after the rows and before the save, it can overwrite any device cell or
    // append a row 19.
    return script + extra + "wb.save('" + path + "')\n";
}

// Printing ok is the script's last step, so a Python error anywhere in it shows up as a different
// output. The check is an EXPECT because a fatal gtest assertion cannot be used in a function that
// returns a value.
std::string MakeProjectBook(const sectest::TempDir& dir, const std::string& name, const std::string& extra = "")
{
    const std::string path = dir / name;
    EXPECT_EQ(sheettest::RunOpenpyxl(dir.path(), ProjectBookScript(path, extra) + "print('ok')\n"), "ok\n");
    return path;
}

// Returns the first device with this serial number, or nullptr. The pointer goes into the list
// itself, so it is good only until the list is changed or destroyed.
const PROJECT_DEVICE_INFO_EX* BySN(const ProjectDeviceList& list, const char* sn)
{
    for (const PROJECT_DEVICE_INFO_EX& d : list)
        if (std::strcmp(d.szSN, sn) == 0)
            return &d;
    return nullptr;
}

// A device of the list with its peers filled in, as a run configures it.
PROJECT_DEVICE_INFO_EX Related(const ProjectDeviceList& list, const char* sn, bool area = false)
{
    // The serial number has to be in the list, since the result of BySN is used without a test.
    // The peers are filled into a copy, so the lists of the imported device stay empty.
    PROJECT_DEVICE_INFO_EX d = *BySN(list, sn);
    CProjectRelationIndex(list, area).FillRelations(d);
    return d;
}

PROJECT_DEVICE_INFO_EX Device(int32_t type, const char* name, const char* sn, const char* number, const char* second)
{
    PROJECT_DEVICE_INFO_EX d;
    // The record is cleared before anything is set, so fields not named here do not hold leftover
    // bytes when a record is written or compared.
    d.Clear();
    d.nDevType = type;
    std::strcpy(d.szDevName, name);
    std::strcpy(d.szSN, sn);
    std::strcpy(d.szIP, "192.168.1.20");
    std::strcpy(d.szNetMask, "255.255.255.0");
    std::strcpy(d.szGateway, "192.168.1.1");
    d.nPort = 80;
    std::strcpy(d.szUserName, "admin");
    // A leading equals sign would turn the password into a formula if it were not written as text;
    // the export test reads it back unchanged. The SIP text 0012 below does the same job for
    // leading zeros.
    std::strcpy(d.szPassword, "=secret");
    d.bAreaEnable = 1;
    std::strcpy(d.szAreaNum, "3");
    d.bBuildingEnable = 1;
    std::strcpy(d.szBuildingNum, "1");
    d.bUnitEnable = 1;
    std::strcpy(d.szUnitNum, "2");
    std::strcpy(d.szNumber, number);
    std::strcpy(d.szSecondNumber, second);
    std::strcpy(d.szSipSvrIP, "192.168.1.2");
    std::strcpy(d.szSipTextA, "0012");
    d.nSipSvrPort = 5060;
    std::strcpy(d.szProjectName, "plan");
    return d;
}

} // namespace

TEST(ProjectWorkbook, ImportsDevicesWithTheirRelations)
{
    sectest::TempDir dir;
    const std::string path = MakeProjectBook(dir, "plan.xlsx");
    ProjectDeviceList devices;
    // This device shares the serial number SN1 with the second row of the workbook but belongs to
    // another project, so the import has to move it and not keep both.
    PROJECT_DEVICE_INFO_EX old = Device(PROJECT_UNIT_ZDO, "ZDO-old", "SN1", "1", "");
    std::strcpy(old.szProjectName, "other");
    devices.push_back(old);
    devices.push_back(Device(PROJECT_UNIT_ZDO, "ZDO-kept", "SN-other", "1", ""));
    std::strcpy(devices.back().szProjectName, "other");

    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    int32_t errorRow = 0, errorColumn = 0;
    // The result is 1 when the plan is taken in, 0 when a cell is refused, and one of the
    // PROJECT_NO_ codes when the workbook has no usable plan at all. The error row and column
    // count from 1, so the 0 checked next means that no cell was reported.
    ASSERT_EQ(CProjectWorkbook(book).ReadExcelForProject_SIP(devices, errorRow, errorColumn, "plan", 0), 1);
    EXPECT_EQ(errorRow, 0);
    // SN1 moved from project "other" to this one; the other device stays.
    ASSERT_EQ(devices.size(), 8u);
    // Two devices were there and seven are read: the old SN1 goes, SN-other moves up to the front,
    // and the seven follow it, which makes eight.
    EXPECT_STREQ(devices[0].szSN, "SN-other");

    const PROJECT_DEVICE_INFO_EX* fence = BySN(devices, "SN0");
    const PROJECT_DEVICE_INFO_EX* unit = BySN(devices, "SN1");
    const PROJECT_DEVICE_INFO_EX* room = BySN(devices, "SN2");
    const PROJECT_DEVICE_INFO_EX* villa = BySN(devices, "SN3");
    const PROJECT_DEVICE_INFO_EX* master = BySN(devices, "SN4");
    const PROJECT_DEVICE_INFO_EX* extension = BySN(devices, "SN5");
    const PROJECT_DEVICE_INFO_EX* otherUnit = BySN(devices, "SN6");
    ASSERT_TRUE(fence && unit && room && villa && master && extension && otherUnit);
    EXPECT_STREQ(unit->szProjectName, "plan");
    EXPECT_EQ(fence->nDevType, PROJECT_FENCE_STATION);
    EXPECT_EQ(fence->nPort, 80); // empty port
    // The kind comes from the text in the SIP kind column: ZDO gives 1, Express/Zemlo 2 and the
    // unlisted word Other 0. This row spells its kind with two zeros, while the export writes two
    // letters O; both are read as 4.
    EXPECT_EQ(fence->nSipSvrKind, 4);
    EXPECT_EQ(unit->nPort, 8080);
    EXPECT_EQ(unit->bMainZDO, 1);
    EXPECT_STREQ(unit->szCallText, "call");
    EXPECT_EQ(unit->nSipSvrKind, 1);
    // The name stands in the unit station column like that of SN1. What makes this a room-bound
    // station is the number 8002#101, which is split at the # into its own number and the room it
    // serves.
    EXPECT_EQ(room->nDevType, PROJECT_ROOM_ZDO);
    EXPECT_STREQ(room->szNumber, "8002");
    EXPECT_STREQ(room->szSecondNumber, "101");
    EXPECT_EQ(room->nPort, 80); // no port
    EXPECT_EQ(room->nSipSvrKind, 2);
    EXPECT_EQ(villa->nDevType, PROJECT_VILLA_ZDO);
    EXPECT_EQ(villa->nSipSvrKind, 0);
    EXPECT_STREQ(master->szSecondNumber, "0");
    EXPECT_STREQ(extension->szSecondNumber, "1");
    EXPECT_STREQ(extension->szPassword, "pw5");
    EXPECT_EQ(extension->bExtNumPresent, 1);
    EXPECT_EQ(devices[0].bExtNumPresent, 1); // every record of the list

    // The fence station is its own SIP server: the whole project loses its numbering.
    EXPECT_EQ(fence->bSipServer, 1);
    for (const PROJECT_DEVICE_INFO_EX* d : {fence, unit, otherUnit}) {
        EXPECT_EQ(d->bBuildingEnable, 0);
        EXPECT_STREQ(d->szUnitNum, "");
    }
    EXPECT_EQ(devices[0].bBuildingEnable, 1); // another project keeps it

    // With no numbering left, every device of the project shares one unit.
    ASSERT_EQ(extension->pMasterZDH->bFound, 1);
    // SN4 and SN5 share the number 101. SN4 has the second number 0, which marks the master, so
    // the extension SN5 gets its address and account.
    EXPECT_STREQ(extension->pMasterZDH->szIP, "10.0.0.14");
    EXPECT_STREQ(extension->pMasterZDH->szPassword, "pw4");
    // A master has no master of its own: the only other monitor numbered 101 is SN5, whose second
    // number 1 rules it out.
    EXPECT_EQ(master->pMasterZDH->bFound, 0);
    // The import leaves the peer lists to the run.
    for (const PROJECT_DEVICE_INFO_EX& d : devices)
        EXPECT_TRUE(d.lstRoomZDO.empty() && d.lstUnitPeer.empty()) << d.szSN;
    // monitor 101 is served by the fence (2), the unit station (1), the
    // room-bound station for 101 and the villa 101
    const PROJECT_DEVICE_INFO_EX masterPeers = Related(devices, "SN4");
    ASSERT_EQ(masterPeers.lstRoomZDO.size(), 4u);
    auto it = masterPeers.lstRoomZDO.begin();
    // The entries keep the order of the device list, so the fence from the first row comes first,
    // and the iterator then steps to the unit station from the second row.
    EXPECT_EQ(it->nKind, 2);
    EXPECT_STREQ(it->szIP, "10.0.0.10");
    ++it;
    EXPECT_EQ(it->nKind, 1);
    EXPECT_EQ(it->bMain, 1);
    EXPECT_STREQ(it->szMachineAddr, "hall");
    EXPECT_STREQ(it->szPassword, "pw1");
    // unit station: three monitors (kind 1, no account) and three other stations (kind 2)
    const PROJECT_DEVICE_INFO_EX unitPeers = Related(devices, "SN1");
    ASSERT_EQ(unitPeers.lstUnitPeer.size(), 6u);
    int monitors = 0;
    for (const PROJECT_UNITPEER_INFO& p : unitPeers.lstUnitPeer) {
        if (p.nKind == 1) {
            // SN6 is counted here although its row says unit 2: with the numbering cleared it
            // falls into the same unit as SN4 and SN5.
            ++monitors;
            EXPECT_STREQ(p.szPassword, "");
        } else {
            EXPECT_STRNE(p.szPassword, "");
        }
    }
    EXPECT_EQ(monitors, 3);
    // The two lists exclude each other: a monitor gets the stations that serve it, while a station
    // gets its unit peers.
    EXPECT_TRUE(masterPeers.lstUnitPeer.empty());
}

TEST(ProjectWorkbook, UnitsAndRoomsKeepTheirOwnRelations)
{
    sectest::TempDir dir;
    // SIP server elsewhere: the numbering stays and separates the units. SN6
    // stands twice: its last row is the one kept, at the end of the list.
    const std::string path = MakeProjectBook(
        dir, "plan.xlsx",
        "ws['U12'] = '10.0.0.99'\n" +
            Row("None, None, 'ZDH-C', None, 'room', 'SN6', '10.0.0.17', '255.255.255.0', '10.0.0.1', 80, 'admin', "
                "'pw6', '1', '2', '102', '/', '/', '/', '10.0.0.99', 'a', 5060, 'b', 'c', 'ZDO', 'd', '', ''"));
    ProjectDeviceList devices;
    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    int32_t errorRow = 0, errorColumn = 0;
    ASSERT_EQ(CProjectWorkbook(book).ReadExcelForProject_SIP(devices, errorRow, errorColumn, "plan", 0), 1);
    // Eight rows give seven devices, because both rows of SN6 end up as one.
    ASSERT_EQ(devices.size(), 7u);
    EXPECT_STREQ(devices.back().szSN, "SN6");
    EXPECT_STREQ(devices.back().szIP, "10.0.0.17");
    const PROJECT_DEVICE_INFO_EX* otherUnit = BySN(devices, "SN6");
    const PROJECT_DEVICE_INFO_EX* unit = BySN(devices, "SN1");
    ASSERT_TRUE(otherUnit && unit);
    EXPECT_STREQ(otherUnit->szUnitNum, "2");
    // only the fence station serves the monitor of unit 2
    const PROJECT_DEVICE_INFO_EX otherPeers = Related(devices, "SN6");
    // A fence station reaches the monitors of the whole project, whatever its own unit. The unit
    // station, the room-bound station and the villa station are tied to unit 1 and drop out for
    // this monitor.
    ASSERT_EQ(otherPeers.lstRoomZDO.size(), 1u);
    EXPECT_EQ(otherPeers.lstRoomZDO.front().nKind, 2);
    // No other monitor of unit 2 has the number 102, and a device is never its own master.
    EXPECT_EQ(otherUnit->pMasterZDH->bFound, 0);
    // unit 1's station: monitors 101 (two) and the three other stations of unit 1
    EXPECT_EQ(Related(devices, "SN1").lstUnitPeer.size(), 5u);
}

namespace {

// The relation pass as the import describes it: every device compared with
// every device of the list. The index must give the same lists in the same
// order.
void WalkRelations(PROJECT_DEVICE_INFO_EX& r, const ProjectDeviceList& all, bool area)
{
    // Two devices share a unit when building, unit and project are the same text. The area counts
    // only if asked for, so with area off, building 1 in area 1 and building 1 in area 2 are taken
    // as one.
    auto same = [&](const PROJECT_DEVICE_INFO_EX& a, const PROJECT_DEVICE_INFO_EX& b) {
        return (!area || std::strcmp(a.szAreaNum, b.szAreaNum) == 0) &&
               std::strcmp(a.szBuildingNum, b.szBuildingNum) == 0 && std::strcmp(a.szUnitNum, b.szUnitNum) == 0 &&
               std::strcmp(a.szProjectName, b.szProjectName) == 0;
    };
    // A monitor is a master when its second number is empty, a slash or 0; anything else makes it
    // an extension.
    auto master = [](const char* t) { return !*t || !std::strcmp(t, "/") || !std::strcmp(t, "0"); };
    // Lists and master record start empty, so the result depends on this walk alone and not on
    // what the copied device already held.
    r.lstUnitPeer.clear();
    r.lstRoomZDO.clear();
    std::memset(r.pMasterZDH.get(), 0, sizeof *r.pMasterZDH);
    for (const PROJECT_DEVICE_INFO_EX& e : all) {
        if (r.nDevType != PROJECT_INDOOR_MONITOR) {
            // A station leaves out other stations with its own serial number, which covers itself
            // and repeats of it in the list. A monitor with that serial number is still taken, a
            // difference that matters because the random lists below repeat serial numbers.
            if (!same(r, e) || (e.nDevType != PROJECT_INDOOR_MONITOR && !std::strcmp(e.szSN, r.szSN)))
                continue;
            PROJECT_UNITPEER_INFO p;
            // Zeroing the whole entry matters because SameEntries compares raw bytes: padding and
            // fields left unset must be equal on both sides.
            std::memset(&p, 0, sizeof p);
            p.nKind = e.nDevType == PROJECT_INDOOR_MONITOR ? 1 : 2;
            CopyFixedUtf8(p.szRelationA, FixedText(e.szRelationA));
            CopyFixedUtf8(p.szRelationB, FixedText(e.szRelationB));
            CopyFixedUtf8(p.szNumber, FixedText(e.szNumber));
            CopyFixedUtf8(p.szIP, FixedText(e.szIP));
            CopyFixedUtf8(p.szSecondNumber, FixedText(e.szSecondNumber));
            CopyFixedUtf8(p.szSipTextA, FixedText(e.szSipTextA));
            // Only stations, kind 2, carry an account. For monitors the user name and password
            // stay as zero bytes.
            if (p.nKind == 2) {
                CopyFixedUtf8(p.szUserName, FixedText(e.szUserName));
                CopyFixedUtf8(p.szPassword, FixedText(e.szPassword));
            }
            r.lstUnitPeer.push_back(p);
        } else if (e.nDevType != PROJECT_INDOOR_MONITOR) {
            // A fence station needs only the same project. That is why this flag is tested beside
            // the unit comparison below and can stand in for it.
            const bool fence = e.nDevType == PROJECT_FENCE_STATION && !std::strcmp(e.szProjectName, r.szProjectName);
            // Unit and fence stations serve any monitor they can reach. A villa station must have
            // the monitor's number as its own number, while a room-bound station must have it as
            // its second number: 8002 with second number 101 serves monitor 101.
            const bool serves = e.nDevType == PROJECT_UNIT_ZDO || e.nDevType == PROJECT_FENCE_STATION ||
                                (e.nDevType == PROJECT_VILLA_ZDO && !std::strcmp(e.szNumber, r.szNumber)) ||
                                (e.nDevType == PROJECT_ROOM_ZDO && !std::strcmp(e.szSecondNumber, r.szNumber));
            if ((!same(r, e) && !fence) || !serves)
                continue;
            PROJECT_ROOMZDO_INFO z;
            std::memset(&z, 0, sizeof z);
            z.bMain = e.bMainZDO != 0;
            z.nKind = e.nDevType == PROJECT_FENCE_STATION ? 2 : 1;
            CopyFixedUtf8(z.szNumber, FixedText(e.szNumber));
            CopyFixedUtf8(z.szIP, FixedText(e.szIP));
            CopyFixedUtf8(z.szMachineAddr, FixedText(e.szMachineAddr));
            z.bEnable = 1;
            CopyFixedUtf8(z.szUserName, FixedText(e.szUserName));
            CopyFixedUtf8(z.szPassword, FixedText(e.szPassword));
            r.lstRoomZDO.push_back(z);
        } else if (same(r, e) && std::strcmp(e.szSN, r.szSN) && !std::strcmp(e.szNumber, r.szNumber) &&
                   master(e.szSecondNumber)) {
            // The walk goes on after a match, so when several masters fit, the last one in the
            // list overwrites the earlier ones. FindMaster has to settle on that same one.
            PROJECT_MASTZDHINFO& m = *r.pMasterZDH;
            m.bFound = 1;
            CopyFixedUtf8(m.szIP, FixedText(e.szIP));
            CopyFixedUtf8(m.szNumber, FixedText(e.szNumber));
            CopyFixedUtf8(m.szUserName, FixedText(e.szUserName));
            CopyFixedUtf8(m.szPassword, FixedText(e.szPassword));
        }
    }
}

// Compares the entries byte by byte and in order. That works only for plain structs whose every
// byte was set, so both producers must zero an entry before filling it.
template <class T>
bool SameEntries(const std::list<T>& a, const std::list<T>& b)
{
    // The sizes are compared first because std::equal with three iterators runs through b for as
    // long as a lasts, which would pass the end of a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const T& x, const T& y) {
               return std::memcmp(&x, &y, sizeof x) == 0;
           });
}

} // namespace

// Lists made to collide: few projects, areas, buildings, units and numbers,
// repeated serial numbers, every kind, long texts.
TEST(ProjectWorkbook, RelationsByLookUpAreThoseOfTheWalkOverTheList)
{
    // With a fixed seed and plain remainders the lists come out the same on each run of a build,
    // so the round number and serial number printed on a failure are enough to find the case
    // again.
    std::mt19937 random(7);
    auto pick = [&](std::initializer_list<const char*> values) { return *(values.begin() + random() % values.size()); };
    for (int round = 0; round < 40; ++round) {
        // Odd rounds take the area into account and even ones do not, so each setting gets 20 of
        // the 40 rounds.
        const bool area = round % 2 == 1;
        ProjectDeviceList list;
        // From 1 to 60 devices share eight serial numbers, so a list of more than eight is sure to
        // repeat some.
        const int count = 1 + static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) {
            const int32_t type = static_cast<int32_t>(random() % 5);
            // The number 0101 stands beside 101 to show that numbers are compared as text and not
            // by value. The second number 101 lets a room-bound station match a monitor, and the
            // empty text, slash and 0 are the three marks of a master.
            PROJECT_DEVICE_INFO_EX d = Device(type, "ZDO", pick({"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"}),
                                              pick({"101", "102", "8001", "0101"}), pick({"", "/", "0", "1", "101"}));
            std::strcpy(d.szProjectName, pick({"plan", "other"}));
            std::strcpy(d.szAreaNum, pick({"1", "2"}));
            std::strcpy(d.szBuildingNum, pick({"1", "2", ""}));
            std::strcpy(d.szUnitNum, pick({"1", "2"}));
            d.bMainZDO = static_cast<int32_t>(random() % 2);
            // No two devices of a round share an address, so entries taken from the wrong device,
            // or put in the wrong order, differ in their bytes even when all else is alike.
            std::snprintf(d.szIP, sizeof d.szIP, "10.0.%d.%d", round, i);
            std::strcpy(d.szMachineAddr,
                        pick({"", "gate", "a very long machine address of sixty-three characters......"}));
            std::strcpy(d.szRelationA, pick({"", "relation text longer than thirty-one characters"}));
            list.push_back(d);
        }
        // The index is built once, from the finished list, and then asked about each device in
        // turn.
        const CProjectRelationIndex index(list, area);
        for (const PROJECT_DEVICE_INFO_EX& d : list) {
            PROJECT_DEVICE_INFO_EX walked = d, looked = d;
            // Each side gets a master record of its own; a shared one would make the comparison
            // below succeed no matter what was written.
            walked.pMasterZDH = std::make_shared<PROJECT_MASTZDHINFO>();
            looked.pMasterZDH = std::make_shared<PROJECT_MASTZDHINFO>();
            // Only this record is zeroed here, because WalkRelations clears its own. Without it, a
            // device that has no master would leave nothing to compare with the zeroed record of
            // the walk.
            std::memset(looked.pMasterZDH.get(), 0, sizeof *looked.pMasterZDH);
            WalkRelations(walked, list, area);
            index.FillRelations(looked);
            // The master is asked for in a call of its own, after the peer lists have been filled.
            index.FindMaster(looked, *looked.pMasterZDH);
            EXPECT_TRUE(SameEntries(looked.lstUnitPeer, walked.lstUnitPeer)) << round << " " << d.szSN;
            EXPECT_TRUE(SameEntries(looked.lstRoomZDO, walked.lstRoomZDO)) << round << " " << d.szSN;
            EXPECT_EQ(std::memcmp(looked.pMasterZDH.get(), walked.pMasterZDH.get(), sizeof(PROJECT_MASTZDHINFO)), 0)
                << round << " " << d.szSN;
            // For a monitor each entry of its list is a station. A station's peer list also holds
            // monitors as kind 1, so only kind 2 is counted there.
            const size_t stations =
                d.nDevType == PROJECT_INDOOR_MONITOR
                    ? walked.lstRoomZDO.size()
                    : static_cast<size_t>(std::count_if(walked.lstUnitPeer.begin(), walked.lstUnitPeer.end(),
                                                        [](const PROJECT_UNITPEER_INFO& p) { return p.nKind == 2; }));
            EXPECT_EQ(index.StationCount(d), stations) << round << " " << d.szSN;
        }
    }
}

// A unit of more door stations than a door station's call list holds, or a
// monitor served by more than a monitor's list holds, refuses the workbook at
// the row that passes the bound, with a reason, and changes nothing.
TEST(ProjectWorkbook, ADeviceGivenMoreStationsThanItHoldsRefusesTheWorkbook)
{
    // Device rows start at row 12. In the second case station number 34 stands in row 12 + 33 = 45
    // and is refused there, while 33 are accepted. In the last case one unit station and 128
    // fences fill rows 12 to 140; the monitor in row 141 would then be served by 129 stations, one
    // more than the 128 of the case before.
    struct Case
    {
        const char* name;
        int unitStations; // in building 1, unit 1
        int fences;       // each in a building of its own
        bool refused;
        int row;
        const char* reason; // untranslated
    } cases[] = {
        {"a full unit", 33, 0, false, 0, ""},
        {"one station too many", 34, 0, true, 45, "ProjectUnitTooManyStations"},
        {"a monitor's full list", 1, 127, false, 0, ""},
        {"one fence too many", 1, 128, true, 141, "ProjectMonitorTooManyStations"},
    };
    sectest::TempDir dir;
    std::string script;
    int n = 0;
    for (const Case& c : cases) {
        script +=
            "wb = openpyxl.Workbook()\nwb.active.title = 'Notes'\nws = wb.create_sheet('Project')\n"
            "ws['A1'] = 'Project'\nws['C3'] = 'Y'\nws['C4'] = 'Y'\nws['C11'] = 'Fence Station'\n"
            "def add(names, sn, ip, b, u, number, second, main):\n"
            "    ws.append([None, None] + names + ['addr', sn, ip, '255.255.0.0', '10.0.0.1', 80, 'admin', 'pw',"
            " b, u, number, second, '/', main, '10.9.9.9', 'a', 5060, 'b', 'c', 'ZDO', 'd', '', ''])\n"
            "for i in range(" +
            std::to_string(c.unitStations) +
            "):\n"
            "    add([None, 'ZDO-U', None, None], 'U%d' % i, '10.1.0.%d' % (i + 1), '1', '1', str(8001 + i), '/',"
            " 'N')\n"
            "for i in range(" +
            std::to_string(c.fences) +
            "):\n"
            "    add(['ZDO-F', None, None, None], 'F%d' % i, '10.2.%d.%d' % (i // 200, i % 200 + 1), str(i + 2), '1',"
            " str(9001 + i), '/', 'NA')\n"
            "add([None, None, 'ZDH-M', None], 'M', '10.3.0.1', '1', '1', '101', '0', '/')\n"
            "wb.save('" +
            (dir / ("case" + std::to_string(n++) + ".xlsx")) + "')\n";
    }
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), script + "print('ok')\n"), "ok\n");
    // The file numbers start again from 0, so this loop has to go through the cases in the same
    // order as the one that wrote them.
    n = 0;
    for (const Case& c : cases) {
        ProjectDeviceList devices;
        // A device of another project shows whether a refusal left the list alone, and it must
        // outlast a successful import as well.
        devices.push_back(Device(PROJECT_INDOOR_MONITOR, "ZDH", "SN-old", "1", ""));
        std::strcpy(devices[0].szProjectName, "other");
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(dir / ("case" + std::to_string(n++) + ".xlsx")));
        int32_t errorRow = 0, errorColumn = 0;
        // A leftover text shows that a successful import clears the reason and does not merely
        // leave it as it was.
        std::string reason = "old";
        EXPECT_EQ(CProjectWorkbook(book).ReadExcelForProject_SIP(devices, errorRow, errorColumn, "plan", 0, &reason), c.refused ? 0 : 1)
            << c.name;
        if (!c.refused) {
            // The 2 stands for the old device and the monitor that each workbook ends with, so the
            // first case gives 2 + 33 + 0 = 35.
            EXPECT_EQ(devices.size(), 2u + c.unitStations + c.fences) << c.name;
            EXPECT_EQ(reason, "") << c.name;
            continue;
        }
        EXPECT_EQ(errorRow, c.row) << c.name;
        EXPECT_EQ(errorColumn, 16) << c.name; // the unit column
        // The reason's key (no translations beside this program; the page test reads its text).
        EXPECT_EQ(reason, c.reason) << c.name;
        // By the time of the refusal many good rows have been read, yet none of them may have
        // reached the list.
        ASSERT_EQ(devices.size(), 1u) << c.name;
        EXPECT_STREQ(devices[0].szSN, "SN-old");
    }
}

// The refusal comes as soon as the row that passes the bound is read, before
// the rows after it (here a bad one); a row of a serial number read before
// takes that row's place and is not counted twice.
TEST(ProjectWorkbook, AUnitPastItsBoundIsRefusedAtTheRowThatPassesIt)
{
    // The monitor in row 12 can take 128 fences; the 129th, in row 141, passes the bound, but the
    // row reported is that of the monitor. In the last case U0 moves to unit 2, which brings unit
    // 1 down from 33 stations to 32, so U33 fits in again.
    struct Case
    {
        const char* name;
        const char* rows; // Python, with station(sn, unit) and fence(n) and monitor(sn)
        int row;          // 0: read
        const char* reason;
    } cases[] = {
        {"stations, then a bad row", "for i in range(34): station('U%d' % i, '1')\nbad()\n", 45,
         "ProjectUnitTooManyStations"},
        {"a monitor, then fences", "monitor('M')\nfor i in range(129): fence(i)\nbad()\n", 12,
         "ProjectMonitorTooManyStations"},
        {"a monitor's full list of fences", "monitor('M')\nfor i in range(128): fence(i)\n", 0, ""},
        {"a serial read again", "for i in range(33): station('U%d' % i, '1')\nstation('U0', '1')\n", 0, ""},
        {"a serial moved to another unit",
         "for i in range(33): station('U%d' % i, '1')\nstation('U0', '2')\nstation('U33', '1')\n", 0, ""},
    };
    sectest::TempDir dir;
    std::string script;
    int n = 0;
    for (const Case& c : cases)
        script += "wb = openpyxl.Workbook()\nwb.active.title = 'Notes'\nws = wb.create_sheet('Project')\n"
                  "ws['A1'] = 'Project'\nws['C3'] = 'Y'\nws['C4'] = 'Y'\nws['C11'] = 'Fence Station'\n"
                  "def add(names, sn, ip, b, u, number, second, main):\n"
                  "    ws.append([None, None] + names + ['addr', sn, ip, '255.255.0.0', '10.0.0.1', 80, 'admin', 'pw',"
                  " b, u, number, second, '/', main, '10.9.9.9', 'a', 5060, 'b', 'c', 'ZDO', 'd', '', ''])\n"
                  "def station(sn, unit):\n"
                  "    add([None, 'ZDO-U', None, None], sn, '10.1.0.1', '1', unit, str(8001 + len(ws['A'])), '/', 'N')\n"
                  "def fence(i):\n"
                  "    add(['ZDO-F', None, None, None], 'F%d' % i, '10.2.0.1', str(i + 2), '1', str(9001 + i), '/', 'NA')\n"
                  "def monitor(sn):\n"
                  "    add([None, None, 'ZDH-M', None], sn, '10.3.0.1', '1', '1', '101', '0', '/')\n"
                  "def bad():\n"
                  "    add([None, 'ZDO-U', None, None], 'X', '10.0.0.300', '7', '7', '8001', '/', 'N')\n" +
                  std::string(c.rows) + "wb.save('" + (dir / ("early" + std::to_string(n++) + ".xlsx")) + "')\n";
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), script + "print('ok')\n"), "ok\n");
    n = 0;
    for (const Case& c : cases) {
        ProjectDeviceList devices;
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(dir / ("early" + std::to_string(n++) + ".xlsx")));
        int32_t errorRow = 0, errorColumn = 0;
        std::string reason;
        // The expected row also decides the expected result: row 0 means the workbook is read,
        // which returns 1, and any other row means a refusal, which returns 0.
        EXPECT_EQ(CProjectWorkbook(book).ReadExcelForProject_SIP(devices, errorRow, errorColumn, "plan", 0, &reason), c.row ? 0 : 1)
            << c.name;
        EXPECT_EQ(errorRow, c.row) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
        // The list starts empty, so anything in it after a refusal would have come from the rows
        // read before the bound was passed.
        EXPECT_EQ(devices.empty(), c.row != 0) << c.name;
    }
}

TEST(ProjectWorkbook, FirstBadCellEndsTheImportAndChangesNothing)
{
    // The devices fill rows 12 to 18, so row 13 is SN1 and row 14 is SN2; taking the serial number
    // out of H14 must be reported as row 14, column 8. Each case spoils one place and expects
    // exactly that place back, apart from the blank row 19, where no name is found in columns 3 to
    // 6 and the last of them is reported.
    struct Case
    {
        const char* spoil; // Python statement on ws
        int row, column;
    } cases[] = {
        {"ws['C3'] = 'y'", 3, 3},
        {"ws['C4'] = 'Yes'", 4, 3},
        {"ws.append([])\nws['A19'] = 'note'", 19, 6}, // a blank row inside the range
        {"ws['D13'] = 'UNIT'", 13, 4},
        {"ws['E16'] = 'ZDO-in-monitor-column'", 16, 5},
        {"ws['D13'] = 'ZDH-in-door-column'", 13, 4},
        {"ws['H14'] = None", 14, 8},
        {"ws['I12'] = '10.0.0.256'", 12, 9},
        {"ws['J13'] = 'mask'", 13, 10},
        {"ws['K13'] = ''", 13, 11},
        {"ws['N13'] = 'p' * 33", 13, 14},
        {"ws['M13'] = 'u' * 33", 13, 13},
        // an account the devices' code page cannot hold: never sent with '?'
        {"ws['M13'] = 'u\\U0001F600'", 13, 13},
        {"ws['N13'] = '\\U0001F600' * 8", 13, 14},
        {"ws['G13'] = 'Gate\\U0001F6AA'", 13, 7},
        // a control character (a crafted file carries it as an escape): a NUL would cut the copy
        {"ws['D13'] = 'UZDO_x0000_1'", 13, 4},
        {"ws['G13'] = 'hall_x001B_'", 13, 7},
        {"ws['M13'] = 'admin_x0000_x'", 13, 13},
        {"ws['N13'] = 'pw1_x0001_'", 13, 14},
        {"ws['V13'] = 'a_x0007_'", 13, 22},
        {"ws['X13'] = 'b\\x85'", 13, 24},
        {"ws['Y13'] = 'c_x0000_'", 13, 25},
        {"ws['AA13'] = 'd\\t'", 13, 27},
        {"ws['Q13'] = '101#'", 13, 17},
        {"ws['Q13'] = '#1'", 13, 17},
        {"ws['T13'] = 'X'", 13, 20},
        {"ws['U13'] = 'server'", 13, 21},
        {"ws['W13'] = 0", 13, 23},
        {"ws['W14'] = -5", 14, 23},
        {"ws['W14'] = None", 14, 23},
        // a number that may no longer be what was typed
        {"ws['H13'] = 1.5", 13, 8},
        {"ws['O14'] = 1e20", 14, 15},
    };
    sectest::TempDir dir;
    std::string script;
    // All workbooks are written by one Python run, which is started only once for the whole table.
    // Each block creates its own workbook, so a spoiled cell does not carry over to the next case.
    for (size_t n = 0; n < sizeof cases / sizeof cases[0]; ++n)
        script += ProjectBookScript(dir / ("bad" + std::to_string(n) + ".xlsx"), std::string(cases[n].spoil) + "\n");
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), script + "print('ok')\n"), "ok\n");
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = dir / ("bad" + std::to_string(n++) + ".xlsx");
        ProjectDeviceList devices;
        devices.push_back(Device(PROJECT_INDOOR_MONITOR, "ZDH", "SN-old", "1", ""));
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        int32_t errorRow = 0, errorColumn = 0;
        EXPECT_EQ(CProjectWorkbook(book).ReadExcelForProject_SIP(devices, errorRow, errorColumn, "plan", 0), 0) << c.spoil;
        EXPECT_EQ(errorRow, c.row) << c.spoil;
        EXPECT_EQ(errorColumn, c.column) << c.spoil;
        // The list is checked for each case, since a refusal in a late row comes after good rows
        // have already been read.
        ASSERT_EQ(devices.size(), 1u) << c.spoil;
        EXPECT_TRUE(devices[0].lstUnitPeer.empty());
    }
    // "1#2#" passes the number check
    const std::string good = MakeProjectBook(dir, "good.xlsx", "ws['Q13'] = '1#2#'\n");
    // Two # signs are accepted, whereas 101# and #1 in the table above are refused. This import
    // starts from an empty list and must run through to the end.
    ProjectDeviceList devices;
    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(good));
    int32_t errorRow = 0, errorColumn = 0;
    EXPECT_EQ(CProjectWorkbook(book).ReadExcelForProject_SIP(devices, errorRow, errorColumn, "plan", 0), 1);
}

// A workbook of another kind (no project sheet, or one without the header
// row), or one whose plan lists no device, is refused as such: no cell is
// named and the list stays.
TEST(ProjectWorkbook, AnotherKindOfWorkbookOrOneWithoutDevicesIsRefusedAsSuch)
{
    sectest::TempDir dir;
    // This has the sheet and both flags but no titles in row 11, so each case can add its own row
    // 11 or leave it out.
    const std::string header =
        "ws = wb.create_sheet('Project')\nws['A1'] = 'Project'\nws['C3'] = 'Y'\nws['C4'] = 'Y'\n";
    // A title counts as the header when it stands in row 11 in one of the columns C to F. F11 is
    // therefore accepted and only the devices are missing, while C12 and G11 give no header. The
    // note in A40 stretches the used rows past row 12, so blank row 12 is read as a device row and
    // refused with 0, not as a plan without devices.
    const struct
    {
        const char* name;
        std::string script; // on wb, a new workbook
        int32_t read;
    } cases[] = {
        {"one sheet", "", PROJECT_NO_SHEET},
        {"no header row", header, PROJECT_NO_HEADER},
        {"header row one too low", header + "ws['C12'] = 'Fence Station'\n", PROJECT_NO_HEADER},
        {"header titled in the last kind column", header + "ws['F11'] = 'Villa Door Station'\n",
         PROJECT_NO_DEVICE_ROWS},
        {"title beyond the kind columns", header + "ws['G11'] = 'Machine Address'\n", PROJECT_NO_HEADER},
        {"header only", header + "ws['C11'] = 'Fence Station'\n", PROJECT_NO_DEVICE_ROWS},
        {"a note far below the header", header + "ws['C11'] = 'Fence Station'\nws['A40'] = 'note'\n", 0},
    };
    std::string script;
    for (size_t n = 0; n < sizeof cases / sizeof cases[0]; ++n)
        script += "wb = openpyxl.Workbook()\n" + cases[n].script + "wb.save('" +
                  (dir / ("kind" + std::to_string(n) + ".xlsx")) + "')\n";
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), script + "print('ok')\n"), "ok\n");
    int n = 0;
    for (const auto& c : cases) {
        ProjectDeviceList devices;
        devices.push_back(Device(PROJECT_INDOOR_MONITOR, "ZDH", "SN-old", "1", ""));
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(dir / ("kind" + std::to_string(n++) + ".xlsx")));
        // Both start at -1, a value that no real cell has, so it can be seen whether the import
        // wrote to them.
        int32_t errorRow = -1, errorColumn = -1;
        EXPECT_EQ(CProjectWorkbook(book).ReadExcelForProject_SIP(devices, errorRow, errorColumn, "plan", 0), c.read) << c.name;
        // Negative results concern the workbook as a whole and leave the row untouched. The case
        // that returns 0 is about a cell and is left out of this check.
        if (c.read < 0) {
            EXPECT_EQ(errorRow, -1) << c.name;
        }
        ASSERT_EQ(devices.size(), 1u) << c.name;
        EXPECT_STREQ(devices[0].szSN, "SN-old") << c.name;
    }
}

TEST(ProjectWorkbook, ExportReadsBackInBothLayouts)
{
    sectest::TempDir dir;
    // The first device's flags head the sheet: without buildings, a fence
    // station's numbers are written all the same; with them, the building
    // column is read back.
    for (int layout = 0; layout < 4; ++layout) {
        // The four rounds cover two languages with and without buildings: rounds 0 and 1 are
        // language 0, rounds 2 and 3 are language 1, and the odd ones have buildings.
        const int language = layout / 2;
        const bool buildings = layout % 2 == 1;
        SCOPED_TRACE("language " + std::to_string(language) + (buildings ? ", buildings" : ""));
        const std::string path = dir / ("export" + std::to_string(layout) + ".xlsx");
        // The template must be of the same language as the later write and read, because the two
        // layouts put their columns in different places.
        ASSERT_TRUE(WriteProjectTemplate(path, language == 1, nullptr));
        ProjectDeviceList written;
        written.push_back(Device(PROJECT_FENCE_STATION, "ZDO-fence", "S0", "9001", ""));
        // Only the first device changes its flag; the others keep the 1 set by Device. The flag
        // cell of the sheet must follow this first one, even where the two disagree.
        written.back().bBuildingEnable = buildings ? 1 : 0;
        written.push_back(Device(PROJECT_ROOM_ZDO, "ZDO-room", "S1", "1001", "2"));
        written.back().bMainZDO = 1;
        written.back().nSipSvrKind = 4;
        written.push_back(Device(PROJECT_INDOOR_MONITOR, "ZDH-1", "S2", "2", "/"));
        written.back().nSipSvrKind = 3;
        // A port of 0 goes into the sheet as 0 and comes back as 80, so this field is meant to
        // differ after the round trip.
        written.back().nPort = 0;
        std::strcpy(written.back().szCallText, "call me");
        {
            CSaveToExcel book(false);
            ASSERT_TRUE(book.OpenExcel(path));
            ASSERT_TRUE(book.UseActiveSheet());
            CProjectWorkbook(book).WriteExcelForProject_SIP(written, language);
            ASSERT_TRUE(book.SaveAs(path, true));
        }
        // What openpyxl sees where the layout puts it.
        const std::string cells = language == 0
                                      ? "['C3','C12','O12','D13','Q13','R13','Z13','T13','L14','Z14','S14']"
                                      : "['C2','C12','P12','F13','R13','S13','AA13','U13','L14','AA14','T14']";
        // Language 0 joins the room-bound station's numbers as 1001#2 and leaves a slash in the
        // second column, while language 1 writes 1001 and 2 into two cells. The building 1 of the
        // fence station is there even when the flag reads N.
        const std::string expected = language == 0 ? std::string(buildings ? "Y" : "N") +
                                                         "|ZDO-fence|1|ZDO-room|1001#2|/|ZYCOO|Y|0|ZDNC|call me\n"
                                                   : "Y|ZDO-fence|1|ZDO-room|1001|2|ZYCOO|Y|0|ZDNS|call me\n";
        EXPECT_EQ(sheettest::RunOpenpyxl(
                      dir.path(), "wb = openpyxl.load_workbook('" + path +
                                      "')\nws = wb.active\nprint('|'.join(str(ws[c].value) for c in " + cells + "))\n"),
                  expected)
            << language;

        ProjectDeviceList read;
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        int32_t errorRow = 0, errorColumn = 0;
        ASSERT_EQ(CProjectWorkbook(book).ReadExcelForProject_SIP(read, errorRow, errorColumn, "plan", language), 1)
            << errorRow << "," << errorColumn;
        ASSERT_EQ(read.size(), 3u);
        // Language 1 writes the room-bound station into column F, the villa column, so that is the
        // kind it has when read back. Its two numbers come through unchanged in both layouts.
        EXPECT_EQ(read[1].nDevType, language == 0 ? PROJECT_ROOM_ZDO : PROJECT_VILLA_ZDO);
        EXPECT_STREQ(read[1].szNumber, "1001");
        EXPECT_STREQ(read[1].szSecondNumber, "2");
        EXPECT_EQ(read[1].nSipSvrKind, 4);
        EXPECT_STREQ(read[1].szPassword, "=secret");
        EXPECT_STREQ(read[1].szSipTextA, "0012");
        EXPECT_EQ(read[2].nSipSvrKind, 3);
        EXPECT_EQ(read[2].nPort, 80);
        EXPECT_STREQ(read[2].szCallText, "call me");
        // The slash was written as the second number and stands for no value, so it comes back
        // empty.
        EXPECT_STREQ(read[2].szSecondNumber, "");
        EXPECT_STREQ(read[2].szUnitNum, "2");
        // The building column is read only if the flag at the head of the sheet says so; otherwise
        // the number stays empty although a cell may hold one.
        EXPECT_STREQ(read[2].szBuildingNum, buildings ? "1" : "");
        EXPECT_EQ(read[2].bBuildingEnable, buildings ? 1 : 0);
        EXPECT_STREQ(read[2].szAreaNum, language == 1 ? "3" : "");
    }
}

// In both layouts a port is a whole number from 1 to 65535 and an area,
// building or unit number fits its 7 bytes; anything else refuses the
// workbook at its cell, saying what the cell takes.
TEST(ProjectWorkbook, PortsAndLevelNumbersOutOfTheirRuleAreRefusedAtTheirCell)
{
    // Names the field that a case changes. It selects which member is compared after a successful
    // read and which reason is expected after a refusal.
    enum Field
    {
        PORT,
        SIP_PORT,
        AREA,
        BUILDING,
        UNIT,
        SERIAL
    };
    // An empty or zero device port becomes 80, but a zero SIP port is refused, since it has no
    // default. For the level numbers the edge lies between 1234567, which is 7 bytes and fits, and
    // 12345678, which is 8 and does not. The same cell can mean different things: O12 is the
    // building in language 0 and the area in language 1.
    struct Case
    {
        int language;
        const char* cell;  // in row 12, the exported device's
        const char* value; // Python
        int column;        // 0: read, else the refused column
        Field field;
        const char* read;
    } cases[] = {
        {0, "L12", "'1.50'", 12, PORT, ""},
        {0, "L12", "True", 12, PORT, ""},
        {0, "L12", "70000", 12, PORT, ""},
        {0, "L12", "0", 0, PORT, "80"},
        {1, "L12", "'0'", 0, PORT, "80"},
        {0, "L12", "None", 0, PORT, "80"},
        {1, "L12", "''", 0, PORT, "80"}, // an empty text reads as an empty cell
        {0, "L12", "-1", 12, PORT, ""},
        {0, "L12", "1", 0, PORT, "1"},
        {0, "W12", "0", 23, SIP_PORT, ""},
        {0, "L12", "datetime.date(2026, 1, 2)", 12, PORT, ""},
        {0, "L12", "65535", 0, PORT, "65535"},
        {0, "L12", "'8080'", 0, PORT, "8080"},
        {0, "W12", "100000", 23, SIP_PORT, ""},
        {0, "W12", "'5061'", 0, SIP_PORT, "5061"},
        {0, "O12", "'192.168.001.010'", 15, BUILDING, ""},
        {0, "O12", "'1234567'", 0, BUILDING, "1234567"},
        {0, "P12", "'12345678901234567890'", 16, UNIT, ""},
        {1, "O12", "'12345678'", 15, AREA, ""},
        {1, "O12", "'7654321'", 0, AREA, "7654321"},
        {1, "P12", "'12345678'", 16, BUILDING, ""},
        {1, "Q12", "'12345678'", 17, UNIT, ""},
        {1, "Q12", "'1234567'", 0, UNIT, "1234567"},
        {1, "L12", "'1.50'", 12, PORT, ""},
        {1, "X12", "'abc'", 24, SIP_PORT, ""},
        {0, "H12", "'=1+1'", 8, SERIAL, ""}, // a formula without its result
    };
    sectest::TempDir dir;
    // The import is needed for the case that puts a date into the port cell.
    std::string script = "import datetime\n";
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string path = dir / ("levels" + std::to_string(i) + ".xlsx");
        ASSERT_TRUE(WriteProjectTemplate(path, cases[i].language == 1, nullptr));
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        ASSERT_TRUE(book.UseActiveSheet());
        // One good device is exported to row 12 and Python then overwrites a single cell of it, so
        // a refusal can only come from that cell.
        CProjectWorkbook(book).WriteExcelForProject_SIP({Device(PROJECT_INDOOR_MONITOR, "ZDH-1", "S2", "2", "/")}, cases[i].language);
        ASSERT_TRUE(book.SaveAs(path, true));
        script += "wb = openpyxl.load_workbook('" + path + "')\nwb.active['" + cases[i].cell +
                  "'] = " + cases[i].value + "\nwb.save('" + path + "')\n";
    }
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), script + "print('ok')\n"), "ok\n");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::to_string(c.language) + " " + c.cell + " " + c.value);
        ProjectDeviceList read;
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(dir / ("levels" + std::to_string(i) + ".xlsx")));
        int32_t errorRow = 0, errorColumn = 0;
        std::string reason;
        // The capture has to begin before the import, or the entry looked for below would be
        // missed.
        sectest::TraceCapture trace;
        const int32_t result = CProjectWorkbook(book).ReadExcelForProject_SIP(read, errorRow, errorColumn, "plan", c.language, &reason);
        if (c.field == SIP_PORT && c.column) {
            // The trace names the number the cell reads as.
            const std::string number = std::string(c.value) == "'abc'" ? "0" : c.value;
            EXPECT_NE(std::string::npos,
                      trace.Text().find("ReadExcelForProject_SIP SipSvrPort strTmp " + number + "!"))
                << trace.Text();
        }
        if (c.column) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(errorRow, 12);
            EXPECT_EQ(errorColumn, c.column);
            // The reason goes with the kind of field and not with the value: ports share one text,
            // a formula without a result has its own, and area, building and unit share the one
            // about 7 bytes. Each begins with a space.
            EXPECT_EQ(reason, c.field == PORT || c.field == SIP_PORT ? " A port is a whole number from 1 to 65535."
                              : c.field == SERIAL ? " The cell holds a formula whose result the file does not keep. "
                                                    "Type the value itself and save the workbook."
                                                  : " The cell takes at most 7 bytes (7 digits or letters).");
            EXPECT_TRUE(read.empty());
            continue;
        }
        ASSERT_EQ(result, 1) << errorRow << "," << errorColumn << reason;
        // Only the exported device is in the workbook, so record 0 is the one whose cell was
        // changed.
        ASSERT_EQ(read.size(), 1u);
        const PROJECT_DEVICE_INFO_EX& d = read[0];
        // Whatever the field is, its value is turned into text so that one comparison serves ports
        // and level numbers alike.
        const std::string value = c.field == PORT       ? std::to_string(d.nPort)
                                  : c.field == SIP_PORT ? std::to_string(d.nSipSvrPort)
                                  : c.field == AREA     ? std::string(d.szAreaNum)
                                  : c.field == BUILDING ? std::string(d.szBuildingNum)
                                                        : std::string(d.szUnitNum);
        EXPECT_EQ(value, c.read);
    }
}

TEST(ProjectWorkbook, EmptyExportLeavesTheTemplate)
{
    sectest::TempDir dir;
    const std::string path = dir / "export.xlsx";
    ASSERT_TRUE(WriteProjectTemplate(path, false, nullptr));
    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    ASSERT_TRUE(book.UseActiveSheet());
    // With no devices there is no first record to take the flags from, so the head of the sheet
    // has to keep what the template put there.
    CProjectWorkbook(book).WriteExcelForProject_SIP(ProjectDeviceList(), 0);
    spreadsheet::UsedRange used = book.CurrentSheet()->Used();
    // First row plus row count minus one gives the last row in use. It must be 11, the header row,
    // which shows that not even an empty device row was added.
    EXPECT_EQ(used.firstRow + used.rows - 1, 11);
    EXPECT_EQ(book.CurrentSheet()->CellText(3, 3), "Y");
    EXPECT_EQ(book.CurrentSheet()->Name(), "Project");
}

TEST(ProjectWorkbook, BatchBindSheetLearnsLevelsAndStopsAtTheFirstGap)
{
    sectest::TempDir dir;
    const std::string path = dir / "bind.xlsx";
    ASSERT_EQ(sheettest::RunOpenpyxl(
                  dir.path(),
                  "wb = openpyxl.Workbook()\nws = wb.active\n"
                  "ws.append(['Serial No.', 'Door Station Kind', 'Area', 'Building', 'Unit', 'Floor', 'Room', 'Ext'])\n"
                  "ws.append(['A1', None, '/', '1', '2', '3', '301', None])\n"         // monitor, no extension
                  "ws.append([None, 'Unit ZDO(Main)', None, None, None, None, '1'])\n" // skipped
                  "ws.append(['A2', 'UnitConfirm', 'x', '1', '2', '4', '/', '7'])\n"
                  "ws.append(['A3', 'Unit ZDO(Sub)', None, '1', '2', None, '1', None])\n"
                  "ws.append(['A4', 'unitvilla', None, '1', '2', '5', '501', '1'])\n" // no match: a monitor
                  "ws.append(['A5', None, None, '1', None, '5', '501', '1'])\n"       // unit missing
                  "ws.append(['A6', None, None, '1', '2', '5', '501', '1'])\n"
                  "wb.save('" +
                      path + "')\nprint('ok')\n"),
              "ok\n");
    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    VdpNodeList nodes;
    int32_t errorRow = 0, errorColumn = 0;
    // Each flag starts with the opposite of what the sheet should teach, so a flag that was never
    // written would be noticed.
    bool area = true, building = false, unit = false;
    std::string error = "old";
    // The false before the error text lets the sheet decide which levels are numbered. Row 2 has a
    // slash for its area, building 1 and unit 2, which turns area off and the other two on for all
    // the rows below it.
    EXPECT_EQ(CProjectWorkbook(book).ReadBatchBindSheet(nodes, errorRow, errorColumn, area, building, unit, false, error), 0);
    EXPECT_FALSE(area);
    EXPECT_TRUE(building);
    EXPECT_TRUE(unit);
    // A5 stands in row 7 and leaves column 5, the unit, empty although row 2 made units required.
    // The row without a serial number is passed over but still counts as a row of the sheet.
    EXPECT_EQ(errorRow, 7);
    EXPECT_EQ(errorColumn, 5);
    EXPECT_EQ(error, "TableUnitNumNotEmpty");
    // The four devices ahead of the gap, A1 to A4, stay in the list: unlike the project import,
    // this one hands over what it had read when it stopped.
    ASSERT_EQ(nodes.size(), 4u);
    // The kind text decides this value: UnitConfirm gives 3 and Unit ZDO(Sub) gives 2, while an
    // empty text or one that is not recognised gives -1, a monitor.
    EXPECT_EQ(nodes[0].nNodeKind, -1);
    EXPECT_STREQ(nodes[0].szArea, "");
    EXPECT_STREQ(nodes[0].szRoom, "301");
    EXPECT_EQ(nodes[1].nNodeKind, 3);
    EXPECT_STREQ(nodes[1].szArea, ""); // area not numbered
    EXPECT_STREQ(nodes[1].szRoom, "");
    EXPECT_STREQ(nodes[1].szFloor, "4");
    EXPECT_STREQ(nodes[1].szRoomEx, "7");
    EXPECT_EQ(nodes[2].nNodeKind, 2);
    EXPECT_EQ(nodes[3].nNodeKind, -1);

    // Known levels: the monitor without floor fails at column 6.
    VdpNodeList again;
    // The levels are set by the caller this time, and the true passed below tells the import to
    // use them as they are and not to learn from row 2.
    area = false;
    building = unit = true;
    // Deleting row 7 removes A5 and moves A6 up into its place, and then its floor is cleared. The
    // station A3 in row 5 has no floor either and is let through, so the floor is required here of
    // the monitor only.
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), "wb = openpyxl.load_workbook('" + path +
                                                     "')\nws = wb.active\nws.delete_rows(7)\nws['F7'] = None\n"
                                                     "wb.save('" +
                                                     path + "')\nprint('ok')\n"),
              "ok\n");
    ASSERT_TRUE(book.OpenExcel(path));
    EXPECT_EQ(CProjectWorkbook(book).ReadBatchBindSheet(again, errorRow, errorColumn, area, building, unit, true, error), 0);
    EXPECT_EQ(errorRow, 7);
    EXPECT_EQ(errorColumn, 6);
    EXPECT_EQ(error, "TableFloorNumNotEmpty");
}

TEST(ProjectWorkbook, BatchBindFirstRowWithoutSerialTeachesNoLevels)
{
    sectest::TempDir dir;
    const std::string path = dir / "bind.xlsx";
    ASSERT_EQ(
        sheettest::RunOpenpyxl(dir.path(),
                               "wb = openpyxl.Workbook()\nws = wb.active\n"
                               "ws.append(['Serial No.', 'Door Station Kind', 'Area', 'Building', 'Unit', 'Floor', 'Room', 'Ext'])\n"
                               "ws.append([None, None, '1', '2', '3', '4', '401', '1'])\n" // skipped before it teaches
                               "ws.append(['B1', None, '7', '8', '9', '5', '501', '2'])\n"
                               "ws.append(['B2', None, None, None, None, '6', '601', '3'])\n"
                               "wb.save('" +
                                   path + "')\nprint('ok')\n"),
        "ok\n");
    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    VdpNodeList nodes;
    // The first row under the header is the only one that teaches levels. As it has no serial
    // number and is skipped, all three stay off, and the numbers 7, 8 and 9 of B1 do not turn them
    // on.
    int32_t errorRow = 0, errorColumn = 0;
    bool area = false, building = false, unit = false;
    std::string error;
    ASSERT_EQ(CProjectWorkbook(book).ReadBatchBindSheet(nodes, errorRow, errorColumn, area, building, unit, false, error), 1);
    EXPECT_FALSE(area);
    EXPECT_FALSE(building);
    EXPECT_FALSE(unit);
    ASSERT_EQ(nodes.size(), 2u);
    // With the levels off, B1 loses the numbers in its cells, and B2, which has none, passes
    // without an error.
    for (const auto& n : nodes) {
        EXPECT_STREQ(n.szArea, "");
        EXPECT_STREQ(n.szBuilding, "");
        EXPECT_STREQ(n.szUnit, "");
    }
    // Only the levels are dropped; the rooms are read as usual.
    EXPECT_STREQ(nodes[0].szRoom, "501");
    EXPECT_STREQ(nodes[1].szRoom, "601");
}

TEST(ProjectWorkbook, BatchBindExportReadsBack)
{
    sectest::TempDir dir;
    const std::string path = dir / "bind.xlsx";
    ASSERT_TRUE(WriteBatchBindingTemplate(path, nullptr));
    VdpNodeList written(5);
    // The records are zeroed as whole blocks because the end of the test compares them byte for
    // byte with the ones read, unused space and padding included.
    std::memset(written.data(), 0, sizeof(_VDP_NODE_DEVINFO) * written.size());
    // A leading plus sign must survive the trip as part of the text and not be taken as the start
    // of a formula or number.
    std::strcpy(written[0].szDevice, "+SN0");
    std::strcpy(written[0].szBuilding, "1");
    std::strcpy(written[0].szUnit, "2");
    std::strcpy(written[0].szFloor, "3");
    std::strcpy(written[0].szRoom, "0301");
    std::strcpy(written[0].szRoomEx, "1");
    written[0].nNodeKind = -1;
    std::strcpy(written[1].szDevice, "SN1");
    std::strcpy(written[1].szBuilding, "1");
    std::strcpy(written[1].szUnit, "2");
    // This station has no floor. The export fills the gap with a slash, and the reader turns that
    // back into an empty text.
    std::strcpy(written[1].szRoom, "1");
    written[1].nNodeKind = 2;
    written[2] = written[1];
    // Only the first byte is cleared, which makes the text empty. This record sits in the middle
    // so that the ones after it must still be found once its row is skipped.
    written[2].szDevice[0] = 0; // no serial number: an empty cell, skipped on reading
    // A villa station keeps its floor (its extension is made of it), a confirm
    // station its floor and extension.
    std::strcpy(written[3].szDevice, "SN3");
    std::strcpy(written[3].szBuilding, "4");
    std::strcpy(written[3].szUnit, "5");
    std::strcpy(written[3].szFloor, "6");
    // The room of a villa station contains a # and has to come back in one piece, not split in two
    // as in the project plan.
    std::strcpy(written[3].szRoom, "8021#7");
    written[3].nNodeKind = 4;
    std::strcpy(written[4].szDevice, "SN4");
    std::strcpy(written[4].szBuilding, "4");
    std::strcpy(written[4].szUnit, "5");
    std::strcpy(written[4].szFloor, "8");
    std::strcpy(written[4].szRoom, "809");
    std::strcpy(written[4].szRoomEx, "201");
    written[4].nNodeKind = 3;
    {
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        ASSERT_TRUE(CProjectWorkbook(book).WriteVdpDeviceSheet(written));
        // Row 1 is the header, so record 0 is in row 2. The kind -1 is written as ZDH, a text the
        // reader again takes for a monitor.
        EXPECT_EQ(book.CurrentSheet()->CellText(2, 2), "ZDH");
        EXPECT_EQ(book.CurrentSheet()->CellText(3, 6), "/");
        EXPECT_EQ(book.CurrentSheet()->CellText(4, 1), "");
        ASSERT_TRUE(book.SaveAs(path));
    }
    // As written, then moved down two rows by the user: the same devices come back.
    for (bool moved : {false, true}) {
        // Inserting two rows on top moves the header from row 1 to row 3. The reader therefore has
        // to look for the header and may not count on a fixed row.
        if (moved) {
            ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), "wb = openpyxl.load_workbook('" + path +
                                                             "')\nwb.active.insert_rows(1, 2)\nwb.save('" + path +
                                                             "')\nprint('ok')\n"),
                      "ok\n");
        }
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        VdpNodeList read;
        int32_t errorRow = 0, errorColumn = 0;
        bool area = false, building = false, unit = false;
        std::string error;
        ASSERT_EQ(CProjectWorkbook(book).ReadBatchBindSheet(read, errorRow, errorColumn, area, building, unit, false, error), 1)
            << moved;
        ASSERT_EQ(read.size(), 4u) << moved;
        // Record 2 has no serial number and is missing from what is read, so the positions 0 to 3
        // there belong to the written records 0, 1, 3 and 4.
        const size_t rows[] = {0, 1, 3, 4};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(std::memcmp(&read[i], &written[rows[i]], sizeof read[i]), 0) << rows[i] << " " << moved;
    }
}

TEST(ProjectWorkbook, BindSheetTakesWholeNumbersAsTypedAndRefusesOthers)
{
    sectest::TempDir dir;
    // The value 301.0 is whole and must give the text 301, without a decimal part, while 1.5 is no
    // room number and must be refused. The second round writes over the workbook of the first.
    for (double room : {301.0, 1.5}) {
        const std::string path = dir / "bind.xlsx";
        {
            spreadsheet::Workbook book;
            book.NewWorkbook("Batch Binding");
            spreadsheet::Worksheet* sheet = book.Sheet(1);
            sheet->SetText(1, 1, "Serial No.");
            sheet->SetText(1, 2, "Door Station Kind");
            // The serial number is a numeric cell too, so the good round also shows that 123
            // becomes the text 123.
            sheet->SetNumber(2, 1, 123);
            // These columns are building, unit, floor and extension. They are filled in so that
            // the room in column 7 is the only cell that can be refused; the area in column 3 may
            // stay empty because its level is off.
            for (int column : {4, 5, 6, 8})
                sheet->SetText(2, column, "1");
            sheet->SetNumber(2, 7, room);
            ASSERT_TRUE(book.SaveAs(path));
        }
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        VdpNodeList nodes;
        int32_t errorRow = 0, errorColumn = 0;
        bool area = false, building = true, unit = true;
        std::string error;
        const int32_t read = CProjectWorkbook(book).ReadBatchBindSheet(nodes, errorRow, errorColumn, area, building, unit, true, error);
        if (room == 301.0) {
            ASSERT_EQ(read, 1) << error;
            ASSERT_EQ(nodes.size(), 1u);
            EXPECT_STREQ(nodes[0].szDevice, "123");
            EXPECT_STREQ(nodes[0].szRoom, "301");
        } else {
            EXPECT_EQ(read, 0);
            // The refused room was in the only device row, so the cell reported is row 2, column
            // 7, and no device is handed over.
            EXPECT_EQ(errorRow, 2);
            EXPECT_EQ(errorColumn, 7);
            EXPECT_NE(error.find("holds a number where a text belongs"), std::string::npos) << error;
            EXPECT_TRUE(nodes.empty());
        }
    }
}

// A workbook of another kind, or the binding template as shipped, is refused
// as such, not read as a workbook that binds nothing.
TEST(ProjectWorkbook, BindSheetRefusesAnotherKindOfWorkbookAndOneWithoutRows)
{
    sectest::TempDir dir;
    const std::string batch = dir / "batch.xlsx", project = dir / "project.xlsx", bind = dir / "bind.xlsx";
    ASSERT_TRUE(WriteBatchModeTemplate(batch, nullptr));
    ASSERT_TRUE(WriteProjectTemplate(project, false, nullptr));
    ASSERT_TRUE(WriteBatchBindingTemplate(bind, nullptr));
    // The batch mode and project templates have no binding header and are refused for that. The
    // binding template has its header but no device below it, which is a refusal of its own with
    // its own text.
    struct Case
    {
        std::string path;
        int32_t refusal;
        const char* text;
    } cases[] = {
        {batch, BIND_NO_HEADER, "BindWorkbookNoHeader"},
        {project, BIND_NO_HEADER, "BindWorkbookNoHeader"},
        {bind, BIND_NO_DEVICE_ROWS, "BindWorkbookNoDevices"},
    };
    for (const Case& c : cases) {
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(c.path));
        VdpNodeList nodes;
        int32_t errorRow = 0, errorColumn = 0;
        bool area = false, building = true, unit = true;
        // The error receives the bare key of the message here, so the comparison is with the key
        // and not with a readable sentence.
        std::string error;
        EXPECT_EQ(CProjectWorkbook(book).ReadBatchBindSheet(nodes, errorRow, errorColumn, area, building, unit, true, error), c.refusal)
            << c.path;
        EXPECT_EQ(error, c.text) << c.path;
        EXPECT_TRUE(nodes.empty());
    }
    // A serial number that is a formula without its result is refused at its cell, not skipped.
    const std::string formula = dir / "formula.xlsx";
    // A formula written by openpyxl is stored without a result, so A2 has a formula but no value
    // to read. Treating that as an empty serial number would skip the row and report a workbook
    // without devices, where the user needs to be pointed to the cell.
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), "wb = openpyxl.load_workbook('" + bind +
                                                     "')\nws = wb.active\nws['A2'] = '=1+1'\nws['G2'] = '301'\n"
                                                     "wb.save('" +
                                                     formula + "')\nprint('ok')\n"),
              "ok\n");
    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(formula));
    VdpNodeList nodes;
    int32_t errorRow = 0, errorColumn = 0;
    bool area = false, building = false, unit = false;
    std::string error;
    // The result is 0 with a cell named, not one of the BIND_NO_ codes: the header was found and
    // the row counts as a device row.
    EXPECT_EQ(CProjectWorkbook(book).ReadBatchBindSheet(nodes, errorRow, errorColumn, area, building, unit, true, error), 0);
    EXPECT_EQ(errorRow, 2);
    EXPECT_EQ(errorColumn, 1);
    EXPECT_NE(error.find("formula whose result the file does not keep"), std::string::npos) << error;
}
