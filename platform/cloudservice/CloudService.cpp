/*
 * Runs an HTTPS server on a loopback address that answers update checks and package downloads, and
 * can be told to answer slowly, wrongly or not at all. Start opens the socket; for each request
 * CFactory makes a CHandler, which records the request and passes it to Check or Package. Faults
 * are looked up by name, "check" for the update check and the package name for a download.
 * Handlers and the public methods share one Impl under its mutex, and its condition variable wakes
 * waiting handlers when a fault changes or Stop is called.
 */
#include "cloudservice/CloudService.h"

#include "cloudservice/CloudPackage.h"

#include <Poco/MD5Engine.h>
#include <Poco/Net/Context.h>
#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerRequestImpl.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/IPAddress.h>
#include <Poco/Net/NetSSL.h>
#include <Poco/Net/SecureServerSocket.h>
#include <Poco/NullStream.h>
#include <Poco/StreamCopier.h>
#include <Poco/ThreadPool.h>
#include <Poco/URI.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace cloudservice {

// package is the key into Impl::packages, not the bytes themselves.
struct Release {
  std::string deviceClass;
  std::string version;
  std::string package;
};

// The mutex guards stopping, releases, packages, faults and requests. It is not recursive, so
// FaultOf, Pause and Stalled must be called without holding it. Start fills ip and port before the
// server takes requests.
struct CCloudService::Impl {
  mutable std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::vector<Release> releases;
  // Shared constant bytes let a running download keep its package when AddRelease replaces the
  // entry.
  std::map<std::string, std::shared_ptr<const std::string>> packages;
  std::map<std::string, Fault> faults;
  std::vector<Request> requests;
  // The service's own threads, ended on Stop: threads of the shared default
  // pool would outlive OpenSSL's clean-up at exit and keep its per-thread state.
  Poco::ThreadPool pool{2, 16};
  std::unique_ptr<Poco::Net::HTTPServer> server;
  std::string ip;
  int port = 0;

  // Hands out a copy, so a request keeps the settings it began with. The exception is a stall,
  // which Stalled looks up again.
  Fault FaultOf(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = faults.find(name);
    return it == faults.end() ? Fault() : it->second;
  }
  // Waits ms, or until the service stops; false when it stops.
  bool Pause(int ms) {
    std::unique_lock<std::mutex> lock(mutex);
    // The wait returns the value of stopping, so a wake caused by a fault change does not shorten
    // the pause.
    return !wake.wait_for(lock, std::chrono::milliseconds(ms), [&] { return stopping; });
  }
  // Blocks without a time limit until the fault for name is gone or no longer stalls, which gives
  // false, or until the service stops, which gives true.
  bool Stalled(const std::string& name) {
    std::unique_lock<std::mutex> lock(mutex);
    wake.wait(lock, [&] {
      // Looked up anew at each wake, because the map may have changed while the lock was released.
      auto it = faults.find(name);
      return stopping || it == faults.end() || !it->second.stall;
    });
    return stopping;
  }
};

namespace {

// The unsigned char parameter matters: toupper is undefined for negative values other than EOF.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

// Takes numeric IPv4 addresses only, so "::1" is refused.
bool IsLoopback(const std::string& ip) {
  Poco::Net::IPAddress address;
  return Poco::Net::IPAddress::tryParse(ip, address) && address.family() == Poco::Net::IPAddress::IPv4 &&
         address.isLoopback();
}

// The name becomes the last part of a download address without escaping, so slashes, spaces and
// percent signs are refused: "fw-1.2.bin" passes, "a/b" does not.
bool IsSafeName(const std::string& name) {
  if (name.empty() || name.size() > 200 || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '_' || c == '-';
  });
}

class CHandler : public Poco::Net::HTTPRequestHandler {
public:
  explicit CHandler(std::shared_ptr<CCloudService::Impl> impl) : m_impl(std::move(impl)) {}

