// Task post-to-run cost of the loops and code-page conversion throughput.
#include "base/SFStreamConvert.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageControl_Default.h"
#include "threadtaskbase/SFMessageLoop.h"
#include "threadtaskbase/SFThreadEx_Qt.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

using namespace TrivaneBase;
using SF_SOFT_BASE::CSFStreamConvert;

namespace {

std::shared_ptr<CSFTask> MakeTask(std::function<void()> call)
{
    return std::make_shared<CSFConcreteTask<int>>(std::move(call));
}

// Making a task and posting it to a worker loop (queue append and wake-up),
// without the run.
void BM_PostTask(benchmark::State &state)
{
    auto loop = CSFMessageLoop::Create(LOOP_KIND_DEFAULT); // no thread: tasks pile up
    int64_t posted = 0;
    for (auto _ : state) {
        loop->PostTask(MakeTask([] {}));
        if (++posted % 65536 == 0) {
            state.PauseTiming();
            loop->ClearTasks();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PostTask);

// Running one queued task on the loop's own thread (swap, call, release).
void BM_RunOneTask(benchmark::State &state)
{
    auto loop = CSFMessageLoop::Create(99); // no driver: this thread runs it
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 1024; ++i)
            loop->PostTask(MakeTask([] {}));
        state.ResumeTiming();
        while (loop->RunOneTask()) {
        }
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_RunOneTask);

// From PostTask on this thread to the task running on an idle worker
// thread: the wake-up latency. The worker pauses 5 ms after every task, so
// each round waits that out before posting again (not timed).
void BM_PostToRunWorker(benchmark::State &state)
{
    auto worker = CSFThreadEx_Qt::Create(ThreadParams{LOOP_KIND_DEFAULT, 0});
    worker->Start();
    auto loop = worker->GetMessageLoop();
    SF_SOFT_BASE::CSFEvent ran;
    ran.Create(0, 0);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        loop->PostTask(MakeTask([&ran] { ran.Set(); }));
        ran.Wait(SF_SOFT_BASE::SF_INFINITE);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(CSFMessageControl_Default::kPauseAfterTaskMs + 2));
    }
    loop->Stop();
    SF_SOFT_BASE::SFWaitForThread(loop->GetThreadHandle(), SF_SOFT_BASE::SF_INFINITE);
}
BENCHMARK(BM_PostToRunWorker)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

// From PostTask to the task running on the interface loop: wake event,
// timer start, timer tick.
void BM_PostToRunInterface(benchmark::State &state)
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    (void)app;
    auto loop = CSFMessageLoop::Create(LOOP_KIND_QT);
    bool ran = false;
    for (auto _ : state) {
        ran = false;
        loop->PostTask(MakeTask([&ran] { ran = true; }));
        while (!ran)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    loop->Stop();
}
BENCHMARK(BM_PostToRunInterface)->Unit(benchmark::kMicrosecond);

std::u16string SampleText()
{
    // Mostly Chinese with ASCII runs, as device and file names are.
    const std::u16string piece = u"\u8bbe\u5907\u540d\u79f0 Camera-01 \u5927\u95e8\u53e3\u5ba4\u5916, ";
    std::u16string text;
    while (text.size() < 32 * 1024)
        text += piece;
    return text;
}

void BM_WideToMultiByte(benchmark::State &state)
{
    const unsigned int codePage = static_cast<unsigned int>(state.range(0));
    const std::u16string text = SampleText();
    for (auto _ : state) {
        CSFStreamConvert conv(text.c_str(), codePage);
        benchmark::DoNotOptimize(conv.GetMultiByte());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(text.size() * sizeof(char16_t)));
}
BENCHMARK(BM_WideToMultiByte)->Arg(0)->Arg(65001);

void BM_MultiByteToWide(benchmark::State &state)
{
    const unsigned int codePage = static_cast<unsigned int>(state.range(0));
    const std::string narrow = CSFStreamConvert::ToMultiByte(SampleText(), codePage);
    for (auto _ : state) {
        CSFStreamConvert conv(narrow.c_str(), codePage);
        benchmark::DoNotOptimize(conv.GetWideChar());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(narrow.size()));
}
BENCHMARK(BM_MultiByteToWide)->Arg(0)->Arg(65001);

// The common case: a short text through a temporary converter.
void BM_ShortText(benchmark::State &state)
{
    const unsigned int codePage = static_cast<unsigned int>(state.range(0));
    const char16_t *text = u"\u524d\u95e8\u6444\u50cf\u673a IPC-01";
    for (auto _ : state) {
        CSFStreamConvert conv(text, codePage);
        benchmark::DoNotOptimize(conv.GetMultiByte());
    }
}
BENCHMARK(BM_ShortText)->Arg(0)->Arg(65001);

} // namespace
