#pragma once
// The batch workbook session: reads a batch sheet into row records and, after
// the batch operation ran, writes each row's result back into the sheet's
// result column. The user's other cells and sheets stay as they are.
#include "excel/BatchRecords.h"
#include "excel/WorkbookSession.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct SearchDeviceRecord;

// Result texts of the batch write-back, indexed by GetNetErrorTextIndex.
extern const char16_t* const BatchResultTexts[61];

// Why a batch reader gave no rows to run.
enum class BatchSheetFault
{
    None,
    NoSheet,      // the workbook has no sheet at the reader's position
    NoHeader,     // the sheet's first row is not the account header ("IP" first)
    NoDeviceRows, // nothing below the header
    TooManyRows,  // more than kMaxBatchRows rows
    PathTooLong,  // the workbook's path does not fit a row's szExcelPath, where the results go back
};

// What the user is told of a fault: the translated text with the sheet's
// number and the name the template gives it filled in; empty for None.
std::u16string BatchSheetFaultText(BatchSheetFault fault, int sheet, const std::string& sheetName);

class CSaveBatchToExcel : public CWorkbookSession
{
public:
    CSaveBatchToExcel();
    explicit CSaveBatchToExcel(bool apartmentThreaded);
    ~CSaveBatchToExcel() override;

    // The most device rows a batch sheet may hold: a run over more is refused
    // (the readers read none), so that a sheet never costs more than a run can use.
    static constexpr size_t kMaxBatchRows = 10000;
    // Whether the last reader refused its sheet for holding more than kMaxBatchRows rows.
    bool SheetTooLong() const { return m_sheetFault == BatchSheetFault::TooManyRows; }
    // Why the last reader read no rows (None when it read some), and the sheet it read.
    BatchSheetFault SheetFault() const { return m_sheetFault; }
    int FaultSheet() const { return m_walkedSheet; }

    // The batch workbook holds device passwords: a new one is made owner-only.
    bool SaveAs(std::string path) { return SaveWorkbook(path, true); }
    bool SelectSheet(const std::string& key);
    bool WriteDeviceList();

    static int GetNetErrorTextIndex(uint32_t code);
    static int GetLoginErrorTextIndex(int error);

    void ReadModifyIPSheet(ModifyIpRows& rows);
    void ReadPasswordSheet(PasswordRows& rows);
    void ReadUpgradeSheet(UpgradeRows& rows);
    void WriteModifyIPResult(ModifyIpRows& rows);
    void WriteCreatPwdResult(PasswordRows& rows);
    void WriteModifyPwdResult(PasswordRows& rows);
    void WriteUpgradeResult(UpgradeRows& rows);
    void ReadAllowListSheet(IpFilterRows& rows) { ReadIpFilterSheet(2, rows); }
    void ReadBlockListSheet(IpFilterRows& rows) { ReadIpFilterSheet(3, rows); }
    void WriteAllowListResult(IpFilterRows& rows) { WriteIpFilterResult(2, rows); }
    void WriteBlockListResult(IpFilterRows& rows) { WriteIpFilterResult(3, rows); }
    void ReadCgiCommandSheet(CgiRows& rows);
    void ReadCgiConfigSheet(CgiRows& rows);
    void WriteCgiCommandResult(CgiRows& rows);
    void WriteCgiConfigResult(CgiRows& rows);

    void ReadEncodeSheet(EncodeRows& rows);
    void ReadF6ConfigSheet(F6ConfigRows& rows, const std::vector<std::string>& rules, int paramCount);
    // After ReadF6ConfigSheet, before any device is touched: the sheet's
    // parameter columns (E onward) must be headed with the description's keys
    // in order (the key's last member, as the template names it, or the whole
    // key), else the workbook is refused at the first that differs
    // (RefusedCell). A value its key's type cannot hold at all refuses its row
    // (kBatchF6NotNumber, kBatchF6NotSwitch); an empty one is the Part's to read.
    void CheckF6Columns(F6ConfigRows& rows, const std::vector<std::string>& keys, const std::vector<int>& types);
    // restartResult: the device restart after a smart-encode change; 0 when
    // it failed or did not happen.
    void WriteEncodeResult(EncodeRows& rows, int restartResult);
    void WriteF6ConfigResult(F6ConfigRows& rows);

