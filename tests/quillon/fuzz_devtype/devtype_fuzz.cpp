// "Config/DevType.xml": the device-type table and the lookups that use it.
#include "helper/DevTypeHelper.h"

#include "FuzzTempFile.h"

// Loads the table from a file made of the input and, only if that succeeds, runs the lookups;
// their results are discarded, so only the reading is exercised, not the answers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzTempPath("-DevType.xml");
    if (!WriteFuzzFile(path, data, size))
        return 0;
    if (!LoadDevTypeConfigFrom(path.c_str()))
        return 0;
    // Starts below zero to cover a negative index.
    for (int i = -1; i < 64; ++i)
        GetDevTypeNameW(i);
    for (const char* type : {"ZDO", "IPC", "", "ANDROID", "ZAL"}) {
        GetDevTypeGroup(type);
        GetDevTypeGroupBit(type);
        GetDeviceGroupType(type);
        GetDeviceGroupTypeExact(type);
        GetDeviceTypeName(type, "ZDH");
    }
    return 0;
}
