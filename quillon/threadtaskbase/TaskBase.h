// Task record: the descriptive fields of a posted call, used only by the
// task trace, which the program keeps switched off.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace TrivaneBase {

// The trace is on only while the switch is non-zero; lines print when a
// task's level does not exceed TaskTraceLevel.
extern std::atomic<int> TaskTraceSwitch;
extern std::atomic<int> TaskTraceLevel;

void SetTaskTraceLevel(int level);

// Where trace lines go (standard error by default).
typedef void (*TaskTraceOutput)(const char *line);
void SetTaskTraceOutput(TaskTraceOutput output);
void WriteTaskTrace(const char *line);

// Monotonic counter and its ticks per second.
int64_t GetPerfCounter();
double GetPerfFrequency();

// "ML_MAIN", "ML_HELPER", "ML_SDK", "ML_LOG" or "UNKNOWN".
const char *LoopNameOf(int loopId);

class CTaskBase {
public:
    CTaskBase();
    virtual ~CTaskBase();

    void SetFile(const std::string &file) { m_file = file; }
    void SetLine(int line) { m_line = line; }
    void SetTaskName(const std::string &name) { m_taskName = name; }
    void SetCaller(const std::string &caller) { m_caller = caller; }
    void SetLoopId(int loopId) { m_loopId = loopId; }
    void SetTraceLevel(int level) { m_traceLevel = level; }

    std::string GetFile() const { return m_file; }
    int GetLine() const { return m_line; }
    std::string GetTaskName() const { return m_taskName; }
    std::string GetCaller() const { return m_caller; }
    int GetLoopId() const { return m_loopId; }
    int64_t GetCreateTime() const { return m_createTime; }
    int GetTraceLevel() const { return m_traceLevel; }
    const char *GetLoopName() const { return LoopNameOf(m_loopId); }

    // Prints the PostMessage line when the trace is on for this task.
    void TracePost();

protected:
    // True when the trace is on and this task's level is within it.
    bool IsTraced() const;

private:
    std::string m_file;
    int m_line = 0;
    std::string m_taskName;
    std::string m_caller;
    int m_loopId = 0;
    int64_t m_createTime = 0;
    int m_traceLevel = 1;
};

} // namespace TrivaneBase
