// Writes the workbook and CSV templates into the folder given as the first
// argument; the door-phone workbooks and the CSV templates go into its
// "template" folder. The second argument is the plain parameter description
// of the common configuration the program ships: the batch template's sheet
// names its parameters.
#include "excel/DeviceListCsvFile.h"
#include "excel/PackConfigCsvFile.h"
#include "excel/WorkbookTemplates.h"
#include "safefile/SFBoundedRead.h"
#include "security/JsonRequestTemplate.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool CommonConfigColumns(const std::string& description, std::vector<std::string>& columns)
{
    std::string text;
    if (SF_SOFT_BASE::ReadBoundedFile(description, 32767, text) != SF_SOFT_BASE::ReadFault::None)
        return false;
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    std::string get, set, name;
    bool applyMode = false;
    std::vector<std::string> keys;
    std::vector<int> types, empties;
    if (!ParseF6RequestTemplate(copy, get, set, name, applyMode, keys, types, empties) || keys.empty())
        return false;
    for (const std::string& key : keys)
        columns.push_back(CommonConfigColumnTitle(key));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <common configuration description>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const std::string templates = dir + "/template/";
    std::vector<std::string> common;
    if (!CommonConfigColumns(argv[2], common)) {
        std::fprintf(stderr, "%s names no parameters\n", argv[2]);
        return 1;
    }
    std::string error;
    if (!WriteBatchModeTemplate(dir + "/" + kBatchModeTemplateName, &error, common) ||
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
