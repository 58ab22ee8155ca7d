#include "excel/SaveToExcel.h"
#include "base/SFStreamConvert.h"

#include "excel/CellText.h"

#include "excel/DeviceListCsvFile.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"

#include <cstdlib>
#include <cstring>
#include <type_traits>

using namespace excel_text;

namespace {

std::string Lang(const char16_t* key) { return SF_SOFT_BASE::WideToUtf8(GetLangTextString(key)); }

const char16_t* const kDeviceListHeader[] = {u"Type",    u"Model",       u"IP",      u"Port",          u"MAC",
                                             u"Serial No.", u"Version", u"Subnet Mask", u"Gateway", u"Initial Status"};

const char16_t* const kDeviceInfoHeader[] = {
    u"Type",          u"DetailType", u"DeviceName", u"IP",           u"Port",       u"RemoteFlag", u"HigherMac",
    u"DeviceID",      u"Vendor",     u"DevClass",   u"Serial",       u"Language",   u"VideoStandard", u"SN",
    u"SWVersion",     u"BuildTime",  u"HasNewVersion", u"NewVersion", u"DownLoadStatus", u"Mac", u"ProgramName",
    u"CheckResult",   u"Username",   u"Password",   u"xml"};

} // namespace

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

bool CSaveToExcel::WriteDeviceList()
{
    if (!UseActiveSheet())
        return false;
    if (!m_pworksheet)
        return true;
    int column = 1;
    for (const char16_t* key : kDeviceListHeader)
        m_pworksheet->SetText(1, column++, Lang(key));
    // Every column but the port holds text, also where the user adds devices.
    const std::vector<int> textColumns = {1, 2, 3, 5, 6, 7, 8, 9, 10};
    const int textStyle = TextColumns(*m_pworkbook, *m_pworksheet, textColumns);
    for (int c : textColumns)
        m_pworksheet->SetStyle(1, c, textStyle);
    return true;
}

bool CSaveToExcel::FillDeviceListSheet(const SearchDeviceRecord* r)
{
    if (!m_pworksheet || !r)
        return false;
    spreadsheet::UsedRange used = m_pworksheet->Used();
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
    const int textStyle = m_pworkbook ? m_pworkbook->TextStyle() : -1;
    for (int column = 1; column <= 10; ++column) {
        if (column == 4) {
            m_pworksheet->SetNumber(row, column, r->port);
        } else {
            m_pworksheet->SetText(row, column, values[column - 1]);
            m_pworksheet->SetStyle(row, column, textStyle);
        }
    }
    return true;
}

void CSaveToExcel::ReadDeviceList(std::vector<DEVICE_INFO>& devices)
{
    m_bListTooLong = false;
    if (!UseActiveSheet() || !m_pworksheet)
        return;
    const std::vector<int> rows = ListRows(*m_pworksheet, kMaxListRows);
    devices.reserve(devices.size() + rows.size());
    for (int row : rows) {
        DEVICE_INFO info = DEVICE_INFO(); // every field zero, lazy texts empty
        SearchDeviceRecord& r = info.searchRecord;
        auto text = [&](int column) { return TypedCellText(*m_pworksheet, row, column); };
        PutText(r.deviceType, text(1), 31);
        PutText(r.detailType, text(2), 31);
        PutText(r.detailTypeLong, text(2), 63);
        // The whole field: an IPv6 address does not fit the 15 bytes of an IPv4 text.
        PutText(r.ip, text(3));
        r.port = PortCell(*m_pworksheet, row, 4);
        PutText(r.mac, text(5), 39);
        PutText(r.serialNumber, text(6), 47);
        PutText(r.version, text(7), 127);
        PutText(r.subnetMask, text(8), 63);
        PutText(r.gateway, text(9), 63);
        r.initStatus = CDeviceListCsvFile::StatusFromText(text(10));
        devices.push_back(info);
    }
}

bool CSaveToExcel::WriteDeviceInfoHeader()
{
    if (!UseActiveSheet())
        return false;
    if (!m_pworksheet)
        return true;
    int column = 1;
    for (const char16_t* key : kDeviceInfoHeader)
        m_pworksheet->SetText(1, column++, Lang(key));
    return true;
}

bool CSaveToExcel::WriteIpAddressCaption()
{
    if (!UseActiveSheet())
        return false;
    if (m_pworksheet)
        m_pworksheet->SetText(11, 9, "IP Address");
    return true;
}

int CSaveToExcel::CheckZDONumber(int, std::string number)
{
    if (number.empty() || number.size() >= 64)
        return 0;
    size_t hash = number.find('#');
    if (hash == std::string::npos)
        return 1;
    return (hash == 0 || hash == number.size() - 1) ? 0 : 1;
}

std::string CSaveToExcel::ByteToBitString(unsigned char value)
{
    std::string bits;
    for (int i = 0; i < 8; ++i)
        bits += (value >> i) & 1 ? '1' : '0';
    return bits;
}
