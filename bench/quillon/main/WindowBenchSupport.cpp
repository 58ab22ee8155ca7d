#include "WindowBenchSupport.h"

#include "base/PointerTable.h"
#include "config/ConfigXMLPersistImp.h"
#include "config/UIConfigStore.h"
#include "devconfig/ui/DevConfigEventImp.h"
#include "devconfig/ui/DevConfigTreesView.h"
#include "helper/DevTypeHelper.h"
#include "helper/ResolutionHelper.h"
#include "main/MainFrameEventImp.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "threadtaskbase/SFSystem.h"
#include "threadtaskbase/SFThreadEx_Qt.h"
#include "widgets/SFQTStyleHelper.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <execinfo.h>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace windowbench {

namespace {
const int kFirstWorker = 2, kLastWorker = 8;
std::vector<std::shared_ptr<TrivaneBase::CSFThreadEx_Qt>> g_workers;
} // namespace

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd + PointerTablesMappedBytes(); // large tables map their arrays themselves
}

void StartWorkers()
{
    auto manager = TrivaneBase::CSFMessageLoopManager::Instance();
    g_workers.clear();
    for (int id = kFirstWorker; id <= kLastWorker; ++id) {
        TrivaneBase::ThreadParams params;
        params.loopKind = TrivaneBase::LOOP_KIND_DEFAULT;
        auto worker = TrivaneBase::CSFThreadEx_Qt::Create(params);
        worker->Start();
        manager->RegisterLoop(worker->GetMessageLoop(), id);
        g_workers.push_back(worker);
    }
}

double StopWorkers(unsigned int limitMs)
{
    auto manager = TrivaneBase::CSFMessageLoopManager::Instance();
    QElapsedTimer clock;
    clock.start();
    std::vector<std::shared_ptr<TrivaneBase::CSFMessageLoop>> loops;
    for (int id = kFirstWorker; id <= kLastWorker; ++id)
        if (auto loop = manager->GetLoop(id)) {
            loop->Stop();
            loops.push_back(loop);
        }
    bool ended = true;
    for (const auto& loop : loops) {
        // As at the program's end: a worker stopped between tasks is not waited for.
        if (auto control = loop->GetControl(); control && !control->MayBeInTask())
            continue;
        const qint64 left = static_cast<qint64>(limitMs) - clock.elapsed();
        if (SF_SOFT_BASE::SFWaitForThread(loop->GetThreadHandle(), left > 0 ? static_cast<unsigned int>(left) : 0) !=
            SF_SOFT_BASE::SF_WAIT_OBJECT_0)
            ended = false;
    }
    return ended ? clock.nsecsElapsed() / 1e6 : -1;
}

void CloseAndTime(benchmark::State& state, CMainFrameEventImp& frame)
{
    QElapsedTimer clock;
    clock.start();
    frame.GetMainWnd()->close();
    const bool closed = Pump([&] { return frame.IsClosed(); }, 60000);
    const double msClosed = clock.nsecsElapsed() / 1e6;
    int unreported = 0;
    for (const auto& module : frame.GetExitMap())
        unreported += module.second != 1 ? 1 : 0;
    const double msWorkers = StopWorkers(500);
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    if (!closed)
        state.SkipWithError("the window did not close");
    else if (msWorkers < 0)
        state.SkipWithError("a worker did not end its step within 500 ms");
    StartWorkers();
    state.counters["ms_quit"] = msClosed + std::max(msWorkers, 0.0);
    state.counters["x_quit_bound_20ms"] = (msClosed + std::max(msWorkers, 0.0)) / 20.0;
    state.counters["ms_window_closed"] = msClosed;
    state.counters["ms_workers_stopped"] = msWorkers;
    state.counters["modules_unreported"] = unreported;
}

QApplication& App(const char* name)
{
    static int argc = 1;
    static std::string program;
    static char* argv[] = {nullptr, nullptr};
    static QApplication* app = nullptr;
    if (app)
        return *app;
    program = name;
    argv[0] = program.data();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(argc, argv);
    app->setQuitOnLastWindowClosed(false);
    SetSFApplication(app); // the working folder becomes the program's
    const std::u16string folder = QDir::currentPath().toStdU16String();
    SetSFStyleSheet((folder + u"/Config/StyleSheet.css").c_str());
    SetSFResourcePath((folder + u"/Resource/").c_str());
    CUIConfigStore& settings = CUIConfigStore::Instance();
    settings.SetConfigStore(new CConfigXMLPersistImp(nullptr));
    settings.Load();
    // Loops as the program makes them: 1 on this thread, 2 to 8 on workers.
    auto manager = TrivaneBase::CSFMessageLoopManager::Instance();
    auto mainLoop = TrivaneBase::CSFMessageLoop::Create(TrivaneBase::LOOP_KIND_QT);
    mainLoop->SetThreadId(SF_SOFT_BASE::CSFSystem::GetCurrentThreadId());
    manager->RegisterLoop(mainLoop, TrivaneBase::ML_MAIN);
    StartWorkers();
    LoadResolutionConfig();
    LoadDevTypeConfig();
    return *app;
}

