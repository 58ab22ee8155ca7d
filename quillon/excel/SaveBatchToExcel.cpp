#include "excel/SaveBatchToExcel.h"

#include "base/SFFixedText.h"
#include "excel/CellText.h"
#include "excel/WorkbookTemplates.h"

#include "devicerecord/DeviceInfo.h"
#include "helper/ErrorText.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "httpclient/HttpClient.h"
#include "security/JsonRequestTemplate.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

const char16_t* const BatchResultTexts[61] = {
    u"network error, maybe timeout",
    u"password error,it has exceeded the limit number of times",
    u"password error",
    u"user not exist",
    u"login time out",
    u"account logged",
    u"acount locked",
    u"acount is blocklisted",
    u"Keep account, Password is not allowed",
    u"Password is incorrect",
    u"NewPassword input error,Please include at least the two types from numbers,letters and characters.",
    u"account is being used",
    u"insufficient resources,the system is busy",
    u"User name length more than 31 characters",
    u"Password length more than 32 characters",
    u"New Password length more than 32 characters or less than 8 characters",
    u"File send completed,OverTime(Check whether the upgrade is succeed)",
    u"File send Timeout,Please check the network",
    u"Open file error",
    u"User preferences is wrong",
    u"login timeout,please check network and try again",
    u"Network connection failed",
    u"File send failed",
    u"File send completed,upgrade failed",
    u"The IP address, the gateway or the mask is not match!",
    u"The IP address, the gateway or the mask is not valid!",
    u"The Section1_S IP addres is not valid!",
    u"The Section1_E IP addres is not valid!",
    u"The Section2_S IP addres is not valid!",
    u"The Section2_E IP addres is not valid!",
    u"The Section3_S IP addres is not valid!",
    u"The Section3_E IP addres is not valid!",
    u"The Section4_S IP addres is not valid!",
    u"The Section4_E IP addres is not valid!",
    u"The Section5_S IP addres is not valid!",
    u"The Section5_E IP addres is not valid!",
    u"The Section6_S IP addres is not valid!",
    u"The Section6_E IP addres is not valid!",
    u"The Section1_S IP addres greater than Section1_E IP addres!",
    u"The Section2_S IP addres greater than Section2_E IP addres!",
    u"The Section3_S IP addres greater than Section3_E IP addres!",
    u"The Section4_S IP addres greater than Section4_E IP addres!",
    u"The Section5_S IP addres greater than Section5_E IP addres!",
    u"The Section6_S IP addres greater than Section6_E IP addres!",
    u"Partial Config Failed!",
    u"Config Compression input error,Only support H.264 and H.265",
    u"Enable Smart Encode error,Only support TRUE and FALSE",
    u"Other errors",
    u"not authorized",
    u"Incorrect user name or password",
    u"insufficient resources,the system is busy",
    u"Connection failed.",
    u"only supports the third generation protocol",
    u"Log in repeatedly",
    u"Device does not support high security level login",
    u"Device does not insert U shield or u shield information error",
    u"Client IP address does not have login permission",
    u"Device account not initialized, unable to log in",
    u"The device only supports high security level login",
    u"Form parameter error!",
    u"Error checking returned data",
};

namespace {

const int kOtherErrors = 47;

std::string Lang(const char16_t* key) { return SF_SOFT_BASE::WideToUtf8(GetLangTextString(key)); }

// The mapping every writer knows; -1 for a code it leaves to its own extras.
int BaseTextIndex(uint32_t code)
{
    if (code < 0x80000000u)
        return -1;
    const uint32_t n = code - 0x80000000u;
    switch (n) {
    case 2:
        return 0;
    case 7:
        return 19;
    case 86:
        return 1;
    case 106:
        return 12;
    case 107:
        return 20;
    case 108:
        return 21;
    case 500:
        return 13;
    case 501:
        return 14;
    case 502:
        return 15;
    case 505:
        return 22;
    case 506:
        return 23;
    default:
        break;
    }
    if (n >= 100 && n <= 105)
        return static_cast<int>(n) - 98;
    if (n >= 149 && n <= 152)
        return static_cast<int>(n) - 141;
    if (n >= 208 && n <= 227)
        return static_cast<int>(n) - 184;
    return kOtherErrors;
}

const char16_t kCutByExitText[] =
    u"Stopped by the program's exit while the device was being set; whether the device took the change is not known.";

struct Extra
{
    uint32_t code;
    int row;
};

// A row's result about one of its cells: the text with the cell's name in place of its %1.
std::string CellFilled(const char16_t* key, int sheetRow, int column)
{
    std::string message = Lang(key);
    const size_t at = message.find("%1");
    if (at != std::string::npos)
        message.replace(at, 2, excel_text::CellName(sheetRow, column));
    return message;
}

// The result of a row whose cell the device's code page cannot hold: it names
// the cell; empty for any other code.
std::string RefusedCellText(int sheetRow, int column)
{
    if (column <= 0)
        return std::string();
    return CellFilled(u"The text of the cell %1 cannot be written in the device's code page (GBK).", sheetRow, column);
}

// A writer's failure text: a refused cell named, its extra codes first, then
// the base mapping, and login error numbers when the writer knows them.
std::string FailureText(int sheetRow, uint32_t code, std::initializer_list<Extra> extras, bool loginErrors)
{
    const std::string refused = RefusedCellText(sheetRow, BatchTextNotLocalColumn(code));
    if (!refused.empty())
        return refused;
    if (code == kBatchRowStopped)
        return Lang(u"Cancel Operation");
    if (code == kBatchRowCutByExit)
        return Lang(kCutByExitText);
    int row = kOtherErrors;
    if (code < 0x80000000u) {
        row = loginErrors ? CSaveBatchToExcel::GetLoginErrorTextIndex(static_cast<int>(code)) : kOtherErrors;
    } else {
        row = BaseTextIndex(code);
        for (const Extra& e : extras)
            if (e.code == code)
                row = e.row;
    }
    return Lang(BatchResultTexts[row]);
}

// The sheets of 16-byte accounts refuse a password past 15 bytes; their text
// names that limit, not the 32 of the other sheets.
std::string ShortAccountFailureText(int sheetRow, uint32_t code, std::initializer_list<Extra> extras)
{
    if (code == kBatchPasswordTooLong)
        return Lang(u"Password length more than 15 characters");
    return FailureText(sheetRow, code, extras, false);
}

} // namespace

