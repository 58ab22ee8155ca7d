#include "devicelist/DeviceListCsvFile.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
const char16_t* const kHeader[] = {u"Default UserName", u"Default Password", u"Type", u"Model",
                                   u"IP", u"Port", u"MAC", u"Serial No.",
                                   u"Version", u"Subnet Mask", u"Gateway", u"Initial Status"};
const int kColumns = 12;

std::string Lang(const char16_t* key) { return WStringToMultiByte(GetLangTextString(key), 65001); }

bool StartsFormula(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }
} // namespace

CDeviceListCsvFile::CDeviceListCsvFile(std::string path) : m_path(std::move(path)) {}

CDeviceListCsvFile::~CDeviceListCsvFile()
{
    if (m_file)
        std::fclose(m_file);
}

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
    if (text.size() > 1 && text[0] == '\'' && (StartsFormula(text[1]) || text[1] == '\''))
        return text.substr(1);
    return text;
}

bool CDeviceListCsvFile::ParseRecord(const std::string& data, size_t& pos, std::vector<std::string>& fields)
{
    fields.clear();
    if (pos >= data.size())
        return false;
    std::string field;
    bool quoted = false;
    while (pos < data.size()) {
        const char c = data[pos++];
        if (quoted) {
            if (c == '"') {
                if (pos < data.size() && data[pos] == '"') {
                    field += '"';
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(DecodeGuard(field));
            field.clear();
        } else if (c == '\n') {
            break;
        } else if (c != '\r') {
            field += c;
        }
    }
    fields.push_back(DecodeGuard(field));
    return true;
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
    if (!m_file)
        return false;
    const std::string line = JoinRecord(fields);
    if (std::fwrite(line.data(), 1, line.size(), m_file) != line.size()) {
        m_failed = true;
        return false;
    }
    return true;
}

bool CDeviceListCsvFile::WriteDeviceHeader()
{
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    std::remove(m_path.c_str());
    m_file = std::fopen(m_path.c_str(), "wb");
    if (!m_file)
        return false;
    m_failed = false;
    // The byte order mark lets spreadsheet programs read the file as UTF-8.
    static const char bom[] = "\xEF\xBB\xBF";
    if (std::fwrite(bom, 1, 3, m_file) != 3) {
        m_failed = true;
        return false;
    }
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
    std::vector<std::string> fields = {FixedText(r->devUser),
                                       std::string(), // passwords stay out of files
                                       FixedText(r->deviceType),
                                       FixedText(r->detailType),
                                       FixedText(r->ip),
                                       std::to_string(r->port),
                                       FixedText(r->mac),
                                       FixedText(r->serialNumber),
                                       FixedText(r->version),
                                       FixedText(r->subnetMask),
                                       FixedText(r->gateway),
                                       initialized};
    return WriteLine(fields);
}

bool CDeviceListCsvFile::Close()
{
    if (!m_file)
        return false;
    bool ok = !m_failed;
    if (std::fflush(m_file) != 0 || std::ferror(m_file))
        ok = false;
    if (std::fclose(m_file) != 0)
        ok = false;
    m_file = nullptr;
    return ok;
}

bool CDeviceListCsvFile::ReadDataRecords(const std::string& path, size_t minFields,
                                         std::vector<std::vector<std::string>>& records)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string data = buffer.str();
    if (data.compare(0, 3, "\xEF\xBB\xBF") == 0)
        data.erase(0, 3);
    size_t pos = 0;
    std::vector<std::string> fields;
    bool header = true;
    while (ParseRecord(data, pos, fields)) {
        if (header) {
            header = false;
            continue;
        }
        if (fields.size() >= minFields)
            records.push_back(fields); // blank or cut lines are left out
    }
    return true;
}

void CDeviceListCsvFile::ReadDeviceList(DeviceInfoList& devices)
{
    std::vector<std::vector<std::string>> records;
    ReadDataRecords(m_path, kColumns, records);
    for (const auto& fields : records) {
        DeviceInfoPtr device = MakeDeviceInfo();
        SearchDeviceRecord& r = device->searchRecord;
        CopyFixedText(r.devUser, fields[0]);
        CopyFixedText(r.deviceType, fields[2]);
        CopyFixedText(r.detailType, fields[3]);
        CopyFixedText(r.detailTypeLong, fields[3]);
        CopyFixedText(r.ip, fields[4]);
        r.port = std::atoi(fields[5].c_str());
        CopyFixedText(r.mac, fields[6]);
        CopyFixedText(r.serialNumber, fields[7]);
        CopyFixedText(r.version, fields[8]);
        CopyFixedText(r.subnetMask, fields[9]);
        CopyFixedText(r.gateway, fields[10]);
        r.initStatus = StatusFromText(fields[11]);
        devices.push_back(device);
    }
}
