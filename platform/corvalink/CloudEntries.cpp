// The cloud upgrade entries (CorvaCloud.h). The device part is answered here;
// the HTTPS client is the network module's, loaded on the first call that
// needs it.
#include "corvalink/CorvaCloud.h"
#include "corvalink/LoggedCall.h"
#include "corvalink/LinkCore.h"
#include "corvalink/NetModule.h"
#include "corvalink/UpgradeSim.h"

#include <cstring>
#include <string>


namespace corvalink {
namespace {

std::string Text(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// The module, or the failure of a call that cannot be made without it.
const NetModule* NetOrFail(uint32_t& err) {
  const NetModule* net = Net();
  if (!net) err = CORVA_ERR_SYSTEM;
  return net;
}

int32_t Check(int32_t login, const NET_IN_CLOUD_UPGRADER_CHECK* in, NET_OUT_CLOUD_UPGRADER_CHECK* out,
              int32_t waitMs, uint32_t& err) {
  if (!in || !out || in->dwSize != sizeof(NET_IN_CLOUD_UPGRADER_CHECK) ||
      out->dwSize != sizeof(NET_OUT_CLOUD_UPGRADER_CHECK)) {
    err = CORVA_ERR_ILLEGAL_PARAM;
    return 0;
  }
  std::string deviceClass = Text(in->DevClass, sizeof in->DevClass);
  std::string sn = Text(in->SN, sizeof in->SN);
  std::string version = Text(in->SWVersion, sizeof in->SWVersion);
  if (!CLinkCore::Instance().CallDevice(login, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
        if (deviceClass.empty()) deviceClass = dev.deviceClass.empty() ? dev.deviceType : dev.deviceClass;
        if (sn.empty()) sn = dev.serialNumber;
        if (version.empty()) version = dev.version;
        return CORVA_OK;
      }))
    return 0;
  const NetModule* net = NetOrFail(err);
  return net ? net->cloudCheck(deviceClass, sn, version, waitMs, out, err) : 0;
}

} // namespace

// No download runs before the module is loaded.
void StopAllCloudDownloads() {
  if (const NetModule* net = NetIfLoaded()) net->cloudStopAll();
}

} // namespace corvalink

using corvalink::RunLoggedCall;

extern "C" {

int32_t NetCloudUpgraderCheck(int32_t loginHandle, const NET_IN_CLOUD_UPGRADER_CHECK* in,
                              NET_OUT_CLOUD_UPGRADER_CHECK* out, int32_t waitMs) {
  return RunLoggedCall("NetCloudUpgraderCheck", loginHandle, "", 0, 0, in ? in->dwSize : 0, waitMs,
                       [&](uint32_t& err) { return corvalink::Check(loginHandle, in, out, waitMs, err); });
}

int32_t NetStartCloudDownload(const NET_IN_START_CLOUD_DOWNLOAD* in, NET_OUT_START_CLOUD_DOWNLOAD* out) {
  return RunLoggedCall("NetStartCloudDownload", 0, "", 0, 0, in ? in->dwSize : 0, 0, [&](uint32_t& err) {
    const corvalink::NetModule* net = corvalink::NetOrFail(err);
    return net ? net->cloudStart(in, out, err) : 0;
  });
}

int32_t NetStopCloudDownload(int32_t downloadHandle) {
  return RunLoggedCall("NetStopCloudDownload", downloadHandle, "", 0, 0, 0, 0, [&](uint32_t& err) {
    if (const corvalink::NetModule* net = corvalink::NetIfLoaded()) return net->cloudStop(downloadHandle, err);
    err = CORVA_ERR_INVALID_HANDLE; // no download was ever started
    return 0;
  });
}

int32_t CorvaSetCloudService(const char* url, const char* caFile, int32_t stallMs) {
  const corvalink::NetModule* net = corvalink::Net();
  return net && net->cloudSetService(url, caFile, stallMs) ? 1 : 0;
}

int32_t CorvaGetCloudDownloadCount(void) {
  const corvalink::NetModule* net = corvalink::NetIfLoaded();
  return net ? net->cloudCount() : 0;
}

} // extern "C"
