// corvalink: the device network library. All traffic with devices goes
// through these entry points. This build serves a fleet of virtual devices held
// in memory (see README.md beside this file for the fleet file format).
//
// Conventions: a call returns non-zero (a handle or 1) on success and 0 on
// failure; NetGetLastError() then gives the calling thread's failure code.
// Waits are in milliseconds; a wait of 0 or less takes the wait set by
// NetSetNetworkParams (5000 ms when none was set). Records begin with their own
// byte size, set by the caller. Records without pointers keep fixed sizes and
// offsets; records with pointers use the natural x86-64 layout and their size
// field is their sizeof.
#ifndef CORVALINK_CORVALINK_H
#define CORVALINK_CORVALINK_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CORVA_API __attribute__((visibility("default")))

// ---------------------------------------------------------------------------
// Error codes (NetGetLastError)
// ---------------------------------------------------------------------------
#define CORVA_OK                          0x00000000u
#define CORVA_ERR_SYSTEM                  0x80000001u // internal failure
#define CORVA_ERR_TIMEOUT                 0x80000002u // network error, device unreachable or slower than the wait
#define CORVA_ERR_PROTOCOL                0x80000003u
#define CORVA_ERR_INVALID_HANDLE          0x80000004u
#define CORVA_ERR_ILLEGAL_PARAM           0x80000007u
#define CORVA_ERR_NOT_INITIALIZED         0x80000008u
#define CORVA_ERR_RETURN_DATA             0x80000015u
#define CORVA_ERR_NOT_AUTHORIZED          0x80000019u
#define CORVA_ERR_RESULT_EMPTY            0x8000001Fu
#define CORVA_ERR_BUFFER_TOO_SMALL        0x8000004Eu // the reply does not fit the caller's buffer
#define CORVA_ERR_NOT_SUPPORTED           0x8000004Fu // the device has no such configuration, record or method
#define CORVA_ERR_DEVICE_BUSY             0x80000050u
#define CORVA_ERR_PASSWORD_LIMIT          0x80000056u // wrong password, the account is now locked
#define CORVA_ERR_PASSWORD                0x80000064u
#define CORVA_ERR_USER_NOT_EXIST          0x80000065u
#define CORVA_ERR_LOGIN_TIMEOUT           0x80000066u
#define CORVA_ERR_ACCOUNT_LOGGED          0x80000067u
#define CORVA_ERR_ACCOUNT_LOCKED          0x80000068u
#define CORVA_ERR_BLOCKLISTED             0x80000069u
#define CORVA_ERR_LOGIN_BUSY              0x8000006Au
#define CORVA_ERR_CONNECT_FAILED          0x8000006Cu
#define CORVA_ERR_MAX_CONNECTIONS         0x8000006Eu
#define CORVA_ERR_SERIALIZE               0x800003F2u
#define CORVA_ERR_DESERIALIZE             0x800003F3u // a configuration text that is not JSON
#define CORVA_ERR_INVALID_REQUEST         0x80000400u // a JSON request that does not parse
#define CORVA_ERR_HIGH_SECURITY           0x80000481u

// Error numbers of a failed login, written into DevLoginOutput.errorCode.
#define CORVA_LOGIN_ERR_SECURITY          (-1)
#define CORVA_LOGIN_ERR_PASSWORD          1
#define CORVA_LOGIN_ERR_USER              2
#define CORVA_LOGIN_ERR_TIMEOUT           3
#define CORVA_LOGIN_ERR_LOGGED            4
#define CORVA_LOGIN_ERR_LOCKED            5
#define CORVA_LOGIN_ERR_BLOCKLISTED       6
#define CORVA_LOGIN_ERR_BUSY              7
#define CORVA_LOGIN_ERR_SUBCONNECT        8 // the link opened, a sub-connection did not
#define CORVA_LOGIN_ERR_CONNECT           9
#define CORVA_LOGIN_ERR_MAX_CONNECTIONS   10

// Login modes (DevLoginParam.loginMode).
typedef enum tagEM_LOGIN_SPAC_CAP_TYPE {
  LOGIN_CAP_TCP = 0,
  LOGIN_CAP_P2P = 19,
  LOGIN_CAP_DIRECT = 23
} tagEM_LOGIN_SPAC_CAP_TYPE;

