// The web service of the loopback devices (WebService.h), on Poco's HTTP
// server: the part of the library's network module that listens.
#include "corvalink/net/NetParts.h"

#include <Poco/DigestEngine.h>
#include <Poco/MD5Engine.h>
#include <Poco/Net/Context.h>
#include <Poco/Net/HTTPAuthenticationParams.h>
#include <Poco/Net/HTTPBasicCredentials.h>
#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServerConnection.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/NetSSL.h>
#include <Poco/Net/SecureServerSocket.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/TCPServerDispatcher.h>
#include <Poco/NullStream.h>
#include <Poco/Random.h>
#include <Poco/StreamCopier.h>
#include <Poco/ThreadPool.h>
#include <Poco/URI.h>
#include <json/json.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace corvalink {

bool operator<(const WebServerKey& a, const WebServerKey& b) {
  return std::tie(a.ip, a.port, a.secure, a.cert, a.key) < std::tie(b.ip, b.port, b.secure, b.cert, b.key);
}

namespace {

using Poco::Net::HTTPResponse;
using Poco::Net::HTTPServerRequest;
using Poco::Net::HTTPServerResponse;

const char kRealm[] = "corvalink";
const size_t kMaxLog = 4096;

std::string Md5Hex(const std::string& text) {
  Poco::MD5Engine md5;
  md5.update(text);
  return Poco::DigestEngine::digestToHex(md5.digest());
}

using ServerKey = WebServerKey;

struct WebAnswer {
  int status = 200;
  std::string text;
};

const NetHost* g_host = nullptr;

// The time a connection has for each request head (a TLS handshake, the
// request line and the headers), from its start or the end of the answer
// before: a client that sends half a line and waits would hold one of the
// server's few threads for the socket's time-out.
const std::chrono::seconds kHeadTime(5);
// The body a request refused for its credentials is read past at most (a
// client's first try carries it before the challenge); a larger one is not
// read, and the connection ends with the 401.
const std::streamsize kMaxRefusedBody = 64 * 1024;
// Digest nonces handed out and not yet used up, at most.
const size_t kMaxNonces = 1024;

// Shuts the connections whose request head is late. Each connection's run
// registers its socket while it runs; a request head that arrived disarms
// its entry, the end of its answer arms it again.
class CHeadWatch {
public:
  using Clock = std::chrono::steady_clock;
  struct Entry {
    int fd = -1;
    Clock::time_point deadline;
    bool armed = false;
  };

  ~CHeadWatch() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_end = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
  }

  void Add(Entry& entry) {
    std::lock_guard<std::mutex> lock(m_mutex);
    entry.deadline = Clock::now() + kHeadTime;
    entry.armed = true;
    m_entries.insert(&entry);
    if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    m_changed.notify_all();
  }
  // Before the socket closes: nothing is shut once its number may be another's.
  void Remove(Entry& entry) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.erase(&entry);
  }
  void Arm(Entry& entry, bool armed) {
    std::lock_guard<std::mutex> lock(m_mutex);
    entry.armed = armed;
    entry.deadline = Clock::now() + kHeadTime;
    m_changed.notify_all();
  }

private:
  void Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_end) {
      const Clock::time_point now = Clock::now();
      Clock::time_point next = Clock::time_point::max();
      for (Entry* entry : m_entries) {
        if (!entry->armed) continue;
        if (entry->deadline <= now) {
          // The blocked read ends at once; the connection then ends its run.
          ::shutdown(entry->fd, SHUT_RDWR);
          entry->armed = false;
        } else {
          next = std::min(next, entry->deadline);
        }
      }
      if (next == Clock::time_point::max())
        m_changed.wait(lock);
      else
        m_changed.wait_until(lock, next);
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::set<Entry*> m_entries;
  bool m_end = false;
  std::thread m_thread;
};

// The entry of the connection this pool thread serves (its handler runs here too).
thread_local CHeadWatch::Entry* t_headEntry = nullptr;

// One listening socket of a device and the dispatcher that serves what it accepts.
struct Listener {
  Poco::Net::ServerSocket socket;
  std::atomic<bool> stopped{false};
  Poco::AutoPtr<Poco::Net::TCPServerDispatcher> dispatcher;
};

