// Writes the workbook templates into the folder given as the argument.
#include "excel/WorkbookTemplates.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    std::string error;
    if (!WriteBatchModeTemplate(dir + "/" + kBatchModeTemplateName, &error) ||
        !WriteBatchCgiTemplate(dir + "/" + kBatchCgiTemplateName, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
