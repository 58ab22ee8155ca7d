// The cloud upgrade service as the library reaches it (CorvaCloud.h): checks
// and downloads over HTTPS, to the configured loopback service only. The
// network module's client part.
#include "corvalink/net/NetParts.h"
#include "corvalink/OwnFile.h"
#include "connguard/ConnGuards.h"

#include <Poco/DigestEngine.h>
#include <Poco/MD5Engine.h>
#include <Poco/Net/Context.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/HTTPSClientSession.h>
#include <Poco/Net/IPAddress.h>
#include <Poco/Net/NetSSL.h>
#include <Poco/Net/RejectCertificateHandler.h>
#include <Poco/Net/SSLManager.h>
#include <Poco/URI.h>
#include <json/json.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace corvalink {
namespace {

struct Service {
  std::string host;
  int port = 0;
  std::string caFile;
  int stallMs = 10000;
};

std::string Text(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

using connguard::BoundedHttpsSession;
using connguard::BrokenPipeBlock;
using connguard::Deadline;

void InitSslOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    Poco::Net::initializeSSL();
    Poco::Net::SSLManager::InvalidCertificateHandlerPtr reject(new Poco::Net::RejectCertificateHandler(false));
    Poco::Net::SSLManager::instance().initializeClient(nullptr, reject, nullptr);
  });
}

// "https://127.a.b.c:port" on loopback, nothing else.
bool ParseService(const std::string& url, Service& service) {
  try {
    Poco::URI uri(url);
    Poco::Net::IPAddress address;
    if (uri.getScheme() != "https" || !Poco::Net::IPAddress::tryParse(uri.getHost(), address) ||
        address.family() != Poco::Net::IPAddress::IPv4 || !address.isLoopback() || uri.getPort() == 0)
      return false;
    service.host = uri.getHost();
    service.port = uri.getPort();
    return true;
  } catch (const Poco::Exception&) {
    return false;
  }
}

// What the service's check said of a package: the finished download must match it.
struct Catalogued {
  long long size = -1; // unknown
  std::string md5;     // lower-case hex; empty when not given
};

// The MD5 of a file in lower-case hex; empty when it cannot be read.
std::string FileMd5(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::string();
  Poco::MD5Engine md5;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) md5.update(buffer, n);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return failed ? std::string() : Poco::DigestEngine::digestToHex(md5.digest());
}

// A ".part" left at the package's name is taken only when it is a regular
// file of this user with one name (OwnFile.h).
FILE* OpenPart(const std::string& part, bool append) { return OpenOwnStream(part, !append, 0600); }

// A package whose size the catalogue does not give is taken only up to what
// a firmware package can be, and never past the room its disk has left.
const long long kMaxUnlistedPackageBytes = 2LL << 30;
const long long kDiskMargin = 64LL << 20;

// What a file beside path may still grow to: the free room of its disk less
// the margin, within the process's file-size limit.
long long Room(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  unsigned long long room = kMaxUnlistedPackageBytes;
  struct statvfs disk {};
  if (::statvfs(folder.c_str(), &disk) == 0) {
    const unsigned long long free = static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
    room = std::min(room, free > kDiskMargin ? free - kDiskMargin : 0);
  }
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    room = std::min<unsigned long long>(room, limit.rlim_cur);
  return static_cast<long long>(room);
}

