#include "excel/DeviceListCsvFile.h"
#include "base/SFStreamConvert.h"
#include "base/SFTraceLog.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "safefile/SFBoundedRead.h"
#include <cstdlib>
#include <cstring>

namespace {
const char16_t* const kHeader[] = {u"Default UserName", u"Default Password", u"Type", u"Model",
                                   u"IP", u"Port", u"MAC", u"Serial No.",
                                   u"Version", u"Subnet Mask", u"Gateway", u"Initial Status"};
const int kColumns = 12;

std::string Lang(const char16_t* key) { return SF_SOFT_BASE::WideToUtf8(GetLangTextString(key)); }

bool StartsFormula(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

std::string DecodeGuardText(const std::string& text)
{
    if (text.size() > 1 && text[0] == '\'' && (StartsFormula(text[1]) || text[1] == '\''))
        return text.substr(1);
    return text;
}
} // namespace

CDeviceListCsvFile::CDeviceListCsvFile(std::string path) : m_path(std::move(path)) {}

CDeviceListCsvFile::~CDeviceListCsvFile() = default;

uint8_t CDeviceListCsvFile::StatusFromText(const std::string& text)
{
    // A list written while the program showed another language still reads.
    if (text == "Initialized" || text == Lang(u"Initialized"))
        return 2;
    if (text == "Not initialized" || text == Lang(u"Not initialized"))
        return 1;
    return 255;
}

std::string CDeviceListCsvFile::EncodeField(const std::string& text)
{
    std::string guarded = text;
    if (!text.empty() && (StartsFormula(text[0]) || (text[0] == '\'' && text.size() > 1 &&
                                                     (StartsFormula(text[1]) || text[1] == '\''))))
        guarded = "'" + text;
    std::string out = "\"";
    for (char c : guarded) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string CDeviceListCsvFile::DecodeGuard(const std::string& text)
{
    return DecodeGuardText(text);
}

namespace {
// Longer records are no device lines; their rest is read past, not kept.
const size_t kMaxRecordBytes = 64 * 1024;

// next() gives the next byte or -1 at the end.
template <class Next> bool ParseRecordFrom(Next next, std::vector<std::string>& fields, bool& tooLong)
{
    fields.clear();
    tooLong = false;
    int c = next();
    if (c < 0)
        return false;
    std::string field;
    size_t size = 0;
    bool quoted = false;
    bool pendingQuote = false; // a quote inside quotes: an escaped one or the closing one
    for (; c >= 0; c = next()) {
        if (++size > kMaxRecordBytes && !tooLong) {
            tooLong = true;
            fields.clear();
            field.clear();
        }
        if (pendingQuote) {
            pendingQuote = false;
            if (c == '"') {
                if (!tooLong)
                    field += '"';
                continue;
            }
            quoted = false;
        }
        if (quoted) {
            if (c == '"')
                pendingQuote = true;
            else if (!tooLong)
                field += static_cast<char>(c);
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            if (!tooLong)
                fields.push_back(DecodeGuardText(field));
            field.clear();
        } else if (c == '\n') {
            break;
        } else if (c != '\r' && !tooLong) {
            field += static_cast<char>(c);
        }
    }
    if (!tooLong)
        fields.push_back(DecodeGuardText(field));
    return true;
}

bool IsBlank(const std::vector<std::string>& fields) { return fields.size() == 1 && fields[0].empty(); }

bool IsPort(const std::string& text)
{
    if (text.empty() || text.size() > 5)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    const int port = std::atoi(text.c_str());
    return port >= 1 && port <= 65535;
}
} // namespace

bool CDeviceListCsvFile::ParseRecord(const std::string& data, size_t& pos, std::vector<std::string>& fields)
{
    bool tooLong = false;
    return ParseRecordFrom([&]() { return pos < data.size() ? static_cast<unsigned char>(data[pos++]) : -1; },
                           fields, tooLong);
}

std::string CDeviceListCsvFile::JoinRecord(const std::vector<std::string>& fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i)
            line += ',';
        line += EncodeField(fields[i]);
    }
    return line + "\r\n";
}

bool CDeviceListCsvFile::WriteLine(const std::vector<std::string>& fields)
{
    if (!m_out)
        return false;
    return m_out->Write(JoinRecord(fields));
}

bool CDeviceListCsvFile::WriteDeviceHeader()
{
    // The old file stays until the new one is whole (Close).
    m_out = std::make_unique<SF_SOFT_BASE::CSFReplaceFile>(m_path);
    if (!m_out->Open()) {
        m_out.reset();
        return false;
    }
    // The byte order mark lets spreadsheet programs read the file as UTF-8.
    if (!m_out->Write("\xEF\xBB\xBF", 3))
        return false;
    std::vector<std::string> header;
    for (const char16_t* key : kHeader)
        header.push_back(Lang(key));
    return WriteLine(header);
}