  void handleRequest(Poco::Net::HTTPServerRequest& request, Poco::Net::HTTPServerResponse& response) override {
    // Reads the request body to its end before answering, though nothing uses it.
    Poco::NullOutputStream discard;
    Poco::StreamCopier::copyStream(request.stream(), discard);
    {
      std::lock_guard<std::mutex> lock(m_impl->mutex);
      // Recorded before routing, so requests answered with 404 or 405 appear too. After 10000
      // entries further requests are still answered but no longer recorded. The lock ends with
      // this block because the handlers below take it themselves.
      if (m_impl->requests.size() < 10000)
        m_impl->requests.push_back({request.getMethod(), request.getURI(), request.get("Range", "")});
    }
    Poco::URI uri(request.getURI());
    // The path comes without the query and percent-decoded, whereas the record keeps the address
    // as it was sent.
    const std::string path = uri.getPath();
    if (request.getMethod() != Poco::Net::HTTPRequest::HTTP_GET) return Status(response, 405);
    if (path == "/upgrade/check") return Check(uri, response);
    const std::string prefix = "/packages/";
    if (path.compare(0, prefix.size(), prefix) == 0) return Package(path.substr(prefix.size()), request, response);
    Status(response, 404);
  }

private:
  static void Status(Poco::Net::HTTPServerResponse& response, int status) {
    response.setStatus(static_cast<Poco::Net::HTTPResponse::HTTPStatus>(status));
    response.setContentLength(0);
    response.send();
  }

  void Check(const Poco::URI& uri, Poco::Net::HTTPServerResponse& response) {
    // Faults apply in the order delay, stall, status, so a delay combined with a status gives that
    // status late. A stop during either wait gives 503.
    const Fault fault = m_impl->FaultOf("check");
    if (fault.slowMs > 0 && !m_impl->Pause(fault.slowMs)) return Status(response, 503);
    if (fault.stall && m_impl->Stalled("check")) return Status(response, 503);
    if (fault.status) return Status(response, fault.status);
    // A missing version stays empty and compares like 0, so a release numbered 1.0 counts as
    // newer.
    std::string deviceClass, version;
    for (const auto& pair : uri.getQueryParameters()) {
      if (pair.first == "class") deviceClass = pair.second;
      else if (pair.first == "version") version = pair.second;
    }
    Json::Value answer(Json::objectValue);
    answer["hasNewVersion"] = 0;
    {
      std::lock_guard<std::mutex> lock(m_impl->mutex);
      // Points into releases, so it is valid only under this lock, and the answer fields are
      // filled before the lock ends. Of releases 1.3 and 1.10, a device at 1.2 is offered 1.10;
      // between equal versions the one added first stays.
      const Release* best = nullptr;
      for (const Release& r : m_impl->releases)
        if (Upper(r.deviceClass) == Upper(deviceClass) && CompareVersions(r.version, version) > 0 &&
            (!best || CompareVersions(r.version, best->version) > 0))
          best = &r;
      if (best) {
        answer["hasNewVersion"] = 1;
        answer["newVersion"] = best->version;
        answer["packageUrl"] =
            "https://" + m_impl->ip + ":" + std::to_string(m_impl->port) + "/packages/" + best->package;
        // What the download is checked against once it is whole.
        auto package = m_impl->packages.find(best->package);
        // The fault of the package, not the one of the check, decides whether size and checksum
        // are left out.
        auto packageFault = m_impl->faults.find(best->package);
        if (package != m_impl->packages.end()) {
          if (packageFault == m_impl->faults.end() || !packageFault->second.noSize)
            answer["packageSize"] = static_cast<Json::UInt64>(package->second->size());
          if (packageFault == m_impl->faults.end() || !packageFault->second.noChecksum) {
            // Covers the whole package with its header, unlike the md5 line inside the package,
            // which covers the firmware.
            Poco::MD5Engine md5;
            md5.update(*package->second);
            answer["packageMd5"] = Poco::DigestEngine::digestToHex(md5.digest());
          }
        }
      }
    }
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    const std::string text = Json::writeString(builder, answer);
    response.setContentType("application/json");
    if (fault.trickleMs > 0) {
      // The full length is announced first, then one byte goes out per pause: 100 bytes at 50 ms
      // take about 5 seconds. A stop leaves the answer short.
      response.setContentLength(static_cast<std::streamsize>(text.size()));
      std::ostream& out = response.send();
      for (const char c : text) {
        out.put(c);
        out.flush();
        if (!out || !m_impl->Pause(fault.trickleMs)) return;
      }
      return;
    }
    response.sendBuffer(text.data(), text.size());
  }

