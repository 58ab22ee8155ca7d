// Door-phone entry point: the indoor monitor's reserved contact.
#include "corvalink/LinkCore.h"
#include "corvalink/LoggedCall.h"
#include "corvalink/corvalink.h"

#include <cstring>
#include <functional>
#include <string>


int32_t NetSetReservedContact(int32_t loginHandle, const tagNET_IN_SET_RESERVED_CONTACT* in,
                              tagNET_OUT_SET_RESERVED_CONTACT* out, int32_t waitMs) {
  uint32_t size = in ? in->dwSize : 0;
  return corvalink::RunLoggedCall(
      "NetSetReservedContact", loginHandle, std::string(), 0, 0, size, waitMs, [&](uint32_t& err) -> int32_t {
        if (!in || !out || in->dwSize != sizeof(*in) || out->dwSize == 0 ||
            (in->nType != CORVA_RESERVED_PHONE && in->nType != CORVA_RESERVED_EMAIL)) {
          err = CORVA_ERR_ILLEGAL_PARAM;
          return 0;
        }
        std::string contact(in->szContact, strnlen(in->szContact, sizeof(in->szContact)));
        int32_t type = in->nType;
        return corvalink::CLinkCore::Instance().CallDevice(
            loginHandle, waitMs, err, [&](corvalink::VirtualDevice& dev) -> uint32_t {
              if (dev.deviceType != "ZDH") return CORVA_ERR_NOT_SUPPORTED;
              (type == CORVA_RESERVED_PHONE ? dev.pwdReset.Edit().phone : dev.pwdReset.Edit().email) = contact;
              return CORVA_OK;
            });
      });
}
