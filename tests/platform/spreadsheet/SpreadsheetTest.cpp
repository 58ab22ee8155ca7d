/*
 * Exercises workbook reading and writing from outside, mostly through files on disk. Tests save a
 * Workbook and open it again, have a Python script with openpyxl produce or read the file, or
 * hand-build a package with WriteZip from the parts that Package and Sheet supply. Hand-built
 * packages reach inputs that a normal save would not produce, such as damaged cells and wrong
 * shared text indexes. Rows, columns and sheets count from one in the Workbook calls, so a loop
 * index is shifted before it becomes a cell address. A refused open is judged by its return value
 * together with the text in LastError.
 */
#include "spreadsheet/Spreadsheet.h"

#include "support/FileTestSupport.h"
#include "support/SpreadsheetTestSupport.h"
#include "support/WriterFaultTestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unzip.h>
#include <zip.h>

#include <cmath>
#include <filesystem>

using namespace spreadsheet;

namespace {

// A zip of the given entries, each written as data repeated times.
void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries, int repeat = 1)
{
    // APPEND_STATUS_CREATE starts the archive anew, so an existing file at the path is replaced. A
    // fatal assertion here returns from this helper only, which is why it must return void; the
    // calling test runs on.
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    for (const auto& e : entries) {
        zip_fileinfo zi = {};
        ASSERT_EQ(zipOpenNewFileInZip64(zf, e.first.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9, 1),
                  ZIP_OK);
        // Writing the same data repeatedly keeps memory small while the unpacked size grows: 64
        // KiB written 64 times unpacks to 4 MiB, yet deflate leaves a small file.
        for (int i = 0; i < repeat; ++i)
            zipWriteInFileInZip(zf, e.second.data(), static_cast<unsigned>(e.second.size()));
        zipCloseFileInZip(zf);
    }
    zipClose(zf, nullptr);
}


// The three fixed parts of a one-sheet package. They are chained by reference: the workbook's
// sheet One names rId1, and the relationship of that id leads to worksheets/sheet1.xml, which is
// taken relative to the xl folder.
const char* kTypes =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";
const char* kWorkbook =
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"One\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
const char* kRels =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/></Relationships>";

// Tests edit the result by position, so the order matters: index 1 is the workbook, index 2 its
// relationships, and the sheet comes last so that pop_back removes exactly it.
std::vector<std::pair<std::string, std::string>> Package(const std::string& sheet)
{
    return {{"[Content_Types].xml", kTypes},
            {"xl/workbook.xml", kWorkbook},
            {"xl/_rels/workbook.xml.rels", kRels},
            {"xl/worksheets/sheet1.xml", sheet}};
}

// The rows go in unescaped and unchecked, which lets a test put broken markup inside the sheet
// data.
std::string Sheet(const std::string& rows)
{
    return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + rows +
           "</sheetData></worksheet>";
}

} // namespace

TEST(Spreadsheet, CellsRoundTripWithTheirTypes)
{
    sectest::TempDir dir;
    const std::string path = dir / "book.xlsx";
    // Value i lands in row i + 2 of column 3, so the number 8001 at index 7 is in row 9 and true
    // at index 10 in row 12, as checked below. The text with a NUL carries its length, 15, because
    // a plain literal would end at the NUL; splitting the literal before chars keeps the c out of
    // the hex escape.
    const std::vector<CellValue> values = {
        CellValue::Text("0012"),          CellValue::Text("=1+1"),         CellValue::Text("a&b<c>\"d\""),
        CellValue::Text(" padded \n two"), CellValue::Text("tab\tbell\x07 cr\r\nlf"), CellValue::Text("_x0041_ literal"),
        CellValue::Text("中文"),           CellValue::Number(8001),        CellValue::Number(-0.125),
        CellValue::Number(1e300),         CellValue::Bool(true),          CellValue::Bool(false),
        // What XML cannot carry goes as an escape and reads back as it was.
        CellValue::Text(std::string("Nul#Pw2468\0tail", 15)), CellValue::Text("not\xEF\xBF\xBE\xEF\xBF\xBF" "chars"),
        CellValue::Text("_xD800_ half, \xF0\x9F\x98\x80 whole"),
    };
    {
        Workbook book;
        ASSERT_TRUE(book.Open(path)); // a missing file gives a new workbook
        ASSERT_EQ(book.SheetCount(), 1);
        Worksheet* s = book.ActiveSheet();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Name(), "Sheet1");
        for (size_t i = 0; i < values.size(); ++i)
            s->SetValue(static_cast<int>(i) + 2, 3, values[i]);
        // Neither byte can occur in UTF-8, so each is saved as the replacement character U+FFFD,
        // giving two of them when read back.
        s->SetText(2, 30, "\xff\xfe bad bytes");
        ASSERT_NE(book.AddSheet("Second"), nullptr);
        // A name already taken and a name with a slash are refused with null, and neither attempt
        // leaves a sheet behind: the count after reading is 2.
        EXPECT_EQ(book.AddSheet("Second"), nullptr);
        EXPECT_EQ(book.AddSheet("bad/name"), nullptr);
        book.SheetByName("Second")->SetText(1, 1, "x");
        ASSERT_TRUE(book.SaveAs(path)) << book.LastError();
    }
    Workbook again;
    ASSERT_TRUE(again.OpenExisting(path)) << again.LastError();
    ASSERT_EQ(again.SheetCount(), 2);
    Worksheet* s = again.Sheet(1);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(s->Cell(static_cast<int>(i) + 2, 3), values[i]) << i;
    EXPECT_EQ(s->CellText(2, 30), "\xEF\xBF\xBD\xEF\xBF\xBD bad bytes");
    EXPECT_EQ(s->CellText(9, 3), "8001");
    EXPECT_EQ(s->CellText(12, 3), "true");
    // Fifteen values from row 2 give 15 rows; the lone text in column 30 stretches the columns
    // from 3 to 30, which makes 28 and not the number of filled columns.
    UsedRange u = s->Used();
    EXPECT_EQ(u.firstRow, 2);
    EXPECT_EQ(u.rows, static_cast<int>(values.size()));
    EXPECT_EQ(u.firstColumn, 3);
    EXPECT_EQ(u.columns, 28);
    EXPECT_EQ(again.Sheet(2)->CellText(1, 1), "x");
    EXPECT_EQ(again.Sheet(3), nullptr);
}

TEST(Spreadsheet, OpenpyxlReadsWhatWeWrite)
{
    sectest::TempDir dir;
    const std::string path = dir / "ours.xlsx";
    Workbook book;
    book.NewWorkbook();
    Worksheet* s = book.ActiveSheet();
    s->SetText(1, 1, "0012");
    // Text that looks like a formula must be written as text: the expected output shows type s for
    // B1, where openpyxl reports a formula cell as f.
    s->SetText(1, 2, "=SUM(A1:A3)");
    s->SetNumber(1, 3, 37777);
    s->SetBool(1, 4, true);
    s->SetText(2, 1, "a&b <x>");
    book.AddSheet("Devices")->SetText(3, 2, "192.168.1.108");
    ASSERT_TRUE(book.SaveAs(path));
    std::string out = sheettest::RunOpenpyxl(dir.path(), "wb = openpyxl.load_workbook('" + path +
                                                             "')\n"
                                                             "for ws in wb.worksheets:\n"
                                                             "  for row in ws.iter_rows():\n"
                                                             "    for c in row:\n"
                                                             "      if c.value is not None:\n"
                                                             "        print(ws.title, c.coordinate, c.data_type, "
                                                             "type(c.value).__name__, repr(c.value))\n");
    // Each line is sheet, address, openpyxl's type letter, Python type and value. The zeros of
    // 0012 survive because the cell is a string, while 37777 returns as an int.
    EXPECT_EQ(out, "Sheet1 A1 s str '0012'\n"
                   "Sheet1 B1 s str '=SUM(A1:A3)'\n"
                   "Sheet1 C1 n int 37777\n"
                   "Sheet1 D1 b bool True\n"
                   "Sheet1 A2 s str 'a&b <x>'\n"
                   "Devices B3 s str '192.168.1.108'\n");
}

