#include "pwdconfig/ModifyPwdRecords.h"

void WipeText(std::string& text)
{
    volatile char* p = text.empty() ? nullptr : &text[0];
    for (size_t i = 0; i < text.size(); ++i)
        p[i] = 0;
    text.clear();
}

ModifyPwdCredentials::~ModifyPwdCredentials()
{
    WipeText(oldPassword);
    WipeText(newPassword);
}
