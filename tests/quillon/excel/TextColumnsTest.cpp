// What a user types into a shipped template or into the rows an export leaves
// to fill reaches the program as typed: the columns that hold texts, and every
// cell the program writes there, carry the text style ("@"), so that an office
// suite keeps "0012", "000123", "01" and "1E5" as they are. openpyxl, the
// other reader, tells which columns and cells carry it.
#include "excel/DeviceListSheet.h"
#include "excel/Gb28181Workbook.h"
#include "excel/ProjectWorkbook.h"
#include "excel/SaveToExcel.h"
#include "excel/WorkbookTemplates.h"

#include "support/FileTestSupport.h"
#include "support/SpreadsheetTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Per sheet of each file: "title: [text columns] [cells of those columns that
// hold a value but lack the text style]".
std::string TextStyles(const sectest::TempDir& dir, const std::vector<std::string>& files)
{
    std::string list;
    for (const std::string& f : files)
        list += "'" + f + "',";
    return sheettest::RunOpenpyxl(
        dir.path(), "for f in [" + list +
                        "]:\n"
                        "  for ws in openpyxl.load_workbook(f).worksheets:\n"
                        "    cols = set()\n"
                        "    for d in ws.column_dimensions.values():\n"
                        "      if d.number_format == '@': cols.update(range(d.min, d.max + 1))\n"
                        "    plain = [c.coordinate for r in ws.iter_rows() for c in r\n"
                        "             if c.column in cols and c.value is not None and c.number_format != '@']\n"
                        "    print('%s: %s %s' % (ws.title, sorted(cols), plain))\n");
}

std::string Columns(std::vector<int> columns)
{
    std::string out = "[";
    for (size_t i = 0; i < columns.size(); ++i)
        out += (i ? ", " : "") + std::to_string(columns[i]);
    return out + "]";
}

std::vector<int> Span(int first, int last, std::vector<int> before = {})
{
    for (int c = first; c <= last; ++c)
        before.push_back(c);
    return before;
}

// A sheet whose every text cell carries the style.
std::string Sheet(const std::string& title, const std::vector<int>& columns)
{
    return title + ": " + Columns(columns) + " []\n";
}

PROJECT_DEVICE_INFO_EX Monitor()
{
    PROJECT_DEVICE_INFO_EX d;
    d.Clear();
    d.nDevType = PROJECT_INDOOR_MONITOR;
    std::strcpy(d.szDevName, "ZDH-1");
    std::strcpy(d.szSN, "000123");
    std::strcpy(d.szIP, "192.168.1.20");
    std::strcpy(d.szNetMask, "255.255.255.0");
    std::strcpy(d.szGateway, "192.168.1.1");
    d.nPort = 80;
    std::strcpy(d.szUserName, "admin");
    d.bAreaEnable = d.bBuildingEnable = d.bUnitEnable = 1;
    std::strcpy(d.szAreaNum, "03");
    std::strcpy(d.szBuildingNum, "01");
    std::strcpy(d.szUnitNum, "002");
    std::strcpy(d.szNumber, "0101");
    std::strcpy(d.szSipSvrIP, "192.168.1.2");
    d.nSipSvrPort = 5060;
    return d;
}

} // namespace

TEST(TextColumns, ShippedTemplatesKeepTypedTextsInTheirTextColumns)
{
    sectest::TempDir dir;
    const std::string batch = dir / "batch.xlsx", cgi = dir / "cgi.xlsx", project = dir / "project.xlsx",
                      area = dir / "area.xlsx", bind = dir / "bind.xlsx";
    ASSERT_TRUE(WriteBatchModeTemplate(batch, nullptr));
    ASSERT_TRUE(WriteBatchCgiTemplate(cgi, nullptr));
    ASSERT_TRUE(WriteProjectTemplate(project, false, nullptr));
    ASSERT_TRUE(WriteProjectTemplate(area, true, nullptr));
    ASSERT_TRUE(WriteBatchBindingTemplate(bind, nullptr));

    // Address, user name and password of every batch sheet, and the sheet's own texts; the
    // ports, switches, counts and levels stay plain.
    const std::vector<int> account = {1, 3, 4};
    std::string expected = Sheet("Upgrade", {1, 3, 4, 5}) + Sheet("Allow List", Span(5, 16, account)) +
                           Sheet("Block List", Span(5, 16, account)) + Sheet("Modify IP", Span(5, 7, account)) +
                           Sheet("Password", {1, 3, 4, 6, 8, 9, 10}) + Sheet("Encode", {1, 3, 4, 5}) +
                           Sheet("Common Config", Span(5, 12, account)) + Sheet("Reboot", account) +
                           Sheet("GB28181", {1, 3, 4, 6, 12, 13, 17, 18, 19, 22, 24, 27}) +
                           Sheet("Analyse Rule", account) + Sheet("CGI", {1, 3, 4, 5}) +
                           // the project sheets: every column from C, the level switches included
                           Sheet("Instructions", {}) + Sheet("Project", Span(3, 29)) + Sheet("Instructions", {}) +
                           Sheet("Project", Span(3, 30)) + Sheet("Batch Binding", Span(1, 8));
    EXPECT_EQ(TextStyles(dir, {batch, cgi, project, area, bind}), expected);
}