TEST(Spreadsheet, WeReadOpenpyxlAndKeepTheUsersOtherSheetsAndFormats)
{
    sectest::TempDir dir;
    const std::string path = dir / "theirs.xlsx";
    // openpyxl counts sheets from 0, so active = 1 selects Notes, the second sheet; SetActiveSheet
    // below counts from 1 and takes Devices with 1.
    std::string made = sheettest::RunOpenpyxl(dir.path(),
                                              "from openpyxl.styles import Font\n"
                                              "wb = openpyxl.Workbook()\n"
                                              "ws = wb.active\n"
                                              "ws.title = 'Devices'\n"
                                              "ws['A1'] = 'IP'\n"
                                              "ws['A1'].font = Font(bold=True)\n"
                                              "ws['A2'] = '0012'\n"
                                              "ws['B2'] = 42\n"
                                              "ws['C2'] = 2.5\n"
                                              "ws['D2'] = False\n"
                                              "ws['E2'] = '=B2*2'\n"
                                              "ws.column_dimensions['A'].width = 33\n"
                                              "notes = wb.create_sheet('Notes')\n"
                                              "notes['A1'] = 'keep me'\n"
                                              "wb.active = 1\n"
                                              "wb.save('" + path + "')\nprint('ok')\n");
    ASSERT_EQ(made, "ok\n");
    Workbook book;
    ASSERT_TRUE(book.OpenExisting(path)) << book.LastError();
    ASSERT_EQ(book.SheetCount(), 2);
    EXPECT_EQ(book.ActiveSheet()->Name(), "Notes");
    Worksheet* s = book.SheetByName("Devices");
    EXPECT_EQ(s->Cell(2, 1), CellValue::Text("0012"));
    EXPECT_EQ(s->Cell(2, 2), CellValue::Number(42));
    EXPECT_EQ(s->Cell(2, 3), CellValue::Number(2.5));
    EXPECT_EQ(s->Cell(2, 4), CellValue::Bool(false));
    s->SetText(2, 6, "Succeed");
    // Replacing the text of a styled cell leaves its style alone: A1 is still bold in the output.
    s->SetText(1, 1, "IP address");
    // a style of our own among theirs, and their first sheet shown again
    const int italic = book.AddFontStyle(true, 0x386698);
    // Index 0 is the default style, so an added one is 1 or above.
    ASSERT_GE(italic, 1);
    s->SetStyle(2, 6, italic);
    EXPECT_FALSE(book.SetActiveSheet(3));
    ASSERT_TRUE(book.SetActiveSheet(1));
    ASSERT_TRUE(book.SaveAs(path));
    std::string out = sheettest::RunOpenpyxl(dir.path(), "wb = openpyxl.load_workbook('" + path +
                                                             "')\n"
                                                             "ws = wb['Devices']\n"
                                                             "print(ws['A1'].value, ws['A1'].font.b, "
                                                             "ws.column_dimensions['A'].width)\n"
                                                             "print(ws['E2'].value, ws['F2'].value, ws['A2'].value)\n"
                                                             "print(wb['Notes']['A1'].value, wb.sheetnames)\n"
                                                             "print(wb.active.title, ws['F2'].font.i, ws['F2'].font.color.rgb,"
                                                             " ws['A1'].font.i)\n");
    // The formula in E2 comes back as a formula and not as its value, the untouched width and the
    // Notes sheet are still there, and the colour 0x386698 appears with a full alpha byte as
    // FF386698. A1 not being italic shows that the new font did not alter the existing one.
    EXPECT_EQ(out, "IP address True 33.0\n=B2*2 Succeed 0012\nkeep me ['Devices', 'Notes']\n"
                   "Devices True FF386698 False\n");
}

// Columns and cells given the text style keep what a user types there as
// text; the style is found among a workbook's own or added to them.
TEST(Spreadsheet, TextStyleOfColumnsAndCells)
{
    sectest::TempDir dir;
    const std::string ours = dir / "ours.xlsx", theirs = dir / "theirs.xlsx";
    {
        Workbook book;
        book.NewWorkbook("Rows");
        const int text = book.TextStyle();
        EXPECT_EQ(text, 1); // the style a new workbook holds
        EXPECT_EQ(book.TextStyle(), text);
        Worksheet* s = book.Sheet(1);
        // Columns 1 to 4 get the style, then 2 and 3 are put back to style 0, which leaves 1 and 4
        // on either side; with column 7 added, the script at the end lists 1, 4 and 7.
        s->SetColumnStyle(1, 4, text);
        s->SetColumnStyle(2, 3, 0); // a later range splits the earlier one
        s->SetColumnStyle(7, 7, text);
        s->SetText(1, 1, "IP");
        // The style is set before the text, so SetText has to keep the style the cell already has.
        s->SetStyle(2, 5, text);
        s->SetText(2, 5, "0012");
        ASSERT_TRUE(book.SaveAs(ours));
    }
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), "wb = openpyxl.Workbook()\nws = wb.active\nws['A1'] = 'IP'\n"
                                                 "ws.column_dimensions['A'].width = 33\nwb.save('" +
                                                     theirs + "')\nprint('ok')\n"),
              "ok\n");
    {
        Workbook book;
        ASSERT_TRUE(book.OpenExisting(theirs));
        const int text = book.TextStyle();
        EXPECT_GE(text, 1);
        EXPECT_EQ(book.TextStyle(), text); // added once
        book.Sheet(1)->SetColumnStyle(2, 2, text);
        ASSERT_TRUE(book.SaveAs(theirs));
        // A later save that sets no column styles keeps the sheet's column list.
        Workbook again;
        ASSERT_TRUE(again.OpenExisting(theirs));
        again.Sheet(1)->SetText(3, 3, "later");
        ASSERT_TRUE(again.SaveAs(theirs));
    }
    // The script lists which of the columns 1 to 8 fall in a range with the text format, written
    // @. A1 prints General in both files although column 1 of the first is styled: a column style
    // does not mark the cells in it, while E2 was given a cell style.
    EXPECT_EQ(sheettest::RunOpenpyxl(
                  dir.path(), "for f in ['" + ours + "', '" + theirs +
                                  "']:\n"
                                  "  ws = openpyxl.load_workbook(f).active\n"
                                  "  text = [c for c in range(1, 9) if any(d.min <= c <= d.max and "
                                  "d.number_format == '@' for d in ws.column_dimensions.values())]\n"
                                  "  print(text, ws['E2'].number_format, ws['E2'].value, ws['A1'].number_format)\n"),
              "[1, 4, 7] @ 0012 General\n[2] General None General\n");
}

