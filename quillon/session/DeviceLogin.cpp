#include "session/DeviceLogin.h"

#include "config/UIConfigStore.h"
#include "tamblix/tamblix.h"

#include <cstdio>
#include <cstring>
#include <vector>

int32_t LoginDeviceHighSecurity(DevLoginParam* record, int32_t result[3], int32_t, bool p2p)
{
    if (!record || !result)
        return 0;
    if (record->port == 0)
        record->port = 80;
    if (p2p) {
        record->loginMode = LOGIN_CAP_P2P;
        std::memset(record->ip, 0, sizeof(record->ip));
        std::snprintf(record->ip, sizeof(record->ip), "%s", "127.0.0.1");
    } else {
        record->loginMode = LOGIN_CAP_DIRECT;
    }
    DevLoginOutput out;
    std::memset(&out, 0, sizeof(out));
    out.dwSize = sizeof(out);
    int32_t handle = NetLoginHighSecurity(record, &out);
    if (handle == 0) {
        result[0] = out.errorCode;
        return 0;
    }
    result[1] = out.channelCount;
    result[2] = out.deviceTypeCode;
    return handle;
}

int32_t QueryDevConfig(int32_t loginHandle, const char* name, void* record, uint32_t recordSize)
{
    const uint32_t kBufferSize = 32768;
    std::vector<char> buffer(kBufferSize, 0);
    int32_t error = 0;
    int32_t waitMs = CUIConfigStore::Instance().GetUpdateWaittimeSec() * 1000;
    // One byte stays zero, so a reply that fills the buffer is still terminated.
    if (!NetGetNamedConfig(loginHandle, name, -1, buffer.data(), kBufferSize - 1, &error, waitMs))
        return 0;
    int32_t returned = 0;
    return CORVA_ParseData(name, buffer.data(), record, recordSize, &returned) ? 1 : 0;
}

int32_t LoginDeviceWithAccount(const std::string& ip, int32_t port, const std::string& userName,
                               const std::string& password, bool p2p, int32_t result[3])
{
    auto copy = [](char* field, const std::string& text) {
        const size_t n = text.size() < 63 ? text.size() : 63;
        std::memcpy(field, text.data(), n);
        field[n] = '\0';
    };
    DevLoginParam login;
    std::memset(&login, 0, sizeof(login));
    login.dwSize = sizeof(login);
    copy(login.ip, ip);
    login.port = port;
    copy(login.userName, userName);
    copy(login.password, password);
    const int32_t handle = LoginDeviceHighSecurity(&login, result, 0, p2p);
    volatile char* p = login.password;
    for (size_t i = 0; i < sizeof(login.password); ++i) p[i] = 0;
    return handle;
}
