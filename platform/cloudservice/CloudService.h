// The cloud upgrade service stand-in: HTTPS on a loopback address only.
//
//   GET /upgrade/check?class=<device class>&sn=<serial>&version=<version>
//       200 {"hasNewVersion": 0|1, "newVersion": "...", "packageUrl": "https://.../packages/<name>"}
//   GET /packages/<name>      the package; "Range: bytes=N-" answers 206 from N
//
// Faults are set per package name, or for "check": a fixed status, a pause
// per 16 KB sent, a cut after some bytes, a stall (nothing more is sent until
// the service stops or the fault is cleared), a range answered from another
// place, a check that gives no checksum or no size of the package, or a whole
// answer longer than the package (a length of its own, or none and no end).
#ifndef CLOUDSERVICE_CLOUDSERVICE_H
#define CLOUDSERVICE_CLOUDSERVICE_H

#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

namespace cloudservice {

struct Fault {
  int status = 0;        // answer with this status instead
  int slowMs = 0;        // pause after every 16 KB
  long long cutAfter = -1; // close the connection after this many body bytes
  bool reset = false;       // the cut resets the connection instead of closing it
  int trickleMs = 0;        // the check's answer one byte every trickleMs
  bool stall = false;    // send the header, then nothing
  long long rangeFrom = -1; // answer a range from this byte, whatever was asked
  bool noChecksum = false;  // the check names the package without its MD5
  bool noSize = false;      // the check names the package without its size
  long long claimLength = -1; // a whole answer naming this length, the package then filler up to it
  bool endless = false;       // a whole answer without a length: the package, then filler without end
                              // (with claimLength: up to that many bytes, then the close)
};

struct Request {
  std::string method;
  std::string target;
  std::string range;
};

class CCloudService {
public:
  CCloudService();
  ~CCloudService();
  CCloudService(const CCloudService&) = delete;
  CCloudService& operator=(const CCloudService&) = delete;

  // Listens on ip:port (port 0: one the system picks) with the certificate and
  // key files. Refuses addresses outside 127.0.0.0/8. False with the reason.
  bool Start(const std::string& ip, int port, const std::string& certFile, const std::string& keyFile,
             std::string* error = nullptr);
  void Stop();
  int Port() const;
  // "https://ip:port"
  std::string BaseUrl() const;

  // A release: devices of this class with an older version are offered it.
  void AddRelease(const std::string& deviceClass, const std::string& version, const std::string& packageName,
                  const std::string& package);
  // {"releases": [{"class", "version", "package", "firmware"}]}; packages are
  // made from the firmware text. False with the reason.
  bool LoadCatalogue(const Json::Value& catalogue, std::string* error = nullptr);
  void SetFault(const std::string& name, const Fault& fault);
  void ClearFaults();
  std::vector<Request> Requests() const;
  void ClearRequests();

  struct Impl;

private:
  std::shared_ptr<Impl> m_impl;
};

// Version texts compared by their numbers ("V2.800.1" > "2.800.0").
int CompareVersions(const std::string& a, const std::string& b);

} // namespace cloudservice

#endif
