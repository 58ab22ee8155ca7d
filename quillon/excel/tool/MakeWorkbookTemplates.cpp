// Writes the workbook and CSV templates into the folder given as the argument;
// the door-phone workbooks and the CSV templates go into its "template" folder.
#include "excel/DeviceListCsvFile.h"
#include "excel/PackConfigCsvFile.h"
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
    const std::string templates = dir + "/template/";
    std::string error;
    if (!WriteBatchModeTemplate(dir + "/" + kBatchModeTemplateName, &error) ||
        !WriteBatchCgiTemplate(dir + "/" + kBatchCgiTemplateName, &error) ||
        !WriteProjectTemplate(templates + kProjectTemplateName, false, &error) ||
        !WriteProjectTemplate(templates + kProjectAreaTemplateName, true, &error) ||
        !WriteProjectTemplate(templates + kExportTemplateName, false, &error) ||
        !WriteProjectTemplate(templates + kExportAreaTemplateName, true, &error) ||
        !WriteBatchBindingTemplate(templates + kBatchBindingTemplateName, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    CDeviceListCsvFile devices(templates + "DeviceListTemplate.csv");
    CPackConfigCsvFile packs(templates + "PackConfigTemplate.csv");
    if (!devices.WriteDeviceHeader() || !devices.Close() || !packs.WritePackConfigHeader() || !packs.Close()) {
        std::fprintf(stderr, "the CSV templates cannot be written into %s\n", templates.c_str());
        return 1;
    }
    return 0;
}
