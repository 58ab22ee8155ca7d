#pragma once
// The workbook session the pages use for device lists, the door-phone project
// workbooks and the GB28181 template: open a workbook, pick the sheet, save
// and close. One object is used by one thread.
#include "excel/WorkbookSession.h"
#include "excel/WorkbookSheetAccess.h"

#include <string>
#include <vector>

// The session itself: open, pick the sheet, save and close. What it reads and
// writes is a workbook kind's own class over it (CDeviceListSheet,
// CDeviceRecordSheet, CProjectWorkbook, CGb28181Sheet).
class CSaveToExcel : public CWorkbookSession, public IWorkbookSheetAccess
{
public:
    CSaveToExcel();
    explicit CSaveToExcel(bool apartmentThreaded);
    ~CSaveToExcel() override;

    // ownerOnly: the file holds passwords and, when new, gets mode 0600; so
    // does every new file this session wrote a password into. A replaced
    // file keeps its mode.
    bool SaveAs(std::string path, bool ownerOnly = false)
    {
        return SaveWorkbook(path, ownerOnly || m_bWrotePassword);
    }

    // Text of a cell of the current sheet (row, column from 1).
    std::string GetCellValue(int row, int column);
    bool SelectSheetByKey(const std::string& key);
    bool UseActiveSheet() override;
    bool PrepareProjectSheet() { return UseActiveSheet(); }
    bool PrepareProjectSheetSip() { return UseActiveSheet(); }

    // Whether the last reader left rows out (or, for the template, read none)
    // because the sheet held more than it takes.
    bool ListTooLong() const override { return m_bListTooLong; }

    spreadsheet::Worksheet* CurrentSheet() { return m_pworksheet; }

    spreadsheet::Workbook* Book() override { return m_pworkbook.get(); }
    spreadsheet::Worksheet* Sheet() override { return m_pworksheet; }
    void SetSheet(spreadsheet::Worksheet* sheet) override { m_pworksheet = sheet; }
    std::vector<int> ListRows(const spreadsheet::Worksheet& sheet, size_t limit) override;
    void SetListTooLong(bool tooLong) override { m_bListTooLong = tooLong; }
    void NoteWrotePassword() override { m_bWrotePassword = true; }
    std::string TypedCellText(const spreadsheet::Worksheet& sheet, int row, int column) const override
    {
        return CWorkbookSession::TypedCellText(sheet, row, column);
    }
    std::string CredentialCellText(const spreadsheet::Worksheet& sheet, int row, int column) const override
    {
        return CWorkbookSession::CredentialCellText(sheet, row, column);
    }
    int PortCell(const spreadsheet::Worksheet& sheet, int row, int column) const override
    {
        return CWorkbookSession::PortCell(sheet, row, column);
    }
    int SwitchCell(const spreadsheet::Worksheet& sheet, int row, int column) const override
    {
        return CWorkbookSession::SwitchCell(sheet, row, column);
    }
    int ChoiceCell(const spreadsheet::Worksheet& sheet, int row, int column, int highest) const override
    {
        return CWorkbookSession::ChoiceCell(sheet, row, column, highest);
    }
    bool RefusedFormula(const spreadsheet::Worksheet& sheet, int row, int column) const override
    {
        return CWorkbookSession::RefusedFormula(sheet, row, column);
    }
    void RefuseCell(const spreadsheet::Worksheet& sheet, int row, int column, const char16_t* why) const override
    {
        CWorkbookSession::RefuseCell(sheet, row, column, why);
    }

protected:
    void CurrentSheetClosed() override
    {
        m_pworksheet = nullptr;
        m_bWrotePassword = false;
    }

    spreadsheet::Worksheet* m_pworksheet = nullptr;
    bool m_bWrotePassword = false;
    bool m_bListTooLong = false;
};
