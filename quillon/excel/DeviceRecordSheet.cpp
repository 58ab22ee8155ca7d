// The full device-record sheet: one row per device with its cloud check data,
// or per remote device behind another device, in 25 columns.
#include "excel/DeviceRecordSheet.h"

#include "excel/CellText.h"
#include "excel/DeviceListSheet.h"
#include "helper/TextConvert.h"

#include <QDateTime>

#include <cstdio>
#include <cstring>
#include <iterator>

using namespace excel_text;

namespace {

const char* const kEmptyXml = "<root></root>";

const char16_t* const kDeviceInfoHeader[] = {
    u"Type",          u"DetailType", u"DeviceName", u"IP",           u"Port",       u"RemoteFlag", u"HigherMac",
    u"DeviceID",      u"Vendor",     u"DevClass",   u"Serial",       u"Language",   u"VideoStandard", u"SN",
    u"SWVersion",     u"BuildTime",  u"HasNewVersion", u"NewVersion", u"DownLoadStatus", u"Mac", u"ProgramName",
    u"CheckResult",   u"Username",   u"Password",   u"xml"};

// Columns A to W are fitted, the password and the XML not.
const int kFittedColumns = 23;

int NextRow(const spreadsheet::Worksheet& sheet)
{
    spreadsheet::UsedRange used = sheet.Used();
    return used.rows == 0 ? 1 : used.firstRow + used.rows;
}

} // namespace

bool CDeviceRecordSheet::WriteDeviceInfoHeader()
{
    return WriteTitleRow(m_session, kDeviceInfoHeader, std::size(kDeviceInfoHeader), kFittedColumns);
}

bool CDeviceRecordSheet::FillDeviceRecordRow(const SearchDeviceRecord& r, const CLOUDCHECK& check, int32_t downloadStatus,
                                       const char* programName, bool checked, std::string userName,
                                       std::string password)
{
    if (!m_session.Sheet())
        return true;
    spreadsheet::Worksheet& sheet = *m_session.Sheet();
    const int row = NextRow(sheet);
    char buildTime[128];
    std::snprintf(buildTime, sizeof buildTime, "%lu-%02lu-%02lu_%02lu:%02lu:%02lu",
                  static_cast<unsigned long>(check.nBuildTime[0]), static_cast<unsigned long>(check.nBuildTime[1]),
                  static_cast<unsigned long>(check.nBuildTime[2]), static_cast<unsigned long>(check.nBuildTime[3]),
                  static_cast<unsigned long>(check.nBuildTime[4]), static_cast<unsigned long>(check.nBuildTime[5]));
    // Two hex digits per byte; a longer password than the reader takes back is cut at 63 bytes.
    char hex[128] = {0};
    BytesToHexText(password.substr(0, 63), hex);
    if (!password.empty())
        m_session.NoteWrotePassword();
    sheet.SetText(row, 1, FixedText(r.deviceType));
    sheet.SetText(row, 2, FixedText(r.detailType));
    sheet.SetText(row, 3, FixedText(r.deviceName));
    sheet.SetText(row, 4, FixedText(r.ip));
    sheet.SetText(row, 5, std::to_string(r.port));
    sheet.SetNumber(row, 6, 0);
    sheet.SetText(row, 7, std::string());
    sheet.SetText(row, 8, std::string());
    sheet.SetNumber(row, 9, check.nVendor);
    sheet.SetText(row, 10, FixedText(check.szDevClass));
    sheet.SetText(row, 11, FixedText(check.szSerial));
    sheet.SetText(row, 12, FixedText(check.szLanguage));
    sheet.SetNumber(row, 13, check.nVideoStandard);
    sheet.SetText(row, 14, FixedText(check.szSN));
    sheet.SetText(row, 15, FixedText(check.szSWVersion));
    sheet.SetText(row, 16, std::string(buildTime).substr(0, 63));
    sheet.SetNumber(row, 17, check.nHasNewVersion != 0 ? 1 : 0);
    sheet.SetText(row, 18, FixedText(check.szNewVersion));
    sheet.SetNumber(row, 19, downloadStatus);
    sheet.SetText(row, 20, FixedText(r.mac));
    sheet.SetText(row, 21, programName ? programName : "");
    sheet.SetNumber(row, 22, checked ? 1 : 0);
    sheet.SetText(row, 23, userName);
    sheet.SetText(row, 24, hex);
    sheet.SetText(row, 25, kEmptyXml);
    sheet.AutoFitColumns(1, kFittedColumns);
    return true;
}

bool CDeviceRecordSheet::FillRemoteDeviceRow(const strudevice& d, std::string higherMac)
{
    if (!m_session.Sheet())
        return true;
    spreadsheet::Worksheet& sheet = *m_session.Sheet();
    const int row = NextRow(sheet);
    sheet.SetText(row, 1, FixedText(d.szType));
    sheet.SetText(row, 2, FixedText(d.szDetailType));
    sheet.SetText(row, 3, std::string());
    sheet.SetNumber(row, 4, d.nRemoteNumber);
    sheet.SetText(row, 5, std::to_string(d.nPort));
    sheet.SetNumber(row, 6, 1);
    sheet.SetText(row, 7, higherMac);
    sheet.SetText(row, 8, FixedText(d.szDeviceID));
    sheet.SetNumber(row, 9, d.nVendor);
    sheet.SetText(row, 10, FixedText(d.szType));
    sheet.SetText(row, 11, FixedText(d.szDetailType));
    sheet.SetText(row, 12, FixedText(d.szLanguage));
    sheet.SetText(row, 13, FixedText(d.szVideoStandard));
    sheet.SetText(row, 14, FixedText(d.szSN));
    sheet.SetText(row, 15, FixedText(d.szSWVersion));
    sheet.SetText(row, 16, FixedText(d.szBuildTime));
    sheet.SetNumber(row, 17, d.bHasNewVersion ? 1 : 0);
    sheet.SetText(row, 18, FixedText(d.szNewVersion));
    sheet.SetNumber(row, 19, d.nDownLoadStatus);
    sheet.SetText(row, 20, FixedText(d.szMac));
    if (d.nDownLoadStatus == 3)
        sheet.SetText(row, 21, FixedText(d.szProgramName));
    sheet.SetNumber(row, 22, d.bCheck ? 1 : 0);
    sheet.SetText(row, 25, kEmptyXml);
    sheet.AutoFitColumns(1, kFittedColumns);
    return true;
}

