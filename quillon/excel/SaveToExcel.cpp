#include "excel/SaveToExcel.h"
#include "base/SFStreamConvert.h"

CSaveToExcel::CSaveToExcel() : CSaveToExcel(true) {}

CSaveToExcel::CSaveToExcel(bool apartmentThreaded) : CWorkbookSession(apartmentThreaded) {}

CSaveToExcel::~CSaveToExcel()
{
    CloseExcel();
}

std::string CSaveToExcel::GetCellValue(int row, int column)
{
    return m_pworksheet ? m_pworksheet->CellText(row, column) : std::string();
}

bool CSaveToExcel::SelectSheetByKey(const std::string& key)
{
    spreadsheet::Worksheet* sheet = SheetOfKey(key);
    if (!sheet)
        return false;
    m_pworksheet = sheet;
    return true;
}

bool CSaveToExcel::UseActiveSheet()
{
    if (!m_pworkbook)
        return false;
    m_pworksheet = m_pworkbook->ActiveSheet();
    return true;
}

std::vector<int> CSaveToExcel::ListRows(const spreadsheet::Worksheet& sheet, size_t limit)
{
    std::vector<int> rows = FilledDataRows(sheet, limit);
    m_bListTooLong = rows.size() > limit;
    if (m_bListTooLong)
        rows.resize(limit);
    return rows;
}
