#include "pwdconfig/ModifyPwdRecords.h"
#include "security/WipeSecret.h"

ModifyPwdCredentials::~ModifyPwdCredentials()
{
    WipeSecret(oldPassword);
    WipeSecret(newPassword);
}
