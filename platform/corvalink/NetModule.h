// The library's network side (the loopback web service of the virtual devices,
// the cloud service client and package checksums) lives in a module of its
// own, libcorvalink_net.so beside libcorvalink.so, loaded on first use: a
// program that never speaks HTTP does not load the HTTP and TLS libraries.
// Both sides are built from this tree; the tables pass C++ types freely.
#ifndef CORVALINK_NETMODULE_H
#define CORVALINK_NETMODULE_H

#include "corvalink/CorvaCloud.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corvalink {

// One listening socket: the address, the port and, for HTTPS, the key pair.
struct WebServerKey {
  std::string ip;
  int port = 0;
  bool secure = false;
  std::string cert, key;
};
// The sockets each loopback device of the fleet needs, by address.
using WebFleet = std::map<std::string, std::vector<WebServerKey>>;
using WebQuery = std::vector<std::pair<std::string, std::string>>;

// What a web request needs of the device at an address.
struct WebDeviceView {
  bool found = false;
  bool online = false;
  int status = 0;
  int delayMs = 0;
  bool silent = false;
  std::vector<std::pair<std::string, std::string>> accounts; // user, password
};

// What the library lends the module.
struct NetHost {
  void (*viewDevice)(const std::string& ip, WebDeviceView& view);
  // The answer of the device at ip to a CGI request; false when the device is gone.
  bool (*answerCgi)(const std::string& ip, const std::string& path, const WebQuery& query, int& status,
                    std::string& text);
};

struct NetModule {
  // Web service (called with the library's lock held, as WebService.h says).
  // Serves fleet; fleet then holds what was served before (freed by the caller).
  void (*webSync)(WebFleet& fleet);
  void (*webDemand)(const std::string& ip);
  std::string (*webLogJson)();
  void (*webClearLog)();

  // Cloud service; the entries of CorvaCloud.h past their device part.
  bool (*cloudSetService)(const char* url, const char* caFile, int32_t stallMs);
  int32_t (*cloudCheck)(const std::string& deviceClass, const std::string& sn, const std::string& version,
                        int32_t waitMs, NET_OUT_CLOUD_UPGRADER_CHECK* out, uint32_t& err);
  int32_t (*cloudStart)(const NET_IN_START_CLOUD_DOWNLOAD* in, NET_OUT_START_CLOUD_DOWNLOAD* out, uint32_t& err);
  int32_t (*cloudStop)(int32_t handle, uint32_t& err);
  void (*cloudStopAll)();
  int32_t (*cloudCount)();

  // Lower-case hexadecimal MD5 of what the file holds from its current position on.
  std::string (*md5Rest)(FILE* file);
};

// The module's one exported symbol.
#define CORVALINK_NET_ENTRY "corvalink_net_open"
extern "C" typedef const NetModule* (*NetOpenFunction)(const NetHost* host);

// The module, loaded on the first call; null when it cannot be, with the
// reason in why (also written once to standard error).
const NetModule* Net(std::string* why = nullptr);
// The module when it is loaded already, else null: for calls that have
// nothing to do before the first use.
const NetModule* NetIfLoaded();

} // namespace corvalink

#endif // CORVALINK_NETMODULE_H
