#include "excel/WorkbookSession.h"
#include "base/SFStreamConvert.h"

#include "excel/CellText.h"

#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "log/Log.h"

#include <QMetaType>
#include <QtGlobal>

int CWorkbookSession::CheckExcelInstalled()
{
    return spreadsheet::Workbook::Available() ? 0 : 1;
}

bool CWorkbookSession::OpenExcel(std::string path)
{
    CloseExcel();
    m_strFilePath = path;
    m_strError.clear();
    m_strRefusedCell.clear();
    std::unique_ptr<spreadsheet::Workbook> book(new spreadsheet::Workbook);
    if (!book->Open(path)) {
        m_strError = book->LastError();
        TraceLogLocation(__FILE__, __LINE__, 0);
        TraceLogPrint(0, "OpenExcel failed: %s", m_strError.c_str());
        return false;
    }
    Adopt(std::move(book));
    return true;
}

bool CWorkbookSession::OpenNewExcel(std::string path)
{
    CloseExcel();
    m_strFilePath = path;
    m_strError.clear();
    m_strRefusedCell.clear();
    std::unique_ptr<spreadsheet::Workbook> book(new spreadsheet::Workbook);
    book->NewWorkbook();
    Adopt(std::move(book));
    return true;
}

void CWorkbookSession::Adopt(std::unique_ptr<spreadsheet::Workbook> book)
{
    book->onAfterSave = [this](bool ok) { slotAfterSave(ok); };
    book->onException = [this](int code, const std::string& src, const std::string& desc, const std::string& help) {
        slotException(code, src, desc, help);
    };
    m_pworkbook = std::move(book);
}

bool CWorkbookSession::CloseExcel()
{
    // Closing never saves; no pointer into the closed workbook is kept.
    m_pworkbook.reset();
    CurrentSheetClosed();
    return true;
}

bool CWorkbookSession::SaveWorkbook(const std::string& path, bool ownerOnly)
{
    if (!m_pworkbook)
        return false;
    // Each save is judged by its own events only.
    m_bSlotSaveSuccess = false;
    m_bEnterSlotSaveSuccess = false;
    bool ret = m_pworkbook->SaveAs(path, ownerOnly);
    if (!ret)
        m_strError = m_pworkbook->LastError();
    // The save answers with a boolean: its type and user type are Bool's.
    TraceLogLocation(__FILE__, __LINE__, 0);
    TraceLogPrint(0, "excel return type:%d, usertype:%d, ret:%d, m_bSlotSaveSuccess %d, m_bEnterSlotSaveSuccess %d",
                  static_cast<int>(QMetaType::Bool), static_cast<int>(QMetaType::Bool), ret ? 1 : 0,
                  m_bSlotSaveSuccess ? 1 : 0, m_bEnterSlotSaveSuccess ? 1 : 0);
    return ret && m_bSlotSaveSuccess && m_bEnterSlotSaveSuccess;
}

void CWorkbookSession::slotAfterSave(bool bSuccess)
{
    m_bSlotSaveSuccess = bSuccess;
    m_bEnterSlotSaveSuccess = true;
}

void CWorkbookSession::slotException(int code, const std::string& source, const std::string& description,
                                     const std::string& help)
{
    m_bSlotSaveSuccess = false;
    qDebug("%s : %s", source.c_str(), description.c_str());
    TraceLogLocation(__FILE__, __LINE__, 2);
    TraceLogPrint(0, "slotException code %d, src %s, desc: %s, help: %s!", code, source.c_str(), description.c_str(),
                  help.c_str());
}

bool CWorkbookSession::SetSheetName(std::string key, std::string name)
{
    m_mapSheetName[key] = name;
    return true;
}

spreadsheet::Worksheet* CWorkbookSession::SheetOfKey(const std::string& key)
{
    if (!m_pworkbook)
        return nullptr;
    auto it = m_mapSheetName.find(key);
    return it == m_mapSheetName.end() ? nullptr : m_pworkbook->SheetByName(it->second);
}

std::vector<int> CWorkbookSession::FilledDataRows(const spreadsheet::Worksheet& sheet, size_t limit)
{
    std::vector<int> rows;
    const spreadsheet::UsedRange used = sheet.Used();
    if (used.rows == 0)
        return rows;
    for (int row = sheet.NextRowWithValue(used.firstRow); row != 0 && rows.size() <= limit;
         row = sheet.NextRowWithValue(row))
        rows.push_back(row);
    return rows;
}

