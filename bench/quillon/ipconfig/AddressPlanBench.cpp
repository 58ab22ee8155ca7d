// An IP change run taking many devices: the addresses planned for a run, on
// the interface thread, as the page adds its ticked devices one by one.
#include "ipconfig/ModifyIPUILogic.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RunTakesDevices(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<DeviceInfoPtr> devices;
    for (int i = 0; i < n; ++i) {
        DeviceInfoPtr device = MakeDeviceInfo();
        CopyFixedUtf8(device->searchRecord.ip, "10.200." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1));
        devices.push_back(device);
    }
    for (auto _ : state) {
        auto run = CreateModifyIPUILogic({});
        run->SetModifyIPParam("10.9.0.10", "255.255.0.0", "10.9.0.1", 0, 0);
        for (const auto& device : devices)
            run->AddDevice(device);
        benchmark::DoNotOptimize(run->GetDevices().back()->strNewIP);
    }
    state.counters["seconds_per_device"] =
        benchmark::Counter(static_cast<double>(n) * state.iterations(), benchmark::Counter::kIsRate |
                                                                           benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_RunTakesDevices)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
