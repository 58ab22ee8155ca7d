#include "excel/DeviceListSheet.h"
#include "excel/DeviceRecordSheet.h"
#include "excel/Gb28181Workbook.h"
#include "excel/ProjectWorkbook.h"
#include "excel/SaveToExcel.h"
#include "excel/SaveBatchToExcel.h"

#include "support/DebugOutputTestSupport.h"
#include "support/FileTestSupport.h"
#include "support/SpreadsheetTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

SearchDeviceRecord Device(const char* type, const char* model, const char* ip, int port, unsigned char status)
{
    SearchDeviceRecord r;
    std::memset(&r, 0, sizeof r);
    CopyFixedUtf8(r.deviceType, type);
    CopyFixedUtf8(r.detailType, model);
    CopyFixedUtf8(r.ip, ip);
    r.port = port;
    CopyFixedUtf8(r.mac, "aa:bb:cc:00:11:22");
    CopyFixedUtf8(r.serialNumber, "0012AB");
    CopyFixedUtf8(r.version, "=2.800.0000");
    CopyFixedUtf8(r.subnetMask, "255.255.255.0");
    CopyFixedUtf8(r.gateway, "192.168.1.1");
    r.initStatus = status;
    return r;
}

} // namespace

TEST(SaveToExcel, DeviceListRoundTripsAndOpenpyxlSeesTheSameCells)
{
    sectest::TempDir dir;
    const std::string path = dir / "Device.xlsx";
    const std::vector<SearchDeviceRecord> devices = {
        Device("IPC", "IPC-HFW1230", "192.168.1.108", 37777, 2),
        Device("unknown", "XVR5104", "fe80::1234:5678:9abc:def0", 80, 1),
        Device("", "", "", 0, 0),
    };
    CSaveToExcel out;
    EXPECT_EQ(out.CheckExcelInstalled(), 0);
    ASSERT_TRUE(out.OpenExcel(path));
    ASSERT_TRUE(CDeviceListSheet(out).WriteDeviceList());
    for (const auto& d : devices)
        ASSERT_TRUE(CDeviceListSheet(out).FillDeviceListSheet(&d));
    ASSERT_TRUE(out.SaveAs(path));
    out.CloseExcel();

    CSaveToExcel in(false);
    ASSERT_TRUE(in.OpenExcel(path));
    std::vector<DEVICE_INFO> read;
    CDeviceListSheet(in).ReadDeviceList(read);
    EXPECT_EQ(in.GetCellValue(1, 10), "Initial Status");
    in.CloseExcel();
    ASSERT_EQ(read.size(), devices.size());
    for (size_t i = 0; i < devices.size(); ++i) {
        const SearchDeviceRecord& a = devices[i];
        const SearchDeviceRecord& b = read[i].searchRecord;
        EXPECT_STREQ(b.ip, a.ip);
        EXPECT_EQ(b.port, a.port);
        EXPECT_STREQ(b.detailType, a.detailType);
        EXPECT_STREQ(b.detailTypeLong, a.detailType);
        EXPECT_STREQ(b.serialNumber, "0012AB");
        EXPECT_STREQ(b.version, "=2.800.0000");
        EXPECT_STREQ(b.gateway, "192.168.1.1");
    }
    // the list type comes from the model when the type is unknown
    EXPECT_STREQ(read[0].searchRecord.deviceType, "IPC");
    EXPECT_STREQ(read[1].searchRecord.deviceType, "XVR");
    EXPECT_EQ(read[0].searchRecord.initStatus, 2);
    EXPECT_EQ(read[1].searchRecord.initStatus, 1);
    EXPECT_EQ(read[2].searchRecord.initStatus, 2); // status 0 is written as initialised

    std::string cells = sheettest::RunOpenpyxl(dir.path(), "ws = openpyxl.load_workbook('" + path +
                                                               "').active\n"
                                                               "for c in ws[2]: print(repr(c.value))\n"
                                                               "print(ws.max_row, ws.max_column)\n");
    EXPECT_EQ(cells, "'IPC'\n'IPC-HFW1230'\n'192.168.1.108'\n37777\n'aa:bb:cc:00:11:22'\n'0012AB'\n"
                     "'=2.800.0000'\n'255.255.255.0'\n'192.168.1.1'\n'Initialized'\n4 10\n");
}

