#pragma once
// The workbooks the batch pages hand to the user to fill in: one sheet per
// operation at the position its reader takes, with a header row. Made at
// build time beside the program (tool/MakeWorkbookTemplates).
#include <string>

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

// False with error set when the file cannot be written.
bool WriteBatchModeTemplate(const std::string& path, std::string* error);
bool WriteBatchCgiTemplate(const std::string& path, std::string* error);
// The project sheet is the second one and the active one; rows 1 to 11 are
// its header, so the first device goes into row 12.
bool WriteProjectTemplate(const std::string& path, bool area, std::string* error);
bool WriteBatchBindingTemplate(const std::string& path, std::string* error);