// Device state types (NetQueryDevState) and configuration commands
// (NetGetDevConfig / NetGetConfigByCommand) that the library builds itself.
#define CORVA_STATE_VERSION_INFO          15 // NETDEV_VERSION_INFO
#define CORVA_COMMAND_SYSTEM_ATTR         1  // NETDEV_SYSTEM_ATTR_CFG

// ---------------------------------------------------------------------------
// Callbacks (all called on the library's own threads)
// ---------------------------------------------------------------------------
// Login handle, device address (UTF-8), port, user data.
typedef void (*CorvaDisconnectCallback)(int32_t loginHandle, const char* ip, int32_t port, void* userData);
typedef void (*CorvaReconnectCallback)(int32_t loginHandle, const char* ip, int32_t port, void* userData);

struct SearchDeviceRecord;
struct IpSearchDeviceRecord;
// Search handle, the answering device's record, user data.
typedef void (*CorvaSearchCallback)(int32_t searchHandle, const struct SearchDeviceRecord* record, void* userData);
typedef void (*CorvaIpSearchCallback)(const struct IpSearchDeviceRecord* record, void* userData);

// ---------------------------------------------------------------------------
// Records without pointers (fixed sizes and offsets)
// ---------------------------------------------------------------------------

// The first 1120 bytes of a device's search record; IpSearchDeviceRecord is
// exactly these, SearchDeviceRecord continues after them.
#define CORVA_SEARCH_RECORD_FIELDS                                                   \
  int32_t ipVersion;              /* 0x000: 4 IPv4, 6 IPv6 */                        \
  char ip[64];                    /* 0x004 */                                        \
  int32_t port;                   /* 0x044: login port */                            \
  char subnetMask[64];            /* 0x048 */                                        \
  char gateway[64];               /* 0x088 */                                        \
  char mac[40];                   /* 0x0C8: "aa:bb:cc:dd:ee:ff" */                   \
  char deviceType[32];            /* 0x0F0: type text such as "IPC" or "ZDO" */      \
  uint8_t privateMark;            /* 0x110 */                                        \
  uint8_t reserved1;              /* 0x111 */                                        \
  uint8_t dhcpEnabled;            /* 0x112 */                                        \
  uint8_t reserved2;              /* 0x113 */                                        \
  char searchMethod[88];          /* 0x114: "Multicast" or "Broadcast" */            \
  char serialNumber[48];          /* 0x16C */                                        \
  char version[128];              /* 0x19C: software version */                      \
  char detailType[32];            /* 0x21C: model */                                 \
  char vendor[64];                /* 0x23C */                                        \
  char reserved3[64];             /* 0x27C */                                        \
  char deviceName[64];            /* 0x2BC */                                        \
  char devUser[16];               /* 0x2FC */                                        \
  char devPassword[16];           /* 0x30C */                                        \
  uint16_t webPort;               /* 0x31C */                                        \
  uint16_t videoInputs;           /* 0x31E */                                        \
  uint16_t audioInputs;           /* 0x320 */                                        \
  uint16_t talkChannels;          /* 0x322 */                                        \
  uint16_t alarmInputs;           /* 0x324 */                                        \
  uint16_t alarmOutputs;          /* 0x326 */                                        \
  int32_t devPasswordLongValid;   /* 0x328 */                                        \
  char devPasswordLong[64];       /* 0x32C */                                        \
  uint8_t initStatus;             /* 0x36C: low two bits 1 = not initialised, 2 = initialised */ \
  uint8_t pwdResetWay;            /* 0x36D */                                        \
  uint8_t abilityFlags;           /* 0x36E */                                        \
  char detailTypeLong[64];        /* 0x36F: model, long form */                      \
  uint8_t reserved4;              /* 0x3AF */                                        \
  int32_t devUserLongValid;       /* 0x3B0 */                                        \
  char devUserLong[64];           /* 0x3B4 */                                        \
  uint8_t pwdResetFlag;           /* 0x3F4 */                                        \
  char reserved5[107];            /* 0x3F5 .. 0x460 */

// Answer of the IP-list search (1120 bytes).
typedef struct IpSearchDeviceRecord {
  CORVA_SEARCH_RECORD_FIELDS
} IpSearchDeviceRecord;

// Answer of the broadcast and multicast search (3232 bytes).
typedef struct SearchDeviceRecord {
  CORVA_SEARCH_RECORD_FIELDS
  char localAddress[64];          // 0x460: local address through which the device answered
  char reserved6[2048];           // 0x4A0 .. 0xCA0
} SearchDeviceRecord;
typedef SearchDeviceRecord DEVICE_SEARCH_RECORD;

