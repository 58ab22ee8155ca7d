#include "excel/DeviceRecordSheet.h"
#include "excel/SaveToExcel.h"

#include "support/FileTestSupport.h"
#include "support/SpreadsheetTestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

namespace {

SearchDeviceRecord Record(const char* mac, const char* ip)
{
    SearchDeviceRecord r;
    std::memset(&r, 0, sizeof r);
    std::strcpy(r.deviceType, "IPC");
    std::strcpy(r.detailType, "CAM-1");
    std::strcpy(r.deviceName, "=gate");
    std::strcpy(r.ip, ip);
    std::strcpy(r.mac, mac);
    r.port = 37777;
    return r;
}

strudevice Remote(int number, uint8_t check, int32_t status)
{
    strudevice d;
    std::memset(&d, 0, sizeof d);
    std::strcpy(d.szDeviceID, "dev-id");
    std::strcpy(d.szIP, "10.1.1.1");
    std::strcpy(d.szType, "IPC");
    std::strcpy(d.szSN, "RSN");
    std::strcpy(d.szBuildTime, "2020-01-01");
    std::strcpy(d.szProgramName, "fw.bin");
    std::strcpy(d.szDetailType, "RCAM-2");
    std::strcpy(d.szLanguage, "Chinese");
    std::strcpy(d.szVideoStandard, "NTSC");
    std::strcpy(d.szSWVersion, "R-1.0");
    std::strcpy(d.szNewVersion, "R-1.1");
    d.nVendor = 6;
    d.nRemoteNumber = number;
    d.nPort = 80;
    d.bCheck = check;
    d.bHasNewVersion = 1;
    d.nDownLoadStatus = status;
    return d;
}

} // namespace

