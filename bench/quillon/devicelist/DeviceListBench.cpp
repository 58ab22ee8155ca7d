// Merging search answers into the device list and applying the list page's
// filter. Per answer the time must stay flat as the list grows.
// BM_HiddenPagesHoldAFleet: six hidden pages hold what arrives, notice after
// notice of 384 devices, up to state.range(0) devices; longest_notice_ms is
// the longest batch with its notice to them all (it must stay flat too: no
// notice pays for a page's held devices at once).
#include "devicelist/DeviceListFilter.h"
#include "devicelist/SearchDevLogic.h"
#include "devicestore/DeviceListUILogic.h"
#include "devicestore/SearchAccount.h"
#include "devicestore/DeviceListNotice.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// The list page's rebuild: the rows of the devices its filter takes.
struct FilteringPage : IDeviceListObserver
{
    // Set by BM_MergeAnswersAndFilter through the host. The page outlives the single lists, so its
    // filter carries over from one iteration to the next.
    CDeviceListFilter filter;
    size_t rows = 0;
    void OnDeviceListChanged(const DeviceListNotice&) override {}
    void OnDeviceListRebuild(const DeviceListNotice& notice) override
    {
        // Starts again from zero so that a second rebuild does not add to the count of the one
        // before.
        rows = 0;
        ForEachListedDevice(notice, [this](const DeviceInfoPtr& d, int) { rows += filter.Matches(d->searchRecord); });
    }
    void OnDeviceListEvent(DeviceListEvent) override {}
};

// The calls a list makes on its host do nothing here, so the time measured is that of the list and
// the filter.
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
    // The changed address keeps the low 16 bits of n, so two devices 65,536 apart would share it.
    // The largest run makes 32,000 devices and stays below that.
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
    // The number of distinct devices made so far, and the number of the next new one. Repeats take
    // a remainder by it, hence the tests for next > 0. At i = 8 it is 8, and 56 % 8 repeats device
    // 0; at i = 9, 117 % 8 changes device 5.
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
        // The answers and an empty list are made anew with the clock stopped, since merging into a
        // list already filled would measure something else.
        state.PauseTiming();
        DeviceInfoList answers = MakeAnswers(n);
        auto list = CreateDeviceListUILogic(host);
        // MakeAnswers stamps sequence 1 on its answers without asking the list, so they rely on a
        // new list and on this one call before the inserts.
        list->StartSearch(0, 0, ""); // no worker loop here: only counts the search
        state.ResumeTiming();
        for (const auto& answer : answers)
            list->Task_InsertDevice(answer);
        host->page->filter.SetDeviceTypes({"IPC"});
        // This text occurs in 2.900.1, the version of the changed answers, and not in 2.800.1.
        host->page->filter.SetSearchText("2.9");
        list->FilterFunc(host->page);
        // Keeps the compiler from dropping the count as an unused result.
        benchmark::DoNotOptimize(host->page->rows);
        state.PauseTiming();
        // The list and the answers are freed with the clock stopped; it must run again before the
        // iteration ends.
        list.reset();
        answers.clear();
        state.ResumeTiming();
    }
    state.counters["answers"] = n;
    state.counters["rows"] = static_cast<double>(host->page->rows);
    // The rate n times iterations per second, inverted, is seconds per answer: 1,000 answers in 5
    // ms give 5 us.
    state.counters["time_per_answer"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    SetLocalAddressSource(nullptr);
}
BENCHMARK(BM_MergeAnswersAndFilter)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

// The iteration time covers the set-up of notifier and pages as well. The figure to watch is the
// counter, which comes from a clock of its own around each batch.
void BM_HiddenPagesHoldAFleet(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    constexpr int kPages = 6;
    constexpr int kBatch = 384;
    // Built once and shared by the iterations, so that making records is no part of the loop.
    DeviceInfoList devices;
    for (int i = 0; i < n; ++i)
        devices.push_back(Answer(i, 1, false));
    double longest = 0;
    for (auto _ : state) {
        DeviceInfoList list;
        // The notifier reads the list through a reference, so the list is declared first and
        // destroyed last.
        auto notifier = std::make_shared<CDeviceListNotifier>([&list]() -> const DeviceInfoList& { return list; });
        std::vector<std::shared_ptr<CDeviceListMirror>> pages;
        for (int p = 0; p < kPages; ++p) {
            pages.push_back(std::make_shared<CDeviceListMirror>([](const DeviceListNotice&) {},
                                                                [](const DeviceListNotice&) {}, false));
            notifier->AddObserver(pages.back());
        }
        // Runs before the first clock starts, so that anything left over from adding the pages is
        // not charged to the first batch.
        notifier->Deliver();
        // 100,000 devices make 260 full batches and a last one of 160, which is why the inner loop
        // is bounded by n.
        for (int from = 0; from < n; from += kBatch) {
            const size_t first = list.size();
            for (int i = from; i < std::min(n, from + kBatch); ++i)
                list.push_back(devices[static_cast<size_t>(i)]);
            // The notice goes out as the hold ends (outside a loop task).
            const auto start = std::chrono::steady_clock::now();
            {
                // The hold must end with this block, before Deliver is called, so that the batch
                // goes out as one notice and not device by device.
                CDeviceListNotifier::Hold hold(*notifier);
                for (size_t i = first; i < list.size(); ++i)
                    notifier->Added(list[i]);
            }
            notifier->Deliver();
            // Kept over the batches of the three iterations, so one slow batch shows and is not
            // averaged away.
            longest = std::max(longest,
                               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        benchmark::DoNotOptimize(pages.front()->HasPending());
    }
    state.counters["longest_notice_ms"] = longest;
}
BENCHMARK(BM_HiddenPagesHoldAFleet)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
