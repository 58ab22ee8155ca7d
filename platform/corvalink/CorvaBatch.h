/* Batch-tool additions of the device network library: the device's IP filter
 * (command 29) and the password change of an account by its name. */
#ifndef CORVALINK_CORVABATCH_H
#define CORVALINK_CORVABATCH_H

#include "corvalink/corvalink.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CORVA_COMMAND_IP_FILTER 29
#define CORVA_IP_FILTER_ENTRIES 128

/* One address range of the IP filter (1184 bytes). */
typedef struct NET_IP_FILTER_ENTRY {
  char szStart[64];      /* 0 */
  char szEnd[64];        /* 64 */
  uint8_t reserved1[8];
  char szMac[20];        /* 136 */
  uint8_t reserved2[1028];
} NET_IP_FILTER_ENTRY;

/* The device's IP filter (378916 bytes), command 29 on channel -1. Mode: 0 no
 * filter, 1 allow list in force, 2 block list in force. */
typedef struct tagNET_CFG_IP_TABLE_FILTER_INFO {
  uint32_t dwSize;              /* 378916 */
  uint32_t reserved0;
  int32_t nMode;                /* 8 */
  int32_t nAllowCount;          /* 12 */
  uint32_t reserved1;
  NET_IP_FILTER_ENTRY allow[CORVA_IP_FILTER_ENTRIES];  /* 20 */
  int32_t nBlockCount;          /* 151572 */
  uint32_t reserved2;
  NET_IP_FILTER_ENTRY block[CORVA_IP_FILTER_ENTRIES];  /* 151580 */
  uint8_t tail[75784];
} tagNET_CFG_IP_TABLE_FILTER_INFO;

/* Input of NetModifyUserPasswordByName: the account's name, its new password
 * and its current password. */
typedef struct NET_IN_MODIFY_PASSWORD_BY_NAME {
  uint32_t dwSize;              /* 388 */
  char szUserName[128];
  char szNewPassword[128];
  char szOldPassword[128];
} NET_IN_MODIFY_PASSWORD_BY_NAME;

typedef struct NET_OUT_MODIFY_PASSWORD_BY_NAME {
  uint32_t dwSize;              /* 4 */
} NET_OUT_MODIFY_PASSWORD_BY_NAME;

CORVA_API int32_t NetModifyUserPasswordByName(int32_t loginHandle, const NET_IN_MODIFY_PASSWORD_BY_NAME* in,
                                              NET_OUT_MODIFY_PASSWORD_BY_NAME* out, int32_t waitMs);

#ifdef __cplusplus
}
static_assert(sizeof(NET_IP_FILTER_ENTRY) == 1184 && offsetof(NET_IP_FILTER_ENTRY, szMac) == 136, "filter entry");
static_assert(sizeof(tagNET_CFG_IP_TABLE_FILTER_INFO) == 378916 &&
                  offsetof(tagNET_CFG_IP_TABLE_FILTER_INFO, nMode) == 8 &&
                  offsetof(tagNET_CFG_IP_TABLE_FILTER_INFO, allow) == 20 &&
                  offsetof(tagNET_CFG_IP_TABLE_FILTER_INFO, nBlockCount) == 151572 &&
                  offsetof(tagNET_CFG_IP_TABLE_FILTER_INFO, block) == 151580,
              "IP filter record");
static_assert(sizeof(NET_IN_MODIFY_PASSWORD_BY_NAME) == 388, "password change input");
#endif

#endif /* CORVALINK_CORVABATCH_H */
