// Guards for one blocking transfer over a Poco connection: SIGPIPE blocked for
// the calling thread, and a deadline for the whole call rather than for each
// socket operation.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <Poco/Net/Context.h>
#include <Poco/Net/HTTPSClientSession.h>
#include <Poco/Net/SecureStreamSocket.h>
#include <Poco/Net/SocketAddress.h>
#include <Poco/Timespan.h>

namespace connguard {
// Each module that includes this keeps a copy of its own, local to it, so
// that none of it joins the module's exported symbols.
namespace {

// A peer that resets the connection must fail the transfer, not end the
// program: the socket's writes (a TLS alert or close too) raise SIGPIPE, which
// the callers' threads do not block. Blocked for the calling thread while the
// transfer runs; one raised meanwhile is taken before the old mask is back.
class BrokenPipeBlock
{
public:
    BrokenPipeBlock()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        m_set = pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old) == 0;
    }
    ~BrokenPipeBlock()
    {
        if (!m_set)
            return;
        sigset_t pending;
        if (!sigismember(&m_old, SIGPIPE) && sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE)) {
            const timespec now{0, 0};
            sigtimedwait(&m_pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    BrokenPipeBlock(const BrokenPipeBlock&) = delete;
    BrokenPipeBlock& operator=(const BrokenPipeBlock&) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_old;
    bool m_set = false;
};

using Clock = std::chrono::steady_clock;

// The end of a whole call. The socket's own time-outs count per operation, so
// a peer that sends a byte now and then, or a handshake of several waits,
// would outlast it: once connected, a watchdog shuts the connection down at
// the deadline, which ends whatever read or write the call is in. It holds a
// duplicate of the descriptor, so that a socket the session closed (and whose
// number may be reused meanwhile) is never touched.
class Deadline
{
public:
    explicit Deadline(Clock::time_point at) : m_at(at) {}
    ~Deadline()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ended = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    // What is left, at least a millisecond (a zero time-out waits for ever).
    Poco::Timespan Remaining() const
    {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(m_at - Clock::now()).count();
        return Poco::Timespan(std::max<Poco::Timespan::TimeDiff>(left, 1000));
    }
    bool Passed() const { return Clock::now() >= m_at; }

    // The connection now open on fd is shut down at the deadline.
    void Watch(int fd)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd >= 0 ? ::dup(fd) : -1;
        if (m_fd >= 0 && Passed())
            ::shutdown(m_fd, SHUT_RDWR);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_wake.wait_until(lock, m_at, [this] { return m_ended; }) && m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
    }

    const Clock::time_point m_at;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_ended = false;
    int m_fd = -1;
    std::thread m_thread;
};

// An HTTPS session whose every connection (a reconnect too) is made within
// what is left of the deadline and then watched by it; the handshake, which
// waits on the peer several times, runs once the connection is watched.
class BoundedHttpsSession : public Poco::Net::HTTPSClientSession
{
public:
    BoundedHttpsSession(Deadline& deadline, const std::string& host, Poco::UInt16 port, Poco::Net::Context::Ptr context)
        : HTTPSClientSession(host, port, context)
        , m_deadline(deadline)
    {}

protected:
    void connect(const Poco::Net::SocketAddress& address) override
    {
        setTimeout(m_deadline.Remaining());
        Poco::Net::SecureStreamSocket secure(socket());
        secure.setLazyHandshake(true);
        HTTPSClientSession::connect(address);
        m_deadline.Watch(socket().impl()->sockfd());
        secure.completeHandshake();
    }

private:
    Deadline& m_deadline;
};

} // namespace
} // namespace connguard
