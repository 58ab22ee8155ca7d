#pragma once
// Row records of the batch workbook's sheets: one record per data row, the
// device's address and account, the operation's parameters, and the result
// that the batch operation leaves for the write-back.
#include <cstdint>
#include <memory>
#include <vector>

enum ENUM_BATCH_OPS : int32_t
{
    BATCH_OP_MODIFY_IP = 0,
    BATCH_OP_CREATE_PWD = 1,
    BATCH_OP_MODIFY_PWD = 2,
    BATCH_OP_UPGRADE = 3,
    BATCH_OP_ADD_WHITE_LIST = 4,
    BATCH_OP_ADD_BLACK_LIST = 5,
    BATCH_OP_CONFIG_ENCODE = 6,
    BATCH_OP_COMMON_F6_CONFIG = 7,
};

// Result codes the readers set and the writers know.
const uint32_t kBatchUserNameTooLong = 0x800001F4;
const uint32_t kBatchPasswordTooLong = 0x800001F5;
const uint32_t kBatchChangeNotRequested = 0x80000384;
// A row that a stop (the user's stop of an upgrade, or the program's exit)
// ended before it had a result: "Cancel Operation".
const uint32_t kBatchRowStopped = 0x80000385;
// A password-sheet row whose "Modify Password" (column E) or "Modify Second"
// (column G) switch holds neither 0 nor 1: the row is not run.
const uint32_t kBatchBadPasswordSwitch = 0x80000386;
const uint32_t kBatchBadSecondSwitch = 0x80000387;
// Both switches of the row hold neither 0 nor 1.
const uint32_t kBatchBadBothSwitches = 0x80000388;
// A CGI configuration row whose device offers only Basic over plain http: no
// password was sent; the result gives the HTTP client's reason.
const uint32_t kBatchCgiPasswordWithheld = 0x80000389;
// A row whose device call the program's exit cut off (the exit's wait ran out
// first): whether the device took the change is not known.
const uint32_t kBatchRowCutByExit = 0x8000038A;
// A text cell that the device's code page cannot hold (a character it lacks,
// or no valid text): the row is not run, and the result names the cell. The
// code carries the cell's column (1 to 17, the OSD sheet's last title cell).
const uint32_t kBatchTextNotLocal = 0x80000390;
inline uint32_t BatchTextNotLocal(int column) { return kBatchTextNotLocal + static_cast<uint32_t>(column); }
inline int BatchTextNotLocalColumn(uint32_t code)
{
    return code > kBatchTextNotLocal && code <= kBatchTextNotLocal + 17 ? static_cast<int>(code - kBatchTextNotLocal) : 0;
}

// A common configuration value that its key's type cannot hold at all (no
// digit for a number, neither TRUE nor FALSE for a switch): the row is not
// run, and the result names the cell. The code carries the cell's column (5 to 12).
const uint32_t kBatchF6NotNumber = 0x800003B0;
const uint32_t kBatchF6NotSwitch = 0x800003C0;

struct DEVICE_MODIFYIPTEMPLATE
{
    int32_t nPort;
    char szUserName[64];
    char szPassword[64];
    char szIP[64];
    char szNewIP[64];
    char szNewMask[64];
    char szNewGateway[64];
    char szExcelPath[256];
    int32_t bResultOk;
    uint32_t nResultCode;
};
static_assert(sizeof(DEVICE_MODIFYIPTEMPLATE) == 652, "modify-IP row size");

struct DEVICE_MODIFYPWDTEMPLATE
{
    int32_t nPort;
    char szUserName[64];
    char szPassword[64];
    char szIP[64];
    char szNewPassword[64];
    char szSecondParam1[128];
    char szSecondNewPassword[128];
    char szSecondParam2[128];
    char szExcelPath[256];
    int32_t bResultOk;
    uint32_t nResultCode;
    int32_t bSecondResultOk;
    uint32_t nSecondResultCode;
    int32_t bModifyPassword;
    int32_t bModifySecond;
};
static_assert(sizeof(DEVICE_MODIFYPWDTEMPLATE) == 924, "password row size");

struct DEVICE_BATCHTEMPLATE
{
    int32_t bResultOk;
    int32_t bFinished;
    int32_t reserved;
    int32_t bFileSent;
    int32_t nPort;
    int64_t lUpgradeHandle;
    uint32_t nRowError;
    uint32_t nResultCode;
    int32_t nTicks;
    char szUserName[64];
    char szPassword[64];
    char szIP[64];
    char szExcelPath[256];
    char szUpgradeFile[256];
};

// One row of the allow-list or block-list sheet: up to six address ranges.
struct DEVICE_IPFILTERTEMPLATE
{
    int32_t nPort;
    char szUserName[64];
    char szPassword[64];
    char szIP[64];
    char szExcelPath[256];
    char szSectionIP[12][64]; // Section1_S, Section1_E, ... Section6_E
    int32_t bResultOk;
    uint32_t nResultCode;
};
static_assert(sizeof(DEVICE_IPFILTERTEMPLATE) == 1228, "address-range row size");