// Input of NetSearchByIpList (16392 bytes).
typedef struct IpListSearchRecord {
  uint32_t dwSize;                // 16392
  int32_t count;                  // 1 to 255
  char addresses[256][64];        // slots 0 .. count-1 are searched
} IpListSearchRecord;

// Input of NetLoginHighSecurity (216 bytes).
typedef struct DevLoginParam {
  uint32_t dwSize;                // 216
  char ip[64];
  int32_t port;                   // 0 means 80
  char userName[64];
  char password[64];
  int32_t loginMode;              // tagEM_LOGIN_SPAC_CAP_TYPE
  uint8_t reserved[12];
} DevLoginParam;

// Output of NetLoginHighSecurity (240 bytes).
typedef struct DevLoginOutput {
  uint32_t dwSize;                // 240
  char serialNumber[48];          // 4
  int32_t deviceTypeCode;         // 52: device class number; a door phone's alarm-zone count
  int32_t alarmInputs;            // 56
  int32_t alarmOutputs;           // 60
  int32_t diskCount;              // 64
  int32_t channelCount;           // 68
  uint8_t reserved1[32];          // 72
  int32_t errorCode;              // 104: CORVA_LOGIN_ERR_* of a failed login
  uint8_t reserved2[132];         // 108
} DevLoginOutput;

// NetSetNetworkParams (48 bytes; begins with the wait, not a size).
typedef struct NetNetworkParam {
  int32_t waitTime;               // default wait of calls, and the login wait
  int32_t connectTryCount;
  int32_t subConnectInterval;
  int32_t connectBufferSize;
  int32_t connectTime;            // fifth word
  int32_t detectTime;
  int32_t reserved[6];
} NetNetworkParam;

// NetSetStartupOption / NetSetInitParam input (8 bytes) and output (4 bytes).
typedef struct NetStartupOptionIn {
  uint32_t dwSize;                // 8
  int32_t value;
} NetStartupOptionIn;
typedef struct NetStartupOptionOut {
  uint32_t dwSize;                // 4
} NetStartupOptionOut;

// NetOpenLog (304 bytes). An empty file name logs to "corvalink.log" beside the program.
typedef struct NetLogOpenParam {
  uint32_t dwSize;                // 304
  int32_t logLevel;
  int32_t maxFileSizeKb;
  char logFile[260];
  uint8_t reserved[32];
} NetLogOpenParam;

// Output of NetStartSearch (4 bytes).
typedef struct BroadcastSearchOutput {
  uint32_t dwSize;                // 4
} BroadcastSearchOutput;

// NetQueryDevState, state type 15 (1004 bytes).
typedef struct NETDEV_VERSION_INFO {
  char szDevSerialNo[48];         // 0
  uint8_t byDevType;              // 48
  char szDevType[32];             // 49
  uint8_t reserved1[3];           // 81
  int32_t nProtocolVersion;       // 84
  char szSoftWareVersion[128];    // 88
  uint32_t dwSoftwareBuildDate;   // 216: year << 16 | month << 8 | day
  char szPeripheralVersion[128];  // 220
  uint32_t dwPeripheralBuildDate; // 348
  char szGeographyVersion[128];   // 352
  uint32_t dwGeographyBuildDate;  // 480
  char szHardwareVersion[128];    // 484
  uint32_t dwHardwareDate;        // 612
  char szWebVersion[128];         // 616
  uint32_t dwWebBuildDate;        // 744
  char szDetailType[64];          // 748
  uint8_t reserved2[192];         // 812
} NETDEV_VERSION_INFO;

// NetGetDevConfig command 1 (212 bytes).
typedef struct NETDEV_SYSTEM_ATTR_CFG {
  uint32_t dwSize;                // 212
  char szDevSerialNo[48];         // 4
  char szDevType[64];             // 52
  char szDevModel[32];            // 116
  uint8_t byDevType;              // 148: device class number
  uint8_t reserved1[32];          // 149
  uint8_t byVideoCaptureNum;      // 181
  uint8_t byAudioCaptureNum;      // 182
  uint8_t byTalkInChanNum;        // 183
  uint8_t byTalkOutChanNum;       // 184
  uint8_t byDecodeChanNum;        // 185
  uint8_t byAlarmInNum;           // 186
  uint8_t byAlarmOutNum;          // 187
  uint8_t byNetIONum;             // 188
  uint8_t byUsbIONum;             // 189
  uint8_t byIdeIONum;             // 190
  uint8_t byComIONum;             // 191
  uint8_t reserved2[12];          // 192
  uint8_t byVideoStandard;        // 204: 0 PAL, 1 NTSC
  uint8_t reserved3[7];           // 205
} NETDEV_SYSTEM_ATTR_CFG;