CSaveBatchToExcel::CSaveBatchToExcel() : CSaveBatchToExcel(true) {}

CSaveBatchToExcel::CSaveBatchToExcel(bool apartmentThreaded) : CWorkbookSession(apartmentThreaded) {}

CSaveBatchToExcel::~CSaveBatchToExcel() { CloseExcel(); }

bool CSaveBatchToExcel::SelectSheet(const std::string& key)
{
    spreadsheet::Worksheet* sheet = SheetOfKey(key);
    if (!sheet)
        return false;
    m_psheet = sheet;
    return true;
}

bool CSaveBatchToExcel::WriteDeviceList()
{
    if (!m_pworkbook)
        return false;
    m_psheet = m_pworkbook->ActiveSheet();
    if (!m_psheet)
        return true;
    const char16_t* const header[] = {u"Type",       u"Model",   u"IP",          u"Port",   u"MAC",
                                      u"Serial No.", u"Version", u"Subnet Mask", u"Gateway"};
    int column = 1;
    for (const char16_t* key : header)
        m_psheet->SetText(1, column++, Lang(key));
    m_psheet->AutoFitColumns(1, 9);
    return true;
}

int CSaveBatchToExcel::GetNetErrorTextIndex(uint32_t code)
{
    if (code < 0x80000000u)
        return GetLoginErrorTextIndex(static_cast<int>(code));
    switch (code - 0x80000000u) {
    case 19:
        return 18;
    case 228:
        return 45;
    case 229:
        return 46;
    case 230:
        return -1;
    case 503:
        return 16;
    case 504:
        return 17;
    default:
        break;
    }
    int row = BaseTextIndex(code);
    if (row == kOtherErrors && (code >> 24) == 0x81)
        return 44;
    return row;
}

int CSaveBatchToExcel::GetLoginErrorTextIndex(int error)
{
    switch (error) {
    case 1:
        return 54;
    case 3:
        return 49;
    case 4:
        return 3;
    case 5:
        return 4;
    case 6:
        return 53;
    case 7:
        return 6;
    case 8:
        return 7;
    case 9:
        return 50;
    case 10:
    case 11:
        return 51;
    case 12:
        return 1;
    case 13:
        return 52;
    case 14:
        return 55;
    case 15:
        return 53;
    case 20:
        return 57;
    case 22:
        return 58;
    default:
        return kOtherErrors;
    }
}

namespace {

// The header's first cell names the address column: "IP", also as a user
// may have written it ("IP Address", "IPv4"), but no other word ("IPC").
bool IsAddressTitle(const std::string& cell)
{
    const size_t first = cell.find_first_not_of(" \t");
    if (first == std::string::npos)
        return false;
    const std::string title = LowerAscii(cell.substr(first, 4));
    if (title.compare(0, 2, "ip") != 0)
        return false;
    if (title == "ipv4" || title == "ipv6" || title.size() == 2)
        return true;
    return !std::isalpha(static_cast<unsigned char>(title[2]));
}

} // namespace

bool CSaveBatchToExcel::WalkSheet(int number, std::vector<int>& rows)
{
    rows.clear();
    m_sheetFault = BatchSheetFault::None;
    m_walkedSheet = number;
    // Each row carries the path the results are written back to: a cut one
    // would name another, new workbook.
    if (m_strFilePath.size() >= sizeof(DEVICE_MODIFYIPTEMPLATE::szExcelPath)) {
        m_psheet = nullptr;
        m_sheetFault = BatchSheetFault::PathTooLong;
        return false;
    }
    m_psheet = m_pworkbook ? m_pworkbook->Sheet(number) : nullptr;
    if (!m_psheet) {
        m_sheetFault = BatchSheetFault::NoSheet;
        return false;
    }
    // Another kind of workbook (a project workbook, say) is refused here, not
    // run as devices made of its notes.
    const spreadsheet::UsedRange used = m_psheet->Used();
    if (used.rows == 0 || !IsAddressTitle(m_psheet->CellText(used.firstRow, 1))) {
        m_sheetFault = BatchSheetFault::NoHeader;
        return false;
    }
    rows = FilledDataRows(*m_psheet, kMaxBatchRows);
    if (rows.size() > kMaxBatchRows) {
        m_sheetFault = BatchSheetFault::TooManyRows;
        rows.clear();
    } else if (rows.empty()) {
        m_sheetFault = BatchSheetFault::NoDeviceRows;
    }
    return !rows.empty();
}

std::u16string BatchSheetFaultText(BatchSheetFault fault, int sheet, const std::string& sheetName)
{
    const char16_t* key = nullptr;
    switch (fault) {
    case BatchSheetFault::None:
        return std::u16string();
    case BatchSheetFault::NoSheet:
        key = u"BatchSheetMissing";
        break;
    case BatchSheetFault::NoHeader:
        key = u"BatchSheetNoHeader";
        break;
    case BatchSheetFault::NoDeviceRows:
        key = u"BatchSheetNoDeviceRows";
        break;
    case BatchSheetFault::TooManyRows:
        return GetLangTextString(u"The sheet holds more than 10000 device rows; split it into several workbooks.");
    case BatchSheetFault::PathTooLong:
        return GetLangTextString(u"The workbook's path is longer than 255 bytes, too long for the results to be "
                                 u"written back into it. Move the workbook to a folder with a shorter path.");
    }
    std::u16string text = GetLangTextString(key);
    const std::pair<std::u16string, std::u16string> fills[] = {{u"%1", SF_SOFT_BASE::Utf8ToWide(std::to_string(sheet))},
                                                               {u"%2", SF_SOFT_BASE::Utf8ToWide(sheetName)}};
    for (const auto& fill : fills) {
        const size_t at = text.find(fill.first);
        if (at != std::u16string::npos)
            text.replace(at, fill.first.size(), fill.second);
    }
    return text;
}

bool CSaveBatchToExcel::ResultSheet(int number, size_t count)
{
    m_psheet = m_pworkbook ? m_pworkbook->Sheet(number) : nullptr;
    if (!m_psheet)
        return false;
    m_resultRows = FilledDataRows(*m_psheet, count);
    m_resultHeader = m_psheet->Used().firstRow;
    return true;
}