TEST(DeviceRecordSheet, RowsRoundTripWithTheirCheckData)
{
    sectest::TempDir dir;
    const std::string path = dir / "records.xlsx";
    const std::string password = std::string("p\x01q\xC3\xA9", 5);
    {
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        ASSERT_TRUE(CDeviceRecordSheet(book).WriteDeviceRecordHeader());
        CLOUDCHECK check;
        std::memset(&check, 0, sizeof check);
        const uint32_t built[9] = {2021, 3, 4, 5, 6, 7, 0, 0, 0};
        std::memcpy(check.nBuildTime, built, sizeof built);
        check.nVendor = 3;
        check.nVideoStandard = 2;
        // Every text its own value: a column read into another member shows.
        std::strcpy(check.szDevClass, "CLASS-A");
        std::strcpy(check.szSerial, "SERIAL-A");
        std::strcpy(check.szLanguage, "English");
        std::strcpy(check.szSN, "SN-A");
        std::strcpy(check.szSWVersion, "2.0");
        check.nHasNewVersion = 5;
        std::strcpy(check.szNewVersion, "2.1");
        EXPECT_TRUE(CDeviceRecordSheet(book).FillDeviceRecordRow(Record("aa:bb:cc:00:00:01", "10.0.0.1"), check, 3, "fw.bin", true, "admin",
                                             password));
        std::strcpy(check.szSN, "SN-B");
        std::memset(check.nBuildTime, 0, sizeof check.nBuildTime);
        EXPECT_TRUE(CDeviceRecordSheet(book).FillDeviceRecordRow(Record("AA:BB:CC:00:00:01", "10.0.0.2"), check, 0, "", true, "", ""));
        EXPECT_TRUE(CDeviceRecordSheet(book).FillRemoteDeviceRow(Remote(7, 1, 2), "aa:bb:cc:00:00:01"));
        EXPECT_TRUE(CDeviceRecordSheet(book).FillRemoteDeviceRow(Remote(8, 1, 3), "AA:BB:CC:00:00:01"));
        EXPECT_TRUE(CDeviceRecordSheet(book).FillRemoteDeviceRow(Remote(9, 0, 3), "aa:bb:cc:00:00:02"));
        ASSERT_TRUE(book.SaveAs(path));
    }
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u); // it holds a password

    EXPECT_EQ(sheettest::RunOpenpyxl(dir.path(),
                                     "ws = openpyxl.load_workbook('" + path +
                                         "').active\n"
                                         "print(ws.max_row, ' '.join(c.value for c in ws[1]))\n"
                                         "print(repr(ws['C2'].value), repr(ws['E2'].value), repr(ws['F2'].value),"
                                         " ws['P2'].value, ws['Q2'].value, ws['X2'].value, ws['Y2'].value)\n"
                                         "print(repr(ws['D4'].value), ws['G4'].value, ws['U4'].value, ws['U5'].value,"
                                         " ws['W4'].value)\n"),
              "6 Type DetailType DeviceName IP Port RemoteFlag HigherMac DeviceID Vendor DevClass Serial Language "
              "VideoStandard SN SWVersion BuildTime HasNewVersion NewVersion DownLoadStatus Mac ProgramName "
              "CheckResult Username Password xml\n"
              "'=gate' '37777' 0 2021-03-04_05:06:07 1 700171c3a9 <root></root>\n"
              "7 aa:bb:cc:00:00:01 None fw.bin None\n");

    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    std::vector<DEVICE_INFO> devices;
    CloudCheckMap checks;
    RemoteDeviceMap remotes;
    CDeviceRecordSheet(book).ReadDeviceRecordSheet(devices, checks, remotes);
    ASSERT_EQ(devices.size(), 2u);
    const DEVICE_INFO& a = devices[0];
    EXPECT_STREQ(a.searchRecord.deviceName, "=gate");
    EXPECT_EQ(a.searchRecord.port, 37777);
    EXPECT_STREQ(a.searchRecord.serialNumber, "SN-A");
    EXPECT_STREQ(a.searchRecord.version, "2.0");
    EXPECT_STREQ(a.searchRecord.detailTypeLong, "CAM-1");
    EXPECT_EQ(std::string(a.password), password);
    EXPECT_STREQ(a.userName, "admin");
    EXPECT_STREQ(a.cloud.text, "fw.bin");
    EXPECT_STREQ(a.cloud.xml, "<root></root>");
    EXPECT_EQ(a.cloud.downloadState, 3);
    EXPECT_TRUE(a.cloud.hasNewVersion);
    // one entry for both spellings of the MAC, holding the later row
    ASSERT_EQ(checks.size(), 1u);
    const CLOUDCHECK& c = checks.at("AA:BB:CC:00:00:01");
    EXPECT_STREQ(c.szSN, "SN-B");
    EXPECT_EQ(c.nHasNewVersion, 1);
    EXPECT_EQ(c.nVendor, 3);
    EXPECT_EQ(c.nVideoStandard, 2);
    EXPECT_STREQ(c.szDevClass, "CLASS-A");
    EXPECT_STREQ(c.szSerial, "SERIAL-A");
    EXPECT_STREQ(c.szLanguage, "English");
    EXPECT_STREQ(c.szSWVersion, "2.0");
    EXPECT_STREQ(c.szNewVersion, "2.1");
    const uint32_t unparsed[9] = {0, 0, 0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, 0, 0};
    EXPECT_EQ(std::memcmp(c.nBuildTime, unparsed, sizeof unparsed), 0); // "0-00-00_00:00:00" is no date

    ASSERT_EQ(remotes.size(), 1u);
    const std::vector<strudevice>& behind = remotes.at("AA:BB:CC:00:00:01");
    ASSERT_EQ(behind.size(), 2u);
    EXPECT_STREQ(behind[0].szIP, "7"); // column D carries the number
    EXPECT_EQ(behind[0].nRemoteNumber, 0);
    EXPECT_STREQ(behind[0].szProgramName, "");
    EXPECT_STREQ(behind[1].szProgramName, "fw.bin");
    EXPECT_STREQ(behind[1].szDeviceID, "dev-id");
    EXPECT_STREQ(behind[1].szBuildTime, "2020-01-01");
    EXPECT_EQ(behind[1].bHasNewVersion, 1);
    EXPECT_STREQ(behind[1].szType, "IPC");
    EXPECT_STREQ(behind[1].szDetailType, "RCAM-2");
    EXPECT_STREQ(behind[1].szLanguage, "Chinese");
    EXPECT_STREQ(behind[1].szVideoStandard, "NTSC");
    EXPECT_STREQ(behind[1].szSN, "RSN");
    EXPECT_STREQ(behind[1].szSWVersion, "R-1.0");
    EXPECT_STREQ(behind[1].szNewVersion, "R-1.1");
    EXPECT_EQ(behind[1].nVendor, 6);
    EXPECT_EQ(behind[1].nPort, 80);
    EXPECT_EQ(behind[1].nDownLoadStatus, 3);
}

TEST(DeviceRecordSheet, ReaderToleratesWhatUsersLeave)
{
    sectest::TempDir dir;
    const std::string path = dir / "records.xlsx";
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), "wb = openpyxl.Workbook()\nws = wb.active\n"
                                                 "ws.append(['Type'] * 25)\n"
                                                 "ws.append([])\n"
                                                 "ws['A3'] = 'IPC'\n"
                                                 "ws['X3'] = 'ab' * 200\n"
                                                 "ws['P3'] = '2021-13-04_05:06:07'\n"
                                                 "wb.save('" +
                                                     path + "')\nprint('ok')\n"),
              "ok\n");
    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    std::vector<DEVICE_INFO> devices;
    CloudCheckMap checks;
    RemoteDeviceMap remotes;
    CDeviceRecordSheet(book).ReadDeviceRecordSheet(devices, checks, remotes);
    ASSERT_EQ(devices.size(), 1u); // the empty row gives no device
    EXPECT_STREQ(devices[0].searchRecord.deviceType, "IPC");
    EXPECT_STREQ(devices[0].searchRecord.ip, "");
    EXPECT_EQ(devices[0].searchRecord.port, 0);
    EXPECT_EQ(std::string(devices[0].password), std::string(63, '\xab')); // no more than the field holds
    EXPECT_TRUE(checks.empty());
    EXPECT_TRUE(remotes.empty());
}