std::string FleetFile(int n, const char* password)
{
    static struct Made : std::map<std::pair<int, std::string>, std::string>
    {
        ~Made()
        {
            for (const auto& file : *this)
                std::remove(file.second.c_str());
        }
    } made;
    const std::pair<int, std::string> key(n, password ? password : "");
    auto it = made.find(key);
    if (it != made.end())
        return it->second;
    const std::string path = "/tmp/quillon_bench_fleet_" + std::to_string(getpid()) + "_" + std::to_string(n) +
                             (password ? "_accounts" : "") + ".json";
    std::ofstream out(path);
    out << "{\"devices\":[";
    for (int i = 0; i < n; ++i) {
        const int a = i + 1;
        const bool ipc = i % 3 != 0;
        char line[768];
        std::snprintf(line, sizeof line,
                      "%s{\"mac\":\"02:%02x:4c:%02x:%02x:%02x\",\"ip\":\"127.%d.%d.%d\",\"deviceType\":\"%s\","
                      "\"model\":\"%s\",\"serialNumber\":\"%s%07d\",\"version\":\"2.%d.0000000.%d.R\","
                      "\"videoInputs\":%d",
                      i ? "," : "", password ? 0x52 : 0x51, (a >> 16) & 255, (a >> 8) & 255, a & 255,
                      10 + ((a >> 16) & 255), (a >> 8) & 255, a & 255, ipc ? "IPC" : "NVR", ipc ? "IPC-A120" : "NVR-N8",
                      password ? "QVBAT" : "QVPERF", a, 800 + i % 7, i % 1000, ipc ? 1 : 8);
        out << line;
        if (password)
            out << ",\"subnetMask\":\"255.0.0.0\",\"gateway\":\"127.0.0.1\",\"accounts\":[{\"user\":\"admin\","
                   "\"password\":\""
                << password << "\"}]";
        out << "}";
    }
    out << "]}";
    out.close();
    made[key] = path;
    return path;
}

bool Pump(const std::function<bool()>& done, int limitMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QElapsedTimer timer;
    timer.start();
    bool held = false;
    QTimer check;
    check.setInterval(10);
    QObject::connect(&check, &QTimer::timeout, [&] {
        held = done();
        if (held || timer.elapsed() > limitMs)
            loop.quit();
    });
    check.start();
    loop.exec();
    return held;
}

void RunPosted()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

void RunInLoop(const std::function<void()>& call)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        call();
        ran = true;
    });
    Pump([&] { return ran; }, 600000);
}

namespace {
// QUILLON_BENCH_STALL_STACKS=MS: while a stall watch runs and the interface
// thread has not served its timer for MS ms, its stack is written to stderr
// every 40 ms (raw frames, for addr2line), to tell what a stall was doing.
std::atomic<long long> g_lastTickNs{0};
std::atomic<int> g_watches{0};
pthread_t g_ui;
long long MonoNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}
void OnSample(int)
{
    void* frames[80];
    const int n = backtrace(frames, 80);
    char head[96];
    const int len =
        std::snprintf(head, sizeof head, "=== stall sample gap %lld ms\n", (MonoNs() - g_lastTickNs.load()) / 1000000);
    if (write(2, head, static_cast<size_t>(len)) < 0)
        return;
    backtrace_symbols_fd(frames, n, 2);
}
void StartStallSampler()
{
    static bool started = false;
    if (started || !qEnvironmentVariableIsSet("QUILLON_BENCH_STALL_STACKS"))
        return;
    started = true;
    const long long threshold = qEnvironmentVariableIntValue("QUILLON_BENCH_STALL_STACKS") * 1000000LL;
    g_ui = pthread_self();
    signal(SIGUSR2, OnSample);
    std::thread([threshold] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            if (g_watches > 0 && MonoNs() - g_lastTickNs.load() > threshold)
                pthread_kill(g_ui, SIGUSR2);
        }
    }).detach();
}
} // namespace

namespace {
qint64 UiCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}
} // namespace

namespace {
std::atomic<int> g_openings{0};
} // namespace

void MarkPageOpening() { ++g_openings; }

