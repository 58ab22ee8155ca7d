#pragma once
// One person of a face-picture import, and one person a device refused.
#include <cstdint>
#include <memory>

struct PERSON_FACE_INFO
{
    char szUserID[32];
    char szUserName[128];
    int32_t nRoomNum;
    char szRoomNo[32][64];
    char szPicPath[260];
};
static_assert(sizeof(PERSON_FACE_INFO) == 2472, "person record");
typedef std::shared_ptr<PERSON_FACE_INFO> PersonFaceInfoPtr;

struct ERROR_FACE_INFO
{
    char szUserID[32];
    char szErrorInfo[520];
    uint32_t nErrorCode;
    char szIP[64];
};
static_assert(sizeof(ERROR_FACE_INFO) == 620, "refusal record");
