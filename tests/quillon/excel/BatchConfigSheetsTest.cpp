#include "excel/SaveBatchToExcel.h"

#include "devicerecord/DeviceInfo.h"

#include "support/FileTestSupport.h"
#include "support/SpreadsheetTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

namespace {

// A batch workbook of ten sheets; rows go into the sheets named in `fill`
// (Python statements on `s`, the list of sheets, 0-based).
std::string MakeBook(const sectest::TempDir& dir, const std::string& name, const std::string& fill)
{
    const std::string path = dir / name;
    EXPECT_EQ(sheettest::RunOpenpyxl(dir.path(), "wb = openpyxl.Workbook()\n"
                                                 "for i in range(2, 11): wb.create_sheet('S%d' % i)\n"
                                                 "s = wb.worksheets\n"
                                                 "for ws in s: ws.append(['IP', 'Port', 'User', 'Password'])\n" +
                                                     fill + "wb.save('" + path + "')\nprint('ok')\n"),
              "ok\n");
    return path;
}

std::string Cell(CSaveBatchToExcel& book, int sheet, int row, int column)
{
    return book.Workbook()->Sheet(sheet)->CellText(row, column);
}

} // namespace

TEST(BatchConfigSheets, EncodeSheetAndItsResults)
{
    sectest::TempDir dir;
    const std::string path = MakeBook(dir, "encode.xlsx",
                                      "e = s[5]\n"
                                      "e.append(['10.0.0.1', 37777, 'admin', 'pw', 'H.265', True, 4096])\n"
                                      "e.append(['10.0.0.2', None, 'admin', 'pw', 'H.264', False, '2048'])\n"
                                      "e.append(['10.0.0.3', 1, 'admin', 'pw', 'MJPG', None, 0])\n"
                                      "e.append(['10.0.0.4', 1, 'admin', 'pw', 'H.264', 'yes', 1])\n"
                                      "e.append(['10.0.0.5', 1, 'admin', 'pw', 'H.264', 'TRUE', 1])\n"
                                      "e.append(['10.0.0.6', 1, 'admin', 'p' * 33, 'H.264', 'true', 1])\n");
    CSaveBatchToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    EncodeRows rows;
    book.ReadEncodeSheet(rows);
    ASSERT_EQ(rows.size(), 6u);
    const int smart[] = {1, 0, 2, 3, 3, 1};
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].nSmartEncode, smart[i]) << i;
    EXPECT_EQ(rows[0].nBitRate, 4096);
    EXPECT_STREQ(rows[0].szCompression, "H.265");
    EXPECT_EQ(rows[1].nPort, 0);
    EXPECT_EQ(rows[1].nBitRate, 2048);
    EXPECT_EQ(rows[5].nResultCode, kBatchPasswordTooLong);

    rows[0].bResultOk = 1;
    rows[1].nResultCode = 0x800000e4;
    rows[2].nResultCode = 0x800000e6;
    rows[3].nResultCode = 0x81000000 + 2003;
    rows[4].nResultCode = 3; // a login error number
    rows[5].nResultCode = 0x80000002;
    book.WriteEncodeResult(rows, 0);
    EXPECT_EQ(Cell(book, 6, 2, 8), "Setting Success");
    EXPECT_EQ(Cell(book, 6, 3, 8), "Config Compression input error,Only support H.264 and H.265");
    EXPECT_EQ(Cell(book, 6, 4, 8), "Main Stream Value error,Please re-enter");
    EXPECT_EQ(Cell(book, 6, 5, 8), "Config compression error: 2, Config smart encode error: 3, Reboot failed");
    EXPECT_EQ(Cell(book, 6, 6, 8), "Incorrect user name or password");
    EXPECT_EQ(Cell(book, 6, 7, 8), "network error, maybe timeout");
    book.WriteEncodeResult(rows, 1);
    EXPECT_EQ(Cell(book, 6, 5, 8), "Config compression error: 2, Config smart encode error: 3, ");
}

