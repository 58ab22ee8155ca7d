// "Config/AppInfo.xml": the tool catalogue, read and saved back; a saved file
// must read back as the same list.
#include "othertool/ToolCatalogue.h"

#include "FuzzTempFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzTempPath("-AppInfo.xml");
    if (!WriteFuzzFile(path, data, size))
        return 0;
    std::vector<AppInf> list;
    if (!CToolCatalogue::Load(path, &list))
        return 0;
    if (!CToolCatalogue::Save(path, list))
        return 0;
    std::vector<AppInf> again;
    if (!CToolCatalogue::Load(path, &again) || !(again == list))
        std::abort();
    return 0;
}
