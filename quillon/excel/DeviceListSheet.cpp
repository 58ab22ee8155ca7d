// The device list workbook.
#include "excel/DeviceListSheet.h"

#include "excel/CellText.h"
#include "excel/DeviceListCsvFile.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "base/SFStreamConvert.h"
#include "helper/TextConvert.h"

#include <iterator>

using namespace excel_text;

namespace {

std::string Lang(const char16_t* key)
{
    return SF_SOFT_BASE::WideToUtf8(GetLangTextString(key));
}

const char16_t* const kDeviceListHeader[] = {u"Type",    u"Model",       u"IP",      u"Port",          u"MAC",
                                             u"Serial No.", u"Version", u"Subnet Mask", u"Gateway", u"Initial Status"};

} // namespace

bool CDeviceListSheet::WriteDeviceList()
{
    // The status column keeps its width.
    if (!WriteTitleRow(m_session, kDeviceListHeader, std::size(kDeviceListHeader), 9))
        return false;
    spreadsheet::Worksheet* sheet = m_session.Sheet();
    if (!sheet)
        return true;
    // Every column but the port holds text, also where the user adds devices.
    const std::vector<int> textColumns = {1, 2, 3, 5, 6, 7, 8, 9, 10};
    const int textStyle = TextColumns(*m_session.Book(), *sheet, textColumns);
    for (int c : textColumns)
        sheet->SetStyle(1, c, textStyle);
    return true;
}

bool CDeviceListSheet::FillDeviceListSheet(const SearchDeviceRecord* r)
{
    spreadsheet::Worksheet* sheet = m_session.Sheet();
    if (!sheet || !r)
        return false;
    spreadsheet::UsedRange used = sheet->Used();
    const int row = used.rows == 0 ? 1 : used.firstRow + used.rows;
    const std::string type = FixedText(r->deviceType);
    const std::string model = FixedText(r->detailType);
    const std::string values[] = {GetDeviceTypeName(type, model),
                                  model,
                                  FixedText(r->ip),
                                  std::string(),
                                  FixedText(r->mac),
                                  FixedText(r->serialNumber),
                                  FixedText(r->version),
                                  FixedText(r->subnetMask),
                                  FixedText(r->gateway),
                                  IsDeviceUninitialized(r->initStatus) ? Lang(u"Not initialized") : Lang(u"Initialized")};
    const int textStyle = m_session.Book() ? m_session.Book()->TextStyle() : -1;
    for (int column = 1; column <= 10; ++column) {
        if (column == 4) {
            sheet->SetNumber(row, column, r->port);
        } else {
            sheet->SetText(row, column, values[column - 1]);
            sheet->SetStyle(row, column, textStyle);
        }
    }
    sheet->AutoFitColumns(1, 10);
    return true;
}

void CDeviceListSheet::ReadDeviceList(std::vector<DEVICE_INFO>& devices)
{
    m_session.SetListTooLong(false);
    if (!m_session.UseActiveSheet() || !m_session.Sheet())
        return;
    const spreadsheet::Worksheet* sheet = m_session.Sheet();
    const std::vector<int> rows = m_session.ListRows(*sheet, kMaxListRows);
    devices.reserve(devices.size() + rows.size());
    for (int row : rows) {
        DEVICE_INFO info = DEVICE_INFO(); // every field zero, lazy texts empty
        SearchDeviceRecord& r = info.searchRecord;
        auto text = [&](int column) { return m_session.TypedCellText(*sheet, row, column); };
        PutText(r.deviceType, text(1), 31);
        PutText(r.detailType, text(2), 31);
        PutText(r.detailTypeLong, text(2), 63);
        // The whole field: an IPv6 address does not fit the 15 bytes of an IPv4 text.
        PutText(r.ip, text(3));
        r.port = m_session.PortCell(*sheet, row, 4);
        PutText(r.mac, text(5), 39);
        PutText(r.serialNumber, text(6), 47);
        PutText(r.version, text(7), 127);
        PutText(r.subnetMask, text(8), 63);
        PutText(r.gateway, text(9), 63);
        r.initStatus = CDeviceListCsvFile::StatusFromText(text(10));
        devices.push_back(info);
    }
}

