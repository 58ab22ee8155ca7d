// The device list's CSV import (and the older ten-column reader); every record
// read is written back and read again, which must give the same fields.
#include "excel/DeviceListCsvFile.h"

#include "FuzzTempFile.h"

#include <cstdlib>
#include <cstring>

// Round trip: the input becomes a CSV file, both readers parse it, and the rows that
// ReadDeviceList accepts are written to a second file and read back for comparison. The ten-column
// result in older is discarded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzTempPath("-devices.csv");
    static const std::string again = FuzzTempPath("-again.csv");
    if (!WriteFuzzFile(path, data, size))
        return 0;
    std::vector<DEVICE_INFO> older;
    CDeviceListCsvFile(path).ReadDeviceListBasic(older);
    DeviceInfoList devices;
    CDeviceListCsvFile(path).ReadDeviceList(devices);
    if (devices.empty())
        return 0;
    {
        CDeviceListCsvFile out(again);
        if (!out.WriteDeviceHeader())
            return 0;
        for (const auto& d : devices)
            out.WriteDeviceRow(&d->searchRecord);
        // The file is closed before it is read again, so that the second reader sees finished
        // rows.
        out.Close();
    }
    DeviceInfoList reread;
    CDeviceListCsvFile(again).ReadDeviceList(reread);
    // Equal counts come first because the loop below indexes both lists with the same i.
    if (reread.size() != devices.size())
        std::abort();
    for (size_t i = 0; i < devices.size(); ++i) {
        const SearchDeviceRecord& a = devices[i]->searchRecord;
        const SearchDeviceRecord& b = reread[i]->searchRecord;
        if (std::strcmp(a.ip, b.ip) != 0 || std::strcmp(a.mac, b.mac) != 0 || std::strcmp(a.version, b.version) != 0 ||
            std::strcmp(a.devUser, b.devUser) != 0 || a.port != b.port)
            std::abort();
    }
    return 0;
}