void CWorkbookSession::RefuseCell(const spreadsheet::Worksheet& sheet, int row, int column, const char16_t* why) const
{
    if (!m_strRefusedCell.empty())
        return;
    std::string message = SF_SOFT_BASE::WideToUtf8(GetLangTextString(why));
    const std::pair<const char*, std::string> values[] = {{"%1", excel_text::CellName(row, column)},
                                                          {"%2", sheet.Name()}};
    for (const auto& v : values) {
        const size_t at = message.find(v.first);
        if (at != std::string::npos)
            message.replace(at, 2, v.second);
    }
    m_strRefusedCell = message;
    TraceLogLocation(__FILE__, __LINE__, 2);
    TraceLogPrint(0, "RefuseCell: %s of %s refused", excel_text::CellName(row, column).c_str(), sheet.Name().c_str());
}

bool CWorkbookSession::RefusedFormula(const spreadsheet::Worksheet& sheet, int row, int column) const
{
    if (!sheet.FormulaWithoutValue(row, column))
        return false;
    RefuseCell(sheet, row, column,
               u"The cell %1 of the sheet %2 holds a formula whose result the file does not keep. Type the value "
               u"itself and save the workbook.");
    return true;
}

std::string CWorkbookSession::TypedCellText(const spreadsheet::Worksheet& sheet, int row, int column) const
{
    std::string text;
    if (RefusedFormula(sheet, row, column))
        return text;
    if (excel_text::TypedText(sheet.Cell(row, column), text) || !m_strRefusedCell.empty())
        return text;
    RefuseCell(sheet, row, column,
               u"The cell %1 of the sheet %2 holds a number where a text belongs, and the number may no longer be what "
               u"was typed. Format the cell as text, type the value again and save the workbook.");
    return text;
}

std::string CWorkbookSession::CredentialCellText(const spreadsheet::Worksheet& sheet, int row, int column) const
{
    std::string text = TypedCellText(sheet, row, column);
    if (!excel_text::HoldsControlCharacter(text))
        return text;
    RefuseCell(sheet, row, column,
               u"The cell %1 of the sheet %2 holds a control character, which no device takes. Type the text again "
               u"and save the workbook.");
    return std::string();
}

int CWorkbookSession::PortCell(const spreadsheet::Worksheet& sheet, int row, int column) const
{
    if (RefusedFormula(sheet, row, column))
        return 0;
    const spreadsheet::CellValue v = sheet.Cell(row, column);
    int port = 0;
    if (excel_text::BlankCell(v) || excel_text::CellPort(v, sheet.IsDateNumber(row, column), port))
        return port;
    RefuseCell(sheet, row, column, u"The cell %1 of the sheet %2 must hold a port: a whole number from 1 to 65535.");
    return 0;
}

int CWorkbookSession::SwitchCell(const spreadsheet::Worksheet& sheet, int row, int column) const
{
    return ChoiceCell(sheet, row, column, 1);
}

int CWorkbookSession::ChoiceCell(const spreadsheet::Worksheet& sheet, int row, int column, int highest) const
{
    if (RefusedFormula(sheet, row, column))
        return 0;
    const spreadsheet::CellValue v = sheet.Cell(row, column);
    switch (v.type) {
    case spreadsheet::CellType::Empty:
        return 0;
    case spreadsheet::CellType::Bool:
        return v.boolean ? 1 : 0;
    case spreadsheet::CellType::Number:
        // A date is a number too: the day it stands for is no choice.
        if (!sheet.IsDateNumber(row, column) && v.number >= 0 && v.number <= highest &&
            v.number == static_cast<int>(v.number))
            return static_cast<int>(v.number);
        break;
    case spreadsheet::CellType::Text: {
        const std::string lower = LowerAscii(v.text);
        if (lower.empty() || lower == "false")
            return 0;
        if (lower == "true")
            return 1;
        if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '0' + highest)
            return lower[0] - '0';
        break;
    }
    }
    RefuseCell(sheet, row, column,
               highest == 1 ? u"The cell %1 of the sheet %2 must hold 0 or 1 (or TRUE or FALSE)."
                            : u"The cell %1 of the sheet %2 must hold 0, 1 or 2.");
    return 0;
}

bool CWorkbookSession::RefusedDate(const spreadsheet::Worksheet& sheet, int row, int column) const
{
    if (sheet.Cell(row, column).type != spreadsheet::CellType::Number || !sheet.IsDateNumber(row, column))
        return false;
    RefuseCell(sheet, row, column,
               u"The cell %1 of the sheet %2 holds a date where a number belongs. Format the cell as a number or "
               u"as text, type the value again and save the workbook.");
    return true;
}
