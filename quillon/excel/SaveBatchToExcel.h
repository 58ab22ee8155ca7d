#pragma once
// The batch workbook session: reads a batch sheet into row records and, after
// the batch operation ran, writes each row's result back into the sheet's
// result column. The user's other cells and sheets stay as they are.
#include "excel/BatchRecords.h"
#include "spreadsheet/Spreadsheet.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Result texts of the batch write-back, indexed by GetNetErrorTextIndex.
extern const char16_t* const BatchResultTexts[61];

class CSaveBatchToExcel
{
public:
    CSaveBatchToExcel();
    explicit CSaveBatchToExcel(bool apartmentThreaded);
    virtual ~CSaveBatchToExcel();
    CSaveBatchToExcel(const CSaveBatchToExcel&) = delete;
    CSaveBatchToExcel& operator=(const CSaveBatchToExcel&) = delete;

    int CheckExcelInstalled();
    // path: UTF-8. See CSaveToExcel::OpenExcel.
    bool OpenExcel(std::string path);
    bool CloseExcel();
    // The batch workbook holds device passwords, so it is saved owner-only.
    bool SaveAs(std::string path);
    const std::string& LastError() const { return m_strError; }

    bool SetSheetName(std::string key, std::string name);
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
    void ReadCgiCommandSheet(CgiRows& rows);
    void ReadCgiConfigSheet(CgiRows& rows);
    void WriteCgiCommandResult(CgiRows& rows);
    void WriteCgiConfigResult(CgiRows& rows);

    void slotAfterSave(bool bSuccess);
    void slotException(int code, const std::string& source, const std::string& description, const std::string& help);

    spreadsheet::Workbook* Workbook() { return m_pworkbook.get(); }

protected:
    // Makes sheet `number` current; the first and last data rows of its used
    // range (the row after the header to the range's last row).
    bool WalkSheet(int number, int& first, int& last);
    // Makes sheet `number` current; the row of the first record's result.
    bool ResultSheet(int number, int& first);
    std::string Text(int row, int column) const;
    int32_t Integer(int row, int column) const;
    int32_t Flag(int row, int column) const;
    // Marks a row whose user name or password is longer than the device takes.
    static void CheckLengths(const std::string& user, const std::string& password, int32_t& ok, uint32_t& code);
    void SetResult(int row, int column, const std::string& text);

    std::unique_ptr<spreadsheet::Workbook> m_pworkbook;
    spreadsheet::Worksheet* m_psheet = nullptr;
    std::map<std::string, std::string> m_mapSheetName;
    std::string m_strFilePath;
    std::string m_strError;
    bool m_bSlotSaveSuccess = false;
    bool m_bEnterSlotSaveSuccess = false;
    bool m_bApartmentThreaded = true;
};
