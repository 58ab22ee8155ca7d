// What hostile files cost before the program refuses them or reads what they
// hold, at the sizes found by hand: workbooks of far cells, of millions of
// empty elements, of millions of shared texts and of one huge shared text
// that a thousand cells name, a 700 MB template and fleet files that never
// end or are huge, the CGI interface files at their 1 MB bound (tens of
// thousands of tiny commands, or commands of 4 KB), and a device reply nested
// a million deep, 240 MiB of inline text in a 310 KB workbook, a 2 GB
// single-instance lock; and beside them one large legitimate workbook (300 rows of
// 32 KB texts), whose reading should cost a few times its unpacked XML. Each case
// runs in a child process of its own; the counters give its time and its peak
// memory (the goal: under 1 s and 100 MB each).
#include "corvalink/CorvaControl.h"
#include "excel/SaveBatchToExcel.h"
#include "security/CgiRowLoader.h"
#include "configsession/SessionJson.h"
#include "main/SingleInstanceGuard.h"
#include "spreadsheet/Spreadsheet.h"
#include "template/TemplateXmlFile.h"

#include "BenchChild.h"

#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Dir()
{
    static std::string dir = [] {
        char tmpl[] = "/tmp/quillon-hostile-bench-XXXXXX";
        return std::string(mkdtemp(tmpl));
    }();
    return dir;
}

const char* kTypes = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                     "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";
const char* kSheetRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const char* kSharedRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";

// A workbook of `sheets` sheets whose sheet data is made by row(sheet), and a
// shared-text part of `shared`.
void WriteBook(const std::string& path, int sheets, const std::function<std::string(int)>& rows,
               const std::string& shared = std::string())
{
    std::string workbook = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    std::string rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (int i = 1; i <= sheets; ++i) {
        workbook += "<sheet name=\"S" + std::to_string(i) + "\" sheetId=\"" + std::to_string(i) + "\" r:id=\"rId" +
                    std::to_string(i) + "\"/>";
        rels += "<Relationship Id=\"rId" + std::to_string(i) + "\" Type=\"" + kSheetRel +
                "\" Target=\"worksheets/sheet" + std::to_string(i) + ".xml\"/>";
    }
    if (!shared.empty())
        rels += std::string("<Relationship Id=\"rIdS\" Type=\"") + kSharedRel + "\" Target=\"sharedStrings.xml\"/>";
    workbook += "</sheets></workbook>";
    rels += "</Relationships>";
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    auto put = [&](const std::string& name, const std::string& bytes) {
        zip_fileinfo zi = {};
        zipOpenNewFileInZip64(zf, name.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9, 1);
        zipWriteInFileInZip(zf, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zf);
    };
    put("[Content_Types].xml", kTypes);
    put("xl/workbook.xml", workbook);
    put("xl/_rels/workbook.xml.rels", rels);
    if (!shared.empty())
        put("xl/sharedStrings.xml", shared);
    for (int i = 1; i <= sheets; ++i)
        put("xl/worksheets/sheet" + std::to_string(i) + ".xml",
            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + rows(i) +
                "</sheetData></worksheet>");
    zipClose(zf, nullptr);
}

std::string Repeat(const std::string& s, size_t n)
{
    std::string out;
    out.reserve(s.size() * n);
    for (size_t i = 0; i < n; ++i)
        out += s;
    return out;
}

// The batch tab's path: open, save under its own name, read the IP sheet.
void BatchRead(const std::string& path)
{
    CSaveBatchToExcel book(false);
    if (!book.OpenExcel(path))
        return;
    book.SaveAs(path);
    ModifyIpRows rows;
    book.ReadModifyIPSheet(rows);
    CgiRows cgi;
    book.ReadCgiConfigSheet(cgi);
}

