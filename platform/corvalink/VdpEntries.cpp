// Door-phone entry points: password rules and the production definition.
#include "corvalink/LinkCore.h"
#include "corvalink/LoggedCall.h"
#include "corvalink/corvalink.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>


using corvalink::CLinkCore;
using corvalink::VirtualDevice;

namespace {

uint32_t SizeOf(const void* record) {
  uint32_t size = 0;
  if (record) std::memcpy(&size, record, 4);
  return size;
}

template <size_t N>
void CopyField(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

} // namespace

int32_t NetQueryByCommand(int32_t loginHandle, int32_t command, const void* in, void* out, int32_t waitMs) {
  return corvalink::RunLoggedCall(
      "NetQueryByCommand", loginHandle, std::string(), command, 0, SizeOf(out), waitMs, [&](uint32_t& err) -> int32_t {
        if (command != CORVA_QUERY_USER_MNG_CAPS) {
          err = CORVA_ERR_NOT_SUPPORTED;
          return 0;
        }
        if (SizeOf(in) != sizeof(tagNET_IN_USER_MNG_GETCAPS) || SizeOf(out) != sizeof(tagNET_OUT_USER_MNG_GETCAPS)) {
          err = CORVA_ERR_ILLEGAL_PARAM;
          return 0;
        }
        return CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
          auto* caps = static_cast<tagNET_OUT_USER_MNG_GETCAPS*>(out);
          std::memset(caps, 0, sizeof(*caps));
          caps->dwSize = sizeof(*caps);
          caps->nMaxUsers = 64;
          caps->nMinPwdLen = dev.pwdReset->minLength;
          caps->nMaxPwdLen = dev.pwdReset->maxLength;
          CopyField(caps->szPwdCharType, dev.pwdReset->charKinds);
          return CORVA_OK;
        });
      });
}

int32_t NetUploadFile(int32_t loginHandle, const tagNET_IN_UPLOAD_FILE* in, tagNET_OUT_UPLOAD_FILE* out,
                      const void*) {
  return corvalink::RunLoggedCall(
      "NetUploadFile", loginHandle, in && in->szFileName ? in->szFileName : "", 0, 0, SizeOf(in), 0,
      [&](uint32_t& err) -> int32_t {
        if (SizeOf(in) != sizeof(tagNET_IN_UPLOAD_FILE) || SizeOf(out) != sizeof(tagNET_OUT_UPLOAD_FILE) ||
            !in->szSrcFile || !in->szFileName || !in->szFolderName || !*in->szFileName ||
            std::strchr(in->szFileName, '/')) {
          err = CORVA_ERR_ILLEGAL_PARAM;
          return 0;
        }
        std::ifstream file(in->szSrcFile, std::ios::binary);
        if (!file) {
          err = CORVA_ERR_ILLEGAL_PARAM;
          return 0;
        }
        std::string bytes;
        char chunk[4096];
        while (file.read(chunk, sizeof(chunk)) || file.gcount() > 0) {
          bytes.append(chunk, static_cast<size_t>(file.gcount()));
          if (bytes.size() > CORVA_MAX_UPLOAD_BYTES) {
            err = CORVA_ERR_ILLEGAL_PARAM;
            return 0;
          }
        }
        std::string path = std::string(in->szFolderName) + in->szFileName;
        return CLinkCore::Instance().CallDevice(loginHandle, 0, err, [&](VirtualDevice& dev) -> uint32_t {
          dev.uploads.Edit()[path] = bytes;
          return CORVA_OK;
        });
      });
}

int32_t NetGetNetworkParams(NetNetworkParam* param) {
  if (!param) return 0;
  *param = CLinkCore::Instance().GetNetworkParams();
  return 1;
}

uint32_t CorvaGetUploadedFile(const char* mac, const char* path, char* buffer, uint32_t bufferSize) {
  if (!mac || !path) return 0;
  std::string bytes;
  uint32_t err = 0;
  CLinkCore::Instance().CallDeviceByMac(mac, err, [&](VirtualDevice& dev) -> uint32_t {
    auto it = dev.uploads->find(path);
    if (it != dev.uploads->end()) bytes = it->second;
    return CORVA_OK;
  });
  if (buffer && bufferSize) std::memcpy(buffer, bytes.data(), std::min<size_t>(bytes.size(), bufferSize));
  return static_cast<uint32_t>(bytes.size());
}
