#pragma once
// Records of a batch password change.
#include <cstdint>
#include <memory>
#include <string>

// One device of a run.
struct MODIFYPWD_INFO
{
    int32_t port = 0;          // 0 means 80 at login
    std::string address;
    std::string mac;
    std::string userName;      // the account whose password changes
    std::string deviceType;
    uint32_t done = 0;         // 1 once its result has arrived
    uint32_t loggedIn = 0;     // 1 once the run's login user got in
    int32_t listRow = -1;      // -1 once the row shows another device
    uint32_t initialized = 1;
    int32_t p2p = 0;
};
typedef std::shared_ptr<MODIFYPWD_INFO> ModifyPwdInfoPtr;

// The texts of one run. Bound into every task of the run so that a later run
// cannot hand its passwords to queued devices; wiped when the last task lets go.
struct ModifyPwdCredentials
{
    std::string oldPassword;
    std::string newPassword;
    std::string loginUser;
    ModifyPwdCredentials() = default;
    ModifyPwdCredentials(const ModifyPwdCredentials&) = delete;
    ModifyPwdCredentials& operator=(const ModifyPwdCredentials&) = delete;
    ~ModifyPwdCredentials();
};
typedef std::shared_ptr<const ModifyPwdCredentials> ModifyPwdCredentialsPtr;
