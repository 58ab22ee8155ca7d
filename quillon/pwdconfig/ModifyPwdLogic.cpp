#include "pwdconfig/ModifyPwdLogic.h"
#include "base/SFFixedText.h"
#include "corvalink/corvalink.h"
#include "corvalink/CorvaSession.h"
#include "security/WipeSecret.h"
#include "session/DeviceLogin.h"
#include "session/UserRecord.h"
#include "helper/TaskTrace.h"
#include "pwdconfig/ModifyPwdUILogic.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include <algorithm>
#include <cstring>
#include <new>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {
const int32_t kNetworkWaitMs = 10000;
const int32_t kUserWaitMs = 5000;

} // namespace

int ChangeAccountPassword(int32_t handle, const std::string& user, const ModifyPwdCredentials& credentials,
                          uint32_t& error)
{
    // About 1.1 MB: on the heap, released before the result is posted.
    std::unique_ptr<NET_USER_MANAGE_INFO_EX> info(new (std::nothrow) NET_USER_MANAGE_INFO_EX);
    if (!info) {
        error = CORVA_ERR_ILLEGAL_PARAM;
        return 0;
    }
    PrepareUserRecord(*info);
    int result = NetQueryUserInfoEx(handle, info.get(), 0, kUserWaitMs);
    if (!result) {
        error = NetGetLastError();
        return 0;
    }
    // A device that claims more users than the record holds is read within it.
    const uint32_t count = std::min<uint32_t>(info->dwUserNum, CORVA_MAX_USERS_EX);
    bool matched = false;
    bool allChanged = true;
    error = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const NET_USER_INFO_EX& entry = info->userList[i];
        if (user.empty() || FixedText(entry.name) != user)
            continue;
        matched = true;
        NET_USER_INFO_EX changed = entry;
        NET_USER_INFO_EX old = entry;
        CopyFixedLocal(changed.passWord, credentials.newPassword, 64);
        CopyFixedLocal(old.passWord, credentials.oldPassword, 64);
        // Every account of the name is changed; one that refuses makes the device's result a
        // failure (with the first refusal's code), whatever the later ones answer.
        if (!NetOperateUserInfoEx(handle, 6, &changed, &old, 0, kUserWaitMs)) {
            const uint32_t code = NetGetLastError();
            if (allChanged)
                error = code;
            allChanged = false;
        }
        WipeSecret(changed.passWord, sizeof changed.passWord);
        WipeSecret(old.passWord, sizeof old.passWord);
    }
    if (!matched) {
        // Nothing changed on the device: that is no success.
        error = CORVA_ERR_USER_NOT_EXIST;
        return 0;
    }
    return allChanged ? 1 : 0;
}

CModifyPwdLogic::CModifyPwdLogic(const std::weak_ptr<CModifyPwdUILogic>& owner) : m_owner(owner) {}

void CModifyPwdLogic::PostResult(const char* target, std::function<void(CModifyPwdUILogic&)> call)
{
    std::shared_ptr<CModifyPwdUILogic> owner = m_owner.lock();
    if (!owner)
        return;
    auto task = std::make_shared<CSFConcreteTask<CModifyPwdUILogic>>([owner, call]() { call(*owner); }, owner);
    SetTaskTraceInfo(task, TrivaneBase::ML_MAIN, "modifypwdlogic", __LINE__, target,
                     "CModifyPwdLogic::Task_StartModifyPwd", 1);
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (loop)
        loop->PostTask(task);
}

void CModifyPwdLogic::Task_StartModifyPwd(ModifyPwdInfoPtr info, ModifyPwdCredentialsPtr credentials, int p2p,
                                          int flag, const std::string& deviceType)
{
    (void)flag;
    (void)deviceType;
    const std::string address = info->address;
    const std::string mac = info->mac;

    NetNetworkParam network;
    std::memset(&network, 0, sizeof(network));
    network.waitTime = kNetworkWaitMs;
    NetSetNetworkParams(&network);

    const DeviceAccount account{address, info->port == 0 ? 80 : info->port, credentials->loginUser,
                                credentials->oldPassword, mac};
    const DeviceLoginReply reply = LoginAccount(account, p2p != 0);
    const int32_t handle = reply.handle;
    uint32_t error = static_cast<uint32_t>(reply.error);
    if (handle == 0) {
        error = NetGetLastError();
        PostResult("&CModifyPwdUILogic::Task_Modify_Ret",
                   [=](CModifyPwdUILogic& ui) { ui.Task_Modify_Ret(address, mac, 0, error); });
    } else {
        PostResult("&CModifyPwdUILogic::Task_Login_Ret",
                   [=](CModifyPwdUILogic& ui) { ui.Task_Login_Ret(address, mac, handle, 0); });
        error = 0;
        const int result = ChangeAccountPassword(handle, info->userName, *credentials, error);
        PostResult("&CModifyPwdUILogic::Task_Modify_Ret",
                   [=](CModifyPwdUILogic& ui) { ui.Task_Modify_Ret(address, mac, result, error); });
        LogoutDevice(handle);
    }
    PostResult("&CModifyPwdUILogic::Task_StartConfig_Ret",
               [=](CModifyPwdUILogic& ui) { ui.Task_StartConfig_Ret(address, mac); });
}
