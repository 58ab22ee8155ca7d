// The device library stand-in's fleet at site scale: heap held per virtual
// device once a fleet of n devices is read, and the time the read takes. The
// fleet is written as site-scale test fleets are: cameras and recorders on
// loopback addresses with two accounts each, every fifth one uninitialised.
//
// Counters:
//   heap_bytes_per_device  heap in use with the fleet loaded, less before, per device
//   ms_load                reading the fleet file into virtual devices
#include "corvalink/CorvaControl.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::string WriteFleet(int n)
{
    const std::string path = "/tmp/corvalink_fleet_bench_" + std::to_string(getpid()) + ".json";
    std::ofstream out(path);
    out << "{\"devices\":[";
    for (int i = 0; i < n; ++i) {
        const int a = i + 1;
        const bool ipc = i % 3 != 0;
        char line[768];
        std::snprintf(line, sizeof line,
                      "%s{\"mac\":\"02:51:4c:%02x:%02x:%02x\",\"ip\":\"127.%d.%d.%d\",\"subnetMask\":\"255.0.0.0\","
                      "\"gateway\":\"127.0.0.1\",\"deviceType\":\"%s\",\"model\":\"%s\","
                      "\"serialNumber\":\"QVPERF%07d\",\"version\":\"2.%d.0000000.%d.R\",\"initialized\":%s,"
                      "\"videoInputs\":%d,\"accounts\":[{\"user\":\"admin\",\"password\":\"Admin123456\"},"
                      "{\"user\":\"admin2\",\"password\":\"vader\"}]}",
                      i ? "," : "", (a >> 16) & 255, (a >> 8) & 255, a & 255, 10 + ((a >> 16) & 255),
                      (a >> 8) & 255, a & 255, ipc ? "IPC" : "NVR", ipc ? "IPC-A120" : "NVR-N8", a, 800 + i % 7,
                      i % 1000, i % 5 != 0 ? "true" : "false", ipc ? 1 : 8);
        out << line;
    }
    out << "]}";
    return path;
}

void BM_LoadFleet(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string path = WriteFleet(n);
    double heap = 0, ms = 0;
    for (auto _ : state) {
        CorvaLoadFleetText("{\"devices\":[]}");
        malloc_trim(0);
        const size_t before = HeapInUse();
        const auto start = std::chrono::steady_clock::now();
        if (!CorvaLoadFleet(path.c_str()))
            state.SkipWithError("the fleet was refused");
        const auto end = std::chrono::steady_clock::now();
        ms = std::chrono::duration<double, std::milli>(end - start).count();
        heap = static_cast<double>(HeapInUse()) - static_cast<double>(before);
        state.SetIterationTime(ms / 1000.0);
    }
    CorvaLoadFleetText("{\"devices\":[]}");
    std::remove(path.c_str());
    state.counters["heap_bytes_per_device"] = heap / n;
    state.counters["ms_load"] = ms;
}

BENCHMARK(BM_LoadFleet)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