TEST(SaveToExcel, ReadsADeviceListWrittenByOpenpyxl)
{
    sectest::TempDir dir;
    const std::string path = dir / "theirs.xlsx";
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(),
                                     "wb = openpyxl.Workbook()\n"
                                     "ws = wb.active\n"
                                     "ws.append(['Type','Model','IP','Port','MAC','Serial No.','Version',"
                                     "'Subnet Mask','Gateway','Initial Status'])\n"
                                     "ws.append(['NVR','NVR4208','10.0.0.2','8000','m','s','v','255.0.0.0','10.0.0.1',"
                                     "'Not initialized'])\n"
                                     "ws.append(['IPC', 12345678901234567890123456789012345, None, 'x', None, None, "
                                     "None, None, None, 'Initialisiert'])\n"
                                     "ws.append([])\n"
                                     "ws.append(['SD'])\n"
                                     "ws.insert_rows(1, 2)\n" // the user's list starts at row 3
                                     "wb.save('" + path + "')\nprint('ok')\n"),
              "ok\n");
    CSaveToExcel in;
    ASSERT_TRUE(in.OpenExcel(path));
    std::vector<DEVICE_INFO> read;
    CDeviceListSheet(in).ReadDeviceList(read);
    ASSERT_EQ(read.size(), 3u); // an empty row inside the used range gives none
    EXPECT_STREQ(read[0].searchRecord.ip, "10.0.0.2");
    EXPECT_EQ(read[0].searchRecord.port, 8000);
    EXPECT_EQ(read[0].searchRecord.initStatus, 1);
    // A number that may no longer be what was typed is no text: the import names its cell.
    EXPECT_STREQ(read[1].searchRecord.detailType, "");
    EXPECT_NE(in.RefusedCell().find("The cell B5 of the sheet Sheet "), std::string::npos) << in.RefusedCell();
    EXPECT_EQ(read[1].searchRecord.port, 0);
    EXPECT_EQ(read[1].searchRecord.initStatus, 255); // a text of another language
    EXPECT_STREQ(read[2].searchRecord.deviceType, "SD");
    EXPECT_STREQ(read[2].searchRecord.ip, "");
    EXPECT_EQ(read[2].searchRecord.initStatus, 255);
}

// The device list's port is a whole number from 1 to 65535; anything else,
// a date or a formula without its result refuses the list at its cell.
TEST(SaveToExcel, ADeviceListPortOutOfItsRuleIsRefusedAtItsCell)
{
    struct Case
    {
        const char* value; // Python, in D2
        int port;
        bool refused;
    } cases[] = {
        {"8000", 8000, false}, {"'8001'", 8001, false}, {"None", 0, false},
        {"1.5", 0, true},      {"'1.50'", 0, true},     {"70000", 0, true},
        {"True", 0, true},     {"'=1+1'", 0, true},     {"datetime.date(2026, 1, 2)", 0, true},
    };
    sectest::TempDir dir;
    std::string script = "import datetime\n";
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        script += "wb = openpyxl.Workbook()\nws = wb.active\nws.append(['Type','Model','IP','Port'])\n"
                  "ws['A2'] = 'IPC'\nws['C2'] = '10.0.0.2'\nws['D2'] = " +
                  std::string(cases[i].value) + "\nwb.save('" + (dir / std::to_string(i)) + ".xlsx')\n";
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), script + "print('ok')\n"), "ok\n");
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(cases[i].value);
        CSaveToExcel in;
        ASSERT_TRUE(in.OpenExcel(dir / std::to_string(i) + ".xlsx"));
        std::vector<DEVICE_INFO> read;
        CDeviceListSheet(in).ReadDeviceList(read);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].searchRecord.port, cases[i].port);
        if (cases[i].refused)
            EXPECT_NE(in.RefusedCell().find("The cell D2 of the sheet "), std::string::npos) << in.RefusedCell();
        else
            EXPECT_EQ(in.RefusedCell(), "");
    }
}