// Fitted columns take their widest value's width, in the unit a spreadsheet
// program reads (7-pixel digits, 5 pixels of margins): a wide character
// counts two, of several lines the longest, at most 255. What the columns hold
// when saved counts; an empty column keeps its width. The file's own widths
// survive a later column style, and widths read back.
TEST(Spreadsheet, FittedColumnsTakeTheirWidestValueAndReadBack)
{
    // For 13 characters this is 96 pixels, or 13.714 digits of 7 pixels, cut down to a multiple of
    // 1/256: 13.7109375. The test applies the same rounding as the saved widths, so the
    // comparisons below can be exact.
    auto width = [](int characters) { return std::floor((characters * 7.0 + 5.0) / 7.0 * 256.0) / 256.0; };
    sectest::TempDir dir;
    const std::string path = dir / "fitted.xlsx";
    {
        Workbook book;
        book.NewWorkbook("List");
        Worksheet* s = book.Sheet(1);
        s->SetText(1, 1, "IP");
        s->SetText(2, 1, "192.168.1.108");
        // Column 2 comes to 2 times 2 plus 3, so 7 characters; column 3 to the 10 of its second
        // line, as a line break starts a new count; column 4 stops at 255 instead of 300.
        s->SetText(1, 2, "\xe6\x8e\xa5\xe5\x85\xa5 GB"); // two wide characters and three narrow
        s->SetNumber(2, 3, 8001);
        s->SetText(3, 3, "two\nlines long");
        s->SetText(1, 4, std::string(300, 'w'));
        s->SetText(1, 5, "");
        s->SetText(1, 7, "not fitted");
        // The range takes in column 5, whose text is empty, and column 6, which has no cell; both
        // stay without a width, as does column 7 outside the range.
        s->AutoFitColumns(1, 6);
        EXPECT_EQ(s->ColumnWidth(1), width(13));
        s->SetText(3, 1, "a much longer address"); // after the fit: the saved width follows it
        EXPECT_EQ(s->ColumnWidth(1), width(21));
        s->SetColumnStyle(2, 2, book.TextStyle());
        ASSERT_TRUE(book.SaveAs(path));
    }
    // The first list is the width for 21, 7 and 10 characters followed by the cap. E, F and G must
    // not even be listed as columns in the file.
    EXPECT_EQ(sheettest::RunOpenpyxl(dir.path(), "ws = openpyxl.load_workbook('" + path +
                                                     "').active\n"
                                                     "d = ws.column_dimensions\n"
                                                     "print([d[c].width for c in 'ABCD'], d['B'].number_format,"
                                                     " [c in d for c in 'EFG'])\n"),
              "[21.7109375, 7.7109375, 10.7109375, 255.0] @ [False, False, False]\n");
    {
        Workbook book;
        ASSERT_TRUE(book.OpenExisting(path));
        Worksheet* s = book.Sheet(1);
        EXPECT_EQ(s->ColumnWidth(1), width(21));
        EXPECT_EQ(s->ColumnWidth(3), width(10));
        // Zero means that the column has no width of its own.
        EXPECT_EQ(s->ColumnWidth(5), 0);
        // The range spans C and D, which have widths, and E, which has none; the width of C must
        // still be there next to the new style.
        s->SetColumnStyle(3, 5, book.TextStyle());
        ASSERT_TRUE(book.SaveAs(path));
    }
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), "wb = openpyxl.load_workbook('" + path +
                                                     "')\n"
                                                     "d = wb.active.column_dimensions\n"
                                                     "print(d['A'].width, d['C'].width, d['C'].number_format)\n"
                                                     "d['F'].width = 33\n"
                                                     "wb.save('" +
                                                     path + "')\n"),
              "21.7109375 10.7109375 @\n");
    Workbook book;
    ASSERT_TRUE(book.OpenExisting(path));
    EXPECT_EQ(book.Sheet(1)->ColumnWidth(6), 33);
    EXPECT_EQ(book.Sheet(1)->ColumnWidth(1), width(21));
}