int CSaveBatchToExcel::ResultRow(size_t i) const
{
    if (i < m_resultRows.size())
        return m_resultRows[i];
    const int last = m_resultRows.empty() ? m_resultHeader : m_resultRows.back();
    return last + 1 + static_cast<int>(i - m_resultRows.size());
}

std::string CSaveBatchToExcel::Text(int row, int column) const { return TypedCellText(*m_psheet, row, column); }

int32_t CSaveBatchToExcel::Integer(int row, int column) const
{
    // A formula whose result the file does not keep is no 0: the workbook is refused at it.
    if (RefusedFormula(*m_psheet, row, column))
        return 0;
    spreadsheet::CellValue v = m_psheet->Cell(row, column);
    switch (v.type) {
    case spreadsheet::CellType::Number:
        return (v.number >= -2147483648.0 && v.number <= 2147483647.0) ? static_cast<int32_t>(v.number) : 0;
    case spreadsheet::CellType::Bool:
        return v.boolean ? 1 : 0;
    case spreadsheet::CellType::Text: {
        char* end = nullptr;
        long n = std::strtol(v.text.c_str(), &end, 10);
        return (end == v.text.c_str() || n < INT32_MIN || n > INT32_MAX) ? 0 : static_cast<int32_t>(n);
    }
    default:
        return 0;
    }
}

int32_t CSaveBatchToExcel::Number(int row, int column) const
{
    return RefusedDate(*m_psheet, row, column) ? 0 : Integer(row, column);
}

int32_t CSaveBatchToExcel::Flag(int row, int column) const
{
    if (RefusedFormula(*m_psheet, row, column))
        return 0;
    spreadsheet::CellValue v = m_psheet->Cell(row, column);
    switch (v.type) {
    case spreadsheet::CellType::Bool:
        return v.boolean ? 1 : 0;
    case spreadsheet::CellType::Number:
        return v.number != 0 ? 1 : 0;
    case spreadsheet::CellType::Text: {
        std::string lower = LowerAscii(v.text);
        return (lower.empty() || lower == "0" || lower == "false") ? 0 : 1;
    }
    default:
        return 0;
    }
}

bool CSaveBatchToExcel::StrictFlag(int row, int column, int32_t& flag) const
{
    flag = 0;
    // Refused for the whole workbook, not for the row alone.
    if (RefusedFormula(*m_psheet, row, column))
        return true;
    const spreadsheet::CellValue v = m_psheet->Cell(row, column);
    switch (v.type) {
    case spreadsheet::CellType::Empty:
        return true;
    case spreadsheet::CellType::Bool:
        flag = v.boolean ? 1 : 0;
        return true;
    case spreadsheet::CellType::Number:
        flag = v.number == 1 ? 1 : 0;
        return v.number == 0 || v.number == 1;
    case spreadsheet::CellType::Text: {
        // A flag column kept as text holds what was typed, TRUE and FALSE too.
        const std::string lower = LowerAscii(v.text);
        flag = lower == "1" || lower == "true" ? 1 : 0;
        return lower.empty() || lower == "0" || lower == "1" || lower == "false" || lower == "true";
    }
    }
    return false;
}

void CSaveBatchToExcel::CheckLengths(const std::string& user, const std::string& password, int32_t& ok, uint32_t& code,
                                     size_t userMax, size_t passwordMax)
{
    if (user.size() > userMax) {
        ok = 0;
        code = kBatchUserNameTooLong;
    }
    if (password.size() > passwordMax) {
        ok = 0;
        code = kBatchPasswordTooLong;
    }
}

void CSaveBatchToExcel::SetResult(int row, int column, const std::string& text)
{
    m_psheet->SetText(row, column, text);
}

bool CSaveBatchToExcel::LocalCell(int row, int column, std::string& local) const
{
    return excel_text::LocalCellText(Text(row, column), local);
}

template <typename Row>
uint32_t CSaveBatchToExcel::ReadAccount(int row, Row& r, std::string& user, std::string& password)
{
    CopyFixedUtf8(r.szIP, Text(row, 1));
    // 1.50 is no port 1 and a date no port at all: the workbook is refused at the cell.
    r.nPort = PortCell(*m_psheet, row, 2);
    // Devices keep user names and passwords in the local code page; the length
    // checks count its bytes. A text it cannot hold is refused, never sent with
    // '?' in place of what did not convert.
    uint32_t refused = 0;
    if (!LocalCell(row, 3, user))
        refused = BatchTextNotLocal(3);
    if (!LocalCell(row, 4, password))
        refused = BatchTextNotLocal(4);
    CopyFixedLocal(r.szUserName, user);
    CopyFixedLocal(r.szPassword, password);
    CopyFixedUtf8(r.szExcelPath, m_strFilePath);
    return refused;
}

template <typename Row, typename Fill>
void CSaveBatchToExcel::ReadRows(int sheet, std::vector<Row>& rows, size_t userMax, size_t passwordMax, Fill fill)
{
    std::vector<int> sheetRows;
    if (!WalkSheet(sheet, sheetRows))
        return;
    rows.reserve(rows.size() + sheetRows.size());
    for (int row : sheetRows) {
        Row r;
        std::memset(&r, 0, sizeof r);
        std::string user, password;
        const uint32_t refused = ReadAccount(row, r, user, password);
        // Records of 16-byte accounts refuse a longer password rather than cut it.
        CheckLengths(user, password, r.bResultOk, r.nResultCode, userMax, passwordMax);
        fill(row, r);
        if (refused) {
            r.bResultOk = 0;
            r.nResultCode = refused;
        }
        rows.push_back(r);
    }
}

void CSaveBatchToExcel::ReadModifyIPSheet(ModifyIpRows& rows)
{
    ReadRows(4, rows, 31, 32, [&](int row, DEVICE_MODIFYIPTEMPLATE& r) {
        CopyFixedUtf8(r.szNewIP, Text(row, 5));
        CopyFixedUtf8(r.szNewMask, Text(row, 6));
        CopyFixedUtf8(r.szNewGateway, Text(row, 7));
    });
}