void FarCellsOnTenSheets(benchmark::State& state)
{
    const std::string path = Dir() + "/far.xlsx";
    WriteBook(path, 10, [](int) {
        return std::string("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>IP</t></is></c></row>"
                           "<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>");
    });
    InChild(state, [&] { BatchRead(path); });
}
BENCHMARK(FarCellsOnTenSheets)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void StrayCellAtRow100000(benchmark::State& state)
{
    const std::string path = Dir() + "/stray.xlsx";
    WriteBook(path, 10, [](int) {
        return std::string("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>IP</t></is></c></row>"
                           "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>10.0.0.1</t></is></c></row>"
                           "<row r=\"100000\"><c r=\"A100000\"><v>1</v></c></row>");
    });
    InChild(state, [&] { BatchRead(path); });
}
BENCHMARK(StrayCellAtRow100000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void FifteenMillionEmptyElements(benchmark::State& state)
{
    const std::string path = Dir() + "/elements.xlsx";
    WriteBook(path, 1, [](int) { return Repeat("<x/>", 15000000); });
    InChild(state, [&] { BatchRead(path); });
}
BENCHMARK(FifteenMillionEmptyElements)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void SharedTextBomb(benchmark::State& state)
{
    const std::string path = Dir() + "/shared.xlsx";
    WriteBook(path, 1, [](int) { return std::string(); }, "<sst>" + Repeat("<si><t/></si>", 4500000) + "</sst>");
    InChild(state, [&] { BatchRead(path); });
}
BENCHMARK(SharedTextBomb)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// One shared text of 32 MB (some 32 KB packed) that 1,024 cells name: 32 GB
// if every cell held a copy. Refused, by the text the cells come to.
void SharedTextAmplification(benchmark::State& state)
{
    const std::string path = Dir() + "/amplified.xlsx";
    WriteBook(
        path, 1,
        [](int) {
            std::string rows;
            for (int r = 1; r <= 32; ++r)
                rows += "<row r=\"" + std::to_string(r) + "\">" + Repeat("<c t=\"s\"><v>0</v></c>", 32) + "</row>";
            return rows;
        },
        "<sst><si><t>" + std::string(32 << 20, 'a') + "</t></si></sst>");
    InChild(state, [&] {
        CSaveBatchToExcel book(false);
        return !book.OpenExcel(path) && book.LastError().find("texts come to more") != std::string::npos;
    });
}
BENCHMARK(SharedTextAmplification)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// A legitimate large workbook, for what reading costs beside its content: the
// CGI configuration sheet with 300 device rows, each with a command of 32 KB
// (distinct shared texts, as a spreadsheet program writes them; some 166 KB
// packed), through the CGI configuration page's read (range 0), and with the
// run's write-back of the results and its save (1). xml_MB: the unpacked
// XML of the workbook, which peak_MB is measured against.
void LargeTextsWorkbook(benchmark::State& state)
{
    const std::string path = Dir() + "/large-texts.xlsx";
    const int kRows = 300;
    const size_t kText = 32 << 10;
    std::string shared = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                         "<si><t>IP Address</t></si><si><t>Port</t></si><si><t>User Name</t></si>"
                         "<si><t>Password</t></si><si><t>CGI Command</t></si><si><t>admin</t></si>";
    uint32_t seed = 72;
    for (int r = 0; r < kRows; ++r) {
        std::string text;
        text.reserve(kText);
        for (int i = 0; text.size() < kText; ++i) {
            // Settings that differ by their values (a bit each), as a long
            // command's do: packed to some 166 KB, not to a few.
            seed = seed * 1103515245u + 12345u;
            text += "Encode[" + std::to_string(r) + "].Main" + std::to_string(i % 2) + "=" +
                    std::to_string(seed >> 31) + "&";
        }
        text.resize(kText);
        shared += "<si><t>" + text + "</t></si>";
    }
    shared += "</sst>";
    auto rows = [&](int sheet) {
        if (sheet != 7)
            return std::string();
        std::string out = "<row r=\"1\">";
        for (int c = 0; c < 5; ++c)
            out += "<c r=\"" + std::string(1, char('A' + c)) + "1\" t=\"s\"><v>" + std::to_string(c) + "</v></c>";
        out += "</row>";
        for (int r = 0; r < kRows; ++r) {
            const std::string n = std::to_string(r + 2);
            out += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"inlineStr\"><is><t>10.1." + std::to_string(r / 200) +
                   "." + std::to_string(r % 200 + 2) + "</t></is></c><c r=\"B" + n + "\"><v>80</v></c><c r=\"C" + n +
                   "\" t=\"s\"><v>5</v></c><c r=\"D" + n + "\" t=\"inlineStr\"><is><t>pw" + std::to_string(r) +
                   "</t></is></c><c r=\"E" + n + "\" t=\"s\"><v>" + std::to_string(r + 6) + "</v></c></row>";
        }
        return out;
    };
    size_t xmlBytes = shared.size();
    for (int i = 1; i <= 7; ++i)
        xmlBytes += rows(i).size();
    WriteBook(path, 7, rows, shared);
    // The child's peak is its own reading, not these texts.
    std::string().swap(shared);
    const bool writeBack = state.range(0) == 1;
    InChild(state, [&] {
        CSaveBatchToExcel book(false);
        if (!book.OpenExcel(path))
            return false;
        CgiRows read;
        book.ReadCgiConfigSheet(read);
        if (read.size() != size_t(kRows) || book.SheetFault() != BatchSheetFault::None)
            return false;
        if (!writeBack)
            return true;
        book.WriteCgiConfigResult(read);
        return book.SaveAs(Dir() + "/large-texts-results.xlsx");
    });
    struct stat packed {};
    ::stat(path.c_str(), &packed);
    state.counters["xml_MB"] = xmlBytes / 1048576.0;
    state.counters["packed_KB"] = packed.st_size / 1024.0;
}
BENCHMARK(LargeTextsWorkbook)->DenseRange(0, 1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// 240 MiB of inline cell text in a workbook of some 310 KB: four sheets of
// 1,966 cells of 32,000 letters each, through the batch tab's read of the IP
// sheet (range 0) and with the run's write-back of its results and its save
// (1). Refused, by what the workbook unpacks to.
void InlineTextWorkbook(benchmark::State& state)
{
    const std::string path = Dir() + "/inline-texts.xlsx";
    WriteBook(path, 4, [](int) {
        const std::string text(32000, 'a');
        std::string rows;
        rows.reserve(size_t(1966) * (text.size() + 80));
        for (int r = 1; r <= 1966; ++r) {
            const std::string n = std::to_string(r);
            rows += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c></row>";
        }
        return rows;
    });
    const bool writeBack = state.range(0) == 1;
    InChild(state, [&] {
        CSaveBatchToExcel book(false);
        if (!book.OpenExcel(path))
            return book.LastError().find("more than can be opened safely") != std::string::npos;
        ModifyIpRows rows;
        book.ReadModifyIPSheet(rows);
        if (!writeBack)
            return true;
        book.WriteModifyIPResult(rows);
        return book.SaveAs(path);
    });
    struct stat packed {};
    ::stat(path.c_str(), &packed);
    state.counters["packed_KB"] = packed.st_size / 1024.0;
}
BENCHMARK(InlineTextWorkbook)->DenseRange(0, 1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void Template700MB(benchmark::State& state)
{
    const std::string path = Dir() + "/big.xml";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fputs("<IPC>", f);
        std::fclose(f);
    }
    if (truncate(path.c_str(), 700ll << 20) != 0)
        state.SkipWithError("no sparse file");
    InChild(state, [&] {
        CTemplateXmlFile file(path);
        file.IsValidTemplate();
        LoadTemplateApplyData(path);
    });
}
BENCHMARK(Template700MB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void FleetFiles(benchmark::State& state)
{
    const std::string path = Dir() + "/fleet.json";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fputs("{\"devices\":[", f);
        std::fclose(f);
    }
    if (truncate(path.c_str(), 95ll << 20) != 0)
        state.SkipWithError("no sparse file");
    InChild(state, [&] {
        CorvaLoadFleet("/dev/zero");
        CorvaLoadFleet(path.c_str());
    });
}
BENCHMARK(FleetFiles)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The interface files are read from Config/ of the working folder.
void CgiInterfaceFile(benchmark::State& state, const std::string& name, const std::string& text)
{
    const std::string folder = Dir() + "/cgi-" + std::to_string(state.range(0));
    ::mkdir(folder.c_str(), 0700);
    ::mkdir((folder + "/Config").c_str(), 0700);
    if (FILE* f = std::fopen((folder + "/Config/" + name).c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    InChild(state, [&] {
        if (chdir(folder.c_str()) != 0)
            return;
        std::vector<CGI_GUI_SETTING> rows;
        if (name == "gui_config.xml")
            LoadGuiConfigXml(rows);
        else
            LoadGuiSettingsJson(rows);
    });
}

// range 0: 33,823 empty commands; 1: 250 commands of 4 KB; 2: the XML file of 19,000 commands.
void CgiInterfaceFiles(benchmark::State& state)
{
    std::string text;
    const size_t kBound = 1048575;
    if (state.range(0) == 0) {
        text = "{\"gui_settings\":[{\"name\":\"\",\"url\":\"\",\"tips\":\"\"}";
        while (text.size() + 33 < kBound)
            text += ",{\"name\":\"\",\"url\":\"\",\"tips\":\"\"}";
        CgiInterfaceFile(state, "Interface.json", text + "]}");
    } else if (state.range(0) == 1) {
        const std::string entry = "{\"name\":\"n\",\"url\":\"/cgi-bin/" + std::string(2000, 'u') +
                                  "###\",\"tips\":\"" + std::string(2000, 't') + ";\"}";
        text = "{\"gui_settings\":[" + entry;
        while (text.size() + entry.size() + 3 < kBound)
            text += "," + entry;
        CgiInterfaceFile(state, "Interface.json", text + "]}");
    } else {
        // Just under the file's tag bound, so that it is read.
        text = "<CONFIG><SETTING>";
        for (int i = 0; i < 19000; ++i)
            text += "<I Name=\"\" URL=\"\"/>";
        CgiInterfaceFile(state, "gui_config.xml", text + "</SETTING></CONFIG>");
    }
}
BENCHMARK(CgiInterfaceFiles)->DenseRange(0, 2)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// A device's answer nested as deep as a reply buffer lets it: 1 MiB, half "["
// and half "]" (and the 10 KB an encode reply holds), through the session's
// reply reader and the template apply's encode conversion; both refuse it.
void DeepDeviceReply(benchmark::State& state)
{
    const std::string path = Dir() + "/encode-template.xml";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fputs("<IPC><Encode enable=\"1\"><Channel MStreamNType=\"0\"/></Encode><PcSyn/></IPC>", f);
        std::fclose(f);
    }
    const size_t half = size_t(512) << 10;
    const std::string deep = std::string(half, '[') + std::string(half, ']');
    InChild(state, [&] {
        std::vector<char> reply(deep.begin(), deep.end());
        reply.push_back('\0');
        Json::Value root;
        const bool sessionRefused = !ParseSessionReply(reply, root, false);
        std::vector<char> encode(TEMPLATE_ENCODE_JSON_LEN, '\0');
        const std::string head = "{\"result\":true,\"params\":{\"table\":{\"MainFormat\":";
        std::memcpy(encode.data(), head.data(), head.size());
        const size_t depth = (encode.size() - head.size() - 1) / 2;
        std::memset(encode.data() + head.size(), '[', depth);
        std::memset(encode.data() + head.size() + depth, ']', depth);
        CTemplateXmlFile file(path);
        const bool templateRefused =
            file.BuildEncodeConfigJson(u"Encode", u"Channel", encode.data(), encode.size(), 1) == 0;
        return sessionRefused && templateRefused;
    });
}
BENCHMARK(DeepDeviceReply)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// A damaged single-instance lock with no program running: 2 GB of zeros
// (sparse; range 0) or of a number that names no process, then nothing (1).
// Taken over as stale, its contents read within a small bound.
void DamagedLock(benchmark::State& state)
{
    const std::string path = Dir() + "/Quillon.lock";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (state.range(0) == 1)
            std::fputs("2147483646\nQuillon\nhost\n", f);
        std::fclose(f);
    }
    if (truncate(path.c_str(), 2000ll << 20) != 0) {
        state.SkipWithError("no sparse lock");
        return;
    }
    InChild(state, [&] {
        CSingleInstanceGuard guard(QString::fromStdString(path));
        return guard.Acquire() == CSingleInstanceGuard::ACQUIRED;
    });
}
BENCHMARK(DamagedLock)->DenseRange(0, 1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