// A sheet saved empty as one self-closed element ("<worksheet .../>"): what
// is written into it is saved inside it and reads back.
TEST(Spreadsheet, AnEmptySelfClosedSheetTakesItsCellsAndWidths)
{
    sectest::TempDir dir;
    // The two forms differ in the space before the closing slash. The element has no sheetData, so
    // the save has to open it up and place the column widths and rows inside.
    for (const char* empty : {"<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"/>",
                              "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" />"}) {
        SCOPED_TRACE(empty);
        const std::string path = dir / "empty.xlsx";
        std::remove(path.c_str());
        WriteZip(path, Package(empty));
        double fitted = 0;
        {
            Workbook book;
            ASSERT_TRUE(book.OpenExisting(path));
            Worksheet* s = book.Sheet(1);
            s->SetText(2, 3, "192.168.1.108");
            s->SetNumber(4, 1, 8001);
            // Only column 3 is fitted, so after reopening it has this width while column 1, which
            // holds 8001, still reports 0.
            s->AutoFitColumns(3, 3);
            fitted = s->ColumnWidth(3);
            ASSERT_GT(fitted, 0);
            ASSERT_TRUE(book.SaveAs(path));
        }
        Workbook book;
        ASSERT_TRUE(book.OpenExisting(path));
        const Worksheet* s = book.Sheet(1);
        EXPECT_EQ(s->CellText(2, 3), "192.168.1.108");
        EXPECT_EQ(s->CellText(4, 1), "8001");
        EXPECT_EQ(s->ColumnWidth(3), fitted);
        EXPECT_EQ(s->ColumnWidth(1), 0);
    }
}

TEST(Spreadsheet, BadWorkbooksAreRefusedAndLeftUnchanged)
{
    sectest::TempDir dir;
    // Bounds low enough for small inputs to cross them: 8 parts, 1 MiB for one part, 3 MiB for
    // all, 1000 cells and row 5000.
    Limits small;
    small.maxEntries = 8;
    small.maxEntryBytes = 1 << 20;
    small.maxTotalBytes = 3 << 20;
    small.maxCells = 1000;
    small.maxRow = 5000;
    // 1001 rows of one cell each: one over the 1000 cells, yet well below row 5000, so it is the
    // cell bound that answers.
    std::string manyCells;
    for (int r = 1; r <= 1001; ++r)
        manyCells += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\"><v>1</v></c></row>";
    struct Case
    {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* message;
    };
    // The sizes in numbers: four parts of 900000 bytes are each under 1 MiB but come to 3600000,
    // over the 3145728 allowed in all; nine parts exceed eight; XFE is column 16385, one past the
    // last column XFD; row 5001 is one past the row bound. The shared text case names text 7 in a
    // package without a shared table.
    const std::vector<Case> cases = {
        {"text", [](const std::string& p) { sectest::WriteFile(p, "IP,MAC\n1.2.3.4,aa\n"); }, "not a workbook"},
        {"empty", [](const std::string& p) { sectest::WriteFile(p, ""); }, "not a workbook"},
        {"bomb", [](const std::string& p) { WriteZip(p, {{"xl/big.bin", std::string(1 << 16, '\0')}}, 64); },
         "more than can be opened safely"},
        {"total", [](const std::string& p) {
             WriteZip(p, {{"a", std::string(900000, 'a')}, {"b", std::string(900000, 'b')},
                          {"c", std::string(900000, 'c')}, {"d", std::string(900000, 'd')}});
         }, "more than can be opened safely"},
        {"count", [](const std::string& p) {
             std::vector<std::pair<std::string, std::string>> e;
             for (int i = 0; i < 9; ++i)
                 e.push_back({"part" + std::to_string(i), "x"});
             WriteZip(p, e);
         }, "too many parts"},
        {"no sheet part", [](const std::string& p) {
             // Package puts the sheet last, so this drops the part while the workbook and its
             // relationship still name it.
             auto pkg = Package(Sheet(""));
             pkg.pop_back();
             WriteZip(p, pkg);
         }, "sheet \"One\" is missing"},
        {"no workbook", [](const std::string& p) { WriteZip(p, {{"[Content_Types].xml", kTypes}}); }, "no workbook part"},
        {"bad xml", [](const std::string& p) { WriteZip(p, Package("<worksheet><sheetData>")); }, "does not parse"},
        {"tall", [](const std::string& p) { WriteZip(p, Package(Sheet("<row r=\"5001\"><c><v>1</v></c></row>"))); },
         "too large"},
        {"wide", [](const std::string& p) { WriteZip(p, Package(Sheet("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"))); },
         "too large"},
        {"cells", [&](const std::string& p) { WriteZip(p, Package(Sheet(manyCells))); }, "more cells"},
        {"shared text", [](const std::string& p) {
             WriteZip(p, Package(Sheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row>")));
         }, "missing text"},
        {"bad reference", [](const std::string& p) {
             WriteZip(p, Package(Sheet("<row r=\"1\"><c r=\"1A\"><v>1</v></c></row>")));
         }, "bad cell reference"},
    };
    for (const auto& c : cases) {
        const std::string path = dir / (std::string(c.name) + ".xlsx");
        c.make(path);
        // Read before the attempt: a refused open must neither rewrite the file nor leave a
        // half-read workbook behind, hence the checks for closed and for zero sheets.
        const std::string before = sectest::ReadFile(path);
        Workbook book;
        EXPECT_FALSE(book.Open(path, small)) << c.name;
        EXPECT_NE(book.LastError().find(c.message), std::string::npos) << c.name << ": " << book.LastError();
        EXPECT_FALSE(book.IsOpen());
        EXPECT_EQ(book.SheetCount(), 0);
        EXPECT_EQ(sectest::ReadFile(path), before) << c.name;
    }
    // A real bomb under the default bounds: 80 MiB of zeros in a small file.
    const std::string bomb = dir / "bomb.xlsx";
    WriteZip(bomb, Package(Sheet("")));
    WriteZip(bomb, {{"xl/media/zeros.bin", std::string(1 << 20, '\0')}}, 80);
    Workbook book;
    EXPECT_FALSE(book.Open(bomb));
    EXPECT_NE(book.LastError().find("more than can be opened safely"), std::string::npos);
    // A plain package under the same small bounds opens.
    const std::string fine = dir / "fine.xlsx";
    WriteZip(fine, Package(Sheet("<row r=\"1\"><c r=\"B1\" t=\"inlineStr\"><is><t>ok</t></is></c></row>")));
    // This object has just failed an open; succeeding here also shows that a failure leaves it
    // usable.
    EXPECT_TRUE(book.Open(fine, small)) << book.LastError();
    EXPECT_EQ(book.Sheet(1)->CellText(1, 2), "ok");
}

// A sheet whose text holds a character XML does not allow is damaged: a raw
// control byte, an encoded surrogate or U+FFFF, or a reference to a NUL or to
// half a character. What XML allows, an escape and a character section's
// literal text read as written.
TEST(Spreadsheet, ASheetHoldingACharacterXmlDoesNotAllowIsRefused)
{
    sectest::TempDir dir;
    // Wraps the text unescaped in one inline string cell, A1, so that characters and references
    // reach the reader exactly as the case spells them.
    auto cell = [](const std::string& text) {
        return Sheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + text + "</t></is></c></row>");
    };
    struct Case
    {
        const char* name;
        std::string sheet;
        const char* text; // read as; null when refused
    };
    // A forbidden character can arrive as raw bytes or as a reference, and in a text, an attribute
    // or a character section, so the cases cover these. ED A0 80 is the surrogate D800 put into
    // three bytes in the manner of UTF-8, and 110000 is one past the last code point, 10FFFF.
    const std::vector<Case> cases = {
        {"raw NUL", cell(std::string("Nul#Pw2468\0tail", 15)), nullptr},
        {"raw control", cell("a\x01" "b"), nullptr},
        {"NUL reference", cell("Nul#Pw2468&#0;tail"), nullptr},
        {"hex NUL reference", cell("a&#x0;b"), nullptr},
        {"control reference", cell("a&#x1B;b"), nullptr},
        {"surrogate reference", cell("a&#xD800;b"), nullptr},
        {"past the last character", cell("a&#x110000;b"), nullptr},
        {"U+FFFF reference", cell("a&#xFFFF;b"), nullptr},
        {"encoded surrogate", cell("a\xED\xA0\x80" "b"), nullptr},
        {"raw U+FFFE", cell("a\xEF\xBF\xBE" "b"), nullptr},
        {"NUL in an attribute", Sheet(std::string("<row r=\"1\" x=\"a\0\"><c r=\"A1\"><v>1</v></c></row>", 47)),
         nullptr},
        {"reference in an attribute", Sheet("<row r=\"1\" x=\"&#0;\"><c r=\"A1\"><v>1</v></c></row>"), nullptr},
        {"NUL in a character section", cell(std::string("<![CDATA[a\0b]]>", 16)), nullptr},
        {"allowed references", cell("&#9;&#xA;&#x1F600;&#xFFFD;"), "\t\n\xF0\x9F\x98\x80\xEF\xBF\xBD"},
        {"escapes", cell("Nul#Pw2468_x0000_tail_x005F_x0041_"), nullptr},
        {"literal section", cell("<![CDATA[&#0;]]>"), "&#0;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / "chars.xlsx";
        std::remove(path.c_str());
        WriteZip(path, Package(c.sheet));
        Workbook book;
        // This case has a null text only because its result holds a NUL, which a plain C string
        // could not carry, so it is told apart by name. The expected 22 bytes come from x0000
        // turning into a NUL and x005F into an underscore, which leaves the x0041 after it as
        // literal characters and not as A.
        const bool escapes = std::string(c.name) == "escapes";
        if (!c.text && !escapes) {
            EXPECT_FALSE(book.Open(path));
            EXPECT_NE(book.LastError().find("a character XML does not allow"), std::string::npos) << book.LastError();
            continue;
        }
        ASSERT_TRUE(book.Open(path)) << book.LastError();
        EXPECT_EQ(book.Sheet(1)->CellText(1, 1),
                  escapes ? std::string("Nul#Pw2468\0tail_x0041_", 22) : std::string(c.text));
    }
}

TEST(Spreadsheet, SaveReportsItsOutcomeAndProtectsPasswordFiles)
{
    sectest::TempDir dir;
    Workbook book;
    book.NewWorkbook();
    book.ActiveSheet()->SetText(1, 1, "x");
    std::vector<bool> saves;
    std::vector<std::string> faults;
    // onAfterSave runs after a failed save as well as a good one, which is why the list reads
    // false, true after the two calls; onException is reached only by the failed one, and its
    // third argument holds the reason.
    book.onAfterSave = [&](bool ok) { saves.push_back(ok); };
    book.onException = [&](int, const std::string&, const std::string& d, const std::string&) { faults.push_back(d); };
    EXPECT_FALSE(book.SaveAs(dir / "missing/folder/book.xlsx"));
    const std::string path = dir / "secret.xlsx";
    // The second argument asks for a file private to its owner: a new file gets mode 0600, with no
    // rights for group or others.
    EXPECT_TRUE(book.SaveAs(path, true));
    EXPECT_EQ(saves, (std::vector<bool>{false, true}));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("cannot be written"), std::string::npos);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Saved again over a file the user opened up: it keeps the user's mode.
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    EXPECT_TRUE(book.SaveAs(path, true));
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    struct stat gone;
    EXPECT_NE(stat((path + ".saving").c_str(), &gone), 0);
    // After Close there is nothing to save, so SaveAs returns false. The callback still runs:
    // without it the last entry would be the true of the save before.
    book.Close();
    EXPECT_FALSE(book.SaveAs(path));
    EXPECT_EQ(saves.back(), false);
}

// Results saved into a workbook the user may not write are refused with the
// reason, and the workbook stays as it was, with its owner and mode: one its
// owner made read-only (even for root, who may write any file), and another
// user's in a folder the user may write into.
TEST(Spreadsheet, AWorkbookTheUserMayNotWriteKeepsItsContentsOwnerAndMode)
{
    sectest::TempDir dir;
    // Anyone may create files in this folder, so a refusal has to come from the workbook's own
    // mode and owner; putting a new file in its place would be possible here and must not happen.
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
    const bool root = geteuid() == 0;
    const uid_t other = 4321;
    const struct
    {
        const char* what;
        mode_t mode;
        bool foreign; // owned by uid `other`, saved by yet another user
    } cases[] = {{"read-only by its owner", 0444, false}, {"another user's", 0644, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.foreign && !root)
            continue; // making another user's file, and being another user, take root
        const std::string path = dir / (std::string(c.what) + ".xlsx");
        {
            Workbook old;
            old.NewWorkbook();
            old.ActiveSheet()->SetText(1, 1, "old");
            ASSERT_TRUE(old.SaveAs(path));
        }
        const std::string before = sectest::ReadFile(path);
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        const uid_t owner = c.foreign ? other : geteuid();
        // A group of -1 leaves the group unchanged. In the read-only case the owner is already the
        // current user, so the call works without root.
        ASSERT_EQ(chown(path.c_str(), owner, static_cast<gid_t>(-1)), 0);
        auto save = [&path]() {
            Workbook book;
            book.NewWorkbook();
            book.ActiveSheet()->SetText(1, 1, "results");
            return book.SaveAs(path) ? std::string() : book.LastError();
        };
        std::string error;
        if (c.foreign) {
            // The user who saves: a uid of its own, so access() judges as for anyone.
            int pipe[2];
            ASSERT_EQ(::pipe(pipe), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(pipe[0]);
                // The group goes first: once the user id is no longer root's, the process may not
                // switch to this group any more. Exit status 3 tells the parent that the switch
                // failed and the save was not tried.
                if (setgid(other + 1) != 0 || setuid(other + 1) != 0)
                    _exit(3);
                const std::string said = save();
                (void)!::write(pipe[1], said.data(), said.size());
                // _exit leaves without running destructors or exit handlers, which are the
                // parent's to run; the error text went through the pipe because the child's memory
                // is its own.
                _exit(0);
            }
            ::close(pipe[1]);
            char buffer[512];
            // read returns 0 only when no write end is open, so the parent closes its own copy
            // first. Draining the pipe before waiting also keeps the child from blocking on a full
            // one.
            for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
                error.append(buffer, static_cast<size_t>(n));
            ::close(pipe[0]);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        } else {
            error = save();
        }
        EXPECT_NE(error.find("cannot be written: Permission denied"), std::string::npos) << error;
        EXPECT_EQ(before, sectest::ReadFile(path));
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(c.mode, st.st_mode & 07777);
        EXPECT_EQ(owner, st.st_uid);
    }
    // Nothing was made beside them.
    size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        (void)entry;
        ++entries;
    }
    // Root runs both cases and leaves two workbooks, other users one; a further entry would be
    // something a refused save left behind.
    EXPECT_EQ(root ? 2u : 1u, entries);
}

TEST(Spreadsheet, ColumnNames)
{
    // Letters count in base 26 without a zero: AN is 1 times 26 plus 14, which is 40, and XFD is
    // 24 times 676 plus 6 times 26 plus 4, which is 16384, the last column. Z and AA straddle the
    // step from one letter to two.
    const std::vector<std::pair<int, std::string>> cases = {{1, "A"}, {26, "Z"}, {27, "AA"}, {40, "AN"}, {16384, "XFD"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ColumnName(c.first), c.second);
        EXPECT_EQ(ColumnNumber(c.second), c.first);
    }
    // 0 stands for text that is not a column name.
    EXPECT_EQ(ColumnNumber("a1"), 0);
}

TEST(Spreadsheet, UsedRangeFollowsEdits)
{
    Workbook book;
    book.NewWorkbook();
    Worksheet* s = book.ActiveSheet();
    EXPECT_EQ(s->Used().rows, 0);
    s->SetText(3, 2, "a");
    s->SetNumber(5, 4, 1);
    // Cells at row 3, column 2 and row 5, column 4 span 3 rows and 3 columns, counting the empty
    // ones between.
    UsedRange u = s->Used();
    EXPECT_EQ(u.firstRow, 3);
    EXPECT_EQ(u.rows, 3);
    EXPECT_EQ(u.columns, 3);
    s->SetText(1, 1, "top");
    EXPECT_EQ(s->Used().firstRow, 1);
    EXPECT_EQ(s->Used().rows, 5);
    // Both ways of emptying a cell, clearing it and setting a default value, must shrink the range
    // again: only row 3, column 2 remains.
    s->ClearCell(5, 4);
    s->SetValue(1, 1, CellValue());
    u = s->Used();
    EXPECT_EQ(u.firstRow, 3);
    EXPECT_EQ(u.rows, 1);
    EXPECT_EQ(u.columns, 1);
}

TEST(Spreadsheet, SheetsAreReadItemByItemWithTheirTexts)
{
    sectest::TempDir dir;
    const std::string path = dir / "texts.xlsx";
    // The first cell mixes an entity, a character section, hex and decimal references and a second
    // run that joins on, with its CR LF read as one LF. An undeclared entity stays as written.
    // Cells without an address follow the one before, so x is in B2, 2.5 in C2 and the shared text
    // in D2; the row without a number is row 3.
    auto pkg = Package(Sheet("<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>a&amp;b<![CDATA[<c>]]>&#x41;&#66;&unknown;"
                             "</t><r><rPr/><t>\r\nrun</t></r></is></c><c t=\"str\"><f>A2</f><v>x</v></c>"
                             "<c><!-- a note --><v>2.5</v></c><c t=\"s\"><v>0</v></c></row>"
                             "<row><c r=\"B3\" t=\"b\"><v>0</v></c></row>"));
    pkg[2].second.insert(pkg[2].second.find("</Relationships>"),
                         "<Relationship Id=\"rId9\" Target=\"shared.xml\" Type=\"http://schemas.openxmlformats.org/"
                         "officeDocument/2006/relationships/sharedStrings\"/>");
    // Item 0 joins its plain text and its run to onetwo; rPh holds a phonetic hint, whose text
    // does not count.
    pkg.push_back({"xl/shared.xml", "<sst><si><t>one</t><rPh><t>skipped</t></rPh><r><t>two</t></r></si></sst>"});
    WriteZip(path, pkg);
    Workbook book;
    ASSERT_TRUE(book.Open(path)) << book.LastError();
    Worksheet* s = book.Sheet(1);
    EXPECT_EQ(s->CellText(2, 1), "a&b<c>AB&unknown;\nrun");
    EXPECT_EQ(s->CellText(2, 2), "x");
    EXPECT_EQ(s->Cell(2, 3).number, 2.5);
    EXPECT_EQ(s->CellText(2, 4), "onetwo");
    EXPECT_EQ(s->Cell(3, 2).type, CellType::Bool);
    // Gives the first row after the stated one that has a value: starting from 0 it walks through
    // 2 and 3, and a result of 0 marks the end.
    EXPECT_EQ(s->NextRowWithValue(0), 2);
    EXPECT_EQ(s->NextRowWithValue(2), 3);
    EXPECT_EQ(s->NextRowWithValue(3), 0);
    // A save keeps the formula and what is around the rows byte for byte.
    s->SetText(4, 1, "new");
    ASSERT_TRUE(book.SaveAs(path));
    Workbook back;
    ASSERT_TRUE(back.Open(path)) << back.LastError();
    EXPECT_EQ(back.Sheet(1)->CellText(2, 1), "a&b<c>AB&unknown;\nrun");
    EXPECT_EQ(back.Sheet(1)->CellText(4, 1), "new");
}

// A cell names a shared text by its index: the last one is read, one past it
// (with texts or without any) refuses the workbook.
TEST(Spreadsheet, ASharedTextIndexIsCheckedAtTheEndOfTheTable)
{
    sectest::TempDir dir;
    // Three texts have the indexes 0 to 2, so 2 must give gamma and 3 must be refused; with no
    // table or an empty one even 0 is too high.
    struct Case
    {
        const char* name;
        const char* shared; // nullptr: no shared text part at all
        const char* index;
        const char* text;   // nullptr: refused
    } cases[] = {
        {"no table", nullptr, "0", nullptr},
        {"empty table", "<sst/>", "0", nullptr},
        {"one past three", "<sst><si><t>alpha</t></si><si><t>beta</t></si><si><t>gamma</t></si></sst>", "3", nullptr},
        {"last of three", "<sst><si><t>alpha</t></si><si><t>beta</t></si><si><t>gamma</t></si></sst>", "2", "gamma"},
        {"first of three", "<sst><si><t>alpha</t></si><si><t>beta</t></si><si><t>gamma</t></si></sst>", "0", "alpha"},
    };
    for (const Case& c : cases) {
        const std::string path = dir / (std::string(c.name) + ".xlsx");
        auto pkg = Package(Sheet(std::string("<row r=\"4\"><c r=\"C4\" t=\"s\"><v>") + c.index + "</v></c></row>"));
        // Without a shared text part the relationship is left out as well, so the package does not
        // point to a part it lacks.
        if (c.shared) {
            pkg[2].second.insert(pkg[2].second.find("</Relationships>"),
                                 "<Relationship Id=\"rId9\" Target=\"shared.xml\" Type=\"http://schemas."
                                 "openxmlformats.org/officeDocument/2006/relationships/sharedStrings\"/>");
            pkg.push_back({"xl/shared.xml", c.shared});
        }
        WriteZip(path, pkg);
        Workbook book;
        if (!c.text) {
            EXPECT_FALSE(book.Open(path)) << c.name;
            EXPECT_NE(book.LastError().find("missing text"), std::string::npos) << c.name << ": " << book.LastError();
            continue;
        }
        ASSERT_TRUE(book.Open(path)) << c.name << ": " << book.LastError();
        EXPECT_EQ(book.Sheet(1)->CellText(4, 3), c.text) << c.name;
    }
}

TEST(Spreadsheet, HostileSheetsCostNoMoreThanTheirBytes)
{
    sectest::TempDir dir;
    // maxTags bounds the elements read: 90000 empty ones pass and 100001 do not. The other counts
    // sit just over a bound in the same way, such as 1001 cells and 5001 rows, although an empty
    // element adds no value to the sheet.
    Limits small;
    small.maxCells = 1000;
    small.maxRow = 5000;
    small.maxTags = 100000;
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        out.reserve(s.size() * static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> package;
        const char* message; // null: opens, with no cell
    };
    // The sheet is empty and names no shared text, so what gets refused is the table itself and
    // not a cell pointing into it.
    auto withShared = [&](const std::string& sst) {
        auto pkg = Package(Sheet(""));
        pkg[2].second.insert(pkg[2].second.find("</Relationships>"),
                             "<Relationship Id=\"rId9\" Target=\"shared.xml\" Type=\"http://schemas.openxmlformats.org/"
                             "officeDocument/2006/relationships/sharedStrings\"/>");
        pkg.push_back({"xl/shared.xml", sst});
        return pkg;
    };
    auto withWorkbook = [&](const std::string& extra) {
        auto pkg = Package(Sheet(""));
        pkg[1].second.insert(pkg[1].second.find("</workbook>"), extra);
        return pkg;
    };
    // Cells and rows without an address take the next position, so 5001 bare rows run past row
    // 5000 and 1001 bare cells past 1000 without carrying a value. The 1001 bare shared items are
    // refused with the cell message too.
    const std::vector<Case> cases = {
        // Millions of empty elements in the real thing; these show the same paths.
        {"some empty elements", Package(Sheet(repeat("<x/>", 90000))), nullptr},
        {"empty elements", Package(Sheet(repeat("<x/>", 100001))), "more elements"},
        {"shared texts", withShared("<sst>" + repeat("<si><t/></si>", 50001) + "</sst>"), "more shared texts"},
        {"empty rows", Package(Sheet(repeat("<row/>", 5001))), "too large"},
        {"empty cells", Package(Sheet("<row>" + repeat("<c/>", 1001) + "</row>")), "more cells"},
        {"shared text bomb", withShared("<sst>" + repeat("<si/>", 1001) + "</sst>"), "more cells"},
        {"deep", Package(Sheet(repeat("<a>", 300) + repeat("</a>", 300))), "nests too deeply"},
        {"doctype", Package("<!DOCTYPE x [<!ENTITY a \"b\">]>" + Sheet("")), "document type"},
        {"mismatched", Package(Sheet("<row></c>")), "does not match"},
        {"workbook tree", withWorkbook(repeat("<x/>", 200001)), "more package entries"},
    };
    for (const auto& c : cases) {
        const std::string path = dir / (std::string(c.name) + ".xlsx");
        WriteZip(path, c.package);
        Workbook book;
        if (!c.message) {
            // Elements of unknown name are passed over and not stored: the sheet opens with
            // nothing in use.
            ASSERT_TRUE(book.Open(path, small)) << c.name << ": " << book.LastError();
            EXPECT_EQ(book.Sheet(1)->Used().rows, 0) << c.name;
            continue;
        }
        EXPECT_FALSE(book.Open(path, small)) << c.name;
        EXPECT_NE(book.LastError().find(c.message), std::string::npos) << c.name << ": " << book.LastError();
    }
}

TEST(Spreadsheet, SaveWritesThroughLinksAndClearsWhatAKilledSaveLeft)
{
    namespace fs = std::filesystem;
    sectest::TempDir dir;
    const std::string real = dir / "real.xlsx";
    const std::string link = dir / "link.xlsx";
    Workbook book;
    book.NewWorkbook();
    book.ActiveSheet()->SetText(1, 1, "first");
    ASSERT_TRUE(book.SaveAs(real));
    fs::create_symlink("real.xlsx", link);
    // What a save killed by an earlier process left: its temporary file, and
    // the name earlier versions used.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string stale = real + ".quillon-tmp" + std::to_string(gone) + "_3";
    sectest::WriteFile(stale, "cut");
    sectest::WriteFile(link + ".saving", "cut");
    book.ActiveSheet()->SetText(1, 1, "second");
    ASSERT_TRUE(book.SaveAs(link));
    // Replacing the link by a regular file would also have made the new text readable under this
    // name, but left real.xlsx at first.
    EXPECT_TRUE(fs::is_symlink(link));
    Workbook back;
    ASSERT_TRUE(back.Open(real));
    EXPECT_EQ(back.Sheet(1)->CellText(1, 1), "second");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(link + ".saving"));
}