TEST(BatchConfigSheets, CommonConfigurationSheetAndItsResults)
{
    sectest::TempDir dir;
    const std::string path = MakeBook(dir, "common.xlsx",
                                      "c = s[6]\n"
                                      "c.append(['10.0.0.1', None, 'admin', 'pw', 'a', 'b', 'c', 'd-ignored'])\n"
                                      "c.append(['10.0.0.2', 80, 'admin', 'pw', 'a', 'a', 'c'])\n"
                                      "c.append(['10.0.0.3', '', 'admin', 'pw', 'x', 'y', 'z'])\n");
    CSaveBatchToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    F6ConfigRows rows;
    book.ReadF6ConfigSheet(rows, {"diff_each_other"}, 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->nPort, -1);
    EXPECT_EQ(rows[1]->nPort, 80);
    EXPECT_EQ(rows[2]->nPort, -1);
    EXPECT_STREQ(rows[0]->szParamValue[2], "c");
    EXPECT_STREQ(rows[0]->szParamValue[3], "");
    EXPECT_EQ(rows[0]->nResultCode, 0u);
    EXPECT_EQ(rows[1]->nResultCode, 0x8000049Du); // two equal values

    rows[0]->nResultCode = 0x800000e6;
    rows[2]->nResultCode = 0x80000015;
    book.WriteF6ConfigResult(rows);
    EXPECT_EQ(Cell(book, 7, 2, 8), "Other errors");
    EXPECT_EQ(Cell(book, 7, 3, 8), "Form parameter error!");
    EXPECT_EQ(Cell(book, 7, 4, 8), "Error checking returned data");

    F6ConfigRows eight;
    book.ReadF6ConfigSheet(eight, {}, 8);
    eight[0]->bResultOk = 1;
    book.WriteF6ConfigResult(eight);
    EXPECT_EQ(Cell(book, 7, 2, 13), "Setting Success");
}

TEST(BatchConfigSheets, AnalyseRuleRowsFindTheirResultColumns)
{
    sectest::TempDir dir;
    const std::string path = MakeBook(dir, "analyse.xlsx",
                                      "a = s[9]\n"
                                      "a.append(['10.0.0.1', 1, 'u' * 15, 'p' * 15, 2, 1, 0, 1, 1, 0, 1, 0, 1])\n"
                                      "a.append(['10.0.0.2', 1, 'u' * 16, 'p', 7, 0])\n"
                                      "a.append(['10.0.0.3', 1, 'u', 'p' * 16, 40])\n");
    struct Case
    {
        uint8_t qxrs, rules;
        int32_t mode, count, resultColumn;
    } cases[] = {
        {0, 0, 0, 0, 5},  // account only
        {0, 1, 0, 2, 14}, // count 2 in E: channels in F..M
        {1, 1, 2, 1, 11}, // mode 2 in E, count 1 in F
    };
    CSaveBatchToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    for (const Case& c : cases) {
        AnalyseRuleRows rows;
        BATCH_ANALYSE_OPTIONS options = {1, c.qxrs, c.rules};
        book.ReadAnalyseRuleSheet(rows, options);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].nQxrsMode, c.mode);
        EXPECT_EQ(rows[0].nChannelCount, c.count);
        EXPECT_EQ(rows[0].nResultColumn, c.resultColumn);
        EXPECT_EQ(rows[0].nResultCode, 0u);
    }
    AnalyseRuleRows rows;
    BATCH_ANALYSE_OPTIONS both = {1, 1, 1};
    book.ReadAnalyseRuleSheet(rows, both);
    // mode 7 is stored as 0; a count of 0 reads no group
    EXPECT_EQ(rows[1].nQxrsMode, 0);
    EXPECT_EQ(rows[1].nResultColumn, 7);
    EXPECT_EQ(rows[1].nResultCode, kBatchUserNameTooLong);
    // 15-byte account passes; a 16-byte password is refused, not cut
    EXPECT_EQ(rows[2].nResultCode, kBatchPasswordTooLong);
    EXPECT_STREQ(rows[2].szPassword, "ppppppppppppppp");
    // (the third row's mode is 40, its count empty)
    AnalyseRuleRows counted;
    BATCH_ANALYSE_OPTIONS rulesOnly = {1, 0, 1};
    book.ReadAnalyseRuleSheet(counted, rulesOnly);
    // first row, channels (1,0,1,1) then (0,1,0,1): the feature needs its rule
    EXPECT_EQ(counted[0].stuChannel[0].bHumanTrait, 1);
    EXPECT_EQ(counted[0].stuChannel[0].bHumanTraitFeature, 0);
    EXPECT_EQ(counted[0].stuChannel[0].bVehicleDetect, 1);
    EXPECT_EQ(counted[0].stuChannel[0].bNonMotorDetect, 1);
    EXPECT_EQ(counted[0].stuChannel[1].bHumanTrait, 0);
    EXPECT_EQ(counted[0].stuChannel[1].bHumanTraitFeature, 0);
    EXPECT_EQ(counted[0].stuChannel[1].bNonMotorDetect, 1);
    EXPECT_EQ(counted[1].nResultColumn, 6 + 28); // mode 7 read as seven channels
    EXPECT_EQ(counted[2].nChannelCount, 32);     // 40 channels: what fits, and the row is marked
    EXPECT_EQ(counted[2].nResultColumn, 6 + 160);
    EXPECT_EQ(counted[2].nResultCode, kBatchCountTooLarge);

    counted[0].bResultOk = 1;
    counted[1].nResultCode = 3; // login error numbers are not known to this writer
    counted[2].nResultCode = 0x800000EA;
    book.WriteSettingResult(counted);
    EXPECT_EQ(Cell(book, 10, 2, 14), "Setting Success");
    EXPECT_EQ(Cell(book, 10, 3, 34), "Other errors");
    EXPECT_EQ(Cell(book, 10, 4, 166), "Partial Config Failed!");
}

