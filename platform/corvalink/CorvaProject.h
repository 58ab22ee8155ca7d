/* Door-phone project additions of the device network library: a door
 * station's contact records (record set 11), inserted one at a time or in
 * batches, its call address list (command 2303) and the SIP records it keeps
 * by command (2301, 2302). Included by corvalink.h. */
#ifndef CORVALINK_CORVAPROJECT_H
#define CORVALINK_CORVAPROJECT_H

#include <stddef.h>
#include <stdint.h>

#ifndef CORVA_API
#define CORVA_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define CORVA_COMMAND_SIP_REGISTRAR 2301   /* 272 bytes, server type at 68 */
#define CORVA_COMMAND_SIP_SERVER 2302      /* 3832 bytes */
#define CORVA_COMMAND_CALL_ADDRESS_LIST 2303 /* ZDO_ADDRESS_LIST */
#define CORVA_SIP_REGISTRAR_SIZE 272
#define CORVA_SIP_SERVER_SIZE 3832

#define CORVA_RECORD_CONTACT 11            /* record-set type of door-station contacts */
#define CORVA_CTRL_RECORDSET_INSERT 256    /* NetDeviceControl: one record */
#define CORVA_CTRL_RECORDSET_INSERT_BATCH 432 /* NetInsertRecordsBatch: n records */
#define CORVA_MAX_CONTACTS 100000          /* a device keeps at most this many */

/* One contact of a door station (844 bytes, no pointers). */
typedef struct ZDO_CONTACT_RECORD {
  int32_t dwSize;                /* 0: 844 */
  uint8_t reserved0[28];
  char szFirstText[32];          /* 32 */
  char szSecondText[32];         /* 64 */
  char szShortNumber[16];        /* 96 */
  char szMiddleNumber[32];       /* 112 */
  char szLongNumber[64];         /* 144 */
  char szNetAddress[40];         /* 208 */
  char szBuildingUnit[64];       /* 248 */
  uint8_t reserved1[260];
  int32_t nKind;                 /* 572: 1 a room, 2 a door station */
  int32_t bValid;                /* 576 */
  char szRegisterPassword[64];   /* 580 */
  char szBuilding[64];           /* 644 */
  char szUnit[64];               /* 708 */
  char szExtension[64];          /* 772: "-1" when none */
  uint8_t reserved2[8];
} ZDO_CONTACT_RECORD;

/* One entry of a door station's call address list (688 bytes). */
typedef struct ZDO_ADDRESS_ENTRY {
  char szAddress[128];           /* 0 */
  char szNumber[16];             /* 128 */
  char szUserName[16];           /* 144 */
  char szPassword[16];           /* 160 */
  uint8_t reserved[512];
} ZDO_ADDRESS_ENTRY;

#define CORVA_MAX_CALL_ADDRESSES 32
/* Command 2303 (22024 bytes). */
typedef struct ZDO_ADDRESS_LIST {
  uint32_t dwSize;               /* 22024 */
  int32_t nCount;
  ZDO_ADDRESS_ENTRY entries[CORVA_MAX_CALL_ADDRESSES];
} ZDO_ADDRESS_LIST;

/* Records with a pointer: natural x86-64 layout, dwSize = sizeof. */
typedef struct NET_RECORDSET_INSERT_IN {
  uint32_t dwSize;               /* sizeof */
  int32_t emType;                /* CORVA_RECORD_CONTACT */
  void* pRecords;                /* records, each starting with its size */
  int32_t nBufLen;               /* bytes at pRecords */
} NET_RECORDSET_INSERT_IN;

typedef struct NET_RECORDSET_INSERT_OUT {
  uint32_t dwSize;               /* sizeof */
  int32_t nRecNo;                /* number the device gave the (first) record */
} NET_RECORDSET_INSERT_OUT;

/* Parameter of NetDeviceControl CORVA_CTRL_RECORDSET_INSERT. */
typedef struct NET_CTRL_RECORDSET_INSERT_PARAM {
  uint32_t dwSize;               /* sizeof */
  NET_RECORDSET_INSERT_IN stuIn;
  NET_RECORDSET_INSERT_OUT stuOut;
} NET_CTRL_RECORDSET_INSERT_PARAM;

/* Device control on a login. CORVA_CTRL_RECORDSET_INSERT inserts the one
 * record of the parameter into its record set and writes its number into
 * stuOut; other operations fail with CORVA_ERR_NOT_SUPPORTED. */
CORVA_API int32_t NetDeviceControl(int32_t loginHandle, int32_t operation, void* param, int32_t waitMs);
/* Inserts nBufLen / record size records (CORVA_CTRL_RECORDSET_INSERT_BATCH);
 * out may be null. A length that is not a whole number of records fails with
 * CORVA_ERR_ILLEGAL_PARAM and inserts nothing. */
CORVA_API int32_t NetInsertRecordsBatch(int32_t loginHandle, int32_t operation, const NET_RECORDSET_INSERT_IN* in,
                                        NET_RECORDSET_INSERT_OUT* out, int32_t waitMs);

/* Test control: the device's contacts as a JSON array of objects ("kind",
 * "valid", "firstText", "secondText", "shortNumber", "middleNumber",
 * "longNumber", "address", "buildingUnit", "registerPassword", "building",
 * "unit", "extension"), in insertion order. Returns the full text length (the
 * copy is cut to bufferSize - 1), or 0 for an unknown MAC. */
CORVA_API uint32_t CorvaGetContacts(const char* mac, char* buffer, uint32_t bufferSize);

#ifdef __cplusplus
}
static_assert(sizeof(ZDO_CONTACT_RECORD) == 844, "contact record size");
static_assert(offsetof(ZDO_CONTACT_RECORD, szShortNumber) == 96, "contact short number");
static_assert(offsetof(ZDO_CONTACT_RECORD, szMiddleNumber) == 112, "contact middle number");
static_assert(offsetof(ZDO_CONTACT_RECORD, szLongNumber) == 144, "contact long number");
static_assert(offsetof(ZDO_CONTACT_RECORD, szNetAddress) == 208, "contact address");
static_assert(offsetof(ZDO_CONTACT_RECORD, szBuildingUnit) == 248, "contact building-unit code");
static_assert(offsetof(ZDO_CONTACT_RECORD, nKind) == 572, "contact kind");
static_assert(offsetof(ZDO_CONTACT_RECORD, bValid) == 576, "contact valid flag");
static_assert(offsetof(ZDO_CONTACT_RECORD, szRegisterPassword) == 580, "contact register password");
static_assert(offsetof(ZDO_CONTACT_RECORD, szBuilding) == 644, "contact building");
static_assert(offsetof(ZDO_CONTACT_RECORD, szUnit) == 708, "contact unit");
static_assert(offsetof(ZDO_CONTACT_RECORD, szExtension) == 772, "contact extension");
static_assert(sizeof(ZDO_ADDRESS_ENTRY) == 688, "address entry size");
static_assert(sizeof(ZDO_ADDRESS_LIST) == 22024, "address list size");
#endif

#endif /* CORVALINK_CORVAPROJECT_H */
