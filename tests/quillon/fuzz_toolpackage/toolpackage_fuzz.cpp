// "Config/AppInfo.xml" as a tool package carries it: the description, its
// version and the names that become file names.
#include "othertool/ToolPackage.h"
#include "othertool/ToolVersion.h"

#include "FuzzTempFile.h"

#include <QString>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzTempPath("-AppInfo.xml");
    if (!WriteFuzzFile(path, data, size))
        return 0;
    AppInf record;
    CToolVersion version;
    for (int language : {0, 1}) {
        int result = CToolPackage::ReadAppInfo(QString::fromStdString(path), language, &record, &version);
        // Whatever is accepted names only plain files.
        if (result == TOOL_PACKAGE_OK && !CToolPackage::IsSafeFileName(record.name))
            std::abort();
    }
    return 0;
}