  void Package(const std::string& name, Poco::Net::HTTPServerRequest& request,
               Poco::Net::HTTPServerResponse& response) {
    // Holding its own reference, the download sends without keeping the lock.
    std::shared_ptr<const std::string> body;
    {
      std::lock_guard<std::mutex> lock(m_impl->mutex);
      auto it = m_impl->packages.find(name);
      if (it != m_impl->packages.end()) body = it->second;
    }
    const Fault fault = m_impl->FaultOf(name);
    // Tested before the package is, so a status can also be set for a name that has no package.
    if (fault.status) return Status(response, fault.status);
    if (!body) return Status(response, 404);
    long long from = 0;
    const std::string range = request.get("Range", "");
    if (!range.empty()) {
      // Only the open form "bytes=N-" is taken; "bytes=0-99" gets 416. For "bytes=100-", 10
      // characters long, the number is the 3 characters from position 6. The two tests ensure at
      // least 7 characters, so the subtraction below cannot wrap.
      if (range.compare(0, 6, "bytes=") != 0 || range.back() != '-') return Status(response, 416);
      try {
        from = std::stoll(range.substr(6, range.size() - 7));
      } catch (...) {
        return Status(response, 416);
      }
      if (from < 0 || from > static_cast<long long>(body->size())) return Status(response, 416);
      // This fault makes the answer start elsewhere than asked, and Content-Range names the place
      // really used.
      if (fault.rangeFrom >= 0) from = std::min(fault.rangeFrom, static_cast<long long>(body->size()));
      response.setStatus(Poco::Net::HTTPResponse::HTTP_PARTIAL_CONTENT);
      response.set("Content-Range", "bytes " + std::to_string(from) + "-" + std::to_string(body->size() - 1) + "/" +
                                        std::to_string(body->size()));
    }
    response.setContentType("application/octet-stream");
    if (range.empty() && (fault.endless || fault.claimLength >= 0)) return Longer(*body, fault, response);
    // Announces all remaining bytes even if cutAfter will end the transfer earlier, so the client
    // can notice the missing part.
    response.setContentLength(static_cast<std::streamsize>(body->size() - from));
    std::ostream& out = response.send();
    const size_t chunk = 16 * 1024;
    long long sent = 0;
    for (size_t at = static_cast<size_t>(from); at < body->size();) {
      // Asked before each chunk, so a stall set again during the download takes hold again,
      // provided the fault had stall when the request began.
      if (fault.stall && m_impl->Stalled(name)) return;
      size_t n = std::min(chunk, body->size() - at);
      // cutAfter counts the bytes of this answer, not the position in the package. With 20000, the
      // first chunk is 16384 bytes and the second is cut to 3616.
      if (fault.cutAfter >= 0 && sent + static_cast<long long>(n) > fault.cutAfter)
        n = static_cast<size_t>(std::max(0LL, fault.cutAfter - sent));
      out.write(body->data() + at, static_cast<std::streamsize>(n));
      out.flush();
      if (!out) return;
      at += n;
      sent += static_cast<long long>(n);
      if (fault.cutAfter >= 0 && sent >= fault.cutAfter && fault.reset) {
        Poco::Net::StreamSocket& socket = static_cast<Poco::Net::HTTPServerRequestImpl&>(request).socket();
        // With a linger time of 0 the close sends a TCP reset instead of an orderly end.
        socket.setLinger(true, 0);
        socket.close();
        return;
      }
      if (fault.cutAfter >= 0 && sent >= fault.cutAfter) {
        // Closing the socket under the response cuts the transfer short.
        response.setKeepAlive(false);
        throw Poco::Exception("cut");
      }
      // One pause per 16 KiB chunk: 100 ms allows at most about 160 KiB a second.
      if (fault.slowMs > 0 && !m_impl->Pause(fault.slowMs)) return;
    }
  }