void CSaveBatchToExcel::ReadPasswordSheet(PasswordRows& rows)
{
    ReadRows(5, rows, 31, 32, [&](int row, DEVICE_MODIFYPWDTEMPLATE& r) {
        // A switch that is neither 0 nor 1 ("N", "no") refuses its row: no
        // change is made that the user may not have asked for.
        if (!StrictFlag(row, 5, r.bModifyPassword)) {
            r.bResultOk = 0;
            r.nResultCode = kBatchBadPasswordSwitch;
        }
        if (!StrictFlag(row, 7, r.bModifySecond)) {
            r.bResultOk = 0;
            // Both bad: the message names both cells.
            r.nResultCode = r.nResultCode == kBatchBadPasswordSwitch ? kBatchBadBothSwitches : kBatchBadSecondSwitch;
        }
        // New passwords and the second change's account go to the device in
        // its code page, as typed or not at all.
        auto local = [&](int column, char* field, size_t size) {
            std::string text;
            if (!LocalCell(row, column, text)) {
                r.bResultOk = 0;
                r.nResultCode = BatchTextNotLocal(column);
            }
            CopyBoundedText(field, size, text.c_str(), FieldCode::Local);
            return text.size() < size;
        };
        // A new password too long for its field is left empty, never cut: the
        // change is refused at its cell instead of setting one nobody typed.
        if (!local(6, r.szNewPassword, sizeof(r.szNewPassword)))
            std::memset(r.szNewPassword, 0, sizeof(r.szNewPassword));
        local(8, r.szSecondParam1, sizeof(r.szSecondParam1));
        local(9, r.szSecondParam2, sizeof(r.szSecondParam2));
        local(10, r.szSecondNewPassword, sizeof(r.szSecondNewPassword));
    });
}

void CSaveBatchToExcel::ReadUpgradeSheet(UpgradeRows& rows)
{
    std::vector<int> sheetRows;
    if (!WalkSheet(1, sheetRows))
        return;
    rows.reserve(rows.size() + sheetRows.size());
    for (int row : sheetRows) {
        auto r = std::make_shared<DEVICE_BATCHTEMPLATE>();
        std::memset(r.get(), 0, sizeof *r);
        std::string user, password;
        const uint32_t refused = ReadAccount(row, *r, user, password);
        CopyFixedUtf8(r->szUpgradeFile, Text(row, 5));
        int32_t ok = 1;
        CheckLengths(user, password, ok, r->nRowError);
        if (refused)
            r->nRowError = refused;
        rows.push_back(r);
    }
}

void CSaveBatchToExcel::WriteModifyIPResult(ModifyIpRows& rows)
{
    if (!ResultSheet(4, rows.size()))
        return;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DEVICE_MODIFYIPTEMPLATE& r = rows[i];
        SetResult(ResultRow(i), 8,
                  r.bResultOk ? Lang(u"Setting Success") : FailureText(ResultRow(i), r.nResultCode, {{0x80000019u, 48}}, true));
    }
}

void CSaveBatchToExcel::WriteCreatPwdResult(PasswordRows& rows)
{
    if (!ResultSheet(5, rows.size()))
        return;
    for (size_t i = 0; i < rows.size(); ++i)
        SetResult(ResultRow(i), 6, LocalToUtf8(FixedText(rows[i].szNewPassword)));
}

void CSaveBatchToExcel::WriteModifyPwdResult(PasswordRows& rows)
{
    if (!ResultSheet(5, rows.size()))
        return;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DEVICE_MODIFYPWDTEMPLATE& r = rows[i];
        const int row = ResultRow(i);
        auto text = [row](int32_t ok, uint32_t code) {
            if (!ok &&
                (code == kBatchBadPasswordSwitch || code == kBatchBadSecondSwitch || code == kBatchBadBothSwitches)) {
                const bool both = code == kBatchBadBothSwitches;
                std::string message =
                    Lang(both ? u"The cells %1 and %2 must hold 0 or 1." : u"The cell %1 must hold 0 or 1.");
                const std::string cells[] = {excel_text::CellName(row, code == kBatchBadSecondSwitch ? 7 : 5),
                                             excel_text::CellName(row, 7)};
                for (int k = 0; k < (both ? 2 : 1); ++k) {
                    const std::string place = k == 0 ? "%1" : "%2";
                    const size_t at = message.find(place);
                    if (at != std::string::npos)
                        message.replace(at, 2, cells[k]);
                }
                return message;
            }
            if (!ok)
                return FailureText(row, code, {}, true);
            return code == kBatchChangeNotRequested ? std::string() : Lang(u"Setting Success");
        };
        SetResult(row, 11, text(r.bResultOk, r.nResultCode));
        SetResult(row, 12, text(r.bSecondResultOk, r.nSecondResultCode));
    }
}

void CSaveBatchToExcel::WriteUpgradeResult(UpgradeRows& rows)
{
    if (!ResultSheet(1, rows.size()))
        return;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i])
            continue;
        const DEVICE_BATCHTEMPLATE& r = *rows[i];
        if (!r.bResultOk && r.nResultCode == kBatchRowStopped) {
            SetResult(ResultRow(i), 6, Lang(u"Cancel Operation"));
            continue;
        }
        SetResult(ResultRow(i), 6,
                  r.bResultOk
                      ? Lang(u"Success")
                      : FailureText(ResultRow(i), r.nResultCode, {{0x80000013u, 18}, {0x800001F7u, 16}, {0x800001F8u, 17}}, true));
    }
}

void CSaveBatchToExcel::ReadIpFilterSheet(int sheet, IpFilterRows& rows)
{
    ReadRows(sheet, rows, 31, 32, [&](int row, DEVICE_IPFILTERTEMPLATE& r) {
        for (int k = 0; k < 12; ++k)
            CopyFixedUtf8(r.szSectionIP[k], Text(row, 5 + k));
    });
}

void CSaveBatchToExcel::WriteIpFilterResult(int sheet, IpFilterRows& rows)
{
    if (!ResultSheet(sheet, rows.size()))
        return;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DEVICE_IPFILTERTEMPLATE& r = rows[i];
        SetResult(ResultRow(i), 17,
                  r.bResultOk ? Lang(u"Setting Success") : FailureText(ResultRow(i), r.nResultCode, {}, true));
    }
}

void MarkEmptyCgiRow(DEVICE_CFG_CGICMD_TEMPLATE* row)
{
    if (!row)
        return;
    row->bEmptyRow = row->szIP[0] == 0 && row->nPort == -1 && row->szUserName[0] == 0 && row->szPassword[0] == 0 &&
                     row->szCgiCommand[0] == 0 && row->nProtocol == CGI_PROTOCOL_NONE;
}

