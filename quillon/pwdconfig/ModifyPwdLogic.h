#pragma once
// Worker half of the batch password change (loop 3): logs in with the run's
// login user and old password, changes the password of the device's account
// and logs out, reporting to the interface half on loop 1.
#include "pwdconfig/ModifyPwdRecords.h"
#include <functional>
#include <memory>
#include <string>

class CModifyPwdUILogic;

class CModifyPwdLogic
{
public:
    explicit CModifyPwdLogic(const std::weak_ptr<CModifyPwdUILogic>& owner);

    void Task_StartModifyPwd(ModifyPwdInfoPtr info, ModifyPwdCredentialsPtr credentials, int p2p, int flag,
                             const std::string& deviceType);

private:
    void PostResult(const char* target, std::function<void(CModifyPwdUILogic&)> call);

    std::weak_ptr<CModifyPwdUILogic> m_owner;
};

// Changes the password of every account named user: result nonzero on success;
// error is the library's code on failure ("user not exist" when no account has
// that name).
int ChangeAccountPassword(int32_t handle, const std::string& user, const ModifyPwdCredentials& credentials,
                          uint32_t& error);
