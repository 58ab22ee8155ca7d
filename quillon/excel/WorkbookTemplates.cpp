#include "excel/WorkbookTemplates.h"

#include "spreadsheet/Spreadsheet.h"

#include <vector>

const char* const kBatchModeTemplateName = "BatchModeTemplate.xlsx";
const char* const kBatchCgiTemplateName = "BatchCGITemplate.xlsx";

namespace {

struct SheetLayout
{
    const char* name;
    std::vector<std::string> header;
};

std::vector<std::string> Account()
{
    return {"IP", "Port", "User Name", "Password"};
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
    }
    if (!book.SaveAs(path)) {
        if (error)
            *error = book.LastError();
        return false;
    }
    return true;
}

} // namespace

bool WriteBatchModeTemplate(const std::string& path, std::string* error)
{
    // Positions matter: each reader takes its sheet by number.
    return Write(path,
                 {
                     {"Upgrade", With(Account(), {"Upgrade File", "Result"})},
                     {"Allow List", With(Account(), Ranges())},
                     {"Block List", With(Account(), Ranges())},
                     {"Modify IP", With(Account(), {"New IP", "New Subnet Mask", "New Gateway", "Result"})},
                     {"Password", With(Account(), {"Modify Password", "New Password", "Modify Second",
                                                   "Second Param 1", "Second Param 2", "Second New Password",
                                                   "Result", "Second Result"})},
                     {"Encode", With(Account(), {"Compression", "Smart Encode", "Bit Rate", "Result"})},
                     {"Common Config", Account()},
                 },
                 error);
}

bool WriteBatchCgiTemplate(const std::string& path, std::string* error)
{
    return Write(path, {{"CGI", With(Account(), {"CGI Command", "Protocol", "Result"})}}, error);
}
