#include "excel/CsvResultFile.h"
#include "base/SFStreamConvert.h"

#include "devicerecord/DeviceInfo.h"
#include "excel/DeviceListCsvFile.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"

#include <cstring>

namespace {

std::string Lang(const char16_t* key) { return SF_SOFT_BASE::WideToUtf8(GetLangTextString(key)); }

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

bool CCsvResultFile::WriteFaceResultHeader()
{
    return ReplaceWithHeader({Lang(u"IP Address"), Lang(u"UserID"), Lang(u"ErrorInfo")});
}

bool CCsvResultFile::WriteFaceResultRow(const ERROR_FACE_INFO& info)
{
    return WriteLine({FixedText(info.szIP), FixedText(info.szUserID), FixedText(info.szErrorInfo)});
}

bool CCsvResultFile::WritePersonList()
{
    return ReplaceWithHeader({Lang(u"UserID"), Lang(u"UserName"), Lang(u"RoomNum"), Lang(u"PicPath")});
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
