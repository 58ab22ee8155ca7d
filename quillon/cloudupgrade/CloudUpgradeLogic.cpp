#include "cloudupgrade/CloudUpgradeLogic.h"
#include "base/SFFixedText.h"

#include "cloudupgrade/CloudUpgradeUILogic.h"
#include "corvalink/CorvaUpgrade.h"
#include "session/DeviceLogin.h"
#include "helper/TaskTrace.h"
#include "helper/TextConvert.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <cstring>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {

void SetNetworkParams(int32_t waitSec)
{
    NetNetworkParam param;
    std::memset(&param, 0, sizeof param);
    param.waitTime = 2000 * (waitSec > 0 ? waitSec : 30);
    param.connectTime = 7000;
    NetSetNetworkParams(&param);
}

} // namespace

CCloudUpgradeLogic::CCloudUpgradeLogic(const std::shared_ptr<CCloudUpgradeUILogic>& uiLogic) : m_wpUILogic(uiLogic) {}

CCloudUpgradeLogic::~CCloudUpgradeLogic()
{
    // Transfers still running end here, so no callback can find this object gone.
    std::map<int32_t, std::unique_ptr<DOWNLOADUSER>> users;
    {
        std::lock_guard<std::mutex> lock(m_usersMutex);
        users.swap(m_users);
    }
    for (auto& user : users)
        NetStopCloudDownload(user.first);
}

void CCloudUpgradeLogic::PostToMain(std::function<void(CCloudUpgradeUILogic&)> call, const char* target,
                                    const char* origin)
{
    std::shared_ptr<CCloudUpgradeUILogic> ui = UILogic();
    if (!ui)
        return;
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (!loop)
        return;
    CCloudUpgradeUILogic* raw = ui.get();
    auto task = std::make_shared<CSFConcreteTask<CCloudUpgradeUILogic>>([raw, call] { call(*raw); }, ui);
    SetTaskTraceInfo(task, TrivaneBase::ML_MAIN, "cloudupgrade/cloudupgradelogic", 0, target, origin, 1);
    loop->PostTask(task);
}

void CCloudUpgradeLogic::Task_StartUpgrade(const CloudStartOrder& order)
{
    SetNetworkParams(order.networkWaitSec);
    const int32_t port = order.port == 0 ? 80 : order.port;
    {
        std::shared_ptr<CCloudUpgradeUILogic> ui = UILogic();
        if (!ui || ui->IsAborted()) {
            // Tell loop 1 that nothing was opened, so the task does not wait for a login forever.
            PostToMain([order](CCloudUpgradeUILogic& l) {
                l.Task_Login_Ret(order.ip, order.mac, 0, order.index, -2, order.generation);
            }, "&CCloudUpgradeUILogic::Task_Login_Ret", "CCloudUpgradeLogic::Task_StartUpgrade");
            return;
        }
    }
    int32_t result[3] = {0, 0, 0};
    const int32_t login = LoginDeviceWithAccount(order.ip, port, order.user, order.password, false, result);
    const uint32_t gen = order.generation;
    if (login == 0) {
        const int error = result[0];
        PostToMain([order, error, gen](CCloudUpgradeUILogic& l) {
            l.Task_Login_Ret(order.ip, order.mac, 0, order.index, error, gen);
        }, "&CCloudUpgradeUILogic::Task_Login_Ret", "CCloudUpgradeLogic::Task_StartUpgrade");
        SetNetworkParams(order.networkWaitSec);
        return;
    }
    PostToMain([order, login, gen](CCloudUpgradeUILogic& l) {
        l.Task_Login_Ret(order.ip, order.mac, login, order.index, 0, gen);
    }, "&CCloudUpgradeUILogic::Task_Login_Ret", "CCloudUpgradeLogic::Task_StartUpgrade");
    const int32_t upgrade =
        NetStartUpgradeEx(login, 1, order.filePath.c_str(), &CCloudUpgradeLogic::BatchCloudUpgradeCallBackFuncEx, this);
    PostToMain([order, upgrade, gen](CCloudUpgradeUILogic& l) {
        l.Task_StartUpgrade_Ret(order.ip, order.mac, upgrade, order.index, gen);
    }, "&CCloudUpgradeUILogic::Task_StartUpgrade_Ret", "CCloudUpgradeLogic::Task_StartUpgrade");
    if (upgrade == 0) {
        // Nothing else will end this login.
        LogoutDevice(login);
        SetNetworkParams(order.networkWaitSec);
        return;
    }
    const int32_t sent = NetSendUpgradeFile(upgrade);
    // The result goes out first; a refused send is ended after it.
    PostToMain([order, sent, gen](CCloudUpgradeUILogic& l) {
        l.Task_SendFile_Ret(order.ip, order.mac, sent ? 1 : 0, order.index, gen);
    }, "&CCloudUpgradeUILogic::Task_SendFile_Ret", "CCloudUpgradeLogic::Task_StartUpgrade");
    if (sent == 0) {
        NetStopUpgrade(upgrade);
        LogoutDevice(login);
    }
    SetNetworkParams(order.networkWaitSec);
}

