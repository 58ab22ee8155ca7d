// The library's event thread: runs disconnect and reconnect callbacks in the
// order they were queued, never under the library's lock.
#ifndef CORVALINK_EVENTDISPATCHER_H
#define CORVALINK_EVENTDISPATCHER_H

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace corvalink {

class CEventDispatcher {
public:
  CEventDispatcher() = default;
  ~CEventDispatcher();
  CEventDispatcher(const CEventDispatcher&) = delete;
  CEventDispatcher& operator=(const CEventDispatcher&) = delete;

  // Queues an event; starts the thread on first use.
  void Post(std::function<void()> event);
  // Waits until every event queued so far has run.
  void Flush();
  // Drops queued events, waits for the one under way and ends the thread.
  // Called from the event thread itself, it lets the thread end on its own.
  void Stop();

private:
  void Run(unsigned generation);

  std::mutex m_mutex;
  std::condition_variable m_cv;
  std::deque<std::function<void()>> m_queue;
  std::thread m_thread;
  bool m_stop = false;
  bool m_busy = false;
  unsigned m_generation = 0; // a thread left behind by Stop from itself ends on a newer one
};

} // namespace corvalink

#endif // CORVALINK_EVENTDISPATCHER_H
