#include "upgrade/UpgradeAppLogic.h"

#include "corvalink/CorvaUpgrade.h"
#include "upgrade/UpgradeWorkerSteps.h"
#include "session/DeviceLogin.h"

#include <cstring>

namespace {
const uint32_t kPacketSize = 1048576;
const int32_t kPackageAllInOne = 1;
const int32_t kPackageApplication = 2;
} // namespace

CUpgradeAppLogic::CUpgradeAppLogic(std::weak_ptr<IUpgradeHost> host) : m_host(std::move(host)) {}

void CUpgradeAppLogic::Task_StartUpgrade(const UpgradeTaskPtr& task, bool)
{
    std::shared_ptr<IUpgradeHost> host = m_host.lock();
    if (!host)
        return;
    const std::string filePath = task->filePath;
    SetUpgradeNetworkParams(*host);

    int32_t error = 0;
    const int32_t login = LoginUpgradeDevice(*task, task->port == 0 ? 80 : task->port, false, error);
    if (!login) {
        NetGetLastError();
        host->OnLoginRet(task, 0, error);
        SetUpgradeNetworkParams(*host);
        return;
    }
    host->OnLoginRet(task, login, 0);

    const size_t slash = filePath.find_last_of("/\\");
    const char* name = slash == std::string::npos ? filePath.c_str() : filePath.c_str() + slash + 1;
    NetInUploadAioFile in{};
    in.dwSize = sizeof(in);
    in.filePath = filePath.c_str();
    in.fileName = name;
    in.reserved = "";
    in.packetSize = kPacketSize;
    in.packageType = m_zip ? kPackageAllInOne : kPackageApplication;
    NetOutUploadAioFile out{};
    out.dwSize = sizeof(out);
    const int32_t upload =
        NetStartUploadAIOFile(login, &in, &out, &CUpgradeAppLogic::fUploadAIOFileCallBackEx, this);
    if (!upload) {
        host->OnStartUpgradeRet(task, 0);
        NetGetLastError();
        LogoutDevice(login);
        SetUpgradeNetworkParams(*host);
        return;
    }
    host->OnStartUpgradeRet(task, upload);
    host->OnSendFileRet(task, true);
    SetUpgradeNetworkParams(*host);
}

void CUpgradeAppLogic::Task_StopUpgrade(const UpgradeTaskPtr& task, int32_t loginHandle, int32_t uploadHandle,
                                        bool flag)
{
    const int32_t result = NetStopUploadAIOFile(uploadHandle);
    std::shared_ptr<IUpgradeHost> host = m_host.lock();
    if (task->upgradeHandle == uploadHandle)
        task->upgradeHandle = 0;
    // flag: the upload has ended (installed or failed); the panel keeps no login.
    if (loginHandle != 0 && (flag || task->portSwitch == 1 || (host && host->IsStopping()))) {
        LogoutDevice(loginHandle);
        if (task->loginHandle == loginHandle)
            task->loginHandle = 0;
    }
    if (host)
        host->OnStopUpgradeRet(task, uploadHandle, result, flag);
}

void CUpgradeAppLogic::fUploadAIOFileCallBackEx(int32_t uploadHandle, int32_t total, int32_t sent, void* user,
                                                int32_t state)
{
    auto* self = static_cast<CUpgradeAppLogic*>(user);
    if (!self)
        return;
    std::shared_ptr<IUpgradeHost> host = self->m_host.lock();
    if (!host)
        return;
    if (state != 0) {
        total = 0;
        sent = -2;
    }
    int32_t login = 0;
    if (host->CheckUploadProgress(uploadHandle, total, sent, login))
        host->OnAndroidProgress(login, uploadHandle, total, sent);
}
