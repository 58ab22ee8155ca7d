#pragma once
// What the reset interface logic needs of its page and the page's two dialogs.
#include "corvalink/CorvaReset.h"
#include "pwdreset/PwdResetRecords.h"
#include <memory>
#include <string>
#include <vector>

class IPwdResetQrView
{
public:
    virtual ~IPwdResetQrView() = default;
    virtual void ShowResetError(int ok, unsigned long error) = 0;
    virtual void ShowPwdDescription(const tagNET_OUT_DESCRIPTION_FOR_RESET_PWD& record, const std::string& text,
                                    int ok, unsigned long error) = 0;
    virtual void SetPwdSpecification(const tagNET_OUT_PWD_SPECI& rules) = 0;
    virtual void SetDefaultPwdSpecification() = 0;
};

class IPwdResetXmlView
{
public:
    virtual ~IPwdResetXmlView() = default;
    virtual void SetPwdSpecification(const tagNET_OUT_PWD_SPECI& rules) = 0;
    virtual void ResetPwdSpecification() = 0;
};

class IPwdResetHost
{
public:
    virtual ~IPwdResetHost() = default;
    virtual std::shared_ptr<IPwdResetQrView> GetQRDlg() = 0;
    virtual std::shared_ptr<IPwdResetXmlView> GetXmlDlg() = 0;
    virtual bool MatchRow(int row, const std::string& mac, const std::string& ip) = 0;
    virtual void ShowResetResult(int row, PWDRESET_ERROR result) = 0;
    // The description run has ended: the texts collected and the run's device count.
    virtual void OnDescriptionsCollected(const std::vector<std::string>& descriptions, int deviceCount) = 0;
};