void CSaveBatchToExcel::ReadCgiCommandSheet(CgiRows& rows)
{
    std::vector<int> sheetRows;
    if (!WalkSheet(1, sheetRows))
        return;
    rows.reserve(rows.size() + sheetRows.size());
    for (int row : sheetRows) {
        DEVICE_CFG_CGICMD_TEMPLATE r;
        std::memset(&r, 0, sizeof r);
        CopyFixedUtf8(r.szIP, Text(row, 1));
        if (!IsValidIPv4(r.szIP))
            r.nCgiResult = kCgiDataFormatError;
        const bool noPort = excel_text::BlankCell(m_psheet->Cell(row, 2)) && !m_psheet->FormulaWithoutValue(row, 2);
        r.nPort = noPort ? -1 : PortCell(*m_psheet, row, 2);
        // The account and the command in the local code page, its bytes counted;
        // a text it cannot hold is refused at its cell, not sent with '?'.
        std::string user, password, command;
        const bool userOk = LocalCell(row, 3, user), passwordOk = LocalCell(row, 4, password);
        if (user.size() > 31)
            r.nCgiResult = kCgiUserNameTooLong;
        if (!userOk)
            r.nCgiResult = kCgiTextNotLocal + 3;
        CopyFixedLocal(r.szUserName, user);
        if (password.size() > 32)
            r.nCgiResult = kCgiPasswordTooLong;
        if (!passwordOk)
            r.nCgiResult = kCgiTextNotLocal + 4;
        CopyFixedLocal(r.szPassword, password);
        const bool commandOk = LocalCell(row, 5, command);
        CopyFixedLocal(r.szCgiCommand, command);
        if (r.szCgiCommand[0] == 0)
            r.nCgiResult = kCgiDataFormatError;
        if (!commandOk)
            r.nCgiResult = kCgiTextNotLocal + 5;
        // Plain HTTP only on an explicit choice: 0 or the word "HTTP".
        spreadsheet::CellValue protocol = m_psheet->Cell(row, 6);
        r.nProtocol = CGI_PROTOCOL_HTTPS;
        if (protocol.type == spreadsheet::CellType::Number) {
            r.nProtocol = protocol.number == 0 ? CGI_PROTOCOL_HTTP : CGI_PROTOCOL_HTTPS;
        } else if (protocol.type == spreadsheet::CellType::Text) {
            const std::string word = LowerAscii(protocol.text);
            char* end = nullptr;
            double n = std::strtod(word.c_str(), &end);
            if (word == "http")
                r.nProtocol = CGI_PROTOCOL_HTTP;
            else if (word.empty() || word == "https")
                r.nProtocol = CGI_PROTOCOL_HTTPS;
            else if (!word.empty() && end && *end == 0)
                r.nProtocol = n == 0 ? CGI_PROTOCOL_HTTP : CGI_PROTOCOL_HTTPS;
            else
                r.nCgiResult = kCgiDataFormatError;
        } else if (protocol.type == spreadsheet::CellType::Bool) {
            r.nCgiResult = kCgiDataFormatError;
        }
        // Blank by its address, port, account and command cells alone: a
        // protocol or a note beside them leaves the row and its result cell alone.
        // A refused cell is no blank one.
        r.bEmptyRow = r.szIP[0] == 0 && r.nPort == -1 && r.szUserName[0] == 0 && r.szPassword[0] == 0 &&
                      r.szCgiCommand[0] == 0 && userOk && passwordOk && commandOk;
        CopyFixedUtf8(r.szExcelPath, m_strFilePath);
        rows.push_back(r);
    }
}

void CSaveBatchToExcel::ReadCgiConfigSheet(CgiRows& rows)
{
    std::vector<int> sheetRows;
    if (!WalkSheet(7, sheetRows))
        return;
    rows.reserve(rows.size() + sheetRows.size());
    for (int row : sheetRows) {
        DEVICE_CFG_CGICMD_TEMPLATE r;
        std::memset(&r, 0, sizeof r);
        std::string user, password;
        const uint32_t refused = ReadAccount(row, r, user, password);
        if (excel_text::BlankCell(m_psheet->Cell(row, 2)))
            r.nPort = -1;
        CheckLengths(user, password, r.bResultOk, r.nResultCode);
        // UTF-8 in this workbook: a long command is cut between characters.
        CopyFixedUtf8(r.szCgiCommand, Text(row, 5));
        MarkEmptyCgiRow(&r);
        if (refused) {
            r.bResultOk = 0;
            r.nResultCode = refused;
            r.bEmptyRow = false;
        }
        rows.push_back(r);
    }
}

void CSaveBatchToExcel::WriteCgiCommandResult(CgiRows& rows)
{
    if (!ResultSheet(1, rows.size()))
        return;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DEVICE_CFG_CGICMD_TEMPLATE& r = rows[i];
        if (r.bEmptyRow)
            continue;
        const int column = r.nCgiResult > kCgiTextNotLocal ? r.nCgiResult - kCgiTextNotLocal : 0;
        SetResult(ResultRow(i), 7,
                  r.bResultOk  ? Lang(u"Setting Success")
                  : column > 0 ? RefusedCellText(ResultRow(i), column)
                               : SF_SOFT_BASE::WideToUtf8(GetHttpErrorText(static_cast<uint32_t>(r.nCgiResult))));
    }
}

void CSaveBatchToExcel::WriteCgiConfigResult(CgiRows& rows)
{
    if (!ResultSheet(7, rows.size()))
        return;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DEVICE_CFG_CGICMD_TEMPLATE& r = rows[i];
        if (r.bEmptyRow)
            continue;
        if (!r.bResultOk && r.nResultCode == kBatchCgiPasswordWithheld) {
            SetResult(ResultRow(i), 6, HTTP_BASIC_OVER_HTTP_REFUSED);
            continue;
        }
        SetResult(ResultRow(i), 6,
                  r.bResultOk ? Lang(u"Setting Success") : FailureText(ResultRow(i), r.nResultCode, {}, true));
    }
}

// ---- encode and common configuration sheets ---------------------------------

