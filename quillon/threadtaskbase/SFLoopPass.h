// In this file: CSFLoopPass.
// The steps that the interface loop runs from zero timers (loop 1's tasks,
// the pages' catch-up turns) run one after another when they are due in the
// same pass over the timers, and with whatever else that pass did (a click
// that built and showed a page) they hold the window as one. A step after
// other work of the thread waits for the loop's next pass once: its timer is
// started anew, which puts it behind the timers already due and the drawing.
// The steps of one pass share its work: each spends at most what is left of
// kPassMs (PassLeftMs), counted in the thread's processor time, so that a
// page build, an arrival batch and a catch-up part never add up in one pass;
// and a pass right after another holds no more than kTwoPassesMs with it, as
// a timer due between them waits for both.
#pragma once

namespace TrivaneBase {

class CSFLoopPass {
public:
    // Other work of the thread this long since the last step makes the next one wait.
    static constexpr int kOtherWorkMs = 4;
    // The work a pass of the loop holds at most, the drawing after its steps
    // included: a click and its page's build may come on top of it in the
    // same pass, and the window's timers see a pass and part of the next as
    // one gap (at 20 ms such gaps held 33-36 ms of work, at 16 about 20-27,
    // at 8 a catch-up or arrival gap stayed near a frame, 16 ms, and a click
    // with the first drawing of its page after the steps passed it).
    static constexpr int kPassMs = 7;
    // The work of a pass and the one it follows together (a click's page
    // build, then the steps), within a frame of 16 ms with room for the
    // timers and drawing between them (at 14 the drawing and a step's
    // overrun took the pair to 16-17).
    static constexpr int kTwoPassesMs = 12;
    // A pass that waited this long for events, or lasted this long, ends the
    // run of passes that a timer due among them waits for.
    static constexpr int kIdleBetweenMs = 5;
    // And on the clock: under load the same work takes three or four times
    // as long, and a pass ends once this much time went.
    static constexpr int kPassWallMs = 30;
    // The passes a step waits at most in a row for one with room.
    static constexpr int kMostWaits = 3;
    // And for a due drawing (DrawingDue): the pass it was due in and the next.
    static constexpr int kDrawingWaits = 2;

    // Before a step: true when it is to wait for the next pass (the caller
    // starts its timer again and returns): once after other work of the
    // thread, and while the pass has less than kOtherWorkMs left, up to
    // kMostWaits passes in a row; besides, while a drawing is due
    // (DrawingDue), up to kDrawingWaits passes.
    bool WaitsForNextPass();
    // After a step.
    void StepEnded();

    // The calling thread's processor time.
    static long long ThreadCpuNs();
    // The calling thread's processor time since its event loop last started
    // a pass (0 outside a running event loop, where nothing shares a pass).
    static long long PassWorkNs();
    // What is left of kPassMs of work and kPassWallMs of time in this pass,
    // less the drawing that followed the steps of late, and of kTwoPassesMs
    // with WorkBeforeMs (negative once over).
    static double PassLeftMs();
    // The work of the passes this one follows without a wait for events,
    // back to the first that lasted kIdleBetweenMs (a timer due among them
    // waits for them all); 0 in a pass that waited, or outside a running loop.
    static double WorkBeforeMs();
    // The work of this pass and of the passes that ended within the last ms
    // (time held off the processor apart; as far as the last few passes tell).
    static double WorkWithinMs(int ms);
    // A change whose drawing is still to come (a page shown in place of
    // another draws the whole window): the steps of this pass and of the
    // next wait for the pass after, so that the drawing has its pass alone.
    static void DrawingDue();

private:
    long long m_cpuAfterStep = -1;
    int m_waits = 0;
    long long m_drawingFor = -1; // the due drawing this step waited for
    int m_drawingWaits = 0;
};

} // namespace TrivaneBase