void CDeviceRecordSheet::ReadDeviceRecordSheet(std::vector<DEVICE_INFO>& devices, CloudCheckMap& checks,
                                               RemoteDeviceMap& remotes)
{
    m_session.SetListTooLong(false);
    if (!m_session.UseActiveSheet() || !m_session.Sheet())
        return;
    spreadsheet::Worksheet& sheet = *m_session.Sheet();
    for (int row : m_session.ListRows(sheet, CDeviceListSheet::kMaxListRows)) {
        auto text = [&](int column) { return sheet.CellText(row, column); };
        auto number = [&](int column) { return CellInt(sheet.Cell(row, column)); };
        auto flag = [&](int column) { return CellFlag(sheet.Cell(row, column)); };
        if (flag(6)) {
            strudevice d;
            std::memset(&d, 0, sizeof d);
            PutText(d.szType, text(1));
            PutText(d.szDetailType, text(2));
            PutText(d.szIP, text(4));
            d.nPort = m_session.PortCell(sheet, row, 5);
            std::string key = text(7);
            PutText(d.szDeviceID, text(8));
            d.nVendor = number(9);
            PutText(d.szLanguage, text(12));
            PutText(d.szVideoStandard, text(13));
            PutText(d.szSN, text(14));
            PutText(d.szSWVersion, text(15));
            PutText(d.szBuildTime, text(16));
            d.bHasNewVersion = flag(17) ? 1 : 0;
            PutText(d.szNewVersion, text(18));
            d.nDownLoadStatus = number(19);
            PutText(d.szProgramName, text(21));
            d.bCheck = flag(22) ? 1 : 0;
            PutText(d.szXml, text(25));
            if (d.bCheck) {
                ToUpperAscii(key);
                remotes[key].push_back(d);
            }
            continue;
        }
        DEVICE_INFO info = DEVICE_INFO(); // every field zero, lazy texts empty
        CLOUDCHECK check;
        std::memset(&check, 0, sizeof check);
        SearchDeviceRecord& r = info.searchRecord;
        PutText(r.deviceType, text(1), 31);
        PutText(r.detailType, text(2), 31);
        PutText(r.detailTypeLong, text(2), 63);
        PutText(r.deviceName, text(3), 31);
        PutText(r.ip, text(4), 63);
        r.port = m_session.PortCell(sheet, row, 5);
        check.nVendor = number(9);
        PutText(check.szDevClass, text(10), 63);
        PutText(check.szSerial, text(11), 63);
        PutText(check.szLanguage, text(12), 63);
        check.nVideoStandard = number(13);
        PutText(check.szSN, text(14), 63);
        PutText(r.serialNumber, text(14), 47);
        PutText(check.szSWVersion, text(15), 63);
        PutText(r.version, text(15), 63);
        const QDateTime built = QDateTime::fromString(QString::fromStdString(text(16)), "yyyy-MM-dd_hh:mm:ss");
        if (built.isValid()) {
            const QDate date = built.date();
            const QTime time = built.time();
            const uint32_t values[6] = {static_cast<uint32_t>(date.year()),   static_cast<uint32_t>(date.month()),
                                        static_cast<uint32_t>(date.day()),    static_cast<uint32_t>(time.hour()),
                                        static_cast<uint32_t>(time.minute()), static_cast<uint32_t>(time.second())};
            std::memcpy(check.nBuildTime, values, sizeof values);
        } else {
            check.nBuildTime[3] = check.nBuildTime[4] = check.nBuildTime[5] = 0xFFFFFFFFu;
        }
        info.cloud.hasNewVersion = flag(17);
        PutText(info.cloud.newVersion, text(18), 63);
        info.cloud.downloadState = number(19);
        PutText(r.mac, text(20), 39);
        PutText(info.cloud.text, text(21), 1023);
        info.cloud.versionChecked = flag(22);
        PutText(info.userName, m_session.CredentialCellText(sheet, row, 23), 32);
        PutText(info.cloud.xml, text(25), 1023);
        // At most 63 bytes of password: longer hex texts are not decoded past the buffer.
        const std::string hex = text(24).substr(0, 126);
        unsigned char bytes[64] = {0};
        HexTextToBytes(hex, bytes);
        // Digits that give a zero byte would end the password there, at one
        // nobody typed: the cell is refused and no password read.
        if (std::memchr(bytes, 0, hex.size() / 2))
            m_session.RefuseCell(sheet, row, 24,
                                 u"The cell %1 of the sheet %2 holds a password whose hexadecimal digits give a zero "
                                 u"byte, at which the password would end. Type the password again and save the "
                                 u"workbook.");
        else
            CopyBoundedText(info.password, sizeof info.password, reinterpret_cast<const char*>(bytes), FieldCode::Utf8);
        devices.push_back(info);
        check.nHasNewVersion = info.cloud.hasNewVersion ? 1 : 0;
        PutText(check.szNewVersion, text(18), 63);
        if (info.cloud.versionChecked) {
            std::string key = FixedText(r.mac);
            ToUpperAscii(key);
            checks[key] = check;
        }
    }
}
