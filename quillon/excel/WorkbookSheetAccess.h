#pragma once
// What a workbook kind (device list, device-record sheet, door-phone project
// workbooks, GB28181 template) needs of the open session: the workbook, the
// sheet it works on, the cell readers that note a refused cell, and the marks
// it leaves for the session: rows left out, a password written (the file is
// then saved for its owner only).
#include "spreadsheet/Spreadsheet.h"

#include <cstddef>
#include <string>
#include <vector>

class IWorkbookSheetAccess
{
public:
    virtual ~IWorkbookSheetAccess() = default;

    // The open workbook, or null.
    virtual spreadsheet::Workbook* Book() = 0;
    // The sheet the session works on, or null; a kind sets it where it picks its sheet.
    virtual spreadsheet::Worksheet* Sheet() = 0;
    virtual void SetSheet(spreadsheet::Worksheet* sheet) = 0;
    // The workbook's active sheet becomes the current one; false when no workbook is open.
    virtual bool UseActiveSheet() = 0;

    // The data rows of a sheet that hold something, at most limit; notes
    // whether the sheet held more (ListTooLong).
    virtual std::vector<int> ListRows(const spreadsheet::Worksheet& sheet, size_t limit) = 0;
    virtual void SetListTooLong(bool tooLong) = 0;
    virtual bool ListTooLong() const = 0;
    virtual void NoteWrotePassword() = 0;

    // Cell readers that note the first refused cell (CWorkbookSession).
    virtual std::string TypedCellText(const spreadsheet::Worksheet& sheet, int row, int column) const = 0;
    // A credential or name cell as typed; one holding a control character
    // (a NUL would cut the copy into a device record) is refused and reads empty.
    virtual std::string CredentialCellText(const spreadsheet::Worksheet& sheet, int row, int column) const = 0;
    virtual int PortCell(const spreadsheet::Worksheet& sheet, int row, int column) const = 0;
    virtual int SwitchCell(const spreadsheet::Worksheet& sheet, int row, int column) const = 0;
    virtual int ChoiceCell(const spreadsheet::Worksheet& sheet, int row, int column, int highest) const = 0;
    virtual bool RefusedFormula(const spreadsheet::Worksheet& sheet, int row, int column) const = 0;
    // Notes a refused cell as the readers above do, why's %1 and %2 taking the cell and the sheet.
    virtual void RefuseCell(const spreadsheet::Worksheet& sheet, int row, int column, const char16_t* why) const = 0;
};

// The translated titles in the first row of the active sheet, which becomes
// the current one, with columns 1 to fitted fitted to them; false when no
// workbook is open.
bool WriteTitleRow(IWorkbookSheetAccess& session, const char16_t* const* keys, size_t count, int fitted);
