/*
 * Runs queued callbacks one at a time on a thread that Post starts when none is held. m_mutex
 * guards the queue, the flags and m_generation, and Run releases it around each callback, so a
 * callback may itself call Post, Flush or Stop. One condition variable serves both Run and Flush,
 * hence notify_all.
 */
#include "corvalink/EventDispatcher.h"

namespace corvalink {

CEventDispatcher::~CEventDispatcher() { Stop(); }

void CEventDispatcher::Post(std::function<void()> event) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_thread.joinable()) {
    m_stop = false;
    m_thread = std::thread(&CEventDispatcher::Run, this, ++m_generation);
  }
  m_queue.push_back(std::move(event));
  m_cv.notify_all();
}

void CEventDispatcher::Flush() {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id()) return;
  m_cv.wait(lock, [this] { return (m_queue.empty() && !m_busy) || !m_thread.joinable(); });
}

void CEventDispatcher::Stop() {
  // The handle is moved out under the lock and joined outside it, since Run needs the lock again
  // to finish.
  std::thread thread;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = true;
    m_queue.clear();
    m_cv.notify_all();
    thread.swap(m_thread);
  }
  if (!thread.joinable()) return;
  if (thread.get_id() == std::this_thread::get_id())
    thread.detach();
  else
    thread.join();
}

void CEventDispatcher::Run(unsigned generation) {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    m_cv.wait(lock, [&] { return m_stop || generation != m_generation || !m_queue.empty(); });
    if (m_stop || generation != m_generation) return;
    std::function<void()> event = std::move(m_queue.front());
    m_queue.pop_front();
    m_busy = true;
    lock.unlock();
    event();
    lock.lock();
    m_busy = false;
    m_cv.notify_all();
  }
}

} // namespace corvalink
