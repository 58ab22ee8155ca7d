// What the batch tool needs of a device beyond the session calls: the IP
// filter record (kept like other command records once written) and the
// password change of an account named in the request.
#include "corvalink/CorvaBatch.h"
#include "corvalink/LoggedCall.h"
#include "corvalink/DeviceService.h"
#include "corvalink/LinkCore.h"

#include <cstring>
#include <string>

namespace corvalink {
bool BatchDefaultRecord(RecordKind kind, int number, int channel, std::vector<uint8_t>& bytes) {
  if (kind != RecordKind::Command || number != CORVA_COMMAND_IP_FILTER || channel != -1) return false;
  bytes.assign(sizeof(tagNET_CFG_IP_TABLE_FILTER_INFO), 0);
  const uint32_t size = sizeof(tagNET_CFG_IP_TABLE_FILTER_INFO);
  std::memcpy(bytes.data(), &size, 4);
  return true;
}
} // namespace corvalink

namespace {
std::string Fixed(const char* text, size_t max) { return std::string(text, strnlen(text, max)); }
} // namespace

extern "C" int32_t NetModifyUserPasswordByName(int32_t loginHandle, const NET_IN_MODIFY_PASSWORD_BY_NAME* in,
                                               NET_OUT_MODIFY_PASSWORD_BY_NAME* out, int32_t waitMs) {
  return corvalink::RunLoggedCall(
      "NetModifyUserPasswordByName", loginHandle, std::string(), 0, 0, in ? in->dwSize : 0, waitMs,
      [&](uint32_t& err) -> int32_t {
        if (!in || !out || in->dwSize != sizeof(*in) || out->dwSize != sizeof(*out)) {
          err = CORVA_ERR_ILLEGAL_PARAM;
          return 0;
        }
        const std::string user = Fixed(in->szUserName, sizeof(in->szUserName));
        const std::string newPassword = Fixed(in->szNewPassword, sizeof(in->szNewPassword));
        const std::string oldPassword = Fixed(in->szOldPassword, sizeof(in->szOldPassword));
        return corvalink::CLinkCore::Instance().CallDevice(
            loginHandle, waitMs, err, [&](corvalink::VirtualDevice& dev) -> uint32_t {
              return corvalink::ChangeAccountPassword(dev, user, oldPassword, newPassword);
            });
      });
}
