// The page's two workbooks: written from their templates, opened by openpyxl
// as a spreadsheet program would, and read back.
#include "excel/ProjectWorkbook.h"
#include "excel/SaveToExcel.h"
#include "excel/WorkbookTemplates.h"
#include "support/FileTestSupport.h"
#include "support/SpreadsheetTestSupport.h"
#include "support/WriterFaultTestSupport.h"
#include "vdpproject/VDPWorkbooks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

_VDP_NODE_DEVINFO Node(int kind, const char* building, const char* floor, const char* room, const char* roomEx)
{
    _VDP_NODE_DEVINFO n;
    std::memset(&n, 0, sizeof n);
    n.nNodeKind = kind;
    std::strcpy(n.szBuilding, building);
    // The unit is "1" in each node, so the tests vary building, floor and room only.
    std::strcpy(n.szUnit, "1");
    std::strcpy(n.szFloor, floor);
    std::strcpy(n.szRoom, room);
    std::strcpy(n.szRoomEx, roomEx);
    return n;
}

// An indoor monitor of the project device export.
PROJECT_DEVICE_INFO_EX Monitor()
{
    PROJECT_DEVICE_INFO_EX d;
    d.Clear();
    d.nDevType = 2;
    std::strcpy(d.szDevName, "ZDH1");
    std::strcpy(d.szSN, "ZDH-B1-01");
    std::strcpy(d.szNumber, "101");
    return d;
}

} // namespace

TEST(VdpWorkbooks, TheBindingTemplateListsTheNodesAndAFilledOneReadsBack)
{
    // The workbook goes the whole way round: template, export with the nodes, serials filled in by
    // another program, and the batch reader. The temporary directory must outlive the files in it.
    sectest::TempDir dir;
    ASSERT_TRUE(WriteBatchBindingTemplate(dir / "template.xlsx", nullptr));
    // The name is given without an extension and gets ".xlsx" added.
    const QString target = PrepareExportPath(QString::fromStdString(dir / "binding"), false);
    EXPECT_TRUE(target.endsWith(".xlsx"));
    // Row 1 holds the headings, so node i lands on row i + 2. The third node is on row 4, where
    // the script reads building 2 in D4 and room 8021#3 in G4.
    const std::vector<_VDP_NODE_DEVINFO> nodes = {Node(-1, "1", "1", "1", ""), Node(2, "1", "", "8002", ""),
                                                  Node(4, "2", "1", "8021#3", "")};
    ASSERT_EQ(WriteBindTemplate(QString::fromStdString(dir / "template.xlsx"), target, nodes), XLSX_OP_SUCCESS);

    // The user fills in serial numbers.
    const std::string path = target.toStdString();
    // ASSERT, because the reading below depends on the serials that this script saves. Its printed
    // line proves the exported cells before they are touched.
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), "import openpyxl\nwb = openpyxl.load_workbook('" + path +
                                                     "')\nws = wb.worksheets[0]\n"
                                                     "print(ws['B2'].value, ws['D4'].value, ws['G4'].value)\n"
                                                     "ws['A2'] = 'ZDH-1'\nws['A3'] = 'ZDO-2'\nws['A4'] = 'ZDO-3'\n"
                                                     "wb.save('" + path + "')\n"),
              "ZDH 2 8021#3\n");
    CSaveToExcel book(false);
    // Opened by path after the script has saved, so the rows come from the file that openpyxl
    // wrote.
    ASSERT_TRUE(book.OpenExcel(path));
    std::vector<_VDP_NODE_DEVINFO> rows;
    int32_t row = 0, column = 0;
    bool area = false, building = true, unit = true;
    std::string error;
    ASSERT_EQ(CProjectWorkbook(book).ReadBatchBindSheet(rows, row, column, area, building, unit, true, error), 1) << error;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_STREQ(rows[0].szDevice, "ZDH-1");
    EXPECT_EQ(rows[1].nNodeKind, 2);
    EXPECT_STREQ(rows[2].szRoom, "8021#3");
}

