// Face service of access and door-phone devices: one person with face
// pictures sent to the device.
#ifndef CORVALINK_CORVAFACE_H
#define CORVALINK_CORVAFACE_H

#include "corvalink/corvalink.h"

#ifdef __cplusplus
extern "C" {
#endif

#define CORVA_FACE_OPERATE_ADD 0
#define CORVA_FACE_MAX_ROOMS 32
#define CORVA_FACE_MAX_PICTURES 5
// Refusals of a person.
#define CORVA_ERR_FACE_RETURN_DATA     0x80000015u
#define CORVA_ERR_FACE_PHOTO_SIZE      0x80000404u
#define CORVA_ERR_FACE_USER_NOT_EXIST  0x80000405u
#define CORVA_ERR_FACE_FEATURE         0x80000406u
#define CORVA_ERR_FACE_PHOTO_EXIST     0x80000407u
#define CORVA_ERR_FACE_OVERFLOW        0x80000408u
#define CORVA_ERR_FACE_PHOTO_FORMAT    0x8000040Cu

// Natural layout; dwSize = sizeof.
typedef struct NET_IN_ADD_FACE_INFO {
  uint32_t dwSize;
  char szUserID[32];
  char szUserName[128];
  int32_t nRoomNum;
  char szRoomNo[CORVA_FACE_MAX_ROOMS][16];
  uint8_t reserved1[41724 - 680];
  int32_t nFacePhotoNum;
  uint32_t nFacePhotoLen[CORVA_FACE_MAX_PICTURES];
  char* pFacePhoto[CORVA_FACE_MAX_PICTURES];
  uint8_t reserved2[360];
} NET_IN_ADD_FACE_INFO;

typedef struct NET_OUT_ADD_FACE_INFO {
  uint32_t dwSize;
} NET_OUT_ADD_FACE_INFO;

// Operation 0 adds (or replaces) the person of an NET_IN_ADD_FACE_INFO.
CORVA_API int32_t NetOperateFaceService(int32_t loginHandle, int32_t operation, const void* in, void* out,
                                        int32_t waitMs);

#ifdef __cplusplus
} // extern "C"
static_assert(offsetof(NET_IN_ADD_FACE_INFO, nRoomNum) == 164 && offsetof(NET_IN_ADD_FACE_INFO, szRoomNo) == 168 &&
                  offsetof(NET_IN_ADD_FACE_INFO, nFacePhotoNum) == 41724 &&
                  offsetof(NET_IN_ADD_FACE_INFO, nFacePhotoLen) == 41728,
              "face record");
#endif

#endif // CORVALINK_CORVAFACE_H
