#include "excel/Gb28181Workbook.h"
#include "excel/SaveToExcel.h"

#include "support/FileTestSupport.h"
#include "support/SpreadsheetTestSupport.h"

#include <gtest/gtest.h>

#include <iterator>

TEST(Gb28181Workbook, TemplateOpensInOpenpyxlAndReadsBack)
{
    sectest::TempDir dir;
    const std::string path = dir / "GB28181_Templet.xlsx";
    {
        CSaveToExcel book(false);
        EXPECT_FALSE(CGb28181Sheet(book).WriteGB28181Template()); // nothing open
        ASSERT_TRUE(book.OpenExcel(path));
        ASSERT_TRUE(CGb28181Sheet(book).WriteGB28181Template());
        ASSERT_TRUE(book.SaveAs(path));
    }
    EXPECT_EQ(
        sheettest::RunOpenpyxl(
            dir.path(),
            "ws = openpyxl.load_workbook('" + path +
                "').active\n"
                "print(ws.max_column, ws.max_row, ws['R1'].value, ws['T1'].value, ws['AM1'].value, ws['AN1'].value)\n"
                "print(repr(ws['B2'].value), repr(ws['D2'].value), repr(ws['H2'].value), repr(ws['AA2'].value),"
                " repr(ws['I2'].value), repr(ws['P2'].value))\n"
                "styled = [c.coordinate for c in ws[2] if c.font.i]\n"
                "print(styled, ws['C2'].font.color.rgb, ws['C2'].value.startswith('0:'))\n"),
        "40 2 Server1-AlarmLevel Server1-AlarmLevel Server2-AlarmLevel Server2-AudioOutPutChnId\n"
        "True '34020000002000000001' '90817263' 90817263 5060 '000001000'\n"
        "['C2', 'V2'] FF386698 True\n");

    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    Gb28181TemplateMap rows;
    CGb28181Sheet(book).ReadGB28181Template(rows, true);
    ASSERT_EQ(rows.size(), 1u); // the sample row is a row like any other
    // Its Enable cells hold the note of the choices, which is no choice.
    EXPECT_NE(book.RefusedCell().find("The cell C2 "), std::string::npos) << book.RefusedCell();
    const GB28181_TEMPLATE_INFO& sample = rows.begin()->second;
    EXPECT_EQ(rows.begin()->first, "192.168.1.108");
    EXPECT_TRUE(sample.AllEnable);
    EXPECT_STREQ(sample.Server[0].Password, "90817263");
    EXPECT_STREQ(sample.Server[1].Password, "90817263");
    EXPECT_STREQ(sample.Server[1].IntervideoID, "000001000");
    EXPECT_EQ(sample.Server[0].LocalSipPort, 5060);
    EXPECT_EQ(sample.Server[1].SipRegExpires, 3600);
    EXPECT_EQ(sample.Server[1].AlarmChannelLevel, 1);
    EXPECT_EQ(book.CurrentSheet(), nullptr);
}

TEST(Gb28181Workbook, FilledRowsBecomeOneRecordPerAddress)
{
    sectest::TempDir dir;
    const std::string path = dir / "filled.xlsx";
    // Columns: 1 IP, 2 AllEnable, 3.. server 1 (4 SipSvrId, 7 DeviceId), 22.. server 2 (23, 26).
    ASSERT_EQ(sheettest::RunOpenpyxl(
                  dir.path(), "wb = openpyxl.Workbook()\nws = wb.active\n"
                              "ws.append(['IP'] + ['h'] * 39)\n"
                              "def row(ip, **cells):\n"
                              "    r = ws.max_row + 1\n"
                              "    ws.cell(r, 1, ip)\n"
                              "    for col, v in {4: 'S1', 7: 'D1', 23: 'S2', 26: 'D2'}.items(): ws.cell(r, col, v)\n"
                              "    for col, v in cells.items(): ws.cell(r, int(col[1:]), v)\n"
                              "row('10.0.0.1', c2='false', c5='d' * 200, c6='1' * 20, c9=5070, c10='x', c11=-1)\n"
                              "row('10.0.0.2', c23='', c3=1, c22=2)\n"
                              "row('10.0.0.3', c2=0)\n"
                              "row('10.0.0.3', c2='TRUE', c12=7)\n"
                              "row('10.0.0.4.and.a.long.tail')\n"
                              "wb.save('" +
                                  path + "')\nprint('ok')\n"),
              "ok\n");
    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    Gb28181TemplateMap rows;
    CGb28181Sheet(book).ReadGB28181Template(rows, true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.count("10.0.0.2"), 0u); // server 2 lacks its ID
    const GB28181_TEMPLATE_INFO& a = rows.at("10.0.0.1");
    EXPECT_FALSE(a.AllEnable);
    EXPECT_EQ(std::string(a.Server[0].Domain), std::string(127, 'd'));
    EXPECT_EQ(std::string(a.Server[0].SipSvrIp), std::string(15, '1'));
    EXPECT_EQ(a.Server[0].LocalSipPort, 5070);
    EXPECT_EQ(a.Server[0].SipSvrPort, 0);
    EXPECT_EQ(a.Server[0].SipRegExpires, -1);
    EXPECT_EQ(rows.at("10.0.0.3").Server[0].RegInterval, 7); // the later row
    EXPECT_TRUE(rows.at("10.0.0.3").AllEnable);
    EXPECT_EQ(rows.count("10.0.0.4.and.a.l"), 0u);
    EXPECT_EQ(rows.count("10.0.0.4.and.a."), 1u); // key of 15 bytes

    Gb28181TemplateMap all;
    CGb28181Sheet(book).ReadGB28181Template(all, false);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all.at("10.0.0.2").Server[0].Enable, 1);
    EXPECT_EQ(all.at("10.0.0.2").Server[1].Enable, 2);
}

