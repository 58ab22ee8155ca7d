#pragma once
// What both workbook sessions share: one open workbook, its current sheet,
// the sheet-name keys, and save with its after-save and exception events.
#include "spreadsheet/Spreadsheet.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CWorkbookSession
{
public:
    explicit CWorkbookSession(bool apartmentThreaded) : m_bApartmentThreaded(apartmentThreaded) {}
    virtual ~CWorkbookSession() = default;
    CWorkbookSession(const CWorkbookSession&) = delete;
    CWorkbookSession& operator=(const CWorkbookSession&) = delete;

    // 0 when workbooks can be used, 1 when not.
    int CheckExcelInstalled();
    // path: UTF-8. A path with no file gives a new workbook that SaveAs
    // writes (the file is not created before); a file that is no workbook
    // fails with LastError set and is left as it is.
    bool OpenExcel(std::string path);
    // A new, empty workbook that SaveAs writes to path (UTF-8): a file that is
    // there is neither read nor touched until the save replaces it whole.
    bool OpenNewExcel(std::string path);
    bool CloseExcel();
    const std::string& LastError() const { return m_strError; }
    // Why the last reader refused a cell since the workbook was opened: a
    // number where a text belongs that may no longer be what was typed, a
    // port or switch out of its rule, a formula without its result (the
    // message names the first such cell); empty when none was.
    const std::string& RefusedCell() const { return m_strRefusedCell; }
    bool SetSheetName(std::string key, std::string name);

    void slotAfterSave(bool bSuccess);
    void slotException(int code, const std::string& source, const std::string& description, const std::string& help);

    spreadsheet::Workbook* Workbook() { return m_pworkbook.get(); }

protected:
    void Adopt(std::unique_ptr<spreadsheet::Workbook> book);
    // True only when this save's own after-save event reported success.
    bool SaveWorkbook(const std::string& path, bool ownerOnly);
    // Drops the derived session's pointer to its current sheet.
    virtual void CurrentSheetClosed() {}
    // The sheet registered under key, or null.
    spreadsheet::Worksheet* SheetOfKey(const std::string& key);
    // The data rows of a sheet (below its header, the first row of its used
    // range) that hold something, in order; at most limit + 1 of them, so
    // that a caller sees when a sheet holds more rows than it takes. Empty
    // rows are never read: one far cell makes the used range a million rows.
    static std::vector<int> FilledDataRows(const spreadsheet::Worksheet& sheet, size_t limit);
    // A cell of a text field as typed (excel_text::TypedText); a number that
    // is not kept is read as an empty text and noted in RefusedCell.
    std::string TypedCellText(const spreadsheet::Worksheet& sheet, int row, int column) const;
    // TypedCellText of a credential or name cell: a control character refuses it.
    std::string CredentialCellText(const spreadsheet::Worksheet& sheet, int row, int column) const;
    // A port cell: empty gives 0 (the reader's default); a whole number from
    // 1 to 65535, typed as a number (not a date) or as digits, gives itself;
    // anything else gives 0 and is noted in RefusedCell.
    int PortCell(const spreadsheet::Worksheet& sheet, int row, int column) const;
    // A switch cell: empty, 0, 1, TRUE or FALSE; anything else gives 0 and is
    // noted in RefusedCell.
    int SwitchCell(const spreadsheet::Worksheet& sheet, int row, int column) const;
    // A choice cell of 0 to highest (at most 9): empty, FALSE and TRUE give 0
    // and 1; anything else (a date, -1, "yes", 3) gives 0 and is noted in
    // RefusedCell.
    int ChoiceCell(const spreadsheet::Worksheet& sheet, int row, int column, int highest) const;
    // A number cell that holds a date (a typed 1/2 becomes one) is noted in
    // RefusedCell: true then.
    bool RefusedDate(const spreadsheet::Worksheet& sheet, int row, int column) const;
    // Notes the first refused cell, the text's %1 and %2 taking the cell and the sheet.
    void RefuseCell(const spreadsheet::Worksheet& sheet, int row, int column, const char16_t* why) const;
    // A formula without its stored result is refused, not read as empty.
    bool RefusedFormula(const spreadsheet::Worksheet& sheet, int row, int column) const;

    std::unique_ptr<spreadsheet::Workbook> m_pworkbook;
    std::map<std::string, std::string> m_mapSheetName;
    std::string m_strFilePath;
    std::string m_strError;
    mutable std::string m_strRefusedCell;
    bool m_bSlotSaveSuccess = false;
    bool m_bEnterSlotSaveSuccess = false;
    bool m_bApartmentThreaded = true;
};