void CSaveBatchToExcel::ReadEncodeSheet(EncodeRows& rows)
{
    ReadRows(6, rows, 31, 32, [&](int row, DEVICE_ENCODETEMPLATE& r) {
        CopyFixedUtf8(r.szCompression, Text(row, 5));
        // Only a real TRUE or FALSE (or those exact words) switches smart encoding.
        const std::string smart = Text(row, 6).substr(0, 255);
        if (smart == "false" || smart == "true")
            r.nSmartEncode = smart == "true" ? SMART_ENCODE_ON : SMART_ENCODE_OFF;
        else
            r.nSmartEncode = smart.empty() ? SMART_ENCODE_EMPTY_CELL : SMART_ENCODE_OTHER_TEXT;
        r.nBitRate = Integer(row, 7);
    });
}

void CSaveBatchToExcel::ReadF6ConfigSheet(F6ConfigRows& rows, const std::vector<std::string>& rules, int paramCount)
{
    std::vector<int> sheetRows;
    if (!WalkSheet(7, sheetRows))
        return;
    rows.reserve(rows.size() + sheetRows.size());
    for (int row : sheetRows) {
        auto r = std::make_shared<DEVICE_COMMON_F6_TEMPLATE>();
        std::memset(r.get(), 0, sizeof *r);
        std::string user, password;
        const uint32_t refused = ReadAccount(row, *r, user, password);
        if (Text(row, 2).empty())
            r->nPort = -1;
        CheckLengths(user, password, r->bResultOk, r->nResultCode);
        if (refused) {
            r->bResultOk = 0;
            r->nResultCode = refused;
        }
        for (int i = 0; i < paramCount && i < 8; ++i)
            CopyFixedUtf8(r->szParamValue[i], Text(row, 5 + i));
        r->nParamCount = paramCount;
        CheckParamRule(*r, rules);
        rows.push_back(r);
    }
}

namespace {

std::string TrimmedBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A number as the run reads it: leading digits after blanks and a sign ("12abc" is 12).
bool HoldsLeadingDigits(const std::string& text)
{
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

// A switch as the run reads it: TRUE or FALSE in any letter case.
bool HoldsSwitchWord(const std::string& text)
{
    const std::string lower = LowerAscii(text);
    return lower == "true" || lower == "false";
}

} // namespace

void CSaveBatchToExcel::CheckF6Columns(F6ConfigRows& rows, const std::vector<std::string>& keys,
                                       const std::vector<int>& types)
{
    if (!m_psheet || !m_strRefusedCell.empty())
        return;
    const size_t count = std::min<size_t>({keys.size(), types.size(), 8});
    const int header = m_psheet->Used().firstRow;
    std::string order;
    for (size_t i = 0; i < count; ++i)
        order += (i ? ", " : "") + CommonConfigColumnTitle(keys[i]);
    for (size_t i = 0; i < count; ++i) {
        const int column = 5 + static_cast<int>(i);
        const std::string cell = LowerAscii(TrimmedBlanks(m_psheet->CellText(header, column)));
        const std::string title = CommonConfigColumnTitle(keys[i]);
        if (cell == LowerAscii(title) || cell == LowerAscii(keys[i]))
            continue;
        std::string message = Lang(u"F6SheetColumnsDiffer");
        const std::pair<const char*, std::string> fills[] = {{"%1", excel_text::CellName(header, column)},
                                                             {"%2", m_psheet->Name()},
                                                             {"%3", m_psheet->CellText(header, column)},
                                                             {"%4", title},
                                                             {"%5", order}};
        for (const auto& fill : fills) {
            const size_t at = message.find(fill.first);
            if (at != std::string::npos)
                message.replace(at, 2, fill.second);
        }
        m_strRefusedCell = message;
        return;
    }
    for (auto& row : rows) {
        if (!row)
            continue;
        for (size_t j = 0; j < count && static_cast<int>(j) < row->nParamCount; ++j) {
            const std::string value = FixedText(row->szParamValue[j]);
            uint32_t code = 0;
            if (value.empty())
                continue;
            if (types[j] == F6_TYPE_INT && !HoldsLeadingDigits(value))
                code = kBatchF6NotNumber;
            else if (types[j] == F6_TYPE_BOOL && !HoldsSwitchWord(value))
                code = kBatchF6NotSwitch;
            if (code) {
                row->bResultOk = 0;
                row->nResultCode = code + 5 + static_cast<uint32_t>(j);
                break;
            }
        }
    }
}

void CSaveBatchToExcel::WriteEncodeResult(EncodeRows& rows, int restartResult)
{
    if (!ResultSheet(6, rows.size()))
        return;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DEVICE_ENCODETEMPLATE& r = rows[i];
        std::string text;
        if (r.bResultOk) {
            text = Lang(u"Setting Success");
        } else if (BatchTextNotLocalColumn(r.nResultCode)) {
            text = RefusedCellText(ResultRow(i), BatchTextNotLocalColumn(r.nResultCode));
        } else if (r.nResultCode == kBatchRowStopped) {
            text = Lang(u"Cancel Operation");
        } else if (r.nResultCode == kBatchRowCutByExit) {
            text = Lang(kCutByExitText);
        } else {
            const int index = GetNetErrorTextIndex(r.nResultCode);
            if (index < 0) {
                text = Lang(u"Main Stream Value error,Please re-enter");
            } else if (index == 44 && (r.nResultCode >> 24) == 0x81) {
                const uint32_t n = r.nResultCode & 0xFFFFFFu;
                text = Lang(u"Config compression error") + Lang(u": ") + std::to_string(n / 1000) + Lang(u", ") +
                       Lang(u"Config smart encode error") + Lang(u": ") + std::to_string(n % 1000) + Lang(u", ");
                if (restartResult == 0)
                    text += Lang(u"Reboot failed");
            } else {
                text = Lang(BatchResultTexts[index]);
            }
        }
        SetResult(ResultRow(i), 8, text);
    }
}

