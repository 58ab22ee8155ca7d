#pragma once
// The cloud upgrade page's version-check run: whether one runs, how many of
// its checks are still out, whether it was started from one row, and the
// user's stop. One start for every way a run begins (the check button, a
// row's "Refresh" or account, an imported device).
class CCloudCheckRun
{
public:
    bool IsRunning() const { return m_running; }
    bool IsSingleRow() const { return m_singleRow; }
    bool IsStopRequested() const { return m_stopRequested; }
    int Pending() const { return m_pending; }

    void Begin(bool singleRow)
    {
        m_running = true;
        m_singleRow = singleRow;
        m_stopRequested = false;
        m_pending = 0;
    }
    void CheckSent() { ++m_pending; }
    void CheckEnded()
    {
        if (m_pending > 0)
            --m_pending;
    }
    void RequestStop() { m_stopRequested = true; }
    void SetStopRequest(bool stop) { m_stopRequested = stop; }
    // True once: the running run whose last check has ended is over.
    bool EndIfDone()
    {
        if (!m_running || m_pending > 0)
            return false;
        End();
        return true;
    }
    void End()
    {
        m_running = false;
        m_stopRequested = false;
        m_pending = 0;
    }

private:
    bool m_running = false;
    bool m_singleRow = false;
    bool m_stopRequested = false;
    int m_pending = 0;
};
