#include "excel/PackConfigCsvFile.h"

#include "devicelist/DeviceInfo.h"
#include "devicelist/DeviceListCsvFile.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"

#include <cstring>

namespace {

std::string Lang(const char16_t* key)
{
    return WStringToMultiByte(GetLangTextString(key), 65001);
}

} // namespace

CPackConfigCsvFile::CPackConfigCsvFile(std::string path) : m_path(std::move(path)) {}

CPackConfigCsvFile::~CPackConfigCsvFile()
{
    if (m_file)
        std::fclose(m_file);
}

bool CPackConfigCsvFile::WriteLine(const std::vector<std::string>& fields)
{
    if (!m_file)
        return false;
    const std::string line = CDeviceListCsvFile::JoinRecord(fields);
    if (std::fwrite(line.data(), 1, line.size(), m_file) != line.size()) {
        m_failed = true;
        return false;
    }
    return true;
}

bool CPackConfigCsvFile::WritePackConfigHeader()
{
    if (m_file)
        std::fclose(m_file);
    std::remove(m_path.c_str());
    m_file = std::fopen(m_path.c_str(), "wb");
    if (!m_file)
        return false;
    m_failed = false;
    return WriteLine({Lang(u"Type"), Lang(u"Model"), Lang(u"Version"), Lang(u"PackConfig Path")});
}

bool CPackConfigCsvFile::WritePackConfigRow(PackConfigItemPtr item)
{
    if (!item)
        return false;
    return WriteLine({FixedText(item->szType), FixedText(item->szModel), FixedText(item->szVersion),
                      FixedText(item->szPackConfigPath)});
}

bool CPackConfigCsvFile::Close()
{
    if (!m_file)
        return false;
    bool ok = !m_failed && std::fflush(m_file) == 0 && !std::ferror(m_file);
    ok = std::fclose(m_file) == 0 && ok;
    m_file = nullptr;
    return ok;
}

bool CPackConfigCsvFile::ReadPackConfigList(std::vector<PackConfigItemPtr>& items)
{
    std::vector<std::vector<std::string>> records;
    if (!CDeviceListCsvFile::ReadDataRecords(m_path, 4, records))
        return false;
    for (const auto& fields : records) {
        auto item = std::make_shared<TAG_PACKCONFIG_ITEM>();
        std::memset(item.get(), 0, sizeof *item);
        CopyFixedText(item->szType, fields[0]);
        CopyFixedText(item->szModel, fields[1]);
        CopyFixedText(item->szVersion, fields[2]);
        CopyFixedText(item->szPackConfigPath, fields[3]);
        items.push_back(item);
    }
    return true;
}
