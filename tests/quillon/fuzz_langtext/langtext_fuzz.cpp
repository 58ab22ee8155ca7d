// "Language.xml": the translation table.
#include "helper/LangTextTable.h"

#include "FuzzTempFile.h"

// Writes the input to a file, loads a table from it, and looks up one key only if the load
// succeeded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzTempPath("-Language.xml");
    if (!WriteFuzzFile(path, data, size))
        return 0;
    CLangTextTable table;
    std::string error;
    if (table.Load(path, &error))
        table.Find(u"Initialized");
    return 0;
}
