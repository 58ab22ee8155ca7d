// Entry points of device initialisation, device languages,
// restart and the address change by multicast (included by corvalink.h).
#ifndef CORVALINK_CORVAINIT_H
#define CORVALINK_CORVAINIT_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CORVA_ERR_ALREADY_INITIALIZED 0x80000410u // the device already has its main account
#define CORVA_ERR_PASSWORD_RULE       0x80000411u // the new password breaks the device's password rules

// NetInitDevice input (400 bytes): creates the device's main account.
typedef struct tagNET_IN_INIT_DEVICE_ACCOUNT {
  uint32_t dwSize;                // 400
  char szMac[40];
  char szUserName[128];
  char szPwd[128];
  char szCellPhone[32];           // password-reset contact, or empty
  char szMail[64];
  uint8_t byInitStatus;
  uint8_t byPwdResetWay;
  uint8_t reserved[2];
} tagNET_IN_INIT_DEVICE_ACCOUNT;

// Output of NetInitDevice and NetInitDeviceSettings, and of the multicast change (4 bytes).
typedef struct tagNET_OUT_SIZE_ONLY {
  uint32_t dwSize;                // 4
} tagNET_OUT_SIZE_ONLY;
typedef tagNET_OUT_SIZE_ONLY tagNET_OUT_INIT_DEVICE_ACCOUNT;

// NetInitDeviceSettings input (308 bytes).
typedef struct tagNET_IN_INIT_DEVICE_SETTINGS {
  uint32_t dwSize;                // 308
  char szMac[40];
  char szUserName[128];
  char szPwd[128];
  uint16_t wSwitches;             // bit 1 P2P, bit 9 automatic check
  uint16_t reserved;
  uint32_t dwVideoStandard;       // 0 unchanged
} tagNET_IN_INIT_DEVICE_SETTINGS;

// NetGetDeviceLanguages input (4 bytes) and output (608 bytes).
typedef struct tagNET_IN_DEV_LANGUAGES {
  uint32_t dwSize;                // 4
} tagNET_IN_DEV_LANGUAGES;
typedef struct tagNET_OUT_DEV_LANGUAGES {
  uint32_t dwSize;                // 608
  int32_t nCount;
  char szNames[50][12];
} tagNET_OUT_DEV_LANGUAGES;

// NetModifyDeviceByMulticast input (3236 bytes): the device's search record
// with the new address, mask, gateway and DHCP byte.
typedef struct tagNET_IN_MODIFY_BY_MULTICAST {
  uint32_t dwSize;                // 3236
  struct SearchDeviceRecord record;
} tagNET_IN_MODIFY_BY_MULTICAST;

// Initialisation without a login, found by MAC; localAddress may be null.
CORVA_API int32_t NetInitDevice(const tagNET_IN_INIT_DEVICE_ACCOUNT* in, tagNET_OUT_SIZE_ONLY* out, int32_t waitMs,
                                const char* localAddress);
CORVA_API int32_t NetInitDeviceSettings(const tagNET_IN_INIT_DEVICE_SETTINGS* in, tagNET_OUT_SIZE_ONLY* out,
                                        int32_t waitMs, const char* localAddress);
CORVA_API int32_t NetModifyDeviceByMulticast(const tagNET_IN_MODIFY_BY_MULTICAST* in, tagNET_OUT_SIZE_ONLY* out,
                                             int32_t waitMs);
// After a login.
CORVA_API int32_t NetGetDeviceLanguages(int32_t loginHandle, const tagNET_IN_DEV_LANGUAGES* in,
                                        tagNET_OUT_DEV_LANGUAGES* out, int32_t waitMs);
CORVA_API int32_t NetReboot(int32_t loginHandle);

#ifdef __cplusplus
}
static_assert(sizeof(tagNET_IN_INIT_DEVICE_ACCOUNT) == 400, "init account size");
static_assert(offsetof(tagNET_IN_INIT_DEVICE_ACCOUNT, szMail) == 332, "init mail");
static_assert(offsetof(tagNET_IN_INIT_DEVICE_ACCOUNT, byPwdResetWay) == 397, "init reset way");
static_assert(sizeof(tagNET_IN_INIT_DEVICE_SETTINGS) == 308, "init settings size");
static_assert(offsetof(tagNET_IN_INIT_DEVICE_SETTINGS, dwVideoStandard) == 304, "init video standard");
static_assert(sizeof(tagNET_OUT_DEV_LANGUAGES) == 608, "languages size");
static_assert(sizeof(tagNET_IN_MODIFY_BY_MULTICAST) == 3236, "multicast size");
#endif

#endif // CORVALINK_CORVAINIT_H