TEST(TextColumns, ExportsKeepTypedTextsInWhatTheyWriteAndInTheRowsBelow)
{
    sectest::TempDir dir;
    // The door-phone exports start from their shipped templates.
    const std::string bind = dir / "bind.xlsx", project = dir / "project.xlsx", area = dir / "area.xlsx";
    ASSERT_TRUE(WriteBatchBindingTemplate(bind, nullptr));
    {
        VdpNodeList nodes(2);
        std::memset(nodes.data(), 0, sizeof(_VDP_NODE_DEVINFO) * nodes.size());
        std::strcpy(nodes[0].szDevice, "000123");
        std::strcpy(nodes[0].szBuilding, "01");
        std::strcpy(nodes[0].szRoom, "0101");
        nodes[0].nNodeKind = -1;
        nodes[1] = nodes[0];
        nodes[1].nNodeKind = 2;
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(bind));
        ASSERT_TRUE(CProjectWorkbook(book).WriteVdpDeviceSheet(nodes));
        ASSERT_TRUE(book.SaveAs(bind));
    }
    for (int language : {0, 1}) {
        const std::string& path = language == 0 ? project : area;
        ASSERT_TRUE(WriteProjectTemplate(path, language == 1, nullptr));
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        ASSERT_TRUE(book.UseActiveSheet());
        CProjectWorkbook(book).WriteExcelForProject_SIP({Monitor(), Monitor()}, language);
        ASSERT_TRUE(book.SaveAs(path));
    }
    // The GB28181 template and the device list are new workbooks.
    const std::string gb = dir / "gb.xlsx", devices = dir / "devices.xlsx";
    {
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(gb));
        ASSERT_TRUE(CGb28181Sheet(book).WriteGB28181Template());
        ASSERT_TRUE(book.SaveAs(gb));
    }
    {
        SearchDeviceRecord record;
        std::memset(&record, 0, sizeof record);
        std::strcpy(record.deviceType, "IPC");
        std::strcpy(record.ip, "192.168.1.108");
        std::strcpy(record.serialNumber, "000123");
        record.port = 37777;
        CSaveToExcel book(false);
        ASSERT_TRUE(book.OpenNewExcel(devices));
        ASSERT_TRUE(CDeviceListSheet(book).WriteDeviceList());
        ASSERT_TRUE(CDeviceListSheet(book).FillDeviceListSheet(&record));
        ASSERT_TRUE(CDeviceListSheet(book).FillDeviceListSheet(&record));
        ASSERT_TRUE(book.SaveAs(devices));
    }
    std::vector<int> gbText = {1};
    for (int base : {3, 22})
        for (int k : {1, 2, 3, 4, 5, 12, 13, 14, 16, 18})
            gbText.push_back(base + k);
    const std::string expected = Sheet("Batch Binding", Span(1, 8)) + Sheet("Instructions", {}) +
                                 Sheet("Project", Span(3, 29)) + Sheet("Instructions", {}) +
                                 Sheet("Project", Span(3, 30)) + Sheet("Sheet1", gbText) +
                                 Sheet("Sheet1", {1, 2, 3, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(TextStyles(dir, {bind, project, area, gb, devices}), expected);

    // What was written reads back as written.
    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(project));
    ProjectDeviceList read;
    int32_t errorRow = 0, errorColumn = 0;
    ASSERT_EQ(CProjectWorkbook(book).ReadExcelForProject_SIP(read, errorRow, errorColumn, "plan", 0), 1);
    ASSERT_EQ(read.size(), 1u); // the second row has the same serial number
    EXPECT_STREQ(read[0].szSN, "000123");
    EXPECT_STREQ(read[0].szBuildingNum, "01");
    EXPECT_STREQ(read[0].szUnitNum, "002");
    EXPECT_STREQ(read[0].szNumber, "0101");
}
