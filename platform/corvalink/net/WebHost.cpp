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
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/NetSSL.h>
#include <Poco/Net/SecureServerSocket.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/NullStream.h>
#include <Poco/Random.h>
#include <Poco/StreamCopier.h>
#include <Poco/ThreadPool.h>
#include <Poco/URI.h>
#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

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

class CWebHost {
public:
  static CWebHost& Instance() {
    static CWebHost host;
    return host;
  }
  ~CWebHost() {
    {
      std::lock_guard<std::mutex> lock(m_waitMutex);
      m_closing = true;
    }
    m_wake.notify_all();
    StopUnwanted({});
    if (m_reaper.joinable()) {
      {
        std::lock_guard<std::mutex> lock(m_reapMutex);
        m_reapEnd = true;
      }
      m_reapWake.notify_all();
      m_reaper.join();
    }
    m_pool.joinAll();
  }

  // A small fleet gets its servers at once; a large one gets them as its
  // devices are asked for (Demand), a bounded number at a time, so that a
  // site-sized fleet does not hold a socket and a thread per device.
  void Sync(const WebFleet& fleet) {
    std::map<std::string, std::vector<ServerKey>> byIp = fleet;
    std::set<ServerKey> wanted;
    for (const auto& keys : byIp) wanted.insert(keys.second.begin(), keys.second.end());
    StopUnwanted(wanted);
    {
      std::lock_guard<std::mutex> lock(m_waitMutex);
      ++m_generation; // requests held by the old fleet end now
    }
    m_wake.notify_all();
    m_byIp.swap(byIp);
    for (auto it = m_lastUse.begin(); it != m_lastUse.end();)
      it = m_byIp.count(it->first) ? std::next(it) : m_lastUse.erase(it);
    if (wanted.size() > kEagerServers) return;
    for (const ServerKey& key : wanted) Open(key);
  }

  // The servers of the device at ip, opened when they are not; the least
  // recently asked-for devices give theirs up beyond the bound.
  void Demand(const std::string& ip) {
    auto keys = m_byIp.find(ip);
    if (keys == m_byIp.end()) return;
    m_lastUse[ip] = ++m_useTick;
    for (const ServerKey& key : keys->second) Open(key);
    if (m_servers.size() <= kMaxOpenServers) return;
    std::vector<std::pair<uint64_t, std::string>> byAge;
    std::set<std::string> open;
    for (const auto& s : m_servers) open.insert(s.first.ip);
    for (const std::string& each : open) {
      auto used = m_lastUse.find(each);
      byAge.emplace_back(used == m_lastUse.end() ? 0 : used->second, each);
    }
    std::sort(byAge.begin(), byAge.end());
    std::vector<std::pair<ServerKey, std::shared_ptr<Poco::Net::HTTPServer>>> closing;
    for (const auto& old : byAge) {
      if (m_servers.size() <= kMaxOpenServers) break;
      if (old.second == ip) continue;
      for (auto it = m_servers.lower_bound(ServerKey{old.second, 0, false, "", ""});
           it != m_servers.end() && it->first.ip == old.second;) {
        closing.emplace_back(it->first, std::move(it->second));
        it = m_servers.erase(it);
      }
      // Only open servers are aged: a fleet's worth of addresses keeps no entry each.
      m_lastUse.erase(old.second);
    }
    StopLater(std::move(closing));
  }

  // Each stop waits for its listening thread's poll: they stop side by side.
  void StopUnwanted(const std::set<ServerKey>& wanted) {
    std::vector<std::thread> stopping;
    for (auto it = m_servers.begin(); it != m_servers.end();) {
      if (wanted.count(it->first)) {
        ++it;
        continue;
      }
      std::shared_ptr<Poco::Net::HTTPServer> server = std::move(it->second);
      stopping.emplace_back([server] { server->stop(); });
      it = m_servers.erase(it);
    }
    for (auto& t : stopping) t.join();
  }

  // Waits up to ms, or until the fleet changes or the library unloads; false then.
  bool Pause(int ms) {
    std::unique_lock<std::mutex> lock(m_waitMutex);
    const uint64_t generation = m_generation;
    return !m_wake.wait_for(lock, std::chrono::milliseconds(ms),
                            [&] { return m_closing || m_generation != generation; });
  }

  const std::string& Nonce() const { return m_nonce; }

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
  CWebHost() : m_pool(2, 64) {
    Poco::Random random;
    random.seed();
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%08x%08x%08x", random.next(), random.next(), random.next());
    m_nonce = buffer;
  }

  void Start(const ServerKey& key);

