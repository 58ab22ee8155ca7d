// The page's two workbooks: written from their templates, opened by openpyxl
// as a spreadsheet program would, and read back.
#include "excel/SaveToExcel.h"
#include "excel/WorkbookTemplates.h"
#include "support/FileTestSupport.h"
#include "support/SpreadsheetTestSupport.h"
#include "vdpproject/VDPWorkbooks.h"

#include <gtest/gtest.h>


#include <cstdio>
#include <cstring>

namespace {

_VDP_NODE_DEVINFO Node(int kind, const char* building, const char* floor, const char* room, const char* roomEx)
{
    _VDP_NODE_DEVINFO n;
    std::memset(&n, 0, sizeof n);
    n.nNodeKind = kind;
    std::strcpy(n.szBuilding, building);
    std::strcpy(n.szUnit, "1");
    std::strcpy(n.szFloor, floor);
    std::strcpy(n.szRoom, room);
    std::strcpy(n.szRoomEx, roomEx);
    return n;
}

} // namespace

TEST(VdpWorkbooks, TheBindingTemplateListsTheNodesAndAFilledOneReadsBack)
{
    sectest::TempDir dir;
    ASSERT_TRUE(WriteBatchBindingTemplate(dir / "template.xlsx", nullptr));
    const QString target = PrepareExportPath(QString::fromStdString(dir / "binding"), false);
    EXPECT_TRUE(target.endsWith(".xlsx"));
    ASSERT_TRUE(CopyTemplate(QString::fromStdString(dir / "template.xlsx"), target));
    const std::vector<_VDP_NODE_DEVINFO> nodes = {Node(-1, "1", "1", "1", ""), Node(2, "1", "", "8002", ""),
                                                  Node(4, "2", "1", "8021#3", "")};
    ASSERT_EQ(WriteBindTemplate(target, nodes), XLSX_OP_SUCCESS);

    // The user fills in serial numbers.
    const std::string path = target.toStdString();
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), "import openpyxl\nwb = openpyxl.load_workbook('" + path +
                                                     "')\nws = wb.worksheets[0]\n"
                                                     "print(ws['B2'].value, ws['D4'].value, ws['G4'].value)\n"
                                                     "ws['A2'] = 'ZDH-1'\nws['A3'] = 'ZDO-2'\nws['A4'] = 'ZDO-3'\n"
                                                     "wb.save('" + path + "')\n"),
              "ZDH 2 8021#3\n");
    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    std::vector<_VDP_NODE_DEVINFO> rows;
    int32_t row = 0, column = 0;
    bool area = false, building = true, unit = true;
    std::string error;
    ASSERT_EQ(book.ReadBatchBindSheet(rows, row, column, area, building, unit, true, error), 1) << error;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_STREQ(rows[0].szDevice, "ZDH-1");
    EXPECT_EQ(rows[1].nNodeKind, 2);
    EXPECT_STREQ(rows[2].szRoom, "8021#3");
}

TEST(VdpWorkbooks, TheProjectDeviceWorkbookHoldsTheDevicesButNoPassword)
{
    sectest::TempDir dir;
    ASSERT_TRUE(WriteProjectTemplate(dir / "ExportTemplate.xlsx", false, nullptr));
    EXPECT_TRUE(PrepareExportPath("devices.xlsx.backup", true).endsWith(".xlsx.backup")); // ".xlsx" anywhere
    EXPECT_TRUE(PrepareExportPath("devices", true).startsWith("/"));
    const QString target = PrepareExportPath(QString::fromStdString(dir / "devices"), true);
    ASSERT_TRUE(CopyTemplate(QString::fromStdString(dir / "ExportTemplate.xlsx"), target));
    PROJECT_DEVICE_INFO_EX d;
    d.Clear();
    d.nDevType = 2;
    std::strcpy(d.szDevName, "ZDH1");
    std::strcpy(d.szSN, "ZDH-B1-01");
    std::strcpy(d.szNumber, "101");
    std::strcpy(d.szIP, "127.43.1.10");
    std::strcpy(d.szNetMask, "255.255.255.0");
    std::strcpy(d.szGateway, "127.43.1.1");
    d.nPort = 37777;
    std::strcpy(d.szUserName, "admin");
    std::strcpy(d.szSipSvrIP, "127.43.0.2");
    d.nSipSvrPort = 5060;
    d.nSipSvrKind = 1;
    std::strcpy(d.szPassword, "Home1234");
    std::strcpy(d.szSipTextD, "sippass");
    std::strcpy(d.szSipTextA, "Reg1");
    d.bBuildingEnable = d.bUnitEnable = 1;
    std::strcpy(d.szBuildingNum, "1");
    std::strcpy(d.szUnitNum, "1");
    ASSERT_EQ(WriteProjectDevices(target, {d}, 0), XLSX_OP_SUCCESS);
    const std::string path = target.toStdString();
    EXPECT_EQ(sheettest::RunOpenpyxl(dir.path(), "import openpyxl\nwb = openpyxl.load_workbook('" + path +
                                                     "')\nws = wb.worksheets[1]\nprint(ws['E12'].value, "
                                                     "ws['H12'].value, ws['Q12'].value, ws['M12'].value, "
                                                     "ws['N12'].value, ws['V12'].value, ws['AA12'].value)\n"),
              "ZDH1 ZDH-B1-01 101 admin None None None\n");
    // What the export wrote reads back as a project.
    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    ProjectDeviceList back;
    int32_t row = 0, column = 0;
    ASSERT_EQ(book.ReadExcelForProject_SIP(back, row, column, "devices", 0), 1) << row << "," << column;
    ASSERT_EQ(back.size(), 1u);
    EXPECT_STREQ(back[0].szSN, "ZDH-B1-01");

    EXPECT_EQ(WriteProjectDevices(QString::fromStdString(dir / "missing/x.xlsx"), {d}, 0), XLSX_OP_WRITE_FAILED);
    {
        std::FILE* f = std::fopen((dir / "not-a-workbook.xlsx").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("plain text", f);
        std::fclose(f);
    }
    EXPECT_EQ(WriteBindTemplate(QString::fromStdString(dir / "not-a-workbook.xlsx"), {}), XLSX_OP_OPEN_FAILED);
}

TEST(VdpWorkbooks, MessagesOfTheOutcomes)
{
    EXPECT_EQ(std::u16string(ExportResultKey(XLSX_ITEM_BIND_TEMPLATE, XLSX_OP_SUCCESS)),
              u"Export binding info succeed.");
    EXPECT_EQ(std::u16string(ExportResultKey(XLSX_ITEM_DEVICE_LIST, XLSX_OP_SUCCESS)), u"Export device list succeed!");
    EXPECT_EQ(std::u16string(ExportResultKey(XLSX_ITEM_DEVICE_LIST, XLSX_OP_OPEN_FAILED)), u"Open Excel failed.");
    EXPECT_EQ(std::u16string(ExportResultKey(XLSX_ITEM_BIND_TEMPLATE, XLSX_OP_WRITE_FAILED)),
              u"Failed to binding info.");
    EXPECT_EQ(std::u16string(ExportResultKey(XLSX_ITEM_DEVICE_LIST, XLSX_OP_BAD_NAME)), u"FileName invalid");
}
