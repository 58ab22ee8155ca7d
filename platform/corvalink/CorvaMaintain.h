// Maintenance entry points: device time, reboot, restore of defaults, the
// server-address and video-standard records, the production definition and
// configuration packages. Included by corvalink.h.
#ifndef CORVALINK_CORVAMAINTAIN_H
#define CORVALINK_CORVAMAINTAIN_H

#include "corvalink/corvalink.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Device time: NET_DEVICE_TIME of CorvaSession.h (command 8 of NetSetDevConfig).

// NetControlDevice actions.
#define CORVA_CONTROL_REBOOT 0
#define CORVA_CONTROL_RESTORE_DEFAULT 110

// NetRestoreDefaultsEx: restore every configuration.
typedef struct NET_IN_RESTORE_DEFAULT {
  uint32_t dwSize;                // 4
} NET_IN_RESTORE_DEFAULT;
typedef struct NET_OUT_RESTORE_DEFAULT {
  uint32_t dwSize;                // 4
} NET_OUT_RESTORE_DEFAULT;

// NetResetDevice: restore all but the device's network settings.
typedef struct NET_IN_RESET_SYSTEM {
  uint32_t dwSize;                // 8
  int32_t nType;                  // 1
} NET_IN_RESET_SYSTEM;
typedef struct NET_OUT_RESET_SYSTEM {
  uint32_t dwSize;                // 4
} NET_OUT_RESET_SYSTEM;

// Command 9002: the server the device reports to.
#define CORVA_COMMAND_SERVER_INFO 9002
typedef struct NET_SERVER_INFO_CFG {
  uint32_t dwSize;                // 72
  char szAddress[64];
  int32_t nPort;
} NET_SERVER_INFO_CFG;

// Command 11: video standard, 1 PAL, 2 NTSC.
#define CORVA_COMMAND_VIDEO_STANDARD 11
typedef struct NET_VIDEO_STANDARD_CFG {
  uint32_t dwSize;                // 8
  int32_t nStandard;
} NET_VIDEO_STANDARD_CFG;

// Production definition: channel counts, the device type (model) text at
// byte 16, and at byte 164 the supported video standards (bit 0 value 1,
// bit 1 value 2).
typedef struct tagNET_PRODUCTION_DEFNITION {
  uint32_t dwSize;                // 0: 7936
  int32_t nVideoInChannel;        // 4
  int32_t nVideoOutChannel;       // 8
  int32_t nAlarmIn;               // 12
  char szDeviceType[64];          // 16
  uint8_t reserved1[84];          // 80
  uint8_t byVideoStandards;       // 164
  uint8_t reserved2[7771];
} tagNET_PRODUCTION_DEFNITION;

// NetQueryDevInfo type 4: software version (the record of
// NetGetSoftwareVersionInfo; the version text at offset 4).
#define CORVA_DEVINFO_SOFTWARE_VERSION 4

CORVA_API int32_t NetSetDeviceTime(int32_t loginHandle, const NET_DEVICE_TIME* time);
// NetReboot is declared in CorvaInit.h.
CORVA_API int32_t NetControlDevice(int32_t loginHandle, int32_t action, void* param, int32_t waitMs);
CORVA_API int32_t NetRestoreDefaultsEx(int32_t loginHandle, const NET_IN_RESTORE_DEFAULT* in,
                                       NET_OUT_RESTORE_DEFAULT* out, int32_t waitMs);
CORVA_API int32_t NetResetDevice(int32_t loginHandle, const NET_IN_RESET_SYSTEM* in, NET_OUT_RESET_SYSTEM* out,
                                 int32_t waitMs);
CORVA_API int32_t NetGetProductionDefinition(int32_t loginHandle, tagNET_PRODUCTION_DEFNITION* info, int32_t waitMs);
// The package is a text of the library's own format; returnedSize gets its length.
CORVA_API int32_t NetExportPackConfig(int32_t loginHandle, char* buffer, uint32_t bufferSize, uint32_t* returnedSize,
                                      int32_t reserved, int32_t waitMs);
// Refused (0x80000007) for a package of another model; a package that is not
// one of ours: 0x800003F3.
CORVA_API int32_t NetImportPackConfig(int32_t loginHandle, const char* data, uint32_t length, int32_t reserved,
                                      int32_t waitMs);

// Control: how many reboots and restores the device took (-1 unknown MAC).
CORVA_API int32_t CorvaGetRebootCount(const char* mac);
CORVA_API int32_t CorvaGetRestoreCount(const char* mac);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(sizeof(NET_DEVICE_TIME) == 24, "device time size");
static_assert(sizeof(NET_SERVER_INFO_CFG) == 72, "server info size");
static_assert(sizeof(tagNET_PRODUCTION_DEFNITION) == 7936, "production definition size");
static_assert(offsetof(tagNET_PRODUCTION_DEFNITION, byVideoStandards) == 164, "production definition layout");
static_assert(offsetof(tagNET_PRODUCTION_DEFNITION, szDeviceType) == 16, "production type");
#endif

#endif // CORVALINK_CORVAMAINTAIN_H
