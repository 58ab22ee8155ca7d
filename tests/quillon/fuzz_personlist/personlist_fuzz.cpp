// The face-import person list: user ID, name, rooms (";" between them) and
// picture path per line, each field checked against its record field.
#include "excel/CsvResultFile.h"

#include "FuzzTempFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzTempPath("-persons.csv");
    if (!WriteFuzzFile(path, data, size))
        return 0;
    std::vector<PersonFaceInfoPtr> persons;
    CCsvResultFile::ReadPersonList(path, persons);
    return 0;
}