TEST(BatchConfigSheets, Gb28181RowsOfAnyWidth)
{
    sectest::TempDir dir;
    const std::string path = MakeBook(
        dir, "gays.xlsx",
        "g = s[8]\n"
        "head = ['10.0.0.1', 1, 'admin', 'pw', True, 'dev', 5060, 3600, 60, 60, 3, 'civil', 'inter']\n"
        "g.append(head + [0, 0, 0])\n"
        "g.append(head + [1, 1, 0, 'sid', 'dom', '10.0.0.9', 70000, 1, 'spw', 2, 'c1', 1, 'c2', 2, 1, 'a1', 3])\n"
        "g.append(head + [9])\n");
    CSaveBatchToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    VspGaysRows rows(1);
    book.ReadVspGaysSheet(rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Enable, 1);
    EXPECT_STREQ(rows[0].deviceId, "dev");
    EXPECT_EQ(rows[0].maxTimeoutTimes, 3);
    EXPECT_EQ(rows[0].nResultColumn, 17);
    const VSP_GAYS_INFO& one = rows[1];
    EXPECT_EQ(one.nServerCount, 1);
    EXPECT_STREQ(one.serverInfo[0].domain, "dom");
    // 70000 is no port: the workbook is refused at its cell, not wrapped to 4464.
    EXPECT_EQ(one.serverInfo[0].sipSvrPort, 0);
    EXPECT_NE(book.RefusedCell().find("The cell T"), std::string::npos) << book.RefusedCell();
    EXPECT_STREQ(one.serverInfo[0].password, "spw");
    EXPECT_EQ(one.nChannelCount, 2);
    EXPECT_STREQ(one.channelInfo[1].id, "c2");
    EXPECT_EQ(one.channelInfo[1].alarmLevel, 2);
    EXPECT_EQ(one.nAlarmCount, 1);
    EXPECT_EQ(one.alarmInfo[0].alarmLevel, 3);
    EXPECT_EQ(one.nResultColumn, 31);
    EXPECT_EQ(rows[2].nServerCount, 5); // nine servers do not fit
    EXPECT_EQ(rows[2].nResultCode, kBatchCountTooLarge);
    EXPECT_EQ(rows[2].nResultColumn, 15 + 72 + 2);

    rows[0].nResultCode = 0x800001F7;
    rows[1].nResultCode = 0x80000002;
    rows[2].bResultOk = 1;
    book.WriteVspGaysResult(rows);
    EXPECT_EQ(Cell(book, 9, 2, 17), "Other errors");
    EXPECT_EQ(Cell(book, 9, 3, 31), "network error, maybe timeout");
    EXPECT_EQ(Cell(book, 9, 4, 89), "Setting Success");
    rows[0].nResultCode = kBatchPasswordTooLong;
    book.WriteVspGaysResult(rows);
    EXPECT_EQ(Cell(book, 9, 2, 17), "Password length more than 15 characters");
}

