#pragma once
// What the template export reports to its page. SetTemplateInfo is called on the
// worker thread before the last progress; the others arrive on loop 1.
#include <memory>
#include <string>

#include "template/TemplateInfo.h"

class ITemplateLoadResultSink {
public:
    virtual ~ITemplateLoadResultSink() = default;
    virtual void SetTemplateInfo(std::shared_ptr<tagTEMPLATEINFO> info) = 0;
    // loginError: the login's error number (CORVA_LOGIN_ERR_*) when loginHandle is 0.
    virtual void Task_Login_Ret(std::string ip, std::string mac, int32_t loginHandle, int loginError) = 0;
    virtual void UpgradeProgress(int step) = 0;
    virtual void Task_StartConfig_Ret(std::string ip, std::string mac, int result) = 0;
};