// Set once the service is gone at the process's end. The library's core,
// made before this module was loaded, goes after it: its end still hands
// over an empty fleet, which the service's own end has stopped already.
std::atomic<bool> g_webHostGone{false};

class CWebHost {
public:
  static CWebHost& Instance() {
    static CWebHost host;
    return host;
  }
  ~CWebHost() {
    g_webHostGone = true;
    {
      std::lock_guard<std::mutex> lock(m_waitMutex);
      m_closing = true;
    }
    m_wake.notify_all();
    Stop([](const ServerKey&) { return true; }, true);
    if (m_acceptor.joinable()) {
      {
        std::lock_guard<std::mutex> lock(m_acceptMutex);
        m_acceptEnd = true;
      }
      Wake();
      m_acceptor.join();
    }
    if (m_wakeFd >= 0) ::close(m_wakeFd);
    m_pool.joinAll(); // the head watch still ends connections that wait for a head
  }

  // A small fleet gets its servers at once; a large one gets them as its
  // devices are asked for (Demand), a bounded number at a time, so that a
  // site-sized fleet does not hold a socket per device. Costs what the open
  // servers cost, not what the fleet does: it runs under the library's lock.
  // fleet comes back with the fleet served before.
  void Sync(WebFleet& fleet) {
    Stop(
        [&](const ServerKey& key) {
          auto keys = fleet.find(key.ip);
          if (keys == fleet.end()) return true;
          for (const ServerKey& wanted : keys->second)
            if (!(wanted < key) && !(key < wanted)) return false;
          return true;
        },
        true);
    {
      std::lock_guard<std::mutex> lock(m_waitMutex);
      ++m_generation; // requests held by the old fleet end now
    }
    m_wake.notify_all();
    m_byIp.swap(fleet);
    for (auto it = m_lastUse.begin(); it != m_lastUse.end();)
      it = m_byIp.count(it->first) ? std::next(it) : m_lastUse.erase(it);
    std::vector<const ServerKey*> eager;
    for (const auto& keys : m_byIp) {
      for (const ServerKey& key : keys.second) eager.push_back(&key);
      if (eager.size() > kEagerServers) return;
    }
    for (const ServerKey* key : eager) Open(*key);
    Wake();
  }

  // The servers of the device at ip, opened when they are not; the least
  // recently asked-for devices give theirs up beyond the bound.
  void Demand(const std::string& ip) {
    auto keys = m_byIp.find(ip);
    if (keys == m_byIp.end()) return;
    m_lastUse[ip] = ++m_useTick;
    for (const ServerKey& key : keys->second) Open(key);
    Wake();
    std::map<std::string, size_t> open; // servers by address
    size_t excess = 0;
    {
      std::lock_guard<std::mutex> lock(m_acceptMutex);
      if (m_servers.size() <= kMaxOpenServers) return;
      excess = m_servers.size() - kMaxOpenServers;
      for (const auto& s : m_servers) ++open[s.first.ip];
    }
    std::vector<std::pair<uint64_t, std::string>> byAge;
    for (const auto& each : open) {
      auto used = m_lastUse.find(each.first);
      byAge.emplace_back(used == m_lastUse.end() ? 0 : used->second, each.first);
    }
    std::sort(byAge.begin(), byAge.end());
    std::set<std::string> closing;
    for (const auto& old : byAge) {
      if (excess == 0) break;
      if (old.second == ip) continue;
      closing.insert(old.second);
      excess -= std::min(excess, open[old.second]);
      // Only open servers are aged: a fleet's worth of addresses keeps no entry each.
      m_lastUse.erase(old.second);
    }
    // A login waits for no turn of the listening thread; a server opened
    // again meanwhile binds beside the stopped socket (both reuse the address).
    Stop([&](const ServerKey& key) { return closing.count(key.ip) > 0; }, false);
  }

  // Waits up to ms, or until the fleet changes or the library unloads; false then.
  bool Pause(int ms) {
    std::unique_lock<std::mutex> lock(m_waitMutex);
    const uint64_t generation = m_generation;
    return !m_wake.wait_for(lock, std::chrono::milliseconds(ms),
                            [&] { return m_closing || m_generation != generation; });
  }