bool IsMd5Text(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

struct Download {
  int32_t handle = 0;
  Catalogued expected;
  std::string path;    // the target on the service
  std::string savePath;
  CorvaCloudDownloadCallback callback = nullptr;
  void* user = nullptr;
  std::atomic<bool> stop{false};
  std::mutex sessionMutex;
  int socket = -1; // the open connection's descriptor, while there is one
  std::thread thread;
};

class CCloud {
public:
  static CCloud& Instance() {
    static CCloud cloud;
    return cloud;
  }
  ~CCloud() { StopAll(); }

  bool SetService(const char* url, const char* ca, int stallMs) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_configured = true;
    m_hasService = false;
    if (!url || !*url) return true;
    Service s;
    if (!ParseService(url, s)) return false;
    s.caFile = ca ? ca : "";
    if (stallMs > 0) s.stallMs = stallMs;
    m_service = s;
    m_hasService = true;
    return true;
  }

  bool GetService(Service& s) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_configured) {
      m_configured = true;
      const char* url = std::getenv("CORVALINK_CLOUD_URL");
      const char* ca = std::getenv("CORVALINK_CLOUD_CA");
      Service env;
      if (url && ParseService(url, env)) {
        env.caFile = ca ? ca : "";
        m_service = env;
        m_hasService = true;
      }
    }
    s = m_service;
    return m_hasService;
  }

  static Poco::Net::Context::Ptr Context(const Service& s) {
    InitSslOnce();
    return new Poco::Net::Context(Poco::Net::Context::TLS_CLIENT_USE, "", "", s.caFile,
                                  Poco::Net::Context::VERIFY_RELAXED, 9, false);
  }

  // The texts are the caller's, completed from its device.
  int32_t Check(const std::string& deviceClass, const std::string& sn, const std::string& version, int32_t waitMs,
                NET_OUT_CLOUD_UPGRADER_CHECK* out, uint32_t& err) {
    Service s;
    if (!GetService(s)) {
      err = CORVA_ERR_TIMEOUT;
      return 0;
    }
    const BrokenPipeBlock quietPipe;
    const int ms = waitMs > 0 ? waitMs : 5000;
    Deadline deadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(ms));
    try {
      BoundedHttpsSession session(deadline, s.host, static_cast<Poco::UInt16>(s.port), Context(s));
      session.setTimeout(deadline.Remaining());
      Poco::URI target("/upgrade/check");
      target.addQueryParameter("class", deviceClass);
      target.addQueryParameter("sn", sn);
      target.addQueryParameter("version", version);
      Poco::Net::HTTPRequest request(Poco::Net::HTTPRequest::HTTP_GET, target.getPathAndQuery(),
                                     Poco::Net::HTTPMessage::HTTP_1_1);
      session.sendRequest(request);
      Poco::Net::HTTPResponse response;
      std::istream& body = session.receiveResponse(response);
      std::string text;
      char buffer[4096];
      while (body.read(buffer, sizeof buffer) || body.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(body.gcount()));
        if (text.size() > 65536) break;
      }
      // The stream ends quietly when the deadline shuts the connection.
      if (deadline.Passed()) {
        err = CORVA_ERR_TIMEOUT;
        return 0;
      }
      Json::Value answer;
      Json::CharReaderBuilder builder;
      std::string errors;
      std::istringstream stream(text);
      if (response.getStatus() != Poco::Net::HTTPResponse::HTTP_OK ||
          !Json::parseFromStream(builder, stream, &answer, &errors) || !answer.isObject()) {
        err = CORVA_ERR_RETURN_DATA;
        return 0;
      }
      std::memset(reinterpret_cast<char*>(out) + 4, 0, sizeof *out - 4);
      const Json::Value& has = answer["hasNewVersion"];
      out->HasNewVersion = has.isInt() ? has.asInt() : 0;
      const Json::Value& nv = answer["newVersion"];
      const Json::Value& url = answer["packageUrl"];
      if (nv.isString()) std::snprintf(out->NewVersion, sizeof out->NewVersion, "%s", nv.asCString());
      if (url.isString()) {
        std::snprintf(out->PackageUrl, sizeof out->PackageUrl, "%s", url.asCString());
        Catalogued c;
        const Json::Value& size = answer["packageSize"];
        if (size.isInt64() && size.asInt64() >= 0) c.size = size.asInt64();
        const Json::Value& md5 = answer["packageMd5"];
        if (md5.isString() && IsMd5Text(md5.asString())) {
          c.md5 = md5.asString();
          for (char& ch : c.md5) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_catalogue.size() >= 4096) m_catalogue.clear();
        m_catalogue[Text(out->PackageUrl, sizeof out->PackageUrl)] = c;
      }
      return 1;
    } catch (const Poco::TimeoutException&) {
      err = CORVA_ERR_TIMEOUT;
    } catch (const Poco::Exception&) {
      // Whatever broke when the deadline shut the connection, the check ran out of time.
      err = deadline.Passed() ? CORVA_ERR_TIMEOUT : CORVA_ERR_CONNECT_FAILED;
    } catch (const std::exception&) {
      err = deadline.Passed() ? CORVA_ERR_TIMEOUT : CORVA_ERR_CONNECT_FAILED;
    }
    return 0;
  }

  int32_t Start(const NET_IN_START_CLOUD_DOWNLOAD* in, NET_OUT_START_CLOUD_DOWNLOAD* out, uint32_t& err) {
    if (!in || !out || in->dwSize != sizeof(NET_IN_START_CLOUD_DOWNLOAD) ||
        out->dwSize != sizeof(NET_OUT_START_CLOUD_DOWNLOAD) || !in->cbDownload) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    const std::string url = Text(in->szUrl, sizeof in->szUrl);
    const std::string save = Text(in->szSavePath, sizeof in->szSavePath);
    Service s;
    if (!GetService(s)) {
      err = CORVA_ERR_TIMEOUT;
      return 0;
    }
    // Only the configured service, whatever address the check handed out.
    Service asked;
    std::string path;
    try {
      Poco::URI uri(url);
      path = uri.getPathEtc();
      if (!ParseService(url, asked) || asked.host != s.host || asked.port != s.port || path.empty() || save.empty()) {
        err = CORVA_ERR_ILLEGAL_PARAM;
        return 0;
      }
    } catch (const Poco::Exception&) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    auto d = std::make_shared<Download>();
    d->path = path;
    d->savePath = save;
    d->callback = in->cbDownload;
    d->user = in->userData;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      auto known = m_catalogue.find(url);
      if (known != m_catalogue.end()) d->expected = known->second;
      d->handle = m_next++;
      if (m_next <= 0) m_next = 1;
      m_downloads[d->handle] = d;
    }
    d->thread = std::thread([this, d, s] { Run(*d, s); });
    return d->handle;
  }

  int32_t Stop(int32_t handle, uint32_t& err) {
    std::shared_ptr<Download> d;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      auto it = m_downloads.find(handle);
      if (it == m_downloads.end()) {
        err = CORVA_ERR_INVALID_HANDLE;
        return 0;
      }
      d = it->second;
      m_downloads.erase(it);
    }
    End(d);
    return 1;
  }

  void StopAll() {
    std::map<int32_t, std::shared_ptr<Download>> all;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      all.swap(m_downloads);
    }
    for (auto& d : all) End(d.second);
  }

  int32_t Count() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int32_t>(m_downloads.size());
  }