  // A whole answer longer than the package: it ends when the client goes,
  // the service stops, or (endless) after claimLength bytes, else 1 GiB.
  void Longer(const std::string& package, const Fault& fault, Poco::Net::HTTPServerResponse& response) {
    response.setKeepAlive(false);
    // With neither a length nor chunked encoding, only the closing of the connection marks the
    // end, which is why keep-alive is off.
    if (fault.endless) response.setChunkedTransferEncoding(false);
    else response.setContentLength64(fault.claimLength);
    std::ostream& out = response.send();
    const long long length = fault.endless && fault.claimLength < 0 ? (1LL << 30) : fault.claimLength;
    const std::string filler(16 * 1024, 'z');
    long long sent = 0;
    while (sent < length) {
      {
        // This loop never calls Pause or Stalled, so it has to look for a stop itself.
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        if (m_impl->stopping) return;
      }
      // The package goes out first, in one piece, then filler. For a package of 100 bytes and a
      // length of 20000 the writes are 100, 16384 and 3516 bytes.
      const std::string& from = sent < static_cast<long long>(package.size()) ? package : filler;
      const size_t at = &from == &package ? static_cast<size_t>(sent) : 0;
      const size_t n = static_cast<size_t>(std::min<long long>(from.size() - at, length - sent));
      out.write(from.data() + at, static_cast<std::streamsize>(n));
      out.flush();
      if (!out) return;
      sent += static_cast<long long>(n);
    }
  }

  std::shared_ptr<CCloudService::Impl> m_impl;
};

// Impl owns the server, the server this factory, and the factory holds Impl. Stop breaks that
// circle when it resets the server.
class CFactory : public Poco::Net::HTTPRequestHandlerFactory {
public:
  explicit CFactory(std::shared_ptr<CCloudService::Impl> impl) : m_impl(std::move(impl)) {}
  Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest&) override {
    return new CHandler(m_impl);
  }

private:
  std::shared_ptr<CCloudService::Impl> m_impl;
};

// Collects the runs of digits and skips everything else: "v1.10-rc2" gives 1, 10 and 2. An n of -1
// means no run is open, so a lone 0 still counts.
std::vector<long long> Numbers(const std::string& text) {
  std::vector<long long> out;
  long long n = -1;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      n = (n < 0 ? 0 : n) * 10 + (c - '0');
      // The limit keeps the next multiplication by 10 in range; larger numbers all compare as
      // equal.
      if (n > 1000000000LL) n = 1000000000LL;
    } else if (n >= 0) {
      out.push_back(n);
      n = -1;
    }
  }
  if (n >= 0) out.push_back(n);
  return out;
}

} // namespace

// Compares number by number and not as text, so 1.9 is below 1.10. Missing parts count as 0, which
// makes 1.2 equal to 1.2.0.
int CompareVersions(const std::string& a, const std::string& b) {
  const auto x = Numbers(a), y = Numbers(b);
  for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
    const long long p = i < x.size() ? x[i] : 0, q = i < y.size() ? y[i] : 0;
    if (p != q) return p < q ? -1 : 1;
  }
  return 0;
}

CCloudService::CCloudService() : m_impl(std::make_shared<Impl>()) {}

// Needed for the release of Impl as well, since a live server would keep it referenced.
CCloudService::~CCloudService() { Stop(); }

