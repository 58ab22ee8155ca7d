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
    int32_t nProtocol;  // 1 HTTP, 2 HTTPS; 0 in configuration workbooks
    int32_t nCgiResult; // CGI result code; the reader's checks set 27, 28 or 31
    bool bEmptyRow;
};

// CGI result codes the command reader sets.
const int32_t kCgiUserNameTooLong = 27;
const int32_t kCgiPasswordTooLong = 28;
const int32_t kCgiDataFormatError = 31;

// Sets bEmptyRow: no address, account, command or protocol and port -1.
void MarkEmptyCgiRow(DEVICE_CFG_CGICMD_TEMPLATE* row);

typedef std::vector<DEVICE_CFG_CGICMD_TEMPLATE> CgiRows;
typedef std::vector<DEVICE_MODIFYIPTEMPLATE> ModifyIpRows;
typedef std::vector<DEVICE_MODIFYPWDTEMPLATE> PasswordRows;
typedef std::vector<std::shared_ptr<DEVICE_BATCHTEMPLATE>> UpgradeRows;