void CCloudUpgradeLogic::Task_StopUpgrade(const CloudStopOrder& order)
{
    if (order.upgradeHandle > 0)
        NetStopUpgrade(order.upgradeHandle);
    if (order.logout && order.loginHandle > 0)
        LogoutDevice(order.loginHandle);
    for (int32_t login : order.followerLogins)
        if (login > 0)
            LogoutDevice(login);
    PostToMain([order](CCloudUpgradeUILogic& l) { l.Task_StopUpgrade_Ret(order.index, order.error, order.generation); },
               "&CCloudUpgradeUILogic::Task_StopUpgrade_Ret", "CCloudUpgradeLogic::Task_StopUpgrade");
}

void CCloudUpgradeLogic::Task_DisconnectStopUpgrade(int32_t loginHandle, int32_t upgradeHandle, bool channel,
                                                    int32_t index, uint32_t generation)
{
    if (!channel && upgradeHandle > 0)
        NetStopUpgrade(upgradeHandle);
    if (loginHandle > 0)
        LogoutDevice(loginHandle);
    PostToMain([index, generation](CCloudUpgradeUILogic& l) { l.Task_DisconnectStopUpgrade_Ret(index, generation); },
               "&CCloudUpgradeUILogic::Task_DisconnectStopUpgrade_Ret",
               "CCloudUpgradeLogic::Task_DisconnectStopUpgrade");
}

void CCloudUpgradeLogic::Task_Release(int32_t loginHandle, int32_t upgradeHandle)
{
    if (upgradeHandle > 0)
        NetStopUpgrade(upgradeHandle);
    if (loginHandle > 0)
        LogoutDevice(loginHandle);
}

void CCloudUpgradeLogic::Task_StartDownloadFile(const std::string& source, const std::string& localPath,
                                                const std::string& mac, int32_t index, uint32_t generation)
{
    auto user = std::unique_ptr<DOWNLOADUSER>(new DOWNLOADUSER{this, index, generation});
    NET_IN_START_CLOUD_DOWNLOAD in;
    std::memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    CopyFixedUtf8(in.szUrl, source);
    CopyFixedUtf8(in.szSavePath, localPath);
    in.cbDownload = &CCloudUpgradeLogic::CloudUpgraderDownCallBackFunc;
    in.userData = user.get();
    NET_OUT_START_CLOUD_DOWNLOAD out;
    out.dwSize = sizeof out;
    int32_t handle;
    {
        // Held across the start, so a first callback finds its record.
        std::lock_guard<std::mutex> lock(m_usersMutex);
        handle = NetStartCloudDownload(&in, &out);
        if (handle != 0)
            m_users[handle] = std::move(user);
    }
    // A failed start: no callback will come, the record goes with user.
    PostToMain([mac, handle, index, generation](CCloudUpgradeUILogic& l) {
        l.Task_StartDownloadFile_Ret(mac, handle, index, generation);
    }, "&CCloudUpgradeUILogic::Task_StartDownloadFile_Ret", "CCloudUpgradeLogic::Task_StartDownloadFile");
}

void CCloudUpgradeLogic::Task_StopDownloadFile(int32_t downloadHandle, int32_t index, int32_t reason,
                                               uint32_t generation)
{
    const int32_t stopped = downloadHandle > 0 ? NetStopCloudDownload(downloadHandle) : 0;
    if (downloadHandle > 0) {
        // The library calls back with this record no more.
        std::lock_guard<std::mutex> lock(m_usersMutex);
        m_users.erase(downloadHandle);
    }
    PostToMain([stopped, downloadHandle, index, reason, generation](CCloudUpgradeUILogic& l) {
        l.Task_StopDownloadFile_Ret(stopped, downloadHandle, index, reason, generation);
    }, "&CCloudUpgradeUILogic::Task_StopDownloadFile_Ret", "CCloudUpgradeLogic::Task_StopDownloadFile");
}

