// Certificate entry points (request export, certificate and revocation-list
// import, the certificate service version) and the extended GB28181 record of
// command 9001. Included by corvalink.h. Records that carry a data address
// have their natural layout; their size word is sizeof.
#ifndef CORVALINK_CORVACERT_H
#define CORVALINK_CORVACERT_H

#include "corvalink/corvalink.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Certificate errors the devices answer.
#define CORVA_ERR_CERT_INTERNAL          0x8000040Du
#define CORVA_ERR_CERT_DEVICE_ID         0x8000040Eu
#define CORVA_ERR_CERT_ILLEGAL           0x8000040Fu
#define CORVA_ERR_CERT_SN                0x80000410u
#define CORVA_ERR_CERT_GENERAL_NAME      0x80000411u
#define CORVA_ERR_CERT_NO_ROOT           0x80000412u
#define CORVA_ERR_CERT_REVOKED           0x80000413u
#define CORVA_ERR_CERT_EXPIRED           0x80000414u
#define CORVA_ERR_CERT_SIGNATURE         0x80000415u
#define CORVA_ERR_CERT_LIMIT             0x80000416u
#define CORVA_ERR_CERT_NO_FILE           0x80000417u

// NetExportCertRequest: the device makes a signing request for its
// encryption certificate.
typedef struct NET_IN_EXPORT_CERT_REQUEST {
  uint32_t dwSize;                // 504
  int32_t nKind;                  // 2
  int32_t nReserved;
  char szCountry[4];              // "CN"
  char szIdPart1[64];             // device ID characters 1-2
  char szIdPart2[64];             // 3-4
  char szIdPart3[64];             // 5-6
  int32_t nPrivate;               // 0 public, other private
  uint8_t reserved[292];
} NET_IN_EXPORT_CERT_REQUEST;

typedef struct NET_OUT_EXPORT_CERT_REQUEST {
  uint32_t dwSize;                // 3248
  uint32_t nDataLength;
  char szData[3240];
} NET_OUT_EXPORT_CERT_REQUEST;

// Certificate kinds of NetImportCertificate.
#define CORVA_CERT_CA 1
#define CORVA_CERT_USER 2
#define CORVA_CERT_IDENTIFICATION 3
#define CORVA_CERT_ENCRYPTION 4
#define CORVA_CERT_REMOTE 6

typedef struct NET_IN_IMPORT_CERTIFICATE {
  uint32_t dwSize;                // sizeof
  int32_t nKind;
  const char* pData;
  uint32_t nDataLength;
  uint32_t nReserved;
  char szUserName[63];            // user certificates only
  uint8_t reserved[113];
} NET_IN_IMPORT_CERTIFICATE;

typedef struct NET_OUT_IMPORT_CERTIFICATE {
  uint32_t dwSize;                // 10216
  uint8_t reserved[10212];
} NET_OUT_IMPORT_CERTIFICATE;

typedef struct NET_IN_IMPORT_CRL {
  uint32_t dwSize;                // sizeof
  uint32_t nDataLength;
  const char* pData;
  uint8_t reserved[8];
} NET_IN_IMPORT_CRL;

typedef struct NET_OUT_IMPORT_CRL {
  uint32_t dwSize;                // 4
} NET_OUT_IMPORT_CRL;

// NetGetVersionText kind 1: the certificate service version ("V3" and the
// like; the second character is the level).
typedef struct NET_IN_VERSION_TEXT {
  uint32_t dwSize;                // 8
  int32_t nKind;                  // 1
} NET_IN_VERSION_TEXT;

typedef struct NET_OUT_VERSION_TEXT {
  uint32_t dwSize;                // 20
  char szVersion[16];
} NET_OUT_VERSION_TEXT;

// Command 9001: GB28181 access with two servers. The caller gives each
// server's entry arrays and their counts; a read fills at most that many
// entries, a write takes that many.
#define CORVA_COMMAND_GB28181_EX 9001

typedef struct NET_GB28181_EX_ENTRY {
  char szID[24];
  int32_t nAlarmLevel;
  uint8_t reserved[1024];
} NET_GB28181_EX_ENTRY;            // 1052: channels and alarm inputs

typedef struct NET_GB28181_EX_AUDIO {
  char szID[24];
  uint8_t reserved[1024];
} NET_GB28181_EX_AUDIO;            // 1048: audio outputs

typedef struct NET_GB28181_EX_SERVER {
  int32_t nEnable;                // 0 off, 1..3 access modes
  char szSipSvrId[24];
  char szDomain[128];
  char szSipSvrIp[128];
  char szDeviceId[24];
  char szPassword[24];
  uint16_t nLocalSipPort;
  uint16_t nSipSvrPort;
  int32_t nRegExpires;
  int32_t nReserved1;
  int32_t nKeepAliveCircle;
  int32_t nMaxTimeoutTimes;
  char szCivilCode[24];
  char szIntervideoID[24];
  NET_GB28181_EX_ENTRY* pChannels;
  int32_t nChannelCount;
  int32_t nChannelReturned;
  NET_GB28181_EX_ENTRY* pAlarms;
  int32_t nAlarmCount;
  int32_t nAlarmReturned;
  NET_GB28181_EX_AUDIO* pAudioOutputs;
  int32_t nAudioOutputCount;
  int32_t nAudioOutputReturned;
  uint8_t reserved[1016];
} NET_GB28181_EX_SERVER;

typedef struct NET_GB28181_EX_CFG {
  uint32_t dwSize;                // sizeof
  int32_t nServerCount;           // 2
  NET_GB28181_EX_SERVER stuServers[2];
  uint8_t reserved[4388];
} NET_GB28181_EX_CFG;

CORVA_API int32_t NetExportCertRequest(int32_t loginHandle, const NET_IN_EXPORT_CERT_REQUEST* in,
                                       NET_OUT_EXPORT_CERT_REQUEST* out, int32_t waitMs);
CORVA_API int32_t NetImportCertificate(int32_t loginHandle, const NET_IN_IMPORT_CERTIFICATE* in,
                                       NET_OUT_IMPORT_CERTIFICATE* out, int32_t waitMs);
CORVA_API int32_t NetImportRevocationList(int32_t loginHandle, const NET_IN_IMPORT_CRL* in, NET_OUT_IMPORT_CRL* out,
                                          int32_t waitMs);
CORVA_API int32_t NetGetVersionText(int32_t loginHandle, const NET_IN_VERSION_TEXT* in, NET_OUT_VERSION_TEXT* out,
                                    int32_t waitMs);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(sizeof(NET_IN_EXPORT_CERT_REQUEST) == 504, "request record size");
static_assert(offsetof(NET_IN_EXPORT_CERT_REQUEST, nPrivate) == 208, "request record layout");
static_assert(sizeof(NET_OUT_EXPORT_CERT_REQUEST) == 3248, "request reply size");
static_assert(sizeof(NET_OUT_IMPORT_CERTIFICATE) == 10216, "certificate output size");
static_assert(sizeof(NET_GB28181_EX_ENTRY) == 1052, "GB28181 entry size");
static_assert(sizeof(NET_GB28181_EX_AUDIO) == 1048, "GB28181 audio entry size");
static_assert(offsetof(NET_GB28181_EX_SERVER, szDeviceId) == 284, "GB28181 server layout");
static_assert(offsetof(NET_GB28181_EX_SERVER, pChannels) == 400, "GB28181 server layout");
#endif

#endif // CORVALINK_CORVACERT_H
