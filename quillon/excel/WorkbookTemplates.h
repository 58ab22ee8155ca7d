#pragma once
// The workbooks the batch pages hand to the user to fill in: one sheet per
// operation at the position its reader takes, with a header row. Made at
// build time beside the program (tool/MakeWorkbookTemplates).
#include <string>
#include <vector>

extern const char* const kBatchModeTemplateName; // "BatchModeTemplate.xlsx"
extern const char* const kBatchCgiTemplateName;  // "BatchCGITemplate.xlsx"
// Door-phone project workbooks (standard and area layout) and the batch-bind
// workbook; these ship in the "template" folder.
extern const char* const kProjectTemplateName;
extern const char* const kProjectAreaTemplateName;
extern const char* const kExportTemplateName;
extern const char* const kExportAreaTemplateName;
extern const char* const kBatchBindingTemplateName;

// The name the batch template gives sheet `number` (from 1), empty past its
// last; "CGI" is the one sheet of the CGI template.
std::string BatchModeSheetName(int number);
extern const char* const kBatchCgiSheetName;

// False with error set when the file cannot be written. The common
// configuration sheet names one column per parameter of the description the
// program ships (its titles, in order), then "Result"; without any it holds
// the account columns alone.
bool WriteBatchModeTemplate(const std::string& path, std::string* error,
                            const std::vector<std::string>& commonConfigColumns = {});
// The column title of a parameter of the common configuration's description:
// the last member its path names ("params#table#Address" -> "Address").
std::string CommonConfigColumnTitle(const std::string& keyPath);
bool WriteBatchCgiTemplate(const std::string& path, std::string* error);
// The project sheet is the second one and the active one; rows 1 to 11 are
// its header, so the first device goes into row 12.
bool WriteProjectTemplate(const std::string& path, bool area, std::string* error);
bool WriteBatchBindingTemplate(const std::string& path, std::string* error);