void CSaveBatchToExcel::WriteF6ConfigResult(F6ConfigRows& rows)
{
    if (!ResultSheet(7, rows.size()))
        return;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i])
            continue;
        const DEVICE_COMMON_F6_TEMPLATE& r = *rows[i];
        const int count = std::min(std::max(r.nParamCount, 0), 8);
        std::string text;
        if (r.bResultOk)
            text = Lang(u"Setting Success");
        else if (r.nResultCode > kBatchF6NotNumber && r.nResultCode <= kBatchF6NotNumber + 12)
            text =
                CellFilled(u"The cell %1 holds no number, which its parameter takes: nothing was sent to the device.",
                           ResultRow(i), static_cast<int>(r.nResultCode - kBatchF6NotNumber));
        else if (r.nResultCode > kBatchF6NotSwitch && r.nResultCode <= kBatchF6NotSwitch + 12)
            text = CellFilled(u"The cell %1 holds neither TRUE nor FALSE, which its parameter takes: nothing was sent "
                              u"to the device.",
                              ResultRow(i), static_cast<int>(r.nResultCode - kBatchF6NotSwitch));
        else
            text = FailureText(ResultRow(i), r.nResultCode, {{0x8000049Du, 59}, {0x80000015u, 60}}, true);
        SetResult(ResultRow(i), 5 + count, text);
    }
}

// ---- analyse-rule, GB28181 and older sheet-8 sheets -------------------------

namespace {

const int kLastColumn = 16384;

// A count read from the sheet: negative reads as 0; more than the record
// holds is cut to what it holds and marks the row.
int ClampCount(int32_t count, int capacity, int32_t& ok, uint32_t& code)
{
    if (count <= 0)
        return 0;
    if (count > capacity) {
        ok = 0;
        code = kBatchCountTooLarge;
        return capacity;
    }
    return count;
}

// The column after `groups` groups of `width` columns, kept on the sheet.
int Advance(int column, int32_t groups, int width)
{
    const long long next = column + static_cast<long long>(std::max(groups, 0)) * width;
    return static_cast<int>(std::min<long long>(next, kLastColumn));
}

} // namespace

void CSaveBatchToExcel::ReadAnalyseRuleSheet(AnalyseRuleRows& rows, const BATCH_ANALYSE_OPTIONS& options)
{
    rows.clear();
    ReadRows(10, rows, 15, 15, [&](int row, VIDEO_ANALYSE_FEATURE_ENABLE& r) {
        int column = 5;
        if (options.bQxrsConfig) {
            const int32_t mode = Integer(row, column++);
            r.nQxrsMode = mode >= QXRS_MODE_UNCHANGED && mode <= QXRS_MODE_AUTO_TIMING ? mode : QXRS_MODE_UNCHANGED;
        }
        if (options.bAnalyseRuleEnable) {
            const int32_t count = Integer(row, column++);
            r.nChannelCount = ClampCount(count, 32, r.bResultOk, r.nResultCode);
            for (int k = 0; k < r.nChannelCount; ++k) {
                const int c = column + 4 * k;
                ANALYSE_CHANNEL_ENABLE& ch = r.stuChannel[k];
                ch.bHumanTrait = static_cast<uint8_t>(Flag(row, c));
                ch.bHumanTraitFeature = static_cast<uint8_t>(Flag(row, c + 1) && ch.bHumanTrait);
                ch.bVehicleDetect = static_cast<uint8_t>(Flag(row, c + 2));
                ch.bNonMotorDetect = static_cast<uint8_t>(Flag(row, c + 3));
            }
            column = Advance(column, count, 4);
        }
        r.nResultColumn = column;
    });
}

void CSaveBatchToExcel::ReadVspGaysSheet(VspGaysRows& rows)
{
    rows.clear();
    ReadRows(9, rows, 15, 15, [&](int row, VSP_GAYS_INFO& r) {
        r.Enable = static_cast<uint8_t>(Flag(row, 5));
        CopyFixedUtf8(r.deviceId, Text(row, 6));
        r.localSipPort = PortCell(*m_psheet, row, 7);
        r.sipRegExpires = Integer(row, 8);
        r.regInterval = Integer(row, 9);
        r.keepAliveCircle = Integer(row, 10);
        r.maxTimeoutTimes = Integer(row, 11);
        CopyFixedUtf8(r.civilCode, Text(row, 12));
        CopyFixedUtf8(r.intervideoID, Text(row, 13));
        const int32_t servers = Integer(row, 14);
        r.nServerCount = ClampCount(servers, 5, r.bResultOk, r.nResultCode);
        int column = 15;
        for (int k = 0; k < r.nServerCount; ++k) {
            VSP_GAYS_SERVER& s = r.serverInfo[k];
            const int c = column + 8 * k;
            s.enable = static_cast<uint8_t>(Flag(row, c));
            s.IsOnLine = static_cast<uint8_t>(Flag(row, c + 1));
            CopyFixedUtf8(s.sipSvrId, Text(row, c + 2));
            CopyFixedUtf8(s.domain, Text(row, c + 3));
            CopyFixedUtf8(s.sipSvrIp, Text(row, c + 4));
            s.sipSvrPort = static_cast<uint16_t>(PortCell(*m_psheet, row, c + 5));
            s.streamType = static_cast<uint16_t>(Integer(row, c + 6));
            CopyFixedUtf8(s.password, Text(row, c + 7));
        }
        column = Advance(column, servers, 8);
        auto pairs = [&](VSP_GAYS_CHANNEL* list, uint16_t& stored) {
            const int32_t count = Integer(row, column++);
            stored = static_cast<uint16_t>(ClampCount(count & 0xFFFF, 32, r.bResultOk, r.nResultCode));
            for (int k = 0; k < stored; ++k) {
                CopyFixedUtf8(list[k].id, Text(row, column + 2 * k));
                list[k].alarmLevel = Integer(row, column + 2 * k + 1);
            }
            column = Advance(column, count & 0xFFFF, 2);
        };
        pairs(r.channelInfo, r.nChannelCount);
        pairs(r.alarmInfo, r.nAlarmCount);
        r.nResultColumn = column;
    });
}

void CSaveBatchToExcel::ReadSheet8(Sheet8Rows& rows)
{
    ReadRows(8, rows, 15, 15, [&](int row, DEVICE_SHEET8TEMPLATE& r) {
        // The parameter goes to the device in its code page, whole characters only.
        std::string local;
        if (!LocalCell(row, 5, local)) {
            r.bResultOk = 0;
            r.nResultCode = BatchTextNotLocal(5);
        }
        CopyFixedLocal(r.szParam, local);
    });
}

