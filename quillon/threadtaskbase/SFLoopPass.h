// In this file: CSFLoopPass.
// The steps that the interface loop runs from zero timers (loop 1's tasks,
// the pages' catch-up turns) run one after another when they are due in the
// same pass over the timers, and with whatever else that pass did (a click
// that built and showed a page) they hold the window as one. A step after
// other work of the thread waits for the loop's next pass once: its timer is
// started anew, which puts it behind the timers already due and the drawing.
#pragma once

namespace TrivaneBase {

class CSFLoopPass {
public:
    // Other work of the thread this long since the last step makes the next one wait.
    static constexpr int kOtherWorkMs = 4;

    // Before a step: true when it is to wait for the next pass (once; the
    // caller starts its timer again and returns).
    bool WaitsForNextPass();
    // After a step.
    void StepEnded();

    // The calling thread's processor time.
    static long long ThreadCpuNs();

private:
    long long m_cpuAfterStep = -1;
    bool m_waited = false;
};

} // namespace TrivaneBase