// ---------------------------------------------------------------------------
// Records with pointers (natural x86-64 layout, dwSize = sizeof)
// ---------------------------------------------------------------------------

// Input of NetStartSearch.
typedef struct BroadcastSearchParam {
  uint32_t dwSize;                // sizeof(BroadcastSearchParam)
  char localIp[64];               // local IPv4 address to search on
  CorvaSearchCallback callback;
  void* userData;
  uint32_t mode;                  // 1
} BroadcastSearchParam;

// Input of NetSendJsonRequestRecord.
typedef struct NetJsonRequestIn {
  uint32_t dwSize;                // sizeof(NetJsonRequestIn)
  int32_t type;                   // 0 or 1; carried, not interpreted
  const char* request;            // JSON request text
  uint32_t length;                // its length in bytes, without terminator
  uint32_t reserved[3];
} NetJsonRequestIn;

// Output of NetSendJsonRequestRecord.
typedef struct NetJsonRequestOut {
  uint32_t dwSize;                // sizeof(NetJsonRequestOut)
  char* reply;                    // receives the NUL-terminated reply text
  uint32_t replySize;             // size of that buffer
  uint32_t reserved[2];
} NetJsonRequestOut;

// ---------------------------------------------------------------------------
// Entry points
// ---------------------------------------------------------------------------

// Start and end.
CORVA_API int32_t NetInit(CorvaDisconnectCallback onDisconnect, void* userData);
CORVA_API void NetSetReconnectCallback(CorvaReconnectCallback onReconnect, void* userData);
CORVA_API int32_t NetSetStartupOption(const NetStartupOptionIn* in, NetStartupOptionOut* out);
CORVA_API int32_t NetSetInitParam(const NetStartupOptionIn* in, NetStartupOptionOut* out);
CORVA_API int32_t NetOpenLog(const NetLogOpenParam* param);
CORVA_API int32_t NetCloseLog(void);
// Stops every search, waits for callbacks under way, ends every login and
// forgets the fleet's run-time state. None of the callbacks runs afterwards.
CORVA_API void NetCleanup(void);
// The calling thread's last failure code.
CORVA_API uint32_t NetGetLastError(void);

// Search.
CORVA_API int32_t NetStartSearch(const BroadcastSearchParam* in, BroadcastSearchOutput* out);
// Waits for a callback of this search that is under way; none runs afterwards.
CORVA_API int32_t NetStopSearch(int32_t searchHandle);
CORVA_API int32_t NetSearchByIpList(const IpListSearchRecord* in, CorvaIpSearchCallback callback, void* userData,
                                    const char* localIp, int32_t waitMs);

// Login.
CORVA_API int32_t NetSetNetworkParams(const NetNetworkParam* param);
CORVA_API int32_t NetLoginHighSecurity(const DevLoginParam* in, DevLoginOutput* out);
CORVA_API int32_t NetLogin(const char* ip, int32_t port, const char* userName, const char* password, void* reserved,
                           int32_t* errorOut);
CORVA_API int32_t NetLogout(int32_t loginHandle);

// Named configurations (JSON). The reply of a read is
// {"result":true,"params":{"table":<value>}}, NUL-terminated; channel -1 of a
// per-channel configuration gives the array of all channels. A write takes the
// bare value (object or array).
CORVA_API int32_t NetGetNamedConfig(int32_t loginHandle, const char* name, int32_t channel, char* buffer,
                                    uint32_t bufferSize, int32_t* errorOut, int32_t waitMs);
CORVA_API int32_t NetSetNamedConfig(int32_t loginHandle, const char* name, int32_t channel, const char* text,
                                    uint32_t textSize, int32_t* errorOut, int32_t* restartOut, int32_t waitMs);

// Fixed records by number.
CORVA_API int32_t NetGetDevConfig(int32_t loginHandle, uint32_t command, int32_t channel, void* buffer,
                                  uint32_t bufferSize, int32_t* lengthOut, int32_t waitMs);
