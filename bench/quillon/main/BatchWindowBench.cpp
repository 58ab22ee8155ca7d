// A batch at site scale through the whole program window, offscreen: the main
// window built as the program builds it (every page registered, linked as the
// program links them), its first search answered by the device library
// stand-in from a fleet of n devices. Once the page lists them all, every row
// is ticked and the batch is started as the OK of the page's dialog starts
// it: a firmware upgrade (upgrade page), a password change or an IP change
// (device list page). The run goes on until every device has its result.
//
// Counters:
//   ms_ok               the OK's own handler (the window is frozen for that long)
//   ms_run              OK until the last device's result
//   max_stall_ms        longest time the interface thread could not serve a 5 ms
//                       timer from OK to the last result
//   stalls_over_250ms   turns of 250 ms or more in that time
//   per_s_first_tenth   devices ended per second while the first tenth ended
//   per_s_last_tenth    the same for the last tenth
//   rate_last_vs_first  per_s_last_tenth / per_s_first_tenth (1: constant)
//   heap_before_mb      heap in use with the page full and ticked, before OK
//   heap_after_mb       the same once every device ended and the loop settled
//   heap_after_vs_before  their ratio
//   rows_ok             rows that ended with their own success
// QUILLON_BENCH_HOLD_BEFORE_MS=n and QUILLON_BENCH_HOLD_MS=n keep the program n
// ms after heap_before, or heap_after, was taken (a heap profiler then sees
// what the page held before OK, or what the run left behind).
// BM_QuitDuringUpgrade closes the main window while a 10,000-device upgrade
// runs (500 ended); BM_QuitAfterUpgrade, BM_QuitAfterPassword and
// BM_QuitAfterAddress close it once a batch of n devices of that kind has
// ended. They count what CloseAndTime (WindowBenchSupport.h) counts.
#include "WindowBenchSupport.h"

#include "config/UIConfigStore.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "devicelist/ui/SearchDevEventImp.h"
#include "ipconfig/ModifyIPUILogic.h"
#include "ipconfig/ui/ModifyIPFileDlg.h"
#include "main/MainFrameEventImp.h"
#include "pwdconfig/ModifyPwdUILogic.h"
#include "pwdconfig/ui/ModifyPwdFileDlg.h"
#include "upgrade/ui/UpgradeEventImp.h"
#include "upgrade/ui/UpgradeFileDlg.h"
#include "widgets/SFListCtrl.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace windowbench;

