// "Config/Resulotion.xml": the resolution name table.
#include "helper/ResolutionHelper.h"

#include "FuzzTempFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzTempPath("-Resulotion.xml");
    if (!WriteFuzzFile(path, data, size))
        return 0;
    if (LoadResolutionConfigFrom(path))
        for (const auto& entry : GetResolutionTable())
            FormatResolutionName(entry.first);
    return 0;
}