CORVA_API int32_t NetSetDevConfig(int32_t loginHandle, uint32_t command, int32_t channel, const void* buffer,
                                  uint32_t bufferSize, int32_t waitMs);
CORVA_API int32_t NetGetConfigByCommand(int32_t loginHandle, uint32_t command, int32_t channel, void* record,
                                        uint32_t recordSize, int32_t waitMs, void* reserved);
CORVA_API int32_t NetSetConfigByCommand(int32_t loginHandle, uint32_t command, int32_t channel, const void* record,
                                        uint32_t recordSize, int32_t waitMs, int32_t* restartOut, void* reserved);
CORVA_API int32_t NetQueryDevState(int32_t loginHandle, int32_t type, void* buffer, uint32_t bufferSize,
                                   int32_t* lengthOut, int32_t waitMs);

// JSON requests. A request the device does not know is answered with
// {"result":false,"error":{...}} and the call still succeeds (the device answered).
CORVA_API int32_t NetSendJsonRequest(int32_t loginHandle, const char* request, uint32_t length, char* reply,
                                     uint32_t replySize, int32_t reserved, int32_t waitMs);
CORVA_API int32_t NetSendJsonRequestRecord(int32_t loginHandle, const NetJsonRequestIn* in, NetJsonRequestOut* out,
                                           int32_t waitMs);
// Whether the device of the login knows a JSON method: *supported receives 1 or 0.
CORVA_API int32_t NetIsMethodSupported(int32_t loginHandle, const char* method, int32_t* supported, int32_t waitMs);
CORVA_API int32_t NetQueryByMethodName(int32_t loginHandle, const char* method, const char* params, char* buffer,
                                       uint32_t bufferSize, int32_t* lengthOut, int32_t waitMs);

#ifdef __cplusplus
} // extern "C"