namespace {

enum BatchKind { kUpgrade, kPassword, kAddress };

const char* const kPassword1 = "Admin123456";
const char* const kPassword2 = "Qv3rtz!Batch";

std::string PackageFile()
{
    static const std::string path = "/tmp/quillon_batch_bench_" + std::to_string(getpid()) + "_fw.bin";
    static struct Made
    {
        Made()
        {
            std::ofstream(path) << "PK" << std::string(4094, 'x');
        }
        ~Made() { std::remove(path.c_str()); }
    } made;
    return path;
}

// The page a batch of this kind runs on, opened and full.
struct Window
{
    std::shared_ptr<CMainFrameEventImp> frame;
    std::shared_ptr<CUpgradeEventImp> upgrade;
    std::shared_ptr<CSearchDevEventImp> list;
    CSFListCtrl* rows = nullptr;
};

bool OpenPage(Window& w, BatchKind kind, int n)
{
    // The account of the fleet, as an installer sets it in the search settings.
    CUIConfigStore::Instance().Update([](UIConfigValues& v) {
        v.User = u"admin";
        v.Password = QString(kPassword1).toStdU16String();
    });
    NetCleanup();
    CorvaLoadFleet(FleetFile(n, kPassword1).c_str());
    w.frame = CreateMainFrame(); // starts the first search
    w.frame->BuildPagesAhead(); // as the program does
    const int page = kind == kUpgrade ? PAGE_UPGRADE : PAGE_DEVICE_LIST;
    RunInLoop([&] { w.frame->SwitchPage(page); });
    w.upgrade = std::dynamic_pointer_cast<CUpgradeEventImp>(w.frame->GetPage(PAGE_UPGRADE));
    w.list = std::dynamic_pointer_cast<CSearchDevEventImp>(w.frame->GetPage(PAGE_DEVICE_LIST));
    if (!w.upgrade || !w.list)
        return false;
    w.rows = kind == kUpgrade ? w.upgrade->GetListCtrl() : w.list->GetListCtrl();
    if (!Pump([&] { return w.rows->GetItemCount() == n; }, 600000))
        return false;
    Pump([] { return false; }, 300); // the last notices and paints
    // Every row ticked.
    RunInLoop([&] {
        for (int row = 0; row < n; ++row)
            w.rows->SetCheck(row, 1);
        if (kind == kUpgrade)
            w.upgrade->UpdateSelectedCount();
    });
    return true;
}

// Presses the OK of the page's dialog, filled as a user fills it.
void PressOk(Window& w, BatchKind kind, int n)
{
    switch (kind) {
    case kUpgrade: {
        auto dialog = w.upgrade->GetFileDlg();
        dialog->SetDeviceGroup(1);
        dialog->SetSelectedCount(n);
        dialog->TakeBrowsedPath(QString::fromStdString(PackageFile()).toStdU16String());
        dialog->OnBtnOK();
        break;
    }
    case kPassword: {
        auto dialog = w.list->GetModifyPwdDlg();
        dialog->InitDialog(n);
        const std::u16string old = QString(kPassword1).toStdU16String();
        const std::u16string fresh = QString(kPassword2).toStdU16String();
        dialog->GetEdit(1515)->SetWindowTextW(u"admin");
        dialog->GetEdit(1150)->SetWindowTextW(old.c_str());
        dialog->GetEdit(1151)->SetWindowTextW(fresh.c_str());
        dialog->GetEdit(1152)->SetWindowTextW(fresh.c_str());
        dialog->OnBtnOK();
        break;
    }
    case kAddress: {
        auto dialog = w.list->GetModifyIPDlg();
        dialog->InitDialog(n);
        dialog->SetStaticOnly(false);
        dialog->GetStaticRadio()->SetCheck(1);
        dialog->GetDhcpRadio()->SetCheck(0);
        dialog->EnableAddressFields(true);
        dialog->GetIPCtrl()->SetAddress(127, 100, 0, 1);
        dialog->GetMaskCtrl()->SetAddress(255, 0, 0, 0);
        dialog->GetGatewayCtrl()->SetAddress(127, 0, 0, 1);
        dialog->OnBtnOK();
        break;
    }
    }
}

// Devices that ended, and those that ended with their success (read from
// the rows only when asked: while the run goes on, a walk of every ended
// row each sample would cost the interface thread more the further the run
// got, and slow the run's end by itself).
std::pair<int, int> Ended(Window& w, BatchKind kind, int n, bool withSuccess = false)
{
    int ended = 0, ok = 0;
    switch (kind) {
    case kUpgrade:
        for (int row = 0; row < n; ++row) {
            const int code = w.upgrade->GetResultCode(row);
            ended += code != CUpgradeEventImp::kNoResult ? 1 : 0;
            ok += code == 0 ? 1 : 0;
        }
        break;
    case kPassword:
        if (auto run = w.list->GetModifyPwdUILogic())
            for (const auto& record : run->Records()) {
                ended += record->done ? 1 : 0;
                if (withSuccess)
                    ok += record->done && record->listRow >= 0 && w.rows->GetItemData(record->listRow, 0) == 0 ? 1 : 0;
            }
        break;
    case kAddress:
        for (const auto& device : w.list->GetModifyIPUILogic()->GetDevices()) {
            ended += device->bFinished ? 1 : 0;
            ok += device->bSucceeded ? 1 : 0;
        }
        break;
    }
    return {ended, ok};
}

bool Running(Window& w, BatchKind kind)
{
    switch (kind) {
    case kUpgrade:
        return w.upgrade->GetUpgradeStatus() != 0;
    case kPassword:
        return w.list->GetModifyPwdUILogic() && w.list->GetModifyPwdUILogic()->IsRunning();
    case kAddress:
        return w.list->GetModifyIPUILogic()->IsRunning() != 0;
    }
    return false;
}

void CloseWindow(Window& w)
{
    w.rows = nullptr;
    w.upgrade.reset();
    w.list.reset();
    w.frame.reset();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NetCleanup();
}

void RunBatch(benchmark::State& state, BatchKind kind)
{
    const int n = static_cast<int>(state.range(0));
    App("quillon_batch_bench");
    double msOk = 0, msRun = 0, stall = 0, firstRate = 0, lastRate = 0;
    int over250 = 0, rowsOk = 0;
    double heapBefore = 0, heapAfter = 0;
    for (auto _ : state) {
        Window w;
        if (!OpenPage(w, kind, n)) {
            state.SkipWithError("the page never listed every device");
            CloseWindow(w);
            return;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        heapBefore = static_cast<double>(HeapInUse());
        if (const int hold = qEnvironmentVariableIntValue("QUILLON_BENCH_HOLD_BEFORE_MS")) {
            std::fprintf(stderr, "holding %d ms\n", hold);
            Pump([] { return false; }, hold);
        }
        // Times at which each tenth of the devices had ended.
        std::vector<double> tenthAt(11, -1);
        tenthAt[0] = 0;
        QElapsedTimer clock;
        StallWatch watch;
        RunInLoop([&] {
            clock.start();
            PressOk(w, kind, n);
            msOk = clock.nsecsElapsed() / 1e6;
        });
        QTimer sample;
        sample.setInterval(20);
        QObject::connect(&sample, &QTimer::timeout, [&] {
            const int ended = Ended(w, kind, n).first;
            const double now = clock.nsecsElapsed() / 1e6;
            for (int tenth = 1; tenth <= 10; ++tenth)
                if (tenthAt[size_t(tenth)] < 0 && ended * 10 >= n * tenth)
                    tenthAt[size_t(tenth)] = now;
        });
        sample.start();
        const bool done = Pump([&] { return tenthAt[10] >= 0 && !Running(w, kind); }, 3600000);
        msRun = tenthAt[10];
        stall = watch.LongestMs();
        over250 = watch.over250;
        sample.stop();
        if (!done)
            state.SkipWithError("the batch never ended");
        firstRate = n / 10.0 / (tenthAt[1] / 1000.0);
        lastRate = n / 10.0 / ((tenthAt[10] - tenthAt[9]) / 1000.0);
        rowsOk = Ended(w, kind, n, true).second;
        if (qEnvironmentVariableIsSet("QUILLON_BENCH_VERBOSE"))
            std::fprintf(stderr, "ended %d, with success %d, OK took %.0f ms, run %.0f ms\n", Ended(w, kind, n).first,
                         rowsOk, msOk, msRun);
        Pump([] { return false; }, 500); // what the end posted
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        heapAfter = static_cast<double>(HeapInUse());
        if (const int hold = qEnvironmentVariableIntValue("QUILLON_BENCH_HOLD_MS")) {
            std::fprintf(stderr, "holding %d ms\n", hold);
            Pump([] { return false; }, hold);
        }
        state.SetIterationTime(msRun / 1000.0);
        CloseWindow(w);
    }
    state.counters["ms_ok"] = msOk;
    state.counters["ms_run"] = msRun;
    state.counters["max_stall_ms"] = stall;
    state.counters["stalls_over_250ms"] = over250;
    state.counters["per_s_first_tenth"] = firstRate;
    state.counters["per_s_last_tenth"] = lastRate;
    state.counters["rate_last_vs_first"] = firstRate > 0 ? lastRate / firstRate : 0;
    state.counters["heap_before_mb"] = heapBefore / 1048576.0;
    state.counters["heap_after_mb"] = heapAfter / 1048576.0;
    state.counters["heap_after_vs_before"] = heapBefore > 0 ? heapAfter / heapBefore : 0;
    state.counters["rows_ok"] = rowsOk;
    if (rowsOk != n)
        state.SkipWithError("not every device ended with its own success");
}

void BM_UpgradeBatch(benchmark::State& state) { RunBatch(state, kUpgrade); }
void BM_PasswordBatch(benchmark::State& state) { RunBatch(state, kPassword); }
void BM_AddressBatch(benchmark::State& state) { RunBatch(state, kAddress); }

// Starts a batch of the kind on n devices, waits until `reached` says the
// moment has come, then closes the window as a user closes it and times the exit.
template <typename Reached>
void QuitWhen(benchmark::State& state, BatchKind kind, Reached reached)
{
    const int n = static_cast<int>(state.range(0));
    App("quillon_batch_bench");
    for (auto _ : state) {
        Window w;
        if (!OpenPage(w, kind, n)) {
            state.SkipWithError("the page never listed every device");
            CloseWindow(w);
            return;
        }
        RunInLoop([&] { PressOk(w, kind, n); });
        reached(w, n);
        CloseAndTime(state, *w.frame);
        CloseWindow(w);
    }
}

// Closing the window while an upgrade of 10,000 devices runs.
void BM_QuitDuringUpgrade(benchmark::State& state)
{
    QuitWhen(state, kUpgrade, [](Window& w, int n) {
        Pump([&] { return Ended(w, kUpgrade, n).first >= 500; }, 600000);
    });
}

// Closing the window once a batch has ended.
void QuitAfterBatch(benchmark::State& state, BatchKind kind)
{
    QuitWhen(state, kind, [&state, kind](Window& w, int n) {
        if (!Pump([&] { return Ended(w, kind, n).first == n && !Running(w, kind); }, 3600000))
            state.SkipWithError("the batch never ended");
        Pump([] { return false; }, 300); // what the end posted
    });
}

void BM_QuitAfterUpgrade(benchmark::State& state) { QuitAfterBatch(state, kUpgrade); }
void BM_QuitAfterPassword(benchmark::State& state) { QuitAfterBatch(state, kPassword); }
void BM_QuitAfterAddress(benchmark::State& state) { QuitAfterBatch(state, kAddress); }

} // namespace

BENCHMARK(BM_UpgradeBatch)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PasswordBatch)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AddressBatch)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QuitDuringUpgrade)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QuitAfterUpgrade)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QuitAfterPassword)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QuitAfterAddress)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The quit benches again with the machine loaded (RegisterLoaded).
namespace {
benchmark::internal::Benchmark* const g_loaded[] = {
    RegisterLoaded("BM_QuitDuringUpgrade", BM_QuitDuringUpgrade)
        ->Arg(10000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1),
    RegisterLoaded("BM_QuitAfterUpgrade", BM_QuitAfterUpgrade)
        ->Arg(10000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1),
    RegisterLoaded("BM_QuitAfterPassword", BM_QuitAfterPassword)
        ->Arg(10000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1),
    RegisterLoaded("BM_QuitAfterAddress", BM_QuitAfterAddress)
        ->Arg(10000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1),
};
} // namespace
