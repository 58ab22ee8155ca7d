// The face-picture import of the system configuration: every person of the
// list, with its picture, goes to each device of the run; the persons a
// device refuses become lines of the result file, written on loop 8 so that
// the header always comes first.
#include "base/SFFixedText.h"
#include "configsession/SessionTasks.h"
#include "corvalink/CorvaFace.h"
#include "excel/CsvResultFile.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "safefile/SFBoundedRead.h"
#include "sysconfig/ConfigLogic.h"
#include "sysconfig/ConfigUILogic.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

const char* const kFile = "sysconfig/configlogicface";


// The whole picture file in memory; state -2 when it does not open, -1 when
// it is empty or cannot be buffered.
std::unique_ptr<char[]> ReadPicture(const char* path, uint32_t* length, int* state)
{
    *length = 0;
    *state = 0;
    // A pipe or a device there is no picture, and would never end.
    FILE* file =
        SF_SOFT_BASE::RegularFileFault(path) == SF_SOFT_BASE::ReadFault::None ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        *state = -2;
        return nullptr;
    }
    std::unique_ptr<char[]> data;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    std::rewind(file);
    if (size > 0 && size <= 0x7FFFFFFF)
        data.reset(new (std::nothrow) char[static_cast<size_t>(size)]);
    if (data && std::fread(data.get(), 1, static_cast<size_t>(size), file) == static_cast<size_t>(size)) {
        *length = static_cast<uint32_t>(size);
    } else {
        data.reset();
        *state = -1;
    }
    std::fclose(file);
    return data;
}

} // namespace

bool CConfigLogic::SetExceptionPath(const std::string& path)
{
    // A cut path would name another file.
    if (path.empty() || path.size() > sizeof m_szExceptionPath - 1 || path.find('\0') != std::string::npos)
        return false;
    CopyFixedUtf8(m_szExceptionPath, path.c_str(), sizeof m_szExceptionPath - 1);
    auto self = shared_from_this();
    PostSessionTask(
        TrivaneBase::ML_LOG, self, [self]() { self->DeleteAndNewExceptinFile(); }, kFile,
        "CConfigLogic::SetExceptionPath", "&CConfigLogic::DeleteAndNewExceptinFile");
    return true;
}

bool CConfigLogic::DeleteAndNewExceptinFile()
{
    CCsvResultFile file(m_szExceptionPath);
    return file.WriteFaceResultHeader() && file.Close();
}

void CConfigLogic::PrintExceptionInfo(const std::vector<ERROR_FACE_INFO>& errors)
{
    CCsvResultFile file(m_szExceptionPath);
    if (!file.OpenForAppend())
        return;
    for (const ERROR_FACE_INFO& info : errors)
        file.WriteFaceResultRow(info);
    file.Close();
}

void CConfigLogic::GetFaceErrInfo(uint32_t error, const char* picturePath, char output[520], int pictureState)
{
    const std::u16string path = QString::fromUtf8(picturePath ? picturePath : "").toStdU16String() + u" ";
    std::u16string text;
    switch (error) {
    case 0: text = GetLangTextString(u"Operate Success!"); break;
    case CORVA_ERR_FACE_RETURN_DATA:
        text = path + GetLangTextString(pictureState == -1   ? u"Allocate memory failed"
                                        : pictureState == -2 ? u"Failed to open file."
                                                             : u"return data error");
        break;
    case CORVA_ERR_FACE_PHOTO_SIZE: text = path + GetLangTextString(u"Photo Size Exceeds Limit!"); break;
    case CORVA_ERR_FACE_USER_NOT_EXIST: text = GetLangTextString(u"User Not Exist!"); break;
    case CORVA_ERR_FACE_FEATURE: text = path + GetLangTextString(u"Extract Feature Failed!"); break;
    case CORVA_ERR_FACE_PHOTO_EXIST: text = path + GetLangTextString(u"Photo Exist!"); break;
    case CORVA_ERR_FACE_OVERFLOW: text = GetLangTextString(u"Photo Over Flow!"); break;
    case CORVA_ERR_FACE_PHOTO_FORMAT: text = path + GetLangTextString(u"Photo Format Error!"); break;
    default: text = GetLangTextString(u"Unkown Error!"); break;
    }
    CopyBoundedText(output, 520, SF_SOFT_BASE::WideToUtf8(text).c_str(), FieldCode::Utf8);
}

void CConfigLogic::ConfigFacePics(int32_t login, const std::string& ip, const std::string& mac)
{
    std::vector<ERROR_FACE_INFO> errors;
    size_t accepted = 0;
    std::unique_ptr<NET_IN_ADD_FACE_INFO> in(new (std::nothrow) NET_IN_ADD_FACE_INFO);
    for (const PersonFaceInfoPtr& person : in ? m_vecFaceList : std::vector<PersonFaceInfoPtr>()) {
        std::memset(in.get(), 0, sizeof(NET_IN_ADD_FACE_INFO));
        in->dwSize = sizeof(NET_IN_ADD_FACE_INFO);
        CopyFixedUtf8(in->szUserID, person->szUserID, 31);
        CopyFixedUtf8(in->szUserName, person->szUserName, 127);
        // The record has room for 32 rooms; a larger count never reads past them.
        in->nRoomNum = std::max(0, std::min(person->nRoomNum, CORVA_FACE_MAX_ROOMS));
        for (int i = 0; i < in->nRoomNum; ++i)
            CopyFixedUtf8(in->szRoomNo[i], person->szRoomNo[i], 15);
        const std::string picturePath = FixedText(person->szPicPath);
        uint32_t length = 0;
        int state = 0;
        std::unique_ptr<char[]> picture = ReadPicture(picturePath.c_str(), &length, &state);
        if (picture) {
            in->nFacePhotoNum = 1;
            in->nFacePhotoLen[0] = length;
            in->pFacePhoto[0] = picture.get();
        }
        NET_OUT_ADD_FACE_INFO out{sizeof(NET_OUT_ADD_FACE_INFO)};
        if (NetOperateFaceService(login, CORVA_FACE_OPERATE_ADD, in.get(), &out, 30000)) {
            ++accepted;
            continue;
        }
        ERROR_FACE_INFO info;
        std::memset(&info, 0, sizeof info);
        info.nErrorCode = NetGetLastError();
        CopyFixedUtf8(info.szUserID, person->szUserID, 31);
        CopyFixedUtf8(info.szIP, ip.c_str(), 63);
        GetFaceErrInfo(info.nErrorCode, picturePath.c_str(), info.szErrorInfo, state);
        errors.push_back(info);
    }
    if (!errors.empty()) {
        auto self = shared_from_this();
        PostSessionTask(
            TrivaneBase::ML_LOG, self, [self, errors]() { self->PrintExceptionInfo(errors); }, kFile,
            "CConfigLogic::ConfigFacePics", "&CConfigLogic::PrintExceptionInfo");
    }
    // Success only when the device took every person (an empty list is no success).
    const int32_t result = !m_vecFaceList.empty() && accepted == m_vecFaceList.size() ? 1 : 0;
    PostConfigRet("CConfigLogic::ConfigFacePics", ip, mac, result, 1, 0);
}

bool CConfigUILogic::SetExceptionPath(const std::string& path) { return m_pConfigLogic->SetExceptionPath(path); }

void CConfigUILogic::SetFaceList(const std::vector<PersonFaceInfoPtr>& persons) { m_pConfigLogic->SetFacePics(persons); }
