#include "excel/PackConfigCsvFile.h"
#include "base/SFStreamConvert.h"

#include "devicerecord/DeviceInfo.h"
#include "excel/DeviceListCsvFile.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"

#include <cstring>

namespace {

std::string Lang(const char16_t* key) { return SF_SOFT_BASE::WideToUtf8(GetLangTextString(key)); }

} // namespace

bool CPackConfigCsvFile::WritePackConfigHeader()
{
    // Begins as the device list file does, so that spreadsheet programs read both as UTF-8.
    return ReplaceWithHeader({Lang(u"Type"), Lang(u"Model"), Lang(u"Version"), Lang(u"PackConfig Path")}, true);
}

bool CPackConfigCsvFile::WritePackConfigRow(PackConfigItemPtr item)
{
    if (!item)
        return false;
    return WriteLine({FixedText(item->szType), FixedText(item->szModel), FixedText(item->szVersion),
                      FixedText(item->szPackConfigPath)});
}

bool CPackConfigCsvFile::ReadPackConfigList(std::vector<PackConfigItemPtr>& items)
{
    std::vector<std::vector<std::string>> records;
    if (!CDeviceListCsvFile::ReadDataRecords(Path(), 4, records))
        return false;
    for (const auto& fields : records) {
        auto item = std::make_shared<TAG_PACKCONFIG_ITEM>();
        std::memset(item.get(), 0, sizeof *item);
        CopyFixedUtf8(item->szType, fields[0]);
        CopyFixedUtf8(item->szModel, fields[1]);
        CopyFixedUtf8(item->szVersion, fields[2]);
        CopyFixedUtf8(item->szPackConfigPath, fields[3]);
        items.push_back(item);
    }
    return true;
}
