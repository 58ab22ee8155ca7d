// Password change of the session's own account on the device.
#include "SessionFixture.h"

namespace {

class PasswordTest : public SessionTest {};

TEST_F(PasswordTest, ChangedPasswordIsStoredAndTheNextLoginUsesIt)
{
    Login("192.168.1.10", DEVSGROUP_CONFIG, 1, "Admin123456", true);
    session->ModifyPwd("Admin123456", "NewPass12345", 1);
    RunAll();
    EXPECT_EQ("admin", host->storedUser);
    EXPECT_EQ("NewPass12345", host->storedPassword);
    EXPECT_EQ(1, Count("NetOperateUserInfo"));
    Login("192.168.1.10", DEVSGROUP_ANDROID, 1, "NewPass12345");
    EXPECT_NE(0, session->GetLoginResultHandle());
}

TEST_F(PasswordTest, RefusedChangesSendNothingAndReportFailure)
{
    struct Case {
        const char* oldPassword;
        const char* newPassword;
        const char* message;
        int operations;
    };
    const Case cases[] = {
        // Longer than the 15 characters the record carries: refused before sending.
        {"Admin123456", "ThisIsSixteen16!", "Error: The password is too long for the device.", 0},
        // The device refuses a wrong old password.
        {"NotTheOld", "Fine12345", "", 1},
    };
    for (const Case& c : cases) {
        Login("192.168.1.10", DEVSGROUP_ANDROID);
        CorvaClearCallLog();
        host->messages.clear();
        host->loginError = -100;
        session->ModifyPwd(c.oldPassword, c.newPassword, 0);
        RunAll();
        EXPECT_EQ(c.operations, Count("NetOperateUserInfo")) << c.newPassword;
        EXPECT_EQ(11, host->loginError) << c.newPassword;
        EXPECT_TRUE(host->storedPassword.empty());
        if (*c.message) {
            EXPECT_EQ(std::vector<std::string>{c.message}, host->messages);
        }
    }
}

TEST_F(PasswordTest, AnAccountTheDeviceDoesNotListIsNotASuccess)
{
    Login("192.168.1.10", DEVSGROUP_ANDROID);
    CorvaClearCallLog();
    EXPECT_EQ(-2, SessionChangePassword(session->GetDevLoginHandle(), "nobody", "abc", "Admin123456"));
    EXPECT_EQ(0, Count("NetOperateUserInfo"));
    session->Task_ModifyPwd_Ret(0, "nobody", "abc", -2, 0);
    EXPECT_EQ(std::vector<std::string>{"Error: User not found."}, host->messages);
    EXPECT_EQ(11, host->loginError);
    EXPECT_TRUE(host->storedPassword.empty());
}

} // namespace
