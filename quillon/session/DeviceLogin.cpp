#include "session/DeviceLogin.h"

#include "base/SFFixedText.h"
#include "config/UIConfigStore.h"
#include "security/WipeSecret.h"
#include "tamblix/tamblix.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {


} // namespace

DeviceLoginReply LoginAccount(const DeviceAccount& account, bool p2p, LoginCall call)
{
    DeviceLoginReply reply;
    if (call == LoginCall::Plain) {
        reply.handle = NetLogin(account.address.c_str(), account.port, account.userName.c_str(),
                                account.password.c_str(), nullptr, &reply.error);
        if (reply.handle != 0)
            reply.error = 0;
        return reply;
    }
    DevLoginParam login;
    std::memset(&login, 0, sizeof(login));
    login.dwSize = sizeof(login);
    CopyFixedUtf8(login.ip, account.address);
    login.port = account.port;
    CopyFixedUtf8(login.userName, account.userName);
    CopyFixedUtf8(login.password, account.password);
    int32_t result[3] = {0, 0, 0};
    reply.handle = LoginDeviceHighSecurity(&login, result, 0, p2p);
    WipeSecret(login.password, sizeof(login.password));
    if (reply.handle == 0) {
        reply.error = result[0];
    } else {
        reply.channels = result[1];
        reply.deviceClass = result[2];
    }
    return reply;
}

bool LogoutDevice(int32_t handle) { return NetLogout(handle) != 0; }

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
    if (!result)
        return 0;
    const DeviceAccount account{ip, port, userName, password};
    const DeviceLoginReply reply = LoginAccount(account, p2p);
    if (reply.handle == 0) {
        result[0] = reply.error;
    } else {
        result[1] = reply.channels;
        result[2] = reply.deviceClass;
    }
    return reply.handle;
}