typedef std::vector<DEVICE_IPFILTERTEMPLATE> IpFilterRows;

// The protocol of a CGI workbook row (nProtocol).
enum : int32_t
{
    CGI_PROTOCOL_NONE = 0, // the configuration workbook's rows
    CGI_PROTOCOL_HTTP = 1,
    CGI_PROTOCOL_HTTPS = 2,
};

// One row of a CGI command or CGI configuration workbook.
struct DEVICE_CFG_CGICMD_TEMPLATE
{
    int32_t nPort; // -1 when the cell is empty
    char szUserName[64];
    char szPassword[64];
    char szIP[64];
    char szCgiCommand[4096];
    char szExcelPath[256];
    int32_t bResultOk;
    uint32_t nResultCode;
    int32_t nProtocol;  // CGI_PROTOCOL_NONE, _HTTP or _HTTPS
    int32_t nCgiResult; // CGI result code; the reader's checks set 27, 28 or 31
    bool bEmptyRow;
};

// CGI result codes the command reader sets.
const int32_t kCgiUserNameTooLong = 27;
const int32_t kCgiPasswordTooLong = 28;
const int32_t kCgiDataFormatError = 31;
// The command reader's code for a user, password or command cell the local code
// page cannot hold: kCgiTextNotLocal + the cell's column.
const int32_t kCgiTextNotLocal = 40;

// Sets bEmptyRow: no address, account or command, port -1 and protocol 0 (the
// configuration sheet's rows; the command sheet's reader leaves the protocol out).
void MarkEmptyCgiRow(DEVICE_CFG_CGICMD_TEMPLATE* row);

typedef std::vector<DEVICE_CFG_CGICMD_TEMPLATE> CgiRows;
typedef std::vector<DEVICE_MODIFYIPTEMPLATE> ModifyIpRows;
typedef std::vector<DEVICE_MODIFYPWDTEMPLATE> PasswordRows;
typedef std::vector<std::shared_ptr<DEVICE_BATCHTEMPLATE>> UpgradeRows;

// Set by a reader when a count in the sheet is more than the record holds:
// the row keeps what fits and is not configured ("Form parameter error!").
const uint32_t kBatchCountTooLarge = 0x8000049D;

// An encode row's smart-encode cell (nSmartEncode).
enum : int32_t
{
    SMART_ENCODE_OFF = 0,
    SMART_ENCODE_ON = 1,
    SMART_ENCODE_EMPTY_CELL = 2,
    SMART_ENCODE_OTHER_TEXT = 3,
};

// Encode sheet (6).
struct DEVICE_ENCODETEMPLATE
{
    int32_t nPort;
    char szUserName[64];
    char szPassword[64];
    char szIP[64];
    char szCompression[16];
    int32_t nSmartEncode; // SMART_ENCODE_OFF, _ON, _EMPTY_CELL or _OTHER_TEXT
    int32_t nBitRate;
    char szExcelPath[256];
    int32_t bResultOk;
    uint32_t nResultCode;
};
typedef std::vector<DEVICE_ENCODETEMPLATE> EncodeRows;

// Common configuration sheet (7): up to eight values of the keys of the
// configuration definition file.
struct DEVICE_COMMON_F6_TEMPLATE
{
    int32_t nPort; // -1 when the cell is empty
    char szUserName[64];
    char szPassword[64];
    char szIP[64];
    char szParamValue[8][64];
    int32_t nParamCount;
    char szExcelPath[256];
    int32_t bResultOk;
    uint32_t nResultCode;
};
typedef std::vector<std::shared_ptr<DEVICE_COMMON_F6_TEMPLATE>> F6ConfigRows;

// Which parts the analyse-rule sheet (10) carries.
struct BATCH_ANALYSE_OPTIONS
{
    int32_t nSelectCount;
    uint8_t bQxrsConfig;
    uint8_t bAnalyseRuleEnable;
};

struct ANALYSE_CHANNEL_ENABLE
{
    uint8_t bVehicleDetect;
    uint8_t bNonMotorDetect;
    uint8_t bHumanTrait;
    uint8_t bHumanTraitFeature;
};

// A row's QXRS configuration mode (nQxrsMode), as the sheet numbers it.
enum : int32_t
{
    QXRS_MODE_UNCHANGED = 0, // the device's QXRS configuration is left alone
    QXRS_MODE_OPEN = 1,
    QXRS_MODE_CLOSE = 2,
    QXRS_MODE_AUTO_BRIGHTNESS = 3,
    QXRS_MODE_AUTO_TIMING = 4,
};