private:
  static void End(const std::shared_ptr<Download>& d) {
    d->stop = true;
    {
      // Shut the connection at the socket level: the transfer's own thread
      // then sees the end, and its TLS state is touched by no other thread.
      std::lock_guard<std::mutex> lock(d->sessionMutex);
      if (d->socket >= 0) ::shutdown(d->socket, SHUT_RDWR);
    }
    if (d->thread.get_id() == std::this_thread::get_id()) d->thread.detach();
    else if (d->thread.joinable()) d->thread.join();
  }

  static void Report(Download& d, int32_t state, uint32_t progress) {
    if (!d.stop) d.callback(d.handle, state, 0, progress, d.user);
  }

  // A leftover ".part" that does not fit the package (the service refuses its
  // range or answers it from another place, or the whole does not match the
  // catalogue) is dropped and the package fetched once more from its start.
  void Run(Download& d, const Service& s) {
    const BrokenPipeBlock quietPipe;
    const std::string part = d.savePath + ".part";
    if (Attempt(d, s, part, true) == Restart && !d.stop) {
      std::remove(part.c_str());
      if (Attempt(d, s, part, false) == Restart) {
        std::remove(part.c_str());
        Report(d, CORVA_CLOUD_DOWNLOAD_FAILED, 0);
      }
    }
  }

  enum Outcome { Ended, Restart };

  Outcome Attempt(Download& d, const Service& s, const std::string& part, bool resume) {
    struct stat st {};
    long long have = resume && ::lstat(part.c_str(), &st) == 0 && IsOwnFile(st) ? st.st_size : 0;
    // Only a whole that the catalogue's checksum can vouch for may be made of
    // two transfers: without one, a leftover of other bytes would pass.
    if (d.expected.md5.empty()) have = 0;
    if (have > 0 && d.expected.size >= 0 && have >= d.expected.size) return Restart;
    const bool resumed = have > 0;
    FILE* file = nullptr;
    try {
      Poco::Net::HTTPSClientSession session(s.host, static_cast<Poco::UInt16>(s.port), Context(s));
      session.setTimeout(Poco::Timespan(0, s.stallMs * 1000));
      struct Clear {
        Download& d;
        ~Clear() {
          std::lock_guard<std::mutex> lock(d.sessionMutex);
          d.socket = -1;
        }
      } clear{d};
      Poco::Net::HTTPRequest request(Poco::Net::HTTPRequest::HTTP_GET, d.path, Poco::Net::HTTPMessage::HTTP_1_1);
      if (have > 0) request.set("Range", "bytes=" + std::to_string(have) + "-");
      if (d.stop) return Ended;
      std::ostream& sending = session.sendRequest(request);
      (void)sending;
      {
        std::lock_guard<std::mutex> lock(d.sessionMutex);
        d.socket = session.socket().impl()->sockfd();
        if (d.stop) return Ended;
      }
      Poco::Net::HTTPResponse response;
      std::istream& body = session.receiveResponse(response);
      long long total;
      if (response.getStatus() == Poco::Net::HTTPResponse::HTTP_REQUESTED_RANGE_NOT_SATISFIABLE && have > 0) {
        return Restart; // the leftover is longer than the package
      } else if (response.getStatus() == Poco::Net::HTTPResponse::HTTP_PARTIAL_CONTENT && have > 0) {
        long long from = -1, last = -1;
        total = -1;
        const std::string range = response.get("Content-Range", "");
        if (std::sscanf(range.c_str(), "bytes %lld-%lld/%lld", &from, &last, &total) != 3 || from != have ||
            total <= have || (d.expected.size >= 0 && total != d.expected.size) ||
            (d.expected.size < 0 && total > kMaxUnlistedPackageBytes))
          return Restart;
        if (d.expected.size < 0 && total - have > Room(part)) {
          Report(d, CORVA_CLOUD_DOWNLOAD_NO_DISK_SPACE, 0);
          return Ended;
        }
        file = OpenPart(part, true);
      } else if (response.getStatus() == Poco::Net::HTTPResponse::HTTP_OK) {
        have = 0;
        total = response.getContentLength64();
        // A whole answer of another length than the catalogue's is not the
        // package; one of no length is bounded by the catalogue's, and without
        // either it could never be checked: nothing of it reaches the disk.
        if ((total >= 0 && d.expected.size >= 0 && total != d.expected.size) || (total < 0 && d.expected.size < 0) ||
            (d.expected.size < 0 && total > kMaxUnlistedPackageBytes)) {
          std::remove(part.c_str());
          Report(d, CORVA_CLOUD_DOWNLOAD_FAILED, 0);
          return Ended;
        }
        // A length only the answer gives that the disk cannot hold: nothing is written.
        if (d.expected.size < 0 && total > Room(part)) {
          std::remove(part.c_str());
          Report(d, CORVA_CLOUD_DOWNLOAD_NO_DISK_SPACE, 0);
          return Ended;
        }
        if (total < 0) total = d.expected.size;
        file = OpenPart(part, false);
      } else {
        Report(d, CORVA_CLOUD_DOWNLOAD_FAILED, 0);
        return Ended;
      }
      if (!file) {
        Report(d, errno == ENOSPC ? CORVA_CLOUD_DOWNLOAD_NO_DISK_SPACE : CORVA_CLOUD_DOWNLOAD_FAILED, 0);
        return Ended;
      }
      char buffer[16384];
      uint32_t shown = 101;
      while (!d.stop) {
        body.read(buffer, sizeof buffer);
        const std::streamsize n = body.gcount();
        if (n <= 0) break;
        // More than the package: the service is not sending it. What came is dropped.
        if (have + n > total) {
          std::fclose(file);
          file = nullptr;
          std::remove(part.c_str());
          Report(d, CORVA_CLOUD_DOWNLOAD_FAILED, 0);
          return Ended;
        }
        if (std::fwrite(buffer, 1, static_cast<size_t>(n), file) != static_cast<size_t>(n) || std::fflush(file) != 0) {
          const int e = errno;
          std::fclose(file);
          file = nullptr;
          Report(d, e == ENOSPC || e == EFBIG ? CORVA_CLOUD_DOWNLOAD_NO_DISK_SPACE : CORVA_CLOUD_DOWNLOAD_FAILED, 0);
          return Ended;
        }
        have += n;
        const uint32_t percent = total > 0 ? static_cast<uint32_t>(have * 100 / total) : 0;
        if (percent != shown) {
          shown = percent;
          Report(d, CORVA_CLOUD_DOWNLOAD_DOWNLOADING, percent);
        }
      }
      const bool closed = std::fclose(file) == 0;
      file = nullptr;
      if (d.stop) return Ended;
      if (!closed || total < 0 || have != total) {
        Report(d, CORVA_CLOUD_DOWNLOAD_FAILED, 0); // cut short: the next download continues it
        return Ended;
      }
      // Whole as the service sent it; it counts only as the package the catalogue named.
      if ((d.expected.size >= 0 && have != d.expected.size) ||
          (!d.expected.md5.empty() && FileMd5(part) != d.expected.md5)) {
        if (resumed) return Restart;
        std::remove(part.c_str());
        Report(d, CORVA_CLOUD_DOWNLOAD_FAILED, 0);
        return Ended;
      }
      if (std::rename(part.c_str(), d.savePath.c_str()) != 0) {
        Report(d, CORVA_CLOUD_DOWNLOAD_FAILED, 0);
        return Ended;
      }
      Report(d, CORVA_CLOUD_DOWNLOAD_FINISHED, 100);
    } catch (const std::exception&) {
      if (file) std::fclose(file);
      Report(d, CORVA_CLOUD_DOWNLOAD_FAILED, 0);
    }
    return Ended;
  }

  std::mutex m_mutex;
  bool m_configured = false;
  bool m_hasService = false;
  Service m_service;
  std::map<int32_t, std::shared_ptr<Download>> m_downloads;
  std::map<std::string, Catalogued> m_catalogue; // by package address
  int32_t m_next = 1;
};

} // namespace

bool NetCloudSetService(const char* url, const char* caFile, int32_t stallMs) {
  return CCloud::Instance().SetService(url, caFile, stallMs);
}
int32_t NetCloudCheck(const std::string& deviceClass, const std::string& sn, const std::string& version,
                      int32_t waitMs, NET_OUT_CLOUD_UPGRADER_CHECK* out, uint32_t& err) {
  return CCloud::Instance().Check(deviceClass, sn, version, waitMs, out, err);
}
int32_t NetCloudStart(const NET_IN_START_CLOUD_DOWNLOAD* in, NET_OUT_START_CLOUD_DOWNLOAD* out, uint32_t& err) {
  return CCloud::Instance().Start(in, out, err);
}
int32_t NetCloudStop(int32_t handle, uint32_t& err) { return CCloud::Instance().Stop(handle, err); }
void NetCloudStopAll() { CCloud::Instance().StopAll(); }
int32_t NetCloudCount() { return CCloud::Instance().Count(); }

} // namespace corvalink