bool CCloudService::Start(const std::string& ip, int port, const std::string& certFile, const std::string& keyFile,
                          std::string* error) {
  if (!IsLoopback(ip)) {
    if (error) *error = "the service listens only on 127.0.0.0/8";
    return false;
  }
  try {
    static std::once_flag once;
    // The set-up of the SSL library runs once per process, however many services are started.
    std::call_once(once, [] { Poco::Net::initializeSSL(); });
    // Poco takes the key file before the certificate, the reverse of Start's own parameters.
    // Clients are not asked for a certificate.
    Poco::Net::Context::Ptr context(new Poco::Net::Context(Poco::Net::Context::TLS_SERVER_USE, keyFile, certFile, "",
                                                           Poco::Net::Context::VERIFY_NONE));
    Poco::Net::SecureServerSocket socket(Poco::Net::SocketAddress(ip, static_cast<Poco::UInt16>(port)), 64, context);
    Poco::Net::HTTPServerParams::Ptr params(new Poco::Net::HTTPServerParams);
    params->setMaxThreads(16);
    params->setKeepAlive(false);
    m_impl->ip = ip;
    // Read back from the bound socket, so with port 0 this is the port the system chose.
    m_impl->port = socket.address().port();
    {
      std::lock_guard<std::mutex> lock(m_impl->mutex);
      // Must be lowered before the server starts, or Pause and Stalled would end at once.
      m_impl->stopping = false;
    }
    m_impl->server.reset(new Poco::Net::HTTPServer(new CFactory(m_impl), m_impl->pool, socket, params));
    m_impl->server->start();
    return true;
  } catch (const Poco::Exception& e) {
    if (error) *error = e.displayText();
    return false;
  }
}

// The order matters: handlers waiting in Pause or Stalled are woken first, then the server ends
// its connections, and the pool's threads are stopped last. Without a server there is nothing to
// do, so a second call returns at once.
void CCloudService::Stop() {
  if (!m_impl->server) return;
  {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->stopping = true;
  }
  m_impl->wake.notify_all();
  m_impl->server->stopAll(true);
  m_impl->server.reset();
  m_impl->pool.stopAll();
}

int CCloudService::Port() const { return m_impl->port; }

std::string CCloudService::BaseUrl() const { return "https://" + m_impl->ip + ":" + std::to_string(m_impl->port); }

void CCloudService::AddRelease(const std::string& deviceClass, const std::string& version,
                               const std::string& packageName, const std::string& package) {
  // One lock covers both steps, so a check never sees a release before its package is stored.
  // Reusing a package name replaces the bytes for earlier releases of that name too.
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  m_impl->releases.push_back({deviceClass, version, packageName});
  m_impl->packages[packageName] = std::make_shared<const std::string>(package);
}

bool CCloudService::LoadCatalogue(const Json::Value& catalogue, std::string* error) {
  const Json::Value& list = catalogue["releases"];
  if (!catalogue.isObject() || !list.isArray()) {
    if (error) *error = "expected {\"releases\": [...]}";
    return false;
  }
  // Entries are added as they are read, so those before a bad one stay when this returns false.
  for (const Json::Value& r : list) {
    if (!r.isObject() || !r["class"].isString() || !r["version"].isString() || !r["package"].isString() ||
        !IsSafeName(r["package"].asString())) {
      if (error) *error = "a release needs texts class, version and package (a plain file name)";
      return false;
    }
    const std::string firmware = r["firmware"].isString() ? r["firmware"].asString() : "firmware";
    AddRelease(r["class"].asString(), r["version"].asString(), r["package"].asString(),
               MakeCloudPackage(r["class"].asString(), r["version"].asString(), firmware));
  }
  return true;
}

void CCloudService::SetFault(const std::string& name, const Fault& fault) {
  {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->faults[name] = fault;
  }
  // Wakes stalled handlers so that they look up their fault again. The other settings reach only
  // requests that read their fault after this change.
  m_impl->wake.notify_all();
}

void CCloudService::ClearFaults() {
  {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->faults.clear();
  }
  // With no fault left, each stalled handler goes on with its answer.
  m_impl->wake.notify_all();
}

std::vector<Request> CCloudService::Requests() const {
  // The list is copied under the lock, as handlers may be adding to it.
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  return m_impl->requests;
}

void CCloudService::ClearRequests() {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  // Also makes room again under the limit on recorded requests.
  m_impl->requests.clear();
}

} // namespace cloudservice