TEST(BatchConfigSheets, OsdRebootTimeAndOlderSheet8)
{
    sectest::TempDir dir;
    const std::string path =
        MakeBook(dir, "legacy.xlsx",
                 "o = s[6]\n"
                 "o.append(['10.0.0.1', 1, 'admin', 'p' * 15, True, 2, 'Gate', 'FALSE', 3, 1, 4, 2, 'M', None, 'O'])\n"
                 "o.append(['10.0.0.2', 1, 'admin', 'pw'])\n"
                 "o.append(['10.0.0.6', 1, 'admin', 'p' * 16])\n"
                 "r = s[7]\n"
                 "r.append(['10.0.0.3', 1, 'admin', 'pw', 'TRUE', 0, 3, 4, 5, None])\n"
                 "r.append(['10.0.0.7', 1, 'admin', 'pw', '\u5927\u95e8\u4e1c\u4fa7\u5165\u53e3\u901a\u9053'])\n"
                 "r.append(['10.0.0.8', 1, 'admin', 'pw', 'gate \U0001F600'])\n"
                 "t = s[9]\n"
                 "t.append(['10.0.0.4', 1, 'admin', 'pw', 1, 8, 30, 0])\n"
                 "t.append(['10.0.0.5', 1, 'admin', 'pw', 0, 0, 0, 5])\n"
                 "t['I3'] = 'keep'\n");
    CSaveBatchToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    OsdRows osd;
    book.ReadOSDSheet(osd);
    ASSERT_EQ(osd.size(), 3u);
    EXPECT_EQ(osd[2].nResultCode, kBatchPasswordTooLong);
    EXPECT_EQ(osd[0].bChannelTitleEnable, 1);
    EXPECT_EQ(osd[0].nChannelTitlePos, 2);
    EXPECT_STREQ(osd[0].szChannelTitle, "Gate");
    EXPECT_EQ(osd[0].bTimeTitleEnable, 0);
    EXPECT_EQ(osd[0].nCustomTitleOption, 2);
    EXPECT_STREQ(osd[0].szCustomTitle, "M||O||");
    EXPECT_EQ(osd[0].nResultCode, 0u);
    RebootRows reboot;
    book.ReadRebootSheet(reboot);
    ASSERT_EQ(reboot.size(), 3u);
    EXPECT_EQ(reboot[0].bRebootNow, 1);
    EXPECT_EQ(reboot[0].nAutoRebootMinute, 5);
    Sheet8Rows older;
    book.ReadSheet8(older);
    ASSERT_EQ(older.size(), 3u);
    EXPECT_STREQ(older[0].szParam, "TRUE");
    // The parameter in the local code page, whole characters within its 15 bytes.
    EXPECT_STREQ(older[1].szParam, "\xB4\xF3\xC3\xC5\xB6\xAB\xB2\xE0\xC8\xEB\xBF\xDA\xCD\xA8");
    EXPECT_EQ(older[1].nResultCode, 0u);
    EXPECT_EQ(older[2].nResultCode, BatchTextNotLocal(5));
    TimeRows times;
    book.ReadTimeSheet(times);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times[0].nTimeSpan, 30600);
    EXPECT_EQ(times[1].nTimeSpan, 5);

    osd[0].bResultOk = 1;
    osd[1].nResultCode = 0x80000002;
    book.WriteOsdResult(osd);
    EXPECT_EQ(Cell(book, 7, 2, 18), "Setting Success");
    EXPECT_EQ(Cell(book, 7, 3, 18), "network error, maybe timeout");
    // The text names the limit of these sheets' 16-byte accounts.
    EXPECT_EQ(Cell(book, 7, 4, 18), "Password length more than 15 characters");
    reboot[0].nResultCode = 0x800001F7;
    book.WriteRebootResult(reboot);
    EXPECT_EQ(Cell(book, 8, 2, 10), "Other errors");
    older[0].nResultCode = 5; // login error numbers: "Other errors" here
    book.WriteSheet8Result(older);
    EXPECT_EQ(Cell(book, 8, 2, 6), "Other errors");
    times[0].bResultOk = 1;
    const uint32_t when[] = {2024, 3, 5, 7, 8, 9};
    std::memcpy(times[0].nDateTime, when, sizeof when);
    times[1].nResultCode = 0x80000002;
    book.WriteTimeResult(times);
    EXPECT_EQ(Cell(book, 10, 2, 9), "2024-3-5 7:8:9\t");
    EXPECT_EQ(Cell(book, 10, 2, 10), "Setting Success");
    EXPECT_EQ(Cell(book, 10, 3, 9), "keep");
    EXPECT_EQ(Cell(book, 10, 3, 10), "network error, maybe timeout");
}