TEST(SaveToExcel, ReadersChangeNothingAndRefuseWhatIsNoWorkbook)
{
    sectest::TempDir dir;
    CSaveToExcel session;
    std::vector<DEVICE_INFO> read;
    CDeviceListSheet(session).ReadDeviceList(read); // nothing open
    EXPECT_FALSE(CDeviceListSheet(session).WriteDeviceList());
    EXPECT_FALSE(session.SaveAs(dir / "x.xlsx"));

    // a missing file reads as an empty workbook and is not created
    const std::string missing = dir / "missing.xlsx";
    ASSERT_TRUE(session.OpenExcel(missing));
    CDeviceListSheet(session).ReadDeviceList(read);
    EXPECT_TRUE(read.empty());
    session.CloseExcel();
    EXPECT_EQ(sectest::ReadFile(missing), "");
    EXPECT_EQ(access(missing.c_str(), F_OK), -1);

    const std::string csv = dir / "list.xlsx";
    sectest::WriteFile(csv, "Type,Model\nIPC,x\n");
    EXPECT_FALSE(session.OpenExcel(csv));
    EXPECT_NE(session.LastError().find("not a workbook"), std::string::npos);
    CDeviceListSheet(session).ReadDeviceList(read);
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(sectest::ReadFile(csv), "Type,Model\nIPC,x\n");
}

// A small workbook whose cells name one 1 MB shared text: 32 of them are
// read, 33 pass the bound on the text that the cells come to, and every
// reader's session refuses the workbook with that reason.
TEST(SaveToExcel, EveryReaderRefusesCellsThatComeToTooMuchText)
{
    sectest::TempDir dir;
    const std::string script = sheettest::SharedTextWorkbookScript(dir / "full.xlsx", 1 << 20, 32) +
                               sheettest::SharedTextWorkbookScript(dir / "over.xlsx", 1 << 20, 33);
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), script + "print('ok')\n"), "ok\n");
    CSaveToExcel list(false);
    CSaveBatchToExcel batch(false);
    for (CWorkbookSession* session : std::initializer_list<CWorkbookSession*>{&list, &batch}) {
        EXPECT_TRUE(session->OpenExcel(dir / "full.xlsx")) << session->LastError();
        session->CloseExcel();
        EXPECT_FALSE(session->OpenExcel(dir / "over.xlsx"));
        EXPECT_NE(session->LastError().find("has cells whose texts come to more than can be opened safely"),
                  std::string::npos)
            << session->LastError();
    }
}

TEST(SaveToExcel, EachSaveIsJudgedByItsOwnEvents)
{
    sectest::TempDir dir;
    CSaveToExcel session;
    ASSERT_TRUE(session.OpenExcel(dir / "a.xlsx"));
    ASSERT_TRUE(CDeviceRecordSheet(session).WriteDeviceInfoHeader());
    ASSERT_TRUE(CProjectWorkbook(session).WriteIpAddressCaption());
    EXPECT_TRUE(session.SaveAs(dir / "a.xlsx"));
    // a later failing save is not rescued by the earlier success
    EXPECT_FALSE(session.SaveAs(dir / "no/such/folder/a.xlsx"));
    EXPECT_TRUE(session.SaveAs(dir / "b.xlsx"));
    session.CloseExcel();
    ASSERT_TRUE(session.OpenExcel(dir / "b.xlsx"));
    ASSERT_TRUE(session.UseActiveSheet());
    EXPECT_EQ(session.GetCellValue(1, 25), "xml");
    EXPECT_EQ(session.GetCellValue(1, 24), "Password");
    EXPECT_EQ(session.GetCellValue(11, 9), "IP Address");
    EXPECT_EQ(session.GetCellValue(1, 26), "");

    session.SetSheetName("list", "Sheet1");
    session.SetSheetName("gone", "Nope");
    EXPECT_TRUE(session.SelectSheetByKey("list"));
    EXPECT_FALSE(session.SelectSheetByKey("gone"));
    EXPECT_FALSE(session.SelectSheetByKey("unknown"));
}

namespace {

// The width a fitted column takes: its widest value's characters (a
// three-byte character, East Asian here, counts two); 0 for an empty column.
double FittedWidth(const spreadsheet::Worksheet& sheet, int column)
{
    int widest = -1;
    for (int row = 1; row <= 3; ++row) {
        const std::string text = sheet.CellText(row, column);
        int characters = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80)
                characters += c >= 0xE0 ? 2 : 1;
        if (!text.empty())
            widest = std::max(widest, characters);
    }
    return widest < 0 ? 0 : std::floor((widest * 7.0 + 5.0) / 7.0 * 256.0) / 256.0;
}

} // namespace

