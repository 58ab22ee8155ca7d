// Imported reset-information answers.
#include "security/RstInfoXml.h"

#include "FuzzTempFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzTempPath("-rstinfo.xml");
    if (!WriteFuzzFile(path, data, size))
        return 0;
    CRstInfoXml xml(path);
    xml.CheckFormat();
    std::map<std::string, std::vector<std::string>> codes;
    std::string created;
    xml.Read(codes, created);
    char16_t small[4];
    xml.GetFirstElementName(small, 4);
    char16_t big[256];
    xml.GetFirstElementName(big, 256);
    return 0;
}