struct VIDEO_ANALYSE_FEATURE_ENABLE
{
    int32_t nChannelCount;
    ANALYSE_CHANNEL_ENABLE stuChannel[32];
    int32_t nQxrsMode; // QXRS_MODE_UNCHANGED to QXRS_MODE_AUTO_TIMING
    int32_t nPort;
    char szUserName[16];
    char szPassword[16];
    char szIP[64];
    int32_t bResultOk;
    uint32_t nResultCode;
    int32_t nOkCount;
    char szExcelPath[256];
    int32_t nResultColumn;
};
typedef std::vector<VIDEO_ANALYSE_FEATURE_ENABLE> AnalyseRuleRows;

// GB28181 sheet (9).
struct VSP_GAYS_CHANNEL
{
    char id[24];
    int32_t alarmLevel;
    uint8_t reserved[4];
};

struct VSP_GAYS_SERVER
{
    uint8_t enable;
    uint8_t IsOnLine;
    char domain[128];
    char password[24];
    char sipSvrId[24];
    char sipSvrIp[16];
    uint16_t sipSvrPort;
    uint16_t streamType;
};

struct VSP_GAYS_INFO
{
    uint8_t Enable;
    uint8_t reserved1[32];
    char deviceId[24];
    int32_t localSipPort;
    int32_t sipRegExpires;
    int32_t regInterval;
    int32_t keepAliveCircle;
    int32_t maxTimeoutTimes;
    char civilCode[24];
    char intervideoID[24];
    uint16_t nChannelCount;
    uint16_t nAlarmCount;
    uint8_t reserved2[4];
    VSP_GAYS_CHANNEL channelInfo[32];
    VSP_GAYS_CHANNEL alarmInfo[32];
    int32_t nServerCount;
    VSP_GAYS_SERVER serverInfo[5];
    uint8_t reserved3[130];
    int32_t nPort;
    char szUserName[16];
    char szPassword[16];
    char szIP[64];
    int32_t bResultOk;
    uint32_t nResultCode;
    char szExcelPath[256];
    int32_t nResultColumn;
    uint8_t reserved4[4];
};
typedef std::vector<VSP_GAYS_INFO> VspGaysRows;

// The older sheet-8 layout: one text per device, result in column 6.
struct DEVICE_SHEET8TEMPLATE
{
    int32_t nPort;
    char szUserName[16];
    char szPassword[16];
    char szIP[64];
    char szParam[16];
    char szExcelPath[256];
    int32_t bResultOk;
    uint32_t nResultCode;
};
typedef std::vector<DEVICE_SHEET8TEMPLATE> Sheet8Rows;

// A custom title's alignment (nCustomTitleOption), as the sheet numbers it;
// any other number aligns it left.
enum : int32_t
{
    OSD_TITLE_ALIGN_LEFT = 1,
    OSD_TITLE_ALIGN_RIGHT = 2,
};

// OSD sheet (7, OSD layout), result in column R.
struct DEVICE_OSDINFORMATION
{
    int32_t bChannelTitleEnable;
    int32_t bTimeTitleEnable;
    int32_t bCustomTitleEnable;
    int32_t nChannelTitlePos;
    int32_t nTimeTitlePos;
    int32_t nCustomTitlePos;
    int32_t nCustomTitleOption; // OSD_TITLE_ALIGN_LEFT or OSD_TITLE_ALIGN_RIGHT
    int32_t nPort;
    char szChannelTitle[64];
    char szCustomTitle[256]; // five texts joined by "|"
    char szUserName[16];
    char szPassword[16];
    char szIP[64];
    char szExcelPath[256];
    int32_t bResultOk;
    uint32_t nResultCode;
};
typedef std::vector<DEVICE_OSDINFORMATION> OsdRows;

// Reboot-plan sheet (8), result in column J.
struct DEVICE_CFGREBOOTTEMPLATE
{
    int32_t nPort;
    char szUserName[16];
    char szPassword[16];
    char szIP[64];
    int32_t bRebootNow;
    int32_t bAutoRebootEnable;
    int32_t nAutoRebootDay;
    int32_t nAutoRebootHour;
    int32_t nAutoRebootMinute;
    char szExcelPath[256];
    int32_t bResultOk;
    uint32_t nResultCode;
};
typedef std::vector<DEVICE_CFGREBOOTTEMPLATE> RebootRows;

// Time sheet (10); results in column J, the device's time in column I.
struct DEVICE_CFGTIMETEMPLATE
{
    int32_t nPort;
    char szUserName[16];
    char szPassword[16];
    char szIP[64];
    char szExcelPath[256];
    int32_t bFlag;
    uint32_t nDateTime[6]; // year, month, day, hour, minute, second; filled by the job
    int32_t nTimeSpan;     // seconds
    int32_t bResultOk;
    uint32_t nResultCode;
};
typedef std::vector<DEVICE_CFGTIMETEMPLATE> TimeRows;
