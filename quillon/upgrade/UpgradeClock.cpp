#include "upgrade/UpgradeClock.h"

#include <chrono>
#include <mutex>

namespace {
std::mutex g_clockMutex;
std::function<uint32_t()> g_clock;
} // namespace

uint32_t UpgradeTimeGetTime()
{
    {
        std::lock_guard<std::mutex> lock(g_clockMutex);
        if (g_clock)
            return g_clock();
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(ms);
}

void SetUpgradeClock(std::function<uint32_t()> clock)
{
    std::lock_guard<std::mutex> lock(g_clockMutex);
    g_clock = std::move(clock);
}