  // A fresh Digest nonce for a challenge; it takes each count once, rising.
  std::string NewNonce() {
    std::lock_guard<std::mutex> lock(m_nonceMutex);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%08x%08x%08x%08llx", m_random.next(), m_random.next(), m_random.next(),
                  static_cast<unsigned long long>(++m_nonceSerial));
    if (m_nonceOrder.size() >= kMaxNonces) {
      m_nonces.erase(m_nonceOrder.front());
      m_nonceOrder.pop_front();
    }
    m_nonces[buffer] = 0;
    m_nonceOrder.push_back(buffer);
    return buffer;
  }
  bool IsNonce(const std::string& nonce) {
    std::lock_guard<std::mutex> lock(m_nonceMutex);
    return m_nonces.count(nonce) > 0;
  }
  // Takes count for nonce when it is above every count the nonce took: a
  // replayed request (the same count again) or an older one is refused.
  bool TakeNonceCount(const std::string& nonce, uint64_t count) {
    std::lock_guard<std::mutex> lock(m_nonceMutex);
    auto it = m_nonces.find(nonce);
    if (it == m_nonces.end() || count <= it->second) return false;
    it->second = count;
    return true;
  }

  CHeadWatch& HeadWatch() { return m_headWatch; }

  void Log(const Json::Value& entry) {
    std::lock_guard<std::mutex> lock(m_logMutex);
    if (m_log.size() >= kMaxLog) m_log.erase(m_log.begin());
    m_log.push_back(entry);
  }
  std::string LogJson() {
    Json::Value all(Json::arrayValue);
    {
      std::lock_guard<std::mutex> lock(m_logMutex);
      for (const auto& e : m_log) all.append(e);
    }
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    return Json::writeString(b, all);
  }
  void ClearLog() {
    std::lock_guard<std::mutex> lock(m_logMutex);
    m_log.clear();
  }