// Every port cell of the record sheet, local rows (G empty) and rows behind a
// recorder (G = 1) alike: a whole number 1-65535, else refused at its cell.
TEST(DeviceRecordSheet, APortOutOfItsRuleIsRefusedAtItsCell)
{
    struct Case
    {
        const char* value; // Python, in E2
        int port;
        bool refused;
    } cases[] = {
        {"37777", 37777, false}, {"'8001'", 8001, false}, {"None", 0, false},   {"65535", 65535, false},
        {"65536", 0, true},      {"1.5", 0, true},        {"'1.50'", 0, true},  {"True", 0, true},
        {"'=1+1'", 0, true},     {"datetime.date(2026, 1, 2)", 0, true},
    };
    sectest::TempDir dir;
    std::string script = "import datetime\n";
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        for (const char* remote : {"None", "1"})
            script += "wb = openpyxl.Workbook()\nws = wb.active\nws.append(['Type'] * 25)\n"
                      "ws['A2'] = 'IPC'\nws['D2'] = '10.0.0.2'\nws['E2'] = " +
                      std::string(cases[i].value) + "\nws['F2'] = " + remote + "\nws['V2'] = 1\nwb.save('" +
                      (dir / (std::to_string(i) + remote)) + ".xlsx')\n";
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), script + "print('ok')\n"), "ok\n");
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        for (const std::string remote : {"None", "1"}) {
            SCOPED_TRACE(std::string(cases[i].value) + " remote " + remote);
            CSaveToExcel in(false);
            ASSERT_TRUE(in.OpenExcel(dir / (std::to_string(i) + remote) + ".xlsx"));
            std::vector<DEVICE_INFO> devices;
            CloudCheckMap checks;
            RemoteDeviceMap remotes;
            CDeviceRecordSheet(in).ReadDeviceRecordSheet(devices, checks, remotes);
            if (remote == "1") {
                ASSERT_EQ(remotes.size(), 1u);
                EXPECT_EQ(remotes.begin()->second.at(0).nPort, cases[i].port);
            } else {
                ASSERT_EQ(devices.size(), 1u);
                EXPECT_EQ(devices[0].searchRecord.port, cases[i].port);
            }
            if (cases[i].refused)
                EXPECT_NE(in.RefusedCell().find("The cell E2 of the sheet "), std::string::npos) << in.RefusedCell();
            else
                EXPECT_EQ(in.RefusedCell(), "");
        }
}

// The password cell's hexadecimal digits are decoded as written, bytes below
// 0x10 and above 0x7F too; digits that give a zero byte (00, a pair that is no
// hex digits, an escaped NUL in the cell) would end the password at one
// nobody typed: the cell is refused and no password read.
TEST(DeviceRecordSheet, APasswordWhoseDigitsGiveAZeroByteIsRefusedAtItsCell)
{
    struct Case
    {
        const char* value; // Python, in X2
        std::string password;
        bool refused;
    } cases[] = {
        {"'50773a39'", "Pw:9", false},
        {"'7f01c3a9'", "\x7f\x01\xc3\xa9", false},
        {"'70717'", "pq", false}, // an odd last digit is no byte
        {"None", "", false},
        {"'70007172'", "", true},
        {"'00'", "", true},
        {"'zz71'", "", true},
        {"'70_x0000_71'", "", true},
    };
    sectest::TempDir dir;
    std::string script;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        script += "wb = openpyxl.Workbook()\nws = wb.active\nws.append(['Type'] * 25)\n"
                  "ws['A2'] = 'IPC'\nws['W2'] = 'admin'\nws['X2'] = " +
                  std::string(cases[i].value) + "\nwb.save('" + (dir / std::to_string(i)) + ".xlsx')\n";
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), script + "print('ok')\n"), "ok\n");
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(cases[i].value);
        CSaveToExcel in(false);
        ASSERT_TRUE(in.OpenExcel(dir / std::to_string(i) + ".xlsx"));
        std::vector<DEVICE_INFO> devices;
        CloudCheckMap checks;
        RemoteDeviceMap remotes;
        CDeviceRecordSheet(in).ReadDeviceRecordSheet(devices, checks, remotes);
        ASSERT_EQ(devices.size(), 1u);
        EXPECT_EQ(std::string(devices[0].password), cases[i].password);
        EXPECT_STREQ(devices[0].userName, "admin");
        if (cases[i].refused)
            EXPECT_NE(in.RefusedCell().find("The cell X2 of the sheet Sheet holds a password whose hexadecimal"),
                      std::string::npos)
                << in.RefusedCell();
        else
            EXPECT_EQ(in.RefusedCell(), "");
    }
}
