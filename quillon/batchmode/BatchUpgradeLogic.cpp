// The worker's side of the batch firmware upgrade: one row's login, start and
// send on loop 3, the library's progress callbacks, and the end of an upload.
#include "batchmode/BatchLogin.h"
#include "batchmode/BatchModeLogic.h"
#include "batchmode/BatchModeUILogic.h"
#include "security/WipeSecret.h"

#include "config/UIConfigStore.h"
#include "corvalink/CorvaUpgrade.h"
#include "session/DeviceLogin.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace {

const int kUpgradeWaitMs = 25000;
const int kUpgradeConnectMs = 7000;

} // namespace

bool BatchUpgradeUsesWideReports(const std::string& path, bool slowMode)
{
    // The size of a package that opens for reading; any other takes the 32-bit form.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular)
        return false;
    if (static_cast<long long>(st.st_size) > INT_MAX)
        return true;
    return !slowMode;
}

namespace {

void BatchOperateUpgradeCallBack(int32_t loginHandle, int32_t upgradeHandle, int32_t total, int32_t sent,
                                 void* context)
{
    if (context)
        static_cast<CBatchModeLogic*>(context)->OnUpgradeProgress(loginHandle, upgradeHandle, total, sent, false);
}

void BatchOperateUpgradeCallBackEx2(int32_t loginHandle, int32_t upgradeHandle, int64_t total, int64_t sent,
                                    void* context)
{
    if (context)
        static_cast<CBatchModeLogic*>(context)->OnUpgradeProgress(loginHandle, upgradeHandle, total, sent, true);
}

} // namespace

CBatchModeLogic::~CBatchModeLogic()
{
    std::map<int32_t, UploadOwner> uploads;
    {
        std::lock_guard<std::mutex> lock(m_uploadsMutex);
        uploads.swap(m_uploads);
    }
    // Stopping waits for the upload's reports, which use this worker.
    for (const auto& upload : uploads) {
        if (upload.second.upgradeHandle)
            NetStopUpgrade(upload.second.upgradeHandle);
        LogoutDevice(upload.first);
    }
}

void CBatchModeLogic::Task_StartUpgrade(std::string ip, std::string user, std::string password, int32_t port,
                                        std::string packagePath, int row, uint32_t run)
{
    int success = 0;
    uint32_t code = 0;
    int32_t login = 0;
    int32_t upgrade = 0;
    const bool wide = BatchUpgradeUsesWideReports(packagePath, CUIConfigStore::Instance().GetValues().bUpgradeMode);
    if (port == 0) {
        code = kBatchNoPort;
    } else {
        NetNetworkParam network{};
        network.waitTime = kUpgradeWaitMs;
        network.connectTime = kUpgradeConnectMs;
        NetSetNetworkParams(&network);
        login = LoginBatchRow(port, ip.c_str(), user.c_str(), password.c_str(), code);
    }
    WipeSecret(&password[0], password.size());
    if (login) {
        {
            std::lock_guard<std::mutex> lock(m_uploadsMutex);
            m_uploads[login] = UploadOwner{run, row, 0};
        }
        upgrade = wide ? NetStartUpgradeEx(login, 1, packagePath.c_str(), &BatchOperateUpgradeCallBackEx2, this)
                       : NetStartUpgrade(login, 1, packagePath.c_str(), &BatchOperateUpgradeCallBack, this);
        if (upgrade) {
            {
                std::lock_guard<std::mutex> lock(m_uploadsMutex);
                m_uploads[login].upgradeHandle = upgrade;
            }
            if (NetSendUpgradeFile(upgrade))
                success = 1;
            else
                code = NetGetLastError();
        } else {
            code = NetGetLastError();
        }
        // Code 0 ends nothing here: the row's time-out stops what is open.
        if (!success && code != 0)
            Task_StopUpgrade(login, upgrade, false);
    }
    if (auto controller = m_wpController.lock())
        controller->PostToMain(
            [controller, run, success, code, upgrade, login, row]() {
                controller->Task_StartUpgrade_Ret(run, success, code, upgrade, login, row);
            },
            "&CBatchModeUILogic::Task_StartUpgrade_Ret", "CBatchModeLogic::Task_StartUpgrade");
}

void CBatchModeLogic::Task_StopUpgrade(int32_t loginHandle, int32_t upgradeHandle, bool)
{
    {
        std::lock_guard<std::mutex> lock(m_uploadsMutex);
        m_uploads.erase(loginHandle);
    }
    NetStopUpgrade(upgradeHandle);
    LogoutDevice(loginHandle);
}

void CBatchModeLogic::OnUpgradeProgress(int32_t loginHandle, int32_t upgradeHandle, int64_t total, int64_t sent,
                                        bool wide)
{
    UploadOwner owner{};
    {
        std::lock_guard<std::mutex> lock(m_uploadsMutex);
        auto found = m_uploads.find(loginHandle);
        if (found == m_uploads.end())
            return; // an upload that has been ended
        owner = found->second;
    }
    auto controller = m_wpController.lock();
    if (!controller)
        return;
    const uint32_t run = owner.run;
    const int row = owner.row;
    if (wide)
        controller->PostToMain(
            [controller, run, row, loginHandle, upgradeHandle, total, sent]() {
                controller->Task_UpgradeCallBackEx2_Ret(run, row, loginHandle, upgradeHandle, total, sent);
            },
            "&CBatchModeUILogic::Task_UpgradeCallBackEx2_Ret", "BatchOperateUpgradeCallBackEx2");
    else
        controller->PostToMain(
            [controller, run, row, loginHandle, upgradeHandle, total, sent]() {
                controller->Task_UpgradeCallBack_Ret(run, row, loginHandle, upgradeHandle, int32_t(total),
                                                     int32_t(sent));
            },
            "&CBatchModeUILogic::Task_UpgradeCallBack_Ret", "BatchOperateUpgradeCallBack");
}
