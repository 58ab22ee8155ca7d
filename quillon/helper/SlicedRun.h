#pragma once
// Work over many items on the interface loop (loop 1), a slice per turn: a
// slice runs steps in order until its time is used, the rest goes to a later
// turn, so the window keeps answering while a batch of thousands of devices
// starts. A run that fits one slice ends before Start returns.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

class CSlicedRun : public std::enable_shared_from_this<CSlicedRun>
{
public:
    using Step = std::function<void(size_t)>;
    using Call = std::function<void()>;
    static constexpr int kSliceMs = 40;
    // A slice's time when the loop's pass is spent already.
    static constexpr double kLeastSliceMs = 2;

    // step(i) for i = 0 .. count-1, afterSlice() behind each slice, done() at
    // the end. Without loop 1 (no loops made) every step runs at once. A
    // negative sliceMs takes the default slice (SetDefaultSliceMs).
    static std::shared_ptr<CSlicedRun> Start(size_t count, Step step, Call afterSlice, Call done, int sliceMs = -1);
    // The slice of runs started later without their own; 0 runs one step a
    // turn (a test sees each turn), negative restores kSliceMs.
    static void SetDefaultSliceMs(int ms);
    // Nothing more runs, done() neither.
    void Cancel() { m_cancelled = true; }
    bool IsRunning() const { return !m_cancelled && !m_ended; }
    // Steps run so far.
    size_t Done() const { return m_next; }

    CSlicedRun(size_t count, Step step, Call afterSlice, Call done, int sliceMs);

private:
    void RunSlice();

    size_t m_count;
    size_t m_next = 0;
    Step m_step;
    Call m_afterSlice;
    Call m_done;
    std::chrono::milliseconds m_slice;
    bool m_cancelled = false;
    bool m_ended = false;
};
