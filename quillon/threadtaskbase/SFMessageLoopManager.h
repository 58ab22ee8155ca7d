// The process-wide registry of message loops by number.
#pragma once

#include "threadtaskbase/SFMessageLoop.h"
#include "base/SFToolMutex.h"

#include <atomic>
#include <map>
#include <memory>

namespace TrivaneBase {

// Loop numbers; 4 to 7 are further workers without a name.
enum {
    ML_MAIN = 1,   // interface thread: results and interface-side work
    ML_HELPER = 2, // cloud upgrade helpers
    ML_SDK = 3,    // device work
    ML_LOG = 8,    // exception files of the face-picture import
};

class CSFMessageLoopManager {
public:
    // Time StopAll gives the worker threads to finish their current task.
    static constexpr unsigned int kDefaultStopTimeoutMs = 5000;

    // Made on first use; the first call comes from the interface thread
    // before any worker exists. Also safe from any thread.
    static std::shared_ptr<CSFMessageLoopManager> Instance();

    // Replaces (without stopping) a loop registered under the same id.
    void RegisterLoop(const std::shared_ptr<CSFMessageLoop> &loop, int id);
    // Empty for an id that was never registered. From any thread.
    std::shared_ptr<CSFMessageLoop> GetLoop(int id);

    // Orderly stop at program exit, from the interface thread once its event
    // loop has returned: stops every driver, wakes and joins every worker
    // thread within the time limit (shared by all), then drops the tasks that
    // never ran. Entries stay registered, so late posts are accepted but
    // never run. Returns false when a worker did not end in time (its loop
    // keeps its tasks).
    bool StopAll(unsigned int timeoutMs = kDefaultStopTimeoutMs);
    // The same at the end of the process, which follows at once: only the
    // workers in a task are waited for (within the limit) and have their
    // queues emptied; an idle one is left to end by itself.
    bool StopAllForEnd(unsigned int timeoutMs);

    CSFMessageLoopManager() = default;
    // Stops what StopAll has not stopped, so no worker outlives the registry.
    ~CSFMessageLoopManager();

    CSFMessageLoopManager(const CSFMessageLoopManager &) = delete;
    CSFMessageLoopManager &operator=(const CSFMessageLoopManager &) = delete;

private:
    bool Stop(unsigned int timeoutMs, bool waitForIdle);

    std::map<int, std::shared_ptr<CSFMessageLoop>> m_loops;
    SF_SOFT_BASE::CSFToolMutex m_mutex;
    std::atomic<bool> m_stopped{false};
};

} // namespace TrivaneBase
