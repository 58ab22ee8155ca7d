// What door-phone project workbooks cost the import (open, read, merge, master
// monitors and the door-station limits), each in a child process of its own:
// its time and its peak memory ("peak_MB").
//
// SiteProject/N: a site of N rows as the limits of a workbook allow (22 cells a
// row, some 45,000 rows): four fence stations, then units of two unit stations
// and 98 indoor monitors. Time and memory grow in proportion to N.
// SiteProjectAndRun/N: the same, and then every device's relations as a run
// works them out, one device at a time.
// The hostile ones, each refused or read within 1 s and 100 MB: one unit of
// 4,000 door stations (refused: a door station calls at most 32 others); one
// unit of 4,000 devices served by 127 fence stations and 32 unit stations (the
// most a monitor holds); a project followed by a cell at the sheet's last row.
#include "excel/ProjectRelationIndex.h"
#include "excel/ProjectWorkbook.h"
#include "excel/SaveToExcel.h"

#include "BenchChild.h"

#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

std::string Dir()
{
    static std::string dir = [] {
        char tmpl[] = "/tmp/quillon-project-bench-XXXXXX";
        return std::string(mkdtemp(tmpl));
    }();
    return dir;
}

std::string Column(int column)
{
    std::string name;
    for (; column > 0; column = (column - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
    return name;
}

// A sheet written row by row into the zip, so that the benchmark itself holds
// little memory when it forks.
class SheetWriter
{
public:
    explicit SheetWriter(zipFile zf) : m_zf(zf) {}
    void Row(int row, const std::vector<std::pair<int, std::string>>& cells)
    {
        m_buffer += "<row r=\"" + std::to_string(row) + "\">";
        for (const auto& c : cells)
            m_buffer += "<c r=\"" + Column(c.first) + std::to_string(row) + "\" t=\"inlineStr\"><is><t>" + c.second +
                        "</t></is></c>";
        m_buffer += "</row>";
        if (m_buffer.size() > (1 << 20))
            Flush();
    }
    void Flush()
    {
        zipWriteInFileInZip(m_zf, m_buffer.data(), static_cast<unsigned>(m_buffer.size()));
        m_buffer.clear();
    }

private:
    zipFile m_zf;
    std::string m_buffer;
};

// A standard-layout project workbook: a notes sheet, then the project sheet
// whose device rows rows() writes from row 12 on.
void WriteProjectBook(const std::string& path, const std::function<void(SheetWriter&)>& rows)
{
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    auto open = [&](const std::string& name) {
        zip_fileinfo zi = {};
        zipOpenNewFileInZip64(zf, name.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 1, 1);
    };
    auto put = [&](const std::string& name, const std::string& bytes) {
        open(name);
        zipWriteInFileInZip(zf, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zf);
    };
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
    put("[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                               "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>");
    put("xl/workbook.xml", "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                           "<sheet name=\"Notes\" sheetId=\"1\" r:id=\"rId1\"/>"
                           "<sheet name=\"Project\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>");
    put("xl/_rels/workbook.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" +
            rel + "\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + rel +
            "\" Target=\"worksheets/sheet2.xml\"/></Relationships>");
    const std::string head =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    const std::string tail = "</sheetData></worksheet>";
    put("xl/worksheets/sheet1.xml", head + tail);
    open("xl/worksheets/sheet2.xml");
    zipWriteInFileInZip(zf, head.data(), static_cast<unsigned>(head.size()));
    {
        SheetWriter sheet(zf);
        sheet.Row(1, {{1, "Project"}});
        sheet.Row(3, {{3, "Y"}});
        sheet.Row(4, {{3, "Y"}});
        sheet.Row(11, {{3, "Fence Station"}});
        rows(sheet);
        sheet.Flush();
    }
    zipWriteInFileInZip(zf, tail.data(), static_cast<unsigned>(tail.size()));
    zipCloseFileInZip(zf);
    zipClose(zf, nullptr);
}

enum Kind
{
    kFence = 3,
    kUnit = 4,
    kMonitor = 5
};

// One device row of 22 cells (the most rows a workbook's cell limit allows).
void Device(SheetWriter& sheet, int row, Kind kind, int serial, int building, int unit, const std::string& number,
            const std::string& second)
{
    const std::string ip = "10." + std::to_string(serial / 65536 % 256) + "." + std::to_string(serial / 256 % 256) +
                           "." + std::to_string(serial % 256);
    sheet.Row(row, {{kind, kind == kMonitor ? "ZDH-M" : "ZDO-S"},
                    {8, "SN" + std::to_string(serial)},
                    {9, ip},
                    {10, "255.0.0.0"},
                    {11, "10.255.255.254"},
                    {12, "37777"},
                    {13, "admin"},
                    {14, "pw"},
                    {15, std::to_string(building)},
                    {16, std::to_string(unit)},
                    {17, number},
                    {18, second},
                    {19, "888888"},
                    {20, kind == kUnit ? (number == "8001" ? "Y" : "N") : "/"},
                    {21, "10.255.255.250"},
                    {22, "reg"},
                    {23, "5060"},
                    {24, "name"},
                    {25, "user"},
                    {26, "ZDO"},
                    {27, "sip"}});
}

// Four fence stations, then units of two unit stations and 98 monitors.
void SiteRows(SheetWriter& sheet, int rows)
{
    int row = 12;
    for (int f = 0; f < 4 && row < 12 + rows; ++f, ++row)
        Device(sheet, row, kFence, row, 900 + f, 1, std::to_string(9001 + f), "/");
    for (int n = 0; row < 12 + rows; ++n, ++row) {
        const int unit = n / 100, place = n % 100, building = 1 + unit / 4;
        if (place < 2)
            Device(sheet, row, kUnit, row, building, 1 + unit % 4, std::to_string(8001 + place), "/");
        else
            Device(sheet, row, kMonitor, row, building, 1 + unit % 4, std::to_string(99 + place), "0");
    }
}

void Read(const std::string& path, bool relate)
{
    CSaveToExcel book(false);
    if (!book.OpenExcel(path))
        return;
    ProjectDeviceList devices;
    int32_t row = 0, column = 0;
    std::string reason;
    const int32_t read = CProjectWorkbook(book).ReadExcelForProject_SIP(devices, row, column, "site", 0, &reason);
    book.CloseExcel();
    if (!read || !relate)
        return;
    // As a run does: the index once, then one device's relations at a time.
    const CProjectRelationIndex relations(devices, false);
    for (const PROJECT_DEVICE_INFO_EX& d : devices) {
        PROJECT_DEVICE_INFO_EX configured = d;
        relations.FillRelations(configured);
        benchmark::DoNotOptimize(configured.lstUnitPeer.size() + configured.lstRoomZDO.size());
    }
}

std::string Book(const std::string& name, const std::function<void(SheetWriter&)>& rows)
{
    const std::string path = Dir() + "/" + name + ".xlsx";
    if (access(path.c_str(), F_OK) != 0)
        WriteProjectBook(path, rows);
    return path;
}

// relate: every device's relations afterwards, as a run works them out.
void Site(benchmark::State& state, bool relate)
{
    const int rows = static_cast<int>(state.range(0));
    const std::string path = Book("site" + std::to_string(rows), [rows](SheetWriter& s) { SiteRows(s, rows); });
    InChild(state, [&] { Read(path, relate); });
    state.counters["rows"] = rows;
}
void SiteProject(benchmark::State& state) { Site(state, false); }
void SiteProjectAndRun(benchmark::State& state) { Site(state, true); }
BENCHMARK(SiteProject)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(22500)
    ->Arg(45000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SiteProjectAndRun)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(22500)
    ->Arg(45000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void OneUnitOfStations(benchmark::State& state)
{
    const std::string path = Book("stations", [](SheetWriter& s) {
        for (int i = 0; i < 4000; ++i)
            Device(s, 12 + i, kUnit, 12 + i, 1, 1, std::to_string(8001 + i), "/");
    });
    InChild(state, [&] { Read(path, true); });
}
BENCHMARK(OneUnitOfStations)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void OneUnitServedByTheMostStations(benchmark::State& state)
{
    const std::string path = Book("crowded", [](SheetWriter& s) {
        int row = 12;
        for (int f = 0; f < 127; ++f, ++row)
            Device(s, row, kFence, row, 100 + f, 1, std::to_string(9001 + f), "/");
        for (int u = 0; u < 32; ++u, ++row)
            Device(s, row, kUnit, row, 1, 1, std::to_string(8001 + u), "/");
        for (; row < 12 + 4000; ++row)
            Device(s, row, kMonitor, row, 1, 1, std::to_string(row), "0");
    });
    InChild(state, [&] { Read(path, true); });
}
BENCHMARK(OneUnitServedByTheMostStations)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void ProjectThenCellAtTheLastRow(benchmark::State& state)
{
    const std::string path = Book("far", [](SheetWriter& s) {
        SiteRows(s, 1000);
        s.Row(1048576, {{16384, "x"}});
    });
    InChild(state, [&] { Read(path, true); });
}
BENCHMARK(ProjectThenCellAtTheLastRow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
