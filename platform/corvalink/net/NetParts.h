// The parts of the network module, joined into its table by NetEntry.cpp.
#ifndef CORVALINK_NET_NETPARTS_H
#define CORVALINK_NET_NETPARTS_H

#include "corvalink/NetModule.h"

namespace corvalink {

void NetWebInit(const NetHost* host);
void NetWebSync(WebFleet& fleet);
void NetWebDemand(const std::string& ip);
std::string NetWebLogJson();
void NetWebClearLog();

bool NetCloudSetService(const char* url, const char* caFile, int32_t stallMs);
int32_t NetCloudCheck(const std::string& deviceClass, const std::string& sn, const std::string& version,
                      int32_t waitMs, NET_OUT_CLOUD_UPGRADER_CHECK* out, uint32_t& err);
int32_t NetCloudStart(const NET_IN_START_CLOUD_DOWNLOAD* in, NET_OUT_START_CLOUD_DOWNLOAD* out, uint32_t& err);
int32_t NetCloudStop(int32_t handle, uint32_t& err);
void NetCloudStopAll();
int32_t NetCloudCount();

} // namespace corvalink

#endif // CORVALINK_NET_NETPARTS_H
