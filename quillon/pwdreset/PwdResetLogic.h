#pragma once
// Worker half of the password reset (loop 3): one library call sequence per
// task, each ending in one result posted to loop 1.
#include "corvalink/CorvaReset.h"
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
    static constexpr size_t kDescriptionSize = 1000;

private:
    void Post(const char* origin, const char* target, std::function<void(IPwdResetResultSink&)> call);
    std::weak_ptr<IPwdResetResultSink> m_owner;
};

// Whether the device's "PwdReset" configuration says reset is switched off
// (any failure to read it counts as on).
bool IsPwdResetClosed(int32_t loginHandle);

// The high-security login of a reset step; 0 when it failed.
int32_t LoginForPwdReset(const std::string& ip, int port, const std::string& user, const std::string& password);
// Asks the library for the device's reset description; the text is copied out
// of the call's own buffer, so the record leaves with a null text pointer.
int ReadPwdResetDescription(const std::string& mac, const std::string& localIp,
                            tagNET_OUT_DESCRIPTION_FOR_RESET_PWD& out, std::string& description);
// Sends the filled reset record with each code in turn until one is accepted
// or a code is empty; lastError gets the library's last failure (0 when nothing failed).
bool ResetPasswordWithCodes(tagNET_IN_RESET_PWD& in, const std::string* codes, size_t count,
                            const std::string& localIp, uint32_t* lastError);
