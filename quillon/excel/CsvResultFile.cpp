#include "excel/CsvResultFile.h"

#include "devicelist/DeviceInfo.h"
#include "devicelist/DeviceListCsvFile.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"

#include <cstring>

namespace {

std::string Lang(const char16_t* key) { return WStringToMultiByte(GetLangTextString(key), 65001); }

template <size_t N>
bool CopyField(char (&field)[N], const std::string& text)
{
    if (text.size() >= N)
        return false;
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), text.size());
    return true;
}

} // namespace

CCsvResultFile::CCsvResultFile(std::string path) : m_path(std::move(path)) {}

CCsvResultFile::~CCsvResultFile() { Close(); }

bool CCsvResultFile::OpenForAppend()
{
    if (m_file)
        std::fclose(m_file);
    m_file = std::fopen(m_path.c_str(), "ab");
    m_failed = false;
    return m_file != nullptr;
}

bool CCsvResultFile::Replace(const std::vector<std::string>& header)
{
    if (m_file)
        std::fclose(m_file);
    std::remove(m_path.c_str());
    m_file = std::fopen(m_path.c_str(), "wb");
    m_failed = false;
    return m_file && WriteLine(header);
}

bool CCsvResultFile::WriteLine(const std::vector<std::string>& fields)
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

bool CCsvResultFile::WriteFaceResultHeader()
{
    return Replace({Lang(u"IP Address"), Lang(u"UserID"), Lang(u"ErrorInfo")});
}

bool CCsvResultFile::WriteFaceResultRow(const ERROR_FACE_INFO& info)
{
    return WriteLine({FixedText(info.szIP), FixedText(info.szUserID), FixedText(info.szErrorInfo)});
}

bool CCsvResultFile::WritePersonList()
{
    return Replace({Lang(u"UserID"), Lang(u"UserName"), Lang(u"RoomNum"), Lang(u"PicPath")});
}

bool CCsvResultFile::Close()
{
    if (!m_file)
        return !m_failed;
    const bool ok = std::fflush(m_file) == 0 && std::fclose(m_file) == 0 && !m_failed;
    m_file = nullptr;
    return ok;
}

bool CCsvResultFile::ReadPersonList(const std::string& path, std::vector<PersonFaceInfoPtr>& persons)
{
    std::vector<std::vector<std::string>> records;
    if (!CDeviceListCsvFile::ReadDataRecords(path, 4, records))
        return false;
    for (auto& r : records) {
        for (auto& field : r)
            field = CDeviceListCsvFile::DecodeGuard(field);
        auto person = std::make_shared<PERSON_FACE_INFO>();
        std::memset(person.get(), 0, sizeof(PERSON_FACE_INFO));
        bool ok = CopyField(person->szUserID, r[0]) && CopyField(person->szUserName, r[1]) &&
                  CopyField(person->szPicPath, r[3]);
        size_t start = 0;
        const std::string& rooms = r[2];
        while (ok && start < rooms.size()) {
            size_t end = rooms.find(';', start);
            if (end == std::string::npos)
                end = rooms.size();
            if (end > start) {
                ok = person->nRoomNum < 32 && CopyField(person->szRoomNo[person->nRoomNum], rooms.substr(start, end - start));
                if (ok)
                    ++person->nRoomNum;
            }
            start = end + 1;
        }
        if (!ok) {
            persons.clear();
            return false;
        }
        persons.push_back(person);
    }
    return true;
}