size_t CCloudUpgradeLogic::HeldDownloadUsers() const
{
    std::lock_guard<std::mutex> lock(m_usersMutex);
    return m_users.size();
}

void CCloudUpgradeLogic::Task_CloudUpgradeCheck(const std::shared_ptr<CloudCheckOrder>& order)
{
    auto result = std::make_shared<CloudCheckResult>();
    result->strIP = order->ip;
    result->strMac = order->mac;
    result->stCheck = order->check;
    const uint32_t id = order->checkId;
    auto post = [this, result, id] {
        PostToMain([result, id](CCloudUpgradeUILogic& l) { l.Task_CloudUpgradeCheck_Ret(result, id); },
                   "&CCloudUpgradeUILogic::Task_CloudUpgradeCheck_Ret", "CCloudUpgradeLogic::Task_CloudUpgradeCheck");
    };
    {
        std::shared_ptr<CCloudUpgradeUILogic> ui = UILogic();
        if (!ui)
            return;
        if (ui->IsStopCheck()) {
            result->nStatus = CLOUD_CHECK_CANCELED;
            return post();
        }
    }
    int32_t loginResult[3] = {0, 0, 0};
    const int32_t login = LoginDeviceWithAccount(order->ip, order->port == 0 ? 80 : order->port, order->user,
                                                 order->password, false, loginResult);
    if (login == 0) {
        result->nStatus = CLOUD_CHECK_LOGIN_FAILED;
        result->nLoginError = loginResult[0];
        return post();
    }
    NET_IN_CLOUD_UPGRADER_CHECK& in = result->stCheck.stuIn;
    in.dwSize = sizeof in;
    if (in.SN[0] == 0)
        CopyFixedUtf8(in.SN, order->serial);
    NET_OUT_CLOUD_UPGRADER_CHECK& out = result->stCheck.stuOut;
    std::memset(&out, 0, sizeof out);
    out.dwSize = sizeof out;
    bool stopped = false;
    {
        std::shared_ptr<CCloudUpgradeUILogic> ui = UILogic();
        stopped = !ui || ui->IsStopCheck();
    }
    if (stopped) {
        result->nStatus = CLOUD_CHECK_CANCELED;
    } else if (NetCloudUpgraderCheck(login, &in, &out, order->waitMs)) {
        result->nStatus = CLOUD_CHECK_ANSWERED;
    } else {
        const uint32_t error = NetGetLastError();
        result->nStatus = error == CORVA_ERR_TIMEOUT          ? CLOUD_CHECK_TIMEOUT
                          : error == CORVA_ERR_CONNECT_FAILED ? CLOUD_CHECK_UNREACHABLE
                                                              : CLOUD_CHECK_FAILED;
    }
    LogoutDevice(login);
    post();
}

void CCloudUpgradeLogic::BatchCloudUpgradeCallBackFuncEx(int32_t loginHandle, int32_t upgradeHandle, int64_t total,
                                                         int64_t sent, void* user)
{
    auto* self = static_cast<CCloudUpgradeLogic*>(user);
    if (!self)
        return;
    self->PostToMain([loginHandle, upgradeHandle, total, sent](CCloudUpgradeUILogic& l) {
        l.Task_UpgradeCallBack_Ret(loginHandle, upgradeHandle, total, sent);
    }, "&CCloudUpgradeUILogic::Task_UpgradeCallBack_Ret", "BatchCloudUpgradeCallBackFuncEx");
}

void CCloudUpgradeLogic::CloudUpgraderDownCallBackFunc(int32_t downloadHandle, int32_t state, int64_t reserved,
                                                       uint32_t progress, void* user)
{
    (void)reserved;
    auto* record = static_cast<DOWNLOADUSER*>(user);
    if (!record || !record->pLogic)
        return;
    const int32_t index = record->nIndex;
    const uint32_t generation = record->nGeneration;
    record->pLogic->PostToMain([downloadHandle, state, progress, index, generation](CCloudUpgradeUILogic& l) {
        l.Task_DownLoadCallBack_Ret(downloadHandle, state, progress, index, generation);
    }, "&CCloudUpgradeUILogic::Task_DownLoadCallBack_Ret", "CloudUpgraderDownCallBackFunc");
}