private:
  CWebHost() : m_pool(2, 64) { m_random.seed(); }

  void Start(const ServerKey& key);
  void Open(const ServerKey& key) {
    {
      std::lock_guard<std::mutex> lock(m_acceptMutex);
      if (m_servers.count(key)) return;
    }
    Start(key);
  }

  // Stops the servers whose key the test picks. Their sockets stop listening
  // at once (nothing listens on their addresses when this returns) and the
  // listening thread lets go of them at its next turn, one wake for them
  // all; with closed, that turn is waited for and the sockets are closed
  // here, so that their addresses are free again. Requests under way end on
  // their own.
  template <class Test> void Stop(Test picks, bool closed) {
    std::vector<std::shared_ptr<Listener>> stopping;
    uint64_t turn = 0;
    {
      std::lock_guard<std::mutex> lock(m_acceptMutex);
      for (auto it = m_servers.begin(); it != m_servers.end();) {
        if (!picks(it->first)) {
          ++it;
          continue;
        }
        Listener& listener = *it->second;
        listener.stopped = true;
        ::shutdown(listener.socket.impl()->sockfd(), SHUT_RDWR);
        stopping.push_back(std::move(it->second));
        it = m_servers.erase(it);
      }
      if (stopping.empty()) return;
      turn = ++m_turn;
    }
    Wake();
    if (closed) {
      std::unique_lock<std::mutex> lock(m_acceptMutex);
      m_turnTaken.wait(lock, [&] { return m_turnSeen >= turn || !m_acceptor.joinable(); });
    }
    for (auto& listener : stopping) {
      listener->dispatcher->stop(); // connections accepted and not yet served are dropped
      if (closed) listener->socket.close(); // else the last holder closes it
    }
  }

  void Wake() {
    if (m_wakeFd < 0) return;
    const uint64_t one = 1;
    while (::write(m_wakeFd, &one, sizeof one) < 0 && errno == EINTR) {
    }
  }

  // The one thread that listens for every server: it polls their sockets and
  // a wake descriptor, and takes the server list afresh at each wake, so a
  // stop waits for one turn of it, not for a poll time-out per server.
  void Accept() {
    std::vector<std::shared_ptr<Listener>> polled;
    std::vector<pollfd> fds;
    for (;;) {
      {
        std::lock_guard<std::mutex> lock(m_acceptMutex);
        if (m_acceptEnd) return;
        polled.clear();
        for (const auto& s : m_servers) polled.push_back(s.second);
        m_turnSeen = m_turn;
      }
      m_turnTaken.notify_all();
      fds.assign(1, pollfd{m_wakeFd, POLLIN, 0});
      for (const auto& listener : polled) fds.push_back(pollfd{listener->socket.impl()->sockfd(), POLLIN, 0});
      if (::poll(fds.data(), fds.size(), -1) < 0) continue;
      if (fds[0].revents) {
        uint64_t count;
        if (::read(m_wakeFd, &count, sizeof count) < 0) {
        }
      }
      bool failed = false;
      for (size_t i = 1; i < fds.size(); ++i) {
        if (!fds[i].revents || polled[i - 1]->stopped) continue;
        try {
          Poco::Net::StreamSocket connection = polled[i - 1]->socket.acceptConnection();
          connection.setNoDelay(true);
          polled[i - 1]->dispatcher->enqueue(connection);
        } catch (const Poco::Exception&) {
          failed = !polled[i - 1]->stopped;
        }
      }
      // A refused accept (no descriptors left, say) is not retried in a busy
      // loop; a wake still ends the wait.
      if (failed) ::poll(fds.data(), 1, 50);
    }
  }

  // Servers opened at once for a fleet that needs no more, and open at most.
  static constexpr size_t kEagerServers = 64;
  static constexpr size_t kMaxOpenServers = 128;

  // OpenSSL frees a thread's own state when the thread ends, but only while
  // it is still set up: it is set up before the pool exists and so torn
  // down after the pool's threads are joined, at exit too.
  struct SslUser {
    SslUser() { Poco::Net::initializeSSL(); }
    ~SslUser() { Poco::Net::uninitializeSSL(); }
  };
  SslUser m_ssl;
  Poco::ThreadPool m_pool;
  std::map<std::string, std::vector<ServerKey>> m_byIp;
  std::map<std::string, uint64_t> m_lastUse;
  uint64_t m_useTick = 0;
  // The open servers, read by the listening thread at each of its turns.
  std::mutex m_acceptMutex;
  std::map<ServerKey, std::shared_ptr<Listener>> m_servers;
  // Every socket this library still holds, open or stopped and not yet closed.
  std::map<ServerKey, std::weak_ptr<Listener>> m_held;
  std::condition_variable m_turnTaken;
  uint64_t m_turn = 0;
  uint64_t m_turnSeen = 0;
  bool m_acceptEnd = false;
  int m_wakeFd = -1;
  std::thread m_acceptor;
  std::mutex m_nonceMutex;
  Poco::Random m_random;
  uint64_t m_nonceSerial = 0;
  std::map<std::string, uint64_t> m_nonces; // the highest count each took
  std::deque<std::string> m_nonceOrder;
  CHeadWatch m_headWatch;
  std::mutex m_waitMutex;
  std::condition_variable m_wake;
  uint64_t m_generation = 0;
  bool m_closing = false;
  std::mutex m_logMutex;
  std::vector<Json::Value> m_log;
};

// Splits the request target: the whole text is decoded once (clients send the
// command percent-encoded as one piece), then the query pairs are decoded.
void SplitTarget(const std::string& raw, std::string& path, std::string& query,
                 std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string target;
  Poco::URI::decode(raw, target);
  const size_t mark = target.find('?');
  path = target.substr(0, mark);
  query = mark == std::string::npos ? std::string() : target.substr(mark + 1);
  size_t start = 0;
  while (start <= query.size() && !query.empty()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string piece = query.substr(start, end - start);
    if (!piece.empty()) {
      const size_t eq = piece.find('=');
      std::string k, v;
      Poco::URI::decode(piece.substr(0, eq), k, true);
      if (eq != std::string::npos) Poco::URI::decode(piece.substr(eq + 1), v, true);
      pairs.emplace_back(k, v);
    }
    start = end + 1;
  }
}

