// A 10,000-row device list workbook written and read through the session,
// and the same work done by openpyxl (/usr/bin/python3) in the same run, its
// time measured by the script itself.
#include "excel/DeviceListSheet.h"
#include "excel/SaveToExcel.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Also written into the Python script, so both sides handle the same number of rows.
const int kRows = 10000;

std::string Dir()
{
    // Made once, at the first call, and shared by the cases. mkdtemp writes the name it chose into
    // tmpl, which therefore has to be an array and not a literal.
    static std::string dir = [] {
        char tmpl[] = "/tmp/quillon-excel-bench-XXXXXX";
        return std::string(mkdtemp(tmpl));
    }();
    return dir;
}

void WriteBook(const std::string& path)
{
    CSaveToExcel out(false);
    out.OpenExcel(path);
    CDeviceListSheet list(out);
    list.WriteDeviceList();
    SearchDeviceRecord r;
    // Zeroed so that fields not set below read as empty texts. The loop then reuses the record and
    // rewrites just the address, MAC and serial number.
    std::memset(&r, 0, sizeof r);
    CopyFixedUtf8(r.deviceType, "IPC");
    CopyFixedUtf8(r.detailType, "IPC-HFW1230S");
    CopyFixedUtf8(r.subnetMask, "255.255.0.0");
    CopyFixedUtf8(r.gateway, "10.0.0.1");
    CopyFixedUtf8(r.version, "2.800.0000000.16.R");
    r.port = 37777;
    r.initStatus = 2;
    for (int i = 0; i < kRows; ++i) {
        std::snprintf(r.ip, sizeof r.ip, "10.0.%d.%d", i / 250, i % 250 + 1);
        std::snprintf(r.mac, sizeof r.mac, "3c:ef:8c:00:%02x:%02x", i / 256, i % 256);
        std::snprintf(r.serialNumber, sizeof r.serialNumber, "%08dAB", i);
        list.FillDeviceListSheet(&r);
    }
    out.SaveAs(path);
    out.CloseExcel();
}

void BM_WriteDeviceWorkbook(benchmark::State& state)
{
    const std::string path = Dir() + "/write.xlsx";
    for (auto _ : state)
        WriteBook(path);
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_WriteDeviceWorkbook)->Unit(benchmark::kMillisecond);

void BM_ReadDeviceWorkbook(benchmark::State& state)
{
    const std::string path = Dir() + "/read.xlsx";
    // Written once, before the loop, so that the time is that of reading.
    WriteBook(path);
    for (auto _ : state) {
        CSaveToExcel in(false);
        in.OpenExcel(path);
        std::vector<DEVICE_INFO> devices;
        devices.reserve(kRows);
        CDeviceListSheet(in).ReadDeviceList(devices);
        // The count must match exactly: a lost row fails the run, and so would a heading taken for
        // a device.
        if (devices.size() != static_cast<size_t>(kRows))
            state.SkipWithError("rows lost");
        in.CloseExcel();
    }
}
BENCHMARK(BM_ReadDeviceWorkbook)->Unit(benchmark::kMillisecond);

// Runs the script and takes the seconds it printed as the iteration time.
void RunPython(benchmark::State& state, const std::string& body)
{
    const std::string script = Dir() + "/bench.py";
    FILE* f = std::fopen(script.c_str(), "w");
    // The body goes in as an argument of %s, so the percent signs of its Python formats are left
    // alone.
    std::fprintf(f, "import openpyxl, time\nrows=%d\npath='%s/py.xlsx'\n%s", kRows, Dir().c_str(), body.c_str());
    std::fclose(f);
    for (auto _ : state) {
        FILE* p = popen(("/usr/bin/python3 " + script).c_str(), "r");
        double seconds = -1;
        // The number is read before pclose waits for the script. A non-zero exit status fails the
        // run even if a time was printed.
        if (!p || std::fscanf(p, "%lf", &seconds) != 1 || pclose(p) != 0 || seconds < 0) {
            state.SkipWithError("openpyxl did not run");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

// Defines write() without calling it; the two cases add their own timing. Its rows follow the
// formulas of WriteBook, so change both together.
const char* kPyWrite =
    "def write():\n"
    "  wb = openpyxl.Workbook(); ws = wb.active\n"
    "  ws.append(['Type','Model','IP','Port','MAC','Serial No.','Version','Subnet Mask','Gateway','Initial Status'])\n"
    "  for i in range(rows):\n"
    "    ws.append(['IPC','IPC-HFW1230S','10.0.%d.%d' % (i//250, i%250+1), 37777,\n"
    "      '3c:ef:8c:00:%02x:%02x' % (i//256, i%256), '%08dAB' % i, '2.800.0000000.16.R',\n"
    "      '255.255.0.0', '10.0.0.1', 'Initialized'])\n"
    "  wb.save(path)\n";

void BM_OpenpyxlWriteDeviceWorkbook(benchmark::State& state)
{
    RunPython(state, std::string(kPyWrite) + "t = time.perf_counter(); write(); print(time.perf_counter() - t)\n");
}
// Manual time is needed because RunPython reports the script's own seconds; starting Python and
// importing openpyxl stay out of them.
BENCHMARK(BM_OpenpyxlWriteDeviceWorkbook)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenpyxlReadDeviceWorkbook(benchmark::State& state)
{
    // The file is written before the script's clock starts. min_row=2 skips the headings, and a
    // failed assert ends the script before it prints, so RunPython finds no number and reports an
    // error.
    RunPython(state, std::string(kPyWrite) +
                         "write()\n"
                         "t = time.perf_counter()\n"
                         "ws = openpyxl.load_workbook(path).active\n"
                         "devices = [[c.value for c in row] for row in ws.iter_rows(min_row=2)]\n"
                         "assert len(devices) == rows\n"
                         "print(time.perf_counter() - t)\n");
}
BENCHMARK(BM_OpenpyxlReadDeviceWorkbook)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
