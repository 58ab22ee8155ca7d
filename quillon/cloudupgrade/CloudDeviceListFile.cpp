#include "cloudupgrade/CloudDeviceListFile.h"

#include "base/SFFixedText.h"
#include "safefile/SFBoundedRead.h"
#include "base/SFTraceLog.h"
#include "helper/TextConvert.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstdio>
#include <cstdlib>
#include <cstring>

const char kCloudDeviceListName[] = "CloudUpgradeTemplate.csv";

namespace {

const size_t kColumns = 22;
const size_t kMaxListBytes = 16u << 20;
const int kCodePage = 936;

std::string ToFile(const std::string& utf8) { return WStringToMultiByte(SF_SOFT_BASE::Utf8ToWide(utf8), kCodePage); }

std::string FromFile(const std::string& bytes)
{
    return SF_SOFT_BASE::WideToUtf8(MultiByteToWString(bytes, kCodePage));
}

bool IsFormulaStart(char c)
{
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// Leading digits with a sign, as atoi reads them, without its overflow.
int32_t Number(const std::string& text)
{
    size_t i = 0;
    bool negative = false;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 2147483647LL)
            value = 2147483647LL;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        if (comma == std::string::npos) {
            if (start < line.size())
                fields.push_back(line.substr(start));
            break;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    return fields;
}

std::string BuildTimeText(const NET_IN_CLOUD_UPGRADER_CHECK& in)
{
    char text[96];
    std::snprintf(text, sizeof text, "%lu-%02lu-%02lu_%02lu:%02lu:%02lu", static_cast<unsigned long>(in.BuildTime[0]),
                  static_cast<unsigned long>(in.BuildTime[1]), static_cast<unsigned long>(in.BuildTime[2]),
                  static_cast<unsigned long>(in.BuildTime[3]), static_cast<unsigned long>(in.BuildTime[4]),
                  static_cast<unsigned long>(in.BuildTime[5]));
    return text;
}

void ReadBuildTime(const std::string& text, NET_IN_CLOUD_UPGRADER_CHECK& in)
{
    const QDateTime t = QDateTime::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM-dd_hh:mm:ss"));
    const bool ok = t.isValid();
    in.BuildTime[0] = ok ? static_cast<uint32_t>(t.date().year()) : 0;
    in.BuildTime[1] = ok ? static_cast<uint32_t>(t.date().month()) : 0;
    in.BuildTime[2] = ok ? static_cast<uint32_t>(t.date().day()) : 0;
    in.BuildTime[3] = ok ? static_cast<uint32_t>(t.time().hour()) : static_cast<uint32_t>(-1);
    in.BuildTime[4] = ok ? static_cast<uint32_t>(t.time().minute()) : static_cast<uint32_t>(-1);
    in.BuildTime[5] = ok ? static_cast<uint32_t>(t.time().second()) : static_cast<uint32_t>(-1);
}

} // namespace

std::string EscapeCloudText(const std::string& text)
{
    std::string out;
    const bool protect = !text.empty() && (IsFormulaStart(text[0]) ||
                                           (text[0] == '\'' && text.size() > 1 &&
                                            (IsFormulaStart(text[1]) || text[1] == '\'')));
    if (protect)
        out += '\'';
    for (char c : text) {
        switch (c) {
        case ',': out += "%44"; break;
        case '%': out += "%37"; break;
        case '\r': out += "%13"; break;
        case '\n': out += "%10"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string UnescapeCloudText(const std::string& text)
{
    std::string out;
    size_t i = 0;
    if (text.size() > 1 && text[0] == '\'' && (IsFormulaStart(text[1]) || text[1] == '\'' ||
                                               text.compare(1, 3, "%13") == 0))
        i = 1;
    for (; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string code = text.substr(i + 1, 2);
            const char c = code == "44" ? ',' : code == "37" ? '%' : code == "13" ? '\r' : code == "10" ? '\n' : 0;
            if (c) {
                out += c;
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<std::string> CloudDeviceListCaptions()
{
    return {"Type",       "DetailType", "DeviceName",     "IP",             "Port",            "Vendor",
            "DevClass",   "Tag1",       "Tag2",           "Serial",         "Language",        "VideoStandard",
            "SN",         "SWVersion",  "BuildTime",      "HasNewVersion",  "NewVersion",      "DownLoadStatus",
            "Device Mac", "UpgradeFileName", "CheckResult", "xml"};
}

std::string FormatCloudDeviceList(const std::vector<CloudListEntry>& entries, const std::vector<std::string>& captions)
{
    std::string out;
    for (const std::string& caption : captions)
        out += ToFile(EscapeCloudText(caption)) + ",";
    out += "\r\n";
    for (const CloudListEntry& e : entries) {
        const NET_IN_CLOUD_UPGRADER_CHECK& in = e.check.stuIn;
        const NET_OUT_CLOUD_UPGRADER_CHECK& outRecord = e.check.stuOut;
        const std::string sw = FixedText(in.SWVersion);
        const std::vector<std::string> fields = {
            EscapeCloudText(e.type),
            EscapeCloudText(e.detailType),
            EscapeCloudText(e.name),
            EscapeCloudText(e.ip),
            std::to_string(e.port),
            std::to_string(in.Vendor),
            EscapeCloudText(FixedText(in.DevClass)),
            EscapeCloudText(FixedText(in.Tag1)),
            EscapeCloudText(FixedText(in.Tag2)),
            EscapeCloudText(FixedText(in.Serial)),
            EscapeCloudText(FixedText(in.Language)),
            std::to_string(in.VideoStandard),
            EscapeCloudText(e.serial),
            EscapeCloudText(sw.empty() ? e.version : sw),
            BuildTimeText(in),
            std::to_string(outRecord.HasNewVersion ? 1 : 0),
            EscapeCloudText(FixedText(outRecord.NewVersion)),
            std::to_string(e.downloadStatus),
            EscapeCloudText(e.mac),
            EscapeCloudText(e.downloadStatus == CLOUD_DOWNLOADED ? e.upgradeFileName : std::string()),
            std::to_string(e.checkResult ? 1 : 0),
        };
        for (const std::string& f : fields)
            out += ToFile(f) + ",";
        out += ToFile(EscapeCloudText(e.xml.empty() ? "<root></root>" : e.xml)) + "\r\n";
    }
    return out;
}

int ParseCloudDeviceList(const std::string& bytes, std::vector<CloudListEntry>& entries, int* badLine)
{
    entries.clear();
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    if (lines.empty() || Split(lines[0]).size() != kColumns) {
        if (badLine)
            *badLine = 1;
        return lines.empty() ? CLOUD_LIST_BAD_HEADER : CLOUD_LIST_BAD_HEADER;
    }
    std::vector<CloudListEntry> read;
    for (size_t n = 1; n < lines.size(); ++n) {
        if (lines[n].empty())
            continue;
        std::vector<std::string> f = Split(lines[n]);
        for (std::string& field : f)
            field = FromFile(field);
        // The one quoted field: a sub-device's "PAL,NTSC" split by its comma.
        size_t shift = 0;
        if (f.size() > 13 && f[11].size() > 1 && f[12].size() > 1) {
            const std::string a = f[11].substr(1), b = f[12].substr(0, f[12].size() - 1);
            if ((a == "PAL" && b == "NTSC") || (a == "NTSC" && b == "PAL"))
                shift = 1;
        }
        if (f.size() < kColumns + shift) {
            // A short line is refused, never read with made-up fields.
            if (badLine)
                *badLine = static_cast<int>(n + 1);
            return CLOUD_LIST_BAD_LINE;
        }
        auto at = [&](size_t column) -> const std::string& { return f[column < 11 ? column : column + shift]; };
        CloudListEntry e;
        NET_IN_CLOUD_UPGRADER_CHECK& in = e.check.stuIn;
        NET_OUT_CLOUD_UPGRADER_CHECK& out = e.check.stuOut;
        e.type = CutUtf8(UnescapeCloudText(at(0)), 31);
        e.detailType = CutUtf8(UnescapeCloudText(at(1)), 31);
        e.name = CutUtf8(UnescapeCloudText(at(2)), 31);
        e.ip = CutUtf8(UnescapeCloudText(at(3)), 63);
        e.port = Number(at(4));
        in.Vendor = Number(at(5));
        CopyFixedUtf8(in.DevClass, UnescapeCloudText(at(6)));
        CopyFixedUtf8(in.Tag1, UnescapeCloudText(at(7)));
        CopyFixedUtf8(in.Tag2, UnescapeCloudText(at(8)));
        CopyFixedUtf8(in.Serial, UnescapeCloudText(at(9)));
        CopyFixedUtf8(in.Language, UnescapeCloudText(at(10)));
        in.VideoStandard = shift ? 0 : Number(at(11));
        const std::string sn = UnescapeCloudText(at(12));
        CopyFixedUtf8(in.SN, sn);
        e.serial = CutUtf8(sn, 47);
        const std::string sw = UnescapeCloudText(at(13));
        CopyFixedUtf8(in.SWVersion, sw);
        e.version = CutUtf8(sw, 63);
        ReadBuildTime(at(14), in);
        e.hasNewVersion = Number(at(15)) != 0;
        out.HasNewVersion = e.hasNewVersion ? 1 : 0;
        e.newVersion = CutUtf8(UnescapeCloudText(at(16)), 63);
        CopyFixedUtf8(out.NewVersion, e.newVersion);
        e.downloadStatus = Number(at(17));
        e.mac = CutUtf8(UnescapeCloudText(at(18)), 39);
        // Only a checked bare name ever names a file in the download folder.
        const std::string file = UnescapeCloudText(at(19));
        e.upgradeFileName = IsBareFileName(file) ? CutUtf8(file, 1023) : std::string();
        e.checkResult = Number(at(20)) != 0;
        e.xml = CutUtf8(UnescapeCloudText(at(21)), 1023);
        if (e.downloadStatus == CLOUD_NOT_DOWNLOADED) {
            e.hasNewVersion = false;
            out.HasNewVersion = 0;
        }
        read.push_back(e);
    }
    entries.swap(read);
    return CLOUD_LIST_OK;
}

int ReadCloudDeviceList(const std::string& path, std::vector<CloudListEntry>& entries, int* line)
{
    entries.clear();
    std::string bytes;
    if (SF_SOFT_BASE::ReadBoundedFile(path, kMaxListBytes, bytes) != SF_SOFT_BASE::ReadFault::None) {
        if (line)
            *line = 0;
        return CLOUD_LIST_UNREADABLE;
    }
    return ParseCloudDeviceList(bytes, entries, line);
}

