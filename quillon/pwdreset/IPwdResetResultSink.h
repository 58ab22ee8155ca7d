#pragma once
// Where the reset worker's results go (loop 1).
#include "pwdreset/PwdResetRecords.h"
#include <memory>
#include <string>

class IPwdResetResultSink
{
public:
    virtual ~IPwdResetResultSink() = default;
    virtual void Task_CheckSecurityCode_Ret(const std::string& ip, const std::string& mac, int ok,
                                            unsigned long error) = 0;
    // The description text travels beside the record, whose text pointer is null.
    virtual void Task_GetPwdDescription_Ret(tagNET_OUT_DESCRIPTION_FOR_RESET_PWD record, std::string description,
                                            int ok, unsigned long error) = 0;
    virtual void Task_GetPwdDescriptionXML_Ret(const std::string& ip, const std::string& mac,
                                               tagNET_OUT_DESCRIPTION_FOR_RESET_PWD record, std::string description,
                                               int ok, unsigned long error) = 0;
    virtual void Task_GetPwdSpecification_Ret(std::shared_ptr<tagNET_OUT_PWD_SPECI> rules, int dialog) = 0;
    virtual void Task_GetPwdSpecification_False(int dialog) = 0;
    virtual void Task_StartPwdReset_Ret(const std::string& ip, const std::string& mac, bool ok,
                                        PWDRESET_ERROR error) = 0;
};
