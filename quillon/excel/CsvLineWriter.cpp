#include "excel/CsvLineWriter.h"

#include "safefile/SFBoundedRead.h"
#include "excel/DeviceListCsvFile.h"

CCsvLineWriter::~CCsvLineWriter() = default;

bool CCsvLineWriter::Start()
{
    m_out = std::make_unique<SF_SOFT_BASE::CSFReplaceFile>(m_path);
    m_failed = !m_out->Open();
    if (m_failed && !m_error)
        m_error = m_out->Error();
    return !m_failed;
}

bool CCsvLineWriter::ReplaceWithHeader(const std::vector<std::string>& header, bool byteOrderMark)
{
    if (!Start())
        return false;
    if (byteOrderMark)
        m_failed = !m_out->Write("\xEF\xBB\xBF", 3);
    return WriteLine(header);
}

bool CCsvLineWriter::OpenForAppend()
{
    std::string old;
    const SF_SOFT_BASE::ReadFault fault = SF_SOFT_BASE::ReadBoundedFile(m_path, kMaxAppendBytes, old);
    if (fault != SF_SOFT_BASE::ReadFault::None && fault != SF_SOFT_BASE::ReadFault::Missing) {
        m_out.reset();
        return false;
    }
    if (!Start())
        return false;
    m_failed = !m_out->Write(old);
    return !m_failed;
}

bool CCsvLineWriter::WriteLine(const std::vector<std::string>& fields)
{
    if (!m_out || m_failed)
        return false;
    m_failed = !m_out->Write(CDeviceListCsvFile::JoinRecord(fields));
    if (m_failed && !m_error)
        m_error = m_out->Error();
    return !m_failed;
}

bool CCsvLineWriter::Close()
{
    if (!m_out)
        return false;
    const bool ok = !m_failed && m_out->Commit();
    if (!ok && !m_error)
        m_error = m_out->Error();
    m_out.reset();
    return ok;
}