static_assert(sizeof(IpSearchDeviceRecord) == 1120, "IpSearchDeviceRecord size");
static_assert(sizeof(SearchDeviceRecord) == 3232, "SearchDeviceRecord size");
static_assert(offsetof(SearchDeviceRecord, port) == 0x44, "port");
static_assert(offsetof(SearchDeviceRecord, subnetMask) == 0x48, "subnetMask");
static_assert(offsetof(SearchDeviceRecord, gateway) == 0x88, "gateway");
static_assert(offsetof(SearchDeviceRecord, mac) == 0xC8, "mac");
static_assert(offsetof(SearchDeviceRecord, deviceType) == 0xF0, "deviceType");
static_assert(offsetof(SearchDeviceRecord, privateMark) == 0x110, "privateMark");
static_assert(offsetof(SearchDeviceRecord, dhcpEnabled) == 0x112, "dhcpEnabled");
static_assert(offsetof(SearchDeviceRecord, searchMethod) == 0x114, "searchMethod");
static_assert(offsetof(SearchDeviceRecord, serialNumber) == 0x16C, "serialNumber");
static_assert(offsetof(SearchDeviceRecord, version) == 0x19C, "version");
static_assert(offsetof(SearchDeviceRecord, detailType) == 0x21C, "detailType");
static_assert(offsetof(SearchDeviceRecord, vendor) == 0x23C, "vendor");
static_assert(offsetof(SearchDeviceRecord, deviceName) == 0x2BC, "deviceName");
static_assert(offsetof(SearchDeviceRecord, devUser) == 0x2FC, "devUser");
static_assert(offsetof(SearchDeviceRecord, devPassword) == 0x30C, "devPassword");
static_assert(offsetof(SearchDeviceRecord, webPort) == 0x31C, "webPort");
static_assert(offsetof(SearchDeviceRecord, videoInputs) == 0x31E, "videoInputs");
static_assert(offsetof(SearchDeviceRecord, alarmInputs) == 0x324, "alarmInputs");
static_assert(offsetof(SearchDeviceRecord, alarmOutputs) == 0x326, "alarmOutputs");
static_assert(offsetof(SearchDeviceRecord, devPasswordLongValid) == 0x328, "devPasswordLongValid");
static_assert(offsetof(SearchDeviceRecord, devPasswordLong) == 0x32C, "devPasswordLong");
static_assert(offsetof(SearchDeviceRecord, initStatus) == 0x36C, "initStatus");
static_assert(offsetof(SearchDeviceRecord, pwdResetWay) == 0x36D, "pwdResetWay");
static_assert(offsetof(SearchDeviceRecord, abilityFlags) == 0x36E, "abilityFlags");
static_assert(offsetof(SearchDeviceRecord, detailTypeLong) == 0x36F, "detailTypeLong");
static_assert(offsetof(SearchDeviceRecord, devUserLongValid) == 0x3B0, "devUserLongValid");
static_assert(offsetof(SearchDeviceRecord, devUserLong) == 0x3B4, "devUserLong");
static_assert(offsetof(SearchDeviceRecord, pwdResetFlag) == 0x3F4, "pwdResetFlag");
static_assert(offsetof(SearchDeviceRecord, localAddress) == 0x460, "localAddress");
static_assert(offsetof(IpSearchDeviceRecord, devUserLong) == 0x3B4, "ip devUserLong");
static_assert(sizeof(IpListSearchRecord) == 16392, "IpListSearchRecord size");
static_assert(offsetof(IpListSearchRecord, addresses) == 8, "addresses");
static_assert(sizeof(DevLoginParam) == 216, "DevLoginParam size");
static_assert(offsetof(DevLoginParam, port) == 68, "login port");
static_assert(offsetof(DevLoginParam, userName) == 72, "login user");
static_assert(offsetof(DevLoginParam, password) == 136, "login password");
static_assert(offsetof(DevLoginParam, loginMode) == 200, "login mode");
static_assert(sizeof(DevLoginOutput) == 240, "DevLoginOutput size");
static_assert(offsetof(DevLoginOutput, deviceTypeCode) == 52, "login out 52");
static_assert(offsetof(DevLoginOutput, channelCount) == 68, "login out 68");
static_assert(offsetof(DevLoginOutput, errorCode) == 104, "login out error");
static_assert(sizeof(NetNetworkParam) == 48, "NetNetworkParam size");
static_assert(offsetof(NetNetworkParam, connectTime) == 16, "fifth word");
static_assert(sizeof(NetStartupOptionIn) == 8 && sizeof(NetStartupOptionOut) == 4, "startup option");
static_assert(sizeof(NetLogOpenParam) == 304, "NetLogOpenParam size");
static_assert(sizeof(BroadcastSearchOutput) == 4, "BroadcastSearchOutput size");
static_assert(sizeof(NETDEV_VERSION_INFO) == 1004, "NETDEV_VERSION_INFO size");
static_assert(offsetof(NETDEV_VERSION_INFO, szDevType) == 49, "version szDevType");
static_assert(offsetof(NETDEV_VERSION_INFO, szSoftWareVersion) == 88, "version text");
static_assert(offsetof(NETDEV_VERSION_INFO, dwSoftwareBuildDate) == 216, "build date");
static_assert(offsetof(NETDEV_VERSION_INFO, szHardwareVersion) == 484, "hardware version");
static_assert(offsetof(NETDEV_VERSION_INFO, szDetailType) == 748, "version detail type");
static_assert(sizeof(NETDEV_SYSTEM_ATTR_CFG) == 212, "NETDEV_SYSTEM_ATTR_CFG size");
static_assert(offsetof(NETDEV_SYSTEM_ATTR_CFG, byDevType) == 148, "sys attr dev type");
static_assert(offsetof(NETDEV_SYSTEM_ATTR_CFG, byVideoCaptureNum) == 181, "sys attr video inputs");
static_assert(offsetof(NETDEV_SYSTEM_ATTR_CFG, byAlarmInNum) == 186, "sys attr alarm in");
static_assert(offsetof(NETDEV_SYSTEM_ATTR_CFG, byAlarmOutNum) == 187, "sys attr alarm out");
static_assert(offsetof(NETDEV_SYSTEM_ATTR_CFG, byVideoStandard) == 204, "sys attr video standard");
static_assert(offsetof(BroadcastSearchParam, callback) == 72 && sizeof(BroadcastSearchParam) == 96, "search param");
static_assert(offsetof(NetJsonRequestIn, request) == 8 && sizeof(NetJsonRequestIn) == 32, "json request in");
static_assert(offsetof(NetJsonRequestOut, reply) == 8 && sizeof(NetJsonRequestOut) == 32, "json request out");
#endif

#include "corvalink/CorvaSession.h"
#include "corvalink/CorvaMaintain.h"
#include "corvalink/CorvaInit.h"
#include "corvalink/CorvaVdp.h"
#include "corvalink/CorvaCert.h"
#include "corvalink/CorvaProject.h"

#endif // CORVALINK_CORVALINK_H
