// corvalink: door-phone entry points: the device's password rules and its
// production definition (model text). Included by corvalink.h.
#ifndef CORVALINK_CORVAVDP_H
#define CORVALINK_CORVAVDP_H

#include <stddef.h>
#include <stdint.h>

#ifndef CORVA_API
#define CORVA_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Commands of NetQueryByCommand.
#define CORVA_QUERY_USER_MNG_CAPS 9 // in: 4-byte size record; out: tagNET_OUT_USER_MNG_GETCAPS

typedef struct tagNET_IN_USER_MNG_GETCAPS {
  uint32_t dwSize; // 4
} tagNET_IN_USER_MNG_GETCAPS;

// Password rules of the device's accounts.
typedef struct tagNET_OUT_USER_MNG_GETCAPS {
  uint32_t dwSize;            // 0: 284
  int32_t nMaxUsers;          // 4
  int32_t nMinPwdLen;         // 8
  int32_t nMaxPwdLen;         // 12
  char szPwdCharType[256];    // 16: "Number Lower Upper Symbol" or a subset
  int32_t reserved[3];        // 272
} tagNET_OUT_USER_MNG_GETCAPS;

// NetUploadFile: a local file copied into a device folder.
typedef struct tagNET_IN_UPLOAD_FILE {
  uint32_t dwSize;            // sizeof: 40 on x86-64
  const char* szSrcFile;      // local path
  const char* szFileName;     // device file name
  const char* szFolderName;   // device folder, ending in "/"
  int32_t reserved[2];
} tagNET_IN_UPLOAD_FILE;
typedef struct tagNET_OUT_UPLOAD_FILE {
  uint32_t dwSize;            // 4
} tagNET_OUT_UPLOAD_FILE;
// Largest file a device takes.
#define CORVA_MAX_UPLOAD_BYTES (1024 * 1024)

// NetSetReservedContact: an indoor monitor's reserved phone number or e-mail.
#define CORVA_RESERVED_PHONE 1
#define CORVA_RESERVED_EMAIL 2
typedef struct tagNET_IN_SET_RESERVED_CONTACT {
  uint32_t dwSize;            // 264
  int32_t nType;              // CORVA_RESERVED_PHONE or CORVA_RESERVED_EMAIL
  char szContact[256];
} tagNET_IN_SET_RESERVED_CONTACT;
typedef struct tagNET_OUT_SET_RESERVED_CONTACT {
  uint32_t dwSize;            // 4; nothing is written beyond it
} tagNET_OUT_SET_RESERVED_CONTACT;

#ifdef __cplusplus
static_assert(sizeof(tagNET_IN_SET_RESERVED_CONTACT) == 264, "reserved contact size");
static_assert(sizeof(tagNET_OUT_USER_MNG_GETCAPS) == 284, "user caps size");
static_assert(offsetof(tagNET_OUT_USER_MNG_GETCAPS, szPwdCharType) == 16, "user caps text");
#endif

// Query by command: command 9 fills the password rules. Unknown commands fail
// with CORVA_ERR_NOT_SUPPORTED.
CORVA_API int32_t NetQueryByCommand(int32_t loginHandle, int32_t command, const void* in, void* out, int32_t waitMs);
// NetGetProductionDefinition and its record are declared in CorvaMaintain.h.

// Copies a local file into a device folder (stored as the device's uploads,
// listed by CorvaGetDeviceState). The last value is the caller's, unused.
CORVA_API int32_t NetUploadFile(int32_t loginHandle, const tagNET_IN_UPLOAD_FILE* in, tagNET_OUT_UPLOAD_FILE* out,
                                const void* user);
// Sets the reserved contact (the device's password-reset phone or e-mail).
CORVA_API int32_t NetSetReservedContact(int32_t loginHandle, const tagNET_IN_SET_RESERVED_CONTACT* in,
                                        tagNET_OUT_SET_RESERVED_CONTACT* out, int32_t waitMs);
// The network parameters last set with NetSetNetworkParams (zero: none set).
CORVA_API int32_t NetGetNetworkParams(NetNetworkParam* param);
// Test control: the bytes of an uploaded file; returns the file size (0: none)
// and copies at most bufferSize bytes.
CORVA_API uint32_t CorvaGetUploadedFile(const char* mac, const char* path, char* buffer, uint32_t bufferSize);

#ifdef __cplusplus
}
#endif

#endif // CORVALINK_CORVAVDP_H