template <typename Row>
void CSaveBatchToExcel::WriteOwnColumnResults(int sheet, std::vector<Row>& rows, bool partialResults)
{
    if (!ResultSheet(sheet, rows.size()))
        return;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (r.nResultColumn < 1 || r.nResultColumn > kLastColumn)
            continue;
        SetResult(ResultRow(i), r.nResultColumn,
                  r.bResultOk ? Lang(u"Setting Success")
                  : partialResults
                      ? ShortAccountFailureText(ResultRow(i), r.nResultCode, {{0x800000EAu, 44}, {kBatchCountTooLarge, 59}})
                      : ShortAccountFailureText(ResultRow(i), r.nResultCode, {{kBatchCountTooLarge, 59}}));
    }
}

void CSaveBatchToExcel::WriteSettingResult(AnalyseRuleRows& rows) { WriteOwnColumnResults(10, rows, true); }

void CSaveBatchToExcel::WriteVspGaysResult(VspGaysRows& rows) { WriteOwnColumnResults(9, rows, false); }

// ---- OSD, reboot-plan and time sheets --------------------------------------

void CSaveBatchToExcel::ReadOSDSheet(OsdRows& rows)
{
    ReadRows(7, rows, 15, 15, [&](int row, DEVICE_OSDINFORMATION& r) {
        r.bChannelTitleEnable = SwitchCell(*m_psheet, row, 5);
        r.nChannelTitlePos = Number(row, 6);
        // Kept as UTF-8 and cut between characters; the device's code page must
        // hold the name, as it holds the account.
        const std::string title = Text(row, 7);
        std::string local;
        if (!excel_text::LocalCellText(title, local)) {
            r.bResultOk = 0;
            r.nResultCode = BatchTextNotLocal(7);
        }
        CopyFixedUtf8(r.szChannelTitle, title);
        r.bTimeTitleEnable = SwitchCell(*m_psheet, row, 8);
        r.nTimeTitlePos = Number(row, 9);
        r.bCustomTitleEnable = SwitchCell(*m_psheet, row, 10);
        r.nCustomTitlePos = Number(row, 11);
        r.nCustomTitleOption = Number(row, 12);
        // The device keeps the title in the local code page: a cell it cannot
        // hold is refused there, not sent with '?'; whole characters only.
        std::u16string joined;
        bool titleOk = true;
        for (int c = 13; c <= 17; ++c) {
            const std::string cell = Text(row, c);
            std::string local;
            if (!excel_text::LocalCellText(cell, local)) {
                if (titleOk && !BatchTextNotLocalColumn(r.nResultCode)) {
                    r.bResultOk = 0;
                    r.nResultCode = BatchTextNotLocal(c);
                }
                titleOk = false;
            }
            joined += SF_SOFT_BASE::Utf8ToWide(cell);
            if (c < 17)
                joined += u'|';
        }
        if (titleOk)
            CopyFixedLocal(r.szCustomTitle, joined.substr(0, 255));
    });
}

void CSaveBatchToExcel::ReadRebootSheet(RebootRows& rows)
{
    ReadRows(8, rows, 15, 15, [&](int row, DEVICE_CFGREBOOTTEMPLATE& r) {
        r.bRebootNow = SwitchCell(*m_psheet, row, 5);
        r.bAutoRebootEnable = SwitchCell(*m_psheet, row, 6);
        r.nAutoRebootDay = Number(row, 7);
        r.nAutoRebootHour = Number(row, 8);
        r.nAutoRebootMinute = Number(row, 9);
    });
}

void CSaveBatchToExcel::ReadTimeSheet(TimeRows& rows)
{
    ReadRows(10, rows, 15, 15, [&](int row, DEVICE_CFGTIMETEMPLATE& r) {
        r.bFlag = SwitchCell(*m_psheet, row, 5);
        const long long span = 3600LL * Number(row, 6) + 60LL * Number(row, 7) + Number(row, 8);
        r.nTimeSpan = span >= INT32_MIN && span <= INT32_MAX ? static_cast<int32_t>(span) : 0;
    });
}

template <typename Row>
void CSaveBatchToExcel::WriteBaseResults(int sheet, int column, std::vector<Row>& rows)
{
    if (!ResultSheet(sheet, rows.size()))
        return;
    for (size_t i = 0; i < rows.size(); ++i)
        SetResult(ResultRow(i), column,
                  rows[i].bResultOk ? Lang(u"Setting Success") : ShortAccountFailureText(ResultRow(i), rows[i].nResultCode, {}));
}

void CSaveBatchToExcel::WriteOsdResult(OsdRows& rows) { WriteBaseResults(7, 18, rows); }

void CSaveBatchToExcel::WriteRebootResult(RebootRows& rows) { WriteBaseResults(8, 10, rows); }

void CSaveBatchToExcel::WriteSheet8Result(Sheet8Rows& rows) { WriteBaseResults(8, 6, rows); }

void CSaveBatchToExcel::WriteTimeResult(TimeRows& rows)
{
    WriteBaseResults(10, 10, rows);
    if (!ResultSheet(10, rows.size()))
        return;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DEVICE_CFGTIMETEMPLATE& r = rows[i];
        if (!r.bResultOk)
            continue;
        char text[256];
        std::snprintf(text, sizeof text, "%lu-%lu-%lu %lu:%lu:%lu\t", static_cast<unsigned long>(r.nDateTime[0]),
                      static_cast<unsigned long>(r.nDateTime[1]), static_cast<unsigned long>(r.nDateTime[2]),
                      static_cast<unsigned long>(r.nDateTime[3]), static_cast<unsigned long>(r.nDateTime[4]),
                      static_cast<unsigned long>(r.nDateTime[5]));
        SetResult(ResultRow(i), 9, text);
    }
}

bool CSaveBatchToExcel::AppendDeviceRow(const SearchDeviceRecord& record)
{
    if (!m_psheet)
        return true;
    spreadsheet::UsedRange used = m_psheet->Used();
    const int row = used.rows == 0 ? 1 : used.firstRow + used.rows;
    const std::string values[] = {
        FixedText(record.deviceType), FixedText(record.detailType), FixedText(record.ip),
        std::to_string(record.port),  FixedText(record.mac),        FixedText(record.serialNumber),
        FixedText(record.version),    FixedText(record.subnetMask), FixedText(record.gateway)};
    for (int column = 1; column <= 9; ++column)
        m_psheet->SetText(row, column, values[column - 1]);
    m_psheet->AutoFitColumns(1, 9);
    return true;
}