TEST(VdpWorkbooks, TheProjectDeviceWorkbookHoldsTheDevicesWithTheirSecretsForTheOwnerAlone)
{
    sectest::TempDir dir;
    ASSERT_TRUE(WriteProjectTemplate(dir / "ExportTemplate.xlsx", false, nullptr));
    EXPECT_TRUE(PrepareExportPath("devices.xlsx.backup", true).endsWith(".xlsx.backup")); // ".xlsx" anywhere
    // A relative name becomes an absolute path, so the export does not depend on a later change of
    // the working directory.
    EXPECT_TRUE(PrepareExportPath("devices", true).startsWith("/"));
    const QString target = PrepareExportPath(QString::fromStdString(dir / "devices"), true);
    const QString exportTemplate = QString::fromStdString(dir / "ExportTemplate.xlsx");
    PROJECT_DEVICE_INFO_EX d = Monitor();
    std::strcpy(d.szIP, "127.43.1.10");
    std::strcpy(d.szNetMask, "255.255.255.0");
    std::strcpy(d.szGateway, "127.43.1.1");
    d.nPort = 37777;
    std::strcpy(d.szUserName, "admin");
    std::strcpy(d.szSipSvrIP, "127.43.0.2");
    d.nSipSvrPort = 5060;
    d.nSipSvrKind = 1;
    // Login password, SIP password and registration text all differ, so two swapped columns would
    // show both in the cells and in the record read back.
    std::strcpy(d.szPassword, "Home1234");
    std::strcpy(d.szSipTextD, "sippass");
    std::strcpy(d.szSipTextA, "Reg1");
    d.bBuildingEnable = d.bUnitEnable = 1;
    std::strcpy(d.szBuildingNum, "1");
    std::strcpy(d.szUnitNum, "1");
    ASSERT_EQ(WriteProjectDevices(exportTemplate, target, {d}, 0), XLSX_OP_SUCCESS);
    const std::string path = target.toStdString();
    // The devices are on the second sheet and begin on row 12. The printed order follows the list
    // of cells in the script, not the columns: M, N and V come after Q.
    EXPECT_EQ(sheettest::RunOpenpyxl(dir.path(), "import openpyxl\nwb = openpyxl.load_workbook('" + path +
                                                     "')\nws = wb.worksheets[1]\nprint(ws['E12'].value, "
                                                     "ws['H12'].value, ws['Q12'].value, ws['M12'].value, "
                                                     "ws['N12'].value, ws['V12'].value, ws['AA12'].value)\n"),
              "ZDH1 ZDH-B1-01 101 admin Home1234 Reg1 sippass\n");
    // It holds passwords: the new file is the owner's alone.
    struct stat info = {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits, which `stat` returns in the same field; 0600 is read and
    // write for the owner.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // What the export wrote reads back as a project.
    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(path));
    ProjectDeviceList back;
    int32_t row = 0, column = 0;
    // The call returns 1 on success; the row and column it fills are printed to locate a cell that
    // was not accepted.
    ASSERT_EQ(CProjectWorkbook(book).ReadExcelForProject_SIP(back, row, column, "devices", 0), 1) << row << "," << column;
    ASSERT_EQ(back.size(), 1u);
    EXPECT_STREQ(back[0].szSN, "ZDH-B1-01");
    EXPECT_STREQ(back[0].szPassword, "Home1234");
    EXPECT_STREQ(back[0].szSipTextA, "Reg1");
    EXPECT_STREQ(back[0].szSipTextD, "sippass");

    // The directory "missing" was never created, so the template opens but the result cannot be
    // stored. That is a write failure, unlike the template errors below.
    EXPECT_EQ(WriteProjectDevices(exportTemplate, QString::fromStdString(dir / "missing/x.xlsx"), {d}, 0),
              XLSX_OP_WRITE_FAILED);
    {
        // The file exists and has the right extension, but its content is no workbook. It is
        // closed before use so that the text has reached the disk.
        std::FILE* f = std::fopen((dir / "not-a-workbook.xlsx").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("plain text", f);
        std::fclose(f);
    }
    const QString broken = QString::fromStdString(dir / "not-a-workbook.xlsx");
    EXPECT_FALSE(TemplateReadable(QString::fromStdString(dir / "no-template.xlsx")));
    EXPECT_TRUE(TemplateReadable(exportTemplate));
    // A template that cannot be opened leaves the earlier export as it was.
    const std::string earlier = sectest::ReadFile(path);
    // The two exports report an unusable template with different codes, and ExportResultKey turns
    // these into different messages. Callers must not expect the same code from both.
    EXPECT_EQ(WriteBindTemplate(broken, target, {}), XLSX_OP_OPEN_FAILED);
    EXPECT_EQ(WriteProjectDevices(broken, target, {d}, 0), XLSX_OP_BAD_NAME);
    // Compared byte for byte: the target may not be truncated or rewritten before the template has
    // been opened.
    EXPECT_EQ(sectest::ReadFile(path), earlier);
}

// Both exports replace the user's earlier workbook only with a whole new one:
// a full disk or a kill at any step of the save leaves the old file.
TEST(VdpWorkbooks, ExportsKeepTheOldWorkbookOrWriteAWholeNewOne)
{
    sectest::TempDir dir;
    ASSERT_TRUE(WriteBatchBindingTemplate(dir / "bind-template.xlsx", nullptr));
    ASSERT_TRUE(WriteProjectTemplate(dir / "export-template.xlsx", false, nullptr));
    const QString bindTemplate = QString::fromStdString(dir / "bind-template.xlsx");
    const QString exportTemplate = QString::fromStdString(dir / "export-template.xlsx");
    // The 300 rows make the checked cell the last one written. The nodes start on row 2 and end on
    // 301, the devices start on row 12 and end on 311, so a workbook cut short would lack the
    // value.
    std::vector<_VDP_NODE_DEVINFO> nodes;
    for (int room = 1; room <= 300; ++room)
        nodes.push_back(Node(-1, "1", "1", std::to_string(room).c_str(), ""));
    std::vector<PROJECT_DEVICE_INFO_EX> devices(300, Monitor());
    // `sheet` counts from 0 and is raised by one for the reader. `cell` may have one column letter
    // only, as the check below takes a single character for it.
    struct Case
    {
        const char* name;
        std::function<bool(const QString& path)> write;
        int sheet;
        const char* cell;
        const char* value;
    } cases[] = {
        {"binding template",
         [&](const QString& path) { return WriteBindTemplate(bindTemplate, path, nodes) == XLSX_OP_SUCCESS; }, 0,
         "G301", "300"},
        {"project devices",
         [&](const QString& path) { return WriteProjectDevices(exportTemplate, path, devices, 0) == XLSX_OP_SUCCESS; },
         1, "H311", "ZDH-B1-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / (std::string(c.name) + ".xlsx");
        const std::string probe = dir / "probe.xlsx";
        // One undisturbed save to the probe file gives the size of a complete workbook, which the
        // fault test needs, without touching the path under test.
        ASSERT_TRUE(c.write(QString::fromStdString(probe)));
        const uint64_t size = sectest::ReadFile(probe).size();
        writerfault::ExpectOldOrNew(
            path, "the user's earlier workbook", size, [&]() { return c.write(QString::fromStdString(path)); },
            [&](const std::string& bytes) {
                // The reader opens files by path, so the bytes go to the probe file first; its
                // earlier content is no longer needed, as the size has been taken.
                sectest::WriteFile(probe, bytes);
                spreadsheet::Workbook book;
                // "G301" gives row 301 from the digits and column 'G' - 'A' + 1 = 7. The checks
                // run from left to right, so no sheet is asked for when the file does not open.
                return book.Open(probe) && book.Sheet(1 + c.sheet) &&
                       book.Sheet(1 + c.sheet)->CellText(std::atoi(c.cell + 1), c.cell[0] - 'A' + 1) == c.value;
            });
    }
}

TEST(VdpWorkbooks, MessagesOfTheOutcomes)
{
    // Success has its own text for each item. The strings are compared whole, so even a changed
    // full stop or exclamation mark fails here.
    EXPECT_EQ(std::u16string(ExportResultKey(XLSX_ITEM_BIND_TEMPLATE, XLSX_OP_SUCCESS)),
              u"Export binding info succeed.");
    EXPECT_EQ(std::u16string(ExportResultKey(XLSX_ITEM_DEVICE_LIST, XLSX_OP_SUCCESS)), u"Export device list succeed!");
    EXPECT_EQ(std::u16string(ExportResultKey(XLSX_ITEM_DEVICE_LIST, XLSX_OP_OPEN_FAILED)), u"Open Excel failed.");
    EXPECT_EQ(std::u16string(ExportResultKey(XLSX_ITEM_BIND_TEMPLATE, XLSX_OP_WRITE_FAILED)),
              u"Failed to binding info.");
    EXPECT_EQ(std::u16string(ExportResultKey(XLSX_ITEM_DEVICE_LIST, XLSX_OP_BAD_NAME)), u"FileName invalid");
}
