// Password reset of a device without a login: its reset description (the text
// a QR code or a request file carries, and its reserved contact), its password
// rules, the check of a security code and the reset itself. The device is
// named by its MAC address; the last argument is the local address through
// which it was found (null: any).
#ifndef CORVALINK_CORVARESET_H
#define CORVALINK_CORVARESET_H

#include "corvalink/corvalink.h"

#ifdef __cplusplus
extern "C" {
#endif

// Wrong security code, password against the device's rules, reset switched
// off, device not initialised, too many wrong codes.
#define CORVA_ERR_RESET_NOT_COMPLY        0x800003F8u
#define CORVA_ERR_SECURITY_CODE           0x800003FAu
#define CORVA_ERR_RESET_CLOSED            0x80000401u
#define CORVA_ERR_RESET_UNINITIALIZED     0x80000457u
#define CORVA_ERR_RESET_TOO_MANY          0x8000045Au

typedef struct tagNET_IN_CHECK_SECURITY_CODE {
  uint32_t dwSize;                // 76
  char szMac[40];
  char szSecurity[16];
  char szPhone[16];
} tagNET_IN_CHECK_SECURITY_CODE;

typedef struct tagNET_OUT_CHECK_SECURITY_CODE {
  uint32_t dwSize;
} tagNET_OUT_CHECK_SECURITY_CODE;

typedef struct tagNET_IN_DESCRIPTION_FOR_RESET_PWD {
  uint32_t dwSize;                // 176
  char szMac[40];
  uint8_t reserved[132];
} tagNET_IN_DESCRIPTION_FOR_RESET_PWD;

// The caller gives the text buffer; the library fills the contact texts, the
// text and its length.
typedef struct tagNET_OUT_DESCRIPTION_FOR_RESET_PWD {
  uint32_t dwSize;
  char szCellPhone[32];
  char szMailAddr[64];
  char* pQrCode;
  uint32_t nQrCodeLen;            // size of the buffer
  uint32_t nQrCodeLenRet;         // length written
} tagNET_OUT_DESCRIPTION_FOR_RESET_PWD;

typedef struct tagNET_IN_PWD_SPECI {
  uint32_t dwSize;                // 44
  char szMac[40];
} tagNET_IN_PWD_SPECI;

typedef struct tagNET_OUT_PWD_SPECI {
  uint32_t dwSize;                // 272
  int32_t nMaxPwdLen;
  int32_t nMinPwdLen;
  char szCombine[128];            // allowed kinds: "Number", "Lower", "Upper", "Symbol"
  char szSpecialChars[128];
  int32_t reserved;
} tagNET_OUT_PWD_SPECI;

typedef struct tagNET_IN_RESET_PWD {
  uint32_t dwSize;                // 340
  char szMac[40];
  char szUserName[128];
  char szPwd[128];
  char szSecurity[20];
  char szContact[16];
  int32_t bSetContact;
} tagNET_IN_RESET_PWD;

typedef struct tagNET_OUT_RESET_PWD {
  uint32_t dwSize;
} tagNET_OUT_RESET_PWD;

CORVA_API int32_t NetGetPwdResetDescription(const tagNET_IN_DESCRIPTION_FOR_RESET_PWD* in,
                                            tagNET_OUT_DESCRIPTION_FOR_RESET_PWD* out, int32_t waitMs,
                                            const char* localIp);
CORVA_API int32_t NetGetPasswordSpecification(const tagNET_IN_PWD_SPECI* in, tagNET_OUT_PWD_SPECI* out,
                                              int32_t waitMs, const char* localIp);
CORVA_API int32_t NetCheckSecurityCode(const tagNET_IN_CHECK_SECURITY_CODE* in, tagNET_OUT_CHECK_SECURITY_CODE* out,
                                       int32_t waitMs, const char* localIp);
CORVA_API int32_t NetResetPassword(const tagNET_IN_RESET_PWD* in, tagNET_OUT_RESET_PWD* out, int32_t waitMs,
                                   const char* localIp);

// Control entry point: copies the device's current security code (empty when
// none was sent yet); returns its length, or -1 for an unknown or off-line device.
CORVA_API int32_t CorvaGetSecurityCode(const char* mac, char* buffer, uint32_t bufferSize);
// Control entry point: the device's reserved phone and e-mail and its reset-way
// byte; 0, or -1 for an unknown or off-line device. Null buffers are skipped.
CORVA_API int32_t CorvaGetPwdResetContact(const char* mac, char* phone, uint32_t phoneSize, char* email,
                                          uint32_t emailSize, uint8_t* resetWay);

#ifdef __cplusplus
} // extern "C"
static_assert(sizeof(tagNET_IN_CHECK_SECURITY_CODE) == 76, "check input");
static_assert(sizeof(tagNET_IN_DESCRIPTION_FOR_RESET_PWD) == 176, "description input");
static_assert(sizeof(tagNET_IN_PWD_SPECI) == 44 && sizeof(tagNET_OUT_PWD_SPECI) == 272, "rules records");
static_assert(sizeof(tagNET_IN_RESET_PWD) == 340 && offsetof(tagNET_IN_RESET_PWD, szPwd) == 172 &&
                  offsetof(tagNET_IN_RESET_PWD, szSecurity) == 300 && offsetof(tagNET_IN_RESET_PWD, bSetContact) == 336,
              "reset input");
#endif

#endif // CORVALINK_CORVARESET_H
