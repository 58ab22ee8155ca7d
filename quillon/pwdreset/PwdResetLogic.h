#pragma once
// Worker half of the password reset (loop 3): one library call sequence per
// task, each ending in one result posted to loop 1.
#include "pwdreset/IPwdResetResultSink.h"
#include <functional>
#include <memory>
#include <string>

class CPwdResetLogic
{
public:
    explicit CPwdResetLogic(const std::weak_ptr<IPwdResetResultSink>& owner);

    void Task_CheckSecurityCode(std::string ip, std::string mac, std::string localIp, std::string securityCode,
                                std::string phone);
    void Task_GetPwdDescription(std::string mac, std::string localIp, std::string ip, std::string user,
                                std::string password, int port);
    void Task_GetPwdDescriptionXML(std::string ip, std::string mac, std::string localIp, std::string user,
                                   std::string password, int port);
    void Task_GetPwdSpecification(std::string mac, int dialog, std::string localIp);
    void Task_StartPwdReset(ResetDevInfoPtr device, PwdResetInputPtr input, std::string code1, std::string code2,
                            std::string code3);

    static const int32_t kWaitMs = 3000;
    static const size_t kDescriptionSize = 1000;

private:
    void Post(const char* origin, const char* target, std::function<void(IPwdResetResultSink&)> call);
    std::weak_ptr<IPwdResetResultSink> m_owner;
};

// Whether the device's "PwdReset" configuration says reset is switched off
// (any failure to read it counts as on).
bool IsPwdResetClosed(int32_t loginHandle);
