#pragma once
// What the whole-window benches share: the program's loops and settings as
// the program makes them, the event loop pumped as it runs, a watch of the
// interface thread's stalls and the heap in use.
#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

class QApplication;
class CMainFrameEventImp;
class CDevConfigEventImp;

namespace windowbench {

// Processor time of the calling thread.
double ThreadCpuMs();
// Bytes the heap hands out now.
size_t HeapInUse();

// The application, made once: offscreen unless QT_QPA_PLATFORM says
// otherwise, its working folder the program's, the settings, device types and
// resolutions read, loop 1 on this thread and loops 2 to 8 on workers.
QApplication& App(const char* name);
// Worker loops 2 to 8 (again after StopWorkers stopped them).
void StartWorkers();
// As the program's end does: the worker loops stop and are given limitMs to
// end the step they are in. The time that took; -1 when one overran.
double StopWorkers(unsigned int limitMs);

// Closes the main window as a user closes it and times the program's end as
// the program's own end does: until the window is closed (modules stopped or
// abandoned, device library cleaned up), then until every worker loop has
// ended the step it was in (the program gives them 500 ms). That is the
// iteration's time; a window that stays or a worker that overruns fails the
// run. The workers start again afterwards, outside the time (the program
// never does that on its way out). Counters:
//   ms_quit             both parts
//   x_quit_bound_20ms   ms_quit against the 20 ms the program's own part may take
//   ms_window_closed    the first part alone
//   ms_workers_stopped  the second part alone
//   modules_unreported  modules whose stop report the exit had not had when the
//                       window closed (the exit waited out its limit for them)
void CloseAndTime(benchmark::State& state, CMainFrameEventImp& frame);

// A fleet file of n initialised cameras and recorders on loopback addresses,
// made once per size and removed when the bench ends. With a password each
// device has an "admin" account of it, a mask and a gateway; without, only
// what the pages list is written (100,000 devices must fit the stand-in's
// 16 MB limit on fleet files).
std::string FleetFile(int n, const char* password = nullptr);

// Runs the event loop, as the program does, until done holds or limitMs passed.
bool Pump(const std::function<bool()>& done, int limitMs);
// What is posted now, run from within an event loop as the program runs it
// (outside one, QApplication::processEvents, the pages apply in one step
// what they spread over the loop's turns in the program).
void RunPosted();
// Runs call from within the event loop (as a click does) and returns once it ran.
void RunInLoop(const std::function<void()>& call);

// The longest time the interface thread could not serve a short timer while
// it is watched (what a user feels as a frozen window), and the number of
// such gaps of 250 ms or more. With QUILLON_BENCH_STALL_STACKS=MS the
// interface thread's stack goes to stderr every 40 ms of a gap over MS ms.
struct StallWatch
{
    static constexpr int kTickMs = 5;
    QElapsedTimer clock;
    QTimer tick;
    qint64 last = 0;
    qint64 longest = 0;
    int over100 = 0;
    int over250 = 0;
    // QUILLON_BENCH_VERBOSE: each long gap (60 ms), and each turn of more than a frame of work (16 ms), told on stderr.
    const bool verbose = qEnvironmentVariableIsSet("QUILLON_BENCH_VERBOSE");
    // The interface thread's own processor time in each gap: the turn's work,
    // drawing included, without the time other processes held the core.
    qint64 lastCpu = 0;
    qint64 longestWork = 0;
    // The same over the gaps in which no page was opened (MarkPageOpening):
    // the catch-up turns, the arrivals and their drawing, without a page's
    // own build and first show.
    qint64 longestWorkBesideOpenings = 0;
    int openingsSeen = 0;
    StallWatch();
    ~StallWatch();
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;
    void Note();
    // The gap still open counts too.
    double LongestMs();
    double LongestWorkMs();
    double LongestWorkBesideOpeningsMs();
};

// Called where a bench opens a page (switches to it): the gap it falls in is
// told apart by StallWatch.
void MarkPageOpening();

// A loaded machine: busy processes (a spin loop each, at the bench's own
// priority), perCore for each core the bench may run on, started when made and
// killed and reaped when it goes, also when the bench fails. Each child also
// dies with the thread that made it (make it on the main thread), so none is
// left behind when the bench itself is killed. None are left running when one
// could not be started.
class MachineLoad
{
public:
    explicit MachineLoad(int perCore = 3);
    ~MachineLoad();
    MachineLoad(const MachineLoad&) = delete;
    MachineLoad& operator=(const MachineLoad&) = delete;
    int Processes() const { return static_cast<int>(m_children.size()); }
    // The one-minute load average now.
    static double LoadAverage();

private:
    void End();
    std::vector<pid_t> m_children;
};

// Registers bench again as name + "Loaded", run with the machine loaded
// (MachineLoad made before the bench's first step, ended after its last),
// with the counters load_processes and load_average (one minute, at the end).
// perCore 2 registers it as name + "LoadedTwice" (the machine loaded to twice its cores).
benchmark::internal::Benchmark* RegisterLoaded(const std::string& name, void (*bench)(benchmark::State&),
                                               int perCore = 3);

// The program window's item views (not headers, not the lists of drop-down boxes).
std::vector<QAbstractItemView*> Views(CMainFrameEventImp& frame);
// Devices a view holds: its rows, or for a tree the rows under each top-level row.
int Leaves(QAbstractItemView* view);

// The item of the device at address in the Configure page's device tree;
// null while the tree does not list it.
void* ConfigureTreeItem(CDevConfigEventImp& page, const std::string& address);

} // namespace windowbench
