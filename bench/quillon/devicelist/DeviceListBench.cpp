// Merging search answers into the device list and applying the list page's
// filter. Per answer the time must stay flat as the list grows.
#include "devicelist/DeviceListFilter.h"
#include "devicelist/SearchDevLogic.h"
#include "devicestore/DeviceListUILogic.h"
#include "devicestore/SearchAccount.h"
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// The list page's rebuild: the rows of the devices its filter takes.
struct FilteringPage : IDeviceListObserver
{
    CDeviceListFilter filter;
    size_t rows = 0;
    void OnDeviceListChanged(const DeviceListNotice&) override {}
    void OnDeviceListRebuild(const DeviceListNotice& notice) override
    {
        rows = 0;
        ForEachListedDevice(notice, [this](const DeviceInfoPtr& d, int) { rows += filter.Matches(d->searchRecord); });
    }
    void OnDeviceListEvent(DeviceListEvent) override {}
};

struct BenchHost : IDeviceListHost
{
    std::shared_ptr<FilteringPage> page = std::make_shared<FilteringPage>();
    void SetCountBadge(int) override {}
    void ShowBusyIndicator(bool) override {}
    void NotifyModuleStopped(int) override {}
    void ShowMessageBox(const std::u16string&, const std::u16string&) override {}
    void PostMessageBox(const std::u16string&, const std::u16string&) override {}
};

DeviceInfoPtr Answer(int n, uint8_t sequence, bool changed)
{
    DeviceInfoPtr d = MakeDeviceInfo();
    SearchDeviceRecord& r = d->searchRecord;
    char text[64];
    r.ipVersion = 4;
    std::snprintf(text, sizeof(text), "10.%d.%d.%d", (n >> 16) & 255, (n >> 8) & 255, n & 255);
    CopyFixedUtf8(r.ip, changed
                            ? std::string("172.16.") + std::to_string((n >> 8) & 255) + "." + std::to_string(n & 255)
                            : std::string(text));
    std::snprintf(text, sizeof(text), "02:51:4C:%02X:%02X:%02X", (n >> 16) & 255, (n >> 8) & 255, n & 255);
    CopyFixedUtf8(r.mac, text);
    CopyFixedUtf8(r.subnetMask, "255.255.0.0");
    CopyFixedUtf8(r.deviceType, n % 3 ? "IPC" : "NVR");
    CopyFixedUtf8(r.detailType, n % 3 ? "IPC-A240" : "NVR-N16");
    CopyFixedUtf8(r.detailTypeLong, r.detailType);
    CopyFixedUtf8(r.searchMethod, "Broadcast");
    CopyFixedUtf8(r.version, changed ? "2.900.1" : "2.800.1");
    r.initStatus = 2;
    d->foundBy = 1;
    d->searchSequence = sequence;
    return d;
}

// n answers: 80% new devices, 10% repeats of earlier ones, 10% changed earlier ones.
DeviceInfoList MakeAnswers(int n)
{
    DeviceInfoList answers;
    int next = 0;
    for (int i = 0; i < n; ++i) {
        if (i % 10 == 8 && next > 0)
            answers.push_back(Answer((i * 7) % next, 1, false));
        else if (i % 10 == 9 && next > 0)
            answers.push_back(Answer((i * 13) % next, 1, true));
        else
            answers.push_back(Answer(next++, 1, false));
    }
    return answers;
}

void BM_MergeAnswersAndFilter(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    SetLocalAddressSource([] { return std::vector<std::string>{"10.0.0.1"}; });
    auto host = std::make_shared<BenchHost>();
    for (auto _ : state) {
        state.PauseTiming();
        DeviceInfoList answers = MakeAnswers(n);
        auto list = CreateDeviceListUILogic(host);
        list->StartSearch(0, 0, ""); // no worker loop here: only counts the search
        state.ResumeTiming();
        for (const auto& answer : answers)
            list->Task_InsertDevice(answer);
        host->page->filter.SetDeviceTypes({"IPC"});
        host->page->filter.SetSearchText("2.9");
        list->FilterFunc(host->page);
        benchmark::DoNotOptimize(host->page->rows);
        state.PauseTiming();
        list.reset();
        answers.clear();
        state.ResumeTiming();
    }
    state.counters["answers"] = n;
    state.counters["rows"] = static_cast<double>(host->page->rows);
    state.counters["time_per_answer"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    SetLocalAddressSource(nullptr);
}
BENCHMARK(BM_MergeAnswersAndFilter)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