class CCgiHandler : public Poco::Net::HTTPRequestHandler {
public:
  CCgiHandler(std::string ip, int port, bool secure) : m_ip(std::move(ip)), m_port(port), m_secure(secure) {}

  void handleRequest(HTTPServerRequest& request, HTTPServerResponse& response) override {
    // The next request head of this connection has its time from the end of this answer.
    struct NextHead {
      ~NextHead() {
        if (t_headEntry) CWebHost::Instance().HeadWatch().Arm(*t_headEntry, true);
      }
    } nextHead;
    std::string path, query;
    std::vector<std::pair<std::string, std::string>> pairs;
    SplitTarget(request.getURI(), path, query, pairs);

    Json::Value entry(Json::objectValue);
    entry["ip"] = m_ip;
    entry["port"] = m_port;
    entry["scheme"] = m_secure ? "https" : "http";
    entry["method"] = request.getMethod();
    entry["path"] = path;
    entry["query"] = query;

    // What the request needs of the device, read under the library's lock.
    WebDeviceView web;
    g_host->viewDevice(m_ip, web);
    CWebHost& host = CWebHost::Instance();
    if (!web.found || !web.online || web.silent) {
      // No answer: the caller's time-out decides.
      entry["status"] = 0;
      host.Log(entry);
      host.Pause(60000);
      response.setKeepAlive(false);
      response.setStatusAndReason(HTTPResponse::HTTP_SERVICE_UNAVAILABLE);
      response.send();
      return;
    }

    std::string user, scheme;
    if (!Authenticate(request, web.accounts, user, scheme)) {
      // A body is not read for a request that may not send one: a small one
      // is read past so that the connection serves the next try, a larger
      // one (or one of unknown length) ends the connection unread.
      // (Without a length, a body other than a GET's runs to the close.)
      const std::string& method = request.getMethod();
      const bool small =
          !request.getChunkedTransferEncoding() &&
          (request.hasContentLength() ? request.getContentLength64() <= kMaxRefusedBody
                                      : method == Poco::Net::HTTPRequest::HTTP_GET ||
                                            method == Poco::Net::HTTPRequest::HTTP_HEAD ||
                                            method == Poco::Net::HTTPRequest::HTTP_DELETE);
      if (small) {
        // It has no more time than a request head.
        if (t_headEntry) host.HeadWatch().Arm(*t_headEntry, true);
        Discard(request);
      } else
        response.setKeepAlive(false);
      response.setStatusAndReason(HTTPResponse::HTTP_UNAUTHORIZED);
      response.add("WWW-Authenticate", std::string("Digest realm=\"") + kRealm + "\", qop=\"auth\", nonce=\"" +
                                           host.NewNonce() + "\", algorithm=MD5");
      if (m_secure) response.add("WWW-Authenticate", std::string("Basic realm=\"") + kRealm + "\"");
      entry["status"] = 401;
      host.Log(entry);
      Send(response, "Unauthorized");
      return;
    }
    Discard(request);
    entry["user"] = user;
    entry["auth"] = scheme;
    if (web.delayMs > 0 && !host.Pause(web.delayMs)) {
      entry["status"] = 0;
      host.Log(entry);
      response.setKeepAlive(false);
      response.setStatusAndReason(HTTPResponse::HTTP_SERVICE_UNAVAILABLE);
      response.send();
      return;
    }
    WebAnswer answer;
    if (web.status != 0) {
      answer.status = web.status;
      answer.text = HTTPResponse::getReasonForStatus(static_cast<HTTPResponse::HTTPStatus>(web.status));
    } else if (request.getMethod() != Poco::Net::HTTPRequest::HTTP_GET) {
      answer.status = 501;
      answer.text = "Not Implemented";
    } else {
      if (!g_host->answerCgi(m_ip, path, pairs, answer.status, answer.text)) answer = WebAnswer{404, "Not Found"};
    }
    entry["status"] = answer.status;
    host.Log(entry);
    response.setStatusAndReason(static_cast<HTTPResponse::HTTPStatus>(answer.status));
    Send(response, answer.text);
  }

private:
  static void Discard(HTTPServerRequest& request) {
    Poco::NullOutputStream discard;
    Poco::StreamCopier::copyStream(request.stream(), discard);
  }