    void ReadAnalyseRuleSheet(AnalyseRuleRows& rows, const BATCH_ANALYSE_OPTIONS& options);
    void ReadVspGaysSheet(VspGaysRows& rows);
    void ReadSheet8(Sheet8Rows& rows);
    void WriteSettingResult(AnalyseRuleRows& rows);
    void WriteVspGaysResult(VspGaysRows& rows);

    void ReadOSDSheet(OsdRows& rows);
    void ReadRebootSheet(RebootRows& rows);
    void ReadTimeSheet(TimeRows& rows);
    void WriteOsdResult(OsdRows& rows);
    void WriteRebootResult(RebootRows& rows);
    void WriteSheet8Result(Sheet8Rows& rows);
    void WriteTimeResult(TimeRows& rows);
    // One searched device below the header of WriteDeviceList; always true.
    bool AppendDeviceRow(const SearchDeviceRecord& record);

protected:
    void CurrentSheetClosed() override { m_psheet = nullptr; }
    // Makes sheet `number` current; its data rows that hold something. None,
    // with SheetFault saying why, when the sheet is missing, its first row is
    // not the account header, nothing is below it or more than kMaxBatchRows are.
    bool WalkSheet(int number, std::vector<int>& rows);
    // Makes sheet `number` current and places the results of `count` records:
    // record i goes to the i-th data row that holds something, as the reader
    // read them; records beyond them go to the rows below.
    bool ResultSheet(int number, size_t count);
    int ResultRow(size_t i) const;
    std::string Text(int row, int column) const;
    int32_t Integer(int row, int column) const;
    int32_t Flag(int row, int column) const;
    // Integer, with a date refused at its cell (a typed 1/2 becomes a date).
    int32_t Number(int row, int column) const;
    // A switch of the password sheet: empty, 0, 1, FALSE or TRUE (as a value
    // or a text); false for anything else, with flag 0.
    bool StrictFlag(int row, int column, int32_t& flag) const;
    // Marks a row whose user name or password is longer than the device takes.
    static void CheckLengths(const std::string& user, const std::string& password, int32_t& ok, uint32_t& code,
                             size_t userMax = 31, size_t passwordMax = 32);
    // Rows whose result lands in a column of their own (sheets 9 and 10).
    // partialResults: 0x800000EA means "Partial Config Failed!".
    template <typename Row> void WriteOwnColumnResults(int sheet, std::vector<Row>& rows, bool partialResults);
    // Result texts of the writers that know the base mapping only.
    template <typename Row> void WriteBaseResults(int sheet, int column, std::vector<Row>& rows);
    void SetResult(int row, int column, const std::string& text);
    void ReadIpFilterSheet(int sheet, IpFilterRows& rows);
    void WriteIpFilterResult(int sheet, IpFilterRows& rows);
    // A cell's text in the local code page; false, with the text empty, when
    // the cell holds a character that code page lacks or no valid text.
    bool LocalCell(int row, int column, std::string& local) const;
    // Columns 1 to 4 (address, port, user, password, the last two in the local
    // code page) and the workbook path; returns the user and password texts for
    // the length checks, and 0 or the BatchTextNotLocal code of the cell (the
    // password's when both) whose text the device's code page cannot hold.
    template <typename Row> uint32_t ReadAccount(int row, Row& r, std::string& user, std::string& password);
    // The common row walk: account columns and their checks, then fill(row, record).
    template <typename Row, typename Fill>
    void ReadRows(int sheet, std::vector<Row>& rows, size_t userMax, size_t passwordMax, Fill fill);

    spreadsheet::Worksheet* m_psheet = nullptr;
    std::vector<int> m_resultRows;
    int m_resultHeader = 1;
    BatchSheetFault m_sheetFault = BatchSheetFault::None;
    int m_walkedSheet = 0;
};
