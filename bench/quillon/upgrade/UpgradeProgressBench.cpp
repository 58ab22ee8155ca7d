// Progress of a batch upgrade: the device library's callback (the check that
// decides whether a report goes to loop 1) from several threads, for batches
// of 10 to 1,000 records, and the report's handler on loop 1. The callback's
// cost must not grow with the batch.
#include "threadtaskbase/SFMessageLoopManager.h"
#include "upgrade/UpgradeLogic.h"
#include "upgrade/UpgradeUILogic.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using TrivaneBase::CSFMessageLoop;
using TrivaneBase::CSFMessageLoopManager;

class IdleTimer : public IUpgradeTimer
{
public:
    void Start(int, UpgradeTimerCallback, void*) override { running = true; }
    void Stop() override { running = false; }
    bool IsRunning() const override { return running; }
    bool running = false;
};

// A page that takes every call and draws nothing.
class NullPage : public IUpgradeUIPage
{
public:
    bool IsDeviceRow(int, const std::string&, const std::string&) override { return true; }
    void SetBtnState(int, bool) override {}
    void SetStartState(bool) override {}
    void SetStopState(bool) override {}
    void ResetUpgradeButtonText() override {}
    void SetListSortEnable(bool) override {}
    void MarkDeviceUpgraded(const std::string&, const std::string&) override {}
    void SetRowProgress(int row, int percent) override { benchmark::DoNotOptimize(row + percent); }
    void SetProgressText(int, int, int, const std::u16string&) override {}
    void SetNoteText(int, const std::u16string&) override {}
    void ShowResult(int, bool, int) override {}
    void ResetUpgradeResult(int) override {}
};

const int32_t kTotal = 1 << 20;

// One batch of records, each logged in under handle position + 1.
struct Batch {
    explicit Batch(int records)
    {
        main = CSFMessageLoop::Create(9);
        CSFMessageLoopManager::Instance()->RegisterLoop(main, TrivaneBase::ML_MAIN);
        page = std::make_shared<NullPage>();
        logic = CUpgradeUILogic::Create(page, std::make_shared<IdleTimer>());
        worker = std::make_shared<CUpgradeLogic>(logic);
        for (int i = 0; i < records; ++i) {
            SearchDeviceRecord d{};
            std::snprintf(d.ip, sizeof(d.ip), "10.40.%d.%d", i / 250, i % 250 + 1);
            std::snprintf(d.mac, sizeof(d.mac), "02:00:00:00:%02x:%02x", i / 256, i % 256);
            std::strcpy(d.deviceType, "IPC");
            d.port = 37777;
            UpgradeTaskPtr task = logic->AddTask(d, 0, "admin", "", i, "fw.bin", 0, 0);
            logic->OnLoginRet(task, i + 1, 0);
        }
        Drain();
    }
    ~Batch()
    {
        Drain();
        CSFMessageLoopManager::Instance()->RegisterLoop(nullptr, TrivaneBase::ML_MAIN);
    }
    int64_t Drain()
    {
        int64_t n = 0;
        while (main->RunOneTask())
            ++n;
        return n;
    }

    std::shared_ptr<CSFMessageLoop> main;
    std::shared_ptr<NullPage> page;
    std::shared_ptr<CUpgradeUILogic> logic;
    std::shared_ptr<CUpgradeLogic> worker;
};

std::unique_ptr<Batch> g_batch;
std::mutex g_drainMutex;

// The library's 32-bit callback, as the transfer threads call it: each
// thread walks its own records, each report 1/4096 of that record's package
// further, so one callback in about 80 moves the shown percent and is posted,
// whatever the batch size.
void BM_ProgressCallback(benchmark::State& state)
{
    const int records = int(state.range(0));
    if (state.thread_index() == 0)
        g_batch = std::make_unique<Batch>(records);
    int32_t handle = state.thread_index() % records;
    std::vector<int32_t> sent(size_t(records), 0);
    for (auto _ : state) {
        handle = handle + state.threads() < records ? handle + state.threads() : state.thread_index() % records;
        int32_t& own = sent[size_t(handle)];
        own = (own + 256) % kTotal;
        CUpgradeLogic::BatchUpgradeCallBackFuncEx(handle + 1, 1, kTotal, own, g_batch->worker.get());
        if (state.thread_index() == 0 && (state.iterations() & 4095) == 0) {
            std::lock_guard<std::mutex> lock(g_drainMutex);
            g_batch->Drain();
        }
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) {
        g_batch->Drain();
        g_batch.reset();
    }
}
BENCHMARK(BM_ProgressCallback)->Arg(10)->Arg(100)->Arg(1000)->Threads(1)->Threads(4)->UseRealTime();

// Loop 1's handler of a posted report (row progress of the record's device).
void BM_ReportOnLoopOne(benchmark::State& state)
{
    const int records = int(state.range(0));
    Batch batch(records);
    const std::vector<UpgradeTaskPtr> tasks = batch.logic->Tasks().Snapshot();
    const int perRound = 1000;
    int32_t sent = 0;
    int64_t handled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < perRound; ++i) {
            sent = (sent + 4096) % kTotal;
            batch.logic->OnProgress(tasks[size_t(i) % tasks.size()], kTotal, sent, false);
        }
        state.ResumeTiming();
        handled += batch.Drain();
    }
    state.SetItemsProcessed(handled);
}
BENCHMARK(BM_ReportOnLoopOne)->Arg(10)->Arg(1000);

} // namespace
