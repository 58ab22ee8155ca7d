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

void WipeBytes(void* data, size_t size)
{
    volatile char* p = static_cast<volatile char*>(data);
    for (size_t i = 0; i < size; ++i)
        p[i] = 0;
}
