#include "helper/DeviceLogin.h"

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