  static void Send(HTTPServerResponse& response, const std::string& text) {
    response.setContentType("text/plain");
    response.setContentLength(static_cast<std::streamsize>(text.size()));
    response.send() << text;
  }

  bool Authenticate(HTTPServerRequest& request, const std::vector<std::pair<std::string, std::string>>& accounts,
                    std::string& user,
                    std::string& scheme) {
    if (!request.hasCredentials()) return false;
    std::string kind, info;
    try {
      request.getCredentials(kind, info);
    } catch (const Poco::Exception&) {
      return false;
    }
    if (Poco::icompare(kind, "Digest") == 0) {
      Poco::Net::HTTPAuthenticationParams p;
      try {
        p.fromAuthInfo(info);
      } catch (const Poco::Exception&) {
        return false;
      }
      const std::string name = p.get("username", "");
      const std::string nonce = p.get("nonce", "");
      CWebHost& host = CWebHost::Instance();
      if (!host.IsNonce(nonce) || p.get("uri", "") != request.getURI()) return false;
      // The challenge asks for qop "auth": its nonce count is what makes a
      // replayed header (the same count again) tell from a new request.
      uint64_t count = 0;
      if (p.get("qop", "") != "auth" || !NonceCount(p.get("nc", ""), count)) return false;
      for (const auto& a : accounts) {
        if (a.first != name) continue;
        const std::string ha1 = Md5Hex(a.first + ":" + kRealm + ":" + a.second);
        const std::string ha2 = Md5Hex(request.getMethod() + ":" + p.get("uri", ""));
        const std::string expect = Md5Hex(ha1 + ":" + nonce + ":" + p.get("nc", "") + ":" + p.get("cnonce", "") +
                                          ":" + p.get("qop", "") + ":" + ha2);
        if (p.get("response", "") != expect || !host.TakeNonceCount(nonce, count)) return false;
        user = name;
        scheme = "digest";
        return true;
      }
      return false;
    }
    // Basic carries the password itself: only inside TLS.
    if (Poco::icompare(kind, "Basic") == 0 && m_secure) {
      try {
        Poco::Net::HTTPBasicCredentials basic(info);
        for (const auto& a : accounts)
          if (a.first == basic.getUsername() && a.second == basic.getPassword()) {
            user = a.first;
            scheme = "basic";
            return true;
          }
      } catch (const Poco::Exception&) {
      }
    }
    return false;
  }

  // Eight hex digits, as a Digest count is written.
  static bool NonceCount(const std::string& text, uint64_t& count) {
    if (text.size() != 8 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    count = std::strtoull(text.c_str(), nullptr, 16);
    return true;
  }

  std::string m_ip;
  int m_port;
  bool m_secure;
};

class CCgiFactory : public Poco::Net::HTTPRequestHandlerFactory {
public:
  CCgiFactory(std::string ip, int port, bool secure) : m_ip(std::move(ip)), m_port(port), m_secure(secure) {}
  Poco::Net::HTTPRequestHandler* createRequestHandler(const HTTPServerRequest&) override {
    // The request head is in: its time no longer runs.
    if (t_headEntry) CWebHost::Instance().HeadWatch().Arm(*t_headEntry, false);
    return new CCgiHandler(m_ip, m_port, m_secure);
  }

private:
  std::string m_ip;
  int m_port;
  bool m_secure;
};

// An HTTP connection whose request heads the head watch times.
class CWatchedConnection : public Poco::Net::HTTPServerConnection {
public:
  using HTTPServerConnection::HTTPServerConnection;
  void run() override {
    CHeadWatch& watch = CWebHost::Instance().HeadWatch();
    CHeadWatch::Entry entry;
    entry.fd = socket().impl()->sockfd();
    struct Registered {
      CHeadWatch& watch;
      CHeadWatch::Entry& entry;
      Registered(CHeadWatch& w, CHeadWatch::Entry& e) : watch(w), entry(e) {
        watch.Add(entry);
        t_headEntry = &entry;
      }
      ~Registered() {
        t_headEntry = nullptr;
        watch.Remove(entry);
      }
    } registered(watch, entry);
    HTTPServerConnection::run();
  }
};

class CWatchedConnectionFactory : public Poco::Net::TCPServerConnectionFactory {
public:
  CWatchedConnectionFactory(Poco::Net::HTTPServerParams::Ptr params, Poco::Net::HTTPRequestHandlerFactory::Ptr handlers)
      : m_params(std::move(params)), m_handlers(std::move(handlers)) {}
  Poco::Net::TCPServerConnection* createConnection(const Poco::Net::StreamSocket& socket) override {
    return new CWatchedConnection(socket, m_params, m_handlers);
  }

private:
  Poco::Net::HTTPServerParams::Ptr m_params;
  Poco::Net::HTTPRequestHandlerFactory::Ptr m_handlers;
};

// Whether another program listens on the key's address: our servers reuse the
// port, so one of another program (another start of the library, a test)
// that does the same would share their connections. A socket that does not
// reuse the port binds there only while nothing listens.
bool ListenedOnElsewhere(const ServerKey& key) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(static_cast<uint16_t>(key.port));
  const bool taken = ::inet_pton(AF_INET, key.ip.c_str(), &at.sin_addr) == 1 &&
                     ::bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0 && errno == EADDRINUSE;
  ::close(fd);
  return taken;
}

