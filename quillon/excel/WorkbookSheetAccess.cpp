#include "excel/WorkbookSheetAccess.h"

#include "helper/LangText.h"
#include "base/SFStreamConvert.h"
#include "helper/TextConvert.h"

bool WriteTitleRow(IWorkbookSheetAccess& session, const char16_t* const* keys, size_t count, int fitted)
{
    if (!session.UseActiveSheet())
        return false;
    if (spreadsheet::Worksheet* sheet = session.Sheet()) {
        for (size_t i = 0; i < count; ++i)
            sheet->SetText(1, static_cast<int>(i) + 1, SF_SOFT_BASE::WideToUtf8(GetLangTextString(keys[i])));
        sheet->AutoFitColumns(1, fitted);
    }
    return true;
}