// Each writer fits the columns it names to what they hold, and no further:
// the device list's status column, the record sheet's password and XML keep
// their width. A row's writer fits again (a save between fixes the header's
// widths), so a row wider than the header widens its columns.
TEST(SaveToExcel, EachWriterFitsItsOwnColumns)
{
    const SearchDeviceRecord device = Device("IPC", "IPC-HFW1230-LONG", "192.168.1.108", 37777, 1);
    strudevice remote;
    std::memset(&remote, 0, sizeof remote);
    std::strcpy(remote.szType, "IPC");
    std::strcpy(remote.szDeviceID, "remote-device-identity");
    struct Case
    {
        const char* name;
        int fitted; // the last column fitted
        int kept;   // a column after it that holds text and keeps its width; 0: none
        std::function<spreadsheet::Worksheet*(CSaveToExcel&, CSaveBatchToExcel&, const std::string& path)> write;
    } cases[] = {
        {"device list header", 9, 10,
         [](CSaveToExcel& book, CSaveBatchToExcel&, const std::string& path) {
             EXPECT_TRUE(book.OpenExcel(path));
             EXPECT_TRUE(CDeviceListSheet(book).WriteDeviceList());
             return book.Workbook()->ActiveSheet();
         }},
        {"device list row", 10, 0,
         [&](CSaveToExcel& book, CSaveBatchToExcel&, const std::string& path) {
             EXPECT_TRUE(book.OpenExcel(path));
             EXPECT_TRUE(CDeviceListSheet(book).WriteDeviceList());
             EXPECT_TRUE(book.SaveAs(path));
             EXPECT_TRUE(CDeviceListSheet(book).FillDeviceListSheet(&device));
             return book.Workbook()->ActiveSheet();
         }},
        {"batch device list header", 9, 0,
         [](CSaveToExcel&, CSaveBatchToExcel& book, const std::string& path) {
             EXPECT_TRUE(book.OpenExcel(path));
             EXPECT_TRUE(book.WriteDeviceList());
             return book.Workbook()->ActiveSheet();
         }},
        {"batch device row", 9, 0,
         [&](CSaveToExcel&, CSaveBatchToExcel& book, const std::string& path) {
             EXPECT_TRUE(book.OpenExcel(path));
             EXPECT_TRUE(book.WriteDeviceList());
             EXPECT_TRUE(book.SaveAs(path));
             EXPECT_TRUE(book.AppendDeviceRow(device));
             return book.Workbook()->ActiveSheet();
         }},
        {"device information header", 23, 24,
         [](CSaveToExcel& book, CSaveBatchToExcel&, const std::string& path) {
             EXPECT_TRUE(book.OpenExcel(path));
             EXPECT_TRUE(CDeviceRecordSheet(book).WriteDeviceInfoHeader());
             return book.Workbook()->ActiveSheet();
         }},
        {"device record row", 23, 25,
         [&](CSaveToExcel& book, CSaveBatchToExcel&, const std::string& path) {
             EXPECT_TRUE(book.OpenExcel(path));
             EXPECT_TRUE(CDeviceRecordSheet(book).WriteDeviceRecordHeader());
             EXPECT_TRUE(book.SaveAs(path));
             CLOUDCHECK check;
             std::memset(&check, 0, sizeof check);
             EXPECT_TRUE(CDeviceRecordSheet(book).FillDeviceRecordRow(device, check, 0, "firmware-package.bin", true,
                                                                      "installer-account", "a-long-password"));
             return book.Workbook()->ActiveSheet();
         }},
        {"remote device row", 23, 24,
         [&](CSaveToExcel& book, CSaveBatchToExcel&, const std::string& path) {
             EXPECT_TRUE(book.OpenExcel(path));
             EXPECT_TRUE(CDeviceRecordSheet(book).WriteDeviceInfoHeader());
             EXPECT_TRUE(book.SaveAs(path));
             EXPECT_TRUE(CDeviceRecordSheet(book).FillRemoteDeviceRow(remote, "aa:bb:cc:00:00:01"));
             return book.Workbook()->ActiveSheet();
         }},
        {"GB28181 template", 40, 0,
         [](CSaveToExcel& book, CSaveBatchToExcel&, const std::string& path) {
             EXPECT_TRUE(book.OpenExcel(path));
             EXPECT_TRUE(CGb28181Sheet(book).WriteGB28181Template());
             return book.Workbook()->ActiveSheet();
         }},
    };
    sectest::TempDir dir;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSaveToExcel list(false);
        CSaveBatchToExcel batch(false);
        const std::string path = dir / (std::to_string(n++) + ".xlsx");
        spreadsheet::Worksheet* sheet = c.write(list, batch, path);
        ASSERT_NE(sheet, nullptr);
        for (int column = 1; column <= 41; ++column)
            EXPECT_EQ(sheet->ColumnWidth(column), column <= c.fitted ? FittedWidth(*sheet, column) : 0) << column;
        EXPECT_GT(sheet->ColumnWidth(c.fitted), 0);
        if (c.kept) {
            EXPECT_NE(sheet->CellText(1, c.kept), "");
        }
    }
}