TEST(Spreadsheet, SaveKeepsTheOldWorkbookOrWritesAWholeNewOne)
{
    sectest::TempDir dir;
    const std::string folder = dir / "book";
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/book.xlsx";
    Workbook old;
    old.NewWorkbook();
    old.ActiveSheet()->SetText(1, 1, "old");
    ASSERT_TRUE(old.SaveAs(path));
    const std::string before = sectest::ReadFile(path);
    Workbook book;
    book.NewWorkbook();
    for (int r = 1; r <= 2000; ++r)
        book.ActiveSheet()->SetText(r, 1, "row " + std::to_string(r) + std::string(40, 'x'));
    const std::string probe = dir / "probe.xlsx";
    ASSERT_TRUE(book.SaveAs(probe));
    // The length of a complete save, measured on a separate file so that path still holds the old
    // workbook when the checks start.
    const uint64_t size = sectest::ReadFile(probe).size();
    // The helper gets the path, the old bytes, the length of a full save, the save itself and a
    // test for new content. That test writes the bytes to the probe file because a workbook opens
    // from a path, and accepts them only if the last row, 2000, begins with its own number; rfind
    // with position 0 is a prefix test.
    writerfault::ExpectOldOrNew(path, before, size, [&]() { return book.SaveAs(path); },
                                [&](const std::string& bytes) {
                                    sectest::WriteFile(probe, bytes);
                                    Workbook check;
                                    return check.Open(probe) && check.Sheet(1)->CellText(2000, 1).rfind("row 2000", 0) == 0;
                                });
}