bool CDeviceListCsvFile::WriteDeviceRow(const SearchDeviceRecord* r)
{
    if (!r)
        return false;
    const std::string initialized =
        IsDeviceUninitialized(r->initStatus) ? Lang(u"Not initialized") : Lang(u"Initialized");
    // The model ends at its first carriage return (a device may report a second line).
    std::string model = FixedText(r->detailType);
    model = model.substr(0, model.find('\r'));
    std::vector<std::string> fields = {FixedText(r->devUser),
                                       std::string(), // passwords stay out of files
                                       FixedText(r->deviceType),
                                       model,
                                       FixedText(r->ip),
                                       std::to_string(r->port),
                                       FixedText(r->mac),
                                       FixedText(r->serialNumber),
                                       FixedText(r->version),
                                       FixedText(r->subnetMask),
                                       FixedText(r->gateway),
                                       initialized};
    const bool ok = WriteLine(fields);
    for (size_t i = 0; i < fields.size(); ++i)
        SF_TRACE_LOG(2, "m_qFile->write  %d : %s", static_cast<int>(i), fields[i].c_str());
    return ok;
}

bool CDeviceListCsvFile::Close()
{
    if (!m_out)
        return false;
    const bool ok = m_out->Commit();
    m_out.reset();
    return ok;
}

bool CDeviceListCsvFile::ReadDataRecords(const std::string& path, size_t minFields,
                                         std::vector<std::vector<std::string>>& records)
{
    CDeviceListCsvFile file(path);
    if (!file.OpenForReading())
        return false;
    std::vector<std::string> fields;
    while (file.NextRecord(fields)) {
        if (fields.size() >= minFields)
            records.push_back(fields); // cut and over-long lines are left out
    }
    return true;
}

bool CDeviceListCsvFile::OpenForReading()
{
    // A pipe or a device named *.csv would hold the program until a writer came.
    if (SF_SOFT_BASE::RegularFileFault(m_path) != SF_SOFT_BASE::ReadFault::None)
        return false;
    m_in = std::make_unique<std::ifstream>(m_path, std::ios::binary);
    if (!*m_in) {
        m_in.reset();
        return false;
    }
    char bom[3] = {0};
    m_in->read(bom, 3);
    if (m_in->gcount() != 3 || std::string(bom, 3) != "\xEF\xBB\xBF") {
        m_in->clear();
        m_in->seekg(0);
    }
    std::vector<std::string> header;
    NextRecord(header);
    return true;
}

bool CDeviceListCsvFile::NextRecord(std::vector<std::string>& fields)
{
    if (!m_in)
        return false;
    std::streambuf* in = m_in->rdbuf();
    bool tooLong = false;
    while (ParseRecordFrom([in]() { return in->sbumpc(); }, fields, tooLong)) {
        if (tooLong || !IsBlank(fields))
            return true;
    }
    return false;
}

void CDeviceListCsvFile::FillDeviceFields(SearchDeviceRecord& r, const std::vector<std::string>& fields, size_t first)
{
    CopyFixedUtf8(r.deviceType, fields[first]);
    CopyFixedUtf8(r.detailType, fields[first + 1]);
    CopyFixedUtf8(r.detailTypeLong, fields[first + 1]);
    CopyFixedUtf8(r.ip, fields[first + 2]);
    r.port = std::atoi(fields[first + 3].c_str());
    CopyFixedUtf8(r.mac, fields[first + 4]);
    CopyFixedUtf8(r.serialNumber, fields[first + 5]);
    CopyFixedUtf8(r.version, fields[first + 6]);
    CopyFixedUtf8(r.subnetMask, fields[first + 7]);
    CopyFixedUtf8(r.gateway, fields[first + 8]);
    r.initStatus = StatusFromText(fields[first + 9]);
}

CDeviceListCsvFile::Row CDeviceListCsvFile::ReadDeviceRow(DeviceInfoPtr& device)
{
    device.reset();
    std::vector<std::string> fields;
    if (!NextRecord(fields))
        return Row::End;
    if (fields.size() < static_cast<size_t>(kColumns))
        return Row::Short;
    if (!IsPort(fields[5]))
        return Row::Bad;
    device = MakeDeviceInfo();
    SearchDeviceRecord& r = device->searchRecord;
    CopyFixedUtf8(r.devUser, fields[0]);
    // A name the short field cannot hold goes whole into the long one, which then counts.
    if (fields[0].size() >= sizeof(r.devUser)) {
        r.devUserLongValid = 1;
        CopyFixedUtf8(r.devUserLong, fields[0]);
    }
    FillDeviceFields(r, fields, 2);
    return Row::Device;
}

size_t CDeviceListCsvFile::SkipRemainingRows()
{
    size_t rows = 0;
    std::vector<std::string> fields;
    while (NextRecord(fields))
        if (fields.size() >= static_cast<size_t>(kColumns))
            ++rows;
    return rows;
}

bool CDeviceListCsvFile::ReadDeviceListBasic(std::vector<DEVICE_INFO>& devices)
{
    if (!OpenForReading())
        return false;
    std::vector<std::string> fields;
    while (NextRecord(fields)) {
        if (fields.size() < 10)
            continue;
        DEVICE_INFO info = DEVICE_INFO(); // every field zero, lazy texts empty
        FillDeviceFields(info.searchRecord, fields, 0);
        devices.push_back(info);
    }
    m_in.reset();
    return true;
}

void CDeviceListCsvFile::ReadDeviceList(DeviceInfoList& devices)
{
    if (!OpenForReading())
        return;
    DeviceInfoPtr device;
    for (Row row; (row = ReadDeviceRow(device)) != Row::End;) {
        if (row == Row::Device)
            devices.push_back(device);
    }
    m_in.reset();
}
