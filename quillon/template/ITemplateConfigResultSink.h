#pragma once
// Where the template worker's results go (loop 1). Every device result names the
// device by its index in the run, so two entries of one address stay apart.
#include <string>

class ITemplateConfigResultSink {
public:
    virtual ~ITemplateConfigResultSink() = default;
    // loginError: the login's error number (CORVA_LOGIN_ERR_*) when loginId is 0.
    virtual void Task_Login_Ret(int device, std::string ip, std::string mac, long loginId, int loginError) = 0;
    // Channel -1 with ok 0: the device's clock could not be read for the by-time rule.
    virtual void Task_SetFileManage_Ret(int device, std::string ip, std::string mac, int channel, int ok) = 0;
    virtual void Task_SetVideoColor_Ret(int device, std::string ip, std::string mac, int channel, int ok) = 0;
    virtual void Task_SetBLCMode_Ret(int device, std::string ip, std::string mac, int channel, int ok) = 0;
    virtual void Task_SetDayNightMode_Ret(int device, std::string ip, std::string mac, int channel, int ok) = 0;
    virtual void Task_CodeConfig_Ret(int device, std::string ip, std::string mac, int channel, int ok) = 0;
    virtual void Task_StartConfig_Ret(int device, std::string ip, std::string mac) = 0;
    virtual void Task_Stop_Ret() = 0;
};