StallWatch::StallWatch()
{
    openingsSeen = g_openings;
    clock.start();
    lastCpu = UiCpuNs();
    StartStallSampler();
    g_lastTickNs = MonoNs();
    ++g_watches;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(kTickMs);
    QObject::connect(&tick, &QTimer::timeout, [this] { Note(); });
    tick.start();
}

StallWatch::~StallWatch()
{
    --g_watches;
}

void StallWatch::Note()
{
    const qint64 now = clock.nsecsElapsed();
    g_lastTickNs = MonoNs();
    const qint64 cpu = UiCpuNs();
    const qint64 gap = now - last;
    last = now;
    longest = std::max(longest, gap);
    longestWork = std::max(longestWork, cpu - lastCpu);
    const int openings = g_openings;
    const bool opened = openings != openingsSeen;
    const qint64 lastWorkCpu = lastCpu;
    if (openings == openingsSeen)
        longestWorkBesideOpenings = std::max(longestWorkBesideOpenings, cpu - lastCpu);
    openingsSeen = openings;
    lastCpu = cpu;
    if (gap >= 100000000)
        ++over100;
    if (gap >= 250000000)
        ++over250;
    if (verbose && (gap >= 60000000 || cpu - lastWorkCpu >= 16000000))
        std::fprintf(stderr, "gap %.0f ms, work %.1f ms%s at %.0f ms\n", gap / 1e6, (cpu - lastWorkCpu) / 1e6,
                     opened ? " (page opened)" : "", now / 1e6);
}

double StallWatch::LongestMs()
{
    Note();
    return longest / 1e6;
}

double StallWatch::LongestWorkMs()
{
    Note();
    return longestWork / 1e6;
}

double StallWatch::LongestWorkBesideOpeningsMs()
{
    Note();
    return longestWorkBesideOpenings / 1e6;
}

MachineLoad::MachineLoad(int perCore)
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    int cores = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 0;
    if (cores <= 0)
        cores = std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
    const pid_t parent = getpid();
    for (int i = 0; i < cores * perCore; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            // Only system calls and a spin from here: the parent has threads,
            // and the child must never run its exit handlers (they remove
            // the bench's fleet files).
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent)
                _exit(0);                    // the parent went before the line above
            setpriority(PRIO_PROCESS, 0, 0); // nice 0 where the bench may set it
            for (volatile unsigned long spin = 0;; spin = spin + 1) {
            }
        }
        if (child < 0) {
            End(); // none or all
            return;
        }
        m_children.push_back(child);
    }
}

MachineLoad::~MachineLoad() { End(); }

void MachineLoad::End()
{
    for (const pid_t child : m_children)
        kill(child, SIGKILL);
    for (const pid_t child : m_children)
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    m_children.clear();
}

double MachineLoad::LoadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

benchmark::internal::Benchmark* RegisterLoaded(const std::string& name, void (*bench)(benchmark::State&), int perCore)
{
    const std::string suffix = perCore == 3 ? "Loaded" : perCore == 2 ? "LoadedTwice" : "Loaded" + std::to_string(perCore);
    return benchmark::RegisterBenchmark((name + suffix).c_str(), [bench, perCore](benchmark::State& state) {
        MachineLoad load(perCore);
        if (load.Processes() == 0) {
            state.SkipWithError("the load processes could not be started");
            return;
        }
        bench(state);
        state.counters["load_processes"] = load.Processes();
        state.counters["load_average"] = MachineLoad::LoadAverage();
    });
}

std::vector<QAbstractItemView*> Views(CMainFrameEventImp& frame)
{
    std::vector<QAbstractItemView*> views;
    for (QAbstractItemView* view : frame.GetMainWnd()->findChildren<QAbstractItemView*>())
        if (qobject_cast<QTableView*>(view) || qobject_cast<QTreeView*>(view))
            views.push_back(view);
    return views;
}

int Leaves(QAbstractItemView* view)
{
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model)
        return 0;
    const int top = model->rowCount();
    int leaves = 0;
    bool tree = false;
    for (int row = 0; row < top && row < 64; ++row) {
        const int children = model->rowCount(model->index(row, 0));
        if (children > 0)
            tree = true;
        leaves += children;
    }
    return tree ? leaves : top;
}

void* ConfigureTreeItem(CDevConfigEventImp& page, const std::string& address)
{
    const auto& groups = page.GetLogic()->DevTree();
    for (size_t g = 0; g < groups.size(); ++g)
        for (size_t d = 0; d < groups[g].devices.size(); ++d)
            if (groups[g].devices[d].address == address)
                return page.Trees().TreeItem(false, static_cast<int>(g), static_cast<int>(d));
    return nullptr;
}

} // namespace windowbench
