#include "excel/WorkbookSession.h"

#include "excel/CellText.h"

#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "log/Log.h"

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

std::string CWorkbookSession::TypedCellText(const spreadsheet::Worksheet& sheet, int row, int column) const
{
    std::string text;
    if (excel_text::TypedText(sheet.Cell(row, column), text) || !m_strRefusedCell.empty())
        return text;
    std::string message = WStringToMultiByte(
        GetLangTextString(
            u"The cell %1 of the sheet %2 holds a number where a text belongs, and the number may no longer be what "
            u"was typed. Format the cell as text, type the value again and save the workbook."),
        65001);
    const std::pair<const char*, std::string> values[] = {{"%1", excel_text::CellName(row, column)},
                                                          {"%2", sheet.Name()}};
    for (const auto& v : values) {
        const size_t at = message.find(v.first);
        if (at != std::string::npos)
            message.replace(at, 2, v.second);
    }
    m_strRefusedCell = message;
    TraceLogLocation(__FILE__, __LINE__, 2);
    TraceLogPrint(0, "TypedCellText: a number in %s of %s is no text", excel_text::CellName(row, column).c_str(),
                  sheet.Name().c_str());
    return text;
}