  // A stop waits for the listening thread's poll: done off the caller's path
  // (it holds the library's lock), on a thread of its own.
  void StopLater(std::vector<std::pair<ServerKey, std::shared_ptr<Poco::Net::HTTPServer>>> servers) {
    if (servers.empty()) return;
    {
      std::lock_guard<std::mutex> lock(m_reapMutex);
      for (auto& s : servers) m_reapQueue.push_back(std::move(s));
    }
    if (!m_reaper.joinable()) m_reaper = std::thread([this] { Reap(); });
    m_reapWake.notify_all();
  }
  void Reap() {
    std::unique_lock<std::mutex> lock(m_reapMutex);
    for (;;) {
      m_reapWake.wait(lock, [&] { return m_reapEnd || !m_reapQueue.empty(); });
      if (m_reapQueue.empty()) return;
      std::vector<std::pair<ServerKey, std::shared_ptr<Poco::Net::HTTPServer>>> batch;
      batch.swap(m_reapQueue);
      for (const auto& s : batch) m_reaping.insert(s.first);
      lock.unlock();
      std::vector<std::thread> stopping;
      for (auto& s : batch) stopping.emplace_back([server = s.second] { server->stop(); });
      for (auto& t : stopping) t.join();
      stopping.clear();
      batch.clear(); // the listening sockets close here
      lock.lock();
      m_reaping.clear();
      m_reapDone.notify_all();
    }
  }
  // A server of key still waiting to be stopped comes back; one being stopped
  // is waited for, so that its address is free again.
  std::shared_ptr<Poco::Net::HTTPServer> Reclaim(const ServerKey& key) {
    std::unique_lock<std::mutex> lock(m_reapMutex);
    for (auto it = m_reapQueue.begin(); it != m_reapQueue.end(); ++it)
      if (!(it->first < key) && !(key < it->first)) {
        std::shared_ptr<Poco::Net::HTTPServer> server = std::move(it->second);
        m_reapQueue.erase(it);
        return server;
      }
    m_reapDone.wait(lock, [&] { return !m_reaping.count(key); });
    return nullptr;
  }
  // Opens the server of key, or takes it back from the stopping ones.
  void Open(const ServerKey& key) {
    if (m_servers.count(key)) return;
    if (auto server = Reclaim(key))
      m_servers[key] = std::move(server);
    else
      Start(key);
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
  std::map<ServerKey, std::shared_ptr<Poco::Net::HTTPServer>> m_servers;
  std::map<std::string, std::vector<ServerKey>> m_byIp;
  std::map<std::string, uint64_t> m_lastUse;
  uint64_t m_useTick = 0;
  std::mutex m_reapMutex;
  std::condition_variable m_reapWake;
  std::vector<std::pair<ServerKey, std::shared_ptr<Poco::Net::HTTPServer>>> m_reapQueue;
  std::set<ServerKey> m_reaping;
  std::condition_variable m_reapDone;
  bool m_reapEnd = false;
  std::thread m_reaper;
  std::string m_nonce;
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
    Poco::NullOutputStream discard;
    Poco::StreamCopier::copyStream(request.stream(), discard);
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
      response.setStatusAndReason(HTTPResponse::HTTP_UNAUTHORIZED);
      response.add("WWW-Authenticate", std::string("Digest realm=\"") + kRealm + "\", qop=\"auth\", nonce=\"" +
                                           host.Nonce() + "\", algorithm=MD5");
      if (m_secure) response.add("WWW-Authenticate", std::string("Basic realm=\"") + kRealm + "\"");
      entry["status"] = 401;
      host.Log(entry);
      Send(response, "Unauthorized");
      return;
    }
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
      if (p.get("nonce", "") != CWebHost::Instance().Nonce() || p.get("uri", "") != request.getURI()) return false;
      for (const auto& a : accounts) {
        if (a.first != name) continue;
        const std::string ha1 = Md5Hex(a.first + ":" + kRealm + ":" + a.second);
        const std::string ha2 = Md5Hex(request.getMethod() + ":" + p.get("uri", ""));
        const std::string expect =
            p.has("qop") ? Md5Hex(ha1 + ":" + p.get("nonce", "") + ":" + p.get("nc", "") + ":" + p.get("cnonce", "") +
                                  ":" + p.get("qop", "") + ":" + ha2)
                         : Md5Hex(ha1 + ":" + p.get("nonce", "") + ":" + ha2);
        if (p.get("response", "") != expect) return false;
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

  std::string m_ip;
  int m_port;
  bool m_secure;
};

class CCgiFactory : public Poco::Net::HTTPRequestHandlerFactory {
public:
  CCgiFactory(std::string ip, int port, bool secure) : m_ip(std::move(ip)), m_port(port), m_secure(secure) {}
  Poco::Net::HTTPRequestHandler* createRequestHandler(const HTTPServerRequest&) override {
    return new CCgiHandler(m_ip, m_port, m_secure);
  }

private:
  std::string m_ip;
  int m_port;
  bool m_secure;
};

void CWebHost::Start(const ServerKey& key) {
  try {
    Poco::Net::SocketAddress address(key.ip, static_cast<Poco::UInt16>(key.port));
    Poco::Net::HTTPServerParams::Ptr params(new Poco::Net::HTTPServerParams);
    params->setMaxThreads(16);
    params->setKeepAlive(true);
    std::unique_ptr<Poco::Net::HTTPServer> server;
    if (key.secure) {
      Poco::Net::Context::Ptr context(new Poco::Net::Context(Poco::Net::Context::TLS_SERVER_USE, key.key, key.cert,
                                                             "", Poco::Net::Context::VERIFY_NONE));
      Poco::Net::SecureServerSocket socket(address, 64, context);
      server.reset(new Poco::Net::HTTPServer(new CCgiFactory(key.ip, key.port, true), m_pool, socket, params));
    } else {
      Poco::Net::ServerSocket socket(address);
      server.reset(new Poco::Net::HTTPServer(new CCgiFactory(key.ip, key.port, false), m_pool, socket, params));
    }
    server->start();
    m_servers[key] = std::shared_ptr<Poco::Net::HTTPServer>(std::move(server));
  } catch (const Poco::Exception& e) {
    // A port the system does not give (below 1024, or taken) serves nothing.
    std::fprintf(stderr, "corvalink: no %s service on %s:%d: %s\n", key.secure ? "https" : "http", key.ip.c_str(),
                 key.port, e.displayText().c_str());
  }
}

} // namespace

void NetWebInit(const NetHost* host) { g_host = host; }
void NetWebSync(const WebFleet& fleet) { CWebHost::Instance().Sync(fleet); }
void NetWebDemand(const std::string& ip) { CWebHost::Instance().Demand(ip); }
std::string NetWebLogJson() { return CWebHost::Instance().LogJson(); }
void NetWebClearLog() { CWebHost::Instance().ClearLog(); }

} // namespace corvalink
