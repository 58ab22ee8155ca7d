#include "helper/BatchBusyFlag.h"

#include <mutex>
#include <utility>

std::atomic<int> BatchBusyFlag{0};

namespace {
// Guards the flag's changes together with the exit's stop, so that a batch
// ending while the exit asks is either seen running (and reports) or ended.
std::mutex g_mutex;
std::atomic<bool> g_stoppedForExit{false};
std::atomic<bool> g_cutByExit{false};
std::function<void()> g_ended;
} // namespace

bool TryBeginBatch()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    int clear = 0;
    if (!BatchBusyFlag.compare_exchange_strong(clear, 1))
        return false;
    g_stoppedForExit = false;
    g_cutByExit = false;
    return true;
}

void EndBatch()
{
    std::function<void()> ended;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        BatchBusyFlag.store(0);
        ended = std::move(g_ended);
        g_ended = nullptr;
    }
    if (ended)
        ended();
}

bool StopBatchForExit(std::function<void()> ended)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (BatchBusyFlag.load() == 0)
        return false;
    g_stoppedForExit = true;
    g_ended = std::move(ended);
    return true;
}

bool BatchStoppedForExit() { return g_stoppedForExit.load(); }

void CutBatchForExit()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (BatchBusyFlag.load() != 0)
        g_cutByExit = true;
}

bool BatchCutByExit() { return g_cutByExit.load(); }
