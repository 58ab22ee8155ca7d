// Named configurations and JSON requests of the door-phone worker.
#include "vdpconfig/VDPRecordIO.h"

#include "tamblix/tamblix.h"

namespace vdp {

bool GetNamedText(int32_t loginHandle, const char* name, int channel, std::vector<char>& text, int32_t waitMs)
{
    if (text.size() < 2)
        return false;
    std::fill(text.begin(), text.end(), '\0');
    int32_t error = 0;
    return NetGetNamedConfig(loginHandle, name, channel, text.data(), static_cast<uint32_t>(text.size() - 1), &error,
                             waitMs) == 1;
}

int32_t SetNamedConfig(int32_t loginHandle, const char* name, const void* record, uint32_t size, int32_t waitMs,
                       uint32_t* error)
{
    std::vector<char> text(kTextBuffer, '\0');
    int32_t ok = 0;
    if (CORVA_PacketData(name, record, size, text.data(), kTextBuffer - 1)) {
        int32_t restart = 0, err = 0;
        ok = NetSetNamedConfig(loginHandle, name, -1, text.data(), kTextBuffer, &err, &restart, waitMs);
        if (!ok && error)
            *error = NetGetLastError();
    } else if (error) {
        *error = CORVA_ERR_SERIALIZE;
    }
    return ok;
}

bool SendJson(int32_t loginHandle, const std::string& request, std::vector<char>& reply, int32_t waitMs)
{
    if (reply.size() < 2)
        return false;
    std::fill(reply.begin(), reply.end(), '\0');
    return NetSendJsonRequest(loginHandle, request.c_str(), static_cast<uint32_t>(request.size()), reply.data(),
                              static_cast<uint32_t>(reply.size() - 1), 0, waitMs) != 0;
}

} // namespace vdp