// Each save writes its verdict to the trace; a refused one also the
// workbook's exception, and its source and description to the debug output.
TEST(SaveToExcel, SavesAndExceptionsAreTraced)
{
    sectest::TempDir dir;
    CSaveToExcel session;
    ASSERT_TRUE(session.OpenExcel(dir / "a.xlsx"));
    {
        sectest::TraceCapture trace;
        EXPECT_TRUE(session.SaveAs(dir / "a.xlsx"));
        const std::string text = trace.Text();
        EXPECT_NE(std::string::npos, text.find("excel return type:1, usertype:1, ret:1, m_bSlotSaveSuccess 1, "
                                               "m_bEnterSlotSaveSuccess 1"))
            << text;
        EXPECT_EQ(std::string::npos, text.find("slotException")) << text;
    }
    sectest::TraceCapture trace;
    DebugOutputCapture debug;
    EXPECT_FALSE(session.SaveAs(dir / "no/such/folder/a.xlsx"));
    const std::string text = trace.Text();
    EXPECT_NE(std::string::npos, text.find("excel return type:1, usertype:1, ret:0, m_bSlotSaveSuccess 0, "
                                           "m_bEnterSlotSaveSuccess 1"))
        << text;
    EXPECT_NE(std::string::npos, text.find("slotException code 1, src Workbook, desc: ")) << text;
    const QStringList lines = debug.Starting(QStringLiteral("Workbook : "));
    EXPECT_EQ(1, lines.size());
}

TEST(SaveToExcel, DoorStationNumbersAndBits)
{
    const std::vector<std::pair<std::string, int>> numbers = {
        {"8001", 1}, {"abcDEF", 1}, {"#8001", 0}, {"8001#", 0}, {"80#01", 1}, {"80-01", 1},
        {"", 0},     {"#", 0},      {std::string(63, '1'), 1},  {std::string(64, '1'), 0}, {"1#2#", 1},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(CProjectWorkbook::CheckZDONumber(0, n.first), n.second) << n.first;
    EXPECT_EQ(CProjectWorkbook::ByteToBitString(0), "00000000");
    EXPECT_EQ(CProjectWorkbook::ByteToBitString(255), "11111111");
    EXPECT_EQ(CProjectWorkbook::ByteToBitString(1), "10000000");
}

TEST(SaveToExcel, DeviceListsGiveAtMostAnImportsWorthAndSaySo)
{
    sectest::TempDir dir;
    const std::string path = dir / "many.xlsx";
    const int limit = static_cast<int>(CDeviceListSheet::kMaxListRows);
    {
        spreadsheet::Workbook book;
        book.NewWorkbook();
        book.Sheet(1)->SetText(1, 1, "Type");
        for (int r = 2; r <= limit + 2; ++r)
            book.Sheet(1)->SetText(r, 3, "10.0." + std::to_string(r / 256) + "." + std::to_string(r % 256));
        ASSERT_TRUE(book.SaveAs(path));
    }
    CSaveToExcel in;
    ASSERT_TRUE(in.OpenExcel(path));
    std::vector<DEVICE_INFO> read;
    CDeviceListSheet(in).ReadDeviceList(read);
    EXPECT_TRUE(in.ListTooLong());
    ASSERT_EQ(read.size(), CDeviceListSheet::kMaxListRows);
    EXPECT_STREQ(read.back().searchRecord.ip, ("10.0." + std::to_string((limit + 1) / 256) + "." +
                                               std::to_string((limit + 1) % 256)).c_str());
}