// A shared text is held once however many cells name it, but counts against
// the bound on what the cells' texts come to once for every cell (a reader
// copies it for each): a small workbook never asks for gigabytes. Saved, the
// cells still name the shared text rather than holding copies of it.
TEST(Spreadsheet, ASharedTextCountsForEveryCellThatNamesIt)
{
    sectest::TempDir dir;
    const std::string text(64 << 10, 'w');
    // Builds a single row 3: as many cells as asked that name shared text 1, the 64 KiB one, then
    // an inline text in the next column. No cell names text 0.
    auto book = [&](const std::string& path, int naming, const std::string& inlineText) {
        std::string row = "<row r=\"3\">";
        for (int c = 0; c < naming; ++c)
            row += "<c t=\"s\"><v>1</v></c>";
        row += "<c t=\"inlineStr\"><is><t>" + inlineText + "</t></is></c></row>";
        auto pkg = Package(Sheet(row));
        pkg[2].second.insert(pkg[2].second.find("</Relationships>"),
                             "<Relationship Id=\"rId9\" Target=\"shared.xml\" Type=\"http://schemas.openxmlformats.org/"
                             "officeDocument/2006/relationships/sharedStrings\"/>");
        pkg.push_back({"xl/shared.xml", "<sst><si><t>short</t></si><si><t>" + text + "</t></si></sst>"});
        WriteZip(path, pkg);
    };
    Limits bound;
    // Room for exactly four mentions and five bytes: 4 times 65536 plus 5 is 262149. Four cells
    // and five! fill it to the byte and open; a fifth cell or the sixth byte of six!!! goes over.
    // The unnamed text short is not counted, or the first case would fail too.
    bound.maxTextBytes = 4 * text.size() + 5;
    struct Case
    {
        const char* name;
        int naming;
        const char* inlineText;
        bool opens;
    } cases[] = {
        {"at the bound", 4, "five!", true},
        {"one more cell", 5, "five!", false},
        {"a longer own text", 4, "six!!!", false},
    };
    for (const Case& c : cases) {
        const std::string path = dir / (std::string(c.name) + ".xlsx");
        book(path, c.naming, c.inlineText);
        Workbook wb;
        EXPECT_EQ(wb.Open(path, bound), c.opens) << c.name << ": " << wb.LastError();
        if (!c.opens) {
            EXPECT_NE(wb.LastError().find("texts come to more than can be opened safely"), std::string::npos)
                << c.name << ": " << wb.LastError();
            continue;
        }
        // Compared inside EXPECT_TRUE so that a mismatch does not print two 64 KiB texts.
        for (int column = 1; column <= 4; ++column)
            EXPECT_TRUE(wb.Sheet(1)->CellText(3, column) == text) << column;
        EXPECT_EQ(wb.Sheet(1)->CellText(3, 5), "five!");
        // Saved with a change: the sheet part stays far below the four copies.
        wb.Sheet(1)->SetNumber(4, 1, 7);
        ASSERT_TRUE(wb.SaveAs(path)) << wb.LastError();
        // The limit for one part is now 65536 plus 1024 bytes: enough for the shared part with its
        // one long text, while a sheet holding four copies, 262144 bytes, would be refused on
        // reopening.
        Limits small = bound;
        small.maxEntryBytes = text.size() + 1024;
        Workbook back;
        ASSERT_TRUE(back.Open(path, small)) << back.LastError();
        EXPECT_TRUE(back.Sheet(1)->CellText(3, 4) == text);
        EXPECT_EQ(back.Sheet(1)->CellText(4, 1), "7");
    }
}

