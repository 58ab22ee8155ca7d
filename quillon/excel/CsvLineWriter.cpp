#include "excel/CsvLineWriter.h"

#include "devicelist/DeviceListCsvFile.h"

CCsvLineWriter::~CCsvLineWriter()
{
    if (m_file)
        std::fclose(m_file);
}

bool CCsvLineWriter::ReplaceWithHeader(const std::vector<std::string>& header)
{
    if (m_file)
        std::fclose(m_file);
    std::remove(m_path.c_str());
    m_file = std::fopen(m_path.c_str(), "wb");
    m_failed = false;
    return m_file && WriteLine(header);
}

bool CCsvLineWriter::OpenForAppend()
{
    if (m_file)
        std::fclose(m_file);
    m_file = std::fopen(m_path.c_str(), "ab");
    m_failed = false;
    return m_file != nullptr;
}

bool CCsvLineWriter::WriteLine(const std::vector<std::string>& fields)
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

bool CCsvLineWriter::Close()
{
    if (!m_file)
        return false;
    bool ok = !m_failed && std::fflush(m_file) == 0 && !std::ferror(m_file);
    ok = std::fclose(m_file) == 0 && ok;
    m_file = nullptr;
    return ok;
}