TEST(BatchConfigSheets, DeviceRowGoesBelowTheUsedRows)
{
    CSaveBatchToExcel book(false);
    sectest::TempDir dir;
    ASSERT_TRUE(book.OpenExcel(dir / "new.xlsx"));
    ASSERT_TRUE(book.WriteDeviceList());
    spreadsheet::Worksheet* sheet = book.Workbook()->ActiveSheet();
    sheet->SetText(3, 1, "x");
    SearchDeviceRecord r;
    std::memset(&r, 0, sizeof r);
    std::strcpy(r.ip, "10.0.0.7");
    std::strcpy(r.mac, "02:00:00:00:00:07");
    r.port = 80;
    EXPECT_TRUE(book.AppendDeviceRow(r));
    EXPECT_EQ(sheet->Cell(4, 4).type, spreadsheet::CellType::Text);
    EXPECT_EQ(sheet->CellText(4, 4), "80");
    EXPECT_EQ(sheet->CellText(4, 3), "10.0.0.7");
    EXPECT_EQ(sheet->CellText(4, 5), "02:00:00:00:00:07");
}

// The switch columns of the OSD, reboot-plan and time sheets take empty, 0, 1,
// TRUE or FALSE; their number columns no date (a typed 1/2 becomes one).
// Anything else refuses the workbook, naming the cell.
TEST(BatchConfigSheets, OsdRebootAndTimeCellsOutOfTheirRuleAreRefusedAtTheirCell)
{
    struct Case
    {
        int sheet;         // 0-based in the script, 7 OSD, 8 reboot, 10 time in the reader
        const char* cell;  // the value lies in row 2
        const char* value; // Python
        bool refused;
        int read;
    } cases[] = {
        {6, "E", "'no'", true, 0},          {6, "E", "1", false, 1},         {6, "H", "2", true, 0},
        {6, "J", "'TRUE'", false, 1},       {6, "F", "3", false, 3},         {6, "F", "datetime.date(2026, 1, 2)", true, 0},
        {7, "E", "'no'", true, 0},          {7, "E", "'1'", false, 1},       {7, "F", "2", true, 0},
        {7, "F", "datetime.date(2026, 1, 2)", true, 0},                      {7, "F", "0", false, 0},
        {7, "G", "datetime.date(2026, 1, 2)", true, 0},                      {7, "G", "6", false, 6},
        {7, "H", "23", false, 23},          {9, "E", "'yes'", true, 0},      {9, "E", "True", false, 1},
        {9, "E", "2", true, 0},             {9, "H", "datetime.date(2026, 1, 2)", true, 0},
        {9, "H", "45", false, 45},
    };
    sectest::TempDir dir;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::to_string(c.sheet) + " " + c.cell + " " + c.value);
        const std::string path = MakeBook(dir, std::to_string(i) + ".xlsx",
                                          "import datetime\nw = s[" + std::to_string(c.sheet) +
                                              "]\nw.append(['10.0.0.1', 1, 'admin', 'pw'])\nw['" + c.cell +
                                              "2'] = " + c.value + "\n");
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        const std::string column = c.cell;
        int read = -100;
        if (c.sheet == 6) {
            OsdRows rows;
            book.ReadOSDSheet(rows);
            ASSERT_EQ(rows.size(), 1u);
            read = column == "E"   ? rows[0].bChannelTitleEnable
                   : column == "H" ? rows[0].bTimeTitleEnable
                   : column == "J" ? rows[0].bCustomTitleEnable
                                   : rows[0].nChannelTitlePos;
        } else if (c.sheet == 7) {
            RebootRows rows;
            book.ReadRebootSheet(rows);
            ASSERT_EQ(rows.size(), 1u);
            read = column == "E"   ? rows[0].bRebootNow
                   : column == "F" ? rows[0].bAutoRebootEnable
                   : column == "G" ? rows[0].nAutoRebootDay
                                   : rows[0].nAutoRebootHour;
        } else {
            TimeRows rows;
            book.ReadTimeSheet(rows);
            ASSERT_EQ(rows.size(), 1u);
            read = column == "E" ? rows[0].bFlag : rows[0].nTimeSpan;
        }
        EXPECT_EQ(read, c.read);
        if (c.refused)
            EXPECT_NE(book.RefusedCell().find("The cell " + column + "2 "), std::string::npos) << book.RefusedCell();
        else
            EXPECT_EQ(book.RefusedCell(), "");
    }
}
