#include "sysconfig/ConfigLogin.h"

#include "corvalink/corvalink.h"
#include "session/DeviceLogin.h"

#include <algorithm>
#include <cstring>

namespace {
template <size_t N>
void CopyCut(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), static_cast<size_t>(63)));
}
} // namespace

ConfigLoginResult LoginConfigDevice(const _CONFIG_INFO& device, const std::string& password, int32_t p2p)
{
    NetNetworkParam params;
    std::memset(&params, 0, sizeof params);
    params.waitTime = 10000;
    NetSetNetworkParams(&params);

    DevLoginParam login;
    std::memset(&login, 0, sizeof login);
    login.dwSize = sizeof login;
    CopyCut(login.ip, device.strIP);
    CopyCut(login.userName, device.strUserName);
    CopyCut(login.password, password);
    login.port = device.nPort == 0 ? 80 : device.nPort;
    int32_t result[3] = {0, 0, 0};
    ConfigLoginResult out;
    out.handle = LoginDeviceHighSecurity(&login, result, 0, p2p != 0);
    if (out.handle == 0)
        out.error = result[0];
    else
        out.channels = result[1];
    return out;
}
