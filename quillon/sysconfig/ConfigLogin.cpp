#include "sysconfig/ConfigLogin.h"

#include "corvalink/corvalink.h"
#include "session/DeviceLogin.h"

#include <cstring>

ConfigLoginResult LoginConfigDevice(const _CONFIG_INFO& device, const std::string& password, int32_t p2p)
{
    NetNetworkParam params;
    std::memset(&params, 0, sizeof params);
    params.waitTime = 10000;
    NetSetNetworkParams(&params);

    const DeviceAccount account{device.strIP, device.nPort == 0 ? 80 : device.nPort, device.strUserName,
                                password, device.strMac, device.strDevType};
    const DeviceLoginReply reply = LoginAccount(account, p2p != 0);
    ConfigLoginResult out;
    out.handle = reply.handle;
    if (out.handle == 0)
        out.error = reply.error;
    else
        out.channels = reply.channels;
    return out;
}