void CWebHost::Start(const ServerKey& key) {
  try {
    bool ours = false;
    {
      std::lock_guard<std::mutex> lock(m_acceptMutex);
      for (auto it = m_held.begin(); it != m_held.end();) it = it->second.expired() ? m_held.erase(it) : std::next(it);
      ours = m_held.count(key) > 0;
    }
    // A stopped socket of ours may still hold the address: the new one binds beside it.
    if (!ours && ListenedOnElsewhere(key)) throw Poco::IOException("the address is taken by another program");
    if (m_wakeFd < 0) {
      m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
      if (m_wakeFd < 0) throw Poco::SystemException("no wake descriptor for the listening thread");
    }
    Poco::Net::SocketAddress address(key.ip, static_cast<Poco::UInt16>(key.port));
    Poco::Net::HTTPServerParams::Ptr params(new Poco::Net::HTTPServerParams);
    params->setMaxThreads(16);
    params->setKeepAlive(true);
    auto listener = std::make_shared<Listener>();
    Poco::Net::HTTPRequestHandlerFactory::Ptr handlers(new CCgiFactory(key.ip, key.port, key.secure));
    if (key.secure) {
      Poco::Net::Context::Ptr context(new Poco::Net::Context(Poco::Net::Context::TLS_SERVER_USE, key.key, key.cert,
                                                             "", Poco::Net::Context::VERIFY_NONE));
      listener->socket = Poco::Net::SecureServerSocket(address, 64, context);
    } else {
      listener->socket = Poco::Net::ServerSocket(address);
    }
    listener->dispatcher = new Poco::Net::TCPServerDispatcher(
        new CWatchedConnectionFactory(params, handlers), m_pool, params);
    {
      std::lock_guard<std::mutex> lock(m_acceptMutex);
      m_held[key] = listener;
      m_servers[key] = std::move(listener);
    }
    if (!m_acceptor.joinable()) m_acceptor = std::thread([this] { Accept(); });
  } catch (const Poco::Exception& e) {
    // A port the system does not give (below 1024, or taken) serves nothing.
    std::fprintf(stderr, "corvalink: no %s service on %s:%d: %s\n", key.secure ? "https" : "http", key.ip.c_str(),
                 key.port, e.displayText().c_str());
  }
}

} // namespace

void NetWebInit(const NetHost* host) { g_host = host; }
void NetWebSync(WebFleet& fleet) {
  if (!g_webHostGone) CWebHost::Instance().Sync(fleet);
}
void NetWebDemand(const std::string& ip) {
  if (!g_webHostGone) CWebHost::Instance().Demand(ip);
}
std::string NetWebLogJson() { return g_webHostGone ? std::string("[]") : CWebHost::Instance().LogJson(); }
void NetWebClearLog() {
  if (!g_webHostGone) CWebHost::Instance().ClearLog();
}

} // namespace corvalink
