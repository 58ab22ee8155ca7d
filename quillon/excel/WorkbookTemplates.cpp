#include "excel/WorkbookTemplates.h"

#include "excel/CellText.h"
#include "spreadsheet/Spreadsheet.h"

#include <iterator>
#include <vector>

const char* const kBatchModeTemplateName = "BatchModeTemplate.xlsx";
const char* const kBatchCgiTemplateName = "BatchCGITemplate.xlsx";
const char* const kProjectTemplateName = "ProjectTemplate-New-SIP.xlsx";
const char* const kProjectAreaTemplateName = "ProjectTemplate-New-Chn-SIP.xlsx";
const char* const kExportTemplateName = "ExportTemplate-New-SIP.xlsx";
const char* const kExportAreaTemplateName = "ExportTemplate-New-Chn-SIP.xlsx";
const char* const kBatchBindingTemplateName = "BatchBindingTemplate.xlsx";

const char* const kBatchCgiSheetName = "CGI";

namespace {

// By position: each reader takes its sheet by number.
const char* const kBatchModeSheets[] = {"Upgrade", "Allow List",    "Block List", "Modify IP", "Password",
                                        "Encode",  "Common Config", "Reboot",     "GB28181",   "Analyse Rule"};

struct SheetLayout
{
    const char* name;
    std::vector<std::string> header;
    // Columns whose cells hold texts (addresses, names, passwords, numbers
    // kept as typed): they carry the text style.
    std::vector<int> text;
};

std::vector<std::string> Account() { return {"IP", "Port", "User Name", "Password"}; }

// The address, user name and password of every sheet, and the columns given.
std::vector<int> AccountText(std::vector<int> more = {})
{
    more.insert(more.begin(), {1, 3, 4});
    return more;
}

std::vector<int> Span(int first, int last)
{
    std::vector<int> columns;
    for (int c = first; c <= last; ++c)
        columns.push_back(c);
    return columns;
}

std::vector<std::string> With(std::vector<std::string> columns, const std::vector<std::string>& more)
{
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

std::vector<std::string> Ranges()
{
    std::vector<std::string> columns;
    for (int k = 1; k <= 6; ++k) {
        columns.push_back("Section" + std::to_string(k) + "_S");
        columns.push_back("Section" + std::to_string(k) + "_E");
    }
    columns.push_back("Result");
    return columns;
}

bool Write(const std::string& path, const std::vector<SheetLayout>& sheets, std::string* error)
{
    spreadsheet::Workbook book;
    book.NewWorkbook(sheets.front().name);
    for (size_t i = 0; i < sheets.size(); ++i) {
        spreadsheet::Worksheet* sheet = i == 0 ? book.Sheet(1) : book.AddSheet(sheets[i].name);
        int column = 1;
        for (const std::string& title : sheets[i].header)
            sheet->SetText(1, column++, title);
        const int style = excel_text::TextColumns(book, *sheet, sheets[i].text);
        for (int c : sheets[i].text)
            sheet->SetStyle(1, c, style);
    }
    if (!book.SaveAs(path)) {
        if (error)
            *error = book.LastError();
        return false;
    }
    return true;
}

} // namespace

std::string BatchModeSheetName(int number)
{
    const int count = static_cast<int>(std::size(kBatchModeSheets));
    return number >= 1 && number <= count ? kBatchModeSheets[number - 1] : std::string();
}

std::string CommonConfigColumnTitle(const std::string& keyPath)
{
    std::string last = keyPath.substr(keyPath.rfind('#') == std::string::npos ? 0 : keyPath.rfind('#') + 1);
    return last.substr(0, last.find('['));
}

bool WriteBatchModeTemplate(const std::string& path, std::string* error,
                            const std::vector<std::string>& commonConfigColumns)
{
    // The result follows the parameters, where the run writes it.
    const std::vector<std::string> common =
        commonConfigColumns.empty() ? Account() : With(With(Account(), commonConfigColumns), {"Result"});
    // Positions matter: each reader takes its sheet by number.
    return Write(
        path,
        {
            {kBatchModeSheets[0], With(Account(), {"Upgrade File", "Result"}), AccountText({5})},
            {kBatchModeSheets[1], With(Account(), Ranges()), AccountText(Span(5, 16))},
            {kBatchModeSheets[2], With(Account(), Ranges()), AccountText(Span(5, 16))},
            {kBatchModeSheets[3], With(Account(), {"New IP", "New Subnet Mask", "New Gateway", "Result"}),
             AccountText({5, 6, 7})},
            // The switches (E and G) stay plain: they hold 0 or 1.
            {kBatchModeSheets[4],
             With(Account(), {"Modify Password", "New Password", "Modify Second", "Second Param 1", "Second Param 2",
                              "Second New Password", "Result", "Second Result"}),
             AccountText({6, 8, 9, 10})},
            {kBatchModeSheets[5], With(Account(), {"Compression", "Smart Encode", "Bit Rate", "Result"}),
             AccountText({5})},
            // The configuration's parameters (E to L) are read as texts.
            {kBatchModeSheets[6], common, AccountText(Span(5, 12))},
            {kBatchModeSheets[7], With(Account(), {"Reboot Now", "Auto Reboot", "Day", "Hour", "Minute", "Result"}),
             AccountText()},
            {kBatchModeSheets[8], With(Account(), {"Enable",
                                                   "Device ID",
                                                   "Local SIP Port",
                                                   "SIP Reg Expires",
                                                   "Reg Interval",
                                                   "Keep Alive Circle",
                                                   "Max Timeout Times",
                                                   "Civil Code",
                                                   "Intervideo ID",
                                                   "Server Count",
                                                   "Server1 Enable",
                                                   "Server1 Online",
                                                   "Server1 SIP Server ID",
                                                   "Server1 Domain",
                                                   "Server1 SIP Server IP",
                                                   "Server1 SIP Server Port",
                                                   "Server1 Stream Type",
                                                   "Server1 Password",
                                                   "Channel Count",
                                                   "Channel1 ID",
                                                   "Channel1 Alarm Level",
                                                   "Alarm Count",
                                                   "Alarm1 ID",
                                                   "Alarm1 Alarm Level",
                                                   "Result"}),
             // device ID, civil code, intervideo ID, the server's ID, domain,
             // address and password, the channel's and the alarm input's IDs
             AccountText({6, 12, 13, 17, 18, 19, 22, 24, 27})},
            {kBatchModeSheets[9],
             With(Account(), {"QXRS Mode", "Channel Count", "Channel1 Human Trait", "Channel1 Human Trait Feature",
                              "Channel1 Vehicle Detect", "Channel1 Non-Motor Detect", "Result"}),
             AccountText()},
        },
        error);
}

bool WriteBatchCgiTemplate(const std::string& path, std::string* error)
{
    return Write(path, {{kBatchCgiSheetName, With(Account(), {"CGI Command", "Protocol", "Result"}), AccountText({5})}}, error);
}

bool WriteProjectTemplate(const std::string& path, bool area, std::string* error)
{
    spreadsheet::Workbook book;
    book.NewWorkbook("Instructions");
    spreadsheet::Worksheet* notes = book.Sheet(1);
    const char* const lines[] = {
        "The devices of the project are read from the sheet \"Project\", one device per row from row 12.",
        "Rows 2 to 4 of column C: Y when the project numbers that level, N when not.",
        "Put the device name into the column of its kind; the name holds ZDO (door station) or ZDH (monitor).",
        "A number written as number#room makes a door station serve that room only.",
        "\"/\" marks a value that does not apply."};
    int row = 1;
    for (const char* line : lines)
        notes->SetText(row++, 1, line);
    spreadsheet::Worksheet* sheet = book.AddSheet("Project");
    sheet->SetText(1, 1, "Door-phone project");
    if (area) {
        sheet->SetText(2, 1, "Area");
        sheet->SetText(2, 3, "Y");
    }
    sheet->SetText(3, 1, "Building");
    sheet->SetText(3, 3, "Y");
    sheet->SetText(4, 1, "Unit");
    sheet->SetText(4, 3, "Y");
    std::vector<std::string> titles = {"Fence Station",
                                       "Unit Door Station",
                                       "Indoor Monitor",
                                       "Villa Door Station",
                                       "Machine Address",
                                       "Serial No.",
                                       "IP",
                                       "Subnet Mask",
                                       "Gateway",
                                       "Port",
                                       "User Name",
                                       "Password"};
    if (area)
        titles.push_back("Area");
    const char* const rest[] = {"Building",
                                "Unit",
                                "Number",
                                "Extension or Room",
                                "Center Number",
                                "Main Door Station",
                                "SIP Server IP",
                                "Register Password",
                                "SIP Server Port",
                                "SIP Real Name",
                                "SIP User",
                                "SIP Server Kind",
                                "SIP Password",
                                "Relation Parameter A",
                                "Relation Parameter B"};
    titles.insert(titles.end(), std::begin(rest), std::end(rest));
    int column = 3;
    for (const std::string& title : titles)
        sheet->SetText(11, column++, title);
    // Every column from C holds text: the level switches of rows 2 to 4, and
    // names, numbers, addresses and ports as the export writes them.
    const int style = excel_text::TextColumns(book, *sheet, Span(3, column - 1));
    for (int c = 3; c < column; ++c)
        sheet->SetStyle(11, c, style);
    for (int r = area ? 2 : 3; r <= 4; ++r)
        sheet->SetStyle(r, 3, style);
    book.SetActiveSheet(2);
    if (!book.SaveAs(path)) {
        if (error)
            *error = book.LastError();
        return false;
    }
    return true;
}

bool WriteBatchBindingTemplate(const std::string& path, std::string* error)
{
    return Write(path,
                 {{"Batch Binding",
                   {"Serial No.", "Door Station Kind", "Area", "Building", "Unit", "Floor", "Room", "Extension"},
                   Span(1, 8)}},
                 error);
}