// The shared-text block is sized from the part before it is filled; whatever
// the first text is and however far the size is off (a character section
// holding "<" hides text from it), every cell keeps its own text.
TEST(Spreadsheet, SharedTextsKeepTheirOwnTextsWhateverTheirBlockWasSizedFor)
{
    sectest::TempDir dir;
    const std::string big(48 << 10, 'b'), longer(80 << 10, 'l');
    // The angle brackets can stand like this only inside a character section, and a scan that
    // takes them for a tag misses the 20 KiB between them.
    const std::string hidden = "<" + std::string(20 << 10, 'h') + ">";
    // texts and items run in parallel: entry i of one is how entry i of the other reads. So the
    // empty element in short first pairs with an empty text, and the section's wrapper is absent
    // from the text of the third case.
    struct Case
    {
        const char* name;
        std::vector<std::string> texts; // as they read
        std::vector<std::string> items; // as the part holds them
    } cases[] = {
        {"large first", {big, "two", longer}, {"<t>" + big + "</t>", "<t>two</t>", "<t>" + longer + "</t>"}},
        {"short first", {"one", big, "", longer}, {"<t>one</t>", "<t>" + big + "</t>", "<t/>", "<t>" + longer + "</t>"}},
        {"hidden text", {"x", hidden, longer}, {"<t>x</t>", "<t><![CDATA[" + hidden + "]]></t>", "<t>" + longer + "</t>"}},
    };
    for (const Case& c : cases) {
        std::string row = "<row r=\"2\">", items = "<sst>";
        for (size_t i = 0; i < c.items.size(); ++i) {
            // Entry 0 goes to C2, entry 1 to D2 and so on, each naming the shared text of its own
            // number; the reading loop starts at column 3 to match.
            row += "<c r=\"" + std::string(1, char('C' + i)) + "2\" t=\"s\"><v>" + std::to_string(i) + "</v></c>";
            items += "<si>" + c.items[i] + "</si>";
        }
        auto pkg = Package(Sheet(row + "</row>"));
        pkg[2].second.insert(pkg[2].second.find("</Relationships>"),
                             "<Relationship Id=\"rId9\" Target=\"shared.xml\" Type=\"http://schemas.openxmlformats.org/"
                             "officeDocument/2006/relationships/sharedStrings\"/>");
        pkg.push_back({"xl/shared.xml", items + "</sst>"});
        const std::string path = dir / (std::string(c.name) + ".xlsx");
        WriteZip(path, pkg);
        Workbook book;
        ASSERT_TRUE(book.Open(path)) << c.name << ": " << book.LastError();
        for (size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_TRUE(book.Sheet(1)->CellText(2, 3 + static_cast<int>(i)) == c.texts[i]) << c.name << " " << i;
    }
}

// Texts written over and over into some cells leave the others as they were.
TEST(Spreadsheet, CellsKeepTheirTextsWhileOthersAreRewritten)
{
    Workbook book;
    book.NewWorkbook();
    Worksheet* s = book.ActiveSheet();
    // Row n ends in n letters k, so no two kept texts are equal in length or content and a mix-up
    // between cells shows.
    for (int row = 1; row <= 50; ++row)
        s->SetText(row, 2, "kept " + std::to_string(row) + std::string(static_cast<size_t>(row), 'k'));
    // Column 1 sees a long text replaced 2000 times in row 7 and a number in row 9, while B8 swaps
    // between empty and back. Rounds run to 1999, so the last number is 1998, the last multiple of
    // 3, and B8 is cleared for the last time in round 1995 and filled again in 1996.
    for (int round = 0; round < 2000; ++round) {
        s->SetText(7, 1, "result " + std::to_string(round) + std::string(500, 'r'));
        if (round % 3 == 0)
            s->SetNumber(9, 1, round);
        if (round % 5 == 0)
            s->ClearCell(8, 2);
        if (round % 5 == 1)
            s->SetText(8, 2, "back");
    }
    EXPECT_EQ(s->CellText(7, 1), "result 1999" + std::string(500, 'r'));
    EXPECT_EQ(s->Cell(9, 1).number, 1998);
    EXPECT_EQ(s->CellText(8, 2), "back");
    for (int row = 1; row <= 50; ++row)
        if (row != 8) {
            EXPECT_EQ(s->CellText(row, 2), "kept " + std::to_string(row) + std::string(static_cast<size_t>(row), 'k'))
                << row;
        }
}

namespace {

// The bytes of one entry of a zip; empty when it is missing.
std::string ZipEntry(const std::string& path, const char* name)
{
    std::string bytes;
    unzFile zf = unzOpen64(path.c_str());
    if (!zf)
        return bytes;
    // The 1 asks for a case-sensitive match of the name. The read loop ends at 0, the end of the
    // entry, and at a negative error code alike.
    if (unzLocateFile(zf, name, 1) == UNZ_OK && unzOpenCurrentFile(zf) == UNZ_OK) {
        char buf[4096];
        int n;
        while ((n = unzReadCurrentFile(zf, buf, sizeof buf)) > 0)
            bytes.append(buf, static_cast<size_t>(n));
        unzCloseCurrentFile(zf);
    }
    unzClose(zf);
    return bytes;
}

} // namespace

// Parts are held as the file has them and only the sheets' rows as cells: an
// unchanged sheet and the parts nothing reads go back byte for byte, and a
// changed sheet keeps what surrounds its rows, save after save.
TEST(Spreadsheet, UnchangedPartsGoBackAsTheyWereAndChangedSheetsKeepTheirFrame)
{
    sectest::TempDir dir;
    const std::string path = dir / "parts.xlsx";
    const std::string workbook =
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
        "<sheet name=\"One\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Two\" sheetId=\"2\" r:id=\"rId2\"/>"
        "</sheets></workbook>";
    const std::string rels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "worksheet\" Target=\"worksheets/sheet2.xml\"/></Relationships>";
    // Stands before the rows, with pageMargins after them, so the two together show that a
    // rewritten sheet keeps both sides of its frame.
    const std::string frame = "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>";
    const std::string one = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + frame +
                            "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>first</t></is></c></row>"
                            "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
                            "header=\"0.3\" footer=\"0.3\"/></worksheet>";
    // The comment follows the closing tag of the sheet, where a writer that rebuilt the sheet from
    // its cells would lose it, so it shows whether the bytes were copied.
    const std::string two = Sheet("<row r=\"3\"><c r=\"C3\"><v>7</v></c></row>") + "<!-- theirs -->";
    // No relationship names this part, so opening the workbook does not need it, yet a save has to
    // carry it along.
    const std::string blob(70000, '\x5a');
    WriteZip(path, {{"[Content_Types].xml", kTypes},
                    {"xl/workbook.xml", workbook},
                    {"xl/_rels/workbook.xml.rels", rels},
                    {"xl/worksheets/sheet1.xml", one},
                    {"xl/worksheets/sheet2.xml", two},
                    {"xl/media/blob.bin", blob}});
    Workbook book;
    ASSERT_TRUE(book.OpenExisting(path)) << book.LastError();
    // The same book object saves twice: the second save starts from a sheet it has already
    // rewritten, and the frame must still be there.
    for (const char* text : {"second", "third"}) {
        book.Sheet(1)->SetText(2, 2, text);
        ASSERT_TRUE(book.SaveAs(path)) << book.LastError();
        EXPECT_EQ(ZipEntry(path, "xl/worksheets/sheet2.xml"), two) << text;
        EXPECT_EQ(ZipEntry(path, "xl/media/blob.bin"), blob) << text;
        const std::string saved = ZipEntry(path, "xl/worksheets/sheet1.xml");
        EXPECT_NE(saved.find(frame), std::string::npos) << text;
        EXPECT_NE(saved.find("<pageMargins"), std::string::npos) << text;
        Workbook back;
        ASSERT_TRUE(back.OpenExisting(path)) << back.LastError();
        EXPECT_EQ(back.Sheet(1)->CellText(1, 1), "first") << text;
        EXPECT_EQ(back.Sheet(1)->CellText(2, 2), text) << text;
        EXPECT_EQ(back.Sheet(2)->Cell(3, 3), CellValue::Number(7)) << text;
    }
    // Saved once more unchanged, the changed sheet still holds its rows.
    ASSERT_TRUE(book.SaveAs(path)) << book.LastError();
    // Expects the file's own text in A1 and the later of the two changes in B2.
    Workbook again;
    ASSERT_TRUE(again.OpenExisting(path)) << again.LastError();
    EXPECT_EQ(again.Sheet(1)->CellText(2, 2), "third");
    EXPECT_EQ(again.Sheet(1)->CellText(1, 1), "first");
}
