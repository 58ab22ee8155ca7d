#pragma once
// The workbooks the batch pages hand to the user to fill in: one sheet per
// operation at the position its reader takes, with a header row. Made at
// build time beside the program (tool/MakeWorkbookTemplates).
#include <string>

extern const char* const kBatchModeTemplateName; // "BatchModeTemplate.xlsx"
extern const char* const kBatchCgiTemplateName;  // "BatchCGITemplate.xlsx"

// False with error set when the file cannot be written.
bool WriteBatchModeTemplate(const std::string& path, std::string* error);
bool WriteBatchCgiTemplate(const std::string& path, std::string* error);
