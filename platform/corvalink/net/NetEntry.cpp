// The network module's table: the one symbol it exports.
#include "corvalink/net/NetParts.h"

#include <Poco/DigestEngine.h>
#include <Poco/MD5Engine.h>

namespace corvalink {
namespace {

std::string Md5Rest(FILE* file) {
  Poco::MD5Engine md5;
  char buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) md5.update(buffer, got);
  return Poco::DigestEngine::digestToHex(md5.digest());
}

const NetModule kModule = {NetWebSync,    NetWebDemand,  NetWebLogJson, NetWebClearLog, NetCloudSetService,
                           NetCloudCheck, NetCloudStart, NetCloudStop,  NetCloudStopAll, NetCloudCount,
                           Md5Rest};

} // namespace
} // namespace corvalink

extern "C" __attribute__((visibility("default"))) const corvalink::NetModule*
corvalink_net_open(const corvalink::NetHost* host) {
  corvalink::NetWebInit(host);
  return &corvalink::kModule;
}