// The switch takes empty, 0, 1, TRUE or FALSE; a server's Enable 0, 1 or 2; a
// port a whole number from 1 to 65535; a text no control character. Anything
// else, a date or a formula without its result refuses the workbook, naming
// the cell.
TEST(Gb28181Workbook, CellsOutOfTheirRuleAreRefusedAtTheirCell)
{
    struct Case
    {
        const char* cell;  // column letters; the value lies in row 2
        const char* value; // Python
        bool refused;
        int read; // AllEnable, LocalSipPort (I), a text's first byte, else the second server's SipSvrPort
    } cases[] = {
        {"B", "'N'", true, 0},
        {"B", "'off'", true, 0},
        {"B", "2", true, 0},
        {"B", "'TRUE'", false, 1},
        {"B", "True", false, 1},
        {"B", "0", false, 0},
        {"B", "None", false, 0},
        {"I", "5060", false, 5060},
        {"I", "'5070'", false, 5070},
        {"I", "65535", false, 65535},
        {"I", "65536", true, 0},
        {"I", "100000", true, 0},
        {"I", "0", true, 0},
        {"I", "1.5", true, 0},
        {"I", "'1.50'", true, 0},
        {"I", "True", true, 0},
        {"I", "datetime.date(2026, 1, 2)", true, 0},
        {"I", "'=1+1'", true, 0},
        {"AC", "1", false, 1},
        {"AC", "'x'", true, 0},
        {"K", "'=1+1'", true, 0}, // a number cell (the first server's SipRegExpires) without its result
        // A server's Enable: 0 module off, 1 GB28181, 2 GB35114, nothing else.
        {"C", "2", false, 2},
        {"C", "'2'", false, 2},
        {"C", "1", false, 1},
        {"C", "None", false, 0},
        {"C", "3", true, 0},
        {"C", "-1", true, 0},
        {"C", "1.5", true, 0},
        {"C", "'yes'", true, 0},
        {"C", "datetime.date(2024, 1, 2)", true, 0},
        {"V", "2", false, 2},
        {"V", "'no'", true, 0},
        // A text with a control character (a crafted file carries it as an escape) reads as none.
        {"H", "'90817263'", false, '9'},
        {"H", "'9081_x0000_7263'", true, 0},
        {"E", "'3402\\x7f'", true, 0},
        {"AJ", "'34020000001310000001_x001B_'", true, 0},
    };
    sectest::TempDir dir;
    std::string script = "import datetime\n";
    for (size_t i = 0; i < std::size(cases); ++i)
        script += "wb = openpyxl.Workbook()\nws = wb.active\nws.append(['IP'] + ['h'] * 39)\n"
                  "ws['A2'] = '10.0.0.1'\nws['" +
                  std::string(cases[i].cell) + "2'] = " + cases[i].value + "\nwb.save('" + (dir / std::to_string(i)) +
                  ".xlsx')\n";
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), script + "print('ok')\n"), "ok\n");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.cell) + " " + c.value);
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(dir / std::to_string(i) + ".xlsx"));
        Gb28181TemplateMap rows;
        CGb28181Sheet(book).ReadGB28181Template(rows, false);
        ASSERT_EQ(rows.count("10.0.0.1"), 1u);
        const GB28181_TEMPLATE_INFO& r = rows.at("10.0.0.1");
        const std::string column = c.cell;
        EXPECT_EQ(column == "B"   ? r.AllEnable
                  : column == "I" ? r.Server[0].LocalSipPort
                  : column == "C" ? r.Server[0].Enable
                  : column == "V" ? r.Server[1].Enable
                  : column == "H" ? r.Server[0].Password[0]
                  : column == "E" ? r.Server[0].Domain[0]
                  : column == "AJ" ? r.Server[1].ChannelId[0]
                                  : r.Server[1].SipSvrPort,
                  c.read);
        if (c.refused)
            EXPECT_NE(book.RefusedCell().find("The cell " + column + "2 "), std::string::npos) << book.RefusedCell();
        else
            EXPECT_EQ(book.RefusedCell(), "");
    }
}
