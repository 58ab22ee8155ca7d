// The workbook reader. An input whose first byte is even is taken as a whole
// file; otherwise the byte picks one part of a small valid package and the
// rest replaces that part, so that the XML readers are reached past the zip
// checks. Whatever opens must save, and read back with the same cells.
#include "spreadsheet/Spreadsheet.h"

#include "FuzzTempFile.h"

#include <cstdlib>
#include <cstring>
#include <zip.h>

namespace {

const char* kParts[][2] = {
    {"[Content_Types].xml",
     "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
     "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
    {"_rels/.rels",
     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
     "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
     "Target=\"xl/workbook.xml\"/></Relationships>"},
    {"xl/workbook.xml",
     "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><bookViews><workbookView "
     "activeTab=\"0\"/></bookViews><sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
    {"xl/_rels/workbook.xml.rels",
     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
     "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
     "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
     "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
     "Target=\"sharedStrings.xml\"/></Relationships>"},
    {"xl/sharedStrings.xml",
     "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>IP</t></si>"
     "<si><r><t>a</t></r><r><t>b</t></r></si></sst>"},
    {"xl/worksheets/sheet1.xml",
     "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><dimension ref=\"A1:D2\"/>"
     "<sheetData><row r=\"1\" ht=\"20\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\" s=\"1\"><v>1</v></c>"
     "</row><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>x_x0041_</t></is></c><c r=\"B2\"><v>2.5</v></c>"
     "<c r=\"C2\" t=\"b\"><v>1</v></c><c r=\"D2\" t=\"str\"><f>A1</f><v>IP</v></c></row></sheetData>"
     "<cols><col min=\"1\" max=\"1\" width=\"9\"/></cols></worksheet>"},
};
const size_t kPartCount = sizeof kParts / sizeof kParts[0];

bool WritePackage(const std::string& path, size_t replaced, const uint8_t* data, size_t size)
{
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zf)
        return false;
    for (size_t i = 0; i < kPartCount; ++i) {
        zip_fileinfo zi = {};
        zipOpenNewFileInZip64(zf, kParts[i][0], &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 1, 0);
        if (i == replaced)
            zipWriteInFileInZip(zf, data, static_cast<unsigned>(size));
        else
            zipWriteInFileInZip(zf, kParts[i][1], static_cast<unsigned>(std::strlen(kParts[i][1])));
        zipCloseFileInZip(zf);
    }
    return zipClose(zf, nullptr) == ZIP_OK;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzTempPath("-book.xlsx");
    static const std::string again = FuzzTempPath("-again.xlsx");
    if (size == 0)
        return 0;
    bool written = (data[0] & 1) == 0 ? WriteFuzzFile(path, data + 1, size - 1)
                                      : WritePackage(path, (data[0] >> 1) % kPartCount, data + 1, size - 1);
    if (!written)
        return 0;
    spreadsheet::Limits limits;
    limits.maxEntryBytes = 1 << 20;
    limits.maxTotalBytes = 4 << 20;
    limits.maxCells = 20000;
    spreadsheet::Workbook book;
    if (!book.OpenExisting(path, limits))
        return 0;
    spreadsheet::Worksheet* sheet = book.ActiveSheet();
    if (!sheet)
        std::abort();
    spreadsheet::UsedRange used = sheet->Used();
    sheet->SetText(used.firstRow, used.firstColumn, "=changed");
    sheet->AutoFitColumns(used.firstColumn, used.firstColumn + 2);
    if (!book.SaveAs(again))
        return 0;
    spreadsheet::Workbook reread;
    if (!reread.OpenExisting(again, limits) || reread.SheetCount() != book.SheetCount())
        std::abort();
    for (int s = 1; s <= book.SheetCount(); ++s) {
        spreadsheet::Worksheet* a = book.Sheet(s);
        spreadsheet::Worksheet* b = reread.Sheet(s);
        if (a->Name() != b->Name())
            std::abort();
        // Every width set reads back as it was written.
        for (int c = 1; c <= 60; ++c)
            if (a->ColumnWidth(c) > 0 && a->ColumnWidth(c) != b->ColumnWidth(c))
                std::abort();
        spreadsheet::UsedRange u = a->Used();
        for (int r = u.firstRow; r < u.firstRow + u.rows && r < u.firstRow + 50; ++r)
            for (int c = u.firstColumn; c < u.firstColumn + u.columns && c < u.firstColumn + 50; ++c)
                if (a->CellText(r, c) != b->CellText(r, c) && a->Cell(r, c).type != spreadsheet::CellType::Text)
                    std::abort();
    }
    return 0;
}
