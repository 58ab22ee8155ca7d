#pragma once
// The GB28181 template workbook: the template the user downloads and fills
// in, and the reader that turns the filled rows into per-device settings.
#include "excel/Gb28181Records.h"
#include "excel/WorkbookSheetAccess.h"

#include <cstddef>

class CGb28181Sheet
{
public:
    explicit CGb28181Sheet(IWorkbookSheetAccess& session) : m_session(session) {}

    // As many rows as a batch sheet takes.
    static constexpr size_t kMaxTemplateRows = 10000;

    // Header row and one sample row on the active sheet; false when no
    // workbook is open.
    bool WriteGB28181Template();
    // One entry per data row of the active sheet, by IP text (a later row
    // replaces an earlier one); skipIncomplete drops rows whose servers lack
    // a server or device ID. A sheet of more rows than kMaxTemplateRows gives
    // none (the session's ListTooLong tells).
    void ReadGB28181Template(Gb28181TemplateMap& rows, bool skipIncomplete);

private:
    IWorkbookSheetAccess& m_session;
};
